/*
 * Tests the undo and redo history of WidgetEditionRecherche by driving the editor the way a user
 * would, with keys, mouse clicks, context menus and answered dialogs. initTestCase builds one
 * field manager and notes the windows open at start; init shows a fresh editor loaded with the
 * search from recherche(); cleanup destroys it and checks that no window was left behind. faire()
 * turns an edit name into the matching interaction, and ReponseModale objects are armed before the
 * key that opens a dialog or menu. etat() snapshots the written query and the prose together, so
 * whole states can be compared after each undo or redo.
 */
#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"
#include "traducteurmarquant.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/widgeteditionrecherche.h>

#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QTextDocument>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <memory>

namespace {

// Fills the criterion dialog from the keyboard: a field, for a text field a
// rule and a text, then Ok.
ReponseModale::Action remplir(const QString &champ, const QString &regle = QString(),
                              const QString &texte = QString())
{
    // Captures by value because the action runs later, when the dialog appears. The field is
    // chosen with Home and then Down pressed index times, so the choice goes through the keyboard.
    // For example, an index of 3 means Home and three Downs. If findText returns -1 the loop does
    // nothing and the first item stays selected.
    return [champ, regle, texte](QWidget *modal) {
        auto *combo = modal->findChild<QComboBox *>("mCbSelectionCritere");
        if (!champ.isEmpty()) {
            combo->setFocus(Qt::TabFocusReason);
            const int index = combo->findText(champ);
            QTest::keyClick(combo, Qt::Key_Home);
            for (int i = 0; i < index; ++i)
                QTest::keyClick(combo, Qt::Key_Down);
        }
        // Looked up only after the field choice, so the page is the one current once the field is
        // set.
        QWidget *page = modal->findChild<QStackedWidget *>("mStackedWidget")->currentWidget();
        if (!regle.isEmpty()) {
            auto *operateur = page->findChild<QComboBox *>("mCbOperateur");
            operateur->setCurrentIndex(operateur->findText(regle));
        }
        // Checked with isNull rather than isEmpty: a null texte leaves the line as the dialog
        // filled it.
        if (!texte.isNull()) {
            auto *saisie = page->findChild<QLineEdit *>("mLeValeurRechercheNom");
            // Selecting everything first makes the typed text replace the current value, which
            // "modify a criterion" relies on.
            saisie->selectAll();
            QTest::keyClicks(saisie, texte);
        }
        // Ok is clicked last, so the dialog closes with every entry above already made.
        modal->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    };
}

// What the editor shows of its search: what query() writes, and the prose.
struct Etat
{
    // The bytes Fixtures::ecrire produces for the editor's query.
    QByteArray xml;
    QString prose;
    // Needed by QCOMPARE and by the comparisons against the etats list. There is no operator!=, so
    // callers negate this.
    bool operator==(const Etat &autre) const { return xml == autre.xml && prose == autre.prose; }
};

} // namespace

namespace QTest {
// Lets QCOMPARE print both states on a mismatch. The string is copied with qstrdup because QTest
// releases it with delete[].
template<> char *toString(const Etat &etat)
{
    const QByteArray texte = etat.xml + "\n" + etat.prose.toUtf8();
    return qstrdup(texte.constData());
}
} // namespace QTest

class TstHistorique : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void eachEditUndoesAndRedoes_data();
    void eachEditUndoesAndRedoes();
    void aSeriesUndoesBackToTheLoadedSearch();
    void aNewEditDropsWhatCouldBeRedone();
    void loadingEmptiesTheHistory_data();
    void loadingEmptiesTheHistory();
    void actionsFollowTheLanguage();

