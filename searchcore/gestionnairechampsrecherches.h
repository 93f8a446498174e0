#ifndef SEARCHCORE_GESTIONNAIRECHAMPSRECHERCHES_H
#define SEARCHCORE_GESTIONNAIRECHAMPSRECHERCHES_H

#include <searchcore/activablefield.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/orderedfield.h>
#include <searchcore/searchcore_export.h>

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QCoreApplication>
#include <QtCore/QString>

class QIODevice;
class QuerySearch;

/// The fields of a manager, by field name (FieldDescriptor::fieldName()).
typedef QMap<QString, FieldDescriptor *> MapFieldDescriptor;

/**
 * The field manager: loads the searchable fields from a fields file, owns
 * their descriptors and makes empty searches over them.
 *
 * Every descriptor the manager hands out, the placeholders included, lives
 * as long as the manager: loading another fields file does not destroy the
 * previous descriptors, so criteria and searches made before stay valid.
 *
 * Placeholders: a stored search may name a field that the fields file no
 * longer has. The search reader then asks for a placeholder descriptor
 * (substitut()), which keeps the criterion on that field readable, writable
 * and visible in the prose. Placeholders are not among getLesDescripteursChamps().
 */
class SEARCHCORE_EXPORT GestionnaireChampsRecherches
{
    Q_DECLARE_TR_FUNCTIONS(GestionnaireChampsRecherches)

public:
    GestionnaireChampsRecherches();
    virtual ~GestionnaireChampsRecherches();

    /**
     * Loads the fields file @p fichier (format in docs/fichier-champs.md),
     * replacing the current fields. False for a missing, unreadable or
     * malformed file, or one that breaks a rule of the format (duplicate
     * identifier or name, unknown element...); the manager then has no
     * fields and errorString() says why.
     */
    bool loadFields(const QString &fichier);
    /// As loadFields(const QString&), from an open device.
    bool loadFields(QIODevice *device);
    /// Why the last load failed; empty after a successful one.
    QString errorString() const;

    /**
     * Adds a copy of @p champ to the fields, for a host that builds its
     * fields itself. Refused (null) when the identifier is null, the field
     * name empty, or the identifier or field name already taken. The manager owns the copy
     * and answers it.
     */
    FieldDescriptor *ajouterChamp(const FieldDescriptor &champ);

    /// The fields, by field name; the manager owns the descriptors.
    const MapFieldDescriptor &getLesDescripteursChamps() const;
    /**
     * The field with this identifier (QUuid text, braces included), or null.
     * Placeholders are not found here. Found through an index, which
     * follows changes made to the descriptors' identifiers (setUuid() or an
     * assignment); when two fields come to share an identifier, the first
     * by field name is found.
     */
    FieldDescriptor *fieldDescriptor(const QString &identifiant) const;
    FieldDescriptor *fieldDescriptor(const QUuid &uuid) const;

    /**
     * The placeholder for a field the manager does not have, made on first
     * request: presentation "Champ inconnu" (with @p libelle, the name the
     * search last knew, when given), filtering type @p typeFiltrage, and as
     * field name @p libelle itself (the identifier's text when empty), which
     * the search writer writes back. The first request for an identifier
     * decides; later ones get the same placeholder.
     * Null for a null identifier or one of the manager's own fields.
     */
    const FieldDescriptor *substitut(const QUuid &uuid, const QString &typeFiltrage,
                                     const QString &libelle = QString()) const;
    /// The placeholders made so far.
    QList<const FieldDescriptor *> substituts() const;

    /// A new, empty search on this manager's fields; the caller owns it
    /// (and may give it back with release()).
    QuerySearch *instancierQuery(const QString &nom, const QString &description,
                                 const QString &id) const;
    /// A displayed-field entry for the field with this identifier; without a
    /// field (isValid() false) when the manager does not know it.
    ActivableField activableField(const QString &identifiant, bool selected) const;
    /// A sort-field entry, as activableField().
    OrderedField orderedField(const QString &identifiant, bool selected, bool asc) const;
    /// Takes back a search made by this library and destroys it; null is ignored.
    void release(QuerySearch *query);

    /// What the searches select, in the plural, for the prose ("adhérents").
    QString sujet() const;
    FieldDescriptor::Genre genreSujet() const;
    void setSujet(const QString &sujet, FieldDescriptor::Genre genre);

private:
    friend class FieldDescriptor; // says when an identifier changes

    GestionnaireChampsRecherches(const GestionnaireChampsRecherches &) = delete;
    GestionnaireChampsRecherches &operator=(const GestionnaireChampsRecherches &) = delete;

    void retirerChamps();
    /// Called when a descriptor of this manager, or a copy of one, may have
    /// changed its identifier: the index is rebuilt at the next look-up.
    void indexPerime() const;

    MapFieldDescriptor mChamps;
    // The fields by identifier, rebuilt from mChamps when mIndexPerime.
    mutable QHash<QUuid, FieldDescriptor *> mParUuid;
    mutable bool mIndexPerime = false;
    QList<FieldDescriptor *> mAnciensChamps;
    // In order of creation for substituts(), and by identifier.
    mutable QList<FieldDescriptor *> mSubstituts;
    mutable QHash<QUuid, FieldDescriptor *> mSubstitutsParUuid;
    QString mErreur;
    QString mSujet;
    FieldDescriptor::Genre mGenreSujet;
};

#endif
