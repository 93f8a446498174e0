/*
 * Tests the dialog that creates or edits one search criterion: a combo box lists the fields that
 * have an editor, a stacked widget holds one editor page per field, built the first time it is
 * needed, and critere() builds a new criterion from the page shown. ouvrir builds the dialog for a
 * given manager, and executer runs it modally while a ReponseModale callback acts as the user and
 * rejects the dialog if the steps leave it open. The helpers choose a field with the mouse, pick a
 * string rule, replace text or enter an equal value on the page shown. Tests cover item order,
 * shared presentations, lazy pages, content kept across switches and reopenings, empty text
 * refused, setCritere resetting pages, peutModifier and ownership of the criteria returned.
 */
#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <vudidurodozur/dialogajoutmodificationcritererecherche.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>

#include <QtCore/QTimer>
#include <QtCore/QUuid>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>

#include <functional>
#include <memory>

namespace {

// Expected window title of the dialog, compared exactly.
const QString sTitre = QStringLiteral("Définition d'un critére");
// A field of the test manager whose filtering type no editor handles.
const QString sSansEditeur = QStringLiteral("CODE_INTERNE");

// With no uuid given, each call draws a new random one; tests that depend on identifier order pass
// fixed ones.
FieldDescriptor nouveauChamp(const QString &nom, const QString &presentation, const QString &type,
                             const QUuid &uuid = QUuid::createUuid())
{
    FieldDescriptor d;
    d.setUuid(uuid);
    d.setFieldName(nom);
    d.setPresentation(presentation);
    d.setTypeFiltrage(type);
    return d;
}

} // namespace

class TstDialogAjoutModificationCritereRecherche : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void form();
    void tabOrder();
    void comboListsFieldsWithAnEditorInCodeUnitOrder();
    void sharedPresentationKeepsTheOtherFieldReachable();
    void pagesAreBuiltOnFirstShow();
    void thousandsOfFieldsBuildOnePage();

    void everyFieldGetsItsEditor_data();
    void everyFieldGetsItsEditor();
    void keyboardPicksTheField();
    void editorsKeepTheirContentAcrossSwitches();
    void cancelKeepsWhatWasTyped();
    void reopeningForAnAdditionShowsTheLastModification();
    void invalidTextKeepsTheDialogOpen();
    void okWithoutEditorDoesNothing_data();
    void okWithoutEditorDoesNothing();

    void setCritereResetsEveryEditorThenLoads();
    void setCritereOnAFieldWithoutEditorOnlyResets_data();
    void setCritereOnAFieldWithoutEditorOnlyResets();
    void peutModifier_data();
    void peutModifier();
    void critereBelongsToTheCaller();

private:
    void ouvrir(const GestionnaireChampsRecherches &gestionnaire);
    void montrer();
    int executer(const std::function<void()> &etapes);
    void choisirChamp(const QString &presentation);
    void cliquerOk();
    void choisirRegleChaine(int index);
    void remplacerTexte(const QString &texte);
    void saisirEgal(int valeur);

    // Looked up by object name on each call, so the helpers never hold a stale pointer after
    // mDialogue is replaced.
    QComboBox *combo() const
    {
        return mDialogue->findChild<QComboBox *>(QStringLiteral("mCbSelectionCritere"));
    }
    QStackedWidget *pile() const
    {
        return mDialogue->findChild<QStackedWidget *>(QStringLiteral("mStackedWidget"));
    }
    QDialogButtonBox *boutons() const
    {
        return mDialogue->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    }
    InterfaceDefinitionCritere *page() const
    {
        // Null when the stack is empty or its current widget is not an editor page.
        return dynamic_cast<InterfaceDefinitionCritere *>(pile()->currentWidget());
    }
    // A control of the page shown: several pages may hold controls of the same name.
    template<class T>
    T *controle(const QString &nom) const;

    // Built in the fixtures once per run and shared by most tests.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    // Used only by okWithoutEditorDoesNothing; kept as a member so it lives until cleanup, after
    // the dialog built on it.
    std::unique_ptr<GestionnaireChampsRecherches> mAutreGestionnaire;
    // The dialog keeps the manager it was given, so cleanup destroys it before the managers.
    std::unique_ptr<DialogAjoutModificationCritereRecherche> mDialogue;
    FenetresDeDepart mPrototypes;
};

template<class T>
T *TstDialogAjoutModificationCritereRecherche::controle(const QString &nom) const
{
    // Searched only under the current page, because several pages have controls of the same name.
    QWidget *courante = pile()->currentWidget();
    T *trouve = courante ? courante->findChild<T *>(nom) : nullptr;
    // QVERIFY only works in void functions, so a missing control aborts the whole run rather than
    // returning null to a caller that would dereference it.
    if (!trouve)
        qFatal("no control %s on the page shown", qPrintable(nom));
    return trouve;
}

void TstDialogAjoutModificationCritereRecherche::initTestCase()
{
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    mPrototypes.noter();

    mGestionnaire = Fixtures::gestionnaire();
    // A field whose filtering type no editor handles; form expects the combo box to leave it out,
    // one item short of the manager's field count.
    QVERIFY(mGestionnaire->ajouterChamp(
        nouveauChamp(sSansEditeur, QStringLiteral("Code interne"), QStringLiteral("FILTRAGE_INCONNU"))));
}

void TstDialogAjoutModificationCritereRecherche::cleanup()
{
    // Order matters: the dialog goes first, then the extra manager, then the window check, which
    // would otherwise still see the dialog.
    mDialogue.reset();
    mAutreGestionnaire.reset();
    mPrototypes.verifier();
}

void TstDialogAjoutModificationCritereRecherche::ouvrir(const GestionnaireChampsRecherches &gestionnaire)
{
    // No parent, so the dialog is a top-level window owned by mDialogue alone.
    mDialogue = std::make_unique<DialogAjoutModificationCritereRecherche>(gestionnaire, nullptr);
}

void TstDialogAjoutModificationCritereRecherche::montrer()
{
    mDialogue->show();
    QVERIFY(QTest::qWaitForWindowExposed(mDialogue.get()));
}

