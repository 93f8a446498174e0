/*
 * Drives WidgetEditionRecherche with real mouse, keyboard and context-menu events and checks that
 * its displayed-field list and sort list stay coupled to each other, to the edited search and to
 * the prose view. Each test starts with PREPARER, which builds a manager of numbered fields, a
 * search from two row notations and a shown, active editor; etat(), ecritAffiches() and
 * ecritTris() turn lists and search back into notations. Signal spies check that each user edit
 * emits sChanged and changes the prose once. ReponseModale answers the modal menus, and Editeur
 * exposes protected members for direct calls.
 */
#include "fenetres.h"
#include "reponsemodale.h"

#include <searchcore/activablefield.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/orderedfield.h>
#include <searchcore/querysearch.h>
#include <searchcore/querytolanguage.h>
#include <vudidurodozur/listwidgetitemactivablefield.h>
#include <vudidurodozur/listwidgetitemorderedfield.h>
#include <vudidurodozur/widgeteditionrecherche.h>

#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <memory>

namespace {

// The only entry the sort list's context menu is expected to show; the menu tests pick it by this
// text.
const QString sEntreeMenu = QStringLiteral("Ordre Ascendant/Descendant");
// The ascending icon is the file named view-sort-descending, and the next one, for descending
// rows, is the file named view-sort-ascending; the tests take this pairing as what the editor
// paints.
const QString sIconeCroissant = QStringLiteral(":/RavIradivivuVud/images/view-sort-descending.png");
const QString sIconeDecroissant = QStringLiteral(":/RavIradivivuVud/images/view-sort-ascending.png");

// Opens the editor's protected members to the tests that cannot reach a
// behaviour through the widgets.
class Editeur : public WidgetEditionRecherche
{
public:
    using WidgetEditionRecherche::WidgetEditionRecherche;
    using WidgetEditionRecherche::cocher;
    using WidgetEditionRecherche::itemOrdre;
    using WidgetEditionRecherche::setItemOrdreAvailable;
};

// QIcon has no comparison by content, so icons are compared as 16x16 renderings converted to one
// pixel format; two icons from the same file give equal images.
QImage image(const QIcon &icone)
{
    return icone.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The tokens of a row notation ("1 -2 3d"), reordered by field number as
// @p ordre says ("3 1 2" gives "3d 1 -2").
QString reordonner(const QString &notation, const QString &ordre)
{
    // Keys are field numbers: "1 -2 3d" maps 1 to "1", 2 to "-2" and 3 to "3d". With ordre "3 1 2"
    // the result is "3d 1 -2"; a number absent from the notation yields "?", so a wrong
    // expectation shows in the comparison instead of dropping a row.
    QHash<QString, QString> parNumero;
    const QStringList jetons = notation.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &jeton : jetons) {
        QString numero = jeton;
        // Field numbers hold no '-' or 'd', so stripping both leaves the bare number.
        numero.remove(QLatin1Char('-')).remove(QLatin1Char('d'));
        parNumero.insert(numero, jeton);
    }
    QStringList resultat;
    const QStringList numeros = ordre.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &numero : numeros)
        resultat.append(parNumero.value(numero, QStringLiteral("?")));
    return resultat.join(QLatin1Char(' '));
}

// Sorts as strings, so "10" comes before "2"; both sides of every comparison go through here,
// which is all the order has to agree on.
QString trie(QStringList numeros)
{
    std::sort(numeros.begin(), numeros.end());
    return numeros.join(QLatin1Char(' '));
}

} // namespace

// Stops the test when the fixture could not be set up.
#define PREPARER(...)                                                                                      \
    do {                                                                                                   \
        preparer(__VA_ARGS__);                                                                             \
        if (QTest::currentTestFailed())                                                                    \
            return;                                                                                        \
    } while (false)

/*
 * The rows of both lists are written as notations: one token per row, the
 * field's number (fields "Champ 1" to "Champ n"), preceded by "-" when the
 * row is unchecked and followed by "d" when a sort row is descending.
 * "1 -2 3d" is: field 1 checked, field 2 unchecked, field 3 checked and
 * descending. Searches are built from the same notations.
 */
class TstListesChamps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Records the starting state for cleanup() to compare against after each row.
    void initTestCase();
    // Runs after each data row, including the rows that fail.
    void cleanup();

    void checkingDisplayedFieldCouplesSortList_data();
    void checkingDisplayedFieldCouplesSortList();
    void newSortItemIsUncheckedAscendingAtBottom();
    void recheckingGivesNewSortItemAtBottom();
    void checkingSortItem_data();
    void checkingSortItem();
    void sortEntriesOfHiddenFieldsAreIgnored();

    void moves_data();
    void moves();
    void movedItemsAreScrolledTo_data();
    void movedItemsAreScrolledTo();
    void checkedToTop_data();
    void checkedToTop();
    void sortListShortcutsNeverFire_data();
    void sortListShortcutsNeverFire();

    void contextMenuOffersOneEntry_data();
    void contextMenuOffersOneEntry();
    void switchFromContextMenu_data();
    void switchFromContextMenu();
    void switchActsOnCurrentItem_data();
    void switchActsOnCurrentItem();
    void switchWithoutCurrentItem();

    void cocherSearchesFromPosition();
    void cocherWithoutField();
    void itemOrdreSearchesFromRow();
    void setItemOrdreAvailableKeepsOnePerField();
    void setItemOrdreAvailableWithoutManager();

private:
    // nombre is the count of fields "Champ 1" to "Champ nombre"; the notations may only use
    // numbers up to it.
    void preparer(const QString &affiches, const QString &tris, int nombre = 5);
    QListWidget *liste(const QString &nom) const;
    QListWidget *lesItems() const { return liste(QStringLiteral("mLwLesItems")); }
    QListWidget *ordre() const { return liste(QStringLiteral("mLwOrdre")); }
    QTextEdit *prose() const;
    QString proseAttendue();
    QString etat(const QListWidget *l) const;
    QString ecritAffiches();
    QString ecritTris();
    QString numeros(const QList<QListWidgetItem *> &items) const;
    QListWidgetItem *item(const QListWidget *l, int numero) const;
    // Field n is mChamps[n - 1]; the manager looks fields up by this string form of the uuid.
    QString uuid(int numero) const { return mChamps.at(numero - 1)->getUuid().toString(); }
    void selectionner(QListWidget *l, const QString &numeros);
    void cliquerItem(QListWidget *l, int numero, Qt::KeyboardModifiers modificateurs = Qt::NoModifier);
    void cliquerCase(QListWidget *l, int numero);
    void basculer(QListWidget *l, int numero, const QString &moyen);
    void clicDroit(QListWidget *l, const QPoint &position, const QString &moyen);
    QPoint sousLesItems(const QListWidget *l) const;

    // Snapshot taken by noter() in initTestCase() and checked by verifier() after every row.
    FenetresDeDepart mFenetresDeDepart;
    // The manager outlives the editor, which points at its descriptors.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    // Index i holds field i + 1 whatever the order of entry; etat(), ecritAffiches() and
    // ecritTris() turn descriptors back into numbers through indexOf.
    QList<const FieldDescriptor *> mChamps;
    std::unique_ptr<Editeur> mEditeur;
};

