/*
 * Describes the running state of a speed-log sea trial. The eight enums carry no defaultValue, so
 * the default walk sets each to 0, its first list entry. For CurrentLeg and CurrentZone that means
 * the stored number is one below the label shown: CurrentLeg 1 stands for "2". The HdgCom list is
 * split over two adjacent string literals that the compiler joins into one token. That matters
 * because defaultValueText splits metadata on spaces, so no list entry may contain one. The
 * expected heading and speed limits have no defaultValue and default to 0.
 */
#ifndef SEATESTSTATUS_H
#define SEATESTSTATUS_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The progress of a running speed-log sea trial and what the helmsman is
// asked to do: the leg and zone, their speed and distance, and the heading
// and speed instructions with the expected ranges.
class SeaTestStatus : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, MainStatus)
    DATA_PROPERTY(int, CurrentLeg)
    DATA_PROPERTY(int, CurrentZone)
    DATA_PROPERTY(int, CurrentZoneStatus)
    DATA_PROPERTY(double, CurrentZoneSpeed)
    DATA_PROPERTY(double, CurrentZoneDistance)
    DATA_PROPERTY(int, HdgCom)
    DATA_PROPERTY(int, HdgStabCom)
    DATA_PROPERTY(double, ExpectedHdgMin)
    DATA_PROPERTY(double, ExpectedHdgMax)
    DATA_PROPERTY(int, SpeedCom)
    DATA_PROPERTY(int, SpeedStabCom)
    DATA_PROPERTY(double, ExpectedSpeedMin)
    DATA_PROPERTY(double, ExpectedSpeedMax)
    Q_CLASSINFO("MainStatus",
        "type=enum name=MainStatus nameToDisplay=Sea_Test_Status "
        "enumList=Waiting;Running;Finished")
    Q_CLASSINFO("CurrentLeg", "type=enum name=CurrentLeg nameToDisplay=Current_Leg enumList=1;2")
    Q_CLASSINFO(
        "CurrentZone", "type=enum name=CurrentZone nameToDisplay=Current_Zone enumList=1;2;3;4;5")
    Q_CLASSINFO("CurrentZoneStatus",
        "type=enum name=CurrentZoneStatus nameToDisplay=Current_Zone_Status "
        "enumList=Waiting;Running;Saving_Single_Leg_Results;Accepting_Zone_Calibration")
    Q_CLASSINFO("CurrentZoneSpeed",
        "type=value name=CurrentZoneSpeed nameToDisplay=Current_Zone_Speed unit=kn "
        "measurement=speed changeable=true validator=float;0.1;500.0 defaultValue=0.1")
    Q_CLASSINFO("CurrentZoneDistance",
        "type=value name=CurrentZoneDistance nameToDisplay=Zone_Distance unit=NM "
        "measurement=distance changeable=true validator=float;0.1;500.0 "
        "defaultValue=1.0")
    Q_CLASSINFO("HdgCom",
        "type=enum name=HdgCom "
        "enumList=Keep_Current_Heading;Change_Heading_To;Stabilize_At_Desired_Heading;Keep_Fixed_"
        "Heading_Throughout_Leg_1;Reverse_Heading_From_Leg_1")
    Q_CLASSINFO("HdgStabCom", "type=enum name=HdgStabCom enumList=Stable;Turning;Rotation_NA")
    Q_CLASSINFO("ExpectedHdgMin",
        "type=value name=ExpectedHdgMin unit=° measurement=other changeable=true "
        "validator=float;0;360")
    Q_CLASSINFO("ExpectedHdgMax",
        "type=value name=ExpectedHdgMax unit=° measurement=other changeable=true "
        "validator=float;0;360")
    Q_CLASSINFO("SpeedCom",
        "type=enum name=SpeedCom "
        "enumList=Keep_Current_Speed;Increase_Speed_To;Decrease_Speed_To;Speed_NA_-_Keep_Fixed_At")
    Q_CLASSINFO("SpeedStabCom",
        "type=enum name=SpeedStabCom "
        "enumList=Stable;Accelerating;Decelerating;Acceleration_NA")
    Q_CLASSINFO("ExpectedSpeedMin",
        "type=value name=ExpectedSpeedMin unit=kn measurement=speed changeable=true "
        "validator=float;0.0;100.0")
    Q_CLASSINFO("ExpectedSpeedMax",
        "type=value name=ExpectedSpeedMax unit=kn measurement=speed changeable=true "
        "validator=float;0.0;100.0")

public:
    // SeaTestStatusObj is the property name under which SeaTestContainer holds this object.
    // Single-property records build their path from object names, and applySingleProperty resolves
    // each step by property name, so this default must keep matching that property.
    explicit SeaTestStatus(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SeaTestStatusObj"));
};

#endif // SEATESTSTATUS_H
