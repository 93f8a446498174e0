/*
 * Tests a storage strategy that keeps searches as files in one directory. It saves a search to the
 * path held in its identifier or, when it has none, to a path picked in a file dialog. It also
 * lists the directory's .qse searches by name, reads one back by path and removes one. Each test
 * works in a fresh QTemporaryDir and builds small searches against a field manager created once in
 * initTestCase. Modal dialogs are answered by ReponseModale objects that live across the call
 * under test, and failed writes are provoked by the two guard classes below, which undo their
 * changes when destroyed.
 */
#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/querystreamreader.h>
#include <vudidurodozur/strategieenregistrementfichier.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <csignal>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace {

/**
 * Lowers the largest file size the process may write (RLIMIT_FSIZE) for as
 * long as it lives, SIGXFSZ being ignored meanwhile: a write past the limit
 * then fails with EFBIG, whoever runs the test (root included).
 */
class LimiteTailleFichier
{
public:
    // Ignoring SIGXFSZ comes first because the default action of that signal ends the process,
    // which would kill the test run instead of letting the write fail. Only the soft limit is
    // lowered and the hard limit is kept, so the old values can be put back. If getrlimit or
    // setrlimit fails, mActive stays false and the caller reports it, but the signal is still
    // ignored until destruction.
    explicit LimiteTailleFichier(rlim_t octets)
    {
        mAncienSignal = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &mAncienne) == 0) {
            rlimit limite = mAncienne;
            limite.rlim_cur = octets;
            mActive = setrlimit(RLIMIT_FSIZE, &limite) == 0;
        }
    }
    // The limit is restored only if it was actually changed, while the handler is always restored
    // because the constructor always replaced it.
    ~LimiteTailleFichier()
    {
        if (mActive)
            setrlimit(RLIMIT_FSIZE, &mAncienne);
        std::signal(SIGXFSZ, mAncienSignal);
    }
    // Copies are forbidden because two copies would each restore the limit and the handler, the
    // second one possibly after other changes.
    LimiteTailleFichier(const LimiteTailleFichier &) = delete;
    LimiteTailleFichier &operator=(const LimiteTailleFichier &) = delete;

    bool active() const { return mActive; }

private:
    // Limits as found at construction, put back by the destructor.
    rlimit mAncienne {};
    // Handler for SIGXFSZ before construction, as returned by std::signal.
    void (*mAncienSignal)(int) = SIG_DFL;
    // True only when setrlimit succeeded; it decides whether the destructor restores the limit.
    bool mActive = false;
};

/**
 * Makes a directory read-only for as long as it lives. Permissions do not
 * stop root, so when the test runs as root it also takes the effective
 * identity of an unprivileged user meanwhile.
 */
