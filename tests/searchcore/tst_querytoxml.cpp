/*
 * Exercises QueryToXml by building searches from the fixtures, writing them through accept() into
 * a buffer, a file or a failing device, and reading the bytes back with a plain QXmlStreamReader
 * and with QueryStreamReader. One field manager, mG, is built in initTestCase and shared by every
 * slot: searches are created against it and read back into it. The slots check byte-stable round
 * trips, the exact written form, that bound values keep their QVariant type, and that free text
 * survives exactly. They also check that characters XML cannot carry are dropped, and that the
 * writer refuses, writing nothing, whatever the reader would refuse.
 */
#include "fixtures.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/querystreamreader.h>
#include <searchcore/querytoxml.h>

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTemporaryFile>
#include <QtCore/QTimeZone>
#include <QtCore/QUrl>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace {

using Fixtures::decrire;
using Fixtures::ecrire;

// Writes one criterion rather than a whole search, so the buffer holds only that element with no
// XML declaration, as the expected strings of criterionAloneWritesItsElementOnly show. The data is
// taken after accept() returns while the writer still exists, so the element must already be
// closed by then.
QByteArray ecrireCritere(const CritereRecherche &critere)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QueryToXml writer(&tampon);
    critere.accept(writer);
    return tampon.data();
}

// Reads xml back against manager g through the fixtures' reader. On failure it returns null and
// prints the reader's message first, so that a failing QVERIFY(lu) in the caller comes with the
// reason.
std::unique_ptr<QuerySearch> relire(const QByteArray &xml, GestionnaireChampsRecherches &g)
{
    QString erreur;
    std::unique_ptr<QuerySearch> recherche = Fixtures::lireRecherche(xml, g, &erreur);
    if (!recherche)
        qWarning("readQuery: %s", qPrintable(erreur));
    return recherche;
}

// What a plain parser says of the document: empty when it reads to its end.
QString erreurXml(const QByteArray &xml)
{
    QXmlStreamReader xmlReader(xml);
    // atEnd() also turns true when the parser stops on an error, so this loop ends on malformed
    // input as well as on a complete document.
    while (!xmlReader.atEnd())
        xmlReader.readNext();
    return xmlReader.hasError() ? xmlReader.errorString() : QString();
}

// Stricter than QVariant's ==: doubles bit for bit (NaN and -0 included),
// moments with their timeSpec(), offset and zone.
bool memeValeur(const QVariant &a, const QVariant &b)
{
    // Checking the type first makes an int 3 read back as a double 3.0 count as a mismatch, even
    // where the numbers agree.
    if (a.metaType() != b.metaType())
        return false;
    if (a.typeId() == QMetaType::Double) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        // memcmp tells -0.0 from 0.0, which == counts as equal because only the sign bit differs.
        // Any two NaNs are accepted whatever their bits, since NaN never equals itself.
        return std::memcmp(&x, &y, sizeof x) == 0 || (std::isnan(x) && std::isnan(y));
    }
    if (a.typeId() == QMetaType::QDateTime) {
        const QDateTime x = a.toDateTime();
        const QDateTime y = b.toDateTime();
        // Two invalid moments match only if both are invalid and both are null or both are not. An
        // invalid moment never matches a valid one.
        if (!x.isValid() || !y.isValid())
            return x.isValid() == y.isValid() && x.isNull() == y.isNull();
        // Compares the written fields rather than the instant. For example, 08:00 at +05:30 and
        // 02:30 UTC are the same instant, and QDateTime's == would accept them, but here they
        // differ in time, spec and offset.
        return x.date() == y.date() && x.time() == y.time() && x.timeSpec() == y.timeSpec()
            && x.offsetFromUtc() == y.offsetFromUtc() && x.timeZone() == y.timeZone();
    }
    return a == b;
}

QuerySearch *rechercheVide(const GestionnaireChampsRecherches &g)
{
    // Creates a search with id "vide" and an empty name and description. Callers wrap the returned
    // pointer in a unique_ptr.
    return g.instancierQuery(QStringLiteral("vide"), QString(), QString());
}

// An enumeration subclass with a list name the format does not know.
class CriterePays : public CritereEnum
{
public:
    using CritereEnum::CritereEnum;
    // unknownEnumerationListIsWrittenAsFieldList expects this list name to be written as liste=""
    // and the criterion to be read back as a plain CritereEnum.
    QString nomEnumeration() const override { return QStringLiteral("Pays"); }
};

/// Fills a search with what a row of a table needs.
using Construction = std::function<void(QuerySearch &, GestionnaireChampsRecherches &)>;

/// A device whose writes all fail, as a full disk does.
class DevicePlein : public QIODevice
{
public:
    // Opening the device write-only makes it usable by the writer. The error string set here is
    // what failedWriteIsReported expects at the end of the writer's message.
    DevicePlein()
    {
        open(QIODevice::WriteOnly);
        setErrorString(QStringLiteral("disque plein"));
    }

protected:
    // Returning -1 from both methods makes every read and every write fail.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};

// Builds a chain of profondeur groups, each one the only child of the one before, with a single
// boolean criterion in the innermost. For example, profondeur 3 gives root → group → group →
// booleen, so the root counts as one level. With profondeur 1 or less the loop does not run and
// the root holds the boolean directly.
CritereOperateur *groupesImbriques(int profondeur, const GestionnaireChampsRecherches &g)
{
    auto *racine = new CritereOperateur;
    CritereOperateur *dernier = racine;
    for (int i = 1; i < profondeur; ++i) {
        auto *groupe = new CritereOperateur;
        dernier->appendCritere(groupe);
        dernier = groupe;
    }
    dernier->appendCritere(new CritereBooleen(&Fixtures::champ(g, Fixtures::AbonnementActif)));
    return racine;
}

} // namespace

// Lets a std::function be stored in a QVariant, which QTest::addColumn<Construction> and QFETCH
// need for writesOnlyWhatTheReaderReads.
Q_DECLARE_METATYPE(Construction)

