/*
 * Exercises the demo's start sequence (Demarrage) and its main window with Qt Test. The cases
 * cover sample searches installed on a first start, the club's SQLite database created and then
 * reused, command-line and database errors, status bar texts, searches stored in files or in a
 * database shared by several desks, import of .qse files, and screenshots. initTestCase builds one
 * reference database in a temporary directory. init then empties the application data location and
 * copies that database in, so each case starts as a first run except for the database. Modal
 * dialogs are answered by ReponseModale objects, which must exist before the call that opens the
 * dialog. A few cases run the demo executable as a separate process with its own HOME.
 */
#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"

#include <baseclub.h>
#include <club/clubdonnees.h>
#include <demarrage.h>
#include <fenetreclub.h>
#include <modeleresultats.h>
#include <recherchesclub.h>
#include <resultatsclub.h>

#include <searchcore/criterechaine.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querytosql.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/strategieenregistrementfichier.h>
#include <vudidurodozur/strategieenregistrementsql.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTemporaryFile>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using Etat = WidgetRechercheAvance::EtatIhm;

namespace {

// The names of the four sample searches a start installs; listings read from either storage are
// compared against this set.
const QString sRelance = QStringLiteral("Relance des abonnés absents");
const QString sCertificat = QStringLiteral("Adhérents à relancer pour le certificat médical");
const QString sNouveaux = QStringLiteral("Nouveaux inscrits du mois");
const QString sSeniors = QStringLiteral("Seniors du matin en semaine");

// The searches directory a normal start uses (test mode: under ~/.qttest).
QString repertoireUtilisateur()
{
    // AppDataLocation includes the organization and application names, so this gives the demo's
    // directory only after initTestCase has set those names.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recherches"));
}

// The club's database a normal start uses, beside the searches directory.
QString baseUtilisateur()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("club.sqlite"));
}

// One value of the club's database, through the demo's own connection.
QVariant valeur(const Demarrage &demarrage, const QString &instruction)
{
    // Runs on the QSqlDatabase the Demarrage holds. A failed statement or an empty result gives an
    // invalid QVariant, so toInt() then yields 0 and the comparison fails instead of reading a row
    // that is not there.
    QSqlQuery requete(demarrage.base()->base());
    return requete.exec(instruction) && requete.next() ? requete.value(0) : QVariant();
}

// "12 adhérents" as the status bar reads it in French.
QString enAdherents(qint64 nombre)
{
    // Traced: 0 gives "aucun adhérent", 1 gives "1 adhérent", and 1234 gives "1 234 adhérents"
    // with the French group separator, because the default locale is French from initTestCase.
    if (nombre == 0)
        return QStringLiteral("aucun adhérent");
    if (nombre == 1)
        return QStringLiteral("1 adhérent");
    return QLocale().toString(nombre) + QStringLiteral(" adhérents");
}

