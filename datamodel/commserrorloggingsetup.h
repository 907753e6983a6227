/*
 * Six logging switches, one for each input error source. Each is an int that indexes its class
 * info enumList (ON;off). Because DATA_PROPERTY value-initialises its member to 0, a new object
 * logs every kind of error.
 */
#ifndef COMMSERRORLOGGINGSETUP_H
#define COMMSERRORLOGGINGSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// Per kind of input error, whether it is logged; 0 logs.
class CommsErrorLoggingSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Nmea1)
    DATA_PROPERTY(int, Nmea2)
    DATA_PROPERTY(int, Nmea3)
    DATA_PROPERTY(int, NmeaUdp)
    DATA_PROPERTY(int, UdpNmeaDatagram)
    DATA_PROPERTY(int, UdpBinaryDatagram)
    Q_CLASSINFO("Nmea1", "type=enum name=Nmea1 nameToDisplay=NMEA_1_Input_Error enumList=ON;off")
    Q_CLASSINFO("Nmea2", "type=enum name=Nmea2 nameToDisplay=NMEA_2_Input_Error enumList=ON;off")
    Q_CLASSINFO("Nmea3", "type=enum name=Nmea3 nameToDisplay=NMEA_3_Input_Error enumList=ON;off")
    Q_CLASSINFO(
        "NmeaUdp", "type=enum name=NmeaUdp nameToDisplay=NMEA_UDP_Input_Error enumList=ON;off")
    Q_CLASSINFO("UdpNmeaDatagram",
        "type=enum name=UdpNmeaDatagram nameToDisplay=UDP_NMEA_Datagram_Input_Error "
        "enumList=ON;off")
    Q_CLASSINFO("UdpBinaryDatagram",
        "type=enum name=UdpBinaryDatagram nameToDisplay=UDP_Binary_Datagram_Input_Error "
        "enumList=ON;off")

public:
    // Has no default arguments. It is built by CommsLoggingSetup's DATA_CHILD, which passes this
    // object's parent and the object name ErrorLoggingSetup.
    CommsErrorLoggingSetup(QObject *parent, const QString &name);
};

#endif // COMMSERRORLOGGINGSETUP_H
