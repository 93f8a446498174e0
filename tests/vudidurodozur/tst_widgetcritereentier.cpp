/*
 * Qt Test suite that drives the integer-criterion editor WidgetCritereEntier, built for the
 * "Visites" field from the fixtures, through simulated clicks and keystrokes and checks both its
 * widgets and the CritereEntier it produces. init creates a fresh shown editor before each test
 * and cleanup deletes it, then fails if any top-level window is still visible. Helpers find
 * children by object name through enfant, which aborts the run on a missing child, and the name
 * tables tie each spin box and strict tick to its mode. Tests cover layout and defaults, the
 * mapping from mode, ticks and spin values to left and right operator codes, loading a criterion
 * back, validation dialogs answered through ReponseModale, and the registry prototype.
 */
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"

#include <searchcore/criterechaine.h>
#include <searchcore/critereentier.h>
#include <vudidurodozur/widgetcritereentier.h>

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtGui/QRegularExpressionValidator>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <limits>
#include <memory>

namespace {

// Object names of the six mode radio buttons, in the order of form rows 0 to 5 as checked by
// formRows.
const QStringList sModes = {"mRbDefini", "mRbEqual", "mRbInf", "mRbSup", "mRbBetween", "mRbParmis"};
// The four strictness ticks; formRows finds them as QCheckBox, and their order is inferior,
// superior, between min, between max.
const QStringList sCoches = {"mRbInfStrict", "mRbSupStrict", "mRbBetweenMin", "mRbBetweenMax"};
// The five spin boxes; salir and clearKeepsModeListAndInversion fill every one of them through
// this list.
const QStringList sSpins = {"mSbEqual", "mSbInf", "mSbSup", "mSbBetweenMin", "mSbBetweenMax"};

// The controls of each mode's row, besides its radio button.
const QMap<QString, QStringList> sLigne = {
    {"mRbDefini", {"mLbDefini"}},
    {"mRbEqual", {"mLbEgale", "mSbEqual"}},
    {"mRbInf", {"mLbInf", "mSbInf", "mRbInfStrict"}},
    {"mRbSup", {"mLbSup", "mSbSup", "mRbSupStrict"}},
    {"mRbBetween",
     {"mLbBetweenMin", "mSbBetweenMin", "mRbBetweenMin", "mLbBetweenMax", "mRbBetweenMax", "mSbBetweenMax"}},
    {"mRbParmis", {"mLbParmis", "mLeEnsemble"}},
};

// The mode a strict tick or a spin box belongs to.
QString modeDe(const QString &controle)
{
    // Linear search of every row; a name that belongs to no row, such as a radio button itself or
    // mCbInversion, falls through.
    for (auto it = sLigne.cbegin(); it != sLigne.cend(); ++it) {
        if (it.value().contains(controle))
            return it.key();
    }
    // Null string when not found; cocher or saisir would then pass it to choisirMode, and enfant
    // would abort the run.
    return QString();
}

// Makes the registry's prototype reachable from a test.
class PrototypeEntier : public WidgetCritereEntier
{
public:
    // Reuses the base default constructor; prototypeClonesForTheField shows such an object has no
    // children and an empty filter type.
    PrototypeEntier() = default;
};

// Expected message box title, compared verbatim with what the editor shows, so any change to its
// wording must be made here too.
const QString sTitre = QStringLiteral("Paramétre invalide");
// Text of the refusal when the between max is below the min.
const QString sOrdre = QStringLiteral("La valeur max doit être supérieur à la valeur min");
// The digit groups are separated by no-break spaces (U+00A0), which must match exactly for the
// comparison to pass.
const QString sHorsInt =
    QStringLiteral("Les valeurs de la liste doivent être comprises entre 0 et 2\u00A0147\u00A0483\u00A0647");

} // namespace

// Q_OBJECT in a .cpp needs the moc include at the end of the file so QTest can list the private
// slots.
class TstWidgetCritereEntier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any test: builds the field manager and picks the Visites descriptor that
    // every test shares.
    void initTestCase();
    // init and cleanup run around every test function and around every data row of a data-driven
    // test.
    void init();
    void cleanup();

    void formRows_data();
    void formRows();
    void spinBoxes_data();
    void spinBoxes();
    void labelsOfTheForm_data();
    void labelsOfTheForm();
    void tabOrder();
    void newEditor();

    void roundTrip_data();
    void roundTrip();
    void enabledFollowsMode_data();
    void enabledFollowsMode();
    void labelsFollowTicks_data();
    void labelsFollowTicks();
    void loadingRebuildsLabelsOnlyThroughTicks();

    void betweenOrderCheck_data();
    void betweenOrderCheck();
    void validatorFiltersTyping_data();
    void validatorFiltersTyping();
    void listParsing_data();
    void listParsing();
    void listNumbersBeyondIntAreRefused_data();
    void listNumbersBeyondIntAreRefused();

    void loading_data();
    void loading();
    void unmatchedSidesChangeNoMode_data();
    void unmatchedSidesChangeNoMode();
    void otherCriterionKindIsIgnored();
    void clearKeepsModeListAndInversion();
    void nullForNonIntegerField_data();
    void nullForNonIntegerField();
    void prototypeClonesForTheField();

private:
    // Finds a child of the given editor, or of mEditeur when none is given; see the definition for
    // the failure case.
    template<class T>
    T *enfant(const QString &nom, const QWidget *editeur = nullptr) const;
    void cliquer(const QString &nom);
    void choisirMode(const QString &mode);
    void cocher(const QString &coche);
    void saisir(const QString &spin, int valeur);
    void saisirListe(const QString &texte);
    void salir();
    QString activationFausse(const QWidget *editeur, const QString &mode) const;
    // Builds a criterion for Visites from raw operator codes; the caller owns the result.
    CritereEntier *critereVisites(int regleG, const QVariant &valeurG, int regleD, const QVariant &valeurD,
                                  const QList<int> &valeurs = {}, bool inversion = false) const;

    // Owns the fields; mVisites points at a descriptor obtained by reference from it, so the
    // manager is kept for the whole run.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    const FieldDescriptor *mVisites = nullptr;
    // Created in init and deleted in cleanup; enfant searches it by default.
    WidgetCritereEntier *mEditeur = nullptr;
};

template<class T>
T *TstWidgetCritereEntier::enfant(const QString &nom, const QWidget *editeur) const
{
    // Callers pass another editor for widgets not stored in mEditeur, such as relu in roundTrip or
    // the instanced editor in prototypeClonesForTheField.
    const QWidget *parent = editeur ? editeur : mEditeur;
    // findChild searches recursively and matches both type and object name, so a name with the
    // wrong class also counts as missing.
    T *trouve = parent->findChild<T *>(nom);
    // qFatal ends the whole run instead of returning null, which every caller would dereference at
    // once.
    if (!trouve)
        qFatal("no child %s of the expected type", qPrintable(nom));
    return trouve;
}

void TstWidgetCritereEntier::cliquer(const QString &nom)
{
    // Clicks through the shared input helper from saisie.h, so the button goes through real mouse
    // event handling.
    cliquerIndicateur(enfant<QAbstractButton>(nom));
}

void TstWidgetCritereEntier::choisirMode(const QString &mode)
{
    // Selecting a mode is only a click on its radio button; clicking the one already checked
    // leaves it checked, as enabledFollowsMode checks.
    cliquer(mode);
}

void TstWidgetCritereEntier::cocher(const QString &coche)
{
    // Only the current mode's row is enabled, and a disabled widget ignores clicks, so the tick's
    // mode is chosen before clicking the tick.
    choisirMode(modeDe(coche));
    cliquer(coche);
}

