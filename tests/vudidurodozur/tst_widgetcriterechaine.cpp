/*
 * Qt Test suite that drives a WidgetCritereChaine through simulated key presses and checks what it
 * builds. initTestCase makes one GestionnaireChampsRecherches from Fixtures for the whole run.
 * Before every test function, init builds and shows a fresh editor on its Fixtures::Nom field, and
 * cleanup destroys it afterwards, so each function starts from the editor's default state. The
 * private helpers find the rule combo, the text line and the inversion box by object name and
 * operate them as a user would. The tests then read the result through critere(), check
 * verifierCritere() while a ReponseModale watches for a modal window, and load the criterion into
 * a second editor with setCritere().
 */
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"

#include <searchcore/criterechaine.h>
#include <vudidurodozur/widgetcriterechaine.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <memory>

class TstWidgetCritereChaine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void newEditor();
    void everyRuleRoundTrips_data();
    void everyRuleRoundTrips();
    void textRequiredUnlessDefined_data();
    void textRequiredUnlessDefined();
    void clearResetsEverything();

private:
    void choisirRegle(int index);
    void taper(const QString &texte);
    void cliquerInversion();

    // Each accessor searches the editor's children by object name on every call, so these strings
    // must match the names in the editor's form; findChild returns null when none matches.
    QComboBox *regle() const { return mEditeur->findChild<QComboBox *>(QStringLiteral("mCbOperateur")); }
    QLineEdit *texte() const { return mEditeur->findChild<QLineEdit *>(QStringLiteral("mLeValeurRechercheNom")); }
    QCheckBox *inversion() const { return mEditeur->findChild<QCheckBox *>(QStringLiteral("mCbInversion")); }

    // Built once in initTestCase and kept for the whole run, because every editor is built from
    // one of its fields.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    // Replaced in init and released in cleanup; a test that needs a second editor builds its own
    // on the stack, as the round trip does.
    std::unique_ptr<WidgetCritereChaine> mEditeur;
};

void TstWidgetCritereChaine::initTestCase()
{
    mGestionnaire = Fixtures::gestionnaire();
}

void TstWidgetCritereChaine::init()
{
    mEditeur = std::make_unique<WidgetCritereChaine>(Fixtures::champ(*mGestionnaire, Fixtures::Nom),
                                                     nullptr);
    mEditeur->show();
    // Key clicks need a shown, exposed window; if this check fails, init fails and Qt Test skips
    // the test function.
    QVERIFY(QTest::qWaitForWindowExposed(mEditeur.get()));
}

