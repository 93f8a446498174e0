/*
 * Checks QueryStreamReader, which parses an XML search document into a QuerySearch and resolves
 * each field through a GestionnaireChampsRecherches. Small helpers build documents by joining byte
 * arrays: document wraps a body in the root, avecCriteres adds one root group, and the other
 * helpers each write one criterion kind. lire reads through the fixture reader and returns the
 * search, or null with a message. Data-driven slots feed accepted and refused documents, every
 * truncation and random mutations of a written search, and inputs at the depth, text, element and
 * byte limits. Other slots check placeholder descriptors that the manager creates for criteria on
 * unknown fields and later resolves back. Two QIODevice subclasses stand for an endless stream and
 * for a file that reports an oversized length.
 */
#include "fixtures.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/querystreamreader.h>
#include <searchcore/querytoxml.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>

using Verification = std::function<void(const QuerySearch &)>;
// Lets a lambda that inspects the read search travel through a QTest data column.
Q_DECLARE_METATYPE(Verification)

namespace {

using Fixtures::ecrire;

// Identifiers of the test fields (Fixtures::gestionnaire()).
#define UUID_NOM "{5d3c1a10-0000-4000-8000-000000000001}"
#define UUID_SEXE "{5d3c1a10-0000-4000-8000-000000000004}"
#define UUID_NAISSANCE "{5d3c1a10-0000-4000-8000-000000000005}"
#define UUID_VISITES "{5d3c1a10-0000-4000-8000-000000000007}"
#define UUID_JOUR "{5d3c1a10-0000-4000-8000-000000000009}"
#define UUID_HEURE "{5d3c1a10-0000-4000-8000-00000000000b}"
#define UUID_ACTIF "{5d3c1a10-0000-4000-8000-00000000000c}"
// A field no manager of these tests has.
#define UUID_INCONNU "{7b1d5c3e-9f20-4e6a-8c4b-1a2d3e4f5a6b}"

// Start shared by document(): the XML declaration and an open root carrying the three attributes
// the reader requires; document() adds the closing tag.
const QByteArray Tete =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<recherche version=\"1\" lectureSeule=\"false\" grouper=\"false\">";

// A whole document whose root holds @p corps.
QByteArray document(const QByteArray &corps)
{
    return Tete + corps + "</recherche>";
}

// A whole document whose root group holds @p criteres.
QByteArray avecCriteres(const QByteArray &criteres)
{
    // The root group is an "et" group without inversion, so the given criteria become its children
    // in the order written.
    return document("<criteres><groupe operateur=\"et\" inversion=\"false\">" + criteres
                    + "</groupe></criteres>");
}

// The defaults give a valid boolean criterion on the Actif field; passing another uuid or state
// shows how the reader treats it.
QByteArray booleen(const QByteArray &uuid = UUID_ACTIF, const QByteArray &etat = "true")
{
    return "<booleen champ=\"" + uuid + "\" libelle=\"Actif\" inversion=\"false\" etat=\"" + etat
        + "\"/>";
}

// The field is always Nom; only the rule and the inner content vary. The default content is the
// single expression element that string criteria require.
QByteArray chaine(const QByteArray &regle, const QByteArray &contenu = "<expression>x</expression>")
{
    return "<chaine champ=\"" UUID_NOM "\" inversion=\"false\" regle=\"" + regle + "\">" + contenu
        + "</chaine>";
}

QByteArray valeur(const QByteArray &type, const QByteArray &texte)
{
    return "<valeur type=\"" + type + "\">" + texte + "</valeur>";
}

QByteArray borne(const QByteArray &cote, const QByteArray &regle, const QByteArray &contenu,
                 const QByteArray &unite = QByteArray())
{
    // A null unite leaves the attribute out entirely, while an empty but non-null one writes
    // unite="".
    return "<borne cote=\"" + cote + "\" regle=\"" + regle + "\""
        + (unite.isNull() ? QByteArray() : " unite=\"" + unite + "\"") + ">" + contenu
        + "</borne>";
}

// An integer criterion with its left bound's value @p gauche.
QByteArray entier(const QByteArray &gauche, const QByteArray &regle = "2",
                  const QByteArray &valeurs = "<valeurs/>")
{
    // The right bound is always an empty value with rule 0, and the values list comes after both
    // bounds; the caller picks the left bound's content, its rule and the list.
    return "<entier champ=\"" UUID_VISITES "\" inversion=\"false\">" + borne("G", regle, gauche)
        + borne("D", "0", valeur("vide", "")) + valeurs + "</entier>";
}

// A date criterion with its right bound's unit and value.
QByteArray date(const QByteArray &unite, const QByteArray &droite)
{
    // The left bound is an empty value with rule 0 and unit 0; the right bound uses rule 3 and the
    // given unit and value.
    return "<date champ=\"" UUID_NAISSANCE "\" inversion=\"false\">"
        + borne("G", "0", valeur("vide", ""), "0") + borne("D", "3", droite, unite) + "</date>";
}

// Nests profondeur "ou" groups around a single boolean. For 2 this gives criteres > groupe >
// groupe > booleen; for 0 the boolean would sit directly under criteres, which the reader refuses.
QByteArray groupesImbriques(int profondeur)
{
    QByteArray xml;
    for (int i = 0; i < profondeur; ++i)
        xml += "<groupe operateur=\"ou\" inversion=\"false\">";
    xml += booleen();
    for (int i = 0; i < profondeur; ++i)
        xml += "</groupe>";
    return document("<criteres>" + xml + "</criteres>");
}

// erreur is optional. A success that still leaves a message only logs a warning and does not fail,
// so slots that care compare the message themselves.
std::unique_ptr<QuerySearch> lire(const QByteArray &xml, GestionnaireChampsRecherches &g,
                                  QString *erreur = nullptr)
{
    QString raison;
    std::unique_ptr<QuerySearch> recherche = Fixtures::lireRecherche(xml, g, &raison);
    if (erreur)
        *erreur = raison;
    if (recherche && !raison.isEmpty())
        qWarning("error string after a success: %s", qPrintable(raison));
    return recherche;
}

// Returns the first child of the root group, or null when there is no root or the root has no
// children; callers cast the result to the kind they expect.
const CritereRecherche *premier(const QuerySearch &recherche)
{
    if (!recherche.critere() || recherche.critere()->getCriteres().isEmpty())
        return nullptr;
    return recherche.critere()->getCriteres().constFirst();
}

/**
 * A device that never ends: the start of a search, then comments forever.
 * Unbuffered, so that what it hands out is exactly what its reader took.
 */
class FluxSansFin : public QIODevice
{
public:
    // The head is the root start tag with no XML declaration. Each block is a 4007-byte comment (4
    // + 4000 + 3), so the stream never closes its root.
    FluxSansFin()
        : mTete("<recherche version=\"1\" lectureSeule=\"false\" grouper=\"false\">")
        , mBloc("<!--" + QByteArray(4000, 'x') + "-->")
    {
        // Unbuffered means QIODevice passes each read straight to readData, so mFournis counts
        // exactly the bytes the reader asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Being sequential, the device reports no size in advance, so the reader can only stop by
    // counting what it reads.
    bool isSequential() const override { return true; }
    qint64 fournis() const { return mFournis; }

protected:
    // Always fills the whole request and never reports end of data or an error.
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 n = 0;
        while (n < maxSize) {
            // Inside the head, the offset is mFournis itself. Past the head, it is the distance
            // past the head modulo the block length; for example, 4010 bytes past the head gives
            // offset 3 in the block.
            const bool tete = mFournis < mTete.size();
            const QByteArray &source = tete ? mTete : mBloc;
            const qint64 debut = tete ? mFournis : (mFournis - mTete.size()) % mBloc.size();
            // k never crosses the end of the current source, so a copy that reaches the end of the
            // head continues with the block on the next turn of the loop.
            const qint64 k = qMin(maxSize - n, source.size() - debut);
            std::memcpy(data + n, source.constData() + debut, size_t(k));
            n += k;
            mFournis += k;
        }
        return n;
    }
    // Writing fails because the device is read-only.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray mTete;
    QByteArray mBloc;
    // Total bytes handed out so far; byteLimit reads it through fournis().
    qint64 mFournis = 0;
};

/// A random-access device that claims to be larger than the reader accepts.
class FichierEnorme : public FluxSansFin
{
public:
    // Random access with a size of OctetsMax + 1 lets the reader refuse from size() alone;
    // byteLimit checks that no byte was read.
    bool isSequential() const override { return false; }
    qint64 size() const override { return QueryStreamReader::OctetsMax + 1; }
};

} // namespace

class TstQueryStreamReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsTheSampleFile();
    void acceptedDocuments_data();
    void acceptedDocuments();
    void refusedDocuments_data();
    void refusedDocuments();
    void everyTruncationIsRefused();
    void mutatedDocumentsNeverCrash();
    void groupDepthLimit_data();
    void groupDepthLimit();
    void textSizeLimit_data();
    void textSizeLimit();
    void elementCountLimit_data();
    void elementCountLimit();
    void byteLimit();
    void unreadableDevice();
    void unknownFieldsAreDroppedFromLists();
    void criterionOnUnknownFieldKeepsAPlaceholder_data();
    void criterionOnUnknownFieldKeepsAPlaceholder();
    void placeholderComesBackToTheRealField();
    void kindOtherThanTheFieldsTypeIsKept();
    void unnamedNumbersAreKept();

private:
    std::unique_ptr<GestionnaireChampsRecherches> mG;
};

void TstQueryStreamReader::initTestCase()
{
    mG = Fixtures::gestionnaire();
}

void TstQueryStreamReader::readsTheSampleFile()
{
    // The sample of docs/format-recherche.md, read without the writer's help.
    QFile fichier(QStringLiteral(TESTDATA_DIR "/recherche-complete.qse"));
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    // Reads straight from the opened file with a reader of its own, without going through lire.
    QueryStreamReader reader(&fichier);
    std::unique_ptr<QuerySearch> lu(reader.readQuery(*mG));
    QVERIFY2(lu, qPrintable(reader.errorString()));
    // A successful read must leave an empty error string.
    QCOMPARE(reader.errorString(), QString());
    std::unique_ptr<QuerySearch> attendu(Fixtures::rechercheComplete(*mG));
    QVERIFY(Fixtures::memeRecherche(*attendu, *lu));
    // Fields are the manager's own descriptors, not copies.
    QCOMPARE(lu->requestedFields().constFirst().fieldDescriptor(),
             &Fixtures::champ(*mG, Fixtures::Nom));
    QCOMPARE(&premier(*lu)->fieldDescriptor(), &Fixtures::champ(*mG, Fixtures::Nom));
    // Every field of the sample exists in mG, so reading it must create no placeholder.
    QVERIFY(mG->substituts().isEmpty());
}

void TstQueryStreamReader::acceptedDocuments_data()
{
    // Each row pairs a document with a check that runs on the search read from it.
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<Verification>("verification");

    // A root without children reads as null id and name, empty lists and no criterion.
    QTest::newRow("root only")
        << QByteArray("<recherche version=\"1\" lectureSeule=\"true\" grouper=\"false\"/>")
        << Verification([](const QuerySearch &q) {
               QVERIFY(q.readOnly());
               QVERIFY(!q.groupBy());
               QCOMPARE(q.getId(), QString());
               QCOMPARE(q.getNom(), QString());
               QVERIFY(q.requestedFields().isEmpty());
               QVERIFY(q.orderedFields().isEmpty());
               QVERIFY(!q.critere());
           });
    // Attributes in any order with either quote style, children in any order, comments and
    // processing instructions around and inside the root, and trailing blanks are all accepted; a
    // criteres element holding only a PI and comments gives no root group.
    QTest::newRow("children in another order, comments and instructions everywhere")
        << QByteArray("<!-- avant --><?outil x?>\n"
                      "<recherche grouper='true' lectureSeule='false' version='1'>"
                      "<!-- c --><criteres><?pi?><!-- c --></criteres>"
                      "<description>d</description><?pi?><nom>n</nom>"
                      "<tri/><champsAffiches><!-- c --></champsAffiches><id>i</id>"
                      "</recherche><!-- après -->\n<?fin?>\n ")
        << Verification([](const QuerySearch &q) {
               QVERIFY(q.groupBy());
               QCOMPARE(q.getId(), QStringLiteral("i"));
               QCOMPARE(q.getNom(), QStringLiteral("n"));
               QCOMPARE(q.getDescription(), QStringLiteral("d"));
               QVERIFY(!q.critere());
           });
    // CDATA, character references and text on both sides of a comment are joined into one string
    // and the comment is dropped. The &#13; reference survives as a carriage return, unlike a raw
    // one.
    QTest::newRow("text from CDATA, references and around comments")
        << document("<nom>a<![CDATA[<b> & ]]><!-- non -->c&#x1F3CA;&#13;&#10;&lt;&#9;</nom>"
                    "<description><![CDATA[\r\n]]></description>")
        << Verification([](const QuerySearch &q) {
               QCOMPARE(q.getNom(), QStringLiteral("a<b> & c🏊\r\n<\t"));
               // Raw line ends are normalised by XML itself, even in CDATA.
               QCOMPARE(q.getDescription(), QStringLiteral("\n"));
           });
    // The bytes of the name are decoded with the encoding the declaration names, and must give the
    // expected text.
    QTest::newRow("another encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                      "<recherche version=\"1\" lectureSeule=\"false\" grouper=\"false\">"
                      "<nom>\xC9t\xE9</nom></recherche>")
        << Verification([](const QuerySearch &q) { QCOMPARE(q.getNom(), QStringLiteral("Été")); });
    QTest::newRow("empty criteres: no root group")
        << document("<criteres>\n  <!-- rien -->\n</criteres>")
        << Verification([](const QuerySearch &q) { QVERIFY(!q.critere()); });
    // Blanks inside values are kept: " Lundi " stays as it is, an empty valeur becomes a null
    // QString, and duplicates remain. The expression keeps its lone newline, and rule 5 gives
    // Contient.
    QTest::newRow("blanks in values are data")
        << avecCriteres("<enum champ=\"" UUID_JOUR "\" inversion=\"false\" liste=\"DOW\">\n"
                        "  <valeur> Lundi </valeur>\n  <valeur/>\n  <valeur>Lundi</valeur>\n"
                        "</enum>" + chaine("5", "\n <expression>\n</expression>\n"))
        << Verification([](const QuerySearch &q) {
               const auto *jours = dynamic_cast<const CritereEnumDOW *>(premier(q));
               QVERIFY(jours);
               QCOMPARE(jours->activatedValues(),
                        QStringList({QStringLiteral(" Lundi "), QString(), QStringLiteral("Lundi")}));
               const auto *texte =
                   dynamic_cast<const CritereChaine *>(q.critere()->getCriteres().at(1));
               QVERIFY(texte);
               QCOMPARE(texte->getExpression(), QStringLiteral("\n"));
               QCOMPARE(texte->getCheckRule(), CritereChaine::Contient);
           });
    // double accepts exponent and infinity spellings, int accepts -0 as 0, list values accept
    // leading zeros (007 gives 7), and the largest ulonglong fits.
    QTest::newRow("numbers in other spellings")
        << avecCriteres(entier(valeur("double", "1E-3")) + entier(valeur("double", "-INF"))
                        + entier(valeur("int", "-0"), "2", "<valeurs><v>007</v><v>-0</v></valeurs>")
                        + entier(valeur("ulonglong", "18446744073709551615")))
        << Verification([](const QuerySearch &q) {
               const QList<CritereRecherche *> c = q.critere()->getCriteres();
               QCOMPARE(static_cast<const CritereEntier *>(c.at(0))->valeurG(), QVariant(0.001));
               QCOMPARE(static_cast<const CritereEntier *>(c.at(1))->valeurG(),
                        QVariant(-qInf()));
               QCOMPARE(static_cast<const CritereEntier *>(c.at(2))->valeurG(), QVariant(0));
               QCOMPARE(static_cast<const CritereEntier *>(c.at(2))->getValues(),
                        QList<int>({7, 0}));
               QCOMPARE(static_cast<const CritereEntier *>(c.at(3))->valeurG(),
                        QVariant(Q_UINT64_C(18446744073709551615)));
           });
    // An empty text gives a null value of the declared type: a null QDate, a null QTime, and a
    // null QDateTime that still has the QDateTime type.
    QTest::newRow("moments: empty texts are null values")
        << avecCriteres(date("15", valeur("date", "")) + date("16", valeur("heure", ""))
                        + date("14", valeur("dateheure", "")))
        << Verification([](const QuerySearch &q) {
               const QList<CritereRecherche *> c = q.critere()->getCriteres();
               QCOMPARE(static_cast<const CritereDate *>(c.at(0))->valeurD(), QVariant(QDate()));
               QCOMPARE(static_cast<const CritereDate *>(c.at(1))->valeurD(), QVariant(QTime()));
               QCOMPARE(static_cast<const CritereDate *>(c.at(2))->valeurD().typeId(),
                        int(QMetaType::QDateTime));
               QVERIFY(static_cast<const CritereDate *>(c.at(2))->valeurD().toDateTime().isNull());
           });
    // A zone name the system does not know does not make the value fail: the moment keeps its
    // numeric offset, so +01:00 gives 3600 seconds and the local time stays 08:00.
    QTest::newRow("moment in a zone this system lacks: kept at its offset")
        << avecCriteres(date("14", valeur("dateheure", "2011-03-01T08:00:00.000+01:00[Nulle/Part]")))
        << Verification([](const QuerySearch &q) {
               const QDateTime moment =
                   static_cast<const CritereDate *>(premier(q))->valeurD().toDateTime();
               QCOMPARE(moment.timeSpec(), Qt::OffsetFromUTC);
               QCOMPARE(moment.offsetFromUtc(), 3600);
               QCOMPARE(moment.time(), QTime(8, 0));
           });
}

