/*
 * Qt Test suite for WidgetCritereDate, an editor with five exclusive modes, value rows made of a
 * date edit, a count spin box and a unit combo, strictness ticks and an inversion box. The helpers
 * in the anonymous namespace map the enums Mode, Rangee and Item onto the form's object names and
 * operate the controls with real key and mouse events. They then compare a built CritereDateTime
 * side by side with an Attendu. Each test opens editors through ouvrir(), feeds criteria from
 * nouveauCritere() into setCritere() and reads critere() back. Ownership stays with the fixture's
 * lists, which cleanup releases windows first.
 */
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"

#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <vudidurodozur/widgetcriteredate.h>

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <memory>

namespace {

// The five modes, in the order of their radio buttons.
enum Mode { Defini, Egal, Inf, Sup, Entre };

// Indexed by Mode, so its order must stay that of the enum above; radio() relies on it.
const char *const RadiosModes[] = {"mRbDefini", "mRbEqual", "mRbInf", "mRbSup", "mRbBetween"};

// The five value rows.
enum Rangee { RangeeEgal, RangeeInf, RangeeSup, RangeeEntreMin, RangeeEntreMax };

// Object names of one value row's three controls: the date edit, the count spin box and the unit
// combo.
struct NomsRangee
{
    const char *date;
    const char *periode;
    const char *unite;
};

// Indexed by Rangee, in the enum's order.
const NomsRangee NomsRangees[] = {
    {"mSbEqual", "mSbPeriodeEqual", "mCbTypePeriodeEqual"},
    {"mSbInf", "mSbPeriodeInf", "mCbTypePeriodeInf"},
    {"mSbSup", "mSbPeriodeSup", "mCbTypePeriodeSup"},
    {"mSbBetweenMin", "mSbPeriodeBetweenMin", "mCbTypePeriodeBetweenMin"},
    {"mSbBetweenMax", "mSbPeriodeBetweenMax", "mCbTypePeriodeBetweenMax"},
};

// The controls of each mode's row, which follow its radio button.
const QStringList ControlesModes[] = {
    {"mLbDefini"},
    {"mLbEgale", "mSbEqual", "mSbPeriodeEqual", "mCbTypePeriodeEqual"},
    {"mLbInf", "mSbInf", "mSbPeriodeInf", "mCbTypePeriodeInf", "mRbInfStrict"},
    {"mLbSup", "mSbSup", "mSbPeriodeSup", "mCbTypePeriodeSup", "mRbSupStrict"},
    {"mLbBetweenMin", "mSbBetweenMin", "mSbPeriodeBetweenMin", "mCbTypePeriodeBetweenMin",
     "mRbBetweenMin", "mLbBetweenMax", "mRbBetweenMax", "mSbBetweenMax", "mSbPeriodeBetweenMax",
     "mCbTypePeriodeBetweenMax"},
};

// Unit combo items.
enum Item { ItemDate, ItemAnnees, ItemTrimestres, ItemMois, ItemSemaines, ItemJours };

// Expected texts of every unit combo, in Item order, so a combo index doubles as an Item value.
const QStringList TextesUnites = {"Date", "Années", "Trimestres", "Mois", "Semaines", "Jours"};

// qFatal aborts the whole run rather than failing one function, so every caller can use the result
// without a null check.
template <typename T>
T *enfant(const QWidget *editeur, const char *nom)
{
    auto *w = editeur->findChild<T *>(QLatin1String(nom));
    if (!w)
        qFatal("no child %s of the expected type", nom);
    return w;
}

struct Ligne
{
    QDateEdit *date;
    QSpinBox *periode;
    QComboBox *unite;
};

// Looks the three controls of row r up afresh on every call; nothing is cached between editors.
Ligne ligne(const QWidget *editeur, Rangee r)
{
    const NomsRangee &n = NomsRangees[r];
    return {enfant<QDateEdit>(editeur, n.date), enfant<QSpinBox>(editeur, n.periode),
            enfant<QComboBox>(editeur, n.unite)};
}

QRadioButton *radio(const QWidget *editeur, Mode m)
{
    return enfant<QRadioButton>(editeur, RadiosModes[m]);
}

QString libelle(const QWidget *editeur, const char *nom)
{
    return enfant<QLabel>(editeur, nom)->text();
}

// The value rows of a mode (the first, then the second for "between") and
// the strict ticks that go with them.
QList<Rangee> rangeesDuMode(Mode m)
{
    // Defini has no value row, so its list is empty and loops over rows do nothing for it. Entre
    // gives the minimum row first, matching the A and B columns of allerRetour.
    switch (m) {
    case Egal: return {RangeeEgal};
    case Inf: return {RangeeInf};
    case Sup: return {RangeeSup};
    case Entre: return {RangeeEntreMin, RangeeEntreMax};
    case Defini: break;
    }
    return {};
}

// For Entre the minimum tick comes first, so index 0 pairs with cocheA and index 1 with cocheB.
QList<QCheckBox *> cochesDuMode(const QWidget *editeur, Mode m)
{
    switch (m) {
    case Inf: return {enfant<QCheckBox>(editeur, "mRbInfStrict")};
    case Sup: return {enfant<QCheckBox>(editeur, "mRbSupStrict")};
    case Entre:
        return {enfant<QCheckBox>(editeur, "mRbBetweenMin"),
                enfant<QCheckBox>(editeur, "mRbBetweenMax")};
    case Defini:
    case Egal: break;
    }
    return {};
}

// --- What a user does -------------------------------------------------------

// Arrow keys on the focused combo: each step that moves the current item
// emits activated(), as a real key press does. False when the item cannot
// be reached (a disabled combo ignores the keys).
bool choisir(QComboBox *combo, int item)
{
    combo->setFocus(Qt::TabFocusReason);
    // Each press steps toward the target, bounded by twice the item count: with six items, at most
    // twelve presses. On a disabled combo the index never moves and the loop simply runs out.
    for (int essai = 0; essai < 2 * combo->count() && combo->currentIndex() != item; ++essai)
        QTest::keyClick(combo, combo->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
    return combo->currentIndex() == item;
}

void toutSelectionner(QAbstractSpinBox *boite)
{
    boite->setFocus(Qt::TabFocusReason);
    // Ctrl+A selects the spin box's whole text, so the digits typed next replace the previous
    // value instead of joining it.
    QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
}

void saisirNombre(QSpinBox *boite, int nombre)
{
    toutSelectionner(boite);
    // QString::number writes a leading minus for negatives, so -4 is typed as the keys '-' and
    // '4'.
    QTest::keyClicks(boite, QString::number(nombre));
}

// A date edit takes typing section by section: focus that arrives by Tab
// selects the first section, each full section moves on to the next one, so
// only the digits are typed (a separator would skip a section).
void saisirDate(QDateEdit *boite, QDate date)
{
    // Removing focus first makes the following setFocus a new focus-in, so the first section is
    // selected again even when the box already had focus.
    boite->clearFocus();
    boite->setFocus(Qt::TabFocusReason);
    QString chiffres = boite->displayFormat();
    // Keeps only the d, M and y letters of the display format: a format dd/MM/yyyy becomes
    // ddMMyyyy, and 1 March 2011 is then typed as 01032011.
    chiffres.remove(QRegularExpression(QStringLiteral("[^dMy]")));
    QTest::keyClicks(boite, date.toString(chiffres));
}

// Puts one bound into a row as a user would: the unit first (which shows
// the right box), then the date or the count.
bool saisirBorne(const QWidget *editeur, Rangee r, int item, const QVariant &valeur)
{
    const Ligne l = ligne(editeur, r);
    // A false result means the combo could not reach the item, as happens when the row is
    // disabled.
    if (!choisir(l.unite, item))
        return false;
    if (item == ItemDate)
        saisirDate(l.date, valeur.toDate());
    else
        saisirNombre(l.periode, valeur.toInt());
    // The value is read back from the box that was used, so a rejected key or a section typed out
    // of order yields false.
    return item == ItemDate ? l.date->date() == valeur.toDate()
                            : l.periode->value() == valeur.toInt();
}

// --- Checks -----------------------------------------------------------------

struct Attendu
{
    // Rule, value and unit expected on the left side, then the same three on the right side, then
    // the inversion; verifierCritere compares them in this order.
    int regleG;
    QVariant valeurG;
    int uniteG;
    int regleD;
    QVariant valeurD;
    int uniteD;
    bool inverse;
};

QString typeDe(const QVariant &v)
{
    // Gives "int" for a count and "QDate" for a date, the strings basculeDatePeriode compares
    // against.
    return QString::fromLatin1(v.metaType().name());
}

// Values are compared with their types: a date and a count must not be confused.
void verifierCritere(const CritereRecherche *obtenu, const Attendu &a)
{
    // QVERIFY and QCOMPARE here return only from this helper, so callers test
    // QTest::currentTestFailed() afterwards before going on.
    const auto *date = dynamic_cast<const CritereDateTime *>(obtenu);
    QVERIFY(date);
    QCOMPARE(int(date->operateurG()), a.regleG);
    QCOMPARE(typeDe(date->valeurG()), typeDe(a.valeurG));
    QCOMPARE(date->valeurG(), a.valeurG);
    QCOMPARE(int(date->uniteG()), a.uniteG);
    QCOMPARE(int(date->operateurD()), a.regleD);
    QCOMPARE(typeDe(date->valeurD()), typeDe(a.valeurD));
    QCOMPARE(date->valeurD(), a.valeurD);
    QCOMPARE(int(date->uniteD()), a.uniteD);
    QCOMPARE(date->getInversion(), a.inverse);
}

// Each row control is enabled exactly when its mode is checked; the radio
// buttons, the heading and the inversion box always are.
void verifierActives(const QWidget *editeur, Mode coche)
{
    for (int m = Defini; m <= Entre; ++m) {
        QCOMPARE(radio(editeur, Mode(m))->isChecked(), m == coche);
        QVERIFY(radio(editeur, Mode(m))->isEnabled());
        for (const QString &nom : ControlesModes[m]) {
            const auto *w = editeur->findChild<QWidget *>(nom);
            // A control missing from the form fails here with its object name in the message,
            // instead of aborting the run as enfant() would.
            QVERIFY2(w, qPrintable(nom));
            QVERIFY2(w->isEnabled() == (m == coche), qPrintable(nom));
        }
    }
    QVERIFY(enfant<QLabel>(editeur, "label")->isEnabled());
    QVERIFY(enfant<QCheckBox>(editeur, "mCbInversion")->isEnabled());
}

// Shows the row's date edit for item 0 and its spin box for a period.
void verifierAffichage(const QWidget *editeur, Rangee r, int item)
{
    const Ligne l = ligne(editeur, r);
    QCOMPARE(l.unite->currentIndex(), item);
    // Items 1 to 5 are periods and show the spin box; item 0, and also index -1 for a combo left
    // without an item, show the date edit.
    const bool periode = item >= ItemAnnees && item <= ItemJours;
    QCOMPARE(l.date->isVisible(), !periode);
    QCOMPARE(l.periode->isVisible(), periode);
}

// Order Inf, Sup, BetweenMin, BetweenMax, the same order as LibellesFormulaire.
QStringList libellesBornes(const QWidget *editeur)
{
    return {libelle(editeur, "mLbInf"), libelle(editeur, "mLbSup"),
            libelle(editeur, "mLbBetweenMin"), libelle(editeur, "mLbBetweenMax")};
}

// The four bound labels as the form shows them before any rebuild; the tests compare against them
// to tell whether a rebuild took place.
const QStringList LibellesFormulaire = {"Valeur <= ", "Valeur >= ", "Valeur aprés", "et avant"};

} // namespace

// The fixture owns everything a test creates and releases it in cleanup, so test functions can
// stop early on failure without leaving windows or criteria behind.
class TstWidgetCritereDate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void formulaire();
    void etatInitial();
    void allerRetour_data();
    void allerRetour();
    void basculeDatePeriode_data();
    void basculeDatePeriode();
    void etatsActives_data();
    void etatsActives();
    void uniteDateHeureLueCommeDate_data();
    void uniteDateHeureLueCommeDate();
    void uniteHorsTable_data();
    void uniteHorsTable();
    void compteBorneAuChargement_data();
    void compteBorneAuChargement();
    void paireDeReglesInconnue_data();
    void paireDeReglesInconnue();
    void critereDUnAutreGenreIgnore();
    void libellesFormulaireJusquAUneCoche();
    void libellesSelonLesCoches_data();
    void libellesSelonLesCoches();
    void libellesSansPresentation();
    void libellesReconstruitsParLeChargement();
    void clearRevientAEstDefini();
    void verifierCritereAccepteTout_data();
    void verifierCritereAccepteTout();
    void critereNulSansCritereDate_data();
    void critereNulSansCritereDate();
    void instancierParLeRegistre();

private:
    // A new editor for the field @p nom of the test manager, shown and exposed.
    WidgetCritereDate *ouvrir(const QString &nom = Fixtures::DateNaissance);
    // Builds an unparented editor on any descriptor, including one made by the test; the string
    // overload resolves a field name and calls this one.
    WidgetCritereDate *ouvrir(const FieldDescriptor &descripteur);
    // Resolves a field name through the shared manager; the reference stays valid as long as
    // mGestionnaire lives.
    const FieldDescriptor &champ(const QString &nom) const;
    // A date criterion on the field @p nom, owned by the test.
    CritereDate *nouveauCritere(int regleG, const QVariant &valeurG, int uniteG, int regleD,
                                const QVariant &valeurD, int uniteD, bool inverse = false,
                                const QString &nom = Fixtures::DateNaissance);

