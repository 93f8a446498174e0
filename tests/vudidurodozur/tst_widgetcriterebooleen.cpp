/*
 * Qt Test suite for WidgetCritereBooleen, a yes/no radio-button editor for a search field.
 * initTestCase builds one field manager from the fixtures, which all tests share. init creates and
 * shows a new editor before each test, and cleanup destroys it and checks that no top-level window
 * remains. The tests click radio buttons found by object name and read back the criterion the
 * editor builds. They also load that criterion into a second editor, clear the editor, and check
 * that non-boolean filter types give no criterion.
 */
#include "fixtures.h"
#include "saisie.h"

#include <searchcore/criterebooleen.h>
#include <vudidurodozur/widgetcriterebooleen.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>

#include <memory>

class TstWidgetCritereBooleen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void newEditorSaysYes();
    void userChoiceRoundTrips_data();
    void userChoiceRoundTrips();
    void clearGoesBackToYes();
    void fieldWithoutBooleanCriterion();

private:
    void cliquer(const char *bouton);

    // Created once in initTestCase and kept for the whole run; every editor's field descriptor is
    // taken from it.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    std::unique_ptr<WidgetCritereBooleen> mEditeur;
};

void TstWidgetCritereBooleen::initTestCase()
{
    mGestionnaire = Fixtures::gestionnaire();
}

void TstWidgetCritereBooleen::init()
{
    mEditeur = std::make_unique<WidgetCritereBooleen>(
        Fixtures::champ(*mGestionnaire, Fixtures::AbonnementActif), nullptr);
    mEditeur->show();
    // Waiting for exposure ensures the window is really shown before any click is simulated on its
    // buttons.
    QVERIFY(QTest::qWaitForWindowExposed(mEditeur.get()));
}

void TstWidgetCritereBooleen::cleanup()
{
    mEditeur.reset();
    // Fails when a test leaves a top-level window alive, so every editor built without a parent
    // must be destroyed by the test's end.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TstWidgetCritereBooleen::cliquer(const char *bouton)
{
    auto *radio = mEditeur->findChild<QRadioButton *>(QLatin1String(bouton));
    QVERIFY(radio);
    cliquerIndicateur(radio);
}

void TstWidgetCritereBooleen::newEditorSaysYes()
{
    QVERIFY(mEditeur->findChild<QRadioButton *>(QStringLiteral("mRbOUI"))->isChecked());
    QVERIFY(!mEditeur->findChild<QRadioButton *>(QStringLiteral("mRbNON"))->isChecked());
    QVERIFY(mEditeur->verifierCritere());
    std::unique_ptr<CritereRecherche> critere(mEditeur->critere());
    auto *booleen = dynamic_cast<CritereBooleen *>(critere.get());
    QVERIFY(booleen);
    QVERIFY(booleen->getState());
    QVERIFY(!booleen->getInversion());
    // Compares addresses, so the criterion must refer to the editor's own descriptor object rather
    // than a copy.
    QCOMPARE(&booleen->fieldDescriptor(), &mEditeur->descripteur());
}

void TstWidgetCritereBooleen::userChoiceRoundTrips_data()
{
    QTest::addColumn<QByteArray>("bouton");
    QTest::addColumn<bool>("etat");
    QTest::newRow("Non") << QByteArray("mRbNON") << false;
    QTest::newRow("Oui") << QByteArray("mRbOUI") << true;
}

void TstWidgetCritereBooleen::userChoiceRoundTrips()
{
    QFETCH(QByteArray, bouton);
    QFETCH(bool, etat);

    cliquer("mRbNON"); // start from the other state for the "Oui" row
    cliquer(bouton.constData());
    QVERIFY(mEditeur->verifierCritere());
    std::unique_ptr<CritereRecherche> critere(mEditeur->critere());
    // A plain static_cast is used here because newEditorSaysYes already checks the criterion's
    // dynamic type.
    QCOMPARE(static_cast<CritereBooleen *>(critere.get())->getState(), etat);

    // Loaded into a fresh editor, the criterion shows the same choice, once.
    WidgetCritereBooleen autre(mEditeur->descripteur(), nullptr);
    autre.setCritere(*critere);
    // Both buttons are checked, so a load that sets the new choice but leaves the other button
    // checked would fail.
    QCOMPARE(autre.findChild<QRadioButton *>(QStringLiteral("mRbOUI"))->isChecked(), etat);
    QCOMPARE(autre.findChild<QRadioButton *>(QStringLiteral("mRbNON"))->isChecked(), !etat);
    std::unique_ptr<CritereRecherche> relu(autre.critere());
    QCOMPARE(static_cast<CritereBooleen *>(relu.get())->getState(), etat);
}

void TstWidgetCritereBooleen::clearGoesBackToYes()
{
    cliquer("mRbNON");
    mEditeur->clear();
    QVERIFY(mEditeur->findChild<QRadioButton *>(QStringLiteral("mRbOUI"))->isChecked());
    QVERIFY(!mEditeur->findChild<QRadioButton *>(QStringLiteral("mRbNON"))->isChecked());
}

void TstWidgetCritereBooleen::fieldWithoutBooleanCriterion()
{
    FieldDescriptor inconnu(Fixtures::champ(*mGestionnaire, Fixtures::AbonnementActif));
    // An unknown filter type, and below a string filter type, must both make critere() return null
    // instead of a boolean criterion.
    inconnu.setTypeFiltrage(QStringLiteral("FILTRAGE_INCONNU"));
    WidgetCritereBooleen editeur(inconnu, nullptr);
    QVERIFY(!editeur.critere());
    // Copied from inconnu so that only the filter type differs between the two editors.
    FieldDescriptor texte(inconnu);
    texte.setTypeFiltrage(QStringLiteral("FILTRAGE_CHAINE"));
    WidgetCritereBooleen autre(texte, nullptr);
    QVERIFY(!autre.critere());
}

QTEST_MAIN(TstWidgetCritereBooleen)
#include "tst_widgetcriterebooleen.moc"
