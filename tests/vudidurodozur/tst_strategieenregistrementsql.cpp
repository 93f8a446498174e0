// The SQL storage strategy, on SQLite (a temporary file) or, when the
// environment names it (VUDIDURODOZUR_TEST_MOTEUR=QPSQL), on the throwaway
// PostgreSQL cluster of the tests, each test in a schema of its own. Every
// test runs unchanged on both engines. Two desks are two strategies over two
// connections to the same database.
#include "connexionpostgres.h"
#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"
#include "suitereponses.h"

#include <searchcore/querystreamreader.h>
#include <searchcore/querytoxml.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/strategieenregistrementsql.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <cstdio>
#include <memory>

using Issue = StrategieEnregistrementSql::Issue;
// Registers Issue with the meta-type system so twoDesks_data can declare an Issue column with
// QTest::addColumn and twoDesks can read it back with QFETCH.
Q_DECLARE_METATYPE(StrategieEnregistrementSql::Issue)
using Etat = WidgetRechercheAvance::EtatIhm;

namespace {

// Connection names, not desk names. Poste1 also carries the raw SQL of the helpers (lignes, the
// schema set-up in init and its drop in cleanup), next to desk 1's strategy.
const QString Poste1 = QStringLiteral("tst_sql_poste1");
const QString Poste2 = QStringLiteral("tst_sql_poste2");
// Desk names the strategies record as the author of each write. The second has guillemets and a
// non-ASCII character, so the conflict messages must carry it unchanged.
const QString NomPoste1 = QStringLiteral("Accueil 1");
const QString NomPoste2 = QStringLiteral("Accueil « 2 »");
// The first argument main looks for to run enregistrerSansFin instead of the test suite.
const QString ArgumentEnregistreur = QStringLiteral("--enregistreur");

// The driver name the tests use. An unset or empty variable gives QSQLITE; ouvrirBase only tells
// "QPSQL" apart from everything else.
QString moteur()
{
    const QString nom = qEnvironmentVariable("VUDIDURODOZUR_TEST_MOTEUR");
    return nom.isEmpty() ? QStringLiteral("QSQLITE") : nom;
}

bool postgres()
{
    return moteur() == QLatin1String("QPSQL");
}

/**
 * Opens the connection @p nom to the database the tests share: the SQLite
 * file @p cible, or the PostgreSQL cluster with the schema @p cible first
 * in its search path. Empty when open, else what went wrong.
 */
QString ouvrirBase(const QString &nom, const QString &cible)
{
    // SQLite's driver creates the file on first open. init's first call creates recherches.sqlite,
    // and the second connection opens the same file.
    if (!postgres()) {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        base.setDatabaseName(cible);
        return base.open() ? QString() : base.lastError().text();
    }
    const QString probleme = ConnexionPostgres::ouvrir(nom);
    if (!probleme.isEmpty())
        return probleme;
    // false: looks up the connection ConnexionPostgres::ouvrir just registered, without opening it
    // again. search_path is per session, so each connection needs it for the unqualified VUDI_
    // tables to land in the test's schema. The schema name is "tst_sql_" plus hex digits, so it is
    // spliced in without quoting.
    QSqlQuery requete(QSqlDatabase::database(nom, false));
    if (!requete.exec(QStringLiteral("SET search_path TO ") + cible))
        return requete.lastError().text();
    return QString();
}

// The handle lives in its own scope so it is destroyed before removeDatabase. Qt warns about
// removing a connection that a live QSqlDatabase still refers to.
void fermerBase(const QString &nom)
{
    {
        QSqlDatabase base = QSqlDatabase::database(nom, false);
        base.close();
    }
    QSqlDatabase::removeDatabase(nom);
}

// Runs @p sql with @p valeurs bound on the connection @p nom; empty on
// success, else the error. @p lignes, when given, receives the rows.
QString executer(const QString &nom, const QString &sql, const QVariantList &valeurs = {},
                 QList<QVariantList> *lignes = nullptr)
{
    // Forward-only: the rows are walked once, in order, so the query need not cache them.
    QSqlQuery requete(QSqlDatabase::database(nom, false));
    requete.setForwardOnly(true);
    // PostgreSQL prepares no DDL: a statement without values goes as it is.
    bool fait = false;
    if (valeurs.isEmpty()) {
        fait = requete.exec(sql);
    } else if (requete.prepare(sql)) {
        for (const QVariant &valeur : valeurs)
            requete.addBindValue(valeur);
        fait = requete.exec();
    }
    // The failing statement leads the message, so a QVERIFY2 on the result shows which SQL broke.
    if (!fait)
        return sql + QStringLiteral(": ") + requete.lastError().text();
    while (lignes && requete.next()) {
        QVariantList ligne;
        for (int i = 0; i < requete.record().count(); ++i)
            ligne << requete.value(i);
        lignes->append(ligne);
    }
    return QString();
}

// A stored time as a test writes it straight into the table.
QString dateColonne()
{
    // A fixed UTC instant in ISO form with milliseconds, so hand-written rows hold a well-formed
    // time whatever the engine.
    return QStringLiteral("2026-12-13T09:42:00.000Z");
}

// A row written with SQL alone, as another program (or an attacker) might.
QString insererLigne(const QString &connexion, const QString &id, const QString &nom,
                     const QByteArray &document)
{
    // Fills every column, not only the four bound ones: empty description, not read-only, revision
    // 1, author 'SQL', not deleted. An empty document is bound as an explicitly empty text, so the
    // "empty" row stores an empty string.
    return executer(
        connexion,
        QStringLiteral("INSERT INTO VUDI_RECHERCHES (identifiant, nom, description, lecture_seule, "
                       "document, revision, enregistree_le, enregistree_par, supprimee) "
                       "VALUES (?, ?, '', 0, ?, 1, ?, 'SQL', 0)"),
        {id, nom, document.isEmpty() ? QStringLiteral("") : QString::fromUtf8(document), dateColonne()});
}

/// What a strategy told its user, one "title | text" a time.
struct Journal
{
    // Kept in arrival order; tests compare whole lists, so both the count and the order of the
    // reports matter.
    QStringList messages;