    // Created once; every descriptor handed to an editor or a criterion comes from it, except
    // those in mDescripteurs.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    // Guarded pointers: a window already destroyed elsewhere reads as null, and the delete in
    // cleanup then does nothing for it.
    QList<QPointer<QWidget>> mFenetres;
    // Criteria passed by reference to setCritere() are kept alive here until cleanup, after the
    // windows that read them are gone.
    std::vector<std::unique_ptr<CritereRecherche>> mCriteres;
    // Descriptors made inside a test; freed after the windows, because descripteur() hands back
    // the very object the editor was built on.
    std::vector<std::unique_ptr<FieldDescriptor>> mDescripteurs;
};

// Runs once before all test functions. The default locale must be set before any editor is built,
// because saisirDate types digits in the order of each date edit's display format.
void TstWidgetCritereDate::initTestCase()
{
    // Dates are typed in the French short format, as the users see them.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    mGestionnaire = Fixtures::gestionnaire();
}

void TstWidgetCritereDate::cleanup()
{
    // Windows go first, then criteria, then descriptors, so no editor outlives what it refers to.
    for (const QPointer<QWidget> &fenetre : std::as_const(mFenetres))
        delete fenetre.data();
    mFenetres.clear();
    mCriteres.clear();
    mDescripteurs.clear();
    // Anything still visible, such as an unanswered message box, fails the function that just ran,
    // with its class name in the message; hidden top-levels are tolerated.
    const QWidgetList restantes = QApplication::topLevelWidgets();
    for (const QWidget *w : restantes)
        QVERIFY2(!w->isVisible(), w->metaObject()->className());
}