void TstWidgetCritereEntier::saisir(const QString &spin, int valeur)
{
    // The spin box must be enabled before it can take keys, so its mode is chosen first, as in
    // cocher.
    choisirMode(modeDe(spin));
    auto *boite = enfant<QSpinBox>(spin);
    // Ctrl+A selects the current text so the typed digits replace it: from 0, typing 33 gives 33
    // and not 033.
    QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(boite, QString::number(valeur));
}

void TstWidgetCritereEntier::saisirListe(const QString &texte)
{
    // The list field is enabled only in list mode.
    choisirMode(QStringLiteral("mRbParmis"));
    auto *ligne = enfant<QLineEdit>(QStringLiteral("mLeEnsemble"));
    // Select all and then Delete empties the field, so the text is entered from scratch, key by
    // key, through the validator.
    QTest::keyClick(ligne, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ligne, Qt::Key_Delete);
    taper(ligne, texte);
}

// Every control away from its default, ending in list mode: what a later
// step leaves alone stays visibly so.
void TstWidgetCritereEntier::salir()
{
    // Spins get 33, all four ticks are checked, the list becomes "9" and inversion is on; because
    // saisirListe runs last, the editor ends in list mode.
    for (const QString &spin : sSpins)
        saisir(spin, 33);
    for (const QString &coche : sCoches)
        cocher(coche);
    saisirListe(QStringLiteral("9"));
    cliquer(QStringLiteral("mCbInversion"));
}

// Empty when exactly the row of @p mode is enabled, with every radio button
// and the inversion box; otherwise names what is wrong.
QString TstWidgetCritereEntier::activationFausse(const QWidget *editeur, const QString &mode) const
{
    // Collects the names of controls whose enabled state is wrong, for example "mSbEqual" if that
    // spin box were enabled while mode is mRbInf.
    QStringList fautes;
    for (auto it = sLigne.cbegin(); it != sLigne.cend(); ++it) {
        for (const QString &controle : it.value()) {
            // Each row control must be enabled exactly when its row's key is the given mode.
            if (enfant<QWidget>(controle, editeur)->isEnabled() != (it.key() == mode))
                fautes << controle;
        }
        // Radio buttons stay enabled in every mode, otherwise the user could not switch modes.
        if (!enfant<QWidget>(it.key(), editeur)->isEnabled())
            fautes << it.key();
    }
    if (!enfant<QWidget>(QStringLiteral("mCbInversion"), editeur)->isEnabled())
        fautes << QStringLiteral("mCbInversion");
    // The names are joined with spaces, so an empty result means no fault and QCOMPARE against
    // QString() prints any names that fail.
    return fautes.join(QLatin1Char(' '));
}

CritereEntier *TstWidgetCritereEntier::critereVisites(int regleG, const QVariant &valeurG, int regleD,
                                                      const QVariant &valeurD, const QList<int> &valeurs,
                                                      bool inversion) const
{
    // Allocated with new; every caller wraps the result in a unique_ptr. Operator codes are plain
    // ints; in roundTrip's data the editor writes 1 on both sides for defined, D 2 for equal, D 3
    // or 4 for inferior, G 5 or 6 for superior, and 0 for an unused side.
    auto *critere = new CritereEntier(mVisites);
    critere->setOperateurG(regleG, valeurG);
    critere->setOperateurD(regleD, valeurD);
    critere->setValues(valeurs);
    critere->setInversion(inversion);
    return critere;
}

void TstWidgetCritereEntier::initTestCase()
{
    // Fixtures::champ returns a reference into the manager, so the stored address stays valid
    // while mGestionnaire lives.
    mGestionnaire = Fixtures::gestionnaire();
    mVisites = &Fixtures::champ(*mGestionnaire, Fixtures::Visites);
    // The editor builds criteria only for this filter type (see nullForNonIntegerField), and the
    // later label texts expect the presentation "Visites".
    QCOMPARE(mVisites->typeFiltrage(), "FILTRAGE_ENTIER");
    QCOMPARE(mVisites->presentation(), "Visites");
}

void TstWidgetCritereEntier::init()
{
    // Null parent makes the editor a top-level window; showing it and waiting for exposure lets
    // the simulated mouse and key events reach mapped widgets.
    mEditeur = new WidgetCritereEntier(*mVisites, nullptr);
    mEditeur->show();
    QVERIFY(QTest::qWaitForWindowExposed(mEditeur));
}

void TstWidgetCritereEntier::cleanup()
{
    // Deleting the editor deletes its children too, including the validator parented to it.
    delete mEditeur;
    mEditeur = nullptr;
    // topLevelWidgets also lists hidden windows, so only the ones still visible fail, named by
    // their object name; this catches a message box or editor left open.
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (const QWidget *fenetre : fenetres)
        QVERIFY2(!fenetre->isVisible(), qPrintable(fenetre->objectName()));
}

void TstWidgetCritereEntier::formRows_data()
{
    // Row index in the form, and the widgets of that row as "class objectName" in layout order.
    QTest::addColumn<int>("rang");
    QTest::addColumn<QStringList>("widgets");

    QTest::newRow("défini") << 0 << QStringList{"QRadioButton mRbDefini", "QLabel mLbDefini"};
    QTest::newRow("égal") << 1 << QStringList{"QRadioButton mRbEqual", "QLabel mLbEgale", "QSpinBox mSbEqual"};
    QTest::newRow("inférieur") << 2
                               << QStringList{"QRadioButton mRbInf", "QLabel mLbInf", "QSpinBox mSbInf",
                                              "QCheckBox mRbInfStrict"};
    QTest::newRow("supérieur") << 3
                               << QStringList{"QRadioButton mRbSup", "QLabel mLbSup", "QSpinBox mSbSup",
                                              "QCheckBox mRbSupStrict"};
    QTest::newRow("entre") << 4
                           << QStringList{"QRadioButton mRbBetween", "QLabel mLbBetweenMin",
                                          "QSpinBox mSbBetweenMin", "QCheckBox mRbBetweenMin",
                                          "QLabel mLbBetweenMax", "QCheckBox mRbBetweenMax",
                                          "QSpinBox mSbBetweenMax"};
    QTest::newRow("parmi") << 5
                           << QStringList{"QRadioButton mRbParmis", "QLabel mLbParmis", "QLineEdit mLeEnsemble"};
}

// Rows 0 to 5: one horizontal box across both columns; row 6: inversion.
void TstWidgetCritereEntier::formRows()
{
    QFETCH(int, rang);
    QFETCH(QStringList, widgets);

    // A single QFormLayout whose fields grow; the seventh row holds the inversion box.
    auto *formulaire = qobject_cast<QFormLayout *>(mEditeur->layout());
    QVERIFY(formulaire);
    QCOMPARE(formulaire->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
    QCOMPARE(formulaire->rowCount(), 7);

    // The SpanningRole item of the row holds one horizontal box that spans both columns.
    QLayoutItem *ligne = formulaire->itemAt(rang, QFormLayout::SpanningRole);
    QVERIFY(ligne);
    auto *boite = qobject_cast<QHBoxLayout *>(ligne->layout());
    QVERIFY(boite);
    QStringList vus;
    for (int i = 0; i < boite->count(); ++i) {
        // Every item of the box must be a widget: a spacer or nested layout gives null here and
        // fails the test.
        QWidget *w = boite->itemAt(i)->widget();
        QVERIFY(w);
        // metaObject gives the most-derived class, so the tick named mRbInfStrict reports as
        // QCheckBox.
        vus << QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
    }
    QCOMPARE(vus, widgets);

    // The inversion box sits in the label column of row 6 and nothing occupies the field column.
    QLayoutItem *inversion = formulaire->itemAt(6, QFormLayout::LabelRole);
    QVERIFY(inversion && inversion->widget());
    QCOMPARE(inversion->widget()->objectName(), "mCbInversion");
    QVERIFY(qobject_cast<QCheckBox *>(inversion->widget()));
    QVERIFY(!formulaire->itemAt(6, QFormLayout::FieldRole));
}

void TstWidgetCritereEntier::spinBoxes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("alignement");

    // Alignment is compared as int since it is a flags value; only the between-min box aligns
    // right.
    const int gauche = int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("égal") << "mSbEqual" << gauche;
    QTest::newRow("inférieur") << "mSbInf" << gauche;
    QTest::newRow("supérieur") << "mSbSup" << gauche;
    QTest::newRow("min") << "mSbBetweenMin" << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("max") << "mSbBetweenMax" << gauche;
}

