/*
 * Tests the dialog that lists stored searches in a combo box, shows the selected one's description
 * and hands the chosen search back through query(). init gives each test a fresh StrategieComptee,
 * which logs every id it reads and lends copies as RechercheComptee. cleanup requires the live
 * count of those copies to be back at zero. Searches are stored with stocker before the dialog is
 * built, because the tests check the list right after construction. Selections are made with the
 * keyboard through choisir, and modal runs go through ReponseModale.
 */
#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"
#include "strategiememoire.h"
#include "traducteurmarquant.h"

#include <searchcore/critereoperateur.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <vudidurodozur/dialogselectionrecherche.h>

#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <memory>

namespace {

// A search that counts the live instances, so that a test sees whether
// every search lent out was given back.
class RechercheComptee : public QuerySearch
{
public:
    // Each construction adds one to sVivantes and each destruction removes one, so sVivantes is
    // the number of lent searches alive at any moment.
    explicit RechercheComptee(const GestionnaireChampsRecherches *gestionnaire)
        : QuerySearch(gestionnaire)
    {
        ++sVivantes;
    }
    ~RechercheComptee() override { --sVivantes; }

    static int sVivantes;
};
// Reset in init and checked in cleanup; a nonzero value means a lent search was never destroyed.
int RechercheComptee::sVivantes = 0;

// The memory store, counting the reads and able to play a stored search
// that can no longer be read. Every search it lends is a RechercheComptee.
class StrategieComptee : public StrategieMemoire
{
public:
    using StrategieMemoire::StrategieMemoire;

    // Logs the call before anything else, so unreadable ids are counted too. Ids in illisibles
    // give null, like a failed read. Otherwise the base store's result is copied field by field
    // into a RechercheComptee, and the base result is deleted when lue goes out of scope.
    QuerySearch *query(const QString &id) override
    {
        ++lectures;
        demandes.append(id);
        if (illisibles.contains(id))
            return nullptr;
        std::unique_ptr<QuerySearch> lue(StrategieMemoire::query(id));
        if (!lue)
            return nullptr;
        auto *copie = new RechercheComptee(lue->gestionnaire());
        copie->setId(lue->getId());
        copie->setNom(lue->getNom());
        copie->setDescription(lue->getDescription());
        copie->setReadOnly(lue->readOnly());
        copie->setRequestedFields(lue->requestedFields());
        copie->setOrderedField(lue->orderedFields());
        copie->setGroupBy(lue->groupBy());
        // The criterion is cloned because the original goes with lue; a missing criterion stays
        // missing.
        copie->setSearch(lue->critere() ? lue->critere()->clone() : nullptr);
        return copie;
    }

    // lectures counts every call, and demandes keeps the ids in call order, duplicates included.
    int lectures = 0;
    QStringList demandes;
    QSet<QString> illisibles;
};

} // namespace

class TstDialogSelectionRecherche : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void namesInCodeUnitOrder_data();
    void namesInCodeUnitOrder();
    void firstDescriptionShownAtOnce();
    void descriptionRecognisesRichText_data();
    void descriptionRecognisesRichText();
    void eachSelectionReadsTheStoreAgain();
    void emptyDescriptionReplacesThePreviousOne();
    void lentSearchesAreGivenBack();
    void unreadableSearchKeepsPreviousDescription();
    void unreadableFirstSearchShowsNothing();

    void queryFollowsSelection_data();
    void queryFollowsSelection();
    void queryIsANewSearchOwnedByCaller();
    void okReturnsTheChosenSearch();
    void emptyStoreOnlyCancelCloses();
    void editingDescriptionChangesNoSearch();
    void languageChangeRetranslates();

private:
    template<class T> static T *enfant(const QWidget *parent, const QString &nom);
    QString stocker(const QString &nom, const QString &description);
    static QStringList entrees(const QComboBox *liste);
    static void choisir(QComboBox *liste, int rang);

    // One field manager serves the whole run, built in initTestCase; the store is rebuilt for each
    // test.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    std::unique_ptr<StrategieComptee> mStrategie;
    FenetresDeDepart mFenetres;
};

