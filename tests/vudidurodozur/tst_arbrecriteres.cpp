#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/querysearch.h>
#include <searchcore/querytolanguage.h>
#include <vudidurodozur/dialogajoutmodificationcritererecherche.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/treewidgetitemcritererecherche.h>
#include <vudidurodozur/widgeteditionrecherche.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

#include <memory>

namespace {

// A text criterion that counts the living ones, clones included, to prove
// that what the editor drops is destroyed (a double destruction is the
// sanitizer's to catch).
class ChaineComptee : public CritereChaine
{
public:
    explicit ChaineComptee(const FieldDescriptor *champ)
        : CritereChaine(champ)
    {
        ++sVivantes;
    }
    ~ChaineComptee() override { --sVivantes; }
    ChaineComptee *clone() const override
    {
        auto *copie = new ChaineComptee(&fieldDescriptor());
        copie->setCheckRule(getCheckRule());
        copie->setExpression(getExpression());
        copie->setInversion(getInversion());
        return copie;
    }
    static int sVivantes;
};
int ChaineComptee::sVivantes = 0;

// What the criterion dialog is given: a field by its presentation, then a
// text rule and a text when the field is a text one.
struct Saisie
{
    QString champ;
    QString regle;   // a text of the rule combo box, for a text field
    QString texte;   // typed into the text field
    bool ok = true;  // Ok, or Cancel
};

// Fills the criterion dialog as a user does, then closes it.
ReponseModale::Action remplir(const Saisie &saisie, QString *champAffiche = nullptr,
                              QString *texteAffiche = nullptr)
{
    return [saisie, champAffiche, texteAffiche](QWidget *modal) {
        auto *boutons = modal->findChild<QDialogButtonBox *>("buttonBox");
        auto *combo = modal->findChild<QComboBox *>("mCbSelectionCritere");
        if (champAffiche)
            *champAffiche = combo->currentText();
        auto *pages = modal->findChild<QStackedWidget *>("mStackedWidget");
        if (texteAffiche) {
            if (auto *texte = pages->currentWidget()->findChild<QLineEdit *>("mLeValeurRechercheNom"))
                *texteAffiche = texte->text();
        }
        if (!saisie.champ.isEmpty()) {
            combo->setFocus(Qt::TabFocusReason);
            const int index = combo->findText(saisie.champ);
            // The keyboard, from the first item down.
            QTest::keyClick(combo, Qt::Key_Home);
            for (int i = 0; i < index; ++i)
                QTest::keyClick(combo, Qt::Key_Down);
        }
        QWidget *page = pages->currentWidget();
        if (!saisie.regle.isEmpty()) {
            auto *regle = page->findChild<QComboBox *>("mCbOperateur");
            regle->setCurrentIndex(regle->findText(saisie.regle));
        }
        if (!saisie.texte.isNull()) {
            auto *texte = page->findChild<QLineEdit *>("mLeValeurRechercheNom");
            texte->selectAll();
            QTest::keyClicks(texte, saisie.texte);
        }
        boutons->button(saisie.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    };
}

} // namespace

class TstArbreCriteres : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void itemsShowTheGroupTree();
    void itemSetCritereDestroysOnlyTheReplaced();

