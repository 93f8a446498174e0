/*
 * Checks which editor widget InterfaceDefinitionCritere::instancier() builds for a descriptor's
 * filtering type, and how initMesWidgets(), registerAlias() and registerEnumAlias() change that
 * mapping. The mapping is process-wide, so each test inherits what the earlier ones registered:
 * nothing exists before the first initMesWidgets(), and the aliases added near the end stay until
 * the last test calls initMesWidgets() again. Every editor is built from a descriptor, either one
 * of the shared fixture manager's or the mChamp member refilled by editeurPour(). A side check
 * covers the bundled icon resources.
 */
#include "fixtures.h"

#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/widgetcriterebooleen.h>
#include <vudidurodozur/widgetcriterechaine.h>
#include <vudidurodozur/widgetcriteredate.h>
#include <vudidurodozur/widgetcritereentier.h>
#include <vudidurodozur/widgetcritereenum.h>
#include <vudidurodozur/widgetcriteretime.h>

#include <QtCore/QFile>
#include <QtGui/QPixmap>
#include <QtTest/QTest>

#include <memory>
#include <typeinfo>

// The registry is process-wide: the tests run in declaration order, the first
// ones before initMesWidgets() has ever been called.
class TstInterfaceDefinitionCritere : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The manager is kept for the whole run; nothingBeforeInitMesWidgets walks all of its
    // descriptors.
    void initTestCase();
    void nothingBeforeInitMesWidgets();
    void iconsWithoutInit_data();
    void iconsWithoutInit();
    void initTwiceIsHarmless();
    void editorForEachFilteringType_data();
    void editorForEachFilteringType();
    void editorsAreDistinctAndBoundToTheDescriptor();
    void enumAliasForAnotherEnumeration();
    void aliasOfAnAbsentKeyChangesNothing();
    void aliasRedirectsAType();
    void secondInitMesWidgetsReplacesThePrototypes();

private:
    // Builds a one-field descriptor of the given type and asks the registry for its editor; null
    // when no editor is registered for that exact type string.
    std::unique_ptr<InterfaceDefinitionCritere> editeurPour(const QString &type);

    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    // A member so that it outlives the editor returned by editeurPour(), which keeps a reference
    // to its descriptor; a later call refills this same object, so keep at most one such editor in
    // use.
    FieldDescriptor mChamp;
};

void TstInterfaceDefinitionCritere::initTestCase()
{
    mGestionnaire = Fixtures::gestionnaire();
}

std::unique_ptr<InterfaceDefinitionCritere>
TstInterfaceDefinitionCritere::editeurPour(const QString &type)
{
    // Starts from a blank descriptor so nothing set by the previous call carries over, with a new
    // uuid each time.
    mChamp = FieldDescriptor();
    mChamp.setUuid(QUuid::createUuid());
    mChamp.setPresentation(QStringLiteral("Champ"));
    mChamp.setTypeFiltrage(type);
    // The unique_ptr takes ownership of the editor; a null result stays null, which the callers
    // test.
    return std::unique_ptr<InterfaceDefinitionCritere>(InterfaceDefinitionCritere::instancier(mChamp));
}

void TstInterfaceDefinitionCritere::nothingBeforeInitMesWidgets()
{
    // Without initMesWidgets() every descriptor of the manager gets no editor; the type string of
    // a failing descriptor becomes the failure message.
    InitVudIdurodozur::init(); // does not fill the registry
    for (const FieldDescriptor *champ : mGestionnaire->getLesDescripteursChamps())
        QVERIFY2(!InterfaceDefinitionCritere::instancier(*champ), qPrintable(champ->typeFiltrage()));
}

void TstInterfaceDefinitionCritere::iconsWithoutInit_data()
{
    QTest::addColumn<QString>("nom");
    // Each name becomes one data row, and its tag, of iconsWithoutInit().
    const char *noms[] = {"1downarrow", "1uparrow", "2downarrow", "2uparrow", "document-close",
                          "document-export", "document-import", "document-new", "document-open",
                          "document-save-as", "document-save", "list-add", "list-remove", "rew",
                          "trash-empty", "view-sort-ascending", "view-sort-descending"};
    for (const char *nom : noms)
        QTest::newRow(nom) << QString::fromLatin1(nom);
}