const FieldDescriptor &TstWidgetCritereDate::champ(const QString &nom) const
{
    return Fixtures::champ(*mGestionnaire, nom);
}

WidgetCritereDate *TstWidgetCritereDate::ouvrir(const QString &nom)
{
    return ouvrir(champ(nom));
}

WidgetCritereDate *TstWidgetCritereDate::ouvrir(const FieldDescriptor &descripteur)
{
    // No parent: the editor is its own window, tracked in mFenetres and deleted in cleanup.
    auto *editeur = new WidgetCritereDate(descripteur, nullptr);
    mFenetres.append(editeur);
    editeur->show();
    // A window that is not exposed only produces a warning; the test carries on.
    if (!QTest::qWaitForWindowExposed(editeur))
        qWarning("editor window not exposed");
    return editeur;
}

CritereDate *TstWidgetCritereDate::nouveauCritere(int regleG, const QVariant &valeurG, int uniteG,
                                                  int regleD, const QVariant &valeurD, int uniteD,
                                                  bool inverse, const QString &nom)
{
    // The test keeps ownership through mCriteres and hands out a raw pointer, which callers
    // dereference for setCritere().
    auto *c = new CritereDate(&champ(nom));
    mCriteres.emplace_back(c);
    // Rules, values and units go in as raw ints and QVariants, so tests can load pairs and units
    // that no mode of the editor would produce.
    c->setOperateurG(regleG, valeurG, uniteG);
    c->setOperateurD(regleD, valeurD, uniteD);
    c->setInversion(inverse);
    return c;
}

// ----------------------------------------------------------------------------

void TstWidgetCritereDate::formulaire()
{
    // Checks the static form: texts, the single button group, each row's unit items and the count
    // range of -365 to 365, which compteBorneAuChargement relies on.
    const WidgetCritereDate *e = ouvrir();
    QCOMPARE(e->windowTitle(), "Form");
    QCOMPARE(QString::fromLatin1(e->metaObject()->className()), "WidgetCritereDate");
    QCOMPARE(libelle(e, "label"), "Type de période");
    QCOMPARE(libelle(e, "mLbDefini"), "Est défini");
    QCOMPARE(libelle(e, "mLbEgale"), "Valeur = ");
    QCOMPARE(enfant<QCheckBox>(e, "mCbInversion")->text(), "Inverser l'opérateur");

    for (const char *nom : RadiosModes)
        QVERIFY(enfant<QRadioButton>(e, nom)->text().isEmpty());
    for (const char *nom : {"mRbInfStrict", "mRbSupStrict", "mRbBetweenMin", "mRbBetweenMax"})
        QVERIFY(enfant<QCheckBox>(e, nom)->text().isEmpty());

    // One exclusive group holds the five modes: at most one is checked.
    const QList<QButtonGroup *> groupes = e->findChildren<QButtonGroup *>();
    QCOMPARE(groupes.size(), 1);
    QVERIFY(groupes.first()->exclusive());
    QCOMPARE(groupes.first()->buttons().size(), 5);
    for (int m = Defini; m <= Entre; ++m)
        QVERIFY(groupes.first()->buttons().contains(radio(e, Mode(m))));

    // All five rows share the same unit list, calendar popup and count range.
    for (int r = RangeeEgal; r <= RangeeEntreMax; ++r) {
        const Ligne l = ligne(e, Rangee(r));
        QVERIFY(l.date->calendarPopup());
        QCOMPARE(l.periode->minimum(), -365);
        QCOMPARE(l.periode->maximum(), 365);
        QCOMPARE(l.periode->buttonSymbols(), QAbstractSpinBox::PlusMinus);
        QStringList textes;
        for (int i = 0; i < l.unite->count(); ++i)
            textes << l.unite->itemText(i);
        QCOMPARE(textes, TextesUnites);
    }
    for (const char *nom : {"mLbEgale", "mLbInf", "mLbSup"})
        QVERIFY(enfant<QLabel>(e, nom)->alignment() & Qt::AlignRight);
    QVERIFY(enfant<QLabel>(e, "mLbBetweenMin")->alignment() & Qt::AlignHCenter);
    QVERIFY(enfant<QDateEdit>(e, "mSbBetweenMin")->alignment() & Qt::AlignRight);
    QVERIFY(enfant<QDateEdit>(e, "mSbBetweenMax")->alignment() & Qt::AlignLeft);
}

void TstWidgetCritereDate::etatInitial()
{
    // A new editor starts in Defini, with every row showing today's date and a count of 0.
    const WidgetCritereDate *e = ouvrir();
    verifierActives(e, Defini);
    if (QTest::currentTestFailed())
        return;
    for (int r = RangeeEgal; r <= RangeeEntreMax; ++r) {
        verifierAffichage(e, Rangee(r), ItemDate);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ligne(e, Rangee(r)).date->date(), QDate::currentDate());
        QCOMPARE(ligne(e, Rangee(r)).periode->value(), 0);
    }
    for (const char *nom :
         {"mRbInfStrict", "mRbSupStrict", "mRbBetweenMin", "mRbBetweenMax", "mCbInversion"})
        QVERIFY(!enfant<QCheckBox>(e, nom)->isChecked());
    QCOMPARE(libellesBornes(e), LibellesFormulaire);

    std::unique_ptr<CritereRecherche> c(e->critere());
    // Defini writes rule 1 on both sides, with empty values and unit 0.
    verifierCritere(c.get(), {1, QVariant(), 0, 1, QVariant(), 0, false});
}

