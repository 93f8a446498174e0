/*
 * Edits a text criterion through a rule combo, a line edit and an inversion box. critere() copies
 * all three into a fresh CritereChaine from the field descriptor. setCritere() puts them back,
 * finding the combo item by its stored rule number rather than by position. verifierCritere()
 * exempts only the combo's first item from needing a text, so the order of the addItem calls in
 * the constructor decides which rule that is.
 */
#include <vudidurodozur/widgetcriterechaine.h>

#include "ui_widgetcriterechaine.h"

#include <searchcore/criterechaine.h>

#include <QtWidgets/QMessageBox>

WidgetCritereChaine::WidgetCritereChaine(const FieldDescriptor &descripteur, QWidget *parent)
    : InterfaceDefinitionCritere(descripteur, parent)
    , ui(new Ui::WidgetCritereChaine)
{
    // The form must exist before the combo is filled, since the items go into the form's own combo
    // box.
    ui->setupUi(this);
    // The item data, not the text, is the rule stored in the criterion.
    ui->mCbOperateur->addItem(tr("est défini"), int(CritereChaine::EstDefini));
    ui->mCbOperateur->addItem(tr("est égale à"), int(CritereChaine::EstEgal));
    ui->mCbOperateur->addItem(tr("est similaire à"), int(CritereChaine::EstSimilaire));
    ui->mCbOperateur->addItem(tr("commence par"), int(CritereChaine::CommencePar));
    //: Historical spelling ("fini par") kept on purpose; translate normally.
    ui->mCbOperateur->addItem(tr("fini par"), int(CritereChaine::FiniPar));
    ui->mCbOperateur->addItem(tr("contient"), int(CritereChaine::Contient));
}

WidgetCritereChaine::WidgetCritereChaine()
    : InterfaceDefinitionCritere(QStringLiteral("FILTRAGE_CHAINE"))
    , ui(nullptr)
{
}

WidgetCritereChaine::~WidgetCritereChaine()
{
    delete ui;
}

InterfaceDefinitionCritere *WidgetCritereChaine::clone(const FieldDescriptor &descripteur) const
{
    return new WidgetCritereChaine(descripteur, parentWidget());
}

bool WidgetCritereChaine::verifierCritere() const
{
    // Index 0 is "est défini", the first item added; it tests presence only, so the text is not
    // needed.
    if (ui->mCbOperateur->currentIndex() == 0)
        return true;
    if (!ui->mLeValeurRechercheNom->text().isEmpty())
        return true;
    //: Historical spelling ("Critére chaine") kept on purpose; translate normally.
    QMessageBox::warning(const_cast<WidgetCritereChaine *>(this), tr("Critére chaine"),
                         tr("Le texte doit être défini"), QMessageBox::Ok, QMessageBox::NoButton);
    // The modal warning has been closed by the time false is returned, so the caller can simply
    // keep the editor open.
    return false;
}

void WidgetCritereChaine::clear()
{
    // Back to index 0, the rule that needs no text, so a cleared editor always passes
    // verifierCritere().
    ui->mCbOperateur->setCurrentIndex(0);
    ui->mLeValeurRechercheNom->clear();
    ui->mCbInversion->setChecked(false);
}

CritereRecherche *WidgetCritereChaine::critere() const
{
    // The caller owns the result; a field that yields another criterion kind gets its object
    // deleted and null returned.
    CritereRecherche *nouveau = descripteur().critereRecherche();
    auto *chaine = dynamic_cast<CritereChaine *>(nouveau);
    if (!chaine) {
        delete nouveau;
        return nullptr;
    }
    // Without a current item the data is invalid and converts to rule 0.
    chaine->setCheckRule(ui->mCbOperateur->currentData(Qt::UserRole).toInt());
    chaine->setExpression(ui->mLeValeurRechercheNom->text());
    chaine->setInversion(ui->mCbInversion->isChecked());
    return chaine;
}

void WidgetCritereChaine::setCritere(const CritereRecherche &critere)
{
    const auto *chaine = dynamic_cast<const CritereChaine *>(&critere);
    if (!chaine)
        return;
    ui->mLeValeurRechercheNom->setText(chaine->getExpression());
    // findData() gives -1 for a rule number no item carries, which leaves the combo without a
    // current item; critere() would then write rule 0.
    ui->mCbOperateur->setCurrentIndex(
        ui->mCbOperateur->findData(int(chaine->getCheckRule()), Qt::UserRole, Qt::MatchExactly));
    ui->mCbInversion->setChecked(chaine->getInversion());
}
