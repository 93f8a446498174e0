#include <QtTest/QTest>

class Tstopenfileexception : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Tstopenfileexception)
#include "tst_openfileexception.moc"