private:
    // These helpers look children up by object name on each call, because mEditeur is replaced for
    // every test.
    QTreeWidget *arbre() const { return mEditeur->findChild<QTreeWidget *>("mLesFiltres"); }
    QListWidget *affiches() const { return mEditeur->findChild<QListWidget *>("mLwLesItems"); }
    QListWidget *tris() const { return mEditeur->findChild<QListWidget *>("mLwOrdre"); }
    Etat etat() const;
    QuerySearch *recherche() const;
    void activer();
    void touche(QWidget *cible, QKeyCombination combinaison);
    void toucheArbre(QTreeWidgetItem *courant, Qt::Key touche);
    void toucheListe(QListWidget *liste, const QList<int> &lignes, QKeyCombination combinaison);
    void faire(const QString &edition);
    void annuler();
    void retablir();

    // Built once in initTestCase and kept for the whole run; each editor is handed only the raw
    // pointer.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    std::unique_ptr<WidgetEditionRecherche> mEditeur;
    // Records the windows open at start, and is checked after each test in cleanup.
    FenetresDeDepart mFenetresDeDepart;
};

void TstHistorique::initTestCase()
{
    // The library and the criterion widgets are initialised before the manager is built.
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    mGestionnaire = Fixtures::gestionnaire();
    mFenetresDeDepart.noter();
}

// The search of every test:
//   displayed: Nom (checked), Visites (checked), Prénom, then the others
//   sorted by: Nom descending (checked), Visites ascending
//   Toutes les conditions suivantes
//     le nom commence par « Du »
//     La condition suivante
//       l'abonnement actif vaut oui
QuerySearch *TstHistorique::recherche() const
{
    const GestionnaireChampsRecherches &g = *mGestionnaire;
    const QString nom = Fixtures::champ(g, Fixtures::Nom).identifiant();
    const QString visites = Fixtures::champ(g, Fixtures::Visites).identifiant();
    // Returns a new object on each call, and the caller decides who keeps it: init hands it to
    // setQuery, while loadingEmptiesTheHistory holds one in a unique_ptr.
    QuerySearch *q = g.instancierQuery("Essai", QString(), QString());
    q->setRequestedFields(
        {g.activableField(nom, true), g.activableField(visites, true),
         g.activableField(Fixtures::champ(g, Fixtures::Prenom).identifiant(), false)});
    q->setOrderedField({g.orderedField(nom, true, false), g.orderedField(visites, false, true)});
    q->setSearch(Fixtures::arbreEssai(g));
    return q;
}

void TstHistorique::init()
{
    // A new editor per test means every test starts with an empty history.
    mEditeur = std::make_unique<WidgetEditionRecherche>();
    mEditeur->setGestionnaireChamps(mGestionnaire.get());
    mEditeur->setQuery(recherche());
    mEditeur->setGeometry(40, 200, 760, 480);
    mEditeur->show();
    // Waits for the window to be exposed, so the simulated input reaches a shown widget.
    QVERIFY(QTest::qWaitForWindowExposed(mEditeur.get()));
}

void TstHistorique::cleanup()
{
    mEditeur.reset();
    mFenetresDeDepart.verifier();
}

Etat TstHistorique::etat() const
{
    // The raw text keeps the prose's no-break spaces.
    return {Fixtures::ecrire(*mEditeur->query()),
            mEditeur->findChild<QTextEdit *>("mTeLanguageNaturel")->document()->toRawText()};
}

void TstHistorique::activer()
{
    // The offscreen platform does not give the activation back to the window
    // when a dialog or a menu closes: without it no shortcut would fire.
    QApplication::setActiveWindow(mEditeur.get());
    QVERIFY(QTest::qWaitForWindowActive(mEditeur.get()));
}

void TstHistorique::touche(QWidget *cible, QKeyCombination combinaison)
{
    activer();
    // Focus goes to the target first so the key is delivered there after activation.
    cible->setFocus();
    QTest::keyClick(cible, combinaison.key(), combinaison.keyboardModifiers());
}

void TstHistorique::toucheArbre(QTreeWidgetItem *courant, Qt::Key touche)
{
    activer();
    arbre()->setFocus();
    // Focus is set before the current item, so the key acts on courant inside a focused tree.
    arbre()->setCurrentItem(courant);
    QTest::keyClick(arbre(), touche);
}