void TstListesChamps::initTestCase()
{
    mFenetresDeDepart.noter();
}

void TstListesChamps::cleanup()
{
    // The editor goes first, then the pointers to descriptors, then the manager that owns them;
    // the window check comes last, once the editor is gone.
    mEditeur.reset();
    mChamps.clear();
    mGestionnaire.reset();
    mFenetresDeDepart.verifier();
}

// A manager with fields "Champ 1" to "Champ <nombre>", entered in reverse so
// that the presentation order is not the order of entry; an editor showing
// a search built from the two notations, shown and active.
void TstListesChamps::preparer(const QString &affiches, const QString &tris, int nombre)
{
    // The old editor goes before make_unique replaces the manager whose descriptors it shows.
    mEditeur.reset();
    mChamps.clear();
    mGestionnaire = std::make_unique<GestionnaireChampsRecherches>();
    // Filled by index while the loop runs downwards, so champs[i - 1] is field i.
    QList<const FieldDescriptor *> champs(nombre, nullptr);
    for (int i = nombre; i >= 1; --i) {
        FieldDescriptor d;
        // One fixed uuid per field number, different for each number, so every run builds the same
        // fields.
        d.setUuid(QUuid(0x5eed0000u + uint(i), 0x11, 0x22, 0x80, 0, 0, 0, 0, 0, 0, uchar(i)));
        // The field name runs opposite to the number (field 1 is CHAMP_9, field 5 is CHAMP_5), so
        // an order by name is not the presentation order.
        d.setFieldName(QStringLiteral("CHAMP_%1").arg(10 - i));
        // Two digits in long lists, to keep the presentation order.
        d.setPresentation(QStringLiteral("Champ %1").arg(i, nombre > 9 ? 2 : 1, 10, QLatin1Char('0')));
        // The tooltip is copied onto new sort rows, as newSortItemIsUncheckedAscendingAtBottom
        // checks.
        d.setTooltip(QStringLiteral("Le champ %1").arg(i));
        d.setTypeFiltrage(QStringLiteral("FILTRAGE_CHAINE"));
        // ajouterChamp() returns the manager's own descriptor; a null return fails here, and
        // PREPARER then ends the test.
        champs[i - 1] = mGestionnaire->ajouterChamp(d);
        QVERIFY(champs[i - 1]);
    }
    mChamps = champs;

    QuerySearch *recherche =
        mGestionnaire->instancierQuery(QStringLiteral("Essai"), QString(), QStringLiteral("essai"));
    // A null search fails the set-up before any list is filled.
    QVERIFY(recherche);
    QList<ActivableField> demandes;
    // A "-" prefix marks the field unselected: "-2" asks for field 2, not selected; the list
    // follows the notation's order.
    for (const QString &jeton : affiches.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int numero = QString(jeton).remove(QLatin1Char('-')).toInt();
        demandes.append(mGestionnaire->activableField(uuid(numero), !jeton.startsWith(QLatin1Char('-'))));
    }
    QList<OrderedField> ordres;
    for (const QString &jeton : tris.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Sort tokens also carry the direction: "-3d" is field 3, unselected, descending; a token
        // ending in 'd' passes asc = false.
        const int numero = QString(jeton).remove(QLatin1Char('-')).remove(QLatin1Char('d')).toInt();
        ordres.append(mGestionnaire->orderedField(uuid(numero), !jeton.startsWith(QLatin1Char('-')),
                                                  !jeton.endsWith(QLatin1Char('d'))));
    }
    // Both lists are put on the search before the editor gets it, so the editor fills its lists
    // from a complete search.
    recherche->setRequestedFields(demandes);
    recherche->setOrderedField(ordres);

    mEditeur = std::make_unique<Editeur>();
    mEditeur->setGestionnaireChamps(mGestionnaire.get());
    mEditeur->setQuery(recherche);
    // At this size three rows leave space below them for sousLesItems(), while thirty rows
    // overflow the list's view, as movedItemsAreScrolledTo asserts.
    mEditeur->resize(780, 560);
    mEditeur->show();
    // Synthesised clicks and key presses need the window exposed and active, or focus and
    // shortcuts do not reach the lists.
    QVERIFY(QTest::qWaitForWindowExposed(mEditeur.get()));
    mEditeur->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mEditeur.get()));
    // Tests start with nothing selected, so every selection comes from selectionner().
    QVERIFY(lesItems()->selectedItems().isEmpty());
    QVERIFY(ordre()->selectedItems().isEmpty());
}

QListWidget *TstListesChamps::liste(const QString &nom) const
{
    // Lists are found by object name; qFatal ends the whole process, not just the current row.
    auto *l = mEditeur->findChild<QListWidget *>(nom);
    if (!l)
        qFatal("no list %s", qPrintable(nom));
    return l;
}

QTextEdit *TstListesChamps::prose() const
{
    auto *texte = mEditeur->findChild<QTextEdit *>(QStringLiteral("mTeLanguageNaturel"));
    if (!texte)
        qFatal("no prose view");
    return texte;
}

// The prose of the search that query() writes: what the view must show
// (as plain text, where no-break spaces read as spaces).
QString TstListesChamps::proseAttendue()
{
    // accept() walks the search with the visitor, after which toStr() holds its full prose.
    QueryToLanguage visiteur;
    mEditeur->query()->accept(visiteur);
    return visiteur.toStr().replace(QChar::Nbsp, QLatin1Char(' '));
}

// One token per row in the notation; a row that is not an ActivableField item shows "?", and 'd'
// is written only for sort rows whose direction is descending. A descriptor missing from mChamps
// gives index -1, printed as field "0".
QString TstListesChamps::etat(const QListWidget *l) const
{
    QStringList jetons;
    for (int ligne = 0; ligne < l->count(); ++ligne) {
        auto *champ = dynamic_cast<const ListWidgetItemActivableField *>(l->item(ligne));
        if (!champ) {
            jetons.append(QStringLiteral("?"));
            continue;
        }
        auto *tri = dynamic_cast<const ListWidgetItemOrderedField *>(champ);
        jetons.append(QStringLiteral("%1%2%3")
                          .arg(champ->activated() ? QString() : QStringLiteral("-"))
                          .arg(mChamps.indexOf(&champ->descripteur()) + 1)
                          .arg(tri && !tri->getAsc() ? QStringLiteral("d") : QString()));
    }
    return jetons.join(QLatin1Char(' '));
}

// The same notation read from the search itself, so comparing it with etat(lesItems()) checks that
// list and search agree, order included.
QString TstListesChamps::ecritAffiches()
{
    QStringList jetons;
    const QList<ActivableField> champs = mEditeur->query()->requestedFields();
    for (const ActivableField &champ : champs)
        jetons.append(QStringLiteral("%1%2")
                          .arg(champ.isSelected() ? QString() : QStringLiteral("-"))
                          .arg(mChamps.indexOf(champ.fieldDescriptor()) + 1));
    return jetons.join(QLatin1Char(' '));
}

