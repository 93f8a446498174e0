#include <QtTest/QTest>

class TstStrategieEnregistrementFichier : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TstStrategieEnregistrementFichier)
#include "tst_strategieenregistrementfichier.moc"
