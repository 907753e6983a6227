/*
 * The demo store's constructor, which hands the store to NmeaMessage::initializeProperties.
 */
#include "demohandlerobjects.h"

#include "nmea/nmeamessage.h"

DemoNavigationStore::DemoNavigationStore()
{
    NmeaMessage::initializeProperties(this);
}