void TstWidgetCritereEntier::spinBoxes()
{
    QFETCH(QString, nom);
    QFETCH(int, alignement);

    auto *boite = enfant<QSpinBox>(nom);
    // Range -65536 to 65536; loading clamps values beyond it, as in loading's rows 100000 and
    // -70000.
    QCOMPARE(boite->minimum(), -65536);
    QCOMPARE(boite->maximum(), 65536);
    QCOMPARE(boite->buttonSymbols(), QAbstractSpinBox::PlusMinus);
    QCOMPARE(int(boite->alignment()), alignement);
    QCOMPARE(boite->value(), 0);
}

// Each label's text, alignment, and buddy name, with a null buddy name meaning no buddy.
void TstWidgetCritereEntier::labelsOfTheForm_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte"); // null: replaced by the bound labels
    QTest::addColumn<int>("alignement");
    QTest::addColumn<QString>("compagnon");

    const int parDefaut = int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("défini") << "mLbDefini" << "Est défini" << parDefaut << QString();
    QTest::newRow("égal") << "mLbEgale" << "Valeur = " << int(Qt::AlignRight | Qt::AlignVCenter) << "mSbEqual";
    QTest::newRow("inférieur") << "mLbInf" << QString() << int(Qt::AlignRight) << "mSbInf";
    QTest::newRow("supérieur") << "mLbSup" << QString() << int(Qt::AlignRight) << "mSbSup";
    QTest::newRow("min") << "mLbBetweenMin" << QString() << int(Qt::AlignCenter) << QString();
    QTest::newRow("max") << "mLbBetweenMax" << QString() << parDefaut << QString();
    QTest::newRow("parmi") << "mLbParmis" << "Parmis" << parDefaut << "mLeEnsemble";
}

void TstWidgetCritereEntier::labelsOfTheForm()
{
    QFETCH(QString, nom);
    QFETCH(QString, texte);
    QFETCH(int, alignement);
    QFETCH(QString, compagnon);

    auto *etiquette = enfant<QLabel>(nom);
    // Null text skips the text check, so only the fixed texts are compared.
    if (!texte.isNull())
        QCOMPARE(etiquette->text(), texte);
    QCOMPARE(int(etiquette->alignment()), alignement);
    // A label without buddy yields a null string, which matches the QString() rows.
    QCOMPARE(etiquette->buddy() ? etiquette->buddy()->objectName() : QString(), compagnon);
}

void TstWidgetCritereEntier::tabOrder()
{
    // Every focusable named control, in the order Tab should visit them; labels do not appear
    // because they take no focus.
    const QStringList attendu = {"mRbDefini",     "mRbEqual",      "mSbEqual",      "mRbInf",
                                 "mSbInf",        "mRbInfStrict",  "mRbSup",        "mSbSup",
                                 "mRbSupStrict",  "mRbBetween",    "mSbBetweenMin", "mRbBetweenMin",
                                 "mRbBetweenMax", "mSbBetweenMax", "mRbParmis",     "mLeEnsemble",
                                 "mCbInversion"};
    // Walks the focus chain from the first mode until it comes back to the start or ends on null.
    QWidget *debut = enfant<QWidget>(attendu.first());
    QStringList vus;
    QWidget *w = debut;
    do {
        // Unchecked radio buttons of an exclusive group take focus by click
        // only, yet keep their place in the chain.
        if (w->focusPolicy() != Qt::NoFocus && w->objectName().startsWith(QLatin1Char('m')))
            vus << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != debut);
    QCOMPARE(vus, attendu);
}

void TstWidgetCritereEntier::newEditor()
{
    // Constructs a second editor only to check its size, title and descriptor; the remaining
    // checks read mEditeur, which is just as fresh.
    const WidgetCritereEntier neuf(*mVisites, nullptr);
    QCOMPARE(neuf.size(), QSize(400, 270));
    QCOMPARE(neuf.windowTitle(), "Form");
    QCOMPARE(&neuf.descripteur(), mVisites);

    // Exactly one mode is checked in a new editor: defined.
    int coches = 0;
    for (const QString &mode : sModes)
        coches += enfant<QRadioButton>(mode)->isChecked() ? 1 : 0;
    QCOMPARE(coches, 1);
    QVERIFY(enfant<QRadioButton>("mRbDefini")->isChecked());
    QCOMPARE(activationFausse(mEditeur, "mRbDefini"), QString());
    for (const QString &coche : sCoches)
        QCOMPARE(enfant<QCheckBox>(coche)->checkState(), Qt::Unchecked);
    for (const QString &spin : sSpins)
        QCOMPARE(enfant<QSpinBox>(spin)->value(), 0);

    auto *ensemble = enfant<QLineEdit>("mLeEnsemble");
    QCOMPARE(ensemble->text(), QString());
    QCOMPARE(ensemble->inputMask(), QString());
    // A QRegularExpressionValidator parented to the editor, accepting digit groups separated by
    // single commas and nothing else, so no sign is allowed.
    auto *validateur = qobject_cast<const QRegularExpressionValidator *>(ensemble->validator());
    QVERIFY(validateur);
    QCOMPARE(validateur->regularExpression().pattern(), "\\d+(,\\d+)*");
    QCOMPARE(validateur->parent(), mEditeur);

    auto *inversion = enfant<QCheckBox>("mCbInversion");
    QCOMPARE(inversion->text(), "Inverser l'opérateur");
    QVERIFY(!inversion->isChecked());

    // The new editor's labels do not carry the field name; labelsFollowTicks shows when the name
    // appears.
    QCOMPARE(enfant<QLabel>("mLbInf")->text(), " <= (avant)");
    QCOMPARE(enfant<QLabel>("mLbSup")->text(), " >= (aprés)");
    QCOMPARE(enfant<QLabel>("mLbBetweenMin")->text(), " >= (aprés)");
    QCOMPARE(enfant<QLabel>("mLbBetweenMax")->text(), "et <= (avant");

    // critere() returns a new object owned by the caller; a new editor gives defined on both
    // sides, no values and no inversion.
    std::unique_ptr<CritereRecherche> critere(mEditeur->critere());
    auto *entier = dynamic_cast<CritereEntier *>(critere.get());
    QVERIFY(entier);
    QCOMPARE(&entier->fieldDescriptor(), mVisites);
    QCOMPARE(int(entier->operateurG()), 1);
    QCOMPARE(int(entier->operateurD()), 1);
    QCOMPARE(entier->valeurG(), QVariant());
    QCOMPARE(entier->valeurD(), QVariant());
    QVERIFY(entier->getValues().isEmpty());
    QVERIFY(!entier->getInversion());
}

