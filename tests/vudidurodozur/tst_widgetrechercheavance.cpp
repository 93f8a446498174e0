/*
 * Drives the advanced search widget the way a user does, through its toolbar buttons, and checks
 * after each action its state, which actions and editor area are enabled, the signals it emitted
 * and what the in-memory storage strategy holds. Modal windows opened by an action are answered by
 * scripted steps (Etape) handed to a SuiteDeReponses or a ReponseModale before the click, and the
 * windows met are then compared with the expected classes, titles and texts. Each test starts from
 * init(): a fresh temporary directory, a field manager, a StrategieMemoire holding two searches,
 * Alpha writable and Lecture read-only, and a shown widget wired to record every sStateChanged()
 * and sQueryListChanged(). The helpers ecartEtat() and ecartEmissions() return an empty string on
 * success and a description otherwise, so a QCOMPARE against QString() prints what differed.
 * cleanup() destroys the widget before the objects it points to.
 */
#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"
#include "strategiememoire.h"
#include "suitereponses.h"
#include "traducteurmarquant.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/critereoperateur.h>
#include <tbqexceptions/exception.h>
#include <tbqexceptions/openfileexception.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/strategieenregistrementfichier.h>
#include <vudidurodozur/widgeteditionrecherche.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <boost/exception/get_error_info.hpp>
#include <boost/exception/info.hpp>

#include <exception>
#include <functional>
#include <memory>

using Etat = WidgetRechercheAvance::EtatIhm;
using TBQ::Exceptions::OpenFileException;

namespace {

// Resource prefix of the toolbar pictures; actionIcons() loads each expected icon from here and
// compares it pixel by pixel with the icon the action carries.
const QString sImages = QStringLiteral(":/RavIradivivuVud/images/");
// Titles and texts that the widget's message boxes must show, compared word for word with what the
// answered windows displayed; any rewording in the widget has to be mirrored here.
const QString sTitreFermer = QStringLiteral("Recherche modifiée");
const QString sTexteFermer
    = QStringLiteral("La recherche a été modifiée. Voulez-vous l'enregistrer?");
const QString sTitreSupprimer = QStringLiteral("Suppression d'une recherche");
const QString sTexteSupprimer = QStringLiteral("Confirmez-vous la suppression de la recherche?");
const QString sTitreImport = QStringLiteral("Import d'une recherche");
const QString sTitreExport = QStringLiteral("Export d'une recherche");
// The single filter expected in both the export and the import file dialogs.
const QString sFiltre = QStringLiteral("Fichier export recherche (*.qse)");

// The actions each state enables, in toolbar order, and whether the editor area is usable.
struct Rangee
{
    // Texts of the enabled actions in toolbar order; actionsActives() walks the toolbar in that
    // same order, so a row listing the right actions in another order fails the comparison.
    QStringList actions;
    // Whether the mGbRecherches group box, which holds the search editor, is enabled in that
    // state.
    bool editeur;
};

// Looks up the expected row for a state value; rangee(4) gives the five actions of a modified
// search and an enabled editor. QList::value() returns a default Rangee, no actions and a disabled
// editor, for a value outside 0 to 4.
Rangee rangee(int etat)
{
    // Row order follows the state values as the data rows name them: 0 no search, 1 new, 2 open, 3
    // read-only, 4 modified. Supprimer appears only in 2 and 4, and Enregistrer only in 4, so only
    // a modified stored search can be saved in place.
    static const QList<Rangee> table = {
        {{"Nouveau", "Ouvrir", "Importer"}, false},
        {{"Enregistrer Sous", "Fermer", "Exporter"}, true},
        {{"Enregistrer Sous", "Fermer", "Supprimer", "Exporter"}, true},
        {{"Enregistrer Sous", "Fermer", "Exporter"}, true},
        {{"Enregistrer", "Enregistrer Sous", "Fermer", "Supprimer", "Exporter"}, true},
    };
    return table.value(etat);
}

using Etape = ReponseModale::Action;
using Fenetre = SuiteDeReponses::Fenetre;

// A step that answers a message box with @p bouton, used for the close, delete, import and export
// questions.
Etape clic(QMessageBox::StandardButton bouton)
{
    return ReponseModale::cliquer(bouton);
}

// Finds the dialog's button box and presses the requested button; when there is no box, no such
// button or the button is disabled, the dialog is closed instead, so the step still ends the modal
// window rather than leaving the test waiting on it.
void cliquerBoite(QWidget *dialogue, QDialogButtonBox::StandardButton quel)
{
    auto *boutons = dialogue->findChild<QDialogButtonBox *>();
    QPushButton *bouton = boutons ? boutons->button(quel) : nullptr;
    if (bouton && bouton->isEnabled())
        bouton->click();
    else
        dialogue->close();
}

// The selection dialog: picks the search named @p nom and presses Ok.
Etape choisir(const QString &nom)
{
    // The step captures the name by value because it runs later, when the selection dialog appears
    // during the click.
    return [nom](QWidget *dialogue) {
        // findText() returns -1 for an unknown name, which clears the selection; if the combo box
        // is not found, only Ok is pressed.
        if (auto *liste = dialogue->findChild<QComboBox *>(QStringLiteral("mCbRecherche")))
            liste->setCurrentIndex(liste->findText(nom));
        cliquerBoite(dialogue, QDialogButtonBox::Ok);
    };
}

Etape annuler()
{
    // Cancel on the selection or naming dialog; the dialog is closed instead when it offers no
    // enabled Cancel.
    return [](QWidget *dialogue) { cliquerBoite(dialogue, QDialogButtonBox::Cancel); };
}

// The naming dialog: types a name and a description and presses Ok.
Etape nommer(const QString &nom, const QString &description)
{
    // Each field is looked up by object name and left untouched when absent, so a renamed field
    // shows up as a wrong name or description in the later checks rather than as a crash.
    return [nom, description](QWidget *dialogue) {
        if (auto *ligne = dialogue->findChild<QLineEdit *>(QStringLiteral("mLeLibelleRecherche")))
            ligne->setText(nom);
        if (auto *texte
            = dialogue->findChild<QTextEdit *>(QStringLiteral("mTeDescriptionRecherche")))
            texte->setPlainText(description);
        cliquerBoite(dialogue, QDialogButtonBox::Ok);
    };
}

// The paths a file dialog gives back; exportCancelled() passes an empty list as the cancelled
// answer.
Etape fichiers(const QStringList &chemins)
{
    return ReponseModale::fichiers(chemins);
}

// @p etape, then @p ensuite once the window is answered (before the caller resumes).
Etape puis(Etape etape, std::function<void()> ensuite)
{
    // Both functions are captured by value since the step outlives the call that builds it;
    // importStopsAtUnreadableFile() uses this to remove a file after it was chosen and before the
    // widget reads it.
    return [etape, ensuite](QWidget *modal) {
        etape(modal);
        ensuite();
    };
}

// Renders at 32 by 32, the toolbar's icon size, and converts to ARGB32 so two icons from different
// sources compare as images of the same format.
QImage image(const QIcon &icone)
{
    return icone.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A storage strategy that records its destruction.
int sStrategiesDetruites = 0;

// Counts its destructions in sStrategiesDetruites, so loadFromFileDeletesTheStrategy() can tell
// that the widget deleted the strategy it was given; the test resets the counter just before the
// call it watches.
class StrategieComptee : public StrategieMemoire
{
public:
    using StrategieMemoire::StrategieMemoire;
    // Increments on each destruction, whoever deletes the object.
    ~StrategieComptee() override { ++sStrategiesDetruites; }
};

// Gives the tests the file import behind the "Importer" action.
class WidgetImporteur : public WidgetRechercheAvance
{
public:
    using WidgetRechercheAvance::importer;
    using WidgetRechercheAvance::WidgetRechercheAvance;
};

// Empty when @p e is the OpenFileException of @p fichier opened for reading,
// with the throwing function, file and line attached; otherwise what is wrong.
template<class E> QString examiner(const E &e, const QString &fichier)
{
    // Faults are gathered rather than returned at the first one, so a failing row reports every
    // mismatch at once.
    QStringList fautes;
    // The four casts check that the caught object is at once an OpenFileException, a library
    // Exception, a std::exception and a boost::exception, whichever of them E names.
    const auto *ouverture = dynamic_cast<const OpenFileException *>(&e);
    const auto *base = dynamic_cast<const TBQ::Exceptions::Exception *>(&e);
    const auto *standard = dynamic_cast<const std::exception *>(&e);
    const auto *boostee = dynamic_cast<const boost::exception *>(&e);
    // Returns early because every check below dereferences one of these pointers.
    if (!ouverture || !base || !standard || !boostee)
        return QStringLiteral("not an OpenFileException through all its bases");
    // The exception must name the unreadable path exactly as it was listed for the import.
    if (ouverture->fileName() != fichier)
        fautes << QStringLiteral("fileName() %1").arg(ouverture->fileName());
    // The open mode must be read-only; other modes are reported by their integer value.
    if (ouverture->openMode() != QIODevice::OpenMode(QIODevice::ReadOnly))
        fautes << QStringLiteral("openMode() %1").arg(int(ouverture->openMode()));
    // what() must contain the path, so a message built from it tells the user which file failed.
    if (!QString::fromUtf8(standard->what()).contains(fichier))
        fautes << QStringLiteral("what() %1").arg(QString::fromUtf8(standard->what()));
    // Each get_error_info() call returns null when the exception carries no such item; a null
    // function or file is then reported as "none".
    const char *const *fonction = boost::get_error_info<boost::throw_function>(*boostee);
    const char *const *source = boost::get_error_info<boost::throw_file>(*boostee);
    const int *ligne = boost::get_error_info<boost::throw_line>(*boostee);
    // The throwing function must contain "importer" and the source file must end with
    // widgetrechercheavance.cpp, which places the throw inside the widget's import code rather
    // than in a helper elsewhere.
    if (!fonction || !QByteArray(*fonction).contains("importer"))
        fautes << QStringLiteral("throw_function %1")
                      .arg(QString::fromUtf8(fonction ? *fonction : "none"));
    if (!source || !QByteArray(*source).endsWith("widgetrechercheavance.cpp"))
        fautes << QStringLiteral("throw_file %1").arg(QString::fromUtf8(source ? *source : "none"));
    // A line number of zero or less counts as absent.
    if (!ligne || *ligne <= 0)
        fautes << QStringLiteral("throw_line");
    // Empty when no fault was found, which is what importerThrows() compares against.
    return fautes.join(QStringLiteral("; "));
}

// Runs the import of @p liste and catches what it throws as an E only.
template<class E>
QString importerEtAttraper(WidgetImporteur &widget, const QStringList &liste,
                           const QString &illisible)
{
    // Calls the import directly, without the toolbar, so the exception reaches this frame instead
    // of being turned into a message box.
    try {
        widget.importer(liste);
    } catch (const E &e) {
        // Only reached when the thrown object matches E, so each data row proves that this one
        // base catches it.
        return examiner(e, illisible);
    } catch (...) {
        // Anything else that was thrown lands here and is reported distinctly from a wrong
        // payload.
        return QStringLiteral("thrown, but not caught by its type");
    }
    // Reached when the import returned normally despite the unreadable first file.
    return QStringLiteral("nothing thrown");
}

} // namespace

// QTest runs the private slots in declaration order, each row of a _data slot as a separate run,
// with init() before and cleanup() after every run.
class TstWidgetRechercheAvance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // initTestCase() runs once before all tests; init() and cleanup() surround each test function
    // and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void toolbarActions();
    void actionIcons_data();
    void actionIcons();

