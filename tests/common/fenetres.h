#ifndef VUDIDURODOZUR_TESTS_FENETRES_H
#define VUDIDURODOZUR_TESTS_FENETRES_H

#include <QtWidgets/QWidget>

/**
 * The windows a test leaves behind. noter() (in initTestCase()) records the
 * top-level widgets that exist, the registry's prototype editors among
 * them, which are never shown; verifier() (in cleanup()) fails the test,
 * QVERIFY-style, for any other top-level widget still there and for any
 * visible one.
 */
class FenetresDeDepart
{
public:
    void noter();
    void verifier() const;

private:
    QWidgetList mFenetres;
};

#endif
