#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"

#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <vudidurodozur/widgetcritereenum.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>

#include <memory>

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

private:
    WidgetCritereEnum *ouvrir(const QString &champ);
    void basculer(int ligne);
    QStringList lignes(bool cochees) const;

    QListWidget *liste() const { return mEditeur->findChild<QListWidget *>(QStringLiteral("mListWidget")); }
    QCheckBox *inversion() const { return mEditeur->findChild<QCheckBox *>(QStringLiteral("mCbInversion")); }

    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    std::unique_ptr<WidgetCritereEnum> mEditeur;
};

void TstWidgetCritereEnum::initTestCase()
{
    mGestionnaire = Fixtures::gestionnaire();
}

void TstWidgetCritereEnum::cleanup()
{
    mEditeur.reset();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

WidgetCritereEnum *TstWidgetCritereEnum::ouvrir(const QString &champ)
{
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
    QTest::keyClick(liste()->viewport(), Qt::Key_Space);
}

QStringList TstWidgetCritereEnum::lignes(bool cochees) const
{
    QStringList textes;
    for (int i = 0; i < liste()->count(); ++i) {
        if (!cochees || liste()->item(i)->checkState() == Qt::Checked)
            textes << liste()->item(i)->text();
    }
    return textes;
}

void TstWidgetCritereEnum::newEditorListsTheCoreValues_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QStringList>("valeurs");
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
    basculer(4);
    basculer(1);
    basculer(6);
    basculer(6); // checked then unchecked again
    cliquerIndicateur(inversion());

    ReponseModale aucune([](QWidget *modal) { modal->close(); });
    QVERIFY(mEditeur->verifierCritere());
    QVERIFY(!aucune.aRepondu());
    std::unique_ptr<CritereRecherche> critere(mEditeur->critere());
    auto *jours = dynamic_cast<CritereEnumDOW *>(critere.get());
    QVERIFY(jours);
    // List order, not the order of the clicks.
    QCOMPARE(jours->activatedValues(), QStringList({"Mardi", "Vendredi"}));
    QVERIFY(jours->getInversion());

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
    mEditeur->clear();
    QVERIFY(lignes(true).isEmpty());
    QCOMPARE(lignes(false), QStringList({"Homme", "Femme"}));
    QVERIFY(inversion()->isChecked());
}

void TstWidgetCritereEnum::fieldWithoutEnumeration()
{
    FieldDescriptor inconnu(Fixtures::champ(*mGestionnaire, Fixtures::Sexe));
    inconnu.setTypeFiltrage(QStringLiteral("FILTRAGE_INCONNU"));
    mEditeur = std::make_unique<WidgetCritereEnum>(inconnu, nullptr);
    QCOMPARE(liste()->count(), 0);
    QVERIFY(!mEditeur->critere());
    mEditeur.reset(); // before the descriptor it points at
}

QTEST_MAIN(TstWidgetCritereEnum)
#include "tst_widgetcritereenum.moc"
