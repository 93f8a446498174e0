/*
 * Tests WidgetCritereTime, the editor of a time-of-day criterion, on the fixture's arrival-time
 * field. Each test drives the editor's two QTimeEdit children and its inversion check box, found
 * by object name, then checks what verifierCritere() accepts or refuses and what critere() and
 * setCritere() carry in and out. initTestCase() fixes the default locale and builds the field
 * manager once. init() builds and shows a fresh top-level editor in mEditeur before each test
 * function or data row, and cleanup() destroys it and requires that no top-level widget is left.
 * Warning boxes are caught with ReponseModale objects, whose answers, titles and texts the tests
 * then read.
 */
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"

#include <searchcore/criteretime.h>
#include <vudidurodozur/widgetcriteretime.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTimeEdit>

#include <QtCore/QTranslator>

#include <memory>

class TstWidgetCritereTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void newEditorHoldsNow();
    void typedTimesRoundTrip_data();
    void typedTimesRoundTrip();
    void startAfterEndIsRefused();
    void loadedTimesAreShownWithMilliseconds();
    void clearKeepsInversion();
    void fieldWithoutTimeCriterion();
    void warningTranslatedInTheWidgetContext();

private:
    void taper(const char *edition, const QString &chiffres);
    // Looked up by object name on every call, so they always reach the children of the current
    // mEditeur; findChild() returns null if no child has that name and type.
    QTimeEdit *debut() const { return mEditeur->findChild<QTimeEdit *>(QStringLiteral("mTeDebut")); }
    QTimeEdit *fin() const { return mEditeur->findChild<QTimeEdit *>(QStringLiteral("mTeFin")); }
    QCheckBox *inversion() const { return mEditeur->findChild<QCheckBox *>(QStringLiteral("mCbInversion")); }

    // Built once and kept for the whole run: every editor's field descriptor comes from it, so it
    // must outlive each editor made from it.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    std::unique_ptr<WidgetCritereTime> mEditeur;
};

void TstWidgetCritereTime::initTestCase()
{
    // The time edits then show "HH:mm" whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    mGestionnaire = Fixtures::gestionnaire();
}

void TstWidgetCritereTime::init()
{
    // A null parent makes the editor a window of its own, which is what lets cleanup() find a
    // survivor among QApplication::topLevelWidgets().
    mEditeur = std::make_unique<WidgetCritereTime>(
        Fixtures::champ(*mGestionnaire, Fixtures::HeureArrivee), nullptr);
    mEditeur->show();
    // taper() sets focus and sends key clicks, which need the window mapped; the wait makes the
    // test fail here rather than type into nothing.
    QVERIFY(QTest::qWaitForWindowExposed(mEditeur.get()));
}