class TstQueryToXml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void completeSearchRoundTrips_data();
    void completeSearchRoundTrips();
    void writesTheDocumentedForm();
    void documentIsCompleteWhenAcceptReturns();
    void writesToAFile();
    void boundValuesKeepTheirType_data();
    void boundValuesKeepTheirType();
    void otherTypesAreWrittenAsText_data();
    void otherTypesAreWrittenAsText();
    void freeTextsRoundTripExactly_data();
    void freeTextsRoundTripExactly();
    void charactersXmlCannotCarryAreDropped_data();
    void charactersXmlCannotCarryAreDropped();
    void searchWithoutCriteria();
    void emptyGroupsRoundTrip();
    void criterionAloneWritesItsElementOnly();
    void criterionWithoutFieldIsNotWritten();
    void unknownEnumerationListIsWrittenAsFieldList();
    void writesOnlyWhatTheReaderReads_data();
    void writesOnlyWhatTheReaderReads();
    void failedWriteIsReported();
    void localTimeInAGapSurvivesResaves_data();
    void localTimeInAGapSurvivesResaves();

private:
    // The field manager shared by all slots: created once in initTestCase, then passed to every
    // search built and every search read.
    std::unique_ptr<GestionnaireChampsRecherches> mG;
};

void TstQueryToXml::initTestCase()
{
    mG = Fixtures::gestionnaire();
    // The hand-written document in localTimeInAGapSurvivesResaves carries version="1" and depends
    // on this.
    QCOMPARE(QueryToXml::version(), 1);
}

void TstQueryToXml::completeSearchRoundTrips_data()
{
    // By the row names, 0 gives compact output, a positive number gives that many spaces per
    // level, and -1 gives tabs.
    QTest::addColumn<int>("indentation");
    QTest::newRow("compact") << 0;
    QTest::newRow("formatted, indent 1") << 1;
    QTest::newRow("formatted, indent 4") << 4;
    QTest::newRow("formatted, tabs") << -1;
}

void TstQueryToXml::completeSearchRoundTrips()
{
    QFETCH(int, indentation);
    std::unique_ptr<QuerySearch> original(Fixtures::rechercheComplete(*mG));
    const QByteArray xml = ecrire(*original, indentation);
    // The plain parser runs first, so that malformed XML fails here with the parser's own message
    // rather than as a vaguer failure of the search reader.
    QCOMPARE(erreurXml(xml), QString());
    std::unique_ptr<QuerySearch> lu = relire(xml, *mG);
    QVERIFY(lu);
    QVERIFY(Fixtures::memeRecherche(*original, *lu));
    // The search read back is tied to the manager it was read with, not to some other one.
    QCOMPARE(lu->gestionnaire(), mG.get());
    // Written again, the search gives the same bytes: nothing drifts.
    QCOMPARE(ecrire(*lu, indentation), xml);
}

void TstQueryToXml::writesTheDocumentedForm()
{
    // The file is the complete sample of docs/format-recherche.md.
    QFile attendu(QStringLiteral(TESTDATA_DIR "/recherche-complete.qse"));
    // Both sides are compared as QString, so that a mismatch prints readable text instead of raw
    // bytes.
    QVERIFY(attendu.open(QIODevice::ReadOnly));
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mG));
    // Indentation 1 is the layout of the sample file.
    const QByteArray ecrit = ecrire(*recherche, 1);
    QCOMPARE(QString::fromUtf8(ecrit), QString::fromUtf8(attendu.readAll()));
}

void TstQueryToXml::documentIsCompleteWhenAcceptReturns()
{
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mG));
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QueryToXml writer(&tampon);
    // Auto-formatting is set directly on the writer, instead of through the fixtures' ecrire
    // helper.
    writer.setAutoFormatting(true);
    recherche->accept(writer);
    // The writer is still alive: nothing may wait for its destruction.
    QVERIFY(!writer.hasError());
    const QByteArray xml = tampon.data();
    // The declaration, with UTF-8 encoding, is already in the buffer while the writer is alive.
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    QXmlStreamReader xmlReader(xml);
    // Skips the declaration and stops on the root element, whose attributes are checked next.
    QVERIFY(xmlReader.readNextStartElement());
    QCOMPARE(xmlReader.name(), QStringLiteral("recherche"));
    QCOMPARE(xmlReader.attributes().value(QStringLiteral("version")), QStringLiteral("1"));
    QCOMPARE(xmlReader.attributes().value(QStringLiteral("lectureSeule")),
             QStringLiteral("true"));
    QCOMPARE(xmlReader.attributes().value(QStringLiteral("grouper")), QStringLiteral("true"));
    // Reaching EndDocument with no error proves the root element and all its descendants are
    // already closed.
    while (!xmlReader.atEnd())
        xmlReader.readNext();
    QVERIFY2(!xmlReader.hasError(), qPrintable(xmlReader.errorString()));
    QCOMPARE(xmlReader.tokenType(), QXmlStreamReader::EndDocument);
}

void TstQueryToXml::writesToAFile()
{
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mG));
    QTemporaryFile fichier;
    QVERIFY(fichier.open());
    {
        // The writer lives in its own block, so it is destroyed before the file is closed and then
        // reopened by name for reading.
        QueryToXml writer(&fichier);
        recherche->accept(writer);
        QVERIFY(!writer.hasError());
    }
    fichier.close();

    QFile relu(fichier.fileName());
    QVERIFY(relu.open(QIODevice::ReadOnly));
    QXmlStreamReader xmlReader(&relu);
    int elements = 0;
    while (!xmlReader.atEnd()) {
        if (xmlReader.readNext() == QXmlStreamReader::StartElement)
            ++elements;
    }
    QVERIFY2(!xmlReader.hasError(), qPrintable(xmlReader.errorString()));
    // More than 50 elements shows the complete search reached the file, not just its opening part.
    QVERIFY(elements > 50);

    // The plain parser consumed relu, so it is rewound before QueryStreamReader reads the same
    // file from the start.
    QVERIFY(relu.seek(0));
    QueryStreamReader reader(&relu);
    std::unique_ptr<QuerySearch> lu(reader.readQuery(*mG));
    QVERIFY2(lu, qPrintable(reader.errorString()));
    QVERIFY(Fixtures::memeRecherche(*recherche, *lu));
}