// Builds a criterion through the controls, then loads it into a second editor
// whose controls were first put in a different state, and reads it back.
void TstWidgetCritereDate::allerRetour_data()
{
    // Columns A and B drive the mode's first and second row and tick; the last six columns form
    // the Attendu for both editors. In the rows, Egal and Inf fill only the right side, Sup only
    // the left and Entre both. A tick turns 3 into 4 on the right and 5 into 6 on the left. Units
    // come out as 15 for Date, 4 Années, 5 Trimestres, 6 Mois, 7 Semaines and 8 Jours.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("cocheA");
    QTest::addColumn<bool>("cocheB");
    QTest::addColumn<int>("itemA");
    QTest::addColumn<QVariant>("valeurA");
    QTest::addColumn<int>("itemB");
    QTest::addColumn<QVariant>("valeurB");
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<int>("regleG");
    QTest::addColumn<QVariant>("valeurG");
    QTest::addColumn<int>("uniteG");
    QTest::addColumn<int>("regleD");
    QTest::addColumn<QVariant>("valeurD");
    QTest::addColumn<int>("uniteD");

    const QVariant vide;
    const QDate mars(2011, 3, 1);
    QTest::newRow("est défini") << int(Defini) << false << false << 0 << vide << 0 << vide << false
                                << 1 << vide << 0 << 1 << vide << 0;
    QTest::newRow("est défini, inversé") << int(Defini) << false << false << 0 << vide << 0 << vide
                                         << true << 1 << vide << 0 << 1 << vide << 0;
    QTest::newRow("égal à une date") << int(Egal) << false << false << int(ItemDate)
                                     << QVariant(mars) << 0 << vide << false << 0 << vide << 0 << 2
                                     << QVariant(mars) << 15;
    QTest::newRow("égal à dans 3 jours, inversé")
        << int(Egal) << false << false << int(ItemJours) << QVariant(3) << 0 << vide << true << 0
        << vide << 0 << 2 << QVariant(3) << 8;
    QTest::newRow("égal au mois courant (0)")
        << int(Egal) << false << false << int(ItemMois) << QVariant(0) << 0 << vide << false << 0
        << vide << 0 << 2 << QVariant(0) << 6;
    QTest::newRow("avant une date") << int(Inf) << false << false << int(ItemDate)
                                    << QVariant(QDate(1999, 12, 31)) << 0 << vide << false << 0
                                    << vide << 0 << 3 << QVariant(QDate(1999, 12, 31)) << 15;
    QTest::newRow("strictement avant il y a 2 semaines")
        << int(Inf) << true << false << int(ItemSemaines) << QVariant(-2) << 0 << vide << false
        << 0 << vide << 0 << 4 << QVariant(-2) << 7;
    QTest::newRow("aprés une date") << int(Sup) << false << false << int(ItemDate)
                                    << QVariant(QDate(2020, 6, 30)) << 0 << vide << false << 5
                                    << QVariant(QDate(2020, 6, 30)) << 15 << 0 << vide << 0;
    QTest::newRow("strictement aprés il y a 10 ans")
        << int(Sup) << true << false << int(ItemAnnees) << QVariant(-10) << 0 << vide << false
        << 6 << QVariant(-10) << 4 << 0 << vide << 0;
    QTest::newRow("aprés le trimestre prochain")
        << int(Sup) << false << false << int(ItemTrimestres) << QVariant(1) << 0 << vide << true
        << 5 << QVariant(1) << 5 << 0 << vide << 0;
    QTest::newRow("entre une date et dans 2 mois")
        << int(Entre) << false << false << int(ItemDate) << QVariant(mars) << int(ItemMois)
        << QVariant(2) << false << 5 << QVariant(mars) << 15 << 3 << QVariant(2) << 6;
    // Reversed bounds are written as entered, with both ticks on.
    QTest::newRow("entre, strict, maximum avant le minimum")
        << int(Entre) << true << true << int(ItemDate) << QVariant(QDate(2012, 1, 1))
        << int(ItemDate) << QVariant(QDate(2011, 1, 1)) << false << 6
        << QVariant(QDate(2012, 1, 1)) << 15 << 4 << QVariant(QDate(2011, 1, 1)) << 15;
    // -365 is the spin box's lowest value, so it is typed and kept unchanged.
    QTest::newRow("entre -365 jours et une date, minimum strict")
        << int(Entre) << true << false << int(ItemJours) << QVariant(-365) << int(ItemDate)
        << QVariant(mars) << true << 6 << QVariant(-365) << 8 << 3 << QVariant(mars) << 15;
    QTest::newRow("entre -3 trimestres et 365 ans, maximum strict")
        << int(Entre) << false << true << int(ItemTrimestres) << QVariant(-3) << int(ItemAnnees)
        << QVariant(365) << false << 5 << QVariant(-3) << 5 << 4 << QVariant(365) << 4;
}

void TstWidgetCritereDate::allerRetour()
{
    QFETCH(int, mode);
    QFETCH(bool, cocheA);
    QFETCH(bool, cocheB);
    QFETCH(int, itemA);
    QFETCH(QVariant, valeurA);
    QFETCH(int, itemB);
    QFETCH(QVariant, valeurB);
    QFETCH(bool, inverse);
    QFETCH(int, regleG);
    QFETCH(QVariant, valeurG);
    QFETCH(int, uniteG);
    QFETCH(int, regleD);
    QFETCH(QVariant, valeurD);
    QFETCH(int, uniteD);
    const Mode m = Mode(mode);
    const QList<Rangee> rangees = rangeesDuMode(m);
    // Always two entries, so index 1 exists even when the mode has one row or none.
    const QList<bool> coches = {cocheA, cocheB};
    const QList<int> items = {itemA, itemB};
    const QList<QVariant> valeurs = {valeurA, valeurB};
    const Attendu attendu{regleG, valeurG, uniteG, regleD, valeurD, uniteD, inverse};

    // A user builds the criterion (from "between" first, so that the mode changes).
    WidgetCritereDate *saisie = ouvrir();
    cliquerIndicateur(radio(saisie, Entre));
    cliquerIndicateur(radio(saisie, m));
    const QList<QCheckBox *> cochesSaisie = cochesDuMode(saisie, m);
    // Ticks are clicked only where wanted and then compared, so a tick checked by default would
    // show up here.
    for (int i = 0; i < cochesSaisie.size(); ++i) {
        if (coches.at(i))
            cliquerIndicateur(cochesSaisie.at(i));
        QCOMPARE(cochesSaisie.at(i)->isChecked(), coches.at(i));
    }
    // Rows are filled after the mode is checked, because a row's controls are disabled otherwise
    // and choisir() would fail.
    for (int i = 0; i < rangees.size(); ++i)
        QVERIFY(saisirBorne(saisie, rangees.at(i), items.at(i), valeurs.at(i)));
    if (inverse)
        cliquerIndicateur(enfant<QCheckBox>(saisie, "mCbInversion"));
    verifierActives(saisie, m);
    if (QTest::currentTestFailed())
        return;

    std::unique_ptr<CritereRecherche> ecrit(saisie->critere());
    verifierCritere(ecrit.get(), attendu);
    if (QTest::currentTestFailed())
        return;
    // The criterion refers to the very descriptor the editor was opened with, compared by address.
    QCOMPARE(&ecrit->fieldDescriptor(), &champ(Fixtures::DateNaissance));

    // The second editor holds the mode with the opposite ticks, other units
    // and the opposite inversion, then another mode.
    WidgetCritereDate *relu = ouvrir();
    cliquerIndicateur(radio(relu, m));
    const QList<QCheckBox *> cochesRelu = cochesDuMode(relu, m);
    for (int i = 0; i < cochesRelu.size(); ++i) {
        if (!coches.at(i))
            cliquerIndicateur(cochesRelu.at(i));
    }
    for (int i = 0; i < rangees.size(); ++i)
        QVERIFY(choisir(ligne(relu, rangees.at(i)).unite, items.at(i) == ItemDate ? ItemMois : ItemDate));
    if (!inverse)
        cliquerIndicateur(enfant<QCheckBox>(relu, "mCbInversion"));
    // Leaving the wanted mode last forces setCritere() to check it again.
    cliquerIndicateur(radio(relu, m == Entre ? Egal : Entre));

    // Loads the criterion built by the first editor; ecrit keeps ownership.
    relu->setCritere(*ecrit);

    verifierActives(relu, m);
    if (QTest::currentTestFailed())
        return;
    for (int i = 0; i < cochesRelu.size(); ++i)
        QCOMPARE(cochesRelu.at(i)->isChecked(), coches.at(i));
    QCOMPARE(enfant<QCheckBox>(relu, "mCbInversion")->isChecked(), inverse);
    for (int i = 0; i < rangees.size(); ++i) {
        // Each row must show the loaded unit's box, holding the value the first editor typed.
        verifierAffichage(relu, rangees.at(i), items.at(i));
        if (QTest::currentTestFailed())
            return;
        const Ligne l = ligne(relu, rangees.at(i));
        if (items.at(i) == ItemDate)
            QCOMPARE(l.date->date(), valeurs.at(i).toDate());
        else
            QCOMPARE(l.periode->value(), valeurs.at(i).toInt());
    }

    // Reading the second editor back must give the same Attendu, so setCritere() followed by
    // critere() reproduces every row.
    std::unique_ptr<CritereRecherche> relecture(relu->critere());
    verifierCritere(relecture.get(), attendu);
}