void TstQueryStreamReader::acceptedDocuments()
{
    QFETCH(QByteArray, xml);
    QFETCH(Verification, verification);
    QString erreur;
    std::unique_ptr<QuerySearch> lu = lire(xml, *mG, &erreur);
    QVERIFY2(lu, qPrintable(erreur));
    // Success must leave no message at all.
    QCOMPARE(erreur, QString());
    verification(*lu);
}

void TstQueryStreamReader::refusedDocuments_data()
{
    QTest::addColumn<QByteArray>("xml");
    // Each row gives a document and a piece of text the French error message must contain.
    QTest::addColumn<QString>("extrait"); // part of the expected error

    const QString mal = QStringLiteral("XML mal formé");
    // Builds the quoted attribute name the way the messages write it, with no-break spaces inside
    // the guillemets.
    const auto attribut = [](const char *nom) {
        return QStringLiteral("«\u00A0%1\u00A0»").arg(QLatin1String(nom));
    };
    const auto ligne = [](const char *nom, const QByteArray &xml, const QString &extrait) {
        QTest::newRow(nom) << xml << extrait;
    };

    // The document as a whole.
    ligne("empty", "", QStringLiteral("vide"));
    // Blanks, a lone declaration or a lone comment count as empty, like zero bytes.
    ligne("blanks only", " \n\t ", QStringLiteral("vide"));
    ligne("declaration only", "<?xml version=\"1.0\"?>", QStringLiteral("vide"));
    ligne("comment only", "<!-- rien -->", QStringLiteral("vide"));
    ligne("not XML", "recherche", mal);
    // A document cut before its end reports "incomplet", which is a different message from
    // malformed XML.
    ligne("cut inside the root tag", "<recherche version=\"1", QStringLiteral("incomplet"));
    ligne("root never closed", Tete + "<nom>x</nom>", QStringLiteral("incomplet"));
    ligne("mismatched tags", document("<nom>x</id>"), mal);
    ligne("bare ampersand", document("<nom>a & b</nom>"), mal);
    ligne("undeclared entity", document("<nom>&eacute;</nom>"), mal);
    // A root other than recherche is refused, and both names appear in the message.
    ligne("wrong root", "<champs version=\"1\"/>", QStringLiteral("<recherche>, pas <champs>"));
    // A namespace on the root is refused, whether it comes through a prefix or through a default
    // xmlns.
    ligne("root in a namespace",
          "<r:recherche xmlns:r=\"urn:x\" version=\"1\" lectureSeule=\"false\" grouper=\"false\"/>",
          QStringLiteral("espace de noms"));
    ligne("root in a default namespace",
          "<recherche xmlns=\"urn:x\" version=\"1\" lectureSeule=\"false\" grouper=\"false\"/>",
          QStringLiteral("espace de noms"));
    ligne("version missing", "<recherche lectureSeule=\"false\" grouper=\"false\"/>",
          attribut("version"));
    ligne("version 2", "<recherche version=\"2\" lectureSeule=\"false\" grouper=\"false\"/>",
          QStringLiteral("version «\u00A02\u00A0» inconnue"));
    // version must be exactly "1": "1.0", an empty value and a leading blank are all unknown
    // versions.
    ligne("version 1.0", "<recherche version=\"1.0\" lectureSeule=\"false\" grouper=\"false\"/>",
          QStringLiteral("inconnue"));
    ligne("version empty", "<recherche version=\"\" lectureSeule=\"false\" grouper=\"false\"/>",
          QStringLiteral("inconnue"));
    ligne("version with a blank",
          "<recherche version=\" 1\" lectureSeule=\"false\" grouper=\"false\"/>",
          QStringLiteral("inconnue"));
    ligne("read-only flag missing", "<recherche version=\"1\" grouper=\"false\"/>",
          attribut("lectureSeule"));
    // Flags accept only lower-case true and false, so "True" and "1" are refused.
    ligne("group-by flag True", "<recherche version=\"1\" lectureSeule=\"false\" grouper=\"True\"/>",
          attribut("grouper"));
    ligne("read-only flag 1", "<recherche version=\"1\" lectureSeule=\"1\" grouper=\"false\"/>",
          attribut("lectureSeule"));
    // Unknown attributes are refused by name, on the root and, further down, on text elements.
    ligne("unknown root attribute",
          "<recherche version=\"1\" lectureSeule=\"false\" grouper=\"false\" auteur=\"x\"/>",
          QStringLiteral("attribut inconnu «\u00A0auteur\u00A0»"));
    ligne("unknown element in the root", document("<auteur/>"),
          QStringLiteral("<auteur> inattendu dans <recherche>"));
    // Each child of the root may appear at most once.
    ligne("name twice", document("<nom>a</nom><nom>b</nom>"),
          QStringLiteral("<nom> figure deux fois"));
    ligne("criteria twice", document("<criteres/><criteres/>"),
          QStringLiteral("<criteres> figure deux fois"));
    ligne("text in the root", document("bonjour"), QStringLiteral("texte inattendu"));
    ligne("element in a text", document("<nom>a<b/>c</nom>"), QStringLiteral("<b> inattendu"));
    ligne("attribute on a text", document("<nom lang=\"fr\">x</nom>"),
          QStringLiteral("attribut inconnu «\u00A0lang\u00A0»"));

    // DTDs, whatever they hold.
    ligne("doctype", "<!DOCTYPE recherche>" + document(""), QStringLiteral("DTD"));
    // Any DOCTYPE is refused, with or without entity declarations.
    ligne("internal entity",
          "<!DOCTYPE recherche [<!ENTITY a \"b\">]>" + document("<nom>&a;</nom>"),
          QStringLiteral("DTD"));
    // Ten levels of entities, each referring ten times to the level below, would expand e10 into
    // ten billion copies of e0; the reader refuses it as a DTD before any expansion.
    QByteArray bombe = "<!DOCTYPE recherche [<!ENTITY e0 \"hahahahahahahahahahahahaha\">";
    for (int i = 1; i <= 10; ++i)
        bombe += QStringLiteral("<!ENTITY e%1 \"%2\">")
                     .arg(i)
                     .arg(QStringLiteral("&e%1;").arg(i - 1).repeated(10))
                     .toUtf8();
    bombe += "]>" + document("<nom>&e10;</nom>");
    ligne("entity expansion bomb", bombe, QStringLiteral("DTD"));
    // An external entity is refused the same way.
    ligne("external entity",
          "<!DOCTYPE recherche [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
              + document("<nom>&x;</nom>"),
          QStringLiteral("DTD"));

    // After the root.
    ligne("text after the root", document("") + "garbage", mal);
    // After the root only comments and blanks may follow; a comment left open there is reported as
    // incomplete.
    ligne("second root", document("") + document(""), mal);
    ligne("element after the root", document("") + "<x/>", mal);
    ligne("unclosed comment after the root", document("") + "<!-- ", QStringLiteral("incomplet"));

    // Field lists.
    const auto liste = [](const QByteArray &entree) {
        return document("<champsAffiches>" + entree + "</champsAffiches>");
    };
    const auto tri = [](const QByteArray &entree) { return document("<tri>" + entree + "</tri>"); };
    // Uuids in the lists need braces and must not be the null uuid.
    ligne("list: uuid without braces",
          liste("<champ uuid=\"5d3c1a10-0000-4000-8000-000000000001\" selection=\"true\"/>"),
          attribut("uuid"));
    ligne("list: null uuid",
          liste("<champ uuid=\"{00000000-0000-0000-0000-000000000000}\" selection=\"true\"/>"),
          attribut("uuid"));
    ligne("list: uuid missing", liste("<champ libelle=\"Nom\" selection=\"true\"/>"),
          attribut("uuid"));
    ligne("list: selection missing", liste("<champ uuid=\"" UUID_NOM "\"/>"),
          attribut("selection"));
    // ordre is refused in champsAffiches, and in tri it is required; "asc" is not one of its
    // accepted words.
    ligne("list: sort order in the displayed list",
          liste("<champ uuid=\"" UUID_NOM "\" selection=\"true\" ordre=\"croissant\"/>"),
          attribut("ordre"));
    ligne("list: sort order asc",
          tri("<champ uuid=\"" UUID_NOM "\" selection=\"true\" ordre=\"asc\"/>"),
          attribut("ordre"));
    ligne("list: sort order missing", tri("<champ uuid=\"" UUID_NOM "\" selection=\"true\"/>"),
          attribut("ordre"));
    ligne("list: entry with a child",
          liste("<champ uuid=\"" UUID_NOM "\" selection=\"true\"><x/></champ>"),
          QStringLiteral("<x> inattendu dans <champ>"));
    ligne("list: unknown element", liste("<colonne/>"),
          QStringLiteral("<colonne> inattendu dans <champsAffiches>"));

    // Criteria and groups.
    ligne("criteria: a leaf as root", document("<criteres>" + booleen() + "</criteres>"),
          QStringLiteral("pas <booleen>"));
    // criteres holds at most one element, and that element must be a group.
    ligne("criteria: two root groups",
          document("<criteres><groupe operateur=\"et\" inversion=\"false\"/>"
                   "<groupe operateur=\"et\" inversion=\"false\"/></criteres>"),
          QStringLiteral("plus d'un <groupe>"));
    // The operator must be one of the group words ("et" and "ou" are the ones shown); "and" is
    // refused, and both operateur and inversion are required.
    ligne("group: operator and",
          document("<criteres><groupe operateur=\"and\" inversion=\"false\"/></criteres>"),
          attribut("operateur"));
    ligne("group: operator missing", document("<criteres><groupe inversion=\"false\"/></criteres>"),
          attribut("operateur"));
    ligne("group: inversion missing", document("<criteres><groupe operateur=\"ou\"/></criteres>"),
          attribut("inversion"));
    ligne("group: unknown element", avecCriteres("<ou/>"),
          QStringLiteral("<ou> inattendu dans <groupe>"));
    ligne("group: text", avecCriteres("abc"), QStringLiteral("texte inattendu"));
    // The field attribute is required and must be a full braced uuid: a non-hex digit, a missing
    // digit, the null uuid and a leading blank are all refused.
    ligne("leaf: field missing", avecCriteres("<booleen inversion=\"false\" etat=\"true\"/>"),
          attribut("champ"));
    ligne("leaf: malformed uuid", avecCriteres(booleen("{zzzzzzzz-0000-4000-8000-000000000001}")),
          attribut("champ"));
    ligne("leaf: uuid too short", avecCriteres(booleen("{5d3c1a10-0000-4000-8000-00000000000}")),
          attribut("champ"));
    ligne("leaf: null uuid", avecCriteres(booleen("{00000000-0000-0000-0000-000000000000}")),
          attribut("champ"));
    ligne("leaf: uuid with a blank", avecCriteres(booleen(" " UUID_ACTIF)), attribut("champ"));
    // A boolean state takes only true or false, and the boolean element may have no child.
    ligne("boolean: state vrai", avecCriteres(booleen(UUID_ACTIF, "vrai")), attribut("etat"));
    ligne("boolean: state empty", avecCriteres(booleen(UUID_ACTIF, "")), attribut("etat"));
    ligne("boolean: inversion missing",
          avecCriteres("<booleen champ=\"" UUID_ACTIF "\" etat=\"true\"/>"), attribut("inversion"));
    ligne("boolean: a child",
          avecCriteres("<booleen champ=\"" UUID_ACTIF "\" inversion=\"false\" etat=\"true\">"
                       "<expression/></booleen>"),
          QStringLiteral("<expression> inattendu dans <booleen>"));
    // Accepted rules are decimal digit strings; other rows accept 0, 1 and 5 and refuse 6, and a
    // sign, a suffix, an empty string or a huge number is refused too.
    ligne("string: rule 6", avecCriteres(chaine("6")), attribut("regle"));
    ligne("string: rule -1", avecCriteres(chaine("-1")), attribut("regle"));
    ligne("string: rule 3a", avecCriteres(chaine("3a")), attribut("regle"));
    ligne("string: rule +3", avecCriteres(chaine("+3")), attribut("regle"));
    ligne("string: rule empty", avecCriteres(chaine("")), attribut("regle"));
    ligne("string: rule too large", avecCriteres(chaine("99999999999")), attribut("regle"));
    // A string criterion needs exactly one expression element.
    ligne("string: expression missing", avecCriteres(chaine("1", "")),
          QStringLiteral("<expression> manque"));
    ligne("string: two expressions",
          avecCriteres(chaine("1", "<expression/><expression/>")),
          QStringLiteral("<expression> inattendu dans <chaine>"));
    // liste takes "", "DOW" or "Month", as other rows accept; case matters, so "dow" is refused.
    ligne("enum: list Pays",
          avecCriteres("<enum champ=\"" UUID_SEXE "\" inversion=\"false\" liste=\"Pays\"/>"),
          attribut("liste"));
    ligne("enum: list dow",
          avecCriteres("<enum champ=\"" UUID_JOUR "\" inversion=\"false\" liste=\"dow\"/>"),
          attribut("liste"));
    ligne("enum: list missing", avecCriteres("<enum champ=\"" UUID_SEXE "\" inversion=\"false\"/>"),
          attribut("liste"));
    ligne("enum: another child",
          avecCriteres("<enum champ=\"" UUID_SEXE "\" inversion=\"false\" liste=\"\"><v>1</v></enum>"),
          QStringLiteral("<v> inattendu dans <enum>"));
    // A bound rule of 7 is refused; accepted rows use values up to 6.
    ligne("integer: bound rule 7", avecCriteres(entier(valeur("int", "1"), "7")), attribut("regle"));
    // Bounds of an integer criterion must not carry a unit, unlike date bounds.
    ligne("integer: bound with a unit",
          avecCriteres("<entier champ=\"" UUID_VISITES "\" inversion=\"false\">"
                       + borne("G", "2", valeur("int", "1"), "0")
                       + borne("D", "0", valeur("vide", "")) + "<valeurs/></entier>"),
          attribut("unite"));
    // Integers need exactly one bound on each side, plus a values list.
    ligne("integer: right bound missing",
          avecCriteres("<entier champ=\"" UUID_VISITES "\" inversion=\"false\">"
                       + borne("G", "2", valeur("int", "1")) + "<valeurs/></entier>"),
          QStringLiteral("deux <borne>"));
    ligne("integer: values missing",
          avecCriteres("<entier champ=\"" UUID_VISITES "\" inversion=\"false\">"
                       + borne("G", "2", valeur("int", "1")) + borne("D", "0", valeur("vide", ""))
                       + "</entier>"),
          QStringLiteral("<valeurs>"));
    ligne("integer: two left bounds",
          avecCriteres("<entier champ=\"" UUID_VISITES "\" inversion=\"false\">"
                       + borne("G", "2", valeur("int", "1")) + borne("G", "0", valeur("vide", ""))
                       + "<valeurs/></entier>"),
          QStringLiteral("deux bornes du côté G"));
    // replace changes only the left bound's cote, so the side takes only G or D.
    ligne("integer: side X", avecCriteres(entier(valeur("int", "1")).replace("\"G\"", "\"X\"")),
          attribut("cote"));
    // replace empties the left bound of its value element.
    ligne("integer: bound without value",
          avecCriteres(entier(valeur("int", "1")).replace(valeur("int", "1"), "")),
          QStringLiteral("<valeur> manque"));
    ligne("integer: value 12a in the list",
          avecCriteres(entier(valeur("vide", ""), "0", "<valeurs><v>1</v><v>12a</v></valeurs>")),
          QStringLiteral("«\u00A012a\u00A0» n'est pas un entier"));
    ligne("integer: empty value in the list",
          avecCriteres(entier(valeur("vide", ""), "0", "<valeurs><v/></valeurs>")),
          QStringLiteral("n'est pas un entier"));
    // List values must fit in int: 2147483648 is one more than its maximum.
    ligne("integer: list value beyond int",
          avecCriteres(entier(valeur("vide", ""), "0", "<valeurs><v>2147483648</v></valeurs>")),
          QStringLiteral("n'est pas un entier"));
    // Date units must lie within 0 to 255: 256, -1 and x are refused, and unnamedNumbersAreKept
    // accepts 255.
    ligne("date: unit 256", avecCriteres(date("256", valeur("int", "1"))), attribut("unite"));
    ligne("date: unit -1", avecCriteres(date("-1", valeur("int", "1"))), attribut("unite"));
    ligne("date: unit x", avecCriteres(date("x", valeur("int", "1"))), attribut("unite"));
    ligne("date: unit missing",
          avecCriteres("<date champ=\"" UUID_NAISSANCE "\" inversion=\"false\">"
                       + borne("G", "0", valeur("vide", "")) + borne("D", "0", valeur("vide", ""))
                       + "</date>"),
          attribut("unite"));
    // Time criteria take no values list.
    ligne("time: a list of values",
          avecCriteres("<heure champ=\"" UUID_HEURE "\" inversion=\"false\">"
                       + borne("G", "0", valeur("vide", ""), "0")
                       + borne("D", "0", valeur("vide", ""), "0") + "<valeurs/></heure>"),
          QStringLiteral("<valeurs> inattendu dans <heure>"));

    // Typed values.
    const auto typee = [&](const char *nom, const QByteArray &type, const QByteArray &texte) {
        ligne(nom, avecCriteres(date("14", valeur(type, texte))),
              QStringLiteral("n'est pas une valeur de type ") + QLatin1String(type));
    };
    ligne("value: unknown type", avecCriteres(entier(valeur("float", "1.5"))),
          QStringLiteral("type de valeur «\u00A0float\u00A0» inconnu"));
    ligne("value: type missing", avecCriteres(entier("<valeur>1</valeur>")), attribut("type"));
    // vide must have an empty text.
    typee("value: empty with a text", "vide", "0");
    // int takes only an optional minus and decimal digits within range: no blanks, plus sign,
    // exponent or hexadecimal.
    typee("int: 12a", "int", "12a");
    typee("int: empty", "int", "");
    typee("int: leading blank", "int", " 12");
    typee("int: trailing blank", "int", "12 ");
    typee("int: plus sign", "int", "+12");
    typee("int: exponent", "int", "1e3");
    typee("int: beyond int", "int", "2147483648");
    typee("int: hexadecimal", "int", "0x10");
    typee("longlong: beyond", "longlong", "9223372036854775808");
    // Unsigned types reject any minus sign, even on zero, although int accepts -0.
    typee("uint: negative", "uint", "-1");
    typee("uint: beyond", "uint", "4294967296");
    typee("ulonglong: negative zero", "ulonglong", "-0");
    typee("double: word", "double", "abc");
    typee("double: blank", "double", " 1.5");
    typee("double: empty", "double", "");
    typee("double: comma", "double", "1,5");
    typee("bool: 1", "bool", "1");
    typee("bool: True", "bool", "True");
    typee("bool: empty", "bool", "");
    // Dates must be real calendar days written as four-digit year, two-digit month and two-digit
    // day; year 0, blanks, trailing text and a time part are refused.
    typee("date: 30 February", "date", "2011-02-30");
    typee("date: month 13", "date", "2011-13-01");
    typee("date: two-digit year", "date", "11-02-03");
    typee("date: one-digit month", "date", "2011-2-03");
    typee("date: leading blank", "date", " 2011-02-03");
    typee("date: year 0", "date", "0000-01-01");
    typee("date: trailing text", "date", "2011-02-03x");
    typee("date: with a time", "date", "2011-02-03T00:00:00.000");
    typee("date: blank", "date", " ");
    // Times are hours, minutes and seconds with exactly three millisecond digits, in range and
    // with no zone suffix.
    typee("time: 25:00:00.000", "heure", "25:00:00.000");
    typee("time: minute 60", "heure", "12:60:00.000");
    typee("time: 25:00", "heure", "25:00");
    typee("time: without milliseconds", "heure", "12:00:00");
    typee("time: one millisecond digit", "heure", "12:00:00.5");
    typee("time: four millisecond digits", "heure", "12:00:00.0000");
    typee("time: trailing Z", "heure", "12:00:00.000Z");
    // A date-time joins a date and a time with T, then takes Z or a two-digit ±hh:mm offset. A
    // bracketed zone may follow only a numeric offset, and must be closed, non-empty and free of
    // blanks.
    typee("datetime: no T", "dateheure", "2011-03-01 08:00:00.000");
    typee("datetime: invalid date", "dateheure", "2011-02-30T08:00:00.000Z");
    typee("datetime: invalid time", "dateheure", "2011-03-01T24:00:00.000Z");
    typee("datetime: one-digit offset hour", "dateheure", "2011-03-01T08:00:00.000+1:00");
    typee("datetime: offset minute 60", "dateheure", "2011-03-01T08:00:00.000+01:60");
    typee("datetime: lower-case z", "dateheure", "2011-03-01T08:00:00.000z");
    typee("datetime: zone without offset", "dateheure", "2011-03-01T08:00:00.000[Europe/Paris]");
    typee("datetime: zone after Z", "dateheure", "2011-03-01T08:00:00.000Z[Europe/Paris]");
    typee("datetime: unclosed zone", "dateheure", "2011-03-01T08:00:00.000+01:00[Europe/Paris");
    typee("datetime: empty zone", "dateheure", "2011-03-01T08:00:00.000+01:00[]");
    typee("datetime: blank in zone", "dateheure", "2011-03-01T08:00:00.000+01:00[Europe/ Paris]");

    // A placeholder would be made for the first criterion, were the reader
    // to ask for it before knowing the file is good.
    ligne("error after a criterion on an unknown field",
          avecCriteres(booleen(UUID_INCONNU) + chaine("9")), attribut("regle"));
}