// Runs the dialog modally; @p etapes act as the user while it is open.
// Should they leave it open, it is cancelled so that the test never waits.
int TstDialogAjoutModificationCritereRecherche::executer(const std::function<void()> &etapes)
{
    // Raw pointer captured by the callbacks, which run while mDialogue still owns the dialog.
    DialogAjoutModificationCritereRecherche *dialogue = mDialogue.get();
    bool ouvert = false;
    // Any other modal window that opens first is closed without running the steps.
    ReponseModale reponse([&](QWidget *modal) {
        if (modal != dialogue) {
            modal->close();
            return;
        }
        ouvert = true;
        // The steps run only once the dialog is exposed; if they leave it visible, reject makes
        // exec return.
        if (QTest::qWaitForWindowExposed(modal))
            etapes();
        if (dialogue->isVisible())
            dialogue->reject();
    });
    // Should the dialog go unanswered, it is not left open for ever.
    QTimer garde;
    // Guard for the case where the callback never runs: after 30000 ms it rejects the dialog so
    // exec returns.
    garde.setSingleShot(true);
    connect(&garde, &QTimer::timeout, dialogue, [&] {
        // Once the steps have started, the timer leaves the dialog alone, however long they take.
        if (!ouvert)
            dialogue->reject();
    });
    garde.start(30000);
    const int resultat = dialogue->exec();
    // qFail records the failure at this place, since no QVERIFY covers it.
    if (!ouvert)
        QTest::qFail("the dialog was never shown", __FILE__, __LINE__);
    return resultat;
}

// As a user does with the mouse: opens the list and clicks the item.
void TstDialogAjoutModificationCritereRecherche::choisirChamp(const QString &presentation)
{
    QComboBox *liste = combo();
    // Exact and case-sensitive, so "Zebre" does not stand for "Zèbre".
    const int index = liste->findText(presentation, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(presentation));
    // The popup is opened and waited for as a real window before the click.
    liste->showPopup();
    QAbstractItemView *vue = liste->view();
    QVERIFY(QTest::qWaitForWindowExposed(vue->window()));
    const QModelIndex element = liste->model()->index(index, 0);
    // In a long list the item may lie outside the visible area, so the view scrolls to it first.
    vue->scrollTo(element);
    const QPoint centre = vue->visualRect(element).center();
    // The pointer is moved onto the item first, as a user's hover would be.
    QTest::mouseMove(vue->viewport(), centre);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    // The click must both close the popup and change the current index.
    QVERIFY(!vue->window()->isVisible());
    QCOMPARE(liste->currentIndex(), index);
}

void TstDialogAjoutModificationCritereRecherche::cliquerOk()
{
    QTest::mouseClick(boutons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void TstDialogAjoutModificationCritereRecherche::choisirRegleChaine(int index)
{
    // Home selects rule 0, then one Down per step; for index 5 that is Home and five Downs.
    auto *regle = controle<QComboBox>(QStringLiteral("mCbOperateur"));
    regle->setFocus();
    QTest::keyClick(regle, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(regle, Qt::Key_Down);
    QCOMPARE(regle->currentIndex(), index);
}

void TstDialogAjoutModificationCritereRecherche::remplacerTexte(const QString &texte)
{
    auto *ligne = controle<QLineEdit>(QStringLiteral("mLeValeurRechercheNom"));
    ligne->setFocus();
    // Ctrl+A then Delete empties the line edit, so taper types into an empty field.
    QTest::keyClick(ligne, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ligne, Qt::Key_Delete);
    taper(ligne, texte);
    QCOMPARE(ligne->text(), texte);
}

void TstDialogAjoutModificationCritereRecherche::saisirEgal(int valeur)
{
    // The equal radio button has to be checked before its spin box value counts.
    cliquerIndicateur(controle<QRadioButton>(QStringLiteral("mRbEqual")));
    auto *boite = controle<QSpinBox>(QStringLiteral("mSbEqual"));
    // Ctrl+A selects the current value so the digits typed replace it rather than add to it.
    QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(boite, QString::number(valeur));
    QCOMPARE(boite->value(), valeur);
}

void TstDialogAjoutModificationCritereRecherche::form()
{
    ouvrir(*mGestionnaire);
    QCOMPARE(mDialogue->windowTitle(), sTitre);
    QCOMPARE(mDialogue->objectName(), "DialogAjoutModificationCritereRecherche");

    QVERIFY(combo());
    QVERIFY(!combo()->isEditable());
    QCOMPARE(combo()->insertPolicy(), QComboBox::InsertAlphabetically);
    // Every field of the manager but the one without an editor.
    QCOMPARE(combo()->count(), mGestionnaire->getLesDescripteursChamps().size() - 1);
    // The field without an editor has no item.
    QCOMPARE(combo()->findText(QStringLiteral("Code interne")), -1);
    QCOMPARE(combo()->currentIndex(), 0);

    QVERIFY(boutons());
    QCOMPARE(boutons()->orientation(), Qt::Horizontal);
    QCOMPARE(boutons()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // The form's own page is never one of the pages.
    QVERIFY(pile());
    // The form may carry a child named "page"; it must never be one of the stack's pages nor be
    // visible.
    auto *pageFormulaire = pile()->findChild<QWidget *>(QStringLiteral("page"));
    if (pageFormulaire)
        QCOMPARE(pile()->indexOf(pageFormulaire), -1);
    QVERIFY(page());

    montrer();
    QVERIFY(!pageFormulaire || !pageFormulaire->isVisible());
    QVERIFY(page()->isVisible());
}

// Tab from the field combo box goes straight to the button box, as the check below requires.
void TstDialogAjoutModificationCritereRecherche::tabOrder()
{
    ouvrir(*mGestionnaire);
    montrer();
    mDialogue->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mDialogue.get()));
    combo()->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), combo());
    QTest::keyClick(combo(), Qt::Key_Tab);
    QWidget *suivant = QApplication::focusWidget();
    QVERIFY(suivant);
    QVERIFY2(boutons()->isAncestorOf(suivant), qPrintable(suivant->objectName()));
}

