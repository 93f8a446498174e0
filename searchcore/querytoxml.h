#ifndef SEARCHCORE_QUERYTOXML_H
#define SEARCHCORE_QUERYTOXML_H

#include <searchcore/queryvisitor.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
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
 *
 * A search is written only if QueryStreamReader can read it back: one
 * beyond the reader's limits (groups nested deeper than
 * QueryStreamReader::ProfondeurMax, a text or field name longer than
 * TailleTexteMax, more than ElementsMax elements, more than OctetsMax bytes)
 * or holding a value the format cannot carry (a year of more than nine
 * digits) is refused: nothing at all reaches the
 * device, and hasError() then says so, errorString() why. The document is
 * therefore built in memory before it is written, in one write.
 * A criterion visited alone is written straight to the device; hasError()
 * then reports what would make a search unreadable without stopping it.
 */
class SEARCHCORE_EXPORT QueryToXml : public QueryVisitor, public QXmlStreamWriter
{
    Q_DECLARE_TR_FUNCTIONS(QueryToXml)

public:
    explicit QueryToXml(QIODevice *device);
    ~QueryToXml() override;

    /// The format version this writer writes.
    static int version();

    /**
     * True when the last search visited was refused (see above) or a write
     * to the device failed (QXmlStreamWriter::hasError(), which this one
     * hides and includes). A caller that stores searches must check it
     * after accept(): false alone means the document was written whole.
     */
    bool hasError() const;
    /// Why hasError() is true, in French; empty otherwise.
    QString errorString() const;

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
    /// Records the first reason a search cannot be written; later ones are dropped.
    void refuser(const QString &raison);
    /// Starts an element, counting it against QueryStreamReader::ElementsMax.
    void debutElement(const QString &nom);
    void elementVide(const QString &nom);
    /// The whole document of @p search, to the current device.
    void ecrireRecherche(const QuerySearch &search);
    void refuserAnnee(int annee);
    /// Refuses a text or attribute value of more than TailleTexteMax characters.
    void verifierTaille(qsizetype taille, const QString &quoi);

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
    /// Writes @p texte, the text of <@p element>, as character data that
    /// reads back unchanged.
    void ecrireTexte(const QString &texte, const QString &element);
    void ecrireElementTexte(const QString &nom, const QString &texte);
    void ecrireAttribut(const QString &nom, const QString &valeur, const QString &element);
    void ecrireBooleen(const QString &nom, bool valeur);

    QString mErreur;
    qint64 mElements = 0;
    int mProfondeur = 0;
};

#endif
