#ifndef SEARCHCORE_QUERYVISITOR_H
#define SEARCHCORE_QUERYVISITOR_H

#include <searchcore/searchcore_export.h>

class QuerySearch;
class CritereOperateur;
class CritereBooleen;
class CritereChaine;
class CritereEnum;
class CritereEnumDOW;
class CritereEnumMonth;
class CritereEntier;
class CritereDate;
class CritereTime;

/**
 * Visitor over a search and its criteria.
 *
 * QuerySearch::accept() calls visit(const QuerySearch&) only; the visitor
 * walks the criteria itself (QuerySearch::critere(), then each criterion's
 * accept()), so that it decides what it writes around each group.
 * The days and months forms fall back on the enumeration form.
 */
class SEARCHCORE_EXPORT QueryVisitor
{
public:
    virtual ~QueryVisitor();

    virtual void visit(const QuerySearch &search) = 0;
    virtual void visit(const CritereOperateur &groupe) = 0;
    virtual void visit(const CritereBooleen &critere) = 0;
    virtual void visit(const CritereChaine &critere) = 0;
    virtual void visit(const CritereEnum &critere) = 0;
    virtual void visit(const CritereEnumDOW &critere);
    virtual void visit(const CritereEnumMonth &critere);
    virtual void visit(const CritereEntier &critere) = 0;
    virtual void visit(const CritereDate &critere) = 0;
    virtual void visit(const CritereTime &critere) = 0;

protected:
    QueryVisitor() = default;
    QueryVisitor(const QueryVisitor &) = default;
    QueryVisitor &operator=(const QueryVisitor &) = default;
};

#endif
