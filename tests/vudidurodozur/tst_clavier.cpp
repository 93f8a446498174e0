/*
 * Drives the advanced search widget from the keyboard alone and checks that no mouse event reaches
 * the application. Helpers send keys to the focused widget of a window, Tab until a wanted widget
 * has focus, and pick combo box items with Home and Down. critere builds the callback a
 * ReponseModale runs inside the criterion dialog. The first test adds criteria with Insert and G,
 * makes a group an OR with T, then saves, closes, reopens, deletes and saves again into a
 * StrategieMemoire, calling activer after each dialog to restore the active window. The second
 * test checks that the widget hands out its editor's undo and redo actions and that a new query
 * leaves them disabled.
 */
#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"
#include "strategiememoire.h"

#include <searchcore/critereoperateur.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querytolanguage.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/widgeteditionrecherche.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Counts what the mouse does anywhere in the application.
class CompteurSouris : public QObject
{
public:
    // Count of mouse-like events seen while the filter is installed; the keyboard scenario expects
    // it to stay 0.
    int evenements = 0;

protected:
    // Installed on qApp, so it sees events for every object, dialogs and popups included.
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // Key events fall to the default branch, so only mouse buttons, the wheel and context
        // menus raise the count.
        switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            ++evenements;
            break;
        default:
            break;
        }
        // The base filter returns false, so the event is still delivered: counting never changes
        // what the widgets receive.
        return QObject::eventFilter(objet, evenement);
    }
};

// Where the keyboard goes: the focused widget of the active window.
QWidget *cible(QWidget *fenetre)
{
    // QApplication::focusWidget is application-wide and may sit in another window, such as a
    // dialog that has just closed.
    QWidget *focus = QApplication::focusWidget();
    // If nothing has focus, or the focus lies outside @p fenetre, the key goes to the window
    // itself and not to a widget of another window.
    return focus && fenetre->isAncestorOf(focus) ? focus : fenetre;
}

void touche(QWidget *fenetre, QKeyCombination combinaison)
{
    // QTest::keyClick takes the key and its modifiers separately, so the combination is split
    // here.
    QTest::keyClick(cible(fenetre), combinaison.key(), combinaison.keyboardModifiers());
}

// Presses the key of the toolbar's action @p texte, as its tool tip shows it.
void toucheAction(QWidget *fenetre, const QString &texte)
{
    // actionDeBarre finds the toolbar action whose tool tip reads @p texte.
    const QAction *action = actionDeBarre(fenetre, texte);
    // QVERIFY2 returns from this helper only, so a missing action or shortcut is recorded without
    // any key being pressed.
    QVERIFY2(action && !action->shortcut().isEmpty(), qPrintable(texte));
    // Only the first chord of the shortcut is pressed, which is enough for single-key shortcuts.
    touche(fenetre, action->shortcut()[0]);
}

// Tab until the focus is on a widget that @p voulu accepts; false after a whole round.
bool tabulerVers(QWidget *fenetre, const std::function<bool(QWidget *)> &voulu)
{
    // Sixty presses bound the search, so a widget that never takes focus ends in false instead of
    // looping for ever.
    for (int i = 0; i < 60; ++i) {
        // Focus is checked before each press, so a widget that already has focus is accepted
        // without any Tab.
        if (QWidget *focus = QApplication::focusWidget(); focus && voulu(focus))
            return true;
        touche(fenetre, QKeyCombination(Qt::Key_Tab));
    }
    return false;
}

bool nomme(QWidget *widget, const char *nom)
{
    // Compares the whole object name, so a prefix or case difference does not match.
    return widget->objectName() == QLatin1String(nom);
}

// Picks @p texte in the focused combo box with the arrow keys.
void choisirAuClavier(QWidget *fenetre, const QString &texte)
{
    // The combo box must already have focus, as tabulerVers leaves it.
    auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
    QVERIFY(combo);
    const int index = combo->findText(texte);
    QVERIFY2(index >= 0, qPrintable(texte));
    // Home selects index 0, then each Down moves one item: for index 3 that is Home and three
    // Downs.
    touche(fenetre, QKeyCombination(Qt::Key_Home));
    for (int i = 0; i < index; ++i)
        touche(fenetre, QKeyCombination(Qt::Key_Down));
    QCOMPARE(combo->currentText(), texte);
}

