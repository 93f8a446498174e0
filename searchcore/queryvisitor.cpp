/*
 * Gives the days and months enumeration forms a default visit that passes them on as plain
 * enumerations, so a visitor need handle only CritereEnum.
 */
#include <searchcore/queryvisitor.h>

#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>

QueryVisitor::~QueryVisitor() = default;

void QueryVisitor::visit(const CritereEnumDOW &critere)
{
    visit(static_cast<const CritereEnum &>(critere));
}

void QueryVisitor::visit(const CritereEnumMonth &critere)
{
    visit(static_cast<const CritereEnum &>(critere));
}
