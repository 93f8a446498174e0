/*
 * Tests the field manager that loads search-field descriptors from an XML file or device and then
 * serves look-ups, placeholders, criteria, activable and ordered fields, and queries. Helpers
 * build XML in memory: fichier wraps field elements in a <champs> root, champ writes one field
 * with its three required elements, and charger feeds the bytes to loadFields through a QBuffer.
 * Two QIODevice subclasses stand in for a stream that never announces its size and for a device
 * that fails partway through. Most slots load the sample file named by SAMPLE_FIELDS_FILE into a
 * fresh manager, and each xxx_data slot supplies the rows that its xxx slot fetches.
 */
#include "fixtures.h"

#include <searchcore/activablefield.h>
#include <searchcore/critereenum.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/orderedfield.h>
#include <searchcore/querysearch.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>
#include <QtTest/QTest>

#include <memory>

// Needed so that QTest::addColumn and QFETCH can store these types as row data; without these
// lines the data slots would not compile.
Q_DECLARE_METATYPE(FieldDescriptor)
Q_DECLARE_METATYPE(FieldDescriptor::Genre)
Q_DECLARE_METATYPE(FieldDescriptor::Elision)

namespace {

using Fixtures::sorte;

// The sample file's path comes from a build-time macro. Every sample-based slot reads this file,
// and lireEchantillon reads it whole so that tests can cut it.
const QString Echantillon = QStringLiteral(SAMPLE_FIELDS_FILE);

// Maps a filtering type to the name Fixtures::sorte is expected to report for that field's
// criterion. "FILTRAGE_ENUM(Niveau)" maps to the same "enum" kind as plain FILTRAGE_ENUM, while
// the day and month types each have their own kind.
QString sortePourType(const QString &type)
{
    // A function-local static, so the table is built once, on the first call.
    static const QHash<QString, QString> sortes = {
        {QStringLiteral("FILTRAGE_BOOLEEN"), QStringLiteral("booleen")},
        {QStringLiteral("FILTRAGE_CHAINE"), QStringLiteral("chaine")},
        {QStringLiteral("FILTRAGE_ENTIER"), QStringLiteral("entier")},
        {QStringLiteral("FILTRAGE_DATE"), QStringLiteral("date")},
        {QStringLiteral("FILTRAGE_TIME"), QStringLiteral("heure")},
        {QStringLiteral("FILTRAGE_ENUM"), QStringLiteral("enum")},
        {QStringLiteral("FILTRAGE_ENUM(DOW)"), QStringLiteral("jours")},
        {QStringLiteral("FILTRAGE_ENUM(Month)"), QStringLiteral("mois")},
        {QStringLiteral("FILTRAGE_ENUM(Niveau)"), QStringLiteral("enum")},
    };
    // Any type missing from the table gives "?", for example "FILTRAGE_COULEUR". acceptedEdgeCases
    // reads "?" as "critereRecherche must return null".
    return sortes.value(type, QStringLiteral("?"));
}

// One QCOMPARE per property, so that a failure names it; the final check
// catches a property this list would have forgotten.
void comparer(const FieldDescriptor &lu, const FieldDescriptor &attendu)
{
    // A failed QCOMPARE returns only from this helper, not from the test, so callers that go on
    // afterwards must check QTest::currentTestFailed().
    QCOMPARE(lu.getUuid(), attendu.getUuid());
    QCOMPARE(lu.fieldName(), attendu.fieldName());
    QCOMPARE(lu.presentation(), attendu.presentation());
    QCOMPARE(lu.tooltip(), attendu.tooltip());
    QCOMPARE(lu.construction(), attendu.construction());
    QCOMPARE(lu.typeFiltrage(), attendu.typeFiltrage());
    QCOMPARE(lu.where(), attendu.where());
    QCOMPARE(lu.mailing(), attendu.mailing());
    QCOMPARE(lu.tablesLiees(), attendu.tablesLiees());
    QCOMPARE(lu.selectPourCreation(), attendu.selectPourCreation());
    QCOMPARE(lu.nomTableTemp(), attendu.nomTableTemp());
    QCOMPARE(lu.valeursEnum(), attendu.valeursEnum());
    QCOMPARE(lu.genre(), attendu.genre());
    QCOMPARE(lu.elision(), attendu.elision());
    // The stored prose label is compared, so a row sets one only where the file gives <prose>.
    // sampleProse checks the label actually used, libelleProse.
    QCOMPARE(lu.libelleProseDefini(), attendu.libelleProseDefini());
    // Checked against false rather than against attendu: a descriptor read from a file must never
    // be a placeholder.
    QCOMPARE(lu.estSubstitut(), false);
    QVERIFY(lu == attendu);
}

// Sets the four values every row needs. QUuid::fromString gives a null QUuid for text it cannot
// parse, which is how ajouterChamp_data builds its "null uuid" row from "".
FieldDescriptor descripteur(const char *uuid, const QString &nom, const QString &presentation,
                            const QString &type)
{
    FieldDescriptor d;
    d.setUuid(QUuid::fromString(QLatin1String(uuid)));
    d.setFieldName(nom);
    d.setPresentation(presentation);
    d.setTypeFiltrage(type);
    return d;
}

// racine is inserted as the root element's raw attribute text, so rows can pass an extra,
// duplicated, or missing version, sujet and genre. Rows that keep the default root expect sujet
// "fiches" with feminine genre.
QByteArray fichier(const QByteArray &champs, const QByteArray &racine = "version=\"1\"")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<champs ") + racine + ">\n"
        + champs + "</champs>\n";
}

// A field with the three required elements, then @p suite.
QByteArray champ(const char *uuid, const char *nom, const QByteArray &suite = QByteArray(),
                 const QByteArray &attributs = QByteArray())
{
    // attributs is pasted inside the opening tag right after the uuid, so it must begin with a
    // space. suite comes after the required elements. nom is inserted unescaped, which lets rows
    // inject markup or bad bytes into <nom>.
    return QByteArray("<champ uuid=\"") + uuid + "\"" + attributs + ">\n<nom>" + nom
        + "</nom>\n<presentation>Présentation</presentation>\n"
          "<filtrage>FILTRAGE_CHAINE</filtrage>\n"
        + suite + "</champ>\n";
}

// Two fixed, distinct, well-formed identifiers. U2 also names the descriptor that refusedFiles
// adds before a load that must fail.
const char U1[] = "{3f2b8c41-7d0e-4a6b-9c15-2e8f0a7d4b61}";
const char U2[] = "{a94e17d2-05c3-4f8a-b2d6-7c1e9f3a0b58}";

// Loads through the device overload of loadFields. The buffer lives only for this call, so
// loadFields must finish reading before it returns. qFatal stops the whole run if the buffer
// cannot be opened.
bool charger(GestionnaireChampsRecherches &g, const QByteArray &donnees)
{
    QBuffer tampon;
    tampon.setData(donnees);
    if (!tampon.open(QIODevice::ReadOnly))
        qFatal("buffer");
    return g.loadFields(&tampon);
}

// The whole sample as bytes, cut into truncated variants by refusedFiles and used as the good
// prefix of FluxEnPanne.
QByteArray lireEchantillon()
{
    QFile f(Echantillon);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no sample fields file %s", qPrintable(Echantillon));
    return f.readAll();
}

// A stream that does not say its size: a valid beginning, then comments, far
// past the limit. It ends at last, so that a reader without the limit fails
// the test instead of hanging it.
class FluxSansFin : public QIODevice
{
public:
    // Opened here, so loadFields receives a device that is already open.
    FluxSansFin() { open(QIODevice::ReadOnly); }
    // Sequential means no size is known in advance. The manager cannot refuse the stream before
    // reading, as it does with the oversized QBuffer, and has to count bytes as they arrive.
    bool isSequential() const override { return true; }
    // 128 MiB, four times the 32 MiB limit the test expects, so a reader that ignored the limit
    // would still reach the end and fail instead of hanging.
    static constexpr qint64 Fin = 128 * 1024 * 1024;
    // Running count of bytes handed out so far. The test reads it to check that reading stopped
    // soon after the limit.
    qint64 fournis = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // An opened root that is never closed, followed by endless comments, stays well formed up
        // to the limit, so only the size check can end the read.
        static const QByteArray debut("<?xml version=\"1.0\"?><champs version=\"1\">");
        static const QByteArray motif("<!-- remplissage -->\n");
        // Once fournis reaches Fin, maxSize becomes 0 and readData returns 0, which signals end of
        // data.
        maxSize = qMin(maxSize, Fin - fournis);
        for (qint64 i = 0; i < maxSize; ++i, ++fournis) {
            // The first debut.size() bytes copy debut. After that, motif repeats: at fournis ==
            // debut.size() + motif.size() + 2 the byte is motif.at(2).
            data[i] = fournis < debut.size()
                ? debut.at(fournis)
                : motif.at((fournis - debut.size()) % motif.size());
        }
        return maxSize;
    }
    // The device is read-only, so any write fails.
    qint64 writeData(const char *, qint64) override { return -1; }
};

