#ifndef VUDIDURODOZUR_FORMULAIRES_P_H
#define VUDIDURODOZUR_FORMULAIRES_P_H

// Layout helpers shared by the criterion editors' forms. Internal: not installed.

#include <QtWidgets/QWidget>

#include <initializer_list>

namespace Formulaires {

/// Gives @p widgets the width of the widest one, so that what follows them
/// stands in one column from row to row.
inline void egaliserLargeurs(std::initializer_list<QWidget *> widgets)
{
    int largeur = 0;
    for (const QWidget *widget : widgets)
        largeur = qMax(largeur, widget->sizeHint().width());
    for (QWidget *widget : widgets)
        widget->setMinimumWidth(largeur);
}

} // namespace Formulaires

#endif