class RepertoireEnLecture
{
public:
    explicit RepertoireEnLecture(const QString &repertoire)
        : mRepertoire(repertoire)
        , mPermissions(QFile::permissions(repertoire))
    {
        // Sets r-x for owner, group and others. The owner loses write, so no file can be created,
        // renamed or removed in the directory, while execute keeps files inside reachable by path.
        // The group and other bits let the unprivileged identity taken below enter and list it.
        mActif = QFile::setPermissions(repertoire,
                                       QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // seteuid changes only the effective id and the real id stays 0, which is what lets the
        // destructor switch back. If the switch fails, the guard reports itself inactive, because
        // root would otherwise still write.
        if (mActif && geteuid() == 0) {
            mUtilisateurChange = seteuid(Personne) == 0;
            mActif = mUtilisateurChange;
        }
    }
    // Switching back to root comes first: the other identity does not own the directory, so
    // restoring its permissions before that would fail.
    ~RepertoireEnLecture()
    {
        if (mUtilisateurChange)
            seteuid(0);
        QFile::setPermissions(mRepertoire, mPermissions);
    }
    RepertoireEnLecture(const RepertoireEnLecture &) = delete;
    RepertoireEnLecture &operator=(const RepertoireEnLecture &) = delete;

    bool actif() const { return mActif; }

private:
    // Effective user id taken while root runs the test.
    static constexpr uid_t Personne = 65534;

    QString mRepertoire;
    // Permissions as found at construction, restored whatever happened.
    QFileDevice::Permissions mPermissions;
    bool mActif = false;
    // Set only when seteuid succeeded, so the destructor calls seteuid(0) only then.
    bool mUtilisateurChange = false;
};

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one in comparisons.
QByteArray lireFichier(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QByteArray();
    return fichier.readAll();
}

// True only when the file opens and every byte is written. WriteOnly truncates an existing file,
// so shorter content leaves no old tail.
bool ecrireFichier(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

/// Everything in @p repertoire, hidden entries included, by name.
QStringList contenu(const QString &repertoire)
{
    // Hidden and system entries are included so that any leftover, such as a dot-named temporary
    // file, shows up. Sorting by name makes the lists comparable with QCOMPARE.
    return QDir(repertoire)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

// Title the file dialog must carry whenever the strategy asks for a file.
const QString Titre = QStringLiteral("Sélection du fichier");

} // namespace

// Each test function runs against StrategieEnregistrementFichier. The _data functions fill QTest
// rows that the matching function runs once each, and cleanup runs after every function.
class TstStrategieEnregistrementFichier : public QObject
{
    Q_OBJECT

public:
    // What makes a save fail, and what it was meant to write.
    enum Cause { TexteTropLong, GroupesTropProfonds, FichierTropGros, RepertoireInterdit };
    // Cible is where the failing save was meant to go: the existing file named by the identifier,
    // a new file named by the identifier, or a new file whose name is typed in the dialog.
    enum Cible { Remplacement, NouveauFichierNomme, NouveauFichierParDialogue };

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void managerGivenAndShared();
    void newSearchAsksForAFile_data();
    void newSearchAsksForAFile();
    void cancelledDialogStoresNothing();
    void newFileHoldsItsIdentifier();
    void nameOfAStoredSearchAsksBeforeReplacing_data();
    void nameOfAStoredSearchAsksBeforeReplacing();
    void savesToItsIdentifierWithoutAsking_data();
    void savesToItsIdentifierWithoutAsking();
    void failedSaveLeavesEverythingAsItWas_data();
    void failedSaveLeavesEverythingAsItWas();

    void listsNothing_data();
    void listsNothing();
    void listsReadableSearchesOnly();
    void listingGivesAbsolutePaths();
    void sameNameListedOnce();

    void queryTakesTheIdentifierAskedFor();
    void queryNullWhenUnreadable_data();
    void queryNullWhenUnreadable();
    void removeAnswersWhetherRemoved();

private:
    /// A small search named @p nom: one displayed field, one criterion.
    std::unique_ptr<QuerySearch> recherche(const QString &nom, const QString &id = QString()) const;
    /// A valid search whose text criterion holds @p taille characters.
    std::unique_ptr<QuerySearch> rechercheTexte(int taille) const;
    /// A search whose criteria groups are nested @p profondeur deep, the root being 1.
    std::unique_ptr<QuerySearch> rechercheProfonde(int profondeur) const;
    // Bytes of the small search named nom as Fixtures::ecrire writes them, used to seed
    // directories with valid files.
    QByteArray document(const QString &nom) const { return Fixtures::ecrire(*recherche(nom), 1); }

    // Made once in initTestCase and shared by every search the helpers build and every strategy
    // under test, so it must outlive all of them.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    FenetresDeDepart mFenetres;
};

Q_DECLARE_METATYPE(TstStrategieEnregistrementFichier::Cause)
Q_DECLARE_METATYPE(TstStrategieEnregistrementFichier::Cible)

void TstStrategieEnregistrementFichier::initTestCase()
{
    // Qt's test mode points standard locations at test-specific ones, keeping the user's own data
    // out of reach.
    QStandardPaths::setTestModeEnabled(true);
    mGestionnaire = Fixtures::gestionnaire();
    mFenetres.noter();
}

void TstStrategieEnregistrementFichier::cleanup()
{
    // Runs after every test function, so this check is repeated after each data row.
    mFenetres.verifier();
}

std::unique_ptr<QuerySearch> TstStrategieEnregistrementFichier::recherche(const QString &nom,
                                                                          const QString &id) const
{
    // The unique_ptr takes the instance returned, so each caller owns its search.
    std::unique_ptr<QuerySearch> r(
        mGestionnaire->instancierQuery(nom, QStringLiteral("Pour les essais"), id));
    // A single requested field, whose descriptor managerGivenAndShared checks to see which manager
    // a read used.
    r->setRequestedFields({mGestionnaire->activableField(
        Fixtures::champ(*mGestionnaire, Fixtures::Nom).identifiant(), true)});
    auto *racine = new CritereOperateur;
    auto *actif = new CritereBooleen(&Fixtures::champ(*mGestionnaire, Fixtures::AbonnementActif));
    actif->setState(true);
    racine->appendCritere(actif);
    r->setSearch(racine);
    return r;
}

// The text criterion is added to the root built by recherche, beside the boolean one. With taille
// = 4 * 64 KiB the expression is 262144 'x' characters, far past the file-size limit used below.
std::unique_ptr<QuerySearch> TstStrategieEnregistrementFichier::rechercheTexte(int taille) const
{
    std::unique_ptr<QuerySearch> r = recherche(QStringLiteral("Longue"));
    auto *nom = new CritereChaine(&Fixtures::champ(*mGestionnaire, Fixtures::Nom));
    nom->setCheckRule(CritereChaine::Contient);
    nom->setExpression(QString(taille, QLatin1Char('x')));
    r->critere()->appendCritere(nom);
    return r;
}

// The root built by recherche is replaced. With profondeur 3 the loop runs for niveau 1 and 2,
// adding two groups under the root, and the boolean criterion goes into the third. With profondeur
// 1 the loop does not run and the criterion sits in the root.
std::unique_ptr<QuerySearch> TstStrategieEnregistrementFichier::rechercheProfonde(
    int profondeur) const
{
    std::unique_ptr<QuerySearch> r = recherche(QStringLiteral("Profonde"));
    auto *racine = new CritereOperateur;
    CritereOperateur *groupe = racine;
    for (int niveau = 1; niveau < profondeur; ++niveau) {
        auto *dessous = new CritereOperateur;
        groupe->appendCritere(dessous);
        groupe = dessous;
    }
    groupe->appendCritere(
        new CritereBooleen(&Fixtures::champ(*mGestionnaire, Fixtures::AbonnementActif)));
    r->setSearch(racine);
    return r;
}

// Checks that the strategy keeps the manager it was given, that a copy keeps the same one, and
// that searches it reads are bound to that manager.
void TstStrategieEnregistrementFichier::managerGivenAndShared()
{
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    QVERIFY(
        ecrireFichier(racine.filePath(QStringLiteral("a.qse")), document(QStringLiteral("Alpha"))));
    // A second manager, so that a read through it can be told apart from one through
    // mGestionnaire.
    std::unique_ptr<GestionnaireChampsRecherches> autre = Fixtures::gestionnaire();

    StrategieEnregistrementFichier strategie(racine.path(), *mGestionnaire);
    QCOMPARE(&strategie.gestionnaire(), mGestionnaire.get());
    QCOMPARE(strategie.repertoire(), racine.path());

    const StrategieEnregistrementFichier copie(strategie);
    QCOMPARE(&copie.gestionnaire(), mGestionnaire.get());
    QCOMPARE(copie.repertoire(), racine.path());

    // Strategies are deleted through the interface; searches are read
    // against the manager each was given.
    std::unique_ptr<IStrategieEnregistrement> parInterface
        = std::make_unique<StrategieEnregistrementFichier>(racine.path(), *autre);
    QCOMPARE(&parInterface->gestionnaire(), autre.get());
    std::unique_ptr<QuerySearch> relue(
        parInterface->query(racine.filePath(QStringLiteral("a.qse"))));
    QVERIFY(relue);
    QCOMPARE(relue->gestionnaire(), autre.get());
    // The first requested field must point at autre's descriptor, not at the one of the manager
    // the file was written with.
    QCOMPARE(relue->requestedFields().value(0).fieldDescriptor(),
             &Fixtures::champ(*autre, Fixtures::Nom));
}

// saisie is the name typed, ailleurs whether it is typed as a path into another directory, attendu
// the file name expected and listee whether the listing should show it. For example, "essai.xml"
// is kept as typed and, lacking .qse, is not listed.
void TstStrategieEnregistrementFichier::newSearchAsksForAFile_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<bool>("ailleurs");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<bool>("listee");

    QTest::newRow("sans extension") << "essai" << false << "essai.qse" << true;
    QTest::newRow("extension .qse") << "essai.qse" << false << "essai.qse" << true;
    QTest::newRow("accents et blancs")
        << "Adhérents fidèles" << false << "Adhérents fidèles.qse" << true;
    QTest::newRow("autre extension gardée") << "essai.xml" << false << "essai.xml" << false;
    QTest::newRow("autre répertoire") << "essai" << true << "essai.qse" << false;
}

void TstStrategieEnregistrementFichier::newSearchAsksForAFile()
{
    QFETCH(QString, saisie);
    QFETCH(bool, ailleurs);
    QFETCH(QString, attendu);
    QFETCH(bool, listee);

    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    const QString dossier = racine.filePath(QStringLiteral("recherches"));
    const QString autre = racine.filePath(QStringLiteral("ailleurs"));
    QVERIFY(QDir().mkdir(dossier));
    QVERIFY(QDir().mkdir(autre));
    // Typed as a full path when ailleurs, so the dialog's choice overrides the strategy's
    // directory.
    const QString tape = ailleurs ? autre + QLatin1Char('/') + saisie : saisie;
    const QString fichier = (ailleurs ? autre : dossier) + QLatin1Char('/') + attendu;

    StrategieEnregistrementFichier strategie(dossier, *mGestionnaire);
    std::unique_ptr<QuerySearch> r = recherche(QStringLiteral("Fidèles"));

    // A shown, active window lets the test check that the dialog is parented to it.
    QWidget fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QApplication::setActiveWindow(&fenetre);

    QString repertoireVu;
    QStringList filtresVus;
    QWidget *parentVu = nullptr;
    {
        // The dialog's directory, filters and parent are recorded before it is answered, since the
        // dialog no longer exists once the call returns.
        ReponseModale reponse([&](QWidget *modal) {
            if (auto *dialogue = qobject_cast<QFileDialog *>(modal)) {
                repertoireVu = dialogue->directory().absolutePath();
                filtresVus = dialogue->nameFilters();
                parentVu = dialogue->parentWidget();
            }
            ReponseModale::fichiers({tape})(modal);
        });
        QVERIFY(strategie.enregistrerQuery(*r));
        QCOMPARE(reponse.reponses(), 1);
        QCOMPARE(reponse.classe(), QStringLiteral("QFileDialog"));
        QCOMPARE(reponse.titre(), Titre);
    }
    // Canonical paths are compared because the temporary directory may be reached through a
    // symbolic link.
    QCOMPARE(QDir(repertoireVu).canonicalPath(), QDir(dossier).canonicalPath());
    QCOMPARE(filtresVus, QStringList {QStringLiteral("*.qse")});
    QCOMPARE(parentVu, &fenetre);

    QCOMPARE(r->getId(), fichier);
    // Exactly one file across both directories: the one chosen, and nothing beside it.
    QCOMPARE(contenu(dossier) + contenu(autre), QStringList {attendu});
    std::unique_ptr<QuerySearch> relue(strategie.query(fichier));
    QVERIFY(relue);
    QVERIFY(Fixtures::memeRecherche(*relue, *r));

    const QHash<QString, QString> liste = strategie.listerRecherches();
    if (listee)
        QCOMPARE(liste, (QHash<QString, QString> {{QStringLiteral("Fidèles"), fichier}}));
    else
        QVERIFY(liste.isEmpty());
}

// An empty list of files answers the dialog as cancelled. The save must then return false, leave
// the identifier empty and create no file.
void TstStrategieEnregistrementFichier::cancelledDialogStoresNothing()
{
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    StrategieEnregistrementFichier strategie(racine.path(), *mGestionnaire);
    std::unique_ptr<QuerySearch> r = recherche(QStringLiteral("Fidèles"));

    ReponseModale reponse(ReponseModale::fichiers({}));
    QVERIFY(!strategie.enregistrerQuery(*r));
    QCOMPARE(reponse.reponses(), 1);
    QCOMPARE(reponse.titre(), Titre);
    QVERIFY(r->getId().isEmpty());
    QVERIFY(contenu(racine.path()).isEmpty());
}

void TstStrategieEnregistrementFichier::newFileHoldsItsIdentifier()
{
    // The file of a new search is the search as it stands once stored,
    // its identifier included, like any later save of it.
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    StrategieEnregistrementFichier strategie(racine.path(), *mGestionnaire);
    std::unique_ptr<QuerySearch> r(Fixtures::rechercheComplete(*mGestionnaire));
    // Clearing the identifier makes the strategy treat the search as new and ask for a file.
    r->setId(QString());

    ReponseModale reponse(ReponseModale::fichiers({QStringLiteral("fidèles")}));
    QVERIFY(strategie.enregistrerQuery(*r));
    QCOMPARE(r->getId(), racine.filePath(QStringLiteral("fidèles.qse")));
    const QByteArray stocke = lireFichier(r->getId());
    // The stored bytes must match the search serialised after its identifier was set, so the file
    // is written once that identifier is known.
    QCOMPARE(stocke, Fixtures::ecrire(*r, 1));
    std::unique_ptr<QuerySearch> relue = Fixtures::lireRecherche(stocke, *mGestionnaire);
    QVERIFY(relue);
    QVERIFY(Fixtures::memeRecherche(*relue, *r));
}

void TstStrategieEnregistrementFichier::nameOfAStoredSearchAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("remplacer");
    QTest::newRow("No: the stored search stays") << false;
    QTest::newRow("Yes: replaced") << true;
}