// The members whose current subscription covers @p jour, counted on the
// generated club itself, not through SQL.
QSet<int> abonnesActifs(const ClubDonnees::Club &club, const QDate &jour)
{
    // Indexes the subscriptions by id so each member's current one is found in one lookup. The
    // pointers point into club.abonnements and stay valid as long as the club passed in is not
    // changed.
    QHash<int, const ClubDonnees::Abonnement *> abonnements;
    for (const ClubDonnees::Abonnement &abonnement : club.abonnements)
        abonnements.insert(abonnement.id, &abonnement);
    QSet<int> actifs;
    for (const ClubDonnees::Adherent &adherent : club.adherents) {
        // A member with no current subscription id, or with an id missing from the index (value()
        // then returns nullptr), counts as inactive.
        const ClubDonnees::Abonnement *courant = adherent.idAbonnementCourant
            ? abonnements.value(*adherent.idAbonnementCourant)
            : nullptr;
        // Both bounds are inclusive: a subscription running from 1 to 30 June still covers 30
        // June.
        if (courant && courant->debut <= jour && courant->fin >= jour)
            actifs.insert(adherent.id);
    }
    return actifs;
}

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray contenu(const QString &fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates an existing file. The result is true only when every byte was written, so a
// short write counts as a failure.
bool ecrireFichier(const QString &fichier, const QByteArray &octets)
{
    QFile f(fichier);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// Searches every QAction among the window's descendants and returns the first one whose text
// matches exactly, mnemonic ampersand included; null when none matches.
QAction *action(QWidget &fenetre, const QString &texte)
{
    for (QAction *a : fenetre.findChildren<QAction *>()) {
        if (a->text() == texte)
            return a;
    }
    return nullptr;
}

QToolButton *boutonOutil(WidgetRechercheAvance &recherches, const QString &texte)
{
    return boutonDeBarre(&recherches, texte);
}

// The names of the stored searches.
QSet<QString> noms(IStrategieEnregistrement &stockage)
{
    // listerRecherches maps each search's name to its identifier (the file path in file storage),
    // so only the keys are kept here.
    const QHash<QString, QString> listees = stockage.listerRecherches();
    return QSet<QString>(listees.keyBegin(), listees.keyEnd());
}

// What the process writes to its standard error output while this lives
// (on Unix; elsewhere nothing is caught).
class ErreurStandard
{
public:
    // Points file descriptor 2 at the temporary file and keeps a duplicate of the old one in
    // mAncienne for rendre. When the temporary file cannot be opened, nothing is redirected and
    // mAncienne stays -1.
    ErreurStandard()
    {
#ifdef Q_OS_UNIX
        if (!mFichier.open())
            return;
        // Flushes first so that text already buffered by stdio goes to the real standard error,
        // not into the file.
        std::fflush(stderr);
        mAncienne = ::dup(STDERR_FILENO);
        ::dup2(mFichier.handle(), STDERR_FILENO);
#endif
    }
    // Gives the output back even when a failing QVERIFY leaves the test function early.
    ~ErreurStandard() { rendre(); }
    ErreurStandard(const ErreurStandard &) = delete;
    ErreurStandard &operator=(const ErreurStandard &) = delete;

    // Lets a case skip its check on the captured text where the constructor redirects nothing.
    static bool disponible()
    {
#ifdef Q_OS_UNIX
        return true;
#else
        return false;
#endif
    }

    /// What was written, the output given back.
    QString texte()
    {
        // Restores the output first, which flushes stdio into the file, then reads it through a
        // fresh QFile opened by name. A second call reads the same file again, because rendre
        // returns at once.
        rendre();
        QFile lu(mFichier.fileName());
        return lu.open(QIODevice::ReadOnly) ? QString::fromUtf8(lu.readAll()) : QString();
    }

private:
    void rendre()
    {
#ifdef Q_OS_UNIX
        // Reached on a second call, or when the constructor redirected nothing.
        if (mAncienne < 0)
            return;
        // Flushes before switching back so that buffered text still lands in the file.
        std::fflush(stderr);
        ::dup2(mAncienne, STDERR_FILENO);
        ::close(mAncienne);
        mAncienne = -1;
#endif
    }

    // QTemporaryFile deletes the file when it is destroyed. Members are destroyed after the
    // destructor body, so the output is restored before the file goes.
    QTemporaryFile mFichier;
    int mAncienne = -1;
};

// Two fields, one of them an enumeration named by the file itself.
const char sChampsCeinture[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<champs version="1">
 <champ uuid="{3b0f6a52-8d3c-4c59-9a55-0e0b8b2f7d11}">
  <nom>NOM</nom><presentation>Nom</presentation><filtrage>FILTRAGE_CHAINE</filtrage>
 </champ>
 <champ uuid="{a4d1c2e0-51f7-4b8e-a2c6-7f3e9b0d4c22}" genre="feminin">
  <nom>CEINTURE</nom><presentation>Ceinture</presentation><filtrage>FILTRAGE_ENUM(Ceinture)</filtrage>
  <valeurs><valeur>Blanche</valeur><valeur>Jaune</valeur><valeur>Noire</valeur></valeurs>
 </champ>
</champs>
)";

// Over the club's tables: a field on a column the club has not, and a
// field no statement can be written for.
const char sChampsFautifs[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<champs version="1">
 <champ uuid="{3b0f6a52-8d3c-4c59-9a55-0e0b8b2f7d11}">
  <nom>NOM</nom><presentation>Nom</presentation><construction>ADHERENT.NOM</construction>
  <filtrage>FILTRAGE_CHAINE</filtrage><tablesLiees><table>ADHERENT</table></tablesLiees>
 </champ>
 <champ uuid="{7c2e4b1a-9d3f-4e8a-b5c6-1f2a3b4c5d6e}">
  <nom>SURNOM</nom><presentation>Surnom</presentation><construction>ADHERENT.SURNOM</construction>
  <filtrage>FILTRAGE_CHAINE</filtrage><tablesLiees><table>ADHERENT</table></tablesLiees>
 </champ>
 <champ uuid="{e1d2c3b4-a596-4877-8899-aabbccddeeff}" genre="feminin">
  <nom>HUMEUR</nom><presentation>Humeur</presentation><filtrage>FILTRAGE_CHAINE</filtrage>
 </champ>
</champs>
)";

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data fills the rows that QFETCH reads
// in the slot of the same name without that suffix.
class TestDemo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void premierDemarrageInstalleLesExemples();
    void redemarrageGardeLesFichiersDeLUtilisateur_data();
    void redemarrageGardeLesFichiersDeLUtilisateur();
    void enumerationNommeeObtientSonEditeur();
    void enumerationDuFichierChoisi();
    void fichierChampsInutilisable_data();
    void fichierChampsInutilisable();
    void ligneDeCommandeInvalide_data();
    void ligneDeCommandeInvalide();
    void barreEtatNouveauAnnule();
    void barreEtatSuitChaqueEtat_data();
    void barreEtatSuitChaqueEtat();
    void listeDesRecherchesMiseAJour();
    void examinerUnChampSurUneCopie();
    void menuEditionAnnuleEtRetablit();
    void textesDeQtEnFrancais();
    void quitterProposeDEnregistrer();
    void capture_data();
    void capture();
    void captureParLeProgramme();
    void premierDemarrageCreeLaBase();
    void baseSansTableAdherentRemplie();
    void baseInutilisable_data();
    void baseInutilisable();
    void descriptionDeBaseInvalideParLeProgramme_data();
    void descriptionDeBaseInvalideParLeProgramme();
    void nombreDAdherentsDUnExemple();
    void rechercheImpossible_data();
    void rechercheImpossible();
    void recherchesPartageesDansLaBase();
    void exemplesInstallesUneFoisDansLaBase();
    void exempleDuMemeNomGardeDansLaBase();
    void baseQuiNePeutGarderLesRecherches();
    void importer_data();
    void importer();

private:
    // Path of the reference database inside mReference; init copies it for every case.
    QString baseDeReference() const;

    // Noted once in initTestCase and verified after every case by cleanup.
    FenetresDeDepart mFenetres;
    // Holds the reference database for the whole run and is removed with the test object.
    QTemporaryDir mReference;
};

void TestDemo::initTestCase()
{
    // Must come before anything reads a writable location, so that neither the demo nor the test
    // touches the user's real data.
    QStandardPaths::setTestModeEnabled(true);
    // The names the demo gives itself, so that the test finds its directory.
    QCoreApplication::setOrganizationName(QStringLiteral("Vudidurodozur"));
    QCoreApplication::setApplicationName(QStringLiteral("vudidurodozur-demo"));
    // The demo speaks the user's language: French here, whatever the machine's.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The library's set-up and the registration of its criterion editors are done once for the
    // whole run, before any Demarrage is built.
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    // Done after the library's set-up; cleanup compares against what is noted here.
    mFenetres.noter();

    // The club's database, made once as a first start makes it: every case
    // starts from a copy, and those about its making remove it.
    QVERIFY(mReference.isValid());
    BaseClub base;
    QString erreur;
    bool cree = false;
    // The file does not exist yet, so opening it creates an empty SQLite database. The error text
    // becomes the failure message.
    QVERIFY2(base.ouvrir(BaseClub::fichierSQLite(baseDeReference()), &erreur), qPrintable(erreur));
    // Fills the club with sAdherents members from seed sGraine for today.
    // premierDemarrageCreeLaBase regenerates the club in memory with the same three values and
    // expects the same rows.
    QVERIFY2(base.preparer(BaseClub::sAdherents, BaseClub::sGraine, QDate::currentDate(), &cree,
                           &erreur),
             qPrintable(erreur));
    // cree must be true: the file was new, so the club's tables had to be made.
    QVERIFY(cree);
}

void TestDemo::init()
{
    // Every case starts as a first run, but for the club's database.
    QDir donnees(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Removes the searches directory with its sample marker, the database copy and anything else
    // an earlier case left.
    donnees.removeRecursively();
    // mkpath(".") recreates the directory itself, which removeRecursively deleted.
    QVERIFY(donnees.mkpath(QStringLiteral(".")));
    // QFile::copy refuses to overwrite, which is one more reason the directory is emptied first.
    QVERIFY(QFile::copy(baseDeReference(), baseUtilisateur()));
}

QString TestDemo::baseDeReference() const
{
    return mReference.filePath(QStringLiteral("club.sqlite"));
}

void TestDemo::cleanup()
{
    // Runs after every case, including failed ones.
    mFenetres.verifier();
}

void TestDemo::premierDemarrageInstalleLesExemples()
{
    Demarrage demarrage;
    // demarrer takes the whole argument list, program name first, and returns the main window or
    // null when the start stops.
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    QCOMPARE(demarrage.statut(), 0);
    QCOMPARE(demarrage.repertoireRecherches(), repertoireUtilisateur());
    // A first start installs four samples and writes the marker file that the restart case
    // removes.
    QCOMPARE(demarrage.exemplesInstalles().size(), 4);
    QVERIFY(QFileInfo::exists(
        QDir(repertoireUtilisateur()).filePath(Demarrage::nomMarqueurExemples())));

    // The window works on the demo's own field manager and strategy.
    QCOMPARE(fenetre->recherches()->gestionnaire(), &demarrage.gestionnaire());
    // Pointer comparisons: the window uses the very manager and strategy the Demarrage owns, not
    // copies.
    QCOMPARE(fenetre->recherches()->strategieEnregistrement(), demarrage.strategie());

    const QHash<QString, QString> listees = demarrage.strategie()->listerRecherches();
    QCOMPARE(QSet<QString>(listees.keyBegin(), listees.keyEnd()),
             (QSet<QString> {sRelance, sCertificat, sNouveaux, sSeniors}));

    // Each stored sample reads back whole, exactly as built; one is read-only.
    int lectureSeule = 0;
    // For each sample, the listing maps its name to the searches directory joined with the
    // sample's file name.
    for (const RecherchesClub::Exemple &exemple :
         RecherchesClub::exemples(demarrage.gestionnaire())) {
        const QString chemin = QDir(repertoireUtilisateur()).filePath(exemple.fichier);
        QCOMPARE(listees.value(exemple.recherche->getNom()), chemin);
        std::unique_ptr<QuerySearch> lue(demarrage.strategie()->query(chemin));
        QVERIFY(lue);
        QVERIFY(lue->critere());
        // The stored search carries its path as its id. The built sample is given the same id so
        // that the comparison covers everything else.
        exemple.recherche->setId(chemin);
        QVERIFY(Fixtures::memeRecherche(*lue, *exemple.recherche));
        lectureSeule += lue->readOnly() ? 1 : 0;
    }
    // Exactly one of the four samples is stored read-only.
    QCOMPARE(lectureSeule, 1);

    // No search is open after a start, and the last event reports the installation.
    QCOMPARE(fenetre->texteEtat(), QStringLiteral("Aucune recherche"));
    QCOMPARE(fenetre->dernierEvenement(), QStringLiteral("Recherches d'exemple installées"));
}

void TestDemo::redemarrageGardeLesFichiersDeLUtilisateur_data()
{
    // oterMarqueur removes the sample marker between the two starts. exempleSupprimeRevient is
    // whether the deleted sample then comes back.
    QTest::addColumn<bool>("oterMarqueur");
    QTest::addColumn<bool>("exempleSupprimeRevient");
    // With the marker present, nothing is installed again; with it removed, only the sample whose
    // file is missing is installed again.
    QTest::newRow("marqueur present") << false << false;
    QTest::newRow("marqueur ote") << true << true;
}

void TestDemo::redemarrageGardeLesFichiersDeLUtilisateur()
{
    QFETCH(bool, oterMarqueur);
    QFETCH(bool, exempleSupprimeRevient);
    const QDir dossier(repertoireUtilisateur());
    // The file of the sRelance sample, which the user renames in place.
    const QString change = dossier.filePath(QStringLiteral("relance-abonnes-absents.qse"));
    // The file of the sNouveaux sample, which the user deletes.
    const QString supprime = dossier.filePath(QStringLiteral("nouveaux-inscrits-du-mois.qse"));
    QByteArray octetsUtilisateur;
    {
        // Scoped so that the first start is destroyed before the second one begins.
        Demarrage premier;
        QVERIFY(premier.demarrer({QStringLiteral("demo")}));
        QVERIFY(premier.exemplesInstalles().contains(change));

        // The user renames one sample in place and deletes another.
        std::unique_ptr<QuerySearch> recherche(premier.strategie()->query(change));
        QVERIFY(recherche);
        // Saving under a new name keeps the same path as the id, so the file now holds "Ma relance
        // du lundi".
        recherche->setNom(QStringLiteral("Ma relance du lundi"));
        QVERIFY(premier.strategie()->enregistrerQuery(*recherche));
        QVERIFY(premier.strategie()->supprimerRecherche(supprime));
        // The user's bytes, which the second start must leave as they are in both rows.
        octetsUtilisateur = contenu(change);
        QVERIFY(!octetsUtilisateur.isEmpty());
    }
    if (oterMarqueur)
        QVERIFY(QFile::remove(dossier.filePath(Demarrage::nomMarqueurExemples())));

    Demarrage second;
    QVERIFY(second.demarrer({QStringLiteral("demo")}));
    // Even with the marker gone, an existing file is not replaced by its sample.
    QCOMPARE(contenu(change), octetsUtilisateur);
    QCOMPARE(QFileInfo::exists(supprime), exempleSupprimeRevient);
    // Traced: in the "marqueur ote" row only the deleted file is reinstalled, so the list is
    // {supprime}; in the other row it is empty.
    QCOMPARE(second.exemplesInstalles(),
             exempleSupprimeRevient ? QStringList {supprime} : QStringList());
    QVERIFY(second.strategie()->listerRecherches().contains(QStringLiteral("Ma relance du lundi")));
    // The renamed file occupies the sample's file, so sRelance is not listed again under its own
    // name.
    QVERIFY(!second.strategie()->listerRecherches().contains(sRelance));
    // The last event is empty exactly when nothing was installed. With the marker present,
    // isEmpty() is true and differs from false.
    QVERIFY(second.fenetre()->dernierEvenement().isEmpty() != exempleSupprimeRevient);
}

void TestDemo::enumerationNommeeObtientSonEditeur()
{
    Demarrage demarrage;
    QVERIFY(demarrage.demarrer({QStringLiteral("demo")}));
    // NIVEAU is one of the club's fields, loaded from the demo's default fields file.
    const FieldDescriptor *niveau
        = demarrage.gestionnaire().getLesDescripteursChamps().value("NIVEAU");
    QVERIFY(niveau);
    QCOMPARE(niveau->typeFiltrage(), QStringLiteral("FILTRAGE_ENUM(Niveau)"));
    // instancier picks the editor from the descriptor, here by its filter type
    // FILTRAGE_ENUM(Niveau).
    std::unique_ptr<InterfaceDefinitionCritere> editeur(
        InterfaceDefinitionCritere::instancier(*niveau));
    QVERIFY(editeur);
    // The enumeration editor, over the field's own values.
    std::unique_ptr<CritereRecherche> critere(editeur->critere());
    auto *enumeration = dynamic_cast<CritereEnum *>(critere.get());
    QVERIFY(enumeration);
    // The enumeration's values, in the order the club's fields list them.
    QCOMPARE(enumeration->availableValues(),
             (QStringList {"Débutant", "Intermédiaire", "Confirmé", "Compétition"}));
}

void TestDemo::enumerationDuFichierChoisi()
{
    // --champs: the enumerations of that file get their editor, not only the club's.
    QTemporaryDir temporaire;
    const QString fichier = temporaire.filePath(QStringLiteral("champs-dojo.xml"));
    QVERIFY(ecrireFichier(fichier, sChampsCeinture));
    // A descriptor with only a filter type, used to ask whether any editor handles the Ceinture
    // enumeration.
    FieldDescriptor sonde;
    sonde.setTypeFiltrage(QStringLiteral("FILTRAGE_ENUM(Ceinture)"));
    // No enumeration named Ceinture is known before a start loads sChampsCeinture.
    QVERIFY(!InterfaceDefinitionCritere::editeurDisponible(sonde));

    Demarrage demarrage;
    QVERIFY(demarrage.demarrer({QStringLiteral("demo"), QStringLiteral("--champs"), fichier}));
    QCOMPARE(demarrage.fichierChamps(), fichier);
    // Exactly the two fields of sChampsCeinture replace the club's fields.
    QCOMPARE(demarrage.gestionnaire().getLesDescripteursChamps().size(), 2);
    QVERIFY(InterfaceDefinitionCritere::editeurDisponible(sonde));
    // The club's samples need the club's fields: none is made over these,
    // and a later start over the club's fields still brings them.
    QVERIFY(demarrage.exemplesInstalles().isEmpty());
    QVERIFY(demarrage.strategie()->listerRecherches().isEmpty());
    // A second start over the club's fields, made while the first still lives, still installs all
    // four samples.
    Demarrage club;
    QVERIFY(club.demarrer({QStringLiteral("demo")}));
    QCOMPARE(club.exemplesInstalles().size(), 4);
}

void TestDemo::fichierChampsInutilisable_data()
{
    // A null array (QByteArray()) differs from an empty one, and means the file is never written.
    QTest::addColumn<QByteArray>("octets"); // null: no file at all
    QTest::addColumn<QString>("raison"); // empty: the manager's own error
    // Three rows: bytes that are not XML, no file at all, and well-formed XML with no field, which
    // gets the demo's own message.
    QTest::newRow("n'importe quoi") << QByteArray("ceci n'est <pas> du XML &&") << QString();
    QTest::newRow("absent") << QByteArray() << QString();
    QTest::newRow("sans champ") << QByteArray("<?xml version=\"1.0\"?><champs version=\"1\"/>")
                                << QStringLiteral("Le fichier ne définit aucun champ.");
}

void TestDemo::fichierChampsInutilisable()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, raison);
    QTemporaryDir temporaire;
    const QString fichier = temporaire.filePath(QStringLiteral("champs.xml"));
    // The "absent" row leaves the path pointing at nothing inside the temporary directory.
    if (!octets.isNull())
        QVERIFY(ecrireFichier(fichier, octets));

    QMessageBox::Icon icone = QMessageBox::NoIcon;
    // Runs when the modal dialog opens. It records the box's icon and, when the row gives no
    // reason, loads the same file into a fresh manager to get its errorString while the demo is
    // running. It then presses Ok.
    ReponseModale reponse([&](QWidget *modal) {
        if (auto *boite = qobject_cast<QMessageBox *>(modal))
            icone = boite->icon();
        // The manager's own reason, read while the demo runs: the system's
        // part of it is in the demo's language.
        if (raison.isEmpty()) {
            GestionnaireChampsRecherches temoin;
            if (!temoin.loadFields(fichier))
                raison = temoin.errorString();
        }
        // cliquer returns a callable that presses the given button; it is applied to this modal at
        // once.
        ReponseModale::cliquer(QMessageBox::Ok)(modal);
    });
    Demarrage demarrage;
    // The start stops on the unusable file, so demarrer returns null.
    QVERIFY(!demarrage.demarrer({QStringLiteral("demo"), QStringLiteral("--champs"), fichier}));
    QVERIFY(reponse.aRepondu());
    // Exactly one dialog was shown.
    QCOMPARE(reponse.reponses(), 1);
    QCOMPARE(reponse.classe(), QStringLiteral("QMessageBox"));
    QCOMPARE(icone, QMessageBox::Critical);
    // The message names the file with the platform's separators.
    QVERIFY2(reponse.texte().contains(QDir::toNativeSeparators(fichier)),
             qPrintable(reponse.texte()));
    // Empty only if the witness manager loaded the file without error, which would make the check
    // below meaningless.
    QVERIFY(!raison.isEmpty());
    QVERIFY2(reponse.texte().contains(raison), qPrintable(reponse.texte()));
    QVERIFY(demarrage.statut() != 0);
    QVERIFY(!demarrage.fenetre());
    // Stopped before anything was prepared for a start.
    QVERIFY(!QFileInfo::exists(repertoireUtilisateur()));
}