// The criterion dialog, filled from the keyboard: the field, then for a text
// field its rule and its text; Return accepts.
ReponseModale::Action critere(const QString &champ, const QString &regle = QString(),
                              const QString &texte = QString())
{
    // Captures the strings by value because the callback runs later, once the dialog opens, after
    // critere has returned.
    return [=](QWidget *modal) {
        // The dialog must be active so that cible sends the keys to its focused widget and not to
        // the main window.
        QApplication::setActiveWindow(modal);
        QVERIFY(tabulerVers(modal, [](QWidget *w) { return nomme(w, "mCbSelectionCritere"); }));
        choisirAuClavier(modal, champ);
        // Without a rule, as for the boolean field "Abonnement actif", only the field is chosen
        // and Return accepts the defaults.
        if (!regle.isEmpty()) {
            // Several editor pages hold controls of the same name, so only the visible one counts.
            QVERIFY(tabulerVers(
                modal, [](QWidget *w) { return nomme(w, "mCbOperateur") && w->isVisible(); }));
            choisirAuClavier(modal, regle);
            QVERIFY(tabulerVers(modal, [](QWidget *w) {
                return nomme(w, "mLeValeurRechercheNom") && w->isVisible();
            }));
            // Types into the line edit that tabulerVers has just focused.
            QTest::keyClicks(QApplication::focusWidget(), texte);
        }
        // Return triggers the dialog's default button, which accepts it.
        touche(modal, QKeyCombination(Qt::Key_Return));
    };
}

} // namespace

class TstClavier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void aSearchBuiltSavedReopenedAndEditedFromTheKeyboard();
    void theSearchWidgetHandsOverTheEditorsHistory();

private:
    // Built once in initTestCase; widgets only receive a raw pointer to it, so it must outlive
    // every widget of each test.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    // noter runs once in initTestCase and verifier after every test function.
    FenetresDeDepart mFenetresDeDepart;
};

void TstClavier::initTestCase()
{
    // Both init calls run before any widget is created.
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    mGestionnaire = Fixtures::gestionnaire();
    mFenetresDeDepart.noter();
}

void TstClavier::cleanup()
{
    mFenetresDeDepart.verifier();
}

