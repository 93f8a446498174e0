/*
 * Edits a yes/no criterion with two radio buttons in an exclusive group, "Oui" checked at start.
 * critere() asks the field descriptor for a fresh criterion and stores whether "Oui" is checked,
 * and setCritere() checks the matching button for a stored state. The default constructor makes a
 * prototype without a form; clone() builds a working editor for a given field.
 */
#include <vudidurodozur/widgetcriterebooleen.h>

#include "ui_widgetcriterebooleen.h"

#include <searchcore/criterebooleen.h>

#include <QtWidgets/QButtonGroup>

WidgetCritereBooleen::WidgetCritereBooleen(const FieldDescriptor &descripteur, QWidget *parent)
    : InterfaceDefinitionCritere(descripteur, parent)
    , ui(new Ui::WidgetCritereBooleen)
    , mGroupe(nullptr)
{
    ui->setupUi(this);
    mGroupe = new QButtonGroup(this);
    // Exclusivity is what keeps the pair consistent: checking one button unchecks the other, so
    // setCritere() only ever has to check one.
    mGroupe->setExclusive(true);
    mGroupe->addButton(ui->mRbOUI, 0);
    mGroupe->addButton(ui->mRbNON, 1);
    ui->mRbOUI->setChecked(true);
}

// ui stays null here, so clear(), critere() and setCritere() may only be called on editors built
// by clone().
WidgetCritereBooleen::WidgetCritereBooleen()
    : InterfaceDefinitionCritere(QStringLiteral("FILTRAGE_BOOLEEN"))
    , ui(nullptr)
    , mGroupe(nullptr)
{
}

WidgetCritereBooleen::~WidgetCritereBooleen()
{
    delete ui;
}

InterfaceDefinitionCritere *WidgetCritereBooleen::clone(const FieldDescriptor &descripteur) const
{
    // The new editor shares the prototype's parent widget and gets its own form and button group.
    return new WidgetCritereBooleen(descripteur, parentWidget());
}

bool WidgetCritereBooleen::verifierCritere() const
{
    return true;
}

void WidgetCritereBooleen::clear()
{
    ui->mRbOUI->setChecked(true);
    ui->mRbNON->setChecked(false);
}

CritereRecherche *WidgetCritereBooleen::critere() const
{
    // The caller owns the returned criterion; on the failing branch the object is deleted here, so
    // nothing leaks.
    CritereRecherche *nouveau = descripteur().critereRecherche();
    auto *booleen = dynamic_cast<CritereBooleen *>(nouveau);
    if (!booleen) {
        // A field whose type yields another kind cannot be edited here.
        delete nouveau;
        return nullptr;
    }
    // true means "Oui": a checked "Non" leaves "Oui" unchecked and stores false.
    booleen->setState(ui->mRbOUI->isChecked());
    return booleen;
}

void WidgetCritereBooleen::setCritere(const CritereRecherche &critere)
{
    const auto *booleen = dynamic_cast<const CritereBooleen *>(&critere);
    if (!booleen)
        return;
    // Only one button is set; the exclusive group unchecks the other.
    if (booleen->getState())
        ui->mRbOUI->setChecked(true);
    else
        ui->mRbNON->setChecked(true);
}
