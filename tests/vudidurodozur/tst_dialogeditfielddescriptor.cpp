/*
 * Tests DialogEditFieldDescriptor. They cover the layout of its form, the copying of ten text
 * properties between a FieldDescriptor and the form's line edits through fromDescriptor and
 * toDescriptor, modal runs closed with Ok or Cancel, retranslation, and what happens to a
 * descriptor owned by a GestionnaireChampsRecherches. The table returned by proprietes() pairs
 * each line edit, label and row layout with a getter and a setter, so data-driven tests and loops
 * walk every property the same way. Typed edits go through simulated key presses in remplacer, on
 * a dialog that is shown and exposed first or is running modally. mFenetres is noted once before
 * the first test and checked after every test function.
 */
#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"
#include "traducteurmarquant.h"

#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <vudidurodozur/dialogeditfielddescriptor.h>

#include <QtCore/QStandardPaths>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>

namespace {

// One of the ten properties the dialog edits, as its line edit shows it.
struct Propriete
{
    // objectName of the QLineEdit. It is also used as the row tag in the data-driven tests.
    const char *edition;
    // objectName of the QLabel in the same row. The label names do not follow the row order, so
    // each one is listed rather than derived.
    const char *label;
    // Untranslated text the label must show exactly, as compared in rows().
    const char *texteLabel;
    // objectName of the QHBoxLayout that holds this label and line edit.
    const char *rangee;
    // Gives the property as the line edit shows it. For the linked tables the list is joined with
    // sSeparateur, so {"A","B"} reads as "A;B".
    std::function<QString(const FieldDescriptor &)> lire;
    // Stores a line edit's text in the property. For the linked tables the text is split on
    // sSeparateur, and empty parts are kept.
    std::function<void(FieldDescriptor &, const QString &)> ecrire;
};

// Separator between linked table names in the edit's text. QString::split keeps empty parts, so ""
// becomes {""} and "A;" becomes {"A",""}.
const QString sSeparateur = QStringLiteral(";");

// In the order of the form, top to bottom.
const QList<Propriete> &proprietes()
{
    // Function-local static, built on the first call. Index order must match the form's rows,
    // because rows_data derives each row's position from the index.
    static const QList<Propriete> liste = {
        {"mLeFieldName", "label", "Field Name", "horizontalLayout", &FieldDescriptor::fieldName,
         &FieldDescriptor::setFieldName},
        {"mLeFieldPresentation", "label_2", "Presentation", "horizontalLayout_2",
         &FieldDescriptor::presentation, &FieldDescriptor::setPresentation},
        {"mLeToolTip", "mLbTableLiees_3", "ToolTip", "horizontalLayout_5",
         &FieldDescriptor::tooltip, &FieldDescriptor::setTooltip},
        {"mLeConstruction", "mLbTableLiees_2", "Construction", "horizontalLayout_4",
         &FieldDescriptor::construction, &FieldDescriptor::setConstruction},
        {"mLeFiltrage", "mLbTableLiees_4", "iltrage", "horizontalLayout_6",
         &FieldDescriptor::typeFiltrage, &FieldDescriptor::setTypeFiltrage},
        {"mLeWhere", "mLbTableLiees_6", "Where", "horizontalLayout_8", &FieldDescriptor::where,
         &FieldDescriptor::setWhere},
        {"mLeMailing", "mLbTableLiees_7", "Mailing", "horizontalLayout_9",
         &FieldDescriptor::mailing, &FieldDescriptor::setMailing},
        {"mLeTableLiees", "mLbTableLiees", "Tables liees", "horizontalLayout_3",
         [](const FieldDescriptor &d) { return d.tablesLiees().join(sSeparateur); },
         [](FieldDescriptor &d, const QString &t) { d.setTablesLiees(t.split(sSeparateur)); }},
        {"mLeSelectPourCreation", "mLbTableLiees_5", "Select", "horizontalLayout_7",
         &FieldDescriptor::selectPourCreation, &FieldDescriptor::setSelectPourCreation},
        {"mLeTableTemp", "mLbTableLiees_8", "NomTableTemp", "horizontalLayout_10",
         &FieldDescriptor::nomTableTemp, &FieldDescriptor::setNomTableTemp},
    };
    // Returned by reference to the static, so the `const Propriete &` the tests hold stay valid
    // for the whole run.
    return liste;
}

// A field with every property set, each to a text of its own.
FieldDescriptor descripteurComplet()
{
    // Every setter below gets a distinct value, so an edit wired to the wrong property shows up as
    // a mismatch.
    FieldDescriptor d;
    d.setUuid(QUuid::fromString(QStringLiteral("{0b7c7f2e-1111-4000-8000-00000000000a}")));
    d.setFieldName(QStringLiteral("DATE_NAISSANCE"));
    d.setPresentation(QStringLiteral("Date de naissance"));
    d.setTooltip(QStringLiteral("Le jour où l'adhérent est né"));
    d.setConstruction(QStringLiteral("adh.date_naissance AS \"Né le\""));
    d.setTypeFiltrage(QStringLiteral("FILTRAGE_DATE"));
    d.setWhere(QStringLiteral("adh.id = per.id_adherent"));
    d.setMailing(QStringLiteral("naissance"));
    // Two tables, so the linked-tables edit must show "adherents adh;personnes per".
    d.setTablesLiees({QStringLiteral("adherents adh"), QStringLiteral("personnes per")});
    d.setSelectPourCreation(QStringLiteral("SELECT id FROM adherents"));
    d.setNomTableTemp(QStringLiteral("tmp_naissance"));
    // The properties from here on are outside the ten. They are set so that tests can check that
    // toDescriptor leaves them as they were.
    d.setValeursEnum({QStringLiteral("sans objet")});
    d.setGenre(FieldDescriptor::Feminin);
    d.setElision(FieldDescriptor::SansElision);
    d.setLibelleProse(QStringLiteral("date de naissance"));
    return d;
}

// The same field's other properties, with none of the ten set.
FieldDescriptor autresProprietes(const FieldDescriptor &source)
{
    // Starts from a default descriptor and copies only the uuid and the properties the dialog does
    // not edit. Tests then apply the ten through ecrire and compare the result with ==.
    FieldDescriptor d;
    d.setUuid(source.getUuid());
    d.setValeursEnum(source.valeursEnum());
    d.setGenre(source.genre());
    d.setElision(source.elision());
    d.setLibelleProse(source.libelleProseDefini());
    d.setSubstitut(source.estSubstitut());
    return d;
}

// Searches all of the dialog's descendants by objectName. A missing edit calls qFatal, which stops
// the whole test run rather than failing one row, so callers never get null.
QLineEdit *edition(const QWidget *dialogue, const char *nom)
{
    auto *trouve = dialogue->findChild<QLineEdit *>(QString::fromLatin1(nom));
    if (!trouve)
        qFatal("no line edit %s", nom);
    return trouve;
}

// Replaces the text of a line edit as a user does.
void remplacer(QLineEdit *ligne, const QString &texte)
{
    // Ctrl+A selects all and Backspace deletes the selection, so the old text is removed by the
    // same key handling a user triggers. An empty texte leaves the edit empty.
    ligne->setFocus();
    QTest::keyClick(ligne, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ligne, Qt::Key_Backspace);
    taper(ligne, texte);
}

} // namespace

