/*
 * Declares the junction box settings as data properties with Q_CLASSINFO metadata: protected
 * strings checked by validators, enums listing their choices, and a uint serial number. LocalSFI
 * has its own setter, so a change also keeps the old SFI, which previousLocalSfi reads back.
 * SystemInNormalOrStandbyMode and the two Restore entries are declared with DATA_PROPERTY_COMPARED
 * rather than plain DATA_PROPERTY. The data hub lists SoftwareVersion, CX40SerialNumber, IP and
 * MacAddress as exclusions for every setup restore. Its restore that spares I/O also excludes
 * LocalSFI, SystemName and Group.
 */
#ifndef ESCX40SETUP_H
#define ESCX40SETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The junction box's own settings and status: its identity on the network,
// the line printer, normal or standby operation, the restore commands, its
// serial number and software version and the free logging space.
class ESCX40Setup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(QString, IP)
    DATA_PROPERTY(QString, MacAddress)
    DATA_PROPERTY_OWN_SETTER(QString, LocalSFI)
    DATA_PROPERTY(int, Group)
    DATA_PROPERTY(int, Printer)
    DATA_PROPERTY(int, PrintingOnOff)
    DATA_PROPERTY(int, PrintChannel)
    DATA_PROPERTY(int, PrintEchoMarks)
    DATA_PROPERTY(int, PrintDepth)
    DATA_PROPERTY(int, PrintGPS1)
    DATA_PROPERTY(int, PrintGPS2)
    DATA_PROPERTY(QString, SystemName)
    DATA_PROPERTY_COMPARED(int, SystemInNormalOrStandbyMode)
    DATA_PROPERTY_COMPARED(int, RestoreAllSetups)
    DATA_PROPERTY_COMPARED(int, RestoreAllSetupsExceptIO)
    DATA_PROPERTY(uint, CX40SerialNumber)
    DATA_PROPERTY(QString, SoftwareVersion)
    DATA_PROPERTY(QString, InternalLoggingSpace)
    DATA_PROPERTY(QString, UsbLoggingSpace)
    DATA_PROPERTY(QString, SdLoggingSpace)
    Q_CLASSINFO("IP",
        "type=value name=IP isNumeric=false isIp=true nameToDisplay=IP_Address "
        "showStatus=true validator=IP isProtected=true")
    Q_CLASSINFO("MacAddress",
        "type=value name=MacAddress validator=regex;x nameToDisplay=MAC_Address "
        "showStatus=true isNumeric=false isProtected=true")
    Q_CLASSINFO("LocalSFI",
        "type=value name=LocalSFI showStatus=true nameToDisplay=Local_SFI isNumeric=false "
        "validator=sfi;(SD){1}\\d{4} defaultValue=SD0108 isProtected=true")
    Q_CLASSINFO("Group",
        "type=enum name=Group showStatus=true nameToDisplay=Group "
        "enumList=MISC;TGTD;SATD;NAVD;VDRD;RCOM;TIME;PROP defaultValue=3 isProtected=true")
    Q_CLASSINFO("Printer",
        "type=enum name=Printer nameToDisplay=Printer "
        "enumList=LQ350;ML280;ML280eco;ML1190eco;SW;Epson_TM_T20III isProtected=true "
        "bidirectionalChange=false")
    Q_CLASSINFO("PrintingOnOff",
        "type=enum name=PrintingOnOff nameToDisplay=Printing enumList=ON;off "
        "isProtected=false bidirectionalChange=false")
    Q_CLASSINFO("PrintChannel",
        "type=enum name=PrintChannel nameToDisplay=Print_Channel "
        "enumList=Channel_1;Channel_2;Primary_Ch;Both_Ch isProtected=true")
    Q_CLASSINFO("PrintEchoMarks",
        "type=enum name=PrintEchoMarks nameToDisplay=Print_Echogram_and/or_Marks "
        "enumList=Echogram;Marks;Both isProtected=true")
    Q_CLASSINFO("PrintDepth",
        "type=enum name=PrintDepth nameToDisplay=Print_Depth "
        "enumList=OFF;1s;10s;1m;10m;30m;60m isProtected=true")
    Q_CLASSINFO("PrintGPS1",
        "type=enum name=PrintGPS1 nameToDisplay=Print_GPS1 enumList=OFF;1s;10s;1m;10m;30m;60m "
        "isProtected=true")
    Q_CLASSINFO("PrintGPS2",
        "type=enum name=PrintGPS2 nameToDisplay=Print_GPS2 enumList=OFF;1s;10s;1m;10m;30m;60m "
        "isProtected=true")
    Q_CLASSINFO("SystemName",
        "type=value name=SystemName nameToDisplay=System_Name showStatus=true isNumeric=false "
        "validator=regex;[a-zA-Z0-9]{2,10} defaultValue=VGR200 isProtected=true")
    Q_CLASSINFO("SystemInNormalOrStandbyMode",
        "type=enum name=SystemInNormalOrStandbyMode enumList=Normal;Standby defaultValue=0 "
        "isProtected=true")
    Q_CLASSINFO("RestoreAllSetups",
        "type=enum name=RestoreAllSetups enumList=Ignore;Restore defaultValue=0 "
        "isProtected=true")
    Q_CLASSINFO("RestoreAllSetupsExceptIO",
        "type=enum name=RestoreAllSetupsExceptIO enumList=Ignore;Restore defaultValue=0 "
        "isProtected=true")
    Q_CLASSINFO("CX40SerialNumber",
        "type=value name=CX40SerialNumber nameToDisplay=Serial_Number "
        "validator=uint;0;4294967295 defaultValue=99999 showStatus=true isProtected=true")
    Q_CLASSINFO("SoftwareVersion",
        "type=value name=SoftwareVersion nameToDisplay=Software_Version isNumeric=false "
        "defaultValue=NOT_DEFINED validator=regex;x isProtected=true")
    Q_CLASSINFO("InternalLoggingSpace",
        "type=value name=InternalLoggingSpace nameToDisplay=Internal_Logging_Memory "
        "isNumeric=false defaultValue=N/A validator=regex;x isProtected=true")
    Q_CLASSINFO("UsbLoggingSpace",
        "type=value name=UsbLoggingSpace nameToDisplay=USB_Logging_Memory isNumeric=false "
        "defaultValue=N/A validator=regex;x isProtected=true")
    Q_CLASSINFO("SdLoggingSpace",
        "type=value name=SdLoggingSpace nameToDisplay=SD_Logging_Memory isNumeric=false "
        "defaultValue=N/A validator=regex;x isProtected=true")

public:
    // Only forwards to the base class, and m_previousLocalSfi starts empty. The validators given
    // are these: LocalSFI must be "SD" followed by four digits, with a default of SD0108.
    // SystemName must be two to ten letters or digits, with a default of VGR200. CX40SerialNumber
    // accepts 0 to 4294967295, the whole uint range, with a default of 99999.
    explicit ESCX40Setup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("CX40Setup"));

    // The SFI before the last real change of LocalSFI: the announcement of a
    // new SFI names the old one.
    QString previousLocalSfi() const;

private:
    // Empty until LocalSFI first changes. setLocalSFI hands this member to replaceKeepingPrevious
    // together with m_LocalSFI and the new value, and emits a signal only when that call reports a
    // change. It is a plain member, not a data property, so it has no class info of its own.
    QString m_previousLocalSfi;
};

#endif // ESCX40SETUP_H