// As ecritAffiches() for the sort entries, with 'd' for descending ones.
QString TstListesChamps::ecritTris()
{
    QStringList jetons;
    const QList<OrderedField> champs = mEditeur->query()->orderedFields();
    for (const OrderedField &champ : champs)
        jetons.append(QStringLiteral("%1%2%3")
                          .arg(champ.isSelected() ? QString() : QStringLiteral("-"))
                          .arg(mChamps.indexOf(champ.fieldDescriptor()) + 1)
                          .arg(champ.asc() ? QString() : QStringLiteral("d")));
    return jetons.join(QLatin1Char(' '));
}

// The field numbers of @p items, in increasing order.
QString TstListesChamps::numeros(const QList<QListWidgetItem *> &items) const
{
    // The sort in trie() makes the result independent of the order in which selectedItems()
    // returns the rows.
    QStringList resultat;
    for (QListWidgetItem *i : items) {
        auto *champ = dynamic_cast<ListWidgetItemActivableField *>(i);
        resultat.append(champ ? QString::number(mChamps.indexOf(&champ->descripteur()) + 1)
                              : QStringLiteral("?"));
    }
    return trie(resultat);
}

// Linear scan comparing descriptor addresses; null when the field has no row in the list, e.g. the
// sort row of a field that is not displayed.
QListWidgetItem *TstListesChamps::item(const QListWidget *l, int numero) const
{
    for (int ligne = 0; ligne < l->count(); ++ligne) {
        auto *champ = dynamic_cast<ListWidgetItemActivableField *>(l->item(ligne));
        if (champ && &champ->descripteur() == mChamps.at(numero - 1))
            return champ;
    }
    return nullptr;
}

// Clicks the centre of the row's visual rectangle on the viewport, where the view takes mouse
// input; with no row for the field the QVERIFY records the failure and no click is sent.
void TstListesChamps::cliquerItem(QListWidget *l, int numero, Qt::KeyboardModifiers modificateurs)
{
    QListWidgetItem *cible = item(l, numero);
    QVERIFY(cible);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, modificateurs, l->visualItemRect(cible).center());
}

// Selects the rows of @p numeros as a user does: a click on the first, a
// Ctrl+click on each of the others, in that order.
void TstListesChamps::selectionner(QListWidget *l, const QString &numeros)
{
    // Focus first, so that later key sequences in the test go to this list.
    l->setFocus();
    bool premier = true;
    for (const QString &numero : numeros.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A plain click replaces the selection and each Ctrl+click adds a row and makes it
        // current, so the last number given ends up current.
        cliquerItem(l, numero.toInt(), premier ? Qt::NoModifier : Qt::ControlModifier);
        premier = false;
    }
}

// A click on the check box of a row.
void TstListesChamps::cliquerCase(QListWidget *l, int numero)
{
    QListWidgetItem *cible = item(l, numero);
    QVERIFY(cible);
    // The option copies what the view paints for this row, its text, check state and, when
    // present, icon, so the style places the check indicator where it is drawn.
    QStyleOptionViewItem option;
    option.initFrom(l->viewport());
    option.rect = l->visualItemRect(cible);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = cible->text();
    option.checkState = cible->checkState();
    if (!cible->icon().isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.icon = cible->icon();
        option.decorationSize = l->iconSize().isValid() ? l->iconSize() : QSize(16, 16);
    }
    const QRect caseACocher = l->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, l);
    // An empty rectangle would mean the style places no indicator there, and the click would miss
    // the check box.
    QVERIFY(!caseACocher.isEmpty());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, caseACocher.center());
}

// Checks or unchecks a row as a user does: a click on its check box, or
// Space on the current row.
void TstListesChamps::basculer(QListWidget *l, int numero, const QString &moyen)
{
    if (moyen == QLatin1String("souris")) {
        cliquerCase(l, numero);
    } else {
        l->setFocus();
        // Space toggles the check state of the current row; the row is made current directly,
        // without a click that would also change the selection.
        l->setCurrentItem(item(l, numero));
        QTest::keyClick(l, Qt::Key_Space);
    }
}

// A point of the viewport below the last row.
QPoint TstListesChamps::sousLesItems(const QListWidget *l) const
{
    // The point sits under the last row by half a row height, at least 4 pixels: a 20-pixel row
    // gives 10. It must still fall inside the viewport and on no row, or the run stops.
    const QRect dernier = l->visualItemRect(l->item(l->count() - 1));
    const QPoint point(dernier.center().x(), dernier.bottom() + qMax(4, dernier.height() / 2));
    if (!l->viewport()->rect().contains(point) || l->itemAt(point))
        qFatal("the list is too short for a click below its rows");
    return point;
}

// A context-menu request at @p position of the viewport, the pointer being
// there: a right click through the window system (the press also makes the
// row under it current), or the context-menu event alone, which leaves the
// current row as it is.
void TstListesChamps::clicDroit(QListWidget *l, const QPoint &position, const QString &moyen)
{
    QWidget *vue = l->viewport();
    QTest::mouseMove(vue, position);
    if (moyen == QLatin1String("clic droit")) {
        // The right button goes to the window, at the viewport position mapped to global and then
        // to window coordinates, so it reaches the list the way a real click does.
        QWindow *fenetre = mEditeur->windowHandle();
        QVERIFY(fenetre);
        QTest::mouseClick(fenetre, Qt::RightButton, Qt::NoModifier,
                          fenetre->mapFromGlobal(vue->mapToGlobal(position)));
    } else {
        // Reason Mouse, with both local and global positions; sendEvent delivers it at once,
        // before clicDroit() returns.
        QContextMenuEvent evenement(QContextMenuEvent::Mouse, position, vue->mapToGlobal(position));
        QApplication::sendEvent(vue, &evenement);
    }
}

// --- Coupling of the two lists ---------------------------------------------

void TstListesChamps::checkingDisplayedFieldCouplesSortList_data()
{
    // Each case runs once by mouse and once by keyboard; numero is the field whose displayed row
    // is toggled.
    QTest::addColumn<QString>("moyen");
    QTest::addColumn<QString>("affiches");
    QTest::addColumn<QString>("tris");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("affichesApres");
    QTest::addColumn<QString>("trisApres");

    for (const QString &moyen : {QStringLiteral("souris"), QStringLiteral("clavier")}) {
        // Checking field 2 adds its sort row at the bottom, unchecked and ascending: "3d 1"
        // becomes "3d 1 -2".
        QTest::addRow("%s: check", qPrintable(moyen))
            << moyen << "1 -2 3" << "3d 1" << 2 << "1 2 3" << "3d 1 -2";
        QTest::addRow("%s: check the first row", qPrintable(moyen))
            << moyen << "-1 2 3" << "3d -2" << 1 << "1 2 3" << "3d -2 -1";
        // Unchecking a displayed field removes its sort row, direction and all: "3d" disappears.
        QTest::addRow("%s: uncheck a field sorted on", qPrintable(moyen))
            << moyen << "1 2 3" << "3d 1 -2" << 3 << "1 2 -3" << "1 -2";
        QTest::addRow("%s: uncheck a field not sorted on", qPrintable(moyen))
            << moyen << "1 2 3" << "3d 1 -2" << 2 << "1 -2 3" << "3d 1";
        // With its last displayed field unchecked the sort list ends empty.
        QTest::addRow("%s: uncheck the last one", qPrintable(moyen))
            << moyen << "-1 2 -3" << "2d" << 2 << "-1 -2 -3" << "";
    }
}