// QtTest runs each private slot as a test function. A slot ending in _data supplies the rows for
// the slot of the same base name.
class TstDialogEditFieldDescriptor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void rows_data();
    void rows();
    void separatorAndButtons();

    void fromDescriptorShowsEachProperty_data();
    void fromDescriptorShowsEachProperty();
    void toDescriptorWritesEachProperty_data();
    void toDescriptorWritesEachProperty();
    void roundTripKeepsTheOtherProperties();
    void linkedTablesJoined_data();
    void linkedTablesJoined();
    void linkedTablesSplit_data();
    void linkedTablesSplit();
    void toDescriptorWithoutFromDescriptorEmpties();

    void closingChangesNoDescriptor_data();
    void closingChangesNoDescriptor();
    void languageChangeRetranslates();
    void writingIntoACopyLeavesTheManagersField();

private:
    FenetresDeDepart mFenetres;
};

void TstDialogEditFieldDescriptor::initTestCase()
{
    // Makes standard-path lookups during the run resolve to Qt's test locations instead of the
    // user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    mFenetres.noter();
}

void TstDialogEditFieldDescriptor::cleanup()
{
    mFenetres.verifier();
}

// --- The form --------------------------------------------------------------

void TstDialogEditFieldDescriptor::rows_data()
{
    QTest::addColumn<int>("propriete");
    QTest::addColumn<int>("place");

    // Rows 0–6 sit at their own index. The line takes place 7, so mLeTableLiees (index 7) is at
    // place 8 and mLeTableTemp (index 9) is at place 10.
    for (int i = 0; i < proprietes().size(); ++i) {
        // The separator line comes after the seventh row.
        QTest::newRow(proprietes().at(i).edition) << i << (i < 7 ? i : i + 1);
    }
}