void TstHistorique::toucheListe(QListWidget *liste, const QList<int> &lignes,
                                QKeyCombination combinaison)
{
    activer();
    liste->setFocus();
    // The selection is cleared and the current row is set with NoUpdate, so only the listed rows
    // end up selected. For example, {0, 2} selects rows 0 and 2 with row 0 current.
    liste->clearSelection();
    liste->setCurrentRow(lignes.first(), QItemSelectionModel::NoUpdate);
    for (int ligne : lignes)
        liste->item(ligne)->setSelected(true);
    QTest::keyClick(liste, combinaison.key(), combinaison.keyboardModifiers());
}

void TstHistorique::annuler()
{
    // Takes the first key of the platform's standard Undo binding and presses it in the tree. Redo
    // is pressed in the displayed list, so the shortcuts are exercised from two different child
    // widgets.
    touche(arbre(), QKeySequence(QKeySequence::Undo)[0]);
}

void TstHistorique::retablir()
{
    touche(affiches(), QKeySequence(QKeySequence::Redo)[0]);
}

// Makes one edit of the given kind, as a user does.
void TstHistorique::faire(const QString &edition)
{
    // Row numbers refer to the loaded search. In the displayed list, row 0 is Nom (checked) and
    // row 2 is Prénom (unchecked); in the sort list, row 0 is Nom and row 1 is Visites.
    if (edition == "check a displayed field") {
        toucheListe(affiches(), {2}, Qt::Key_Space);
    } else if (edition == "uncheck a displayed field") {
        toucheListe(affiches(), {0}, Qt::Key_Space);
    } else if (edition == "check a sort field") {
        toucheListe(tris(), {1}, Qt::Key_Space);
    } else if (edition == "uncheck a sort field") {
        toucheListe(tris(), {0}, Qt::Key_Space);
    } else if (edition == "move a displayed field down") {
        toucheListe(affiches(), {0}, Qt::CTRL | Qt::Key_Down);
    } else if (edition == "move two displayed fields to the bottom") {
        toucheListe(affiches(), {0, 2}, Qt::CTRL | Qt::SHIFT | Qt::Key_Down);
    } else if (edition == "move two displayed fields up") {
        toucheListe(affiches(), {2, 4}, Qt::CTRL | Qt::Key_Up);
    } else if (edition == "move a sort field to the top") {
        // This edit uses a mouse click on the tool button, with Visites made current first,
        // instead of a shortcut.
        tris()->setCurrentRow(1);
        QTest::mouseClick(mEditeur->findChild<QToolButton *>("mTbOrdreTop"), Qt::LeftButton);
    } else if (edition == "switch a sort's direction") {
        activer();
        tris()->setFocus();
        tris()->setCurrentRow(0);
        // The menu answer is armed before the event is sent. The context-menu request uses the
        // keyboard reason at the centre of row 0, with its global position mapped from the
        // viewport.
        ReponseModale menu(ReponseModale::choisir("Ordre Ascendant/Descendant"));
        menu.setClasse("QMenu");
        const QPoint position = tris()->visualItemRect(tris()->item(0)).center();
        QContextMenuEvent demande(QContextMenuEvent::Keyboard, position,
                                  tris()->viewport()->mapToGlobal(position));
        QApplication::sendEvent(tris()->viewport(), &demande);
        QVERIFY(menu.aRepondu());
    } else if (edition == "group the results") {
        // Space toggles the checkbox once, which is one edit.
        touche(mEditeur->findChild<QCheckBox *>("mCbGrouperResultats"),
               QKeyCombination(Qt::Key_Space));
    } else if (edition == "add a criterion") {
        ReponseModale dialogue(remplir("Prénom", "contient", "Ma"));
        dialogue.setClasse("DialogAjoutModificationCritereRecherche");
        // Insert on the root item opens the criterion dialog. Here it is filled with Prénom,
        // "contient" and "Ma".
        toucheArbre(arbre()->topLevelItem(0), Qt::Key_Insert);
        QVERIFY(dialogue.aRepondu());
    } else if (edition == "add a criterion to a nested group") {
        ReponseModale dialogue(remplir("Nom", "contient", "Pont"));
        dialogue.setClasse("DialogAjoutModificationCritereRecherche");
        // Child 1 of the root is the nested group, so the new criterion lands one level down.
        toucheArbre(arbre()->topLevelItem(0)->child(1), Qt::Key_Insert);
        QVERIFY(dialogue.aRepondu());
    } else if (edition == "add a group") {
        // Only the field is chosen; the group's dialog is confirmed without a rule or text.
        ReponseModale dialogue(remplir("Visites"));
        dialogue.setClasse("DialogAjoutModificationCritereRecherche");
        toucheArbre(arbre()->topLevelItem(0), Qt::Key_G);
        QVERIFY(dialogue.aRepondu());
    } else if (edition == "modify a criterion") {
        // An empty champ leaves the field as it is and changes only the rule and the text of the
        // first criterion.
        ReponseModale dialogue(remplir(QString(), "se termine par", "pont"));
        dialogue.setClasse("DialogAjoutModificationCritereRecherche");
        toucheArbre(arbre()->topLevelItem(0)->child(0), Qt::Key_Return);
        QVERIFY(dialogue.aRepondu());
    } else if (edition == "delete the first criterion" || edition == "delete a group"
               || edition == "delete the root") {
        QTreeWidgetItem *racine = arbre()->topLevelItem(0);
        // The root itself, its nested group (child 1) or its first criterion (child 0). In each
        // case Delete asks for a confirmation, which is answered Yes.
        QTreeWidgetItem *cible = edition == "delete the root" ? racine
            : edition == "delete a group"                     ? racine->child(1)
                                                              : racine->child(0);
        ReponseModale oui(ReponseModale::cliquer(QMessageBox::Yes));
        oui.setClasse("QMessageBox");
        toucheArbre(cible, Qt::Key_Delete);
        QVERIFY(oui.aRepondu());
    } else if (edition == "switch AND/OR") {
        // T on the nested group switches its AND/OR without any dialog.
        toucheArbre(arbre()->topLevelItem(0)->child(1), Qt::Key_T);
    } else {
        // An unknown name fails the test, so a mistyped edit cannot pass silently.
        QFAIL(qPrintable("unknown edit " + edition));
    }
}