void TstWidgetCritereEntier::roundTrip_data()
{
    // Each row: the mode, ticks to click, spin entries, list text, inversion, and the expected
    // left and right codes and values.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("coches");
    QTest::addColumn<QVariantMap>("saisies");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<bool>("inverser");
    QTest::addColumn<int>("regleG");
    QTest::addColumn<QVariant>("valeurG");
    QTest::addColumn<int>("regleD");
    QTest::addColumn<QVariant>("valeurD");
    QTest::addColumn<QList<int>>("valeurs");

    const QVariant vide;
    const QStringList aucune;
    QTest::newRow("défini") << "mRbDefini" << aucune << QVariantMap() << QString() << false << 1 << vide << 1
                            << vide << QList<int>();
    QTest::newRow("défini inversé") << "mRbDefini" << aucune << QVariantMap() << QString() << true << 1 << vide
                                    << 1 << vide << QList<int>();
    QTest::newRow("égal") << "mRbEqual" << aucune << QVariantMap{{"mSbEqual", 42}} << QString() << false << 0
                          << vide << 2 << QVariant(42) << QList<int>();
    QTest::newRow("égal négatif inversé") << "mRbEqual" << aucune << QVariantMap{{"mSbEqual", -17}} << QString()
                                          << true << 0 << vide << 2 << QVariant(-17) << QList<int>();
    QTest::newRow("inférieur ou égal") << "mRbInf" << aucune << QVariantMap{{"mSbInf", 10}} << QString() << false
                                       << 0 << vide << 3 << QVariant(10) << QList<int>();
    QTest::newRow("inférieur strict") << "mRbInf" << QStringList{"mRbInfStrict"} << QVariantMap{{"mSbInf", 10}}
                                      << QString() << false << 0 << vide << 4 << QVariant(10) << QList<int>();
    QTest::newRow("supérieur ou égal") << "mRbSup" << aucune << QVariantMap{{"mSbSup", 3}} << QString() << false
                                       << 5 << QVariant(3) << 0 << vide << QList<int>();
    QTest::newRow("supérieur strict inversé") << "mRbSup" << QStringList{"mRbSupStrict"}
                                              << QVariantMap{{"mSbSup", 3}} << QString() << true << 6
                                              << QVariant(3) << 0 << vide << QList<int>();
    const QVariantMap bornes{{"mSbBetweenMin", 2}, {"mSbBetweenMax", 8}};
    // Between with non-strict bounds: min 2 becomes G 5 with 2, max 8 becomes D 3 with 8; each
    // strict tick turns 5 into 6 or 3 into 4.
    QTest::newRow("entre larges") << "mRbBetween" << aucune << bornes << QString() << false << 5 << QVariant(2)
                                  << 3 << QVariant(8) << QList<int>();
    QTest::newRow("entre min strict") << "mRbBetween" << QStringList{"mRbBetweenMin"} << bornes << QString()
                                      << false << 6 << QVariant(2) << 3 << QVariant(8) << QList<int>();
    QTest::newRow("entre max strict") << "mRbBetween" << QStringList{"mRbBetweenMax"} << bornes << QString()
                                      << false << 5 << QVariant(2) << 4 << QVariant(8) << QList<int>();
    QTest::newRow("entre stricts") << "mRbBetween" << QStringList{"mRbBetweenMin", "mRbBetweenMax"} << bornes
                                   << QString() << false << 6 << QVariant(2) << 4 << QVariant(8) << QList<int>();
    // Bounds at exactly the spin box limits survive both the criterion and the reload.
    QTest::newRow("entre extrêmes") << "mRbBetween" << aucune
                                    << QVariantMap{{"mSbBetweenMin", -65536}, {"mSbBetweenMax", 65536}}
                                    << QString() << false << 5 << QVariant(-65536) << 3 << QVariant(65536)
                                    << QList<int>();
    // Duplicates and input order are kept in the values list.
    QTest::newRow("parmi") << "mRbParmis" << aucune << QVariantMap() << "3,1,3" << false << 0 << vide << 0 << vide
                           << QList<int>{3, 1, 3};
    QTest::newRow("parmi inversé") << "mRbParmis" << aucune << QVariantMap() << "7,42" << true << 0 << vide << 0
                                   << vide << QList<int>{7, 42};
}

// What the user enters comes out as these sides; a fresh editor given that
// criterion shows the same entries and gives the same criterion back.
void TstWidgetCritereEntier::roundTrip()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, coches);
    QFETCH(QVariantMap, saisies);
    QFETCH(QString, liste);
    QFETCH(bool, inverser);
    QFETCH(int, regleG);
    QFETCH(QVariant, valeurG);
    QFETCH(int, regleD);
    QFETCH(QVariant, valeurD);
    QFETCH(QList<int>, valeurs);

    if (mode == "mRbDefini")
        choisirMode("mRbParmis"); // so that choosing "défini" is a real change
    // Ticks are clicked after choosing the mode, so they are enabled; saisir and saisirListe
    // choose the mode again, which changes nothing.
    choisirMode(mode);
    for (const QString &coche : coches)
        cliquer(coche);
    for (auto it = saisies.cbegin(); it != saisies.cend(); ++it)
        saisir(it.key(), it.value().toInt());
    if (!liste.isEmpty())
        saisirListe(liste);
    if (inverser)
        cliquer("mCbInversion");
    QVERIFY(enfant<QRadioButton>(mode)->isChecked());

    // Checks one criterion against the row; QVERIFY and QCOMPARE inside the lambda return only
    // from the lambda.
    auto verifier = [&](const CritereRecherche *critere) {
        auto *entier = dynamic_cast<const CritereEntier *>(critere);
        QVERIFY(entier);
        QCOMPARE(int(entier->operateurG()), regleG);
        QCOMPARE(entier->valeurG(), valeurG);
        QCOMPARE(int(entier->operateurD()), regleD);
        QCOMPARE(entier->valeurD(), valeurD);
        // Sides filled from spin boxes must hold an int, not another type that would still compare
        // equal to the expected value.
        for (const QVariant &valeur : {entier->valeurG(), entier->valeurD()}) {
            if (valeur.isValid())
                QCOMPARE(valeur.metaType(), QMetaType::fromType<int>());
        }
        QCOMPARE(entier->getValues(), valeurs);
        QCOMPARE(entier->getInversion(), inverser);
    };

    std::unique_ptr<CritereRecherche> ecrit(mEditeur->critere());
    verifier(ecrit.get());
    // Failures inside verifier do not end the test function, so it stops here before reading from
    // a criterion known to be wrong.
    if (QTest::currentTestFailed())
        return;

    // A second, unshown editor reads the criterion back, so nothing left over from the first
    // editor can hide a faulty load.
    WidgetCritereEntier relu(*mVisites, nullptr);
    relu.setCritere(*ecrit);
    QVERIFY(enfant<QRadioButton>(mode, &relu)->isChecked());
    QCOMPARE(activationFausse(&relu, mode), QString());
    // Each tick must be checked exactly when the row clicked it; the others stay unchecked in the
    // new editor.
    for (const QString &coche : sCoches)
        QCOMPARE(enfant<QCheckBox>(coche, &relu)->isChecked(), coches.contains(coche));
    for (auto it = saisies.cbegin(); it != saisies.cend(); ++it)
        QCOMPARE(enfant<QSpinBox>(it.key(), &relu)->value(), it.value().toInt());
    QCOMPARE(enfant<QLineEdit>("mLeEnsemble", &relu)->text(), liste);
    QCOMPARE(enfant<QCheckBox>("mCbInversion", &relu)->isChecked(), inverser);

    // Loading and rewriting must give the same criterion as the original entry.
    std::unique_ptr<CritereRecherche> relecture(relu.critere());
    verifier(relecture.get());
}