void TstDialogAjoutModificationCritereRecherche::comboListsFieldsWithAnEditorInCodeUnitOrder()
{
    GestionnaireChampsRecherches g;
    const QString chaine = QStringLiteral("FILTRAGE_CHAINE");
    const FieldDescriptor *zebreAccent = g.ajouterChamp(nouveauChamp("Z1", QStringLiteral("Zèbre"), chaine));
    const FieldDescriptor *abc = g.ajouterChamp(nouveauChamp("A1", "abc", QStringLiteral("FILTRAGE_ENTIER")));
    const FieldDescriptor *age = g.ajouterChamp(nouveauChamp("A2", QStringLiteral("Âge"), "FILTRAGE_DATE"));
    const FieldDescriptor *zebre = g.ajouterChamp(nouveauChamp("Z2", "Zebre", "FILTRAGE_BOOLEEN"));
    const FieldDescriptor *bob = g.ajouterChamp(nouveauChamp("B1", "Bob", "FILTRAGE_TIME"));
    // No editor: no item.
    QVERIFY(g.ajouterChamp(nouveauChamp("I1", "Inconnu", "FILTRAGE_INCONNU")));
    // This field and the two below are excluded as well: eight fields are added and five items are
    // expected.
    QVERIFY(g.ajouterChamp(nouveauChamp("E1", "Couleur", "FILTRAGE_ENUM(Couleur)")));
    QVERIFY(g.ajouterChamp(nouveauChamp("V1", "Vide", QString())));

    ouvrir(g);
    // Items sorted by UTF-16 code unit: "Bob" (B) before "Zebre" (Z), "Zebre" before "Zèbre" since
    // e comes before è, then "abc", as lower case follows upper case, and "Âge" last, since Â
    // comes after every ASCII letter.
    const QList<const FieldDescriptor *> attendus = {bob, zebre, zebreAccent, abc, age};
    QCOMPARE(combo()->count(), attendus.size());
    for (int i = 0; i < attendus.size(); ++i) {
        QCOMPARE(combo()->itemText(i), attendus.at(i)->presentation());
        // Item data is the uuid as a QString, not a QUuid.
        const QVariant donnee = combo()->itemData(i, Qt::UserRole);
        QCOMPARE(donnee.metaType(), QMetaType::fromType<QString>());
        QCOMPARE(donnee.toString(), attendus.at(i)->getUuid().toString());
        QVERIFY(combo()->itemIcon(i).isNull());
    }
    // Page and combo box agree from the start.
    QCOMPARE(combo()->currentIndex(), 0);
    QVERIFY(page());
    // At construction the page shown is the first item's field.
    QCOMPARE(&page()->descripteur(), bob);
}

void TstDialogAjoutModificationCritereRecherche::sharedPresentationKeepsTheOtherFieldReachable()
{
    GestionnaireChampsRecherches g;
    const QString chaine = QStringLiteral("FILTRAGE_CHAINE");
    // The field last by name has the smaller identifier and is added first.
    const FieldDescriptor *second = g.ajouterChamp(nouveauChamp(
        "DOUBLON_B", "Doublon", chaine, QUuid::fromString(u"{00000000-0000-4000-8000-000000000001}")));
    // The field first by name has the larger identifier and is added second.
    const FieldDescriptor *premier = g.ajouterChamp(nouveauChamp(
        "DOUBLON_A", "Doublon", chaine, QUuid::fromString(u"{00000000-0000-4000-8000-000000000002}")));
    QVERIFY(g.ajouterChamp(nouveauChamp("AUTRE", "Autre", chaine)));
    QVERIFY(premier && second);

    ouvrir(g);
    // "Autre" and a single "Doublon" item: two fields sharing one presentation give one item.
    QCOMPARE(combo()->count(), 2);
    QCOMPARE(combo()->itemText(1), "Doublon");
    // The shared item holds the uuid of the field added first, the one with the smaller
    // identifier.
    QCOMPARE(combo()->itemData(1).toString(), second->getUuid().toString());

    CritereChaine modifie(premier);
    modifie.setCheckRule(CritereChaine::Contient);
    modifie.setExpression(QStringLiteral("x"));
    QVERIFY(mDialogue->peutModifier(modifie));
    mDialogue->setCritere(modifie);
    // No item holds premier's uuid, so the combo box shows no selection while the page is
    // premier's.
    QCOMPARE(combo()->currentIndex(), -1);
    QVERIFY(page());
    QCOMPARE(&page()->descripteur(), premier);

    const int resultat = executer([&] {
        QCOMPARE(controle<QLineEdit>(QStringLiteral("mLeValeurRechercheNom"))->text(), "x");
        remplacerTexte(QStringLiteral("y"));
        cliquerOk();
    });
    QCOMPARE(resultat, int(QDialog::Accepted));
    // critere() returns a new criterion that the caller owns.
    std::unique_ptr<CritereRecherche> critere(mDialogue->critere());
    auto *texte = dynamic_cast<CritereChaine *>(critere.get());
    QVERIFY(texte);
    QCOMPARE(&texte->fieldDescriptor(), premier);
    QCOMPARE(texte->getExpression(), "y");

    // The shared item leads to the other field.
    montrer();
    // Choosing the shared item from the list leads to the field the item holds, not the one being
    // edited.
    choisirChamp(QStringLiteral("Doublon"));
    QCOMPARE(&page()->descripteur(), second);
}