// A device that fails after handing out the beginning of a valid file.
class FluxEnPanne : public QIODevice
{
public:
    explicit FluxEnPanne(const QByteArray &debut)
        : mDebut(debut)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    // Hands out the prefix in chunks of at most maxSize bytes, removing each chunk from the front.
    // Once the prefix is used up, it sets an error string and returns -1, so the manager has to
    // pass the device's errorString on. With 3000 bytes and maxSize 1024, the reads return 1024,
    // 1024, 952, then -1.
    qint64 readData(char *data, qint64 maxSize) override
    {
        // An empty prefix fails on the very first read.
        if (mDebut.isEmpty()) {
            setErrorString(QStringLiteral("support débranché"));
            return -1;
        }
        const qint64 n = qMin<qint64>(maxSize, mDebut.size());
        memcpy(data, mDebut.constData(), size_t(n));
        mDebut.remove(0, n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray mDebut;
};

} // namespace

// QTest runs the private slots in declaration order, each with a fresh manager created inside the
// slot. The xxx_data slots only build rows.
class TstGestionnaireChampsRecherches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sampleLoads();
    void sampleFieldsInFull_data();
    void sampleFieldsInFull();
    void sampleProse_data();
    void sampleProse();
    void sampleCriteria();

    void acceptedEdgeCases_data();
    void acceptedEdgeCases();
    void refusedFiles_data();
    void refusedFiles();
    void limits_data();
    void limits();
    void oversizedEndlessAndFailingDevices();
    void missingFile();

    void failedLoadKeepsEarlierDescriptorsAlive();
    void goodLoadReplacesFields();
    void lookups();
    void lookupsFollowIdentifierChanges();
    void placeholders();
    void activableAndOrderedFields_data();
    void activableAndOrderedFields();
    void instancierQueryAndRelease();
    void ajouterChamp_data();
    void ajouterChamp();
};

// Loads by path and checks the whole sample: its subject, the set of field names, and properties
// that every field must have.
void TstGestionnaireChampsRecherches::sampleLoads()
{
    GestionnaireChampsRecherches g;
    QVERIFY2(g.loadFields(Echantillon), qPrintable(g.errorString()));
    QVERIFY(g.errorString().isEmpty());
    QCOMPARE(g.sujet(), QStringLiteral("adhérents"));
    QCOMPARE(g.genreSujet(), FieldDescriptor::Masculin);

    // The expected names are listed alphabetically because the map is keyed by field name and
    // keys() follows key order.
    const MapFieldDescriptor &champs = g.getLesDescripteursChamps();
    const QStringList noms = {
        "ABONNEMENT_ACTIF",    "ACTIVITE_PRINCIPALE", "ADRESSE",          "AGE",
        "CERTIFICAT_MEDICAL",  "CODE_POSTAL",         "COURRIEL",         "DATE_DERNIERE_VISITE",
        "DATE_FIN_ABONNEMENT", "DATE_INSCRIPTION",    "DATE_NAISSANCE",   "HANDICAP",
        "HEURE_ARRIVEE",       "HEURE_DEPART",        "JOUR_VISITE",      "MOIS_INSCRIPTION",
        "MONTANT_COTISATION",  "NB_VISITES",          "NIVEAU",           "NOM",
        "NUMERO_LICENCE",      "PRENOM",              "SEANCES_RESTANTES", "SEXE",
        "TELEPHONE",           "TYPE_ABONNEMENT",     "VILLE"};
    QCOMPARE(champs.keys(), noms);

    QSet<QString> types;
    QSet<QUuid> uuids;
    for (auto it = champs.cbegin(); it != champs.cend(); ++it) {
        const FieldDescriptor *d = it.value();
        QCOMPARE(d->fieldName(), it.key());
        // Each loaded descriptor points back to the manager that owns it.
        QCOMPARE(d->gestionnaire(), &g);
        QVERIFY(!d->estSubstitut());
        // Made-up identifiers must still look like random ones, and be distinct.
        QCOMPARE(d->getUuid().version(), QUuid::Random);
        // Together with the version check above, this requires each identifier to be a random
        // (version 4), DCE-variant UUID.
        QCOMPARE(d->getUuid().variant(), QUuid::DCE);
        uuids.insert(d->getUuid());
        QVERIFY2(!d->tooltip().isEmpty(), qPrintable(it.key()));
        QVERIFY2(!d->construction().isEmpty(), qPrintable(it.key()));
        QVERIFY2(d->tablesLiees().contains(QStringLiteral("ADHERENT")), qPrintable(it.key()));
        types.insert(d->typeFiltrage());
    }
    // The set has as many entries as there are fields, so no two sample fields share an
    // identifier.
    QCOMPARE(uuids.size(), champs.size());
    const QSet<QString> tousLesTypes = {"FILTRAGE_BOOLEEN", "FILTRAGE_CHAINE",
                                        "FILTRAGE_ENTIER",  "FILTRAGE_DATE",
                                        "FILTRAGE_TIME",    "FILTRAGE_ENUM",
                                        "FILTRAGE_ENUM(DOW)", "FILTRAGE_ENUM(Month)",
                                        "FILTRAGE_ENUM(Niveau)"};
    // All nine filtering types appear in the sample, so sampleCriteria reaches every criterion
    // kind in sortePourType.
    QCOMPARE(types, tousLesTypes);
}

// One row per field that is checked property by property. Each row assigns d afresh through
// descripteur, so no setter from an earlier row carries over.
void TstGestionnaireChampsRecherches::sampleFieldsInFull_data()
{
    QTest::addColumn<FieldDescriptor>("attendu");
    const QStringList adherent = {"ADHERENT"};
    const QStringList abonnement = {"ADHERENT", "ABONNEMENT"};

    FieldDescriptor d = descripteur("{9585ce55-c5fe-4d8e-a41f-5e1b2ce93bac}", "NOM", "Nom",
                                    "FILTRAGE_CHAINE");
    d.setTooltip("Nom de famille de l'adhérent.");
    d.setConstruction("ADHERENT.NOM");
    d.setMailing("NOM");
    d.setTablesLiees(adherent);
    // The row stores a copy of d, so later changes to d do not affect it.
    QTest::newRow("NOM") << d;

    d = descripteur("{67899d6b-794c-4958-9873-6b4e3458bffb}", "SEXE", "Sexe", "FILTRAGE_ENUM");
    d.setTooltip("Sexe déclaré à l'inscription.");
    d.setConstruction("CASE ADHERENT.SEXE WHEN 'H' THEN 'Homme' WHEN 'F' THEN 'Femme' END");
    d.setMailing("SEXE");
    d.setTablesLiees(adherent);
    d.setValeursEnum({"Homme", "Femme"});
    QTest::newRow("SEXE") << d;

    // Escaped markup characters come back as written in the database's language.
    d = descripteur("{ce140ca2-9e47-434e-9a81-e18d76112ad0}", "ABONNEMENT_ACTIF",
                    "Abonnement actif", "FILTRAGE_BOOLEEN");
    d.setTooltip("L'abonnement en cours couvre la date du jour.");
    d.setConstruction("CASE WHEN ABONNEMENT.DATE_DEBUT <= CURRENT_DATE AND ABONNEMENT.DATE_FIN "
                      ">= CURRENT_DATE THEN 1 ELSE 0 END");
    d.setWhere("ABONNEMENT.ID_ABONNEMENT = ADHERENT.ID_ABONNEMENT_COURANT");
    d.setTablesLiees(abonnement);
    // No setMailing here, so this field is expected to have an empty mailing value.
    QTest::newRow("ABONNEMENT_ACTIF") << d;

    d = descripteur("{cef7e565-1b50-4e6a-9864-a5e9476d82e1}", "TYPE_ABONNEMENT",
                    "Type d'abonnement", "FILTRAGE_ENUM");
    d.setTooltip("Formule de l'abonnement en cours.");
    d.setConstruction("ABONNEMENT.TYPE_ABONNEMENT");
    d.setWhere("ABONNEMENT.ID_ABONNEMENT = ADHERENT.ID_ABONNEMENT_COURANT");
    d.setMailing("TYPE_ABONNEMENT");
    d.setTablesLiees(abonnement);
    d.setValeursEnum({"Mensuel", "Trimestriel", "Annuel", "Séance"});
    QTest::newRow("TYPE_ABONNEMENT") << d;

    // A CDATA section, a temporary table and a prose noun.
    d = descripteur("{4ac903ab-cc78-4463-bd00-3110ae56f051}", "SEANCES_RESTANTES",
                    "Séances restantes", "FILTRAGE_ENTIER");
    d.setTooltip("Séances qui restent sur les cartes de séances encore valables.");
    d.setConstruction("COALESCE(TMP_SEANCES_RESTANTES.SEANCES, 0)");
    d.setWhere("TMP_SEANCES_RESTANTES.ID_ADHERENT = ADHERENT.ID_ADHERENT");
    d.setTablesLiees({"ADHERENT", "TMP_SEANCES_RESTANTES"});
    d.setSelectPourCreation("SELECT ID_ADHERENT, SUM(SEANCES_RESTANTES) AS SEANCES FROM "
                            "ABONNEMENT WHERE TYPE_ABONNEMENT = 'Séance' AND DATE_FIN >= "
                            "CURRENT_DATE AND SEANCES_RESTANTES > 0 GROUP BY ID_ADHERENT");
    d.setNomTableTemp("TMP_SEANCES_RESTANTES");
    d.setLibelleProse("nombre de séances restantes");
    QTest::newRow("SEANCES_RESTANTES") << d;

    d = descripteur("{dc6f9bf2-5b2e-414f-a2b1-c8ae93ceedf2}", "DATE_DERNIERE_VISITE",
                    "Date derniére visite", "FILTRAGE_DATE");
    d.setTooltip("Jour du dernier passage enregistré à l'accueil.");
    d.setConstruction("TMP_DERNIERE_VISITE.DATE_DERNIERE_VISITE");
    d.setWhere("TMP_DERNIERE_VISITE.ID_ADHERENT = ADHERENT.ID_ADHERENT");
    d.setTablesLiees({"ADHERENT", "TMP_DERNIERE_VISITE"});
    d.setSelectPourCreation("SELECT ID_ADHERENT, MAX(DATE_VISITE) AS DATE_DERNIERE_VISITE "
                            "FROM VISITE GROUP BY ID_ADHERENT");
    d.setNomTableTemp("TMP_DERNIERE_VISITE");
    // Only a few rows set a genre or an elision; the other rows keep whatever defaults
    // FieldDescriptor gives.
    d.setGenre(FieldDescriptor::Feminin);
    d.setLibelleProse("date de dernière visite");
    QTest::newRow("DATE_DERNIERE_VISITE") << d;

    d = descripteur("{8719e2fb-1b26-4535-9b27-5dc8d53c4423}", "HANDICAP", "Handicap signalé",
                    "FILTRAGE_BOOLEEN");
    d.setTooltip("L'adhérent a signalé un handicap, pour l'accueil et les activités adaptées.");
    d.setConstruction("ADHERENT.HANDICAP");
    d.setTablesLiees(adherent);
    d.setElision(FieldDescriptor::SansElision);
    QTest::newRow("HANDICAP") << d;

    d = descripteur("{2cbd89fb-a43e-4a5f-ad15-32638b4d2c9e}", "JOUR_VISITE", "Jour de visite",
                    "FILTRAGE_ENUM(DOW)");
    d.setTooltip("Jour de la semaine d'un passage à l'accueil : retient les adhérents venus au "
                 "moins une fois ce jour-là.");
    d.setConstruction("JOUR_SEMAINE(VISITE.DATE_VISITE)");
    d.setWhere("VISITE.ID_ADHERENT = ADHERENT.ID_ADHERENT");
    d.setTablesLiees({"ADHERENT", "VISITE"});
    // No values are set: the day-of-week criterion supplies its own list, as sampleCriteria
    // checks, and refusedFiles rejects <valeurs> on this type.
    QTest::newRow("JOUR_VISITE") << d;
}

