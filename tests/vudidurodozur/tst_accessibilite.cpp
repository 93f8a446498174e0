/*
 * Accessibility and keyboard tests for the advanced search widget and its dialogs. init builds a
 * fresh field manager and an in-memory storage strategy holding one editable search, "Alpha". Each
 * test then builds a host window (a line edit, then the search widget), and cleanup tears
 * everything down in dependency order before checking the windows noted once in initTestCase. The
 * name tests walk every focusable or clickable control with sansNom and also check tree-item prose
 * and translated names. The key tests check each toolbar action's shortcuts, context and tool tip,
 * and that keys fire only with the focus inside the widget; a ReponseModale answers any modal
 * window an action opens.
 */
#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"
#include "strategiememoire.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/querytolanguage.h>
#include <vudidurodozur/dialogajoutmodificationcritererecherche.h>
#include <vudidurodozur/dialogeditfielddescriptor.h>
#include <vudidurodozur/dialogeditionnomrecherche.h>
#include <vudidurodozur/dialogselectionrecherche.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/treewidgetitemcritererecherche.h>
#include <vudidurodozur/widgetcriterebooleen.h>
#include <vudidurodozur/widgetcriterechaine.h>
#include <vudidurodozur/widgetcriteredate.h>
#include <vudidurodozur/widgetcritereentier.h>
#include <vudidurodozur/widgetcritereenum.h>
#include <vudidurodozur/widgetcriteretime.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QTranslator>
#include <QtGui/QAccessible>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <memory>

using Etat = WidgetRechercheAvance::EtatIhm;

namespace {

// A widget a user can focus or act on. A part that hands its focus on to
// another widget (a spin box's line edit) is named through that widget.
bool estControle(const QWidget *widget)
{
    if (widget->focusProxy())
        return false;
    // A button counts as a control even with NoFocus, because it can still be clicked or activated
    // by an assistive tool.
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton *>(widget);
}

QString texteAccessible(QWidget *widget, QAccessible::Text quoi)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    // The placeholder text ends up in the failure listing, so a widget without an interface can be
    // identified there.
    return interface ? interface->text(quoi) : QStringLiteral("<no interface>");
}

// A name a screen reader can say: "..." (a tool button's text) is none.
bool lisible(const QString &nom)
{
    // True when at least one character is a letter: "" and "..." both fail, while "Nouveau
    // (Ctrl+N)" passes.
    return std::any_of(nom.cbegin(), nom.cend(), [](QChar c) { return c.isLetter(); });
}

QString decrire(const QWidget *widget)
{
    // "in " already makes the path non-empty, so the loop takes only the direct parent's name. An
    // unnamed QLineEdit under mStackedWidget is described as "QLineEdit in mStackedWidget".
    QString chemin = widget->objectName();
    for (const QWidget *parent = widget->parentWidget(); parent && chemin.isEmpty();
         parent = parent->parentWidget())
        chemin = QStringLiteral("in ") + parent->objectName();
    return QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()), chemin);
}

/**
 * The name a screen reader gets for @p widget. Qt 6.4 on Unix answers a
 * combo box's current entry as its name (a screen reader finds its label
 * through the label relation there); elsewhere it answers the name given to
 * the widget, which is read from the widget itself.
 */
QString nomDonne(QWidget *widget)
{
    // For a combo box, the accessibleName property is the name set on the widget, distinct from
    // the current entry the accessible interface may report.
    if (qobject_cast<QComboBox *>(widget))
        return widget->accessibleName();
    return texteAccessible(widget, QAccessible::Name);
}

// Every control of @p racine's window under @p racine (itself included)
// whose accessible name is not readable, with what it answers. A combo box
// needs a name of its own besides its current entry.
QStringList sansNom(QWidget *racine)
{
    QList<QWidget *> widgets = racine->findChildren<QWidget *>();
    // The root is prepended so that the search widget itself, which takes the focus by Tab, is
    // checked with its children.
    widgets.prepend(racine);
    QStringList fautes;
    for (QWidget *widget : std::as_const(widgets)) {
        // Popups (a combo box's list) are windows of their own.
        if (widget->window() != racine->window() || !estControle(widget))
            continue;
        const QString nom = texteAccessible(widget, QAccessible::Name);
        const QString donne = nomDonne(widget);
        // Both names must be readable. For most widgets they come from the same interface; for a
        // combo box, nom may be the current entry while donne is the name given to it. Each fault
        // reads as: description ("nom", "donne").
        if (!lisible(nom) || !lisible(donne))
            fautes << QStringLiteral("%1 (\"%2\", \"%3\")").arg(decrire(widget), nom, donne);
    }
    return fautes;
}

