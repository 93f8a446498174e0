/*
 * Edits a search in three parts: a check list of the fields to display, a check list of the fields
 * to sort by (only displayed fields that are checked, each with a direction), and a tree of
 * criteria whose root is a CritereOperateur group. afficher() fills the widgets from a
 * QuerySearch, and query() or updateQuery() write them back through the field manager, cloning the
 * criteria so the tree and the search never share one. Each user edit changes the widgets, records
 * an Etape whose undo and redo replay it by field uuid, list rows or tree path, and then calls
 * modifie() to refresh the prose and emit sChanged(). Two flags keep this in order. mSilence,
 * counted by Silence, holds modifie() back until the outermost step ends. mRemplissage, set by
 * Remplissage, marks fills and replays so that the item signals they raise record nothing.
 */
#include <vudidurodozur/widgeteditionrecherche.h>

#include <vudidurodozur/dialogajoutmodificationcritererecherche.h>
#include <vudidurodozur/listwidgetitemactivablefield.h>
#include <vudidurodozur/listwidgetitemorderedfield.h>
#include <vudidurodozur/treewidgetitemcritererecherche.h>
#include "ui_widgeteditionrecherche.h"

#include <searchcore/activablefield.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/orderedfield.h>
#include <searchcore/querysearch.h>
#include <searchcore/querytolanguage.h>

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <QtGui/QAction>
#include <QtGui/QUndoStack>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <memory>
#include <numeric>

// An edit made of several steps reports once, when the outermost step ends.
class WidgetEditionRecherche::Silence
{
public:
    // A counter, not a flag: a step nested inside another step's Silence leaves mSilence above
    // zero when it closes.
    explicit Silence(WidgetEditionRecherche *editeur)
        : mEditeur(editeur)
    {
        ++mEditeur->mSilence;
    }
    ~Silence() { --mEditeur->mSilence; }
    Silence(const Silence &) = delete;
    Silence &operator=(const Silence &) = delete;

private:
    WidgetEditionRecherche *mEditeur;
};

// One step of the history. The edit is already made when the step is
// recorded: the first redo(), which QUndoStack::push() calls, does nothing.
class WidgetEditionRecherche::Etape : public QUndoCommand
{
public:
    // @p texte is an untranslated source string marked with QT_TR_NOOP by the callers, kept as a
    // pointer so that retraduire() can translate it again; it must outlive the step, as string
    // literals do.
    Etape(WidgetEditionRecherche *editeur, const char *texte, const QString &champ,
          std::function<void()> annuler, std::function<void()> refaire)
        : mEditeur(editeur)
        , mTexte(texte)
        , mChamp(champ)
        , mAnnuler(std::move(annuler))
        , mRefaire(std::move(refaire))
    {
        retraduire();
    }

    // Translated in the WidgetEditionRecherche context, where the QT_TR_NOOP marks in its methods
    // put the texts. Callers pass QString() for texts that have no %1, and a null @p champ skips
    // arg().
    void retraduire()
    {
        const QString texte = WidgetEditionRecherche::tr(mTexte);
        setText(mChamp.isNull() ? texte : texte.arg(mChamp));
    }

    // Runs through rejouer(), which marks the replay as a fill, so the item signals the replay
    // raises record no new step.
    void undo() override { mEditeur->rejouer(mAnnuler); }
    // push() calls redo() at once, while the edit is already on screen, so that first call only
    // clears mFaite; later calls come from the stack's redo and replay mRefaire.
    void redo() override
    {
        if (mFaite)
            mFaite = false;
        else
            mEditeur->rejouer(mRefaire);
    }

private:
    // Not owned: the editor owns the stack, and the stack owns this step.
    WidgetEditionRecherche *mEditeur;
    const char *mTexte;
    QString mChamp;
    std::function<void()> mAnnuler;
    std::function<void()> mRefaire;
    // True until push() has made its first call to redo().
    bool mFaite = true;
};

namespace {
// The editor fills its lists itself: the item signals this raises are not edits.
class Remplissage
{
public:
    // Restores the value it found rather than false, so a fill inside another fill or inside a
    // replay does not end the outer one early.
    explicit Remplissage(bool &drapeau)
        : mDrapeau(drapeau)
        , mAvant(drapeau)
    {
        mDrapeau = true;
    }
    ~Remplissage() { mDrapeau = mAvant; }
    Remplissage(const Remplissage &) = delete;
    Remplissage &operator=(const Remplissage &) = delete;

private:
    bool &mDrapeau;
    bool mAvant;
};

// Opens @p item and everything below it, as a new tree item is shown.
void deplier(QTreeWidgetItem *item)
{
    // Expands each level before its children, down to the leaves.
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        deplier(item->child(i));
}

// The manager's fields in presentation order, fields of equal presentation
// in field-name order (the map's).
QList<const FieldDescriptor *> champsTries(const GestionnaireChampsRecherches &gestionnaire)
{
    const MapFieldDescriptor &champs = gestionnaire.getLesDescripteursChamps();
    QList<const FieldDescriptor *> tries;
    tries.reserve(champs.size());
    QList<QString> presentations; // read once, compared many times
    presentations.reserve(champs.size());
    for (auto it = champs.cbegin(); it != champs.cend(); ++it)
        tries.append(it.value());
    // Sorts row indices rather than pointers, so each comparison reads two cached presentations.
    // Example: fields a, b, c with presentations "Nom", "Age", "Nom" give b, a, c; a stays before
    // c because stable_sort keeps equal presentations in map order.
    QList<int> ordre(tries.size());
    for (int i = 0; i < tries.size(); ++i) {
        ordre[i] = i;
        presentations.append(tries.at(i)->presentation());
    }
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&presentations](int a, int b) { return presentations.at(a) < presentations.at(b); });
    QList<const FieldDescriptor *> resultat;
    resultat.reserve(tries.size());
    for (int i : std::as_const(ordre))
        resultat.append(tries.at(i));
    return resultat;
}
} // namespace

// Builds the form, then init(): actions, history and connections. With no field manager yet, the
// lists stay empty and the criterion actions return at once.
WidgetEditionRecherche::WidgetEditionRecherche(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WidgetEditionRecherche)
{
    ui->setupUi(this);
    init();
}

// An empty path leaves the editor without a field manager. The result of loadFromFile() is dropped
// here: a failed load still leaves an owned manager whose fields are not listed.
WidgetEditionRecherche::WidgetEditionRecherche(const QString &fichierChamps, QWidget *parent)
    : WidgetEditionRecherche(parent)
{
    if (!fichierChamps.isEmpty())
        loadFromFile(fichierChamps);
}

WidgetEditionRecherche::~WidgetEditionRecherche()
{
    // From here on nothing is an edit, not even what the child widgets may
    // signal while Qt destroys them after this body.
    ++mSilence;
    // Makes enregistrer() and the list handlers return at once, so nothing is pushed onto the
    // stack while it is being cleared.
    mRemplissage = true;
    // The steps hold criteria on the manager's fields.
    mHistorique->clear();
    // Everything below points at the manager's descriptors: the manager goes last.
    if (mPossedeRecherche)
        delete mRecherche;
    mRecherche = nullptr;
    // Deletes the root group, which holds every criterion in the tree.
    viderArbre();
    quitterGestionnaire();
    // Frees only the holder of the form's pointers; the widgets it names are children of the
    // editor and are destroyed with it.
    delete ui;
}