    void menuEnabledStates_data();
    void menuEnabledStates();
    void menuStatesGovernShortcutsUntilNextMenu();
    void firstCriterionStartsTheRootGroup();
    void insertAddsToTheCurrentGroup();
    void insertOnALeafOrCancelledAddsNothing_data();
    void insertOnALeafOrCancelledAddsNothing();
    void addGroupHoldsItsFirstCriterion();
    void modify_data();
    void modify();
    void modifyGroupOrCancelChangesNothing_data();
    void modifyGroupOrCancelChangesNothing();
    void criterionWithoutEditorCanOnlyBeDeleted();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void lastCriterionOfAGroupStays();
    void deletingTheRootEmptiesTheTree();
    void switchAndOr();
    void replacedAndDeletedCriteriaAreDestroyedOnce();
    void withoutFieldManagerNothingHappens();

private:
    QTreeWidget *arbre() const { return mEditeur->findChild<QTreeWidget *>("mLesFiltres"); }
    // The raw text keeps the prose's no-break spaces, which toPlainText() turns into blanks.
    QString prose() const
    {
        return mEditeur->findChild<QTextEdit *>("mTeLanguageNaturel")->document()->toRawText();
    }
    QTreeWidgetItem *racine() const { return arbre()->topLevelItem(0); }
    // The search's root group as query() writes it.
    const CritereOperateur *ecrit() { return mEditeur->query()->critere(); }
    void clicDroit(QTreeWidgetItem *item);
    void clicDroit(const QPoint &position);
    void touche(QTreeWidgetItem *courant, Qt::Key touche);
    QList<ReponseModale::Entree> menu(QTreeWidgetItem *item, const QString &choix = QString());
    QuerySearch *recherche(bool avecCriteres = true) const;

    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    std::unique_ptr<WidgetEditionRecherche> mEditeur;
    FenetresDeDepart mFenetresDeDepart;
};

void TstArbreCriteres::initTestCase()
{
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    mGestionnaire = Fixtures::gestionnaire();
    mFenetresDeDepart.noter();
}

// The search of every test: an AND root holding a text criterion on the
// name and an OR group whose only criterion is on the active subscription.
//   Toutes les conditions suivantes
//     le nom commence par « Du »
//     La condition suivante
//       l'abonnement actif vaut oui
QuerySearch *TstArbreCriteres::recherche(bool avecCriteres) const
{
    const GestionnaireChampsRecherches &g = *mGestionnaire;
    QuerySearch *q = g.instancierQuery("Essai", QString(), QString());
    q->setRequestedFields({g.activableField(Fixtures::champ(g, Fixtures::Nom).identifiant(), true)});
    if (!avecCriteres)
        return q;
    q->setSearch(Fixtures::arbreEssai(g, new ChaineComptee(&Fixtures::champ(g, Fixtures::Nom))));
    return q;
}

void TstArbreCriteres::init()
{
    ChaineComptee::sVivantes = 0;
    mEditeur = std::make_unique<WidgetEditionRecherche>();
    mEditeur->setGestionnaireChamps(mGestionnaire.get());
    mEditeur->setQuery(recherche());
    // Room above the tree, so that a context menu opens where it is asked
    // for rather than pushed down by the top of the screen.
    mEditeur->setGeometry(40, 200, 640, 380);
    mEditeur->show();
    QVERIFY(QTest::qWaitForWindowExposed(mEditeur.get()));
}

void TstArbreCriteres::cleanup()
{
    mEditeur.reset();
    mFenetresDeDepart.verifier();
}

void TstArbreCriteres::clicDroit(const QPoint &position)
{
    // The press makes the item current; the platform then asks for the menu.
    QWidget *vue = arbre()->viewport();
    QTest::mouseClick(vue, Qt::RightButton, {}, position);
    QContextMenuEvent demande(QContextMenuEvent::Mouse, position, vue->mapToGlobal(position));
    QApplication::sendEvent(vue, &demande);
}

void TstArbreCriteres::clicDroit(QTreeWidgetItem *item)
{
    clicDroit(arbre()->visualItemRect(item).center());
}

void TstArbreCriteres::touche(QTreeWidgetItem *courant, Qt::Key touche)
{
    // The offscreen platform does not give the activation back to the
    // window when a dialog or a menu closes, as a desktop does: without it
    // the window's shortcuts would not fire.
    QApplication::setActiveWindow(mEditeur.get());
    QVERIFY(QTest::qWaitForWindowActive(mEditeur.get()));
    arbre()->setFocus();
    arbre()->setCurrentItem(courant);
    QTest::keyClick(arbre(), touche);
}