void TstWidgetCritereDate::basculeDatePeriode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rangee");
    QTest::addColumn<bool>("coteDroit");

    // coteDroit names the side the row writes: right for Egal, Inf and the Entre maximum, left for
    // Sup and the Entre minimum.
    QTest::newRow("égal") << int(Egal) << int(RangeeEgal) << true;
    QTest::newRow("avant") << int(Inf) << int(RangeeInf) << true;
    QTest::newRow("aprés") << int(Sup) << int(RangeeSup) << false;
    QTest::newRow("entre, minimum") << int(Entre) << int(RangeeEntreMin) << false;
    QTest::newRow("entre, maximum") << int(Entre) << int(RangeeEntreMax) << true;
}

// Choosing "Mois" then "Date" switches between the spin box and the date edit
// of that row only, and the bound written follows.
void TstWidgetCritereDate::basculeDatePeriode()
{
    QFETCH(int, mode);
    QFETCH(int, rangee);
    QFETCH(bool, coteDroit);
    WidgetCritereDate *e = ouvrir();
    cliquerIndicateur(radio(e, Mode(mode)));
    const Ligne l = ligne(e, Rangee(rangee));

    // Reads the row's bound from a fresh criterion; a failing QVERIFY leaves only the lambda, and
    // valeur and unite keep what they held.
    const auto borneEcrite = [&](QVariant &valeur, int &unite) {
        std::unique_ptr<CritereRecherche> c(e->critere());
        const auto *d = dynamic_cast<const CritereDateTime *>(c.get());
        QVERIFY(d);
        valeur = coteDroit ? d->valeurD() : d->valeurG();
        unite = coteDroit ? d->uniteD() : d->uniteG();
    };
    // Every other row must still show its date edit, which proves the switch touched one row only.
    const auto autresEnDate = [&] {
        for (int r = RangeeEgal; r <= RangeeEntreMax; ++r) {
            if (r != rangee)
                verifierAffichage(e, Rangee(r), ItemDate);
        }
    };

    QVERIFY(choisir(l.unite, ItemMois));
    verifierAffichage(e, Rangee(rangee), ItemMois);
    autresEnDate();
    if (QTest::currentTestFailed())
        return;
    // Once the row is on Mois, the count is typed into the spin box, and the criterion must hold
    // that count rather than a date.
    saisirNombre(l.periode, -4);
    QVariant valeur;
    int unite = -1;
    borneEcrite(valeur, unite);
    QCOMPARE(typeDe(valeur), "int");
    QCOMPARE(valeur.toInt(), -4);
    QCOMPARE(unite, 6);

    // Back on Date, the row writes its date edit's value, still today's date because it was never
    // edited, with unit 15.
    QVERIFY(choisir(l.unite, ItemDate));
    verifierAffichage(e, Rangee(rangee), ItemDate);
    autresEnDate();
    if (QTest::currentTestFailed())
        return;
    borneEcrite(valeur, unite);
    QCOMPARE(typeDe(valeur), "QDate");
    QCOMPARE(valeur.toDate(), QDate::currentDate());
    QCOMPARE(unite, 15);
    // The count typed earlier is kept, hidden.
    QCOMPARE(l.periode->value(), -4);
}

void TstWidgetCritereDate::etatsActives_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("est défini") << int(Defini);
    QTest::newRow("égal") << int(Egal);
    QTest::newRow("avant") << int(Inf);
    QTest::newRow("aprés") << int(Sup);
    QTest::newRow("entre") << int(Entre);
}

void TstWidgetCritereDate::etatsActives()
{
    QFETCH(int, mode);
    WidgetCritereDate *e = ouvrir();
    // From another mode, so that every mode's click changes something.
    cliquerIndicateur(radio(e, mode == Entre ? Egal : Entre));
    cliquerIndicateur(radio(e, Mode(mode)));
    verifierActives(e, Mode(mode));
    if (QTest::currentTestFailed())
        return;
    // A disabled row ignores the user: its unit cannot be changed.
    const Rangee autre = mode == Sup ? RangeeInf : RangeeSup;
    // The Sup row is disabled in every mode except Sup, so Sup is tried on the Inf row instead;
    // choisir() must fail to reach Jours.
    QVERIFY(!choisir(ligne(e, autre).unite, ItemJours));
}

void TstWidgetCritereDate::uniteDateHeureLueCommeDate_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("unite");

    QTest::newRow("égal, date-heure (14)") << int(Egal) << 14;
    QTest::newRow("égal, heure (16)") << int(Egal) << 16;
    QTest::newRow("aprés, date-heure (14)") << int(Sup) << 14;
    QTest::newRow("aprés, heure (16)") << int(Sup) << 16;
}