void TstWidgetCritereChaine::cleanup()
{
    mEditeur.reset();
    // With the editor gone, any top-level widget still listed, such as a message box left open,
    // fails the test.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TstWidgetCritereChaine::choisirRegle(int index)
{
    // As a user does with the keyboard: Home, then Down to the rule.
    regle()->setFocus();
    // Home reaches the first item whatever was selected, so the number of Down presses equals the
    // target index: index 4 is Home then four Down presses. The comparison fails if a press did
    // not move the selection.
    QTest::keyClick(regle(), Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(regle(), Qt::Key_Down);
    QCOMPARE(regle()->currentIndex(), index);
}

void TstWidgetCritereChaine::taper(const QString &contenu)
{
    texte()->setFocus();
    // Selecting everything and deleting it empties the line first, so the typed text replaces
    // whatever an earlier step entered instead of being appended to it.
    texte()->selectAll();
    QTest::keyClick(texte(), Qt::Key_Delete);
    ::taper(texte(), contenu); // the shared helper, hidden by this member
    // Reading the text back proves every character was accepted as typed, including the leading
    // and trailing blanks of the "  Du " row.
    QCOMPARE(texte()->text(), contenu);
}

void TstWidgetCritereChaine::cliquerInversion()
{
    cliquerIndicateur(inversion());
}

void TstWidgetCritereChaine::newEditor()
{
    // The item data equals the row index for all six rules; everyRuleRoundTrips relies on this
    // when it compares getCheckRule() with the chosen index.
    QCOMPARE(regle()->count(), 6);
    const QStringList textes = {"est défini", "est égale à", "est similaire à", "commence par",
                                "fini par", "contient"};
    for (int i = 0; i < regle()->count(); ++i) {
        QCOMPARE(regle()->itemText(i), textes.at(i));
        QCOMPARE(regle()->itemData(i).toInt(), i);
    }
    QCOMPARE(regle()->currentIndex(), 0);
    QVERIFY(texte()->text().isEmpty());
    QVERIFY(!inversion()->isChecked());
}

void TstWidgetCritereChaine::everyRuleRoundTrips_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<bool>("inverse");

    // An empty QString makes the test skip typing; the second row shows that the "est défini" rule
    // still carries typed text and the inversion into the criterion.
    QTest::newRow("est défini, texte vide") << 0 << QString() << false;
    QTest::newRow("est défini, texte gardé") << 0 << "Dupont" << true;
    QTest::newRow("est égale à") << 1 << "Dupont" << false;
    QTest::newRow("est similaire à") << 2 << "Dupond" << true;
    QTest::newRow("commence par, blancs gardés") << 3 << "  Du " << false;
    QTest::newRow("fini par") << 4 << "ont" << true;
    QTest::newRow("contient, accents et casse") << 5 << "Éloïse d'Arc" << false;
}

void TstWidgetCritereChaine::everyRuleRoundTrips()
{
    QFETCH(int, index);
    QFETCH(QString, saisie);
    QFETCH(bool, inverse);

    choisirRegle(index);
    if (!saisie.isEmpty())
        taper(saisie);
    if (inverse)
        cliquerInversion();

    // The callback closes any modal window that appears; the check on aRepondu() then requires
    // that it never had to act, so verifierCritere() accepted without opening anything.
    ReponseModale aucune([](QWidget *modal) { modal->close(); });
    QVERIFY(mEditeur->verifierCritere());
    QVERIFY(!aucune.aRepondu());

    // The test takes ownership of the returned criterion; the dynamic_cast checks that it is a
    // CritereChaine before its rule, expression and inversion are compared.
    std::unique_ptr<CritereRecherche> critere(mEditeur->critere());
    auto *chaine = dynamic_cast<CritereChaine *>(critere.get());
    QVERIFY(chaine);
    QCOMPARE(int(chaine->getCheckRule()), index);
    QCOMPARE(chaine->getExpression(), saisie);
    QCOMPARE(chaine->getInversion(), inverse);

    // A second editor on the same descriptor, never shown, is loaded with setCritere(). Its three
    // controls must show the same rule, text and inversion, so writing and reading agree for each
    // rule.
    WidgetCritereChaine autre(mEditeur->descripteur(), nullptr);
    autre.setCritere(*chaine);
    QCOMPARE(autre.findChild<QComboBox *>(QStringLiteral("mCbOperateur"))->currentIndex(), index);
    QCOMPARE(autre.findChild<QLineEdit *>(QStringLiteral("mLeValeurRechercheNom"))->text(), saisie);
    QCOMPARE(autre.findChild<QCheckBox *>(QStringLiteral("mCbInversion"))->isChecked(), inverse);
}

void TstWidgetCritereChaine::textRequiredUnlessDefined_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<bool>("valide");

    QTest::newRow("est défini sans texte") << 0 << QString() << true;
    // addRow formats one row per rule 1 to 5, named "règle 1 sans texte" up to "règle 5 sans
    // texte"; each is expected to be refused because its text is empty.
    for (int i = 1; i < 6; ++i)
        QTest::addRow("règle %d sans texte", i) << i << QString() << false;
    // A single blank counts as text, so it is accepted.
    QTest::newRow("contient un blanc") << 5 << " " << true;
    QTest::newRow("est égale à un texte") << 1 << "x" << true;
}

void TstWidgetCritereChaine::textRequiredUnlessDefined()
{
    QFETCH(int, index);
    QFETCH(QString, saisie);
    QFETCH(bool, valide);

    choisirRegle(index);
    if (!saisie.isEmpty())
        taper(saisie);

    // Any box that opens is answered with Ok. A refusal must open exactly one box, with this exact
    // title and message, and an accepted entry must open none.
    ReponseModale reponse(ReponseModale::cliquer(QMessageBox::Ok));
    QCOMPARE(mEditeur->verifierCritere(), valide);
    QCOMPARE(reponse.aRepondu(), !valide);
    if (!valide) {
        QCOMPARE(reponse.reponses(), 1);
        QCOMPARE(reponse.titre(), QStringLiteral("Critére chaine"));
        QCOMPARE(reponse.texte(), QStringLiteral("Le texte doit être défini"));
        // The refusal keeps what the user entered.
        QCOMPARE(regle()->currentIndex(), index);
    }
}

void TstWidgetCritereChaine::clearResetsEverything()
{
    // Rule 4, a text and a checked inversion move every control away from its default before
    // clear() is called.
    choisirRegle(4);
    taper(QStringLiteral("ont"));
    cliquerInversion();
    QVERIFY(inversion()->isChecked());
    mEditeur->clear();
    QCOMPARE(regle()->currentIndex(), 0);
    QVERIFY(texte()->text().isEmpty());
    QVERIFY(!inversion()->isChecked());
}

QTEST_MAIN(TstWidgetCritereChaine)
#include "tst_widgetcriterechaine.moc"
