#include <QtTest/QTest>

class Tstquerystreamreader : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Tstquerystreamreader)
#include "tst_querystreamreader.moc"