void TstWidgetCritereEntier::enabledFollowsMode_data()
{
    // One row per mode, named after its radio button.
    QTest::addColumn<QString>("mode");
    for (const QString &mode : sModes)
        QTest::newRow(qPrintable(mode)) << mode;
}

void TstWidgetCritereEntier::enabledFollowsMode()
{
    QFETCH(QString, mode);

    // Through another mode first, so that each click changes the mode.
    choisirMode(mode == "mRbParmis" ? "mRbEqual" : "mRbParmis");
    // The mode change must enable its row and disable every other row.
    choisirMode(mode);
    QVERIFY(enfant<QRadioButton>(mode)->isChecked());
    QCOMPARE(activationFausse(mEditeur, mode), QString());

    // Clicking the checked mode again keeps it: the group is exclusive.
    choisirMode(mode);
    QVERIFY(enfant<QRadioButton>(mode)->isChecked());
    QCOMPARE(activationFausse(mEditeur, mode), QString());
}

void TstWidgetCritereEntier::labelsFollowTicks_data()
{
    // presentation loads a defined criterion first; clics lists the ticks to click; the other
    // columns are the expected texts of the four labels.
    QTest::addColumn<bool>("presentation");
    QTest::addColumn<QStringList>("clics"); // a tick named twice is ticked then unticked
    QTest::addColumn<QString>("inf");
    QTest::addColumn<QString>("sup");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");

    QTest::newRow("inférieur strict") << false << QStringList{"mRbInfStrict"} << " < (avant)" << " >= (aprés)"
                                      << " >= (aprés)" << "et <= (avant";
    QTest::newRow("supérieur strict") << false << QStringList{"mRbSupStrict"} << " <= (avant)" << " > (aprés)"
                                      << " >= (aprés)" << "et <= (avant";
    QTest::newRow("min strict") << false << QStringList{"mRbBetweenMin"} << " <= (avant)" << " >= (aprés)"
                                << " > (aprés)" << "et <= (avant";
    QTest::newRow("max strict") << false << QStringList{"mRbBetweenMax"} << " <= (avant)" << " >= (aprés)"
                                << " >= (aprés)" << "et < (avant)";
    // With the name known, ticking all four gives the name before every label except between max.
    QTest::newRow("nommé, tout strict") << true << sCoches << "Visites < (avant)" << "Visites > (aprés)"
                                        << "Visites > (aprés)" << "et < (avant)";
    // Ticking then unticking the same box is two state changes and rebuilds the labels with the
    // name and non-strict signs.
    QTest::newRow("nommé, coché puis décoché") << true << QStringList{"mRbSupStrict", "mRbSupStrict"}
                                               << "Visites <= (avant)" << "Visites >= (aprés)"
                                               << "Visites >= (aprés)" << "et <= (avant";
    // The between max tick is undone, while the inferior tick clicked in between stays strict.
    QTest::newRow("nommé, strict défait") << true << QStringList{"mRbBetweenMax", "mRbInfStrict", "mRbBetweenMax"}
                                          << "Visites < (avant)" << "Visites >= (aprés)" << "Visites >= (aprés)"
                                          << "et <= (avant";
}

void TstWidgetCritereEntier::labelsFollowTicks()
{
    QFETCH(bool, presentation);
    QFETCH(QStringList, clics);
    QFETCH(QString, inf);
    QFETCH(QString, sup);
    QFETCH(QString, min);
    QFETCH(QString, max);

    if (presentation) {
        // Takes the field's presentation; the labels wait for a tick to change.
        std::unique_ptr<CritereEntier> defini(critereVisites(1, QVariant(), 1, QVariant()));
        mEditeur->setCritere(*defini);
        QCOMPARE(enfant<QLabel>("mLbInf")->text(), " <= (avant)");
    }
    // cocher selects the tick's mode first, so each click reaches an enabled box.
    for (const QString &coche : clics)
        cocher(coche);

    QCOMPARE(enfant<QLabel>("mLbInf")->text(), inf);
    QCOMPARE(enfant<QLabel>("mLbSup")->text(), sup);
    QCOMPARE(enfant<QLabel>("mLbBetweenMin")->text(), min);
    QCOMPARE(enfant<QLabel>("mLbBetweenMax")->text(), max);
}

void TstWidgetCritereEntier::loadingRebuildsLabelsOnlyThroughTicks()
{
    // Codes 0 and 3 with 5 select inferior mode, non-strict, with spin value 5.
    std::unique_ptr<CritereEntier> large(critereVisites(0, QVariant(), 3, QVariant(5)));
    mEditeur->setCritere(*large);
    QVERIFY(enfant<QRadioButton>("mRbInf")->isChecked());
    QVERIFY(!enfant<QCheckBox>("mRbInfStrict")->isChecked());
    QCOMPARE(enfant<QSpinBox>("mSbInf")->value(), 5);
    QCOMPARE(activationFausse(mEditeur, "mRbInf"), QString());
    // No tick changed state: the labels still lack the field's name.
    QCOMPARE(enfant<QLabel>("mLbInf")->text(), " <= (avant)");
    QCOMPARE(enfant<QLabel>("mLbSup")->text(), " >= (aprés)");

    // Code 4 checks mRbInfStrict, a real state change, and every label is rebuilt with the name
    // learned from the previous load, not only the inferior label.
    std::unique_ptr<CritereEntier> strict(critereVisites(0, QVariant(), 4, QVariant(5)));
    mEditeur->setCritere(*strict);
    QCOMPARE(enfant<QLabel>("mLbInf")->text(), "Visites < (avant)");
    QCOMPARE(enfant<QLabel>("mLbSup")->text(), "Visites >= (aprés)");
    QCOMPARE(enfant<QLabel>("mLbBetweenMin")->text(), "Visites >= (aprés)");
    QCOMPARE(enfant<QLabel>("mLbBetweenMax")->text(), "et <= (avant");
}

void TstWidgetCritereEntier::betweenOrderCheck_data()
{
    // The bounds are entered in the between row; mode is the mode chosen afterwards; accepte is
    // what verifierCritere must return.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("coches");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("accepte");

    const QStringList aucune;
    const QStringList deux{"mRbBetweenMin", "mRbBetweenMax"};
    QTest::newRow("max sous min") << "mRbBetween" << aucune << 5 << 4 << false;
    QTest::newRow("max sous min, stricts") << "mRbBetween" << deux << 5 << 4 << false;
    QTest::newRow("négatifs inversés") << "mRbBetween" << aucune << -3 << -10 << false;
    // Equal bounds pass even when both are strict.
    QTest::newRow("bornes égales") << "mRbBetween" << aucune << 5 << 5 << true;
    QTest::newRow("bornes égales, stricts") << "mRbBetween" << deux << 5 << 5 << true;
    QTest::newRow("max sur min") << "mRbBetween" << aucune << 2 << 8 << true;
    // Bounds left reversed in the between row do not matter in other modes.
    for (const QString &autre : QStringList{"mRbDefini", "mRbEqual", "mRbInf", "mRbSup", "mRbParmis"})
        QTest::newRow(qPrintable("autre mode " + autre)) << autre << aucune << 5 << 4 << true;
}