void TestDemo::ligneDeCommandeInvalide_data()
{
    // Each row holds the arguments after the program name and the status expected from the start.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("statut");
    // Every row but --help is refused with ErreurLigneCommande. The --database rows cover a
    // missing driver, an unknown driver, a parameter without a value, a non-numeric port, no
    // dbname, dbname twice in different case, and a password in the description.
    QTest::newRow("option inconnue")
        << QStringList {"--plage"} << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("valeur manquante")
        << QStringList {"--champs"} << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("scene inconnue") << QStringList {"--screenshot", "x.png", "--scene", "plage"}
                                    << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("argument en trop")
        << QStringList {"recherche.qse"} << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("base sans description")
        << QStringList {"--database"} << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("base sans pilote")
        << QStringList {"--database", "dbname=club"} << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("base: pilote inconnu")
        << QStringList {"--database", "QMYSQL:dbname=club"} << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("base: paramètre sans valeur")
        << QStringList {"--database", "QPSQL:dbname=club;host"}
        << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("base: port") << QStringList {"--database", "QPSQL:dbname=club;port=cinq"}
                                << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("base: sans nom") << QStringList {"--database", "QPSQL:host=/tmp;user=club"}
                                    << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("base: deux fois le nom")
        << QStringList {"--database", "QSQLITE:dbname=a.sqlite;DBNAME=b.sqlite"}
        << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("base: mot de passe")
        << QStringList {"--database", "QPSQL:dbname=club;password=secret"}
        << int(Demarrage::ErreurLigneCommande);
    // A desk name made only of blanks is refused.
    QTest::newRow("poste vide") << QStringList {"--poste", " "} << int(Demarrage::ErreurLigneCommande);
    // --importer needs an existing directory; a missing path and a plain file are both refused.
    QTest::newRow("importer: répertoire absent")
        << QStringList {"--importer", "/chemin/sans/recherches"} << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("importer: un fichier")
        << QStringList {"--importer", SAMPLE_FIELDS_FILE} << int(Demarrage::ErreurLigneCommande);
    // --help ends the start with Succes, yet demarrer still returns no window.
    QTest::newRow("aide") << QStringList {"--help"} << int(Demarrage::Succes);
}

void TestDemo::ligneDeCommandeInvalide()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, statut);
    Demarrage demarrage;
    // For every row, including --help, no window comes back.
    QVERIFY(!demarrage.demarrer(QStringList {"demo"} + arguments));
    QCOMPARE(demarrage.statut(), statut);
    // A refused command line leaves no searches directory and opens no database.
    QVERIFY(!QFileInfo::exists(repertoireUtilisateur()));
    QVERIFY(!demarrage.base());
}

void TestDemo::barreEtatNouveauAnnule()
{
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    // Shown and exposed so that the mouse click reaches the tool button.
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    QToolButton *nouveau = boutonOutil(*fenetre->recherches(), QStringLiteral("Nouveau"));
    QVERIFY(nouveau);
    {
        // No model picked: the demo's default search.
        ReponseModale annuler(ReponseModale::cliquer(QMessageBox::Cancel));
        annuler.setClasse("DialogSelectionRecherche");
        QTest::mouseClick(nouveau, Qt::LeftButton);
        QVERIFY(annuler.aRepondu());
    }
    // Cancelling the model choice still opens a new search, with the demo's default content.
    QCOMPARE(fenetre->recherches()->state(), Etat::NouvelleRecherche);
    QTRY_COMPARE(fenetre->texteEtat(), QStringLiteral("Nouvelle recherche"));

    QuerySearch *recherche = fenetre->recherches()->query();
    QVERIFY(recherche);
    QStringList affiches;
    // Only the selected displayed fields count, in their order.
    for (const ActivableField &champ : recherche->requestedFields()) {
        if (champ.isSelected())
            affiches.append(champ.fieldDescriptor()->presentation());
    }
    QCOMPARE(affiches, (QStringList {"Nom", "Prénom", "Téléphone", "Courriel"}));
    QStringList tries;
    // Each selected sort field gives its presentation plus "+" when ascending or "-" when
    // descending, so the default sort reads "Nom+".
    for (const OrderedField &champ : recherche->orderedFields()) {
        if (champ.isSelected())
            tries.append(champ.fieldDescriptor()->presentation() + (champ.asc() ? "+" : "-"));
    }
    QCOMPARE(tries, QStringList {"Nom+"});
    // The default search filters nothing: no criterion, or a root with no children.
    QVERIFY(!recherche->critere() || recherche->critere()->getCriteres().isEmpty());
    // A search never saved has no identifier.
    QVERIFY(recherche->getId().isEmpty());

    {
        // Closing a new search asks whether to save it; No discards it.
        ReponseModale abandonner(ReponseModale::cliquer(QMessageBox::No));
        QVERIFY(fenetre->recherches()->onFermer());
    }
    // QTRY_COMPARE polls, because the status bar may change only after queued events run.
    QTRY_COMPARE(fenetre->texteEtat(), QStringLiteral("Aucune recherche"));
    fenetre->hide();
}

void TestDemo::barreEtatSuitChaqueEtat_data()
{
    QTest::addColumn<int>("etat");
    QTest::addColumn<QString>("texte");
    // Each widget state and the status bar text it must produce.
    QTest::newRow("nouvelle") << int(Etat::NouvelleRecherche) << "Nouvelle recherche";
    QTest::newRow("ouverte") << int(Etat::RechercheOuverte) << "Recherche ouverte";
    QTest::newRow("lecture seule")
        << int(Etat::RechercheLectureSeule) << "Recherche en lecture seule";
    QTest::newRow("modifiee") << int(Etat::RechercheModifiee) << "Recherche modifiée";
}