// The kind of criterion editor @p page is (not every editor has a meta-object of its own).
QString sorteEditeur(const QWidget *page)
{
    // The first matching editor type in this order wins, and "autre" is returned when none
    // matches. The results are compared with the expected set in everyControlOfTheDialogsIsNamed.
    if (dynamic_cast<const WidgetCritereBooleen *>(page))
        return QStringLiteral("booleen");
    if (dynamic_cast<const WidgetCritereChaine *>(page))
        return QStringLiteral("chaine");
    if (dynamic_cast<const WidgetCritereEnum *>(page))
        return QStringLiteral("enum");
    if (dynamic_cast<const WidgetCritereEntier *>(page))
        return QStringLiteral("entier");
    if (dynamic_cast<const WidgetCritereDate *>(page))
        return QStringLiteral("date");
    if (dynamic_cast<const WidgetCritereTime *>(page))
        return QStringLiteral("heure");
    return QStringLiteral("autre");
}

// The keys of a standard command on this platform, or @p autre where it has none.
QList<QKeySequence> touchesStandard(QKeySequence::StandardKey commande, const QKeySequence &autre)
{
    const QList<QKeySequence> liste = QKeySequence::keyBindings(commande);
    // keyBindings is empty where the platform defines no key for the command, and the fallback
    // keeps the expected list non-empty, so touches.first() stays defined.
    return liste.isEmpty() ? QList<QKeySequence> {autre} : liste;
}

void frapper(const QKeySequence &touches)
{
    QWidget *cible = QApplication::focusWidget();
    QVERIFY(cible);
    // Only the first key combination of the sequence is sent, which covers every single-chord
    // sequence these tests use.
    const QKeyCombination combinaison = touches[0];
    QTest::keyClick(cible, combinaison.key(), combinaison.keyboardModifiers());
}

void fermer(QWidget *modal)
{
    // Used as a ReponseModale reaction: closes whatever modal window the action opened, so the key
    // press returns.
    modal->close();
}

} // namespace

class TstAccessibilite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void everyControlOfTheSearchWidgetIsNamed();
    void everyControlOfTheDialogsIsNamed_data();
    void everyControlOfTheDialogsIsNamed();
    void toolbarOverflowButtonIsNamed();
    void treeItemsReadTheirProse();
    void namesFollowTheLanguage_data();
    void namesFollowTheLanguage();

    void toolbarKeys_data();
    void toolbarKeys();
    void toolbarKeysActOnlyInsideTheWidget();
    void closingKeepsTheKeysAtHand();
    void deleteKeyStaysWithTheTree();

private:
    /// A host window: a line edit of its own, then the search widget.
    void creerHote();
    // Waits until the host is exposed and then active, because window shortcuts and setFocus act
    // only in the active window.
    void montrer();
    // Loads Alpha from the storage strategy into the widget in the requested state, then checks
    // that the widget reports that same state.
    void ouvrir(Etat etat);
    QToolBar *barre() const;
    QAction *action(const QString &texte) const;
    template<class T>
    T *enfant(const QString &nom) const;
    void placerFocus(QWidget *cible);

    // Windows are noted once in initTestCase and checked in cleanup after each test.
    FenetresDeDepart mFenetres;
    // The manager and strategy are rebuilt in init and handed to the widget as raw pointers, so
    // they must outlive mHote.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    std::unique_ptr<StrategieMemoire> mStrategie;
    std::unique_ptr<QWidget> mHote;
    WidgetRechercheAvance *mWidget = nullptr; // a child of mHote
    QLineEdit *mAilleurs = nullptr;           // a child of mHote
    // Id the strategy assigned to the "Alpha" search in init; ouvrir looks the search up by it.
    QString mAlpha;
    // Set only by namesFollowTheLanguage; cleanup uninstalls it before destroying it.
    std::unique_ptr<QTranslator> mAnglais;
};

void TstAccessibilite::initTestCase()
{
    // Test mode redirects QStandardPaths to test-specific locations, so the widget's files and
    // settings stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    mFenetres.noter();
}

void TstAccessibilite::init()
{
    // The search's id is cleared so that ajouter assigns one, and it is made writable so the
    // editing states (modified, open) can be reached.
    mGestionnaire = Fixtures::gestionnaire();
    mStrategie = std::make_unique<StrategieMemoire>(*mGestionnaire);
    std::unique_ptr<QuerySearch> recherche(Fixtures::rechercheComplete(*mGestionnaire));
    recherche->setId(QString());
    recherche->setNom(QStringLiteral("Alpha"));
    recherche->setReadOnly(false);
    mAlpha = mStrategie->ajouter(*recherche);
}

