#include <QtTest/QTest>

class TstWidgetRechercheAvance : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TstWidgetRechercheAvance)
#include "tst_widgetrechercheavance.moc"