void TstDialogAjoutModificationCritereRecherche::pagesAreBuiltOnFirstShow()
{
    ouvrir(*mGestionnaire);
    // Only the page of the first item exists before anything is shown or chosen.
    QCOMPARE(pile()->count(), 1);
    InterfaceDefinitionCritere *premiere = page();
    QVERIFY(premiere);
    QCOMPARE(combo()->currentText(), "Abonnement actif");
    QCOMPARE(&premiere->descripteur(), &Fixtures::champ(*mGestionnaire, Fixtures::AbonnementActif));

    montrer();
    // Choosing a new field adds its page; going back to a field reuses the page already built.
    choisirChamp(QStringLiteral("Visites"));
    QCOMPARE(pile()->count(), 2);
    QCOMPARE(&page()->descripteur(), &Fixtures::champ(*mGestionnaire, Fixtures::Visites));

    choisirChamp(QStringLiteral("Abonnement actif"));
    QCOMPARE(pile()->count(), 2);
    QCOMPARE(page(), premiere);

    // setCritere also builds a page when its field has none yet.
    CritereChaine nom(&Fixtures::champ(*mGestionnaire, Fixtures::Nom));
    mDialogue->setCritere(nom);
    QCOMPARE(pile()->count(), 3);
    QCOMPARE(combo()->currentText(), "Nom");
    QCOMPARE(&page()->descripteur(), &Fixtures::champ(*mGestionnaire, Fixtures::Nom));

    // A criterion on a field that already has a page reuses it.
    CritereBooleen actif(&Fixtures::champ(*mGestionnaire, Fixtures::AbonnementActif));
    mDialogue->setCritere(actif);
    QCOMPARE(pile()->count(), 3);
    QCOMPARE(page(), premiere);
}

// Even with 2000 fields, only the pages actually shown are built.
void TstDialogAjoutModificationCritereRecherche::thousandsOfFieldsBuildOnePage()
{
    GestionnaireChampsRecherches g;
    const QStringList types = {"FILTRAGE_CHAINE", "FILTRAGE_ENTIER", "FILTRAGE_DATE", "FILTRAGE_ENUM"};
    const FieldDescriptor *cible = nullptr;
    for (int i = 0; i < 2000; ++i) {
        // Zero-padded to four digits, so "Champ 0007" sorts before "Champ 0010" and text order
        // matches numeric order.
        const QString numero = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        const FieldDescriptor *champ = g.ajouterChamp(nouveauChamp(
            QStringLiteral("CHAMP_") + numero, QStringLiteral("Champ ") + numero, types.at(i % 4)));
        QVERIFY(champ);
        // Field 1234 has type index 1234 % 4 = 2, "FILTRAGE_DATE".
        if (i == 1234)
            cible = champ;
    }

    ouvrir(g);
    QCOMPARE(combo()->count(), 2000);
    QCOMPARE(pile()->count(), 1);
    QCOMPARE(combo()->currentText(), "Champ 0000");
    QCOMPARE(page()->descripteur().fieldName(), "CHAMP_0000");

    // Loading the field's own criterion builds its page, bringing the count to two.
    std::unique_ptr<CritereRecherche> critere(cible->critereRecherche());
    mDialogue->setCritere(*critere);
    QCOMPARE(pile()->count(), 2);
    QCOMPARE(combo()->currentText(), "Champ 1234");
    QCOMPARE(&page()->descripteur(), cible);
}

// Each row gives the field, the object name of the page expected and what Fixtures::sorte reports
// for the result.
void TstDialogAjoutModificationCritereRecherche::everyFieldGetsItsEditor_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("editeur");
    QTest::addColumn<QString>("sorte");

    QTest::newRow("Nom") << Fixtures::Nom << "WidgetCritereChaine" << "chaine";
    QTest::newRow("Prénom") << Fixtures::Prenom << "WidgetCritereChaine" << "chaine";
    QTest::newRow("Adresse") << Fixtures::Adresse << "WidgetCritereChaine" << "chaine";
    QTest::newRow("Sexe") << Fixtures::Sexe << "WidgetCritereEnum" << "enum";
    QTest::newRow("Date de naissance") << Fixtures::DateNaissance << "WidgetCritereDate" << "date";
    QTest::newRow("Date derniére visite") << Fixtures::DerniereVisite << "WidgetCritereDate" << "date";
    QTest::newRow("Visites") << Fixtures::Visites << "WidgetCritereEntier" << "entier";
    QTest::newRow("Type d'abonnement") << Fixtures::TypeAbonnement << "WidgetCritereEnum" << "enum";
    // Days and months use the enumeration editor but give different sorts of criteria.
    QTest::newRow("Jour de visite") << Fixtures::JourVisite << "WidgetCritereEnum" << "jours";
    QTest::newRow("Mois d'inscription") << Fixtures::MoisInscription << "WidgetCritereEnum" << "mois";
    QTest::newRow("Heure d'arrivée") << Fixtures::HeureArrivee << "WidgetCritereTime" << "heure";
    QTest::newRow("Abonnement actif") << Fixtures::AbonnementActif << "WidgetCritereBooleen" << "booleen";
}

void TstDialogAjoutModificationCritereRecherche::everyFieldGetsItsEditor()
{
    QFETCH(QString, nom);
    QFETCH(QString, editeur);
    QFETCH(QString, sorte);

    const FieldDescriptor &champ = Fixtures::champ(*mGestionnaire, nom);
    ouvrir(*mGestionnaire);
    const int resultat = executer([&] {
        choisirChamp(champ.presentation());
        QVERIFY(page());
        QCOMPARE(page()->objectName(), editeur);
        QCOMPARE(&page()->descripteur(), &champ);
        QCOMPARE(combo()->currentData(Qt::UserRole).toString(), champ.getUuid().toString());
        if (editeur == QLatin1String("WidgetCritereEnum")) {
            // An enumeration needs one value: the first line, checked with the space bar.
            auto *liste = controle<QListWidget>(QStringLiteral("mListWidget"));
            // Space on the viewport toggles the check of the current row, row 0 here.
            liste->setFocus();
            liste->setCurrentRow(0);
            QTest::keyClick(liste->viewport(), Qt::Key_Space);
            QCOMPARE(liste->item(0)->checkState(), Qt::Checked);
        }
        cliquerOk();
    });
    QCOMPARE(resultat, int(QDialog::Accepted));

    std::unique_ptr<CritereRecherche> critere(mDialogue->critere());
    QCOMPARE(Fixtures::sorte(critere.get()), sorte);
    QCOMPARE(&critere->fieldDescriptor(), &champ);
    // Exactly one value checked, the one ticked above.
    if (auto *valeurs = dynamic_cast<CritereEnum *>(critere.get()))
        QCOMPARE(valeurs->activatedValues().size(), 1);
}