    // The lambda captures this, so the Journal must outlive the strategy it is given to. init
    // resets the member journals by assignment, which keeps their address, before any strategy
    // captures them.
    StrategieEnregistrementSql::Signalement fonction()
    {
        return [this](const QString &titre, const QString &texte) {
            messages << titre + QStringLiteral(" | ") + texte;
        };
    }
};

// The time of a save as the messages give it under UTC+14 (Pacific/Kiritimati).
QString aKiritimati(const QDateTime &utc)
{
    // toUTC first, so a local-time input gives the same result. UTC+14 has no daylight saving, so
    // a fixed 14-hour shift matches the zone. Example: 10:05 UTC on a given day reads as 00:05 on
    // the next, in dd/MM/yyyy à HH:mm with zero padding.
    const QDateTime la = utc.toUTC().addSecs(14 * 3600);
    return QStringLiteral("%1/%2/%3 à %4:%5")
        .arg(la.date().day(), 2, 10, QLatin1Char('0'))
        .arg(la.date().month(), 2, 10, QLatin1Char('0'))
        .arg(la.date().year())
        .arg(la.time().hour(), 2, 10, QLatin1Char('0'))
        .arg(la.time().minute(), 2, 10, QLatin1Char('0'));
}

QByteArray document(const QByteArray &corps)
{
    // document("") is the bare frame. hostileStoredDocument_data cuts its tail from "</recherche>"
    // to build a document of an exact size.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<recherche version=\"1\" lectureSeule=\"false\" grouper=\"false\">"
        + corps + "</recherche>";
}

// What a QueryStreamReader says of @p octets.
QString raisonLecteur(const QByteArray &octets, GestionnaireChampsRecherches &gestionnaire)
{
    // "read" when the reader accepts. Otherwise it is the reader's own reason, so the expected
    // texts come from the same reader the strategy uses rather than being written by hand.
    QString raison;
    if (Fixtures::lireRecherche(octets, gestionnaire, &raison))
        return QStringLiteral("read");
    return raison;
}

// The selection dialog: picks the search named @p nom and presses Ok.
ReponseModale::Action choisir(const QString &nom)
{
    // findText gives -1 for an absent name, which clears the selection, and Ok is still pressed.
    // Without an Ok button the dialog is closed, so a modal never blocks the test.
    return [nom](QWidget *dialogue) {
        if (auto *liste = dialogue->findChild<QComboBox *>(QStringLiteral("mCbRecherche")))
            liste->setCurrentIndex(liste->findText(nom));
        auto *boutons = dialogue->findChild<QDialogButtonBox *>();
        if (QPushButton *ok = boutons ? boutons->button(QDialogButtonBox::Ok) : nullptr)
            ok->click();
        else
            dialogue->close();
    };
}

// The naming dialog: types a name and presses Ok.
ReponseModale::Action nommer(const QString &nom)
{
    // Fills the line edit named mLeLibelleRecherche when present. Either way it presses Ok, or
    // closes the dialog when there is no Ok button, so the modal cannot hang the run.
    return [nom](QWidget *dialogue) {
        if (auto *ligne = dialogue->findChild<QLineEdit *>(QStringLiteral("mLeLibelleRecherche")))
            ligne->setText(nom);
        auto *boutons = dialogue->findChild<QDialogButtonBox *>();
        if (QPushButton *ok = boutons ? boutons->button(QDialogButtonBox::Ok) : nullptr)
            ok->click();
        else
            dialogue->close();
    };
}

// --- The writer the killing test starts and kills ---------------------------------------------

const QString PrefixeRevision = QStringLiteral("révision ");

// A large description that says which revision it belongs to.
QString descriptionRevision(qint64 revision)
{
    // Built once, being static. The filler makes every saved document large. The revision number
    // at the head lets killedWhileSaving check that a row's description belongs to its own
    // revision column.
    static const QString remplissage = QStringLiteral("Adhérents « fidèles » depuis l'été ; ").repeated(8000);
    return PrefixeRevision + QString::number(revision) + QLatin1Char(' ') + remplissage;
}

/**
 * The child process: saves large searches into the database of @p cible
 * in a loop, three new ones first, then each in turn again, writing
 * "<identifier> <revision>" on its output after each save that answered
 * true. The parent kills it; it stops by itself after a while anyway.
 */
int enregistrerSansFin(const QString &cible)
{
    // A connection of the child's own, in a separate process from the test's two.
    const QString connexion = QStringLiteral("enregistreur");
    const QString probleme = ouvrirBase(connexion, cible);
    // Exit code 2 with the reason on stderr. The parent prints stderr when the writer stops early.
    if (!probleme.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(probleme));
        return 2;
    }
    std::unique_ptr<GestionnaireChampsRecherches> gestionnaire = Fixtures::gestionnaire();
    {
        // Scoped so the strategy is destroyed before fermerBase removes its connection.
        StrategieEnregistrementSql strategie(connexion, QStringLiteral("Enregistreur"), *gestionnaire);
        // Reports go to stderr. The child runs under a QCoreApplication and has no window to show.
        strategie.setSignalement([](const QString &titre, const QString &texte) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(titre), qPrintable(texte));
        });
        if (!strategie.preparer()) {
            std::fprintf(stderr, "%s\n", qPrintable(strategie.erreur()));
            return 2;
        }
        // Sorted so the order of rewrites is stable. On later tries the three searches left by
        // earlier children are listed, so the child goes straight to rewriting them.
        QStringList ids = strategie.listerRecherches().values();
        ids.sort();
        for (int tour = 0; tour < 3000; ++tour) {
            std::unique_ptr<QuerySearch> recherche;
            qint64 revision = 1;
            // Until three exist, each round stores a new search at revision 1, named "Grande 0",
            // "Grande 1" and "Grande 2".
            if (ids.size() < 3) {
                recherche.reset(Fixtures::rechercheComplete(*gestionnaire));
                recherche->setId(QString());
                recherche->setNom(QStringLiteral("Grande %1").arg(ids.size()));
            } else {
                // Round robin: with ids [a, b, c], round 3 picks a, round 4 b, round 5 c. Reading
                // through query hands the search out, which a save of a stored search requires.
                const QString id = ids.at(tour % ids.size());
                recherche.reset(strategie.query(id));
                const std::optional<StrategieEnregistrementSql::Version> version = strategie.version(id);
                if (!recherche || !version) {
                    std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(id),
                                 qPrintable(strategie.erreur()));
                    return 3;
                }
                // The revision this save will create is the stored one plus one. It is printed
                // only once the save has returned true.
                revision = version->revision + 1;
                // Flipping grouping changes the document each round, on top of the new
                // description.
                recherche->setGroupBy(!recherche->groupBy());
            }
            recherche->setDescription(descriptionRevision(revision));
            // Exit code 4: a refused save ends the child, so the parent's reading stalls and the
            // test fails with the child's stderr.
            if (!strategie.enregistrerQuery(*recherche))
                return 4;
            // A new search gets its identifier from enregistrerQuery. Only ids not yet known are
            // added, so the list stops at three.
            if (ids.size() < 3 && !ids.contains(recherche->getId()))
                ids << recherche->getId();
            // Flushed at once, so every line printed before a kill can reach the parent's pipe.
            std::printf("%s %lld\n", qPrintable(recherche->getId()), static_cast<long long>(revision));
            std::fflush(stdout);
        }
    }
    // Reached only if the parent never kills the child within 3000 rounds.
    fermerBase(connexion);
    return 0;
}

} // namespace

// QTest runs the private slots in declaration order, with init and cleanup around each test
// function and around each data row.
class TstStrategieEnregistrementSql : public QObject
{
    Q_OBJECT

public:
    // Q_ENUM lets Action and Refus serve as QTest data columns and print by name in failure
    // output.
    enum Action { Enregistrer, Supprimer };
    Q_ENUM(Action)
    enum Refus { IdentifiantInconnu, Copie, AutreObjet, SuppressionJamaisLue, SuppressionInconnue };
    // One case for each way searchNeverHandedOut gets a write refused for a search this desk never
    // handed out.
    Q_ENUM(Refus)

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void cycle_data();
    void cycle();
    void refusedByTheWriter_data();
    void refusedByTheWriter();
    void hostileStoredDocument_data();
    void hostileStoredDocument();
    void searchNeverHandedOut_data();
    void searchNeverHandedOut();

    void twoDesks_data();
    void twoDesks();
    void twoEditorsAtOneDesk();
    void previewDoesNotRefreshAnOpenSearch();

    void newerSchemaRefused_data();
    void newerSchemaRefused();
    void preparerTwice();
    void closedConnectionShowsNoPassword();
    void outsideTheGuiThreadNoMessageBox();

    void killedWhileSaving();
    void importDirectory();

    void widgetSavesAndIsRefused();

private:
    std::unique_ptr<StrategieEnregistrementSql> nouveauPoste(const QString &connexion, const QString &nom,
                                                             Journal *journal);
    // A complete search stored by desk 1 under @p nom; its identifier.
    QString stocker(const QString &nom);
    qint64 lignes() const;

    // Recorded once in initTestCase and checked by verifier at the end of every cleanup.
    FenetresDeDepart mFenetresInitiales;
    // A fresh directory per test. It holds the SQLite file, the import files and the paths that
    // must not exist.
    std::unique_ptr<QTemporaryDir> mDossier;
    // The SQLite file, or the PostgreSQL schema of the test.
    QString mCible;
    // The strategies keep a reference to it, so cleanup destroys them first. It is null while the
    // _data functions run.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    Journal mJournal1;
    Journal mJournal2;
    // Two strategies over two connections to one database; each desk's reads and writes are
    // checked from the other.
    std::unique_ptr<StrategieEnregistrementSql> mPoste1;
    std::unique_ptr<StrategieEnregistrementSql> mPoste2;
};

// With a null journal the strategy keeps its default signalement. newerSchemaRefused,
// preparerTwice and the widget test rely on that.
std::unique_ptr<StrategieEnregistrementSql> TstStrategieEnregistrementSql::nouveauPoste(
    const QString &connexion, const QString &nom, Journal *journal)
{
    auto poste = std::make_unique<StrategieEnregistrementSql>(connexion, nom, *mGestionnaire);
    if (journal)
        poste->setSignalement(journal->fonction());
    return poste;
}

QString TstStrategieEnregistrementSql::stocker(const QString &nom)
{
    // The id is cleared so the save creates a new row; read-only is cleared so later edits may be
    // saved.
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mGestionnaire));
    recherche->setId(QString());
    recherche->setNom(nom);
    recherche->setReadOnly(false);
    // qFatal rather than QVERIFY, which only works inside void functions; a failure here aborts
    // the whole run.
    if (!mPoste1->enregistrerQuery(*recherche))
        qFatal("cannot store %s: %s", qPrintable(nom), qPrintable(mPoste1->erreur()));
    return recherche->getId();
}

qint64 TstStrategieEnregistrementSql::lignes() const
{
    // Counts every row, tombstones included. That is how cycle and twoDesks see a delete keep the
    // row.
    QList<QVariantList> resultat;
    const QString probleme
        = executer(Poste1, QStringLiteral("SELECT COUNT(*) FROM VUDI_RECHERCHES"), {}, &resultat);
    if (!probleme.isEmpty() || resultat.size() != 1)
        qFatal("cannot count the rows: %s", qPrintable(probleme));
    return resultat.first().first().toLongLong();
}

void TstStrategieEnregistrementSql::initTestCase()
{
    // Test mode keeps QStandardPaths away from the user's real locations.
    QStandardPaths::setTestModeEnabled(true);
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    mFenetresInitiales.noter();
    qInfo("engine: %s", qPrintable(moteur()));
}