void TstClavier::aSearchBuiltSavedReopenedAndEditedFromTheKeyboard()
{
    // Receives what Enregistrer and Enregistrer Sous write; documents() and lire are checked
    // against it at the end.
    StrategieMemoire stockage(*mGestionnaire);
    auto recherches = std::make_unique<WidgetRechercheAvance>();
    recherches->setGestionnaireChamps(mGestionnaire.get());
    recherches->setStrategieEnregistrement(&stockage);
    recherches->resize(900, 600);
    recherches->show();
    QVERIFY(QTest::qWaitForWindowExposed(recherches.get()));
    QWidget *fenetre = recherches.get();
    // Restores the main window as active after each dialog and gives it focus when nothing has
    // any, so that cible has somewhere to send keys.
    auto activer = [fenetre] {
        // The offscreen platform gives no activation back when a dialog closes.
        QApplication::setActiveWindow(fenetre);
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
        if (!QApplication::focusWidget())
            fenetre->setFocus(Qt::OtherFocusReason);
    };
    // Tree of the criteria; the additions below assume it has focus so that Insert, G and T reach
    // it.
    auto *arbre = recherches->findChild<QTreeWidget *>("mLesFiltres");
    auto versArbre
        = [&] { QVERIFY(tabulerVers(fenetre, [arbre](QWidget *w) { return w == arbre; })); };

    // Installed before the first key so that any click during the scenario is counted.
    CompteurSouris souris;
    qApp->installEventFilter(&souris);
    activer();

    // "Nouveau": no model (Escape), an empty search.
    {
        // setClasse names the dialog class this answer is meant for.
        ReponseModale selection(
            [](QWidget *modal) { touche(modal, QKeyCombination(Qt::Key_Escape)); });
        selection.setClasse("DialogSelectionRecherche");
        toucheAction(fenetre, "Nouveau");
        // Proves the dialog really opened and was answered, not just that the window ended in the
        // right state.
        QVERIFY(selection.aRepondu());
    }
    QCOMPARE(recherches->state(), WidgetRechercheAvance::NouvelleRecherche);
    activer();
    versArbre();

    // Two groups, four criteria: the root holds A and B, and an OR group of C and D.
    const auto ajouter = [&](Qt::Key touche_, const ReponseModale::Action &reponse) {
        // The answer is set up before the key is pressed because the key opens a modal dialog
        // whose event loop blocks until it is answered.
        ReponseModale dialogue(reponse);
        dialogue.setClasse("DialogAjoutModificationCritereRecherche");
        touche(fenetre, QKeyCombination(touche_));
        QVERIFY(dialogue.aRepondu());
        // Back in the window, the keyboard is still on the tree.
        activer();
        // Each addition must give the keyboard back to the tree, or the next Insert or G would go
        // elsewhere.
        QCOMPARE(QApplication::focusWidget(), arbre);
    };
    // The new criterion becomes the current item, as the check below shows.
    ajouter(Qt::Key_Insert, critere("Nom", "commence par", "Du"));
    QCOMPARE(arbre->currentItem(), arbre->topLevelItem(0)->child(0)); // the criterion just added
    // Home goes back to the first row, the root group, so the next Insert also adds to the root.
    touche(fenetre, QKeyCombination(Qt::Key_Home));
    ajouter(Qt::Key_Insert, critere("Abonnement actif"));
    touche(fenetre, QKeyCombination(Qt::Key_Home));
    // G on the root adds a new group holding the Prénom criterion, which becomes the root's third
    // entry.
    ajouter(Qt::Key_G, critere("Prénom", "contient", "an"));
    touche(fenetre,
           QKeyCombination(
               Qt::Key_Up)); // from the new criterion, the first of its group, to the group
    // Added from the group row, so it joins the inner group as its second criterion.
    ajouter(Qt::Key_Insert, critere("Abonnement actif"));
    // Two Ups go from the new criterion back to the group row, where T applies.
    touche(fenetre, QKeyCombination(Qt::Key_Up));
    touche(fenetre, QKeyCombination(Qt::Key_Up));
    touche(fenetre, QKeyCombination(Qt::Key_T)); // the inner group becomes an OR

    const CritereOperateur *racine = recherches->query()->critere();
    QVERIFY(racine);
    // Root entries: Nom, Abonnement actif and the group, which is why the group is at index 2.
    QCOMPARE(racine->getCriteres().size(), 3);
    auto *groupe = dynamic_cast<const CritereOperateur *>(racine->getCriteres().at(2));
    QVERIFY(groupe);
    QCOMPARE(groupe->getCriteres().size(), 2);
    QCOMPARE(groupe->getOperateur(), CritereOperateur::Ou);

    // "Enregistrer Sous", named from the keyboard.
    {
        ReponseModale nom([](QWidget *modal) {
            QApplication::setActiveWindow(modal);
            // Tabs to the name line edit of the naming dialog.
            QVERIFY(tabulerVers(modal, [](QWidget *w) { return nomme(w, "mLeLibelleRecherche"); }));
            QTest::keyClicks(QApplication::focusWidget(), "Dupont et actifs");
            touche(modal, QKeyCombination(Qt::Key_Return));
        });
        nom.setClasse("DialogEditionNomRecherche");
        activer();
        toucheAction(fenetre, "Enregistrer Sous");
        QVERIFY(nom.aRepondu());
    }
    // Once saved under a name, the search counts as opened.
    QCOMPARE(recherches->state(), WidgetRechercheAvance::RechercheOuverte);
    // Exactly one document was written.
    QCOMPARE(stockage.documents().size(), 1);

    // "Fermer", then "Ouvrir" picks it again.
    activer();
    // Closing leaves no search open, as the state check shows.
    toucheAction(fenetre, "Fermer");
    QCOMPARE(recherches->state(), WidgetRechercheAvance::AucuneRecherche);
    {
        ReponseModale selection([](QWidget *modal) {
            QApplication::setActiveWindow(modal);
            QVERIFY(tabulerVers(modal, [](QWidget *w) { return nomme(w, "mCbRecherche"); }));
            // The saved search is found by the name typed earlier.
            choisirAuClavier(modal, "Dupont et actifs");
            touche(modal, QKeyCombination(Qt::Key_Return));
        });
        selection.setClasse("DialogSelectionRecherche");
        activer();
        toucheAction(fenetre, "Ouvrir");
        QVERIFY(selection.aRepondu());
    }
    QCOMPARE(recherches->state(), WidgetRechercheAvance::RechercheOuverte);

    // Down to the first criterion, Delete, confirmed with Return; then saved.
    activer();
    versArbre();
    // Home to the root, then Down to its first child, the Nom criterion.
    touche(fenetre, QKeyCombination(Qt::Key_Home));
    touche(fenetre, QKeyCombination(Qt::Key_Down));
    {
        // Delete asks for confirmation in a QMessageBox; Return accepts it.
        ReponseModale confirmation(
            [](QWidget *modal) { touche(modal, QKeyCombination(Qt::Key_Return)); });
        confirmation.setClasse("QMessageBox");
        touche(fenetre, QKeyCombination(Qt::Key_Delete));
        QVERIFY(confirmation.aRepondu());
    }
    QCOMPARE(recherches->state(), WidgetRechercheAvance::RechercheModifiee);
    // The keyboard stays on the tree, on the criterion that took the deleted one's row.
    activer();
    QCOMPARE(QApplication::focusWidget(), arbre);
    // The Abonnement actif criterion moved up into row 0, identified by its text in plain
    // language.
    QCOMPARE(arbre->currentItem()->text(0), "L'abonnement actif vaut oui");
    toucheAction(fenetre, "Enregistrer");
    QCOMPARE(recherches->state(), WidgetRechercheAvance::RechercheOuverte);

    // The only document is the one saved; relue owns what lire returns.
    std::unique_ptr<QuerySearch> relue(stockage.lire(stockage.documents().firstKey()));
    QVERIFY(relue && relue->critere());
    QCOMPARE(relue->getNom(), "Dupont et actifs");
    // After the deletion the root keeps two entries: criterion B and the OR group.
    QCOMPARE(relue->critere()->getCriteres().size(), 2); // B and the OR group
    QCOMPARE(QueryToLanguage::text(relue->critere()->getCriteres().at(0)),
             "L'abonnement actif vaut oui");

    // Removed before the comparison so that no later event is counted.
    qApp->removeEventFilter(&souris);
    // Zero proves the whole scenario ran without the mouse.
    QCOMPARE(souris.evenements, 0);
}

