/*
 * Lets the user choose one of a storage strategy's saved searches. The constructor lists names
 * from the strategy's name-to-id hash in sorted order, with each id stored as the item's data.
 * Every change of selection loads that search only to show its description and then passes it to
 * the manager's release(). query() loads the selected search again and hands it to the caller.
 */
#include <vudidurodozur/dialogselectionrecherche.h>

#include <vudidurodozur/istrategieenregistrement.h>
#include "ui_dialogselectionrecherche.h"

#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>

#include <QtWidgets/QPushButton>

#include <algorithm>

DialogSelectionRecherche::DialogSelectionRecherche(IStrategieEnregistrement &strategie, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogSelectionRecherche)
    , mStrategie(&strategie)
{
    // setupUi() runs before the connection and the listing, which use the form's widgets.
    ui->setupUi(this);
    // Connected first: the first entry listed shows its description at once.
    connect(ui->mCbRecherche, &QComboBox::currentIndexChanged, this,
            &DialogSelectionRecherche::onSelectionRecherche);
    listerRecherches();
}

DialogSelectionRecherche::~DialogSelectionRecherche()
{
    delete ui;
}

void DialogSelectionRecherche::listerRecherches()
{
    ui->mCbRecherche->clear();
    // Names are the keys and ids the values; each id is kept as item data under Qt::UserRole.
    const QHash<QString, QString> recherches = mStrategie->listerRecherches();
    QStringList noms = recherches.keys();
    // Sorted by QString's code-unit order, so uppercase names come before lowercase ones.
    std::sort(noms.begin(), noms.end());
    for (const QString &nom : std::as_const(noms))
        ui->mCbRecherche->addItem(nom, recherches.value(nom));
    // With an empty list there is nothing to load, so Ok cannot be pressed.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ui->mCbRecherche->count() > 0);
}

void DialogSelectionRecherche::onSelectionRecherche()
{
    const QString id = ui->mCbRecherche->currentData(Qt::UserRole).toString();
    // clear() and an empty list leave no item data, so nothing is loaded.
    if (id.isEmpty())
        return;
    QuerySearch *recherche = mStrategie->query(id);
    if (!recherche)
        return;
    ui->mTeDescription->setText(recherche->getDescription());
    // This copy was needed only for its description and goes back to the manager's release(),
    // unlike what query() returns.
    mStrategie->gestionnaire().release(recherche);
}

QuerySearch *DialogSelectionRecherche::query()
{
    // Checked so that an empty combo never asks the strategy for an empty id.
    if (ui->mCbRecherche->currentIndex() < 0)
        return nullptr;
    return mStrategie->query(ui->mCbRecherche->currentData(Qt::UserRole).toString());
}

void DialogSelectionRecherche::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The base is handled first; on a language change the form's texts are translated again.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