void TstStrategieEnregistrementSql::init()
{
    // A new temporary directory per test, so no SQLite file carries over between tests or data
    // rows.
    mDossier = std::make_unique<QTemporaryDir>();
    QVERIFY(mDossier->isValid());
    if (postgres()) {
        // A schema of the test's own: other tests use the cluster meanwhile.
        mCible = QStringLiteral("tst_sql_") + QUuid::createUuid().toString(QUuid::Id128);
        const QString probleme = ConnexionPostgres::ouvrir(Poste1);
        QVERIFY2(probleme.isEmpty(), qPrintable(probleme));
        const QString schema = executer(Poste1, QStringLiteral("CREATE SCHEMA ") + mCible);
        // The temporary connection is removed before the check, so a failed CREATE SCHEMA does not
        // leave Poste1 registered for ouvrirBase to clash with.
        fermerBase(Poste1);
        QVERIFY2(schema.isEmpty(), qPrintable(schema));
    } else {
        mCible = mDossier->filePath(QStringLiteral("recherches.sqlite"));
    }
    // Both desks open the same target: the same SQLite file, or the same schema via search_path.
    for (const QString &connexion : {Poste1, Poste2}) {
        const QString probleme = ouvrirBase(connexion, mCible);
        QVERIFY2(probleme.isEmpty(), qPrintable(probleme));
    }
    mGestionnaire = Fixtures::gestionnaire();
    // Emptied before the new strategies capture them, so each test starts with no reports.
    mJournal1 = {};
    mJournal2 = {};
    mPoste1 = nouveauPoste(Poste1, NomPoste1, &mJournal1);
    mPoste2 = nouveauPoste(Poste2, NomPoste2, &mJournal2);
    // preparer must succeed before any other call. Desk 2 prepares a database desk 1 has just
    // prepared, which preparerTwice also covers.
    QVERIFY2(mPoste1->preparer(), qPrintable(mPoste1->erreur()));
    QVERIFY2(mPoste2->preparer(), qPrintable(mPoste2->erreur()));
}

void TstStrategieEnregistrementSql::cleanup()
{
    // Strategies first, then the manager they refer to, then their connections.
    mPoste1.reset();
    mPoste2.reset();
    mGestionnaire.reset();
    // The schema is dropped through Poste1 only when it is still open; a failed init may never
    // have opened it.
    if (postgres() && QSqlDatabase::database(Poste1, false).isOpen()) {
        // Silences the per-object NOTICEs that DROP ... CASCADE sends.
        executer(Poste1, QStringLiteral("SET client_min_messages TO warning"));
        executer(Poste1, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(mCible));
    }
    fermerBase(Poste1);
    fermerBase(Poste2);
    // After fermerBase, so the SQLite file is closed before its directory is removed.
    mDossier.reset();
    // The windows are checked last, after every test object is gone.
    mFenetresInitiales.verifier();
}

// --- One search through its life -----------------------------------------------------------------

void TstStrategieEnregistrementSql::cycle_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("lectureSeule");
    // The name as it reads back and is listed.
    QTest::addColumn<QString>("nomLu");
    QTest::addColumn<bool>("supprimer");

    // nomLu is how the name reads back and is listed; only the row with characters XML cannot
    // carry differs from nom.
    QTest::newRow("plain") << "Adhérents actifs"
                           << "Tous les adhérents" << false << "Adhérents actifs" << false;
    // Quotes, semicolons and SQL keywords must come back as plain text in both name and
    // description, with one row still in the table.
    QTest::newRow("quotes, accents, SQL")
        << "L'été « chaud » \"x\" ; DROP TABLE VUDI_RECHERCHES; --"
        << "'); DELETE FROM VUDI_RECHERCHES; --\nsur deux lignes" << false
        << "L'été « chaud » \"x\" ; DROP TABLE VUDI_RECHERCHES; --" << false;
    QTest::newRow("read-only") << "Modèle"
                               << "À copier" << true << "Modèle" << false;
    // Characters outside the BMP are surrogate pairs in QString and must round-trip through the
    // document and the nom column.
    QTest::newRow("outside the BMP") << "Tennis 🎾 𝄞"
                                     << "🎾" << false << "Tennis 🎾 𝄞" << false;
    // What XML cannot carry is dropped by the core's writer: the column says the same.
    QTest::newRow("characters XML cannot carry")
        << QStringLiteral("a%1b%2c").arg(QChar(0x01)).arg(QChar(0xFFFF))
        << QStringLiteral("x%1y").arg(QChar(0)) << false << "abc" << false;
    // A null name comes back and is listed as an empty string.
    QTest::newRow("no name, no description") << QString() << QString() << false << "" << false;
    // Exactly TailleTexteMax characters is accepted. refusedByTheWriter checks that one more is
    // refused.
    QTest::newRow("longest name") << QString(QueryStreamReader::TailleTexteMax, QLatin1Char('n')) << ""
                                  << false << QString(QueryStreamReader::TailleTexteMax, QLatin1Char('n'))
                                  << false;
    // Rows with supprimer true go on to the delete at the end of cycle.
    QTest::newRow("deleted") << "Éphémère"
                             << "" << false << "Éphémère" << true;
    // A read-only search can still be deleted.
    QTest::newRow("read-only deleted") << "Modèle"
                                       << "" << true << "Modèle" << true;
}

// Desk 1 stores a search, desk 2 lists, reads, edits and saves it again,
// desk 1 reads the edit and may delete it.
void TstStrategieEnregistrementSql::cycle()
{
    QFETCH(QString, nom);
    QFETCH(QString, description);
    QFETCH(bool, lectureSeule);
    QFETCH(QString, nomLu);
    QFETCH(bool, supprimer);

    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mGestionnaire));
    recherche->setId(QString());
    recherche->setNom(nom);
    recherche->setDescription(description);
    recherche->setReadOnly(lectureSeule);
    // A five-minute margin either side of now, for the recorded time of the save.
    const QDateTime avant = QDateTime::currentDateTimeUtc().addSecs(-300);

    // Saving a search with no id creates a row and gives the object a UUID.
    QVERIFY2(mPoste1->enregistrerQuery(*recherche), qPrintable(mPoste1->erreur()));
    QCOMPARE(mPoste1->derniereIssue(), StrategieEnregistrementSql::Reussi);
    QCOMPARE(mPoste1->erreur(), QString());
    const QString id = recherche->getId();
    QVERIFY(!QUuid::fromString(id).isNull());
    // The version is read through desk 2's connection: revision 1, desk 1's name, not deleted,
    // time in UTC.
    std::optional<StrategieEnregistrementSql::Version> version = mPoste2->version(id);
    QVERIFY(version);
    QCOMPARE(version->revision, 1);
    QCOMPARE(version->poste, NomPoste1);
    QCOMPARE(version->supprimee, false);
    QCOMPARE(version->le.timeSpec(), Qt::UTC);
    QVERIFY2(version->le >= avant && version->le <= QDateTime::currentDateTimeUtc().addSecs(300),
             qPrintable(version->le.toString(Qt::ISODateWithMs)));

    // The listing maps name to id and holds only this one row.
    QCOMPARE(mPoste2->listerRecherches(), (QHash<QString, QString> {{nomLu, id}}));
    std::unique_ptr<QuerySearch> lue(mPoste2->query(id));
    QVERIFY2(lue, qPrintable(mPoste2->erreur()));
    QCOMPARE(lue->getNom(), nomLu);
    // Written and read back by the core, the expected search has what XML can carry. For the
    // stripped-characters row that means the cleaned name, not the raw one.
    std::unique_ptr<QuerySearch> attendue(
        Fixtures::lireRecherche(Fixtures::ecrire(*recherche), *mGestionnaire));
    QVERIFY(attendue);
    QVERIFY(Fixtures::memeRecherche(*lue, *attendue));

    // Desk 2 edits and renames it.
    const QString renommee = QStringLiteral("Renommée ") + nomLu.left(100);
    lue->setGroupBy(!lue->groupBy());
    // Dropping the criteria changes the document, on top of grouping and name.
    lue->setSearch(nullptr);
    lue->setNom(renommee);
    // Desk 2 handed this object out through query at revision 1, so its save is accepted, keeps
    // the id and makes revision 2.
    QVERIFY2(mPoste2->enregistrerQuery(*lue), qPrintable(mPoste2->erreur()));
    QCOMPARE(lue->getId(), id);
    version = mPoste1->version(id);
    QVERIFY(version);
    QCOMPARE(version->revision, 2);
    QCOMPARE(version->poste, NomPoste2);
    QCOMPARE(mPoste1->listerRecherches(), (QHash<QString, QString> {{renommee, id}}));
    std::unique_ptr<QuerySearch> relue(mPoste1->query(id));
    QVERIFY2(relue, qPrintable(mPoste1->erreur()));
    QVERIFY(Fixtures::memeRecherche(*relue, *lue));
    // An update rewrites the row in place: still one row.
    QCOMPARE(lignes(), 1);

    if (!supprimer)
        return;
    // Desk 1 read revision 2 as relue, so its delete is accepted and makes revision 3.
    QVERIFY2(mPoste1->supprimerRecherche(id), qPrintable(mPoste1->erreur()));
    QCOMPARE(mPoste1->derniereIssue(), StrategieEnregistrementSql::Reussi);
    QCOMPARE(mPoste2->listerRecherches(), (QHash<QString, QString>()));
    // Loading a deleted search fails and leaves a reason in erreur.
    QVERIFY(!std::unique_ptr<QuerySearch>(mPoste2->query(id)));
    QVERIFY(!mPoste2->erreur().isEmpty());
    version = mPoste2->version(id);
    QVERIFY(version);
    QCOMPARE(version->revision, 3);
    QCOMPARE(version->poste, NomPoste1);
    QCOMPARE(version->supprimee, true);
    // A tombstone: the row stays.
    QCOMPARE(lignes(), 1);
    // None of the accepted steps reported anything to either desk.
    QCOMPARE(mJournal1.messages, QStringList());
    QCOMPARE(mJournal2.messages, QStringList());
}

