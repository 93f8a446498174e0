#ifndef SEARCHCORE_CRITEREENUMDOW_H
#define SEARCHCORE_CRITEREENUMDOW_H

#include <searchcore/critereenum.h>

/// Days of the week, "Lundi" to "Dimanche" (filtering type "FILTRAGE_ENUM(DOW)").
class SEARCHCORE_EXPORT CritereEnumDOW : public CritereEnum
{
public:
    explicit CritereEnumDOW(const FieldDescriptor *descripteur = nullptr);

    CritereEnumDOW *clone() const override;
    void accept(QueryVisitor &visitor) const override;
    QStringList availableValues() const override;
    QString nomEnumeration() const override;
    /// The day's name in the current language (context "CritereEnumDOW"): the
    /// value itself in French, "Monday" for "Lundi" in English.
    QString libelle(const QString &valeur) const override;

    /// "Lundi" to "Dimanche": the values, index 0 being Monday.
    static QStringList jours();
};

#endif