void TstListesChamps::checkingDisplayedFieldCouplesSortList()
{
    QFETCH(QString, moyen);
    QFETCH(QString, affiches);
    QFETCH(QString, tris);
    QFETCH(int, numero);
    QFETCH(QString, affichesApres);
    QFETCH(QString, trisApres);
    // Three fields; the two comparisons that follow confirm the set-up before the toggle.
    PREPARER(affiches, tris, 3);
    QCOMPARE(etat(lesItems()), affiches);
    QCOMPARE(etat(ordre()), tris);
    // Spies attached after set-up count only the toggle: one sChanged and one prose change.
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    QSignalSpy textes(prose(), &QTextEdit::textChanged);

    basculer(lesItems(), numero, moyen);

    QCOMPARE(etat(lesItems()), affichesApres);
    QCOMPARE(etat(ordre()), trisApres);
    QCOMPARE(changements.count(), 1);
    QCOMPARE(textes.count(), 1);
    QCOMPARE(prose()->toPlainText(), proseAttendue());
    // The search written back must match both lists after the toggle.
    QCOMPARE(ecritAffiches(), affichesApres);
    QCOMPARE(ecritTris(), trisApres);
}

void TstListesChamps::newSortItemIsUncheckedAscendingAtBottom()
{
    // Field 2 starts unchecked, so this click checks it.
    PREPARER("1 -2 3", "3d 1", 3);
    cliquerCase(lesItems(), 2);
    QCOMPARE(ordre()->count(), 3);
    // Row 2 is the bottom of the three sort rows.
    auto *nouveau = dynamic_cast<ListWidgetItemOrderedField *>(ordre()->item(2));
    QVERIFY(nouveau);
    QCOMPARE(&nouveau->descripteur(), mChamps.at(1));
    QCOMPARE(nouveau->getUuid(), uuid(2));
    // The text is the presentation followed by " - ASC", and the tooltip is the field's own.
    QCOMPARE(nouveau->text(), QStringLiteral("Champ 2 - ASC"));
    QCOMPARE(nouveau->toolTip(), QStringLiteral("Le champ 2"));
    QCOMPARE(nouveau->checkState(), Qt::Unchecked);
    QVERIFY(nouveau->getAsc());
    QCOMPARE(image(nouveau->icon()), image(QIcon(sIconeCroissant)));
    QVERIFY(!nouveau->isSelected());
}

void TstListesChamps::recheckingGivesNewSortItemAtBottom()
{
    // The first click removes "2d"; the second adds back "-2" at the bottom, unchecked and
    // ascending: neither its old place nor its descending direction returns.
    PREPARER("1 2 3", "2d 1 3", 3);
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    QSignalSpy textes(prose(), &QTextEdit::textChanged);

    cliquerCase(lesItems(), 2);
    QCOMPARE(etat(ordre()), QStringLiteral("1 3"));
    QCOMPARE(changements.count(), 1);
    cliquerCase(lesItems(), 2);
    QCOMPARE(etat(lesItems()), QStringLiteral("1 2 3"));
    QCOMPARE(etat(ordre()), QStringLiteral("1 3 -2"));
    QCOMPARE(ordre()->item(2)->text(), QStringLiteral("Champ 2 - ASC"));
    QCOMPARE(image(ordre()->item(2)->icon()), image(QIcon(sIconeCroissant)));
    QCOMPARE(changements.count(), 2);
    QCOMPARE(textes.count(), 2);
    QCOMPARE(ecritTris(), QStringLiteral("1 3 -2"));
}

void TstListesChamps::checkingSortItem_data()
{
    QTest::addColumn<QString>("moyen");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("trisApres");
    for (const QString &moyen : {QStringLiteral("souris"), QStringLiteral("clavier")}) {
        // Start "3d -1 2"; checking the row of field 1 gives "3d 1 2". Only the check mark
        // changes; row order and directions stay.
        QTest::addRow("%s: check", qPrintable(moyen)) << moyen << 1 << "3d 1 2";
        // Unchecking field 3 keeps its 'd': "-3d -1 2".
        QTest::addRow("%s: uncheck a descending one", qPrintable(moyen)) << moyen << 3 << "-3d -1 2";
        QTest::addRow("%s: uncheck the last row", qPrintable(moyen)) << moyen << 2 << "3d -1 -2";
    }
}

void TstListesChamps::checkingSortItem()
{
    QFETCH(QString, moyen);
    QFETCH(int, numero);
    QFETCH(QString, trisApres);
    // All displayed fields are checked, so only the sort list changes.
    PREPARER("1 2 3", "3d -1 2", 3);
    const QString avant = prose()->toPlainText();
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    QSignalSpy textes(prose(), &QTextEdit::textChanged);

    basculer(ordre(), numero, moyen);

    QCOMPARE(etat(ordre()), trisApres);
    QCOMPARE(etat(lesItems()), QStringLiteral("1 2 3"));
    QCOMPARE(changements.count(), 1);
    QCOMPARE(textes.count(), 1);
    QCOMPARE(prose()->toPlainText(), proseAttendue());
    QVERIFY(prose()->toPlainText() != avant); // the sort paragraph names the checked rows
    QCOMPARE(ecritTris(), trisApres);
    QCOMPARE(ecritAffiches(), QStringLiteral("1 2 3"));
}

void TstListesChamps::sortEntriesOfHiddenFieldsAreIgnored()
{
    // Field 2 is not displayed, so its sort entry is dropped both from the list and from the
    // search written back: "3d 1 2" becomes "3d 1".
    PREPARER("1 -2 3", "3d 1 2", 3);
    QCOMPARE(etat(ordre()), QStringLiteral("3d 1"));
    QCOMPARE(ecritTris(), QStringLiteral("3d 1"));
}

// --- Moves -------------------------------------------------------------------

