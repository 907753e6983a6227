/*
 * Declares the test-page properties with the metadata each carries: its kind, display name,
 * choices, default index or value, and validator range. For an enumeration, the stored int is a
 * position in its list, and the lists differ in order. In the ON;off lists 0 means ON, so
 * SensorMute's default 1 is off and LoggingToDisk's default 0 is ON. In the off;ON mirror lists 0
 * means off. In PingingMultiplexed's Yes;No list, the default 1 means No. SensorMute alone has a
 * hand-written setter, which re-announces both channels' pinging states; BitShift's list repeats
 * its positions, so its default index 7 is the value 7.
 */
#ifndef ESTESTSCREENSETUP_H
#define ESTESTSCREENSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The test page: transceiver restarts and counters, test depth limits,
// pinging control, the mirrors of the serial inputs to the outputs and the
// mute of the transceiver.
class ESTestScreenSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, RestartTransceiver)
    DATA_PROPERTY(int, TransceiverRebootCounter)
    DATA_PROPERTY(int, ResetCounter)
    DATA_PROPERTY(QString, CounterResetDateTime)
    DATA_PROPERTY(QString, TransceiverRebootDateTime)
    DATA_PROPERTY(double, HoursSinceCounterReset)
    DATA_PROPERTY(double, HoursSinceTransceiverReboot)
    DATA_PROPERTY(int, UpdateTransceiverRebootInfo)
    DATA_PROPERTY(int, SensorChannelNumber)
    DATA_PROPERTY(int, ActivePageOnScreen)
    DATA_PROPERTY(int, ChangePageOnScreen)
    DATA_PROPERTY(int, ChangePicSpeedOnScreen)
    DATA_PROPERTY(double, TestDepthLimitH)
    DATA_PROPERTY(double, TestDepthLimitL)
    DATA_PROPERTY(int, LedDepthIndication)
    DATA_PROPERTY(int, LoadTestSettings)
    DATA_PROPERTY(int, ScopeScreenOpen)
    DATA_PROPERTY(int, Nmea1MirrorToOutput)
    DATA_PROPERTY(int, Nmea2MirrorToOutput)
    DATA_PROPERTY(int, Nmea3MirrorToOutput)
    DATA_PROPERTY(int, LoggingToDisk)
    DATA_PROPERTY(int, BitShift)
    DATA_PROPERTY(int, PingingSequence)
    DATA_PROPERTY(int, PingingMultiplexed)
    DATA_PROPERTY(int, PingingUsingWaitState)
    DATA_PROPERTY(int, UseSensorMutedAlert)
    DATA_PROPERTY_OWN_SETTER(int, SensorMute)
    DATA_PROPERTY(int, Ch1PingingOn)
    DATA_PROPERTY(int, Ch1PingingOnBeforeStandby)
    DATA_PROPERTY(int, Ch2PingingOn)
    DATA_PROPERTY(int, Ch2PingingOnBeforeStandby)
    DATA_PROPERTY(int, Ch1SinglePing)
    DATA_PROPERTY(int, Ch2SinglePing)
    DATA_PROPERTY(int, PingingFrequency)
    DATA_PROPERTY(int, PingDelay)
    Q_CLASSINFO(
        "RestartTransceiver", "type=enum name=RestartTransceiver enumList=Restart defaultValue=0")
    Q_CLASSINFO("TransceiverRebootCounter",
        "type=value name=TransceiverRebootCounter defaultValue=0 validator=int;0;9999 "
        "measurement=other")
    Q_CLASSINFO("ResetCounter", "type=enum name=ResetCounter enumList=Reset defaultValue=0")
    Q_CLASSINFO("CounterResetDateTime",
        "type=value name=CounterResetDateTime "
        "validator=regex;\\b((((([0-1]?\\d)|(2[0-8]))-((0?\\d)|(1[0-2])))|(29\\-((0?[1,3-9])|(1[0-"
        "2])))|(30-((0?[1,3-9])|(1[0-2])))|(31-((0?[13578])|(1[0-2]))))-((19\\d{2})|([2-9]\\d{3}))|"
        "(29\\-0?2-(((([2468][048])|([3579][26]))00)|(((19)|([2-9]\\d))(([2468]0)|([02468][48])|(["
        "13579][26]))))))[\\-](([01]?\\d)|(2[0-3]))(-[0-5]?\\d){1}\\b "
        "isNumeric=false defaultValue=01-01-2015-00-00")
    Q_CLASSINFO("TransceiverRebootDateTime",
        "type=value name=TransceiverRebootDateTime "
        "validator=regex;\\b((((([0-1]?\\d)|(2[0-8]))-((0?\\d)|(1[0-2])))|(29\\-((0?[1,3-9])|(1[0-"
        "2])))|(30-((0?[1,3-9])|(1[0-2])))|(31-((0?[13578])|(1[0-2]))))-((19\\d{2})|([2-9]\\d{3}))|"
        "(29\\-0?2-(((([2468][048])|([3579][26]))00)|(((19)|([2-9]\\d))(([2468]0)|([02468][48])|(["
        "13579][26]))))))[\\-](([01]?\\d)|(2[0-3]))(-[0-5]?\\d){1}\\b "
        "isNumeric=false defaultValue=01-01-2015-00-00")
    Q_CLASSINFO("HoursSinceCounterReset",
        "type=value name=HoursSinceCounterReset validator=float;0.0;9999.0 unit=h "
        "defaultValue=-1.0 measurement=other")
    Q_CLASSINFO("HoursSinceTransceiverReboot",
        "type=value name=HoursSinceTransceiverReboot validator=float;0.0;9999.0 unit=h "
        "defaultValue=-1.0 measurement=other")
    Q_CLASSINFO("UpdateTransceiverRebootInfo",
        "type=enum name=UpdateTransceiverRebootInfo enumList=Update defaultValue=0")
    Q_CLASSINFO("SensorChannelNumber",
        "type=enum name=SensorChannelNumber nameToDisplay=Current_Channel showStatus=true "
        "enumList=Channel_1;Channel_2 defaultValue=0")
    Q_CLASSINFO("ActivePageOnScreen",
        "type=enum name=ActivePageOnScreen nameToDisplay=Active_Page_On_Screen "
        "showStatus=true enumList=A;B;C defaultValue=0")
    Q_CLASSINFO("ChangePageOnScreen",
        "type=enum name=ChangePageOnScreen nameToDisplay=Change_Page_On_Screen "
        "showStatus=true enumList=Left;Right defaultValue=0")
    Q_CLASSINFO("ChangePicSpeedOnScreen",
        "type=enum name=ChangePicSpeedOnScreen nameToDisplay=Change_PicSpeed_On_Screen "
        "showStatus=true enumList=Down;Up defaultValue=0 isLocal=true")
    Q_CLASSINFO("TestDepthLimitH",
        "type=value name=TestDepthLimitH validator=float;0.0;500.0 unit=m measurement=depth "
        "changeable=true defaultValue=205.0")
    Q_CLASSINFO("TestDepthLimitL",
        "type=value name=TestDepthLimitL validator=float;0.0;500.0 unit=m measurement=depth "
        "changeable=true defaultValue=195.0")
    Q_CLASSINFO("LedDepthIndication",
        "type=enum name=LedDepthIndication nameToDisplay=Led_Depth_Indication showStatus=true "
        "enumList=off;ON defaultValue=0")
    Q_CLASSINFO("LoadTestSettings",
        "type=enum name=LoadTestSettings nameToDisplay=Load_Test_Settings showStatus=true "
        "enumList=Load;Loading defaultValue=0")
    Q_CLASSINFO("ScopeScreenOpen",
        "type=enum name=ScopeScreenOpen nameToDisplay=Scope_Screen_Open showStatus=false "
        "enumList=off;ON defaultValue=0")
    Q_CLASSINFO("Nmea1MirrorToOutput",
        "type=enum name=Nmea1MirrorToOutput nameToDisplay=NMEA1_Mirror showStatus=true "
        "enumList=off;ON defaultValue=0")
    Q_CLASSINFO("Nmea2MirrorToOutput",
        "type=enum name=Nmea2MirrorToOutput nameToDisplay=NMEA2_Mirror showStatus=true "
        "enumList=off;ON defaultValue=0")
    Q_CLASSINFO("Nmea3MirrorToOutput",
        "type=enum name=Nmea3MirrorToOutput nameToDisplay=NMEA3_Mirror showStatus=true "
        "enumList=off;ON defaultValue=0")
    Q_CLASSINFO("LoggingToDisk",
        "type=enum name=LoggingToDisk nameToDisplay=Logging_To_Disk enumList=ON;off "
        "defaultValue=0")
    Q_CLASSINFO("BitShift",
        "type=enum name=BitShift nameToDisplay=Bit_Shift "
        "enumList=0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15 defaultValue=7")
    Q_CLASSINFO("PingingSequence",
        "type=enum name=PingingSequence nameToDisplay=Pinging_Sequence "
        "enumList=Continous;Single_ping defaultValue=0")
    Q_CLASSINFO("PingingMultiplexed",
        "type=enum name=PingingMultiplexed nameToDisplay=Pinging_Multiplexed enumList=Yes;No "
        "defaultValue=1")
    Q_CLASSINFO("PingingUsingWaitState",
        "type=enum name=PingingUsingWaitState nameToDisplay=Using_Wait_State enumList=Yes;No "
        "defaultValue=1")
    Q_CLASSINFO("UseSensorMutedAlert",
        "type=enum name=UseSensorMutedAlert nameToDisplay=Use_Sensor_Muted_Alert "
        "enumList=Yes;No defaultValue=0")
    Q_CLASSINFO("SensorMute",
        "type=enum name=SensorMute nameToDisplay=Sensor_Mute enumList=ON;off defaultValue=1")
    Q_CLASSINFO("Ch1PingingOn",
        "type=enum name=Ch1PingingOn nameToDisplay=Ch1_pinging enumList=ON;off defaultValue=0")
    Q_CLASSINFO("Ch1PingingOnBeforeStandby",
        "type=enum name=Ch1PingingOnBeforeStandby nameToDisplay=Ch1_Pinging_Before_Standby "
        "enumList=ON;off defaultValue=0")
    Q_CLASSINFO("Ch2PingingOn",
        "type=enum name=Ch2PingingOn nameToDisplay=Ch2_pinging enumList=ON;off defaultValue=0")
    Q_CLASSINFO("Ch2PingingOnBeforeStandby",
        "type=enum name=Ch2PingingOnBeforeStandby nameToDisplay=Ch2_Pinging_Before_Standby "
        "enumList=ON;off defaultValue=0")
    Q_CLASSINFO("Ch1SinglePing",
        "type=enum name=Ch1SinglePing nameToDisplay=Ch1_single_ping enumList=Ping!;Pinging... "
        "defaultValue=0")
    Q_CLASSINFO("Ch2SinglePing",
        "type=enum name=Ch2SinglePing nameToDisplay=Ch2_single_ping enumList=Ping!;Pinging... "
        "defaultValue=0")
    Q_CLASSINFO("PingingFrequency",
        "type=enum name=PingingFrequency nameToDisplay=Pinging_Frequency enumList=Auto;Manual "
        "defaultValue=0")
    Q_CLASSINFO("PingDelay",
        "type=value name=PingDelay nameToDisplay=Ping_Delay showStatus=true measurement=other "
        "validator=int;200;10000 defaultValue=1000")

public:
    // Beyond the base constructor, sets the three NMEA mirror indexes to 0, which their off;ON
    // lists show as off, each time the object is built.
    explicit ESTestScreenSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("TestScreenSetup"));
};

#endif // ESTESTSCREENSETUP_H