void TstWidgetCritereEntier::betweenOrderCheck()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, coches);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(bool, accepte);

    // Each saisir selects the between mode before typing, so the bounds and ticks land there; the
    // mode under test is chosen last.
    saisir("mSbBetweenMin", min);
    saisir("mSbBetweenMax", max);
    for (const QString &coche : coches)
        cliquer(coche);
    choisirMode(mode);

    // QPointer becomes null if the dialog's parent is deleted before the comparison.
    QPointer<QWidget> parent;
    QMessageBox::StandardButtons boutons;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    // The handler records the dialog's parent, buttons and icon, then answers with Ok so
    // verifierCritere can return.
    ReponseModale reponse([&](QWidget *modal) {
        parent = modal->parentWidget();
        if (auto *boite = qobject_cast<QMessageBox *>(modal)) {
            boutons = boite->standardButtons();
            icone = boite->icon();
        }
        ReponseModale::cliquer(QMessageBox::Ok)(modal);
    });
    // verifierCritere returns false on refusal after showing the warning.
    QCOMPARE(mEditeur->verifierCritere(), accepte);

    if (accepte) {
        // When the entry is accepted, no dialog may appear at all.
        QVERIFY(!reponse.aRepondu());
        return;
    }
    // Exactly one warning dialog, parented to the editor, with only an Ok button.
    QCOMPARE(reponse.reponses(), 1);
    QCOMPARE(reponse.classe(), "QMessageBox");
    QCOMPARE(reponse.titre(), sTitre);
    QCOMPARE(reponse.texte(), sOrdre);
    QCOMPARE(parent.data(), mEditeur);
    QCOMPARE(boutons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(icone, QMessageBox::Warning);

    // The editor keeps what the user entered.
    QVERIFY(enfant<QRadioButton>("mRbBetween")->isChecked());
    QCOMPARE(enfant<QSpinBox>("mSbBetweenMin")->value(), min);
    QCOMPARE(enfant<QSpinBox>("mSbBetweenMax")->value(), max);
    for (const QString &coche : QStringList{"mRbBetweenMin", "mRbBetweenMax"})
        QCOMPARE(enfant<QCheckBox>(coche)->isChecked(), coches.contains(coche));
}

void TstWidgetCritereEntier::validatorFiltersTyping_data()
{
    // What is typed key by key, and the text left once the validator has dropped the rejected
    // keys.
    QTest::addColumn<QString>("frappe");
    QTest::addColumn<QString>("texte");

    QTest::newRow("liste") << "12,34,5" << "12,34,5";
    // The second comma would leave an invalid text, so it is dropped: "1,,2" gives "1,2".
    QTest::newRow("virgule doublée") << "1,,2" << "1,2";
    QTest::newRow("signe moins") << "-1" << "1";
    QTest::newRow("signe plus") << "+5" << "5";
    QTest::newRow("lettre") << "a" << "";
    QTest::newRow("lettres et chiffres") << "1a2b" << "12";
    QTest::newRow("blanc") << "1, 2" << "1,2";
    QTest::newRow("virgule en tête") << ",7" << "7";
    QTest::newRow("décimale") << "1.5" << "15";
    // A trailing comma is an intermediate state and stays.
    QTest::newRow("virgule finale") << "1," << "1,";
    // Digits of another script are dropped, leaving "4,".
    QTest::newRow("chiffres d'une autre écriture") << QStringLiteral("4,\u0661\u0662") << "4,";
}

void TstWidgetCritereEntier::validatorFiltersTyping()
{
    QFETCH(QString, frappe);
    QFETCH(QString, texte);

    saisirListe(frappe);
    QCOMPARE(enfant<QLineEdit>("mLeEnsemble")->text(), texte);
}

void TstWidgetCritereEntier::listParsing_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QList<int>>("valeurs");

    // The text typed in list mode and the values the criterion must hold.
    QTest::newRow("doublons gardés dans l'ordre") << "3,1,3" << QList<int>{3, 1, 3};
    // An empty list gives one 0 and a trailing comma gives a trailing 0: "1," gives {1, 0}.
    QTest::newRow("vide") << "" << QList<int>{0};
    QTest::newRow("virgule finale") << "1," << QList<int>{1, 0};
    // Leading zeros read as decimal: "007" gives 7.
    QTest::newRow("zéros en tête") << "007,10" << QList<int>{7, 10};
    QTest::newRow("plus grand entier") << "2147483647" << QList<int>{std::numeric_limits<int>::max()};
    // List values are not limited by the spin box range.
    QTest::newRow("hors des spin boxes") << "100000" << QList<int>{100000};
}

void TstWidgetCritereEntier::listParsing()
{
    QFETCH(QString, texte);
    QFETCH(QList<int>, valeurs);

    // A spin box value in another row must not leak into the list criterion.
    saisir("mSbEqual", 6); // the list ignores other rows
    saisirListe(texte);
    // The text must reach the field unchanged, showing the validator accepted every key.
    QCOMPARE(enfant<QLineEdit>("mLeEnsemble")->text(), texte);

    // Answers Ok if a dialog appears, so a wrong refusal fails the test instead of blocking it.
    ReponseModale reponse(ReponseModale::cliquer(QMessageBox::Ok));
    QVERIFY(mEditeur->verifierCritere());
    QVERIFY(!reponse.aRepondu());

    std::unique_ptr<CritereRecherche> critere(mEditeur->critere());
    auto *entier = dynamic_cast<CritereEntier *>(critere.get());
    QVERIFY(entier);
    QCOMPARE(entier->getValues(), valeurs);
    // In list mode both sides are 0 with no values.
    QCOMPARE(int(entier->operateurG()), 0);
    QCOMPARE(int(entier->operateurD()), 0);
    QCOMPARE(entier->valeurG(), QVariant());
    QCOMPARE(entier->valeurD(), QVariant());
}

void TstWidgetCritereEntier::listNumbersBeyondIntAreRefused_data()
{
    QTest::addColumn<QString>("texte");

    // Just past the largest int, and long numbers at the start, after a valid number or in the
    // middle of the list.
    QTest::newRow("un de trop") << "2147483648";
    QTest::newRow("après un nombre valide") << "1,99999999999";
    QTest::newRow("en milieu de liste") << "5,12345678901,6";
}

// The validator lets these stand, but no int holds them: rather than put a
// 0 the user never typed into the criterion, the check refuses the list.
void TstWidgetCritereEntier::listNumbersBeyondIntAreRefused()
{
    QFETCH(QString, texte);

    saisirListe(texte);
    auto *ligne = enfant<QLineEdit>("mLeEnsemble");
    // Only digits and single commas, so the validator keeps the whole text.
    QCOMPARE(ligne->text(), texte);

    ReponseModale reponse(ReponseModale::cliquer(QMessageBox::Ok));
    QVERIFY(!mEditeur->verifierCritere());
    QCOMPARE(reponse.reponses(), 1);
    QCOMPARE(reponse.titre(), sTitre);
    QCOMPARE(reponse.texte(), sHorsInt);
    // The refusal leaves the typed text as it was.
    QCOMPARE(ligne->text(), texte);
}