void TstAccessibilite::cleanup()
{
    // The host goes first because the widget holds raw pointers to the strategy and manager. The
    // translator is removed from the application before it is freed, and the window check runs
    // last, once every window of the test is gone.
    mHote.reset();
    mWidget = nullptr;
    mAilleurs = nullptr;
    if (mAnglais) {
        QCoreApplication::removeTranslator(mAnglais.get());
        mAnglais.reset();
    }
    mStrategie.reset();
    mGestionnaire.reset();
    mFenetres.verifier();
}

void TstAccessibilite::creerHote()
{
    mHote = std::make_unique<QWidget>();
    mHote->setObjectName(QStringLiteral("hote"));
    auto *disposition = new QVBoxLayout(mHote.get());
    // mAilleurs is a focusable field outside the search widget, used to show that the widget's
    // shortcuts stay silent while it holds the focus.
    mAilleurs = new QLineEdit(mHote.get());
    mAilleurs->setObjectName(QStringLiteral("ailleurs"));
    disposition->addWidget(mAilleurs);
    // The search widget is a child of mHote, so destroying mHote destroys it; mWidget is only a
    // non-owning pointer.
    mWidget = new WidgetRechercheAvance(mHote.get());
    disposition->addWidget(mWidget);
    mWidget->setGestionnaireChamps(mGestionnaire.get());
    mWidget->setStrategieEnregistrement(mStrategie.get());
    mHote->resize(1000, 760);
}

void TstAccessibilite::montrer()
{
    mHote->show();
    QVERIFY(QTest::qWaitForWindowExposed(mHote.get()));
    mHote->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mHote.get()));
}

void TstAccessibilite::ouvrir(Etat etat)
{
    QuerySearch *recherche = mStrategie->query(mAlpha);
    QVERIFY(recherche);
    mWidget->setQuery(recherche, etat);
    QCOMPARE(mWidget->state(), etat);
}

QToolBar *TstAccessibilite::barre() const
{
    // Only a direct child toolbar is taken. qFatal is used because QVERIFY returns void and cannot
    // be used in a function returning a pointer; it ends the whole run.
    auto *trouvee = mWidget->findChild<QToolBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!trouvee)
        qFatal("no toolbar");
    return trouvee;
}

QAction *TstAccessibilite::action(const QString &texte) const
{
    // Looks the action up by its text on the widget's toolbar.
    QAction *trouvee = actionDeBarre(mWidget, texte);
    if (!trouvee)
        qFatal("no action %s", qPrintable(texte));
    return trouvee;
}

template<class T>
T *TstAccessibilite::enfant(const QString &nom) const
{
    // The search is recursive through every descendant of the widget, by object name.
    T *trouve = mWidget->findChild<T *>(nom);
    if (!trouve)
        qFatal("no %s", qPrintable(nom));
    return trouve;
}

void TstAccessibilite::placerFocus(QWidget *cible)
{
    // Focus changes can land after the event loop runs, so QTRY_COMPARE polls until the focus
    // widget is the target.
    cible->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), cible);
}

// --- Names ----------------------------------------------------------------------------------

// The toolbar's buttons, the widget itself (it takes the focus by Tab) and
// every control of the query editor, a search open so that all are enabled.
void TstAccessibilite::everyControlOfTheSearchWidgetIsNamed()
{
    creerHote();
    montrer();
    // RechercheOuverte is used so that every editor control is enabled and reachable when names
    // are checked.
    ouvrir(Etat::RechercheOuverte);
    const QStringList fautes = sansNom(mWidget);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));

    // The toolbar's buttons are named by their actions' texts.
    for (QAction *a : barre()->actions()) {
        // Separators have no button to name.
        if (a->isSeparator())
            continue;
        QWidget *bouton = barre()->widgetForAction(a);
        QVERIFY(bouton);
        // A button's accessible name must be exactly its action's text, with no shortcut or
        // decoration added.
        QCOMPARE(texteAccessible(bouton, QAccessible::Name), a->text());
    }
}

void TstAccessibilite::everyControlOfTheDialogsIsNamed_data()
{
    QTest::addColumn<QString>("dialogue");

    QTest::newRow("criterion dialog, every editor") << "critere";
    QTest::newRow("search selection") << "selection";
    QTest::newRow("search naming") << "nom";
    QTest::newRow("field descriptor") << "descripteur";
}