void TstQueryToXml::boundValuesKeepTheirType_data()
{
    QTest::addColumn<QVariant>("valeur");
    // Adds one row per value. Each value is then put into three criteria of different kinds,
    // whatever the kind expects.
    const auto ligne = [](const char *nom, const QVariant &v) { QTest::newRow(nom) << v; };
    ligne("invalid", QVariant());
    ligne("int 0", QVariant(0));
    ligne("int min", QVariant(std::numeric_limits<int>::min()));
    ligne("int max", QVariant(std::numeric_limits<int>::max()));
    // 64-bit bounds lie outside int, so an int-typed read-back would lose them.
    ligne("qlonglong min", QVariant(std::numeric_limits<qlonglong>::min()));
    ligne("qlonglong max", QVariant(std::numeric_limits<qlonglong>::max()));
    ligne("qlonglong small", QVariant(qlonglong(3)));
    ligne("uint max", QVariant(std::numeric_limits<uint>::max()));
    ligne("uint 0", QVariant(uint(0)));
    ligne("qulonglong max", QVariant(std::numeric_limits<qulonglong>::max()));
    ligne("double 0.1", QVariant(0.1));
    ligne("double 1/3", QVariant(1.0 / 3.0));
    // Equal to the next row under ==, but memeValeur compares bits, so the sign of zero must
    // survive the trip.
    ligne("double -0", QVariant(-0.0));
    ligne("double 0", QVariant(0.0));
    ligne("double max", QVariant(std::numeric_limits<double>::max()));
    // The smallest subnormal double: its text must read back to exactly the same bits.
    ligne("double denormal", QVariant(std::numeric_limits<double>::denorm_min()));
    ligne("double -1e-300", QVariant(-1e-300));
    ligne("double 3", QVariant(3.0));
    ligne("double +inf", QVariant(std::numeric_limits<double>::infinity()));
    ligne("double -inf", QVariant(-std::numeric_limits<double>::infinity()));
    // Infinities and NaN have no ordinary decimal form, yet they must still come back as doubles.
    ligne("double nan", QVariant(std::numeric_limits<double>::quiet_NaN()));
    ligne("bool true", QVariant(true));
    ligne("bool false", QVariant(false));
    ligne("string", QVariant(QStringLiteral("Dupont")));
    ligne("string of digits", QVariant(QStringLiteral("42")));
    ligne("string empty", QVariant(QString()));
    // Leading and trailing blanks, a CR LF pair and a lone CR must all survive, including in
    // indented output.
    ligne("string blanks and CR LF", QVariant(QStringLiteral(" a\r\nb\rc\t ")));
    ligne("date", QVariant(QDate(2011, 3, 1)));
    ligne("date null", QVariant(QDate()));
    ligne("date year 1", QVariant(QDate(1, 1, 1)));
    // A negative year and a year of five digits both need a date form wider than four digits.
    ligne("date before year 1", QVariant(QDate(-44, 3, 15)));
    ligne("date after 9999", QVariant(QDate(12345, 12, 31)));
    ligne("date 29 February", QVariant(QDate(2024, 2, 29)));
    ligne("time", QVariant(QTime(8, 0, 0, 5)));
    ligne("time midnight", QVariant(QTime(0, 0)));
    ligne("time last ms", QVariant(QTime(23, 59, 59, 999)));
    ligne("time null", QVariant(QTime()));
    ligne("datetime null", QVariant(QDateTime()));
    ligne("datetime local", QVariant(QDateTime(QDate(2011, 3, 1), QTime(8, 0, 0, 5))));
    ligne("datetime UTC", QVariant(QDateTime(QDate(2011, 3, 1), QTime(23, 59, 59, 999), Qt::UTC)));
    // 5 * 3600 + 1800 = 19800 seconds, an offset of +05:30.
    ligne("datetime offset +05:30",
          QVariant(QDateTime(QDate(2011, 3, 1), QTime(8, 0), Qt::OffsetFromUTC, 5 * 3600 + 1800)));
    ligne("datetime offset -03:00",
          QVariant(QDateTime(QDate(1999, 12, 31), QTime(21, 0, 1, 2), Qt::OffsetFromUTC,
                             -3 * 3600)));
    ligne("datetime offset with seconds",
          QVariant(QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 561)));
    ligne("datetime before year 1",
          QVariant(QDateTime(QDate(-1, 6, 1), QTime(12, 0), Qt::UTC)));
    // Rows that need time zone data are only added when the system knows the zone.
    const QTimeZone paris("Europe/Paris");
    if (paris.isValid()) {
        ligne("datetime zone, winter",
              QVariant(QDateTime(QDate(2011, 1, 15), QTime(8, 0, 0, 5), paris)));
        ligne("datetime zone, summer",
              QVariant(QDateTime(QDate(2011, 7, 15), QTime(8, 0), paris)));
        // 02:30 happens twice on that night: the offset tells which.
        const QDateTime premier = QDateTime(QDate(2011, 10, 30), QTime(0, 30), Qt::UTC);
        // 00:30 UTC at the summer offset +2 is 02:30 local. One hour later, at the winter offset
        // +1, it is 02:30 again, so the two rows differ only in their offset.
        ligne("datetime zone, first of a repeated hour", QVariant(premier.toTimeZone(paris)));
        ligne("datetime zone, second of a repeated hour",
              QVariant(premier.addSecs(3600).toTimeZone(paris)));
    }
    ligne("datetime zone as offset",
          QVariant(QDateTime(QDate(2011, 3, 1), QTime(8, 0), QTimeZone(7200))));
}