void TstWidgetCritereEntier::loading_data()
{
    // Criterion fields, then the expected mode, checked ticks of that mode, spin values of that
    // mode, and list text.
    QTest::addColumn<int>("regleG");
    QTest::addColumn<QVariant>("valeurG");
    QTest::addColumn<int>("regleD");
    QTest::addColumn<QVariant>("valeurD");
    QTest::addColumn<QList<int>>("valeurs");
    QTest::addColumn<bool>("inversion");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("coches"); // the mode's ticks that end up checked
    QTest::addColumn<QVariantMap>("spins"); // the mode's spin boxes
    QTest::addColumn<QString>("texte"); // the list; null: left as typed

    const QVariant vide;
    const QStringList aucune;
    QTest::newRow("défini") << 1 << vide << 1 << vide << QList<int>() << false << "mRbDefini" << aucune
                            << QVariantMap() << QString();
    QTest::newRow("égal") << 0 << vide << 2 << QVariant(7) << QList<int>() << true << "mRbEqual" << aucune
                          << QVariantMap{{"mSbEqual", 7}} << QString();
    // 100000 is above the spin box maximum and shows as 65536.
    QTest::newRow("égal, au-delà du maximum") << 0 << vide << 2 << QVariant(100000) << QList<int>() << false
                                              << "mRbEqual" << aucune << QVariantMap{{"mSbEqual", 65536}}
                                              << QString();
    QTest::newRow("inférieur ou égal") << 0 << vide << 3 << QVariant(-4) << QList<int>() << false << "mRbInf"
                                       << aucune << QVariantMap{{"mSbInf", -4}} << QString();
    // -70000 is below the minimum and shows as -65536, with the strict tick checked.
    QTest::newRow("inférieur strict, sous le minimum") << 0 << vide << 4 << QVariant(-70000) << QList<int>()
                                                       << false << "mRbInf" << QStringList{"mRbInfStrict"}
                                                       << QVariantMap{{"mSbInf", -65536}} << QString();
    QTest::newRow("supérieur ou égal") << 5 << QVariant(12) << 0 << vide << QList<int>() << true << "mRbSup"
                                       << aucune << QVariantMap{{"mSbSup", 12}} << QString();
    QTest::newRow("supérieur strict, sous le minimum") << 6 << QVariant(-100000) << 0 << vide << QList<int>()
                                                       << false << "mRbSup" << QStringList{"mRbSupStrict"}
                                                       << QVariantMap{{"mSbSup", -65536}} << QString();
    QTest::newRow("entre stricts") << 6 << QVariant(2) << 4 << QVariant(8) << QList<int>() << false
                                   << "mRbBetween" << QStringList{"mRbBetweenMin", "mRbBetweenMax"}
                                   << QVariantMap{{"mSbBetweenMin", 2}, {"mSbBetweenMax", 8}} << QString();
    QTest::newRow("entre, min strict") << 6 << QVariant(1) << 3 << QVariant(9) << QList<int>() << false
                                       << "mRbBetween" << QStringList{"mRbBetweenMin"}
                                       << QVariantMap{{"mSbBetweenMin", 1}, {"mSbBetweenMax", 9}} << QString();
    QTest::newRow("entre, max strict") << 5 << QVariant(1) << 4 << QVariant(9) << QList<int>() << false
                                       << "mRbBetween" << QStringList{"mRbBetweenMax"}
                                       << QVariantMap{{"mSbBetweenMin", 1}, {"mSbBetweenMax", 9}} << QString();
    QTest::newRow("entre, hors des bornes") << 5 << QVariant(-70000) << 3 << QVariant(70000) << QList<int>()
                                            << false << "mRbBetween" << aucune
                                            << QVariantMap{{"mSbBetweenMin", -65536}, {"mSbBetweenMax", 65536}}
                                            << QString();
    // Values are joined with commas; negatives show with their sign even though the validator
    // would not let them be typed.
    QTest::newRow("liste") << 0 << vide << 0 << vide << QList<int>{7, 42} << false << "mRbParmis" << aucune
                           << QVariantMap() << "7,42";
    // An empty string, not null, so the list must be emptied rather than left at "9".
    QTest::newRow("liste vide inversée") << 0 << vide << 0 << vide << QList<int>() << true << "mRbParmis"
                                         << aucune << QVariantMap() << "";
    QTest::newRow("liste avec négatif") << 0 << vide << 0 << vide << QList<int>{-5, 3, -5} << false
                                        << "mRbParmis" << aucune << QVariantMap() << "-5,3,-5";
}

// Loading over an editor whose every control was changed: only the loaded
// mode's row and the inversion box change.
void TstWidgetCritereEntier::loading()
{
    QFETCH(int, regleG);
    QFETCH(QVariant, valeurG);
    QFETCH(int, regleD);
    QFETCH(QVariant, valeurD);
    QFETCH(QList<int>, valeurs);
    QFETCH(bool, inversion);
    QFETCH(QString, mode);
    QFETCH(QStringList, coches);
    QFETCH(QVariantMap, spins);
    QFETCH(QString, texte);

    // Every control starts away from its default so that an untouched control is visible.
    salir();
    std::unique_ptr<CritereEntier> critere(critereVisites(regleG, valeurG, regleD, valeurD, valeurs, inversion));
    mEditeur->setCritere(*critere);

    QVERIFY(enfant<QRadioButton>(mode)->isChecked());
    QCOMPARE(activationFausse(mEditeur, mode), QString());
    // Ticks of the loaded mode match the row; the other ticks stay checked from salir.
    for (const QString &coche : sCoches) {
        const bool duMode = modeDe(coche) == mode;
        QCOMPARE(enfant<QCheckBox>(coche)->isChecked(), duMode ? coches.contains(coche) : true);
    }
    // Spin boxes the row does not name keep the 33 from salir; for defined or list, all five do.
    for (const QString &spin : sSpins)
        QCOMPARE(enfant<QSpinBox>(spin)->value(), spins.value(spin, 33).toInt());
    // Null text means the list keeps salir's "9"; rows for other modes use null.
    QCOMPARE(enfant<QLineEdit>("mLeEnsemble")->text(), texte.isNull() ? QStringLiteral("9") : texte);
    QCOMPARE(enfant<QCheckBox>("mCbInversion")->isChecked(), inversion);
}

void TstWidgetCritereEntier::unmatchedSidesChangeNoMode_data()
{
    QTest::addColumn<int>("regleG");
    QTest::addColumn<int>("regleD");

    // Code pairs that match no mode in roundTrip's mapping, such as defined on one side only or
    // two superior sides.
    QTest::newRow("gauche défini seul") << 1 << 0;
    QTest::newRow("droite défini seul") << 0 << 1;
    QTest::newRow("égal à gauche") << 2 << 0;
    QTest::newRow("inférieur à gauche") << 3 << 0;
    QTest::newRow("supérieur à droite") << 0 << 5;
    QTest::newRow("égal et supérieur") << 6 << 2;
    QTest::newRow("défini et borne") << 1 << 3;
    QTest::newRow("deux supérieurs") << 6 << 6;
}