void WidgetEditionRecherche::init()
{
    QTreeWidget *arbre = ui->mLesFiltres;
    mActionEtOu = new QAction(tr("Et/Ou"), arbre);
    mActionEtOu->setShortcut(QKeySequence(Qt::Key_T));
    mActionCreerEtOu = new QAction(tr("Créer et/ou"), arbre);
    mActionCreerEtOu->setShortcut(QKeySequence(Qt::Key_G));
    //: Historical spelling ("critére") kept on purpose; translate normally.
    mActionAjouterCritere = new QAction(tr("Ajouter critére"), arbre);
    mActionAjouterCritere->setShortcut(QKeySequence(Qt::Key_Insert));
    //: Historical spelling ("critére") kept on purpose; translate normally.
    mActionModifierCritere = new QAction(tr("Modifier critére"), arbre);
    mActionModifierCritere->setShortcut(QKeySequence(Qt::Key_Return));
    //: Historical spelling ("critére") kept on purpose; translate normally.
    mActionSupprimerCritere = new QAction(tr("Supprimer critére"), arbre);
    mActionSupprimerCritere->setShortcut(QKeySequence(Qt::Key_Delete));
    // Each action is added to the tree so that its shortcut reaches the tree, and
    // onCritereCustomMenu() puts these same actions, with their enabled states, into its menu.
    arbre->addAction(mActionCreerEtOu);
    arbre->addAction(mActionEtOu);
    arbre->addAction(mActionAjouterCritere);
    arbre->addAction(mActionModifierCritere);
    arbre->addAction(mActionSupprimerCritere);

    // A child of the editor; every pushed Etape then belongs to the stack.
    mHistorique = new QUndoStack(this);
    mActionAnnuler = new QAction(this);
    mActionAnnuler->setShortcut(QKeySequence::Undo);
    mActionRetablir = new QAction(this);
    mActionRetablir->setShortcut(QKeySequence::Redo);
    for (QAction *action : {mActionAnnuler, mActionRetablir}) {
        // A host's own Ctrl+Z elsewhere in the window stays its own.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Stays disabled until the stack reports something to undo or redo, through canUndoChanged
        // or canRedoChanged.
        action->setEnabled(false);
        addAction(action);
    }
    connect(mActionAnnuler, &QAction::triggered, mHistorique, &QUndoStack::undo);
    connect(mActionRetablir, &QAction::triggered, mHistorique, &QUndoStack::redo);
    connect(mHistorique, &QUndoStack::canUndoChanged, mActionAnnuler, &QAction::setEnabled);
    connect(mHistorique, &QUndoStack::canRedoChanged, mActionRetablir, &QAction::setEnabled);
    // The action texts name the next step to undo or redo, so they are rebuilt whenever the
    // stack's position moves.
    connect(mHistorique, &QUndoStack::indexChanged, this, &WidgetEditionRecherche::nommerActionsHistorique);
    connect(mHistorique, &QUndoStack::cleanChanged, this, &WidgetEditionRecherche::nommerActionsHistorique);
    // Gives both actions their plain texts before any step exists.
    nommerActionsHistorique();
    {
        // The grouping box's toggled signal is not yet connected (connectSignals() runs next), so
        // this reset records nothing either way.
        Silence silence(this);
        ui->mCbGrouperResultats->setChecked(false);
    }
    // Its result, whether each counted connection succeeded, is not used here.
    connectSignals();
}

// Returns true only when every connection folded into ok succeeded; the connections made in the
// two loops and the grouping box's connection are not counted.
bool WidgetEditionRecherche::connectSignals()
{
    // One move button, the slot it runs, and the shortcut of the action that both the button and
    // the keyboard trigger.
    struct Bouton
    {
        QAbstractButton *bouton;
        void (WidgetEditionRecherche::*slot)();
        QKeySequence raccourci;
    };

    // The shortcuts of the displayed-field list act anywhere in the window.
    const Bouton champs[] = {
        {ui->mTbChampsUp, &WidgetEditionRecherche::onMonterItemChamp, QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {ui->mTbChampsDown, &WidgetEditionRecherche::onDescendreItemChamp, QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {ui->mTbChampsTop, &WidgetEditionRecherche::onTopItemChamp, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up)},
        {ui->mTbChampsBottom, &WidgetEditionRecherche::onBottomItemChamp,
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)},
        {ui->mTbSelectedChampOnTop, &WidgetEditionRecherche::onTopCheckedItemChamp,
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Up)},
    };
    // The action is the single entry point: a click triggers the action, and the action runs the
    // slot, so mouse and keyboard share one path.
    for (const Bouton &d : champs) {
        // Owned by the list and added to it, which is what lets its shortcut fire.
        auto *action = new QAction(ui->mLwLesItems);
        action->setShortcut(d.raccourci);
        ui->mLwLesItems->addAction(action);
        connect(action, &QAction::triggered, this, d.slot);
        connect(d.bouton, &QAbstractButton::clicked, action, &QAction::trigger);
    }
    // Every check change in the displayed list goes through onItemChampChanged(), which keeps the
    // sort list in step with it.
    bool ok = bool(connect(ui->mLwLesItems, &QListWidget::itemChanged, this,
                           &WidgetEditionRecherche::onItemChampChanged));

    // The sort list's actions carry shortcuts but belong to no widget: the
    // keyboard moves the displayed fields only, as it always has.
    const Bouton ordres[] = {
        {ui->mTbOrdreUp, &WidgetEditionRecherche::onMonterItemOrdre, QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {ui->mTbOrdreDown, &WidgetEditionRecherche::onDescendreItemOrdre, QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {ui->mTbOrdreTop, &WidgetEditionRecherche::onTopItemOrdre, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up)},
        {ui->mTbOrdreBottom, &WidgetEditionRecherche::onBottomItemOrdre,
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)},
        {ui->mTbSelectedOrdreOnTop, &WidgetEditionRecherche::onTopCheckedItemOrdre,
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Down)},
    };
    // The same wiring as the loop above, without addAction().
    for (const Bouton &d : ordres) {
        auto *action = new QAction(ui->mLwOrdre);
        action->setShortcut(d.raccourci);
        connect(action, &QAction::triggered, this, d.slot);
        connect(d.bouton, &QAbstractButton::clicked, action, &QAction::trigger);
    }
    ok = bool(connect(ui->mLwOrdre, &QListWidget::itemChanged, this,
                      &WidgetEditionRecherche::onItemOrdreChanged))
         && ok;
    ok = bool(connect(ui->mLwOrdre, &QWidget::customContextMenuRequested, this,
                      &WidgetEditionRecherche::onContextMenuOrdre))
         && ok;
    ok = bool(connect(ui->mLesFiltres, &QWidget::customContextMenuRequested, this,
                      &WidgetEditionRecherche::onCritereCustomMenu))
         && ok;
    ok = bool(connect(ui->mLesFiltres, &QTreeWidget::itemDoubleClicked, this,
                      &WidgetEditionRecherche::onModifierCritere))
         && ok;
    ok = bool(connect(mActionEtOu, &QAction::triggered, this, &WidgetEditionRecherche::onSwitchGroupMode)) && ok;
    ok = bool(connect(mActionCreerEtOu, &QAction::triggered, this, &WidgetEditionRecherche::onAjouterGroup)) && ok;
    ok = bool(connect(mActionAjouterCritere, &QAction::triggered, this,
                      &WidgetEditionRecherche::onAjouterCritere))
         && ok;
    ok = bool(connect(mActionSupprimerCritere, &QAction::triggered, this,
                      &WidgetEditionRecherche::onSupprimerCritere))
         && ok;
    ok = bool(connect(mActionModifierCritere, &QAction::triggered, this,
                      &WidgetEditionRecherche::onModifierCritere))
         && ok;
    // Grouping the results is an edit like the others: a search whose only
    // change is this box must still be reported as changed.
    connect(ui->mCbGrouperResultats, &QCheckBox::toggled, this, &WidgetEditionRecherche::onGrouperResultats);
    return ok;
}

// --- Field manager ---------------------------------------------------------

GestionnaireChampsRecherches *WidgetEditionRecherche::gestionnaire() const
{
    // Not necessarily owned by the editor: mPossedeGestionnaire says whether it is.
    return mGestionnaire;
}

// The dialog goes first because nouveauDialogue() built it on the manager. A manager given to
// setGestionnaireChamps() is only forgotten; one made by loadFromFile() is deleted.
void WidgetEditionRecherche::quitterGestionnaire()
{
    delete mDialogue;
    mDialogue = nullptr;
    if (mPossedeGestionnaire)
        delete mGestionnaire;
    mGestionnaire = nullptr;
    mPossedeGestionnaire = false;
}

