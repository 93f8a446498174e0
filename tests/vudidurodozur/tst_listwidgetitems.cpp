/*
 * Tests three list-widget items that each show a FieldDescriptor. The first is a checkable item
 * whose check state is its "activated" flag. The second also carries a sort direction, shown as a
 * " - ASC"/" - DESC" suffix and an icon. The third keeps its own copy of a descriptor. Each test
 * builds its descriptor with champ() and either attaches the item to a stack QListWidget, which
 * deletes it, or owns a detached item through unique_ptr. Icons are compared as pictures through
 * image(). initTestCase checks the resource pictures once, and cleanup runs after every test.
 */
#include <searchcore/fielddescriptor.h>
#include <vudidurodozur/listwidgetitemactivablefield.h>
#include <vudidurodozur/listwidgetitemfielddescriptor.h>
#include <vudidurodozur/listwidgetitemorderedfield.h>

#include <QtCore/QFile>
#include <QtCore/QTranslator>
#include <QtCore/QUuid>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>

#include <memory>

namespace {

// Resource paths the ordered item's icon is compared against; the constant names follow the item's
// direction, not the picture's file name.
const QString sIconeCroissant = QStringLiteral(":/RavIradivivuVud/images/view-sort-descending.png");
const QString sIconeDecroissant = QStringLiteral(":/RavIradivivuVud/images/view-sort-ascending.png");

// Every call gives the same fixed identifier and field name. A test that needs two distinct fields
// must override the uuid itself, as activableFieldsAreAppended does. An omitted tooltip stays a
// null QString.
FieldDescriptor champ(const QString &presentation, const QString &bulle = QString())
{
    FieldDescriptor d;
    d.setUuid(QUuid::fromString(QStringLiteral("{6f1c2a3b-0d4e-4f5a-8b6c-7d8e9fa0b1c2}")));
    d.setFieldName(QStringLiteral("DATE_NAISSANCE"));
    d.setPresentation(presentation);
    d.setTooltip(bulle);
    d.setTypeFiltrage(QStringLiteral("FILTRAGE_DATE"));
    d.setGenre(FieldDescriptor::Feminin);
    return d;
}

QImage image(const QIcon &icone)
{
    // Rendering both icons at the same 16×16 size and one pixel format makes the QImage equality
    // compare pixels, so two icons match only if they draw the same picture.
    return icone.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Translates every text into the same word, to show which texts go through tr().
class TraducteurBavard : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    // All arguments are ignored, so any text routed through tr() or QCoreApplication::translate
    // comes back as "TRADUIT"; the check in orderedFieldTextIsNotTranslated confirms this before
    // relying on it.
    QString translate(const char *, const char *, const char *, int) const override
    {
        return QStringLiteral("TRADUIT");
    }
};

} // namespace

class TstListWidgetItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void activableFieldShowsItsField();
    void activableFieldWithoutList();
    void activableFieldsAreAppended();
    void activatedFollowsCheckState_data();
    void activatedFollowsCheckState();
    void activableFieldCopy();

    void orderedFieldStartsAscending();
    void orderedFieldDirection_data();
    void orderedFieldDirection();
    void switchOrderTogglesAndKeepsCheck_data();
    void switchOrderTogglesAndKeepsCheck();
    void orderedFieldTextIsNotTranslated();
    void orderedFieldCopy();

    void fieldDescriptorItemDefaults();
    void fieldDescriptorItemKeepsItsOwnCopy();
    void fieldDescriptorItemCopy();
    void fieldDescriptorItemAssignment();
};

void TstListWidgetItems::initTestCase()
{
    // The icon checks compare against the library's own pictures: they must
    // exist and differ, or an exchanged icon would go unnoticed.
    QVERIFY(QFile::exists(sIconeCroissant));
    QVERIFY(QFile::exists(sIconeDecroissant));
    QVERIFY(!image(QIcon(sIconeCroissant)).isNull());
    QVERIFY(image(QIcon(sIconeCroissant)) != image(QIcon(sIconeDecroissant)));
}

