/*
 * Returns the settings child for each sentence port; no port default is adjusted.
 */
#include "datamodel/escommunicationssetup.h"

ESCommunicationsSetup::ESCommunicationsSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }

// Empty, so nothing overrides the port defaults once the metadata defaults are set.
void ESCommunicationsSetup::onDefaultValuesSet() { }

ESPortSetup *ESCommunicationsSetup::portSetup(Port port) const
{
    switch (port) {
    case Serial_1:
        return NmeaPort1Setup();
    case Serial_2:
        return NmeaPort2Setup();
    case Serial_3:
        return NmeaPort3Setup();
    case UDP:
        return UdpPortSetup();
    case Add_Serial_1:
        return AdditionalNmeaPort1Setup();
    case Add_Serial_2:
        return AdditionalNmeaPort2Setup();
    case Add_Serial_3:
        return AdditionalNmeaPort3Setup();
    }
    // Reached only for a value outside the seven listed ports, such as one cast from an int.
    return nullptr;
}
