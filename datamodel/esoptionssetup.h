/*
 * Declares the shared-settings node of general options, with each DATA_PROPERTY paired with a
 * Q_CLASSINFO metadata string. The four setup save, list and restore properties use
 * DATA_PROPERTY_COMPARED. Their text-valued ones carry isNumeric=false and a regex validator, and
 * SetupSave's regex limits its length to 2 to 20 characters. Both speed-of-sound values are ints
 * from 1300 to 1700 m/s with default 1500. The two range switches are enumWithDifferentUnits with
 * parallel meter, feet and fathom lists. The deep-water default 6 lines up with 200 m, 650 ft and
 * 100 fm, and the shallow default 5 with 150 m, 450 ft and 80 fm.
 */
#ifndef ESOPTIONSSETUP_H
#define ESOPTIONSSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// General options of the echo sounder: vessel picture, acoustics, speed of
// sound, saving and restoring junction-box setups by name, display units,
// transceiver identity, power and TVG scales and the automatic functions.
class ESOptionsSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, VesselImage)
    DATA_PROPERTY(int, Acoustics)
    DATA_PROPERTY(int, SpeedOfSound)
    DATA_PROPERTY(int, CurrentSpeedOfSound)
    DATA_PROPERTY(int, SpeedOfSoundValue)
    DATA_PROPERTY_COMPARED(QString, SetupSave)
    DATA_PROPERTY_COMPARED(int, RequestAvailableSetupsList)
    DATA_PROPERTY_COMPARED(QString, AvailableSetupsList)
    DATA_PROPERTY_COMPARED(QString, SetupRestore)
    DATA_PROPERTY(int, ScalesSpeed)
    DATA_PROPERTY(int, ScalesDepth)
    DATA_PROPERTY(QString, TranscieverHardwareVersion)
    DATA_PROPERTY(QString, TranscieverFirmwareVersion)
    DATA_PROPERTY(QString, TranscieverCommunicationProtocolVersion)
    DATA_PROPERTY(QString, TransceiverSerialNumber)
    DATA_PROPERTY(int, PowerAt100Percent)
    DATA_PROPERTY(double, TvgAt100Percent)
    DATA_PROPERTY(int, AutoFunctions)
    DATA_PROPERTY(int, RequestDefaultAutoSensorSettings)
    DATA_PROPERTY(int, SwitchChannelBasedOnDepth)
    DATA_PROPERTY(int, SwitchToDeepWaterTransAtRange)
    DATA_PROPERTY(int, SwitchToShallowWaterTransAtRange)
    DATA_PROPERTY(int, PulseWidthAutoFunction)
    DATA_PROPERTY(int, FrequencyAutoFunction)
    Q_CLASSINFO("VesselImage",
        "type=enum name=VesselImage nameToDisplay=Vessel_Image "
        "enumList=Cruise;Tanker;Offshore;Platform;File+")
    Q_CLASSINFO("Acoustics", "type=enum name=Acoustics enumList=Auto;Chirp;Continuous")
    Q_CLASSINFO("SpeedOfSound",
        "type=enum name=SpeedOfSound nameToDisplay=Speed_Of_Sound "
        "enumList=Fixed;Temp_Adjust;User_Defined;Via_Nmea")
    Q_CLASSINFO("CurrentSpeedOfSound",
        "type=value name=CurrentSpeedOfSound validator=int;1300;1700 unit=m/s "
        "measurement=speed changeable=false defaultValue=1500")
    Q_CLASSINFO("SpeedOfSoundValue",
        "type=value name=SpeedOfSoundValue validator=int;1300;1700 unit=m/s measurement=speed "
        "changeable=false defaultValue=1500")
    Q_CLASSINFO("SetupSave",
        "type=value name=SetupSave nameToDisplay=Setup_Save isNumeric=false defaultValue=_ "
        "validator=regex;[A-z0-9]{2,20}")
    Q_CLASSINFO("RequestAvailableSetupsList",
        "type=enum name=RequestAvailableSetupsList enumList=Ignore;Request")
    Q_CLASSINFO("AvailableSetupsList",
        "type=value name=AvailableSetupsList isNumeric=false defaultValue=_ validator=regex;x")
    Q_CLASSINFO("SetupRestore",
        "type=value name=SetupRestore nameToDisplay=Setup_Restore isNumeric=false "
        "defaultValue=_ validator=regex;x")
    Q_CLASSINFO(
        "ScalesSpeed", "type=enum name=ScalesSpeed nameToDisplay=Scales_Speed enumList=kn;m/s;mi/h")
    Q_CLASSINFO(
        "ScalesDepth", "type=enum name=ScalesDepth nameToDisplay=Scales_Depth enumList=m;ft;fm")
    Q_CLASSINFO("TranscieverHardwareVersion",
        "type=value name=TranscieverHardwareVersion nameToDisplay=Hardware_Version "
        "isNumeric=false defaultValue=Unknown validator=regex;x")
    Q_CLASSINFO("TranscieverFirmwareVersion",
        "type=value name=TranscieverFirmwareVersion nameToDisplay=Firmware_Version "
        "isNumeric=false defaultValue=Unknown validator=regex;x")
    Q_CLASSINFO("TranscieverCommunicationProtocolVersion",
        "type=value name=TranscieverCommunicationProtocolVersion "
        "nameToDisplay=Comm_Protocol_Version isNumeric=false defaultValue=Unknown "
        "validator=regex;x")
    Q_CLASSINFO("TransceiverSerialNumber",
        "type=value name=TransceiverSerialNumber nameToDisplay=Transceiver_Serial "
        "isNumeric=false showStatus=true isLocal=true defaultValue=Unknown validator=regex;x")
    Q_CLASSINFO("PowerAt100Percent",
        "type=value name=PowerAt100Percent validator=int;1;40000 defaultValue=40000")
    Q_CLASSINFO(
        "TvgAt100Percent", "type=value name=TvgAt100Percent validator=int;1;50 defaultValue=20")
    Q_CLASSINFO("AutoFunctions",
        "type=enum name=AutoFunctions nameToDisplay=Auto_Functions showStatus=true "
        "enumList=ON;off defaultValue=0 bidirectionalChange=false")
    Q_CLASSINFO("RequestDefaultAutoSensorSettings",
        "type=enum name=RequestDefaultAutoSensorSettings "
        "nameToDisplay=Request_Default_Auto_Sensor_Settings showStatus=false "
        "enumList=Ignore;Request defaultValue=0 bidirectionalChange=false")
    Q_CLASSINFO("SwitchChannelBasedOnDepth",
        "type=enum name=SwitchChannelBasedOnDepth nameToDisplay=Switch_Channel_Based_On_Depth "
        "showStatus=true enumList=ON;off defaultValue=1 bidirectionalChange=false")
    Q_CLASSINFO("SwitchToDeepWaterTransAtRange",
        "type=enumWithDifferentUnits name=SwitchToDeepWaterTransAtRange "
        "nameToDisplay=Switch_to_Deep_Water_Transducer_at_Range unit=m measurement=depth "
        "changeable=true enumList=5;10;20;50;100;150;200;250;300;350;400;450;500 "
        "enumListMeters=5;10;20;50;100;150;200;250;300;350;400;450;500 "
        "enumListFeet=15;30;60;150;300;450;650;800;950;1150;1300;1450;1600 "
        "enumListFathoms=2;5;10;25;50;80;100;130;160;190;210;240;270 defaultValue=6 "
        "isProtected=true")
    Q_CLASSINFO("SwitchToShallowWaterTransAtRange",
        "type=enumWithDifferentUnits name=SwitchToShallowWaterTransAtRange "
        "nameToDisplay=Switch_to_Shallow_Water_Transducer_at_Range unit=m measurement=depth "
        "changeable=true enumList=5;10;20;50;100;150;200;250;300;350;400;450;500 "
        "enumListMeters=5;10;20;50;100;150;200;250;300;350;400;450;500 "
        "enumListFeet=15;30;60;150;300;450;650;800;950;1150;1300;1450;1600 "
        "enumListFathoms=2;5;10;25;50;80;100;130;160;190;210;240;270 defaultValue=5 "
        "isProtected=true")
    Q_CLASSINFO("PulseWidthAutoFunction",
        "type=enum name=PulseWidthAutoFunction nameToDisplay=Pulse_Width_Auto_Function "
        "showStatus=true enumList=ON;off defaultValue=0")
    Q_CLASSINFO("FrequencyAutoFunction",
        "type=enum name=FrequencyAutoFunction nameToDisplay=Frequency_Auto_Function "
        "showStatus=true enumList=ON;off defaultValue=0")

public:
    // The default object name is "OptionsSetup". The constructor queues
    // resetDefaultAutoSensorRequest on this object's own change signal. A write of 1 therefore
    // triggers one queued reset to 0, and that reset's emit queues a second call with 0, which
    // returns without change, so the cycle ends there. Any value other than 1, such as 0, is left
    // untouched.
    explicit ESOptionsSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("OptionsSetup"));

private:
    // Runs queued after a write of RequestDefaultAutoSensorSettings: a
    // request stays visible as 1 to every direct listener of the write and
    // returns to "Ignore" when the event loop next runs.
    void resetDefaultAutoSensorRequest(int value);
};

#endif // ESOPTIONSSETUP_H
