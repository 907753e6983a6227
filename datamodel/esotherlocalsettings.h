/*
 * Declares a local-settings node, with each DATA_PROPERTY paired with a Q_CLASSINFO metadata
 * string. Most entries carry isLocal=true. NMEALoopTest, the three NMEA port results,
 * HistoryShowChannel, ScopeRangeY, NoiseResShowChannel and NoiseResShowFreq do not. The defaults
 * of HistoryRange and HistoryRangeValue agree: HistoryRange's default 6 is the seventh entry, 500
 * m, 1600 ft or 250 fm, and HistoryRangeValue defaults to 500 within its float range of 0 to 6000.
 * ShowMarksOnHistoryScreen defaults to position 3, Full.
 */
#ifndef ESOTHERLOCALSETTINGS_H
#define ESOTHERLOCALSETTINGS_H

#include "datamodel/dataproperties.h"
#include "datamodel/localserializableclass.h"

#include <QString>

// The remaining settings of this display: time mode, the NMEA loop test and
// its port results, the selected transducer and connector, and the view
// settings of the history, scope and noise pages.
class ESOtherLocalSettings : public LocalSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, None)
    DATA_PROPERTY(int, TimeMode)
    DATA_PROPERTY(int, NMEALoopTest)
    DATA_PROPERTY(int, NmeaPort1Status)
    DATA_PROPERTY(int, NmeaPort2Status)
    DATA_PROPERTY(int, NmeaPort3Status)
    DATA_PROPERTY(int, Transducer)
    DATA_PROPERTY(int, SelectedConnectorOnRuntimeScreen)
    DATA_PROPERTY(int, ShowMarksOnHistoryScreen)
    DATA_PROPERTY(int, MarkTypeToShowOnHistoryScreen)
    DATA_PROPERTY(double, HistoryRangeValue)
    DATA_PROPERTY(int, HistoryRange)
    DATA_PROPERTY(int, HistoryShowChannel)
    DATA_PROPERTY(double, ScopeRangeY)
    DATA_PROPERTY(int, NoiseResShowChannel)
    DATA_PROPERTY(int, NoiseResShowFreq)
    Q_CLASSINFO("None", "type=enum name=None enumList=_ isLocal=true")
    Q_CLASSINFO("TimeMode",
        "type=enum name=TimeMode nameToDisplay=Time_Mode showStatus=true "
        "enumList=UTC;Local;Other isLocal=true")
    Q_CLASSINFO("NMEALoopTest",
        "type=enum name=NMEALoopTest nameToDisplay=NMEA_Loop_Test enumList=Start;Running")
    Q_CLASSINFO("NmeaPort1Status",
        "type=enum name=NmeaPort1Status nameToDisplay=NMEA_Port_1 enumList=Not_Tested;Ok;Error")
    Q_CLASSINFO("NmeaPort2Status",
        "type=enum name=NmeaPort2Status nameToDisplay=NMEA_Port_2 enumList=Not_Tested;Ok;Error")
    Q_CLASSINFO("NmeaPort3Status",
        "type=enum name=NmeaPort3Status nameToDisplay=NMEA_Port_3 enumList=Not_Tested;Ok;Error")
    Q_CLASSINFO("Transducer", "type=enum name=Transducer enumList=Fore;Aft isLocal=true")
    Q_CLASSINFO("SelectedConnectorOnRuntimeScreen",
        "type=enum name=SelectedConnectorOnRuntimeScreen enumList=1;2 isLocal=true")
    Q_CLASSINFO("ShowMarksOnHistoryScreen",
        "type=enum name=ShowMarksOnHistoryScreen nameToDisplay=Show_Marks "
        "enumList=None;Lines;Info;Full isLocal=true defaultValue=3")
    Q_CLASSINFO("MarkTypeToShowOnHistoryScreen",
        "type=enum name=MarkTypeToShowOnHistoryScreen nameToDisplay=Mark_Type_To_Show "
        "enumList=Alr_and_Man;Basic;Other;All isLocal=true defaultValue=0 "
        "bidirectionalChange=false")
    Q_CLASSINFO("HistoryRangeValue",
        "type=valueFromEnum name=HistoryRangeValue unit=m measurement=depth changeable=true "
        "isLocal=true validator=float;0;6000 defaultValue=500")
    Q_CLASSINFO("HistoryRange",
        "type=enumWithDifferentUnits name=HistoryRange unit=m measurement=depth "
        "changeable=true isLocal=true enumList=10;20;50;100;200;400;500;1000 "
        "enumListMeters=10;20;50;100;200;400;500;1000 "
        "enumListFeet=30;60;150;300;600;1300;1600;3300 "
        "enumListFathoms=5;10;25;50;100;150;250;500 defaultValue=6")
    Q_CLASSINFO("HistoryShowChannel",
        "type=enum name=HistoryShowChannel nameToDisplay=Show_Channel "
        "enumList=Channel_1;Channel_2")
    Q_CLASSINFO("ScopeRangeY",
        "type=value name=ScopeRangeY nameToDisplay=Scope showStatus=true measurement=other "
        "validator=float;0.01;10000 defaultValue=20.0 unit=mV")
    Q_CLASSINFO("NoiseResShowChannel",
        "type=enum name=NoiseResShowChannel nameToDisplay=Show_Channel "
        "enumList=Channel_1;Channel_2")
    Q_CLASSINFO("NoiseResShowFreq",
        "type=enum name=NoiseResShowFreq nameToDisplay=Show_Frequency enumList=Low;High")

public:
    // Unlike ESDiagnosticsSetup, ESHistorySetup and ESOptionsSetup, this constructor has no
    // default arguments, so every creator must supply both the parent and the object name. Both go
    // straight to LocalSerializableClass, and the body is empty.
    ESOtherLocalSettings(QObject *parent, const QString &name);
};

#endif // ESOTHERLOCALSETTINGS_H