// Replaces any previous dialog. Without a manager there is no dialog, and executerDialogue() then
// returns null.
void WidgetEditionRecherche::nouveauDialogue()
{
    delete mDialogue;
    mDialogue = mGestionnaire ? new DialogAjoutModificationCritereRecherche(*mGestionnaire, this) : nullptr;
}

void WidgetEditionRecherche::setGestionnaireChamps(GestionnaireChampsRecherches *gestionnaire)
{
    if (gestionnaire == mGestionnaire) {
        // The same fields, perhaps more of them: a new dialog lists them all.
        nouveauDialogue();
        return;
    }
    // clear() runs while the old manager is still set, so abandonnerRecherche() can hand an owned
    // search back to it.
    clear();
    quitterGestionnaire();
    // Not owned: quitterGestionnaire() has just reset mPossedeGestionnaire to false. The lists are
    // filled only when a search is next shown through afficher().
    mGestionnaire = gestionnaire;
    nouveauDialogue();
}

bool WidgetEditionRecherche::loadFromFile(const QString &fichier)
{
    // As in setGestionnaireChamps(), the search is given up while the old manager still exists.
    clear();
    quitterGestionnaire();
    mGestionnaire = new GestionnaireChampsRecherches;
    mPossedeGestionnaire = true;
    // On failure the fields are not listed, but the manager stays owned and the dialog below is
    // still built on it.
    const bool charge = mGestionnaire->loadFields(fichier);
    if (charge)
        listerChamps();
    nouveauDialogue();
    return charge;
}

// --- The search ------------------------------------------------------------

void WidgetEditionRecherche::abandonnerRecherche()
{
    // A search that was only shown through loadQuery() belongs to the caller and is just
    // forgotten. An owned search goes to the manager's release() when a manager is set, and is
    // deleted otherwise.
    if (mRecherche && mPossedeRecherche) {
        if (mGestionnaire)
            mGestionnaire->release(mRecherche);
        else
            delete mRecherche;
    }
    mRecherche = nullptr;
    mPossedeRecherche = false;
}

void WidgetEditionRecherche::viderArbre()
{
    // The tree's items never own their criteria: the root group, which holds
    // all the others, is the editor's.
    auto *racine = dynamic_cast<TreeWidgetItemCritereRecherche *>(ui->mLesFiltres->topLevelItem(0));
    // Read before clear(), which deletes the items but, by the rule above, not their criteria.
    CritereRecherche *groupe = racine ? racine->critere() : nullptr;
    ui->mLesFiltres->clear();
    // Deleting the root group frees every criterion below it.
    delete groupe;
}

void WidgetEditionRecherche::viderWidgets()
{
    // Whatever replaces the widgets' content starts a new history.
    mHistorique->clear();
    Silence silence(this);
    Remplissage remplissage(mRemplissage);
    // Under both guards, this reset neither records a step nor reports a change.
    ui->mCbGrouperResultats->setChecked(false);
    viderArbre();
    ui->mLwLesItems->clear();
    ui->mLwOrdre->clear();
    ui->mTeLanguageNaturel->clear();
}

// Empties the widgets and the history, then gives up the search. No sChanged() is emitted, because
// every change inside viderWidgets() happens under Silence.
void WidgetEditionRecherche::clear()
{
    viderWidgets();
    abandonnerRecherche();
}

void WidgetEditionRecherche::loadQuery(const QuerySearch &q)
{
    // Loading the search that is already shown keeps its ownership flag; any other search replaces
    // it and is not owned.
    if (&q != mRecherche) {
        abandonnerRecherche();
        mPossedeRecherche = false;
    }
    // The search is shown by address: query() writes into this very object.
    mRecherche = const_cast<QuerySearch *>(&q);
    afficher(q);
}

// Takes ownership of @p q. If @p q is the search already shown, even one given to loadQuery(), it
// becomes owned without being dropped.
void WidgetEditionRecherche::setQuery(QuerySearch *q)
{
    // A null search empties the editor, as clear() does.
    if (!q) {
        clear();
        return;
    }
    if (q != mRecherche)
        abandonnerRecherche();
    mRecherche = q;
    mPossedeRecherche = true;
    afficher(*q);
}

void WidgetEditionRecherche::afficher(const QuerySearch &q)
{
    viderWidgets();
    {
        Silence silence(this);
        Remplissage remplissage(mRemplissage);
        remplirListes(q);
        if (const CritereOperateur *racine = q.critere())
            new TreeWidgetItemCritereRecherche(racine->clone(), ui->mLesFiltres);
        ui->mCbGrouperResultats->setChecked(q.groupBy());
    }
    // One report for the whole load, made outside the Silence: the prose is refreshed and
    // sChanged() is emitted.
    modifie();
}

void WidgetEditionRecherche::remplirListes(const QuerySearch &q)
{
    // Without a manager no descriptor can be matched, so both lists stay empty.
    if (!mGestionnaire)
        return;
    const QList<const FieldDescriptor *> tries = champsTries(*mGestionnaire);
    // Fields are matched by uuid, so a search whose descriptors are not this manager's own objects
    // still maps onto this manager's lines.
    QHash<QUuid, const FieldDescriptor *> parUuid;
    parUuid.reserve(tries.size());
    for (const FieldDescriptor *champ : tries)
        parUuid.insert(champ->getUuid(), champ);

    // The fields the search names first, in its order (the first mention of
    // a field decides), then the others in presentation order. The sort
    // list follows the same rule among the checked fields.
    struct Ligne
    {
        const FieldDescriptor *champ;
        bool coche;
        bool asc;
    };
    QList<Ligne> affiches;
    affiches.reserve(tries.size());
    QSet<const FieldDescriptor *> places;
    const QList<ActivableField> demandes = q.requestedFields();
    // Example: the manager has A, B, C, and the search asks for B checked, A unchecked, then B
    // again. The display list becomes B checked, A, C; the second B is skipped, as is any uuid the
    // manager lacks.
    for (const ActivableField &demande : demandes) {
        if (!demande.fieldDescriptor())
            continue;
        const FieldDescriptor *champ = parUuid.value(demande.fieldDescriptor()->getUuid());
        if (!champ || places.contains(champ))
            continue;
        places.insert(champ);
        affiches.append({champ, demande.isSelected(), true});
    }
    for (const FieldDescriptor *champ : tries) {
        if (!places.contains(champ))
            affiches.append({champ, false, true});
    }

    // Only checked displayed fields may become sort candidates; in the example above, that is B
    // alone.
    QList<Ligne> candidats;
    QHash<QUuid, int> candidatParUuid;
    for (const Ligne &ligne : std::as_const(affiches)) {
        if (ligne.coche) {
            candidatParUuid.insert(ligne.champ->getUuid(), candidats.size());
            candidats.append(ligne);
        }
    }
    QList<Ligne> tris;
    QSet<int> tiresDesCandidats;
    const QList<OrderedField> ordres = q.orderedFields();
    // Example: the sort fields are C ascending, then B descending and checked. C is no candidate
    // and is skipped, so the sort list is B, checked and descending. Candidates the search does
    // not sort by follow, unchecked and ascending.
    for (const OrderedField &ordre : ordres) {
        if (!ordre.fieldDescriptor())
            continue;
        const auto trouve = candidatParUuid.constFind(ordre.fieldDescriptor()->getUuid());
        if (trouve == candidatParUuid.constEnd() || tiresDesCandidats.contains(trouve.value()))
            continue;
        tiresDesCandidats.insert(trouve.value());
        tris.append({candidats.at(trouve.value()).champ, ordre.isSelected(), ordre.asc()});
    }
    for (int i = 0; i < candidats.size(); ++i) {
        if (!tiresDesCandidats.contains(i))
            tris.append({candidats.at(i).champ, false, true});
    }

    // The items are created in their final order, inside the caller's Remplissage, so their check
    // changes are not taken as edits.
    for (const Ligne &ligne : std::as_const(affiches)) {
        auto *item = new ListWidgetItemActivableField(*ligne.champ, ui->mLwLesItems);
        item->setActivated(ligne.coche);
    }
    for (const Ligne &ligne : std::as_const(tris)) {
        auto *item = new ListWidgetItemOrderedField(*ligne.champ, ui->mLwOrdre);
        item->setActivated(ligne.coche);
        item->setAsc(ligne.asc);
    }
}