void TstInterfaceDefinitionCritere::iconsWithoutInit()
{
    // init() ran in the previous test, but the resources were there before:
    // they are registered when the library loads.
    QFETCH(QString, nom);
    // The row's name fills the path, e.g. "rew" gives ":/RavIradivivuVud/images/rew.png".
    const QString chemin = QStringLiteral(":/RavIradivivuVud/images/%1.png").arg(nom);
    QVERIFY(QFile::exists(chemin));
    // QPixmap loads the resource; a null pixmap means the file did not decode as an image.
    const QPixmap image(chemin);
    QVERIFY(!image.isNull());
    // Both sides must reach 32 pixels, and the image must carry transparency.
    QVERIFY(image.width() >= 32 && image.height() >= 32);
    QVERIFY(image.hasAlphaChannel());
}

void TstInterfaceDefinitionCritere::initTwiceIsHarmless()
{
    InitVudIdurodozur::init();
    InitVudIdurodozur::init();
    // After two init() calls the library still reports itself initialised and the resources are
    // still there.
    QVERIFY(InitVudIdurodozur::estInitialise());
    QVERIFY(QFile::exists(QStringLiteral(":/RavIradivivuVud/images/rew.png")));
}

void TstInterfaceDefinitionCritere::editorForEachFilteringType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("classe"); // empty: no editor

    // typeid(...).name() gives the class name string the compiler uses; comparing it with the name
    // of the built editor's dynamic type checks the exact class, not just a base.
    const QByteArray booleen = typeid(WidgetCritereBooleen).name();
    const QByteArray enumere = typeid(WidgetCritereEnum).name();
    QTest::newRow("booléen") << "FILTRAGE_BOOLEEN" << booleen;
    QTest::newRow("chaîne") << "FILTRAGE_CHAINE" << QByteArray(typeid(WidgetCritereChaine).name());
    QTest::newRow("énuméré") << "FILTRAGE_ENUM" << enumere;
    // The two enumerations inside FILTRAGE_ENUM(...) that initMesWidgets() maps to the enum
    // editor; Saison gets none until registerEnumAlias() adds it.
    QTest::newRow("jours") << "FILTRAGE_ENUM(DOW)" << enumere;
    QTest::newRow("mois") << "FILTRAGE_ENUM(Month)" << enumere;
    QTest::newRow("entier") << "FILTRAGE_ENTIER" << QByteArray(typeid(WidgetCritereEntier).name());
    QTest::newRow("heure") << "FILTRAGE_TIME" << QByteArray(typeid(WidgetCritereTime).name());
    QTest::newRow("date") << "FILTRAGE_DATE" << QByteArray(typeid(WidgetCritereDate).name());
    QTest::newRow("autre énumération") << "FILTRAGE_ENUM(Saison)" << QByteArray();
    // Lookup is on the exact string: lower case, a trailing blank, a shorter prefix or the wrong
    // case inside the parentheses all give no editor, as does the empty type.
    QTest::newRow("minuscules") << "filtrage_booleen" << QByteArray();
    QTest::newRow("blanc final") << "FILTRAGE_BOOLEEN " << QByteArray();
    QTest::newRow("préfixe") << "FILTRAGE_BOOL" << QByteArray();
    QTest::newRow("casse de l'alias") << "FILTRAGE_ENUM(dow)" << QByteArray();
    QTest::newRow("vide") << "" << QByteArray();
}

void TstInterfaceDefinitionCritere::editorForEachFilteringType()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, classe);

    // Called on every row; a repeated call rebuilds the mapping rather than failing.
    InterfaceDefinitionCritere::initMesWidgets();
    const auto editeur = editeurPour(type);
    if (classe.isEmpty()) {
        QVERIFY(!editeur);
        return;
    }
    QVERIFY(editeur);
    // typeid on the dereferenced editor yields its dynamic type, so an instance of a base class
    // would not match the derived class name.
    QCOMPARE(QByteArray(typeid(*editeur).name()), classe);
}