    void stateTable_data();
    void stateTable();
    void editsByState_data();
    void editsByState();

    void nouveauWithModel();
    void nouveauCancelledWithDefault();
    void nouveauCancelledWithoutDefault();
    void nouveauWithoutStrategy_data();
    void nouveauWithoutStrategy();
    void ouvrirAction_data();
    void ouvrirAction();

    void fermer_data();
    void fermer();
    void refusedSave();
    void enregistrerSousAccepted_data();
    void enregistrerSousAccepted();
    void enregistrerSousCancelled();
    void enregistrerSousRefused();

    void supprimer_data();
    void supprimer();

    void exportWritesTheWholeFile_data();
    void exportWritesTheWholeFile();
    void exportCancelled();
    void exportUnwritable();
    void exportRefusedKeepsTheFile();

    void importMessages_data();
    void importMessages();
    void importSeveralFiles();
    void importKeepsTheStoredSearch();
    void importStopsAtUnreadableFile_data();
    void importStopsAtUnreadableFile();
    void importerThrows_data();
    void importerThrows();

    void loadFromFileDeletesTheStrategy_data();
    void loadFromFileDeletesTheStrategy();
    void otherFieldsCloseTheSearch_data();
    void otherFieldsCloseTheSearch();
    void languageChange_data();
    void languageChange();

private:
    // What actions and editor showed at the moment sStateChanged() fired, recorded by the lambda
    // connected in init().
    struct Emission
    {
        // The value of state() during the emission, which ecartEmissions() expects to still be the
        // previous state.
        Etat pendant;
        QStringList actions;
        bool editeur;
    };

    // The helpers below read the widget through its children by object name, as a user sees it.
    QToolBar *barre() const;
    QAction *action(const QString &texte) const;
    void cliquer(const QString &texte);
    QStringList actionsActives() const;
    QGroupBox *zone() const;
    void basculerGrouper();
    QString ecartEtat(int etat) const;
    QString ecartEmissions(const QList<int> &etats, int depuis) const;
    void oublier();

    QString stocker(const QString &nom, bool lectureSeule, const QString &description);
    void ouvrir(const QString &id, Etat etat);
    QuerySearch *brouillon() const;
    QString fichier(const QString &nom, const QByteArray &contenu) const;

    // Noted once in initTestCase() and verified after each test in cleanup().
    FenetresDeDepart mFenetresInitiales;
    // A new temporary directory per test; export and import files are written here and the
    // directory is listed to check what each action left behind.
    std::unique_ptr<QTemporaryDir> mDossier;
    // The field manager that builds the searches; owned by the test and lent to the widget as a
    // raw pointer.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    // The storage lent to the widget; its refusal switch, its save and delete counters and its
    // stored documents are what the tests check.
    std::unique_ptr<StrategieMemoire> mStrategie;
    // A default search some tests hand to the widget; reset in cleanup() only after the widget is
    // gone.
    std::unique_ptr<QuerySearch> mDefaut;
    // Rebuilt in each init(), so no test sees another's state or connections.
    std::unique_ptr<WidgetRechercheAvance> mWidget;
    // Cleared by oublier(), so only emissions of the action under test are compared.
    QList<Emission> mEmissions;
    // "etat" for each sStateChanged(), "liste" for each sQueryListChanged(), in order.
    QStringList mSignaux;
    // Identifier of the writable stored search, as returned by the strategy in init().
    QString mAlpha;
    // Identifier of the read-only stored search.
    QString mLecture;
};

// Only direct children are searched, so a toolbar nested inside the editor cannot be picked;
// without the toolbar no check can run, hence qFatal() rather than a test failure.
QToolBar *TstWidgetRechercheAvance::barre() const
{
    auto *trouvee = mWidget->findChild<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!trouvee)
        qFatal("no toolbar");
    return trouvee;
}

// An unknown action text aborts the run, which catches a misspelt text in a test before it turns
// into a confusing null dereference.
QAction *TstWidgetRechercheAvance::action(const QString &texte) const
{
    QAction *trouvee = actionDeBarre(mWidget.get(), texte);
    if (!trouvee)
        qFatal("no action %s", qPrintable(texte));
    return trouvee;
}

// As a user does: a click on the action's button.
void TstWidgetRechercheAvance::cliquer(const QString &texte)
{
    // Clicking the button instead of triggering the action goes through the button's enabled
    // state, as a user would: a disabled widget receives no mouse events, so the click does
    // nothing.
    QWidget *bouton = barre()->widgetForAction(action(texte));
    QVERIFY(bouton);
    QTest::mouseClick(bouton, Qt::LeftButton);
}

// The enabled actions in toolbar order; an action whose button disagrees is marked.
QStringList TstWidgetRechercheAvance::actionsActives() const
{
    // A mismatch marker is inserted before the action's own text; with Fermer enabled but its
    // button disabled the list reads "button of Fermer", "Fermer", which no Rangee can equal.
    QStringList actives;
    const QList<QAction *> actions = barre()->actions();
    for (QAction *a : actions) {
        // Separators carry no state and are skipped, so the list holds only the eight named
        // actions at most.
        if (a->isSeparator())
            continue;
        const QWidget *bouton = barre()->widgetForAction(a);
        if (!bouton || bouton->isEnabled() != a->isEnabled())
            actives << QStringLiteral("button of ") + a->text();
        if (a->isEnabled())
            actives << a->text();
    }
    return actives;
}

QGroupBox *TstWidgetRechercheAvance::zone() const
{
    // The group box around the editor, whose enabled state and title the state checks read.
    auto *boite = mWidget->findChild<QGroupBox *>(QStringLiteral("mGbRecherches"));
    if (!boite)
        qFatal("no mGbRecherches");
    return boite;
}

// "Grouper les résultats", clicked near its indicator.
void TstWidgetRechercheAvance::basculerGrouper()
{
    // The grouping check box inside the editor serves as a ready-made edit; clicking it is how the
    // tests modify a search.
    auto *boite = mWidget->findChild<QCheckBox *>(QStringLiteral("mCbGrouperResultats"));
    QVERIFY(boite);
    // Checked first because a click on a disabled box would change nothing and the toggle check
    // would then blame the wrong thing.
    QVERIFY(boite->isEnabled());
    const bool avant = boite->isChecked();
    // Clicks near the indicator, as a user would, rather than calling setChecked(), so the
    // editor's own change handling runs.
    cliquerIndicateur(boite);
    // The check box must have flipped, whatever its starting value.
    QCOMPARE(boite->isChecked(), !avant);
}

// Empty when the widget is in @p etat with exactly that state's row applied.
QString TstWidgetRechercheAvance::ecartEtat(int etat) const
{
    // Checks the state value, the enabled actions and the editor area together, and names each
    // part that disagrees.
    QStringList fautes;
    if (mWidget->state() != etat)
        fautes << QStringLiteral("state() %1").arg(int(mWidget->state()));
    // For etat 2 the expected actions are Enregistrer Sous, Fermer, Supprimer and Exporter, with
    // the editor area enabled.
    const Rangee attendue = rangee(etat);
    if (actionsActives() != attendue.actions)
        fautes << QStringLiteral("enabled: %1").arg(actionsActives().join(QStringLiteral(", ")));
    if (zone()->isEnabled() != attendue.editeur)
        fautes << QStringLiteral("editor area %1").arg(zone()->isEnabled() ? "on" : "off");
    return fautes.join(QStringLiteral("; "));
}

// Empty when sStateChanged() was emitted once for each of @p etats, in order,
// starting from @p depuis: during each emission the actions already show the
// new state while state() still answers the previous one.
QString TstWidgetRechercheAvance::ecartEmissions(const QList<int> &etats, int depuis) const
{
    // The count is compared first; with a different count the pairwise comparison below would be
    // meaningless.
    if (mEmissions.size() != etats.size())
        return QStringLiteral("%1 emissions, %2 expected").arg(mEmissions.size()).arg(etats.size());
    QStringList fautes;
    // With etats {2, 0} and depuis 0, the first emission must show the open-search row while
    // state() is 0, and the second the empty row while state() is 2.
    int precedent = depuis;
    for (int i = 0; i < etats.size(); ++i) {
        const Emission &e = mEmissions.at(i);
        const Rangee attendue = rangee(etats.at(i));
        if (e.pendant != precedent)
            fautes << QStringLiteral("#%1 state() %2 during emission").arg(i).arg(int(e.pendant));
        if (e.actions != attendue.actions)
            fautes << QStringLiteral("#%1 enabled: %2")
                          .arg(i)
                          .arg(e.actions.join(QStringLiteral(", ")));
        if (e.editeur != attendue.editeur)
            fautes << QStringLiteral("#%1 editor area").arg(i);
        // Each expected state becomes the "previous" one for the next emission.
        precedent = etats.at(i);
    }
    return fautes.join(QStringLiteral("; "));
}

void TstWidgetRechercheAvance::oublier()
{
    // Called after each test's setup so that setup emissions and signals are not counted against
    // the action under test.
    mEmissions.clear();
    mSignaux.clear();
}

// Stores a complete search under @p nom, without identifier in its document.
QString TstWidgetRechercheAvance::stocker(const QString &nom, bool lectureSeule,
                                          const QString &description)
{
    // Starts from the complete fixture search; its identifier is cleared so the strategy assigns a
    // new one, and that identifier is what is returned.
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mGestionnaire));
    recherche->setId(QString());
    recherche->setNom(nom);
    recherche->setDescription(description);
    recherche->setReadOnly(lectureSeule);
    // The returned identifier is what later calls pass to query(), lire() and documents().
    return mStrategie->ajouter(*recherche);
}

// Shows the stored search @p id in @p etat, as the host may do.
void TstWidgetRechercheAvance::ouvrir(const QString &id, Etat etat)
{
    // Looks the search up through the strategy, as the host would before handing it to the widget.
    QuerySearch *recherche = mStrategie->query(id);
    QVERIFY(recherche);
    // setQuery() takes the state from the caller; the comparison below checks that it was applied
    // as given.
    mWidget->setQuery(recherche, etat);
    QCOMPARE(mWidget->state(), etat);
    // Forgets the emission that setQuery() produced, so each test counts only its own action.
    oublier();
}

QuerySearch *TstWidgetRechercheAvance::brouillon() const
{
    // A fresh search named Brouillon from the field manager, with an empty third argument; tests
    // hand it straight to setQuery() as a new search.
    return mGestionnaire->instancierQuery(QStringLiteral("Brouillon"),
                                          QStringLiteral("Première ébauche"), QString());
}

QString TstWidgetRechercheAvance::fichier(const QString &nom, const QByteArray &contenu) const
{
    // Writes @p contenu under @p nom in the temporary directory and returns the full path.
    const QString chemin = mDossier->filePath(nom);
    QFile f(chemin);
    // A failed open or a short write aborts the run, since every import or export check below
    // would depend on the file.
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size())
        qFatal("cannot write %s", qPrintable(chemin));
    return chemin;
}

void TstWidgetRechercheAvance::initTestCase()
{
    // Test mode makes QStandardPaths use test locations, keeping the user's own settings and data
    // out of the run.
    QStandardPaths::setTestModeEnabled(true);
    // Library initialisation and editor widget registration run once, before any widget is built.
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    // Records the top-level windows present before any test, so cleanup() can check each test
    // against this starting set.
    mFenetresInitiales.noter();
}

