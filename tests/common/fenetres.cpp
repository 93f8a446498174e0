/*
 * Checks that a test leaves no new top-level widget and none visible, comparing against the list
 * that noter() took before the tests ran.
 */
#include "fenetres.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

void FenetresDeDepart::noter()
{
    mFenetres = QApplication::topLevelWidgets();
}

void FenetresDeDepart::verifier() const
{
    // Widgets deleted later (deleteLater()) go first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    for (const QWidget *fenetre : fenetres) {
        const QByteArray quoi = QByteArray(fenetre->metaObject()->className()) + ' '
                                + fenetre->objectName().toUtf8();
        // Each offending widget is named by class and object name; QVERIFY2 returns from
        // verifier() at the first failure.
        QVERIFY2(mFenetres.contains(fenetre), QByteArray("left open: " + quoi).constData());
        QVERIFY2(!fenetre->isVisible(), QByteArray("still visible: " + quoi).constData());
    }
}
