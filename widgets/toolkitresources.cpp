/*
 * Registers the toolkit resource file once, however often this is called.
 */
#include "widgets/toolkitresources.h"

#include <QtGlobal>

void initToolkitResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(toolkit);
        return true;
    }();
    Q_UNUSED(registered)
}
