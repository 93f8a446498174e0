/*
 * Implements the moment range: each side's unit is stored beside the rule and value kept by
 * CritereRange, and both sides start at AucuneUnite.
 */
#include <searchcore/criteredatetime.h>

CritereDateTime::CritereDateTime(const FieldDescriptor *descripteur)
    : CritereRange(descripteur)
    , mUniteG(AucuneUnite)
    , mUniteD(AucuneUnite)
{
}

CritereDateTime::CritereDateTime(const CritereDateTime &other) = default;

bool CritereDateTime::isPeriode(int unite)
{
    return unite >= Annees && unite <= Jours;
}

CritereDateTime::TimeUnits CritereDateTime::uniteG() const { return mUniteG; }
CritereDateTime::TimeUnits CritereDateTime::uniteD() const { return mUniteD; }

namespace {
bool uniteValide(int unite)
{
    // Any number from 0 to 255 passes, named or not: 9 is kept, while 256 or -1 is refused.
    return unite >= 0 && unite <= 255;
}
} // namespace

bool CritereDateTime::setOperateurG(int rule, const QVariant &valeur, int unite)
{
    // The unit is stored only after the unit check and the base class both accept, so a refused
    // call never changes the unit.
    if (!uniteValide(unite) || !CritereRange::setOperateurG(rule, valeur))
        return false;
    mUniteG = static_cast<TimeUnits>(unite);
    return true;
}

bool CritereDateTime::setOperateurD(int rule, const QVariant &valeur, int unite)
{
    if (!uniteValide(unite) || !CritereRange::setOperateurD(rule, valeur))
        return false;
    mUniteD = static_cast<TimeUnits>(unite);
    return true;
}