// Each row loads the sample into its own manager, finds the field by name, and compares every
// property.
void TstGestionnaireChampsRecherches::sampleFieldsInFull()
{
    QFETCH(FieldDescriptor, attendu);
    GestionnaireChampsRecherches g;
    QVERIFY2(g.loadFields(Echantillon), qPrintable(g.errorString()));
    const FieldDescriptor *lu = g.getLesDescripteursChamps().value(attendu.fieldName());
    // Stops before dereferencing if the sample has no field with this name.
    QVERIFY(lu);
    comparer(*lu, attendu);
}

// One row per sample field, 27 like the list in sampleLoads, giving the expected presentation,
// genre, elision and prose label.
void TstGestionnaireChampsRecherches::sampleProse_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("presentation");
    QTest::addColumn<FieldDescriptor::Genre>("genre");
    QTest::addColumn<FieldDescriptor::Elision>("elision");
    QTest::addColumn<QString>("prose");

    const auto m = FieldDescriptor::Masculin;
    const auto f = FieldDescriptor::Feminin;
    const auto a = FieldDescriptor::ElisionAuto;
    // The row name is the field name. The strings are decoded from UTF-8 because they contain
    // accented letters.
    auto ligne = [](const char *nom, const char *presentation, FieldDescriptor::Genre genre,
                    FieldDescriptor::Elision elision, const char *prose) {
        QTest::newRow(nom) << QString::fromUtf8(nom) << QString::fromUtf8(presentation) << genre
                           << elision << QString::fromUtf8(prose);
    };
    // Without <prose>, the expected label is the presentation with a lower-case first letter:
    // "Code postal" gives "code postal", and "Âge" gives "âge".
    ligne("NOM", "Nom", m, a, "nom");
    ligne("PRENOM", "Prénom", m, a, "prénom");
    ligne("ADRESSE", "Adresse", f, a, "adresse");
    ligne("CODE_POSTAL", "Code postal", m, a, "code postal");
    ligne("VILLE", "Ville", f, a, "ville");
    ligne("TELEPHONE", "Téléphone", m, a, "téléphone");
    ligne("COURRIEL", "Courriel", m, a, "courriel");
    ligne("SEXE", "Sexe", m, a, "sexe");
    ligne("DATE_NAISSANCE", "Date de naissance", f, a, "date de naissance");
    ligne("AGE", "Âge", m, a, "âge");
    ligne("NUMERO_LICENCE", "Numéro de licence", m, a, "numéro de licence");
    ligne("DATE_INSCRIPTION", "Date d'inscription", f, a, "date d'inscription");
    ligne("MOIS_INSCRIPTION", "Mois d'inscription", m, a, "mois d'inscription");
    ligne("TYPE_ABONNEMENT", "Type d'abonnement", m, a, "type d'abonnement");
    ligne("ABONNEMENT_ACTIF", "Abonnement actif", m, a, "abonnement actif");
    ligne("DATE_FIN_ABONNEMENT", "Date de fin d'abonnement", f, a, "date de fin d'abonnement");
    // Here the label differs from the presentation, so it comes from the field's <prose> element.
    ligne("SEANCES_RESTANTES", "Séances restantes", m, a, "nombre de séances restantes");
    ligne("MONTANT_COTISATION", "Montant de la cotisation", m, a, "montant de la cotisation");
    ligne("CERTIFICAT_MEDICAL", "Certificat médical fourni", m, a, "certificat médical fourni");
    ligne("HANDICAP", "Handicap signalé", m, FieldDescriptor::SansElision, "handicap signalé");
    ligne("ACTIVITE_PRINCIPALE", "Activité principale", f, a, "activité principale");
    ligne("NIVEAU", "Niveau", m, a, "niveau");
    ligne("NB_VISITES", "Visites", m, a, "nombre de visites");
    // The label spells "dernière" while the presentation does not, which shows that the label is
    // read from <prose> rather than derived.
    ligne("DATE_DERNIERE_VISITE", "Date derniére visite", f, a, "date de dernière visite");
    ligne("JOUR_VISITE", "Jour de visite", m, a, "jour de visite");
    ligne("HEURE_ARRIVEE", "Heure d'arrivée", f, a, "heure d'arrivée");
    ligne("HEURE_DEPART", "Heure de départ", f, a, "heure de départ");
}

// libelleProse is the label actually used, whether it comes from <prose> or is derived from the
// presentation.
void TstGestionnaireChampsRecherches::sampleProse()
{
    QFETCH(QString, nom);
    QFETCH(QString, presentation);
    QFETCH(FieldDescriptor::Genre, genre);
    QFETCH(FieldDescriptor::Elision, elision);
    QFETCH(QString, prose);

    GestionnaireChampsRecherches g;
    QVERIFY2(g.loadFields(Echantillon), qPrintable(g.errorString()));
    const FieldDescriptor *d = g.getLesDescripteursChamps().value(nom);
    QVERIFY(d);
    QCOMPARE(d->presentation(), presentation);
    QCOMPARE(d->genre(), genre);
    QCOMPARE(d->elision(), elision);
    QCOMPARE(d->libelleProse(), prose);
}

// critereRecherche returns a new criterion that the caller owns, so each one is held in a
// unique_ptr and deleted at the end of its iteration.
void TstGestionnaireChampsRecherches::sampleCriteria()
{
    GestionnaireChampsRecherches g;
    QVERIFY2(g.loadFields(Echantillon), qPrintable(g.errorString()));
    const QStringList jours = {"Lundi", "Mardi", "Mercredi", "Jeudi",
                               "Vendredi", "Samedi", "Dimanche"};
    const QStringList mois = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                              "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

    for (const FieldDescriptor *d : g.getLesDescripteursChamps()) {
        const QByteArray ou = d->fieldName().toUtf8();
        std::unique_ptr<CritereRecherche> critere(d->critereRecherche());
        QVERIFY2(critere, ou.constData());
        // The criterion's kind must match the filtering type through the sortePourType table.
        QCOMPARE(sorte(critere.get()), sortePourType(d->typeFiltrage()));
        // The criterion refers to the manager's own descriptor object, not to a copy of it.
        QCOMPARE(&critere->fieldDescriptor(), d);
        // Only enumeration criteria have value lists to check; every other kind stops here.
        const auto *enumeration = dynamic_cast<const CritereEnum *>(critere.get());
        if (!enumeration)
            continue;
        // The day and month types ignore the file and supply fixed French lists, Monday first and
        // January first.
        if (d->typeFiltrage() == QLatin1String("FILTRAGE_ENUM(DOW)")) {
            QCOMPARE(enumeration->availableValues(), jours);
        } else if (d->typeFiltrage() == QLatin1String("FILTRAGE_ENUM(Month)")) {
            QCOMPARE(enumeration->availableValues(), mois);
        } else {
            // Any other enumeration takes its values from the file, so its list must not be empty.
            QVERIFY2(!d->valeursEnum().isEmpty(), ou.constData());
            QCOMPARE(enumeration->availableValues(), d->valeursEnum());
        }
    }
    const FieldDescriptor *type = g.getLesDescripteursChamps().value("TYPE_ABONNEMENT");
    QVERIFY(type);
    std::unique_ptr<CritereRecherche> critere(type->critereRecherche());
    // static_cast is valid here because the loop above has already passed TYPE_ABONNEMENT, a
    // FILTRAGE_ENUM field, through the dynamic_cast.
    QCOMPARE(static_cast<CritereEnum *>(critere.get())->availableValues(),
             QStringList({"Mensuel", "Trimestriel", "Annuel", "Séance"}));
}

