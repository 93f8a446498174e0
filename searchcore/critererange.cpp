/*
 * Stores the two sides of a range, each a CompareRule and a value, and checks a rule number before
 * casting it to the enum.
 */
#include <searchcore/critererange.h>

CritereRange::CritereRange(const FieldDescriptor *descripteur)
    : CritereRecherche(descripteur)
    , mOperateurG(AucuneBorne)
    , mOperateurD(AucuneBorne)
{
}

CritereRange::CritereRange(const CritereRange &other) = default;

bool CritereRange::isValidRule(int rule)
{
    // Relies on the enum running without gaps from 0 to 6: for example, 7 or -1 is refused and
    // that side is left unchanged.
    return rule >= AucuneBorne && rule <= Superieur;
}

CritereRange::CompareRule CritereRange::operateurG() const { return mOperateurG; }
CritereRange::CompareRule CritereRange::operateurD() const { return mOperateurD; }
QVariant CritereRange::valeurG() const { return mValeurG; }
QVariant CritereRange::valeurD() const { return mValeurD; }

bool CritereRange::setOperateurG(int rule, const QVariant &valeur)
{
    if (!isValidRule(rule))
        return false;
    mOperateurG = static_cast<CompareRule>(rule);
    // The value is stored as given, even for AucuneBorne or EstDefini.
    mValeurG = valeur;
    return true;
}

bool CritereRange::setOperateurD(int rule, const QVariant &valeur)
{
    if (!isValidRule(rule))
        return false;
    mOperateurD = static_cast<CompareRule>(rule);
    mValeurD = valeur;
    return true;
}
