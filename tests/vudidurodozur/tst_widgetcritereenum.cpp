/*
 * Tests WidgetCritereEnum, the editor that shows an enumerated field's values as checkable list
 * lines beside an inversion check box. Each test builds an editor on a fixture field through
 * ouvrir, drives it by keyboard through basculer or loads a criterion into it, then reads the
 * checked lines back through lignes and the written criterion through critere(). English
 * translations for the core and the library are loaded once in initTestCase and switched on or off
 * by anglais. After each test, cleanup destroys the editor and removes the translations, then
 * requires every remaining top-level window to be a hidden registry prototype. Data rows cover
 * values defined by the field itself, weekdays and months.
 */
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"

#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/widgetcritereenum.h>

#include <QtCore/QDir>
#include <QtCore/QTranslator>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>

#include <memory>

namespace {

// English labels expected for the weekday lines, in the same order as the French values, Monday
// first.
const QStringList &joursAnglais()
{
    static const QStringList jours{"Monday", "Tuesday", "Wednesday", "Thursday",
                                   "Friday", "Saturday", "Sunday"};
    return jours;
}

// English month labels, January first, so index 7 is "August", the row the month tests toggle.
const QStringList &moisAnglais()
{
    static const QStringList mois{"January", "February", "March",     "April",
                                  "May",     "June",     "July",      "August",
                                  "September", "October", "November", "December"};
    return mois;
}

} // namespace

class TstWidgetCritereEnum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void newEditorListsTheCoreValues_data();
    void newEditorListsTheCoreValues();
    void userChecksInAnyOrder();
    void loadingChecksExactlyTheActivatedValues();
    void clearKeepsInversion();
    void fieldWithoutEnumeration();
    void englishShowsLabelsAndWritesValues_data();
    void englishShowsLabelsAndWritesValues();
    void languageChangeRelabelsAndKeepsChecks_data();
    void languageChangeRelabelsAndKeepsChecks();

private:
    // Replaces any previous editor, shows it and waits for exposure; returns null if the window is
    // never exposed, so callers wrap it in QVERIFY.
    WidgetCritereEnum *ouvrir(const QString &champ);
    /// Installs or removes the English translations of the core and the
    /// library, and lets the widgets hear of it.
    void anglais(bool oui);
    // Toggles the check box of the given row without a mouse.
    void basculer(int ligne);
    // Texts of every line, or only of the checked ones when cochees is true, always in list order.
    QStringList lignes(bool cochees) const;

    // Both accessors find the editor's children by object name and yield null when no child
    // carries that name.
    QListWidget *liste() const { return mEditeur->findChild<QListWidget *>(QStringLiteral("mListWidget")); }
    QCheckBox *inversion() const { return mEditeur->findChild<QCheckBox *>(QStringLiteral("mCbInversion")); }

    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    std::unique_ptr<WidgetCritereEnum> mEditeur;
    // Kept as members because removeTranslator needs the very objects that were installed.
    QTranslator mCoeurAnglais;
    QTranslator mEditeursAnglais;
    // Top-level widgets present right after initialization; cleanup treats any other top-level
    // widget as left over by a test.
    QWidgetList mPrototypes;
};

void TstWidgetCritereEnum::initTestCase()
{
    mGestionnaire = Fixtures::gestionnaire();
    // The registry's prototypes, which have no form, hear of language changes too.
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    // Taken after the registry is initialized, so its prototypes count as expected windows.
    mPrototypes = QApplication::topLevelWidgets();
    // The English translations as built, next to the tests' build directory.
    const QDir traductions(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../../translations"));
    // On failure the message shows the absolute directory that was searched.
    QVERIFY2(mCoeurAnglais.load(QStringLiteral("searchcore_en"), traductions.path()),
             qPrintable(traductions.absolutePath()));
    QVERIFY2(mEditeursAnglais.load(QStringLiteral("vudidurodozur_en"), traductions.path()),
             qPrintable(traductions.absolutePath()));
}

void TstWidgetCritereEnum::cleanup()
{
    // Destroying the editor first removes its top-level window before the loop checks all
    // remaining windows; removing the translations keeps English from reaching the next test.
    mEditeur.reset();
    anglais(false);
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A stray window, such as an unanswered message box, fails here and is reported by its
        // object name.
        QVERIFY2(mPrototypes.contains(widget), qPrintable(widget->objectName()));
        QVERIFY(!widget->isVisible());
    }
}

