/*
 * Declares momentary command properties for a speed-log sea trial, each with an Ignore;Execute
 * class-info entry and no defaultValue. The default walk therefore sets each one to 0, the
 * position of Ignore. setDefaultValueFromClassInfo pairs class-info entries with meta-properties
 * by position, entry n with property n + 1, so a new command needs its entry at the matching
 * place.
 */
#ifndef SEATESTCOMMANDS_H
#define SEATESTCOMMANDS_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The momentary commands that drive a speed-log sea trial: each reads
// "Ignore" and announces "Execute" with its command signal.
class SeaTestCommands : public SetupSerializableClass
{
    Q_OBJECT
    DATA_COMMAND_PROPERTY(StartSeaTest)
    DATA_COMMAND_PROPERTY(CancelSeaTest)
    DATA_COMMAND_PROPERTY(EndSeaTest)
    DATA_COMMAND_PROPERTY(StartZone)
    DATA_COMMAND_PROPERTY(StopZone)
    DATA_COMMAND_PROPERTY(SkipZone)
    DATA_COMMAND_PROPERTY(RedoZone)
    DATA_COMMAND_PROPERTY(CancelZone)
    DATA_COMMAND_PROPERTY(TemporarilySaveZone)
    DATA_COMMAND_PROPERTY(AcceptZoneCalib)
    DATA_COMMAND_PROPERTY(RejectZoneCalib)
    DATA_COMMAND_PROPERTY(AcceptAvgAngleOffset)
    DATA_COMMAND_PROPERTY(RecalibZoneUsingGps)
    Q_CLASSINFO("StartSeaTest", "type=enum name=StartSeaTest enumList=Ignore;Execute")
    Q_CLASSINFO("CancelSeaTest", "type=enum name=CancelSeaTest enumList=Ignore;Execute")
    Q_CLASSINFO("EndSeaTest", "type=enum name=EndSeaTest enumList=Ignore;Execute")
    Q_CLASSINFO("StartZone", "type=enum name=StartZone enumList=Ignore;Execute")
    Q_CLASSINFO("StopZone", "type=enum name=StopZone enumList=Ignore;Execute")
    Q_CLASSINFO("SkipZone", "type=enum name=SkipZone enumList=Ignore;Execute")
    Q_CLASSINFO("RedoZone", "type=enum name=RedoZone enumList=Ignore;Execute")
    Q_CLASSINFO("CancelZone", "type=enum name=CancelZone enumList=Ignore;Execute")
    Q_CLASSINFO("TemporarilySaveZone", "type=enum name=TemporarilySaveZone enumList=Ignore;Execute")
    Q_CLASSINFO("AcceptZoneCalib", "type=enum name=AcceptZoneCalib enumList=Ignore;Execute")
    Q_CLASSINFO("RejectZoneCalib", "type=enum name=RejectZoneCalib enumList=Ignore;Execute")
    Q_CLASSINFO(
        "AcceptAvgAngleOffset", "type=enum name=AcceptAvgAngleOffset enumList=Ignore;Execute")
    Q_CLASSINFO("RecalibZoneUsingGps", "type=enum name=RecalibZoneUsingGps enumList=Ignore;Execute")

public:
    // The default name SeaTestCmds equals the property name under which SeaTestContainer holds
    // this object. Single-property records list each step below the root by object name, but
    // applySingleProperty looks each step up by property name, so the two names must stay equal
    // for such records to reach this object.
    explicit SeaTestCommands(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SeaTestCmds"));
};

#endif // SEATESTCOMMANDS_H