void TstStrategieEnregistrementFichier::nameOfAStoredSearchAsksBeforeReplacing()
{
    // Typed without its extension, the name of a stored search must still
    // be recognised as that search's file: the dialog asks before replacing it.
    QFETCH(bool, remplacer);
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    StrategieEnregistrementFichier strategie(racine.path(), *mGestionnaire);
    std::unique_ptr<QuerySearch> ancienne = recherche(QStringLiteral("Ancienne"));
    const QString chemin = racine.filePath(QStringLiteral("essai.qse"));
    QVERIFY(StrategieEnregistrementFichier::ecrire(*ancienne, chemin));
    const QByteArray avant = lireFichier(chemin);

    std::unique_ptr<QuerySearch> nouvelle = recherche(QStringLiteral("Nouvelle"));
    // Each responder is set to one class of modal, so the file dialog gets the name and the
    // question gets the Yes or No.
    ReponseModale nom(ReponseModale::fichiers({QStringLiteral("essai")}));
    nom.setClasse("QFileDialog");
    ReponseModale question([remplacer](QWidget *modal) {
        ReponseModale::cliquer(remplacer ? QMessageBox::Yes : QMessageBox::No)(modal);
        // Answered No, the file dialog stays open for another name: cancel it.
        if (!remplacer) {
            // Deferred with a zero timer so that the reject runs after the message box has
            // returned and the file dialog is again the active modal.
            QTimer::singleShot(0, [] {
                if (auto *dialogue = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    dialogue->reject();
            });
        }
    });
    question.setClasse("QMessageBox");
    QCOMPARE(strategie.enregistrerQuery(*nouvelle), remplacer);
    QCOMPARE(question.reponses(), 1);
    // The question must name essai.qse, which shows the typed "essai" was completed with the
    // extension before the existing file was found.
    QVERIFY2(question.texte().contains(QStringLiteral("essai.qse")), qPrintable(question.texte()));
    if (remplacer) {
        QCOMPARE(nouvelle->getId(), chemin);
        QCOMPARE(lireFichier(chemin), Fixtures::ecrire(*nouvelle, 1));
    } else {
        QVERIFY(nouvelle->getId().isEmpty());
        QCOMPARE(lireFichier(chemin), avant);
    }
}

void TstStrategieEnregistrementFichier::savesToItsIdentifierWithoutAsking_data()
{
    QTest::addColumn<QByteArray>("ancien");
    QTest::addColumn<bool>("ailleurs");

    // The old file of 20000 bytes is longer than the new document, so any leftover tail would make
    // the comparison fail.
    QTest::newRow("remplace un fichier plus long") << QByteArray(20000, 'x') << false;
    QTest::newRow("remplace une autre recherche") << document(QStringLiteral("Ancienne")) << false;
    // A null QByteArray means that no file exists beforehand.
    QTest::newRow("crée le fichier absent") << QByteArray() << false;
    QTest::newRow("hors du répertoire") << QByteArray() << true;
}

void TstStrategieEnregistrementFichier::savesToItsIdentifierWithoutAsking()
{
    QFETCH(QByteArray, ancien);
    QFETCH(bool, ailleurs);

    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    const QString dossier = racine.filePath(QStringLiteral("recherches"));
    const QString autre = racine.filePath(QStringLiteral("ailleurs"));
    QVERIFY(QDir().mkdir(dossier));
    QVERIFY(QDir().mkdir(autre));
    const QString fichier = (ailleurs ? autre : dossier) + QStringLiteral("/fidèles.qse");
    if (!ancien.isNull())
        QVERIFY(ecrireFichier(fichier, ancien));

    StrategieEnregistrementFichier strategie(dossier, *mGestionnaire);
    std::unique_ptr<QuerySearch> r(Fixtures::rechercheComplete(*mGestionnaire));
    r->setId(fichier);
    {
        // Any modal that appears is closed and counted, and aRepondu then proves that none
        // appeared.
        ReponseModale aucune([](QWidget *modal) { modal->close(); });
        QVERIFY(strategie.enregistrerQuery(*r));
        QVERIFY(!aucune.aRepondu());
    }
    QCOMPARE(r->getId(), fichier);
    QCOMPARE(lireFichier(fichier), Fixtures::ecrire(*r, 1));
    // Nothing else is left behind, no temporary file in particular.
    QCOMPARE(contenu(dossier) + contenu(autre), QStringList {QStringLiteral("fidèles.qse")});

    std::unique_ptr<QuerySearch> relue(strategie.query(fichier));
    QVERIFY(relue);
    QVERIFY(Fixtures::memeRecherche(*relue, *r));

    // The listing covers only the strategy's directory, so a file saved elsewhere is not in it.
    const QHash<QString, QString> liste = strategie.listerRecherches();
    if (ailleurs)
        QVERIFY(liste.isEmpty());
    else
        QCOMPARE(liste, (QHash<QString, QString> {{r->getNom(), fichier}}));
}

void TstStrategieEnregistrementFichier::failedSaveLeavesEverythingAsItWas_data()
{
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<Cible>("cible");

    const char *causes[]
        = {"texte trop long", "groupes trop profonds", "fichier trop gros", "répertoire interdit"};
    const char *cibles[]
        = {"remplacement", "nouveau fichier nommé", "nouveau fichier par le dialogue"};
    // The loops rely on both enums starting at 0 with consecutive values, which lets the values
    // index the name arrays: 4 causes by 3 targets gives 12 rows.
    for (int cause = TexteTropLong; cause <= RepertoireInterdit; ++cause) {
        for (int cible = Remplacement; cible <= NouveauFichierParDialogue; ++cible)
            QTest::addRow("%s, %s", causes[cause], cibles[cible]) << Cause(cause) << Cible(cible);
    }
}

void TstStrategieEnregistrementFichier::failedSaveLeavesEverythingAsItWas()
{
    QFETCH(Cause, cause);
    QFETCH(Cible, cible);

    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    // An unprivileged user must be able to reach the directory below.
    QVERIFY(QFile::setPermissions(racine.path(),
                                  QFile::permissions(racine.path()) | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup));
    const QString dossier = racine.filePath(QStringLiteral("recherches"));
    QVERIFY(QDir().mkdir(dossier));
    const QString existant = dossier + QStringLiteral("/existante.qse");
    const QString nouveau = dossier + QStringLiteral("/nouvelle.qse");
    const QByteArray avant = document(QStringLiteral("Ancienne"));
    QVERIFY(ecrireFichier(existant, avant));
    const QStringList contenuAvant = contenu(dossier);

    // 64 KiB, that is 65536 bytes, used as the soft file-size limit.
    constexpr rlim_t Limite = 64 * 1024;
    std::unique_ptr<QuerySearch> r;
    switch (cause) {
    case TexteTropLong:
        r = rechercheTexte(QueryStreamReader::TailleTexteMax + 1);
        break;
    case GroupesTropProfonds:
        r = rechercheProfonde(QueryStreamReader::ProfondeurMax + 1);
        break;
    case FichierTropGros:
    case RepertoireInterdit:
        // 262144 characters of text, well past the limit, so the write hits EFBIG. The read-only
        // case uses the same search, so only the directory stops it.
        r = rechercheTexte(4 * Limite);
        break;
    }
    // True for the causes that refuse the search itself rather than failing the write.
    const bool refusee = cause == TexteTropLong || cause == GroupesTropProfonds;
    QCOMPARE(Fixtures::ecrire(*r, 1).isEmpty(), refusee);

    // An empty identifier sends the save through the dialog, which is answered "nouvelle" and so
    // should lead to nouveau.
    const QString id = cible == Remplacement ? existant
        : cible == NouveauFichierNomme       ? nouveau
                                             : QString();
    r->setId(id);

    StrategieEnregistrementFichier strategie(dossier, *mGestionnaire);
    {
        ReponseModale reponse(ReponseModale::fichiers({QStringLiteral("nouvelle")}));
        std::unique_ptr<LimiteTailleFichier> limite;
        std::unique_ptr<RepertoireEnLecture> lecture;
        if (cause == FichierTropGros) {
            limite = std::make_unique<LimiteTailleFichier>(Limite);
            QVERIFY2(limite->active(), "cannot lower RLIMIT_FSIZE");
        } else if (cause == RepertoireInterdit) {
            lecture = std::make_unique<RepertoireEnLecture>(dossier);
            QVERIFY2(lecture->actif(), "cannot make the directory read-only");
        }
        const bool enregistree = strategie.enregistrerQuery(*r);
        // The guards are dropped before any check can fail, so the checks, reads and logging below
        // run with the usual identity and limits; the directory goes back to root first.
        lecture.reset();
        limite.reset();
        QVERIFY(!enregistree);
        QCOMPARE(reponse.reponses(), cible == NouveauFichierParDialogue ? 1 : 0);
    }
    // A failed save must leave the identifier, the existing bytes and the directory listing
    // unchanged, with no new or temporary file.
    QCOMPARE(r->getId(), id);
    QCOMPARE(lireFichier(existant), avant);
    QVERIFY(!QFile::exists(nouveau));
    QCOMPARE(contenu(dossier), contenuAvant);

    // Refused searches would fail again, so only the write failures are retried.
    if (refusee)
        return;
    // Once nothing stops it, the same save goes through: the write was what failed.
    ReponseModale reponse(ReponseModale::fichiers({QStringLiteral("nouvelle")}));
    QVERIFY(strategie.enregistrerQuery(*r));
    // With no identifier the dialog answer "nouvelle" gives nouveau, which is the file expected.
    const QString fichier = id.isEmpty() ? nouveau : id;
    QCOMPARE(r->getId(), fichier);
    std::unique_ptr<QuerySearch> relue(strategie.query(fichier));
    QVERIFY(relue);
    QVERIFY(Fixtures::memeRecherche(*relue, *r));
}

void TstStrategieEnregistrementFichier::listsNothing_data()
{
    QTest::addColumn<bool>("existe");
    QTest::addColumn<QStringList>("fichiers");

    QTest::newRow("répertoire absent") << false << QStringList();
    QTest::newRow("répertoire vide") << true << QStringList();
    // Each name either has an extension other than .qse or contains "qse" without being that
    // extension.
    QTest::newRow("aucun fichier .qse")
        << true << QStringList {"alpha.xml", "beta.qse~", "gamma.qse.bak", "qse", "deltaqse"};
}

void TstStrategieEnregistrementFichier::listsNothing()
{
    QFETCH(bool, existe);
    QFETCH(QStringList, fichiers);

    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    const QString dossier = racine.filePath(QStringLiteral("recherches"));
    if (existe)
        QVERIFY(QDir().mkdir(dossier));
    // Every file holds a valid search, so only its name can keep it out of the listing.
    for (const QString &nom : std::as_const(fichiers))
        QVERIFY(ecrireFichier(dossier + QLatin1Char('/') + nom, document(nom)));

    StrategieEnregistrementFichier strategie(dossier, *mGestionnaire);
    QVERIFY(strategie.listerRecherches().isEmpty());
}

// Only regular, non-hidden, top-level .qse files that read as a search are listed, keyed by search
// name and mapped to their path.
void TstStrategieEnregistrementFichier::listsReadableSearchesOnly()
{
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    const QDir dossier(racine.path());
    const QByteArray valide = document(QStringLiteral("Tronquée"));

    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral("alpha.qse")),
                          document(QStringLiteral("Alpha"))));
    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral("beta.qse")),
                          document(QStringLiteral("Béta"))));
    // Files that hold no search.
    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral("vide.qse")), QByteArray()));
    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral("texte.qse")),
                          "ceci n'est pas une recherche"));
    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral("tronquee.qse")),
                          valide.left(valide.size() / 2)));
    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral("autre.qse")),
                          "<?xml version=\"1.0\"?><liste/>"));
    // Searches that are not among the directory's files.
    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral(".cachee.qse")),
                          document(QStringLiteral("Cachée"))));
    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral("delta.xml")),
                          document(QStringLiteral("Delta"))));
    QVERIFY(dossier.mkdir(QStringLiteral("sous")));
    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral("sous/gamma.qse")),
                          document(QStringLiteral("Gamma"))));
    // A directory named like a search file, which must not be listed.
    QVERIFY(dossier.mkdir(QStringLiteral("repertoire.qse")));

    StrategieEnregistrementFichier strategie(racine.path(), *mGestionnaire);
    const QHash<QString, QString> attendu {
        {QStringLiteral("Alpha"), dossier.filePath(QStringLiteral("alpha.qse"))},
        {QStringLiteral("Béta"), dossier.filePath(QStringLiteral("beta.qse"))}};
    QCOMPARE(strategie.listerRecherches(), attendu);
    // A listing changes nothing.
    QCOMPARE(strategie.listerRecherches(), attendu);
}

