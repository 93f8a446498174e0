#ifndef SEARCHCORE_QUERYTOLANGUAGE_H
#define SEARCHCORE_QUERYTOLANGUAGE_H

#include <searchcore/queryvisitor.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

class CritereRecherche;

/**
 * Renders a search, or one criterion, as French prose meant to be read
 * aloud. Every word goes through Qt's translation in the context
 * "QueryToLanguage". Rules and samples in docs/prose.md.
 *
 * search.accept(visitor) then toStr() gives the text of a whole search:
 * displayed fields, which records are kept, sort order and grouping, one
 * paragraph each. Visiting a criterion gives its sentence ("Le nom est
 * défini."); visiting a group gives its heading and its conditions as a
 * numbered list, each item read with its place ("2.1"), or one sentence for
 * a group of one condition. Each visit appends a paragraph; paragraphs are
 * separated by a blank line. The text is plain (no markup), for
 * QTextEdit::setPlainText(); what cannot be heard in a user's text
 * (tabulations, line breaks, blanks at the ends) is named, never printed.
 *
 * Rendering takes time in proportion to the search and its text.
 */
class SEARCHCORE_EXPORT QueryToLanguage : public QueryVisitor
{
    Q_DECLARE_TR_FUNCTIONS(QueryToLanguage)

public:
    QueryToLanguage();
    ~QueryToLanguage() override;

    /// The text of what was visited since construction.
    QString toStr() const;

    /**
     * The text of a tree item: a leaf's sentence, or a group's heading
     * ("Toutes les conditions suivantes sont remplies"; "La condition
     * suivante est remplie" over a single item), with a capital first
     * letter and no final full stop. Empty for null.
     */
    static QString text(const CritereRecherche *critere);

    /**
     * @p n as the prose and the messages of the library write it: digits
     * grouped by three with no-break spaces from five digits on
     * ("2\u00A0147\u00A0483\u00A0647", but "1500"), a hyphen-minus before a
     * negative number.
     */
    static QString nombre(qint64 n);

    using QueryVisitor::visit;
    void visit(const QuerySearch &search) override;
    void visit(const CritereOperateur &groupe) override;
    void visit(const CritereBooleen &critere) override;
    void visit(const CritereChaine &critere) override;
    void visit(const CritereEnum &critere) override;
    void visit(const CritereEntier &critere) override;
    void visit(const CritereDate &critere) override;
    void visit(const CritereTime &critere) override;

private:
    void ajouter(const QString &paragraphe);

    QString mTexte;
};

#endif