// Units 14 and 16 select the "Date" item and are written back as 15.
void TstWidgetCritereDate::uniteDateHeureLueCommeDate()
{
    QFETCH(int, mode);
    QFETCH(int, unite);
    const QDate jour(2011, 3, 1);
    // Egal loads on the right side with rule 2, and Sup loads on the left with rule 5, the sides
    // those modes write.
    const bool droite = mode == Egal;
    const Rangee r = droite ? RangeeEgal : RangeeSup;

    WidgetCritereDate *e = ouvrir();
    cliquerIndicateur(radio(e, Mode(mode)));
    // The row is first put on Mois, so the load visibly switches it back to the date edit.
    QVERIFY(choisir(ligne(e, r).unite, ItemMois));
    verifierAffichage(e, r, ItemMois);
    if (QTest::currentTestFailed())
        return;

    e->setCritere(droite ? *nouveauCritere(0, QVariant(), 0, 2, QVariant(jour), unite)
                         : *nouveauCritere(5, QVariant(jour), unite, 0, QVariant(), 0));
    verifierAffichage(e, r, ItemDate);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ligne(e, r).date->date(), jour);

    std::unique_ptr<CritereRecherche> c(e->critere());
    if (droite)
        verifierCritere(c.get(), {0, QVariant(), 0, 2, QVariant(jour), 15, false});
    else
        verifierCritere(c.get(), {5, QVariant(jour), 15, 0, QVariant(), 0, false});
}

void TstWidgetCritereDate::uniteHorsTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVariant>("valeurChargee");
    QTest::addColumn<int>("unite");
    QTest::addColumn<int>("compteRelu");

    // The count typed beforehand is 12: a count loaded replaces it, a date does not.
    QTest::newRow("avant, 7 en unité 9") << int(Inf) << QVariant(7) << 9 << 7;
    QTest::newRow("avant, -20 sans unité") << int(Inf) << QVariant(-20) << 0 << -20;
    QTest::newRow("aprés, date en unité 3") << int(Sup) << QVariant(QDate(2011, 3, 1)) << 3 << 12;
}

// A unit outside the combo's table leaves the combo without item and the date
// edit shown; reading back writes the spin box's count, with no unit.
void TstWidgetCritereDate::uniteHorsTable()
{
    QFETCH(int, mode);
    QFETCH(QVariant, valeurChargee);
    QFETCH(int, unite);
    QFETCH(int, compteRelu);
    // Inf loads on the right with rule 3, Sup on the left with rule 5.
    const bool droite = mode == Inf;
    const Rangee r = droite ? RangeeInf : RangeeSup;

    WidgetCritereDate *e = ouvrir();
    cliquerIndicateur(radio(e, Mode(mode)));
    // 12 days are typed first, so the spin box holds a known count before the load.
    QVERIFY(saisirBorne(e, r, ItemJours, QVariant(12)));

    e->setCritere(droite ? *nouveauCritere(0, QVariant(), 0, 3, valeurChargee, unite)
                         : *nouveauCritere(5, valeurChargee, unite, 0, QVariant(), 0));
    const Ligne l = ligne(e, r);
    // Index -1 means the combo shows no item at all.
    QCOMPARE(l.unite->currentIndex(), -1);
    QVERIFY(l.date->isVisible());
    QVERIFY(!l.periode->isVisible());
    QCOMPARE(l.periode->value(), compteRelu);
    if (valeurChargee.typeId() == QMetaType::QDate)
        QCOMPARE(l.date->date(), valeurChargee.toDate());

    // In the third row the loaded date is shown, but critere() writes the spin box's 12 with unit
    // 0 on the left side.
    std::unique_ptr<CritereRecherche> c(e->critere());
    if (droite)
        verifierCritere(c.get(), {0, QVariant(), 0, 3, QVariant(compteRelu), 0, false});
    else
        verifierCritere(c.get(), {5, QVariant(compteRelu), 0, 0, QVariant(), 0, false});
}

void TstWidgetCritereDate::compteBorneAuChargement_data()
{
    QTest::addColumn<int>("charge");
    QTest::addColumn<int>("affiche");

    QTest::newRow("-400") << -400 << -365;
    QTest::newRow("-365") << -365 << -365;
    QTest::newRow("365") << 365 << 365;
    QTest::newRow("1000") << 1000 << 365;
}

// A loaded count is clamped to the spin box's range; the date edit of the row
// keeps the date it had.
void TstWidgetCritereDate::compteBorneAuChargement()
{
    QFETCH(int, charge);
    QFETCH(int, affiche);
    const QDate saisie(2001, 9, 11);
    WidgetCritereDate *e = ouvrir();
    cliquerIndicateur(radio(e, Egal));
    // A date is typed first, so the later check proves the load leaves the date edit alone.
    QVERIFY(saisirBorne(e, RangeeEgal, ItemDate, QVariant(saisie)));

    // Unit 8 selects the Jours item. -400 becomes -365 and 1000 becomes 365, and the clamped
    // number is what critere() writes.
    e->setCritere(*nouveauCritere(0, QVariant(), 0, 2, QVariant(charge), 8));
    verifierAffichage(e, RangeeEgal, ItemJours);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ligne(e, RangeeEgal).periode->value(), affiche);
    QCOMPARE(ligne(e, RangeeEgal).date->date(), saisie);

    std::unique_ptr<CritereRecherche> c(e->critere());
    verifierCritere(c.get(), {0, QVariant(), 0, 2, QVariant(affiche), 8, false});
}

void TstWidgetCritereDate::paireDeReglesInconnue_data()
{
    QTest::addColumn<int>("regleG");
    QTest::addColumn<int>("regleD");

    QTest::newRow("défini à gauche seulement") << 1 << 0;
    QTest::newRow("aucune borne") << 0 << 0;
    QTest::newRow("égal des deux côtés") << 2 << 2;
    QTest::newRow("égal à gauche") << 2 << 0;
    QTest::newRow("aprés et défini") << 5 << 1;
    QTest::newRow("avant à gauche") << 3 << 0;
}

// Sides that no mode writes change no mode control, but the inversion is taken.
void TstWidgetCritereDate::paireDeReglesInconnue()
{
    QFETCH(int, regleG);
    QFETCH(int, regleD);
    WidgetCritereDate *e = ouvrir();
    // Before the load the editor is in Sup with the strict tick and -3 weeks. All of it except the
    // inversion must survive, which the written rule 6, value -3 and unit 7 confirm.
    cliquerIndicateur(radio(e, Sup));
    cliquerIndicateur(enfant<QCheckBox>(e, "mRbSupStrict"));
    QVERIFY(saisirBorne(e, RangeeSup, ItemSemaines, QVariant(-3)));
    std::unique_ptr<CritereRecherche> avant(e->critere());

    // Both sides carry dates with unit 15, so a load that read them would move the Sup row off
    // Semaines.
    e->setCritere(*nouveauCritere(regleG, QVariant(QDate(2011, 3, 1)), 15, regleD,
                                  QVariant(QDate(2012, 3, 1)), 15, true));

    verifierActives(e, Sup);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(enfant<QCheckBox>(e, "mRbSupStrict")->isChecked());
    verifierAffichage(e, RangeeSup, ItemSemaines);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(enfant<QCheckBox>(e, "mCbInversion")->isChecked());
    std::unique_ptr<CritereRecherche> apres(e->critere());
    verifierCritere(apres.get(), {6, QVariant(-3), 7, 0, QVariant(), 0, true});
}