// A relative directory must be listed with absolute paths. The current directory is restored right
// after the listing so that later tests are unaffected.
void TstStrategieEnregistrementFichier::listingGivesAbsolutePaths()
{
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    QVERIFY(QDir(racine.path()).mkdir(QStringLiteral("recherches")));
    const QString fichier = racine.filePath(QStringLiteral("recherches/alpha.qse"));
    QVERIFY(ecrireFichier(fichier, document(QStringLiteral("Alpha"))));

    const QString courant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(racine.path()));
    StrategieEnregistrementFichier strategie(QStringLiteral("recherches"), *mGestionnaire);
    const QHash<QString, QString> liste = strategie.listerRecherches();
    QVERIFY(QDir::setCurrent(courant));

    // The key is the search's name, not the file name.
    QCOMPARE(liste.keys(), QStringList {QStringLiteral("Alpha")});
    const QFileInfo liste0(liste.value(QStringLiteral("Alpha")));
    QVERIFY2(liste0.isAbsolute(), qPrintable(liste0.filePath()));
    QCOMPARE(liste0.canonicalFilePath(), QFileInfo(fichier).canonicalFilePath());
    // The identifier still names the file from elsewhere.
    std::unique_ptr<QuerySearch> relue(strategie.query(liste0.filePath()));
    QVERIFY(relue);
    QCOMPARE(relue->getNom(), QStringLiteral("Alpha"));
}

