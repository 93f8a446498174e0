#ifndef VUDIDURODOZUR_WIDGETEDITIONRECHERCHE_H
#define VUDIDURODOZUR_WIDGETEDITIONRECHERCHE_H

#include <vudidurodozur/vudidurodozur_export.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>

class ActivableField;
class CritereOperateur;
class CritereRecherche;
class DialogAjoutModificationCritereRecherche;
class GestionnaireChampsRecherches;
class ListWidgetItemActivableField;
class ListWidgetItemOrderedField;
class OrderedField;
class QAction;
class QListWidget;
class QListWidgetItem;
class QPoint;
class QTreeWidgetItem;
class QUndoStack;
class QUuid;
class QuerySearch;
class TreeWidgetItemCritereRecherche;

namespace Ui {
class WidgetEditionRecherche;
}

/**
 * The query editor: edits one search (QuerySearch). It shows the criteria
 * tree, the list of fields to display, the list of sort fields, the
 * "Grouper les résultats" box and, below them, the search in French prose.
 *
 * Field manager. Give one first: setGestionnaireChamps() (the host keeps
 * ownership and must keep it alive while the editor uses it) or
 * loadFromFile() and the file constructor (the editor owns the manager it
 * loads and destroys it with itself or when it gets another one). The
 * lists, the tree, the current search and the criterion dialog all point at
 * the manager's descriptors, so each change of manager first clears the
 * editor (as clear() does) and builds a new criterion dialog. Without a
 * field manager the lists stay empty, the prose view stays empty and the
 * criteria actions do nothing.
 *
 * Current search. setQuery() hands a search over to the editor, which then
 * owns it: it gives it back to the field manager (release()) when another
 * search replaces it, on clear(), or destroys it with itself. loadQuery()
 * only lends a search: the caller keeps ownership, must keep it alive while
 * it is shown, and the editor never releases or destroys it. Either way,
 * query() writes the widgets into that same object. Loading a search that
 * is already current never releases it.
 *
 * Criteria. The tree works on its own clone of the search's root group,
 * which the editor owns; a criterion deleted from the tree, replaced by a
 * modification or held by a cleared tree is destroyed once, by the editor.
 * Edits reach a search only through query() and creerQuery().
 *
 * sChanged() is emitted once for every edit the user makes: checking a
 * field or a sort field, each move, switching a sort between ascending and
 * descending, "Grouper les résultats", adding, modifying or deleting a
 * criterion, adding a group and switching AND/OR; the prose is refreshed
 * just before. Loading a search (loadQuery(), setQuery()) emits it once, at
 * the end. It is not emitted by clear(), query(), creerQuery(),
 * setGestionnaireChamps() or loadFromFile().
 *
 * History. Each of those edits is one step that actionAnnuler() takes back
 * and actionRetablir() makes again. A step keeps what its edit changed (the
 * rows moved, the criterion added or removed), never a copy of the search.
 * An undo or a redo is an edit: the prose is refreshed and sChanged()
 * emitted once. Loading a search, clear() and every change of field manager
 * empty the history, so nothing before the search shown can be undone.
 */
class VUDIDURODOZUR_EXPORT WidgetEditionRecherche : public QWidget
{
    Q_OBJECT

public:
    /// Without a field manager.
    explicit WidgetEditionRecherche(QWidget *parent = nullptr);
    /// Loads its own field manager from @p fichierChamps (loadFromFile()) unless the name is empty.
    explicit WidgetEditionRecherche(const QString &fichierChamps, QWidget *parent = nullptr);
    /// Destroys the owned search, the tree's criteria, the criterion dialog
    /// and, when owned, the field manager, in that order.
    ~WidgetEditionRecherche() override;

    /// Uses @p gestionnaire (may be null), not owned. The lists are filled by the next search loaded.
    void setGestionnaireChamps(GestionnaireChampsRecherches *gestionnaire);
    /// The current field manager, or null.
    GestionnaireChampsRecherches *gestionnaire() const;
    /**
     * Creates and owns a field manager loaded from @p fichier, and lists its
     * fields, unchecked. False when the file could not be loaded: the
     * editor then has an owned, empty manager (its errorString() says why).
     */
    bool loadFromFile(const QString &fichier);

    /// Shows @p q, lent by the caller (see the class comment), and makes it the current search.
    void loadQuery(const QuerySearch &q);
    /// Shows @p q and takes ownership of it; null clears the editor.
    void setQuery(QuerySearch *q);
    /// Writes the widgets into the current search and answers it (the editor
    /// keeps it); null when there is none. Without a field manager nothing
    /// can be edited, and the search is answered as it was given.
    QuerySearch *query();
    /// A new search from the field manager with the widgets written into it,
    /// owned by the caller; null without a field manager.
    QuerySearch *creerQuery(const QString &nom, const QString &description, const QString &id) const;
    /// Empties the widgets and gives up the current search (released when owned).
    void clear();