void TstQueryToXml::boundValuesKeepTheirType()
{
    QFETCH(QVariant, valeur);
    std::unique_ptr<QuerySearch> recherche(rechercheVide(*mG));
    auto *racine = new CritereOperateur;
    auto *entier = new CritereEntier(&Fixtures::champ(*mG, Fixtures::Visites));
    // The same value goes to the left bound of an integer criterion, the right bound of a date
    // criterion with DateHeure unit, and the left bound of a time criterion with Heure unit. The
    // writer must keep the QVariant's own type in every slot.
    entier->setOperateurG(CritereRange::Egal, valeur);
    racine->appendCritere(entier);
    auto *date = new CritereDate(&Fixtures::champ(*mG, Fixtures::DateNaissance));
    date->setOperateurD(CritereRange::Inferieur, valeur, CritereDateTime::DateHeure);
    racine->appendCritere(date);
    auto *heure = new CritereTime(&Fixtures::champ(*mG, Fixtures::HeureArrivee));
    heure->setOperateurG(CritereRange::Superieur, valeur, CritereDateTime::Heure);
    racine->appendCritere(heure);
    recherche->setSearch(racine);

    // Both compact and indented forms are checked, so indentation whitespace must never enter a
    // written value.
    for (int indentation : {0, 2}) {
        const QByteArray xml = ecrire(*recherche, indentation);
        QCOMPARE(erreurXml(xml), QString());
        std::unique_ptr<QuerySearch> lu = relire(xml, *mG);
        QVERIFY(lu);
        const QList<CritereRecherche *> criteres = lu->critere()->getCriteres();
        QCOMPARE(criteres.size(), 3);
        // The casts rely on the reader keeping the three criteria in the order they were appended.
        const QVariant lus[] = {static_cast<CritereEntier *>(criteres.at(0))->valeurG(),
                                static_cast<CritereDate *>(criteres.at(1))->valeurD(),
                                static_cast<CritereTime *>(criteres.at(2))->valeurG()};
        for (const QVariant &lue : lus)
            QVERIFY2(memeValeur(lue, valeur),
                     qPrintable(decrire(lue) + QStringLiteral(" != ") + decrire(valeur)));
    }
}

void TstQueryToXml::otherTypesAreWrittenAsText_data()
{
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<QString>("texte");
    // Types with no form of their own: each row gives the text the value is expected to become.
    QTest::newRow("float") << QVariant(1.5f) << QStringLiteral("1.5");
    QTest::newRow("url") << QVariant(QUrl(QStringLiteral("https://club.example/a b")))
                         << QStringLiteral("https://club.example/a b");
    QTest::newRow("byte array") << QVariant(QByteArray("abc")) << QStringLiteral("abc");
    QTest::newRow("char") << QVariant(QChar(u'é')) << QStringLiteral("é");
    QTest::newRow("short") << QVariant::fromValue<short>(-7) << QStringLiteral("-7");
}

void TstQueryToXml::otherTypesAreWrittenAsText()
{
    QFETCH(QVariant, valeur);
    QFETCH(QString, texte);
    std::unique_ptr<QuerySearch> recherche(rechercheVide(*mG));
    auto *racine = new CritereOperateur;
    auto *entier = new CritereEntier(&Fixtures::champ(*mG, Fixtures::Visites));
    entier->setOperateurD(CritereRange::Egal, valeur);
    racine->appendCritere(entier);
    recherche->setSearch(racine);

    const QByteArray xml = ecrire(*recherche);
    // Such values are written under the string type, so they cannot come back as their original
    // type.
    QVERIFY(xml.contains("<valeur type=\"chaine\">"));
    std::unique_ptr<QuerySearch> lu = relire(xml, *mG);
    QVERIFY(lu);
    const QVariant lue = static_cast<CritereEntier *>(lu->critere()->getCriteres().at(0))->valeurD();
    // Read back as a QString holding the text, not as float, QUrl, QByteArray, QChar or short.
    QCOMPARE(lue.typeId(), int(QMetaType::QString));
    QCOMPARE(lue.toString(), texte);
}

void TstQueryToXml::freeTextsRoundTripExactly_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("empty") << QString();
    QTest::newRow("one blank") << QStringLiteral(" ");
    QTest::newRow("blanks around") << QStringLiteral("   Du Pont   ");
    QTest::newRow("LF only") << QStringLiteral("\n");
    QTest::newRow("CR LF") << QStringLiteral("ligne 1\r\nligne 2\r\n");
    QTest::newRow("lone CR") << QStringLiteral("a\rb");
    QTest::newRow("CR only") << QStringLiteral("\r");
    QTest::newRow("CR CR LF LF") << QStringLiteral("\r\r\n\n");
    QTest::newRow("tabs") << QStringLiteral("\ta\t\tb\t");
    // Markup, a CDATA end marker and a literal character reference in the text must all come back
    // character for character, not interpreted.
    QTest::newRow("markup") << QStringLiteral("<nom a=\"1\">&amp; ]]> '&#13;' <![CDATA[x]]></nom>");
    QTest::newRow("accents") << QStringLiteral("Éloïse Çà et là, cœur, «\u00A0guillemets\u00A0»");
    QTest::newRow("emoji") << QStringLiteral("🏊 natation 🚴‍♀️ vélo 👍🏽");
    QTest::newRow("all together") << QStringLiteral(" \t\r\n<é & 🏊>\r ");
    // U+FDD0, U+1FFFE and U+10FFFF are noncharacters that XML 1.0 still allows, so they must be
    // kept, unlike U+FFFE and U+FFFF in the next test.
    QTest::newRow("noncharacters XML allows") << QStringLiteral("\uFDD0 \U0001FFFE \U0010FFFF");
}