void TstWidgetCritereEntier::unmatchedSidesChangeNoMode()
{
    QFETCH(int, regleG);
    QFETCH(int, regleD);

    // Sets between mode with min -2 and a strict max 11; avant records G 5 with -2 and D 4 with
    // 11.
    saisirListe("4,5");
    saisir("mSbBetweenMin", -2);
    saisir("mSbBetweenMax", 11);
    cliquer("mRbBetweenMax");
    std::unique_ptr<CritereRecherche> avant(mEditeur->critere());

    // The criterion also brings the value 3 and the list {8}, which must not be taken either.
    std::unique_ptr<CritereEntier> bizarre(
        critereVisites(regleG, QVariant(3), regleD, QVariant(3), QList<int>{8}, true));
    mEditeur->setCritere(*bizarre);

    // Mode, list and untouched spins and ticks stay; only the inversion box is taken from the
    // criterion.
    QVERIFY(enfant<QRadioButton>("mRbBetween")->isChecked());
    QCOMPARE(activationFausse(mEditeur, "mRbBetween"), QString());
    QVERIFY(enfant<QCheckBox>("mCbInversion")->isChecked());
    QCOMPARE(enfant<QLineEdit>("mLeEnsemble")->text(), "4,5");
    QCOMPARE(enfant<QSpinBox>("mSbEqual")->value(), 0);
    QCOMPARE(enfant<QSpinBox>("mSbInf")->value(), 0);
    QCOMPARE(enfant<QSpinBox>("mSbSup")->value(), 0);
    QCOMPARE(enfant<QCheckBox>("mRbInfStrict")->isChecked(), false);
    QCOMPARE(enfant<QCheckBox>("mRbSupStrict")->isChecked(), false);

    // Apart from the inversion, the editor gives what it gave before.
    std::unique_ptr<CritereRecherche> apres(mEditeur->critere());
    auto *a = dynamic_cast<CritereEntier *>(avant.get());
    auto *b = dynamic_cast<CritereEntier *>(apres.get());
    QVERIFY(a && b);
    // Both sides come out as before the load.
    QCOMPARE(int(b->operateurG()), 5);
    QCOMPARE(b->valeurG(), QVariant(-2));
    QCOMPARE(int(b->operateurD()), 4);
    QCOMPARE(b->valeurD(), QVariant(11));
    QCOMPARE(int(b->operateurG()), int(a->operateurG()));
    QCOMPARE(int(b->operateurD()), int(a->operateurD()));
    QVERIFY(!a->getInversion());
    QVERIFY(b->getInversion());
}

// A criterion of another kind leaves the editor as it was, labels included.
void TstWidgetCritereEntier::otherCriterionKindIsIgnored()
{
    // Superior strict with value 4 is set before loading the other kind of criterion.
    cocher("mRbSupStrict");
    saisir("mSbSup", 4);
    // A string criterion for the Nom field, with inversion on.
    const FieldDescriptor &nom = Fixtures::champ(*mGestionnaire, Fixtures::Nom);
    CritereChaine chaine(&nom);
    chaine.setInversion(true);

    mEditeur->setCritere(chaine);

    QVERIFY(enfant<QRadioButton>("mRbSup")->isChecked());
    QCOMPARE(activationFausse(mEditeur, "mRbSup"), QString());
    QVERIFY(enfant<QCheckBox>("mRbSupStrict")->isChecked());
    QCOMPARE(enfant<QSpinBox>("mSbSup")->value(), 4);
    // Even its inversion is ignored.
    QVERIFY(!enfant<QCheckBox>("mCbInversion")->isChecked());
    // Nor does it lend its field's name to the labels.
    cliquer("mRbSupStrict");
    QCOMPARE(enfant<QLabel>("mLbSup")->text(), " >= (aprés)");
}

void TstWidgetCritereEntier::clearKeepsModeListAndInversion()
{
    // List "5,6", all spins 21, inferior and superior strict, then a strict between criterion with
    // inversion, which also checks both between ticks.
    saisirListe("5,6");
    for (const QString &spin : sSpins)
        saisir(spin, 21);
    cocher("mRbInfStrict");
    cocher("mRbSupStrict");
    std::unique_ptr<CritereEntier> entre(critereVisites(6, QVariant(2), 4, QVariant(8), {}, true));
    mEditeur->setCritere(*entre);
    QCOMPARE(enfant<QLabel>("mLbBetweenMax")->text(), "et < (avant)");

    // clear unchecks every tick and zeroes every spin box, but keeps the mode, the list and the
    // inversion.
    mEditeur->clear();

    // Unticking is a state change for each of the four ticks, which rebuilds the labels with the
    // name learned at the load.
    for (const QString &coche : sCoches)
        QCOMPARE(enfant<QCheckBox>(coche)->checkState(), Qt::Unchecked);
    for (const QString &spin : sSpins)
        QCOMPARE(enfant<QSpinBox>(spin)->value(), 0);
    QVERIFY(enfant<QRadioButton>("mRbBetween")->isChecked());
    QCOMPARE(activationFausse(mEditeur, "mRbBetween"), QString());
    QCOMPARE(enfant<QLineEdit>("mLeEnsemble")->text(), "5,6");
    QVERIFY(enfant<QCheckBox>("mCbInversion")->isChecked());
    // Unticking rebuilt the labels.
    QCOMPARE(enfant<QLabel>("mLbInf")->text(), "Visites <= (avant)");
    QCOMPARE(enfant<QLabel>("mLbSup")->text(), "Visites >= (aprés)");
    QCOMPARE(enfant<QLabel>("mLbBetweenMin")->text(), "Visites >= (aprés)");
    QCOMPARE(enfant<QLabel>("mLbBetweenMax")->text(), "et <= (avant");

    // With the bounds at 0 and non-strict, the between criterion is G 5 with 0 and D 3 with 0,
    // still inverted.
    std::unique_ptr<CritereRecherche> critere(mEditeur->critere());
    auto *entier = dynamic_cast<CritereEntier *>(critere.get());
    QVERIFY(entier);
    QCOMPARE(int(entier->operateurG()), 5);
    QCOMPARE(entier->valeurG(), QVariant(0));
    QCOMPARE(int(entier->operateurD()), 3);
    QCOMPARE(entier->valeurD(), QVariant(0));
    QVERIFY(entier->getInversion());
}

void TstWidgetCritereEntier::nullForNonIntegerField_data()
{
    // Filter types other than "FILTRAGE_ENTIER"; the lowercase row shows the comparison is
    // case-sensitive.
    QTest::addColumn<QString>("type");

    QTest::newRow("chaîne") << "FILTRAGE_CHAINE";
    QTest::newRow("date") << "FILTRAGE_DATE";
    QTest::newRow("minuscules") << "filtrage_entier";
    QTest::newRow("inconnu") << "FILTRAGE_INCONNU";
    QTest::newRow("vide") << "";
}

void TstWidgetCritereEntier::nullForNonIntegerField()
{
    QFETCH(QString, type);

    // A copy of the Visites descriptor with only the filter type changed, so the type alone
    // decides.
    FieldDescriptor autre(*mVisites);
    autre.setTypeFiltrage(type);
    WidgetCritereEntier editeur(autre, nullptr);
    std::unique_ptr<CritereRecherche> critere(editeur.critere());
    // critere() returns null for these fields instead of a criterion.
    QVERIFY(!critere);
}

void TstWidgetCritereEntier::prototypeClonesForTheField()
{
    // Registered under "FILTRAGE_ENTIER"; the registry keeps it for good.
    auto *prototype = new PrototypeEntier;
    // A default prototype builds no widgets and has no filter type.
    QVERIFY(prototype->findChildren<QObject *>().isEmpty());
    QVERIFY(prototype->descripteur().typeFiltrage().isEmpty());

    // instancier returns a new editor owned by the caller, chosen by the descriptor's filter type.
    std::unique_ptr<InterfaceDefinitionCritere> editeur(InterfaceDefinitionCritere::instancier(*mVisites));
    auto *entier = qobject_cast<WidgetCritereEntier *>(editeur.get());
    QVERIFY(entier);
    // A new WidgetCritereEntier, not the prototype's own subclass, with the given descriptor, no
    // parent and defined mode checked.
    QVERIFY(!dynamic_cast<PrototypeEntier *>(entier));
    QCOMPARE(&entier->descripteur(), mVisites);
    QVERIFY(!entier->parentWidget());
    QVERIFY(enfant<QRadioButton>("mRbDefini", entier)->isChecked());
    QCOMPARE(QString::fromLatin1(entier->metaObject()->className()), "WidgetCritereEntier");
}

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot in order.
QTEST_MAIN(TstWidgetCritereEntier)
#include "tst_widgetcritereentier.moc"
