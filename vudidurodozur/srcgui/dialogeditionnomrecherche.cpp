/*
 * Asks for a search's name and description and gives both back as typed. Ok closes the dialog only
 * when the name is not empty.
 */
#include <vudidurodozur/dialogeditionnomrecherche.h>

#include "ui_dialogeditionnomrecherche.h"

#include <QtWidgets/QMessageBox>

DialogEditionNomRecherche::DialogEditionNomRecherche(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::DialogEditionNomRecherche)
{
    ui->setupUi(this);
}

DialogEditionNomRecherche::~DialogEditionNomRecherche()
{
    delete ui;
}

void DialogEditionNomRecherche::setData(const QString &nom, const QString &description)
{
    ui->mLeLibelleRecherche->setText(nom);
    // Plain text, so markup in the description is shown literally.
    ui->mTeDescriptionRecherche->setPlainText(description);
}

QString DialogEditionNomRecherche::nomRequete() const
{
    return ui->mLeLibelleRecherche->text();
}

QString DialogEditionNomRecherche::descriptionRequete() const
{
    return ui->mTeDescriptionRecherche->toPlainText();
}

void DialogEditionNomRecherche::accept()
{
    // isEmpty() does not trim, so a name made only of spaces passes.
    if (ui->mLeLibelleRecherche->text().isEmpty()) {
        QMessageBox::information(this, tr("Saisie du libellé de la recherche"),
                                 //: Historical spelling ("recherhce") kept on purpose; translate normally.
                                 tr("Il faut fournir un libellé pour la recherhce"), QMessageBox::Ok);
        // QDialog::accept() is not called, so the dialog stays open for the user to type a name.
        return;
    }
    QDialog::accept();
}