void TstClavier::theSearchWidgetHandsOverTheEditorsHistory()
{
    auto recherches = std::make_unique<WidgetRechercheAvance>();
    recherches->setGestionnaireChamps(mGestionnaire.get());
    // The editor is a child of the search widget, found by type.
    auto *editeur = recherches->findChild<WidgetEditionRecherche *>();
    // The very same QAction objects, so triggering them on the search widget acts on the editor's
    // history.
    QCOMPARE(recherches->actionAnnuler(), editeur->actionAnnuler());
    QCOMPARE(recherches->actionRetablir(), editeur->actionRetablir());

    // The search is loaded as opened, so the first edit moves it to RechercheModifiee.
    recherches->setQuery(Fixtures::rechercheComplete(*mGestionnaire),
                         WidgetRechercheAvance::RechercheOuverte);
    recherches->show();
    QVERIFY(QTest::qWaitForWindowExposed(recherches.get()));
    QApplication::setActiveWindow(recherches.get());
    QVERIFY(QTest::qWaitForWindowActive(recherches.get()));
    // Serialized form of the opened search, the reference the undo is compared with.
    const QByteArray ouverte = Fixtures::ecrire(*recherches->query());
    auto *grouper = recherches->findChild<QCheckBox *>("mCbGrouperResultats");
    // Space toggles the focused check box and makes one entry in the history.
    grouper->setFocus();
    touche(recherches.get(), QKeyCombination(Qt::Key_Space));
    QCOMPARE(recherches->state(), WidgetRechercheAvance::RechercheModifiee);
    QVERIFY(recherches->actionAnnuler()->isEnabled());
    // The platform's standard Undo key, not a fixed combination.
    touche(recherches.get(), QKeySequence(QKeySequence::Undo)[0]);
    QCOMPARE(Fixtures::ecrire(*recherches->query()), ouverte);
    // Undone is still an edit since the search was opened.
    QCOMPARE(recherches->state(), WidgetRechercheAvance::RechercheModifiee);

    // Closing the search empties the history.
    recherches->setQuery(Fixtures::rechercheComplete(*mGestionnaire),
                         WidgetRechercheAvance::RechercheOuverte);
    // Loading another search leaves both Annuler and Rétablir disabled.
    QVERIFY(!recherches->actionAnnuler()->isEnabled());
    QVERIFY(!recherches->actionRetablir()->isEnabled());
}

QTEST_MAIN(TstClavier)
#include "tst_clavier.moc"