// Right-clicks @p item (empty space for null), picks @p choix or closes the
// menu, and answers the entries it showed.
QList<ReponseModale::Entree> TstArbreCriteres::menu(QTreeWidgetItem *item, const QString &choix)
{
    ReponseModale reponse(ReponseModale::choisir(choix));
    if (item)
        clicDroit(item);
    else
        clicDroit(QPoint(arbre()->viewport()->width() / 2, arbre()->viewport()->height() - 3));
    if (!reponse.aRepondu())
        return {};
    return reponse.entrees();
}

void TstArbreCriteres::itemsShowTheGroupTree()
{
    QCOMPARE(arbre()->topLevelItemCount(), 1);
    QTreeWidgetItem *r = racine();
    QCOMPARE(r->childCount(), 2);
    QCOMPARE(r->child(0)->childCount(), 0);
    QCOMPARE(r->child(1)->childCount(), 1);
    // Every item shows its criterion's own text, and the tree opens fully.
    QTreeWidgetItemIterator it(arbre());
    int items = 0;
    for (; *it; ++it, ++items) {
        auto *item = dynamic_cast<TreeWidgetItemCritereRecherche *>(*it);
        QVERIFY(item);
        QCOMPARE(item->text(0), QueryToLanguage::text(item->critere()));
        QVERIFY(item->childCount() == 0 || item->isExpanded());
        QVERIFY(item->icon(0).isNull());
    }
    QCOMPARE(items, 4);
    QCOMPARE(r->child(0)->text(0), "Le nom commence par «\u00A0Du\u00A0»");
    // The tree shows a clone: the search's own criteria are not the items'.
    auto *item = static_cast<TreeWidgetItemCritereRecherche *>(r);
    QVERIFY(item->critere() != mEditeur->query()->critere());
}

void TstArbreCriteres::itemSetCritereDestroysOnlyTheReplaced()
{
    const FieldDescriptor &nom = Fixtures::champ(*mGestionnaire, Fixtures::Nom);
    const int avant = ChaineComptee::sVivantes;
    QTreeWidget vue;
    auto *premier = new ChaineComptee(&nom);
    premier->setExpression("A");
    auto *item = new TreeWidgetItemCritereRecherche(premier, &vue);
    item->setCritere(premier); // the same: kept
    QCOMPARE(ChaineComptee::sVivantes, avant + 1);

    auto *second = new ChaineComptee(&nom);
    second->setCheckRule(CritereChaine::EstEgal);
    second->setExpression("B");
    item->setCritere(second);
    QCOMPARE(ChaineComptee::sVivantes, avant + 1);
    QCOMPARE(item->critere(), second);
    QCOMPARE(item->text(0), QueryToLanguage::text(second));

    // A copy shares the criterion; destroying items destroys no criterion.
    {
        TreeWidgetItemCritereRecherche copie(*item);
        QCOMPARE(copie.critere(), second);
    }
    delete item;
    QCOMPARE(ChaineComptee::sVivantes, avant + 1);
    delete second;
}

void TstArbreCriteres::menuEnabledStates_data()
{
    QTest::addColumn<QString>("cible"); // "", "racine", "feuille", "groupe", "seule", "vide"
    QTest::addColumn<QList<bool>>("actives"); // Créer et/ou, Et/Ou, Ajouter, Modifier, Supprimer

    QTest::newRow("empty tree") << "" << QList<bool>{false, false, true, false, false};
    QTest::newRow("root group") << "racine" << QList<bool>{true, true, true, false, true};
    QTest::newRow("leaf with a sibling") << "feuille" << QList<bool>{false, false, false, true, true};
    QTest::newRow("inner group") << "groupe" << QList<bool>{true, true, true, false, true};
    QTest::newRow("only child") << "seule" << QList<bool>{false, false, false, true, false};
    QTest::newRow("empty space") << "vide" << QList<bool>{false, false, false, false, false};
}

