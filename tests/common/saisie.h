#ifndef VUDIDURODOZUR_TESTS_SAISIE_H
#define VUDIDURODOZUR_TESTS_SAISIE_H

#include <QtCore/QString>

class QAbstractButton;
class QAction;
class QToolButton;
class QWidget;

/**
 * What a user does with the keyboard and the mouse, for the widget tests.
 */

/// Types @p texte into @p cible key by key. A line break comes as Return;
/// characters beyond ASCII come as text only, as an input method would give
/// them (QTest::keyClicks() only knows ASCII).
void taper(QWidget *cible, const QString &texte);

/// Clicks @p bouton, a check box or a radio button, near its indicator: one
/// stretched by its row, or without text, takes clicks there only.
void cliquerIndicateur(QAbstractButton *bouton);

/// The action of the toolbar under @p racine that reads @p texte; null when there is none.
QAction *actionDeBarre(const QWidget *racine, const QString &texte);

/// The button of the toolbar under @p racine whose action reads @p texte,
/// for a test to click as a user does; null when there is none.
QToolButton *boutonDeBarre(const QWidget *racine, const QString &texte);

#endif
