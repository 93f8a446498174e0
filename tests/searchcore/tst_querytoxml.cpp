#include <QtTest/QTest>

class Tstquerytoxml : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Tstquerytoxml)
#include "tst_querytoxml.moc"