void TstQueryToXml::freeTextsRoundTripExactly()
{
    QFETCH(QString, texte);
    // The same text is used as id, name and description, so it takes both the attribute path and
    // the element path.
    std::unique_ptr<QuerySearch> recherche(mG->instancierQuery(texte, texte, texte));
    auto *racine = new CritereOperateur;
    auto *chaine = new CritereChaine(&Fixtures::champ(*mG, Fixtures::Nom));
    chaine->setCheckRule(CritereChaine::Contient);
    chaine->setExpression(texte);
    racine->appendCritere(chaine);
    auto *enumeration = new CritereEnum(&Fixtures::champ(*mG, Fixtures::Sexe));
    // The activated list holds the text twice around a fixed value.
    enumeration->setActivatedValues({texte, QStringLiteral("Femme"), texte});
    racine->appendCritere(enumeration);
    auto *entier = new CritereEntier(&Fixtures::champ(*mG, Fixtures::Visites));
    entier->setOperateurG(CritereRange::Egal, QVariant(texte));
    racine->appendCritere(entier);
    recherche->setSearch(racine);

    // Compact, one-space and tab forms: none of their whitespace may leak into the values.
    for (int indentation : {0, 1, -1}) {
        const QByteArray xml = ecrire(*recherche, indentation);
        QCOMPARE(erreurXml(xml), QString());
        std::unique_ptr<QuerySearch> lu = relire(xml, *mG);
        QVERIFY(lu);
        QVERIFY(Fixtures::memeRecherche(*recherche, *lu));
        QCOMPARE(lu->getId(), texte);
    }
}

void TstQueryToXml::charactersXmlCannotCarryAreDropped_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("lu");
    // Two lone UTF-16 halves. Together, high then low, they make the pair the "pair kept beside
    // lone" row expects to read back.
    const QChar hautSeul(char16_t(0xD83C));
    const QChar basSeul(char16_t(0xDFCA));
    QTest::newRow("NUL") << (QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"))
                         << QStringLiteral("ab");
    // U+0001, U+0008, U+000B, U+000C, U+000E and U+001F are not XML 1.0 characters and are
    // dropped. U+007F is allowed and is kept.
    QTest::newRow("controls") << QStringLiteral("\u0001x\u0008\u000B\u000C\u000E\u001Fy\u007F")
                              << QStringLiteral("xy\u007F");
    // When every character is dropped, the text reads back empty.
    QTest::newRow("only controls") << QStringLiteral("\u0001\u0002") << QString();
    QTest::newRow("lone high surrogate at end") << (QStringLiteral("a") + hautSeul)
                                                << QStringLiteral("a");
    QTest::newRow("lone low surrogate first") << (basSeul + QStringLiteral("a"))
                                              << QStringLiteral("a");
    // A low half before a high half forms no pair, so both are dropped and only the CR remains.
    QTest::newRow("reversed pair") << (QString(basSeul) + hautSeul + QStringLiteral("\r"))
                                   << QStringLiteral("\r");
    // High, high, low: the first high half has no partner and is dropped, and the second forms a
    // pair with the low half.
    QTest::newRow("pair kept beside lone") << (QString(hautSeul) + hautSeul + basSeul)
                                           << QStringLiteral("🏊");
    // U+FFFE and U+FFFF are excluded from XML characters and dropped. U+FFFD is allowed and kept.
    QTest::newRow("FFFE and FFFF") << QStringLiteral("\uFFFE1\uFFFF2\uFFFD")
                                   << QStringLiteral("12\uFFFD");
}

void TstQueryToXml::charactersXmlCannotCarryAreDropped()
{
    QFETCH(QString, texte);
    QFETCH(QString, lu);
    std::unique_ptr<QuerySearch> recherche(mG->instancierQuery(texte, texte, texte));
    auto *racine = new CritereOperateur;
    auto *chaine = new CritereChaine(&Fixtures::champ(*mG, Fixtures::Nom));
    chaine->setExpression(texte);
    racine->appendCritere(chaine);
    auto *entier = new CritereEntier(&Fixtures::champ(*mG, Fixtures::Visites));
    entier->setOperateurG(CritereRange::Egal, QVariant(texte));
    racine->appendCritere(entier);
    recherche->setSearch(racine);
    // A placeholder's name goes into an attribute.
    GestionnaireChampsRecherches autre;
    // A placeholder field created in a separate manager. Its name is "x" plus the text, so it goes
    // through the attribute path and is never empty, even when every character of the text is
    // dropped.
    const FieldDescriptor *substitut =
        autre.substitut(QUuid::fromString(u"{0badf00d-0000-4000-8000-000000000001}"),
                        QStringLiteral("FILTRAGE_BOOLEEN"), QStringLiteral("x") + texte);
    QVERIFY(substitut);
    racine->appendCritere(new CritereBooleen(substitut));

    const QByteArray xml = ecrire(*recherche);
    QCOMPARE(erreurXml(xml), QString());
    auto g = Fixtures::gestionnaire(); // without the placeholder of another row
    std::unique_ptr<QuerySearch> relu = relire(xml, *g);
    QVERIFY(relu);
    QCOMPARE(relu->getId(), lu);
    QCOMPARE(relu->getNom(), lu);
    QCOMPARE(relu->getDescription(), lu);
    const QList<CritereRecherche *> criteres = relu->critere()->getCriteres();
    QCOMPARE(static_cast<CritereChaine *>(criteres.at(0))->getExpression(), lu);
    QCOMPARE(static_cast<CritereEntier *>(criteres.at(1))->valeurG(), QVariant(lu));
    // The placeholder's name, read from its attribute, is "x" followed by the cleaned text.
    QCOMPARE(criteres.at(2)->fieldDescriptor().fieldName(), QStringLiteral("x") + lu);
}

void TstQueryToXml::searchWithoutCriteria()
{
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mG));
    // Removing the criteria tree should give an empty criteres element with no group, which the
    // reader turns back into a null root.
    recherche->setSearch(nullptr);
    for (int indentation : {0, 1}) {
        const QByteArray xml = ecrire(*recherche, indentation);
        QVERIFY(!xml.contains("<groupe"));
        QVERIFY(xml.contains("<criteres/>"));
        std::unique_ptr<QuerySearch> lu = relire(xml, *mG);
        QVERIFY(lu);
        QVERIFY(lu->critere() == nullptr);
        QVERIFY(Fixtures::memeRecherche(*recherche, *lu));
    }
}

