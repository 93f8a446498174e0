/*
 * Copies the ten text properties of a FieldDescriptor into line edits with fromDescriptor() and
 * writes the edited texts back with toDescriptor(), keeping no descriptor between the two calls.
 * Linked tables travel as a single line joined on ";".
 */
#include <vudidurodozur/dialogeditfielddescriptor.h>

#include "ui_dialogeditfielddescriptor.h"

#include <searchcore/fielddescriptor.h>

namespace {
// The same separator joins and splits, so the two directions match.
const QString SeparateurTables = QStringLiteral(";");
}

DialogEditFieldDescriptor::DialogEditFieldDescriptor(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::DialogEditFieldDescriptor>())
{
    ui->setupUi(this);
}

DialogEditFieldDescriptor::~DialogEditFieldDescriptor() = default;

void DialogEditFieldDescriptor::fromDescriptor(const FieldDescriptor &descripteur)
{
    ui->mLeFieldName->setText(descripteur.fieldName());
    ui->mLeFieldPresentation->setText(descripteur.presentation());
    ui->mLeToolTip->setText(descripteur.tooltip());
    ui->mLeConstruction->setText(descripteur.construction());
    ui->mLeFiltrage->setText(descripteur.typeFiltrage());
    ui->mLeWhere->setText(descripteur.where());
    ui->mLeMailing->setText(descripteur.mailing());
    // A table name that itself contains ";" does not survive the round trip: the list ["a;b"] is
    // shown as "a;b" and comes back as ["a", "b"].
    ui->mLeTableLiees->setText(descripteur.tablesLiees().join(SeparateurTables));
    ui->mLeSelectPourCreation->setText(descripteur.selectPourCreation());
    ui->mLeTableTemp->setText(descripteur.nomTableTemp());
}

void DialogEditFieldDescriptor::toDescriptor(FieldDescriptor &descripteur) const
{
    descripteur.setFieldName(ui->mLeFieldName->text());
    descripteur.setPresentation(ui->mLeFieldPresentation->text());
    descripteur.setTooltip(ui->mLeToolTip->text());
    descripteur.setConstruction(ui->mLeConstruction->text());
    descripteur.setTypeFiltrage(ui->mLeFiltrage->text());
    descripteur.setWhere(ui->mLeWhere->text());
    descripteur.setMailing(ui->mLeMailing->text());
    // Empty parts are kept: an empty text gives one empty table name.
    descripteur.setTablesLiees(ui->mLeTableLiees->text().split(SeparateurTables, Qt::KeepEmptyParts));
    descripteur.setSelectPourCreation(ui->mLeSelectPourCreation->text());
    descripteur.setNomTableTemp(ui->mLeTableTemp->text());
}

void DialogEditFieldDescriptor::changeEvent(QEvent *event)
{
    // The base is handled first; on a language change the form's texts are translated again.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
