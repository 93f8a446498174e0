#ifndef VUDIDURODOZUR_INITVUDIDURODOZUR_H
#define VUDIDURODOZUR_INITVUDIDURODOZUR_H

#include <vudidurodozur/vudidurodozur_export.h>

/**
 * The library's initialisation, called once by the host after its
 * QApplication exists: it registers the icon resources (also registered when
 * the library loads, so this is harmless) and creates the search core's
 * default criteria. Later calls do nothing. It does not fill the editor
 * registry: call InterfaceDefinitionCritere::initMesWidgets() too.
 */
class VUDIDURODOZUR_EXPORT InitVudIdurodozur
{
public:
    static void init();

    /// True once init() has run.
    static bool estInitialise();

    InitVudIdurodozur &operator=(const InitVudIdurodozur &);

private:
    static bool sInitialized;
};

#endif