void TstWidgetRechercheAvance::init()
{
    // A new directory per test, so files from one test never show in another's listing.
    mDossier = std::make_unique<QTemporaryDir>();
    QVERIFY(mDossier->isValid());
    mGestionnaire = Fixtures::gestionnaire();
    mStrategie = std::make_unique<StrategieMemoire>(*mGestionnaire);
    // Alpha's description holds a line break and non-ASCII quotes, which the naming dialog and
    // storage have to carry through.
    mAlpha = stocker(QStringLiteral("Alpha"), false,
                     QStringLiteral("Recherche « alpha »\nsur deux lignes"));
    // Lecture is stored read-only, which opens it in state 3.
    mLecture = stocker(QStringLiteral("Lecture"), true, QStringLiteral("Seulement à lire"));

    // The widget is built after its manager and strategy exist and is then given both.
    mWidget = std::make_unique<WidgetRechercheAvance>();
    mWidget->setGestionnaireChamps(mGestionnaire.get());
    mWidget->setStrategieEnregistrement(mStrategie.get());
    // Cleared before the signals are connected, so nothing from a previous test can remain.
    oublier();
    // The lambda snapshots the state and the UI at the moment of each emission; the etat and liste
    // markers keep the relative order of both signals in mSignaux.
    connect(mWidget.get(), &WidgetRechercheAvance::sStateChanged, this, [this] {
        mEmissions.append({mWidget->state(), actionsActives(), zone()->isEnabled()});
        mSignaux << QStringLiteral("etat");
    });
    connect(mWidget.get(), &WidgetRechercheAvance::sQueryListChanged, this,
            [this] { mSignaux << QStringLiteral("liste"); });
    // Shown and exposed before any test, because mouse clicks and layout geometry need a mapped
    // window.
    mWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWidget.get()));
}

void TstWidgetRechercheAvance::cleanup()
{
    // The widget goes first because it points to the default search, the strategy and the manager;
    // the strategy goes before the manager it was built from.
    mWidget.reset();
    mDefaut.reset();
    mStrategie.reset();
    mGestionnaire.reset();
    mDossier.reset();
    // Checks that the test left no modal window behind, compared with the windows noted in
    // initTestCase().
    mFenetresInitiales.verifier();
}

// --- The form and the toolbar ---------------------------------------------------------------