void TstListesChamps::moves_data()
{
    QTest::addColumn<QString>("nomListe");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QKeySequence>("raccourci");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<int>("signaux");

    // One move scenario, run through the displayed list's button, its shortcut, and the sort
    // list's button.
    struct Cas
    {
        const char *nom;
        const char *operation;
        int nombre;
        const char *selection;
        const char *attendu;
        int signaux;
    };
    // Up on "2 4" swaps each selected row with the one above: "1 2 3 4 5" becomes "2 1 4 3 5". Top
    // and bottom keep the selection order, so "2 4" sent to the bottom ends "4 2". Down on "3 5"
    // leaves 5 at the end and swaps 3 with 4, giving "1 2 4 3 5".
    const Cas cas[] = {
        {"top 2 4", "Top", 5, "2 4", "2 4 1 3 5", 1},
        {"bottom 2 4", "Bottom", 5, "2 4", "1 3 5 4 2", 1},
        {"up 2 4", "Up", 5, "2 4", "2 1 4 3 5", 1},
        {"down 2 4", "Down", 5, "2 4", "1 3 2 5 4", 1},
        // The order of the selection counts where the rows end side by side.
        {"top 4 2", "Top", 5, "4 2", "4 2 1 3 5", 1},
        {"bottom 4 2", "Bottom", 5, "4 2", "1 3 5 2 4", 1},
        // A block already at the end stays, and it is still an edit.
        {"down 3 4 of 4", "Down", 4, "3 4", "1 2 3 4", 1},
        {"up 1 2 of 4", "Up", 4, "1 2", "1 2 3 4", 1},
        {"up the top row", "Up", 5, "1", "1 2 3 4 5", 1},
        {"down the bottom row", "Down", 5, "5", "1 2 3 4 5", 1},
        // Only the block at the end stays; the others still move.
        {"up 1 3", "Up", 5, "1 3", "1 3 2 4 5", 1},
        {"down 3 5", "Down", 5, "3 5", "1 2 4 3 5", 1},
        {"top the top row", "Top", 5, "1", "1 2 3 4 5", 1},
        // Nothing selected: nothing happens, nothing is reported.
        {"top nothing", "Top", 5, "", "1 2 3 4 5", 0},
        {"bottom nothing", "Bottom", 5, "", "1 2 3 4 5", 0},
        {"up nothing", "Up", 5, "", "1 2 3 4 5", 0},
        {"down nothing", "Down", 5, "", "1 2 3 4 5", 0},
    };
    // Ctrl+Up and Ctrl+Down move one step, and adding Shift moves to the end; no keyboard rows are
    // built for the sort list.
    const QHash<QString, QKeySequence> raccourcis = {
        {"Up", QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {"Down", QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {"Top", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up)},
        {"Bottom", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)},
    };
    for (const Cas &c : cas) {
        const QString operation = QLatin1String(c.operation);
        // The button name is a prefix plus the operation, e.g. "mTbChamps" + "Top" gives
        // mTbChampsTop; an empty shortcut means the button is used.
        QTest::addRow("displayed, button: %s", c.nom) << "mLwLesItems" << "mTbChamps" + operation
                                                     << QKeySequence() << c.nombre << c.selection
                                                     << c.attendu << c.signaux;
        QTest::addRow("displayed, keyboard: %s", c.nom)
            << "mLwLesItems" << QString() << raccourcis.value(operation) << c.nombre << c.selection
            << c.attendu << c.signaux;
        QTest::addRow("sort, button: %s", c.nom) << "mLwOrdre" << "mTbOrdre" + operation << QKeySequence()
                                                << c.nombre << c.selection << c.attendu << c.signaux;
    }
}

void TstListesChamps::moves()
{
    QFETCH(QString, nomListe);
    QFETCH(QString, bouton);
    QFETCH(QKeySequence, raccourci);
    QFETCH(int, nombre);
    QFETCH(QString, selection);
    QFETCH(QString, attendu);
    QFETCH(int, signaux);

    // Mixed check marks and directions, which the moves must carry along.
    const QString affiches = nombre == 5 ? QStringLiteral("1 2 3 4 5") : QStringLiteral("1 2 3 4");
    // The five-field sort notation mixes unchecked and descending rows.
    const QString tris = nombre == 5 ? QStringLiteral("1 -2 3d 4 -5d") : QStringLiteral("1 -2 3d 4");
    PREPARER(affiches, tris, nombre);
    QCOMPARE(etat(lesItems()), affiches);
    QCOMPARE(etat(ordre()), tris);

    // The list that is not moved is recorded so the test can check it stays untouched.
    QListWidget *deplacee = liste(nomListe);
    QListWidget *autre = deplacee == lesItems() ? ordre() : lesItems();
    const QString avantDeplacee = etat(deplacee);
    const QString avantAutre = etat(autre);
    selectionner(deplacee, selection);
    // Selecting must select exactly these rows and change no row.
    QCOMPARE(numeros(deplacee->selectedItems()), trie(selection.split(QLatin1Char(' '), Qt::SkipEmptyParts)));
    QCOMPARE(etat(deplacee), avantDeplacee);

    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    QSignalSpy textes(prose(), &QTextEdit::textChanged);
    // An empty button name means the keyboard path; the list has had focus since selectionner().
    if (!bouton.isEmpty()) {
        auto *b = mEditeur->findChild<QToolButton *>(bouton);
        QVERIFY(b);
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    } else {
        QTest::keySequence(deplacee, raccourci);
    }

    // reordonner() carries each row's marks along: Up on "2 4" in the sort list turns "1 -2 3d 4
    // -5d" into "-2 1 4 3d -5d".
    QCOMPARE(etat(deplacee), reordonner(avantDeplacee, attendu));
    QCOMPARE(etat(autre), avantAutre);
    // Cases with nothing selected expect no signal at all; moves that leave the order unchanged
    // still count one edit.
    QCOMPARE(changements.count(), signaux);
    QCOMPARE(textes.count(), signaux);
    // Every moved row stays selected, and only those.
    QCOMPARE(numeros(deplacee->selectedItems()), trie(selection.split(QLatin1Char(' '), Qt::SkipEmptyParts)));
    QCOMPARE(prose()->toPlainText(), proseAttendue());
    // Both notations of the search must match the lists after any move.
    QCOMPARE(ecritAffiches(), etat(lesItems()));
    QCOMPARE(ecritTris(), etat(ordre()));
}

void TstListesChamps::movedItemsAreScrolledTo_data()
{
    QTest::addColumn<QString>("nomListe");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<bool>("depuisLeBas");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("visible");
    // Thirty fields. "29 30" sent to the top ends with 29 on row 0; "1 2" sent to the bottom ends
    // "... 2 1", so 2 lands on row 28.
    QTest::newRow("displayed, top") << "mLwLesItems" << "mTbChampsTop" << true << "29 30" << 29;
    QTest::newRow("displayed, bottom") << "mLwLesItems" << "mTbChampsBottom" << false << "1 2" << 2;
    QTest::newRow("sort, top") << "mLwOrdre" << "mTbOrdreTop" << true << "29 30" << 29;
    QTest::newRow("sort, bottom") << "mLwOrdre" << "mTbOrdreBottom" << false << "1 2" << 2;
}

