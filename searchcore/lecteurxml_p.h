#ifndef SEARCHCORE_LECTEURXML_P_H
#define SEARCHCORE_LECTEURXML_P_H

// Internal to the search core: the strict XML reading that the fields-file
// reader and the search reader share.

#include <QtCore/QCoreApplication>
#include <QtCore/QIODevice>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtCore/QXmlStreamReader>

#include <initializer_list>
#include <memory>

/**
 * A source device cut off past a number of bytes, so that a huge or endless
 * stream is refused after a bounded read. It reads from the source only when
 * asked, what the source has at that time (a read that gives nothing ends
 * it); the source is neither owned nor closed. Sequential and unbuffered:
 * its readers buffer already.
 */
class DeviceBorne : public QIODevice
{
public:
    DeviceBorne(QIODevice *source, qint64 octetsMax);

    bool isSequential() const override { return true; }
    /// True once the source has given more than octetsMax bytes; it ends there.
    bool depasse() const { return mDepasse; }
    /// True once a read of the source has answered -1; it ends there.
    bool enPanne() const { return mEnPanne; }
    /// The source's errorString() when it answered -1; may be empty (a
    /// closed sequential device says that it has ended that way).
    QString erreurSource() const { return mErreurSource; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *mSource;
    qint64 mOctetsMax;
    qint64 mLus = 0;
    bool mDepasse = false;
    bool mEnPanne = false;
    bool mFin = false;
    QString mErreurSource;
};

/**
 * The reading layer of a strict XML format: one root, elements in no
 * namespace, attributes from a list, texts in leaf elements only; DTDs,
 * unresolved entity references and stray text are errors, not skipped.
 * Comments, processing instructions and white space between elements are
 * ignored, but counted and bounded like the rest (Limites): QXmlStreamReader
 * builds every token whole before handing it out, so the byte limit is
 * what bounds the memory a document can take, and the other limits stop
 * absurd documents early.
 *
 * A reader derives from it, walks its format with enfantSuivant() or
 * lireEnfants(), stops at the first problem with echec() and gives
 * erreur(). The reasons that every format words its own way come from the
 * raison...() hooks; the others are translated in the context "LecteurXml".
 *
 * The document is either parsed as it is read, from a device bounded by a
 * DeviceBorne, or from bytes read whole beforehand. The two differ for
 * badly encoded bytes (found where the parser reaches them, or before any
 * element) and for a device that hands out fewer than four bytes at its
 * first read, which QXmlStreamReader takes for the end of the document.
 */
class LecteurXml
{
    Q_DECLARE_TR_FUNCTIONS(LecteurXml)

public:
    /// Bounds of what a reader accepts.
    struct Limites
    {
        qint64 octets; ///< bytes read from the device
        /// characters (UTF-16 code units) of one text, attribute value,
        /// comment, processing instruction or run of blanks between elements
        qsizetype texte;
        /// elements, comments and processing instructions in the document; 0 for no bound
        qint64 noeuds;
    };

    /**
     * True when @p device, not sequential, says that more than @p octets
     * bytes remain from its position: such a document is refused without
     * being read.
     */
    static bool tropGrand(const QIODevice *device, qint64 octets);

    /**
     * A braced uuid, hexadecimal in either case (38 characters); null for
     * anything else. QUuid::fromString() alone also takes a missing brace
     * or trailing characters, which a key must not.
     */
    static QUuid lireUuid(QStringView texte);

    /// Why reading failed, or empty while nothing has.
    QString erreur() const;


protected:
    enum Suite { Element, Fin, Erreur };

    /**
     * Parses what @p source gives as it reads it, within @p limites.
     * @p source is open for reading and not owned.
     */
    LecteurXml(QIODevice *source, const Limites &limites);
    /// Parses @p donnees, read beforehand; Limites::octets is not looked at.
    LecteurXml(const QByteArray &donnees, const Limites &limites);
    virtual ~LecteurXml();


    /// Stops reading with @p raison, unless an error already did; answers false.
    bool echec(const QString &raison);

    /**
     * The next token, counting elements, comments and processing
     * instructions against Limites::noeuds and checking the size of
     * comments and instructions: past a limit, an error is raised and the
     * token is Invalid.
     */
    QXmlStreamReader::TokenType suivant();

    /**
     * The next child element of the current element, or its end (the end
     * of the document at the top level). Skips what ignorable() accepts.
     */
    Suite enfantSuivant();

    /**
     * Calls @p lire on each child element of the current element, up to
     * its end; @p lire reads that child, or raises an error and answers
     * false. True at the end of the element, false after an error.
     */
    template<class Fonction>
    bool lireEnfants(Fonction lire)
    {
        for (Suite suite; (suite = enfantSuivant()) != Fin;) {
            if (suite == Erreur || !lire())
                return false;
        }
        return true;
    }

    /**
     * True for the current token when it may sit between elements:
     * comments, processing instructions, white space, the start of the
     * document. Raises an error for anything else but what the callers
     * handle themselves (elements and ends).
     */
    bool ignorable();

    /**
     * The root element, named @p nom; false, with an error raised, for an
     * empty document or another root.
     */
    bool ouvrirRacine(QLatin1String nom);

    /// After the root: true when only what ignorable() accepts follows.
    bool lireFinDocument();

    /// Refuses an attribute of the current element missing from
    /// @p permis or longer than Limites::texte.
    bool verifierAttributs(std::initializer_list<QLatin1String> permis);

    /**
     * The character data of the current element, which holds no element,
     * appended to @p texte, at most Limites::texte characters. Comments and
     * processing instructions inside are skipped.
     */
    bool lireTexte(QString &texte);

    /// As lireTexte(), for an element that takes no attribute either.
    bool lireElementTexte(QString &texte);

    /// DeviceBorne::erreurSource() of the device parsed; empty for bytes.
    QString erreurSource() const;
    /// Start tags read so far.
    qint64 elementsLus() const { return mElements; }

    // The reasons every format words its own way, those of erreur(): more
    // bytes than Limites::octets; a document that
    // ends too soon at @p ligne; one that breaks the format (echec()) or
    // XML itself at @p ligne, for @p raison.
    virtual QString raisonTropGrand() const = 0;
    virtual QString raisonIncomplet(const QString &ligne) const = 0;
    virtual QString raisonIncorrect(const QString &ligne, const QString &raison) const = 0;
    virtual QString raisonMalForme(const QString &ligne, const QString &raison) const = 0;

private:
    LecteurXml(const LecteurXml &) = delete;
    LecteurXml &operator=(const LecteurXml &) = delete;

    // Declared before mXml, which reads from it; null for bytes.
    const std::unique_ptr<DeviceBorne> mDevice;

protected:
    QXmlStreamReader mXml;

private:
    Limites mLimites;
    qint64 mElements = 0;
    qint64 mNoeuds = 0;
};

#endif