void TstArbreCriteres::menuEnabledStates()
{
    QFETCH(QString, cible);
    QFETCH(QList<bool>, actives);

    QTreeWidgetItem *item = nullptr;
    if (cible.isEmpty())
        mEditeur->setQuery(recherche(false));
    else if (cible == "racine")
        item = racine();
    else if (cible == "feuille")
        item = racine()->child(0);
    else if (cible == "groupe")
        item = racine()->child(1);
    else if (cible == "seule")
        item = racine()->child(1)->child(0);

    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    ReponseModale reponse(ReponseModale::choisir(QString()));
    const QPoint clic = item ? arbre()->visualItemRect(item).center()
                             : QPoint(arbre()->viewport()->width() / 2, arbre()->viewport()->height() - 3);
    clicDroit(clic);
    QVERIFY(reponse.aRepondu());
    QCOMPARE(reponse.classe(), "QMenu");
    const QList<ReponseModale::Entree> attendues = {
        {"Créer et/ou", actives.at(0), {}}, {"Et/Ou", actives.at(1), {}},        {QString(), true, {}},
        {"Ajouter critére", actives.at(2), {}}, {"Modifier critére", actives.at(3), {}},
        {"Supprimer critére", actives.at(4), {}},
    };
    QCOMPARE(reponse.entrees().size(), attendues.size());
    for (int i = 0; i < attendues.size(); ++i) {
        QCOMPARE(reponse.entrees().at(i).texte, attendues.at(i).texte);
        if (!attendues.at(i).texte.isEmpty())
            QCOMPARE(reponse.entrees().at(i).active, attendues.at(i).active);
    }
    // "Modifier critére" opens under the pointer.
    QCOMPARE(reponse.entreeEn(arbre()->viewport()->mapToGlobal(clic)), "Modifier critére");
    // The right-clicked item became the current one, for the entries to act on.
    if (item)
        QCOMPARE(arbre()->currentItem(), item);
    QCOMPARE(changements.count(), 0);
    // Closed with Escape: the menu is gone, not kept under the editor.
    QApplication::processEvents();
    QVERIFY(mEditeur->findChildren<QMenu *>().isEmpty());
}

void TstArbreCriteres::menuStatesGovernShortcutsUntilNextMenu()
{
    QTreeWidgetItem *seule = racine()->child(1)->child(0);
    menu(seule);
    // Delete was disabled on that item; the key follows the action.
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    {
        ReponseModale aucune(ReponseModale::cliquer(QMessageBox::Yes), 10);
        touche(racine()->child(0), Qt::Key_Delete);
        QTest::qWait(50);
        QVERIFY(!aucune.aRepondu());
    }
    QCOMPARE(racine()->childCount(), 2);

    // The next menu, on a deletable leaf, enables it again.
    menu(racine()->child(0));
    ReponseModale oui(ReponseModale::cliquer(QMessageBox::Yes));
    touche(racine()->child(0), Qt::Key_Delete);
    QVERIFY(oui.aRepondu());
    QCOMPARE(racine()->childCount(), 1);
    QCOMPARE(changements.count(), 1);
}

void TstArbreCriteres::firstCriterionStartsTheRootGroup()
{
    mEditeur->setQuery(recherche(false));
    QCOMPARE(arbre()->topLevelItemCount(), 0);
    QVERIFY(!ecrit());
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);

    ReponseModale dialogue(remplir({"Prénom", "est égale à", "Anne"}));
    dialogue.setClasse("DialogAjoutModificationCritereRecherche");
    menu(nullptr, "Ajouter critére");
    QVERIFY(dialogue.aRepondu());
    QCOMPARE(dialogue.titre(), "Définition d'un critére");

    QCOMPARE(changements.count(), 1);
    QCOMPARE(arbre()->topLevelItemCount(), 1);
    QCOMPARE(racine()->childCount(), 1);
    QVERIFY(racine()->isExpanded());
    QCOMPARE(racine()->text(0), "La condition suivante est remplie");
    const CritereOperateur *groupe = ecrit();
    QVERIFY(groupe);
    QCOMPARE(groupe->getCriteres().size(), 1);
    const auto *prenom = dynamic_cast<const CritereChaine *>(groupe->getCriteres().first());
    QVERIFY(prenom);
    QCOMPARE(prenom->fieldDescriptor().fieldName(), Fixtures::Prenom);
    QCOMPARE(int(prenom->getCheckRule()), int(CritereChaine::EstEgal));
    QCOMPARE(prenom->getExpression(), "Anne");
    QCOMPARE(racine()->child(0)->text(0), QueryToLanguage::text(prenom));
    QVERIFY(prose().contains("Anne"));
}

