/*
 * Wraps QXmlStreamReader with the limits the file formats need. DeviceBorne sits between the
 * source device and the parser: it passes at most octetsMax bytes and records whether the limit
 * was passed, the source ended or the source failed. In LecteurXml, every token read in this file
 * goes through suivant(), which counts nodes and checks the sizes of comments and instructions.
 * enfantSuivant(), lireTexte() and lireFinDocument() build on it, and ignorable() decides which
 * other tokens may pass. Every refusal goes through echec(), which keeps only the first reason.
 * erreur() turns the final state into a French message and puts the byte limit first.
 */
#include "lecteurxml_p.h"

#include <searchcore/querytolanguage.h>

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>

DeviceBorne::DeviceBorne(QIODevice *source, qint64 octetsMax)
    : mSource(source)
    , mOctetsMax(octetsMax)
{
    // Unbuffered, so each read by the parser reaches readData() and mLus counts exactly what the
    // parser was given.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 DeviceBorne::readData(char *data, qint64 maxSize)
{
    if (mDepasse || mFin)
        return 0;
    // One byte past the limit tells a document of exactly octetsMax bytes
    // from a longer one.
    const qint64 permis = mOctetsMax - mLus + 1;
    // As readAll(): what the source has now, without waiting for more.
    const qint64 lu = mSource->read(data, qMin(maxSize, permis));
    // Zero means no more data for now; a negative count is a failure, kept for erreurSource().
    // After either, later calls answer 0 even if the source gets more data.
    if (lu <= 0) {
        if (lu < 0) {
            mEnPanne = true;
            mErreurSource = mSource->errorString();
        }
        mFin = true;
        return 0;
    }
    mLus += lu;
    // With octetsMax 10, a 10-byte source passes whole and the next call reads 0 and ends. A read
    // that brings mLus to 11 is withheld entirely and the limit flagged, so the parser sees a
    // truncated document.
    if (mLus > mOctetsMax) {
        mDepasse = true;
        return 0;
    }
    return lu;
}

LecteurXml::LecteurXml(QIODevice *source, const Limites &limites)
    : mDevice(std::make_unique<DeviceBorne>(source, limites.octets))
    , mXml(mDevice.get())
    , mLimites(limites)
{
}

LecteurXml::LecteurXml(const QByteArray &donnees, const Limites &limites)
    : mXml(donnees)
    , mLimites(limites)
{
}

LecteurXml::~LecteurXml() = default;

bool LecteurXml::tropGrand(const QIODevice *device, qint64 octets)
{
    // A sequential device cannot tell its size, so it answers false and the DeviceBorne limit
    // applies while reading. With size 100, position 10 and a limit of 80, the 90 remaining bytes
    // are too many.
    return !device->isSequential() && device->size() - device->pos() > octets;
}

QUuid LecteurXml::lireUuid(QStringView texte)
{
    // The length and brace checks refuse the unbraced form that QUuid::fromString also accepts.
    // Bad digits inside the braces still give a null identifier.
    if (texte.size() != 38 || texte.front() != u'{' || texte.back() != u'}')
        return QUuid();
    return QUuid::fromString(texte);
}

bool LecteurXml::echec(const QString &raison)
{
    // An earlier error, the parser's or a previous refusal, is kept. The answer is false so
    // callers can write "return echec(...)".
    if (!mXml.hasError())
        mXml.raiseError(raison);
    return false;
}

QString LecteurXml::erreur() const
{
    // Past the limit, the parser only saw a document cut short: the limit
    // is the reason.
    if (mDevice && mDevice->depasse())
        return raisonTropGrand();
    // The line where the parser stopped, for every message below.
    const QString ligne = QString::number(mXml.lineNumber());
    switch (mXml.error()) {
    case QXmlStreamReader::NoError:
        return QString();
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return raisonIncomplet(ligne);
    case QXmlStreamReader::CustomError:
        return raisonIncorrect(ligne, mXml.errorString());
    default:
        return raisonMalForme(ligne, mXml.errorString());
    }
}

QXmlStreamReader::TokenType LecteurXml::suivant()
{
    const QXmlStreamReader::TokenType type = mXml.readNext();
    switch (type) {
    case QXmlStreamReader::StartElement:
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction:
        // Comments and instructions are ignored, not free: a file made of
        // millions of them would otherwise be read to the end.
        ++mNoeuds;
        if (type == QXmlStreamReader::StartElement)
            ++mElements;
        // A limit of zero or less turns the node count off. With a limit of 3, the fourth start
        // element, comment or instruction fails.
        if (mLimites.noeuds > 0 && mNoeuds > mLimites.noeuds) {
            echec(tr("plus de %1 éléments, commentaires et instructions de traitement.")
                      .arg(QueryToLanguage::nombre(mLimites.noeuds)));
            return QXmlStreamReader::Invalid;
        }
        break;
    default:
        break;
    }
    // The text limit also applies to the content of a comment and to target plus data of an
    // instruction, whatever their number.
    if (type == QXmlStreamReader::Comment && mXml.text().size() > mLimites.texte) {
        echec(tr("un commentaire dépasse %1 caractères.").arg(QueryToLanguage::nombre(mLimites.texte)));
        return QXmlStreamReader::Invalid;
    }
    if (type == QXmlStreamReader::ProcessingInstruction
        && mXml.processingInstructionTarget().size() + mXml.processingInstructionData().size()
            > mLimites.texte) {
        echec(
            tr("une instruction de traitement dépasse %1 caractères.").arg(QueryToLanguage::nombre(mLimites.texte)));
        return QXmlStreamReader::Invalid;
    }
    return type;
}

bool LecteurXml::ignorable()
{
    switch (mXml.tokenType()) {
    case QXmlStreamReader::StartDocument:
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction:
        return true;
    case QXmlStreamReader::Characters:
        // Whitespace between elements passes only up to mLimites.texte characters: the || answers
        // true within the limit and echec()'s false beyond it.
        if (!mXml.isWhitespace())
            return echec(tr("texte inattendu hors des éléments de texte."));
        return mXml.text().size() <= mLimites.texte
            || echec(tr("les blancs entre deux éléments dépassent %1 caractères.")
                         .arg(QueryToLanguage::nombre(mLimites.texte)));
    case QXmlStreamReader::DTD:
        // Entity declarations are how expansion bombs and external
        // references get in; the formats need none.
        return echec(tr("les déclarations DTD (DOCTYPE) ne sont pas admises."));
    case QXmlStreamReader::EntityReference:
        return echec(tr("référence d'entité non résolue «\u00A0%1\u00A0».").arg(mXml.name()));
    default:
        // A token the parser flagged keeps the parser's own message.
        return mXml.hasError() ? false : echec(tr("contenu inattendu."));
    }
}

// Unlike QXmlStreamReader::readNextStartElement(), stray text, DTDs and
// entity references are errors here, not skipped.
LecteurXml::Suite LecteurXml::enfantSuivant()
{
    // Ignorable tokens are skipped. The end of the enclosing element, or of the document, ends the
    // children.
    for (;;) {
        switch (suivant()) {
        case QXmlStreamReader::StartElement:
            if (!mXml.namespaceUri().isEmpty()) {
                echec(tr("l'élément <%1> est dans un espace de noms («\u00A0%2\u00A0»), ce que le "
                         "format n'admet pas.")
                          .arg(mXml.qualifiedName(), mXml.namespaceUri()));
                return Erreur;
            }
            return Element;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
            return Fin;
        case QXmlStreamReader::Invalid:
            return Erreur;
        default:
            if (!ignorable())
                return Erreur;
        }
    }
}

bool LecteurXml::ouvrirRacine(QLatin1String nom)
{
    switch (enfantSuivant()) {
    case Element:
        break;
    case Fin:
        return echec(tr("le document ne contient aucun élément."));
    case Erreur:
        return false;
    }
    // Only the local name is compared; enfantSuivant() has already refused any element in a
    // namespace.
    if (mXml.name() != nom)
        return echec(tr("l'élément racine doit être <%1>, pas <%2>.")
                         .arg(nom, mXml.qualifiedName()));
    return true;
}

bool LecteurXml::lireFinDocument()
{
    // Reading to the very end is what finds anything else: the parser
    // itself refuses a second root.
    for (;;) {
        // Called after the root ends: a trailing comment passes, but trailing text or a second
        // element fails.
        const QXmlStreamReader::TokenType type = suivant();
        if (type == QXmlStreamReader::EndDocument)
            return true;
        if (type == QXmlStreamReader::Invalid || !ignorable())
            return false;
    }
}

bool LecteurXml::verifierAttributs(std::initializer_list<QLatin1String> permis)
{
    const QXmlStreamAttributes attributs = mXml.attributes();
    for (const QXmlStreamAttribute &a : attributs) {
        bool connu = false;
        // An attribute in a namespace is never among the allowed ones. An empty list refuses every
        // attribute.
        if (a.namespaceUri().isEmpty()) {
            for (QLatin1String nom : permis) {
                if (a.qualifiedName() == nom) {
                    connu = true;
                    break;
                }
            }
        }
        if (!connu)
            return echec(tr("attribut inconnu «\u00A0%1\u00A0» sur <%2>.")
                             .arg(a.qualifiedName(), mXml.name()));
        // Each allowed value is also held to the text limit.
        if (a.value().size() > mLimites.texte)
            return echec(tr("l'attribut «\u00A0%1\u00A0» dépasse %2 caractères.")
                             .arg(a.qualifiedName(), QueryToLanguage::nombre(mLimites.texte)));
    }
    return true;
}

bool LecteurXml::lireTexte(QString &texte)
{
    // Copied now, because name() follows the current token and changes as reading goes on.
    const QString element = mXml.name().toString();
    for (;;) {
        switch (suivant()) {
        case QXmlStreamReader::Characters:
            // Checked before appending: a hostile text must not grow the
            // string past the limit first.
            if (texte.size() + mXml.text().size() > mLimites.texte)
                return echec(tr("le texte de <%1> dépasse %2 caractères.")
                                 .arg(element, QueryToLanguage::nombre(mLimites.texte)));
            texte += mXml.text();
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            // Still counted by suivant(), so they remain subject to the node limit.
            break;
        case QXmlStreamReader::EndElement:
            return true;
        case QXmlStreamReader::StartElement:
            return echec(tr("élément <%1> inattendu dans <%2>, qui ne contient que du texte.")
                             .arg(mXml.qualifiedName(), element));
        case QXmlStreamReader::Invalid:
            return false;
        default:
            if (!ignorable())
                return false;
        }
    }
}

bool LecteurXml::lireElementTexte(QString &texte)
{
    // A text element takes no attribute at all.
    return verifierAttributs({}) && lireTexte(texte);
}

QString LecteurXml::erreurSource() const
{
    // Always empty for a reader built on a byte array.
    return mDevice ? mDevice->erreurSource() : QString();
}