void TstStrategieEnregistrementSql::refusedByTheWriter_data()
{
    QTest::addColumn<bool>("stockee");

    QTest::newRow("new search") << false;
    QTest::newRow("stored search") << true;
}

// A search the core's writer refuses stores nothing and says why.
void TstStrategieEnregistrementSql::refusedByTheWriter()
{
    QFETCH(bool, stockee);

    // One stored row, whose revision and listing must survive the refused save.
    const QString id = stocker(QStringLiteral("Existante"));
    // For the stored case the handed-out object is used, so only the writer's length limit can
    // refuse it.
    std::unique_ptr<QuerySearch> recherche(stockee ? mPoste1->query(id)
                                                   : Fixtures::rechercheComplete(*mGestionnaire));
    QVERIFY(recherche);
    if (!stockee)
        recherche->setId(QString());
    // One character over the limit the longest-name row of cycle_data stays within.
    recherche->setNom(QString(QueryStreamReader::TailleTexteMax + 1, QLatin1Char('x')));
    QByteArray rien;
    QBuffer tampon(&rien);
    tampon.open(QIODevice::WriteOnly);
    // Runs the core's writer by itself to confirm it refuses, and to take its errorString for the
    // expected message.
    QueryToXml ecrivain(&tampon);
    recherche->accept(ecrivain);
    QVERIFY(ecrivain.hasError());

    QVERIFY(!mPoste1->enregistrerQuery(*recherche));
    QCOMPARE(mPoste1->derniereIssue(), StrategieEnregistrementSql::Refuse);
    // A refused new search gets no id; a stored one keeps its own.
    QCOMPARE(recherche->getId(), stockee ? id : QString());
    QCOMPARE(mJournal1.messages.size(), 1);
    // The message shortens the name to its first 200 characters plus "…". A 'x' name of
    // TailleTexteMax + 1 characters shows as 200 'x' followed by the ellipsis.
    QCOMPARE(mJournal1.messages.first(),
             QStringLiteral("Enregistrement impossible | La recherche « %1… » ne peut "
                            "pas être enregistrée : %2")
                 .arg(QString(200, QLatin1Char('x')), ecrivain.errorString()));
    // erreur holds the message text without its title: everything after " | ".
    QCOMPARE(mPoste1->erreur(), mJournal1.messages.first().section(QStringLiteral(" | "), 1));
    QCOMPARE(lignes(), 1);
    QCOMPARE(mPoste2->version(id)->revision, 1);
    QCOMPARE(mPoste2->listerRecherches(), (QHash<QString, QString> {{QStringLiteral("Existante"), id}}));
}

void TstStrategieEnregistrementSql::hostileStoredDocument_data()
{
    QTest::addColumn<QByteArray>("contenu");
    // What erreur() says after the text common to every refusal.
    QTest::addColumn<QString>("pourquoi");

    // A manager of its own: the data function runs before init, while mGestionnaire is still null.
    const std::unique_ptr<GestionnaireChampsRecherches> gestionnaire = Fixtures::gestionnaire();
    const auto lecteur = [&gestionnaire](const QByteArray &octets) -> QString {
        return QStringLiteral("ne peut pas être lue : ") + raisonLecteur(octets, *gestionnaire);
    };
    // Builds a well-formed document of exactly OctetsMax + 1 bytes. The padding is OctetsMax + 1
    // minus the head "<description>" frame and minus the closing tail.
    QByteArray tropGrand = document("<description>");
    const QByteArray fin = "</description>" + document("").mid(document("").indexOf("</recherche>"));
    tropGrand += QByteArray(QueryStreamReader::OctetsMax + 1 - tropGrand.size() - fin.size(), 'x') + fin;
    QCOMPARE(tropGrand.size(), QueryStreamReader::OctetsMax + 1);
    // Refused on size alone, so its reason is the strategy's own text with both sizes, not a
    // reader message.
    QTest::newRow("one byte too many")
        << tropGrand
        << QStringLiteral("n'est pas lue : son document de %1 octets dépasse la limite de %2 octets.")
               .arg(tropGrand.size())
               .arg(QueryStreamReader::OctetsMax);

    // Each of e1 to e10 holds ten references to the entity before, so &e10; stands for ten to the
    // tenth copies of e0.
    QByteArray bombe = "<!DOCTYPE recherche [<!ENTITY e0 \"hahahahahahahahahahahahaha\">";
    for (int i = 1; i <= 10; ++i)
        bombe += QStringLiteral("<!ENTITY e%1 \"%2\">")
                     .arg(i)
                     .arg(QStringLiteral("&e%1;").arg(i - 1).repeated(10))
                     .toUtf8();
    bombe += "]>" + document("<nom>&e10;</nom>");
    QTest::newRow("entity expansion bomb") << bombe << lecteur(bombe);

    // One level of groups past ProfondeurMax, opened then closed in order, so only depth is wrong.
    QByteArray profond = "<criteres>";
    for (int i = 0; i < QueryStreamReader::ProfondeurMax + 1; ++i)
        profond += "<groupe operateur=\"et\" inversion=\"false\">";
    for (int i = 0; i < QueryStreamReader::ProfondeurMax + 1; ++i)
        profond += "</groupe>";
    profond = document(profond + "</criteres>");
    QTest::newRow("groups nested too deep") << profond << lecteur(profond);

    // Empty comments add nodes without content: ElementsMax + 1 of them after a valid name.
    const QByteArray elements
        = document("<nom>x</nom>" + QByteArray("<!---->").repeated(QueryStreamReader::ElementsMax + 1));
    QTest::newRow("too many nodes") << elements << lecteur(elements);
    QTest::newRow("not XML") << QByteArray("SELECT * FROM adherents") << lecteur("SELECT * FROM adherents");
    QTest::newRow("empty") << QByteArray() << lecteur(QByteArray());
    // The first 60 bytes of a valid document: an XML stream that ends before its root closes.
    const QByteArray coupe = document("<nom>Coupée</nom>").left(60);
    QTest::newRow("cut short") << coupe << lecteur(coupe);
    // A well-formed document whose root is not recherche.
    const QByteArray champs = "<champs version=\"1\"/>";
    QTest::newRow("another format") << champs << lecteur(champs);
}

// A document written into the table by other means is outside input: the
// reader's limits hold, the load fails with a reason, nothing else breaks.
void TstStrategieEnregistrementSql::hostileStoredDocument()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, pourquoi);

    // A good row, to show one hostile row does not stop the others from loading.
    const QString bonne = stocker(QStringLiteral("Bonne"));
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Inserted through desk 2's connection with plain SQL, bypassing the strategy and the core's
    // writer.
    const QString probleme = insererLigne(Poste2, id, QStringLiteral("Hostile"), contenu);
    QVERIFY2(probleme.isEmpty(), qPrintable(probleme));

    QVERIFY(!std::unique_ptr<QuerySearch>(mPoste1->query(id)));
    // The message names the row by its id, since the name inside the document cannot be read.
    QCOMPARE(mPoste1->erreur(), QStringLiteral("La recherche « %1 » %2").arg(id, pourquoi));
    // It is listed by its column, and loading the other one still works.
    QCOMPARE(mPoste1->listerRecherches(),
             (QHash<QString, QString> {{QStringLiteral("Bonne"), bonne}, {QStringLiteral("Hostile"), id}}));
    QVERIFY(std::unique_ptr<QuerySearch>(mPoste1->query(bonne)));
    // A successful load clears the previous error.
    QCOMPARE(mPoste1->erreur(), QString());
    // Never handed out: it cannot be deleted blindly either.
    QVERIFY(!mPoste1->supprimerRecherche(id));
    QCOMPARE(mPoste1->derniereIssue(), StrategieEnregistrementSql::Conflit);
    // Across the failed load, the listing and the refused delete, exactly one report reaches the
    // journal.
    QCOMPARE(mJournal1.messages.size(), 1);
}

void TstStrategieEnregistrementSql::searchNeverHandedOut_data()
{
    QTest::addColumn<Refus>("refus");
    QTest::addColumn<QString>("message");

    const QString garder = QStringLiteral("Utilisez « Enregistrer Sous » pour la garder.");
    QTest::newRow("unknown identifier") << IdentifiantInconnu
                                        << "Enregistrement refusé | La recherche « Alpha » n'est pas dans la "
                                           "base : votre version n'a pas été "
                                           "enregistrée. "
            + garder;
    QTest::newRow("a copy of the search handed out") << Copie
                                                     << "Enregistrement refusé | La recherche « Alpha » n'a "
                                                        "pas été ouverte à ce poste depuis la base : votre "
                                                        "version n'a pas été enregistrée. "
            + garder;
    QTest::newRow("another object given its identifier")
        << AutreObjet
        << "Enregistrement refusé | La recherche « Alpha » n'a pas été ouverte à ce poste depuis la base : "
           "votre "
           "version n'a pas été enregistrée. "
            + garder;
    QTest::newRow("delete of a search never read")
        << SuppressionJamaisLue
        << QStringLiteral(
               "Suppression refusée | La recherche « Alpha » n'a pas été ouverte à ce poste depuis la "
               "base : elle n'a pas été supprimée.");
    QTest::newRow("delete of an unknown identifier")
        << SuppressionInconnue
        << QStringLiteral(
               "Suppression refusée | Aucune recherche enregistrée n'a l'identifiant « inconnu » : rien "
               "n'a été supprimé.");
}

