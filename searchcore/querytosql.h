#ifndef SEARCHCORE_QUERYTOSQL_H
#define SEARCHCORE_QUERYTOSQL_H

#include <searchcore/queryvisitor.h>
#include <searchcore/searchcore_export.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>

#include <memory>

class FieldDescriptor;

/**
 * Turns a search into SQL for one of two engines, SQLite (the embedded
 * default) and PostgreSQL: one SELECT statement whose values are all bound
 * parameters, plus the statements that create the temporary tables its
 * fields need. Running them is the host's business (Qt SQL, for instance):
 *
 *     QueryToSql sql(QueryToSql::SQLite, sujet);
 *     recherche.accept(sql);
 *     if (sql.hasError()) ... sql.errorString()
 *     for (const QString &preparation : sql.preparations()) ... exec(preparation)
 *     query.prepare(sql.requete());
 *     for (const QVariant &valeur : sql.valeurs()) query.addBindValue(valeur);
 *
 * Trust. The SQL texts of the fields (construction, where, linked tables,
 * select and temporary table) are the host's configuration and are written
 * into the statements as they stand, apart from the few portable functions
 * below. Everything that comes from the user (every value of every
 * criterion) reaches the database only as a bound value: requete() holds
 * positional placeholders ("?"), valeurs() their values in order.
 *
 * Portable functions a field's SQL may use, written out for each engine:
 *   CURRENT_DATE           the day given to the constructor, as a date literal
 *   ANNEES_ENTRE(a, b)     whole years from date a to date b (an age)
 *   MOIS(d)                the month of date d, 1 (January) to 12
 *   JOUR_SEMAINE(d)        the day of the week of date d, 1 (Monday) to 7
 *
 * What a search means, the rules of each criterion kind, text comparison,
 * inversion and missing values are described in docs/sql.md.
 *
 * A search with a criterion on a field the manager no longer has (a
 * placeholder), on a field without construction, or of a kind or rule the
 * writer does not know is refused: hasError() is true and errorString() says
 * why, in French; nothing is silently dropped. So is a checked displayed or
 * sort field of that sort, a criterion without a field, a bound it cannot
 * read (a time of day bounding a date, a unit it does not know...), a field's
 * SQL that would break the statement (an unclosed quote or comment, a "?", a
 * portable function with the wrong arguments), two fields joining one table
 * in two ways or filling one temporary table in two ways, and, for SQLite,
 * groups nested deeper than its parser takes. docs/sql.md lists them.
 */
class SEARCHCORE_EXPORT QueryToSql : public QueryVisitor
{
    Q_DECLARE_TR_FUNCTIONS(QueryToSql)

public:
    enum Dialecte { SQLite, PostgreSQL };

    /// The table of the things the search picks (the club's members) and its
    /// key, as the fields' SQL names them: "ADHERENT" and "ID_ADHERENT".
    struct Sujet
    {
        QString table;
        QString cle;
    };

    /// @p aujourdhui: the day relative dates count from, and what CURRENT_DATE
    /// means; an invalid day stands for the current date.
    QueryToSql(Dialecte dialecte, const Sujet &sujet,
               const QDate &aujourdhui = QDate::currentDate());
    ~QueryToSql() override;
    QueryToSql(const QueryToSql &) = delete;
    QueryToSql &operator=(const QueryToSql &) = delete;

    /// After a search was visited: true when it could not be written.
    bool hasError() const;
    /// Why hasError() is true, in French; empty otherwise.
    QString errorString() const;

    /// Statements to run first, in order, without bound values: for each
    /// temporary table the search's fields need, a DROP TABLE IF EXISTS of the
    /// copy a previous run left on the connection, then its CREATE TEMPORARY TABLE.
    QStringList preparations() const;
    /// The SELECT statement of the search, with positional placeholders.
    QString requete() const;
    /// The values of requete()'s placeholders, in order.
    QVariantList valeurs() const;
    /// A statement answering one row, one column: how many of the subject's
    /// rows (members) the search picks. Same placeholders and values as requete().
    QString requeteCompte() const;
    /// The column titles of requete()'s rows: the displayed fields'
    /// presentations in order, then, when the results are grouped, "Nombre".
    /// With no displayed field and no grouping, each row holds the subject's
    /// key alone, titled with the key's name.
    QStringList entetes() const;

    using QueryVisitor::visit;
    void visit(const QuerySearch &search) override;
    void visit(const CritereOperateur &groupe) override;
    void visit(const CritereBooleen &critere) override;
    void visit(const CritereChaine &critere) override;
    void visit(const CritereEnum &critere) override;
    void visit(const CritereEnumDOW &critere) override;
    void visit(const CritereEnumMonth &critere) override;
    void visit(const CritereEntier &critere) override;
    void visit(const CritereDate &critere) override;
    void visit(const CritereTime &critere) override;

private:
    struct Prive;
    std::unique_ptr<Prive> d;
};

#endif
