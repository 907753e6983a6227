/*
 * Declares the display unit's settings as properties, each with class info text that holds its
 * validator, default value and flags such as isLocal and isProtected. DisplaySerialNumber,
 * LocalSFI, PairedSFI and Group take their write accessors from the .cpp so that they can hold
 * extra state. setLocalSFI and setPairedSFI store only real changes and keep the value they
 * replace. setGroup keeps the previous group on every write and always emits. The three accessors
 * below read back these previous values.
 */
#ifndef CU_R207_SETUP_H
#define CU_R207_SETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/localserializableclass.h"

#include <QString>

// The display unit's own settings: its identity on the network (SFI, the
// SFI of the junction box it is paired with, transmission group), version
// and serial number, and the sounder and touch-screen settings.
class CU_R207_Setup : public LocalSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(QString, SoftwareVersion)
    DATA_PROPERTY_OWN_SETTER(uint, DisplaySerialNumber)
    DATA_PROPERTY(int, Language)
    DATA_PROPERTY(QString, IP)
    DATA_PROPERTY(QString, MacAddress)
    DATA_PROPERTY(QString, SystemName)
    DATA_PROPERTY_OWN_SETTER(QString, LocalSFI)
    DATA_PROPERTY_OWN_SETTER(QString, PairedSFI)
    DATA_PROPERTY_OWN_SETTER(int, Group)
    DATA_PROPERTY(int, AlarmSounder)
    DATA_PROPERTY(int, ButtonBeep)
    DATA_PROPERTY(int, SounderTest)
    DATA_PROPERTY(int, CalibrateTouchScreen)
    Q_CLASSINFO("SoftwareVersion",
        "type=value name=SoftwareVersion nameToDisplay=Software_Version isNumeric=false "
        "showStatus=true isLocal=true defaultValue=NOT_DEFINED validator=regex;x")
    Q_CLASSINFO("DisplaySerialNumber",
        "type=value name=DisplaySerialNumber nameToDisplay=Serial_Number "
        "validator=uint;0;4294967295 defaultValue=99999 showStatus=true isProtected=true")
    Q_CLASSINFO("Language",
        "type=enum name=Language nameToDisplay=Language showStatus=true enumList=En "
        "isLocal=true")
    Q_CLASSINFO("IP",
        "type=value name=IP validator=ip;Wrong_message nameToDisplay=IP_Address "
        "showStatus=true isNumeric=false isIp=true isLocal=true isProtected=true")
    Q_CLASSINFO("MacAddress",
        "type=value name=MacAddress validator=regex;x nameToDisplay=MAC_Address "
        "showStatus=true isNumeric=false isLocal=true")
    Q_CLASSINFO("SystemName",
        "type=value name=SystemName nameToDisplay=System_Name showStatus=true isNumeric=false "
        "validator=regex;[a-zA-Z0-9]{2,10} defaultValue=VGR200_Display")
    Q_CLASSINFO("LocalSFI",
        "type=value name=LocalSFI validator=sfi;(SD){1}\\d{4} isNumeric=false "
        "nameToDisplay=Local_SFI showStatus=false isLocal=true defaultValue=SD0109 "
        "isProtected=true")
    Q_CLASSINFO("PairedSFI",
        "type=value name=PairedSFI nameToDisplay=Paired_SFI showStatus=false "
        "validator=regex;(SD){1}\\d{4} isNumeric=false isLocal=true defaultValue=SD0108 "
        "isProtected=true")
    Q_CLASSINFO("Group",
        "type=enum name=Group enumList=MISC;TGTD;SATD;NAVD;VDRD;RCOM;TIME;PROP "
        "nameToDisplay=Group showStatus=true isLocal=true defaultValue=3 isProtected=true")
    Q_CLASSINFO("AlarmSounder",
        "type=enum name=AlarmSounder enumList=ON;off nameToDisplay=Sounder showStatus=true "
        "isLocal=true")
    Q_CLASSINFO("ButtonBeep",
        "type=enum name=ButtonBeep nameToDisplay=Button_Beep showStatus=true enumList=ON;off "
        "isLocal=true")
    Q_CLASSINFO("SounderTest",
        "type=enum name=SounderTest enumList=off;ON nameToDisplay=Sounder_Test showStatus=true "
        "isLocal=true")
    Q_CLASSINFO("CalibrateTouchScreen",
        "type=enum name=CalibrateTouchScreen enumList=Calibrate;Calibrating "
        "nameToDisplay=Calibrate_Touch_Screen showStatus=true isLocal=true isProtected=true")

public:
    // Has no default arguments; the parent must pass the object name.
    CU_R207_Setup(QObject *parent, const QString &name);

    // The values before the last real change of the SFIs, and the group
    // before the last write: pairing unpairs the previous junction box and
    // the SFI announcement names the old SFI.
    QString previousLocalSfi() const;
    // Holds the value before the last real change. For example, writing SD0108 and then SD0110
    // leaves SD0108 here.
    QString previousPairedSfi() const;
    // Updated on every setGroup call, even an unchanged one. After writing 3 twice, it also reads
    // 3.
    int previousGroup() const;

private:
    // Written only by setLocalSFI, through replaceKeepingPrevious.
    QString m_previousLocalSfi;
    // Written only by setPairedSFI, through replaceKeepingPrevious.
    QString m_previousPairedSfi;
    // Reads 0 until the first setGroup call; index 0 is MISC in Group's enumList.
    int m_previousGroup = 0;
};

#endif // CU_R207_SETUP_H
