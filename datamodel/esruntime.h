#ifndef ESRUNTIME_H
#define ESRUNTIME_H

#include "datamodel/dataproperties.h"
#include "datamodel/runtimeserializableclass.h"

#include <QString>

// The live picture of the system: depths, position, speeds, time and supply
// voltages, shown on the screens and exchanged with the junction box. The
// properties are in the order of the runtime record. After the property
// entries come the lists that tell the setup information panel of each
// runtime page layout which settings it shows ("property,object" pairs,
// "TransducerSetup1_|_TransducerSetup2" naming both transducers) and the
// labels it shows for them.
class ESRuntime : public RuntimeSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(double, DepthSurface)
    DATA_PROPERTY(double, DepthKeel)
    DATA_PROPERTY(double, DepthTransducer)
    DATA_PROPERTY(double, DepthSurfaceCh1)
    DATA_PROPERTY(double, DepthKeelCh1)
    DATA_PROPERTY(double, DepthTransducerCh1)
    DATA_PROPERTY(double, DepthSurfaceCh2)
    DATA_PROPERTY(double, DepthKeelCh2)
    DATA_PROPERTY(double, DepthTransducerCh2)
    DATA_PROPERTY(QString, LatitudeDegreesSigned)
    DATA_PROPERTY(QString, LongitudeDegreesSigned)
    DATA_PROPERTY(double, SpeedGPS)
    DATA_PROPERTY(double, SpeedSOGLog)
    DATA_PROPERTY(double, SpeedSTWLog)
    DATA_PROPERTY(double, Heading)
    DATA_PROPERTY(double, ROT)
    DATA_PROPERTY(double, LOGDepth)
    DATA_PROPERTY(QString, UtcDateTime)
    DATA_PROPERTY(int, UtcToLocalDateTimeSecsOffset)
    DATA_PROPERTY(double, Cu24V)
    DATA_PROPERTY(double, Cu5V)
    DATA_PROPERTY(double, Cu3V3)
    DATA_PROPERTY(double, Jb24V)
    DATA_PROPERTY(double, Jb5V)
    DATA_PROPERTY(double, Jb3V3)
    DATA_PROPERTY(double, Transceiver5V)
    DATA_PROPERTY(double, TransceiverPowerSupply)
    DATA_PROPERTY(double, Transceiver30V)
    DATA_PROPERTY(double, TransceiverDCTransmit)
    Q_CLASSINFO("DepthSurface",
        "type=runtime name=DepthSurface nameToDisplay=DPTH_Blw_Surface unit=m measurement=depth "
        "changeable=true")
    Q_CLASSINFO("DepthKeel",
        "type=runtime name=DepthKeel nameToDisplay=DPTH_Blw_Keel unit=m measurement=depth "
        "changeable=true")
    Q_CLASSINFO("DepthTransducer",
        "type=runtime name=DepthTransducer nameToDisplay=DPTH_Blw_Trans unit=m measurement=depth "
        "changeable=true")
    Q_CLASSINFO("DepthSurfaceCh1",
        "type=runtime name=DepthSurfaceCh1 nameToDisplay=DPTH_Blw_Surface unit=m "
        "measurement=depth changeable=true shownOnSideInfo=false")
    Q_CLASSINFO("DepthKeelCh1",
        "type=runtime name=DepthKeelCh1 nameToDisplay=DPTH_Blw_Keel unit=m measurement=depth "
        "changeable=true shownOnSideInfo=false")
    Q_CLASSINFO("DepthTransducerCh1",
        "type=runtime name=DepthTransducerCh1 nameToDisplay=DPTH_Blw_Trans unit=m "
        "measurement=depth changeable=true shownOnSideInfo=false")
    Q_CLASSINFO("DepthSurfaceCh2",
        "type=runtime name=DepthSurfaceCh2 nameToDisplay=DPTH_Blw_Surface unit=m "
        "measurement=depth changeable=true shownOnSideInfo=false")
    Q_CLASSINFO("DepthKeelCh2",
        "type=runtime name=DepthKeelCh2 nameToDisplay=DPTH_Blw_Keel unit=m measurement=depth "
        "changeable=true shownOnSideInfo=false")
    Q_CLASSINFO("DepthTransducerCh2",
        "type=runtime name=DepthTransducerCh2 nameToDisplay=DPTH_Blw_Trans unit=m "
        "measurement=depth changeable=true shownOnSideInfo=false")
    Q_CLASSINFO("LatitudeDegreesSigned",
        "type=runtime name=LatitudeDegreesSigned nameToDisplay=Latitude_° isNumeric=false "
        "shownOnSideInfo=false")
    Q_CLASSINFO("LongitudeDegreesSigned",
        "type=runtime name=LongitudeDegreesSigned nameToDisplay=Longitude_° isNumeric=false "
        "shownOnSideInfo=false")
    Q_CLASSINFO("SpeedGPS",
        "type=runtime name=SpeedGPS nameToDisplay=SOG_From_GPS unit=kn measurement=speed "
        "changeable=true")
    Q_CLASSINFO("SpeedSOGLog",
        "type=runtime name=SpeedSOGLog nameToDisplay=SOG_From_LOG unit=kn measurement=speed "
        "changeable=true")
    Q_CLASSINFO("SpeedSTWLog",
        "type=runtime name=SpeedSTWLog nameToDisplay=STW_From_LOG unit=kn measurement=speed "
        "changeable=true")
    Q_CLASSINFO("Heading", "type=runtime name=Heading unit=°")
    Q_CLASSINFO("ROT", "type=runtime name=ROT nameToDisplay=ROT_°/min")
    Q_CLASSINFO("LOGDepth",
        "type=runtime name=LOGDepth nameToDisplay=DPTH_From_LOG unit=m measurement=depth "
        "changeable=true")
    Q_CLASSINFO("UtcDateTime",
        "type=runtime name=UtcDateTime nameToDisplay=UtcDateTime isNumeric=false "
        "shownOnSideInfo=false")
    Q_CLASSINFO("UtcToLocalDateTimeSecsOffset",
        "type=runtime name=UtcToLocalDateTimeSecsOffset "
        "nameToDisplay=UtcToLocalDateTimeSecsOffset isNumeric=true shownOnSideInfo=false "
        "defaultValue=0")
    Q_CLASSINFO("Cu24V",
        "type=runtime name=Cu24V nameToDisplay=Display_24V_Measurement unit=V "
        "measurement=other changeable=false shownOnSideInfo=false validator=float;21.0;28")
    Q_CLASSINFO("Cu5V",
        "type=runtime name=Cu5V nameToDisplay=Display_5V_Measurement unit=V measurement=other "
        "changeable=false shownOnSideInfo=false")
    Q_CLASSINFO("Cu3V3",
        "type=runtime name=Cu3V3 nameToDisplay=Display_3V3_Measurement unit=V "
        "measurement=other changeable=false shownOnSideInfo=false")
    Q_CLASSINFO("Jb24V",
        "type=runtime name=Jb24V nameToDisplay=JB_24V_Measurement unit=V measurement=other "
        "changeable=false shownOnSideInfo=false")
    Q_CLASSINFO("Jb5V",
        "type=runtime name=Jb5V nameToDisplay=JB_5V_Measurement unit=V measurement=other "
        "changeable=false shownOnSideInfo=false")
    Q_CLASSINFO("Jb3V3",
        "type=runtime name=Jb3V3 nameToDisplay=JB_3V3_Measurement unit=V measurement=other "
        "changeable=false shownOnSideInfo=false")
    Q_CLASSINFO("Transceiver5V",
        "type=runtime name=Transceiver5V nameToDisplay=Transceiver_5V_Measurement unit=V "
        "measurement=other changeable=false shownOnSideInfo=false")
    Q_CLASSINFO("TransceiverPowerSupply",
        "type=runtime name=TransceiverPowerSupply nameToDisplay=Transceiver_Power_Supply unit=V "
        "measurement=other changeable=false shownOnSideInfo=false")
    Q_CLASSINFO("Transceiver30V",
        "type=runtime name=Transceiver30V nameToDisplay=Transceiver_30V_Measurement unit=V "
        "measurement=other changeable=false shownOnSideInfo=false")
    Q_CLASSINFO("TransceiverDCTransmit",
        "type=runtime name=TransceiverDCTransmit nameToDisplay=Transceiver_Transmitted_DC "
        "unit=V measurement=other changeable=false shownOnSideInfo=false")
    Q_CLASSINFO("SetupInformationA",
        "AlarmShallow,AlertSetup;AlertDeep,AlertSetup;Draft,TransducerSetup1;Mark,OtherSettings;"
        "CombinedGain,TransducerSetup1;TvgPercentage,TransducerSetup1;"
        "PicSpeed,RuntimeScreenSetupA;Range,TransducerSetup1;ShowMarks,RuntimeScreenSetupA;"
        "MarkTypeToShow,RuntimeScreenSetupA;PowerPercentage,TransducerSetup1;"
        "SensorFrequency,TransducerSetup1;AutoFunctions,OptionsSetup;PrintingOnOff,CX40Setup")
    Q_CLASSINFO("SetupInformationToDisplayA",
        "Alarm_Shallow;Alert_Deep;Draft;Mark;Gain;TVG;Pic_Speed;Range;Show_Marks;Mark_Type;"
        "Power;Frequency;Auto_Functions;Printing")
    Q_CLASSINFO("SetupInformationB",
        "AlarmShallow,AlertSetup;AlertDeep,AlertSetup;Draft,TransducerSetup2;Mark,OtherSettings;"
        "CombinedGain,TransducerSetup2;TvgPercentage,TransducerSetup2;"
        "PicSpeed,RuntimeScreenSetupB;Range,TransducerSetup2;ShowMarks,RuntimeScreenSetupB;"
        "MarkTypeToShow,RuntimeScreenSetupB;PowerPercentage,TransducerSetup2;"
        "SensorFrequency,TransducerSetup2;AutoFunctions,OptionsSetup;PrintingOnOff,CX40Setup")
    Q_CLASSINFO("SetupInformationToDisplayB",
        "Alarm_Shallow;Alert_Deep;Draft;Mark;Gain;TVG;Pic_Speed;Range;Show_Marks;Mark_Type;"
        "Power;Frequency;Auto_Functions;Printing")
    Q_CLASSINFO("SetupInformationC",
        "AlarmShallow,AlertSetup;AlertDeep,AlertSetup;"
        "Draft,TransducerSetup1_|_TransducerSetup2;Mark,OtherSettings;"
        "CombinedGain,TransducerSetup1_|_TransducerSetup2;"
        "TvgPercentage,TransducerSetup1_|_TransducerSetup2;PicSpeed,RuntimeScreenSetupC;"
        "Range,TransducerSetup1_|_TransducerSetup2;ShowMarks,RuntimeScreenSetupC;"
        "MarkTypeToShow,RuntimeScreenSetupC;PowerPercentage,TransducerSetup1_|_TransducerSetup2;"
        "SensorFrequency,TransducerSetup1_|_TransducerSetup2;AutoFunctions,OptionsSetup;"
        "PrintingOnOff,CX40Setup")
    Q_CLASSINFO("SetupInformationToDisplayC",
        "Alarm_Shallow;Alert_Deep;Draft;Mark;Gain_Ch1;TVG;Pic_Speed;Range;Show_Marks;Mark_Type;"
        "Power;Frequency;Auto_Functions;Printing")

public:
    // Every value starts invalid and tracked: until a value arrives, every
    // display shows it as missing and a runtime record sends it empty.
    explicit ESRuntime(
        QObject *parent = nullptr, const QString &name = QStringLiteral("ESRuntime"));
};

#endif // ESRUNTIME_H
