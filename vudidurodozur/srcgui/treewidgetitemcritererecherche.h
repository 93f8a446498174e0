#ifndef VUDIDURODOZUR_TREEWIDGETITEMCRITERERECHERCHE_H
#define VUDIDURODOZUR_TREEWIDGETITEMCRITERERECHERCHE_H

#include <vudidurodozur/vudidurodozur_export.h>

#include <QtWidgets/QTreeWidgetItem>

class CritereRecherche;

/**
 * A criteria-tree item: shows one criterion as the prose of
 * QueryToLanguage::text(), and, for a group (CritereOperateur), one child
 * item per criterion of the group, built at construction, in the group's
 * order.
 *
 * Ownership: the item does not own its criterion and never destroys it when
 * it is itself destroyed; the children's criteria belong to their group.
 * Only setCritere() destroys a criterion: the one it replaces.
 * Copies share the criterion (the pointer is copied, not the criterion).
 */
class VUDIDURODOZUR_EXPORT TreeWidgetItemCritereRecherche : public QTreeWidgetItem
{
public:
    /**
     * A top-level item appended to @p arbre, with the child items of
     * @p critere. The item and everything below it are shown expanded.
     */
    TreeWidgetItemCritereRecherche(CritereRecherche *critere, QTreeWidget *arbre);
    /// A child item appended to @p parent, with its own child items; shown
    /// expanded, its ancestors opened so that it is visible.
    TreeWidgetItemCritereRecherche(CritereRecherche *critere, QTreeWidgetItem *parent);
    TreeWidgetItemCritereRecherche(const TreeWidgetItemCritereRecherche &other);
    TreeWidgetItemCritereRecherche &operator=(const TreeWidgetItemCritereRecherche &other);
    ~TreeWidgetItemCritereRecherche() override;

    /**
     * Shows @p critere instead, and destroys the criterion held until now
     * when it differs (and is not null). The child items are not rebuilt.
     */
    void setCritere(CritereRecherche *critere);
    CritereRecherche *critere() const;
    /// Sets the text to the prose of the criterion held (empty for null).
    void updateAffichage();

protected:
    /// Builds the child items of a group; does nothing for another criterion.
    void propager(CritereRecherche *critere);

private:
    void construire();

    CritereRecherche *mCritere;
};

#endif