// Lists every field unchecked for display and leaves the sort list empty, because it holds only
// checked displayed fields. Nothing is reported.
void WidgetEditionRecherche::listerChamps()
{
    Remplissage remplissage(mRemplissage);
    ui->mLwLesItems->clear();
    ui->mLwOrdre->clear();
    if (!mGestionnaire)
        return;
    const QList<const FieldDescriptor *> tries = champsTries(*mGestionnaire);
    for (const FieldDescriptor *champ : tries)
        new ListWidgetItemActivableField(*champ, ui->mLwLesItems);
}

QuerySearch *WidgetEditionRecherche::query()
{
    // Without a field manager the lists are empty and nothing could be
    // edited: writing them would only wipe the search's fields.
    if (mRecherche && mGestionnaire)
        updateQuery(*mRecherche);
    // Returned even when it was not updated: without a manager, the search keeps what it had.
    return mRecherche;
}

// Null when there is no manager or the manager makes no search; otherwise the new search already
// holds the editor's state.
QuerySearch *WidgetEditionRecherche::creerQuery(const QString &nom, const QString &description,
                                                const QString &id) const
{
    if (!mGestionnaire)
        return nullptr;
    QuerySearch *recherche = mGestionnaire->instancierQuery(nom, description, id);
    if (recherche)
        updateQuery(*recherche);
    return recherche;
}

void WidgetEditionRecherche::updateQuery(QuerySearch &q) const
{
    // Emptied first, so nothing of its previous fields, sort or criteria survives unless the
    // widgets hold it again.
    q.clear();
    QList<ActivableField> demandes;
    QList<OrderedField> ordres;
    if (mGestionnaire) {
        const QListWidget *champs = ui->mLwLesItems;
        demandes.reserve(champs->count());
        for (int ligne = 0; ligne < champs->count(); ++ligne) {
            // One requested field per line, in the list's order, rebuilt through the manager from
            // the line's uuid and check state; unchecked lines are included.
            if (const auto *item = dynamic_cast<const ListWidgetItemActivableField *>(champs->item(ligne)))
                demandes.append(mGestionnaire->activableField(item->getUuid(), item->activated()));
        }
        const QListWidget *tri = ui->mLwOrdre;
        ordres.reserve(tri->count());
        // Sort lines are written the same way, each with its direction.
        for (int ligne = 0; ligne < tri->count(); ++ligne) {
            if (const auto *item = dynamic_cast<const ListWidgetItemOrderedField *>(tri->item(ligne)))
                ordres.append(mGestionnaire->orderedField(item->getUuid(), item->activated(), item->getAsc()));
        }
    }
    q.setRequestedFields(demandes);
    q.setOrderedField(ordres);
    q.setGroupBy(ui->mCbGrouperResultats->isChecked());
    // A clone, so the search and the tree never share a criterion. An empty tree leaves the search
    // with whatever clear() left it.
    if (const CritereOperateur *racine = critereOperateur(ui->mLesFiltres->topLevelItem(0)))
        q.setSearch(racine->clone());
}

void WidgetEditionRecherche::updateIntuitiveText()
{
    if (!mGestionnaire) {
        ui->mTeLanguageNaturel->clear();
        return;
    }
    QuerySearch *temporaire = mGestionnaire->instancierQuery(
        QStringLiteral("name"), QStringLiteral("desc"), QUuid::createUuid().toString());
    // If the manager makes no search, the previous prose stays on screen.
    if (!temporaire)
        return;
    updateQuery(*temporaire);
    QueryToLanguage prose;
    temporaire->accept(prose);
    mGestionnaire->release(temporaire);
    ui->mTeLanguageNaturel->setPlainText(prose.toStr());
}

void WidgetEditionRecherche::modifie()
{
    // Inside any Silence the change is left for the outermost caller to report.
    if (mSilence > 0)
        return;
    updateIntuitiveText();
    Q_EMIT sChanged();
}

void WidgetEditionRecherche::rafraichirTextesArbre()
{
    QTreeWidgetItemIterator it(ui->mLesFiltres);
    for (; *it; ++it) {
        if (auto *item = dynamic_cast<TreeWidgetItemCritereRecherche *>(*it))
            item->updateAffichage();
    }
}

void WidgetEditionRecherche::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The prose is translated too; a new language is not an edit.
    rafraichirTextesArbre();
    updateIntuitiveText();
    // Each step's text is translated again from its source string. Every step comes from
    // enregistrer(), which pushes only Etape objects, so the cast holds.
    for (int i = 0; i < mHistorique->count(); ++i)
        static_cast<Etape *>(const_cast<QUndoCommand *>(mHistorique->command(i)))->retraduire();
    // Runs last, because the action texts embed the steps' texts.
    nommerActionsHistorique();
}

// --- The two lists ---------------------------------------------------------

ListWidgetItemActivableField *WidgetEditionRecherche::itemChamp(const QListWidget *liste, const QUuid &uuid,
                                                                 int depuis)
{
    // A linear scan, starting at row @p depuis (a negative value counts as 0), for the first line
    // with that uuid. The sort list is searched through this method too, and its lines are cast
    // back to ListWidgetItemOrderedField.
    for (int ligne = qMax(depuis, 0); ligne < liste->count(); ++ligne) {
        auto *item = dynamic_cast<ListWidgetItemActivableField *>(liste->item(ligne));
        if (item && item->descripteur().getUuid() == uuid)
            return item;
    }
    return nullptr;
}

// Sets the field's check and moves its line to @p position. The search starts at @p position, so a
// line already above it is not found and nothing changes. Example: with position 2 and the line at
// row 5, rows 2 to 4 shift down one. No history step is recorded.
void WidgetEditionRecherche::cocher(const ActivableField &champ, int position)
{
    if (!champ.fieldDescriptor())
        return;
    QListWidget *liste = ui->mLwLesItems;
    ListWidgetItemActivableField *item = itemChamp(liste, champ.fieldDescriptor()->getUuid(), position);
    if (!item)
        return;
    {
        Silence silence(this);
        item->setActivated(champ.isSelected());
        // takeItem() and insertItem() keep the same item object, so the state set just above moves
        // with it.
        liste->insertItem(position, liste->takeItem(liste->row(item)));
    }
    modifie();
}

// The same for the sort list, with the direction; a field that has no sort line at or below @p
// position is left alone.
void WidgetEditionRecherche::cocher(const OrderedField &champ, int position)
{
    if (!champ.fieldDescriptor())
        return;
    QListWidget *liste = ui->mLwOrdre;
    auto *item = dynamic_cast<ListWidgetItemOrderedField *>(
        itemChamp(liste, champ.fieldDescriptor()->getUuid(), position));
    if (!item)
        return;
    {
        Silence silence(this);
        item->setActivated(champ.isSelected());
        item->setAsc(champ.asc());
        liste->insertItem(position, liste->takeItem(liste->row(item)));
    }
    modifie();
}

ListWidgetItemOrderedField *WidgetEditionRecherche::itemOrdre(const QString &uuid, int depuis) const
{
    // The string is parsed as a QUuid; a string that does not parse gives the null uuid.
    return dynamic_cast<ListWidgetItemOrderedField *>(itemChamp(ui->mLwOrdre, QUuid(uuid), depuis));
}

// Keeps the sort list to the checked displayed fields: unchecking drops the field's sort line, and
// checking appends one if it has none. Every other combination changes nothing, yet modifie()
// still runs.
void WidgetEditionRecherche::setItemOrdreAvailable(const QString &uuid, bool disponible)
{
    if (!mGestionnaire)
        return;
    {
        Silence silence(this);
        ListWidgetItemOrderedField *item = itemOrdre(uuid);
        if (item && !disponible) {
            // Deleting a QListWidgetItem also takes it out of its list.
            delete item;
        } else if (!item && disponible) {
            if (const FieldDescriptor *champ = mGestionnaire->fieldDescriptor(uuid))
                new ListWidgetItemOrderedField(*champ, ui->mLwOrdre);
        }
    }
    modifie();
}

