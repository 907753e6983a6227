/*
 * Declares a setup object of eleven int properties. Each property has a class-info string that
 * gives its kind: enumerations list their item names in index order, and values carry a validator
 * range and sometimes a default. Only Mark has a hand-written setter; the rest come from
 * DATA_PROPERTY. Both counters allow 0 to 2147483647, the whole non-negative int range, and
 * PollingTest allows 0 to 20000 with a default of 0. ESSetup writes 0 to both counters,
 * TimeReceived and AutoTvgDialog at every start, whatever the file held.
 */
#ifndef ESOTHERSETTINGS_H
#define ESOTHERSETTINGS_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// Momentary commands, test states and counters: the manual mark, the
// automatic TVG dialog, the polling and NMEA loop tests with the port states,
// and the counters of received times and connected desktop displays.
class ESOtherSettings : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY_OWN_SETTER(int, Mark)
    DATA_PROPERTY(int, AutoTvgDialog)
    DATA_PROPERTY(int, PollingTest)
    DATA_PROPERTY(int, NMEALoopTest)
    DATA_PROPERTY(int, NmeaPort1Status)
    DATA_PROPERTY(int, NmeaPort2Status)
    DATA_PROPERTY(int, NmeaPort3Status)
    DATA_PROPERTY(int, TransceiverPortStatus)
    DATA_PROPERTY(int, DateTimeReceivedCounter)
    DATA_PROPERTY(int, TimeReceived)
    DATA_PROPERTY(int, VGR100WindowsConnectedCounter)
    Q_CLASSINFO("Mark", "type=enum name=Mark enumList=Mark;Mark bidirectionalChange=false")
    Q_CLASSINFO("AutoTvgDialog",
        "type=enum name=AutoTvgDialog nameToDisplay=Auto_Tvg_Dialog enumList=Closed;Opened")
    Q_CLASSINFO("PollingTest",
        "type=value isNumeric=true name=PollingTest validator=int;0;20000 defaultValue=0")
    Q_CLASSINFO("NMEALoopTest",
        "type=enum name=NMEALoopTest nameToDisplay=NMEA_Loop_Test enumList=Start;Running")
    Q_CLASSINFO("NmeaPort1Status",
        "type=enum name=NmeaPort1Status nameToDisplay=NMEA_Port_1 "
        "enumList=Not_Tested;Ok;Error")
    Q_CLASSINFO("NmeaPort2Status",
        "type=enum name=NmeaPort2Status nameToDisplay=NMEA_Port_2 "
        "enumList=Not_Tested;Ok;Error")
    Q_CLASSINFO("NmeaPort3Status",
        "type=enum name=NmeaPort3Status nameToDisplay=NMEA_Port_3 "
        "enumList=Not_Tested;Ok;Error")
    Q_CLASSINFO("TransceiverPortStatus",
        "type=enum name=TransceiverPortStatus nameToDisplay=Transceiver_Port "
        "enumList=Not_Tested;Ok;Error")
    Q_CLASSINFO("DateTimeReceivedCounter",
        "type=value name=DateTimeReceivedCounter nameToDisplay=Date_Time_Received_Counter "
        "defaultValue=0 validator=int;0;2147483647")
    Q_CLASSINFO(
        "TimeReceived", "type=enum name=TimeReceived nameToDisplay=Time_Received enumList=No;Yes")
    Q_CLASSINFO("VGR100WindowsConnectedCounter",
        "type=value name=VGR100WindowsConnectedCounter "
        "nameToDisplay=VGR100WindowsConnectedCounter defaultValue=0 "
        "validator=int;0;2147483647")

public:
    // The default name matches the object name paired with Mark in ESRuntime's setup information
    // lists ("Mark,OtherSettings"), so keep the two in step.
    explicit ESOtherSettings(
        QObject *parent = nullptr, const QString &name = QStringLiteral("OtherSettings"));
};

#endif // ESOTHERSETTINGS_H