// Each row is a file that must load with exactly one field, plus the expected descriptor and the
// expected subject and subject genre.
void TstGestionnaireChampsRecherches::acceptedEdgeCases_data()
{
    QTest::addColumn<QByteArray>("donnees");
    QTest::addColumn<FieldDescriptor>("attendu");
    QTest::addColumn<QString>("sujet");
    QTest::addColumn<FieldDescriptor::Genre>("genreSujet");

    // The descriptor that champ(U1, "X") produces with nothing added.
    FieldDescriptor minimal = descripteur(U1, "X", "Présentation", "FILTRAGE_CHAINE");
    QTest::newRow("only the required parts: defaults")
        << fichier(champ(U1, "X")) << minimal << "fiches" << FieldDescriptor::Feminin;

    // The expected subject stays "fiches" and feminine, so a genre given without a sujet leaves
    // the default pair unchanged.
    QTest::newRow("no XML declaration, no sujet but a genre")
        << QByteArray(QByteArray("<champs version='1' genre='masculin'>") + champ(U1, "X")
                      + "</champs>")
        << minimal << "fiches" << FieldDescriptor::Feminin;

    // A sujet made only of white space counts as absent.
    QTest::newRow("empty sujet") << fichier(champ(U1, "X"), "version=\"1\" sujet=\"  \"")
                                 << minimal << "fiches" << FieldDescriptor::Feminin;

    // A sujet given without a genre yields masculine, and the UTF-8 byte order mark before the
    // declaration is accepted.
    QTest::newRow("UTF-8 byte order mark")
        << QByteArray(QByteArray("\xEF\xBB\xBF")
                      + fichier(champ(U1, "X"), "version=\"1\" sujet=\"membres\""))
        << minimal << "membres" << FieldDescriptor::Masculin;

    {
        // Every element, in reverse order, with comments and processing
        // instructions between and inside them.
        const QByteArray xml = fichier(
            "<!-- avant --><champ elision=\"oui\" genre=\"féminin\" "
            "uuid=\"{A94E17D2-05C3-4F8A-B2D6-7C1E9F3A0B58}\">\n"
            " <valeurs><valeur>Un</valeur><!-- c --><valeur>Deux</valeur></valeurs>\n"
            " <prose>entrée du club</prose>\n"
            " <tableTemporaire>TMP</tableTemporaire>\n"
            " <select>SELECT 1</select>\n"
            " <tablesLiees><table>T1</table><?pi x?><table>T2</table></tablesLiees>\n"
            " <mailing>M</mailing>\n"
            " <where>W</where>\n"
            " <filtrage>FILTRAGE_ENUM</filtrage>\n"
            " <construction>C<!-- coupé -->D</construction>\n"
            " <infobulle>Bulle</infobulle>\n"
            " <presentation>Entrée</presentation>\n"
            " <nom>ENTREE</nom>\n"
            "</champ><?traitement rien?>\n",
            "sujet=\"inscrites\" genre=\"feminin\" version=\"1\"");
        // The file writes the uuid in upper case while U2 is lower case, so identifiers are
        // compared as parsed values and not as text. The root's "feminin" and the field's
        // "féminin" are both accepted.
        FieldDescriptor d = descripteur(U2, "ENTREE", "Entrée", "FILTRAGE_ENUM");
        d.setTooltip("Bulle");
        // A comment inside <construction> splits the text, and the pieces "C" and "D" are joined
        // back together.
        d.setConstruction("CD");
        d.setWhere("W");
        d.setMailing("M");
        d.setTablesLiees({"T1", "T2"});
        d.setSelectPourCreation("SELECT 1");
        d.setNomTableTemp("TMP");
        d.setLibelleProse("entrée du club");
        d.setValeursEnum({"Un", "Deux"});
        d.setGenre(FieldDescriptor::Feminin);
        d.setElision(FieldDescriptor::AvecElision);
        QTest::newRow("every element, any order, upper-case uuid")
            << xml << d << "inscrites" << FieldDescriptor::Feminin;
    }
    {
        // Names and labels lose the white space around them; free texts and
        // values keep theirs, line breaks included.
        const QByteArray xml = fichier(
            "<champ uuid=\"" + QByteArray(U1) + "\" elision=\"non\">\n"
            " <nom>\n   NOM \t</nom>\n <presentation>  Nom  </presentation>\n"
            " <filtrage> FILTRAGE_ENUM </filtrage>\n <prose>  nom de famille </prose>\n"
            " <infobulle>\n  Deux\n  lignes\n </infobulle>\n"
            " <construction>  A  </construction>\n"
            " <tablesLiees><table> T </table></tablesLiees>\n"
            " <valeurs><valeur> Mensuel </valeur><valeur>Mensuel</valeur></valeurs>\n"
            "</champ>\n");
        // nom, presentation, filtrage and prose are trimmed. " Mensuel " and "Mensuel" therefore
        // stay distinct values and do not trip the repeated-value check. elision="non" gives
        // SansElision.
        FieldDescriptor d = descripteur(U1, "NOM", "Nom", "FILTRAGE_ENUM");
        d.setLibelleProse("nom de famille");
        d.setTooltip("\n  Deux\n  lignes\n ");
        d.setConstruction("  A  ");
        d.setTablesLiees({" T "});
        d.setValeursEnum({" Mensuel ", "Mensuel"});
        d.setElision(FieldDescriptor::SansElision);
        QTest::newRow("white space") << xml << d << "fiches" << FieldDescriptor::Feminin;
    }
    {
        // Expects the predefined entities and the decimal and hexadecimal character references to
        // be decoded, and the CDATA content to be kept as written, including "]]" after the
        // section ends.
        FieldDescriptor d = minimal;
        d.setConstruction("a < b && c > \"d\" 'é' €");
        d.setWhere("<b>texte</b> & ]]");
        QTest::newRow("entities, character references, CDATA")
            << fichier(champ(U1, "X",
                             "<construction>a &lt; b &amp;&amp; c &gt; &quot;d&quot; &apos;&#233;"
                             "&apos; &#x20AC;</construction>"
                             "<where><![CDATA[<b>texte</b> & ]]>]]</where>"))
            << d << "fiches" << FieldDescriptor::Feminin;
    }
    {
        // Both <table/> and <table></table> give an empty string, kept in its position.
        FieldDescriptor d = minimal;
        d.setTablesLiees({"A", "", "B", ""});
        QTest::newRow("empty tables kept in order")
            << fichier(champ(U1, "X",
                             "<tablesLiees><table>A</table><table/><table>B</table>"
                             "<table></table></tablesLiees>"))
            << d << "fiches" << FieldDescriptor::Feminin;
        // A self-closing <tablesLiees/> and a <valeurs> holding only white space both give empty
        // lists, and nothing is refused as an empty value.
        FieldDescriptor vide = descripteur(U1, "X", "P", "FILTRAGE_ENUM");
        QTest::newRow("empty lists")
            << fichier("<champ uuid=\"" + QByteArray(U1)
                       + "\"><nom>X</nom><presentation>P</presentation>"
                         "<filtrage>FILTRAGE_ENUM</filtrage><tablesLiees/><valeurs> </valeurs>"
                         "</champ>")
            << vide << "fiches" << FieldDescriptor::Feminin;
    }
    {
        // Filtering types are free text: an unknown one loads, values and all.
        FieldDescriptor d = descripteur(U1, "COULEUR", "Couleur", "FILTRAGE_COULEUR");
        // The values load even though the type is unknown, and acceptedEdgeCases then expects no
        // criterion for it.
        d.setValeursEnum({"Rouge", "Vert"});
        QTest::newRow("unknown filtering type")
            << fichier("<champ uuid=\"" + QByteArray(U1)
                       + "\"><nom>COULEUR</nom><presentation>Couleur</presentation>"
                         "<filtrage>FILTRAGE_COULEUR</filtrage><valeurs><valeur>Rouge</valeur>"
                         "<valeur>Vert</valeur></valeurs></champ>")
            << d << "fiches" << FieldDescriptor::Feminin;
    }
    {
        // The declared encoding is honoured: the reader is fed bytes.
        FieldDescriptor d = descripteur(U1, "X", "Présentation", "FILTRAGE_CHAINE");
        d.setTooltip("Âge révolu");
        QByteArray latin1 = fichier(champ(U1, "X", "<infobulle>Âge révolu</infobulle>"),
                                    "version=\"1\" sujet=\"adhérents\"");
        // Only the declaration is changed at this point; the next lines turn the UTF-8 bytes into
        // Latin-1 so the bytes match the declaration.
        latin1.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
        QStringEncoder versLatin1(QStringEncoder::Latin1);
        QStringDecoder depuisUtf8(QStringDecoder::Utf8);
        const QString texteLatin1 = depuisUtf8(latin1);
        latin1 = versLatin1(texteLatin1);
        // Checks that the conversion really happened and no UTF-8 lead byte for the accented
        // letters is left.
        QVERIFY(!latin1.contains("\xC3"));
        QTest::newRow("ISO-8859-1") << latin1 << d << "adhérents" << FieldDescriptor::Masculin;

        // Little-endian UTF-16 with a byte order mark, after the declaration has been changed to
        // say UTF-16.
        QStringEncoder versUtf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        const QString texteUtf16 = depuisUtf8(
            fichier(champ(U1, "X", "<infobulle>Âge révolu</infobulle>"),
                    "version=\"1\" sujet=\"adhérents\"")
                .replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\""));
        const QByteArray utf16 = versUtf16(texteUtf16);
        QTest::newRow("UTF-16") << utf16 << d << "adhérents" << FieldDescriptor::Masculin;
    }
}

