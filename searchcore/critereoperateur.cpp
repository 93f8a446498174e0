#include "critereoperateur.h"

#include "queryvisitor.h"

CritereOperateur::CritereOperateur()
    : mEt(Et)
{
}

CritereOperateur::CritereOperateur(const CritereOperateur &other)
    : CritereRecherche(other)
    , mEt(other.mEt)
{
    mCriteres.reserve(other.mCriteres.size());
    for (const CritereRecherche *critere : other.mCriteres)
        mCriteres.append(critere->clone());
}

CritereOperateur::~CritereOperateur()
{
    qDeleteAll(mCriteres);
}

CritereOperateur *CritereOperateur::clone() const { return new CritereOperateur(*this); }
void CritereOperateur::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
bool CritereOperateur::getOperateur() const { return mEt; }
void CritereOperateur::setOperateur(bool et) { mEt = et; }
QList<CritereRecherche *> CritereOperateur::getCriteres() const { return mCriteres; }

bool CritereOperateur::contient(const CritereRecherche *critere) const
{
    if (critere == this)
        return true;
    for (const CritereRecherche *enfant : mCriteres) {
        if (enfant == critere)
            return true;
        if (const auto *groupe = dynamic_cast<const CritereOperateur *>(enfant);
            groupe && groupe->contient(critere))
            return true;
    }
    return false;
}

bool CritereOperateur::appendCritere(CritereRecherche *critere)
{
    if (!critere || contient(critere))
        return false;
    // A group that holds this one would make the tree a cycle.
    if (const auto *groupe = dynamic_cast<const CritereOperateur *>(critere);
        groupe && groupe->contient(this))
        return false;
    mCriteres.append(critere);
    return true;
}

bool CritereOperateur::remove(CritereRecherche *critere)
{
    return critere && mCriteres.removeOne(critere);
}

bool CritereOperateur::replace(CritereRecherche *ancien, CritereRecherche *nouveau)
{
    const qsizetype index = ancien ? mCriteres.indexOf(ancien) : -1;
    if (index < 0 || !nouveau)
        return false;
    if (nouveau == ancien)
        return true;
    if (contient(nouveau))
        return false;
    if (const auto *groupe = dynamic_cast<const CritereOperateur *>(nouveau);
        groupe && groupe->contient(this))
        return false;
    mCriteres[index] = nouveau;
    return true;
}