// End goes to the last item, Home to the first; the page follows each change of the combo box.
void TstDialogAjoutModificationCritereRecherche::keyboardPicksTheField()
{
    ouvrir(*mGestionnaire);
    const int resultat = executer([&] {
        QComboBox *liste = combo();
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_End);
        QCOMPARE(liste->currentText(), "Visites");
        QCOMPARE(page()->objectName(), "WidgetCritereEntier");
        QTest::keyClick(liste, Qt::Key_Home);
        QCOMPARE(liste->currentText(), "Abonnement actif");
        QCOMPARE(page()->objectName(), "WidgetCritereBooleen");
        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(liste->currentText(), "Adresse");
        QCOMPARE(&page()->descripteur(), &Fixtures::champ(*mGestionnaire, Fixtures::Adresse));
        // Typing the start of a name.
        QTest::keyClicks(liste, "Mo");
        // Typing "Mo" jumps to the first item starting with those letters.
        QCOMPARE(liste->currentText(), "Mois d'inscription");
        QCOMPARE(&page()->descripteur(), &Fixtures::champ(*mGestionnaire, Fixtures::MoisInscription));
        QTest::keyClick(liste, Qt::Key_Up);
        QCOMPARE(liste->currentText(), "Jour de visite");
        QCOMPARE(&page()->descripteur(), &Fixtures::champ(*mGestionnaire, Fixtures::JourVisite));
        // Back down to "Mois d'inscription", whose row 2 is then checked.
        QTest::keyClick(liste, Qt::Key_Down);
        auto *ligneListe = controle<QListWidget>(QStringLiteral("mListWidget"));
        ligneListe->setFocus();
        ligneListe->setCurrentRow(2);
        QTest::keyClick(ligneListe->viewport(), Qt::Key_Space);
        cliquerOk();
    });
    QCOMPARE(resultat, int(QDialog::Accepted));
    std::unique_ptr<CritereRecherche> critere(mDialogue->critere());
    QCOMPARE(Fixtures::sorte(critere.get()), "mois");
    QCOMPARE(&critere->fieldDescriptor(), &Fixtures::champ(*mGestionnaire, Fixtures::MoisInscription));
    QCOMPARE(static_cast<CritereEnum *>(critere.get())->activatedValues().size(), 1);
}

void TstDialogAjoutModificationCritereRecherche::editorsKeepTheirContentAcrossSwitches()
{
    ouvrir(*mGestionnaire);
    const int resultat = executer([&] {
        choisirChamp(QStringLiteral("Nom"));
        // Rule index 5 is CritereChaine::Contient, as the end of this test checks.
        choisirRegleChaine(5);
        remplacerTexte(QStringLiteral("Dupont"));
        choisirChamp(QStringLiteral("Visites"));
        saisirEgal(12);
        choisirChamp(QStringLiteral("Abonnement actif"));
        cliquerIndicateur(controle<QRadioButton>(QStringLiteral("mRbNON")));

        choisirChamp(QStringLiteral("Nom"));
        QCOMPARE(controle<QComboBox>(QStringLiteral("mCbOperateur"))->currentIndex(), 5);
        QCOMPARE(controle<QLineEdit>(QStringLiteral("mLeValeurRechercheNom"))->text(), "Dupont");
        choisirChamp(QStringLiteral("Abonnement actif"));
        QVERIFY(controle<QRadioButton>(QStringLiteral("mRbNON"))->isChecked());
        choisirChamp(QStringLiteral("Visites"));
        QVERIFY(controle<QRadioButton>(QStringLiteral("mRbEqual"))->isChecked());
        QCOMPARE(controle<QSpinBox>(QStringLiteral("mSbEqual"))->value(), 12);
        cliquerOk();
    });
    QCOMPARE(resultat, int(QDialog::Accepted));

    std::unique_ptr<CritereRecherche> critere(mDialogue->critere());
    auto *entier = dynamic_cast<CritereEntier *>(critere.get());
    QVERIFY(entier);
    QCOMPARE(&entier->fieldDescriptor(), &Fixtures::champ(*mGestionnaire, Fixtures::Visites));
    // Only the right bound is set: equal to 12, with no left bound.
    QCOMPARE(entier->operateurG(), CritereRange::AucuneBorne);
    QCOMPARE(entier->operateurD(), CritereRange::Egal);
    QCOMPARE(entier->valeurD().toInt(), 12);

    // Still there when the dialog opens again for another criterion.
    const int encore = executer([&] {
        // The Nom page still holds the earlier text in a second run of the same dialog.
        choisirChamp(QStringLiteral("Nom"));
        QCOMPARE(controle<QLineEdit>(QStringLiteral("mLeValeurRechercheNom"))->text(), "Dupont");
        cliquerOk();
    });
    QCOMPARE(encore, int(QDialog::Accepted));
    critere.reset(mDialogue->critere());
    auto *texte = dynamic_cast<CritereChaine *>(critere.get());
    QVERIFY(texte);
    QCOMPARE(&texte->fieldDescriptor(), &Fixtures::champ(*mGestionnaire, Fixtures::Nom));
    QCOMPARE(texte->getCheckRule(), CritereChaine::Contient);
    QCOMPARE(texte->getExpression(), "Dupont");
}

