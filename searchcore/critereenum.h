#ifndef SEARCHCORE_CRITEREENUM_H
#define SEARCHCORE_CRITEREENUM_H

#include <searchcore/critererecherche.h>

#include <QtCore/QStringList>

/**
 * An enumeration criterion: the field takes one of a fixed list of values
 * (availableValues()) and the criterion keeps those it accepts
 * (activatedValues()). Values are data, compared exactly and never
 * translated: they are what a stored search holds. What a user reads for a
 * value is its label (libelle()), which may be translated.
 *
 * A CritereEnum takes its values from its field's descriptor
 * (FieldDescriptor::valeursEnum()); the subclasses for days and months have
 * their own lists.
 */
class SEARCHCORE_EXPORT CritereEnum : public CritereRecherche
{
public:
    explicit CritereEnum(const FieldDescriptor *descripteur = nullptr);

    CritereEnum *clone() const override;
    void accept(QueryVisitor &visitor) const override;

    /// The values the field may take, in order.
    virtual QStringList availableValues() const;
    /// The accepted values, in the order they were set. Values that are not
    /// available are kept too, so that nothing a stored search holds is lost.
    QStringList activatedValues() const;
    void setActivatedValues(const QStringList &valeurs);

    /// The enumeration's name in "FILTRAGE_ENUM(<name>)"; empty for a field-defined list.
    virtual QString nomEnumeration() const;

    /**
     * The text shown to a user for the stored value @p valeur, in the
     * current language; never stored, never compared. This class answers
     * @p valeur itself, since a field-defined list holds the host's data;
     * a subclass with a list of its own may answer a translated name, which
     * reads as the value itself in French. A value that is not among the
     * available values (the empty value included) is answered unchanged.
     */
    virtual QString libelle(const QString &valeur) const;

private:
    QStringList mActivees;
};

#endif
