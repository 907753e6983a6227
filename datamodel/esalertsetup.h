/*
 * Declares the alert settings as data properties, each with Q_CLASSINFO metadata: its kind (value
 * or enum), the label to show, unit, validator range, default and whether it is protected. The two
 * depth limits are the only doubles and the only entries marked changeable and unprotected. Every
 * ID, the group, the type and the escalation entry is a protected enum whose enumList holds its
 * choices. AlarmShallow accepts 1.0 to 100.0 m with a default of 10.0, and AlertDeep accepts 120.0
 * to 6000.0 m. The four power alert IDs offer the same three choices, and AlarmSFI is a string
 * checked against two letters and four digits, as in its default CA1235.
 */
#ifndef ESALERTSETUP_H
#define ESALERTSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The depth alarm limits and the identifiers under which the junction box
// raises its alerts, with the alert type, escalation and the SFI of the
// alert system.
class ESAlertSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(double, AlarmShallow)
    DATA_PROPERTY(int, AlertShallowID)
    DATA_PROPERTY(double, AlertDeep)
    DATA_PROPERTY(int, AlertDeepID)
    DATA_PROPERTY(int, AlertLostBottomID)
    DATA_PROPERTY(int, AlertType)
    DATA_PROPERTY(int, EscalationTime)
    DATA_PROPERTY(int, AlertSystemFailureID)
    DATA_PROPERTY(int, AlertSystemInternalFailureID)
    DATA_PROPERTY(int, AlertPowerFailureID)
    DATA_PROPERTY(int, AlertPowerFailureAcID)
    DATA_PROPERTY(int, AlertPowerReductionID)
    DATA_PROPERTY(int, AlertPowerReductionAcID)
    DATA_PROPERTY(int, AlertUnsynchronizedClockID)
    DATA_PROPERTY(int, AlertGroup)
    DATA_PROPERTY(QString, AlarmSFI)
    Q_CLASSINFO("AlarmShallow",
        "type=value name=AlarmShallow nameToDisplay=Alarm_Shallow_(Keel) showStatus=true "
        "longPress=Change;Default:10 unit=m measurement=depth changeable=true "
        "validator=float;1.0;100.0;;0.0 isProtected=false defaultValue=10.0 "
        "alternativeText=off")
    Q_CLASSINFO("AlertShallowID",
        "type=enum nameToDisplay=Alert_Shallow_ID "
        "enumList=A(CATA,230);A(CATA,3031);A(CATB,230);A(CATB,3031) showStatus=true "
        "name=AlertShallowID defaultValue=0 isProtected=true")
    Q_CLASSINFO("AlertDeep",
        "type=value name=AlertDeep nameToDisplay=Alert_Deep_(Keel) showStatus=true "
        "longPress=Change;Default:50 unit=m measurement=depth changeable=true "
        "validator=float;120.0;6000.0;;0.0 isProtected=false defaultValue=0.0 "
        "alternativeText=off")
    Q_CLASSINFO("AlertDeepID",
        "type=enum name=AlertDeepID nameToDisplay=Alert_Deep_ID "
        "enumList=OFF;W(3032);W(456);C(3033);C(457) showStatus=true defaultValue=0 "
        "isProtected=true")
    Q_CLASSINFO("AlertLostBottomID",
        "type=enum name=AlertLostBottomID nameToDisplay=Alert_Lost_Bottom_ID "
        "enumList=OFF;W(3008);W(345);C(3009);C(346) showStatus=true defaultValue=0 "
        "isProtected=true")
    Q_CLASSINFO("AlertType",
        "type=enum name=AlertType nameToDisplay=Alert_Type enumList=ALF;ALR showStatus=true "
        "defaultValue=0 isProtected=true")
    Q_CLASSINFO("EscalationTime",
        "type=enum name=EscalationTime nameToDisplay=Escalation_Time showStatus=true "
        "enumList=1_min;2_min;3_min;4_min;5_min defaultValue=1 isProtected=true")
    Q_CLASSINFO("AlertSystemFailureID",
        "type=enum name=AlertSystemFailureID nameToDisplay=System_Failure_ID "
        "enumList=OFF;W(3015);W(457);W-A(3015);W-A(457);C(3016);C(458) showStatus=true "
        "defaultValue=0 isProtected=true")
    Q_CLASSINFO("AlertSystemInternalFailureID",
        "type=enum name=AlertSystemInternalFailureID nameToDisplay=System_Internal_Failure_ID "
        "enumList=OFF;W(3062);W(458);C(3063);C(459) showStatus=true defaultValue=0 "
        "isProtected=true")
    Q_CLASSINFO("AlertPowerFailureID",
        "type=enum name=AlertPowerFailureID nameToDisplay=Alert_Power_Failure_ID "
        "enumList=OFF;W(3022);W(460) showStatus=true defaultValue=0 isProtected=true")
    Q_CLASSINFO("AlertPowerFailureAcID",
        "type=enum name=AlertPowerFailureAcID nameToDisplay=Alert_Power_Failure_AC_ID "
        "enumList=OFF;W(3022);W(460) showStatus=true defaultValue=0 isProtected=true")
    Q_CLASSINFO("AlertPowerReductionID",
        "type=enum name=AlertPowerReductionID nameToDisplay=Alert_Power_Reduction_ID "
        "enumList=OFF;W(3022);W(460) showStatus=true defaultValue=0 isProtected=true")
    Q_CLASSINFO("AlertPowerReductionAcID",
        "type=enum name=AlertPowerReductionAcID nameToDisplay=Alert_Power_Reduction_AC_ID "
        "enumList=OFF;W(3022);W(460) showStatus=true defaultValue=0 isProtected=true")
    Q_CLASSINFO("AlertUnsynchronizedClockID",
        "type=enum name=AlertUnsynchronizedClockID "
        "nameToDisplay=Alert_Unsynchronized_Clock_ID enumList=OFF;C(3119);C(119) "
        "showStatus=true defaultValue=0 isProtected=true")
    Q_CLASSINFO("AlertGroup",
        "type=enum name=AlertGroup nameToDisplay=Alert_Group "
        "enumList=Default;BAM1;BAM2;CAM1;CAM2 showStatus=true defaultValue=0 isProtected=true")
    Q_CLASSINFO("AlarmSFI",
        "type=value name=AlarmSFI nameToDisplay=Alarm_SFI showStatus=true "
        "validator=sfi;[a-zA-Z]{2}\\d{4} defaultValue=CA1235 isNumeric=false isProtected=true")

public:
    // Only forwards the parent and name to the base class and sets nothing of its own. The default
    // name "AlertSetup" is the object name other metadata uses to reach these settings: the
    // bottom-bar entries pair AlarmShallow and AlertDeep with AlertSetup, so a different name
    // would leave those entries naming an object that is not there. The parent defaults to null,
    // and a Qt object without a parent is not deleted by any parent, so whoever creates it must
    // free it.
    explicit ESAlertSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("AlertSetup"));
};

#endif // ESALERTSETUP_H
