#ifndef ESCOMMUNICATIONINFORMATION_H
#define ESCOMMUNICATIONINFORMATION_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The state of the communication monitor, shared with the junction box:
// which port is watched (numbered as the sentence ports), in which direction
// and form, the text seen there, and the text collected from the display
// unit's own serial input. Its records are headed "Type_SetupCommsInfo".
class ESCommunicationInformation : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, CommsInfoOn)
    DATA_PROPERTY(int, ChannelNumber)
    DATA_PROPERTY(int, DataDirection)
    DATA_PROPERTY(int, DataFormat)
    DATA_PROPERTY(QString, CommsData)
    DATA_PROPERTY(int, AuxStates)
    DATA_PROPERTY(QString, CuPortsIn)
    DATA_PROPERTY(QString, CuPort1Out)
    DATA_PROPERTY(QString, CuPort3Out)
    Q_CLASSINFO("CommsInfoOn", "type=runtime name=CommsInfoOn")
    Q_CLASSINFO("ChannelNumber", "type=runtime name=ChannelNumber defaultValue=0")
    Q_CLASSINFO("DataDirection", "type=runtime name=DataDirection defaultValue=0")
    Q_CLASSINFO("DataFormat", "type=runtime name=DataFormat defaultValue=0")
    Q_CLASSINFO("CommsData", "type=runtime name=CommsData")
    Q_CLASSINFO("AuxStates", "type=runtime name=AuxStates defaultValue=0")
    Q_CLASSINFO("CuPortsIn", "type=runtime name=CuPortsIn")
    Q_CLASSINFO("CuPort1Out", "type=runtime name=CuPort1Out")
    Q_CLASSINFO("CuPort3Out", "type=runtime name=CuPort3Out")

public:
    // The name is spelt so on the wire: the junction box addresses the
    // object by it.
    explicit ESCommunicationInformation(QObject *parent = nullptr,
        const QString &name = QStringLiteral("ComminicationInformation"));
};

#endif // ESCOMMUNICATIONINFORMATION_H
