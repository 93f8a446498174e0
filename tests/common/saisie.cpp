/*
 * Simulates a user's keyboard and mouse for widget tests: typing text key by key, clicking near a
 * check indicator, and finding a toolbar action or its button by text. boutonDeBarre relies on
 * actionDeBarre and looks in the same toolbar, the first one findChild finds under the root.
 */
#include "saisie.h"

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

void taper(QWidget *cible, const QString &texte)
{
    for (const QChar c : texte) {
        // ASCII goes through keyClick with a char, from which QTest derives the key code; any
        // other character is sent as text alone with Qt::Key_unknown.
        if (c == QLatin1Char('\n'))
            QTest::keyClick(cible, Qt::Key_Return);
        else if (c.unicode() < 0x80)
            QTest::keyClick(cible, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, cible, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void cliquerIndicateur(QAbstractButton *bouton)
{
    // Eight pixels from the left edge lands on the indicator whatever the button's width; the
    // height is halved to hit its middle row.
    QTest::mouseClick(bouton, Qt::LeftButton, Qt::NoModifier, QPoint(8, bouton->height() / 2));
}

QAction *actionDeBarre(const QWidget *racine, const QString &texte)
{
    const auto *barre = racine->findChild<QToolBar *>();
    if (!barre)
        return nullptr;
    const QList<QAction *> actions = barre->actions();
    for (QAction *action : actions) {
        if (action->text() == texte)
            return action;
    }
    return nullptr;
}

QToolButton *boutonDeBarre(const QWidget *racine, const QString &texte)
{
    QAction *action = actionDeBarre(racine, texte);
    return action ? qobject_cast<QToolButton *>(racine->findChild<QToolBar *>()->widgetForAction(action))
                  : nullptr;
}