// A child with the right name but another type counts as missing, and the run stops.
template<class T> T *TstDialogSelectionRecherche::enfant(const QWidget *parent, const QString &nom)
{
    T *trouve = parent->findChild<T *>(nom);
    if (!trouve)
        qFatal("no child %s of the expected type", qPrintable(nom));
    return trouve;
}

// Builds a search from the name and description through the manager, adds it to the store and
// returns the id from ajouter. The temporary search is deleted on return.
QString TstDialogSelectionRecherche::stocker(const QString &nom, const QString &description)
{
    std::unique_ptr<QuerySearch> recherche(
        mGestionnaire->instancierQuery(nom, description, QString()));
    return mStrategie->ajouter(*recherche);
}

QStringList TstDialogSelectionRecherche::entrees(const QComboBox *liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes << liste->itemText(i);
    return textes;
}

// With the keyboard, as a user does on a focused combo box.
void TstDialogSelectionRecherche::choisir(QComboBox *liste, int rang)
{
    // Home on the first entry changes nothing. Each Down then moves one entry, so rang 2 from A
    // passes B and stops on C, and each step can cause one store read.
    QTest::keyClick(liste, Qt::Key_Home);
    for (int i = 0; i < rang; ++i)
        QTest::keyClick(liste, Qt::Key_Down);
}

void TstDialogSelectionRecherche::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    mGestionnaire = Fixtures::gestionnaire();
    mFenetres.noter();
}

void TstDialogSelectionRecherche::init()
{
    // A new empty store and a zeroed counter, so every count asserted applies to one test only.
    mStrategie = std::make_unique<StrategieComptee>(*mGestionnaire);
    RechercheComptee::sVivantes = 0;
}

void TstDialogSelectionRecherche::cleanup()
{
    // The store is reset before the check, so sVivantes stays above zero only for searches still
    // held somewhere else.
    mStrategie.reset();
    QCOMPARE(RechercheComptee::sVivantes, 0);
    mFenetres.verifier();
}

