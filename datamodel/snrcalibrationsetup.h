/*
 * Declares the SNR calibration settings as shared-settings properties. Each has a Q_CLASSINFO
 * entry keyed by the property name, holding space-separated key=value pairs: type (value or enum),
 * display name, unit, default, validator and, for enums, a list split by ";". The five commands
 * list Ignore before Execute, so each is a two-state enum rather than a free value. ManDepthCh1
 * and ManDepthCh2 take floats bounded by 0.2 and 6000.0 metres. Progress is an int from 0 to 100
 * percent marked not changeable, and the result texts are marked non-numeric.
 */
#ifndef SNRCALIBRATIONSETUP_H
#define SNRCALIBRATIONSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The SNR calibration: manual depths and channel selection, the momentary
// commands that drive the junction box through the calibration, its status
// and progress, and the measured and saved results per channel and band.
class SnrCalibrationSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(double, ManDepthCh1)
    DATA_PROPERTY(double, ManDepthCh2)
    DATA_PROPERTY(int, Ch1Selected)
    DATA_PROPERTY(int, Ch2Selected)
    DATA_COMMAND_PROPERTY(InitCalib)
    DATA_COMMAND_PROPERTY(GoToManualDepthEntry)
    DATA_COMMAND_PROPERTY(Start)
    DATA_COMMAND_PROPERTY(Cancel)
    DATA_COMMAND_PROPERTY(AcceptCalib)
    DATA_PROPERTY(int, Status)
    DATA_PROPERTY(int, Progress)
    DATA_PROPERTY(QString, Ch1LowResult)
    DATA_PROPERTY(QString, Ch1HighResult)
    DATA_PROPERTY(QString, Ch2LowResult)
    DATA_PROPERTY(QString, Ch2HighResult)
    DATA_PROPERTY(QString, Ch1LowSavedRes)
    DATA_PROPERTY(QString, Ch1HighSavedRes)
    DATA_PROPERTY(QString, Ch2LowSavedRes)
    DATA_PROPERTY(QString, Ch2HighSavedRes)
    Q_CLASSINFO("ManDepthCh1",
        "type=value name=ManDepthCh1 unit=m nameToDisplay=Manual_Depth_Ch_1 showStatus=true "
        "measurement=depth changeable=true defaultValue=0.0 validator=float;0.2;6000.0 "
        "alternativeText=Enter_Depth")
    Q_CLASSINFO("ManDepthCh2",
        "type=value name=ManDepthCh2 unit=m nameToDisplay=Manual_Depth_Ch_2 showStatus=true "
        "measurement=depth changeable=true defaultValue=0.0 validator=float;0.2;6000.0 "
        "alternativeText=Enter_Depth")
    Q_CLASSINFO(
        "Ch1Selected", "type=enum name=Ch1Selected nameToDisplay=Ch1_Selected enumList=Yes;No")
    Q_CLASSINFO(
        "Ch2Selected", "type=enum name=Ch2Selected nameToDisplay=Ch2_Selected enumList=Yes;No")
    Q_CLASSINFO("InitCalib", "type=enum name=InitCalib enumList=Ignore;Execute")
    Q_CLASSINFO(
        "GoToManualDepthEntry", "type=enum name=GoToManualDepthEntry enumList=Ignore;Execute")
    Q_CLASSINFO("Start", "type=enum name=Start enumList=Ignore;Execute")
    Q_CLASSINFO("Cancel", "type=enum name=Cancel enumList=Ignore;Execute")
    Q_CLASSINFO("AcceptCalib", "type=enum name=AcceptCalib enumList=Ignore;Execute")
    Q_CLASSINFO("Status",
        "type=enum name=Status showStatus=true "
        "enumList=Waiting;ChannelSelection;ManualDepthEntry;Ready;Running;Finished")
    Q_CLASSINFO("Progress",
        "type=value name=Progress validator=int;0;100 unit=% defaultValue=0 measurement=other "
        "changeable=false")
    Q_CLASSINFO("Ch1LowResult",
        "type=value name=Ch1LowResult isNumeric=false defaultValue=37.0_00.0_U_Bottom.lost "
        "validator=regex;x")
    Q_CLASSINFO("Ch1HighResult",
        "type=value name=Ch1HighResult isNumeric=false defaultValue=37.0_00.0_U_Bottom.lost "
        "validator=regex;x")
    Q_CLASSINFO("Ch2LowResult",
        "type=value name=Ch2LowResult isNumeric=false defaultValue=37.0_00.0_U_Bottom.lost "
        "validator=regex;x")
    Q_CLASSINFO("Ch2HighResult",
        "type=value name=Ch2HighResult isNumeric=false defaultValue=37.0_00.0_U_Bottom.lost "
        "validator=regex;x")
    Q_CLASSINFO("Ch1LowSavedRes",
        "type=value name=Ch1LowSavedRes isNumeric=false defaultValue=37.0_37.0_N_Bottom.lost "
        "validator=regex;x")
    Q_CLASSINFO("Ch1HighSavedRes",
        "type=value name=Ch1HighSavedRes isNumeric=false defaultValue=37.0_37.0_N_Bottom.lost "
        "validator=regex;x")
    Q_CLASSINFO("Ch2LowSavedRes",
        "type=value name=Ch2LowSavedRes isNumeric=false defaultValue=37.0_37.0_N_Bottom.lost "
        "validator=regex;x")
    Q_CLASSINFO("Ch2HighSavedRes",
        "type=value name=Ch2HighSavedRes isNumeric=false defaultValue=37.0_37.0_N_Bottom.lost "
        "validator=regex;x")

public:
    // With the default name, the base constructor gives record type "Type_Setup" and file name
    // "JB_SnrCalibSetup.txt". The object number is 3001 plus the count of SetupSerializableClass
    // objects built before it, so after two earlier ones it gets 3003. Two objects constructed
    // with the same name would share a file name.
    explicit SnrCalibrationSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SnrCalibSetup"));
};

#endif // SNRCALIBRATIONSETUP_H
