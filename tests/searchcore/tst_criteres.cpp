#include <QtTest/QTest>

class Tstcriteres : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Tstcriteres)
#include "tst_criteres.moc"
