#include <QtTest/QTest>

class TstDialogSelectionRecherche : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TstDialogSelectionRecherche)
#include "tst_dialogselectionrecherche.moc"
