#include <searchcore/critererecherche.h>

#include <searchcore/fielddescriptor.h>

namespace {
// What fieldDescriptor() answers for a criterion without a field. Built on
// first use, so that no static order problem can reach it.
const FieldDescriptor &descripteurVide()
{
    static const FieldDescriptor vide;
    return vide;
}
} // namespace

CritereRecherche::CritereRecherche(const FieldDescriptor *descripteur)
    : mDescripteur(descripteur)
    , mInversion(false)
    , mGroupe(nullptr)
{
}

// A copy belongs to no group until it is appended: copying the link would
// let two groups believe they own it.
CritereRecherche::CritereRecherche(const CritereRecherche &other)
    : mDescripteur(other.mDescripteur)
    , mInversion(other.mInversion)
    , mGroupe(nullptr)
{
}

CritereRecherche &CritereRecherche::operator=(const CritereRecherche &other)
{
    mDescripteur = other.mDescripteur;
    mInversion = other.mInversion;
    return *this;
}

CritereRecherche::~CritereRecherche() = default;

const FieldDescriptor &CritereRecherche::fieldDescriptor() const
{
    return mDescripteur ? *mDescripteur : descripteurVide();
}

bool CritereRecherche::hasFieldDescriptor() const { return mDescripteur != nullptr; }
void CritereRecherche::setFieldDescriptor(const FieldDescriptor *descripteur) { mDescripteur = descripteur; }
bool CritereRecherche::getInversion() const { return mInversion; }
void CritereRecherche::setInversion(bool inversion) { mInversion = inversion; }
CritereOperateur *CritereRecherche::groupeParent() const { return mGroupe; }