// Loads the row's bytes, requires exactly one field, and compares it in full before checking the
// manager-level values.
void TstGestionnaireChampsRecherches::acceptedEdgeCases()
{
    QFETCH(QByteArray, donnees);
    QFETCH(FieldDescriptor, attendu);
    QFETCH(QString, sujet);
    QFETCH(FieldDescriptor::Genre, genreSujet);

    GestionnaireChampsRecherches g;
    QVERIFY2(charger(g, donnees), qPrintable(g.errorString()));
    QVERIFY(g.errorString().isEmpty());
    QCOMPARE(g.getLesDescripteursChamps().size(), 1);
    const FieldDescriptor *lu = g.getLesDescripteursChamps().first();
    comparer(*lu, attendu);
    // comparer's failures return only from comparer, so this stops the test before the checks
    // below run on a descriptor already known to be wrong.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lu->gestionnaire(), &g);
    // identifiant is QUuid::toString's braced lower-case form, even when the file wrote the uuid
    // in upper case.
    QCOMPARE(lu->identifiant(), attendu.getUuid().toString());
    QCOMPARE(g.sujet(), sujet);
    QCOMPARE(g.genreSujet(), genreSujet);
    std::unique_ptr<CritereRecherche> critere(lu->critereRecherche());
    // critereRecherche returns null exactly when the type has no entry in sortePourType, as with
    // FILTRAGE_COULEUR.
    QCOMPARE(critere == nullptr, sortePourType(lu->typeFiltrage()) == QLatin1String("?"));
}

// Each row is a file that must be refused. motif is a fragment of the French error message, which
// refusedFiles looks for with contains().
void TstGestionnaireChampsRecherches::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("donnees");
    QTest::addColumn<QString>("motif"); // part of the reason given

    const QByteArray bon = champ(U1, "X");
    const QByteArray echantillon = lireEchantillon();

    // Empty, blank, comment-only and truncated inputs all fail with the same "empty or incomplete"
    // reason.
    QTest::newRow("empty") << QByteArray() << "vide ou incomplet";
    QTest::newRow("blank") << QByteArray(" \n\t ") << "vide ou incomplet";
    QTest::newRow("a comment only") << QByteArray("<!-- rien -->") << "vide ou incomplet";
    QTest::newRow("not XML") << QByteArray("NOM;Nom;FILTRAGE_CHAINE\n") << "bien formé";
    QTest::newRow("sample cut in half") << echantillon.left(echantillon.size() / 2)
                                        << "vide ou incomplet";
    QTest::newRow("sample without its last byte") << echantillon.chopped(2)
                                                  << "vide ou incomplet";
    QTest::newRow("mismatched tags") << fichier("<champ uuid=\"" + QByteArray(U1)
                                                + "\"><nom>X</presentation></champ>")
                                     << "bien formé";
    // Byte errors, undeclared entities, content after the root and duplicated attributes are all
    // reported as not well formed.
    QTest::newRow("invalid UTF-8") << fichier(champ(U1, "\xC3\x28")) << "bien formé";
    // &nbsp; is not one of XML's predefined entities, and DOCTYPEs are refused, so there is no way
    // to declare it.
    QTest::newRow("undeclared entity") << fichier(champ(U1, "&nbsp;")) << "bien formé";
    QTest::newRow("second root") << QByteArray(fichier(bon) + "<champs version=\"1\"/>")
                                 << "bien formé";
    QTest::newRow("text after the root") << QByteArray(fichier(bon) + "fin") << "bien formé";
    QTest::newRow("duplicated attribute") << fichier(bon, "version=\"1\" version=\"1\"")
                                          << "bien formé";

    // The root must be exactly <champs>, with no namespace.
    QTest::newRow("wrong root") << QByteArray("<fields version=\"1\"/>") << "racine";
    QTest::newRow("root in a namespace")
        << QByteArray("<champs xmlns=\"urn:club\" version=\"1\"/>") << "espace de noms";
    QTest::newRow("no version") << fichier(bon, "sujet=\"adhérents\"") << "manque";
    // Only the exact text "1" is accepted as a version; "2", "1.0" and "" are all reported as
    // unknown.
    QTest::newRow("version 2") << fichier(bon, "version=\"2\"") << "inconnue";
    QTest::newRow("version 1.0") << fichier(bon, "version=\"1.0\"") << "inconnue";
    QTest::newRow("empty version") << fichier(bon, "version=\"\"") << "inconnue";
    // Root attributes other than version, sujet and genre are refused.
    QTest::newRow("unknown root attribute") << fichier(bon, "version=\"1\" langue=\"fr\"")
                                            << "attribut inconnu";
    QTest::newRow("bad root genre") << fichier(bon, "version=\"1\" sujet=\"x\" genre=\"neutre\"")
                                    << "genre";

    QTest::newRow("unknown element in root") << fichier(bon + "<groupe/>")
                                             << "élément inconnu <groupe>";
    QTest::newRow("text in root") << fichier(bon + "NOM") << "texte inattendu";
    QTest::newRow("unknown element in field") << fichier(champ(U1, "X", "<couleur>R</couleur>"))
                                              << "élément inconnu <couleur>";
    QTest::newRow("element in a namespace")
        << fichier(champ(U1, "X", "<x:where xmlns:x=\"urn:a\">W</x:where>"))
        << "espace de noms";
    QTest::newRow("default namespace in a field")
        << fichier(champ(U1, "X", "<where xmlns=\"urn:a\">W</where>")) << "espace de noms";
    QTest::newRow("namespace on a value")
        << fichier(champ(U1, "X", "<tablesLiees><t:table xmlns:t=\"urn:a\">A</t:table>"
                                  "</tablesLiees>"))
        << "espace de noms";
    QTest::newRow("text in field") << fichier(champ(U1, "X", "texte")) << "texte inattendu";
    // The name string carries markup, so <nom> contains a child element, which is refused.
    QTest::newRow("element in a text") << fichier(champ(U1, "X<b>gras</b>"))
                                       << "inattendu dans <nom>";
    QTest::newRow("attribute on a text") << fichier(champ(U1, "X", "<where lang=\"fr\">W</where>"))
                                         << "attribut inconnu";
    // The xml:lang attribute is refused too, because fields accept only their own attributes.
    QTest::newRow("unknown field attribute")
        << fichier(champ(U1, "X", QByteArray(), " xml:lang=\"fr\"")) << "attribut inconnu";
    // An element may appear only once in a field, and that includes the required ones.
    QTest::newRow("repeated element") << fichier(champ(U1, "X", "<where>A</where><where>B</where>"))
                                      << "deux fois dans le même";
    QTest::newRow("repeated required element")
        << fichier(champ(U1, "X", "<nom>Y</nom>")) << "deux fois dans le même";

    QTest::newRow("no uuid") << fichier("<champ><nom>X</nom><presentation>P</presentation>"
                                        "<filtrage>FILTRAGE_CHAINE</filtrage></champ>")
                             << "manque";
    // Only the braced 36-character form is accepted: braces required, nothing before or after,
    // hexadecimal digits only.
    const char *mauvais[] = {"",
                             "pas-un-uuid",
                             "3f2b8c41-7d0e-4a6b-9c15-2e8f0a7d4b61",
                             "{3f2b8c41-7d0e-4a6b-9c15-2e8f0a7d4b61",
                             "{3f2b8c41-7d0e-4a6b-9c15-2e8f0a7d4b61}x",
                             " {3f2b8c41-7d0e-4a6b-9c15-2e8f0a7d4b61}",
                             "{3f2b8c41-7d0e-4a6b-9c15-2e8f0a7d4b6g}",
                             "(3f2b8c41-7d0e-4a6b-9c15-2e8f0a7d4b61)",
                             "{00000000-0000-0000-0000-000000000000}"};
    // The row name includes the uuid text, so each row has a distinct name.
    for (const char *uuid : mauvais)
        QTest::newRow(qPrintable(QStringLiteral("uuid '%1'").arg(QLatin1String(uuid))))
            << fichier(champ(uuid, "X")) << "uuid valide";
    // Repeated uuids are caught even when the two spellings differ only in letter case.
    QTest::newRow("duplicated uuid") << fichier(champ(U1, "X") + champ(U1, "Y")) << "l'uuid";
    QTest::newRow("duplicated uuid, other case")
        << fichier(champ(U1, "X") + champ("{3F2B8C41-7D0E-4A6B-9C15-2E8F0A7D4B61}", "Y"))
        << "l'uuid";
    QTest::newRow("duplicated name") << fichier(champ(U1, "X") + champ(U2, "X")) << "le nom";
    // Names are compared after trimming, so " X\n" collides with "X".
    QTest::newRow("duplicated name, white space")
        << fichier(champ(U1, "X") + champ(U2, " X\n")) << "le nom";

    // A field opening with no child elements yet, so each row can leave out a different required
    // element.
    const QByteArray debut = "<champ uuid=\"" + QByteArray(U1) + "\">";
    QTest::newRow("no nom") << fichier(debut + "<presentation>P</presentation>"
                                       "<filtrage>FILTRAGE_CHAINE</filtrage></champ>")
                            << "<nom> manque";
    QTest::newRow("no presentation") << fichier(debut + "<nom>X</nom>"
                                                "<filtrage>FILTRAGE_CHAINE</filtrage></champ>")
                                     << "<presentation> manque";
    QTest::newRow("no filtrage") << fichier(debut + "<nom>X</nom><presentation>P</presentation>"
                                            "</champ>")
                                 << "<filtrage> manque";
    // A required element that is blank after trimming is refused as empty.
    QTest::newRow("blank nom") << fichier(champ(U1, " \n ")) << "<nom> est vide";
    QTest::newRow("blank presentation")
        << fichier(debut + "<nom>X</nom><presentation> </presentation>"
                   "<filtrage>FILTRAGE_CHAINE</filtrage></champ>")
        << "<presentation> est vide";
    QTest::newRow("blank filtrage") << fichier(debut + "<nom>X</nom><presentation>P</presentation>"
                                               "<filtrage/></champ>")
                                    << "<filtrage> est vide";

    // Only lower-case genre values are accepted; the accent is optional, as acceptedEdgeCases
    // shows.
    QTest::newRow("genre neutre") << fichier(champ(U1, "X", {}, " genre=\"neutre\"")) << "genre";
    QTest::newRow("genre with a capital") << fichier(champ(U1, "X", {}, " genre=\"Feminin\""))
                                          << "genre";
    QTest::newRow("elision peut-être") << fichier(champ(U1, "X", {}, " elision=\"peut-être\""))
                                       << "élision";
    QTest::newRow("empty elision") << fichier(champ(U1, "X", {}, " elision=\"\"")) << "élision";

    // Builds a field of the given filtering type whose <valeurs> holds the given raw markup.
    auto enumeration = [&](const char *type, const QByteArray &valeurs) {
        return fichier(debut + "<nom>X</nom><presentation>P</presentation><filtrage>" + type
                       + "</filtrage><valeurs>" + valeurs + "</valeurs></champ>");
    };
    QTest::newRow("repeated value")
        << enumeration("FILTRAGE_ENUM", "<valeur>A</valeur><valeur>B</valeur><valeur>A</valeur>")
        << "deux fois dans <valeurs>";
    QTest::newRow("empty value") << enumeration("FILTRAGE_ENUM", "<valeur>A</valeur><valeur/>")
                                 << "valeur vide";
    // Values are refused on non-enumeration types and on the day and month types, whose lists are
    // fixed.
    QTest::newRow("values of a date") << enumeration("FILTRAGE_DATE", "<valeur>A</valeur>")
                                      << "pas de sens";
    QTest::newRow("values of the days")
        << enumeration("FILTRAGE_ENUM(DOW)", "<valeur>Lundi</valeur>") << "pas de sens";
    QTest::newRow("values of the months")
        << enumeration("FILTRAGE_ENUM(Month)", "<valeur>Mai</valeur>") << "pas de sens";
    QTest::newRow("unknown element in values")
        << enumeration("FILTRAGE_ENUM", "<val>A</val>") << "élément inconnu <val>";
    QTest::newRow("unknown element in tables")
        << fichier(champ(U1, "X", "<tablesLiees><tables>A</tables></tablesLiees>"))
        << "élément inconnu <tables>";
    QTest::newRow("text in tables")
        << fichier(champ(U1, "X", "<tablesLiees>A<table>B</table></tablesLiees>"))
        << "texte inattendu";
    QTest::newRow("element in a table")
        << fichier(champ(U1, "X", "<tablesLiees><table><b>A</b></table></tablesLiees>"))
        << "inattendu dans <table>";

    // Entity declarations: refused before anything is expanded.
    QByteArray bombe = "<?xml version=\"1.0\"?>\n<!DOCTYPE champs [\n<!ENTITY a0 \"hahaha\">\n";
    // Each a_i refers to a_(i-1) ten times, so a11 would expand to 10^11 copies of the six-letter
    // a0, 6×10^11 characters in all. The expected reason, "DTD", shows the file is refused before
    // any expansion.
    for (int i = 1; i < 12; ++i)
        bombe += QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;"
                                "&a%2;\">\n")
                     .arg(i)
                     .arg(i - 1)
                     .toLatin1();
    bombe += "]>\n<champs version=\"1\">" + champ(U1, "&a11;") + "</champs>\n";
    QTest::newRow("entity expansion bomb") << bombe << "DTD";
    QTest::newRow("external entity")
        << QByteArray(QByteArray("<!DOCTYPE champs [<!ENTITY x SYSTEM "
                                 "\"file:///etc/passwd\">]><champs version=\"1\">")
                      + champ(U1, "&x;") + "</champs>")
        << "DTD";
    // A DOCTYPE with no declarations at all is refused too, so the rule applies to any DOCTYPE.
    QTest::newRow("plain DOCTYPE") << QByteArray("<!DOCTYPE champs><champs version=\"1\"/>")
                                   << "DTD";
}

