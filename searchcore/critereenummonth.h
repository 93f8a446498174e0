#ifndef SEARCHCORE_CRITEREENUMMONTH_H
#define SEARCHCORE_CRITEREENUMMONTH_H

#include <searchcore/critereenum.h>

/// Months, "Janvier" to "Décembre" (filtering type "FILTRAGE_ENUM(Month)").
class SEARCHCORE_EXPORT CritereEnumMonth : public CritereEnum
{
public:
    explicit CritereEnumMonth(const FieldDescriptor *descripteur = nullptr);

    CritereEnumMonth *clone() const override;
    void accept(QueryVisitor &visitor) const override;
    QStringList availableValues() const override;
    QString nomEnumeration() const override;
    /// The month's name in the current language (context "CritereEnumMonth"):
    /// the value itself in French, "January" for "Janvier" in English.
    QString libelle(const QString &valeur) const override;

    /// "Janvier" to "Décembre": the values, index 0 being January.
    static QStringList mois();
};

#endif