void TestDemo::barreEtatSuitChaqueEtat()
{
    QFETCH(int, etat);
    QFETCH(QString, texte);
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    const QString id = demarrage.strategie()->listerRecherches().value(sCertificat);
    // The state is forced by the test whatever the search, so the certificate sample may be shown
    // as read-only or as modified.
    fenetre->recherches()->setQuery(demarrage.strategie()->query(id), Etat(etat));
    QTRY_COMPARE(fenetre->texteEtat(), texte);
    // And back when the search is closed.
    ReponseModale abandonner(ReponseModale::cliquer(QMessageBox::No));
    QVERIFY(fenetre->recherches()->onFermer());
    QTRY_COMPARE(fenetre->texteEtat(), QStringLiteral("Aucune recherche"));
}

void TestDemo::listeDesRecherchesMiseAJour()
{
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    const QString id = demarrage.strategie()->listerRecherches().value(sNouveaux);
    fenetre->recherches()->setQuery(demarrage.strategie()->query(id), Etat::RechercheOuverte);
    QToolButton *supprimer = boutonOutil(*fenetre->recherches(), QStringLiteral("Supprimer"));
    QVERIFY(supprimer);
    {
        // Yes confirms the deletion that the Supprimer button asks about.
        ReponseModale confirmer(ReponseModale::cliquer(QMessageBox::Yes));
        confirmer.setClasse("QMessageBox");
        QTest::mouseClick(supprimer, Qt::LeftButton);
        QVERIFY(confirmer.aRepondu());
    }
    // In file storage the id is the file's path, so the file itself is gone.
    QVERIFY(!QFileInfo::exists(id));
    QCOMPARE(fenetre->dernierEvenement(), QStringLiteral("Liste des recherches mise à jour"));
    QTRY_COMPARE(fenetre->texteEtat(), QStringLiteral("Aucune recherche"));
    fenetre->hide();
}

void TestDemo::menuEditionAnnuleEtRetablit()
{
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    QMenu *edition = nullptr;
    // The menu is found by its title, mnemonic included.
    for (QAction *entree : fenetre->menuBar()->actions()) {
        if (entree->text() == QStringLiteral("É&dition"))
            edition = entree->menu();
    }
    QVERIFY(edition);
    // The editor's own actions, not copies: their texts and states follow its history.
    QCOMPARE(edition->actions(),
             (QList<QAction *> {fenetre->recherches()->actionAnnuler(), fenetre->recherches()->actionRetablir()}));
    const QString id = demarrage.strategie()->listerRecherches().value(sCertificat);
    fenetre->recherches()->setQuery(demarrage.strategie()->query(id), Etat::RechercheOuverte);
    // Right after opening a search there is nothing to undo.
    QVERIFY(!edition->actions().constFirst()->isEnabled());
    // Clicking the grouping checkbox records one undoable step.
    auto *grouper = fenetre->findChild<QCheckBox *>(QStringLiteral("mCbGrouperResultats"));
    grouper->click();
    // The undo action's text names the last step.
    QCOMPARE(edition->actions().constFirst()->text(), QStringLiteral("Annuler le regroupement des résultats"));
    // Undoing unchecks the box and makes redo available.
    edition->actions().constFirst()->trigger();
    QVERIFY(!grouper->isChecked());
    QVERIFY(edition->actions().constLast()->isEnabled());
}

void TestDemo::examinerUnChampSurUneCopie()
{
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    const FieldDescriptor *niveau
        = demarrage.gestionnaire().getLesDescripteursChamps().value("NIVEAU");
    QVERIFY(niveau);
    // A copy of the field's value, compared with the manager's field after the editor is closed
    // with Ok.
    const FieldDescriptor avant(*niveau);

    QStringList proposes;
    // First dialog: it records the fields offered, chooses Niveau and accepts. Any other modal
    // reaching it is closed.
    ReponseModale choix([&proposes](QWidget *modal) {
        auto *dialogue = qobject_cast<QInputDialog *>(modal);
        if (!dialogue)
            return modal->close(), void();
        proposes = dialogue->comboBoxItems();
        dialogue->setTextValue(QStringLiteral("Niveau"));
        dialogue->accept();
    });
    choix.setClasse("QInputDialog");
    QStringList montres;
    // Second dialog: it records the four named line edits, then writes "changé" into every line
    // edit and presses Ok. Any change would therefore reach the field if the editor worked on it
    // directly.
    ReponseModale edition([&montres](QWidget *modal) {
        const QList<QLineEdit *> lignes = modal->findChildren<QLineEdit *>();
        for (const char *nom :
             {"mLeFieldName", "mLeFieldPresentation", "mLeFiltrage", "mLeTableLiees"}) {
            if (auto *ligne = modal->findChild<QLineEdit *>(QLatin1String(nom)))
                montres.append(ligne->text());
        }
        for (QLineEdit *ligne : lignes)
            ligne->setText(QStringLiteral("changé"));
        auto *boutons = modal->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (boutons && boutons->button(QDialogButtonBox::Ok))
            boutons->button(QDialogButtonBox::Ok)->click();
        else
            modal->close();
    });
    // Restricts this answerer to the field editor, so each ReponseModale answers its own dialog.
    edition.setClasse("DialogEditFieldDescriptor");

    QAction *examiner = action(*fenetre, QStringLiteral("&Examiner un champ…"));
    QVERIFY(examiner);
    examiner->trigger();
    QVERIFY(choix.aRepondu());
    QVERIFY(edition.aRepondu());

    // Every field, by presentation, in the user's order.
    QCOMPARE(proposes.size(), demarrage.gestionnaire().getLesDescripteursChamps().size());
    QVERIFY(proposes.contains(QStringLiteral("Niveau")));
    QVERIFY(proposes.contains(QStringLiteral("Âge")));
    // Each pair must be in order by localeAwareCompare under the French default locale, so "Âge"
    // sorts among the A's rather than after Z.
    for (int i = 1; i < proposes.size(); ++i)
        QVERIFY2(QString::localeAwareCompare(proposes.at(i - 1), proposes.at(i)) <= 0,
                 qPrintable(proposes.at(i)));
    // The editor showed the field's name, presentation, filter type and linked table.
    QCOMPARE(montres, (QStringList {"NIVEAU", "Niveau", "FILTRAGE_ENUM(Niveau)", "ADHERENT"}));
    // Ok on changed texts: the manager's field is as it was, still under its name.
    QCOMPARE(demarrage.gestionnaire().getLesDescripteursChamps().value("NIVEAU"), niveau);
    QVERIFY(*niveau == avant);
    fenetre->hide();
}

void TestDemo::textesDeQtEnFrancais()
{
    const QString traduction = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                   .filePath(QStringLiteral("qtbase_fr.qm"));
    // The case depends on Qt's own French catalogue being installed.
    if (!QFileInfo::exists(traduction))
        QSKIP("Qt's French translation is not installed");
    // One of Qt's own strings, translated through its context.
    const auto annuler = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // Before a start no French translator is installed.
    QCOMPARE(annuler(), QStringLiteral("Cancel"));
    {
        Demarrage demarrage;
        QVERIFY(demarrage.demarrer({QStringLiteral("demo")}));
        // While the demo lives, Qt's texts are in French.
        QCOMPARE(annuler(), QStringLiteral("Annuler"));
    }
    // Gone with the demo.
    QCOMPARE(annuler(), QStringLiteral("Cancel"));
}

void TestDemo::quitterProposeDEnregistrer()
{
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    // A new, never saved search, so quitting asks whether to save it.
    fenetre->recherches()->setQuery(RecherchesClub::rechercheParDefaut(demarrage.gestionnaire()),
                                    Etat::NouvelleRecherche);
    QAction *quitter = action(*fenetre, QStringLiteral("&Quitter"));
    QVERIFY(quitter);
    {
        // Cancel keeps the window open and the search as it was.
        ReponseModale rester(ReponseModale::cliquer(QMessageBox::Cancel));
        quitter->trigger();
        QVERIFY(rester.aRepondu());
        QCOMPARE(rester.titre(), QStringLiteral("Recherche modifiée"));
    }
    QVERIFY(fenetre->isVisible());
    QCOMPARE(fenetre->recherches()->state(), Etat::NouvelleRecherche);
    {
        // No quits without saving: the window hides and the storage still holds only the four
        // samples.
        ReponseModale abandonner(ReponseModale::cliquer(QMessageBox::No));
        quitter->trigger();
        QVERIFY(abandonner.aRepondu());
    }
    QVERIFY(!fenetre->isVisible());
    QCOMPARE(demarrage.strategie()->listerRecherches().size(), 4);
}

void TestDemo::capture_data()
{
    // scene is passed to --scene unless null. etat is the expected status text. resultats tells
    // whether rows are shown.
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("etat");
    QTest::addColumn<bool>("resultats");
    // Without --scene the default picture shows an open search with its rows.
    QTest::newRow("par defaut") << QString() << "Recherche ouverte" << true;
    QTest::newRow("vide") << "vide"
                          << "Aucune recherche" << false;
    QTest::newRow("nouvelle") << "nouvelle"
                              << "Nouvelle recherche" << true;
    QTest::newRow("dialogue") << "dialogue"
                              << "Nouvelle recherche" << true;
    QTest::newRow("resultats") << "resultats"
                               << "Recherche ouverte" << true;
}

