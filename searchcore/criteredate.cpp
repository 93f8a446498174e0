/*
 * Implements the date criterion; bounds and units all come from CritereDateTime, and only copying
 * and visiting are its own.
 */
#include <searchcore/criteredate.h>

#include <searchcore/queryvisitor.h>

CritereDate::CritereDate(const FieldDescriptor *descripteur)
    : CritereDateTime(descripteur)
{
}

CritereDate *CritereDate::clone() const { return new CritereDate(*this); }
void CritereDate::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
