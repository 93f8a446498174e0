/*
 * Adds only cloning and visitor dispatch to CritereDateTime, so visitors can tell time criteria
 * apart.
 */
#include <searchcore/criteretime.h>

#include <searchcore/queryvisitor.h>

CritereTime::CritereTime(const FieldDescriptor *descripteur)
    : CritereDateTime(descripteur)
{
}

CritereTime *CritereTime::clone() const { return new CritereTime(*this); }
void CritereTime::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