// Besides null and the expected message, the number of placeholders in the shared manager must
// stay the same, so a refused document leaves nothing behind in mG.
void TstQueryStreamReader::refusedDocuments()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, extrait);
    const qsizetype substituts = mG->substituts().size();
    QString erreur;
    std::unique_ptr<QuerySearch> lu = lire(xml, *mG, &erreur);
    QVERIFY(!lu);
    QVERIFY2(erreur.contains(extrait), qPrintable(erreur));
    QCOMPARE(mG->substituts().size(), substituts);
}

void TstQueryStreamReader::everyTruncationIsRefused()
{
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mG));
    const QByteArray xml = ecrire(*recherche);
    // fin is the index just past the closing root tag: its position plus the tag's length, with
    // sizeof minus one dropping the literal's terminating null.
    const qsizetype fin = xml.lastIndexOf("</recherche>") + qsizetype(sizeof("</recherche>")) - 1;
    // Only blanks follow the root, so every prefix shorter than fin lacks the closing tag.
    QVERIFY(xml.mid(fin).trimmed().isEmpty());
    // Every prefix, from empty to one byte short of the tag's end, must be refused with a message,
    // while the whole text must still read.
    for (qsizetype taille = 0; taille < fin; ++taille) {
        QString erreur;
        std::unique_ptr<QuerySearch> lu = lire(xml.left(taille), *mG, &erreur);
        QVERIFY2(!lu, qPrintable(QStringLiteral("read %1 bytes of %2").arg(taille).arg(fin)));
        QVERIFY(!erreur.isEmpty());
    }
    QVERIFY(lire(xml, *mG));
}

