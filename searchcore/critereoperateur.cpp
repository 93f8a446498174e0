/*
 * Keeps an AND/OR group as a list of owned child criteria, and keeps each child's back link
 * (mGroupe) in step with that list. Criteria enter only through insertCritere(), which
 * appendCritere() calls, and through replace(). Both go through accepte(), which walks
 * groupeParent() links upwards to refuse a criterion that already has a group or that holds this
 * group, so each criterion has at most one owner and the tree never loops. The copy constructor
 * clones every child and links each clone to the new group.
 */
#include <searchcore/critereoperateur.h>

#include <searchcore/queryvisitor.h>

CritereOperateur::CritereOperateur()
    : mEt(Et)
{
}

CritereOperateur::CritereOperateur(const CritereOperateur &other)
    : CritereRecherche(other)
    , mEt(other.mEt)
{
    mCriteres.reserve(other.mCriteres.size());
    for (const CritereRecherche *critere : other.mCriteres) {
        // The base copy constructor leaves each clone in no group, so the link must be set here to
        // the new group.
        CritereRecherche *copie = critere->clone();
        copie->mGroupe = this;
        mCriteres.append(copie);
    }
}

CritereOperateur::~CritereOperateur()
{
    // Criteria taken out by remove() or replace() are no longer in the list, so they are not
    // deleted here.
    qDeleteAll(mCriteres);
}

CritereOperateur *CritereOperateur::clone() const { return new CritereOperateur(*this); }
void CritereOperateur::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
bool CritereOperateur::getOperateur() const { return mEt; }
void CritereOperateur::setOperateur(bool et) { mEt = et; }
QList<CritereRecherche *> CritereOperateur::getCriteres() const { return mCriteres; }

bool CritereOperateur::contient(const CritereRecherche *critere) const
{
    return contient(this, critere);
}

bool CritereOperateur::contient(const CritereRecherche *groupe, const CritereRecherche *critere)
{
    // Upwards from the criterion: a tree is much wider than it is deep.
    for (const CritereRecherche *c = critere; c; c = c->groupeParent()) {
        if (c == groupe)
            return true;
    }
    return false;
}

bool CritereOperateur::accepte(const CritereRecherche *critere) const
{
    // A criterion in a group is owned already. One in no group would make
    // a cycle only if it were this group or the root above it.
    return critere && !critere->groupeParent() && !contient(critere, this);
}

bool CritereOperateur::appendCritere(CritereRecherche *critere)
{
    // The current size is always an accepted position, so only accepte() can refuse an append.
    return insertCritere(int(mCriteres.size()), critere);
}

bool CritereOperateur::insertCritere(int position, CritereRecherche *critere)
{
    if (position < 0 || position > mCriteres.size() || !accepte(critere))
        return false;
    mCriteres.insert(position, critere);
    critere->mGroupe = this;
    return true;
}

bool CritereOperateur::remove(CritereRecherche *critere)
{
    if (!critere || critere->mGroupe != this)
        return false;
    // mGroupe == this is set only where the criterion is put into mCriteres, so removeOne finds
    // it.
    mCriteres.removeOne(critere);
    critere->mGroupe = nullptr;
    return true;
}

bool CritereOperateur::replace(CritereRecherche *ancien, CritereRecherche *nouveau)
{
    if (!ancien || ancien->mGroupe != this || !nouveau)
        return false;
    if (nouveau == ancien)
        return true;
    if (!accepte(nouveau))
        return false;
    // indexOf cannot give -1 here, for the same reason as in remove().
    mCriteres[mCriteres.indexOf(ancien)] = nouveau;
    ancien->mGroupe = nullptr;
    nouveau->mGroupe = this;
    return true;
}