void TstAccessibilite::everyControlOfTheDialogsIsNamed()
{
    QFETCH(QString, dialogue);

    std::unique_ptr<QDialog> fenetre;
    // Each dialog is built without a parent and owned by the unique_ptr, so it is destroyed at the
    // end of the row.
    if (dialogue == QLatin1String("critere"))
        fenetre = std::make_unique<DialogAjoutModificationCritereRecherche>(*mGestionnaire, nullptr);
    else if (dialogue == QLatin1String("selection"))
        fenetre = std::make_unique<DialogSelectionRecherche>(*mStrategie);
    else if (dialogue == QLatin1String("nom"))
        fenetre = std::make_unique<DialogEditionNomRecherche>();
    else
        fenetre = std::make_unique<DialogEditFieldDescriptor>();
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));

    QStringList fautes;
    if (dialogue != QLatin1String("critere")) {
        // The selection, naming and descriptor dialogs show a single layout, so one pass over the
        // window covers them.
        fautes = sansNom(fenetre.get());
    } else {
        // Each field's editor in turn, as the user picks the fields.
        auto *choix = fenetre->findChild<QComboBox *>(QStringLiteral("mCbSelectionCritere"));
        auto *pile = fenetre->findChild<QStackedWidget *>(QStringLiteral("mStackedWidget"));
        QVERIFY(choix && pile);
        QSet<QString> editeurs;
        QSet<QString> vues;
        // Selecting each field swaps the stacked page to that field's editor. Each pass re-checks
        // the whole window, so a fault shared by several pages would repeat; vues keeps only its
        // first report, prefixed with that field's label.
        for (int i = 0; i < choix->count(); ++i) {
            choix->setCurrentIndex(i);
            QWidget *page = pile->currentWidget();
            QVERIFY(page);
            editeurs.insert(sorteEditeur(page));
            // Once each, under the first field that shows it.
            for (const QString &faute : sansNom(fenetre.get())) {
                if (!vues.contains(faute))
                    fautes << choix->itemText(i) + QStringLiteral(": ") + faute;
                vues.insert(faute);
            }
        }
        // Every editor kind must show up among the fixture's fields; otherwise the loop has not
        // exercised all the editors.
        const QSet<QString> attendus = {"booleen", "chaine", "enum", "entier", "date", "heure"};
        QCOMPARE(editeurs, attendus);
    }
    fenetre->hide();
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