void TstDialogEditFieldDescriptor::rows()
{
    QFETCH(int, propriete);
    QFETCH(int, place);
    const Propriete &p = proprietes().at(propriete);

    DialogEditFieldDescriptor dialogue;
    auto *colonne = dialogue.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout"));
    QVERIFY(colonne);
    QCOMPARE(dialogue.layout(), colonne);
    // Twelve items: the ten rows, the separator line at 7 and the button box at 11.
    QCOMPARE(colonne->count(), 12);

    // itemAt(place)->layout() is null when the item is a widget, so a misplaced row fails the
    // QVERIFY below.
    auto *rangee = qobject_cast<QHBoxLayout *>(colonne->itemAt(place)->layout());
    QVERIFY(rangee);
    QCOMPARE(rangee->objectName(), p.rangee);
    QCOMPARE(rangee->count(), 2);
    auto *label = qobject_cast<QLabel *>(rangee->itemAt(0)->widget());
    QVERIFY(label);
    QCOMPARE(label->objectName(), p.label);
    QCOMPARE(label->text(), p.texteLabel);
    auto *ligne = qobject_cast<QLineEdit *>(rangee->itemAt(1)->widget());
    QVERIFY(ligne);
    QCOMPARE(ligne->objectName(), p.edition);
    QCOMPARE(ligne->text(), QString());
    // Compares against a fresh QLineEdit, which checks that no length limit was set without
    // hard-coding Qt's default.
    QCOMPARE(ligne->maxLength(), QLineEdit().maxLength());
    QCOMPARE(ligne->inputMask(), QString());
    // With no mask or validator, any text, separators and quotes included, reaches toDescriptor
    // unchanged.
    QCOMPARE(ligne->validator(), nullptr);
}