void TstQueryStreamReader::mutatedDocumentsNeverCrash()
{
    // Whatever a damaged file holds, the reader answers null or a search
    // that writes and reads back the same.
    auto g = Fixtures::gestionnaire(); // mutated identifiers make placeholders
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*g));
    const QByteArray original = ecrire(*recherche, 1);
    // The fixed seed makes the 10000 trials the same on every run.
    QRandomGenerator aleas(20110301);
    static const char caracteres[] = "<>&/=\"' \n\t;#x0{}-aZ\xC3\xA9\x00\xFF";
    // sizeof minus one drops only the literal's terminating null; the embedded null byte stays one
    // of the choices.
    const QByteArray choix(caracteres, sizeof(caracteres) - 1);
    int lus = 0;
    for (int essai = 0; essai < 10000; ++essai) {
        QByteArray xml = original;
        // Each trial applies one to four mutations.
        const int mutations = 1 + aleas.bounded(4);
        for (int m = 0; m < mutations; ++m) {
            const int position = aleas.bounded(int(xml.size()));
            // Four equally likely kinds: replace one byte with one from choix, remove 1 to 16
            // bytes, insert a copy of 1 to 64 bytes from elsewhere, or replace one byte with any
            // value.
            switch (aleas.bounded(4)) {
            case 0:
                xml[position] = choix.at(aleas.bounded(int(choix.size())));
                break;
            case 1:
                xml.remove(position, 1 + aleas.bounded(16));
                break;
            case 2:
                // mid stops at the end of the array, so the inserted piece can be shorter than the
                // length drawn.
                xml.insert(position, xml.mid(aleas.bounded(int(xml.size())), 1 + aleas.bounded(64)));
                break;
            default:
                xml[position] = char(aleas.bounded(256));
                break;
            }
            // An emptied document stops mutating, since no position can be drawn from an empty
            // array.
            if (xml.isEmpty())
                break;
        }
        std::unique_ptr<QuerySearch> lu = lire(xml, *g);
        if (!lu)
            continue;
        ++lus;
        // Whatever the reader accepts must write and read back unchanged.
        std::unique_ptr<QuerySearch> relu = lire(ecrire(*lu), *g);
        QVERIFY(relu);
        QVERIFY(Fixtures::memeRecherche(*lu, *relu));
    }
    // Some mutations only touch texts: the loop did test the second half.
    QVERIFY(lus > 0);
}