void TstWidgetRechercheAvance::form()
{
    // Titles and layout names from the form, checked as they are before any translation.
    QCOMPARE(mWidget->windowTitle(), "Form");
    auto *disposition = qobject_cast<QHBoxLayout *>(mWidget->layout());
    QVERIFY(disposition);
    QCOMPARE(disposition->objectName(), "horizontalLayout");

    QToolBar *outils = barre();
    QCOMPARE(outils->parentWidget(), mWidget.get());
    QCOMPARE(outils->windowTitle(), "Menu");
    QCOMPARE(outils->orientation(), Qt::Vertical);
    QCOMPARE(outils->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(outils->iconSize(), QSize(32, 32));

    QGroupBox *boite = zone();
    QCOMPARE(boite->title(), "Recherche");
    // Exactly two items in the outer layout: the toolbar first, then the group box.
    QCOMPARE(disposition->count(), 2);
    QCOMPARE(disposition->indexOf(outils), 0);
    QCOMPARE(disposition->indexOf(boite), 1);
    // The toolbar sits entirely left of the group box, which the layout order alone does not
    // guarantee once the widget is shown.
    QVERIFY(outils->geometry().right() < boite->geometry().left());

    auto *editeur
        = mWidget->findChild<WidgetEditionRecherche *>(QStringLiteral("mWidgetRecherche"));
    QVERIFY(editeur);
    QCOMPARE(editeur->parentWidget(), boite);
    auto *grille = qobject_cast<QGridLayout *>(boite->layout());
    QVERIFY(grille);
    QCOMPARE(grille->objectName(), "gridLayout");
    // The grid holds only the editor, at row 0, column 0, spanning one cell.
    QCOMPARE(grille->count(), 1);
    int ligne = -1, colonne = -1, lignes = 0, colonnes = 0;
    grille->getItemPosition(grille->indexOf(editeur), &ligne, &colonne, &lignes, &colonnes);
    QCOMPARE(QList<int>({ligne, colonne, lignes, colonnes}), QList<int>({0, 0, 1, 1}));
    // The manager given in init() reaches the editor as well as the widget.
    QCOMPARE(mWidget->gestionnaire(), mGestionnaire.get());
    QCOMPARE(editeur->gestionnaire(), mGestionnaire.get());
}

// The eight actions in order, separators shown as empty texts, each on a tool button.
void TstWidgetRechercheAvance::toolbarActions()
{
    // Separators are recorded as empty strings, so their positions between the groups of actions
    // are checked too.
    QStringList textes;
    const QList<QAction *> actions = barre()->actions();
    for (QAction *a : actions) {
        textes << (a->isSeparator() ? QString() : a->text());
        if (!a->isSeparator()) {
            auto *bouton = qobject_cast<QToolButton *>(barre()->widgetForAction(a));
            QVERIFY2(bouton, qPrintable(a->text()));
            // Each non-separator action must sit on a tool button whose default action is that
            // same action, so a click on the button triggers it.
            QCOMPARE(bouton->defaultAction(), a);
        }
    }
    // Twelve entries: the eight actions and four separators.
    QCOMPARE(textes,
             QStringList({"Nouveau", "Ouvrir", "", "Enregistrer", "Enregistrer Sous", "", "Fermer",
                          "", "Supprimer", "", "Exporter", "Importer"}));
}

void TstWidgetRechercheAvance::actionIcons_data()
{
    // One row per action: its text and the file name of its expected picture in the resources.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("icone");

    QTest::newRow("Nouveau") << "Nouveau"
                             << "document-new.png";
    QTest::newRow("Ouvrir") << "Ouvrir"
                            << "document-open.png";
    QTest::newRow("Enregistrer") << "Enregistrer"
                                 << "document-save.png";
    QTest::newRow("Enregistrer Sous") << "Enregistrer Sous"
                                      << "document-save-as.png";
    QTest::newRow("Fermer") << "Fermer"
                            << "document-close.png";
    QTest::newRow("Supprimer") << "Supprimer"
                               << "trash-empty.png";
    QTest::newRow("Exporter") << "Exporter"
                              << "document-export.png";
    QTest::newRow("Importer") << "Importer"
                              << "document-import.png";
}

void TstWidgetRechercheAvance::actionIcons()
{
    QFETCH(QString, texte);
    QFETCH(QString, icone);

    // The resource must exist, otherwise the null picture of a missing file could compare equal to
    // a null action icon.
    QVERIFY(QFile::exists(sImages + icone));
    const QImage attendue = image(QIcon(sImages + icone));
    QVERIFY(!attendue.isNull());
    // Compared as 32 by 32 ARGB32 images, not as QIcon objects.
    QCOMPARE(image(action(texte)->icon()), attendue);
    // The comparison means something only if the eight pictures differ.
    const QStringList toutes
        = {"document-new.png",   "document-open.png", "document-save.png",   "document-save-as.png",
           "document-close.png", "trash-empty.png",   "document-export.png", "document-import.png"};
    // Each of the seven other pictures must differ from the expected one, otherwise a wrong icon
    // sharing the same picture would pass.
    for (const QString &autre : toutes) {
        if (autre != icone)
            QVERIFY2(image(QIcon(sImages + autre)) != attendue, qPrintable(autre));
    }
}

// --- States ---------------------------------------------------------------------------------

void TstWidgetRechercheAvance::stateTable_data()
{
    // chemin chooses how the state is reached: nothing done, toolbar actions, or setQuery(); suite
    // lists the expected emissions, starting from state 0.
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<Etat>("etat");
    QTest::addColumn<QList<int>>("suite");

    // Right after construction: no emission and the empty row.
    QTest::newRow("0 construction") << "construction" << Etat::AucuneRecherche << QList<int> {};
    // Open Alpha then close it: the state goes 2, then back to 0.
    QTest::newRow("0 Ouvrir, Fermer") << "actions" << Etat::AucuneRecherche << QList<int> {2, 0};
    QTest::newRow("1 Nouveau") << "actions" << Etat::NouvelleRecherche << QList<int> {1};
    QTest::newRow("2 Ouvrir") << "actions" << Etat::RechercheOuverte << QList<int> {2};
    QTest::newRow("3 Ouvrir lecture seule")
        << "actions" << Etat::RechercheLectureSeule << QList<int> {3};
    // Open Alpha and toggle grouping: 2, then 4.
    QTest::newRow("4 Ouvrir, modifier")
        << "actions" << Etat::RechercheModifiee << QList<int> {2, 4};
    // setQuery() emits once even when the state does not change: the "0 setQuery" row expects one
    // emission of 0 from 0.
    for (int e = 0; e <= 4; ++e)
        QTest::addRow("%d setQuery", e) << "setQuery" << Etat(e) << QList<int> {e};
}

void TstWidgetRechercheAvance::stateTable()
{
    QFETCH(QString, chemin);
    QFETCH(Etat, etat);
    QFETCH(QList<int>, suite);

    // None of these paths changes the list of stored searches.
    QSignalSpy listes(mWidget.get(), &WidgetRechercheAvance::sQueryListChanged);
    if (chemin == QLatin1String("setQuery")) {
        mWidget->setQuery(mStrategie->query(mAlpha), etat);
    } else if (chemin == QLatin1String("actions")) {
        // One step answers the single window: the Nouveau row cancels the selection, which still
        // yields a new search; the other rows pick Lecture or Alpha.
        SuiteDeReponses reponses(
            {etat == Etat::NouvelleRecherche
                 ? annuler()
                 : choisir(etat == Etat::RechercheLectureSeule ? QStringLiteral("Lecture")
                                                               : QStringLiteral("Alpha"))});
        cliquer(etat == Etat::NouvelleRecherche ? QStringLiteral("Nouveau")
                                                : QStringLiteral("Ouvrir"));
        // Both Nouveau and Ouvrir open the same selection dialog, and only it.
        QCOMPARE(reponses.classes(), QStringList {"DialogSelectionRecherche"});
        // The toggle turns the open Alpha into a modified search.
        if (etat == Etat::RechercheModifiee)
            basculerGrouper();
        // Alpha was not edited in this row, so Fermer closes it without asking.
        if (etat == Etat::AucuneRecherche)
            cliquer(QStringLiteral("Fermer"));
    }
    // Compared from state 0, which every row starts in.
    QCOMPARE(ecartEmissions(suite, Etat::AucuneRecherche), QString());
    QCOMPARE(ecartEtat(etat), QString());
    QCOMPARE(listes.count(), 0);
}

void TstWidgetRechercheAvance::editsByState_data()
{
    QTest::addColumn<Etat>("etat");
    QTest::addColumn<Etat>("apres");

    // States 1, 3 and 4 stay where they are after an edit; only an open writable search (2)
    // becomes modified (4).
    QTest::newRow("1 nouvelle") << Etat::NouvelleRecherche << Etat::NouvelleRecherche;
    QTest::newRow("2 ouverte") << Etat::RechercheOuverte << Etat::RechercheModifiee;
    QTest::newRow("3 lecture seule") << Etat::RechercheLectureSeule << Etat::RechercheLectureSeule;
    QTest::newRow("4 modifiée") << Etat::RechercheModifiee << Etat::RechercheModifiee;
}

// "Grouper les résultats" is an edit like any other.
void TstWidgetRechercheAvance::editsByState()
{
    QFETCH(Etat, etat);
    QFETCH(Etat, apres);

    // A new search is set directly with the draft; the other states open a stored search,
    // read-only for state 3.
    if (etat == Etat::NouvelleRecherche) {
        mWidget->setQuery(brouillon(), etat);
        oublier();
    } else {
        ouvrir(etat == Etat::RechercheLectureSeule ? mLecture : mAlpha, etat);
    }
    auto *editeur
        = mWidget->findChild<WidgetEditionRecherche *>(QStringLiteral("mWidgetRecherche"));
    // Watches the editor's own change signal, distinct from the widget's state signal.
    QSignalSpy changements(editeur, &WidgetEditionRecherche::sChanged);

    basculerGrouper();
    QCOMPARE(changements.count(), 1);
    // No emission is expected when the state stays; otherwise exactly one, to apres, starting from
    // etat.
    QCOMPARE(ecartEmissions(apres == etat ? QList<int> {} : QList<int> {apres}, etat), QString());
    QCOMPARE(ecartEtat(apres), QString());
    // An edit never changes the list of stored searches.
    QCOMPARE(mSignaux.count(QStringLiteral("liste")), 0);

    // A second edit changes nothing more.
    oublier();
    // Toggling back restores the original content, yet the state stays where the first edit put
    // it.
    basculerGrouper();
    QCOMPARE(mEmissions.size(), 0);
    QCOMPARE(ecartEtat(apres), QString());
}

// --- Nouveau and Ouvrir ---------------------------------------------------------------------

// A stored search picked as a model becomes a new search: saving it never touches the model.
void TstWidgetRechercheAvance::nouveauWithModel()
{
    // Snapshot of every stored document, to prove that choosing a model and saving the copy leave
    // them untouched.
    const QMap<QString, QByteArray> avant = mStrategie->documents();
    {
        // Picking Alpha in the dialog opened by Nouveau makes it a model rather than opening it.
        SuiteDeReponses reponses({choisir(QStringLiteral("Alpha"))});
        cliquer(QStringLiteral("Nouveau"));
        QCOMPARE(reponses.classes(), QStringList {"DialogSelectionRecherche"});
    }
    QCOMPARE(ecartEmissions({1}, 0), QString());
    QCOMPARE(ecartEtat(Etat::NouvelleRecherche), QString());
    QVERIFY(mWidget->query());
    // The copy has no identifier, so saving it adds a document instead of replacing Alpha.
    QCOMPARE(mWidget->query()->getId(), QString());
    QCOMPARE(mWidget->query()->getNom(), "Alpha");
    QCOMPARE(zone()->title(), "Alpha");
    // Choosing a model writes nothing.
    QCOMPARE(mStrategie->documents(), avant);

    oublier();
    {
        // Closing the new search asks to save it; Yes saves and then closes.
        SuiteDeReponses reponses({clic(QMessageBox::Yes)});
        cliquer(QStringLiteral("Fermer"));
        QCOMPARE(reponses.classes(), QStringList {"QMessageBox"});
    }
    // One save call.
    QCOMPARE(mStrategie->enregistrements, 1);
    const QMap<QString, QByteArray> apres = mStrategie->documents();
    // Three documents: Alpha, Lecture and the copy.
    QCOMPARE(apres.size(), 3);
    QCOMPARE(apres.value(mAlpha), avant.value(mAlpha));
    QCOMPARE(apres.value(mLecture), avant.value(mLecture));
    // The new identifier is the one key present after but not before; value(0) gives an empty
    // string when there is none, and lire() then fails the check below.
    const QString nouvelle = QSet<QString>(apres.keyBegin(), apres.keyEnd())
                                 .subtract(QSet<QString>(avant.keyBegin(), avant.keyEnd()))
                                 .values()
                                 .value(0);
    std::unique_ptr<QuerySearch> stockee(mStrategie->lire(nouvelle));
    QVERIFY(stockee);
    QCOMPARE(stockee->getNom(), "Alpha");
    // The save moves the state to 2 and reports the list change, then the close moves it to 0.
    QCOMPARE(mSignaux, QStringList({"etat", "liste", "etat"}));
    QCOMPARE(ecartEtat(Etat::AucuneRecherche), QString());
}

// The host's default search is copied, never handed over nor edited.
void TstWidgetRechercheAvance::nouveauCancelledWithDefault()
{
    // The default search is a complete fixture renamed, serialised once as the reference for later
    // checks.
    mDefaut.reset(Fixtures::rechercheComplete(*mGestionnaire));
    mDefaut->setNom(QStringLiteral("Par défaut"));
    const QByteArray original = Fixtures::ecrire(*mDefaut);
    // The test keeps ownership of the default search; the widget only receives its address.
    mWidget->setDefaultQuery(mDefaut.get());
    {
        SuiteDeReponses reponses({annuler()});
        cliquer(QStringLiteral("Nouveau"));
        QCOMPARE(reponses.classes(), QStringList {"DialogSelectionRecherche"});
    }
    QCOMPARE(ecartEmissions({1}, 0), QString());
    QCOMPARE(ecartEtat(Etat::NouvelleRecherche), QString());
    QuerySearch *montree = mWidget->query();
    QVERIFY(montree);
    // The shown search is another object, so edits cannot reach the host's default.
    QVERIFY(montree != mDefaut.get());
    QCOMPARE(montree->getNom(), "Par défaut");
    QCOMPARE(montree->getDescription(), mDefaut->getDescription());
    QCOMPARE(zone()->title(), "Par défaut");
    // The fixture search groups results, so the toggle below turns grouping off on the copy.
    QVERIFY(montree->groupBy());

    basculerGrouper();
    QVERIFY(!mWidget->query()->groupBy());
    // The default's serialisation is byte-identical after the edit.
    QCOMPARE(Fixtures::ecrire(*mDefaut), original);

    // Declared at function scope, so the step stays in place while onFermer() asks its question.
    SuiteDeReponses reponses({clic(QMessageBox::No)});
    // No discards the new search; onFermer() still returns true because the search was closed.
    QVERIFY(mWidget->onFermer());
    QCOMPARE(Fixtures::ecrire(*mDefaut), original);
    // Nothing was saved.
    QCOMPARE(mStrategie->enregistrements, 0);
}

// Neither a model nor a default: an empty search from the field manager.
void TstWidgetRechercheAvance::nouveauCancelledWithoutDefault()
{
    {
        // No default search is set in this test, so the cancelled selection leaves the field
        // manager to supply an empty search.
        SuiteDeReponses reponses({annuler()});
        cliquer(QStringLiteral("Nouveau"));
        QCOMPARE(reponses.classes(), QStringList {"DialogSelectionRecherche"});
    }
    QCOMPARE(ecartEmissions({1}, 0), QString());
    QCOMPARE(ecartEtat(Etat::NouvelleRecherche), QString());
    QuerySearch *montree = mWidget->query();
    QVERIFY(montree);
    // The empty search is built on the manager set in init().
    QCOMPARE(montree->gestionnaire(), mGestionnaire.get());
    QCOMPARE(montree->getId(), QString());
    QCOMPARE(montree->getNom(), QString());
    QCOMPARE(montree->getDescription(), QString());
    QVERIFY(!montree->groupBy());
    QVERIFY(!montree->critere());
    // No requested field is selected in the empty search.
    for (const ActivableField &champ : montree->requestedFields())
        QVERIFY(!champ.isSelected());
    QCOMPARE(zone()->title(), QString());
    // Still only Alpha and Lecture.
    QCOMPARE(mStrategie->documents().size(), 2);
}

void TstWidgetRechercheAvance::nouveauWithoutStrategy_data()
{
    // Which of the strategy, default search and field manager the widget has; the dialogs
    // expected; and the name of the search obtained.
    QTest::addColumn<bool>("strategie");
    QTest::addColumn<bool>("defaut");
    QTest::addColumn<bool>("gestionnaire");
    QTest::addColumn<QStringList>("fenetres");
    QTest::addColumn<QString>("nom");

    // Without a strategy there is nothing to choose from, so no selection dialog appears at all.
    QTest::newRow("default search") << false << true << true << QStringList() << "Par défaut";
    QTest::newRow("field manager") << false << false << true << QStringList() << "";
    QTest::newRow("nothing") << false << false << false << QStringList() << "";
    // With a strategy but no default and no manager, the dialog is shown and cancelled and no
    // search results.
    QTest::newRow("strategy, selection cancelled, nothing else")
        << true << false << false << QStringList {"DialogSelectionRecherche"} << "";
}

void TstWidgetRechercheAvance::nouveauWithoutStrategy()
{
    QFETCH(bool, strategie);
    QFETCH(bool, defaut);
    QFETCH(bool, gestionnaire);
    QFETCH(QStringList, fenetres);
    QFETCH(QString, nom);

    if (!strategie)
        mWidget->setStrategieEnregistrement(nullptr);
    if (defaut) {
        mDefaut.reset(
            mGestionnaire->instancierQuery(QStringLiteral("Par défaut"), QString(), QString()));
        mWidget->setDefaultQuery(mDefaut.get());
    }
    if (!gestionnaire)
        mWidget->setGestionnaireChamps(nullptr);
    // A search is obtained only from the default or from the manager.
    const bool obtenue = defaut || gestionnaire;
    {
        SuiteDeReponses reponses({annuler()});
        cliquer(QStringLiteral("Nouveau"));
        QCOMPARE(reponses.classes(), fenetres);
    }
    // With nothing to build from, the widget stays in state 0 and emits nothing.
    const Etat etat = obtenue ? Etat::NouvelleRecherche : Etat::AucuneRecherche;
    QCOMPARE(ecartEmissions(obtenue ? QList<int> {1} : QList<int> {}, 0), QString());
    QCOMPARE(ecartEtat(etat), QString());
    QCOMPARE(mWidget->query() != nullptr, obtenue);
    if (obtenue) {
        // Even without a strategy, the default is copied rather than shown itself.
        QVERIFY(mWidget->query() != mDefaut.get());
        QCOMPARE(mWidget->query()->getNom(), nom);
    }
    QCOMPARE(mSignaux.count(QStringLiteral("liste")), 0);
}

void TstWidgetRechercheAvance::ouvrirAction_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("accepte");
    QTest::addColumn<Etat>("etat");

    // A writable search opens in state 2, the read-only one in 3, and a cancelled selection leaves
    // state 0.
    QTest::newRow("writable") << "Alpha" << true << Etat::RechercheOuverte;
    QTest::newRow("read-only") << "Lecture" << true << Etat::RechercheLectureSeule;
    QTest::newRow("cancelled") << "Alpha" << false << Etat::AucuneRecherche;
}

void TstWidgetRechercheAvance::ouvrirAction()
{
    QFETCH(QString, nom);
    QFETCH(bool, accepte);
    QFETCH(Etat, etat);

    const QMap<QString, QByteArray> avant = mStrategie->documents();
    {
        SuiteDeReponses reponses({accepte ? choisir(nom) : annuler()});
        cliquer(QStringLiteral("Ouvrir"));
        QCOMPARE(reponses.classes(), QStringList {"DialogSelectionRecherche"});
    }
    QCOMPARE(ecartEmissions(accepte ? QList<int> {etat} : QList<int> {}, 0), QString());
    QCOMPARE(ecartEtat(etat), QString());
    if (accepte) {
        QuerySearch *montree = mWidget->query();
        QVERIFY(montree);
        QCOMPARE(montree->getNom(), nom);
        // The open search keeps its stored identifier, which is what lets Enregistrer replace it.
        QCOMPARE(montree->getId(), nom == QLatin1String("Alpha") ? mAlpha : mLecture);
        QCOMPARE(montree->readOnly(), etat == Etat::RechercheLectureSeule);
        QCOMPARE(zone()->title(), nom);
    } else {
        QVERIFY(!mWidget->query());
        // With nothing opened, the group box keeps its form title.
        QCOMPARE(zone()->title(), "Recherche");
    }
    // Opening writes nothing to the store.
    QCOMPARE(mStrategie->documents(), avant);
    QCOMPARE(mSignaux.count(QStringLiteral("liste")), 0);
}

