/*
 * A modal dialog where the user picks a field in a combo box and edits one criterion for it on a
 * stacked-widget page. The constructor keeps the fields whose filtering type has an editor and
 * lists them by presentation, with each field's uuid string as the item's data. The editor for a
 * uuid is built only when first asked for, added to the stack and kept in mEditeurs. setCritere()
 * fills that editor, and critere() and accept() read whichever page is current. peutModifier()
 * uses the Sorte visitor to compare a criterion's kind with the kind its field now makes.
 */
#include <vudidurodozur/dialogajoutmodificationcritererecherche.h>

#include <vudidurodozur/interfacedefinitioncritere.h>
#include "ui_dialogajoutmodificationcritererecherche.h"

#include <searchcore/critererecherche.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/queryvisitor.h>

#include <QtCore/QUuid>

#include <algorithm>
#include <memory>

namespace {
// The kind of a criterion as the editors see it: the form of the visitor it
// calls. A subclass counts as its base, and the days and months
// enumerations as enumerations, as the editors' own casts take them.
class Sorte : public QueryVisitor
{
public:
    // Aucune is what de() returns when accept() reaches no overload that sets a kind, as for a
    // QuerySearch.
    enum Valeur { Aucune, Groupe, Booleen, Chaine, Enumeration, Entier, Date, Heure };

    // A fresh visitor per call, so nothing carries over between criteria; the result is whatever
    // kind the visit overload reached by accept() recorded.
    static Valeur de(const CritereRecherche &critere)
    {
        Sorte sorte;
        critere.accept(sorte);
        return sorte.mValeur;
    }

    using QueryVisitor::visit;
    void visit(const QuerySearch &) override {}
    void visit(const CritereOperateur &) override { mValeur = Groupe; }
    void visit(const CritereBooleen &) override { mValeur = Booleen; }
    void visit(const CritereChaine &) override { mValeur = Chaine; }
    void visit(const CritereEnum &) override { mValeur = Enumeration; }
    void visit(const CritereEntier &) override { mValeur = Entier; }
    void visit(const CritereDate &) override { mValeur = Date; }
    void visit(const CritereTime &) override { mValeur = Heure; }

private:
    // Stays Aucune unless a visit overload sets it.
    Valeur mValeur = Aucune;
};
} // namespace

DialogAjoutModificationCritereRecherche::DialogAjoutModificationCritereRecherche(
    const GestionnaireChampsRecherches &gestionnaire, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogAjoutModificationCritereRecherche)
{
    ui->setupUi(this);
    // Removes any designer items, so the combo holds only fields and each item's data is a uuid.
    ui->mCbSelectionCritere->clear();
    // This policy governs only items the user types in; the listing order comes from the sort in
    // initialiserMap().
    ui->mCbSelectionCritere->setInsertPolicy(QComboBox::InsertAlphabetically);
    // The designer's page is only a placeholder for the form.
    if (QWidget *page = ui->mStackedWidget->widget(0))
        ui->mStackedWidget->removeWidget(page);

    // Must run before onCritereChanged(), which looks uuids up in mChamps.
    initialiserMap(gestionnaire);

    // The page shown and the combo box's item belong to the same field from
    // the start.
    onCritereChanged();
    // Connected after the items were added, so the index change made by the first addItem() was
    // never seen; the explicit call just above makes up for it.
    connect(ui->mCbSelectionCritere, &QComboBox::currentIndexChanged, this,
            &DialogAjoutModificationCritereRecherche::onCritereChanged);
}

DialogAjoutModificationCritereRecherche::~DialogAjoutModificationCritereRecherche()
{
    // The editors need no delete here: addWidget() made them children of the stack, which Qt
    // destroys with the dialog.
    delete ui;
}

void DialogAjoutModificationCritereRecherche::initialiserMap(
    const GestionnaireChampsRecherches &gestionnaire)
{
    // Presentation to uuid. A later field with the same presentation overwrites the uuid, so it
    // gets one item, while both fields stay in mChamps.
    QHash<QString, QString> parPresentation;
    const MapFieldDescriptor &champs = gestionnaire.getLesDescripteursChamps();
    for (auto it = champs.cbegin(); it != champs.cend(); ++it) {
        const FieldDescriptor *champ = it.value();
        // Fields without an editor are skipped, so they get no item and peutModifier() rejects
        // them.
        if (!InterfaceDefinitionCritere::editeurDisponible(*champ))
            continue;
        const QString uuid = champ->getUuid().toString();
        mChamps.insert(uuid, champ);
        parPresentation.insert(champ->presentation(), uuid);
    }

    QStringList presentations = parPresentation.keys();
    // QString's operator< compares UTF-16 code units, so "Zone" sorts before "adresse".
    std::sort(presentations.begin(), presentations.end());
    QComboBox *combo = ui->mCbSelectionCritere;
    for (const QString &presentation : std::as_const(presentations))
        combo->addItem(QIcon(), presentation, parPresentation.value(presentation));
}