void TstQueryToXml::emptyGroupsRoundTrip()
{
    std::unique_ptr<QuerySearch> recherche(rechercheVide(*mG));
    auto *racine = new CritereOperateur;
    // The root group is an empty OR group that is also inverted; both settings must survive even
    // with no children.
    racine->setOperateur(CritereOperateur::Ou);
    racine->setInversion(true);
    recherche->setSearch(racine);
    for (int indentation : {0, 1}) {
        std::unique_ptr<QuerySearch> lu = relire(ecrire(*recherche, indentation), *mG);
        QVERIFY(lu);
        QVERIFY(lu->critere() != nullptr);
        QVERIFY(lu->critere()->getCriteres().isEmpty());
        QCOMPARE(lu->critere()->getOperateur(), CritereOperateur::Ou);
        QVERIFY(lu->critere()->getInversion());
    }

    // Empty groups below the root, the last one nested.
    auto *vide = new CritereOperateur;
    auto *englobant = new CritereOperateur;
    englobant->setOperateur(CritereOperateur::Ou);
    englobant->appendCritere(new CritereOperateur);
    racine->appendCritere(vide);
    racine->appendCritere(englobant);
    std::unique_ptr<QuerySearch> lu = relire(ecrire(*recherche, 1), *mG);
    QVERIFY(lu);
    QVERIFY(Fixtures::memeRecherche(*recherche, *lu));
}

void TstQueryToXml::criterionAloneWritesItsElementOnly()
{
    CritereChaine chaine(&Fixtures::champ(*mG, Fixtures::Prenom));
    chaine.setCheckRule(CritereChaine::EstSimilaire);
    // The CR is written as the reference &#13; while the LF stays literal, because XML parsers
    // turn a literal CR or CR LF into LF. The reference is what keeps the CR. The expected string
    // shows EstSimilaire written as regle="2".
    chaine.setExpression(QStringLiteral("Zoé\r\n"));
    const QByteArray xml = ecrireCritere(chaine);
    QCOMPARE(QString::fromUtf8(xml),
             QStringLiteral("<chaine champ=\"{5d3c1a10-0000-4000-8000-000000000002}\" "
                            "libelle=\"Prénom\" inversion=\"false\" regle=\"2\">"
                            "<expression>Zoé&#13;\n</expression></chaine>"));

    CritereOperateur groupe;
    groupe.setOperateur(CritereOperateur::Ou);
    auto *etat = new CritereBooleen(&Fixtures::champ(*mG, Fixtures::AbonnementActif));
    etat->setInversion(true);
    groupe.appendCritere(etat);
    // The group is written as an element holding its child, while the childless boolean closes
    // itself.
    QCOMPARE(QString::fromUtf8(ecrireCritere(groupe)),
             QStringLiteral("<groupe operateur=\"ou\" inversion=\"false\">"
                            "<booleen champ=\"{5d3c1a10-0000-4000-8000-00000000000c}\" "
                            "libelle=\"Abonnement actif\" inversion=\"true\" etat=\"false\"/>"
                            "</groupe>"));

    // A criterion that has no children is closed before accept() returns too.
    QCOMPARE(QString::fromUtf8(ecrireCritere(*etat)),
             QStringLiteral("<booleen champ=\"{5d3c1a10-0000-4000-8000-00000000000c}\" "
                            "libelle=\"Abonnement actif\" inversion=\"true\" etat=\"false\"/>"));
}

void TstQueryToXml::criterionWithoutFieldIsNotWritten()
{
    std::unique_ptr<QuerySearch> recherche(rechercheVide(*mG));
    auto *racine = new CritereOperateur;
    // A criterion without a field and one whose descriptor has a filter type but no identifier are
    // both left out. Only garde is written.
    racine->appendCritere(new CritereBooleen);
    auto *garde = new CritereBooleen(&Fixtures::champ(*mG, Fixtures::AbonnementActif));
    racine->appendCritere(garde);
    FieldDescriptor sansIdentifiant;
    sansIdentifiant.setTypeFiltrage(QStringLiteral("FILTRAGE_CHAINE"));
    racine->appendCritere(new CritereChaine(&sansIdentifiant));
    recherche->setSearch(racine);

    const QByteArray xml = ecrire(*recherche);
    // The null identifier must not appear anywhere in the output.
    QVERIFY(!xml.contains("{00000000-0000-0000-0000-000000000000}"));
    std::unique_ptr<QuerySearch> lu = relire(xml, *mG);
    QVERIFY(lu);
    QCOMPARE(lu->critere()->getCriteres().size(), 1);
    // Pointer identity: the reader resolves the field to the manager's own descriptor, not to a
    // copy.
    QCOMPARE(&lu->critere()->getCriteres().at(0)->fieldDescriptor(),
             &Fixtures::champ(*mG, Fixtures::AbonnementActif));
}

void TstQueryToXml::unknownEnumerationListIsWrittenAsFieldList()
{
    std::unique_ptr<QuerySearch> recherche(rechercheVide(*mG));
    auto *racine = new CritereOperateur;
    // The subclass is placed on an existing field. Its list name is unknown to the format, so it
    // is written empty, and on reading the field decides, giving a plain CritereEnum with the
    // values unchanged.
    auto *pays = new CriterePays(&Fixtures::champ(*mG, Fixtures::TypeAbonnement));
    pays->setActivatedValues({QStringLiteral("Annuel"), QStringLiteral("Ailleurs")});
    racine->appendCritere(pays);
    recherche->setSearch(racine);

    const QByteArray xml = ecrire(*recherche);
    QVERIFY(xml.contains("liste=\"\""));
    std::unique_ptr<QuerySearch> lu = relire(xml, *mG);
    QVERIFY(lu);
    const CritereRecherche *critere = lu->critere()->getCriteres().at(0);
    QCOMPARE(typeid(*critere), typeid(CritereEnum));
    QCOMPARE(static_cast<const CritereEnum *>(critere)->activatedValues(),
             QStringList({QStringLiteral("Annuel"), QStringLiteral("Ailleurs")}));
}

