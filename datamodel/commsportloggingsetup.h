/*
 * Four logging switches, one for each port. One class serves both directions, which are told apart
 * only by the object name the parent gives.
 */
#ifndef COMMSPORTLOGGINGSETUP_H
#define COMMSPORTLOGGINGSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// Per port, whether its received (or sent) sentences are logged; 0 logs.
class CommsPortLoggingSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Nmea1)
    DATA_PROPERTY(int, Nmea2)
    DATA_PROPERTY(int, Nmea3)
    DATA_PROPERTY(int, NmeaUdp)
    Q_CLASSINFO("Nmea1", "type=enum name=Nmea1 nameToDisplay=NMEA_1_Logging enumList=ON;off")
    Q_CLASSINFO("Nmea2", "type=enum name=Nmea2 nameToDisplay=NMEA_2_Logging enumList=ON;off")
    Q_CLASSINFO("Nmea3", "type=enum name=Nmea3 nameToDisplay=NMEA_3_Logging enumList=ON;off")
    Q_CLASSINFO("NmeaUdp", "type=enum name=NmeaUdp nameToDisplay=NMEA_UDP_Logging enumList=ON;off")

public:
    // Has no defaults. CommsLoggingSetup's DATA_CHILD builds it twice, named InputLoggingSetup and
    // OutputLoggingSetup, and each copy is zero-initialised.
    CommsPortLoggingSetup(QObject *parent, const QString &name);
};

#endif // COMMSPORTLOGGINGSETUP_H