void TstWidgetCritereEnum::anglais(bool oui)
{
    // Removing a translator that is not installed only returns false, so anglais(false) is
    // harmless in tests that never switched to English.
    for (QTranslator *traducteur : {&mCoeurAnglais, &mEditeursAnglais}) {
        if (oui)
            QCoreApplication::installTranslator(traducteur);
        else
            QCoreApplication::removeTranslator(traducteur);
    }
    // The application posts the change to each window.
    QCoreApplication::processEvents();
}

WidgetCritereEnum *TstWidgetCritereEnum::ouvrir(const QString &champ)
{
    // Assigning a new pointer destroys the previous editor; with no parent the editor is its own
    // top-level window.
    mEditeur = std::make_unique<WidgetCritereEnum>(Fixtures::champ(*mGestionnaire, champ), nullptr);
    mEditeur->show();
    if (!QTest::qWaitForWindowExposed(mEditeur.get()))
        return nullptr;
    return mEditeur.get();
}

void TstWidgetCritereEnum::basculer(int ligne)
{
    // The keyboard way: the line becomes current, the space bar toggles its box.
    liste()->setFocus();
    liste()->setCurrentRow(ligne);
    // The click goes to the viewport, where the list view handles the space bar for the current
    // item.
    QTest::keyClick(liste()->viewport(), Qt::Key_Space);
}

QStringList TstWidgetCritereEnum::lignes(bool cochees) const
{
    QStringList textes;
    for (int i = 0; i < liste()->count(); ++i) {
        // With cochees false the test short-circuits and every line is taken.
        if (!cochees || liste()->item(i)->checkState() == Qt::Checked)
            textes << liste()->item(i)->text();
    }
    return textes;
}

void TstWidgetCritereEnum::newEditorListsTheCoreValues_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QStringList>("valeurs");
    // The first row's values come from the field definition; the others compare against the core's
    // own lists, so they follow those lists.
    QTest::newRow("défini par le champ") << Fixtures::TypeAbonnement
                                         << QStringList{"Mensuel", "Trimestriel", "Annuel"};
    QTest::newRow("jours") << Fixtures::JourVisite << CritereEnumDOW::jours();
    QTest::newRow("mois") << Fixtures::MoisInscription << CritereEnumMonth::mois();
}

void TstWidgetCritereEnum::newEditorListsTheCoreValues()
{
    QFETCH(QString, champ);
    QFETCH(QStringList, valeurs);

    QVERIFY(ouvrir(champ));
    QCOMPARE(lignes(false), valeurs);
    QVERIFY(lignes(true).isEmpty());
    QVERIFY(!inversion()->isChecked());

    // The modal handler answers Ok; exactly one box, with this title and text, must appear when
    // nothing is checked.
    ReponseModale reponse(ReponseModale::cliquer(QMessageBox::Ok));
    QVERIFY(!mEditeur->verifierCritere());
    QCOMPARE(reponse.reponses(), 1);
    QCOMPARE(reponse.titre(), QStringLiteral("Définition invalide"));
    QCOMPARE(reponse.texte(),
             QStringLiteral("Au moins une valeur doit être cochée afin que le critére soit valide."));
}

void TstWidgetCritereEnum::userChecksInAnyOrder()
{
    QVERIFY(ouvrir(Fixtures::JourVisite));
    // With the French week starting on Lundi, row 4 is Vendredi, row 1 is Mardi, and row 6,
    // Dimanche, is toggled twice and ends unchecked.
    basculer(4);
    basculer(1);
    basculer(6);
    basculer(6); // checked then unchecked again
    cliquerIndicateur(inversion());

    // The handler closes any modal; aRepondu staying false proves a valid criterion raises no box.
    ReponseModale aucune([](QWidget *modal) { modal->close(); });
    QVERIFY(mEditeur->verifierCritere());
    QVERIFY(!aucune.aRepondu());
    std::unique_ptr<CritereRecherche> critere(mEditeur->critere());
    auto *jours = dynamic_cast<CritereEnumDOW *>(critere.get());
    QVERIFY(jours);
    // List order, not the order of the clicks.
    QCOMPARE(jours->activatedValues(), QStringList({"Mardi", "Vendredi"}));
    QVERIFY(jours->getInversion());

    // A second editor on the same descriptor checks the round trip: loading the criterion and
    // writing it again keeps both values and inversion.
    WidgetCritereEnum autre(mEditeur->descripteur(), nullptr);
    autre.setCritere(*jours);
    std::unique_ptr<CritereRecherche> relu(autre.critere());
    QCOMPARE(static_cast<CritereEnum *>(relu.get())->activatedValues(),
             QStringList({"Mardi", "Vendredi"}));
    QVERIFY(relu->getInversion());
}