// Moved rows that leave the view bring the view along: to the first of them
// at the top, to the last of them at the bottom.
void TstListesChamps::movedItemsAreScrolledTo()
{
    QFETCH(QString, nomListe);
    QFETCH(QString, bouton);
    QFETCH(bool, depuisLeBas);
    QFETCH(QString, selection);
    QFETCH(int, visible);
    const int nombre = 30;
    QStringList tous;
    for (int i = 1; i <= nombre; ++i)
        tous.append(QString::number(i));
    PREPARER(tous.join(QLatin1Char(' ')), tous.join(QLatin1Char(' ')), nombre);
    QListWidget *l = liste(nomListe);
    QCOMPARE(l->count(), nombre);
    // The view starts at the end where the selection is, so the destination end is out of view.
    if (depuisLeBas)
        l->scrollToBottom();
    else
        l->scrollToTop();
    // A row counts as in view when any part of it overlaps the viewport.
    const auto enVue = [l](QListWidgetItem *i) {
        return l->viewport()->rect().intersects(l->visualItemRect(i));
    };
    // Confirms the list scrolls at all: the opposite end is hidden.
    QVERIFY(!enVue(item(l, depuisLeBas ? 1 : nombre))); // the list is longer than its view
    selectionner(l, selection);
    QVERIFY(enVue(item(l, visible)));

    auto *b = mEditeur->findChild<QToolButton *>(bouton);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);

    // Row 0 for 29, row nombre - 2 = 28 for 2; the view has followed the row there.
    QCOMPARE(l->row(item(l, visible)), depuisLeBas ? 0 : nombre - 2);
    QVERIFY(enVue(item(l, visible)));
}

void TstListesChamps::checkedToTop_data()
{
    QTest::addColumn<QString>("nomListe");
    QTest::addColumn<bool>("clavier");
    QTest::addColumn<QString>("affiches");
    QTest::addColumn<QString>("tris");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<int>("signaux");

    for (const bool clavier : {false, true}) {
        const char *moyen = clavier ? "keyboard" : "button";
        // Checked rows go up keeping their relative order and unchecked ones follow in theirs: "3
        // -1 4 -5 2" gives "3 4 2 -1 -5".
        QTest::addRow("displayed, %s", moyen)
            << "mLwLesItems" << clavier << "3 -1 4 -5 2" << "" << "3 4 2 -1 -5" << 1;
        // Rows already in place still count as one edit; with nothing checked there is no edit.
        QTest::addRow("displayed, %s, already on top", moyen)
            << "mLwLesItems" << clavier << "3 4 -1 -2 -5" << "" << "3 4 -1 -2 -5" << 1;
        QTest::addRow("displayed, %s, none checked", moyen)
            << "mLwLesItems" << clavier << "-3 -1 -4 -5 -2" << "" << "-3 -1 -4 -5 -2" << 0;
    }
    // On the sort list "-3 1d -4 5 2" gives "1d 5 2 -3 -4", directions kept.
    QTest::newRow("sort") << "mLwOrdre" << false << "1 2 3 4 5" << "-3 1d -4 5 2" << "1d 5 2 -3 -4" << 1;
    QTest::newRow("sort, none checked")
        << "mLwOrdre" << false << "1 2 3 4 5" << "-3 -1d -4 -5 -2" << "-3 -1d -4 -5 -2" << 0;
}

void TstListesChamps::checkedToTop()
{
    QFETCH(QString, nomListe);
    QFETCH(bool, clavier);
    QFETCH(QString, affiches);
    QFETCH(QString, tris);
    QFETCH(QString, attendu);
    QFETCH(int, signaux);
    PREPARER(affiches, tris);

    QListWidget *deplacee = liste(nomListe);
    QListWidget *autre = deplacee == lesItems() ? ordre() : lesItems();
    const QString avantAutre = etat(autre);
    // The checked rows end selected.
    QStringList coches;
    // The expected checked rows, e.g. "1d 5 2 -3 -4" gives 1, 5 and 2; they must end up as the
    // selection.
    for (const QString &jeton : attendu.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!jeton.startsWith(QLatin1Char('-')))
            coches.append(QString(jeton).remove(QLatin1Char('d')));
    }
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    QSignalSpy textes(prose(), &QTextEdit::textChanged);

    if (clavier) {
        deplacee->setFocus();
        // Ctrl+Shift+Alt+Up, the shortcut for checked rows to the top; only the displayed list has
        // a keyboard row.
        QTest::keyClick(deplacee, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    } else {
        // Each list has its own button for this action.
        const QString bouton = deplacee == lesItems() ? QStringLiteral("mTbSelectedChampOnTop")
                                                       : QStringLiteral("mTbSelectedOrdreOnTop");
        auto *b = mEditeur->findChild<QToolButton *>(bouton);
        QVERIFY(b);
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    QCOMPARE(etat(deplacee), attendu);
    QCOMPARE(etat(autre), avantAutre);
    QCOMPARE(changements.count(), signaux);
    QCOMPARE(textes.count(), signaux);
    QCOMPARE(numeros(deplacee->selectedItems()), trie(coches));
    QCOMPARE(prose()->toPlainText(), proseAttendue());
    QCOMPARE(ecritAffiches(), etat(lesItems()));
    QCOMPARE(ecritTris(), etat(ordre()));
}

void TstListesChamps::sortListShortcutsNeverFire_data()
{
    QTest::addColumn<QKeySequence>("raccourci");
    QTest::addColumn<QString>("affichesApres");
    QTest::addColumn<int>("signaux");
    // Sent while the sort list has focus, these sequences move the displayed list's selection "2
    // 4" exactly as moves() expects.
    QTest::newRow("Ctrl+Up") << QKeySequence(Qt::CTRL | Qt::Key_Up) << "2 1 4 3 5" << 1;
    QTest::newRow("Ctrl+Down") << QKeySequence(Qt::CTRL | Qt::Key_Down) << "1 3 2 5 4" << 1;
    QTest::newRow("Ctrl+Shift+Up") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up) << "2 4 1 3 5" << 1;
    QTest::newRow("Ctrl+Shift+Down") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down) << "1 3 5 4 2" << 1;
    // Ctrl+Shift+Alt+Down affects neither list and emits nothing.
    QTest::newRow("Ctrl+Shift+Alt+Down")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Down) << "1 2 3 4 5" << 0;
}

// The keyboard moves the displayed fields, wherever the focus is; the sort
// list's actions have shortcuts that no widget listens to.
void TstListesChamps::sortListShortcutsNeverFire()
{
    QFETCH(QKeySequence, raccourci);
    QFETCH(QString, affichesApres);
    QFETCH(int, signaux);
    PREPARER("1 2 3 4 5", "1 2 -3 4 5d");
    selectionner(lesItems(), "2 4");
    // The sort list is selected last, so it ends with the focus, which the next line confirms.
    selectionner(ordre(), "2 4");
    QCOMPARE(QApplication::focusWidget(), ordre());
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);

    QTest::keySequence(ordre(), raccourci);

    QCOMPARE(etat(lesItems()), affichesApres);
    // The sort list keeps its notation and its order whatever the sequence.
    QCOMPARE(etat(ordre()), QStringLiteral("1 2 -3 4 5d"));
    QCOMPARE(changements.count(), signaux);
}

// --- The sort list's context menu -------------------------------------------