// A descriptor is added before the load, so the test also proves that a refused file leaves the
// manager empty instead of keeping earlier content.
void TstGestionnaireChampsRecherches::refusedFiles()
{
    QFETCH(QByteArray, donnees);
    QFETCH(QString, motif);

    GestionnaireChampsRecherches g;
    FieldDescriptor avant = descripteur(U2, "AVANT", "Avant", "FILTRAGE_CHAINE");
    QVERIFY(g.ajouterChamp(avant));

    QVERIFY(!charger(g, donnees));
    QVERIFY(g.getLesDescripteursChamps().isEmpty());
    // Nothing from the part of the file read before the error is kept.
    QVERIFY(!g.fieldDescriptor(QUuid::fromString(QLatin1String(U1))));
    QVERIFY(!g.fieldDescriptor(QUuid::fromString(QLatin1String(U2))));
    QVERIFY2(g.errorString().contains(motif), qPrintable(g.errorString()));
}

// Each row is a file just inside or just outside a limit, and accepte tells which.
void TstGestionnaireChampsRecherches::limits_data()
{
    QTest::addColumn<QByteArray>("donnees");
    QTest::addColumn<bool>("accepte");

    // n fields with fresh random uuids and the names "0" to "n-1". About 160 bytes are reserved
    // per field.
    auto champs = [](int n) {
        QByteArray xml;
        xml.reserve(n * 160);
        for (int i = 0; i < n; ++i) {
            const QByteArray uuid = QUuid::createUuid().toByteArray();
            xml += champ(uuid.constData(), QByteArray::number(i).constData());
        }
        return fichier(xml);
    };
    // At most 10 000 fields are accepted.
    QTest::newRow("10 000 fields") << champs(10000) << true;
    QTest::newRow("10 001 fields") << champs(10001) << false;

    const qsizetype mio = 1024 * 1024;
    // n-1 letters followed by "é" make n characters but n+1 bytes. For mio that is 1 048 576
    // characters in 1 048 577 bytes, which is accepted.
    auto texte = [](qsizetype n) {
        return fichier(champ(U1, "X", "<infobulle>" + QByteArray(n - 1, 'a') + "é</infobulle>"));
    };
    // Counted in characters, not bytes: "é" takes two bytes.
    QTest::newRow("text of 1 MiB") << texte(mio) << true;
    // 1 048 577 characters, one past the limit.
    QTest::newRow("text of 1 MiB + 1") << texte(mio + 1) << false;
    // 524 288 + 524 288 + 1 = 1 048 577 characters split by a comment and a CDATA section, and
    // still refused, so the limit applies to the joined text.
    QTest::newRow("text of 1 MiB + 1 in pieces")
        << fichier(champ(U1, "X",
                         "<select>" + QByteArray(mio / 2, 'a') + "<!-- -->"
                             + QByteArray(mio / 2, 'b') + "<![CDATA[c]]></select>"))
        << false;
    // Attribute values fall under the same 1 MiB limit.
    QTest::newRow("attribute of 1 MiB + 1")
        << fichier(champ(U1, "X"), "version=\"1\" sujet=\"" + QByteArray(mio + 1, 's') + "\"")
        << false;

    // The values "0" to "valeurs-1" are all distinct and empty tables are allowed, so only the
    // number of entries can cause a refusal.
    auto entrees = [](int tables, int valeurs) {
        QByteArray t, v;
        for (int i = 0; i < tables; ++i)
            t += "<table/>";
        for (int i = 0; i < valeurs; ++i)
            v += "<valeur>" + QByteArray::number(i) + "</valeur>";
        return fichier("<champ uuid=\"" + QByteArray(U1)
                       + "\"><nom>X</nom><presentation>P</presentation>"
                         "<filtrage>FILTRAGE_ENUM</filtrage><tablesLiees>"
                       + t + "</tablesLiees><valeurs>" + v + "</valeurs></champ>");
    };
    // 40 000 tables plus 60 000 values; the next row's single extra table is refused, so the two
    // lists count towards one shared total.
    QTest::newRow("100 000 entries") << entrees(40000, 60000) << true;
    QTest::newRow("100 001 entries") << entrees(40001, 60000) << false;
}

