#include <vudidurodozur/widgetcriteretime.h>

#include "ui_widgetcriteretime.h"

#include <searchcore/criteretime.h>

#include <QtCore/QTime>
#include <QtWidgets/QMessageBox>

WidgetCritereTime::WidgetCritereTime(const FieldDescriptor &descripteur, QWidget *parent)
    : InterfaceDefinitionCritere(descripteur, parent)
    , ui(new Ui::WidgetCritereTime)
{
    ui->setupUi(this);
    clear();
}

WidgetCritereTime::WidgetCritereTime()
    : InterfaceDefinitionCritere(QStringLiteral("FILTRAGE_TIME"))
    , ui(nullptr)
{
}

WidgetCritereTime::~WidgetCritereTime()
{
    delete ui;
}

InterfaceDefinitionCritere *WidgetCritereTime::clone(const FieldDescriptor &descripteur) const
{
    return new WidgetCritereTime(descripteur, parentWidget());
}

bool WidgetCritereTime::verifierCritere() const
{
    if (ui->mTeDebut->time() <= ui->mTeFin->time())
        return true;
    //: Historical spelling ("Critére") kept on purpose; translate normally.
    QMessageBox::warning(const_cast<WidgetCritereTime *>(this), QWidget::tr("Critére invalide"),
                         //: Historical spelling ("débt") kept on purpose; the bounds are times of day.
                         QWidget::tr("La date de débt doit être antérieure à la date de fin"),
                         QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}

void WidgetCritereTime::clear()
{
    // One reading of the clock, to the whole minute: the edits show hours and
    // minutes only, and seconds the user can neither see nor type would turn
    // two equal times into a range of a few milliseconds.
    const QTime maintenant = QTime::currentTime();
    const QTime minute(maintenant.hour(), maintenant.minute());
    ui->mTeDebut->setTime(minute);
    ui->mTeFin->setTime(minute);
}

CritereRecherche *WidgetCritereTime::critere() const
{
    CritereRecherche *nouveau = descripteur().critereRecherche();
    auto *heure = dynamic_cast<CritereDateTime *>(nouveau);
    if (!heure) {
        delete nouveau;
        return nullptr;
    }
    heure->setInversion(ui->mCbInversion->isChecked());
    const QTime debut = ui->mTeDebut->time();
    const QTime fin = ui->mTeFin->time();
    if (debut != fin) {
        heure->setOperateurG(CritereRange::SuperieurOuEgal, QVariant(debut), CritereDateTime::Heure);
        heure->setOperateurD(CritereRange::InferieurOuEgal, QVariant(fin), CritereDateTime::Heure);
    } else {
        heure->setOperateurG(CritereRange::Egal, QVariant(debut), CritereDateTime::Heure);
        heure->setOperateurD(CritereRange::Egal, QVariant(fin), CritereDateTime::Heure);
    }
    return heure;
}

void WidgetCritereTime::setCritere(const CritereRecherche &critere)
{
    const auto *range = dynamic_cast<const CritereRange *>(&critere);
    if (!range)
        return;
    ui->mTeDebut->setTime(range->valeurG().toTime());
    ui->mTeFin->setTime(range->valeurD().toTime());
    ui->mCbInversion->setChecked(range->getInversion());
}