void TstListesChamps::contextMenuOffersOneEntry_data()
{
    QTest::addColumn<QString>("moyen");
    QTest::addColumn<bool>("surUnItem");
    // Right click or bare event, on a row or below the last one.
    QTest::newRow("right click on a row") << "clic droit" << true;
    QTest::newRow("right click below the rows") << "clic droit" << false;
    QTest::newRow("context-menu event on a row") << "evenement" << true;
    QTest::newRow("context-menu event below the rows") << "evenement" << false;
}

// Escape closes the menu: nothing changes.
void TstListesChamps::contextMenuOffersOneEntry()
{
    QFETCH(QString, moyen);
    QFETCH(bool, surUnItem);
    PREPARER("1 2 3", "1 -2d 3", 3);
    // Row 2 is made current so that an unwanted switch would show in the state.
    ordre()->setCurrentItem(item(ordre(), 2));
    const QString avant = prose()->toPlainText();
    // No menu exists before the request.
    QVERIFY(mEditeur->findChildren<QMenu *>().isEmpty());
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    const QPoint position =
        surUnItem ? ordre()->visualItemRect(item(ordre(), 3)).center() : sousLesItems(ordre());

    {
        // The response object is active for this block only and answers the menu that opens inside
        // it.
        ReponseModale reponse(ReponseModale::choisir(QString()));
        clicDroit(ordre(), position, moyen);
        QVERIFY(reponse.aRepondu());
        QCOMPARE(reponse.classe(), QStringLiteral("QMenu"));
        // Exactly one entry, with this text.
        const QList<ReponseModale::Entree> entrees = {{sEntreeMenu, true, QRect()}};
        QCOMPARE(reponse.entrees(), entrees);
        // The menu opens with its entry under the pointer.
        QCOMPARE(reponse.entreeEn(ordre()->viewport()->mapToGlobal(position)), sEntreeMenu);
    }

    // Nothing changes: neither list, nor search, nor prose.
    QCOMPARE(etat(ordre()), QStringLiteral("1 -2d 3"));
    QCOMPARE(changements.count(), 0);
    QCOMPARE(prose()->toPlainText(), avant);
    QCOMPARE(ecritTris(), QStringLiteral("1 -2d 3"));
    // Processes deferred deletions, so a closed menu scheduled with deleteLater is gone before the
    // child check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(mEditeur->findChildren<QMenu *>().isEmpty());
}

void TstListesChamps::switchFromContextMenu_data()
{
    QTest::addColumn<QString>("moyen");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("trisApres");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("icone");
    for (const QString &moyen : {QStringLiteral("clic droit"), QStringLiteral("evenement")}) {
        // Start "1 -2d 3". Switching row 1 makes it descending; row 2 becomes ascending and stays
        // unchecked; the last row switches too. The text suffix and the icon follow the new
        // direction.
        QTest::addRow("%s: checked, ascending", qPrintable(moyen))
            << moyen << 1 << "1d -2d 3" << "Champ 1 - DESC" << sIconeDecroissant;
        QTest::addRow("%s: unchecked, descending", qPrintable(moyen))
            << moyen << 2 << "1 -2 3" << "Champ 2 - ASC" << sIconeCroissant;
        QTest::addRow("%s: last row", qPrintable(moyen))
            << moyen << 3 << "1 -2d 3d" << "Champ 3 - DESC" << sIconeDecroissant;
    }
}

void TstListesChamps::switchFromContextMenu()
{
    QFETCH(QString, moyen);
    QFETCH(int, numero);
    QFETCH(QString, trisApres);
    QFETCH(QString, texte);
    QFETCH(QString, icone);
    PREPARER("1 2 3", "1 -2d 3", 3);
    // The bare event does not make the row current, so a left click does it first; on the
    // right-click path the press itself makes the row current.
    if (moyen != QLatin1String("clic droit"))
        cliquerItem(ordre(), numero); // the event alone does not make the row current
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    QSignalSpy textes(prose(), &QTextEdit::textChanged);

    {
        ReponseModale reponse(ReponseModale::choisir(sEntreeMenu));
        // The request lands on the row being switched.
        clicDroit(ordre(), ordre()->visualItemRect(item(ordre(), numero)).center(), moyen);
        QVERIFY(reponse.aRepondu());
    }

    QCOMPARE(etat(ordre()), trisApres);
    QListWidgetItem *bascule = item(ordre(), numero);
    QCOMPARE(bascule->text(), texte);
    QCOMPARE(image(bascule->icon()), image(QIcon(icone)));
    // The displayed list is not affected by a switch.
    QCOMPARE(etat(lesItems()), QStringLiteral("1 2 3"));
    QCOMPARE(changements.count(), 1);
    QCOMPARE(textes.count(), 1);
    QCOMPARE(prose()->toPlainText(), proseAttendue());
    QCOMPARE(ecritTris(), trisApres);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(mEditeur->findChildren<QMenu *>().isEmpty());
}

void TstListesChamps::switchActsOnCurrentItem_data()
{
    QTest::addColumn<bool>("surUnItem");
    QTest::newRow("menu over another row") << true;
    QTest::newRow("menu below the rows") << false;
}

// The current row switches, not the row under the pointer nor the whole selection.
void TstListesChamps::switchActsOnCurrentItem()
{
    QFETCH(bool, surUnItem);
    PREPARER("1 2 3", "1 -2d 3", 3);
    // Field 1 is clicked last, so it is current while both 1 and 3 are selected.
    selectionner(ordre(), "3 1");
    QCOMPARE(ordre()->currentItem(), item(ordre(), 1));
    QCOMPARE(numeros(ordre()->selectedItems()), QStringLiteral("1 3"));
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    const QPoint position =
        surUnItem ? ordre()->visualItemRect(item(ordre(), 2)).center() : sousLesItems(ordre());

    {
        ReponseModale reponse(ReponseModale::choisir(sEntreeMenu));
        clicDroit(ordre(), position, QStringLiteral("evenement"));
        QVERIFY(reponse.aRepondu());
    }

    // Only field 1 switches to descending; field 2 under the pointer and field 3, also selected,
    // keep their directions.
    QCOMPARE(etat(ordre()), QStringLiteral("1d -2d 3"));
    QCOMPARE(changements.count(), 1);
    QCOMPARE(ecritTris(), QStringLiteral("1d -2d 3"));
}

void TstListesChamps::switchWithoutCurrentItem()
{
    PREPARER("1 2 3", "1 -2d 3", 3);
    // With no current row the entry is still offered, but choosing it changes nothing and emits
    // nothing.
    ordre()->setCurrentItem(nullptr);
    QCOMPARE(ordre()->currentItem(), nullptr);
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);

    {
        ReponseModale reponse(ReponseModale::choisir(sEntreeMenu));
        clicDroit(ordre(), sousLesItems(ordre()), QStringLiteral("evenement"));
        QVERIFY(reponse.aRepondu());
        const QList<ReponseModale::Entree> entrees = {{sEntreeMenu, true, QRect()}};
        QCOMPARE(reponse.entrees(), entrees);
    }

    QCOMPARE(etat(ordre()), QStringLiteral("1 -2d 3"));
    QCOMPARE(changements.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(mEditeur->findChildren<QMenu *>().isEmpty());
}

