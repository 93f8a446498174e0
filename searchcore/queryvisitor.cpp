#include "queryvisitor.h"

#include "critereenumdow.h"
#include "critereenummonth.h"

QueryVisitor::~QueryVisitor() = default;

void QueryVisitor::visit(const CritereEnumDOW &critere)
{
    visit(static_cast<const CritereEnum &>(critere));
}

void QueryVisitor::visit(const CritereEnumMonth &critere)
{
    visit(static_cast<const CritereEnum &>(critere));
}