void TstWidgetCritereEnum::loadingChecksExactlyTheActivatedValues()
{
    QVERIFY(ouvrir(Fixtures::TypeAbonnement));
    CritereEnum critere(&mEditeur->descripteur());
    // "annuel" differs by case, "Ancien tarif" is not offered: neither shows.
    critere.setActivatedValues({QStringLiteral("Trimestriel"), QStringLiteral("annuel"),
                                QStringLiteral("Mensuel"), QStringLiteral("Ancien tarif")});
    // Checks follow list order, not the order of the activated values.
    mEditeur->setCritere(critere);
    QCOMPARE(lignes(false), QStringList({"Mensuel", "Trimestriel", "Annuel"}));
    QCOMPARE(lignes(true), QStringList({"Mensuel", "Trimestriel"}));
    QVERIFY(!inversion()->isChecked());
}

void TstWidgetCritereEnum::clearKeepsInversion()
{
    QVERIFY(ouvrir(Fixtures::Sexe));
    CritereEnum critere(&mEditeur->descripteur());
    critere.setActivatedValues({QStringLiteral("Femme")});
    critere.setInversion(true);
    mEditeur->setCritere(critere);
    QCOMPARE(lignes(true), QStringList({"Femme"}));
    // clear unchecks every line but leaves the lines and the inversion box as they were.
    mEditeur->clear();
    QVERIFY(lignes(true).isEmpty());
    QCOMPARE(lignes(false), QStringList({"Homme", "Femme"}));
    QVERIFY(inversion()->isChecked());
}

void TstWidgetCritereEnum::fieldWithoutEnumeration()
{
    // A copy of the Sexe descriptor with an unknown filter type gives the editor no values: no
    // lines, and critere() returns null.
    FieldDescriptor inconnu(Fixtures::champ(*mGestionnaire, Fixtures::Sexe));
    inconnu.setTypeFiltrage(QStringLiteral("FILTRAGE_INCONNU"));
    mEditeur = std::make_unique<WidgetCritereEnum>(inconnu, nullptr);
    QCOMPARE(liste()->count(), 0);
    QVERIFY(!mEditeur->critere());
    mEditeur.reset(); // before the descriptor it points at
}

void TstWidgetCritereEnum::englishShowsLabelsAndWritesValues_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QStringList>("libelles");
    QTest::addColumn<QString>("coche");
    QTest::addColumn<QString>("valeur");

    // Columns: the English labels, the label of the line to check, and the French value that
    // checking it must write.
    QTest::newRow("jours") << Fixtures::JourVisite << joursAnglais() << "Tuesday" << "Mardi";
    QTest::newRow("mois") << Fixtures::MoisInscription << moisAnglais() << "August" << "Août";
    // The host's values are its data: shown as they are.
    QTest::newRow("défini par le champ") << Fixtures::TypeAbonnement
                                         << QStringList{"Mensuel", "Trimestriel", "Annuel"}
                                         << "Annuel" << "Annuel";
}

