/*
 * Holds five zones of a speed-log sea trial, each with a selection, a speed, a distance and two
 * leg results, followed by the total time and distance. The class-info defaults give ZoneSelected1
 * to 5 the values 1, 1, 0, 1, 0 against the list Yes;No, so zones 3 and 5 start at Yes and the
 * others at No. The ten result enums have no defaultValue and start at 0, NotDone. In the settings
 * record the speed default 0.1 goes through float and two decimals and is written
 * "ZoneSpeed1=0.10". All five distances share the display name Zone_Distance, so only their
 * property names tell them apart.
 */
#ifndef SEATESTZONESELECTIONSETUP_H
#define SEATESTZONESELECTIONSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The five zones of a speed-log sea trial: which are run, at what speed and
// over what distance, the results of their two legs, and the totals.
class SeaTestZoneSelectionSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, ZoneSelected1)
    DATA_PROPERTY(double, ZoneSpeed1)
    DATA_PROPERTY(double, ZoneDistance1)
    DATA_PROPERTY(int, ResultZ1L1)
    DATA_PROPERTY(int, ResultZ1L2)
    DATA_PROPERTY(int, ZoneSelected2)
    DATA_PROPERTY(double, ZoneSpeed2)
    DATA_PROPERTY(double, ZoneDistance2)
    DATA_PROPERTY(int, ResultZ2L1)
    DATA_PROPERTY(int, ResultZ2L2)
    DATA_PROPERTY(int, ZoneSelected3)
    DATA_PROPERTY(double, ZoneSpeed3)
    DATA_PROPERTY(double, ZoneDistance3)
    DATA_PROPERTY(int, ResultZ3L1)
    DATA_PROPERTY(int, ResultZ3L2)
    DATA_PROPERTY(int, ZoneSelected4)
    DATA_PROPERTY(double, ZoneSpeed4)
    DATA_PROPERTY(double, ZoneDistance4)
    DATA_PROPERTY(int, ResultZ4L1)
    DATA_PROPERTY(int, ResultZ4L2)
    DATA_PROPERTY(int, ZoneSelected5)
    DATA_PROPERTY(double, ZoneSpeed5)
    DATA_PROPERTY(double, ZoneDistance5)
    DATA_PROPERTY(int, ResultZ5L1)
    DATA_PROPERTY(int, ResultZ5L2)
    DATA_PROPERTY(double, TotalTime)
    DATA_PROPERTY(double, TotalDistance)
    Q_CLASSINFO("ZoneSelected1",
        "type=enum name=ZoneSelected1 nameToDisplay=Zone_Selected_1 enumList=Yes;No "
        "defaultValue=1")
    Q_CLASSINFO("ZoneSpeed1",
        "type=value name=ZoneSpeed1 nameToDisplay=Zone_1_Speed unit=kn "
        "measurement=speed changeable=true validator=float;0.1;500.0 defaultValue=0.1")
    Q_CLASSINFO("ZoneDistance1",
        "type=value name=ZoneDistance1 nameToDisplay=Zone_Distance unit=NM "
        "measurement=distance changeable=true validator=float;0.1;500.0 "
        "defaultValue=1.0")
    Q_CLASSINFO("ResultZ1L1", "type=enum name=ResultZ1L1 enumList=NotDone;Good;Poor;Bad;Unknown")
    Q_CLASSINFO("ResultZ1L2", "type=enum name=ResultZ1L2 enumList=NotDone;Good;Poor;Bad;Unknown")
    Q_CLASSINFO("ZoneSelected2",
        "type=enum name=ZoneSelected2 nameToDisplay=Zone_Selected_2 enumList=Yes;No "
        "defaultValue=1")
    Q_CLASSINFO("ZoneSpeed2",
        "type=value name=ZoneSpeed2 nameToDisplay=Zone_2_Speed unit=kn "
        "measurement=speed changeable=true validator=float;0.1;500.0 defaultValue=0.1")
    Q_CLASSINFO("ZoneDistance2",
        "type=value name=ZoneDistance2 nameToDisplay=Zone_Distance unit=NM "
        "measurement=distance changeable=true validator=float;0.1;500.0 "
        "defaultValue=1.0")
    Q_CLASSINFO("ResultZ2L1", "type=enum name=ResultZ2L1 enumList=NotDone;Good;Poor;Bad;Unknown")
    Q_CLASSINFO("ResultZ2L2", "type=enum name=ResultZ2L2 enumList=NotDone;Good;Poor;Bad;Unknown")
    Q_CLASSINFO("ZoneSelected3",
        "type=enum name=ZoneSelected3 nameToDisplay=Zone_Selected_3 enumList=Yes;No "
        "defaultValue=0")
    Q_CLASSINFO("ZoneSpeed3",
        "type=value name=ZoneSpeed3 nameToDisplay=Zone_3_Speed unit=kn "
        "measurement=speed changeable=true validator=float;0.1;500.0 defaultValue=0.1")
    Q_CLASSINFO("ZoneDistance3",
        "type=value name=ZoneDistance3 nameToDisplay=Zone_Distance unit=NM "
        "measurement=distance changeable=true validator=float;0.1;500.0 "
        "defaultValue=1.0")
    Q_CLASSINFO("ResultZ3L1", "type=enum name=ResultZ3L1 enumList=NotDone;Good;Poor;Bad;Unknown")
    Q_CLASSINFO("ResultZ3L2", "type=enum name=ResultZ3L2 enumList=NotDone;Good;Poor;Bad;Unknown")
    Q_CLASSINFO("ZoneSelected4",
        "type=enum name=ZoneSelected4 nameToDisplay=Zone_Selected_4 enumList=Yes;No "
        "defaultValue=1")
    Q_CLASSINFO("ZoneSpeed4",
        "type=value name=ZoneSpeed4 nameToDisplay=Zone_4_Speed unit=kn "
        "measurement=speed changeable=true validator=float;0.1;500.0 defaultValue=0.1")
    Q_CLASSINFO("ZoneDistance4",
        "type=value name=ZoneDistance4 nameToDisplay=Zone_Distance unit=NM "
        "measurement=distance changeable=true validator=float;0.1;500.0 "
        "defaultValue=1.0")
    Q_CLASSINFO("ResultZ4L1", "type=enum name=ResultZ4L1 enumList=NotDone;Good;Poor;Bad;Unknown")
    Q_CLASSINFO("ResultZ4L2", "type=enum name=ResultZ4L2 enumList=NotDone;Good;Poor;Bad;Unknown")
    Q_CLASSINFO("ZoneSelected5",
        "type=enum name=ZoneSelected5 nameToDisplay=Zone_Selected_5 enumList=Yes;No "
        "defaultValue=0")
    Q_CLASSINFO("ZoneSpeed5",
        "type=value name=ZoneSpeed5 nameToDisplay=Zone_5_Speed unit=kn "
        "measurement=speed changeable=true validator=float;0.1;500.0 defaultValue=0.1")
    Q_CLASSINFO("ZoneDistance5",
        "type=value name=ZoneDistance5 nameToDisplay=Zone_Distance unit=NM "
        "measurement=distance changeable=true validator=float;0.1;500.0 "
        "defaultValue=1.0")
    Q_CLASSINFO("ResultZ5L1", "type=enum name=ResultZ5L1 enumList=NotDone;Good;Poor;Bad;Unknown")
    Q_CLASSINFO("ResultZ5L2", "type=enum name=ResultZ5L2 enumList=NotDone;Good;Poor;Bad;Unknown")
    Q_CLASSINFO("TotalTime",
        "type=value name=TotalTime nameToDisplay=Total_Time unit=min measurement=other "
        "changeable=false validator=float;0.0;5000.0 defaultValue=0.0")
    Q_CLASSINFO("TotalDistance",
        "type=value name=TotalDistance nameToDisplay=Total_Distance unit=NM "
        "measurement=distance changeable=true validator=float;0.1;500.0 "
        "defaultValue=1.0")

public:
    // The default name SeaTestZoneSelStp equals the property name this object has in
    // SeaTestContainer, which applySingleProperty needs to reach it from a path.
    // setDefaultValueFromClassInfo takes class-info entry n as the default of meta-property n + 1.
    // Adding or moving a zone property therefore needs its Q_CLASSINFO line at the same position,
    // or every later property is given a neighbour's default.
    explicit SeaTestZoneSelectionSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SeaTestZoneSelStp"));
};

#endif // SEATESTZONESELECTIONSETUP_H