void TstHistorique::eachEditUndoesAndRedoes_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("nom"); // what the undo action names

    QTest::newRow("check a displayed field") << "check a displayed field"
                                             << "l'affichage de « Prénom »";
    // Its sort line, checked and descending, must come back at its row.
    QTest::newRow("uncheck a displayed field") << "uncheck a displayed field"
                                               << "le masquage de « Nom »";
    QTest::newRow("check a sort field") << "check a sort field"
                                        << "le tri par « Visites »";
    QTest::newRow("uncheck a sort field") << "uncheck a sort field"
                                          << "l'abandon du tri par « Nom »";
    QTest::newRow("move a displayed field down") << "move a displayed field down"
                                                 << "le déplacement des champs affichés";
    QTest::newRow("move two displayed fields to the bottom")
        << "move two displayed fields to the bottom"
        << "le déplacement des champs affichés";
    QTest::newRow("move two displayed fields up") << "move two displayed fields up"
                                                  << "le déplacement des champs affichés";
    QTest::newRow("move a sort field to the top") << "move a sort field to the top"
                                                  << "le déplacement des champs de tri";
    QTest::newRow("switch a sort's direction") << "switch a sort's direction"
                                               << "l'ordre de tri de « Nom »";
    QTest::newRow("group the results") << "group the results"
                                       << "le regroupement des résultats";
    QTest::newRow("add a criterion") << "add a criterion"
                                     << "l'ajout d'un critère";
    QTest::newRow("add a criterion to a nested group") << "add a criterion to a nested group"
                                                       << "l'ajout d'un critère";
    QTest::newRow("add a group") << "add a group"
                                 << "l'ajout d'un groupe";
    QTest::newRow("modify a criterion") << "modify a criterion"
                                        << "la modification d'un critère";
    // The row name differs from the edit string, which is "delete the first criterion".
    QTest::newRow("delete a criterion") << "delete the first criterion"
                                        << "la suppression d'un critère";
    QTest::newRow("delete a group") << "delete a group"
                                    << "la suppression d'un critère";
    QTest::newRow("delete the root") << "delete the root"
                                     << "la suppression d'un critère";
    QTest::newRow("switch AND/OR") << "switch AND/OR"
                                   << "le changement Et/Ou";
}

