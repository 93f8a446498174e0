/*
 * Implements the text criterion: the expression is stored unchanged, and the rule starts at
 * EstDefini and changes only through the range check.
 */
#include <searchcore/criterechaine.h>

#include <searchcore/queryvisitor.h>

CritereChaine::CritereChaine(const FieldDescriptor *descripteur)
    : CritereRecherche(descripteur)
    , mRule(EstDefini)
{
}

CritereChaine *CritereChaine::clone() const { return new CritereChaine(*this); }
void CritereChaine::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
QString CritereChaine::getExpression() const { return mExpression; }
void CritereChaine::setExpression(const QString &expression) { mExpression = expression; }
CritereChaine::CheckRule CritereChaine::getCheckRule() const { return mRule; }

bool CritereChaine::setCheckRule(int rule)
{
    // An out-of-range number such as 6 or -1 returns false and keeps the current rule, so the cast
    // below only ever sees 0 to 5.
    if (!isValidRule(rule))
        return false;
    mRule = static_cast<CheckRule>(rule);
    return true;
}

bool CritereChaine::isValidRule(int rule)
{
    return rule >= EstDefini && rule <= Contient;
}