// A stored search is never overwritten nor deleted blindly.
void TstStrategieEnregistrementSql::searchNeverHandedOut()
{
    QFETCH(Refus, refus);
    QFETCH(QString, message);

    // Stored by desk 1 and handed to desk 2 as remise at revision 1.
    const QString id = stocker(QStringLiteral("Alpha"));
    std::unique_ptr<QuerySearch> remise(mPoste2->query(id));
    QVERIFY(remise);
    std::unique_ptr<QuerySearch> autre;
    bool reponse = true;
    switch (refus) {
    // An id with no row: the strategy says the search is not in the base.
    case IdentifiantInconnu:
        remise->setId(QStringLiteral("inconnu"));
        reponse = mPoste2->enregistrerQuery(*remise);
        break;
    // A clone of the handed-out object is refused: only the very object query returned counts as
    // opened at this desk.
    case Copie:
        autre.reset(remise->clone());
        autre->setGroupBy(!autre->groupBy());
        reponse = mPoste2->enregistrerQuery(*autre);
        break;
    case AutreObjet:
        // A fresh object carrying a stored id is refused in the same way as a clone.
        autre.reset(mGestionnaire->instancierQuery(QStringLiteral("Alpha"), QString(), id));
        reponse = mPoste2->enregistrerQuery(*autre);
        break;
    case SuppressionJamaisLue: {
        // A third strategy on desk 2's connection and journal. It has read nothing, so its delete
        // is refused even though desk 2 read the search.
        std::unique_ptr<StrategieEnregistrementSql> poste3 = nouveauPoste(Poste2, NomPoste2, &mJournal2);
        reponse = poste3->supprimerRecherche(id);
        QCOMPARE(poste3->derniereIssue(), StrategieEnregistrementSql::Conflit);
        break;
    }
    case SuppressionInconnue:
        // An unknown id cannot be deleted; the message names the id.
        reponse = mPoste2->supprimerRecherche(QStringLiteral("inconnu"));
        break;
    }
    QVERIFY(!reponse);
    // The refusal's issue was already checked on poste3; mPoste2 did not act in that case.
    if (refus != SuppressionJamaisLue)
        QCOMPARE(mPoste2->derniereIssue(), StrategieEnregistrementSql::Conflit);
    // Exactly one report per refusal, whichever strategy made it.
    QCOMPARE(mJournal2.messages, QStringList {message});
    // The refusals changed nothing: revision 1, one listed search, one row, no row for "inconnu".
    QCOMPARE(mPoste1->version(id)->revision, 1);
    QCOMPARE(mPoste1->listerRecherches(), (QHash<QString, QString> {{QStringLiteral("Alpha"), id}}));
    QCOMPARE(lignes(), 1);
    QVERIFY(!mPoste1->version(QStringLiteral("inconnu")));
}

// --- Two desks ---------------------------------------------------------------------------------

void TstStrategieEnregistrementSql::twoDesks_data()
{
    QTest::addColumn<Action>("premiere");
    QTest::addColumn<Action>("seconde");
    QTest::addColumn<Issue>("issue");
    // %1 the search, %2 the first desk, %3 when.
    QTest::addColumn<QString>("message");

    // Whichever write comes first wins. A first save gives Conflit, a first delete gives
    // SupprimeeAilleurs, and the message changes with both actions.
    QTest::newRow("save against a save")
        << Enregistrer << Enregistrer << StrategieEnregistrementSql::Conflit
        << QStringLiteral(
               "Enregistrement refusé | La recherche « %1 » a été modifiée au poste « %2 » le %3 depuis "
               "que vous l'avez ouverte : votre version n'a pas été enregistrée. Utilisez « Enregistrer "
               "Sous » pour garder les deux.");
    QTest::newRow("save against a delete")
        << Supprimer << Enregistrer << StrategieEnregistrementSql::SupprimeeAilleurs
        << QStringLiteral(
               "Enregistrement refusé | La recherche « %1 » a été supprimée au poste « %2 » le %3 depuis "
               "que vous l'avez ouverte : votre version n'a pas été enregistrée. Utilisez « Enregistrer "
               "Sous » pour la garder.");
    QTest::newRow("delete against a save")
        << Enregistrer << Supprimer << StrategieEnregistrementSql::Conflit
        << QStringLiteral(
               "Suppression refusée | La recherche « %1 » a été modifiée au poste « %2 » le %3 depuis que "
               "vous l'avez ouverte : elle n'a pas été supprimée.");
    QTest::newRow("delete against a delete")
        << Supprimer << Supprimer << StrategieEnregistrementSql::SupprimeeAilleurs
        << QStringLiteral(
               "Suppression refusée | La recherche « %1 » a déjà été supprimée au poste « %2 » le %3.");
}

// Both desks open the same search; the second to write is refused and told
// who wrote first and when; the first's write stands.
void TstStrategieEnregistrementSql::twoDesks()
{
    QFETCH(Action, premiere);
    QFETCH(Action, seconde);
    QFETCH(Issue, issue);
    QFETCH(QString, message);
    // Far from UTC, and a day ahead of it half the time: the message is in local time.
    Fixtures::FuseauHoraire fuseau("Pacific/Kiritimati");

    const QString nom = QStringLiteral("Relance « été »");
    const QString id = stocker(nom);
    // Both desks hand out revision 1.
    std::unique_ptr<QuerySearch> a1(mPoste1->query(id));
    std::unique_ptr<QuerySearch> a2(mPoste2->query(id));
    QVERIFY(a1 && a2);
    a1->setGroupBy(!a1->groupBy());
    a1->setDescription(QStringLiteral("Version du poste 1"));
    a2->setSearch(nullptr);
    a2->setDescription(QStringLiteral("Version du poste 2"));

    // Desk 1 acts first, and a delete bumps the revision just as a save does.
    if (premiere == Enregistrer)
        QVERIFY2(mPoste1->enregistrerQuery(*a1), qPrintable(mPoste1->erreur()));
    else
        QVERIFY2(mPoste1->supprimerRecherche(id), qPrintable(mPoste1->erreur()));
    const std::optional<StrategieEnregistrementSql::Version> apres = mPoste1->version(id);
    QVERIFY(apres);
    QCOMPARE(apres->revision, 2);

    // Desk 2 still holds revision 1, so its save or delete is refused.
    QVERIFY(!(seconde == Enregistrer ? mPoste2->enregistrerQuery(*a2) : mPoste2->supprimerRecherche(id)));
    QCOMPARE(mPoste2->derniereIssue(), issue);
    // The message names desk 1 and the time of its write as desk 2's local clock shows it.
    QCOMPARE(mJournal2.messages, QStringList {message.arg(nom, NomPoste1, aKiritimati(apres->le))});
    QCOMPARE(mPoste2->erreur(), mJournal2.messages.first().section(QStringLiteral(" | "), 1));
    QCOMPARE(mJournal1.messages, QStringList());

    // Nothing changed: one write counted, the first desk's.
    const std::optional<StrategieEnregistrementSql::Version> fin = mPoste2->version(id);
    QVERIFY(fin);
    QCOMPARE(fin->revision, 2);
    QCOMPARE(fin->poste, NomPoste1);
    QCOMPARE(fin->le, apres->le);
    QCOMPARE(fin->supprimee, premiere == Supprimer);
    QCOMPARE(lignes(), 1);
    // A search deleted first cannot be loaded and is no longer listed.
    std::unique_ptr<QuerySearch> stockee(mPoste1->query(id));
    if (premiere == Enregistrer) {
        QVERIFY(stockee);
        QVERIFY(Fixtures::memeRecherche(*stockee, *a1));
        QCOMPARE(mPoste2->listerRecherches(), (QHash<QString, QString> {{nom, id}}));
    } else {
        QVERIFY(!stockee);
        QCOMPARE(mPoste2->listerRecherches(), (QHash<QString, QString>()));
    }
    if (seconde == Supprimer)
        return;

    // A refused save stays refused, however often it is tried...
    QVERIFY(!mPoste2->enregistrerQuery(*a2));
    QCOMPARE(mPoste2->version(id)->revision, 2);
    // ...and "Enregistrer Sous" keeps both.
    a2->setId(QString());
    a2->setNom(nom + QStringLiteral(" (poste 2)"));
    QVERIFY2(mPoste2->enregistrerQuery(*a2), qPrintable(mPoste2->erreur()));
    QVERIFY(a2->getId() != id);
    QHash<QString, QString> attendues {{a2->getNom(), a2->getId()}};
    // The original is listed next to the copy only when desk 1 saved rather than deleted it.
    if (premiere == Enregistrer)
        attendues.insert(nom, id);
    QCOMPARE(mPoste1->listerRecherches(), attendues);
    std::unique_ptr<QuerySearch> copie(mPoste1->query(a2->getId()));
    QVERIFY(copie);
    QVERIFY(Fixtures::memeRecherche(*copie, *a2));
    if (premiere == Supprimer)
        return;

    // Read again, the search is the second desk's to save.
    std::unique_ptr<QuerySearch> relue(mPoste2->query(id));
    QVERIFY(relue);
    relue->setDescription(QStringLiteral("Reprise au poste 2"));
    QVERIFY2(mPoste2->enregistrerQuery(*relue), qPrintable(mPoste2->erreur()));
    QCOMPARE(mPoste1->version(id)->revision, 3);
    QCOMPARE(mPoste1->version(id)->poste, NomPoste2);
}

