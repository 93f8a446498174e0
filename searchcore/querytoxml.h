#ifndef SEARCHCORE_QUERYTOXML_H
#define SEARCHCORE_QUERYTOXML_H

#include "queryvisitor.h"

#include <QtCore/QXmlStreamWriter>

class CritereRange;
class CritereRecherche;
class QIODevice;

/**
 * Writes a search as a ".qse" XML document (docs/format-recherche.md).
 *
 * The writer does not own the device, which must be open for writing.
 * search.accept(writer) writes the whole document: it is complete when
 * accept() returns. Formatting options of QXmlStreamWriter
 * (setAutoFormatting(), setAutoFormattingIndent()) may be set before.
 * Visiting a criterion alone writes just that criterion's element.
 */
class SEARCHCORE_EXPORT QueryToXml : public QueryVisitor, public QXmlStreamWriter
{
public:
    explicit QueryToXml(QIODevice *device);
    ~QueryToXml() override;

    /// The format version this writer writes.
    static int version();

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
    void ecrireEnTeteCritere(const CritereRecherche &critere);
    void ecrireBornes(const CritereRange &critere, const int *uniteG, const int *uniteD);
};

#endif