void TstListWidgetItems::cleanup()
{
    // Runs after each test function and each data row. Every list here lives on the stack, so a
    // window still open at this point means the test just run leaked one.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TstListWidgetItems::activableFieldShowsItsField()
{
    // d is declared before liste, so it is destroyed after the list and its item; this matters
    // because the item refers to d itself rather than copying it.
    const FieldDescriptor d = champ(QStringLiteral("Date de naissance"), QStringLiteral("Né le"));
    QListWidget liste;
    // Passing the list appends the item, and the list deletes it when liste goes out of scope, so
    // the test never deletes it.
    auto *item = new ListWidgetItemActivableField(d, &liste);

    QCOMPARE(liste.count(), 1);
    QCOMPARE(liste.item(0), item);
    QCOMPARE(item->listWidget(), &liste);
    // The subclass keeps the default item type, so callers cannot tell these items apart by
    // type().
    QCOMPARE(item->type(), int(QListWidgetItem::Type));
    QCOMPARE(item->text(), QStringLiteral("Date de naissance"));
    QCOMPARE(item->toolTip(), QStringLiteral("Né le"));
    QCOMPARE(item->checkState(), Qt::Unchecked);
    QVERIFY(!item->activated());
    QVERIFY(item->flags() & Qt::ItemIsUserCheckable);
    // The field identifier: QUuid::toString(), braces included.
    QCOMPARE(item->getUuid(), QStringLiteral("{6f1c2a3b-0d4e-4f5a-8b6c-7d8e9fa0b1c2}"));
    QCOMPARE(item->getUuid(), d.getUuid().toString());
    // Not a copy: the descriptor itself.
    QCOMPARE(&item->descripteur(), &d);
}

void TstListWidgetItems::activableFieldWithoutList()
{
    const FieldDescriptor d = champ(QStringLiteral("Date de naissance"), QStringLiteral("Né le"));
    // With no list, the item belongs to nobody and the unique_ptr deletes it.
    auto item = std::make_unique<ListWidgetItemActivableField>(d, nullptr);
    QCOMPARE(item->listWidget(), nullptr);
    QCOMPARE(item->text(), QStringLiteral("Date de naissance"));
    QCOMPARE(item->toolTip(), QStringLiteral("Né le"));
    QCOMPARE(item->checkState(), Qt::Unchecked);
}

void TstListWidgetItems::activableFieldsAreAppended()
{
    // Presentations run "B" then "A", so row 0 holding "B" proves items are appended in creation
    // order rather than sorted by text.
    FieldDescriptor a = champ(QStringLiteral("B"));
    FieldDescriptor b = champ(QStringLiteral("A"));
    // champ() gives both descriptors the same uuid; a fresh one here means the check on the second
    // item only passes if it reports its own descriptor's identifier.
    b.setUuid(QUuid::createUuid());
    QListWidget liste;
    new ListWidgetItemActivableField(a, &liste);
    auto *second = new ListWidgetItemActivableField(b, &liste);
    QCOMPARE(liste.count(), 2);
    QCOMPARE(liste.row(second), 1);
    QCOMPARE(liste.item(0)->text(), QStringLiteral("B"));
    QCOMPARE(second->getUuid(), b.getUuid().toString());
}

void TstListWidgetItems::activatedFollowsCheckState_data()
{
    QTest::addColumn<Qt::CheckState>("etat");
    QTest::addColumn<bool>("active");
    QTest::newRow("checked") << Qt::Checked << true;
    // activated() is true only for Qt::Checked; a partial check counts as off.
    QTest::newRow("partially checked") << Qt::PartiallyChecked << false;
    QTest::newRow("unchecked") << Qt::Unchecked << false;
}

void TstListWidgetItems::activatedFollowsCheckState()
{
    QFETCH(Qt::CheckState, etat);
    QFETCH(bool, active);
    const FieldDescriptor d = champ(QStringLiteral("Date de naissance"));
    QListWidget liste;
    auto *item = new ListWidgetItemActivableField(d, &liste);

    // The state is set through the base class directly, which shows activated() reads the check
    // state rather than a separate flag.
    item->setCheckState(etat);
    QCOMPARE(item->activated(), active);

    // setActivated maps true to Checked and false to Unchecked, whatever state the row started
    // from.
    item->setActivated(true);
    QCOMPARE(item->checkState(), Qt::Checked);
    QVERIFY(item->activated());
    item->setActivated(false);
    QCOMPARE(item->checkState(), Qt::Unchecked);
    QVERIFY(!item->activated());
}

void TstListWidgetItems::activableFieldCopy()
{
    const FieldDescriptor d = champ(QStringLiteral("Date de naissance"), QStringLiteral("Né le"));
    QListWidget liste;
    auto *original = new ListWidgetItemActivableField(d, &liste);
    original->setActivated(true);

    // The copy belongs to no list, and the original list still holds exactly one item. Being
    // declared after liste, the copy is destroyed first.
    ListWidgetItemActivableField copie(*original);
    QCOMPARE(copie.listWidget(), nullptr);
    QCOMPARE(liste.count(), 1);
    QCOMPARE(copie.text(), original->text());
    QCOMPARE(copie.toolTip(), original->toolTip());
    QVERIFY(copie.activated());
    // The copy refers to the same caller-owned descriptor as the original, so d must outlive both.
    QCOMPARE(&copie.descripteur(), &d);
    QCOMPARE(copie.getUuid(), original->getUuid());

    // The two items are independent from now on.
    copie.setActivated(false);
    QVERIFY(original->activated());
}

void TstListWidgetItems::orderedFieldStartsAscending()
{
    const FieldDescriptor d = champ(QStringLiteral("Date de naissance"), QStringLiteral("Né le"));
    QListWidget liste;
    // A new ordered item starts ascending: "Date de naissance" becomes "Date de naissance - ASC",
    // and it starts unchecked like the activable item.
    auto *item = new ListWidgetItemOrderedField(d, &liste);

    QCOMPARE(liste.count(), 1);
    QCOMPARE(liste.item(0), item);
    QVERIFY(item->getAsc());
    QCOMPARE(item->text(), QStringLiteral("Date de naissance - ASC"));
    QCOMPARE(item->toolTip(), QStringLiteral("Né le"));
    QCOMPARE(item->checkState(), Qt::Unchecked);
    QCOMPARE(item->getUuid(), d.getUuid().toString());
    // Ascending shows the descending-sort picture.
    QCOMPARE(image(item->icon()), image(QIcon(sIconeCroissant)));
}

void TstListWidgetItems::orderedFieldDirection_data()
{
    QTest::addColumn<bool>("asc");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("icone");
    // Each row pairs a direction with the exact expected text and icon path, e.g. false gives
    // "Heure d'arrivée - DESC" and the descending-direction picture.
    QTest::newRow("ascending") << true << QStringLiteral("Heure d'arrivée - ASC") << sIconeCroissant;
    QTest::newRow("descending") << false << QStringLiteral("Heure d'arrivée - DESC") << sIconeDecroissant;
}

void TstListWidgetItems::orderedFieldDirection()
{
    QFETCH(bool, asc);
    QFETCH(QString, texte);
    QFETCH(QString, icone);
    const FieldDescriptor d = champ(QStringLiteral("Heure d'arrivée"));
    QListWidget liste;
    auto *item = new ListWidgetItemOrderedField(d, &liste);

    // Set from the other direction, then twice: setAsc() is not a toggle.
    item->setAsc(!asc);
    item->setAsc(asc);
    item->setAsc(asc);
    QCOMPARE(item->getAsc(), asc);
    QCOMPARE(item->text(), texte);
    QCOMPARE(image(item->icon()), image(QIcon(icone)));
}

void TstListWidgetItems::switchOrderTogglesAndKeepsCheck_data()
{
    QTest::addColumn<bool>("coche");
    QTest::newRow("checked") << true;
    QTest::newRow("unchecked") << false;
}

void TstListWidgetItems::switchOrderTogglesAndKeepsCheck()
{
    QFETCH(bool, coche);
    const FieldDescriptor d = champ(QStringLiteral("Visites"));
    QListWidget liste;
    auto *item = new ListWidgetItemOrderedField(d, &liste);
    // Both rows are run to show that switchOrder changes only the direction, text and icon, never
    // the check state.
    item->setActivated(coche);

    // Starting from ascending, one switch gives DESC and a second restores ASC. The list count
    // staying 1 shows that relabelling does not add an item.
    item->switchOrder();
    QVERIFY(!item->getAsc());
    QCOMPARE(item->text(), QStringLiteral("Visites - DESC"));
    QCOMPARE(image(item->icon()), image(QIcon(sIconeDecroissant)));
    QCOMPARE(item->activated(), coche);

    item->switchOrder();
    QVERIFY(item->getAsc());
    QCOMPARE(item->text(), QStringLiteral("Visites - ASC"));
    QCOMPARE(image(item->icon()), image(QIcon(sIconeCroissant)));
    QCOMPARE(item->activated(), coche);
    QCOMPARE(liste.count(), 1);
}

void TstListWidgetItems::orderedFieldTextIsNotTranslated()
{
    TraducteurBavard traducteur;
    // The check that follows proves the translator is active for the item's class context; without
    // it, the final comparisons could pass simply because nothing was installed.
    QVERIFY(QCoreApplication::installTranslator(&traducteur));
    QCOMPARE(QCoreApplication::translate("ListWidgetItemOrderedField", "ASC"), QStringLiteral("TRADUIT"));

    const FieldDescriptor d = champ(QStringLiteral("Visites"));
    // The item is built and switched while the translator is installed, so any tr() call in the
    // constructor or in switchOrder would produce "TRADUIT". The texts are captured first and
    // compared only after removal, so a failing QCOMPARE cannot return early and leave this stack
    // translator installed for later tests.
    auto item = std::make_unique<ListWidgetItemOrderedField>(d, nullptr);
    const QString croissant = item->text();
    item->switchOrder();
    const QString decroissant = item->text();
    QCoreApplication::removeTranslator(&traducteur);

    QCOMPARE(croissant, QStringLiteral("Visites - ASC"));
    QCOMPARE(decroissant, QStringLiteral("Visites - DESC"));
}

void TstListWidgetItems::orderedFieldCopy()
{
    const FieldDescriptor d = champ(QStringLiteral("Visites"), QStringLiteral("Nombre de visites"));
    QListWidget liste;
    auto *original = new ListWidgetItemOrderedField(d, &liste);
    // The original is set to descending and checked so the copy is seen to inherit both, not the
    // defaults.
    original->setAsc(false);
    original->setActivated(true);

    ListWidgetItemOrderedField copie(*original);
    QCOMPARE(copie.listWidget(), nullptr);
    QVERIFY(!copie.getAsc());
    QVERIFY(copie.activated());
    QCOMPARE(copie.text(), QStringLiteral("Visites - DESC"));
    QCOMPARE(copie.toolTip(), QStringLiteral("Nombre de visites"));
    QCOMPARE(image(copie.icon()), image(QIcon(sIconeDecroissant)));
    QCOMPARE(&copie.descripteur(), &d);

    // Switching the copy leaves the original descending: direction and text are per item after
    // copying.
    copie.switchOrder();
    QCOMPARE(copie.text(), QStringLiteral("Visites - ASC"));
    QVERIFY(!original->getAsc());
    QCOMPARE(original->text(), QStringLiteral("Visites - DESC"));
}

void TstListWidgetItems::fieldDescriptorItemDefaults()
{
    QListWidget liste;
    // This item takes only the list; its descriptor stays default-constructed until setDescriptor
    // is called.
    auto *item = new ListWidgetItemFieldDescriptor(&liste);
    QCOMPARE(liste.count(), 1);
    QCOMPARE(liste.item(0), item);
    QCOMPARE(item->type(), int(QListWidgetItem::Type));
    QVERIFY(item->text().isEmpty());
    // A default descriptor has a null uuid and no gestionnaire.
    QCOMPARE(item->getDescriptor(), FieldDescriptor());
    QVERIFY(item->getDescriptor().getUuid().isNull());
    QCOMPARE(item->getDescriptor().gestionnaire(), nullptr);

    auto seul = std::make_unique<ListWidgetItemFieldDescriptor>(nullptr);
    QCOMPARE(seul->listWidget(), nullptr);
    QCOMPARE(seul->getDescriptor(), FieldDescriptor());
}

void TstListWidgetItems::fieldDescriptorItemKeepsItsOwnCopy()
{
    FieldDescriptor d = champ(QStringLiteral("Date de naissance"), QStringLiteral("Né le"));
    d.setValeursEnum({QStringLiteral("x")});
    // avant is a snapshot, used to show that later edits to d do not reach the item.
    const FieldDescriptor avant = d;
    QListWidget liste;
    auto *item = new ListWidgetItemFieldDescriptor(&liste);

    // setDescriptor stores its own copy, as the address check shows, and sets the item text from
    // the presentation.
    item->setDescriptor(d);
    QCOMPARE(item->text(), QStringLiteral("Date de naissance"));
    QCOMPARE(item->getDescriptor(), d);
    QVERIFY(&item->getDescriptor() != &d);

    // Edits to d after the call change neither the stored descriptor nor the shown text; only a
    // new setDescriptor call does, as at the end of this test.
    d.setPresentation(QStringLiteral("Anniversaire"));
    d.setUuid(QUuid::createUuid());
    d.setTypeFiltrage(QStringLiteral("FILTRAGE_CHAINE"));
    QCOMPARE(item->getDescriptor(), avant);
    QCOMPARE(item->text(), QStringLiteral("Date de naissance"));

    // Another descriptor replaces the first, text included.
    item->setDescriptor(d);
    QCOMPARE(item->getDescriptor(), d);
    QCOMPARE(item->text(), QStringLiteral("Anniversaire"));
}

void TstListWidgetItems::fieldDescriptorItemCopy()
{
    QListWidget liste;
    auto *original = new ListWidgetItemFieldDescriptor(&liste);
    const FieldDescriptor d = champ(QStringLiteral("Date de naissance"), QStringLiteral("Né le"));
    original->setDescriptor(d);
    original->setToolTip(QStringLiteral("bulle"));

    // The copy gets a separate descriptor equal to the original's, plus the text and tooltip, and
    // belongs to no list.
    ListWidgetItemFieldDescriptor copie(*original);
    QCOMPARE(copie.listWidget(), nullptr);
    QCOMPARE(liste.count(), 1);
    QCOMPARE(copie.text(), QStringLiteral("Date de naissance"));
    QCOMPARE(copie.toolTip(), QStringLiteral("bulle"));
    QCOMPARE(copie.getDescriptor(), d);
    QVERIFY(&copie.getDescriptor() != &original->getDescriptor());

    // Each has its own descriptor from now on.
    FieldDescriptor autre = d;
    autre.setPresentation(QStringLiteral("Visites"));
    copie.setDescriptor(autre);
    QCOMPARE(original->getDescriptor(), d);
    QCOMPARE(original->text(), QStringLiteral("Date de naissance"));
}

void TstListWidgetItems::fieldDescriptorItemAssignment()
{
    QListWidget liste;
    auto *source = new ListWidgetItemFieldDescriptor(&liste);
    const FieldDescriptor d = champ(QStringLiteral("Date de naissance"), QStringLiteral("Né le"));
    source->setDescriptor(d);
    source->setToolTip(QStringLiteral("bulle"));

    auto cible = std::make_unique<ListWidgetItemFieldDescriptor>(nullptr);
    FieldDescriptor ancien = champ(QStringLiteral("Visites"));
    // A fresh uuid makes the old descriptor differ from d in identifier as well as presentation,
    // so the equality after assignment proves a full replacement.
    ancien.setUuid(QUuid::createUuid());
    cible->setDescriptor(ancien);

    *cible = *source;
    // Assignment replaces the target's descriptor, text and tooltip with the source's while
    // keeping a separate descriptor object. The target stays outside the list, which still holds
    // one item.
    QCOMPARE(cible->getDescriptor(), d);
    QCOMPARE(cible->text(), QStringLiteral("Date de naissance"));
    QCOMPARE(cible->toolTip(), QStringLiteral("bulle"));
    QVERIFY(&cible->getDescriptor() != &source->getDescriptor());
    QCOMPARE(source->getDescriptor(), d);
    QCOMPARE(liste.count(), 1);
}

// The widgets header is included, so this main creates a QApplication, which QListWidget and the
// icon pixmaps need.
QTEST_MAIN(TstListWidgetItems)
#include "tst_listwidgetitems.moc"