void WidgetEditionRecherche::onItemChampChanged(QListWidgetItem *pItem)
{
    if (mRemplissage)
        return;
    auto *item = dynamic_cast<ListWidgetItemActivableField *>(pItem);
    if (!item)
        return;
    const QUuid uuid = item->descripteur().getUuid();
    // Read before the sort line is added or dropped, so that undo can restore its row, check and
    // direction exactly.
    const EtatOrdre avant = etatOrdre(uuid);
    {
        Silence silence(this);
        // Under this Silence, the modifie() inside setItemOrdreAvailable() stays quiet; the one at
        // the end reports both changes.
        setItemOrdreAvailable(item->getUuid(), item->activated());
    }
    // Outside a larger edit, the item changed because the user checked it.
    if (mSilence == 0) {
        const bool coche = item->activated();
        const EtatOrdre apres = etatOrdre(uuid);
        // Undo resets the display line's check and then puts the sort line back as it was. During
        // the replay, cocherChamp() runs inside Remplissage, so this handler ignores the check
        // change and the sort line has to be restored by hand.
        enregistrer(coche ? QT_TR_NOOP("l'affichage de « %1 »") : QT_TR_NOOP("le masquage de « %1 »"),
                    item->descripteur().presentation(),
                    [this, uuid, coche, avant] {
                        cocherChamp(uuid, !coche);
                        poserOrdre(uuid, avant);
                    },
                    [this, uuid, coche, apres] {
                        cocherChamp(uuid, coche);
                        poserOrdre(uuid, apres);
                    });
    }
    modifie();
}

void WidgetEditionRecherche::onItemOrdreChanged(QListWidgetItem *pItem)
{
    if (mRemplissage)
        return;
    auto *item = dynamic_cast<ListWidgetItemOrderedField *>(pItem);
    if (item && mSilence == 0) {
        const QUuid uuid = item->descripteur().getUuid();
        const bool coche = item->activated();
        // At replay time this reads the line's current row and direction and changes only its
        // check, so it works on whatever line is there then.
        const auto poser = [this, uuid](bool etat) {
            EtatOrdre ordre = etatOrdre(uuid);
            ordre.coche = etat;
            poserOrdre(uuid, ordre);
        };
        enregistrer(coche ? QT_TR_NOOP("le tri par « %1 »") : QT_TR_NOOP("l'abandon du tri par « %1 »"),
                    item->descripteur().presentation(), [poser, coche] { poser(!coche); },
                    [poser, coche] { poser(coche); });
    }
    modifie();
}

QList<QListWidgetItem *> WidgetEditionRecherche::checkedItems(const QListWidget *liste) const
{
    // Lines in row order.
    QList<QListWidgetItem *> coches;
    for (int ligne = 0; ligne < liste->count(); ++ligne) {
        QListWidgetItem *item = liste->item(ligne);
        if (item->checkState() == Qt::Checked)
            coches.append(item);
    }
    return coches;
}

void WidgetEditionRecherche::selectionnerLesItems(QList<QListWidgetItem *> &items)
{
    // Adds to the current selection without clearing it; lines no longer in any list are skipped.
    for (QListWidgetItem *item : std::as_const(items)) {
        if (item->listWidget())
            item->setSelected(true);
    }
}

void WidgetEditionRecherche::itemsToTop(QListWidget *liste, QList<QListWidgetItem *> &items)
{
    if (items.isEmpty())
        return;
    {
        Silence silence(this);
        QListWidgetItem *premier = items.first();
        // Each item goes just below the ones already moved, so they keep the order of @p items.
        // Example: rows 3 and 7 end at rows 0 and 1.
        int cible = 0;
        for (QListWidgetItem *item : std::as_const(items)) {
            liste->insertItem(cible, liste->takeItem(liste->row(item)));
            ++cible;
        }
        liste->scrollToItem(premier);
        selectionnerLesItems(items);
    }
    modifie();
}

void WidgetEditionRecherche::itemsToBottom(QListWidget *liste, QList<QListWidgetItem *> &items)
{
    if (items.isEmpty())
        return;
    {
        Silence silence(this);
        QListWidgetItem *dernier = items.last();
        // n counts the items already placed at the end; each next item is taken out and inserted n
        // rows above the new end.
        int n = 0;
        for (QListWidgetItem *item : std::as_const(items)) {
            liste->takeItem(liste->row(item));
            liste->insertItem(liste->count() - n, item);
            ++n;
        }
        liste->scrollToItem(dernier);
        selectionnerLesItems(items);
    }
    modifie();
}

void WidgetEditionRecherche::monterItems(QListWidget *liste, QList<QListWidgetItem *> &items)
{
    if (items.isEmpty())
        return;
    {
        Silence silence(this);
        QListWidgetItem *premier = items.first();
        // borne is the top row not yet held by an item that cannot move. Walking from the top, an
        // item at borne stays and pushes borne down one; any other item moves up one row. Example:
        // rows 0, 1, 4 become 0, 1, 3.
        int borne = 0;
        for (QListWidgetItem *item : std::as_const(items)) {
            const int ligne = liste->row(item);
            if (ligne == borne) {
                ++borne;
                continue;
            }
            liste->takeItem(ligne);
            liste->insertItem(ligne - 1, item);
        }
        liste->scrollToItem(premier);
        selectionnerLesItems(items);
    }
    modifie();
}

void WidgetEditionRecherche::descendreItems(QListWidget *liste, QList<QListWidgetItem *> &items)
{
    if (items.isEmpty())
        return;
    {
        Silence silence(this);
        QListWidgetItem *dernier = items.last();
        // The mirror of monterItems(), walked from the last item, with borne starting at the last
        // row. Example in a list of six: rows 1, 4, 5 become 2, 4, 5.
        int borne = liste->count() - 1;
        for (auto it = items.crbegin(); it != items.crend(); ++it) {
            QListWidgetItem *item = *it;
            const int ligne = liste->row(item);
            if (ligne == borne) {
                --borne;
                continue;
            }
            liste->takeItem(ligne);
            liste->insertItem(ligne + 1, item);
        }
        liste->scrollToItem(dernier);
        selectionnerLesItems(items);
    }
    modifie();
}

void WidgetEditionRecherche::deplacer(QListWidget *liste, Deplacement deplacement, Quels quels)
{
    // Coches moves the checked lines; any other value moves the selected ones.
    QList<QListWidgetItem *> items = quels == Coches ? checkedItems(liste) : liste->selectedItems();
    if (items.isEmpty())
        return;
    // The history keeps the rows of the items moved, whatever the move.
    QList<int> avant;
    avant.reserve(items.size());
    for (QListWidgetItem *item : std::as_const(items))
        avant.append(liste->row(item));
    {
        // The move's own modifie() is silenced here, so the only report comes at the end.
        Silence silence(this);
        (this->*deplacement)(liste, items);
    }
    QList<int> apres;
    apres.reserve(items.size());
    for (QListWidgetItem *item : std::as_const(items))
        apres.append(liste->row(item));
    // No step is recorded for a move that changed nothing, such as raising lines already at the
    // top; modifie() still runs.
    if (apres != avant) {
        // Undo and redo restore row lists rather than items, so they work on whatever lines sit at
        // those rows at replay time.
        enregistrer(liste == ui->mLwOrdre ? QT_TR_NOOP("le déplacement des champs de tri")
                                          : QT_TR_NOOP("le déplacement des champs affichés"),
                    QString(), [this, liste, avant, apres] { replacer(liste, apres, avant); },
                    [this, liste, avant, apres] { replacer(liste, avant, apres); });
    }
    modifie();
}

void WidgetEditionRecherche::onMonterItemChamp()
{
    deplacer(ui->mLwLesItems, &WidgetEditionRecherche::monterItems);
}

void WidgetEditionRecherche::onTopItemChamp()
{
    deplacer(ui->mLwLesItems, &WidgetEditionRecherche::itemsToTop);
}

