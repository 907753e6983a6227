/*
 * Declares six settings as data properties described by Q_CLASSINFO metadata: four enums that
 * choose what each auxiliary line does, and two depth limits in metres. DeepLimit accepts 50.0 to
 * 1000.0 with a default of 500, and ShallowLimit accepts 5.0 to 100.0 with a default of 50.
 * Outputs 1 and 2 share one list of functions. The relay's list is shorter and ordered
 * differently, so the same stored number does not pick the same function there. None of these
 * entries is marked protected, unlike most of the alert and junction box settings.
 */
#ifndef ESAUXSETUP_H
#define ESAUXSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The functions of the junction box's auxiliary input and outputs, and the
// depth limits of its limit outputs.
class ESAUXSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, AuxInput4)
    DATA_PROPERTY(int, AuxOutput1)
    DATA_PROPERTY(int, AuxOutput2)
    DATA_PROPERTY(int, AuxOutput3Relay)
    DATA_PROPERTY(double, DeepLimit)
    DATA_PROPERTY(double, ShallowLimit)
    Q_CLASSINFO("AuxInput4",
        "type=enum name=AuxInput4 nameToDisplay=Aux_Input_4 "
        "enumList=AckCatBAlr+;AckCatBAlr-;AckAllAlr+;AckAllAlr-;SilenceAlr+;SilenceAlr-;SynchIn+;"
        "SynchIn-;SynchInNoAlr+;SynchInNoAlr-;MuteIn+;MuteIn-;MuteNoAlr+;MuteNoAlr-;Disabled "
        "defaultValue=12")
    Q_CLASSINFO("AuxOutput1",
        "type=enum name=AuxOutput1 nameToDisplay=Aux_Output_1 "
        "enumList=PowerFailure;Ping+;Ping-;ShallowAlarm+;ShallowAlarm-;ShallAlrBeep+;ShallAlrBeep-;"
        "DeepAlarm+;DeepAlarm-;DeepAlrBeep+;DeepAlrBeep-;ShallDeepAlr+;ShallDeepAlr-;"
        "ShallDeepAlrBeep+;ShallDeepAlrBeep-;ShallDeepLimit+;ShallDeepLimit-;SynchOut+;SynchOut-;"
        "MuteConfirm+;MuteConfirm-;ReadyToPing+;ReadyToPing-;Disabled "
        "defaultValue=3")
    Q_CLASSINFO("AuxOutput2",
        "type=enum name=AuxOutput2 nameToDisplay=Aux_Output_2 "
        "enumList=PowerFailure;Ping+;Ping-;ShallowAlarm+;ShallowAlarm-;ShallAlrBeep+;ShallAlrBeep-;"
        "DeepAlarm+;DeepAlarm-;DeepAlrBeep+;DeepAlrBeep-;ShallDeepAlr+;ShallDeepAlr-;"
        "ShallDeepAlrBeep+;ShallDeepAlrBeep-;ShallDeepLimit+;ShallDeepLimit-;SynchOut+;SynchOut-;"
        "MuteConfirm+;MuteConfirm-;ReadyToPing+;ReadyToPing-;Disabled "
        "defaultValue=7")
    Q_CLASSINFO("AuxOutput3Relay",
        "type=enum name=AuxOutput3Relay nameToDisplay=Aux_Output_3_Relay "
        "enumList=PowerFailure;ShallowAlarm+;ShallAlrBeep+;DeepAlarm+;DeepAlrBeep+;ShallDeepAlr+;"
        "ShallDeepAlrBeep+;ShallDeepLimit+;MuteConfirm+;Disabled "
        "defaultValue=7")
    Q_CLASSINFO("DeepLimit",
        "type=value name=DeepLimit nameToDisplay=Deep_Limit unit=m measurement=depth "
        "changeable=true validator=float;50.0;1000.0 defaultValue=500")
    Q_CLASSINFO("ShallowLimit",
        "type=value name=ShallowLimit nameToDisplay=Shallow_Limit unit=m measurement=depth "
        "changeable=true validator=float;5.0;100.0 defaultValue=50")

public:
    // Only forwards the parent and name to the base class. The name defaults to "AUXSetup" and the
    // parent to null, so without a parent the creator must delete the object.
    explicit ESAUXSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("AUXSetup"));
};

#endif // ESAUXSETUP_H
