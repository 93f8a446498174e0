/*
 * Implements the yes/no criterion: a state that starts false, copied whole by clone() and handed
 * to visitors by accept().
 */
#include <searchcore/criterebooleen.h>

#include <searchcore/queryvisitor.h>

CritereBooleen::CritereBooleen(const FieldDescriptor *descripteur)
    : CritereRecherche(descripteur)
    , mState(false)
{
}

CritereBooleen *CritereBooleen::clone() const { return new CritereBooleen(*this); }
void CritereBooleen::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
bool CritereBooleen::getState() const { return mState; }
void CritereBooleen::setState(bool state) { mState = state; }