void WidgetEditionRecherche::onDescendreItemChamp()
{
    deplacer(ui->mLwLesItems, &WidgetEditionRecherche::descendreItems);
}

void WidgetEditionRecherche::onBottomItemChamp()
{
    deplacer(ui->mLwLesItems, &WidgetEditionRecherche::itemsToBottom);
}

void WidgetEditionRecherche::onTopCheckedItemChamp()
{
    // Moves the checked lines to the top rather than the selected ones.
    deplacer(ui->mLwLesItems, &WidgetEditionRecherche::itemsToTop, Coches);
}

void WidgetEditionRecherche::onMonterItemOrdre()
{
    deplacer(ui->mLwOrdre, &WidgetEditionRecherche::monterItems);
}

void WidgetEditionRecherche::onTopItemOrdre()
{
    deplacer(ui->mLwOrdre, &WidgetEditionRecherche::itemsToTop);
}

void WidgetEditionRecherche::onDescendreItemOrdre()
{
    deplacer(ui->mLwOrdre, &WidgetEditionRecherche::descendreItems);
}

void WidgetEditionRecherche::onBottomItemOrdre()
{
    deplacer(ui->mLwOrdre, &WidgetEditionRecherche::itemsToBottom);
}

void WidgetEditionRecherche::onTopCheckedItemOrdre()
{
    deplacer(ui->mLwOrdre, &WidgetEditionRecherche::itemsToTop, Coches);
}

void WidgetEditionRecherche::onContextMenuOrdre(const QPoint &pPosition)
{
    // A new menu on each request, local to this call; its single entry toggles the direction of
    // the list's current line through onSwitchOrdre().
    QMenu menu(this);
    QAction *inverser = menu.addAction(tr("Ordre Ascendant/Descendant"));
    connect(inverser, &QAction::triggered, this, &WidgetEditionRecherche::onSwitchOrdre);
    menu.exec(ui->mLwOrdre->viewport()->mapToGlobal(pPosition), inverser);
}

void WidgetEditionRecherche::onSwitchOrdre()
{
    auto *item = dynamic_cast<ListWidgetItemOrderedField *>(ui->mLwOrdre->currentItem());
    if (!item)
        return;
    {
        Silence silence(this);
        // Under Silence, an itemChanged raised by the toggle records no check step in
        // onItemOrdreChanged().
        item->switchOrder();
    }
    const QUuid uuid = item->descripteur().getUuid();
    // Toggling is its own inverse, so undo and redo share it; at replay time the line is found
    // again by its uuid.
    const auto basculer = [this, uuid] {
        if (auto *ordre = dynamic_cast<ListWidgetItemOrderedField *>(itemChamp(ui->mLwOrdre, uuid, 0)))
            ordre->switchOrder();
    };
    enregistrer(QT_TR_NOOP("l'ordre de tri de « %1 »"), item->descripteur().presentation(), basculer, basculer);
    modifie();
}

// --- The criteria tree -----------------------------------------------------

TreeWidgetItemCritereRecherche *WidgetEditionRecherche::itemCourant() const
{
    return dynamic_cast<TreeWidgetItemCritereRecherche *>(ui->mLesFiltres->currentItem());
}

bool WidgetEditionRecherche::suppressionAutorisee(TreeWidgetItemCritereRecherche *item) const
{
    // The root may always be deleted; any other item only when its group keeps another one, the
    // same rule that onSupprimerCritere() applies.
    if (!item)
        return false;
    const QTreeWidgetItem *parent = item->parent();
    return !parent || parent->childCount() > 1;
}

bool WidgetEditionRecherche::itemOperateur(TreeWidgetItemCritereRecherche *item) const
{
    return item && dynamic_cast<CritereOperateur *>(item->critere());
}

CritereOperateur *WidgetEditionRecherche::critereOperateur(QTreeWidgetItem *item) const
{
    // Null for a null item, for an item that is not a criterion item, and for a leaf.
    auto *critereItem = dynamic_cast<TreeWidgetItemCritereRecherche *>(item);
    return critereItem ? dynamic_cast<CritereOperateur *>(critereItem->critere()) : nullptr;
}

CritereRecherche *WidgetEditionRecherche::executerDialogue()
{
    // Null when there is no dialog or it was not accepted; otherwise the caller takes the
    // criterion, and each caller wraps it in a unique_ptr.
    if (!mDialogue || mDialogue->exec() != QDialog::Accepted)
        return nullptr;
    return mDialogue->critere();
}

void WidgetEditionRecherche::onCritereCustomMenu(const QPoint &pPosition)
{
    QTreeWidget *arbre = ui->mLesFiltres;
    auto *clique = dynamic_cast<TreeWidgetItemCritereRecherche *>(arbre->itemAt(pPosition));
    // The entries act on the current item: make it the one the menu is for,
    // whichever way the menu was asked for (mouse or keyboard).
    if (clique)
        arbre->setCurrentItem(clique);
    const bool groupe = itemOperateur(clique);
    // The states stay on the actions, and so govern their shortcuts too.
    mActionCreerEtOu->setEnabled(groupe);
    mActionEtOu->setEnabled(groupe);
    mActionAjouterCritere->setEnabled(arbre->topLevelItemCount() == 0 || groupe);
    mActionModifierCritere->setEnabled(clique && !groupe);
    mActionSupprimerCritere->setEnabled(suppressionAutorisee(clique));

    QMenu menu(this);
    menu.addAction(mActionCreerEtOu);
    menu.addAction(mActionEtOu);
    menu.addSeparator();
    menu.addAction(mActionAjouterCritere);
    menu.addAction(mActionModifierCritere);
    menu.addAction(mActionSupprimerCritere);
    // The menu opens with Modifier as its active entry.
    menu.exec(arbre->viewport()->mapToGlobal(pPosition), mActionModifierCritere);
}

void WidgetEditionRecherche::onAjouterCritere()
{
    if (!mGestionnaire)
        return;
    QTreeWidget *arbre = ui->mLesFiltres;
    // In a non-empty tree the current item must be a group, and the new criterion is appended to
    // it.
    if (arbre->topLevelItemCount() > 0) {
        TreeWidgetItemCritereRecherche *item = itemCourant();
        CritereOperateur *groupe = critereOperateur(item);
        if (!groupe)
            return;
        std::unique_ptr<CritereRecherche> nouveau(executerDialogue());
        // Until the group accepts the criterion, nouveau still owns it and frees it on return.
        if (!nouveau || !groupe->appendCritere(nouveau.get()))
            return;
        // A clone kept for redo, which inserts a fresh copy of it each time.
        std::shared_ptr<const CritereRecherche> modele(nouveau->clone());
        auto *ajout = new TreeWidgetItemCritereRecherche(nouveau.release(), item);
        item->updateAffichage(); // a group's heading counts its criteria
        arbre->setCurrentItem(ajout);
        // The steps keep the group's path and the row, because the items may be recreated between
        // undo and redo.
        const QList<int> groupeChemin = chemin(item);
        const int position = item->indexOfChild(ajout);
        enregistrer(QT_TR_NOOP("l'ajout d'un critère"), QString(),
                    [this, groupeChemin, position] { retirerCritere(groupeChemin, position); },
                    [this, groupeChemin, position, modele] {
                        insererCritere(groupeChemin, position, modele->clone());
                    });
    } else {
        std::unique_ptr<CritereRecherche> nouveau(executerDialogue());
        if (!nouveau)
            return;
        // An empty tree gets a new root group around the criterion; undoing empties the tree
        // again.
        auto *racine = new CritereOperateur;
        racine->appendCritere(nouveau.release());
        std::shared_ptr<const CritereRecherche> modele(racine->clone());
        auto *item = new TreeWidgetItemCritereRecherche(racine, arbre);
        // The new criterion becomes current, not its group.
        arbre->setCurrentItem(item->childCount() > 0 ? item->child(0) : item);
        enregistrer(QT_TR_NOOP("l'ajout d'un critère"), QString(), [this] { viderArbre(); },
                    [this, modele] { poserRacine(modele->clone()); });
    }
    modifie();
}