// --- Fermer and saving ----------------------------------------------------------------------

void TstWidgetRechercheAvance::fermer_data()
{
    // NoButton rows expect no question; refuser makes the strategy refuse the save; ferme is the
    // expected result of onFermer(); emissions start from the row's state.
    QTest::addColumn<Etat>("etat");
    QTest::addColumn<QMessageBox::StandardButton>("reponse"); // NoButton: no question expected
    QTest::addColumn<bool>("refuser");
    QTest::addColumn<bool>("ferme");
    QTest::addColumn<QList<int>>("emissions");

    const auto rien = QMessageBox::NoButton;
    // States 0, 2 and 3 close without asking, each with one emission of 0, even state 0 which was
    // already empty.
    QTest::newRow("0 no question")
        << Etat::AucuneRecherche << rien << false << true << QList<int> {0};
    QTest::newRow("2 no question")
        << Etat::RechercheOuverte << rien << false << true << QList<int> {0};
    QTest::newRow("3 no question")
        << Etat::RechercheLectureSeule << rien << false << true << QList<int> {0};
    // New and modified searches ask: Cancel keeps the search, No closes unsaved, Yes saves (state
    // 2) then closes (state 0), and a refused save keeps the search open with no emission.
    for (const Etat etat : {Etat::NouvelleRecherche, Etat::RechercheModifiee}) {
        const int e = int(etat);
        QTest::addRow("%d Cancel", e)
            << etat << QMessageBox::Cancel << false << false << QList<int> {};
        QTest::addRow("%d No", e) << etat << QMessageBox::No << false << true << QList<int> {0};
        QTest::addRow("%d Yes", e)
            << etat << QMessageBox::Yes << false << true << QList<int> {2, 0};
        QTest::addRow("%d Yes, save refused", e)
            << etat << QMessageBox::Yes << true << false << QList<int> {};
    }
}