void TstQueryStreamReader::groupDepthLimit_data()
{
    QTest::addColumn<int>("profondeur");
    QTest::addColumn<bool>("accepte");
    // Nestings up to ProfondeurMax groups are accepted; deeper ones, even far deeper, are refused
    // with the same message.
    QTest::newRow("one below the limit") << QueryStreamReader::ProfondeurMax - 1 << true;
    QTest::newRow("at the limit") << QueryStreamReader::ProfondeurMax << true;
    QTest::newRow("one over the limit") << QueryStreamReader::ProfondeurMax + 1 << false;
    QTest::newRow("far over the limit") << 100000 << false;
}

void TstQueryStreamReader::groupDepthLimit()
{
    QFETCH(int, profondeur);
    QFETCH(bool, accepte);
    QString erreur;
    std::unique_ptr<QuerySearch> lu = lire(groupesImbriques(profondeur), *mG, &erreur);
    QCOMPARE(bool(lu), accepte);
    if (!accepte) {
        // A refusal names the limit in its message.
        QVERIFY2(erreur.contains(QString::number(QueryStreamReader::ProfondeurMax)),
                 qPrintable(erreur));
        return;
    }
    // Follows the chain of single-child groups down to the first non-group; the number of groups
    // must match the requested depth, and the chain must end on the boolean.
    int niveaux = 0;
    const CritereRecherche *critere = lu->critere();
    while (const auto *groupe = dynamic_cast<const CritereOperateur *>(critere)) {
        ++niveaux;
        QCOMPARE(groupe->getCriteres().size(), 1);
        critere = groupe->getCriteres().constFirst();
    }
    QCOMPARE(niveaux, profondeur);
    QVERIFY(dynamic_cast<const CritereBooleen *>(critere));
}

void TstQueryStreamReader::textSizeLimit_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("accepte");
    // limite is exactly TailleTexteMax characters, and plus is one more.
    const QByteArray limite(QueryStreamReader::TailleTexteMax, 'a');
    const QByteArray plus = limite + 'a';
    QTest::newRow("description at the limit") << document("<description>" + limite + "</description>")
                                              << true;
    QTest::newRow("description over the limit")
        << document("<description>" + plus + "</description>") << false;
    // Characters, not bytes: two bytes of UTF-8 make one.
    QByteArray accents;
    // Each é is two UTF-8 bytes but one character, so twice TailleTexteMax bytes still fit.
    for (int i = 0; i < QueryStreamReader::TailleTexteMax; ++i)
        accents += "\xC3\xA9";
    QTest::newRow("accented text at the limit") << document("<nom>" + accents + "</nom>") << true;
    // 1000 a's, a comment, then TailleTexteMax - 999 a's make TailleTexteMax + 1 characters in
    // total, so the limit applies to the joined text and not to each piece.
    QTest::newRow("text over the limit in pieces")
        << avecCriteres(chaine("1", "<expression>" + limite.left(1000) + "<!-- -->"
                                        + limite.mid(999) + "</expression>"))
        << false;
    QTest::newRow("enumeration value over the limit")
        << avecCriteres("<enum champ=\"" UUID_SEXE "\" inversion=\"false\" liste=\"\"><valeur>" + plus
                        + "</valeur></enum>")
        << false;
    // A libelle counts as text too: over the limit it is refused on an unknown field, and at the
    // limit it is accepted on a known one.
    QTest::newRow("name of a field over the limit")
        << avecCriteres("<booleen champ=\"" UUID_INCONNU "\" libelle=\"" + plus
                        + "\" inversion=\"false\" etat=\"true\"/>")
        << false;
    QTest::newRow("name of a field at the limit")
        << avecCriteres("<booleen champ=\"" UUID_ACTIF "\" libelle=\"" + limite
                        + "\" inversion=\"false\" etat=\"true\"/>")
        << true;
    // Ignored, but built whole by the parser all the same.
    QTest::newRow("comment at the limit") << document("<!--" + limite + "-->") << true;
    // Comments count against the limit wherever they appear: inside the root, after it, or inside
    // a text.
    QTest::newRow("comment over the limit") << document("<!--" + plus + "-->") << false;
    QTest::newRow("comment over the limit after the root")
        << document("") + "<!--" + plus + "-->" << false;
    QTest::newRow("comment over the limit inside a text")
        << document("<nom>Du<!--" + plus + "-->pont</nom>") << false;
    // The data is three a's shorter so that, with the three characters "pi ", the instruction
    // reaches exactly TailleTexteMax.
    QTest::newRow("processing instruction at the limit")
        << document("<?pi " + limite.left(limite.size() - 3) + "?>") << true;
    QTest::newRow("processing instruction over the limit")
        << document("<?pi " + plus + "?>") << false;
    // Blanks between elements count as well.
    QTest::newRow("blanks between elements at the limit")
        << document(QByteArray(QueryStreamReader::TailleTexteMax, ' ')) << true;
    QTest::newRow("blanks between elements over the limit")
        << document(QByteArray(QueryStreamReader::TailleTexteMax + 1, '\n')) << false;
}

void TstQueryStreamReader::textSizeLimit()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, accepte);
    QString erreur;
    std::unique_ptr<QuerySearch> lu = lire(xml, *mG, &erreur);
    QCOMPARE(bool(lu), accepte);
    if (!accepte)
        QVERIFY2(erreur.contains(QStringLiteral("1\u00A0048\u00A0576 caractères")),
                 qPrintable(erreur));
}

void TstQueryStreamReader::elementCountLimit_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("commentaires");
    QTest::addColumn<bool>("accepte");
    // Comments and processing instructions count toward the element limit: ElementsMax - 1000
    // elements plus 1000 of them pass, while one more fails.
    QTest::newRow("at the limit") << QueryStreamReader::ElementsMax << 0 << true;
    QTest::newRow("one over the limit") << QueryStreamReader::ElementsMax + 1 << 0 << false;
    QTest::newRow("at the limit with comments")
        << QueryStreamReader::ElementsMax - 1000 << 1000 << true;
    QTest::newRow("one comment over the limit")
        << QueryStreamReader::ElementsMax - 1000 << 1001 << false;
}