// A criterion that is not a date criterion is not read at all.
void TstWidgetCritereDate::critereDUnAutreGenreIgnore()
{
    WidgetCritereDate *e = ouvrir();
    cliquerIndicateur(radio(e, Inf));
    cliquerIndicateur(enfant<QCheckBox>(e, "mRbInfStrict"));
    QVERIFY(saisirBorne(e, RangeeInf, ItemJours, QVariant(5)));

    // An integer criterion on another field, with inversion on, is handed to setCritere().
    CritereEntier entier(&champ(Fixtures::Visites));
    entier.setOperateurG(CritereRange::EstDefini);
    entier.setOperateurD(CritereRange::EstDefini);
    entier.setInversion(true);
    e->setCritere(entier);

    verifierActives(e, Inf);
    if (QTest::currentTestFailed())
        return;
    // Even the inversion, which an unknown rule pair of a date criterion does take, stays
    // unchecked here.
    QVERIFY(!enfant<QCheckBox>(e, "mCbInversion")->isChecked());
    std::unique_ptr<CritereRecherche> c(e->critere());
    verifierCritere(c.get(), {0, QVariant(), 0, 4, QVariant(5), 8, false});
    if (QTest::currentTestFailed())
        return;
    // The other field's name was not taken for the labels either.
    cliquerIndicateur(enfant<QCheckBox>(e, "mRbInfStrict"));
    // The second click unchecks the tick and rebuilds the labels. No date criterion was loaded, so
    // the pattern starts with a blank and the operator is no longer strict.
    QCOMPARE(libelle(e, "mLbInf"), " <= (avant)");
}

void TstWidgetCritereDate::libellesFormulaireJusquAUneCoche()
{
    WidgetCritereDate *e = ouvrir();
    QCOMPARE(libellesBornes(e), LibellesFormulaire);

    // Loading changes the mode but no tick: the labels stay as they were.
    e->setCritere(*nouveauCritere(0, QVariant(), 0, 3, QVariant(QDate(2011, 3, 1)), 15));
    // Rule 3 on the right selects Inf with no tick.
    QVERIFY(radio(e, Inf)->isChecked());
    QCOMPARE(libellesBornes(e), LibellesFormulaire);
    QCOMPARE(libelle(e, "mLbEgale"), "Valeur = ");
    QCOMPARE(libelle(e, "mLbDefini"), "Est défini");

    // Checking then unchecking a tick leaves every tick as it was, but the
    // labels now carry the field's presentation.
    cliquerIndicateur(enfant<QCheckBox>(e, "mRbInfStrict"));
    cliquerIndicateur(enfant<QCheckBox>(e, "mRbInfStrict"));
    QVERIFY(!enfant<QCheckBox>(e, "mRbInfStrict")->isChecked());
    // The rebuilt labels use the loaded field's presentation with non-strict operators, since no
    // tick ended up checked.
    QCOMPARE(libellesBornes(e),
             QStringList({"Date de naissance <= (avant)", "Date de naissance >= (aprés)",
                          "Date de naissance >= (aprés)", "et <= (avant"}));
}

void TstWidgetCritereDate::libellesSelonLesCoches_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("coche");
    QTest::addColumn<QStringList>("libelles");

    const QString n = "Date derniére visite";
    // Each row makes only the ticked bound strict: its label gets < or >, while the other three
    // keep <= or >=.
    QTest::newRow("avant strict")
        << int(Inf) << "mRbInfStrict"
        << QStringList({n + " < (avant)", n + " >= (aprés)", n + " >= (aprés)", "et <= (avant"});
    QTest::newRow("aprés strict")
        << int(Sup) << "mRbSupStrict"
        << QStringList({n + " <= (avant)", n + " > (aprés)", n + " >= (aprés)", "et <= (avant"});
    QTest::newRow("entre, minimum strict")
        << int(Entre) << "mRbBetweenMin"
        << QStringList({n + " <= (avant)", n + " >= (aprés)", n + " > (aprés)", "et <= (avant"});
    QTest::newRow("entre, maximum strict")
        << int(Entre) << "mRbBetweenMax"
        << QStringList({n + " <= (avant)", n + " >= (aprés)", n + " >= (aprés)", "et < (avant)"});
}

// One tick checked by the user rebuilds all four labels with the presentation
// of the field last loaded.
void TstWidgetCritereDate::libellesSelonLesCoches()
{
    QFETCH(int, mode);
    QFETCH(QString, coche);
    QFETCH(QStringList, libelles);
    WidgetCritereDate *e = ouvrir(Fixtures::DerniereVisite);
    // Loading rules 1 and 1 keeps Defini but takes the field's presentation, which the later
    // rebuild uses.
    e->setCritere(*nouveauCritere(1, QVariant(), 0, 1, QVariant(), 0, false,
                                  Fixtures::DerniereVisite));
    // The mode is checked before the tick, because a tick is enabled only with its mode.
    cliquerIndicateur(radio(e, Mode(mode)));
    cliquerIndicateur(enfant<QCheckBox>(e, qPrintable(coche)));
    QVERIFY(enfant<QCheckBox>(e, qPrintable(coche))->isChecked());
    QCOMPARE(libellesBornes(e), libelles);
}

// Before any criterion is loaded the presentation is empty: the patterns
// begin with a blank.
void TstWidgetCritereDate::libellesSansPresentation()
{
    WidgetCritereDate *e = ouvrir();
    // With both Entre ticks checked, the two Entre labels get strict operators, while the Inf and
    // Sup labels, rebuilt too, stay non-strict.
    cliquerIndicateur(radio(e, Entre));
    cliquerIndicateur(enfant<QCheckBox>(e, "mRbBetweenMin"));
    cliquerIndicateur(enfant<QCheckBox>(e, "mRbBetweenMax"));
    QCOMPARE(libellesBornes(e),
             QStringList({" <= (avant)", " >= (aprés)", " > (aprés)", "et < (avant)"}));
}

// A load that changes a tick rebuilds the labels with the new field's name.
void TstWidgetCritereDate::libellesReconstruitsParLeChargement()
{
    WidgetCritereDate *e = ouvrir();
    // Rule 4 on the right selects Inf and checks its tick, so the load itself rebuilds the labels.
    e->setCritere(*nouveauCritere(0, QVariant(), 0, 4, QVariant(-1), 6));
    QCOMPARE(libellesBornes(e),
             QStringList({"Date de naissance < (avant)", "Date de naissance >= (aprés)",
                          "Date de naissance >= (aprés)", "et <= (avant"}));

    // Rules 5 and 4 select Entre with only the maximum strict. The Inf tick from the first load is
    // still checked, so the first label keeps < under the new field's name.
    e->setCritere(*nouveauCritere(5, QVariant(1), 4, 4, QVariant(2), 4, false,
                                  Fixtures::DerniereVisite));
    QCOMPARE(libellesBornes(e),
             QStringList({"Date derniére visite < (avant)", "Date derniére visite >= (aprés)",
                          "Date derniére visite >= (aprés)", "et < (avant)"}));
}

