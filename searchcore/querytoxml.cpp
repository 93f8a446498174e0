#include <searchcore/querytoxml.h>

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>
#include <searchcore/querytolanguage.h>

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtCore/QVariant>

#include <cmath>
#include <string>

namespace {

// What XML 1.0 can carry: tab, line feed, carriage return, U+0020 to
// U+D7FF, U+E000 to U+FFFD and the supplementary planes (a surrogate pair).
// Anything else would make a file that no parser reads back.
bool unitePermise(char16_t c)
{
    return (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD) || c == u'\t'
        || c == u'\n' || c == u'\r';
}

bool pairePermise(const QString &texte, qsizetype i)
{
    return QChar::isHighSurrogate(texte.at(i).unicode()) && i + 1 < texte.size()
        && QChar::isLowSurrogate(texte.at(i + 1).unicode());
}

// @p texte without the characters XML cannot carry; shares the string when
// there are none, which is nearly always.
QString sansCaracteresInterdits(const QString &texte)
{
    qsizetype i = 0;
    const qsizetype n = texte.size();
    while (i < n) {
        if (unitePermise(texte.at(i).unicode()))
            ++i;
        else if (pairePermise(texte, i))
            i += 2;
        else
            break;
    }
    if (i == n)
        return texte;
    QString propre = texte.left(i);
    while (i < n) {
        if (unitePermise(texte.at(i).unicode())) {
            propre += texte.at(i);
            ++i;
        } else if (pairePermise(texte, i)) {
            propre += texte.at(i);
            propre += texte.at(i + 1);
            i += 2;
        } else {
            ++i;
        }
    }
    return propre;
}

QString deuxChiffres(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// ISO 8601 calendar date. Qt::ISODate writes nothing outside years 0 to
// 9999; years before 1 get a minus sign and later ones more digits, so that
// every valid QDate comes back.
QString texteDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    const int annee = date.year();
    return (annee < 0 ? QStringLiteral("-") : QString())
        + QStringLiteral("%1").arg(qAbs(annee), 4, 10, QLatin1Char('0')) + QLatin1Char('-')
        + deuxChiffres(date.month()) + QLatin1Char('-') + deuxChiffres(date.day());
}

// Always with milliseconds, so that the text has one shape only.
QString texteHeure(const QTime &heure)
{
    if (!heure.isValid())
        return QString();
    return deuxChiffres(heure.hour()) + QLatin1Char(':') + deuxChiffres(heure.minute())
        + QLatin1Char(':') + deuxChiffres(heure.second()) + QLatin1Char('.')
        + QStringLiteral("%1").arg(heure.msec(), 3, 10, QLatin1Char('0'));
}

QString texteDecalage(int secondes)
{
    const int absolu = qAbs(secondes);
    QString texte = (secondes < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        + deuxChiffres(absolu / 3600) + QLatin1Char(':') + deuxChiffres(absolu / 60 % 60);
    if (absolu % 60)
        texte += QLatin1Char(':') + deuxChiffres(absolu % 60);
    return texte;
}

// The date and time as the moment's own clock shows them, then what that
// clock is: nothing for local time, Z for UTC, the offset, or the offset
// followed by the zone's identifier in brackets.
QString texteDateHeure(const QDateTime &moment)
{
    // A local date and time that this system's clock skips (a spring-forward
    // gap) makes an invalid QDateTime that still holds both: they are what
    // the file said and what the user chose, and go back as they came.
    const bool sautee
        = moment.timeSpec() == Qt::LocalTime && moment.date().isValid() && moment.time().isValid();
    if (!moment.isValid() && !sautee)
        return QString();
    QString texte = texteDate(moment.date()) + QLatin1Char('T') + texteHeure(moment.time());
    switch (moment.timeSpec()) {
    case Qt::LocalTime:
        break;
    case Qt::UTC:
        texte += QLatin1Char('Z');
        break;
    case Qt::OffsetFromUTC:
        texte += texteDecalage(moment.offsetFromUtc());
        break;
    case Qt::TimeZone:
        texte += texteDecalage(moment.offsetFromUtc()) + QLatin1Char('[')
            + QString::fromLatin1(moment.timeZone().id()) + QLatin1Char(']');
        break;
    }
    return texte;
}

// The reader takes years of four to nine digits.
bool anneeLisible(const QDate &date)
{
    return !date.isValid() || qAbs(qint64(date.year())) <= 999999999;
}

QString texteDouble(double d)
{
    // The shortest text that reads back as the same double; the sign of a
    // zero would otherwise be lost.
    if (d == 0 && std::signbit(d))
        return QStringLiteral("-0");
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

// Where a search is built before it goes to the device. The writer hands
// its device many small pieces (each level of indentation is one): this
// device appends them to a plain byte string, which costs less per piece
// than QBuffer and QByteArray do.
class Tampon : public QIODevice
{
public:
    Tampon() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    const std::string &donnees() const { return mDonnees; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 taille) override
    {
        mDonnees.append(data, size_t(taille));
        return taille;
    }

private:
    std::string mDonnees;
};

QString texteBooleen(bool valeur)
{
    return valeur ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QueryToXml::QueryToXml(QIODevice *device)
    : QXmlStreamWriter(device)
{
}

QueryToXml::~QueryToXml() = default;

int QueryToXml::version()
{
    return 1;
}

bool QueryToXml::hasError() const
{
    return !mErreur.isEmpty() || QXmlStreamWriter::hasError();
}

QString QueryToXml::errorString() const
{
    if (!mErreur.isEmpty())
        return mErreur;
    if (QXmlStreamWriter::hasError()) {
        const QString raison = device() ? device()->errorString() : QString();
        return tr("Écriture de la recherche impossible\u00A0: %1").arg(raison);
    }
    return QString();
}

void QueryToXml::refuser(const QString &raison)
{
    if (mErreur.isEmpty())
        mErreur = raison;
}

void QueryToXml::debutElement(const QString &nom)
{
    ++mElements;
    writeStartElement(nom);
}

void QueryToXml::elementVide(const QString &nom)
{
    ++mElements;
    writeEmptyElement(nom);
}

void QueryToXml::refuserAnnee(int annee)
{
    refuser(tr("La recherche ne peut pas être enregistrée\u00A0: l'année %1 a plus de neuf "
               "chiffres.")
                .arg(QueryToLanguage::nombre(annee)));
}

void QueryToXml::verifierTaille(qsizetype taille, const QString &quoi)
{
    if (taille > QueryStreamReader::TailleTexteMax) {
        //: %1 says what: "le texte de <description>", "l'attribut « libelle » de <champ>".
        refuser(tr("La recherche ne peut pas être enregistrée\u00A0: %1 dépasse %2 caractères.")
                    .arg(quoi, QueryToLanguage::nombre(QueryStreamReader::TailleTexteMax)));
    }
}

void QueryToXml::ecrireTexte(const QString &texte, const QString &element)
{
    // The parser turns a raw carriage return into a line feed: it must go
    // out as a character reference. Characters XML cannot carry are dropped.
    const qsizetype n = texte.size();
    qsizetype debut = 0;
    qsizetype i = 0;
    qsizetype retires = 0;
    auto ecrireMorceau = [&](qsizetype fin) {
        if (fin <= debut)
            return;
        if (debut == 0 && fin == n)
            writeCharacters(texte);
        else
            writeCharacters(texte.mid(debut, fin - debut));
    };
    while (i < n) {
        const char16_t c = texte.at(i).unicode();
        if (c != u'\r' && unitePermise(c)) {
            ++i;
        } else if (pairePermise(texte, i)) {
            i += 2;
        } else {
            ecrireMorceau(i);
            if (c == u'\r')
                writeEntityReference(QStringLiteral("#13"));
            else
                ++retires;
            debut = ++i;
        }
    }
    ecrireMorceau(n);
    // What the reader will count: every unit kept, a carriage return as one.
    verifierTaille(n - retires, tr("le texte de <%1>").arg(element));
}

void QueryToXml::ecrireElementTexte(const QString &nom, const QString &texte)
{
    debutElement(nom);
    ecrireTexte(texte, nom);
    writeEndElement();
}

void QueryToXml::ecrireAttribut(const QString &nom, const QString &valeur, const QString &element)
{
    // QXmlStreamWriter writes tabs and line breaks of attribute values as
    // character references already.
    const QString propre = sansCaracteresInterdits(valeur);
    verifierTaille(propre.size(), tr("l'attribut «\u00A0%1\u00A0» de <%2>").arg(nom, element));
    writeAttribute(nom, propre);
}

void QueryToXml::ecrireBooleen(const QString &nom, bool valeur)
{
    writeAttribute(nom, texteBooleen(valeur));
}

QString QueryToXml::libelle(const FieldDescriptor &champ)
{
    if (!champ.estSubstitut())
        return champ.presentation();
    // The manager keeps in a placeholder's field name the name the search
    // knew, and the identifier when there was none; the presentation
    // ("Champ inconnu ...") must not replace it in the file.
    return champ.fieldName() == champ.identifiant() ? QString() : champ.fieldName();
}

bool QueryToXml::ecrivable(const CritereRecherche &critere)
{
    // The reader refuses a criterion without a field identifier: written,
    // it would make the whole file unreadable.
    return critere.hasFieldDescriptor() && !critere.fieldDescriptor().getUuid().isNull();
}

void QueryToXml::visit(const QuerySearch &search)
{
    mErreur.clear();
    mElements = 0;
    mProfondeur = 0;
    // Built in memory first: a refused search must leave the device as it
    // was, never with half a document.
    QIODevice *const cible = device();
    Tampon tampon;
    setDevice(&tampon);
    ecrireRecherche(search);
    setDevice(cible);

    if (mElements > QueryStreamReader::ElementsMax) {
        refuser(tr("La recherche ne peut pas être enregistrée\u00A0: elle compte plus de %1 "
                   "éléments.")
                    .arg(QueryToLanguage::nombre(QueryStreamReader::ElementsMax)));
    }
    const std::string &document = tampon.donnees();
    const qint64 taille = qint64(document.size());
    if (taille > QueryStreamReader::OctetsMax) {
        refuser(tr("La recherche ne peut pas être enregistrée\u00A0: elle dépasse %1\u00A0"
                   "Mio.")
                    .arg(QueryStreamReader::OctetsMax >> 20));
    }
    if (!mErreur.isEmpty())
        return;
    if (!cible || !cible->isWritable()) {
        refuser(tr("La recherche ne peut pas être enregistrée\u00A0: le support n'est pas ouvert "
                   "en écriture."));
        return;
    }
    if (cible->write(document.data(), taille) != taille) {
        refuser(tr("Écriture de la recherche impossible\u00A0: %1").arg(cible->errorString()));
    }
}

void QueryToXml::ecrireRecherche(const QuerySearch &search)
{
    writeStartDocument();
    debutElement(QStringLiteral("recherche"));
    writeAttribute(QStringLiteral("version"), QString::number(version()));
    ecrireBooleen(QStringLiteral("lectureSeule"), search.readOnly());
    ecrireBooleen(QStringLiteral("grouper"), search.groupBy());

    ecrireElementTexte(QStringLiteral("id"), search.getId());
    ecrireElementTexte(QStringLiteral("nom"), search.getNom());
    ecrireElementTexte(QStringLiteral("description"), search.getDescription());

    debutElement(QStringLiteral("champsAffiches"));
    for (const ActivableField &entree : search.requestedFields())
        ecrireChampListe(entree.fieldDescriptor(), entree.isSelected());
    writeEndElement();

    debutElement(QStringLiteral("tri"));
    for (const OrderedField &entree : search.orderedFields()) {
        if (ecrireChampListe(entree.fieldDescriptor(), entree.isSelected()))
            writeAttribute(QStringLiteral("ordre"),
                           entree.asc() ? QStringLiteral("croissant")
                                        : QStringLiteral("decroissant"));
    }
    writeEndElement();

    debutElement(QStringLiteral("criteres"));
    if (const CritereOperateur *racine = search.critere())
        racine->accept(*this);
    writeEndElement();

    writeEndElement();
    writeEndDocument();
}

void QueryToXml::visit(const CritereOperateur &groupe)
{
    if (mProfondeur >= QueryStreamReader::ProfondeurMax) {
        // The rest of the document is still written, to the buffer only, so
        // that it stays well formed; its deeper groups are left out.
        refuser(
            tr("La recherche ne peut pas être enregistrée\u00A0: ses groupes sont imbriqués sur "
               "plus de %1 niveaux.")
                .arg(QueryToLanguage::nombre(QueryStreamReader::ProfondeurMax)));
        return;
    }
    ++mProfondeur;
    debutElement(QStringLiteral("groupe"));
    writeAttribute(QStringLiteral("operateur"),
                   groupe.getOperateur() == CritereOperateur::Et ? QStringLiteral("et")
                                                                 : QStringLiteral("ou"));
    ecrireBooleen(QStringLiteral("inversion"), groupe.getInversion());
    for (const CritereRecherche *enfant : groupe.getCriteres())
        enfant->accept(*this);
    writeEndElement();
    --mProfondeur;
}

bool QueryToXml::ecrireChampListe(const FieldDescriptor *champ, bool selection)
{
    // As for criteria: an entry without a field identifier would make the
    // whole file unreadable.
    if (!champ || champ->getUuid().isNull())
        return false;
    elementVide(QStringLiteral("champ"));
    writeAttribute(QStringLiteral("uuid"), champ->identifiant());
    ecrireAttribut(QStringLiteral("libelle"), libelle(*champ), QStringLiteral("champ"));
    ecrireBooleen(QStringLiteral("selection"), selection);
    return true;
}

bool QueryToXml::debutCritere(const CritereRecherche &critere, const QString &element)
{
    if (!ecrivable(critere))
        return false;
    debutElement(element);
    const FieldDescriptor &champ = critere.fieldDescriptor();
    writeAttribute(QStringLiteral("champ"), champ.identifiant());
    ecrireAttribut(QStringLiteral("libelle"), libelle(champ), element);
    ecrireBooleen(QStringLiteral("inversion"), critere.getInversion());
    return true;
}

void QueryToXml::visit(const CritereBooleen &critere)
{
    if (!debutCritere(critere, QStringLiteral("booleen")))
        return;
    ecrireBooleen(QStringLiteral("etat"), critere.getState());
    // Closed here rather than by the next write: a criterion written alone
    // is a whole element when accept() returns.
    writeEndElement();
}

void QueryToXml::visit(const CritereChaine &critere)
{
    if (!debutCritere(critere, QStringLiteral("chaine")))
        return;
    writeAttribute(QStringLiteral("regle"), QString::number(int(critere.getCheckRule())));
    ecrireElementTexte(QStringLiteral("expression"), critere.getExpression());
    writeEndElement();
}

void QueryToXml::visit(const CritereEnum &critere)
{
    if (!debutCritere(critere, QStringLiteral("enum")))
        return;
    // Only the lists the reader knows: another subclass's values are kept,
    // as those of a field-defined list, rather than make the file unreadable.
    const QString nom = critere.nomEnumeration();
    const bool connue = nom == QLatin1String("DOW") || nom == QLatin1String("Month");
    writeAttribute(QStringLiteral("liste"), connue ? nom : QString());
    const QStringList valeurs = critere.activatedValues();
    for (const QString &valeur : valeurs)
        ecrireElementTexte(QStringLiteral("valeur"), valeur);
    writeEndElement();
}

void QueryToXml::visit(const CritereEntier &critere)
{
    if (!debutCritere(critere, QStringLiteral("entier")))
        return;
    ecrireBornes(critere, nullptr, nullptr);
    debutElement(QStringLiteral("valeurs"));
    const QList<int> valeurs = critere.getValues();
    for (int valeur : valeurs) {
        debutElement(QStringLiteral("v"));
        writeCharacters(QString::number(valeur));
        writeEndElement();
    }
    writeEndElement();
    writeEndElement();
}

void QueryToXml::visit(const CritereDate &critere)
{
    ecrireMoment(critere, QStringLiteral("date"));
}

void QueryToXml::visit(const CritereTime &critere)
{
    ecrireMoment(critere, QStringLiteral("heure"));
}

void QueryToXml::ecrireMoment(const CritereDateTime &critere, const QString &element)
{
    if (!debutCritere(critere, element))
        return;
    const int uniteG = critere.uniteG();
    const int uniteD = critere.uniteD();
    ecrireBornes(critere, &uniteG, &uniteD);
    writeEndElement();
}

void QueryToXml::ecrireBornes(const CritereRange &critere, const int *uniteG, const int *uniteD)
{
    struct Cote
    {
        const char16_t *nom;
        int regle;
        QVariant valeur;
        const int *unite;
    };
    const Cote cotes[] = {{u"G", critere.operateurG(), critere.valeurG(), uniteG},
                          {u"D", critere.operateurD(), critere.valeurD(), uniteD}};
    for (const Cote &cote : cotes) {
        debutElement(QStringLiteral("borne"));
        writeAttribute(QStringLiteral("cote"), QString::fromUtf16(cote.nom));
        writeAttribute(QStringLiteral("regle"), QString::number(cote.regle));
        if (cote.unite)
            writeAttribute(QStringLiteral("unite"), QString::number(*cote.unite));
        ecrireValeur(cote.valeur);
        writeEndElement();
    }
}

void QueryToXml::ecrireValeur(const QVariant &valeur)
{
    QString type;
    QString texte;
    switch (valeur.typeId()) {
    case QMetaType::UnknownType:
        type = QStringLiteral("vide");
        break;
    case QMetaType::Int:
        type = QStringLiteral("int");
        texte = QString::number(valeur.toInt());
        break;
    case QMetaType::LongLong:
        type = QStringLiteral("longlong");
        texte = QString::number(valeur.toLongLong());
        break;
    case QMetaType::UInt:
        type = QStringLiteral("uint");
        texte = QString::number(valeur.toUInt());
        break;
    case QMetaType::ULongLong:
        type = QStringLiteral("ulonglong");
        texte = QString::number(valeur.toULongLong());
        break;
    case QMetaType::Double:
        type = QStringLiteral("double");
        texte = texteDouble(valeur.toDouble());
        break;
    case QMetaType::Bool:
        type = QStringLiteral("bool");
        texte = texteBooleen(valeur.toBool());
        break;
    case QMetaType::QDate:
        type = QStringLiteral("date");
        texte = texteDate(valeur.toDate());
        if (!anneeLisible(valeur.toDate()))
            refuserAnnee(valeur.toDate().year());
        break;
    case QMetaType::QTime:
        type = QStringLiteral("heure");
        texte = texteHeure(valeur.toTime());
        break;
    case QMetaType::QDateTime:
        type = QStringLiteral("dateheure");
        texte = texteDateHeure(valeur.toDateTime());
        if (!anneeLisible(valeur.toDateTime().date()))
            refuserAnnee(valeur.toDateTime().date().year());
        break;
    default:
        // QString itself, and the documented fallback for every other type:
        // its text, read back as a QString.
        type = QStringLiteral("chaine");
        texte = valeur.toString();
        break;
    }
    debutElement(QStringLiteral("valeur"));
    writeAttribute(QStringLiteral("type"), type);
    ecrireTexte(texte, QStringLiteral("valeur"));
    writeEndElement();
}