void TstWidgetRechercheAvance::fermer()
{
    QFETCH(Etat, etat);
    QFETCH(QMessageBox::StandardButton, reponse);
    QFETCH(bool, refuser);
    QFETCH(bool, ferme);
    QFETCH(QList<int>, emissions);

    QString nom;
    // The draft is set as a new search; states 2, 3 and 4 open a stored search.
    if (etat == Etat::NouvelleRecherche) {
        mWidget->setQuery(brouillon(), etat);
        nom = QStringLiteral("Brouillon");
    } else if (etat != Etat::AucuneRecherche) {
        ouvrir(etat == Etat::RechercheLectureSeule ? mLecture : mAlpha, etat);
        nom = etat == Etat::RechercheLectureSeule ? QStringLiteral("Lecture")
                                                  : QStringLiteral("Alpha");
    }
    // The fixture groups results, so after the toggle a stored Alpha without grouping proves that
    // the save carried the edit.
    if (etat == Etat::RechercheModifiee || etat == Etat::NouvelleRecherche)
        basculerGrouper(); // an edit that only a save keeps
    oublier();
    // Kept to check that a refused or cancelled close leaves the same object shown.
    QuerySearch *ouverte = mWidget->query();
    const QMap<QString, QByteArray> avant = mStrategie->documents();
    // Set after the setup, so only the close under test can be refused.
    mStrategie->setRefuser(refuser);

    bool resultat = false;
    {
        // No steps when no question is expected.
        SuiteDeReponses reponses(reponse == QMessageBox::NoButton ? QList<Etape> {}
                                                           : QList<Etape> {clic(reponse)});
        resultat = mWidget->onFermer();
        if (reponse == QMessageBox::NoButton) {
            QCOMPARE(reponses.classes(), QStringList());
        } else {
            QCOMPARE(reponses.classes(), QStringList {"QMessageBox"});
            // The close question: its title and text, a question icon, Yes, No and Cancel, with
            // Cancel as default.
            const Fenetre &question = reponses.fenetres().constFirst();
            QCOMPARE(question.titre, sTitreFermer);
            QCOMPARE(question.texte, sTexteFermer);
            QCOMPARE(question.icone, QMessageBox::Question);
            QCOMPARE(question.boutons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QCOMPARE(question.defaut, QMessageBox::Cancel);
        }
    }
    QCOMPARE(resultat, ferme);
    QCOMPARE(ecartEmissions(emissions, etat), QString());
    QCOMPARE(ecartEtat(ferme ? Etat::AucuneRecherche : etat), QString());
    // Null after a close; otherwise the very object shown before.
    QCOMPARE(mWidget->query(), ferme ? nullptr : ouverte);
    // Empty title after a close, unlike the form title shown before any search.
    QCOMPARE(zone()->title(), ferme ? QString() : nom);

    const bool enregistre = reponse == QMessageBox::Yes;
    // The strategy counts save attempts, so a refused save still counts one.
    QCOMPARE(mStrategie->enregistrements, enregistre ? 1 : 0);
    // The list changes only when the save was accepted.
    QCOMPARE(mSignaux.count(QStringLiteral("liste")), enregistre && !refuser ? 1 : 0);
    const QMap<QString, QByteArray> apres = mStrategie->documents();
    if (!enregistre || refuser) {
        QCOMPARE(apres, avant);
    } else if (etat == Etat::NouvelleRecherche) {
        QCOMPARE(apres.size(), avant.size() + 1);
        QCOMPARE(apres.value(mAlpha), avant.value(mAlpha));
        QCOMPARE(apres.value(mLecture), avant.value(mLecture));
    } else {
        // The modified search replaced its stored self, the edit included.
        QCOMPARE(apres.size(), avant.size());
        std::unique_ptr<QuerySearch> stockee(mStrategie->lire(mAlpha));
        QVERIFY(stockee);
        QVERIFY(!stockee->groupBy());
    }
}

// A save the strategy refuses changes nothing and tells nobody.
void TstWidgetRechercheAvance::refusedSave()
{
    // Opened directly in state 4, so the first save is the one the strategy refuses.
    ouvrir(mAlpha, Etat::RechercheModifiee);
    const QMap<QString, QByteArray> avant = mStrategie->documents();
    mStrategie->setRefuser(true);

    // onEnregistrer() reports the refusal as false.
    QVERIFY(!mWidget->onEnregistrer());
    // The refused attempt is still counted by the strategy.
    QCOMPARE(mStrategie->enregistrements, 1);
    QCOMPARE(mSignaux, QStringList());
    QCOMPARE(ecartEtat(Etat::RechercheModifiee), QString());
    QCOMPARE(mStrategie->documents(), avant);

    // Once the store accepts again, the same action saves.
    mStrategie->setRefuser(false);
    // Enregistrer is enabled in state 4; the second attempt is the one accepted.
    cliquer(QStringLiteral("Enregistrer"));
    QCOMPARE(mStrategie->enregistrements, 2);
    QCOMPARE(mSignaux, QStringList({"etat", "liste"}));
    // One emission, from 4 to 2.
    QCOMPARE(ecartEmissions({2}, 4), QString());
    QCOMPARE(ecartEtat(Etat::RechercheOuverte), QString());
    // Same count: the save replaced Alpha.
    QCOMPARE(mStrategie->documents().size(), avant.size());
    QCOMPARE(zone()->title(), "Alpha");
}

void TstWidgetRechercheAvance::enregistrerSousAccepted_data()
{
    QTest::addColumn<Etat>("etat");

    // Enregistrer Sous is enabled in states 1 to 4, so each is tried, including the read-only
    // search.
    QTest::newRow("1 nouvelle") << Etat::NouvelleRecherche;
    QTest::newRow("2 ouverte") << Etat::RechercheOuverte;
    QTest::newRow("3 lecture seule") << Etat::RechercheLectureSeule;
    QTest::newRow("4 modifiée") << Etat::RechercheModifiee;
}

void TstWidgetRechercheAvance::enregistrerSousAccepted()
{
    QFETCH(Etat, etat);

    // Stays empty for the new search, which has no identifier.
    QString ancienId;
    if (etat == Etat::NouvelleRecherche) {
        mWidget->setQuery(brouillon(), etat);
        oublier();
    } else {
        ancienId = etat == Etat::RechercheLectureSeule ? mLecture : mAlpha;
        ouvrir(ancienId, etat);
    }
    // The naming dialog must open filled with the current name and description.
    const QString nom = mWidget->query()->getNom();
    const QString description = mWidget->query()->getDescription();
    const QMap<QString, QByteArray> avant = mStrategie->documents();
    {
        SuiteDeReponses reponses(
            {nommer(QStringLiteral("Bêta « 2 »"), QStringLiteral("Nouvelle\ndescription"))});
        cliquer(QStringLiteral("Enregistrer Sous"));
        QCOMPARE(reponses.classes(), QStringList {"DialogEditionNomRecherche"});
        QCOMPARE(reponses.fenetres().constFirst().libelle, nom);
        QCOMPARE(reponses.fenetres().constFirst().description, description);
    }
    QuerySearch *montree = mWidget->query();
    QCOMPARE(montree->getNom(), "Bêta « 2 »");
    QCOMPARE(montree->getDescription(), "Nouvelle\ndescription");
    QCOMPARE(zone()->title(), "Bêta « 2 »");
    // The saved search gets a new identifier, different from the one it was opened with.
    QVERIFY(!montree->getId().isEmpty());
    QVERIFY(montree->getId() != ancienId);

    QCOMPARE(mSignaux, QStringList({"etat", "liste"}));
    // One emission, from the starting state to 2, and one list change after it.
    QCOMPARE(ecartEmissions({2}, etat), QString());
    QCOMPARE(ecartEtat(Etat::RechercheOuverte), QString());

    QMap<QString, QByteArray> apres = mStrategie->documents();
    // Exactly one document added.
    QCOMPARE(apres.size(), avant.size() + 1);
    std::unique_ptr<QuerySearch> stockee(mStrategie->lire(montree->getId()));
    QVERIFY(stockee);
    QCOMPARE(stockee->getNom(), "Bêta « 2 »");
    QCOMPARE(stockee->getDescription(), "Nouvelle\ndescription");
    // Removing the new document must give back the old set unchanged, source search included.
    apres.remove(montree->getId());
    QCOMPARE(apres, avant);
}

// Cancelling the naming dialog still makes the search a new one: its next save stores a copy.
void TstWidgetRechercheAvance::enregistrerSousCancelled()
{
    // Alpha is opened unedited, in state 2.
    ouvrir(mAlpha, Etat::RechercheOuverte);
    const QMap<QString, QByteArray> avant = mStrategie->documents();
    {
        SuiteDeReponses reponses({annuler()});
        cliquer(QStringLiteral("Enregistrer Sous"));
        QCOMPARE(reponses.classes(), QStringList {"DialogEditionNomRecherche"});
    }
    QCOMPARE(mSignaux, QStringList());
    QCOMPARE(ecartEtat(Etat::RechercheOuverte), QString());
    QCOMPARE(mStrategie->enregistrements, 0);
    // The identifier is cleared even though the dialog was cancelled, which turns the search into
    // a new one.
    QCOMPARE(mWidget->query()->getId(), QString());
    QCOMPARE(mWidget->query()->getNom(), "Alpha");
    QCOMPARE(zone()->title(), "Alpha");

    // The edit takes the search to state 4, where Enregistrer is enabled.
    basculerGrouper();
    QCOMPARE(ecartEtat(Etat::RechercheModifiee), QString());
    oublier();
    cliquer(QStringLiteral("Enregistrer"));
    QCOMPARE(mSignaux, QStringList({"etat", "liste"}));
    QCOMPARE(ecartEtat(Etat::RechercheOuverte), QString());
    const QMap<QString, QByteArray> apres = mStrategie->documents();
    // The save adds a document instead of replacing Alpha.
    QCOMPARE(apres.size(), avant.size() + 1);
    QCOMPARE(apres.value(mAlpha), avant.value(mAlpha));
    QVERIFY(!mWidget->query()->getId().isEmpty());
    // The search now carries the identifier of the new document, not Alpha's.
    QVERIFY(mWidget->query()->getId() != mAlpha);
}

void TstWidgetRechercheAvance::enregistrerSousRefused()
{
    ouvrir(mAlpha, Etat::RechercheModifiee);
    const QMap<QString, QByteArray> avant = mStrategie->documents();
    // The strategy refuses, after the name was given in the dialog.
    mStrategie->setRefuser(true);
    {
        SuiteDeReponses reponses({nommer(QStringLiteral("Gamma"), QString())});
        cliquer(QStringLiteral("Enregistrer Sous"));
        QCOMPARE(reponses.classes(), QStringList {"DialogEditionNomRecherche"});
    }
    // One refused attempt, no signal, the state unchanged and no document changed.
    QCOMPARE(mStrategie->enregistrements, 1);
    QCOMPARE(mSignaux, QStringList());
    QCOMPARE(ecartEtat(Etat::RechercheModifiee), QString());
    QCOMPARE(mStrategie->documents(), avant);
}

// --- Supprimer ------------------------------------------------------------------------------

void TstWidgetRechercheAvance::supprimer_data()
{
    // reponses lists the buttons in order: the first answers the delete confirmation, a second
    // answers the close question a modified search raises.
    QTest::addColumn<Etat>("etat");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("reponses");
    QTest::addColumn<bool>("supprimee");
    QTest::addColumn<QList<int>>("emissions");

    using B = QMessageBox::StandardButton;
    // An open unedited search: No keeps it; Yes deletes it and closes with one emission of 0.
    QTest::newRow("2 No") << Etat::RechercheOuverte << QList<B> {QMessageBox::No} << false
                          << QList<int> {};
    QTest::newRow("2 Yes") << Etat::RechercheOuverte << QList<B> {QMessageBox::Yes} << true
                           << QList<int> {0};
    QTest::newRow("4 No") << Etat::RechercheModifiee << QList<B> {QMessageBox::No} << false
                          << QList<int> {};
    // Yes, then Cancel at the close question: the search is neither closed nor deleted.
    QTest::newRow("4 Yes, close cancelled")
        << Etat::RechercheModifiee << QList<B> {QMessageBox::Yes, QMessageBox::Cancel} << false
        << QList<int> {};
    // Yes, then No: closed without saving, then deleted.
    QTest::newRow("4 Yes, closed unsaved")
        << Etat::RechercheModifiee << QList<B> {QMessageBox::Yes, QMessageBox::No} << true
        << QList<int> {0};
    // Yes, then Yes: saved (state 2) and closed (state 0), then deleted.
    QTest::newRow("4 Yes, saved then closed")
        << Etat::RechercheModifiee << QList<B> {QMessageBox::Yes, QMessageBox::Yes} << true
        << QList<int> {2, 0};
}

void TstWidgetRechercheAvance::supprimer()
{
    QFETCH(Etat, etat);
    QFETCH(QList<QMessageBox::StandardButton>, reponses);
    QFETCH(bool, supprimee);
    QFETCH(QList<int>, emissions);

    // The state given by the row is set directly on Alpha.
    ouvrir(mAlpha, etat);
    const QMap<QString, QByteArray> avant = mStrategie->documents();
    {
        QList<Etape> etapes;
        // One step per expected window, in the order the windows appear.
        for (const QMessageBox::StandardButton bouton : reponses)
            etapes << clic(bouton);
        SuiteDeReponses scenario(etapes);
        cliquer(QStringLiteral("Supprimer"));
        // One window per answer, no more.
        QCOMPARE(scenario.fenetres().size(), reponses.size());
        const Fenetre &confirmation = scenario.fenetres().constFirst();
        QCOMPARE(confirmation.classe, "QMessageBox");
        QCOMPARE(confirmation.titre, sTitreSupprimer);
        QCOMPARE(confirmation.texte, sTexteSupprimer);
        QCOMPARE(confirmation.icone, QMessageBox::Question);
        QCOMPARE(confirmation.boutons, QMessageBox::Yes | QMessageBox::No);
        // The confirmation defaults to No.
        QCOMPARE(confirmation.defaut, QMessageBox::No);
        // The second window, when expected, is the close question.
        if (reponses.size() > 1) {
            const Fenetre &fermeture = scenario.fenetres().at(1);
            QCOMPARE(fermeture.titre, sTitreFermer);
            QCOMPARE(fermeture.texte, sTexteFermer);
        }
    }
    // A save happens only when the close question is answered Yes.
    const bool enregistree = reponses.size() > 1 && reponses.at(1) == QMessageBox::Yes;
    QCOMPARE(mStrategie->enregistrements, enregistree ? 1 : 0);
    QCOMPARE(mStrategie->suppressions, supprimee ? 1 : 0);
    QCOMPARE(ecartEmissions(emissions, etat), QString());
    QCOMPARE(ecartEtat(supprimee ? Etat::AucuneRecherche : etat), QString());
    // One list change for the deletion plus one for the save, when there is one.
    QCOMPARE(mSignaux.count(QStringLiteral("liste")), (supprimee ? 1 : 0) + (enregistree ? 1 : 0));
    if (supprimee) {
        QVERIFY(!mWidget->query());
        QVERIFY(!mStrategie->documents().contains(mAlpha));
        QCOMPARE(mStrategie->documents().value(mLecture), avant.value(mLecture));
        // Only Lecture remains, unchanged.
        QCOMPARE(mStrategie->documents().size(), 1);
        // The deletion is reported after the save.
        QCOMPARE(mSignaux.constLast(), "liste");
    } else {
        QVERIFY(mWidget->query());
        QCOMPARE(mStrategie->documents(), avant);
    }
}

// --- Export ---------------------------------------------------------------------------------

void TstWidgetRechercheAvance::exportWritesTheWholeFile_data()
{
    // nom is the name typed in the file dialog; existant puts a 200000-byte file there first,
    // longer than any export.
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("existant");

    QTest::newRow("new file") << "export.qse" << false;
    // An export that did not truncate would leave the old file's trailing bytes, and the
    // comparison with the reference would fail.
    QTest::newRow("existing, longer file") << "export.qse" << true;
    // The name given without extension is used exactly as given.
    QTest::newRow("exact name, no extension added") << "export" << false;
}

// An export has the form of a stored search file and replaces a file whole.
void TstWidgetRechercheAvance::exportWritesTheWholeFile()
{
    QFETCH(QString, nom);
    QFETCH(bool, existant);

    ouvrir(mAlpha, Etat::RechercheOuverte);
    const QString chemin = mDossier->filePath(nom);
    // Fills the existing file with 200000 'x' bytes.
    if (existant)
        fichier(nom, QByteArray(200000, 'x'));
    {
        SuiteDeReponses reponses({fichiers({chemin})});
        // The file dialog asks before replacing a file, inside its own answer.
        ReponseModale remplacer(ReponseModale::cliquer(QMessageBox::Yes));
        remplacer.setClasse("QMessageBox");
        cliquer(QStringLiteral("Exporter"));
        // reponses met only the file dialog; any confirmation went to remplacer.
        QCOMPARE(reponses.classes(), QStringList {"QFileDialog"});
        QCOMPARE(reponses.fenetres().constFirst().titre, "Nom du fichier d'export");
        QCOMPARE(reponses.fenetres().constFirst().filtres, QStringList {sFiltre});
        QCOMPARE(remplacer.aRepondu(), existant);
    }
    QCOMPARE(mSignaux, QStringList());
    QCOMPARE(ecartEtat(Etat::RechercheOuverte), QString());
    // Exporting never saves to the strategy.
    QCOMPARE(mStrategie->enregistrements, 0);

    QFile exporte(chemin);
    QVERIFY(exporte.open(QIODevice::ReadOnly));
    const QByteArray contenu = exporte.readAll();
    const QString reference = mDossier->filePath(QStringLiteral("reference.qse"));
    // A reference written by the file storage strategy for the same search; the export must match
    // it byte for byte.
    QVERIFY(StrategieEnregistrementFichier::ecrire(*mWidget->query(), reference));
    QFile attendu(reference);
    QVERIFY(attendu.open(QIODevice::ReadOnly));
    QCOMPARE(contenu, attendu.readAll());
    // Also equal to the fixture's serialisation with argument 1.
    QCOMPARE(contenu, Fixtures::ecrire(*mWidget->query(), 1));
    // Read back, the export gives the same search.
    std::unique_ptr<QuerySearch> relue = Fixtures::lireRecherche(contenu, *mGestionnaire);
    QVERIFY(relue);
    QVERIFY(Fixtures::memeRecherche(*relue, *mWidget->query()));

    // Nothing else was left in the directory.
    QCOMPARE(QDir(mDossier->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({nom, QStringLiteral("reference.qse")}));
}

void TstWidgetRechercheAvance::exportCancelled()
{
    ouvrir(mAlpha, Etat::RechercheOuverte);
    {
        // An empty list of paths is the cancelled answer.
        SuiteDeReponses reponses({fichiers({})});
        cliquer(QStringLiteral("Exporter"));
        QCOMPARE(reponses.classes(), QStringList {"QFileDialog"});
    }
    // Nothing is written, not even a temporary file.
    QCOMPARE(
        QDir(mDossier->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
    QCOMPARE(mSignaux, QStringList());
    QCOMPARE(ecartEtat(Etat::RechercheOuverte), QString());
}

// A file that cannot be written is reported, and nothing is left behind.
void TstWidgetRechercheAvance::exportUnwritable()
{
    ouvrir(mAlpha, Etat::RechercheOuverte);
    const QString absent = mDossier->filePath(QStringLiteral("absent"));
    // The parent directory does not exist, so the file cannot be created.
    const QString chemin = absent + QStringLiteral("/export.qse");
    {
        SuiteDeReponses reponses({fichiers({chemin}), clic(QMessageBox::Ok)});
        cliquer(QStringLiteral("Exporter"));
        QCOMPARE(reponses.classes(), QStringList({"QFileDialog", "QMessageBox"}));
        const Fenetre &avertissement = reponses.fenetres().at(1);
        QCOMPARE(avertissement.titre, sTitreExport);
        QCOMPARE(avertissement.icone, QMessageBox::Warning);
        // The warning text is only checked as non-empty.
        QVERIFY(!avertissement.texte.isEmpty());
    }
    QVERIFY(!QFileInfo::exists(chemin));
    // The export does not create the missing directory.
    QVERIFY(!QFileInfo::exists(absent));
    QCOMPARE(
        QDir(mDossier->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
    QCOMPARE(mSignaux, QStringList());
    QCOMPARE(ecartEtat(Etat::RechercheOuverte), QString());
}

// A search the writer refuses (groups nested deeper than a file may hold)
// is reported, and the file that was there stays as it was.
void TstWidgetRechercheAvance::exportRefusedKeepsTheFile()
{
    // A chain of nested groups: the root, then 64 groups, each inside the previous one, with a
    // boolean leaf at depth 65 below the root.
    QuerySearch *profonde
        = mGestionnaire->instancierQuery(QStringLiteral("Profonde"), QString(), QString());
    auto *racine = new CritereOperateur;
    CritereOperateur *groupe = racine;
    for (int niveau = 1; niveau <= 64; ++niveau) {
        auto *interieur = new CritereOperateur;
        // Each append is checked, so a refused append fails here rather than in the export.
        QVERIFY(groupe->appendCritere(interieur));
        groupe = interieur;
    }
    // The leaf tests the AbonnementActif field of the fixture manager and is set to true.
    auto *feuille = new CritereBooleen(&Fixtures::champ(*mGestionnaire, Fixtures::AbonnementActif));
    feuille->setState(true);
    QVERIFY(groupe->appendCritere(feuille));
    profonde->setSearch(racine);
    // Shown as a new search, so no stored document is involved.
    mWidget->setQuery(profonde, Etat::NouvelleRecherche);
    oublier();

    const QByteArray ancien("<ancien contenu/>\n");
    // The file already holds this content before the export.
    const QString chemin = fichier(QStringLiteral("export.qse"), ancien);
    {
        SuiteDeReponses reponses({fichiers({chemin}), clic(QMessageBox::Ok)});
        // The replacement is accepted, so the refusal that follows comes from the writer, not from
        // the user.
        ReponseModale remplacer(ReponseModale::cliquer(QMessageBox::Yes));
        remplacer.setClasse("QMessageBox");
        cliquer(QStringLiteral("Exporter"));
        QVERIFY(remplacer.aRepondu());
        QCOMPARE(reponses.classes(), QStringList({"QFileDialog", "QMessageBox"}));
        QCOMPARE(reponses.fenetres().at(1).titre, sTitreExport);
        QCOMPARE(reponses.fenetres().at(1).icone, QMessageBox::Warning);
    }
    QFile reste(chemin);
    QVERIFY(reste.open(QIODevice::ReadOnly));
    // The old content is intact byte for byte.
    QCOMPARE(reste.readAll(), ancien);
    // No other file, temporary or partial, was left.
    QCOMPARE(
        QDir(mDossier->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {"export.qse"});
    QCOMPARE(mSignaux, QStringList());
    QCOMPARE(ecartEtat(Etat::NouvelleRecherche), QString());
}

// --- Import ---------------------------------------------------------------------------------

void TstWidgetRechercheAvance::importMessages_data()
{
    // valide chooses between a serialised search and another XML document; strategie and refuser
    // set the storage; icone and texte describe the single message; stockees is 0 or 1.
    QTest::addColumn<bool>("valide");
    QTest::addColumn<bool>("strategie");
    QTest::addColumn<bool>("refuser");
    QTest::addColumn<QMessageBox::Icon>("icone");
    QTest::addColumn<QString>("texte"); // %1: the file name
    QTest::addColumn<int>("stockees");

    // An unreadable search warns without naming the file; a missing strategy warns; a stored
    // search informs with the file name; a refused save warns with the file name.
    QTest::newRow("no valid search") << false << true << false << QMessageBox::Warning
                                     << "L'importation du fichier a échoué" << 0;
    QTest::newRow("no strategy") << true << false << false << QMessageBox::Warning
                                 << "La stratégie d'enregistrement n'est pas définie" << 0;
    QTest::newRow("stored") << true << true << false << QMessageBox::Information
                            << "L'importation du fichier '%1' a réussi" << 1;
    QTest::newRow("refused") << true << true << true << QMessageBox::Warning
                             << "L'importation du fichier '%1' a échoué" << 0;
}

void TstWidgetRechercheAvance::importMessages()
{
    QFETCH(bool, valide);
    QFETCH(bool, strategie);
    QFETCH(bool, refuser);
    QFETCH(QMessageBox::Icon, icone);
    QFETCH(QString, texte);
    QFETCH(int, stockees);

    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mGestionnaire));
    recherche->setNom(QStringLiteral("Importée"));
    // A valid file holds the fixture search serialised with argument 1; the invalid one is XML
    // with another root element.
    const QString chemin = fichier(QStringLiteral("import.qse"),
                                   valide ? Fixtures::ecrire(*recherche, 1)
                                          : QByteArray("<?xml version=\"1.0\"?>\n<autre/>\n"));
    if (!strategie)
        mWidget->setStrategieEnregistrement(nullptr);
    // On the "no strategy" row the widget no longer holds mStrategie, so refusal and counts there
    // only confirm that nothing was stored.
    mStrategie->setRefuser(refuser);
    const QMap<QString, QByteArray> avant = mStrategie->documents();
    {
        SuiteDeReponses reponses({fichiers({chemin}), clic(QMessageBox::Ok)});
        cliquer(QStringLiteral("Importer"));
        QCOMPARE(reponses.classes(), QStringList({"QFileDialog", "QMessageBox"}));
        QCOMPARE(reponses.fenetres().constFirst().titre, "Nom du fichier à importer");
        QCOMPARE(reponses.fenetres().constFirst().filtres, QStringList {sFiltre});
        const Fenetre &message = reponses.fenetres().at(1);
        QCOMPARE(message.titre, sTitreImport);
        // For texts with %1 the expected message names the full path of the file.
        QCOMPARE(message.texte, texte.contains(QLatin1String("%1")) ? texte.arg(chemin) : texte);
        QCOMPARE(message.icone, icone);
        QCOMPARE(message.boutons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // QStringList(n, value) holds n copies: one "liste" when the search was stored, none
    // otherwise.
    QCOMPARE(mSignaux, QStringList(stockees, QStringLiteral("liste")));
    QCOMPARE(mStrategie->documents().size(), avant.size() + stockees);
    if (stockees) {
        QMap<QString, QByteArray> apres = mStrategie->documents();
        // take() removes and compares each old document, leaving only the imported one.
        for (auto it = avant.cbegin(); it != avant.cend(); ++it)
            QCOMPARE(apres.take(it.key()), it.value());
        std::unique_ptr<QuerySearch> stockee(mStrategie->lire(apres.firstKey()));
        QVERIFY(stockee);
        QCOMPARE(stockee->getNom(), "Importée");
    }
    // An import never opens what it imports.
    QVERIFY(!mWidget->query());
    QCOMPARE(ecartEtat(Etat::AucuneRecherche), QString());
}

// Each file is reported in turn; each one stored tells the host once.
void TstWidgetRechercheAvance::importSeveralFiles()
{
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mGestionnaire));
    recherche->setNom(QStringLiteral("Un"));
    // The first file uses ecrire() with argument 1, the third uses ecrire() without it, and both
    // import.
    const QString un = fichier(QStringLiteral("un.qse"), Fixtures::ecrire(*recherche, 1));
    // The middle file is not a search at all.
    const QString mauvais = fichier(QStringLiteral("mauvais.qse"), QByteArray("pas une recherche"));
    recherche->setNom(QStringLiteral("Trois"));
    const QString trois = fichier(QStringLiteral("trois.qse"), Fixtures::ecrire(*recherche));
    {
        // One file dialog answer listing all three paths, then one Ok per file: a failed file does
        // not stop the next one.
        SuiteDeReponses reponses({fichiers({un, mauvais, trois}), clic(QMessageBox::Ok),
                           clic(QMessageBox::Ok), clic(QMessageBox::Ok)});
        cliquer(QStringLiteral("Importer"));
        QCOMPARE(reponses.classes(),
                 QStringList({"QFileDialog", "QMessageBox", "QMessageBox", "QMessageBox"}));
        QCOMPARE(reponses.fenetres().at(1).texte,
                 QStringLiteral("L'importation du fichier '%1' a réussi").arg(un));
        QCOMPARE(reponses.fenetres().at(2).texte, "L'importation du fichier a échoué");
        QCOMPARE(reponses.fenetres().at(3).texte,
                 QStringLiteral("L'importation du fichier '%1' a réussi").arg(trois));
    }
    // One list change per file stored, two in all.
    QCOMPARE(mSignaux, QStringList({"liste", "liste"}));
    QCOMPARE(mStrategie->enregistrements, 2);
    QStringList noms;
    const QMap<QString, QByteArray> documents = mStrategie->documents();
    for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
        std::unique_ptr<QuerySearch> stockee(mStrategie->lire(it.key()));
        QVERIFY(stockee);
        noms << stockee->getNom();
    }
    noms.sort();
    // Alpha and Lecture plus the two imported searches.
    QCOMPARE(noms, QStringList({"Alpha", "Lecture", "Trois", "Un"}));
    QCOMPARE(ecartEtat(Etat::AucuneRecherche), QString());
}

// A file carrying the identifier of a stored search is stored beside it.
void TstWidgetRechercheAvance::importKeepsTheStoredSearch()
{
    // The test owns the object query() returns here, through the unique_ptr.
    std::unique_ptr<QuerySearch> copie(mStrategie->query(mAlpha));
    QVERIFY(copie);
    QCOMPARE(copie->getId(), mAlpha);
    copie->setNom(QStringLiteral("Alpha importée"));
    const QByteArray contenu = Fixtures::ecrire(*copie, 1);
    // The serialised copy carries Alpha's identifier.
    QVERIFY(contenu.contains(mAlpha.toUtf8()));
    const QString chemin = fichier(QStringLiteral("alpha.qse"), contenu);
    const QMap<QString, QByteArray> avant = mStrategie->documents();
    {
        SuiteDeReponses reponses({fichiers({chemin}), clic(QMessageBox::Ok)});
        cliquer(QStringLiteral("Importer"));
        QCOMPARE(reponses.classes(), QStringList({"QFileDialog", "QMessageBox"}));
        QCOMPARE(reponses.fenetres().at(1).icone, QMessageBox::Information);
    }
    QMap<QString, QByteArray> apres = mStrategie->documents();
    // One more document: the import adds a search and does not replace Alpha.
    QCOMPARE(apres.size(), avant.size() + 1);
    // Alpha and Lecture are unchanged.
    QCOMPARE(apres.take(mAlpha), avant.value(mAlpha));
    QCOMPARE(apres.take(mLecture), avant.value(mLecture));
    std::unique_ptr<QuerySearch> stockee(mStrategie->lire(apres.firstKey()));
    QVERIFY(stockee);
    QCOMPARE(stockee->getNom(), "Alpha importée");
    QCOMPARE(mSignaux, QStringList {"liste"});
}

void TstWidgetRechercheAvance::importStopsAtUnreadableFile_data()
{
    // The first file is either gone when the import reaches it, or replaced by a directory of the
    // same path.
    QTest::addColumn<bool>("repertoire");

    QTest::newRow("file gone") << false;
    QTest::newRow("a directory in its place") << true;
}

// The first file, chosen in the dialog, can no longer be read when the import
// reaches it: the user is told which file, and the import stops there.
void TstWidgetRechercheAvance::importStopsAtUnreadableFile()
{
    QFETCH(bool, repertoire);

    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mGestionnaire));
    const QString premier = fichier(QStringLiteral("premier.qse"), Fixtures::ecrire(*recherche, 1));
    const QString second = fichier(QStringLiteral("second.qse"), Fixtures::ecrire(*recherche, 1));
    const QMap<QString, QByteArray> avant = mStrategie->documents();
    // Runs after the file dialog has answered, so the file was chosen while it still existed.
    const auto rendreIllisible = [premier, repertoire] {
        QFile::remove(premier);
        // The directory exists at that path but cannot be read as a file.
        if (repertoire)
            QDir().mkdir(premier);
    };
    {
        // Two files chosen, the first made unreadable, then one Ok for the warning; no message
        // follows for the second file.
        SuiteDeReponses reponses(
            {puis(fichiers({premier, second}), rendreIllisible), clic(QMessageBox::Ok)});
        cliquer(QStringLiteral("Importer"));
        QCOMPARE(reponses.classes(), QStringList({"QFileDialog", "QMessageBox"}));
        const Fenetre &message = reponses.fenetres().at(1);
        QCOMPARE(message.titre, sTitreImport);
        QCOMPARE(message.icone, QMessageBox::Warning);
        QVERIFY2(message.texte.contains(premier), qPrintable(message.texte));
    }
    // Confirms that the step ran and left the expected kind of entry.
    QCOMPARE(QFileInfo(premier).isDir(), repertoire);
    // The second, readable file was not imported either.
    QCOMPARE(mStrategie->enregistrements, 0);
    QCOMPARE(mStrategie->documents(), avant);
    QCOMPARE(mSignaux, QStringList());
    QCOMPARE(ecartEtat(Etat::AucuneRecherche), QString());
}

void TstWidgetRechercheAvance::importerThrows_data()
{
    // Each row catches through one of the four types, with a missing file or a directory as the
    // unreadable entry.
    QTest::addColumn<QString>("attrape");
    QTest::addColumn<bool>("repertoire");

    for (const char *type : {"OpenFileException", "TBQ::Exceptions::Exception", "std::exception",
                             "boost::exception"}) {
        QTest::addRow("%s, missing file", type) << type << false;
        QTest::addRow("%s, directory", type) << type << true;
    }
}

// The exception crosses from the library into this program whole: each of
// its bases catches it, with its data and where it was thrown.
void TstWidgetRechercheAvance::importerThrows()
{
    QFETCH(QString, attrape);
    QFETCH(bool, repertoire);

    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mGestionnaire));
    const QString bon = fichier(QStringLiteral("bon.qse"), Fixtures::ecrire(*recherche, 1));
    // The directory case uses the temporary directory itself; either way the unreadable path is
    // listed first, before a good file.
    const QString illisible
        = repertoire ? mDossier->path() : mDossier->filePath(QStringLiteral("absent.qse"));
    const QStringList liste = {illisible, bon};

    // A separate widget, not shown and not connected to the recorders, used only to call the
    // import directly.
    WidgetImporteur widget;
    widget.setGestionnaireChamps(mGestionnaire.get());
    widget.setStrategieEnregistrement(mStrategie.get());
    QSignalSpy listes(&widget, &WidgetRechercheAvance::sQueryListChanged);
    const QMap<QString, QByteArray> avant = mStrategie->documents();

    // Answers every message box that may appear, so none can block the test; aRepondu() then tells
    // whether one did.
    ReponseModale aucune(ReponseModale::cliquer(QMessageBox::Ok));
    aucune.setRepeter(true);
    QString ecart;
    // The template argument chooses the only type the catch may use.
    if (attrape == QLatin1String("OpenFileException"))
        ecart = importerEtAttraper<OpenFileException>(widget, liste, illisible);
    else if (attrape == QLatin1String("TBQ::Exceptions::Exception"))
        ecart = importerEtAttraper<TBQ::Exceptions::Exception>(widget, liste, illisible);
    else if (attrape == QLatin1String("std::exception"))
        ecart = importerEtAttraper<std::exception>(widget, liste, illisible);
    else
        ecart = importerEtAttraper<boost::exception>(widget, liste, illisible);
    QCOMPARE(ecart, QString());
    // No message box: the direct import throws instead of telling the user.
    QVERIFY(!aucune.aRepondu());
    // The good file after the unreadable one was not imported.
    QCOMPARE(mStrategie->enregistrements, 0);
    QCOMPARE(mStrategie->documents(), avant);
    QCOMPARE(listes.count(), 0);
    // The import leaves the state at 0.
    QCOMPARE(widget.state(), Etat::AucuneRecherche);
}