void TstDialogEditFieldDescriptor::separatorAndButtons()
{
    DialogEditFieldDescriptor dialogue;
    QCOMPARE(dialogue.objectName(), "DialogEditFieldDescriptor");
    QCOMPARE(dialogue.windowTitle(), "Dialog");
    auto *colonne = dialogue.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout"));
    QVERIFY(colonne);

    // Index 7 falls between the seventh row (mLeMailing) and the linked-tables row, matching the
    // places computed in rows_data.
    auto *ligne = qobject_cast<QFrame *>(colonne->itemAt(7)->widget());
    QVERIFY(ligne);
    QCOMPARE(ligne->objectName(), "line");
    QCOMPARE(ligne->frameShape(), QFrame::HLine);
    QCOMPARE(ligne->frameShadow(), QFrame::Sunken);

    auto *boutons = qobject_cast<QDialogButtonBox *>(colonne->itemAt(11)->widget());
    QVERIFY(boutons);
    QCOMPARE(boutons->objectName(), "buttonBox");
    QCOMPARE(boutons->orientation(), Qt::Horizontal);
    QCOMPARE(boutons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

// --- Copying values ----------------------------------------------------------

void TstDialogEditFieldDescriptor::fromDescriptorShowsEachProperty_data()
{
    QTest::addColumn<QString>("nomEdition");
    QTest::addColumn<QString>("texte");

    QTest::newRow("name") << "mLeFieldName"
                          << "DATE_NAISSANCE";
    QTest::newRow("presentation") << "mLeFieldPresentation"
                                  << "Date de naissance";
    QTest::newRow("tool tip") << "mLeToolTip"
                              << "Le jour où l'adhérent est né";
    QTest::newRow("construction") << "mLeConstruction"
                                  << "adh.date_naissance AS \"Né le\"";
    QTest::newRow("filtering") << "mLeFiltrage"
                               << "FILTRAGE_DATE";
    QTest::newRow("where") << "mLeWhere"
                           << "adh.id = per.id_adherent";
    QTest::newRow("mailing") << "mLeMailing"
                             << "naissance";
    QTest::newRow("linked tables") << "mLeTableLiees"
                                   << "adherents adh;personnes per";
    QTest::newRow("select") << "mLeSelectPourCreation"
                            << "SELECT id FROM adherents";
    QTest::newRow("temporary table") << "mLeTableTemp"
                                     << "tmp_naissance";
}

void TstDialogEditFieldDescriptor::fromDescriptorShowsEachProperty()
{
    QFETCH(QString, nomEdition);
    QFETCH(QString, texte);
    // The lookup helper takes a char pointer, so the tag is converted and kept alive in nom while
    // constData() is used.
    const QByteArray nom = nomEdition.toLatin1();

    DialogEditFieldDescriptor dialogue;
    dialogue.fromDescriptor(descripteurComplet());
    QCOMPARE(edition(&dialogue, nom.constData())->text(), texte);

    // A second descriptor replaces every text, empty ones included.
    dialogue.fromDescriptor(FieldDescriptor());
    QCOMPARE(edition(&dialogue, nom.constData())->text(), QString());
}

void TstDialogEditFieldDescriptor::toDescriptorWritesEachProperty_data()
{
    QTest::addColumn<int>("propriete");
    QTest::addColumn<QString>("saisie");

    // Each row types its own text, for example "nouveau texte 3" for mLeConstruction.
    for (int i = 0; i < proprietes().size(); ++i)
        QTest::newRow(proprietes().at(i).edition)
            << i << QStringLiteral("nouveau texte ") + QString::number(i);
}

void TstDialogEditFieldDescriptor::toDescriptorWritesEachProperty()
{
    QFETCH(int, propriete);
    QFETCH(QString, saisie);
    const Propriete &p = proprietes().at(propriete);

    const FieldDescriptor origine = descripteurComplet();
    DialogEditFieldDescriptor dialogue;
    // Shown and exposed before typing, so the simulated keys reach a visible line edit.
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    dialogue.fromDescriptor(origine);
    remplacer(edition(&dialogue, p.edition), saisie);

    // Starting from origine means only the retyped property should change. Comparing with attendu
    // checks that the other nine keep their values and that the properties outside the ten are
    // untouched. For mLeTableLiees the typed text has no ';', so it becomes a one-element list.
    FieldDescriptor ecrit = origine;
    dialogue.toDescriptor(ecrit);
    dialogue.hide();

    FieldDescriptor attendu = origine;
    p.ecrire(attendu, saisie);
    QCOMPARE(p.lire(ecrit), saisie);
    QVERIFY(ecrit == attendu);
}

void TstDialogEditFieldDescriptor::roundTripKeepsTheOtherProperties()
{
    const FieldDescriptor source = descripteurComplet();
    DialogEditFieldDescriptor dialogue;
    dialogue.fromDescriptor(source);

    // A different field: only the ten properties are written into it.
    FieldDescriptor cible;
    cible.setUuid(QUuid::fromString(QStringLiteral("{0b7c7f2e-2222-4000-8000-00000000000b}")));
    cible.setFieldName(QStringLiteral("AUTRE"));
    // Three tables against the source's two show that the list is replaced, not merged.
    cible.setTablesLiees({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    cible.setValeursEnum({QStringLiteral("Oui"), QStringLiteral("Non")});
    cible.setGenre(FieldDescriptor::Masculin);
    cible.setElision(FieldDescriptor::AvecElision);
    cible.setLibelleProse(QStringLiteral("autre chose"));
    cible.setSubstitut(true);
    // Snapshot taken before writing, so the expected value keeps cible's own uuid, genre, elision,
    // prose label, enum values and substitut flag.
    const FieldDescriptor avant = cible;

    dialogue.toDescriptor(cible);
    for (const Propriete &p : proprietes())
        QCOMPARE(p.lire(cible), p.lire(source));
    // Also compared as lists, because different lists can join to the same text, for example
    // {"a;b"} and {"a","b"}.
    QCOMPARE(cible.tablesLiees(), source.tablesLiees());

    // Expected value: cible's own other properties plus the source's ten.
    FieldDescriptor attendu = autresProprietes(avant);
    for (const Propriete &p : proprietes())
        p.ecrire(attendu, p.lire(source));
    QVERIFY(cible == attendu);
}

void TstDialogEditFieldDescriptor::linkedTablesJoined_data()
{
    QTest::addColumn<QStringList>("tables");
    QTest::addColumn<QString>("texte");

    QTest::newRow("two") << QStringList {"A", "B"} << "A;B";
    QTest::newRow("one") << QStringList {"A"} << "A";
    // An empty list joins to an empty string.
    QTest::newRow("none") << QStringList {} << "";
    // An empty entry shows as two separators in a row.
    QTest::newRow("empty entry") << QStringList {"A", "", "B"} << "A;;B";
    QTest::newRow("blanks kept") << QStringList {" A", " B "} << " A; B ";
}

void TstDialogEditFieldDescriptor::linkedTablesJoined()
{
    QFETCH(QStringList, tables);
    QFETCH(QString, texte);

    FieldDescriptor d;
    d.setTablesLiees(tables);
    DialogEditFieldDescriptor dialogue;
    dialogue.fromDescriptor(d);
    QCOMPARE(edition(&dialogue, "mLeTableLiees")->text(), texte);
}

void TstDialogEditFieldDescriptor::linkedTablesSplit_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("tables");

    QTest::newRow("two") << "A;B" << QStringList {"A", "B"};
    QTest::newRow("empty between") << "A;;B" << QStringList {"A", "", "B"};
    // Clearing the edit stores one empty name, not an empty list.
    QTest::newRow("empty text") << "" << QStringList {""};
    QTest::newRow("trailing separator") << "A;" << QStringList {"A", ""};
    QTest::newRow("separator only") << ";" << QStringList {"", ""};
    QTest::newRow("spaces kept") << " A; B" << QStringList {" A", " B"};
}

void TstDialogEditFieldDescriptor::linkedTablesSplit()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, tables);

    DialogEditFieldDescriptor dialogue;
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    dialogue.fromDescriptor(descripteurComplet());
    remplacer(edition(&dialogue, "mLeTableLiees"), texte);
    // Confirms that the typed text reached the edit unaltered before it is read back.
    QCOMPARE(edition(&dialogue, "mLeTableLiees")->text(), texte);

    FieldDescriptor d = descripteurComplet();
    dialogue.toDescriptor(d);
    dialogue.hide();
    QCOMPARE(d.tablesLiees(), tables);
}

void TstDialogEditFieldDescriptor::toDescriptorWithoutFromDescriptorEmpties()
{
    const FieldDescriptor source = descripteurComplet();
    FieldDescriptor d = source;
    DialogEditFieldDescriptor dialogue;
    // The dialog was never filled, so every edit is empty and toDescriptor writes empty strings.
    // The empty linked-tables text becomes {QString()}.
    dialogue.toDescriptor(d);

    for (const Propriete &p : proprietes())
        QCOMPARE(p.lire(d), QString());
    QCOMPARE(d.tablesLiees(), QStringList {QString()});

    FieldDescriptor attendu = autresProprietes(source);
    attendu.setTablesLiees({QString()});
    QVERIFY(d == attendu);
}

// --- Running it --------------------------------------------------------------

void TstDialogEditFieldDescriptor::closingChangesNoDescriptor_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<int>("resultat");

    // The enums are carried as int and cast back to QDialogButtonBox::StandardButton inside the
    // callback.
    QTest::newRow("ok") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void TstDialogEditFieldDescriptor::closingChangesNoDescriptor()
{
    QFETCH(int, bouton);
    QFETCH(int, resultat);

    const FieldDescriptor origine = descripteurComplet();
    FieldDescriptor d = origine;
    DialogEditFieldDescriptor dialogue;
    dialogue.fromDescriptor(d);

    // The callback gets the modal dialog once exec() opens it. It types "modifié" into all ten
    // edits, then clicks the chosen button, which ends exec().
    ReponseModale reponse([bouton](QWidget *modal) {
        for (const Propriete &p : proprietes())
            remplacer(edition(modal, p.edition), QStringLiteral("modifié"));
        QTest::mouseClick(modal->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::StandardButton(bouton)),
                          Qt::LeftButton);
    });
    // Given the dialog's class name, alongside the callback.
    reponse.setClasse("DialogEditFieldDescriptor");
    QCOMPARE(dialogue.exec(), resultat);
    QVERIFY(reponse.aRepondu());
    // Neither Ok nor Cancel writes anything back on its own, so d still equals origine after
    // either button. Only an explicit toDescriptor call changes a descriptor.
    QVERIFY(d == origine);
    // The edits are there for the host to read back, whichever button closed it.
    QCOMPARE(edition(&dialogue, "mLeWhere")->text(), "modifié");
}