// Two editors of one search on one strategy: the second save is refused as
// another desk's would be.
void TstStrategieEnregistrementSql::twoEditorsAtOneDesk()
{
    const QString id = stocker(QStringLiteral("Alpha"));
    std::unique_ptr<QuerySearch> premier(mPoste1->query(id));
    std::unique_ptr<QuerySearch> second(mPoste1->query(id));
    QVERIFY(premier && second);
    premier->setDescription(QStringLiteral("premier"));
    second->setDescription(QStringLiteral("second"));

    // After its own save the object counts as holding the new revision. Saving it twice gives
    // revisions 2 and 3.
    QVERIFY(mPoste1->enregistrerQuery(*premier));
    QVERIFY(mPoste1->enregistrerQuery(*premier));
    QCOMPARE(mPoste1->version(id)->revision, 3);
    // second still holds revision 1; the message names desk 1 itself as the one that wrote
    // meanwhile.
    QVERIFY(!mPoste1->enregistrerQuery(*second));
    QCOMPARE(mPoste1->derniereIssue(), StrategieEnregistrementSql::Conflit);
    QCOMPARE(mJournal1.messages.size(), 1);
    QVERIFY(mJournal1.messages.first().contains(QStringLiteral("a été modifiée au poste « Accueil 1 »")));
    std::unique_ptr<QuerySearch> stockee(mPoste2->query(id));
    QVERIFY(stockee);
    QCOMPARE(stockee->getDescription(), QStringLiteral("premier"));
}

// The selection dialog reads the stored search again to show its
// description: the copy already open stays the older one.
void TstStrategieEnregistrementSql::previewDoesNotRefreshAnOpenSearch()
{
    const QString id = stocker(QStringLiteral("Alpha"));
    std::unique_ptr<QuerySearch> ouverte(mPoste1->query(id));
    std::unique_ptr<QuerySearch> ailleurs(mPoste2->query(id));
    QVERIFY(ouverte && ailleurs);
    QVERIFY(mPoste2->enregistrerQuery(*ailleurs));
    // A fresh load creates a new object. ouverte keeps the revision it was handed, so its save is
    // still refused.
    QVERIFY(std::unique_ptr<QuerySearch>(mPoste1->query(id)));

    ouverte->setDescription(QStringLiteral("ancienne copie"));
    QVERIFY(!mPoste1->enregistrerQuery(*ouverte));
    QCOMPARE(mPoste1->derniereIssue(), StrategieEnregistrementSql::Conflit);
    QCOMPARE(mPoste1->version(id)->poste, NomPoste2);
}

// --- The schema --------------------------------------------------------------------------------

void TstStrategieEnregistrementSql::newerSchemaRefused_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("erreur");

    // One past the version this library knows, and zero, which the strategy treats as no format at
    // all.
    const int suivante = StrategieEnregistrementSql::versionSchema() + 1;
    QTest::newRow("newer") << suivante
                           << QStringLiteral(
                                  "La base contient des recherches enregistrées au format %1, plus récent "
                                  "que celui que connaît cette version de la bibliothèque (%2) : "
                                  "mettez-la à jour pour les ouvrir.")
                                  .arg(suivante)
                                  .arg(StrategieEnregistrementSql::versionSchema());
    QTest::newRow("zero") << 0
                          << QStringLiteral("La base contient des recherches enregistrées au format 0, qui "
                                            "n'existe pas.");
}

void TstStrategieEnregistrementSql::newerSchemaRefused()
{
    QFETCH(int, version);
    QFETCH(QString, erreur);

    // Storing first leaves a schema row and a search at revision 1.
    const QString id = stocker(QStringLiteral("Alpha"));
    // Changes every row of VUDI_SCHEMA, which holds one row.
    const QString probleme
        = executer(Poste1, QStringLiteral("UPDATE VUDI_SCHEMA SET version = ?"), {version});
    QVERIFY2(probleme.isEmpty(), qPrintable(probleme));
    std::unique_ptr<StrategieEnregistrementSql> poste = nouveauPoste(Poste2, NomPoste2, nullptr);
    // A fresh strategy's preparer reads the stored version and refuses, leaving the table's value
    // as it was.
    QVERIFY(!poste->preparer());
    QCOMPARE(poste->erreur(), erreur);
    // Refused, and left as it was.
    QList<QVariantList> schema;
    const QString lecture = executer(Poste1, QStringLiteral("SELECT version FROM VUDI_SCHEMA"), {}, &schema);
    QVERIFY2(lecture.isEmpty(), qPrintable(lecture));
    QCOMPARE(schema.size(), 1);
    QCOMPARE(schema.first().first().toInt(), version);
    // Desk 1, prepared before the change, still reads the row.
    QCOMPARE(mPoste1->version(id)->revision, 1);
}

void TstStrategieEnregistrementSql::preparerTwice()
{
    const QString id = stocker(QStringLiteral("Alpha"));
    // preparer runs again on a prepared strategy, and a new one prepares an existing database.
    // Neither adds a schema row or loses data.
    QVERIFY2(mPoste1->preparer(), qPrintable(mPoste1->erreur()));
    std::unique_ptr<StrategieEnregistrementSql> poste = nouveauPoste(Poste2, NomPoste2, nullptr);
    QVERIFY2(poste->preparer(), qPrintable(poste->erreur()));
    QCOMPARE(poste->erreur(), QString());

    QList<QVariantList> schema;
    const QString lecture = executer(Poste1, QStringLiteral("SELECT version FROM VUDI_SCHEMA"), {}, &schema);
    QVERIFY2(lecture.isEmpty(), qPrintable(lecture));
    QCOMPARE(schema.size(), 1);
    QCOMPARE(schema.first().first().toInt(), StrategieEnregistrementSql::versionSchema());
    QCOMPARE(poste->listerRecherches(), (QHash<QString, QString> {{QStringLiteral("Alpha"), id}}));
    QVERIFY(std::unique_ptr<QuerySearch>(poste->query(id)));
}

// A connection that failed to open: every call fails with the driver's
// reason, which never holds the password.
void TstStrategieEnregistrementSql::closedConnectionShowsNoPassword()
{
    const QString nom = QStringLiteral("tst_sql_fermee");
    const QString motDePasse = QStringLiteral("MotDePasse-Secret-4242");
    {
        // The handle is scoped, so the connection stays registered by name but never opened.
        QSqlDatabase base = QSqlDatabase::addDatabase(moteur(), nom);
        if (postgres()) {
            // A host name that is a path names a socket directory for PostgreSQL; nothing listens
            // there, so the open fails.
            base.setHostName(mDossier->filePath(QStringLiteral("pas-de-serveur")));
            base.setDatabaseName(QStringLiteral("club"));
            base.setUserName(QStringLiteral("club"));
        } else {
            // SQLite creates no missing directories, so the open fails.
            base.setDatabaseName(mDossier->filePath(QStringLiteral("absent/recherches.sqlite")));
        }
        // Set so it would show if the driver's reason or the strategy's messages ever carried it.
        base.setPassword(motDePasse);
        QVERIFY(!base.open());
    }
    Journal journal;
    {
        std::unique_ptr<StrategieEnregistrementSql> poste = nouveauPoste(nom, NomPoste1, &journal);
        QVERIFY(!poste->preparer());
        QVERIFY(
            poste->erreur().startsWith(QStringLiteral("La connexion « tst_sql_fermee » à la base n'est pas "
                                                      "ouverte")));
        QVERIFY(!poste->erreur().contains(motDePasse));
        std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mGestionnaire));
        recherche->setId(QString());
        // A save on a closed connection gives ErreurBase and assigns no id.
        QVERIFY(!poste->enregistrerQuery(*recherche));
        QCOMPARE(poste->derniereIssue(), StrategieEnregistrementSql::ErreurBase);
        QCOMPARE(recherche->getId(), QString());
        QVERIFY(!poste->supprimerRecherche(QStringLiteral("x")));
        QCOMPARE(poste->listerRecherches(), (QHash<QString, QString>()));
        QVERIFY(!std::unique_ptr<QuerySearch>(poste->query(QStringLiteral("x"))));
    }
    // Of the five calls, exactly two reach the journal, the first titled "Enregistrement
    // impossible".
    QCOMPARE(journal.messages.size(), 2);
    QVERIFY(journal.messages.first().startsWith(QStringLiteral("Enregistrement impossible | ")));
    for (const QString &message : std::as_const(journal.messages))
        QVERIFY2(!message.contains(motDePasse), qPrintable(message));
    // Removed only after the strategy's scope has ended.
    fermerBase(nom);
}