// --- Fields file and language ---------------------------------------------------------------

void TstWidgetRechercheAvance::loadFromFileDeletesTheStrategy_data()
{
    // The sample fields file, or a path that does not exist.
    QTest::addColumn<bool>("existant");

    QTest::newRow("club fields file") << true;
    QTest::newRow("missing file") << false;
}

void TstWidgetRechercheAvance::loadFromFileDeletesTheStrategy()
{
    QFETCH(bool, existant);

    // SAMPLE_FIELDS_FILE is the path of the sample fields file; the other row uses a missing file
    // in the temporary directory.
    const QString nom
        = existant ? QStringLiteral(SAMPLE_FIELDS_FILE) : mDossier->filePath("absent.xml");
    // A separate manager loads the same file, to give the expected field keys; loadFields()
    // reports false for the missing file.
    GestionnaireChampsRecherches reference;
    QCOMPARE(reference.loadFields(nom), existant);

    // This strategy is given to the widget, which deletes it in loadFromFile().
    mWidget->setStrategieEnregistrement(new StrategieComptee(*mGestionnaire));
    // Reset after handing it over, so only the destruction by loadFromFile() is counted.
    sStrategiesDetruites = 0;
    // The result tells whether the file loaded; the strategy is deleted in both cases and the
    // widget is left without one.
    QCOMPARE(mWidget->loadFromFile(nom), existant);
    QCOMPARE(sStrategiesDetruites, 1);
    QVERIFY(!mWidget->strategieEnregistrement());
    GestionnaireChampsRecherches *charge = mWidget->gestionnaire();
    QVERIFY(charge);
    // The widget now has a manager of its own, whose keys match the reference, and are empty for
    // the missing file.
    QVERIFY(charge != mGestionnaire.get());
    QCOMPARE(charge->getLesDescripteursChamps().keys(),
             reference.getLesDescripteursChamps().keys());
    // The sample file yields more than five field descriptors.
    if (existant)
        QVERIFY(charge->getLesDescripteursChamps().size() > 5);
    QCOMPARE(mSignaux, QStringList());
    QCOMPARE(ecartEtat(Etat::AucuneRecherche), QString());

    // Without a strategy, "Nouveau" makes a search on the loaded fields at once.
    {
        // No steps and no windows expected.
        SuiteDeReponses reponses;
        cliquer(QStringLiteral("Nouveau"));
        QCOMPARE(reponses.classes(), QStringList());
    }
    QCOMPARE(ecartEtat(Etat::NouvelleRecherche), QString());
    QVERIFY(mWidget->query());
    // The new search is built on the manager loadFromFile() made.
    QCOMPARE(mWidget->query()->gestionnaire(), charge);
}