void TstDialogEditFieldDescriptor::languageChangeRetranslates()
{
    DialogEditFieldDescriptor dialogue;
    dialogue.fromDescriptor(descripteurComplet());
    // Window title plus the ten label texts, in table order.
    auto textes = [&dialogue]() {
        QStringList t {dialogue.windowTitle()};
        for (const Propriete &p : proprietes())
            t << dialogue.findChild<QLabel *>(QString::fromLatin1(p.label))->text();
        return t;
    };
    // The ten edit texts. Retranslating must leave these as they were.
    auto valeurs = [&dialogue]() {
        QStringList v;
        for (const Propriete &p : proprietes())
            v << edition(&dialogue, p.edition)->text();
        return v;
    };
    const QStringList origine = textes();
    const QStringList valeursOrigine = valeurs();
    QStringList marques;
    // marquer gives each text as it should read once the marking translator is installed.
    for (const QString &t : origine)
        marques << TraducteurMarquant::marquer(t);

    TraducteurMarquant traducteur("DialogEditFieldDescriptor");
    QVERIFY(QCoreApplication::installTranslator(&traducteur));
    // Installing a translator posts LanguageChange. Delivering posted events now makes the dialog
    // retranslate before textes() is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QStringList traduits = textes();
    const QStringList valeursTraduites = valeurs();
    QVERIFY(QCoreApplication::removeTranslator(&traducteur));
    // The same flush after removal restores the original texts, which is checked below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(traduits, marques);
    QCOMPARE(valeursTraduites, valeursOrigine);
    QCOMPARE(textes(), origine);
    QCOMPARE(valeurs(), valeursOrigine);
}

