/*
 * Implements the search value: plain accessors over the stored members, a clone that copies every
 * member and deep-copies the criteria tree, and a root-group setter that owns and frees what it
 * replaces. The field-list setters filter their input, so a stored list can be shorter than the
 * one given. clear() and the destructor both release the tree: clear() goes through
 * setSearch(nullptr), the destructor deletes the root directly.
 */
#include <searchcore/querysearch.h>

#include <searchcore/critereoperateur.h>
#include <searchcore/queryvisitor.h>

QuerySearch::QuerySearch(const GestionnaireChampsRecherches *gestionnaire)
    : mGestionnaire(gestionnaire)
    , mReadOnly(false)
    , mGroupBy(false)
    , mRacine(nullptr)
{
}

QuerySearch::~QuerySearch()
{
    delete mRacine;
}

QuerySearch *QuerySearch::clone() const
{
    auto *copie = new QuerySearch(mGestionnaire);
    copie->mId = mId;
    copie->mNom = mNom;
    copie->mDescription = mDescription;
    copie->mReadOnly = mReadOnly;
    copie->mRequestedFields = mRequestedFields;
    copie->mOrderedFields = mOrderedFields;
    copie->mGroupBy = mGroupBy;
    // The tree is cloned, not shared, so each search frees its own root in its destructor.
    copie->mRacine = mRacine ? mRacine->clone() : nullptr;
    return copie;
}

const GestionnaireChampsRecherches *QuerySearch::gestionnaire() const { return mGestionnaire; }
QString QuerySearch::getId() const { return mId; }
void QuerySearch::setId(const QString &id) const { mId = id; }
QString QuerySearch::getNom() const { return mNom; }
void QuerySearch::setNom(const QString &nom) { mNom = nom; }
QString QuerySearch::getDescription() const { return mDescription; }
void QuerySearch::setDescription(const QString &description) { mDescription = description; }
bool QuerySearch::readOnly() const { return mReadOnly; }
void QuerySearch::setReadOnly(bool readOnly) { mReadOnly = readOnly; }

void QuerySearch::clear()
{
    mRequestedFields.clear();
    mOrderedFields.clear();
    mGroupBy = false;
    setSearch(nullptr);
}

void QuerySearch::setRequestedFields(const QList<ActivableField> &champs)
{
    mRequestedFields.clear();
    for (const ActivableField &champ : champs) {
        // Entries that isValid() rejects are dropped, so three entries with one invalid are stored
        // as two.
        if (champ.isValid())
            mRequestedFields.append(champ);
    }
}

QList<ActivableField> QuerySearch::requestedFields() const { return mRequestedFields; }

void QuerySearch::setOrderedField(const QList<OrderedField> &champs)
{
    mOrderedFields.clear();
    for (const OrderedField &champ : champs) {
        if (champ.isValid())
            mOrderedFields.append(champ);
    }
}

QList<OrderedField> QuerySearch::orderedFields() const { return mOrderedFields; }
bool QuerySearch::groupBy() const { return mGroupBy; }
void QuerySearch::setGroupBy(bool groupBy) { mGroupBy = groupBy; }
CritereOperateur *QuerySearch::critere() const { return mRacine; }

void QuerySearch::setSearch(CritereOperateur *racine)
{
    // Passing the current root again returns early; without this check the tree would be deleted
    // while still stored.
    if (racine == mRacine)
        return;
    delete mRacine;
    mRacine = racine;
}

void QuerySearch::accept(QueryVisitor &visitor) const
{
    visitor.visit(*this);
}