void TstQueryStreamReader::elementCountLimit()
{
    QFETCH(int, elements);
    QFETCH(int, commentaires);
    QFETCH(bool, accepte);
    // recherche, criteres, groupe, entier, two borne, two valeur, valeurs: 9 elements.
    const int valeurs = elements - 9;
    QByteArray liste;
    // Each v entry takes 8 bytes and each comment or instruction 7, plus room for the two list
    // tags.
    liste.reserve(valeurs * 8 + commentaires * 7 + 32);
    liste += "<valeurs>";
    for (int i = 0; i < valeurs; ++i)
        liste += "<v>7</v>";
    for (int i = 0; i < commentaires; ++i)
        liste += i % 2 ? "<!---->" : "<?p x?>";
    liste += "</valeurs>";
    QString erreur;
    std::unique_ptr<QuerySearch> lu =
        lire(avecCriteres(entier(valeur("vide", ""), "0", liste)), *mG, &erreur);
    QCOMPARE(bool(lu), accepte);
    if (accepte)
        QCOMPARE(static_cast<const CritereEntier *>(premier(*lu))->getValues().size(), valeurs);
    else
        QVERIFY2(erreur.contains(QStringLiteral("plus de 1\u00A0048\u00A0576 éléments")),
                 qPrintable(erreur));
}

void TstQueryStreamReader::byteLimit()
{
    const QString depasse = QStringLiteral("dépasse 32\u00A0Mio");
    // OctetsMax is 32 MiB, that is 33 554 432 bytes.
    QCOMPARE(QueryStreamReader::OctetsMax, qint64(32) << 20);

    // A file that says it is too large is refused before any reading.
    FichierEnorme enorme;
    QueryStreamReader lecteurEnorme(&enorme);
    QVERIFY(!lecteurEnorme.readQuery(*mG));
    QVERIFY2(lecteurEnorme.errorString().contains(depasse), qPrintable(lecteurEnorme.errorString()));
    // Zero bytes handed out shows the refusal came from size() alone.
    QCOMPARE(enorme.fournis(), 0);

    // A stream that never ends is cut off at the limit.
    FluxSansFin flux;
    QueryStreamReader lecteurFlux(&flux);
    QVERIFY(!lecteurFlux.readQuery(*mG));
    QVERIFY2(lecteurFlux.errorString().contains(depasse), qPrintable(lecteurFlux.errorString()));
    // Through an unbuffered device the reader takes exactly OctetsMax + 1 bytes: more than the
    // limit shows it read on far enough to see the excess, and no more shows it stopped at once.
    QVERIFY(flux.fournis() > QueryStreamReader::OctetsMax);
    QVERIFY(flux.fournis() <= QueryStreamReader::OctetsMax + 1);
}

void TstQueryStreamReader::unreadableDevice()
{
    // A null device, an unopened buffer and a write-only buffer each fail with a message.
    QueryStreamReader sansDevice(nullptr);
    QVERIFY(!sansDevice.readQuery(*mG));
    QVERIFY(!sansDevice.errorString().isEmpty());

    QBuffer ferme;
    ferme.setData(document(""));
    QueryStreamReader lecteurFerme(&ferme);
    QVERIFY(!lecteurFerme.readQuery(*mG));
    QVERIFY(!lecteurFerme.errorString().isEmpty());

    QBuffer ecriture;
    ecriture.open(QIODevice::WriteOnly);
    QueryStreamReader lecteurEcriture(&ecriture);
    QVERIFY(!lecteurEcriture.readQuery(*mG));
    QVERIFY(!lecteurEcriture.errorString().isEmpty());

    // The message goes once a read succeeds.
    ferme.open(QIODevice::ReadOnly);
    // Once the buffer is open, the same reader succeeds and drops the earlier message.
    QVERIFY(std::unique_ptr<QuerySearch>(lecteurFerme.readQuery(*mG)));
    QCOMPARE(lecteurFerme.errorString(), QString());
}

void TstQueryStreamReader::unknownFieldsAreDroppedFromLists()
{
    // The unknown field is dropped from both lists, a Visites entry keeps its place even with
    // another libelle, an upper-case uuid still finds Nom, and two tri entries for the same field
    // are both kept.
    std::unique_ptr<QuerySearch> lu = lire(
        document("<champsAffiches>"
                 "<champ uuid=\"" UUID_INCONNU "\" libelle=\"Ancien\" selection=\"true\"/>"
                 "<champ uuid=\"" UUID_VISITES "\" libelle=\"Autre nom\" selection=\"false\"/>"
                 "<champ uuid=\"{5D3C1A10-0000-4000-8000-000000000001}\" selection=\"true\"/>"
                 "</champsAffiches><tri>"
                 "<champ uuid=\"" UUID_NOM "\" selection=\"true\" ordre=\"decroissant\"/>"
                 "<champ uuid=\"" UUID_INCONNU "\" selection=\"true\" ordre=\"croissant\"/>"
                 "<champ uuid=\"" UUID_NOM "\" selection=\"false\" ordre=\"croissant\"/>"
                 "</tri>"),
        *mG);
    QVERIFY(lu);
    const FieldDescriptor *nom = &Fixtures::champ(*mG, Fixtures::Nom);
    const FieldDescriptor *visites = &Fixtures::champ(*mG, Fixtures::Visites);
    // Order kept; the identifier's case does not matter; the "libelle" is not looked at.
    QCOMPARE(lu->requestedFields(),
             QList<ActivableField>({ActivableField(visites, false), ActivableField(nom, true)}));
    QCOMPARE(lu->orderedFields(), QList<OrderedField>({OrderedField(nom, true, false),
                                                       OrderedField(nom, false, true)}));
    // List entries never create placeholders; only criteria do.
    QVERIFY(mG->substituts().isEmpty());
}

void TstQueryStreamReader::criterionOnUnknownFieldKeepsAPlaceholder_data()
{
    QTest::addColumn<QByteArray>("critere");
    QTest::addColumn<QString>("typeFiltrage");
    QTest::addColumn<QByteArray>("classe");

    // Every row shares an unknown field, a libelle and inversion true. typeFiltrage is the filter
    // type expected on the placeholder, and classe is the typeid name of the expected criterion
    // class.
    const QByteArray champ = "champ=\"" UUID_INCONNU "\" libelle=\"Ancien champ\" inversion=\"true\"";
    const QByteArray vide = valeur("vide", "");
    QTest::newRow("boolean") << "<booleen " + champ + " etat=\"true\"/>"
                             << QStringLiteral("FILTRAGE_BOOLEEN") << QByteArray(typeid(CritereBooleen).name());
    QTest::newRow("string") << "<chaine " + champ + " regle=\"4\"><expression>z</expression></chaine>"
                            << QStringLiteral("FILTRAGE_CHAINE") << QByteArray(typeid(CritereChaine).name());
    QTest::newRow("field-defined enumeration")
        << "<enum " + champ + " liste=\"\"><valeur>Or</valeur></enum>"
        << QStringLiteral("FILTRAGE_ENUM") << QByteArray(typeid(CritereEnum).name());
    QTest::newRow("days") << "<enum " + champ + " liste=\"DOW\"><valeur>Lundi</valeur></enum>"
                          << QStringLiteral("FILTRAGE_ENUM(DOW)") << QByteArray(typeid(CritereEnumDOW).name());
    QTest::newRow("months") << "<enum " + champ + " liste=\"Month\"><valeur>Mai</valeur></enum>"
                            << QStringLiteral("FILTRAGE_ENUM(Month)") << QByteArray(typeid(CritereEnumMonth).name());
    QTest::newRow("integer") << "<entier " + champ + ">" + borne("G", "5", valeur("int", "3"))
                                    + borne("D", "0", vide) + "<valeurs><v>4</v></valeurs></entier>"
                             << QStringLiteral("FILTRAGE_ENTIER") << QByteArray(typeid(CritereEntier).name());
    QTest::newRow("date") << "<date " + champ + ">" + borne("G", "5", valeur("date", "2011-03-01"), "15")
                                 + borne("D", "0", vide, "0") + "</date>"
                          << QStringLiteral("FILTRAGE_DATE") << QByteArray(typeid(CritereDate).name());
    QTest::newRow("time") << "<heure " + champ + ">" + borne("G", "5", valeur("heure", "08:00:00.000"), "16")
                                 + borne("D", "4", valeur("heure", "09:00:00.000"), "16") + "</heure>"
                          << QStringLiteral("FILTRAGE_TIME") << QByteArray(typeid(CritereTime).name());
}