void WidgetEditionRecherche::onAjouterGroup()
{
    if (!mGestionnaire)
        return;
    TreeWidgetItemCritereRecherche *item = itemCourant();
    CritereOperateur *groupe = critereOperateur(item);
    if (!groupe)
        return;
    std::unique_ptr<CritereRecherche> nouveau(executerDialogue());
    if (!nouveau)
        return;
    // The subgroup starts with the dialog's criterion, so it is never empty; if the append fails,
    // sousGroupe frees the subgroup.
    auto sousGroupe = std::make_unique<CritereOperateur>();
    sousGroupe->appendCritere(nouveau.release());
    if (!groupe->appendCritere(sousGroupe.get()))
        return;
    std::shared_ptr<const CritereRecherche> modele(sousGroupe->clone());
    auto *ajout = new TreeWidgetItemCritereRecherche(sousGroupe.release(), item);
    item->updateAffichage();
    ui->mLesFiltres->setCurrentItem(ajout->childCount() > 0 ? ajout->child(0) : ajout);
    const QList<int> groupeChemin = chemin(item);
    const int position = item->indexOfChild(ajout);
    enregistrer(QT_TR_NOOP("l'ajout d'un groupe"), QString(),
                [this, groupeChemin, position] { retirerCritere(groupeChemin, position); },
                [this, groupeChemin, position, modele] { insererCritere(groupeChemin, position, modele->clone()); });
    modifie();
}

void WidgetEditionRecherche::onModifierCritere()
{
    if (!mGestionnaire || !mDialogue)
        return;
    TreeWidgetItemCritereRecherche *item = itemCourant();
    // Only leaves are edited here; groups change through Et/Ou.
    if (!item || !item->critere() || itemOperateur(item))
        return;
    // A criterion without a parent group cannot be replaced, so nothing happens.
    CritereOperateur *groupe = critereOperateur(item->parent());
    if (!groupe)
        return;
    CritereRecherche *ancien = item->critere();
    if (!mDialogue->peutModifier(*ancien)) {
        // The dialog would show another field's page, and Ok would put a
        // criterion on that field in this one's place.
        const QString champ = ancien->hasFieldDescriptor() ? ancien->fieldDescriptor().presentation() : QString();
        //: Historical spelling ("critére") kept on purpose; translate normally.
        QMessageBox::information(this, tr("Modification d'un critére"),
                                 //: Historical spelling ("critére") kept on purpose; translate normally.
                                 tr("Le champ « %1 » de ce critére ne peut pas être modifié ici : "
                                    "ce critére peut seulement être supprimé.")
                                     .arg(champ),
                                 QMessageBox::Ok);
        return;
    }
    mDialogue->setCritere(*ancien);
    std::unique_ptr<CritereRecherche> nouveau(executerDialogue());
    if (!nouveau || !groupe->replace(ancien, nouveau.get()))
        return;
    // Cloned before setCritere() below destroys the old criterion.
    std::shared_ptr<const CritereRecherche> avant(ancien->clone());
    std::shared_ptr<const CritereRecherche> apres(nouveau->clone());
    item->setCritere(nouveau.release()); // destroys the old criterion, now out of the group
    ui->mLesFiltres->setCurrentItem(item);
    const QList<int> feuille = chemin(item);
    enregistrer(QT_TR_NOOP("la modification d'un critère"), QString(),
                [this, feuille, avant] { remplacerCritere(feuille, avant->clone()); },
                [this, feuille, apres] { remplacerCritere(feuille, apres->clone()); });
    modifie();
}

void WidgetEditionRecherche::onSupprimerCritere()
{
    if (!mGestionnaire)
        return;
    TreeWidgetItemCritereRecherche *item = itemCourant();
    if (!item)
        return;
    QTreeWidgetItem *parent = item->parent();
    if (parent && parent->childCount() <= 1)
        return; // a group keeps its last criterion
    const QMessageBox::StandardButton reponse = QMessageBox::question(
        //: Historical spelling ("critére") kept on purpose; translate normally.
        this, tr("Suppression d'un critére"),
        //: Historical spelling ("critére") kept on purpose; translate normally.
        tr("Confirmez-vous la suppression du critére '%1'?").arg(item->text(0)),
        QMessageBox::Yes | QMessageBox::No);
    if (reponse != QMessageBox::Yes)
        return;

    // The item never owns its criterion, so deleting the item leaves the criterion alive for the
    // history.
    CritereRecherche *critere = item->critere();
    if (!parent) {
        // The root: the tree becomes empty and the editor drops its group,
        // which the history keeps to put it back.
        delete item;
        // The history now owns the removed root group through the shared pointer, and undo puts a
        // clone of it back.
        std::shared_ptr<const CritereRecherche> modele(critere);
        enregistrer(QT_TR_NOOP("la suppression d'un critère"), QString(),
                    [this, modele] { poserRacine(modele->clone()); }, [this] { viderArbre(); });
    } else {
        CritereOperateur *groupe = critereOperateur(parent);
        if (!groupe || !groupe->remove(critere))
            return;
        // The path and row are read before the item goes; the group's criterion has already let go
        // of it.
        const QList<int> groupeChemin = chemin(parent);
        const int position = parent->indexOfChild(item);
        delete item;
        if (auto *parentItem = dynamic_cast<TreeWidgetItemCritereRecherche *>(parent))
            parentItem->updateAffichage();
        // The neighbour that took its row, else the one above.
        ui->mLesFiltres->setCurrentItem(parent->child(qMin(position, parent->childCount() - 1)));
        // From here on, the history owns the removed criterion.
        std::shared_ptr<const CritereRecherche> modele(critere);
        enregistrer(QT_TR_NOOP("la suppression d'un critère"), QString(),
                    [this, groupeChemin, position, modele] {
                        insererCritere(groupeChemin, position, modele->clone());
                    },
                    [this, groupeChemin, position] { retirerCritere(groupeChemin, position); });
    }
    modifie();
}

void WidgetEditionRecherche::onSwitchGroupMode()
{
    if (!mGestionnaire)
        return;
    TreeWidgetItemCritereRecherche *item = itemCourant();
    CritereOperateur *groupe = critereOperateur(item);
    if (!groupe)
        return;
    // Flips the group between Et and Ou. The step replays the same flip in both directions,
    // finding the group again by its path.
    groupe->setOperateur(!groupe->getOperateur());
    item->updateAffichage();
    const QList<int> groupeChemin = chemin(item);
    const auto basculer = [this, groupeChemin] { basculerGroupe(groupeChemin); };
    enregistrer(QT_TR_NOOP("le changement Et/Ou"), QString(), basculer, basculer);
    modifie();
}

// --- The history -----------------------------------------------------------

QAction *WidgetEditionRecherche::actionAnnuler() const
{
    // For a host to place in its own menus or toolbars; the editor stays the action's parent.
    return mActionAnnuler;
}

QAction *WidgetEditionRecherche::actionRetablir() const
{
    return mActionRetablir;
}

void WidgetEditionRecherche::enregistrer(const char *texte, const QString &champ, std::function<void()> annuler,
                                         std::function<void()> refaire)
{
    // No step is recorded during a fill or a replay, so undoing never pushes new steps.
    if (mRemplissage)
        return;
    // push() calls redo() once, and Etape skips that first call.
    mHistorique->push(new Etape(this, texte, champ, std::move(annuler), std::move(refaire)));
}

// Both guards last for the whole step, then a single report covers the undo or redo as a whole.
void WidgetEditionRecherche::rejouer(const std::function<void()> &etape)
{
    {
        Silence silence(this);
        Remplissage remplissage(mRemplissage);
        etape();
    }
    modifie();
}

void WidgetEditionRecherche::nommerActionsHistorique()
{
    // undoText() is the step's translated text, such as "l'ajout d'un critère".
    const QString annuler = mHistorique->undoText();
    //: The undo action; %1 names the edit: "Annuler l'ajout d'un critère".
    mActionAnnuler->setText(annuler.isEmpty() ? tr("Annuler") : tr("Annuler %1").arg(annuler));
    const QString retablir = mHistorique->redoText();
    //: The redo action; %1 names the edit: "Rétablir l'ajout d'un critère".
    mActionRetablir->setText(retablir.isEmpty() ? tr("Rétablir") : tr("Rétablir %1").arg(retablir));
}