void TstDialogAjoutModificationCritereRecherche::cancelKeepsWhatWasTyped()
{
    ouvrir(*mGestionnaire);
    const int annule = executer([&] {
        choisirChamp(QStringLiteral("Visites"));
        saisirEgal(3);
        // Cancel hides the dialog without destroying it, so its pages keep their content.
        QTest::mouseClick(boutons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QCOMPARE(annule, int(QDialog::Rejected));
    QVERIFY(!mDialogue->isVisible());

    // The dialog opens again as it was left.
    const int resultat = executer([&] {
        // Reopened as it was left: same field and the value 3 still typed.
        QCOMPARE(combo()->currentText(), "Visites");
        QCOMPARE(&page()->descripteur(), &Fixtures::champ(*mGestionnaire, Fixtures::Visites));
        QCOMPARE(controle<QSpinBox>(QStringLiteral("mSbEqual"))->value(), 3);
        cliquerOk();
    });
    QCOMPARE(resultat, int(QDialog::Accepted));
    std::unique_ptr<CritereRecherche> critere(mDialogue->critere());
    auto *entier = dynamic_cast<CritereEntier *>(critere.get());
    QVERIFY(entier);
    QCOMPARE(entier->operateurD(), CritereRange::Egal);
    QCOMPARE(entier->valeurD().toInt(), 3);
}

void TstDialogAjoutModificationCritereRecherche::reopeningForAnAdditionShowsTheLastModification()
{
    const FieldDescriptor &adresse = Fixtures::champ(*mGestionnaire, Fixtures::Adresse);
    ouvrir(*mGestionnaire);

    // An addition on another field first.
    QCOMPARE(executer([&] {
                 // This addition leaves the Nom page on "Martin".
                 choisirChamp(QStringLiteral("Nom"));
                 remplacerTexte(QStringLiteral("Martin"));
                 cliquerOk();
             }),
             int(QDialog::Accepted));

    // Then a modification.
    CritereChaine existant(&adresse);
    // Rule CommencePar shows as index 3 in the rule combo box.
    existant.setCheckRule(CritereChaine::CommencePar);
    existant.setExpression(QStringLiteral("rue"));
    mDialogue->setCritere(existant);
    const int modification = executer([&] {
        QCOMPARE(combo()->currentText(), "Adresse");
        QCOMPARE(controle<QComboBox>(QStringLiteral("mCbOperateur"))->currentIndex(), 3);
        QCOMPARE(controle<QLineEdit>(QStringLiteral("mLeValeurRechercheNom"))->text(), "rue");
        remplacerTexte(QStringLiteral("allée"));
        cliquerOk();
    });
    QCOMPARE(modification, int(QDialog::Accepted));
    std::unique_ptr<CritereRecherche> modifie(mDialogue->critere());
    // The modified criterion is a new object; the caller's keeps "rue".
    QCOMPARE(static_cast<CritereChaine *>(modifie.get())->getExpression(), "allée");
    // The caller's criterion is only read.
    QCOMPARE(existant.getExpression(), "rue");

    // The next addition opens on the modification, not on the earlier addition.
    const int ajout = executer([&] {
        // The next run opens on the field of the last modification, with its text as edited.
        QCOMPARE(combo()->currentText(), "Adresse");
        QCOMPARE(&page()->descripteur(), &adresse);
        QCOMPARE(controle<QComboBox>(QStringLiteral("mCbOperateur"))->currentIndex(), 3);
        QCOMPARE(controle<QLineEdit>(QStringLiteral("mLeValeurRechercheNom"))->text(), "allée");
        cliquerOk();
    });
    QCOMPARE(ajout, int(QDialog::Accepted));
    std::unique_ptr<CritereRecherche> ajoute(mDialogue->critere());
    auto *texte = dynamic_cast<CritereChaine *>(ajoute.get());
    QVERIFY(texte);
    QCOMPARE(&texte->fieldDescriptor(), &adresse);
    QCOMPARE(texte->getCheckRule(), CritereChaine::CommencePar);
    QCOMPARE(texte->getExpression(), "allée");
    // Inversion was never set, so it stays off.
    QVERIFY(!texte->getInversion());
}

void TstDialogAjoutModificationCritereRecherche::invalidTextKeepsTheDialogOpen()
{
    ouvrir(*mGestionnaire);
    bool toujoursOuvert = false;
    const int resultat = executer([&] {
        choisirChamp(QStringLiteral("Prénom"));
        // The index equals the enum value; EstEgal shows as index 1 below.
        choisirRegleChaine(int(CritereChaine::EstEgal));
        for (int appui = 1; appui <= 2; ++appui) {
            ReponseModale avertissement(ReponseModale::cliquer(QMessageBox::Ok));
            // A second warning for the same press would be answered and counted.
            avertissement.setRepeter(true);
            // With the text empty, Ok raises one warning and the dialog stays open; this holds on
            // both presses.
            cliquerOk();
            QCOMPARE(avertissement.reponses(), 1);
            QCOMPARE(avertissement.classe(), "QMessageBox");
            QCOMPARE(avertissement.titre(), "Critére chaine");
            QCOMPARE(avertissement.texte(), "Le texte doit être défini");
            QVERIFY(mDialogue->isVisible());
        }
        toujoursOuvert = true;
        // The refusal keeps what the user entered.
        QCOMPARE(combo()->currentText(), "Prénom");
        // The refusal left the chosen field and rule as they were.
        QCOMPARE(controle<QComboBox>(QStringLiteral("mCbOperateur"))->currentIndex(), 1);
        remplacerTexte(QStringLiteral("Chloé"));
        // Any modal window opening now would be closed and counted; none is expected once the text
        // is valid.
        ReponseModale aucun([](QWidget *modal) { modal->close(); });
        cliquerOk();
        QVERIFY(!aucun.aRepondu());
    });
    QVERIFY(toujoursOuvert);
    QCOMPARE(resultat, int(QDialog::Accepted));
    std::unique_ptr<CritereRecherche> critere(mDialogue->critere());
    auto *texte = dynamic_cast<CritereChaine *>(critere.get());
    QVERIFY(texte);
    QCOMPARE(&texte->fieldDescriptor(), &Fixtures::champ(*mGestionnaire, Fixtures::Prenom));
    QCOMPARE(texte->getCheckRule(), CritereChaine::EstEgal);
    QCOMPARE(texte->getExpression(), "Chloé");
}

// An empty manager, and a manager whose only field has no editor: both give an empty combo box and
// no page.
void TstDialogAjoutModificationCritereRecherche::okWithoutEditorDoesNothing_data()
{
    QTest::addColumn<bool>("avecChamp");
    QTest::newRow("aucun champ") << false;
    QTest::newRow("aucun champ avec éditeur") << true;
}

void TstDialogAjoutModificationCritereRecherche::okWithoutEditorDoesNothing()
{
    QFETCH(bool, avecChamp);

    mAutreGestionnaire = std::make_unique<GestionnaireChampsRecherches>();
    if (avecChamp)
        QVERIFY(mAutreGestionnaire->ajouterChamp(nouveauChamp("X", "X", "FILTRAGE_INCONNU")));
    ouvrir(*mAutreGestionnaire);
    QCOMPARE(combo()->count(), 0);
    QCOMPARE(pile()->count(), 0);
    // With no page, critere() returns null.
    QVERIFY(!mDialogue->critere());

    bool resteOuvert = false;
    const int resultat = executer([&] {
        // Ok must open no window, which this answer would close and count.
        ReponseModale aucun([](QWidget *modal) { modal->close(); }, 5);
        cliquerOk();
        // Lets any queued close or accept be processed before visibility is read.
        QCoreApplication::processEvents();
        resteOuvert = mDialogue->isVisible();
        QVERIFY(!aucun.aRepondu());
        QTest::mouseClick(boutons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    // Ok did not close the dialog, so only Cancel ends it, with Rejected.
    QVERIFY(resteOuvert);
    QCOMPARE(resultat, int(QDialog::Rejected));
    QVERIFY(!mDialogue->critere());
}

void TstDialogAjoutModificationCritereRecherche::setCritereResetsEveryEditorThenLoads()
{
    const FieldDescriptor &prenom = Fixtures::champ(*mGestionnaire, Fixtures::Prenom);
    ouvrir(*mGestionnaire);
    montrer();
    // Three pages are edited here so the reset of each can be checked after setCritere.
    choisirChamp(QStringLiteral("Nom"));
    remplacerTexte(QStringLiteral("Dupont"));
    QWidget *pageNom = pile()->currentWidget();
    choisirChamp(QStringLiteral("Visites"));
    saisirEgal(7);
    QWidget *pageVisites = pile()->currentWidget();
    choisirChamp(QStringLiteral("Abonnement actif"));
    cliquerIndicateur(controle<QRadioButton>(QStringLiteral("mRbNON")));
    QWidget *pageActif = pile()->currentWidget();

    CritereChaine existant(&prenom);
    existant.setCheckRule(CritereChaine::Contient);
    existant.setExpression(QStringLiteral("Jean"));
    existant.setInversion(true);
    mDialogue->setCritere(existant);

    QCOMPARE(combo()->currentText(), "Prénom");
    QCOMPARE(combo()->currentData().toString(), prenom.getUuid().toString());
    QCOMPARE(&page()->descripteur(), &prenom);
    // Contient shows as rule index 5.
    QCOMPARE(controle<QComboBox>(QStringLiteral("mCbOperateur"))->currentIndex(), 5);
    QCOMPARE(controle<QLineEdit>(QStringLiteral("mLeValeurRechercheNom"))->text(), "Jean");
    QVERIFY(controle<QCheckBox>(QStringLiteral("mCbInversion"))->isChecked());

    // Every other editor is back to its defaults.
    QVERIFY(pageNom->findChild<QLineEdit *>(QStringLiteral("mLeValeurRechercheNom"))->text().isEmpty());
    // After setCritere every other page is back to its defaults: empty text, 0 and OUI.
    QCOMPARE(pageVisites->findChild<QSpinBox *>(QStringLiteral("mSbEqual"))->value(), 0);
    QVERIFY(pageActif->findChild<QRadioButton *>(QStringLiteral("mRbOUI"))->isChecked());

    std::unique_ptr<CritereRecherche> critere(mDialogue->critere());
    auto *texte = dynamic_cast<CritereChaine *>(critere.get());
    QVERIFY(texte);
    // critere() builds a new criterion, never the one passed to setCritere.
    QVERIFY(texte != &existant);
    QCOMPARE(&texte->fieldDescriptor(), &prenom);
    QCOMPARE(texte->getCheckRule(), CritereChaine::Contient);
    QCOMPARE(texte->getExpression(), "Jean");
    QVERIFY(texte->getInversion());

    // Loading a criterion of the field already shown resets it too.
    remplacerTexte(QStringLiteral("Paul"));
    // A criterion with default values on the same field clears the page: rule 0, empty text, no
    // inversion.
    CritereChaine autre(&prenom);
    mDialogue->setCritere(autre);
    QCOMPARE(combo()->currentText(), "Prénom");
    QCOMPARE(controle<QComboBox>(QStringLiteral("mCbOperateur"))->currentIndex(), 0);
    QVERIFY(controle<QLineEdit>(QStringLiteral("mLeValeurRechercheNom"))->text().isEmpty());
    QVERIFY(!controle<QCheckBox>(QStringLiteral("mCbInversion"))->isChecked());
}

void TstDialogAjoutModificationCritereRecherche::setCritereOnAFieldWithoutEditorOnlyResets_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("champ remplacé") << "substitut";
    QTest::newRow("type sans éditeur") << "sansEditeur";
    QTest::newRow("champ d'ailleurs") << "ailleurs";
    QTest::newRow("critère sans champ") << "sansChamp";
}

void TstDialogAjoutModificationCritereRecherche::setCritereOnAFieldWithoutEditorOnlyResets()
{
    QFETCH(QString, cas);

    // A descriptor that the manager does not own, with the same presentation as its Nom field.
    const FieldDescriptor ailleurs = nouveauChamp(
        "NOM", "Nom", "FILTRAGE_CHAINE", QUuid::fromString(u"{7a000000-0000-4000-8000-000000000001}"));
    const FieldDescriptor *champ = nullptr;
    if (cas == QLatin1String("substitut"))
        champ = mGestionnaire->substitut(QUuid::fromString(u"{7a000000-0000-4000-8000-000000000002}"),
                                         QStringLiteral("FILTRAGE_CHAINE"), QStringLiteral("ANCIEN_NOM"));
    else if (cas == QLatin1String("sansEditeur"))
        champ = &Fixtures::champ(*mGestionnaire, sSansEditeur);
    else if (cas == QLatin1String("ailleurs"))
        champ = &ailleurs;
    // Every case but sansChamp must have produced a descriptor.
    QVERIFY(champ || cas == QLatin1String("sansChamp"));
    CritereChaine critere(champ);
    critere.setCheckRule(CritereChaine::EstEgal);
    critere.setExpression(QStringLiteral("Durand"));

    ouvrir(*mGestionnaire);
    montrer();
    choisirChamp(QStringLiteral("Visites"));
    saisirEgal(9);
    QWidget *pageVisites = pile()->currentWidget();
    choisirChamp(QStringLiteral("Nom"));
    remplacerTexte(QStringLiteral("Dupont"));
    QWidget *pageNom = pile()->currentWidget();
    const int pages = pile()->count();

    // None of these fields can be edited, yet setCritere still resets every page, keeps the page
    // shown and builds no new page.
    QVERIFY(!mDialogue->peutModifier(critere));
    mDialogue->setCritere(critere);
    QCOMPARE(combo()->currentText(), "Nom");
    QCOMPARE(pile()->currentWidget(), pageNom);
    QCOMPARE(pile()->count(), pages);
    QVERIFY(pageNom->findChild<QLineEdit *>(QStringLiteral("mLeValeurRechercheNom"))->text().isEmpty());
    QCOMPARE(pageVisites->findChild<QSpinBox *>(QStringLiteral("mSbEqual"))->value(), 0);

    std::unique_ptr<CritereRecherche> construit(mDialogue->critere());
    QVERIFY(construit);
    // critere() then builds from the page still shown, Nom, with its text cleared.
    QCOMPARE(&construit->fieldDescriptor(), &Fixtures::champ(*mGestionnaire, Fixtures::Nom));
    QVERIFY(static_cast<CritereChaine *>(construit.get())->getExpression().isEmpty());
}

void TstDialogAjoutModificationCritereRecherche::peutModifier_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<bool>("attendu");

    // An empty class: the criterion the field makes itself.
    QTest::newRow("chaine") << Fixtures::Nom << QString() << true;
    // Each row with an empty class loads the criterion the field itself makes.
    QTest::newRow("enum") << Fixtures::Sexe << QString() << true;
    QTest::newRow("jours") << Fixtures::JourVisite << QString() << true;
    QTest::newRow("mois") << Fixtures::MoisInscription << QString() << true;
    QTest::newRow("entier") << Fixtures::Visites << QString() << true;
    QTest::newRow("date") << Fixtures::DateNaissance << QString() << true;
    QTest::newRow("heure") << Fixtures::HeureArrivee << QString() << true;
    QTest::newRow("booleen") << Fixtures::AbonnementActif << QString() << true;
    QTest::newRow("texte sur un champ devenu entier") << Fixtures::Visites << "chaine" << false;
    QTest::newRow("texte sur un champ devenu booléen") << Fixtures::AbonnementActif << "chaine" << false;
    // The days editor loads a plain enumeration as well.
    QTest::newRow("enum sur un champ de jours") << Fixtures::JourVisite << "enum" << true;
    // A substitute field, a type without an editor and a null field can never be edited.
    QTest::newRow("champ remplacé") << "substitut" << "chaine" << false;
    QTest::newRow("type sans éditeur") << sSansEditeur << "chaine" << false;
    QTest::newRow("sans champ") << QString() << "chaine" << false;
}

void TstDialogAjoutModificationCritereRecherche::peutModifier()
{
    QFETCH(QString, nom);
    QFETCH(QString, classe);
    QFETCH(bool, attendu);

    const FieldDescriptor *champ = nullptr;
    if (nom == QLatin1String("substitut"))
        champ = mGestionnaire->substitut(QUuid::fromString(u"{7a000000-0000-4000-8000-000000000003}"),
                                         QStringLiteral("FILTRAGE_CHAINE"), QStringLiteral("ANCIEN_PRENOM"));
    else if (!nom.isEmpty())
        champ = &Fixtures::champ(*mGestionnaire, nom);

    std::unique_ptr<CritereRecherche> critere;
    // The else branch calls critereRecherche on champ, so every row with an empty nom must name a
    // class.
    if (classe == QLatin1String("chaine"))
        critere = std::make_unique<CritereChaine>(champ);
    else if (classe == QLatin1String("enum"))
        critere = std::make_unique<CritereEnum>(champ);
    else
        critere.reset(champ->critereRecherche());
    QVERIFY(critere);

    ouvrir(*mGestionnaire);
    QCOMPARE(mDialogue->peutModifier(*critere), attendu);
    if (attendu) {
        mDialogue->setCritere(*critere);
        // Once loaded, the page and the item data both match the criterion's field.
        QCOMPARE(&page()->descripteur(), champ);
        QCOMPARE(combo()->currentData().toString(), champ->getUuid().toString());
        // What Ok gives is the criterion the field makes now.
        std::unique_ptr<CritereRecherche> relu(mDialogue->critere());
        // For "enum sur un champ de jours", a CritereEnum goes in and the result has the sort the
        // field makes itself, "jours".
        std::unique_ptr<CritereRecherche> propre(champ->critereRecherche());
        QCOMPARE(Fixtures::sorte(relu.get()), Fixtures::sorte(propre.get()));
    }
}

void TstDialogAjoutModificationCritereRecherche::critereBelongsToTheCaller()
{
    ouvrir(*mGestionnaire);
    CritereChaine existant(&Fixtures::champ(*mGestionnaire, Fixtures::Nom));
    existant.setCheckRule(CritereChaine::FiniPar);
    existant.setExpression(QStringLiteral("ard"));
    mDialogue->setCritere(existant);

    // Each call returns a new criterion, distinct from the other and from the caller's.
    std::unique_ptr<CritereRecherche> premier(mDialogue->critere());
    std::unique_ptr<CritereRecherche> second(mDialogue->critere());
    QVERIFY(premier && second);
    QVERIFY(premier.get() != second.get());
    QVERIFY(premier.get() != &existant);

    // The criteria outlive the dialog.
    mDialogue.reset();
    // The criterion keeps its rule, text and field after the dialog is destroyed.
    auto *texte = dynamic_cast<CritereChaine *>(premier.get());
    QVERIFY(texte);
    QCOMPARE(texte->getCheckRule(), CritereChaine::FiniPar);
    QCOMPARE(texte->getExpression(), "ard");
    QCOMPARE(texte->fieldDescriptor().fieldName(), Fixtures::Nom);
}

QTEST_MAIN(TstDialogAjoutModificationCritereRecherche)
#include "tst_dialogajoutmodificationcritererecherche.moc"