void TstQueryStreamReader::criterionOnUnknownFieldKeepsAPlaceholder()
{
    QFETCH(QByteArray, critere);
    QFETCH(QString, typeFiltrage);
    QFETCH(QByteArray, classe);
    auto g = Fixtures::gestionnaire(); // a fresh manager, without placeholders
    const QByteArray xml = avecCriteres(critere);
    std::unique_ptr<QuerySearch> lu = lire(xml, *g);
    QVERIFY(lu);
    const CritereRecherche *c = premier(*lu);
    QVERIFY(c);
    // The element decides the criterion's class even without a real field; the inversion flag is
    // kept as well.
    QCOMPARE(QByteArray(typeid(*c).name()), classe);
    QVERIFY(c->getInversion());
    const FieldDescriptor &champ = c->fieldDescriptor();
    // The placeholder has the file's uuid and the filter type of the element, and its presentation
    // shows the libelle from the file.
    QVERIFY(champ.estSubstitut());
    QCOMPARE(champ.getUuid(), QUuid::fromString(QStringLiteral(UUID_INCONNU)));
    QCOMPARE(champ.typeFiltrage(), typeFiltrage);
    QVERIFY(champ.presentation().contains(QStringLiteral("Ancien champ")));
    // The manager lists the placeholder among its substitutes, but looking up that uuid still
    // finds no real field.
    QCOMPARE(g->substituts(), QList<const FieldDescriptor *>({&champ}));
    QVERIFY(!g->fieldDescriptor(champ.getUuid()));

    // Written back, the criterion keeps its field and the name it had.
    const QByteArray ecrit = ecrire(*lu);
    // Writing keeps the uuid and the libelle, so re-reading can rebuild the same placeholder.
    QVERIFY(ecrit.contains("champ=\"" UUID_INCONNU "\" libelle=\"Ancien champ\""));
    std::unique_ptr<QuerySearch> relu = lire(ecrit, *g);
    QVERIFY(relu);
    QVERIFY(Fixtures::memeRecherche(*lu, *relu));
    // Re-reading with the same manager reuses the existing placeholder instead of creating a
    // second one.
    QCOMPARE(&premier(*relu)->fieldDescriptor(), &champ);
}

void TstQueryStreamReader::placeholderComesBackToTheRealField()
{
    // Read by a manager without a single field, every criterion of the
    // complete search stands on a placeholder...
    std::unique_ptr<QuerySearch> original(Fixtures::rechercheComplete(*mG));
    // A default-constructed manager knows no field at all.
    GestionnaireChampsRecherches sansChamps;
    std::unique_ptr<QuerySearch> surSubstituts = lire(ecrire(*original, 1), sansChamps);
    QVERIFY(surSubstituts);
    // Both lists come back empty because none of their fields is known, while the criteria stand
    // on placeholders.
    QVERIFY(surSubstituts->requestedFields().isEmpty());
    QVERIFY(surSubstituts->orderedFields().isEmpty());
    QVERIFY(premier(*surSubstituts)->fieldDescriptor().estSubstitut());
    QCOMPARE(sansChamps.substituts().size(), 11); // eleven distinct fields

    // ...and written back, it is the same file but for the dropped lists,
    // the fields' names included...
    const QByteArray ecrit = ecrire(*surSubstituts, 1);
    // Emptying the original's lists gives the expected text; the libelles written from the
    // placeholders match the real fields' names.
    original->setRequestedFields({});
    original->setOrderedField({});
    QCOMPARE(QString::fromUtf8(ecrit), QString::fromUtf8(ecrire(*original, 1)));

    // ...which a manager with the fields reads as the original criteria.
    std::unique_ptr<QuerySearch> retour = lire(ecrit, *mG);
    QVERIFY(retour);
    QVERIFY(Fixtures::memeRecherche(*original, *retour));
    // With real fields, the placeholders' uuids resolve to mG's own descriptors, and mG creates no
    // placeholder.
    QCOMPARE(&premier(*retour)->fieldDescriptor(), &Fixtures::champ(*mG, Fixtures::Nom));
    QVERIFY(mG->substituts().isEmpty());
}

void TstQueryStreamReader::kindOtherThanTheFieldsTypeIsKept()
{
    // A boolean on a date field, days on a field-defined enumeration: the
    // file is taken as it is, on the real fields.
    const QByteArray xml =
        avecCriteres(booleen(UUID_NAISSANCE) + "<enum champ=\"" UUID_SEXE
                     "\" inversion=\"false\" liste=\"DOW\"><valeur>Lundi</valeur></enum>");
    // The element, not the field's filter type, picks the criterion class, and the real field is
    // used without any placeholder.
    std::unique_ptr<QuerySearch> lu = lire(xml, *mG);
    QVERIFY(lu);
    const QList<CritereRecherche *> criteres = lu->critere()->getCriteres();
    QVERIFY(dynamic_cast<const CritereBooleen *>(criteres.at(0)));
    QCOMPARE(&criteres.at(0)->fieldDescriptor(), &Fixtures::champ(*mG, Fixtures::DateNaissance));
    QVERIFY(dynamic_cast<const CritereEnumDOW *>(criteres.at(1)));
    QCOMPARE(&criteres.at(1)->fieldDescriptor(), &Fixtures::champ(*mG, Fixtures::Sexe));
    QVERIFY(mG->substituts().isEmpty());

    std::unique_ptr<QuerySearch> relu = lire(ecrire(*lu), *mG);
    QVERIFY(relu);
    QVERIFY(Fixtures::memeRecherche(*lu, *relu));
}

void TstQueryStreamReader::unnamedNumbersAreKept()
{
    // Bare numbers are kept as given: date rule 6 and units 9 and 255, string rules 0 and 5, time
    // rule 1 and unit 3.
    const QByteArray xml = avecCriteres(
        "<date champ=\"" UUID_NAISSANCE "\" inversion=\"false\">"
        + borne("G", "6", valeur("int", "-2"), "9") + borne("D", "0", valeur("vide", ""), "255")
        + "</date>" + chaine("0") + chaine("5")
        + "<heure champ=\"" UUID_HEURE "\" inversion=\"false\">"
        + borne("G", "1", valeur("vide", ""), "0") + borne("D", "6", valeur("int", "1"), "3")
        + "</heure>");
    std::unique_ptr<QuerySearch> lu = lire(xml, *mG);
    QVERIFY(lu);
    const QList<CritereRecherche *> criteres = lu->critere()->getCriteres();
    const auto *date = static_cast<const CritereDate *>(criteres.at(0));
    QCOMPARE(int(date->uniteG()), 9);
    QCOMPARE(int(date->uniteD()), 255);
    // Rule 6 reads as Superieur on a range bound, rule 0 as EstDefini and rule 5 as Contient on a
    // string, and rule 1 as EstDefini on a time bound.
    QCOMPARE(date->operateurG(), CritereRange::Superieur);
    QCOMPARE(date->valeurG(), QVariant(-2));
    QCOMPARE(static_cast<const CritereChaine *>(criteres.at(1))->getCheckRule(),
             CritereChaine::EstDefini);
    QCOMPARE(static_cast<const CritereChaine *>(criteres.at(2))->getCheckRule(),
             CritereChaine::Contient);
    const auto *heure = static_cast<const CritereTime *>(criteres.at(3));
    QCOMPARE(heure->operateurG(), CritereRange::EstDefini);
    QCOMPARE(int(heure->uniteD()), 3);

    // These values must also survive a write and read cycle.
    std::unique_ptr<QuerySearch> relu = lire(ecrire(*lu), *mG);
    QVERIFY(relu);
    QVERIFY(Fixtures::memeRecherche(*lu, *relu));
}

// Runs the slots under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TstQueryStreamReader)
#include "tst_querystreamreader.moc"