void TstDialogSelectionRecherche::form()
{
    stocker(QStringLiteral("Actifs"), QString());
    DialogSelectionRecherche dialogue(*mStrategie);

    QCOMPARE(dialogue.objectName(), "DialogSelectionRecherche");
    QCOMPARE(dialogue.windowTitle(), "Chargement recherche");
    QCOMPARE(enfant<QLabel>(&dialogue, "label")->text(), "Recherche");
    QCOMPARE(enfant<QGroupBox>(&dialogue, "groupBox")->title(), "Description");
    auto *description = enfant<QTextEdit>(&dialogue, "mTeDescription");
    QCOMPARE(description->parentWidget(), enfant<QGroupBox>(&dialogue, "groupBox"));
    // The description box is editable; editingDescriptionChangesNoSearch checks that edits made
    // there never reach the store.
    QVERIFY(!description->isReadOnly());
    enfant<QComboBox>(&dialogue, "mCbRecherche");

    auto *boutons = enfant<QDialogButtonBox>(&dialogue, "buttonBox");
    QCOMPARE(boutons->orientation(), Qt::Horizontal);
    QCOMPARE(boutons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(boutons->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(boutons->button(QDialogButtonBox::Cancel)->isEnabled());
}

void TstDialogSelectionRecherche::namesInCodeUnitOrder_data()
{
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QStringList>("attendus");

    // Order is by UTF-16 code unit. Capitals come before lowercase, accented letters after z, a
    // leading space first, and "10" before "2". For example Zoo (Z, 0x5A) < ete (0x65) < zèbre <
    // Été (0xC9) < été (0xE9). A name stored twice shows once.
    QTest::newRow("case") << QStringList {"b", "A", "a"} << QStringList {"A", "a", "b"};
    QTest::newRow("accents after the alphabet")
        << QStringList {"été", "ete", "zèbre", "Été", "Zoo"}
        << QStringList {"Zoo", "ete", "zèbre", "Été", "été"};
    QTest::newRow("prefix and blanks") << QStringList {"Actifs récents", "Actifs", " Actifs"}
                                       << QStringList {" Actifs", "Actifs", "Actifs récents"};
    QTest::newRow("digits") << QStringList {"10 visites", "2 visites", "1 visite"}
                            << QStringList {"1 visite", "10 visites", "2 visites"};
    QTest::newRow("same name twice")
        << QStringList {"Actifs", "Bureau", "Actifs"} << QStringList {"Actifs", "Bureau"};
    QTest::newRow("one") << QStringList {"Seule"} << QStringList {"Seule"};
}

void TstDialogSelectionRecherche::namesInCodeUnitOrder()
{
    QFETCH(QStringList, noms);
    QFETCH(QStringList, attendus);

    for (const QString &nom : std::as_const(noms))
        stocker(nom, QStringLiteral("description de ") + nom);
    // The map goes from name to id, so a name stored twice keeps one id, and each entry's data
    // must equal it.
    const QHash<QString, QString> liste = mStrategie->listerRecherches();

    DialogSelectionRecherche dialogue(*mStrategie);
    auto *combo = enfant<QComboBox>(&dialogue, "mCbRecherche");
    QCOMPARE(entrees(combo), attendus);
    QCOMPARE(combo->currentIndex(), 0);
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant donnee = combo->itemData(i, Qt::UserRole);
        // Each entry carries its id as a QString under Qt::UserRole, and no icon.
        QCOMPARE(donnee.typeId(), QMetaType::QString);
        QCOMPARE(donnee.toString(), liste.value(combo->itemText(i)));
        QVERIFY(combo->itemIcon(i).isNull());
    }
    QVERIFY(enfant<QDialogButtonBox>(&dialogue, "buttonBox")
                ->button(QDialogButtonBox::Ok)
                ->isEnabled());
}

void TstDialogSelectionRecherche::firstDescriptionShownAtOnce()
{
    stocker(QStringLiteral("b"), QStringLiteral("Les bénévoles"));
    stocker(QStringLiteral("A"), QStringLiteral("Adhérents actifs\nvus cette année"));
    stocker(QStringLiteral("a"), QStringLiteral("Anciens"));

    DialogSelectionRecherche dialogue(*mStrategie);
    // "A" sorts first among b, A and a, so its description shows right after construction, with no
    // selection made.
    QCOMPARE(enfant<QTextEdit>(&dialogue, "mTeDescription")->toPlainText(),
             "Adhérents actifs\nvus cette année");
}

void TstDialogSelectionRecherche::descriptionRecognisesRichText_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("affiche");
    QTest::addColumn<bool>("gras");

    // A comparison sign must not turn the text into markup. Real markup is rendered, so its first
    // letter is bold, and paragraphs become lines.
    QTest::newRow("plain") << "Adhérents vus en mai"
                           << "Adhérents vus en mai" << false;
    QTest::newRow("plain with a comparison") << "visites < 3"
                                             << "visites < 3" << false;
    QTest::newRow("markup") << "<b>Actifs</b> depuis <i>2020</i>"
                            << "Actifs depuis 2020" << true;
    QTest::newRow("paragraphs") << "<p>Un</p><p>Deux</p>"
                                << "Un\nDeux" << false;
}

void TstDialogSelectionRecherche::descriptionRecognisesRichText()
{
    QFETCH(QString, description);
    QFETCH(QString, affiche);
    QFETCH(bool, gras);

    stocker(QStringLiteral("Actifs"), description);
    DialogSelectionRecherche dialogue(*mStrategie);
    auto *boite = enfant<QTextEdit>(&dialogue, "mTeDescription");
    QCOMPARE(boite->toPlainText(), affiche);
    QTextCursor curseur(boite->document());
    // Position 1 reads the format of the first character, which is bold only in the rendered
    // markup row.
    curseur.setPosition(1);
    QCOMPARE(curseur.charFormat().fontWeight() == QFont::Bold, gras);
}