void TstArbreCriteres::insertAddsToTheCurrentGroup()
{
    QTreeWidgetItem *ou = racine()->child(1);
    QCOMPARE(ou->text(0), "La condition suivante est remplie");
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    ReponseModale dialogue(remplir({"Adresse", "contient", "Lyon"}));
    touche(ou, Qt::Key_Insert);
    QVERIFY(dialogue.aRepondu());

    QCOMPARE(changements.count(), 1);
    QCOMPARE(ou->childCount(), 2);
    // Appended last, and the group's heading now counts two conditions.
    QCOMPARE(ou->text(0), "Au moins une des conditions suivantes est remplie");
    const CritereOperateur *groupe = dynamic_cast<const CritereOperateur *>(ecrit()->getCriteres().at(1));
    QVERIFY(groupe);
    QCOMPARE(groupe->getCriteres().size(), 2);
    QCOMPARE(dynamic_cast<const CritereChaine *>(groupe->getCriteres().at(1))->getExpression(), "Lyon");
    QCOMPARE(ou->child(1)->text(0), QueryToLanguage::text(groupe->getCriteres().at(1)));
    QVERIFY(prose().contains("Lyon"));
}

void TstArbreCriteres::insertOnALeafOrCancelledAddsNothing_data()
{
    QTest::addColumn<bool>("surFeuille");
    QTest::newRow("on a leaf: no dialog") << true;
    QTest::newRow("cancelled dialog") << false;
}

void TstArbreCriteres::insertOnALeafOrCancelledAddsNothing()
{
    QFETCH(bool, surFeuille);
    const QByteArray avant = Fixtures::ecrire(*mEditeur->query());
    const QString proseAvant = prose();
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    Saisie annulee{"Adresse", "contient", "Lyon"};
    annulee.ok = false;
    ReponseModale dialogue(remplir(annulee), surFeuille ? 10 : 250);
    touche(surFeuille ? racine()->child(0) : racine(), Qt::Key_Insert);
    QCOMPARE(dialogue.aRepondu(), !surFeuille);
    QCOMPARE(changements.count(), 0);
    QCOMPARE(racine()->childCount(), 2);
    QCOMPARE(Fixtures::ecrire(*mEditeur->query()), avant);
    QCOMPARE(prose(), proseAvant);
}

void TstArbreCriteres::addGroupHoldsItsFirstCriterion()
{
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    ReponseModale dialogue(remplir({"Nom", "fini par", "son"}));
    dialogue.setClasse("DialogAjoutModificationCritereRecherche");
    menu(racine(), "Créer et/ou");
    QVERIFY(dialogue.aRepondu());
    QCOMPARE(changements.count(), 1);

    QCOMPARE(racine()->childCount(), 3);
    QTreeWidgetItem *nouveau = racine()->child(2);
    QCOMPARE(nouveau->childCount(), 1);
    QVERIFY(nouveau->isExpanded());
    const auto *groupe = dynamic_cast<const CritereOperateur *>(ecrit()->getCriteres().at(2));
    QVERIFY(groupe);
    QCOMPARE(groupe->getCriteres().size(), 1);
    QCOMPARE(dynamic_cast<const CritereChaine *>(groupe->getCriteres().first())->getExpression(), "son");

    // With the G key, under the inner group.
    ReponseModale encore(remplir({"Prénom", "commence par", "Jo"}));
    touche(racine()->child(1), Qt::Key_G);
    QVERIFY(encore.aRepondu());
    QCOMPARE(changements.count(), 2);
    QCOMPARE(racine()->child(1)->childCount(), 2);
    QCOMPARE(racine()->child(1)->child(1)->childCount(), 1);
}

