#include <QtTest/QTest>

class Tstgestionnairechampsrecherches : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Tstgestionnairechampsrecherches)
#include "tst_gestionnairechampsrecherches.moc"