void TstInterfaceDefinitionCritere::editorsAreDistinctAndBoundToTheDescriptor()
{
    const FieldDescriptor &nom = Fixtures::champ(*mGestionnaire, Fixtures::Nom);
    std::unique_ptr<InterfaceDefinitionCritere> premier(InterfaceDefinitionCritere::instancier(nom));
    std::unique_ptr<InterfaceDefinitionCritere> second(InterfaceDefinitionCritere::instancier(nom));
    QVERIFY(premier && second);
    // Two calls give two objects: the registry builds a new editor each time rather than handing
    // out a shared one; neither has a parent, so the unique_ptrs alone own them.
    QVERIFY(premier.get() != second.get());
    QVERIFY(!premier->parentWidget());
    QVERIFY(!second->parentWidget());
    // The editor refers to the very descriptor passed in, by address, not to a copy.
    QCOMPARE(&premier->descripteur(), &nom);
    QCOMPARE(&second->descripteur(), &nom);
    QVERIFY(dynamic_cast<WidgetCritereChaine *>(premier.get()));
}

void TstInterfaceDefinitionCritere::enumAliasForAnotherEnumeration()
{
    // Before registerEnumAlias("Saison") the type has no editor; afterwards the same string yields
    // the enum editor.
    QVERIFY(!editeurPour(QStringLiteral("FILTRAGE_ENUM(Saison)")));
    InterfaceDefinitionCritere::registerEnumAlias(QStringLiteral("Saison"));
    const auto editeur = editeurPour(QStringLiteral("FILTRAGE_ENUM(Saison)"));
    QVERIFY(dynamic_cast<WidgetCritereEnum *>(editeur.get()));
}

void TstInterfaceDefinitionCritere::aliasOfAnAbsentKeyChangesNothing()
{
    // The first argument is the key whose editor is reused, the second the key that receives it,
    // as aliasRedirectsAType shows. Here the source key is unknown, so neither call changes
    // anything: FILTRAGE_CHAINE keeps its editor and FILTRAGE_NOUVEAU gets none.
    InterfaceDefinitionCritere::registerAlias(QStringLiteral("FILTRAGE_INCONNU"),
                                              QStringLiteral("FILTRAGE_CHAINE"));
    InterfaceDefinitionCritere::registerAlias(QStringLiteral("FILTRAGE_INCONNU"),
                                              QStringLiteral("FILTRAGE_NOUVEAU"));
    QVERIFY(dynamic_cast<WidgetCritereChaine *>(editeurPour(QStringLiteral("FILTRAGE_CHAINE")).get()));
    QVERIFY(!editeurPour(QStringLiteral("FILTRAGE_NOUVEAU")));
}

void TstInterfaceDefinitionCritere::aliasRedirectsAType()
{
    InterfaceDefinitionCritere::registerAlias(QStringLiteral("FILTRAGE_CHAINE"),
                                              QStringLiteral("FILTRAGE_BOOLEEN"));
    // FILTRAGE_BOOLEEN already had an editor; the alias overwrites it with the string editor.
    QVERIFY(dynamic_cast<WidgetCritereChaine *>(editeurPour(QStringLiteral("FILTRAGE_BOOLEEN")).get()));
}

void TstInterfaceDefinitionCritere::secondInitMesWidgetsReplacesThePrototypes()
{
    // The redirection of the previous test goes: every key points at the new set.
    InterfaceDefinitionCritere::initMesWidgets();
    // After the new initMesWidgets() FILTRAGE_BOOLEEN is back to the boolean editor and the enum
    // types still resolve.
    QVERIFY(dynamic_cast<WidgetCritereBooleen *>(editeurPour(QStringLiteral("FILTRAGE_BOOLEEN")).get()));
    QVERIFY(dynamic_cast<WidgetCritereEnum *>(editeurPour(QStringLiteral("FILTRAGE_ENUM(DOW)")).get()));
}

QTEST_MAIN(TstInterfaceDefinitionCritere)
#include "tst_interfacedefinitioncritere.moc"
