#ifndef ESCOMMUNICATIONSSETUP_H
#define ESCOMMUNICATIONSSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/esportsetup.h"
#include "datamodel/port.h"
#include "datamodel/setupserializableclass.h"

// The settings of every sentence port: the three serial ports, the network
// and the display unit's own three serial ports.
class ESCommunicationsSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_CHILD(ESPortSetup, NmeaPort1Setup)
    DATA_CHILD(ESPortSetup, NmeaPort2Setup)
    DATA_CHILD(ESPortSetup, NmeaPort3Setup)
    DATA_CHILD(ESPortSetup, UdpPortSetup)
    DATA_CHILD(ESPortSetup, AdditionalNmeaPort1Setup)
    DATA_CHILD(ESPortSetup, AdditionalNmeaPort2Setup)
    DATA_CHILD(ESPortSetup, AdditionalNmeaPort3Setup)

public:
    explicit ESCommunicationsSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("CommunicationsSetup"));

    void onDefaultValuesSet() override;

    // The settings object of a port, or null for a value outside the ports.
    ESPortSetup *portSetup(Port port) const;
};

#endif // ESCOMMUNICATIONSSETUP_H
