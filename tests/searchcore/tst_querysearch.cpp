#include <QtTest/QTest>

class Tstquerysearch : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(Tstquerysearch)
#include "tst_querysearch.moc"