// Two files holding searches with the same name yield a single entry. Which of the two paths it
// keeps is not fixed, so either is accepted.
void TstStrategieEnregistrementFichier::sameNameListedOnce()
{
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    const QDir dossier(racine.path());
    const QStringList doubles {dossier.filePath(QStringLiteral("un.qse")),
                               dossier.filePath(QStringLiteral("deux.qse"))};
    for (const QString &fichier : doubles)
        QVERIFY(ecrireFichier(fichier, document(QStringLiteral("Doublon"))));
    QVERIFY(ecrireFichier(dossier.filePath(QStringLiteral("trois.qse")),
                          document(QStringLiteral("Autre"))));

    StrategieEnregistrementFichier strategie(racine.path(), *mGestionnaire);
    const QHash<QString, QString> liste = strategie.listerRecherches();
    QCOMPARE(liste.size(), 2);
    QVERIFY2(doubles.contains(liste.value(QStringLiteral("Doublon"))),
             qPrintable(liste.value(QStringLiteral("Doublon"))));
    QCOMPARE(liste.value(QStringLiteral("Autre")), dossier.filePath(QStringLiteral("trois.qse")));
}

// A read search takes the identifier it was asked for, even a non-normalised "/./" form, rather
// than the one stored in the file.
void TstStrategieEnregistrementFichier::queryTakesTheIdentifierAskedFor()
{
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    const QString fichier = racine.filePath(QStringLiteral("copie.qse"));
    std::unique_ptr<QuerySearch> source(Fixtures::rechercheComplete(*mGestionnaire));
    // The stored identifier must differ from the path, otherwise the check below would prove
    // nothing.
    QVERIFY(source->getId() != fichier);
    QVERIFY(ecrireFichier(fichier, Fixtures::ecrire(*source, 1)));

    StrategieEnregistrementFichier strategie(racine.path(), *mGestionnaire);
    const QStringList demandes {fichier, racine.path() + QStringLiteral("/./copie.qse")};
    for (const QString &demande : demandes) {
        std::unique_ptr<QuerySearch> relue(strategie.query(demande));
        QVERIFY(relue);
        QCOMPARE(relue->getId(), demande);
        // Aligning the source's identifier with the request makes memeRecherche compare everything
        // else.
        source->setId(demande);
        QVERIFY(Fixtures::memeRecherche(*relue, *source));
    }
    // Reading leaves the file as it was.
    source->setId(QStringLiteral("/tmp/recherches/fidèles.qse"));
    QCOMPARE(lireFichier(fichier), Fixtures::ecrire(*source, 1));
}