void TstQueryToXml::writesOnlyWhatTheReaderReads_data()
{
    QTest::addColumn<Construction>("construction");
    QTest::addColumn<QString>("refus");

    // The reader's text cap. Texts of this length are accepted and one character more is refused.
    const int limite = QueryStreamReader::TailleTexteMax;
    auto description = [](const QString &texte) {
        return Construction(
            [texte](QuerySearch &r, GestionnaireChampsRecherches &) { r.setDescription(texte); });
    };
    // Wraps a single criterion from f in a new root group and makes that group the search.
    auto critere = [](const std::function<CritereRecherche *(GestionnaireChampsRecherches &)> &f) {
        return Construction([f](QuerySearch &r, GestionnaireChampsRecherches &g) {
            auto *racine = new CritereOperateur;
            racine->appendCritere(f(g));
            r.setSearch(racine);
        });
    };
    auto profondeur = [](int n) {
        return Construction([n](QuerySearch &r, GestionnaireChampsRecherches &g) {
            r.setSearch(groupesImbriques(n, g));
        });
    };
    // n identical values, each written as a <v> element, so the element count can be set to
    // exactly n plus the fixed elements.
    auto valeursEntieres = [critere](int n) {
        return critere([n](GestionnaireChampsRecherches &g) {
            auto *entier = new CritereEntier(&Fixtures::champ(g, Fixtures::Visites));
            entier->setValues(QList<int>(n, 7));
            return entier;
        });
    };
    // recherche, id, nom, description, champsAffiches, tri, criteres, groupe,
    // entier, two borne, two valeur and valeurs: the rest are <v> elements.
    const int autresElements = 14;
    // Common start of the whole-search refusals. Rows that give only a fragment are matched with
    // contains().
    const QString trop = QStringLiteral("La recherche ne peut pas être enregistrée\u00A0: ");

    // groupesImbriques counts the root, so n here is the number of nested group levels.
    QTest::newRow("groups nested to the reader's depth")
        << profondeur(QueryStreamReader::ProfondeurMax) << QString();
    QTest::newRow("groups nested one level deeper")
        << profondeur(QueryStreamReader::ProfondeurMax + 1)
        << trop + QStringLiteral("ses groupes sont imbriqués sur plus de 64 niveaux.");
    QTest::newRow("description at the limit") << description(QString(limite, u'a')) << QString();
    QTest::newRow("description over the limit") << description(QString(limite + 1, u'a'))
                                                << trop
            + QStringLiteral("le texte de <description> dépasse 1\u00A0048\u00A0576 caractères.");
    // A carriage return goes out as a reference, and reads back as one character.
    QTest::newRow("carriage returns at the limit")
        << description(QString(limite, u'\r')) << QString();
    QTest::newRow("characters XML cannot carry do not count")
        << description(QString(limite, u'a') + QString(10, QChar(1))) << QString();
    QTest::newRow("expression over the limit")
        << critere([limite](GestionnaireChampsRecherches &g) {
               auto *c = new CritereChaine(&Fixtures::champ(g, Fixtures::Nom));
               c->setCheckRule(CritereChaine::Contient);
               c->setExpression(QString(limite + 1, u'e'));
               return c;
           })
        << QStringLiteral("le texte de <expression> dépasse");
    QTest::newRow("enumeration value over the limit")
        << critere([limite](GestionnaireChampsRecherches &g) {
               auto *c = new CritereEnum(&Fixtures::champ(g, Fixtures::Sexe));
               c->setActivatedValues({QStringLiteral("Femme"), QString(limite + 1, u'v')});
               return c;
           })
        << QStringLiteral("le texte de <valeur> dépasse");
    QTest::newRow("text bound over the limit")
        << critere([limite](GestionnaireChampsRecherches &g) {
               auto *c = new CritereEntier(&Fixtures::champ(g, Fixtures::Visites));
               c->setOperateurD(CritereRange::Egal, QVariant(QString(limite + 1, u'9')));
               return c;
           })
        << QStringLiteral("le texte de <valeur> dépasse");
    // The placeholder's name is written into the libelle attribute, and that attribute has the
    // same cap as text.
    QTest::newRow("name of a lost field over the limit")
        << critere([limite](GestionnaireChampsRecherches &g) {
               const FieldDescriptor *perdu
                   = g.substitut(QUuid::fromString(u"{7b1d5c3e-9f20-4e6a-8c4b-1a2d3e4f5a6b}"),
                                 QStringLiteral("FILTRAGE_BOOLEEN"), QString(limite + 1, u'n'));
               return new CritereBooleen(perdu);
           })
        << QStringLiteral("l'attribut «\u00A0libelle\u00A0» de <booleen> dépasse");
    QTest::newRow("elements at the limit")
        << valeursEntieres(QueryStreamReader::ElementsMax - autresElements) << QString();
    QTest::newRow("one element over the limit")
        << valeursEntieres(QueryStreamReader::ElementsMax - autresElements + 1)
        << trop + QStringLiteral("elle compte plus de 1\u00A0048\u00A0576 éléments.");
    // 33 values, each one character under the text cap, so no single text is refused, yet together
    // they pass the byte cap named in the message.
    QTest::newRow("more bytes than the reader reads")
        << critere([limite](GestionnaireChampsRecherches &g) {
               auto *c = new CritereEnum(&Fixtures::champ(g, Fixtures::Sexe));
               QStringList valeurs;
               for (int i = 0; i < 33; ++i)
                   valeurs.append(QString(limite - 1, QChar(u'a' + i % 26)));
               c->setActivatedValues(valeurs);
               return c;
           })
        << trop + QStringLiteral("elle dépasse 32\u00A0Mio.");
    // A year of 1 000 000 000 needs ten digits, one more than the refusal allows.
    QTest::newRow("a year of ten digits") << critere([](GestionnaireChampsRecherches &g) {
        auto *c = new CritereDate(&Fixtures::champ(g, Fixtures::DateNaissance));
        c->setOperateurD(CritereRange::Inferieur, QVariant(QDate(1000000000, 1, 1)),
                         CritereDateTime::Date);
        return c;
    }) << trop + QStringLiteral("l'année 1\u00A0000\u00A0000\u00A0000 a plus de neuf chiffres.");
}