void TestDemo::capture()
{
    QFETCH(QString, scene);
    QFETCH(QString, etat);
    QFETCH(bool, resultats);
    QTemporaryDir temporaire;
    const QString image = temporaire.filePath(QStringLiteral("demo.png"));
    // Uses --screenshot, which makes the start prepare a picture instead of a session.
    QStringList arguments {"demo", "--screenshot", image};
    if (!scene.isEmpty())
        arguments << "--scene" << scene;

    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer(arguments);
    QVERIFY(fenetre);
    // --screenshot puts the start into capture mode.
    QVERIFY(demarrage.modeCapture());
    // capturer writes the image and returns 0 on success.
    QCOMPARE(demarrage.capturer(), 0);
    QCOMPARE(fenetre->texteEtat(), etat);
    // The picture is drawn without the window ever being shown.
    QVERIFY(!fenetre->isVisible());
    // The search shown was run for the picture: its rows and their count.
    ResultatsClub &vue = *fenetre->resultats();
    if (resultats) {
        QVERIFY2(vue.nombre() > 0, qPrintable(vue.resume()));
        QCOMPARE(fenetre->texteResultats(), enAdherents(vue.nombre()));
        QVERIFY(vue.modele()->rowCount() > 0);
    } else {
        // -1 means no search was run, which differs from a search that found 0 members.
        QCOMPARE(vue.nombre(), qint64(-1));
        QCOMPARE(fenetre->texteResultats(), QString());
    }
    // The club of the picture lives in memory: nothing was written for the user.
    QVERIFY(demarrage.fichierBase().isEmpty());

    QImage lue(image);
    QVERIFY(!lue.isNull());
    // The size must stay within a plausible window range; the failure message gives the actual
    // width.
    QVERIFY2(lue.width() >= 800 && lue.width() <= 2400, qPrintable(QString::number(lue.width())));
    QVERIFY2(lue.height() >= 500 && lue.height() <= 1600,
             qPrintable(QString::number(lue.height())));
    // Not a blank canvas.
    QSet<QRgb> couleurs;
    // Samples every seventh pixel in both directions and stops at the first row where 50 colours
    // are found. A 1200 by 800 image gives at most 172 samples a row.
    for (int y = 0; y < lue.height() && couleurs.size() < 50; y += 7) {
        for (int x = 0; x < lue.width(); x += 7)
            couleurs.insert(lue.pixel(x, y));
    }
    QVERIFY(couleurs.size() >= 50);

    // The samples went to a directory of their own, not the user's.
    QVERIFY(!demarrage.repertoireRecherches().startsWith(repertoireUtilisateur()));
    QCOMPARE(demarrage.exemplesInstalles().size(), 4);
    QVERIFY(!QFileInfo::exists(repertoireUtilisateur()));
    // Only the database copied by init is in the data location.
    QCOMPARE(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList {"club.sqlite"});
}

