/*
 * Registers the screens and systemtiles resource sets through a static initializer that runs only
 * on the first call.
 */
#include "screens/screenresources.h"

#include <QtGlobal>

void initScreenResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(screens);
        Q_INIT_RESOURCE(systemtiles);
        return true;
    }();
    Q_UNUSED(registered)
}