void TstWidgetCritereTime::cleanup()
{
    mEditeur.reset();
    // Runs after the reset: an editor, message box or other parentless window that a test left
    // behind makes this fail.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TstWidgetCritereTime::taper(const char *edition, const QString &chiffres)
{
    auto *champ = mEditeur->findChild<QTimeEdit *>(QLatin1String(edition));
    // Reached with Tab, an edit selects its first section; the digits then
    // fill the hours and move on to the minutes by themselves.
    champ->setFocus(Qt::TabFocusReason);
    // Only the hours and minutes sections are typed. Seconds and milliseconds keep whatever the
    // edit held, so expected times rely on the editor starting at a whole minute or on a prior
    // setTime().
    QTest::keyClicks(champ, chiffres);
}

void TstWidgetCritereTime::newEditorHoldsNow()
{
    const QTime avant = QTime::currentTime();
    WidgetCritereTime editeur(Fixtures::champ(*mGestionnaire, Fixtures::HeureArrivee), nullptr);
    const QTime apres = QTime::currentTime();
    const QTime d = editeur.findChild<QTimeEdit *>(QStringLiteral("mTeDebut"))->time();
    const QTime f = editeur.findChild<QTimeEdit *>(QStringLiteral("mTeFin"))->time();
    // One reading of the clock, to the whole minute, for both bounds.
    QCOMPARE(d, f);
    QCOMPARE(d.second(), 0);
    QCOMPARE(d.msec(), 0);
    if (avant <= apres) // unless midnight passed meanwhile
        QVERIFY(QTime(avant.hour(), avant.minute()) <= d && d <= apres);
    QVERIFY(!editeur.findChild<QCheckBox *>(QStringLiteral("mCbInversion"))->isChecked());

    // The callback closes any modal box; aRepondu() staying false shows that two equal bounds
    // raise no warning.
    ReponseModale aucune([](QWidget *modal) { modal->close(); });
    QVERIFY(editeur.verifierCritere());
    QVERIFY(!aucune.aRepondu());
    // critere() gives a new object that the caller owns, hence the unique_ptr.
    std::unique_ptr<CritereRecherche> critere(editeur.critere());
    auto *heure = dynamic_cast<CritereTime *>(critere.get());
    QVERIFY(heure);
    QCOMPARE(heure->operateurG(), CritereRange::Egal);
    QCOMPARE(heure->operateurD(), CritereRange::Egal);
    QCOMPARE(heure->valeurG(), QVariant(d));
}

void TstWidgetCritereTime::typedTimesRoundTrip_data()
{
    QTest::addColumn<QString>("saisieDebut");
    QTest::addColumn<QString>("saisieFin");
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<QTime>("heureDebut");
    QTest::addColumn<QTime>("heureFin");
    QTest::addColumn<int>("regleG");
    QTest::addColumn<int>("regleD");

    // There is one row per mapping the editor makes. Equal bounds give Egal on both sides, and
    // distinct bounds give SuperieurOuEgal and InferieurOuEgal. The last row does the same across
    // the whole day, with inversion on.
    QTest::newRow("égalité") << "0800" << "0800" << false << QTime(8, 0) << QTime(8, 0)
                             << int(CritereRange::Egal) << int(CritereRange::Egal);
    QTest::newRow("plage") << "0800" << "1230" << false << QTime(8, 0) << QTime(12, 30)
                           << int(CritereRange::SuperieurOuEgal)
                           << int(CritereRange::InferieurOuEgal);
    QTest::newRow("plage inversée") << "0000" << "2359" << true << QTime(0, 0) << QTime(23, 59)
                                    << int(CritereRange::SuperieurOuEgal)
                                    << int(CritereRange::InferieurOuEgal);
}

void TstWidgetCritereTime::typedTimesRoundTrip()
{
    QFETCH(QString, saisieDebut);
    QFETCH(QString, saisieFin);
    QFETCH(bool, inverse);
    QFETCH(QTime, heureDebut);
    QFETCH(QTime, heureFin);
    QFETCH(int, regleG);
    QFETCH(int, regleD);

    // Typed into the editor just built, as a user would: the seconds and
    // milliseconds, which are not shown, must not come from the clock.
    taper("mTeDebut", saisieDebut);
    taper("mTeFin", saisieFin);
    QCOMPARE(debut()->time(), heureDebut);
    QCOMPARE(fin()->time(), heureFin);
    if (inverse)
        cliquerIndicateur(inversion());

    QVERIFY(mEditeur->verifierCritere());
    std::unique_ptr<CritereRecherche> critere(mEditeur->critere());
    auto *heure = static_cast<CritereTime *>(critere.get());
    QCOMPARE(int(heure->operateurG()), regleG);
    QCOMPARE(int(heure->operateurD()), regleD);
    QCOMPARE(heure->valeurG(), QVariant(heureDebut));
    QCOMPARE(heure->valeurD(), QVariant(heureFin));
    QCOMPARE(heure->uniteG(), CritereDateTime::Heure);
    QCOMPARE(heure->uniteD(), CritereDateTime::Heure);
    QCOMPARE(heure->getInversion(), inverse);

    // A second editor on the same descriptor, loaded through setCritere(), must give back the same
    // bounds, operator and inversion: the criterion survives a load and save.
    WidgetCritereTime autre(mEditeur->descripteur(), nullptr);
    autre.setCritere(*heure);
    std::unique_ptr<CritereRecherche> relu(autre.critere());
    auto *reluHeure = static_cast<CritereTime *>(relu.get());
    QCOMPARE(reluHeure->valeurG(), QVariant(heureDebut));
    QCOMPARE(reluHeure->valeurD(), QVariant(heureFin));
    QCOMPARE(int(reluHeure->operateurG()), regleG);
    QCOMPARE(reluHeure->getInversion(), inverse);
}

void TstWidgetCritereTime::startAfterEndIsRefused()
{
    // Zeroes seconds and milliseconds before typing, so nothing from the clock ends up in the
    // compared times.
    debut()->setTime(QTime(0, 0));
    fin()->setTime(QTime(0, 0));
    taper("mTeDebut", QStringLiteral("1230"));
    taper("mTeFin", QStringLiteral("0800"));
    // Answers the warning with its Ok button; reponses() counts the boxes shown, expected to be
    // one.
    ReponseModale reponse(ReponseModale::cliquer(QMessageBox::Ok));
    QVERIFY(!mEditeur->verifierCritere());
    QCOMPARE(reponse.reponses(), 1);
    // Compared exactly: the title is also the source text looked up in
    // warningTranslatedInTheWidgetContext.
    QCOMPARE(reponse.titre(), QStringLiteral("Critére invalide"));
    QCOMPARE(reponse.texte(), QStringLiteral("La date de débt doit être antérieure à la date de fin"));
    // A refusal leaves the typed times in place; the editor neither swaps nor resets them.
    QCOMPARE(debut()->time(), QTime(12, 30));
    QCOMPARE(fin()->time(), QTime(8, 0));

    // critere() does not validate: what the user typed is stored as it is.
    std::unique_ptr<CritereRecherche> critere(mEditeur->critere());
    QCOMPARE(static_cast<CritereTime *>(critere.get())->valeurG(), QVariant(QTime(12, 30)));
}

void TstWidgetCritereTime::loadedTimesAreShownWithMilliseconds()
{
    CritereTime nuit(&mEditeur->descripteur());
    // The start carries one millisecond, which the edit must keep even though it shows only hours
    // and minutes.
    nuit.setOperateurG(CritereRange::SuperieurOuEgal, QVariant(QTime(22, 0, 0, 1)), CritereDateTime::Heure);
    nuit.setOperateurD(CritereRange::InferieurOuEgal, QVariant(QTime(6, 0)), CritereDateTime::Heure);
    mEditeur->setCritere(nuit);
    QCOMPARE(debut()->time(), QTime(22, 0, 0, 1));
    QCOMPARE(fin()->time(), QTime(6, 0));
    // Across midnight is not a range this editor accepts.
    ReponseModale reponse(ReponseModale::cliquer(QMessageBox::Ok));
    // 22:00 to 06:00 has its start after its end, so it is refused; aRepondu() shows that a
    // warning box came with the refusal.
    QVERIFY(!mEditeur->verifierCritere());
    QVERIFY(reponse.aRepondu());
}

void TstWidgetCritereTime::clearKeepsInversion()
{
    // Bounds at 03:00 and inversion on, so the check box differs from a fresh editor's and clear()
    // can be seen to keep it.
    CritereTime critere(&mEditeur->descripteur());
    critere.setOperateurG(CritereRange::Egal, QVariant(QTime(3, 0)), CritereDateTime::Heure);
    critere.setOperateurD(CritereRange::Egal, QVariant(QTime(3, 0)), CritereDateTime::Heure);
    critere.setInversion(true);
    mEditeur->setCritere(critere);
    QVERIFY(inversion()->isChecked());
    const QTime avant = QTime::currentTime();
    // clear() puts both times back to the current minute and leaves the inversion box as it was
    // set.
    mEditeur->clear();
    QVERIFY(inversion()->isChecked());
    QCOMPARE(fin()->time(), debut()->time());
    QCOMPARE(debut()->time().second(), 0);
    QCOMPARE(debut()->time().msec(), 0);
    if (avant <= QTime::currentTime())
        QVERIFY(debut()->time() >= QTime(avant.hour(), avant.minute()));
}

void TstWidgetCritereTime::fieldWithoutTimeCriterion()
{
    FieldDescriptor booleen(Fixtures::champ(*mGestionnaire, Fixtures::AbonnementActif));
    // A boolean field has no time criterion: critere() then gives null, which callers must check
    // before use.
    WidgetCritereTime editeur(booleen, nullptr);
    QVERIFY(!editeur.critere());
}

namespace {
// Answers for the warning's two texts in one context only.
class TraducteurDeContexte : public QTranslator
{
public:
    explicit TraducteurDeContexte(const char *contexte)
        : mContexte(contexte)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *contexte, const char *source, const char *, int) const override
    {
        // Any other context gives a null string, so the lookup falls through to the source text.
        if (qstrcmp(contexte, mContexte) != 0)
            return QString();
        // Only the title is matched; the warning's body keeps its source text.
        if (QString::fromUtf8(source) == QStringLiteral("Critére invalide"))
            return QStringLiteral("Invalid criterion");
        return QString();
    }

private:
    const char *mContexte;
};
} // namespace

void TstWidgetCritereTime::warningTranslatedInTheWidgetContext()
{
    // The editor has no meta-object of its own: its warning is looked up in
    // the "QWidget" context, not in "WidgetCritereTime".
    debut()->setTime(QTime(12, 0));
    fin()->setTime(QTime(8, 0));
    // The same refused range is checked once per context. Only the "QWidget" pass may change the
    // title, which shows the context the editor's texts are looked up in.
    for (const char *contexte : {"WidgetCritereTime", "QWidget"}) {
        TraducteurDeContexte traducteur(contexte);
        QCoreApplication::installTranslator(&traducteur);
        ReponseModale reponse(ReponseModale::cliquer(QMessageBox::Ok));
        QVERIFY(!mEditeur->verifierCritere());
        // Removed before the next pass installs the other context's translator, so each pass has
        // only one installed.
        QCoreApplication::removeTranslator(&traducteur);
        QCOMPARE(reponse.titre(), qstrcmp(contexte, "QWidget") == 0
                                      ? QStringLiteral("Invalid criterion")
                                      : QStringLiteral("Critére invalide"));
    }
}

QTEST_MAIN(TstWidgetCritereTime)
#include "tst_widgetcriteretime.moc"
