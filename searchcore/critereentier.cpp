/*
 * Implements the integer criterion: range sides come from CritereRange, the value list is held as
 * given, and clone() copies both.
 */
#include <searchcore/critereentier.h>

#include <searchcore/queryvisitor.h>

CritereEntier::CritereEntier(const FieldDescriptor *descripteur)
    : CritereRange(descripteur)
{
}

CritereEntier *CritereEntier::clone() const { return new CritereEntier(*this); }
void CritereEntier::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
QList<int> CritereEntier::getValues() const { return mValeurs; }
void CritereEntier::setValues(const QList<int> &valeurs) { mValeurs = valeurs; }
