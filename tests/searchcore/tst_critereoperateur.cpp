#include <QtTest/QTest>

class Tstcritereoperateur : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Tstcritereoperateur)
#include "tst_critereoperateur.moc"