void TstDialogSelectionRecherche::eachSelectionReadsTheStoreAgain()
{
    const QString idA = stocker(QStringLiteral("A"), QStringLiteral("première"));
    const QString idB = stocker(QStringLiteral("B"), QStringLiteral("deuxième"));
    const QString idC = stocker(QStringLiteral("C"), QStringLiteral("troisième"));

    DialogSelectionRecherche dialogue(*mStrategie);
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    auto *combo = enfant<QComboBox>(&dialogue, "mCbRecherche");
    auto *boite = enfant<QTextEdit>(&dialogue, "mTeDescription");
    // Construction alone reads only the first search.
    QCOMPARE(mStrategie->demandes, QStringList {idA});

    // Moving to C passes through B, and each step reads the store, which gives A, B, C.
    choisir(combo, 2);
    QCOMPARE(combo->currentText(), "C");
    QCOMPARE(boite->toPlainText(), "troisième");
    QCOMPARE(mStrategie->demandes, (QStringList {idA, idB, idC}));

    // The store changes behind the dialog: the next selection sees it.
    std::unique_ptr<QuerySearch> modifiee(mStrategie->lire(idA));
    QVERIFY(modifiee);
    modifiee->setId(idA);
    modifiee->setDescription(QStringLiteral("première, revue"));
    QVERIFY(mStrategie->enregistrerQuery(*modifiee));

    QTest::keyClick(combo, Qt::Key_Home);
    QCOMPARE(combo->currentText(), "A");
    QCOMPARE(boite->toPlainText(), "première, revue");
    // Returning to A reads it again instead of reusing an earlier copy, which is why the revised
    // description shows.
    QCOMPARE(mStrategie->demandes, (QStringList {idA, idB, idC, idA}));
    QCOMPARE(mStrategie->lectures, 4);
}

void TstDialogSelectionRecherche::emptyDescriptionReplacesThePreviousOne()
{
    stocker(QStringLiteral("A"), QStringLiteral("première"));
    stocker(QStringLiteral("B"), QString());

    DialogSelectionRecherche dialogue(*mStrategie);
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    choisir(enfant<QComboBox>(&dialogue, "mCbRecherche"), 1);
    // An empty description clears the box instead of leaving A's text behind.
    QCOMPARE(enfant<QTextEdit>(&dialogue, "mTeDescription")->toPlainText(), QString());
}

void TstDialogSelectionRecherche::lentSearchesAreGivenBack()
{
    for (const QString &nom : QStringList {"A", "B", "C"})
        stocker(nom, QStringLiteral("description de ") + nom);

    DialogSelectionRecherche dialogue(*mStrategie);
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    auto *combo = enfant<QComboBox>(&dialogue, "mCbRecherche");
    QCOMPARE(mStrategie->lectures, 1);
    // The search read at construction has already been destroyed.
    QCOMPARE(RechercheComptee::sVivantes, 0);

    // B, C, then B again: one read each.
    choisir(combo, 2);
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentText(), "B");
    QCOMPARE(mStrategie->lectures, 4);
    QCOMPARE(RechercheComptee::sVivantes, 0);
}

void TstDialogSelectionRecherche::unreadableSearchKeepsPreviousDescription()
{
    stocker(QStringLiteral("A"), QStringLiteral("lisible"));
    const QString idB = stocker(QStringLiteral("B"), QStringLiteral("perdue"));
    // From here on every read of B gives null.
    mStrategie->illisibles.insert(idB);

    DialogSelectionRecherche dialogue(*mStrategie);
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    auto *combo = enfant<QComboBox>(&dialogue, "mCbRecherche");
    auto *boite = enfant<QTextEdit>(&dialogue, "mTeDescription");

    choisir(combo, 1);
    QCOMPARE(combo->currentText(), "B");
    QCOMPARE(mStrategie->demandes.last(), idB);
    // The failed read leaves A's description in place and Ok enabled.
    QCOMPARE(boite->toPlainText(), "lisible");
    QVERIFY(enfant<QDialogButtonBox>(&dialogue, "buttonBox")
                ->button(QDialogButtonBox::Ok)
                ->isEnabled());

    const int lectures = mStrategie->lectures;
    // query() reads the store once more for the current id and gives null, as that read does.
    QCOMPARE(dialogue.query(), nullptr);
    QCOMPARE(mStrategie->lectures, lectures + 1);
    QCOMPARE(mStrategie->demandes.last(), idB);
}

void TstDialogSelectionRecherche::unreadableFirstSearchShowsNothing()
{
    const QString idA = stocker(QStringLiteral("A"), QStringLiteral("perdue"));
    stocker(QStringLiteral("B"), QStringLiteral("lisible"));
    mStrategie->illisibles.insert(idA);

    DialogSelectionRecherche dialogue(*mStrategie);
    // An unreadable first entry stays current while the box stays empty.
    QCOMPARE(enfant<QComboBox>(&dialogue, "mCbRecherche")->currentText(), "A");
    QCOMPARE(enfant<QTextEdit>(&dialogue, "mTeDescription")->toPlainText(), QString());
    QCOMPARE(dialogue.query(), nullptr);
}