void TstWidgetRechercheAvance::otherFieldsCloseTheSearch_data()
{
    QTest::addColumn<QString>("par");
    QTest::addColumn<bool>("fermee");

    // Loading a file and setting another manager close the search; setting the same manager keeps
    // it.
    QTest::newRow("loadFromFile") << "fichier" << true;
    QTest::newRow("another manager") << "autre" << true;
    QTest::newRow("the same manager") << "meme" << false;
}

void TstWidgetRechercheAvance::otherFieldsCloseTheSearch()
{
    // The editor drops a search made over the fields it is leaving: the
    // state must not go on offering to save or delete it.
    QFETCH(QString, par);
    QFETCH(bool, fermee);

    // Stores a third search, also named Alpha, and opens it; the toggle then makes it modified.
    ouvrir(stocker(QStringLiteral("Alpha"), false, QString()), Etat::RechercheOuverte);
    basculerGrouper();
    QCOMPARE(mWidget->state(), Etat::RechercheModifiee);
    oublier();

    // Built for every row, so the "autre" row has a distinct manager and the others leave it
    // unused.
    auto autre = Fixtures::gestionnaire();
    if (par == QLatin1String("fichier")) {
        // loadFromFile() deletes the strategy: give it one of its own.
        mWidget->setStrategieEnregistrement(new StrategieMemoire(*mGestionnaire));
        // Replaces the widget's manager with one loaded from the sample file.
        mWidget->loadFromFile(QStringLiteral(SAMPLE_FIELDS_FILE));
    }
    else {
        // Hands over either another manager or the one already set.
        mWidget->setGestionnaireChamps(par == QLatin1String("autre") ? autre.get() : mGestionnaire.get());
    }

    // The same manager keeps the modified search open, with no emission.
    if (!fermee) {
        QCOMPARE(mSignaux, QStringList());
        QCOMPARE(ecartEtat(Etat::RechercheModifiee), QString());
        QVERIFY(mWidget->query());
        return;
    }
    // One emission to state 0, no list change, and no save question.
    QCOMPARE(mSignaux, QStringList{QStringLiteral("etat")});
    QCOMPARE(ecartEtat(Etat::AucuneRecherche), QString());
    QVERIFY(!mWidget->query());
    // Empty title, as after a close.
    QCOMPARE(zone()->title(), QString());
    // Given back before the manager it came from is left.
    mWidget->setGestionnaireChamps(mGestionnaire.get());
}

void TstWidgetRechercheAvance::languageChange_data()
{
    // cas chooses what is shown before the language change; titre is the expected group box title
    // under the marking translator.
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("titre");

    // With no search shown, the form title "Recherche" is translated, so it comes out marked.
    QTest::newRow("no search") << "aucune" << TraducteurMarquant::marquer("Recherche");
    // A search name is not translated.
    QTest::newRow("search open") << "ouverte"
                                 << "Alpha";
    QTest::newRow("read-only search open") << "lecture"
                                           << "Lecture";
    QTest::newRow("new search") << "nouvelle"
                                << "Brouillon";
    // After a close, the title is empty; retranslation sets the marked form title.
    QTest::newRow("search closed") << "fermee" << TraducteurMarquant::marquer("Recherche");
}

void TstWidgetRechercheAvance::languageChange()
{
    QFETCH(QString, cas);
    QFETCH(QString, titre);

    // Each case reaches its state before the translator is installed.
    if (cas == QLatin1String("ouverte")) {
        ouvrir(mAlpha, Etat::RechercheOuverte);
    } else if (cas == QLatin1String("lecture")) {
        ouvrir(mLecture, Etat::RechercheLectureSeule);
    } else if (cas == QLatin1String("nouvelle")) {
        mWidget->setQuery(brouillon(), Etat::NouvelleRecherche);
    } else if (cas == QLatin1String("fermee")) {
        ouvrir(mAlpha, Etat::RechercheOuverte);
        QVERIFY(mWidget->onFermer());
        QCOMPARE(zone()->title(), QString());
    }
    const Etat etat = mWidget->state();
    const QString titreAvant = zone()->title();
    // The setup's emissions are forgotten, so only the language change is checked.
    oublier();

    // A translator for the WidgetRechercheAvance context that returns marked texts, as
    // TraducteurMarquant::marquer() builds them.
    TraducteurMarquant traducteur("WidgetRechercheAvance");
    QVERIFY(QCoreApplication::installTranslator(&traducteur));
    // installTranslator() posts a LanguageChange event; sending the posted events delivers it now,
    // without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(mWidget->windowTitle(), TraducteurMarquant::marquer("Form"));
    QCOMPARE(zone()->title(), titre);
    // A language change emits nothing and leaves the state and actions as they were.
    QCOMPARE(mSignaux, QStringList());
    QCOMPARE(ecartEtat(etat), QString());

    // Removing the translator posts another LanguageChange, delivered the same way.
    QVERIFY(QCoreApplication::removeTranslator(&traducteur));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(mWidget->windowTitle(), "Form");
    // Back in the source language, an empty title becomes the form title "Recherche".
    QCOMPARE(zone()->title(), titreAvant.isEmpty() ? QStringLiteral("Recherche") : titreAvant);
}

// QTEST_MAIN builds the QApplication that the widgets need, then runs the slots of
// TstWidgetRechercheAvance.
QTEST_MAIN(TstWidgetRechercheAvance)
#include "tst_widgetrechercheavance.moc"
