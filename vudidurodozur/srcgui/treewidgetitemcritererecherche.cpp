/*
 * Builds criteria-tree items that show one criterion's prose and, for a group, recursively create
 * one child item per member criterion while they are constructed. A file-scope counter of items
 * under construction lets the nested constructors skip expansion, so only the outermost item
 * expands the whole built subtree once and opens its ancestors. setCritere() swaps the shown
 * criterion without rebuilding children.
 */
#include <vudidurodozur/treewidgetitemcritererecherche.h>

#include <searchcore/critereoperateur.h>
#include <searchcore/querytolanguage.h>

TreeWidgetItemCritereRecherche::TreeWidgetItemCritereRecherche(CritereRecherche *critere,
                                                               QTreeWidget *arbre)
    : QTreeWidgetItem(arbre, QTreeWidgetItem::Type)
    , mCritere(critere)
{
    construire();
}

TreeWidgetItemCritereRecherche::TreeWidgetItemCritereRecherche(CritereRecherche *critere,
                                                               QTreeWidgetItem *parent)
    : QTreeWidgetItem(parent, QTreeWidgetItem::Type)
    , mCritere(critere)
{
    construire();
}

// Does not call construire(), so no child items are built here; the copy shares the criterion
// pointer.
TreeWidgetItemCritereRecherche::TreeWidgetItemCritereRecherche(const TreeWidgetItemCritereRecherche &other)
    : QTreeWidgetItem(other)
    , mCritere(other.mCritere)
{
}

TreeWidgetItemCritereRecherche &
TreeWidgetItemCritereRecherche::operator=(const TreeWidgetItemCritereRecherche &other)
{
    QTreeWidgetItem::operator=(other);
    mCritere = other.mCritere;
    return *this;
}

TreeWidgetItemCritereRecherche::~TreeWidgetItemCritereRecherche() = default;

namespace {
// Items being built: a group's constructor builds its child items, and only
// the outermost item expands what was built, once, so that building a tree
// costs its size rather than its size per item.
int sEnConstruction = 0;

void deplier(QTreeWidgetItem *item)
{
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        deplier(item->child(i));
}
} // namespace

void TreeWidgetItemCritereRecherche::construire()
{
    // Raising the counter around propager() makes every child's construire() see a positive count
    // and return before expanding.
    ++sEnConstruction;
    updateAffichage();
    propager(mCritere);
    --sEnConstruction;
    // For example, a group of two leaves makes three construire() calls: both children see 1 and
    // return, the outer item sees 0 and expands all three once. An item outside any tree is never
    // expanded.
    if (sEnConstruction > 0 || !treeWidget())
        return;
    // Shown fully expanded, and visible: its ancestors are opened too.
    deplier(this);
    for (QTreeWidgetItem *ancetre = QTreeWidgetItem::parent(); ancetre; ancetre = ancetre->parent())
        ancetre->setExpanded(true);
}

void TreeWidgetItemCritereRecherche::setCritere(CritereRecherche *critere)
{
    // The comparison keeps a criterion set again from being destroyed while still held.
    if (critere != mCritere)
        delete mCritere;
    mCritere = critere;
    updateAffichage();
}

CritereRecherche *TreeWidgetItemCritereRecherche::critere() const
{
    return mCritere;
}

void TreeWidgetItemCritereRecherche::updateAffichage()
{
    setText(0, mCritere ? QueryToLanguage::text(mCritere) : QString());
}

void TreeWidgetItemCritereRecherche::propager(CritereRecherche *critere)
{
    const auto *groupe = dynamic_cast<const CritereOperateur *>(critere);
    // Only a group, which the cast finds, gets child items.
    if (!groupe)
        return;
    const QList<CritereRecherche *> criteres = groupe->getCriteres();
    for (CritereRecherche *enfant : criteres)
        new TreeWidgetItemCritereRecherche(enfant, this);
}
