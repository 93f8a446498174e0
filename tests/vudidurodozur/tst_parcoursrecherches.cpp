#include <QtTest/QTest>

class TstParcoursRecherches : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TstParcoursRecherches)
#include "tst_parcoursrecherches.moc"
