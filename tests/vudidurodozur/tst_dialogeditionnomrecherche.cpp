#include <QtTest/QTest>

class TstDialogEditionNomRecherche : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TstDialogEditionNomRecherche)
#include "tst_dialogeditionnomrecherche.moc"
