#include <QtTest/QTest>

class TstDialogEditFieldDescriptor : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TstDialogEditFieldDescriptor)
#include "tst_dialogeditfielddescriptor.moc"