void TstWidgetCritereEnum::englishShowsLabelsAndWritesValues()
{
    QFETCH(QString, champ);
    QFETCH(QStringList, libelles);
    QFETCH(QString, coche);
    QFETCH(QString, valeur);

    // Translations are installed before the editor is built, so it starts in English.
    anglais(true);
    QVERIFY(ouvrir(champ));
    QCOMPARE(lignes(false), libelles);
    QCOMPARE(inversion()->text(), QStringLiteral("Invert the operator"));

    // The row is found from the label's position, e.g. "Tuesday" is 1 and "August" is 7.
    basculer(int(libelles.indexOf(coche)));
    QCOMPARE(lignes(true), QStringList{coche});
    ReponseModale aucune([](QWidget *modal) { modal->close(); });
    QVERIFY(mEditeur->verifierCritere());
    QVERIFY(!aucune.aRepondu());
    std::unique_ptr<CritereRecherche> critere(mEditeur->critere());
    auto *enumere = dynamic_cast<CritereEnum *>(critere.get());
    QVERIFY(enumere);
    QCOMPARE(enumere->activatedValues(), QStringList{valeur});

    // Loading the stored value checks the line that shows its label.
    mEditeur->clear();
    mEditeur->setCritere(*enumere);
    QCOMPARE(lignes(false), libelles);
    QCOMPARE(lignes(true), QStringList{coche});
}

void TstWidgetCritereEnum::languageChangeRelabelsAndKeepsChecks_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QStringList>("francais");
    QTest::addColumn<QStringList>("libelles");
    QTest::addColumn<QStringList>("valeurs");
    QTest::addColumn<QStringList>("cochesAnglais");
    QTest::addColumn<int>("ajout");
    QTest::addColumn<QStringList>("apres");

    // "ajout": a line the user checks while the editor is in English;
    // "apres": the values written then.
    QTest::newRow("jours") << Fixtures::JourVisite << CritereEnumDOW::jours() << joursAnglais()
                           << QStringList{"Samedi", "Dimanche"}
                           << QStringList{"Saturday", "Sunday"} << 0
                           << QStringList{"Lundi", "Samedi", "Dimanche"};
    // Row 0 adds Lundi to Samedi and Dimanche, written in list order as Lundi, Samedi, Dimanche;
    // row 7 adds Août between Février and Décembre.
    QTest::newRow("mois") << Fixtures::MoisInscription << CritereEnumMonth::mois()
                          << moisAnglais() << QStringList{"Février", "Décembre"}
                          << QStringList{"February", "December"} << 7
                          << QStringList{"Février", "Août", "Décembre"};
}

void TstWidgetCritereEnum::languageChangeRelabelsAndKeepsChecks()
{
    QFETCH(QString, champ);
    QFETCH(QStringList, francais);
    QFETCH(QStringList, libelles);
    QFETCH(QStringList, valeurs);
    QFETCH(QStringList, cochesAnglais);
    QFETCH(int, ajout);
    QFETCH(QStringList, apres);

    QVERIFY(ouvrir(champ));
    // The descriptor builds the criterion, which is filled with French values and inversion, then
    // loaded into the editor.
    std::unique_ptr<CritereRecherche> charge(mEditeur->descripteur().critereRecherche());
    static_cast<CritereEnum *>(charge.get())->setActivatedValues(valeurs);
    charge->setInversion(true);
    mEditeur->setCritere(*charge);
    QCOMPARE(lignes(false), francais);
    QCOMPARE(lignes(true), valeurs);

    // Switching language after loading relabels the existing lines in place; the checks and the
    // inversion box survive.
    anglais(true);
    QCOMPARE(lignes(false), libelles);
    QCOMPARE(lignes(true), cochesAnglais);
    QVERIFY(inversion()->isChecked());
    QCOMPARE(inversion()->text(), QStringLiteral("Invert the operator"));

    // A line checked while in English still writes the stored French value.
    basculer(ajout);
    std::unique_ptr<CritereRecherche> ecrit(mEditeur->critere());
    QCOMPARE(static_cast<CritereEnum *>(ecrit.get())->activatedValues(), apres);

    // Back to French: the stored values show again, the checks stay.
    anglais(false);
    QCOMPARE(lignes(false), francais);
    QCOMPARE(lignes(true), apres);
    QCOMPARE(inversion()->text(), QStringLiteral("Inverser l'opérateur"));
    // Writing again after the switch back gives the same values, so relabelling changed no check.
    ecrit.reset(mEditeur->critere());
    QCOMPARE(static_cast<CritereEnum *>(ecrit.get())->activatedValues(), apres);
    QVERIFY(ecrit->getInversion());
}

QTEST_MAIN(TstWidgetCritereEnum)
#include "tst_widgetcritereenum.moc"