void TstHistorique::eachEditUndoesAndRedoes()
{
    QFETCH(QString, edition);
    QFETCH(QString, nom);
    QAction *annulation = mEditeur->actionAnnuler();
    QAction *retablissement = mEditeur->actionRetablir();
    // A freshly loaded search has nothing to undo, and the action shows its bare text.
    QVERIFY(!annulation->isEnabled());
    QCOMPARE(annulation->text(), "Annuler");

    const Etat charge = etat();
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    faire(edition);
    // Exactly one sChanged signal is expected per edit.
    QCOMPARE(changements.count(), 1);
    const Etat edite = etat();
    // There is no operator!=, so the equality result is negated.
    QVERIFY(!(edite == charge));
    QVERIFY(annulation->isEnabled());
    QCOMPARE(annulation->text(), "Annuler " + nom);
    QVERIFY(!retablissement->isEnabled());

    annuler();
    QCOMPARE(changements.count(), 2);
    QCOMPARE(etat(), charge);
    QVERIFY(retablissement->isEnabled());
    QCOMPARE(retablissement->text(), "Rétablir " + nom);
    // Nothing before the loaded search.
    QVERIFY(!annulation->isEnabled());
    // A second undo with nothing left must neither signal nor change the state, so the count stays
    // at 2.
    annuler();
    QCOMPARE(changements.count(), 2);
    QCOMPARE(etat(), charge);

    retablir();
    QCOMPARE(changements.count(), 3);
    QCOMPARE(etat(), edite);
    QVERIFY(!retablissement->isEnabled());

    // Twice over: a step replays from what the widgets hold, not from
    // pointers into them.
    annuler();
    retablir();
    // Three signals so far, plus one undo and one redo, makes 5.
    QCOMPARE(changements.count(), 5);
    QCOMPARE(etat(), edite);
}

void TstHistorique::aSeriesUndoesBackToTheLoadedSearch()
{
    const QStringList editions {"add a group",
                                "check a displayed field",
                                "add a criterion to a nested group",
                                "modify a criterion",
                                "delete the first criterion",
                                "move two displayed fields to the bottom",
                                "switch AND/OR",
                                "uncheck a displayed field",
                                "group the results",
                                "delete a group"};
    // etats[0] is the loaded search and etats[i] is the state after i edits; with 10 edits there
    // are 11 states.
    QList<Etat> etats {etat()};
    for (const QString &edition : editions) {
        faire(edition);
        etats.append(etat());
    }
    // The spy is created after the edits, so it counts only the undos and redos.
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    // Undoing from the last edit back to the first must pass through every recorded state in
    // reverse, ending at etats[0].
    for (int i = int(editions.size()) - 1; i >= 0; --i) {
        annuler();
        QCOMPARE(etat(), etats.at(i));
    }
    QVERIFY(!mEditeur->actionAnnuler()->isEnabled());
    for (int i = 1; i <= editions.size(); ++i) {
        retablir();
        QCOMPARE(etat(), etats.at(i));
    }
    // Ten undos and ten redos give 20 signals.
    QCOMPARE(changements.count(), 2 * editions.size());
}

void TstHistorique::aNewEditDropsWhatCouldBeRedone()
{
    faire("group the results");
    annuler();
    QVERIFY(mEditeur->actionRetablir()->isEnabled());
    // A new edit made after an undo replaces what could be redone, so Redo is disabled and Undo
    // names the new edit.
    faire("switch AND/OR");
    QVERIFY(!mEditeur->actionRetablir()->isEnabled());
    QCOMPARE(mEditeur->actionAnnuler()->text(), "Annuler le changement Et/Ou");
    // Only the new edit is left to undo; the undone grouping is gone from the history.
    annuler();
    QVERIFY(!mEditeur->actionAnnuler()->isEnabled());
}