// A load succeeds exactly when it yields fields and leaves no error string.
void TstGestionnaireChampsRecherches::limits()
{
    QFETCH(QByteArray, donnees);
    QFETCH(bool, accepte);

    GestionnaireChampsRecherches g;
    QCOMPARE(charger(g, donnees), accepte);
    QCOMPARE(g.getLesDescripteursChamps().isEmpty(), !accepte);
    QCOMPARE(g.errorString().isEmpty(), accepte);
}

// One manager is reused on purpose, so each failing load has to set its own error message.
void TstGestionnaireChampsRecherches::oversizedEndlessAndFailingDevices()
{
    GestionnaireChampsRecherches g;

    FluxSansFin sansFin;
    QVERIFY(!g.loadFields(&sansFin));
    // The message gives the limit as "32 Mio" with a non-breaking space.
    QVERIFY2(g.errorString().contains(QStringLiteral("32\u00A0Mio")), qPrintable(g.errorString()));
    // Stopped at the limit, not long after it.
    QVERIFY(sansFin.fournis > 32 * 1024 * 1024);
    // The reader may go at most 1 MiB past the 32 MiB limit before stopping.
    QVERIFY(sansFin.fournis <= 32 * 1024 * 1024 + 1024 * 1024);

    // A file that says its size is refused without being read.
    QByteArray enorme(32 * 1024 * 1024 + 1, ' ');
    QBuffer tampon(&enorme);
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    QVERIFY(!g.loadFields(&tampon));
    QVERIFY2(g.errorString().contains(QStringLiteral("32\u00A0Mio")), qPrintable(g.errorString()));
    // Position 0 shows that nothing was read before the refusal.
    QCOMPARE(tampon.pos(), qint64(0));

    // The manager must pass on the device's own error text.
    FluxEnPanne panne(lireEchantillon().left(3000));
    QVERIFY(!g.loadFields(&panne));
    QVERIFY2(g.errorString().contains(QStringLiteral("support débranché")),
             qPrintable(g.errorString()));
    QVERIFY(g.getLesDescripteursChamps().isEmpty());

    // A QBuffer that was never opened must be refused with a message.
    QBuffer ferme;
    QVERIFY(!g.loadFields(&ferme));
    QVERIFY(!g.errorString().isEmpty());
    // The cast selects the device overload of loadFields.
    QVERIFY(!g.loadFields(static_cast<QIODevice *>(nullptr)));
    QVERIFY(!g.errorString().isEmpty());
}

// Uses a path under the test data directory that must not exist; the error message has to name
// that path.
void TstGestionnaireChampsRecherches::missingFile()
{
    GestionnaireChampsRecherches g;
    const QString chemin = QStringLiteral(TESTDATA_DIR "/fields-absent.xml");
    QVERIFY(!QFile::exists(chemin));
    QVERIFY(!g.loadFields(chemin));
    QVERIFY(g.getLesDescripteursChamps().isEmpty());
    QVERIFY2(g.errorString().contains(chemin), qPrintable(g.errorString()));
}

// Holds on to descriptors, a criterion and a query from the first load, then checks that a failed
// reload leaves them readable while the manager no longer lists or finds them.
void TstGestionnaireChampsRecherches::failedLoadKeepsEarlierDescriptorsAlive()
{
    GestionnaireChampsRecherches g;
    QVERIFY(g.loadFields(Echantillon));
    const FieldDescriptor *nom = g.getLesDescripteursChamps().value("NOM");
    const FieldDescriptor *jour = g.getLesDescripteursChamps().value("JOUR_VISITE");
    QVERIFY(nom && jour);
    const QUuid uuidNom = nom->getUuid();
    std::unique_ptr<CritereRecherche> critere(jour->critereRecherche());
    // Here the query is deleted by unique_ptr rather than through release().
    std::unique_ptr<QuerySearch> recherche(g.instancierQuery("R", "D", "id"));
    // The requested field keeps a pointer to the NOM descriptor, which is read again after the
    // failed load.
    recherche->setRequestedFields({g.activableField(nom->identifiant(), true)});

    // The wrong root makes the load fail.
    QVERIFY(!charger(g, fichier("<inconnu/>")));
    QVERIFY(g.getLesDescripteursChamps().isEmpty());
    QVERIFY(!g.fieldDescriptor(uuidNom));
    // Still alive: read them (AddressSanitizer watches).
    QCOMPARE(nom->fieldName(), QStringLiteral("NOM"));
    QCOMPARE(nom->presentation(), QStringLiteral("Nom"));
    QCOMPARE(critere->fieldDescriptor().presentation(), QStringLiteral("Jour de visite"));
    QCOMPARE(recherche->requestedFields().first().fieldDescriptor()->tooltip(),
             QStringLiteral("Nom de famille de l'adhérent."));

    // Loading again makes new descriptors; the old ones stay as they were.
    QVERIFY(g.loadFields(Echantillon));
    const FieldDescriptor *nouveau = g.fieldDescriptor(uuidNom);
    QVERIFY(nouveau);
    // A new object with the same values as the old one.
    QVERIFY(nouveau != nom);
    QCOMPARE(*nouveau, *nom);
    // The old criterion still reads the old descriptor, which has not changed.
    QCOMPARE(critere->fieldDescriptor().fieldName(), QStringLiteral("JOUR_VISITE"));
}

// Each good load replaces all fields and resets sujet and genre to what the new root gives, or to
// their defaults.
void TstGestionnaireChampsRecherches::goodLoadReplacesFields()
{
    GestionnaireChampsRecherches g;
    QVERIFY(g.loadFields(Echantillon));
    QVERIFY(charger(g, fichier(champ(U1, "A") + champ(U2, "B"))));
    QCOMPARE(g.getLesDescripteursChamps().keys(), QStringList({"A", "B"}));
    QCOMPARE(g.sujet(), QStringLiteral("fiches"));
    QCOMPARE(g.genreSujet(), FieldDescriptor::Feminin);
    // The sample's NOM identifier is no longer found after the replacement.
    QVERIFY(!g.fieldDescriptor(QStringLiteral("{9585ce55-c5fe-4d8e-a41f-5e1b2ce93bac}")));
    // File order does not matter: the map is by name.
    QVERIFY(charger(g, fichier(champ(U1, "Z") + champ(U2, "M"),
                               "version=\"1\" sujet=\"membres\"")));
    QCOMPARE(g.getLesDescripteursChamps().keys(), QStringList({"M", "Z"}));
    QCOMPARE(g.fieldDescriptor(QUuid::fromString(QLatin1String(U1)))->fieldName(),
             QStringLiteral("Z"));
    QCOMPARE(g.sujet(), QStringLiteral("membres"));
    QCOMPARE(g.genreSujet(), FieldDescriptor::Masculin);
    // A file without fields is valid, and empties the manager.
    QVERIFY(charger(g, "<champs version=\"1\"/>"));
    QVERIFY(g.getLesDescripteursChamps().isEmpty());
    QVERIFY(g.errorString().isEmpty());
}

// Every field can be found both through its identifier string and through its QUuid.
void TstGestionnaireChampsRecherches::lookups()
{
    GestionnaireChampsRecherches g;
    QVERIFY(g.loadFields(Echantillon));
    for (FieldDescriptor *d : g.getLesDescripteursChamps()) {
        QCOMPARE(g.fieldDescriptor(d->identifiant()), d);
        QCOMPARE(g.fieldDescriptor(d->getUuid()), d);
    }
    // The sample stores this identifier in lower case, so string look-ups must compare parsed
    // values and not text.
    QCOMPARE(g.fieldDescriptor(QStringLiteral("{2CBD89FB-A43E-4A5F-AD15-32638B4D2C9E}"))
                 ->fieldName(),
             QStringLiteral("JOUR_VISITE"));
    QVERIFY(!g.fieldDescriptor(QStringLiteral("{7b1d5c3e-9f20-4e6a-8c4b-1a2d3e4f5a6b}")));
    QVERIFY(!g.fieldDescriptor(QUuid::fromString(u"{7b1d5c3e-9f20-4e6a-8c4b-1a2d3e4f5a6b}")));
    QVERIFY(!g.fieldDescriptor(QString()));
    // A field name is not an identifier.
    QVERIFY(!g.fieldDescriptor(QStringLiteral("NOM")));
    QVERIFY(!g.fieldDescriptor(QUuid()));
}