    /**
     * "Annuler" and "Rétablir": their texts name the edit they would take
     * back or make again ("Annuler l'ajout d'un critère"), and they are
     * disabled when there is none. They carry the platform's keys
     * (QKeySequence::Undo and Redo), active while the focus is inside the
     * editor. The editor owns them: a host may place them in its menus and
     * toolbars, never delete them. They are in no menu or toolbar of the
     * library.
     */
    QAction *actionAnnuler() const;
    QAction *actionRetablir() const;

Q_SIGNALS:
    void sChanged();

protected:
    void init();
    bool connectSignals();
    /// Replaces both lists by the field manager's fields, unchecked, in
    /// presentation order (UTF-16 code units; fields of equal presentation by field name).
    void listerChamps();
    /// Writes the widgets into @p q, which is cleared first.
    void updateQuery(QuerySearch &q) const;
    /// Renders the widgets' search into the prose view (empty without a field manager).
    void updateIntuitiveText();
    void changeEvent(QEvent *event) override;

    // The two lists.
    /// Checks or unchecks the displayed item of @p champ's field, searched
    /// from row @p position down, and moves it to that row; nothing when not found.
    void cocher(const ActivableField &champ, int position);
    /// The same for a sort item, with its ascending flag.
    void cocher(const OrderedField &champ, int position);
    /// The sort item of field @p uuid, searched from row @p depuis; null when absent.
    ListWidgetItemOrderedField *itemOrdre(const QString &uuid, int depuis = 0) const;
    /// Adds (at the bottom, unchecked, ascending) or removes the sort item of field @p uuid.
    void setItemOrdreAvailable(const QString &uuid, bool disponible);
    /// The checked items of @p liste, top to bottom.
    QList<QListWidgetItem *> checkedItems(const QListWidget *liste) const;
    void selectionnerLesItems(QList<QListWidgetItem *> &items);
    /// Moves @p items to the top, in the order of @p items.
    void itemsToTop(QListWidget *liste, QList<QListWidgetItem *> &items);
    /// Moves @p items to the bottom, the first of @p items on the last row.
    void itemsToBottom(QListWidget *liste, QList<QListWidgetItem *> &items);
    /// Moves @p items up one row; a block already at the top stays.
    void monterItems(QListWidget *liste, QList<QListWidgetItem *> &items);
    /// Moves @p items down one row; a block already at the bottom stays.
    void descendreItems(QListWidget *liste, QList<QListWidgetItem *> &items);

    // The criteria tree.
    /// False for null; true for the root; otherwise true when its group keeps another criterion.
    bool suppressionAutorisee(TreeWidgetItemCritereRecherche *item) const;
    /// True when @p item holds a group.
    bool itemOperateur(TreeWidgetItemCritereRecherche *item) const;
    /// @p item's criterion as a group; null for another item or criterion.
    CritereOperateur *critereOperateur(QTreeWidgetItem *item) const;

protected Q_SLOTS:
    void onMonterItemChamp();
    void onTopItemChamp();
    void onDescendreItemChamp();
    void onBottomItemChamp();
    void onTopCheckedItemChamp();
    void onMonterItemOrdre();
    void onTopItemOrdre();
    void onDescendreItemOrdre();
    void onBottomItemOrdre();
    void onTopCheckedItemOrdre();
    void onItemChampChanged(QListWidgetItem *pItem);
    void onItemOrdreChanged(QListWidgetItem *pItem);
    void onContextMenuOrdre(const QPoint &pPosition);
    void onSwitchOrdre();
    /**
     * Modifies the current leaf through the criterion dialog. A criterion
     * whose field the dialog cannot show (a field the fields file no longer
     * has, a type without editor) is left unchanged, and the user is told it
     * can only be deleted.
     */
    void onModifierCritere();
    /// Adds a criterion from the dialog to the current group, or starts the
    /// root group of an empty tree. A cancelled dialog or a null criterion adds nothing.
    void onAjouterCritere();
    /// Deletes the current item after the user confirms; a group keeps its last criterion.
    void onSupprimerCritere();
    void onCritereCustomMenu(const QPoint &pPosition);
    void onSwitchGroupMode();
    /// Adds to the current group a new group that holds the dialog's criterion.
    void onAjouterGroup();

private:
    class Silence;
    friend class Silence;
    class Etape;
    friend class Etape;