void TstQueryToXml::writesOnlyWhatTheReaderReads()
{
    QFETCH(Construction, construction);
    QFETCH(QString, refus);
    std::unique_ptr<QuerySearch> recherche(rechercheVide(*mG));
    construction(*recherche, *mG);

    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QueryToXml writer(&tampon);
    recherche->accept(writer);
    // A non-empty refusal means the writer must fail with a message containing it. An empty one
    // means the document must be written and read back.
    if (!refus.isEmpty()) {
        QVERIFY(writer.hasError());
        QVERIFY2(writer.errorString().contains(refus), qPrintable(writer.errorString()));
        // Nothing at all, rather than a document the reader would refuse.
        QCOMPARE(tampon.data().size(), 0);
        return;
    }
    QVERIFY2(!writer.hasError(), qPrintable(writer.errorString()));
    QCOMPARE(writer.errorString(), QString());
    std::unique_ptr<QuerySearch> relue = relire(tampon.data(), *mG);
    QVERIFY(relue);
    // The search read back writes the same bytes as the one built, so nothing near a limit is
    // changed on the way.
    QCOMPARE(ecrire(*relue), ecrire(*recherche));
}

void TstQueryToXml::failedWriteIsReported()
{
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mG));
    // Every write fails, and the writer's message ends with the device's own error string.
    DevicePlein plein;
    QueryToXml writer(&plein);
    recherche->accept(writer);
    QVERIFY(writer.hasError());
    QCOMPARE(writer.errorString(),
             QStringLiteral("Écriture de la recherche impossible\u00A0: disque plein"));

    // A read-only device cannot be written to: the writer reports an error and the existing
    // content is untouched.
    QBuffer lecture;
    lecture.setData("avant");
    lecture.open(QIODevice::ReadOnly);
    QueryToXml surLecture(&lecture);
    recherche->accept(surLecture);
    QVERIFY(surLecture.hasError());
    QCOMPARE(lecture.data(), QByteArray("avant"));

    // A refusal belongs to the search that caused it: the next one is written.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QueryToXml writer2(&tampon);
    std::unique_ptr<QuerySearch> profonde(rechercheVide(*mG));
    // One level deeper than the reader allows, so this search is refused.
    profonde->setSearch(groupesImbriques(QueryStreamReader::ProfondeurMax + 1, *mG));
    profonde->accept(writer2);
    QVERIFY(writer2.hasError());
    recherche->accept(writer2);
    QVERIFY2(!writer2.hasError(), qPrintable(writer2.errorString()));
    // The buffer holds only the second document, byte for byte, which shows the refused search
    // wrote nothing.
    QCOMPARE(tampon.data(), ecrire(*recherche));
}

void TstQueryToXml::localTimeInAGapSurvivesResaves_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("moment");
    // Local times that the zone's clock skips or repeats, and an ordinary one.
    QTest::newRow("Paris, spring-forward gap")
        << QByteArray("Europe/Paris") << QStringLiteral("2011-03-27T02:30:00.000");
    QTest::newRow("Paris, first instant of the gap")
        << QByteArray("Europe/Paris") << QStringLiteral("2011-03-27T02:00:00.000");
    QTest::newRow("Paris, fall-back fold")
        << QByteArray("Europe/Paris") << QStringLiteral("2011-10-30T02:30:00.000");
    QTest::newRow("St John's, gap")
        << QByteArray("America/St_Johns") << QStringLiteral("2011-03-13T00:30:00.000");
    QTest::newRow("Lord Howe, half-hour gap")
        << QByteArray("Australia/Lord_Howe") << QStringLiteral("2011-10-02T02:15:00.000");
    QTest::newRow("Paris gap, read in UTC")
        << QByteArray("UTC") << QStringLiteral("2011-03-27T02:30:00.000");
    QTest::newRow("Paris, ordinary day")
        << QByteArray("Europe/Paris") << QStringLiteral("2011-03-26T02:30:00.000");
}

void TstQueryToXml::localTimeInAGapSurvivesResaves()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, moment);
    // Built from the row's zone name before any reading, so the local moment is read under that
    // zone, as the "read in UTC" row's name says.
    const Fixtures::FuseauHoraire fuseau(zone);
    // A hand-written document: one date criterion with an empty left bound, and a right bound
    // holding a local date and time with no offset, read as dateheure.
    const QByteArray xml = "<recherche version=\"1\" lectureSeule=\"false\" grouper=\"false\">"
                           "<criteres><groupe operateur=\"et\" inversion=\"false\">"
                           "<date champ=\""
        + Fixtures::champ(*mG, Fixtures::DateNaissance).identifiant().toLatin1()
        + "\" libelle=\"\" inversion=\"false\">"
          "<borne cote=\"G\" regle=\"0\" unite=\"0\"><valeur type=\"vide\"/></borne>"
          "<borne cote=\"D\" regle=\"4\" unite=\"14\"><valeur type=\"dateheure\">"
        + moment.toLatin1() + "</valeur></borne></date></groupe></criteres></recherche>";

    QByteArray ecrit = xml;
    QByteArray precedent;
    // Three rounds of reading and writing. Each output must still hold the moment's text
    // unchanged, so a local time the clock skips or repeats is not moved by saving.
    for (int enregistrement = 0; enregistrement < 3; ++enregistrement) {
        std::unique_ptr<QuerySearch> lue = relire(ecrit, *mG);
        QVERIFY(lue);
        precedent = ecrit;
        ecrit = ecrire(*lue);
        QVERIFY2(ecrit.contains(
                     QByteArray("<valeur type=\"dateheure\">" + moment.toLatin1() + "</valeur>")),
                 ecrit.constData());
    }
    // The last two outputs are identical, so further saves change nothing.
    QCOMPARE(ecrit, precedent);
}

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(TstQueryToXml)
#include "tst_querytoxml.moc"