// Outside the GUI thread the default signalement opens no window: it warns;
// and a connection is used from the thread that made it only.
void TstStrategieEnregistrementSql::outsideTheGuiThreadNoMessageBox()
{
    const QString id = stocker(QStringLiteral("Alpha"));
    // "not run" stays if the thread never reaches ouvrirBase, so a thread that did nothing fails
    // the check.
    QString probleme = QStringLiteral("not run");
    bool reponse = true;
    QString erreurAutreFil;
    // Captures by reference; wait below joins the thread before those locals go out of scope.
    std::unique_ptr<QThread> fil(QThread::create([&] {
        // The main thread's connection is not this thread's to use.
        erreurAutreFil = mPoste1->listerRecherches().isEmpty() ? mPoste1->erreur() : QStringLiteral("listed");
        // A connection opened inside the thread, which this thread may use.
        const QString nom = QStringLiteral("tst_sql_fil");
        probleme = ouvrirBase(nom, mCible);
        if (!probleme.isEmpty())
            return;
        {
            // No setSignalement: the default reports by a warning here. The save is refused
            // because instancierQuery's object was never handed out.
            StrategieEnregistrementSql poste(nom, NomPoste2, *mGestionnaire);
            std::unique_ptr<QuerySearch> recherche(
                mGestionnaire->instancierQuery(QStringLiteral("Alpha"), QString(), id));
            reponse = poste.enregistrerQuery(*recherche);
        }
        fermerBase(nom);
    }));
    // Set before start: Qt's own warning when the thread touches Poste1, then the strategy's title
    // and text joined by a space.
    QTest::ignoreMessage(QtWarningMsg,
                         "QSqlDatabasePrivate::database: requested database does not belong to "
                         "the calling thread.");
    QTest::ignoreMessage(
        QtWarningMsg,
        "Enregistrement refusé La recherche « Alpha » n'a pas été ouverte à ce poste depuis la base : "
        "votre version n'a pas été enregistrée. Utilisez « Enregistrer Sous » pour la garder.");
    fil->start();
    // The thread must end within 30 seconds; both failure and success paths return.
    QVERIFY(fil->wait(30000));
    QVERIFY2(probleme.isEmpty(), qPrintable(probleme));
    QVERIFY(!reponse);
    QCOMPARE(erreurAutreFil,
             QStringLiteral("La connexion « tst_sql_poste1 » à la base appartient à un autre fil "
                            "d'exécution : elle ne sert que dans celui qui l'a ouverte."));
}

// --- A writer killed in the middle of its saves --------------------------------------------------

void TstStrategieEnregistrementSql::killedWhileSaving()
{
    // Whatever the writer had told as saved is there; each row is one whole
    // save, old or new: its revision is the one its document tells.
    QHash<QString, qint64> annoncees;
    // How often the kill fell after a commit not yet told, and (SQLite)
    // inside a transaction, which leaves a journal behind: for the log only,
    // as where a kill falls is chance.
    int nonAnnoncees = 0;
    int journaux = 0;
    // Ten tries against one database. Each child reuses the three searches the first one created.
    for (int essai = 0; essai < 10; ++essai) {
        QProcess enfant;
        enfant.setProcessChannelMode(QProcess::SeparateChannels);
        // Runs this same executable, which main sends to enregistrerSansFin when it sees the flag.
        enfant.start(QCoreApplication::applicationFilePath(), {ArgumentEnregistreur, mCible});
        QVERIFY2(enfant.waitForStarted(10000), qPrintable(enfant.errorString()));
        // A few saves, timed, then the kill somewhere along the next one:
        // a tenth further along at each try.
        QElapsedTimer chrono;
        int lues = 0;
        // Five announced saves per try. The inner loop may read more at once, and lues counts them
        // all.
        while (lues < 5) {
            if (!enfant.canReadLine() && !enfant.waitForReadyRead(20000)) {
                QFAIL(qPrintable(QStringLiteral("the writer stopped: %1")
                                     .arg(QString::fromLocal8Bit(enfant.readAllStandardError()))));
            }
            while (enfant.canReadLine()) {
                const QStringList ligne
                    = QString::fromUtf8(enfant.readLine()).trimmed().split(QLatin1Char(' '));
                QCOMPARE(ligne.size(), 2);
                annoncees.insert(ligne.at(0), ligne.at(1).toLongLong());
                if (++lues == 1)
                    chrono.start();
            }
        }
        // Mean time of one save in microseconds, over the lues − 1 intervals after the first line.
        // Example: 5 lines over 80 ms give 20000 µs, and try 3 sleeps 6000 µs before the kill.
        const qint64 cycle = chrono.nsecsElapsed() / 1000 / (lues - 1);
        QThread::usleep(static_cast<unsigned long>(cycle * essai / 10));
        // kill ends the child at once, without letting it close the database.
        enfant.kill();
        QVERIFY(enfant.waitForFinished(10000));
        // A non-empty "-journal" file beside the SQLite database shows a write transaction was
        // cut.
        if (QFileInfo(mCible + QStringLiteral("-journal")).size() > 0)
            ++journaux;
        // Lines already in the pipe at the kill are saves that were told, so they count.
        while (enfant.canReadLine()) {
            const QStringList ligne = QString::fromUtf8(enfant.readLine()).trimmed().split(QLatin1Char(' '));
            if (ligne.size() == 2)
                annoncees.insert(ligne.at(0), ligne.at(1).toLongLong());
        }

        // The next access through Poste1 rolls back a leftover journal; integrity_check must then
        // answer a single "ok".
        if (!postgres()) {
            QList<QVariantList> integrite;
            const QString probleme
                = executer(Poste1, QStringLiteral("PRAGMA integrity_check"), {}, &integrite);
            QVERIFY2(probleme.isEmpty(), qPrintable(probleme));
            QCOMPARE(integrite, (QList<QVariantList> {{QStringLiteral("ok")}}));
        }
        QList<QVariantList> rangees;
        const QString probleme = executer(
            Poste1, QStringLiteral("SELECT identifiant, revision, description FROM VUDI_RECHERCHES"), {},
            &rangees);
        QVERIFY2(probleme.isEmpty(), qPrintable(probleme));
        // Five lines were read before any kill, so the three searches exist from the first try on,
        // and nothing creates more.
        QCOMPARE(rangees.size(), 3);
        for (const QVariantList &rangee : std::as_const(rangees)) {
            const QString id = rangee.at(0).toString();
            const qint64 revision = rangee.at(1).toLongLong();
            std::unique_ptr<QuerySearch> lue(mPoste1->query(id));
            QVERIFY2(lue, qPrintable(mPoste1->erreur()));
            // The document loads in full, and its description matches its own revision column, so
            // the row is one whole save.
            QCOMPARE(lue->getDescription(), descriptionRevision(revision));
            QCOMPARE(rangee.at(2).toString(), lue->getDescription());
            // Told as saved: there; the save in flight at the kill may be there too.
            QVERIFY(annoncees.contains(id));
            // The row holds either the last told revision or the next one, committed before its
            // line could be printed.
            QVERIFY2(
                revision == annoncees.value(id) || revision == annoncees.value(id) + 1,
                qPrintable(
                    QStringLiteral("%1: row %2, told %3").arg(id).arg(revision).arg(annoncees.value(id))));
            // The unannounced revision becomes the baseline, since the next child continues from
            // what is stored.
            if (revision != annoncees.value(id)) {
                ++nonAnnoncees;
                annoncees.insert(id, revision);
            }
        }
    }
    qInfo("killed after a commit not yet told %d times", nonAnnoncees);
    if (!postgres())
        qInfo("killed inside a transaction, which left its journal, %d times", journaux);
}

// --- Import ------------------------------------------------------------------------------------