void TstWidgetCritereDate::clearRevientAEstDefini()
{
    WidgetCritereDate *e = ouvrir();
    const QDate ancienne(2001, 9, 11);
    const Rangee periodes[] = {RangeeEgal, RangeeInf, RangeeSup, RangeeEntreMin, RangeeEntreMax};
    const Mode modes[] = {Egal, Inf, Sup, Entre, Entre};
    const int items[] = {ItemAnnees, ItemTrimestres, ItemMois, ItemSemaines, ItemJours};
    // Each row has its mode checked first so its unit can change. The old date is typed under
    // Date, then the count 10 + i under a period item: row 0 ends with 10 Années, row 4 with 14
    // Jours.
    for (int i = 0; i < 5; ++i) {
        cliquerIndicateur(radio(e, modes[i]));
        QVERIFY(saisirBorne(e, periodes[i], ItemDate, QVariant(ancienne)));
        QVERIFY(saisirBorne(e, periodes[i], items[i], QVariant(10 + i)));
    }
    // Each tick is clicked while its own mode is checked; by the end all four ticks and the
    // inversion are on.
    for (const Mode m : {Inf, Sup, Entre}) {
        cliquerIndicateur(radio(e, m));
        for (QCheckBox *coche : cochesDuMode(e, m))
            cliquerIndicateur(coche);
    }
    cliquerIndicateur(enfant<QCheckBox>(e, "mCbInversion"));

    e->clear();

    verifierActives(e, Defini);
    if (QTest::currentTestFailed())
        return;
    for (int i = 0; i < 5; ++i) {
        verifierAffichage(e, periodes[i], ItemDate);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ligne(e, periodes[i]).date->date(), QDate::currentDate());
        // The counts 10 to 14 survive clear(), hidden behind the date edits, and so do all ticks
        // and the inversion.
        QCOMPARE(ligne(e, periodes[i]).periode->value(), 10 + i);
    }
    for (const char *nom :
         {"mRbInfStrict", "mRbSupStrict", "mRbBetweenMin", "mRbBetweenMax", "mCbInversion"})
        QVERIFY(enfant<QCheckBox>(e, nom)->isChecked());

    // A row left without item by a load gets the "Date" item back too.
    e->setCritere(*nouveauCritere(0, QVariant(), 0, 2, QVariant(4), 9));
    // Unit 9 lies outside the combo, so the Egal row is left without an item before the second
    // clear().
    QCOMPARE(ligne(e, RangeeEgal).unite->currentIndex(), -1);
    e->clear();
    verifierAffichage(e, RangeeEgal, ItemDate);
}

void TstWidgetCritereDate::verifierCritereAccepteTout_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("itemMin");
    QTest::addColumn<QVariant>("min");
    QTest::addColumn<int>("itemMax");
    QTest::addColumn<QVariant>("max");

    // The rows pair a reversed date range, a count with a date, and decreasing counts; each is
    // still expected to pass.
    QTest::newRow("est défini") << int(Defini) << 0 << QVariant() << 0 << QVariant();
    QTest::newRow("entre, maximum avant le minimum")
        << int(Entre) << int(ItemDate) << QVariant(QDate(2012, 1, 1)) << int(ItemDate)
        << QVariant(QDate(2011, 1, 1));
    QTest::newRow("entre, bornes de genres différents")
        << int(Entre) << int(ItemMois) << QVariant(5) << int(ItemDate)
        << QVariant(QDate(2011, 1, 1));
    QTest::newRow("entre, comptes décroissants")
        << int(Entre) << int(ItemJours) << QVariant(30) << int(ItemJours) << QVariant(-30);
}

// No content is refused, and no window ever opens.
void TstWidgetCritereDate::verifierCritereAccepteTout()
{
    QFETCH(int, mode);
    QFETCH(int, itemMin);
    QFETCH(QVariant, min);
    QFETCH(int, itemMax);
    QFETCH(QVariant, max);
    WidgetCritereDate *e = ouvrir();
    cliquerIndicateur(radio(e, Mode(mode)));
    // Only Entre fills rows; the other modes keep the editor's defaults.
    if (mode == Entre) {
        QVERIFY(saisirBorne(e, RangeeEntreMin, itemMin, min));
        QVERIFY(saisirBorne(e, RangeeEntreMax, itemMax, max));
    }

    // Any warning box would be modal and block: the answerer would see it.
    ReponseModale reponse(ReponseModale::cliquer(QMessageBox::Ok));
    QVERIFY(e->verifierCritere());
    QVERIFY(!reponse.aRepondu());
    // Any other visible top-level would be a window opened by verifierCritere().
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (const QWidget *w : fenetres)
        QVERIFY(w == e || !w->isVisible());
}

void TstWidgetCritereDate::critereNulSansCritereDate_data()
{
    QTest::addColumn<QString>("typeFiltrage");
    QTest::newRow("type inconnu") << "FILTRAGE_INCONNU";
    QTest::newRow("type vide") << "";
    QTest::newRow("critère entier") << "FILTRAGE_ENTIER";
    QTest::newRow("critère chaine") << "FILTRAGE_CHAINE";
}

// critere() answers null when the field yields no date criterion (a criterion
// of another kind is discarded).
void TstWidgetCritereDate::critereNulSansCritereDate()
{
    QFETCH(QString, typeFiltrage);
    // A bare descriptor with only a presentation and a filtering type, owned by mDescripteurs so
    // it outlives the editor until cleanup.
    auto *descripteur = new FieldDescriptor;
    mDescripteurs.emplace_back(descripteur);
    descripteur->setPresentation("Autre");
    descripteur->setTypeFiltrage(typeFiltrage);
    WidgetCritereDate *e = ouvrir(*descripteur);
    QCOMPARE(&e->descripteur(), descripteur);
    // Even with Egal checked, critere() must return null for each of these filtering types.
    cliquerIndicateur(radio(e, Egal));
    QVERIFY(e->critere() == nullptr);
}

// The registry's prototype makes editors of this class for date fields.
void TstWidgetCritereDate::instancierParLeRegistre()
{
    // The registry is filled first; instancier() is then asked for an editor on the
    // Fixtures::DateNaissance field.
    InterfaceDefinitionCritere::initMesWidgets();
    const FieldDescriptor &naissance = champ(Fixtures::DateNaissance);
    // The created editor is owned by this unique_ptr and is not listed in mFenetres, so it is
    // deleted when the function returns; it is never shown.
    std::unique_ptr<InterfaceDefinitionCritere> cree(InterfaceDefinitionCritere::instancier(naissance));
    QVERIFY(cree);
    auto *e = qobject_cast<WidgetCritereDate *>(cree.get());
    QVERIFY(e);
    QCOMPARE(&e->descripteur(), &naissance);
    QVERIFY(!e->parentWidget());
    // It starts in the same state as an editor built directly, as etatInitial checks.
    verifierActives(e, Defini);
    if (QTest::currentTestFailed())
        return;
    std::unique_ptr<CritereRecherche> c(e->critere());
    verifierCritere(c.get(), {1, QVariant(), 0, 1, QVariant(), 0, false});
}

QTEST_MAIN(TstWidgetCritereDate)
#include "tst_widgetcriteredate.moc"