void TstDialogSelectionRecherche::queryFollowsSelection_data()
{
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("nom");

    // Stored as b, A, a and shown as A, a, b, so rang indexes the sorted order.
    QTest::newRow("first") << 0 << "A";
    QTest::newRow("middle") << 1 << "a";
    QTest::newRow("last") << 2 << "b";
}

void TstDialogSelectionRecherche::queryFollowsSelection()
{
    QFETCH(int, rang);
    QFETCH(QString, nom);

    QHash<QString, QString> ids;
    for (const QString &n : QStringList {"b", "A", "a"})
        ids.insert(n, stocker(n, QStringLiteral("description de ") + n));

    DialogSelectionRecherche dialogue(*mStrategie);
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    choisir(enfant<QComboBox>(&dialogue, "mCbRecherche"), rang);

    std::unique_ptr<QuerySearch> recherche(dialogue.query());
    QVERIFY(recherche);
    QCOMPARE(recherche->getNom(), nom);
    QCOMPARE(recherche->getId(), ids.value(nom));
    QCOMPARE(recherche->getDescription(), QStringLiteral("description de ") + nom);
    QCOMPARE(mStrategie->demandes.last(), ids.value(nom));
}

void TstDialogSelectionRecherche::queryIsANewSearchOwnedByCaller()
{
    // A full search from Fixtures, stored, then given the store's id so it matches what the store
    // lends back.
    std::unique_ptr<QuerySearch> complete(Fixtures::rechercheComplete(*mGestionnaire));
    const QString id = mStrategie->ajouter(*complete);
    complete->setId(id);

    DialogSelectionRecherche dialogue(*mStrategie);
    // Nothing lent remains alive after construction.
    QCOMPARE(RechercheComptee::sVivantes, 0);

    std::unique_ptr<QuerySearch> premiere(dialogue.query());
    QVERIFY(premiere);
    QCOMPARE(RechercheComptee::sVivantes, 1);
    std::unique_ptr<QuerySearch> seconde(dialogue.query());
    QVERIFY(seconde);
    // Two calls give two distinct objects, each counted as alive.
    QVERIFY(seconde != premiere);
    QCOMPARE(RechercheComptee::sVivantes, 2);

    QVERIFY(Fixtures::memeRecherche(*premiere, *complete));
    // Given back through the manager's release; the drop in the count shows it was destroyed.
    mGestionnaire->release(premiere.release());
    QCOMPARE(RechercheComptee::sVivantes, 1);
    // The second one is still whole once the first is gone.
    QVERIFY(Fixtures::memeRecherche(*seconde, *complete));
    mGestionnaire->release(seconde.release());
    QCOMPARE(RechercheComptee::sVivantes, 0);
}