void TstStrategieEnregistrementFichier::queryNullWhenUnreadable_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("octets");

    const QByteArray valide = document(QStringLiteral("Tronquée"));
    // A null array means no file is written, while QByteArray("") below is empty but not null, so
    // it creates an empty file.
    QTest::newRow("fichier absent") << "absent.qse" << QByteArray();
    // An empty name leaves id empty, so query is called with an empty identifier.
    QTest::newRow("identifiant vide") << QString() << QByteArray();
    QTest::newRow("répertoire") << "dossier.qse/" << QByteArray();
    QTest::newRow("fichier vide") << "vide.qse" << QByteArray("");
    QTest::newRow("pas du XML") << "texte.qse" << QByteArray("ceci n'est pas une recherche");
    QTest::newRow("document tronqué") << "tronque.qse" << valide.left(valide.size() / 2);
    QTest::newRow("autre document") << "autre.qse" << QByteArray("<?xml version=\"1.0\"?><liste/>");
}

void TstStrategieEnregistrementFichier::queryNullWhenUnreadable()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, octets);

    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    const QDir dossier(racine.path());
    QString id;
    // A trailing slash marks the directory row; the identifier is its path without the slash.
    if (nom.endsWith(QLatin1Char('/'))) {
        QVERIFY(dossier.mkdir(nom));
        id = dossier.filePath(nom.chopped(1));
    } else if (!nom.isEmpty()) {
        id = dossier.filePath(nom);
        if (!octets.isNull())
            QVERIFY(ecrireFichier(id, octets));
    }

    StrategieEnregistrementFichier strategie(racine.path(), *mGestionnaire);
    std::unique_ptr<QuerySearch> relue(strategie.query(id));
    QVERIFY(!relue);
}

