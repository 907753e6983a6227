#include "screens/screenresources.h"

#include <QtGlobal>

void initScreenResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(screens);
        return true;
    }();
    Q_UNUSED(registered)
}