void TstDialogSelectionRecherche::okReturnsTheChosenSearch()
{
    stocker(QStringLiteral("Actifs"), QStringLiteral("a"));
    const QString idB = stocker(QStringLiteral("Bureau"), QStringLiteral("b"));

    DialogSelectionRecherche dialogue(*mStrategie);
    ReponseModale reponse([](QWidget *modal) {
        choisir(modal->findChild<QComboBox *>("mCbRecherche"), 1);
        QTest::mouseClick(
            modal->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
        // A refused Ok fails the test instead of leaving it waiting.
        if (modal->isVisible())
            modal->close();
    });
    reponse.setClasse("DialogSelectionRecherche");
    QCOMPARE(dialogue.exec(), int(QDialog::Accepted));
    QVERIFY(reponse.aRepondu());
    QCOMPARE(reponse.titre(), "Chargement recherche");

    std::unique_ptr<QuerySearch> recherche(dialogue.query());
    QVERIFY(recherche);
    QCOMPARE(recherche->getId(), idB);
    QCOMPARE(recherche->getNom(), "Bureau");
}

void TstDialogSelectionRecherche::emptyStoreOnlyCancelCloses()
{
    DialogSelectionRecherche dialogue(*mStrategie);
    auto *combo = enfant<QComboBox>(&dialogue, "mCbRecherche");
    auto *boutons = enfant<QDialogButtonBox>(&dialogue, "buttonBox");
    QCOMPARE(combo->count(), 0);
    // With no entries, Ok is disabled, nothing was read and query() gives null.
    QVERIFY(!boutons->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(boutons->button(QDialogButtonBox::Cancel)->isEnabled());
    QCOMPARE(enfant<QTextEdit>(&dialogue, "mTeDescription")->toPlainText(), QString());
    QCOMPARE(dialogue.query(), nullptr);
    QCOMPARE(mStrategie->lectures, 0);

    bool ouverteApresOk = false;
    // A click on the disabled Ok must leave the dialog open; Cancel then ends exec() with
    // Rejected.
    ReponseModale reponse([&ouverteApresOk, boutons](QWidget *modal) {
        QTest::mouseClick(boutons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        ouverteApresOk = modal->isVisible();
        QTest::mouseClick(boutons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    reponse.setClasse("DialogSelectionRecherche");
    QCOMPARE(dialogue.exec(), int(QDialog::Rejected));
    QVERIFY(reponse.aRepondu());
    QVERIFY(ouverteApresOk);
}

void TstDialogSelectionRecherche::editingDescriptionChangesNoSearch()
{
    const QString id = stocker(QStringLiteral("Actifs"), QStringLiteral("d'origine"));
    // Snapshot of the stored documents, used to show that nothing was written.
    const QMap<QString, QByteArray> avant = mStrategie->documents();

    DialogSelectionRecherche dialogue(*mStrategie);
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    auto *boite = enfant<QTextEdit>(&dialogue, "mTeDescription");
    boite->setFocus();
    // Ctrl+A selects everything, so the typed text replaces the description.
    QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(boite, "autre chose");
    QCOMPARE(boite->toPlainText(), "autre chose");

    std::unique_ptr<QuerySearch> recherche(dialogue.query());
    QVERIFY(recherche);
    // query() still gives the stored description and id. The edited text is not applied, and the
    // store saw no write.
    QCOMPARE(recherche->getDescription(), "d'origine");
    QCOMPARE(recherche->getId(), id);
    QCOMPARE(mStrategie->documents(), avant);
    QCOMPARE(mStrategie->enregistrements, 0);
}

void TstDialogSelectionRecherche::languageChangeRetranslates()
{
    stocker(QStringLiteral("Actifs"), QStringLiteral("<b>Les</b> actifs"));
    DialogSelectionRecherche dialogue(*mStrategie);
    auto *label = enfant<QLabel>(&dialogue, "label");
    auto *groupe = enfant<QGroupBox>(&dialogue, "groupBox");
    auto *combo = enfant<QComboBox>(&dialogue, "mCbRecherche");
    auto *boite = enfant<QTextEdit>(&dialogue, "mTeDescription");
    const QString html = boite->toHtml();

    TraducteurMarquant traducteur("DialogSelectionRecherche");
    QVERIFY(QCoreApplication::installTranslator(&traducteur));
    // Installing the translator posts LanguageChange events; sending them now makes the dialog
    // retranslate before its texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QStringList traduits = {dialogue.windowTitle(), label->text(), groupe->title()};
    QVERIFY(QCoreApplication::removeTranslator(&traducteur));
    // Removing the translator and delivering LanguageChange again must bring back the source
    // texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(traduits,
             (QStringList {TraducteurMarquant::marquer("Chargement recherche"),
                           TraducteurMarquant::marquer("Recherche"),
                           TraducteurMarquant::marquer("Description")}));
    QCOMPARE(dialogue.windowTitle(), "Chargement recherche");
    QCOMPARE(label->text(), "Recherche");
    QCOMPARE(groupe->title(), "Description");
    // What the store gave is not retranslated.
    QCOMPARE(entrees(combo), QStringList {"Actifs"});
    // The rendered description is left untouched by both language changes.
    QCOMPARE(boite->toHtml(), html);
    QCOMPARE(boite->toPlainText(), "Les actifs");
}

QTEST_MAIN(TstDialogSelectionRecherche)
#include "tst_dialogselectionrecherche.moc"