// --- Members the widgets cannot reach alone ----------------------------------

void TstListesChamps::cocherSearchesFromPosition()
{
    PREPARER("1 2 3 4 5", "1 2 3 4 5");
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);

    // Field 2 sits on row 1: a search from row 3 does not find it.
    mEditeur->cocher(ActivableField(mChamps.at(1), false), 3);
    QCOMPARE(etat(lesItems()), QStringLiteral("1 2 3 4 5"));
    QCOMPARE(etat(ordre()), QStringLiteral("1 2 3 4 5"));
    // A miss changes no row and emits nothing.
    QCOMPARE(changements.count(), 0);

    // Found from row 1 down: unchecked and moved up to row 1; its sort row goes.
    mEditeur->cocher(ActivableField(mChamps.at(3), false), 1);
    // Field 4 was on row 3; it ends unchecked on row 1, and its sort row is removed.
    QCOMPARE(etat(lesItems()), QStringLiteral("1 -4 2 3 5"));
    QCOMPARE(etat(ordre()), QStringLiteral("1 2 3 5"));

    // Found on the very row given: stays there.
    mEditeur->cocher(ActivableField(mChamps.at(2), true), 3);
    QCOMPARE(etat(lesItems()), QStringLiteral("1 -4 2 3 5"));

    // The sort form also sets the direction.
    changements.clear();
    // Field 1 sits on sort row 0, so a search from row 1 misses it: no change, no signal.
    mEditeur->cocher(OrderedField(mChamps.at(0), false, false), 1);
    QCOMPARE(etat(ordre()), QStringLiteral("1 2 3 5"));
    QCOMPARE(changements.count(), 0);
    // From row 0, field 3 is found on row 2, unchecked, made descending and moved up to row 0.
    mEditeur->cocher(OrderedField(mChamps.at(2), false, false), 0);
    QCOMPARE(etat(ordre()), QStringLiteral("-3d 1 2 5"));
    // Field 5 is found on row 3, where it already is; it stays checked and turns descending.
    mEditeur->cocher(OrderedField(mChamps.at(4), true, false), 3);
    QCOMPARE(etat(ordre()), QStringLiteral("-3d 1 2 5d"));

    // The search reflects every change made through cocher().
    QCOMPARE(ecritAffiches(), QStringLiteral("1 -4 2 3 5"));
    QCOMPARE(ecritTris(), QStringLiteral("-3d 1 2 5d"));
}

void TstListesChamps::cocherWithoutField()
{
    PREPARER("1 2 3", "1 2 3", 3);
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    // A null descriptor, or one the manager does not hold, matches no row: both lists stay as they
    // are and nothing is emitted.
    mEditeur->cocher(ActivableField(nullptr, false), 0);
    mEditeur->cocher(OrderedField(nullptr, false, false), 0);
    // A field the manager does not have.
    FieldDescriptor etranger;
    etranger.setUuid(QUuid::createUuid());
    etranger.setFieldName(QStringLiteral("ETRANGER"));
    mEditeur->cocher(ActivableField(&etranger, false), 0);
    mEditeur->cocher(OrderedField(&etranger, false, false), 0);
    QCOMPARE(etat(lesItems()), QStringLiteral("1 2 3"));
    QCOMPARE(etat(ordre()), QStringLiteral("1 2 3"));
    QCOMPARE(changements.count(), 0);
}

void TstListesChamps::itemOrdreSearchesFromRow()
{
    PREPARER("1 2 -3 4", "4 -1d 2", 4);
    // Field 3 is not displayed, so the sort list has no row for it.
    QCOMPARE(etat(ordre()), QStringLiteral("4 -1d 2"));
    ListWidgetItemOrderedField *un = mEditeur->itemOrdre(uuid(1));
    QVERIFY(un);
    QCOMPARE(un, ordre()->item(1));
    QVERIFY(!un->getAsc());
    // The second argument is the row the search starts from: field 1, on row 1, is found from row
    // 1 but not from row 2; with no row given it is found as well.
    QCOMPARE(mEditeur->itemOrdre(uuid(1), 1), un);
    QCOMPARE(mEditeur->itemOrdre(uuid(1), 2), nullptr);
    QCOMPARE(mEditeur->itemOrdre(uuid(4), 0), ordre()->item(0));
    QCOMPARE(mEditeur->itemOrdre(uuid(2), 2), ordre()->item(2));
    QCOMPARE(mEditeur->itemOrdre(uuid(2), 3), nullptr);
    QCOMPARE(mEditeur->itemOrdre(uuid(3)), nullptr); // not displayed: no sort row
    // An unknown uuid also gives null.
    QCOMPARE(mEditeur->itemOrdre(QUuid::createUuid().toString()), nullptr);
}

void TstListesChamps::setItemOrdreAvailableKeepsOnePerField()
{
    PREPARER("1 2 3", "3d -1 2", 3);
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);

    // Field 3 already has a sort row, so making it available keeps that single row, direction
    // included, yet sChanged is still emitted.
    mEditeur->setItemOrdreAvailable(uuid(3), true);
    QCOMPARE(etat(ordre()), QStringLiteral("3d -1 2"));
    QCOMPARE(changements.count(), 1);

    // Making it unavailable removes the row; a second call finds nothing to remove and still
    // emits.
    mEditeur->setItemOrdreAvailable(uuid(3), false);
    QCOMPARE(etat(ordre()), QStringLiteral("-1 2"));
    QCOMPARE(changements.count(), 2);
    mEditeur->setItemOrdreAvailable(uuid(3), false);
    QCOMPARE(etat(ordre()), QStringLiteral("-1 2"));
    QCOMPARE(changements.count(), 3);

    // Made available again, it comes back at the bottom, unchecked and ascending.
    mEditeur->setItemOrdreAvailable(uuid(3), true);
    QCOMPARE(etat(ordre()), QStringLiteral("-1 2 -3"));
    QCOMPARE(changements.count(), 4);
    QCOMPARE(prose()->toPlainText(), proseAttendue());
}

void TstListesChamps::setItemOrdreAvailableWithoutManager()
{
    // An editor with no manager and no search, never shown; PREPARER is not used here, and
    // cleanup() still resets mEditeur.
    mEditeur = std::make_unique<Editeur>();
    QSignalSpy changements(mEditeur.get(), &WidgetEditionRecherche::sChanged);
    mEditeur->setItemOrdreAvailable(QUuid::createUuid().toString(), true);
    mEditeur->setItemOrdreAvailable(QUuid::createUuid().toString(), false);
    // Neither call adds a row or emits a signal.
    QCOMPARE(ordre()->count(), 0);
    QCOMPARE(changements.count(), 0);
}

QTEST_MAIN(TstListesChamps)
#include "tst_listeschamps.moc"