// supprimerRecherche answers true once for an existing search file, and false for a file already
// removed, an empty identifier or a directory, which stays in place.
void TstStrategieEnregistrementFichier::removeAnswersWhetherRemoved()
{
    QTemporaryDir racine;
    QVERIFY(racine.isValid());
    const QDir dossier(racine.path());
    const QString alpha = dossier.filePath(QStringLiteral("alpha.qse"));
    const QString beta = dossier.filePath(QStringLiteral("beta.qse"));
    QVERIFY(ecrireFichier(alpha, document(QStringLiteral("Alpha"))));
    QVERIFY(ecrireFichier(beta, document(QStringLiteral("Béta"))));
    QVERIFY(dossier.mkdir(QStringLiteral("sous.qse")));

    StrategieEnregistrementFichier strategie(racine.path(), *mGestionnaire);
    QVERIFY(strategie.supprimerRecherche(alpha));
    QVERIFY(!QFile::exists(alpha));
    QCOMPARE(strategie.listerRecherches(),
             (QHash<QString, QString> {{QStringLiteral("Béta"), beta}}));

    QVERIFY(!strategie.supprimerRecherche(alpha));
    QVERIFY(!strategie.supprimerRecherche(QString()));
    QVERIFY(!strategie.supprimerRecherche(dossier.filePath(QStringLiteral("sous.qse"))));
    QCOMPARE(contenu(racine.path()),
             (QStringList {QStringLiteral("beta.qse"), QStringLiteral("sous.qse")}));
}

// With QtWidgets included, QTEST_MAIN creates a QApplication, which the file dialogs need.
QTEST_MAIN(TstStrategieEnregistrementFichier)
#include "tst_strategieenregistrementfichier.moc"