void TstHistorique::loadingEmptiesTheHistory_data()
{
    QTest::addColumn<QString>("comment");
    QTest::newRow("setQuery") << "setQuery";
    QTest::newRow("loadQuery") << "loadQuery";
    QTest::newRow("the same search again") << "again";
    QTest::newRow("clear") << "clear";
    QTest::newRow("another field manager") << "manager";
}

void TstHistorique::loadingEmptiesTheHistory()
{
    QFETCH(QString, comment);
    // pretee stays owned here while loadQuery reads it, and autre is a second manager for the last
    // row.
    std::unique_ptr<QuerySearch> pretee(recherche());
    std::unique_ptr<GestionnaireChampsRecherches> autre = Fixtures::gestionnaire();
    faire("group the results");
    faire("switch AND/OR");
    // The setup leaves one step to undo and one to redo, so the test shows that both sides are
    // emptied.
    annuler();
    QVERIFY(mEditeur->actionAnnuler()->isEnabled());
    QVERIFY(mEditeur->actionRetablir()->isEnabled());

    if (comment == "setQuery")
        mEditeur->setQuery(recherche());
    else if (comment == "loadQuery")
        mEditeur->loadQuery(*pretee);
    else if (comment == "again")
        mEditeur->setQuery(mEditeur->query());
    else if (comment == "clear")
        mEditeur->clear();
    else
        mEditeur->setGestionnaireChamps(autre.get());

    QVERIFY(!mEditeur->actionAnnuler()->isEnabled());
    QVERIFY(!mEditeur->actionRetablir()->isEnabled());
    QCOMPARE(mEditeur->actionAnnuler()->text(), "Annuler");
    QCOMPARE(mEditeur->actionRetablir()->text(), "Rétablir");
    // The query may be null after clear or after a manager change, so a null query is written as
    // an empty array.
    const QByteArray avant
        = mEditeur->query() ? Fixtures::ecrire(*mEditeur->query()) : QByteArray();
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    annuler();
    retablir();
    // With an empty history, undo and redo emit nothing and leave the query unchanged.
    QCOMPARE(changements.count(), 0);
    QCOMPARE(mEditeur->query() ? Fixtures::ecrire(*mEditeur->query()) : QByteArray(), avant);
    mEditeur->setGestionnaireChamps(nullptr); // before the other manager goes
}

void TstHistorique::actionsFollowTheLanguage()
{
    faire("group the results");
    faire("switch AND/OR");
    annuler();
    // Installs a translator that marks the strings of the WidgetEditionRecherche context. The
    // action texts are read while it is installed, and then it is removed.
    TraducteurMarquant marquant("WidgetEditionRecherche");
    QVERIFY(QCoreApplication::installTranslator(&marquant));
    // Delivers the LanguageChange posted by installing the translator, so the actions rebuild
    // their texts now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString annulation = mEditeur->actionAnnuler()->text();
    const QString retablissement = mEditeur->actionRetablir()->text();
    QCoreApplication::removeTranslator(&marquant);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Both the action's words and the edit's name are looked up again.
    QCOMPARE(annulation,
             TraducteurMarquant::marquer("Annuler %1")
                 .arg(TraducteurMarquant::marquer("le regroupement des résultats")));
    QCOMPARE(retablissement,
             TraducteurMarquant::marquer("Rétablir %1")
                 .arg(TraducteurMarquant::marquer("le changement Et/Ou")));
    // After the translator is removed and the change is delivered, the text is back to the plain
    // words.
    QCOMPARE(mEditeur->actionAnnuler()->text(), "Annuler le regroupement des résultats");
}

QTEST_MAIN(TstHistorique)
#include "tst_historique.moc"