InterfaceDefinitionCritere *DialogAjoutModificationCritereRecherche::getWidgetPourChamp(
    const FieldDescriptor &descripteur) const
{
    // The result has no parent; editeur() gives it to the stack.
    return InterfaceDefinitionCritere::instancier(descripteur);
}

InterfaceDefinitionCritere *DialogAjoutModificationCritereRecherche::editeur(const QString &uuid)
{
    if (InterfaceDefinitionCritere *fait = mEditeurs.value(uuid))
        return fait;
    const FieldDescriptor *champ = mChamps.value(uuid);
    // An unknown uuid, including the empty one from currentUuid() on an empty combo, yields null
    // without building anything.
    InterfaceDefinitionCritere *nouveau = champ ? getWidgetPourChamp(*champ) : nullptr;
    if (!nouveau)
        return nullptr;
    // Adding a page does not change the current one; callers switch to it themselves.
    ui->mStackedWidget->addWidget(nouveau);
    mEditeurs.insert(uuid, nouveau);
    return nouveau;
}

QString DialogAjoutModificationCritereRecherche::currentUuid() const
{
    const QComboBox *combo = ui->mCbSelectionCritere;
    // The index is -1 when the combo is empty.
    if (combo->currentIndex() < 0)
        return QString();
    return combo->currentData(Qt::UserRole).toString();
}

void DialogAjoutModificationCritereRecherche::clearAll()
{
    // Only built editors need resetting; the others will start at their defaults.
    for (InterfaceDefinitionCritere *editeur : std::as_const(mEditeurs))
        editeur->clear();
}

void DialogAjoutModificationCritereRecherche::onCritereChanged()
{
    // With no editor (empty combo, index -1), the page shown stays as it was.
    if (InterfaceDefinitionCritere *page = editeur(currentUuid()))
        ui->mStackedWidget->setCurrentWidget(page);
}

bool DialogAjoutModificationCritereRecherche::peutModifier(const CritereRecherche &critere) const
{
    if (!critere.hasFieldDescriptor())
        return false;
    // The lookup is by uuid, so a field absent from mChamps (not in the manager, or without an
    // editor) makes this false.
    const FieldDescriptor *champ = mChamps.value(critere.fieldDescriptor().getUuid().toString());
    if (!champ)
        return false;
    // A field retyped since the criterion was made: its editor would show
    // its defaults and Ok would put a criterion of another kind in its place.
    const std::unique_ptr<CritereRecherche> modele(champ->critereRecherche());
    return modele && Sorte::de(*modele) == Sorte::de(critere);
}

void DialogAjoutModificationCritereRecherche::setCritere(const CritereRecherche &critere)
{
    // Reset first, so even the early returns leave every editor at its defaults.
    clearAll();
    if (!critere.hasFieldDescriptor())
        return;
    const QString uuid = critere.fieldDescriptor().getUuid().toString();
    InterfaceDefinitionCritere *page = editeur(uuid);
    if (!page)
        return;
    page->setCritere(critere);
    QComboBox *combo = ui->mCbSelectionCritere;
    // An exact, case-sensitive uuid match. When another field holds the item for this
    // presentation, findData() gives -1 and the combo shows no item.
    combo->setCurrentIndex(combo->findData(uuid, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Set explicitly because onCritereChanged(), fired by the index change, finds no editor when
    // the index became -1.
    ui->mStackedWidget->setCurrentWidget(page);
}

CritereRecherche *DialogAjoutModificationCritereRecherche::critere() const
{
    // The current widget is null until some editor has been added, since the placeholder page was
    // removed.
    const auto *page = dynamic_cast<const InterfaceDefinitionCritere *>(ui->mStackedWidget->currentWidget());
    return page ? page->critere() : nullptr;
}

void DialogAjoutModificationCritereRecherche::accept()
{
    const auto *page = dynamic_cast<const InterfaceDefinitionCritere *>(ui->mStackedWidget->currentWidget());
    // On failure the editor has already warned, and the dialog stays open.
    if (page && page->verifierCritere())
        QDialog::accept();
}
