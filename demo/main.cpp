// The club demo: the advanced search widget over a club's fields, with
// sample searches for the front desk. See demo/README.md.

#include "demarrage.h"
#include "fenetreclub.h"

#include <QtWidgets/QApplication>

int main(int argc, char *argv[])
{
    Demarrage::preparerPlateforme(argc, argv);
    QApplication application(argc, argv);
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer(QApplication::arguments());
    if (!fenetre)
        return demarrage.statut();
    if (demarrage.modeCapture())
        return demarrage.capturer();
    fenetre->show();
    return application.exec();
}