void TestDemo::captureParLeProgramme()
{
    QTemporaryDir temporaire;
    // Used as HOME so that every user-dependent path of the program falls inside a temporary
    // directory.
    QTemporaryDir maison;
    const QString image = temporaire.filePath(QStringLiteral("dialogue.png"));
    QProcess programme;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // The program chooses the offscreen platform itself: no display is needed.
    environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environnement.remove(QStringLiteral("DISPLAY"));
    environnement.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Without XDG_DATA_HOME, the data location is derived from HOME, that is inside maison.
    environnement.remove(QStringLiteral("XDG_DATA_HOME"));
    environnement.insert(QStringLiteral("HOME"), maison.path());
    programme.setProcessEnvironment(environnement);
    // QProcess passes the executable as the program name, so the list starts with the options.
    programme.start(QStringLiteral(DEMO_EXECUTABLE),
                    {QStringLiteral("--screenshot"), image, QStringLiteral("--scene"),
                     QStringLiteral("dialogue")});
    // Allows two minutes for the program to draw the dialog scene and exit.
    QVERIFY(programme.waitForFinished(120000));
    QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
    // The program's standard error becomes the failure message.
    QVERIFY2(programme.exitCode() == 0, programme.readAllStandardError().constData());
    const QImage lue(image);
    QVERIFY(!lue.isNull());
    QVERIFY(lue.width() >= 800 && lue.height() >= 500);
    // No search was written for the (stand-in) user.
    QVERIFY(!QFileInfo::exists(maison.filePath(QStringLiteral(".local/share/Vudidurodozur"))));
    // Searches the whole of HOME, hidden entries included, for any .qse file.
    QDirIterator recherches(maison.path(), {QStringLiteral("*.qse")}, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
    QVERIFY(!recherches.hasNext());
}

void TestDemo::premierDemarrageCreeLaBase()
{
    // Without the copy, this start must create the database.
    QVERIFY(QFile::remove(baseUtilisateur()));
    const QString marque = QStringLiteral("Nom changé à l'accueil");
    {
        Demarrage demarrage;
        QVERIFY(demarrage.demarrer({QStringLiteral("demo")}));
        QVERIFY(demarrage.baseCreee());
        // Beside the searches directory.
        QCOMPARE(demarrage.fichierBase(), baseUtilisateur());
        QCOMPARE(QFileInfo(demarrage.fichierBase()).absolutePath(),
                 QFileInfo(repertoireUtilisateur()).absolutePath());
        QVERIFY(QFileInfo::exists(baseUtilisateur()));
        // Read through the demo's own connection.
        QCOMPARE(valeur(demarrage, "SELECT COUNT(*) FROM ADHERENT").toInt(), BaseClub::sAdherents);
        // The generator's club, for today.
        const ClubDonnees::Club club = ClubDonnees::genererEnMemoire(
            BaseClub::sAdherents, BaseClub::sGraine, QDate::currentDate());
        QCOMPARE(valeur(demarrage, "SELECT COUNT(*) FROM VISITE").toLongLong(),
                 qint64(club.visites.size()));
        // Members are numbered from 1 in the generator's order, so ID_ADHERENT 7 is the member at
        // index 6.
        QCOMPARE(valeur(demarrage, "SELECT PRENOM FROM ADHERENT WHERE ID_ADHERENT = 7").toString(),
                 club.adherents.at(6).prenom);
        // The club's own change, which the next start must keep.
        QSqlQuery changement(demarrage.base()->base());
        QVERIFY(changement.prepare("UPDATE ADHERENT SET NOM = ? WHERE ID_ADHERENT = 1"));
        changement.addBindValue(marque);
        QVERIFY(changement.exec());
    }
    Demarrage second;
    QVERIFY(second.demarrer({QStringLiteral("demo")}));
    // The existing database is reused, not recreated.
    QVERIFY(!second.baseCreee());
    QCOMPARE(valeur(second, "SELECT NOM FROM ADHERENT WHERE ID_ADHERENT = 1").toString(), marque);
    QCOMPARE(valeur(second, "SELECT COUNT(*) FROM ADHERENT").toInt(), BaseClub::sAdherents);
}

void TestDemo::baseSansTableAdherentRemplie()
{
    // A database of the user's that has other tables, but no club yet.
    QTemporaryDir temporaire;
    const QString fichier = temporaire.filePath(QStringLiteral("association.sqlite"));
    {
        BaseClub base;
        QString erreur;
        QVERIFY2(base.ouvrir(BaseClub::fichierSQLite(fichier), &erreur), qPrintable(erreur));
        QSqlQuery requete(base.base());
        QVERIFY(requete.exec("CREATE TABLE NOTES (TEXTE TEXT)"));
        QVERIFY(requete.exec("INSERT INTO NOTES VALUES ('Réunion du bureau')"));
    }
    // Blanks around the key, the equals sign and the value, and a trailing semicolon, are all
    // accepted in the description.
    const QStringList arguments {"demo", "--database", "QSQLITE: dbname = " + fichier + " ;"};
    {
        Demarrage demarrage;
        QVERIFY(demarrage.demarrer(arguments));
        // baseCreee is true because the ADHERENT table was missing, even though the file already
        // existed.
        QVERIFY(demarrage.baseCreee());
        // With --database the start reports no database file of its own.
        QVERIFY(demarrage.fichierBase().isEmpty());
        QCOMPARE(valeur(demarrage, "SELECT COUNT(*) FROM ADHERENT").toInt(), BaseClub::sAdherents);
        // The user's own table and row are kept beside the club.
        QCOMPARE(valeur(demarrage, "SELECT TEXTE FROM NOTES").toString(),
                 QStringLiteral("Réunion du bureau"));
    }
    Demarrage second;
    QVERIFY(second.demarrer(arguments));
    // The second start finds the club already there.
    QVERIFY(!second.baseCreee());
    QCOMPARE(valeur(second, "SELECT COUNT(*) FROM ADHERENT").toInt(), BaseClub::sAdherents);
    // The default database was not touched.
    QCOMPARE(contenu(baseUtilisateur()), contenu(baseDeReference()));
}

void TestDemo::baseInutilisable_data()
{
    QTest::addColumn<QString>("pilote");
    // %1 is replaced by the temporary directory, in both the parameters and the label.
    QTest::addColumn<QString>("parametres"); // %1: a temporary directory
    QTest::addColumn<QString>("libelle"); // what the message names
    // Three rows: a path in a directory that does not exist, a text file that is not a database,
    // and a PostgreSQL host directory with no server behind it.
    QTest::newRow("répertoire absent") << "QSQLITE"
                                       << "dbname=%1/absent/club.sqlite"
                                       << "%1/absent/club.sqlite";
    QTest::newRow("pas une base") << "QSQLITE"
                                  << "dbname=%1/notes.txt"
                                  << "%1/notes.txt";
    // No server behind that socket directory.
    QTest::newRow("serveur absent") << "QPSQL"
                                    << "host=%1;dbname=club;user=accueil;connect_timeout=3"
                                    << "QPSQL club";
}

void TestDemo::baseInutilisable()
{
    QFETCH(QString, pilote);
    QFETCH(QString, parametres);
    QFETCH(QString, libelle);
    // The PostgreSQL row needs the QPSQL driver to be built.
    if (!QSqlDatabase::isDriverAvailable(pilote))
        QSKIP("This Qt SQL driver is not installed");
    QTemporaryDir temporaire;
    const QByteArray texte("Les clés sont chez la gardienne.\n");
    QVERIFY(ecrireFichier(temporaire.filePath(QStringLiteral("notes.txt")), texte));
    // A password from the environment is never shown.
    const QByteArray motDePasse("Mot2PasseSecret");
    // The start reads a password from this variable; the test checks that its value never appears
    // in the message.
    qputenv("VUDIDURODOZUR_DB_PASSWORD", motDePasse);

    QString message;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    ReponseModale reponse([&](QWidget *modal) {
        if (auto *boite = qobject_cast<QMessageBox *>(modal)) {
            icone = boite->icon();
            message = boite->text() + boite->informativeText() + boite->detailedText();
        }
        ReponseModale::cliquer(QMessageBox::Ok)(modal);
    });
    Demarrage demarrage;
    const bool demarre = demarrage.demarrer(
        {"demo", "--database", pilote + ":" + parametres.arg(temporaire.path())});
    // Unset before any QVERIFY that could leave the function early, so a failure does not leave it
    // set for later cases.
    qunsetenv("VUDIDURODOZUR_DB_PASSWORD");
    QVERIFY(!demarre);
    // An unusable database gives ErreurBase, not a command-line error.
    QCOMPARE(demarrage.statut(), int(Demarrage::ErreurBase));
    QVERIFY(reponse.aRepondu());
    QCOMPARE(reponse.reponses(), 1);
    QCOMPARE(icone, QMessageBox::Critical);
    QCOMPARE(reponse.titre(), QStringLiteral("Base du club"));
    // The label with %1 replaced and the platform's separators; for example, "%1/notes.txt"
    // becomes the text file's full path.
    QVERIFY2(message.contains(QDir::toNativeSeparators(
                 QString(libelle).replace(QStringLiteral("%1"), temporaire.path()))),
             qPrintable(message));
    // The engine's reason follows the name.
    QVERIFY2(message.section(QStringLiteral("\n\n"), 1).trimmed().size() > 5, qPrintable(message));
    QVERIFY(!message.contains(QString::fromLatin1(motDePasse)));
    QVERIFY(!demarrage.fenetre());
    // No window and no open database after the failure.
    QVERIFY(!demarrage.base());
    // Nothing of the user's was replaced.
    QCOMPARE(contenu(temporaire.filePath(QStringLiteral("notes.txt"))), texte);
    // The missing directory was not created to hold a new database.
    QVERIFY(!QFileInfo::exists(temporaire.filePath(QStringLiteral("absent"))));
}

void TestDemo::descriptionDeBaseInvalideParLeProgramme_data()
{
    // description is passed to --database. raison is a word the error output must contain: the
    // driver, the password variable's name, or the missing key.
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("raison");
    QTest::newRow("pilote inconnu") << "QMYSQL:dbname=club"
                                    << "QMYSQL";
    // A key written in mixed case is still recognized as the password.
    QTest::newRow("mot de passe") << "QPSQL:dbname=club;user=club;PassWord=Sesame4567"
                                  << "VUDIDURODOZUR_DB_PASSWORD";
    QTest::newRow("sans nom") << "QPSQL:host=/tmp"
                              << "dbname";
}

void TestDemo::descriptionDeBaseInvalideParLeProgramme()
{
    QFETCH(QString, description);
    QFETCH(QString, raison);
    QTemporaryDir maison;
    QProcess programme;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // HOME points into a temporary directory so that any file the program made would be found
    // below it.
    environnement.insert(QStringLiteral("HOME"), maison.path());
    environnement.remove(QStringLiteral("XDG_DATA_HOME"));
    // French locale variables, so that the program's messages come out in French as a user's
    // would.
    environnement.insert(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8"));
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    programme.setProcessEnvironment(environnement);
    programme.start(QStringLiteral(DEMO_EXECUTABLE), {QStringLiteral("--database"), description});
    QVERIFY(programme.waitForFinished(60000));
    QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
    // The exit code is the command-line error status.
    QCOMPARE(programme.exitCode(), int(Demarrage::ErreurLigneCommande));
    const QString erreurs = QString::fromUtf8(programme.readAllStandardError());
    QVERIFY2(erreurs.contains(QStringLiteral("--database")), qPrintable(erreurs));
    QVERIFY2(erreurs.contains(raison), qPrintable(erreurs));
    // The password's value is never echoed to the error output.
    QVERIFY2(!erreurs.contains(QStringLiteral("Sesame4567")), qPrintable(erreurs));
    QVERIFY(programme.readAllStandardOutput().isEmpty());
    // Stopped before anything was made.
    QDirIterator fichiers(maison.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY(!fichiers.hasNext());
}

// The status bar counts the members of the sample open, and follows the
// user's edits; the count is checked against the generated club itself.
void TestDemo::nombreDAdherentsDUnExemple()
{
    const QDate aujourdhui = QDate::currentDate();
    const ClubDonnees::Club club
        = ClubDonnees::genererEnMemoire(BaseClub::sAdherents, BaseClub::sGraine, aujourdhui);
    const QSet<int> actifs = abonnesActifs(club, aujourdhui);
    // Counts the active members without a certificate, which is what the certificate sample is
    // expected to list.
    qint64 sansCertificat = 0;
    for (const ClubDonnees::Adherent &adherent : club.adherents)
        sansCertificat += actifs.contains(adherent.id) && !adherent.certificatMedical ? 1 : 0;
    // Guards the generated club: more than one member, and fewer than all active ones, so that
    // each step below changes the count.
    QVERIFY(sansCertificat > 1 && sansCertificat < qint64(actifs.size()));

    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    fenetre->show();
    // Active, not only exposed, because the Delete key clicks need keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(fenetre));
    // With no search open the result text is empty.
    QCOMPARE(fenetre->texteResultats(), QString());
    const QString id = demarrage.strategie()->listerRecherches().value(sCertificat);
    fenetre->recherches()->setQuery(demarrage.strategie()->query(id), Etat::RechercheOuverte);
    QTRY_COMPARE(fenetre->texteResultats(), enAdherents(sansCertificat));

    // One row a member, the displayed fields as columns under their presentations.
    ResultatsClub &resultats = *fenetre->resultats();
    QCOMPARE(resultats.nombre(), sansCertificat);
    ModeleResultats &modele = *resultats.modele();
    // The model fetches rows lazily, so all are fetched before counting them.
    while (modele.canFetchMore())
        modele.fetchMore();
    QCOMPARE(modele.rowCount(), int(sansCertificat));
    QStringList entetes;
    for (int colonne = 0; colonne < modele.columnCount(); ++colonne)
        entetes.append(modele.headerData(colonne, Qt::Horizontal).toString());
    // Only the four default fields plus the sample's main activity are displayed.
    QCOMPARE(entetes,
             (QStringList {"Nom", "Prénom", "Téléphone", "Courriel", "Activité principale"}));
    // The view shows this very model.
    QCOMPARE(resultats.vue()->model(), &modele);

    // The user deletes the certificate's criterion: the active members remain.
    auto *arbre = fenetre->recherches()->findChild<QTreeWidget *>(QStringLiteral("mLesFiltres"));
    QVERIFY(arbre);
    QTreeWidgetItem *certificat = nullptr;
    // Walks every item of the filter tree; the last one whose text mentions the medical
    // certificate is kept.
    for (QTreeWidgetItemIterator it(arbre); *it; ++it) {
        if ((*it)->text(0).contains(QStringLiteral("certificat médical"), Qt::CaseInsensitive))
            certificat = *it;
    }
    QVERIFY(certificat);
    arbre->setCurrentItem(certificat);
    arbre->setFocus();
    {
        ReponseModale confirmer(ReponseModale::cliquer(QMessageBox::Yes));
        // Delete asks for confirmation, which Yes grants.
        QTest::keyClick(arbre, Qt::Key_Delete);
        QVERIFY(confirmer.aRepondu());
    }
    // Removing a criterion makes the search modified.
    QCOMPARE(fenetre->recherches()->state(), Etat::RechercheModifiee);
    // With the certificate criterion gone, every active member is counted.
    QTRY_COMPARE(fenetre->texteResultats(), enAdherents(actifs.size()));
    QCOMPARE(resultats.nombre(), qint64(actifs.size()));

    // And the whole group (a group keeps its last criterion), the state
    // staying as it is: everyone.
    QTreeWidgetItem *racine = arbre->topLevelItem(0);
    QVERIFY(racine);
    arbre->setCurrentItem(racine);
    // The window is activated again and focus restored, since the previous dialog took focus away.
    fenetre->activateWindow();
    arbre->setFocus();
    QTRY_VERIFY(arbre->hasFocus());
    {
        ReponseModale confirmer(ReponseModale::cliquer(QMessageBox::Yes));
        QTest::keyClick(arbre, Qt::Key_Delete);
        QVERIFY(confirmer.aRepondu());
    }
    // With no filter left, every one of the club's members is counted.
    QTRY_COMPARE(fenetre->texteResultats(), enAdherents(BaseClub::sAdherents));

    // Closed: no search, no count.
    {
        ReponseModale abandonner(ReponseModale::cliquer(QMessageBox::No));
        QVERIFY(fenetre->recherches()->onFermer());
    }
    QTRY_COMPARE(fenetre->texteResultats(), QString());
    // Closing also empties the model.
    QCOMPARE(modele.rowCount(), 0);
    fenetre->hide();
}

void TestDemo::rechercheImpossible_data()
{
    // champ is the faulty field. critere puts it in a criterion when true, or among the displayed
    // fields when false. raison must appear in the status bar.
    QTest::addColumn<QString>("champ");
    QTest::addColumn<bool>("critere"); // else displayed
    QTest::addColumn<QString>("raison"); // empty: the writer's own
    // SURNOM names a column ADHERENT does not have, and the reason must name it.
    QTest::newRow("colonne inconnue de la base") << "SURNOM" << false << "SURNOM";
    // HUMEUR has no construction; its reason is the one the SQL writer gives.
    QTest::newRow("champ sans construction") << "HUMEUR" << true << QString();
}

// A search that cannot run says why in the status bar, and empties the rows.
void TestDemo::rechercheImpossible()
{
    QFETCH(QString, champ);
    QFETCH(bool, critere);
    QFETCH(QString, raison);
    QTemporaryDir temporaire;
    const QString fichier = temporaire.filePath(QStringLiteral("champs-fautifs.xml"));
    QVERIFY(ecrireFichier(fichier, sChampsFautifs));

    Demarrage demarrage;
    FenetreClub *fenetre
        = demarrage.demarrer({QStringLiteral("demo"), QStringLiteral("--champs"), fichier});
    QVERIFY(fenetre);
    const GestionnaireChampsRecherches &champs = demarrage.gestionnaire();
    const FieldDescriptor *nom = champs.getLesDescripteursChamps().value(QStringLiteral("NOM"));
    const FieldDescriptor *fautif = champs.getLesDescripteursChamps().value(champ);
    QVERIFY(nom && fautif);

    // First a search that runs, then the same with the faulty field.
    auto *bonne = champs.instancierQuery(QString(), QString(), QString());
    bonne->setRequestedFields({champs.activableField(nom->identifiant(), true)});
    fenetre->recherches()->setQuery(bonne, Etat::NouvelleRecherche);
    QTRY_COMPARE(fenetre->texteResultats(), enAdherents(BaseClub::sAdherents));

    std::unique_ptr<QuerySearch> recherche(champs.instancierQuery(QString(), QString(), QString()));
    if (critere) {
        recherche->setRequestedFields({champs.activableField(nom->identifiant(), true)});
        // A root operator holding one string criterion on the faulty field, matching "joyeuse".
        auto *racine = new CritereOperateur;
        auto *chaine = new CritereChaine(fautif);
        chaine->setExpression(QStringLiteral("joyeuse"));
        racine->appendCritere(chaine);
        recherche->setSearch(racine);
    } else {
        recherche->setRequestedFields({champs.activableField(nom->identifiant(), true),
                                       champs.activableField(fautif->identifiant(), true)});
    }
    if (raison.isEmpty()) {
        // Writes the same search for SQLite over ADHERENT keyed by ID_ADHERENT, to learn the
        // writer's own error text.
        QueryToSql sql(QueryToSql::SQLite,
                       {QStringLiteral("ADHERENT"), QStringLiteral("ID_ADHERENT")});
        recherche->accept(sql);
        QVERIFY(sql.hasError());
        raison = sql.errorString();
    }
    // release() hands the pointer over so the unique_ptr no longer deletes it.
    fenetre->recherches()->setQuery(recherche.release(), Etat::NouvelleRecherche);
    // The status bar reports the failure, followed by the reason.
    QTRY_VERIFY(fenetre->texteResultats().startsWith(QStringLiteral("Recherche impossible : ")));
    QVERIFY2(fenetre->texteResultats().contains(raison), qPrintable(fenetre->texteResultats()));
    // The failed run leaves no count, no rows and no columns.
    QCOMPARE(fenetre->resultats()->nombre(), qint64(-1));
    QCOMPARE(fenetre->resultats()->modele()->rowCount(), 0);
    QCOMPARE(fenetre->resultats()->modele()->columnCount(), 0);
}

// With --database the searches live in that database: two desks on one
// database see each other's saves, and a save over another desk's is
// refused and told over the window.
void TestDemo::recherchesPartageesDansLaBase()
{
    QTemporaryDir temporaire;
    const QString description = "QSQLITE:dbname=" + temporaire.filePath("club.sqlite");
    Demarrage premier;
    FenetreClub *fenetre
        = premier.demarrer({"demo", "--database", description, "--poste", "Accueil 1"});
    QVERIFY(fenetre);
    // Database storage replaces file storage, and stockage() is the strategy the window uses.
    QVERIFY(premier.strategieSql());
    QVERIFY(!premier.strategie());
    QCOMPARE(premier.stockage(), premier.strategieSql());
    QCOMPARE(fenetre->recherches()->strategieEnregistrement(), premier.stockage());
    // The storage uses the club's own connection, by its name.
    QCOMPARE(premier.strategieSql()->connexion(), premier.base()->base().connectionName());
    QCOMPARE(premier.strategieSql()->poste(), QStringLiteral("Accueil 1"));
    // The samples go into the database on this first start.
    QCOMPARE(premier.exemplesInstalles().size(), 4);
    // Nothing of the searches outside the database.
    QVERIFY(premier.repertoireRecherches().isEmpty());
    QVERIFY(!QFileInfo::exists(repertoireUtilisateur()));

    Demarrage second;
    QVERIFY(second.demarrer({"demo", "--database", description}));
    // This desk has no window shown: what it would tell is recorded.
    QStringList signales;
    // This desk shows no window, so each notification's title and text are appended to signales
    // instead of being shown.
    second.strategieSql()->setSignalement(
        [&signales](const QString &titre, const QString &texte) { signales << titre << texte; });
    // With no --poste, the desk is named after the host, or "Accueil" when the host name is empty.
    const QString posteParDefaut = QSysInfo::machineHostName().isEmpty()
        ? QStringLiteral("Accueil")
        : QSysInfo::machineHostName();
    QCOMPARE(second.poste(), posteParDefaut);
    QCOMPARE(second.strategieSql()->poste(), posteParDefaut);
    // The first desk already installed the samples, so none are installed again.
    QVERIFY(second.exemplesInstalles().isEmpty());
    // Both desks list the same names and ids.
    QCOMPARE(second.stockage()->listerRecherches(), premier.stockage()->listerRecherches());

    // A search the first desk saves is at the second desk's next listing, whole.
    const QString nom = QStringLiteral("Tous les adhérents, par nom");
    std::unique_ptr<QuerySearch> nouvelle(
        RecherchesClub::rechercheParDefaut(premier.gestionnaire()));
    nouvelle->setNom(nom);
    // Saving gives the search its id in the database.
    QVERIFY(premier.stockage()->enregistrerQuery(*nouvelle));
    const QString id = second.stockage()->listerRecherches().value(nom);
    QCOMPARE(id, nouvelle->getId());
    std::unique_ptr<QuerySearch> lue(second.stockage()->query(id));
    QVERIFY(lue);
    std::unique_ptr<QuerySearch> attendue(
        RecherchesClub::rechercheParDefaut(second.gestionnaire()));
    attendue->setNom(nom);
    attendue->setId(id);
    // Read by the second desk, it matches the default search built on its own fields, under the
    // same name and id.
    QVERIFY(Fixtures::memeRecherche(*lue, *attendue));

    // The first desk opens it, and shows its rows (every member): the
    // second desk's save is not held up by them.
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    fenetre->recherches()->setQuery(premier.stockage()->query(id), Etat::RechercheOuverte);
    // actualiser runs the search and counts every member while the first desk keeps the search
    // open.
    fenetre->resultats()->actualiser();
    QCOMPARE(fenetre->resultats()->nombre(), qint64(BaseClub::sAdherents));
    lue->setDescription(QStringLiteral("Revue à l'accueil"));
    // The second desk saves a changed description; any failure shows the strategy's error.
    QVERIFY2(second.stockage()->enregistrerQuery(*lue), qPrintable(second.strategieSql()->erreur()));
    // No conflict was reported to the second desk.
    QCOMPARE(signales, QStringList());

    // The first desk's save comes too late: refused, told over its window,
    // and the second desk's version stays.
    QWidget *parent = nullptr;
    // Records the refusal's parent, then presses Ok.
    ReponseModale refus([&parent](QWidget *modal) {
        parent = modal->parentWidget();
        ReponseModale::cliquer(QMessageBox::Ok)(modal);
    });
    // The first desk's copy predates the second desk's save, so the save is refused.
    QVERIFY(!fenetre->recherches()->onEnregistrer());
    QVERIFY(refus.aRepondu());
    QCOMPARE(refus.titre(), QStringLiteral("Enregistrement refusé"));
    // The refusal names the desk whose save came first.
    QVERIFY2(refus.texte().contains(posteParDefaut), qPrintable(refus.texte()));
    QCOMPARE(parent, fenetre);
    QCOMPARE(premier.strategieSql()->derniereIssue(), StrategieEnregistrementSql::Conflit);
    std::unique_ptr<QuerySearch> relue(premier.stockage()->query(id));
    QVERIFY(relue);
    QCOMPARE(relue->getDescription(), QStringLiteral("Revue à l'accueil"));
    // The stored version still belongs to the second desk.
    QCOMPARE(premier.strategieSql()->version(id)->poste, posteParDefaut);

    QVERIFY(fenetre->recherches()->onFermer());
    fenetre->hide();
}

// The samples come once into a database: each reads back as built, and one
// the desks deleted does not come back at the next start.
void TestDemo::exemplesInstallesUneFoisDansLaBase()
{
    QTemporaryDir temporaire;
    const QStringList arguments {"demo", "--database",
                                 "QSQLITE:dbname=" + temporaire.filePath("club.sqlite")};
    {
        Demarrage demarrage;
        FenetreClub *fenetre = demarrage.demarrer(arguments);
        QVERIFY(fenetre);
        QCOMPARE(fenetre->dernierEvenement(), QStringLiteral("Recherches d'exemple installées"));
        IStrategieEnregistrement &stockage = *demarrage.stockage();
        const QHash<QString, QString> listees = stockage.listerRecherches();
        QCOMPARE(noms(stockage), (QSet<QString> {sRelance, sCertificat, sNouveaux, sSeniors}));
        // The ids of the installed samples are exactly the ids listed.
        QCOMPARE(QSet<QString>(demarrage.exemplesInstalles().cbegin(),
                               demarrage.exemplesInstalles().cend()),
                 QSet<QString>(listees.cbegin(), listees.cend()));
        int lectureSeule = 0;
        for (const RecherchesClub::Exemple &exemple :
             RecherchesClub::exemples(demarrage.gestionnaire())) {
            const QString id = listees.value(exemple.recherche->getNom());
            std::unique_ptr<QuerySearch> lue(stockage.query(id));
            QVERIFY(lue);
            exemple.recherche->setId(id);
            QVERIFY(Fixtures::memeRecherche(*lue, *exemple.recherche));
            lectureSeule += lue->readOnly() ? 1 : 0;
        }
        QCOMPARE(lectureSeule, 1);
        // Deleting a sample from the database; the next start must not bring it back.
        QVERIFY(stockage.supprimerRecherche(listees.value(sNouveaux)));
    }
    Demarrage second;
    FenetreClub *fenetre = second.demarrer(arguments);
    QVERIFY(fenetre);
    // The second start installs nothing, three samples remain, and no event is reported.
    QVERIFY(second.exemplesInstalles().isEmpty());
    QCOMPARE(noms(*second.stockage()), (QSet<QString> {sRelance, sCertificat, sSeniors}));
    QVERIFY(fenetre->dernierEvenement().isEmpty());
}

// A search the desks keep under a sample's name is never replaced by the sample.
void TestDemo::exempleDuMemeNomGardeDansLaBase()
{
    QTemporaryDir temporaire;
    const QString fichier = temporaire.filePath("club.sqlite");
    QString id;
    {
        // Prepares the database with the library alone: the club's fields, a SQL strategy for the
        // "Secrétariat" desk, and storage made by preparer.
        BaseClub base;
        QString erreur;
        QVERIFY2(base.ouvrir(BaseClub::fichierSQLite(fichier), &erreur), qPrintable(erreur));
        GestionnaireChampsRecherches champs;
        QVERIFY(champs.loadFields(QStringLiteral(SAMPLE_FIELDS_FILE)));
        StrategieEnregistrementSql strategie(base.base().connectionName(), "Secrétariat", champs);
        QVERIFY2(strategie.preparer(), qPrintable(strategie.erreur()));
        // A search under the sRelance name, with "La nôtre" as its description.
        std::unique_ptr<QuerySearch> notre(
            champs.instancierQuery(sRelance, QStringLiteral("La nôtre"), QString()));
        QVERIFY(strategie.enregistrerQuery(*notre));
        id = notre->getId();
    }
    Demarrage demarrage;
    QVERIFY(demarrage.demarrer({"demo", "--database", "QSQLITE:dbname=" + fichier}));
    // Only three samples are installed; the one whose name is taken is skipped.
    QCOMPARE(demarrage.exemplesInstalles().size(), 3);
    const QHash<QString, QString> listees = demarrage.stockage()->listerRecherches();
    // Four names in all: the desks' own search and three samples.
    QCOMPARE(listees.size(), 4);
    // The name still leads to the desks' own search.
    QCOMPARE(listees.value(sRelance), id);
    std::unique_ptr<QuerySearch> lue(demarrage.stockage()->query(id));
    QVERIFY(lue);
    QCOMPARE(lue->getDescription(), QStringLiteral("La nôtre"));
    // Its content was not replaced by the sample's: no criterion, or an empty root.
    QVERIFY(!lue->critere() || lue->critere()->getCriteres().isEmpty());
}

// A database whose searches this library cannot keep (they were stored by a
// newer one) stops the demo with a message that names the base and says why.
void TestDemo::baseQuiNePeutGarderLesRecherches()
{
    QTemporaryDir temporaire;
    const QString fichier = temporaire.filePath("club.sqlite");
    QVERIFY(QFile::copy(baseDeReference(), fichier));
    {
        BaseClub base;
        QString erreur;
        QVERIFY2(base.ouvrir(BaseClub::fichierSQLite(fichier), &erreur), qPrintable(erreur));
        QSqlQuery requete(base.base());
        // Marks the database as holding searches in a schema one above the version this library
        // handles.
        QVERIFY(requete.exec("CREATE TABLE VUDI_SCHEMA (version INTEGER NOT NULL)"));
        QVERIFY(requete.exec(QStringLiteral("INSERT INTO VUDI_SCHEMA VALUES (%1)")
                                 .arg(StrategieEnregistrementSql::versionSchema() + 1)));
    }
    // The bytes before the start, which must be unchanged after it.
    const QByteArray octets = contenu(fichier);

    ReponseModale reponse(ReponseModale::cliquer(QMessageBox::Ok));
    Demarrage demarrage;
    QVERIFY(!demarrage.demarrer({"demo", "--database", "QSQLITE:dbname=" + fichier}));
    QCOMPARE(demarrage.statut(), int(Demarrage::ErreurBase));
    QVERIFY(reponse.aRepondu());
    QCOMPARE(reponse.reponses(), 1);
    QCOMPARE(reponse.titre(), QStringLiteral("Base du club"));
    QVERIFY2(reponse.texte().contains(QDir::toNativeSeparators(fichier)), qPrintable(reponse.texte()));
    // The library's reason follows.
    QVERIFY2(reponse.texte().section(QStringLiteral("\n\n"), 1).trimmed().size() > 5,
             qPrintable(reponse.texte()));
    QVERIFY(!demarrage.fenetre());
    QVERIFY(!demarrage.base());
    // No window, no open database and no storage after the failure.
    QVERIFY(!demarrage.stockage());
    // The database file is identical, byte for byte, to what it was before the start.
    QCOMPARE(contenu(fichier), octets);
}

void TestDemo::importer_data()
{
    // false imports into the searches directory; true imports into a database given by --database.
    QTest::addColumn<bool>("base");
    QTest::newRow("répertoire des recherches") << false;
    QTest::newRow("base") << true;
}

// --importer stores every readable .qse file of a directory (not below it)
// as a new search, never over one already there; each file it cannot read
// gives a line on the standard error output; the files stay as they were.
void TestDemo::importer()
{
    QFETCH(bool, base);
    QTemporaryDir temporaire;
    QTemporaryDir source;
    const QDir dossier(source.path());
    GestionnaireChampsRecherches champs;
    QVERIFY(champs.loadFields(QStringLiteral(SAMPLE_FIELDS_FILE)));
    // Searches built from the sample definitions over the club's fields, written out as files to
    // import.
    std::vector<RecherchesClub::Exemple> exemples = RecherchesClub::exemples(champs);
    QVERIFY(exemples.size() >= 2);
    // Under a sample's own file name, and carrying an identifier of elsewhere.
    exemples[0].recherche->setNom(QStringLiteral("Importée : relance"));
    exemples[0].recherche->setId(QStringLiteral("/ailleurs/relance-abonnes-absents.qse"));
    exemples[1].recherche->setNom(QStringLiteral("Importée : certificat"));
    QVERIFY(StrategieEnregistrementFichier::ecrire(
        *exemples[0].recherche, dossier.filePath(QStringLiteral("relance-abonnes-absents.qse"))));
    QVERIFY(StrategieEnregistrementFichier::ecrire(*exemples[1].recherche,
                                                   dossier.filePath(QStringLiteral("b.qse"))));
    // A truncated search, the only failure expected.
    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral("casse.qse")), "<recherche>pas finie"));
    // Not a .qse file, so it is neither imported nor counted as a failure.
    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral("notes.txt")), "pas une recherche"));
    // A subdirectory whose search must not be imported.
    QVERIFY(dossier.mkdir(QStringLiteral("dessous")));
    exemples[2].recherche->setNom(QStringLiteral("Importée d'en dessous"));
    QVERIFY(StrategieEnregistrementFichier::ecrire(
        *exemples[2].recherche, dossier.filePath(QStringLiteral("dessous/c.qse"))));
    // A snapshot of every file, subdirectories included, compared after the import.
    QHash<QString, QByteArray> avant;
    for (QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString chemin = it.next();
        avant.insert(chemin, contenu(chemin));
    }

    QStringList arguments {"demo", "--importer", source.path()};
    if (base)
        arguments << "--database" << "QSQLITE:dbname=" + temporaire.filePath("club.sqlite");
    Demarrage demarrage;
    // Built before demarrer so that everything the start writes to standard error is caught.
    ErreurStandard erreurs;
    FenetreClub *fenetre = demarrage.demarrer(arguments);
    // Taken right after the start, which also gives the output back for the rest of the case.
    const QString ecrit = erreurs.texte();
    QVERIFY(fenetre);
    // Traced: relance-abonnes-absents.qse and b.qse are imported, casse.qse fails, notes.txt is
    // skipped, and dessous/c.qse is not read.
    QCOMPARE(demarrage.importees(), 2);
    QCOMPARE(demarrage.echecsImport().size(), 1);
    const QString echec = demarrage.echecsImport().constFirst();
    // Each failure reads as the file name, " : ", then the reason.
    QVERIFY2(echec.startsWith(QStringLiteral("casse.qse : ")), qPrintable(echec));
    QVERIFY2(echec.size() > 15, qPrintable(echec)); // and why
    if (ErreurStandard::disponible())
        QVERIFY2(ecrit.contains(echec + QLatin1Char('\n')), qPrintable(ecrit));
    QCOMPARE(fenetre->dernierEvenement(),
             QStringLiteral("Recherches importées : 2, fichiers non importés : 1"));

    // Beside the samples, none replaced.
    IStrategieEnregistrement &stockage = *demarrage.stockage();
    const QHash<QString, QString> listees = stockage.listerRecherches();
    // The four samples and the two imported searches, none replacing another.
    QCOMPARE(noms(stockage),
             (QSet<QString> {sRelance, sCertificat, sNouveaux, sSeniors, "Importée : relance",
                             "Importée : certificat"}));
    // Each as its file says, under an identifier of the store's.
    for (const char *fichier : {"relance-abonnes-absents.qse", "b.qse"}) {
        // The expected search is read from the file's own bytes with the demo's fields; the
        // storage gives it a new id.
        std::unique_ptr<QuerySearch> attendue = Fixtures::lireRecherche(
            contenu(dossier.filePath(fichier)), demarrage.gestionnaire());
        QVERIFY(attendue);
        const QString id = listees.value(attendue->getNom());
        std::unique_ptr<QuerySearch> lue(stockage.query(id));
        QVERIFY(lue);
        attendue->setId(id);
        QVERIFY(Fixtures::memeRecherche(*lue, *attendue));
    }
    if (!base) {
        const QDir recherches(demarrage.repertoireRecherches());
        // In file storage the sample keeps its file, and the imported search with the same file
        // name gets "-2" added.
        QCOMPARE(listees.value(sRelance),
                 recherches.filePath(QStringLiteral("relance-abonnes-absents.qse")));
        QCOMPARE(listees.value("Importée : relance"),
                 recherches.filePath(QStringLiteral("relance-abonnes-absents-2.qse")));
    }

    // The directory is as it was.
    QHash<QString, QByteArray> apres;
    for (QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString chemin = it.next();
        apres.insert(chemin, contenu(chemin));
    }
    // The source directory is unchanged: same files with the same bytes.
    QCOMPARE(apres, avant);
}

// Builds a QApplication and runs every private slot of TestDemo in order.
QTEST_MAIN(TestDemo)
#include "tst_demo.moc"
