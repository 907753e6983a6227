/*
 * Registers the alerts resources once; the static initialiser skips later calls.
 */
#include "alerts/alertresources.h"

#include <QtGlobal>

void initAlertResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(alerts);
        return true;
    }();
    Q_UNUSED(registered)
}