// Too short for its eight actions (large icons on a small window), the
// toolbar shows Qt's extension button, which must be named as well.
void TstAccessibilite::toolbarOverflowButtonIsNamed()
{
    creerHote();
    // 128-pixel icons in a window 1 pixel tall leave no room for all the actions, which forces the
    // extension button to appear.
    barre()->setIconSize(QSize(128, 128));
    mHote->resize(1000, 1);
    montrer();
    auto *suite = barre()->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(suite);
    // The toolbar lays out its extension button after it is shown, so visibility is polled.
    QTRY_VERIFY(suite->isVisible());
    QVERIFY2(lisible(texteAccessible(suite, QAccessible::Name)),
             qPrintable(texteAccessible(suite, QAccessible::Name)));
    // The rest of the widget must stay named while squeezed, since hidden actions move into the
    // extension menu.
    const QStringList fautes = sansNom(mWidget);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

// What a screen reader says of a tree item is the criterion's prose, for the
// groups as for the leaves, in the tree's order.
void TstAccessibilite::treeItemsReadTheirProse()
{
    const GestionnaireChampsRecherches &g = *mGestionnaire;
    // Builds a root operator holding "visits >= 18" and an Ou group that holds "subscription
    // active = true": four tree items in all, the root first.
    QuerySearch *recherche = g.instancierQuery(QStringLiteral("Prose"), QString(), QString());
    auto *racine = new CritereOperateur;
    auto *visites = new CritereEntier(&Fixtures::champ(g, Fixtures::Visites));
    // A lower bound of 18 with no upper bound gives the prose checked at the end of this test.
    visites->setOperateurG(CritereRange::SuperieurOuEgal, QVariant(18));
    visites->setOperateurD(CritereRange::AucuneBorne);
    racine->appendCritere(visites);
    auto *ou = new CritereOperateur;
    ou->setOperateur(CritereOperateur::Ou);
    auto *actif = new CritereBooleen(&Fixtures::champ(g, Fixtures::AbonnementActif));
    actif->setState(true);
    ou->appendCritere(actif);
    racine->appendCritere(ou);
    recherche->setSearch(racine);

    creerHote();
    montrer();
    mWidget->setQuery(recherche, Etat::NouvelleRecherche);
    auto *arbre = enfant<QTreeWidget>(QStringLiteral("mLesFiltres"));

    QStringList attendus;
    for (QTreeWidgetItemIterator it(arbre); *it; ++it) {
        auto *item = dynamic_cast<TreeWidgetItemCritereRecherche *>(*it);
        QVERIFY(item);
        attendus << QueryToLanguage::text(item->critere());
    }
    // The four items are the root, the visits leaf, the Ou group and its boolean leaf.
    QCOMPARE(attendus.size(), 4);

    QAccessibleInterface *vue = QAccessible::queryAccessibleInterface(arbre);
    QVERIFY(vue);
    QStringList lus;
    // The view lays its rows out once shown, as a screen reader finds it.
    QTRY_COMPARE(vue->childCount(), (attendus.size() + 1) * arbre->columnCount());
    for (int i = 0; i < vue->childCount(); ++i) {
        QAccessibleInterface *enfantAccessible = vue->child(i);
        if (enfantAccessible && enfantAccessible->role() == QAccessible::TreeItem)
            lus << enfantAccessible->text(QAccessible::Name);
    }
    QCOMPARE(lus, attendus);

    // The item under the pointer, as a screen reader's review finds it: a leaf and a group.
    for (QTreeWidgetItem *item : {arbre->topLevelItem(0)->child(0), arbre->topLevelItem(0)->child(1)}) {
        const QPoint point = arbre->viewport()->mapToGlobal(arbre->visualItemRect(item).center());
        QAccessibleInterface *sous = vue->childAt(point.x(), point.y());
        QVERIFY(sous);
        QCOMPARE(sous->text(QAccessible::Name),
                 QueryToLanguage::text(static_cast<TreeWidgetItemCritereRecherche *>(item)->critere()));
    }
    // Index 1 in tree order is the visits leaf, the root being index 0.
    QCOMPARE(attendus.at(1), QStringLiteral("Le nombre de visites est supérieur ou égal à 18"));
}

void TstAccessibilite::namesFollowTheLanguage_data()
{
    // Each row picks a language, where the target lives, the target's object name (empty for the
    // widget itself, "barre:" for a toolbar button), the QAccessible text kind, and the expected
    // text.
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<bool>("aChaud"); // the language changes while the widget is shown
    QTest::addColumn<QString>("ou");  // "recherche", or the field whose criterion editor is shown
    QTest::addColumn<QString>("objet");
    QTest::addColumn<int>("quoi");
    QTest::addColumn<QString>("attendu");

    const int nom = QAccessible::Name;
    const int description = QAccessible::Description;
    struct Ligne
    {
        // Here "-" stands for the criterion dialog with no field chosen; any other value besides
        // "recherche" is a field key looked up with Fixtures::champ.
        const char *ou;
        const char *objet;
        int quoi;
        const char *francais;
        const char *anglais;
    };
    const Ligne lignes[] = {
        {"recherche", "", nom, "Recherche avancée", "Advanced search"},
        {"recherche", "mLesFiltres", nom, "Filtres définis", "Defined filters"},
        {"recherche", "mLwOrdre", nom, "Trier Par", "Sort By"},
        {"recherche", "mTbChampsUp", nom, "Monter l'item sélectionnée (Sélection des champs)",
         "Move the selected item up (Field selection)"},
        {"recherche", "mTeLanguageNaturel", nom, "Affichage de la recherche en language humain",
         "The search in plain language"},
        {"recherche", "barre:Nouveau", nom, "Nouveau", "New"},
        {"recherche", "barre:Nouveau", description, "Nouveau (Ctrl+N)", "New (Ctrl+N)"},
        {"-", "mCbSelectionCritere", nom, "Champ du critére", "Criterion field"},
        {"DATE_NAISSANCE", "mCbTypePeriodeInf", nom, "Type de période (Valeur <=)",
         "Period type (Value <=)"},
        {"HEURE_ARRIVEE", "mTeDebut", nom, "Aprés", "After"},
        {"HEURE_ARRIVEE", "mTeDebut", description, "Heure de limite inférieure.", "Lower time limit."},
    };
    // Each line yields two cold rows, French and English, named from the place, object and kind,
    // such as "en: recherche mLesFiltres name".
    for (const Ligne &l : lignes) {
        const QString cas = QStringLiteral("%1 %2 %3").arg(QLatin1String(l.ou), QLatin1String(l.objet),
                                                         l.quoi == nom ? "name" : "description");
        QTest::newRow(qPrintable(QStringLiteral("fr: ") + cas))
            << false << false << l.ou << l.objet << l.quoi << QString::fromUtf8(l.francais);
        QTest::newRow(qPrintable(QStringLiteral("en: ") + cas))
            << true << false << l.ou << l.objet << l.quoi << QString::fromUtf8(l.anglais);
    }
    // The query editor and the widget retranslate their names; the toolbar's
    // texts are set once, when the widget is built.
    QTest::newRow("fr, then en: widget") << true << true << "recherche"
                                         << "" << nom << "Advanced search";
    QTest::newRow("fr, then en: tree") << true << true << "recherche"
                                       << "mLesFiltres" << nom << "Defined filters";
    QTest::newRow("fr, then en: sort list") << true << true << "recherche"
                                            << "mLwOrdre" << description
                                            << "Check the boxes of the fields that set the display order "
                                               "of the result rows. The checked information will be used "
                                               "to sort the result. Right-click to open a context menu that "
                                               "sets the sort order of the criterion (ascending or "
                                               "descending).";
}

void TstAccessibilite::namesFollowTheLanguage()
{
    QFETCH(bool, anglais);
    QFETCH(bool, aChaud);
    QFETCH(QString, ou);
    QFETCH(QString, objet);
    QFETCH(int, quoi);
    QFETCH(QString, attendu);

#ifndef TRANSLATIONS_BUILD_DIR
    if (anglais)
        QSKIP("built without the translation tools");
#else
    // The translator is loaded for every row, French ones included, so a missing file fails early.
    // It is installed up front only for English rows that are not hot; hot rows install it after
    // the widget is shown.
    mAnglais = std::make_unique<QTranslator>();
    QVERIFY(mAnglais->load(QStringLiteral("vudidurodozur_en"), QStringLiteral(TRANSLATIONS_BUILD_DIR)));
    if (anglais && !aChaud)
        QVERIFY(QCoreApplication::installTranslator(mAnglais.get()));
#endif

    QWidget *cible = nullptr;
    std::unique_ptr<DialogAjoutModificationCritereRecherche> dialogue;
    if (ou == QLatin1String("recherche")) {
        creerHote();
        montrer();
        ouvrir(Etat::RechercheOuverte);
        if (aChaud) {
            QVERIFY(QCoreApplication::installTranslator(mAnglais.get()));
            // installTranslator posts LanguageChange events; delivering them now makes the widgets
            // retranslate before the check.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
        if (objet.isEmpty())
            cible = mWidget;
        else if (objet.startsWith(QLatin1String("barre:")))
            cible = barre()->widgetForAction(barre()->actions().value(0));
        else
            cible = mWidget->findChild<QWidget *>(objet);
    } else {
        dialogue = std::make_unique<DialogAjoutModificationCritereRecherche>(*mGestionnaire, nullptr);
        if (ou != QLatin1String("-")) {
            auto *choix = dialogue->findChild<QComboBox *>(QStringLiteral("mCbSelectionCritere"));
            QVERIFY(choix);
            // The field is chosen by its displayed presentation, as a user would pick it, and the
            // target is then searched only within that field's editor page.
            choix->setCurrentIndex(choix->findText(Fixtures::champ(*mGestionnaire, ou).presentation()));
            auto *pile = dialogue->findChild<QStackedWidget *>(QStringLiteral("mStackedWidget"));
            QVERIFY(pile && pile->currentWidget());
            cible = pile->currentWidget()->findChild<QWidget *>(objet);
        } else {
            cible = dialogue->findChild<QWidget *>(objet);
        }
    }
    QVERIFY2(cible, qPrintable(objet));
    // Names go through nomDonne, so a combo box is judged by the name given to it; a description
    // is read straight from the accessible interface.
    QCOMPARE(quoi == QAccessible::Name ? nomDonne(cible) : texteAccessible(cible, QAccessible::Text(quoi)),
             attendu);
}

// --- Keys -----------------------------------------------------------------------------------

void TstAccessibilite::toolbarKeys_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QList<QKeySequence>>("touches");
    QTest::addColumn<int>("etat");
    // Every row whose focus is empty starts in AucuneRecherche, where the editor is disabled and
    // cannot hold the focus.
    QTest::addColumn<QString>("focus"); // empty: the widget itself, the editor being disabled
    QTest::addColumn<QString>("fenetre"); // the class of the window the action opens, if any

    // Each standard command falls back to a fixed key where the platform defines none. Supprimer,
    // Exporter and Importer have fixed keys, and Supprimer's is Ctrl+Shift+Delete so that plain
    // Delete stays with the tree.
    const QKeySequence ctrlShiftS(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("Nouveau") << "Nouveau" << touchesStandard(QKeySequence::New, Qt::CTRL | Qt::Key_N)
                             << int(Etat::AucuneRecherche) << QString() << "DialogSelectionRecherche";
    QTest::newRow("Ouvrir") << "Ouvrir" << touchesStandard(QKeySequence::Open, Qt::CTRL | Qt::Key_O)
                            << int(Etat::AucuneRecherche) << QString() << "DialogSelectionRecherche";
    QTest::newRow("Enregistrer") << "Enregistrer" << touchesStandard(QKeySequence::Save, Qt::CTRL | Qt::Key_S)
                                 << int(Etat::RechercheModifiee) << "mLesFiltres" << QString();
    QTest::newRow("Enregistrer Sous") << "Enregistrer Sous"
                                      << touchesStandard(QKeySequence::SaveAs, ctrlShiftS)
                                      << int(Etat::RechercheOuverte) << "mLwLesItems"
                                      << "DialogEditionNomRecherche";
    QTest::newRow("Fermer") << "Fermer" << touchesStandard(QKeySequence::Close, Qt::CTRL | Qt::Key_W)
                            << int(Etat::RechercheOuverte) << "mTeLanguageNaturel" << QString();
    QTest::newRow("Supprimer") << "Supprimer" << QList<QKeySequence> {Qt::CTRL | Qt::SHIFT | Qt::Key_Delete}
                               << int(Etat::RechercheOuverte) << "mLwOrdre"
                               << "QMessageBox";
    QTest::newRow("Exporter") << "Exporter" << QList<QKeySequence> {Qt::CTRL | Qt::Key_E}
                              << int(Etat::RechercheLectureSeule) << "mCbGrouperResultats"
                              << "QFileDialog";
    QTest::newRow("Importer") << "Importer" << QList<QKeySequence> {Qt::CTRL | Qt::Key_I}
                              << int(Etat::AucuneRecherche) << QString() << "QFileDialog";
}

// Each action answers its keys once, with the focus inside the widget; its
// tool tip shows the first key, which screen readers give as the button's
// description, and the button's text is left alone.
void TstAccessibilite::toolbarKeys()
{
    QFETCH(QString, texte);
    QFETCH(QList<QKeySequence>, touches);
    QFETCH(int, etat);
    QFETCH(QString, focus);
    QFETCH(QString, fenetre);

    creerHote();
    montrer();
    QAction *a = action(texte);
    // The action must carry exactly the expected list. The WidgetWithChildrenShortcut context
    // makes the keys active only while the focus is in the widget the action is added to, which is
    // why the action must also be among the widget's own actions.
    QCOMPARE(a->shortcuts(), touches);
    QCOMPARE(a->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    QVERIFY(mWidget->actions().contains(a));
    const QString infobulle
        = QStringLiteral("%1 (%2)").arg(texte, touches.first().toString(QKeySequence::NativeText));
    QCOMPARE(a->toolTip(), infobulle);
    auto *bouton = qobject_cast<QToolButton *>(barre()->widgetForAction(a));
    QVERIFY(bouton);
    // The button keeps the bare action text; the key appears only in the tool tip, which screen
    // readers give as the description.
    QCOMPARE(bouton->text(), texte);
    QCOMPARE(bouton->toolTip(), infobulle);
    QCOMPARE(texteAccessible(bouton, QAccessible::Description), infobulle);

    // After creerHote the widget is already in AucuneRecherche, so a search is loaded only for the
    // other states.
    if (etat != Etat::AucuneRecherche)
        ouvrir(Etat(etat));
    QVERIFY(a->isEnabled());
    placerFocus(focus.isEmpty() ? mWidget : mWidget->findChild<QWidget *>(focus));

    QSignalSpy declenchee(a, &QAction::triggered);
    // The save count is taken before the key press, so the Enregistrer row can check that exactly
    // one save happened.
    const int enregistrements = mStrategie->enregistrements;
    std::unique_ptr<ReponseModale> reponse;
    // The responder is armed before the key press so it can answer the modal window the action
    // opens. A message box gets No (Supprimer then deletes nothing), a file dialog gets an empty
    // selection, and any other window is closed.
    if (fenetre == QLatin1String("QMessageBox"))
        reponse = std::make_unique<ReponseModale>(ReponseModale::cliquer(QMessageBox::No));
    else if (fenetre == QLatin1String("QFileDialog"))
        reponse = std::make_unique<ReponseModale>(ReponseModale::fichiers({}));
    else if (!fenetre.isEmpty())
        reponse = std::make_unique<ReponseModale>(fermer);
    frapper(touches.first());
    QCOMPARE(declenchee.count(), 1);
    if (reponse) {
        QVERIFY(reponse->aRepondu());
        QCOMPARE(reponse->classe(), fenetre);
        // The action's window must have been answered exactly once and must be of the expected
        // class.
        QCOMPARE(reponse->reponses(), 1);
    }
    if (texte == QLatin1String("Enregistrer")) {
        QCOMPARE(mStrategie->enregistrements, enregistrements + 1);
        // Saving from the modified state returns the widget to the plain open state.
        QCOMPARE(mWidget->state(), Etat::RechercheOuverte);
    }
    if (texte == QLatin1String("Fermer"))
        QCOMPARE(mWidget->state(), Etat::AucuneRecherche);
}

// The keys belong to the widget: with the focus on a host's field beside it
// they do nothing, and they act again once the focus is back inside.
void TstAccessibilite::toolbarKeysActOnlyInsideTheWidget()
{
    creerHote();
    montrer();
    ouvrir(Etat::RechercheOuverte);
    QAction *fermerAction = action(QStringLiteral("Fermer"));
    QSignalSpy declenchee(fermerAction, &QAction::triggered);

    placerFocus(mAilleurs);
    // With the focus on the host's own field, the Close shortcut must neither trigger the action
    // nor close the search.
    frapper(fermerAction->shortcut());
    QCOMPARE(declenchee.count(), 0);
    QCOMPARE(mWidget->state(), Etat::RechercheOuverte);

    // Moving the focus into the tree, a descendant of the widget, brings the same key back into
    // the action's scope.
    placerFocus(enfant<QTreeWidget>(QStringLiteral("mLesFiltres")));
    frapper(fermerAction->shortcut());
    QCOMPARE(declenchee.count(), 1);
    QCOMPARE(mWidget->state(), Etat::AucuneRecherche);
}

// Closing from the keyboard disables the editor that held the focus: the
// focus stays with the widget (not on the host's field that follows in the
// tab chain), so that the next key, Ouvrir's, still acts.
void TstAccessibilite::closingKeepsTheKeysAtHand()
{
    creerHote();
    montrer();
    ouvrir(Etat::RechercheOuverte);
    // The list that holds the focus is disabled by closing, which is what could push the focus out
    // of the widget.
    placerFocus(enfant<QListWidget>(QStringLiteral("mLwLesItems")));

    frapper(action(QStringLiteral("Fermer"))->shortcut());
    QCOMPARE(mWidget->state(), Etat::AucuneRecherche);
    QCOMPARE(QApplication::focusWidget(), mWidget);

    QAction *ouvrirAction = action(QStringLiteral("Ouvrir"));
    QSignalSpy declenchee(ouvrirAction, &QAction::triggered);
    // Ouvrir opens the search selection dialog; the responder closes it and records its class.
    ReponseModale selection(fermer);
    frapper(ouvrirAction->shortcut());
    QCOMPARE(declenchee.count(), 1);
    QVERIFY(selection.aRepondu());
    QCOMPARE(selection.classe(), QStringLiteral("DialogSelectionRecherche"));
}

// Delete stays the tree's key for a criterion: it never deletes the search.
void TstAccessibilite::deleteKeyStaysWithTheTree()
{
    creerHote();
    montrer();
    ouvrir(Etat::RechercheOuverte);
    QAction *supprimer = action(QStringLiteral("Supprimer"));
    QVERIFY(supprimer->isEnabled());
    // Plain Delete must not be among Supprimer's keys, or pressing it in the tree would delete the
    // whole search.
    QVERIFY(!supprimer->shortcuts().contains(QKeySequence(Qt::Key_Delete)));
    QSignalSpy declenchee(supprimer, &QAction::triggered);

    auto *arbre = enfant<QTreeWidget>(QStringLiteral("mLesFiltres"));
    // The first child of the root item is a criterion leaf, the item whose deletion the tree is
    // asked for.
    QTreeWidgetItem *feuille = arbre->topLevelItem(0)->child(0);
    QVERIFY(feuille);
    arbre->setCurrentItem(feuille);
    placerFocus(arbre);
    ReponseModale question(ReponseModale::cliquer(QMessageBox::No));
    // Delete in the tree asks to delete the criterion; the No answer leaves both the criterion and
    // the search in place, so neither the action's trigger count nor the strategy's deletion count
    // moves.
    QTest::keyClick(arbre, Qt::Key_Delete);
    QVERIFY(question.aRepondu());
    QCOMPARE(question.titre(), QStringLiteral("Suppression d'un critére"));
    QCOMPARE(declenchee.count(), 0);
    QCOMPARE(mStrategie->suppressions, 0);
}

// QTEST_MAIN creates a QApplication, which the widgets, the focus handling and the accessibility
// interfaces require.
QTEST_MAIN(TstAccessibilite)
#include "tst_accessibilite.moc"