    // Where a sort item stands: its row, or -1 when the list has none for the field.
    struct EtatOrdre
    {
        int ligne = -1;
        bool coche = false;
        bool asc = true;
    };

    using Deplacement = void (WidgetEditionRecherche::*)(QListWidget *, QList<QListWidgetItem *> &);
    enum Quels { Selection, Coches };
    /// Runs @p deplacement on the selected or the checked items of @p liste.
    void deplacer(QListWidget *liste, Deplacement deplacement, Quels quels = Selection);
    /// The field item of @p liste for field @p uuid, searched from row @p depuis; null when absent.
    static ListWidgetItemActivableField *itemChamp(const QListWidget *liste, const QUuid &uuid, int depuis);

    /// After an edit: refreshes the prose and emits sChanged(), unless the
    /// edit is part of a larger one, which then does it once.
    void modifie();
    /// Empties the widgets; the current search is left alone.
    void viderWidgets();
    /// Destroys the tree's items and its root group.
    void viderArbre();
    /// Gives up the current search: released when owned, forgotten otherwise.
    void abandonnerRecherche();
    /// Shows @p q, already current, in emptied widgets.
    void afficher(const QuerySearch &q);
    void remplirListes(const QuerySearch &q);
    /// Builds a new dialog for the current manager, after destroying the old one.
    void nouveauDialogue();
    /// Destroys the dialog and, when owned, the field manager.
    void quitterGestionnaire();
    /// The criterion from an accepted dialog, owned by the caller; null when
    /// the dialog was cancelled or gave nothing.
    CritereRecherche *executerDialogue();
    TreeWidgetItemCritereRecherche *itemCourant() const;
    void rafraichirTextesArbre();

    // The history.
    /**
     * Records an edit already made, as one step named by @p texte (a
     * translatable source text, "%1" being @p champ when it is not null):
     * @p annuler takes it back, @p refaire makes it again, both working on
     * the widgets alone. Nothing is recorded while a step is replayed.
     */
    void enregistrer(const char *texte, const QString &champ, std::function<void()> annuler,
                     std::function<void()> refaire);
    /// Replays @p etape on the widgets, then reports once, as an edit does.
    void rejouer(const std::function<void()> &etape);
    void nommerActionsHistorique();
    void cocherChamp(const QUuid &uuid, bool coche);
    EtatOrdre etatOrdre(const QUuid &uuid) const;
    /// Puts the sort item of field @p uuid in @p etat: removed, or made and placed.
    void poserOrdre(const QUuid &uuid, const EtatOrdre &etat);
    /// Takes the items at rows @p de of @p liste and puts them at rows @p vers (same order).
    void replacer(QListWidget *liste, const QList<int> &de, const QList<int> &vers);
    void onGrouperResultats(bool grouper);
    /// An item's place in the tree: the row of each ancestor below the root, then its own.
    static QList<int> chemin(const QTreeWidgetItem *item);
    TreeWidgetItemCritereRecherche *itemAuChemin(const QList<int> &chemin) const;
    /// Puts @p critere (taken) at row @p position of the group at @p groupe, and makes it current.
    void insererCritere(const QList<int> &groupe, int position, CritereRecherche *critere);
    /// Destroys the criterion at row @p position of the group at @p groupe; its neighbour becomes current.
    void retirerCritere(const QList<int> &groupe, int position);
    /// Puts @p critere (taken) in the place of the leaf at @p feuille.
    void remplacerCritere(const QList<int> &feuille, CritereRecherche *critere);
    /// Makes @p critere (taken) the root of the empty tree.
    void poserRacine(CritereRecherche *critere);
    void basculerGroupe(const QList<int> &groupe);

    QuerySearch *mRecherche = nullptr;
    QAction *mActionEtOu = nullptr;
    QAction *mActionCreerEtOu = nullptr;
    QAction *mActionAjouterCritere = nullptr;
    QAction *mActionSupprimerCritere = nullptr;
    QAction *mActionModifierCritere = nullptr;
    DialogAjoutModificationCritereRecherche *mDialogue = nullptr;
    QUndoStack *mHistorique = nullptr;
    QAction *mActionAnnuler = nullptr;
    QAction *mActionRetablir = nullptr;
    Ui::WidgetEditionRecherche *ui;
    GestionnaireChampsRecherches *mGestionnaire = nullptr;
    bool mPossedeGestionnaire = false;
    bool mPossedeRecherche = false;
    // Depth of the edits in progress: only the outermost one reports.
    int mSilence = 0;
    // Set while the editor fills its lists itself: their item signals are not edits.
    bool mRemplissage = false;
};

#endif
