#include <vudidurodozur/widgetcritereenum.h>

#include "ui_widgetcritereenum.h"

#include <searchcore/critereenum.h>

#include <QtCore/QEvent>
#include <QtCore/QSet>
#include <QtWidgets/QMessageBox>

#include <memory>

namespace {

// A line's stored value; its text is only the value's label.
constexpr int RoleValeur = Qt::UserRole;

} // namespace

WidgetCritereEnum::WidgetCritereEnum(const FieldDescriptor &descripteur, QWidget *parent)
    : InterfaceDefinitionCritere(descripteur, parent)
    , ui(new Ui::WidgetCritereEnum)
{
    ui->setupUi(this);
    // The values come from the core's criterion for the field, never from here.
    const std::unique_ptr<CritereRecherche> modele(critere());
    if (modele)
        setCritere(*modele);
}

WidgetCritereEnum::WidgetCritereEnum()
    : InterfaceDefinitionCritere(QStringLiteral("FILTRAGE_ENUM"))
    , ui(nullptr)
{
}

WidgetCritereEnum::~WidgetCritereEnum()
{
    delete ui;
}

InterfaceDefinitionCritere *WidgetCritereEnum::clone(const FieldDescriptor &descripteur) const
{
    return new WidgetCritereEnum(descripteur, parentWidget());
}

QStringList WidgetCritereEnum::selected() const
{
    QStringList valeurs;
    for (int ligne = 0; ligne < ui->mListWidget->count(); ++ligne) {
        const QListWidgetItem *item = ui->mListWidget->item(ligne);
        if (item->checkState() == Qt::Checked)
            valeurs.append(item->data(RoleValeur).toString());
    }
    return valeurs;
}

bool WidgetCritereEnum::verifierCritere() const
{
    if (!selected().isEmpty())
        return true;
    QMessageBox::warning(const_cast<WidgetCritereEnum *>(this), tr("Définition invalide"),
                         //: Historical spelling ("critére") kept on purpose; translate normally.
                         tr("Au moins une valeur doit être cochée afin que le critére soit valide."),
                         QMessageBox::Ok, QMessageBox::NoButton);
    return false;
}

void WidgetCritereEnum::clear()
{
    for (int ligne = 0; ligne < ui->mListWidget->count(); ++ligne)
        ui->mListWidget->item(ligne)->setCheckState(Qt::Unchecked);
}

CritereRecherche *WidgetCritereEnum::critere() const
{
    CritereRecherche *nouveau = descripteur().critereRecherche();
    auto *enumere = dynamic_cast<CritereEnum *>(nouveau);
    if (!enumere) {
        delete nouveau;
        return nullptr;
    }
    enumere->setActivatedValues(selected());
    enumere->setInversion(ui->mCbInversion->isChecked());
    return enumere;
}

void WidgetCritereEnum::setCritere(const CritereRecherche &critere)
{
    const auto *enumere = dynamic_cast<const CritereEnum *>(&critere);
    if (!enumere)
        return;
    ui->mListWidget->clear();
    // A set: a list walk per value would be quadratic on long enumerations.
    const QStringList activeesListe = enumere->activatedValues();
    const QSet<QString> activees(activeesListe.cbegin(), activeesListe.cend());
    const QStringList valeurs = enumere->availableValues();
    for (const QString &valeur : valeurs) {
        // Made whole before it joins the list: each change to a line already
        // in the list has the view look for it, which would be quadratic too.
        auto *item = new QListWidgetItem(enumere->libelle(valeur));
        item->setData(RoleValeur, valeur);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(activees.contains(valeur) ? Qt::Checked : Qt::Unchecked);
        ui->mListWidget->addItem(item);
    }
    ui->mCbInversion->setChecked(enumere->getInversion());
}

void WidgetCritereEnum::changeEvent(QEvent *event)
{
    InterfaceDefinitionCritere::changeEvent(event);
    // The registry's prototype has no form.
    if (event->type() != QEvent::LanguageChange || !ui)
        return;
    ui->retranslateUi(this);
    traduireLibelles();
}

void WidgetCritereEnum::traduireLibelles()
{
    // The labels are the core criterion's: one made for the field gives them.
    const std::unique_ptr<CritereRecherche> modele(descripteur().critereRecherche());
    const auto *enumere = dynamic_cast<const CritereEnum *>(modele.get());
    if (!enumere)
        return;
    for (int ligne = 0; ligne < ui->mListWidget->count(); ++ligne) {
        QListWidgetItem *item = ui->mListWidget->item(ligne);
        item->setText(enumere->libelle(item->data(RoleValeur).toString()));
    }
}