// Checks that look-ups read each descriptor's current uuid, whether it is changed in place or
// overwritten by assigning a copy.
void TstGestionnaireChampsRecherches::lookupsFollowIdentifierChanges()
{
    GestionnaireChampsRecherches g;
    QVERIFY(g.loadFields(Echantillon));
    FieldDescriptor *nom = g.getLesDescripteursChamps().value(QStringLiteral("NOM"));
    QVERIFY(nom);
    const QUuid ancien = nom->getUuid();
    const QUuid nouveau = QUuid::fromString(u"{0f0e0d0c-0b0a-4909-8807-060504030201}");

    // A host edits a live descriptor: the look-ups follow at once.
    nom->setUuid(nouveau);
    QCOMPARE(g.fieldDescriptor(nouveau), nom);
    QVERIFY(!g.fieldDescriptor(ancien));
    // activableField resolves the field through the same look-up.
    QCOMPARE(g.activableField(nom->identifiant(), true).fieldDescriptor(), nom);

    // So does a copy written back, as an editing dialog does.
    FieldDescriptor copie(*nom);
    copie.setUuid(ancien);
    QCOMPARE(g.fieldDescriptor(nouveau), nom); // the copy is not the manager's
    *nom = copie;
    QCOMPARE(g.fieldDescriptor(ancien), nom);
    QVERIFY(!g.fieldDescriptor(nouveau));

    // An identifier taken from another field: the first by field name is found.
    FieldDescriptor *autre = nullptr;
    // Takes the first field in map order that is not NOM.
    for (FieldDescriptor *d : g.getLesDescripteursChamps()) {
        if (d != nom) {
            autre = d;
            break;
        }
    }
    QVERIFY(autre);
    autre->setUuid(ancien);
    FieldDescriptor *premier = nullptr;
    // Whichever of the two comes first in map order, that is by field name, is the one the look-up
    // must return.
    for (FieldDescriptor *d : g.getLesDescripteursChamps()) {
        if (d == nom || d == autre) {
            premier = d;
            break;
        }
    }
    QCOMPARE(g.fieldDescriptor(ancien), premier);

    // A placeholder is never one of the fields, whatever their identifiers.
    const QUuid inconnu = QUuid::fromString(u"{7b1d5c3e-9f20-4e6a-8c4b-1a2d3e4f5a6b}");
    // A placeholder is created for an identifier that no field has.
    QVERIFY(g.substitut(inconnu, QStringLiteral("FILTRAGE_BOOLEEN")));
    QVERIFY(!g.fieldDescriptor(inconnu));
}

// Checks what substitut returns for an unknown identifier, and that placeholders stay out of every
// field look-up.
void TstGestionnaireChampsRecherches::placeholders()
{
    GestionnaireChampsRecherches g;
    QVERIFY(g.loadFields(Echantillon));
    const QUuid inconnu = QUuid::fromString(u"{7b1d5c3e-9f20-4e6a-8c4b-1a2d3e4f5a6b}");
    const qsizetype avant = g.getLesDescripteursChamps().size();

    const FieldDescriptor *s = g.substitut(inconnu, "FILTRAGE_DATE", "Date de radiation");
    QVERIFY(s);
    QVERIFY(s->estSubstitut());
    QCOMPARE(s->getUuid(), inconnu);
    QCOMPARE(s->typeFiltrage(), QStringLiteral("FILTRAGE_DATE"));
    // The presentation must include the given label and may add text around it.
    QVERIFY(s->presentation().contains(QStringLiteral("Date de radiation")));
    // A second call with the same uuid returns the same object, even without a label, so
    // substituts() lists it only once.
    QCOMPARE(g.substitut(inconnu, "FILTRAGE_DATE"), s);
    QCOMPARE(g.substituts(), QList<const FieldDescriptor *>({s}));

    // Creating a placeholder does not add anything to the field map.
    QCOMPARE(g.getLesDescripteursChamps().size(), avant);
    for (const FieldDescriptor *d : g.getLesDescripteursChamps())
        QVERIFY(d != s);
    QVERIFY(!g.fieldDescriptor(inconnu));
    QVERIFY(!g.fieldDescriptor(s->identifiant()));
    // A placeholder cannot be turned into an activable field.
    QVERIFY(!g.activableField(s->identifiant(), true).isValid());

    const FieldDescriptor *nom = g.getLesDescripteursChamps().value("NOM");
    // No placeholder is created for a uuid that a real field has, nor for the null uuid.
    QVERIFY(!g.substitut(nom->getUuid(), "FILTRAGE_CHAINE"));
    QVERIFY(!g.substitut(QUuid(), "FILTRAGE_CHAINE"));
}

// An empty nom means no field should be found; selected and asc vary so that both values of each
// are covered.
void TstGestionnaireChampsRecherches::activableAndOrderedFields_data()
{
    QTest::addColumn<QString>("identifiant");
    QTest::addColumn<QString>("nom"); // empty: unknown field
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("asc");

    QTest::newRow("known, selected, ascending")
        << "{9585ce55-c5fe-4d8e-a41f-5e1b2ce93bac}" << "NOM" << true << true;
    QTest::newRow("known, not selected, descending")
        << "{6cc7957e-27e1-4b16-a7b9-be08b376aa92}" << "NB_VISITES" << false << false;
    // A well-formed uuid that is not in the sample.
    QTest::newRow("unknown") << "{7b1d5c3e-9f20-4e6a-8c4b-1a2d3e4f5a6b}" << "" << true << false;
    QTest::newRow("not an identifier") << "NOM" << "" << false << true;
    QTest::newRow("empty") << "" << "" << true << true;
}

void TstGestionnaireChampsRecherches::activableAndOrderedFields()
{
    QFETCH(QString, identifiant);
    QFETCH(QString, nom);
    QFETCH(bool, selected);
    QFETCH(bool, asc);

    GestionnaireChampsRecherches g;
    QVERIFY(g.loadFields(Echantillon));
    // An empty nom gives a null pointer from value(), which is the expected result for rows with
    // no field.
    const FieldDescriptor *attendu = g.getLesDescripteursChamps().value(nom);

    // selected, and asc below, must be kept as given even when no field is found.
    const ActivableField a = g.activableField(identifiant, selected);
    QCOMPARE(a.isValid(), attendu != nullptr);
    QCOMPARE(a.fieldDescriptor(), attendu);
    QCOMPARE(a.isSelected(), selected);

    const OrderedField o = g.orderedField(identifiant, selected, asc);
    QCOMPARE(o.isValid(), attendu != nullptr);
    QCOMPARE(o.fieldDescriptor(), attendu);
    QCOMPARE(o.isSelected(), selected);
    QCOMPARE(o.asc(), asc);
}

// instancierQuery stores the name, description and id as given; here the id has the form of a path
// but is never opened.
void TstGestionnaireChampsRecherches::instancierQueryAndRelease()
{
    GestionnaireChampsRecherches g;
    QVERIFY(g.loadFields(Echantillon));
    QuerySearch *q = g.instancierQuery("Fidèles", "Plus de « 10 » visites", "/recherches/1.qse");
    QCOMPARE(q->getNom(), QStringLiteral("Fidèles"));
    QCOMPARE(q->getDescription(), QStringLiteral("Plus de « 10 » visites"));
    QCOMPARE(q->getId(), QStringLiteral("/recherches/1.qse"));
    QCOMPARE(q->gestionnaire(), &g);
    // A new query starts without a criterion.
    QVERIFY(!q->critere());
    g.release(q); // LeakSanitizer reports it if release() did not delete it
    // release() must accept a null pointer.
    g.release(nullptr);
}

// A new field is accepted only if its uuid is not null and neither its uuid nor its name is
// already taken.
void TstGestionnaireChampsRecherches::ajouterChamp_data()
{
    QTest::addColumn<FieldDescriptor>("champ");
    QTest::addColumn<bool>("accepte");

    QTest::newRow("new") << descripteur(U2, "NOUVEAU", "Nouveau", "FILTRAGE_CHAINE") << true;
    // An empty string parses to a null uuid.
    QTest::newRow("null uuid") << descripteur("", "NOUVEAU", "Nouveau", "FILTRAGE_CHAINE")
                               << false;
    // The sample's NOM uuid paired with a new name.
    QTest::newRow("uuid taken")
        << descripteur("{9585ce55-c5fe-4d8e-a41f-5e1b2ce93bac}", "NOUVEAU", "Nouveau",
                       "FILTRAGE_CHAINE")
        << false;
    // A free uuid paired with the taken name NOM.
    QTest::newRow("name taken") << descripteur(U2, "NOM", "Autre nom", "FILTRAGE_CHAINE")
                                << false;
}

// Loads the sample, tries to add the row's field, and checks either that nothing changed or that
// exactly one new field can be found by name and by uuid.
void TstGestionnaireChampsRecherches::ajouterChamp()
{
    QFETCH(FieldDescriptor, champ);
    QFETCH(bool, accepte);

    GestionnaireChampsRecherches g;
    QVERIFY(g.loadFields(Echantillon));
    // A copy of the name-to-pointer map, to show that a refused addition leaves it unchanged.
    const MapFieldDescriptor avant = g.getLesDescripteursChamps();

    FieldDescriptor *ajoute = g.ajouterChamp(champ);
    QCOMPARE(ajoute != nullptr, accepte);
    if (!accepte) {
        QCOMPARE(g.getLesDescripteursChamps(), avant);
        return;
    }
    // The manager stores its own copy rather than the caller's object.
    QVERIFY(ajoute != &champ);
    QCOMPARE(*ajoute, champ);
    // The stored copy belongs to this manager.
    QCOMPARE(ajoute->gestionnaire(), &g);
    QCOMPARE(g.getLesDescripteursChamps().size(), avant.size() + 1);
    QCOMPARE(g.getLesDescripteursChamps().value(champ.fieldName()), ajoute);
    QCOMPARE(g.fieldDescriptor(champ.getUuid()), ajoute);
    // The second time, both the uuid and the name are taken.
    QVERIFY(!g.ajouterChamp(champ));
}

// Creates a core application with no GUI and runs the slots. The .moc include below is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstGestionnaireChampsRecherches)
#include "tst_gestionnairechampsrecherches.moc"
