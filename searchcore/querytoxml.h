#ifndef SEARCHCORE_QUERYTOXML_H
#define SEARCHCORE_QUERYTOXML_H

#include "queryvisitor.h"

#include <QtCore/QXmlStreamWriter>

class CritereDateTime;
class CritereRange;
class CritereRecherche;
class FieldDescriptor;
class QIODevice;
class QVariant;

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
    /// False for a criterion without a field identifier, which is not written.
    static bool ecrivable(const CritereRecherche &critere);
    /// The "libelle" written for a field: its presentation, or for a
    /// placeholder the name the search knew it by.
    static QString libelle(const FieldDescriptor &champ);
    /// Writes the empty <champ> of a field list, or nothing (answering
    /// false) for an entry without a field identifier.
    bool ecrireChampListe(const FieldDescriptor *champ, bool selection);
    /// Starts the element of a criterion, with the
    /// attributes every criterion has; writes nothing and answers false when
    /// not ecrivable().
    bool debutCritere(const CritereRecherche &critere, const QString &element);
    /// A date or time criterion as the element @p element.
    void ecrireMoment(const CritereDateTime &critere, const QString &element);
    void ecrireBornes(const CritereRange &critere, const int *uniteG, const int *uniteD);
    void ecrireValeur(const QVariant &valeur);
    /// Writes @p texte as character data that reads back unchanged.
    void ecrireTexte(const QString &texte);
    void ecrireElementTexte(const QString &nom, const QString &texte);
    void ecrireAttribut(const QString &nom, const QString &valeur);
    void ecrireBooleen(const QString &nom, bool valeur);
};

#endif
