/*
 * Constructs a page setup and passes the echo colour on between pages.
 */
#include "datamodel/esruntimescreensetup.h"

ESRuntimeScreenSetup::ESRuntimeScreenSetup(QObject *parent, const QString &name)
    : LocalSerializableClass(parent, name)
{ }

void ESRuntimeScreenSetup::followEchoColour(int colour)
{
    if (EchoColour() == colour)
        return;
    setEchoColour(colour);
    // Saved only when the colour really changed, so each page writes its file once.
    saveToFile();
}
