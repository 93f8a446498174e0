#include <QtTest/QTest>

class Tstquerytolanguage : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Tstquerytolanguage)
#include "tst_querytolanguage.moc"