// What a host should hand the dialog: a copy of the manager's descriptor.
void TstDialogEditFieldDescriptor::writingIntoACopyLeavesTheManagersField()
{
    std::unique_ptr<GestionnaireChampsRecherches> gestionnaire = Fixtures::gestionnaire();
    // A reference to the descriptor the manager owns. avant keeps a copy to compare with later.
    const FieldDescriptor &champ = Fixtures::champ(*gestionnaire, Fixtures::Nom);
    const QUuid uuid = champ.getUuid();
    const FieldDescriptor avant = champ;

    DialogEditFieldDescriptor dialogue;
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    dialogue.fromDescriptor(champ);
    remplacer(edition(&dialogue, "mLeFieldName"), QStringLiteral("NOM_USAGE"));
    remplacer(edition(&dialogue, "mLeFiltrage"), QStringLiteral("FILTRAGE_ENTIER"));

    // The dialog writes into a copy, so the manager's descriptor keeps its old name and filtering.
    FieldDescriptor copie = champ;
    dialogue.toDescriptor(copie);
    QCOMPARE(copie.fieldName(), "NOM_USAGE");
    QCOMPARE(copie.typeFiltrage(), "FILTRAGE_ENTIER");

    const FieldDescriptor *duGestionnaire = gestionnaire->fieldDescriptor(uuid);
    // The manager still hands out the same object, by uuid, by identifier and by name, and no
    // entry appears under the new name.
    QVERIFY(duGestionnaire == &champ);
    QVERIFY(*duGestionnaire == avant);
    QVERIFY(gestionnaire->fieldDescriptor(avant.identifiant()) == &champ);
    QVERIFY(gestionnaire->getLesDescripteursChamps().value(Fixtures::Nom) == &champ);
    QVERIFY(!gestionnaire->getLesDescripteursChamps().contains(QStringLiteral("NOM_USAGE")));

    // Written into the manager's own descriptor, the same edit retypes the
    // live field for everything made over the manager.
    dialogue.toDescriptor(*gestionnaire->fieldDescriptor(uuid));
    dialogue.hide();
    QCOMPARE(gestionnaire->fieldDescriptor(uuid)->fieldName(), "NOM_USAGE");
    // champ refers to the same object the manager holds, so it now shows the new filtering.
    QCOMPARE(champ.typeFiltrage(), "FILTRAGE_ENTIER");
}

// Creates the application object and runs every private slot. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstDialogEditFieldDescriptor)
#include "tst_dialogeditfielddescriptor.moc"
