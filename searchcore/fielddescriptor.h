#ifndef SEARCHCORE_FIELDDESCRIPTOR_H
#define SEARCHCORE_FIELDDESCRIPTOR_H

#include <searchcore/searchcore_export.h>

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

class CritereRecherche;
class GestionnaireChampsRecherches;

/**
 * One searchable field, as the fields file describes it.
 *
 * A descriptor is a plain value: copying it copies every property. The
 * descriptors that a field manager hands out (GestionnaireChampsRecherches)
 * belong to the manager and live as long as it does; criteria, list items and
 * editors keep pointers to them.
 *
 * The ten text properties are those a host may edit (the field's name,
 * presentation, tool tip, construction, filtering type, where, mailing,
 * linked tables, select and temporary table). The others serve the prose
 * (gender, noun phrase, elision), the field-defined enumerations (their
 * values) and the placeholders that stand for fields a stored search names
 * but the fields file no longer has.
 */
class SEARCHCORE_EXPORT FieldDescriptor
{
public:
    /// Grammatical gender of the field's noun, for articles and agreement.
    enum Genre { Masculin, Feminin };

    /// Whether the definite article elides before the noun ("l'adresse").
    enum Elision {
        ElisionAuto, ///< elide before a vowel or an h (the h is taken as mute)
        AvecElision,
        SansElision ///< for an aspirated h or a vowel sound that does not elide
    };

    /**
     * An empty descriptor: null identifier, every text empty, masculine.
     * @p gestionnaire is the manager the descriptor belongs to; null for a
     * free-standing descriptor.
     */
    explicit FieldDescriptor(const GestionnaireChampsRecherches *gestionnaire = nullptr);
    FieldDescriptor(const FieldDescriptor &other);
    FieldDescriptor &operator=(const FieldDescriptor &other);
    ~FieldDescriptor();

    /// The manager the descriptor belongs to, or null.
    const GestionnaireChampsRecherches *gestionnaire() const;

    QUuid getUuid() const;
    void setUuid(const QUuid &uuid);
    /// getUuid() as text, braces included: the field identifier used as a key everywhere.
    QString identifiant() const;

    QString fieldName() const;
    void setFieldName(const QString &name);
    /// The name shown to users.
    QString presentation() const;
    void setPresentation(const QString &presentation);
    QString tooltip() const;
    void setTooltip(const QString &tooltip);
    QString construction() const;
    void setConstruction(const QString &construction);
    /// Filtering type: "FILTRAGE_BOOLEEN", "FILTRAGE_CHAINE", "FILTRAGE_ENUM",
    /// "FILTRAGE_ENUM(<name>)", "FILTRAGE_ENTIER", "FILTRAGE_TIME" or "FILTRAGE_DATE".
    QString typeFiltrage() const;
    void setTypeFiltrage(const QString &type);
    QString where() const;
    void setWhere(const QString &where);
    QString mailing() const;
    void setMailing(const QString &mailing);
    QStringList tablesLiees() const;
    void setTablesLiees(const QStringList &tables);
    QString selectPourCreation() const;
    void setSelectPourCreation(const QString &select);
    QString nomTableTemp() const;
    void setNomTableTemp(const QString &table);

    /// Values of a field-defined enumeration ("FILTRAGE_ENUM"), in order.
    QStringList valeursEnum() const;
    void setValeursEnum(const QStringList &valeurs);

    Genre genre() const;
    void setGenre(Genre genre);
    Elision elision() const;
    void setElision(Elision elision);
    /**
     * The noun phrase the prose uses for the field, without article
     * ("date de naissance"). When none was set, the presentation with its
     * first letter in lower case (unless the second is upper case too, as
     * in an acronym).
     */
    QString libelleProse() const;
    /// The phrase as set; empty when the prose falls back on the presentation.
    QString libelleProseDefini() const;
    void setLibelleProse(const QString &libelle);

    /**
     * True for a placeholder: a descriptor the manager made for a field that
     * a stored search names but the fields file does not have. Placeholders
     * are not among the manager's fields.
     */
    bool estSubstitut() const;
    void setSubstitut(bool substitut);

    /**
     * A new criterion of the kind the filtering type calls for, bound to this
     * descriptor; the caller owns it. Null for an unknown filtering type.
     * The descriptor must outlive the criterion.
     */
    CritereRecherche *critereRecherche() const;

    /// Compares every property but the owning manager.
    bool operator==(const FieldDescriptor &other) const;
    bool operator!=(const FieldDescriptor &other) const { return !(*this == other); }

private:
    friend class GestionnaireChampsRecherches; // adopts the copies it is given

    const GestionnaireChampsRecherches *mGestionnaire;
    QUuid mUuid;
    QString mFieldName;
    QString mPresentation;
    QString mTooltip;
    QString mConstruction;
    QString mTypeFiltrage;
    QString mWhere;
    QString mMailing;
    QStringList mTablesLiees;
    QString mSelectPourCreation;
    QString mNomTableTemp;
    QStringList mValeursEnum;
    Genre mGenre;
    Elision mElision;
    QString mLibelleProse;
    bool mSubstitut;
};

#endif