void TstStrategieEnregistrementSql::importDirectory()
{
    QDir dossier(mDossier->path());
    QVERIFY(dossier.mkpath(QStringLiteral("import/dessous")));
    dossier.cd(QStringLiteral("import"));
    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    // A path as id: the import must give each search a new UUID.
    complete->setId(QStringLiteral("/ailleurs/complete.qse"));
    std::unique_ptr<QuerySearch> simple(
        mGestionnaire->instancierQuery(QStringLiteral("Simple"), QStringLiteral("Une"), QString()));
    simple->setReadOnly(true);
    const QByteArray illisible = document("<nom>Coupée");
    // Only a.qse and b.qse should import. c.qse fails to read, notes.txt lacks the extension, and
    // dessous/d.qse lies in a subdirectory.
    const QMap<QString, QByteArray> fichiers {
        {QStringLiteral("a.qse"), Fixtures::ecrire(*complete, 1)},
        {QStringLiteral("b.qse"), Fixtures::ecrire(*simple)},
        {QStringLiteral("c.qse"), illisible},
        {QStringLiteral("notes.txt"), Fixtures::ecrire(*simple)},
        {QStringLiteral("dessous/d.qse"), Fixtures::ecrire(*simple)},
    };
    for (auto it = fichiers.cbegin(); it != fichiers.cend(); ++it) {
        QFile f(dossier.filePath(it.key()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(it.value()), it.value().size());
    }

    const StrategieEnregistrementSql::Import bilan = mPoste1->importerRepertoire(dossier.path());
    QCOMPARE(bilan.importees, 2);
    // Each failure is "file name : reader's reason"; the skipped files are not failures.
    QCOMPARE(bilan.echecs,
             QStringList {QStringLiteral("c.qse : ") + raisonLecteur(illisible, *mGestionnaire)});
    // An import reports through its result, not through the journal.
    QCOMPARE(mJournal1.messages, QStringList());

    const QHash<QString, QString> listees = mPoste2->listerRecherches();
    QCOMPARE(listees.keys().size(), 2);
    for (QuerySearch *attendue : {complete.get(), simple.get()}) {
        // The searches are found by name, and the expected copy takes the new id before
        // comparison.
        const QString id = listees.value(attendue->getNom());
        QVERIFY(!QUuid::fromString(id).isNull());
        std::unique_ptr<QuerySearch> lue(mPoste2->query(id));
        QVERIFY2(lue, qPrintable(mPoste2->erreur()));
        attendue->setId(id);
        QVERIFY(Fixtures::memeRecherche(*lue, *attendue));
        // Imported rows are recorded as written by the importing desk.
        QCOMPARE(mPoste2->version(id)->poste, NomPoste1);
    }
    // The files stay as they were.
    for (auto it = fichiers.cbegin(); it != fichiers.cend(); ++it) {
        QFile f(dossier.filePath(it.key()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), it.value());
    }
}

// --- In the advanced search widget -------------------------------------------------------------

// A user opens, edits and saves through the toolbar; when another desk has
// saved meanwhile, the save is refused with a warning over the widget and
// the search stays as the user left it.
void TstStrategieEnregistrementSql::widgetSavesAndIsRefused()
{
    const QString id = stocker(QStringLiteral("Alpha"));
    // The default signalement: a message box.
    std::unique_ptr<StrategieEnregistrementSql> poste = nouveauPoste(Poste1, NomPoste1, nullptr);
    auto widget = std::make_unique<WidgetRechercheAvance>();
    widget->setGestionnaireChamps(mGestionnaire.get());
    widget->setStrategieEnregistrement(poste.get());
    // The strategy's message boxes get the widget as parent.
    poste->setFenetre(widget.get());
    QCOMPARE(poste->fenetre(), widget.get());
    // Counts list changes; only saves that create or remove a listed entry raise it.
    QSignalSpy listes(widget.get(), &WidgetRechercheAvance::sQueryListChanged);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    auto *grouper = widget->findChild<QCheckBox *>(QStringLiteral("mCbGrouperResultats"));
    QVERIFY(grouper);
    const auto cliquer = [&](const QString &texte) {
        // Fails unless the toolbar button exists and is enabled.
        QToolButton *bouton = boutonDeBarre(widget.get(), texte);
        QVERIFY(bouton && bouton->isEnabled());
        QTest::mouseClick(bouton, Qt::LeftButton);
    };

    {
        // Answers the selection dialog that "Ouvrir" opens; its scope checks it was answered.
        ReponseModale reponse(choisir(QStringLiteral("Alpha")));
        cliquer(QStringLiteral("Ouvrir"));
        QVERIFY(reponse.aRepondu());
    }
    QCOMPARE(widget->state(), Etat::RechercheOuverte);
    const bool avant = grouper->isChecked();
    cliquerIndicateur(grouper);
    QCOMPARE(widget->state(), Etat::RechercheModifiee);
    // The save is accepted: revision 2 by desk 1. The state goes back to opened and the list
    // changes once.
    cliquer(QStringLiteral("Enregistrer"));
    QCOMPARE(widget->state(), Etat::RechercheOuverte);
    QCOMPARE(listes.count(), 1);
    QCOMPARE(mPoste2->version(id)->revision, 2);
    QCOMPARE(mPoste2->version(id)->poste, NomPoste1);
    {
        std::unique_ptr<QuerySearch> stockee(mPoste2->query(id));
        QVERIFY(stockee);
        QCOMPARE(stockee->groupBy(), !avant);
        // Desk 2 saves it meanwhile.
        stockee->setDescription(QStringLiteral("Du poste 2"));
        // Desk 2 saves the search as revision 3 while the widget still holds revision 2.
        QVERIFY(mPoste2->enregistrerQuery(*stockee));
    }
    const std::optional<StrategieEnregistrementSql::Version> deuxieme = mPoste2->version(id);
    QVERIFY(deuxieme);

    cliquerIndicateur(grouper);
    QCOMPARE(widget->state(), Etat::RechercheModifiee);
    QWidget *parent = nullptr;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    {
        // Records the parent and icon of the message box before pressing Ok.
        ReponseModale reponse([&](QWidget *modal) {
            parent = modal->parentWidget();
            if (auto *boite = qobject_cast<QMessageBox *>(modal))
                icone = boite->icon();
            ReponseModale::cliquer(QMessageBox::Ok)(modal);
        });
        cliquer(QStringLiteral("Enregistrer"));
        QCOMPARE(reponse.reponses(), 1);
        QCOMPARE(reponse.classe(), QStringLiteral("QMessageBox"));
        QCOMPARE(reponse.titre(), QStringLiteral("Enregistrement refusé"));
        QCOMPARE(
            reponse.texte(),
            QStringLiteral(
                "La recherche « Alpha » a été modifiée au poste « %1 » le %2 depuis que vous l'avez "
                "ouverte : votre version n'a pas été enregistrée. Utilisez « Enregistrer Sous » pour "
                "garder les deux.")
                .arg(NomPoste2, deuxieme->le.toLocalTime().toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm"))));
    }
    QCOMPARE(parent, widget.get());
    QCOMPARE(icone, QMessageBox::Warning);
    QCOMPARE(poste->derniereIssue(), StrategieEnregistrementSql::Conflit);
    // After a refused save the widget keeps the user's edits, still marked modified, under the
    // same id.
    QCOMPARE(widget->state(), Etat::RechercheModifiee);
    QCOMPARE(widget->query()->getId(), id);
    QCOMPARE(listes.count(), 1);
    QCOMPARE(mPoste2->version(id)->revision, 3);
    QCOMPARE(std::unique_ptr<QuerySearch>(mPoste2->query(id))->getDescription(),
             QStringLiteral("Du poste 2"));

    // "Enregistrer Sous" keeps both.
    {
        ReponseModale reponse(nommer(QStringLiteral("Alpha (copie)")));
        cliquer(QStringLiteral("Enregistrer Sous"));
        QVERIFY(reponse.aRepondu());
    }
    QCOMPARE(widget->state(), Etat::RechercheOuverte);
    // "Enregistrer Sous" makes a new row and changes the list a second time.
    QCOMPARE(listes.count(), 2);
    const QString copie = widget->query()->getId();
    QCOMPARE(
        mPoste2->listerRecherches(),
        (QHash<QString, QString> {{QStringLiteral("Alpha"), id}, {QStringLiteral("Alpha (copie)"), copie}}));
    QCOMPARE(mPoste2->version(id)->revision, 3);

    // Desk 2 edits the copy; the widget's delete is then refused.
    {
        std::unique_ptr<QuerySearch> autre(mPoste2->query(copie));
        QVERIFY(autre);
        // Saving the copy unchanged still makes a new revision, which the widget's copy does not
        // hold.
        QVERIFY(mPoste2->enregistrerQuery(*autre));
    }
    {
        // Yes confirms the delete; Ok dismisses the refusal that follows.
        SuiteDeReponses suite(
            {ReponseModale::cliquer(QMessageBox::Yes), ReponseModale::cliquer(QMessageBox::Ok)});
        cliquer(QStringLiteral("Supprimer"));
        QCOMPARE(suite.lignes().size(), 2);
        QCOMPARE(suite.fenetres().at(1).titre, QStringLiteral("Suppression refusée"));
        QVERIFY(suite.fenetres().at(1).texte.startsWith(
            QStringLiteral("La recherche « Alpha (copie) » a été modifiée au poste « %1 »").arg(NomPoste2)));
    }
    QCOMPARE(poste->derniereIssue(), StrategieEnregistrementSql::Conflit);
    // The refused delete leaves the copy live and both searches listed.
    QCOMPARE(mPoste2->version(copie)->supprimee, false);
    QCOMPARE(mPoste2->listerRecherches().size(), 2);
    // The widget goes before poste, which it points to.
    widget.reset();
}

int main(int argc, char **argv)
{
    // The writer the killing test starts: this same program.
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == ArgumentEnregistreur) {
        // The child needs no widgets; a QCoreApplication runs the writer.
        QCoreApplication application(argc, argv);
        return enregistrerSansFin(QString::fromLocal8Bit(argv[2]));
    }
    QApplication application(argc, argv);
    // A fixed DPI keeps widget metrics the same on every machine.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TstStrategieEnregistrementSql test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_strategieenregistrementsql.moc"