// Sets only the display line's check. During a replay onItemChampChanged() ignores the change, so
// restoring the sort line is left to the caller.
void WidgetEditionRecherche::cocherChamp(const QUuid &uuid, bool coche)
{
    if (ListWidgetItemActivableField *item = itemChamp(ui->mLwLesItems, uuid, 0))
        item->setActivated(coche);
}

// The row, check and direction of the field's sort line; when the field has none, the state keeps
// EtatOrdre's defaults.
WidgetEditionRecherche::EtatOrdre WidgetEditionRecherche::etatOrdre(const QUuid &uuid) const
{
    EtatOrdre etat;
    if (auto *item = dynamic_cast<ListWidgetItemOrderedField *>(itemChamp(ui->mLwOrdre, uuid, 0))) {
        etat.ligne = ui->mLwOrdre->row(item);
        etat.coche = item->activated();
        etat.asc = item->getAsc();
    }
    return etat;
}

void WidgetEditionRecherche::poserOrdre(const QUuid &uuid, const EtatOrdre &etat)
{
    QListWidget *liste = ui->mLwOrdre;
    auto *item = dynamic_cast<ListWidgetItemOrderedField *>(itemChamp(liste, uuid, 0));
    // A negative row means the field had no sort line, so any line it has now is dropped.
    if (etat.ligne < 0) {
        delete item;
        return;
    }
    if (!item) {
        const FieldDescriptor *champ = mGestionnaire ? mGestionnaire->fieldDescriptor(uuid) : nullptr;
        if (!champ)
            return;
        item = new ListWidgetItemOrderedField(*champ, liste);
    }
    item->setActivated(etat.coche);
    item->setAsc(etat.asc);
    // The line is taken out before the clamp, so the row is measured on the list without it.
    // Example: row 5, with four other lines, puts the line at row 4, the end.
    liste->takeItem(liste->row(item));
    liste->insertItem(qMin(etat.ligne, liste->count()), item);
}

void WidgetEditionRecherche::replacer(QListWidget *liste, const QList<int> &de, const QList<int> &vers)
{
    // The other items keep their order in any move: take the moved ones out
    // from the bottom up, then put each at its row from the top down.
    QList<int> ordre(de.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    // Taking the highest rows first keeps the lower rows valid.
    std::sort(ordre.begin(), ordre.end(), [&de](int a, int b) { return de.at(a) > de.at(b); });
    QList<QListWidgetItem *> items(de.size());
    for (int i : std::as_const(ordre))
        items[i] = liste->takeItem(de.at(i));
    // Example: in a, b, c, d, e, moving b and e to the top gives avant 1, 4 and apres 0, 1. Undo
    // calls replacer(apres, avant): rows 1 then 0 come out (e, then b), leaving a, c, d; b goes in
    // at row 1 and e at row 4, giving a, b, c, d, e again.
    std::sort(ordre.begin(), ordre.end(), [&vers](int a, int b) { return vers.at(a) < vers.at(b); });
    for (int i : std::as_const(ordre))
        liste->insertItem(vers.at(i), items.at(i));
    liste->clearSelection();
    for (QListWidgetItem *item : std::as_const(items))
        item->setSelected(true);
    if (!items.isEmpty())
        liste->scrollToItem(items.first());
}

void WidgetEditionRecherche::onGrouperResultats(bool grouper)
{
    // Changes made to the box during a replay come under Silence and record nothing.
    if (mSilence == 0) {
        enregistrer(QT_TR_NOOP("le regroupement des résultats"), QString(),
                    [this, grouper] { ui->mCbGrouperResultats->setChecked(!grouper); },
                    [this, grouper] { ui->mCbGrouperResultats->setChecked(grouper); });
    }
    modifie();
}

// Child rows from the root down; the root gives an empty list. Example: the third child of the
// root's second child gives 1, 2.
QList<int> WidgetEditionRecherche::chemin(const QTreeWidgetItem *item)
{
    QList<int> lignes;
    for (; item && item->parent(); item = item->parent())
        lignes.prepend(item->parent()->indexOfChild(const_cast<QTreeWidgetItem *>(item)));
    return lignes;
}

// The reverse of chemin(), starting at the first top-level item. A row out of range yields null,
// and the walk stops there.
TreeWidgetItemCritereRecherche *WidgetEditionRecherche::itemAuChemin(const QList<int> &lignes) const
{
    QTreeWidgetItem *item = ui->mLesFiltres->topLevelItem(0);
    for (int ligne : lignes) {
        if (!item)
            break;
        item = item->child(ligne);
    }
    return dynamic_cast<TreeWidgetItemCritereRecherche *>(item);
}

// Owns @p critere from the start and frees it unless the group takes it.
void WidgetEditionRecherche::insererCritere(const QList<int> &groupe, int position, CritereRecherche *critere)
{
    std::unique_ptr<CritereRecherche> nouveau(critere);
    TreeWidgetItemCritereRecherche *parent = itemAuChemin(groupe);
    CritereOperateur *operateur = critereOperateur(parent);
    if (!operateur || !operateur->insertCritere(position, nouveau.get()))
        return;
    // The item is added as the group's last child, then moved to its row when that row differs.
    auto *item = new TreeWidgetItemCritereRecherche(nouveau.release(), parent);
    if (parent->indexOfChild(item) != position) {
        parent->insertChild(position, parent->takeChild(parent->indexOfChild(item)));
        // Taken out and put back, the item and its children lost their expansion.
        deplier(item);
    }
    parent->updateAffichage();
    ui->mLesFiltres->setCurrentItem(item);
}

void WidgetEditionRecherche::retirerCritere(const QList<int> &groupe, int position)
{
    TreeWidgetItemCritereRecherche *parent = itemAuChemin(groupe);
    CritereOperateur *operateur = critereOperateur(parent);
    auto *item = parent ? dynamic_cast<TreeWidgetItemCritereRecherche *>(parent->child(position)) : nullptr;
    if (!operateur || !item || !operateur->remove(item->critere()))
        return;
    // The group has let go of the criterion and the item does not own it, so it is freed here.
    std::unique_ptr<CritereRecherche> critere(item->critere());
    delete item;
    parent->updateAffichage();
    // The current item becomes the neighbour that took the row, or the one above it, or the group
    // itself once the group is empty.
    ui->mLesFiltres->setCurrentItem(parent->childCount() > 0
                                        ? parent->child(qMin(position, parent->childCount() - 1))
                                        : parent);
}

// Frees @p critere if the path no longer leads to a leaf inside a group, or if the group refuses
// the replacement.
void WidgetEditionRecherche::remplacerCritere(const QList<int> &feuille, CritereRecherche *critere)
{
    std::unique_ptr<CritereRecherche> nouveau(critere);
    TreeWidgetItemCritereRecherche *item = itemAuChemin(feuille);
    CritereOperateur *groupe = item ? critereOperateur(item->parent()) : nullptr;
    if (!groupe || !groupe->replace(item->critere(), nouveau.get()))
        return;
    item->setCritere(nouveau.release());
    ui->mLesFiltres->setCurrentItem(item);
}

// The existing tree goes first, root group included; the new root item then shows @p critere.
void WidgetEditionRecherche::poserRacine(CritereRecherche *critere)
{
    viderArbre();
    auto *racine = new TreeWidgetItemCritereRecherche(critere, ui->mLesFiltres);
    ui->mLesFiltres->setCurrentItem(racine);
}

// Does nothing when the path no longer leads to a group.
void WidgetEditionRecherche::basculerGroupe(const QList<int> &groupe)
{
    TreeWidgetItemCritereRecherche *item = itemAuChemin(groupe);
    if (CritereOperateur *operateur = critereOperateur(item)) {
        operateur->setOperateur(!operateur->getOperateur());
        item->updateAffichage();
        ui->mLesFiltres->setCurrentItem(item);
    }
}