void TstArbreCriteres::modify_data()
{
    QTest::addColumn<QString>("par");
    QTest::newRow("Return") << "Return";
    QTest::newRow("double-click") << "double-click";
    QTest::newRow("menu") << "menu";
}

void TstArbreCriteres::modify()
{
    QFETCH(QString, par);
    QTreeWidgetItem *nom = racine()->child(0);
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    QString champAffiche, texteAffiche;
    ReponseModale dialogue(remplir({QString(), "contient", "Pont"}, &champAffiche, &texteAffiche));
    dialogue.setClasse("DialogAjoutModificationCritereRecherche");
    if (par == "Return") {
        touche(nom, Qt::Key_Return);
    } else if (par == "double-click") {
        const QPoint centre = arbre()->visualItemRect(nom).center();
        QTest::mouseClick(arbre()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(arbre()->viewport(), Qt::LeftButton, {}, centre);
    } else {
        menu(nom, "Modifier critére");
    }
    QVERIFY(dialogue.aRepondu());
    // The dialog opened on the criterion's field and values.
    QCOMPARE(champAffiche, "Nom");
    QCOMPARE(texteAffiche, "Du");
    QCOMPARE(changements.count(), 1);
    // The tree's clone of the old criterion is gone; the search keeps its own
    // until query(), and the history a copy to put it back.
    QCOMPARE(ChaineComptee::sVivantes, 2);

    QCOMPARE(racine()->childCount(), 2);
    QCOMPARE(racine()->child(0), nom);
    const auto *modifie = dynamic_cast<const CritereChaine *>(ecrit()->getCriteres().first());
    QVERIFY(modifie);
    QCOMPARE(int(modifie->getCheckRule()), int(CritereChaine::Contient));
    QCOMPARE(modifie->getExpression(), "Pont");
    QCOMPARE(nom->text(0), "Le nom contient «\u00A0Pont\u00A0»");
    QVERIFY(prose().contains("contient «\u00A0Pont\u00A0»"));

    // Reopened for an addition, the dialog shows what the modification left.
    QString champ2, texte2;
    Saisie annuler;
    annuler.ok = false;
    ReponseModale ajout(remplir(annuler, &champ2, &texte2));
    ajout.setClasse("DialogAjoutModificationCritereRecherche");
    menu(racine(), "Ajouter critére");
    QVERIFY(ajout.aRepondu());
    QCOMPARE(champ2, "Nom");
    QCOMPARE(texte2, "Pont");
}

void TstArbreCriteres::modifyGroupOrCancelChangesNothing_data()
{
    QTest::addColumn<bool>("groupe");
    QTest::newRow("double-click on a group: no dialog") << true;
    QTest::newRow("cancelled dialog") << false;
}

void TstArbreCriteres::modifyGroupOrCancelChangesNothing()
{
    QFETCH(bool, groupe);
    const QByteArray avant = Fixtures::ecrire(*mEditeur->query());
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    Saisie annulee{QString(), "contient", "Pont"};
    annulee.ok = false;
    ReponseModale dialogue(remplir(annulee), groupe ? 10 : 250);
    QTreeWidgetItem *cible = groupe ? racine()->child(1) : racine()->child(0);
    const QPoint centre = arbre()->visualItemRect(cible).center();
    QTest::mouseClick(arbre()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(arbre()->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(dialogue.aRepondu(), !groupe);
    QCOMPARE(changements.count(), 0);
    QCOMPARE(ChaineComptee::sVivantes, 2); // the search's and the tree's
    QCOMPARE(Fixtures::ecrire(*mEditeur->query()), avant);
}

void TstArbreCriteres::criterionWithoutEditorCanOnlyBeDeleted()
{
    // A stored search that names a field the fields file no longer has: the
    // reader keeps the criterion on a placeholder field.
    auto source = std::unique_ptr<QuerySearch>(recherche());
    QByteArray xml = Fixtures::ecrire(*source);
    const QByteArray uuidNom = Fixtures::champ(*mGestionnaire, Fixtures::Nom).identifiant().toUtf8();
    const int premier = xml.indexOf("<critere");
    QVERIFY(premier > 0);
    const int position = xml.indexOf(uuidNom, premier);
    QVERIFY(position > 0);
    xml.replace(position, uuidNom.size(), "{0badf1e1-0000-4000-8000-000000000001}");
    QString erreur;
    std::unique_ptr<QuerySearch> lue = Fixtures::lireRecherche(xml, *mGestionnaire, &erreur);
    QVERIFY2(lue, qPrintable(erreur));
    mEditeur->setQuery(lue.release());
    const QByteArray avant = Fixtures::ecrire(*mEditeur->query());

    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    ReponseModale message(ReponseModale::cliquer(QMessageBox::Ok));
    touche(racine()->child(0), Qt::Key_Return);
    QCOMPARE(message.reponses(), 1);
    QCOMPARE(message.classe(), "QMessageBox");
    QCOMPARE(message.titre(), "Modification d'un critére");
    QVERIFY2(message.texte().contains("Champ inconnu"), qPrintable(message.texte()));
    QVERIFY(message.texte().contains("peut seulement être supprimé"));
    QCOMPARE(changements.count(), 0);
    QCOMPARE(Fixtures::ecrire(*mEditeur->query()), avant);

    // Deleting it still works.
    ReponseModale oui(ReponseModale::cliquer(QMessageBox::Yes));
    touche(racine()->child(0), Qt::Key_Delete);
    QVERIFY(oui.aRepondu());
    QCOMPARE(racine()->childCount(), 1);
    QCOMPARE(changements.count(), 1);
}

void TstArbreCriteres::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("oui");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TstArbreCriteres::deleteAsksFirst()
{
    QFETCH(bool, oui);
    const QByteArray avant = Fixtures::ecrire(*mEditeur->query());
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    ReponseModale reponse(ReponseModale::cliquer(oui ? QMessageBox::Yes : QMessageBox::No));
    reponse.setClasse("QMessageBox");
    menu(racine()->child(0), "Supprimer critére");
    QCOMPARE(reponse.reponses(), 1);
    QCOMPARE(reponse.titre(), "Suppression d'un critére");
    QCOMPARE(reponse.texte(), "Confirmez-vous la suppression du critére 'Le nom commence par «\u00A0Du\u00A0»'?");
    if (!oui) {
        QCOMPARE(changements.count(), 0);
        QCOMPARE(racine()->childCount(), 2);
        QCOMPARE(ChaineComptee::sVivantes, 2);
        QCOMPARE(Fixtures::ecrire(*mEditeur->query()), avant);
        return;
    }
    QCOMPARE(changements.count(), 1);
    // The tree's went with its item, into the history, which puts it back on undo.
    QCOMPARE(ChaineComptee::sVivantes, 2);
    QCOMPARE(racine()->childCount(), 1);
    QCOMPARE(racine()->text(0), "La condition suivante est remplie");
    QCOMPARE(ecrit()->getCriteres().size(), 1);
    QVERIFY(!prose().contains("«\u00A0Du\u00A0»"));
}

void TstArbreCriteres::lastCriterionOfAGroupStays()
{
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    ReponseModale aucune(ReponseModale::cliquer(QMessageBox::Yes), 10);
    touche(racine()->child(1)->child(0), Qt::Key_Delete);
    QVERIFY(!aucune.aRepondu());
    QCOMPARE(racine()->child(1)->childCount(), 1);
    QCOMPARE(changements.count(), 0);
}

void TstArbreCriteres::deletingTheRootEmptiesTheTree()
{
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    ReponseModale oui(ReponseModale::cliquer(QMessageBox::Yes));
    touche(racine(), Qt::Key_Delete);
    QVERIFY(oui.aRepondu());
    QCOMPARE(changements.count(), 1);
    QCOMPARE(arbre()->topLevelItemCount(), 0);
    // The root group left the tree for the history.
    QCOMPARE(ChaineComptee::sVivantes, 2);
    QVERIFY(!ecrit());
    QVERIFY(!mEditeur->query()->critere());

    // The next criterion starts a new root group.
    ReponseModale dialogue(remplir({"Nom", "commence par", "B"}));
    touche(nullptr, Qt::Key_Insert);
    QVERIFY(dialogue.aRepondu());
    QCOMPARE(arbre()->topLevelItemCount(), 1);
    QCOMPARE(ecrit()->getCriteres().size(), 1);
    QCOMPARE(changements.count(), 2);
}

void TstArbreCriteres::switchAndOr()
{
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    QCOMPARE(ecrit()->getOperateur(), CritereOperateur::Et);
    const QString texteEt = racine()->text(0);
    const QString proseEt = prose();

    touche(racine(), Qt::Key_T);
    QCOMPARE(changements.count(), 1);
    QCOMPARE(ecrit()->getOperateur(), CritereOperateur::Ou);
    QCOMPARE(racine()->text(0), "Au moins une des conditions suivantes est remplie");
    QVERIFY(prose() != proseEt);

    menu(racine(), "Et/Ou");
    QCOMPARE(changements.count(), 2);
    QCOMPARE(ecrit()->getOperateur(), CritereOperateur::Et);
    QCOMPARE(racine()->text(0), texteEt);
    QCOMPARE(prose(), proseEt);

    // On a leaf, T does nothing.
    touche(racine()->child(0), Qt::Key_T);
    QCOMPARE(changements.count(), 2);
}

void TstArbreCriteres::replacedAndDeletedCriteriaAreDestroyedOnce()
{
    QCOMPARE(ChaineComptee::sVivantes, 2); // the search's criterion and the tree's clone

    // query() gives the search a clone of the tree's group in place of its own.
    mEditeur->query();
    QCOMPARE(ChaineComptee::sVivantes, 2);

    // Clearing destroys the tree's criteria and gives the owned search back.
    mEditeur->clear();
    QCOMPARE(arbre()->topLevelItemCount(), 0);
    QCOMPARE(ChaineComptee::sVivantes, 0);

    // So does destroying the editor.
    mEditeur->setQuery(recherche());
    QCOMPARE(ChaineComptee::sVivantes, 2);
    mEditeur.reset();
    QCOMPARE(ChaineComptee::sVivantes, 0);
}

void TstArbreCriteres::withoutFieldManagerNothingHappens()
{
    WidgetEditionRecherche nu;
    std::unique_ptr<QuerySearch> q(recherche());
    nu.loadQuery(*q);
    nu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nu));
    auto *vue = nu.findChild<QTreeWidget *>("mLesFiltres");
    QCOMPARE(vue->topLevelItemCount(), 1);
    QSignalSpy changements(&nu, &WidgetEditionRecherche::sChanged);
    ReponseModale aucune([](QWidget *modal) { modal->close(); }, 10);
    vue->setFocus();
    for (Qt::Key k : {Qt::Key_Insert, Qt::Key_G, Qt::Key_T, Qt::Key_Return, Qt::Key_Delete}) {
        vue->setCurrentItem(vue->topLevelItem(0)->child(0));
        QTest::keyClick(vue, k);
        vue->setCurrentItem(vue->topLevelItem(0));
        QTest::keyClick(vue, k);
    }
    QVERIFY(!aucune.aRepondu());
    QCOMPARE(changements.count(), 0);
    QCOMPARE(vue->topLevelItem(0)->childCount(), 2);
    QVERIFY(nu.findChild<QTextEdit *>("mTeLanguageNaturel")->toPlainText().isEmpty());
}

QTEST_MAIN(TstArbreCriteres)
#include "tst_arbrecriteres.moc"
