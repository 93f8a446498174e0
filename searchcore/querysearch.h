#ifndef SEARCHCORE_QUERYSEARCH_H
#define SEARCHCORE_QUERYSEARCH_H

#include <searchcore/activablefield.h>
#include <searchcore/orderedfield.h>
#include <searchcore/searchcore_export.h>

#include <QtCore/QList>
#include <QtCore/QString>

class CritereOperateur;
class GestionnaireChampsRecherches;
class QueryVisitor;

/**
 * A search: identifier, name, description, read-only flag, the fields to
 * display and the sort fields (both ordered), the group-by flag and the
 * criteria tree.
 *
 * The search owns its root group (setSearch()). Its field entries and
 * criteria point at descriptors of the field manager it was made with
 * (GestionnaireChampsRecherches::instancierQuery()), which must outlive it.
 *
 * The identifier is the storage's key; an empty identifier means the search
 * is not stored yet. A storage sets it on a search it was handed as const, so
 * setId() is const.
 */
class SEARCHCORE_EXPORT QuerySearch
{
public:
    explicit QuerySearch(const GestionnaireChampsRecherches *gestionnaire = nullptr);
    virtual ~QuerySearch();

    /// A deep copy (criteria included); the caller owns it.
    QuerySearch *clone() const;

    /// The field manager the search was made with, or null.
    const GestionnaireChampsRecherches *gestionnaire() const;

    QString getId() const;
    void setId(const QString &id) const;
    QString getNom() const;
    void setNom(const QString &nom);
    QString getDescription() const;
    void setDescription(const QString &description);
    /// A read-only search may be viewed and copied, not overwritten. False for a new search.
    bool readOnly() const;
    void setReadOnly(bool readOnly);

    /**
     * Empties what the editor writes: both field lists, the group-by flag
     * and the criteria (the root group is destroyed). Identifier, name,
     * description and read-only flag stay.
     */
    void clear();

    /// Replaces the displayed fields; entries without a field are dropped.
    void setRequestedFields(const QList<ActivableField> &champs);
    QList<ActivableField> requestedFields() const;
    /// Replaces the sort fields; entries without a field are dropped.
    void setOrderedField(const QList<OrderedField> &champs);
    QList<OrderedField> orderedFields() const;

    bool groupBy() const;
    void setGroupBy(bool groupBy);

    /// The root group, or null when the search has no criteria. The search keeps ownership.
    CritereOperateur *critere() const;
    /// Takes @p racine (may be null) as the root group and destroys the previous one.
    void setSearch(CritereOperateur *racine);

    /// Calls visitor.visit(*this).
    void accept(QueryVisitor &visitor) const;

private:
    QuerySearch(const QuerySearch &) = delete;
    QuerySearch &operator=(const QuerySearch &) = delete;

    const GestionnaireChampsRecherches *mGestionnaire;
    mutable QString mId;
    QString mNom;
    QString mDescription;
    bool mReadOnly;
    QList<ActivableField> mRequestedFields;
    QList<OrderedField> mOrderedFields;
    bool mGroupBy;
    CritereOperateur *mRacine;
};

#endif
