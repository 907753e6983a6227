#ifndef ESPORTSETUP_H
#define ESPORTSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// The settings of one sentence port: whether input is taken, the serial
// speed, and one "ON;off" choice (0 sends) per output sentence type, named
// exactly like the sentence id so the per-port selection can look it up.
class ESPortSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, InputEnabled)
    DATA_PROPERTY(int, Baud)
    DATA_PROPERTY(int, DPT)
    DATA_PROPERTY(int, PZVQDPT1)
    DATA_PROPERTY(int, PZVQDPT2)
    DATA_PROPERTY(int, DBS)
    DATA_PROPERTY(int, DBK)
    DATA_PROPERTY(int, DBT)
    DATA_PROPERTY(int, Alarm)
    Q_CLASSINFO("InputEnabled",
        "type=enum name=InputEnabled nameToDisplay=Input_Enabled enumList=Yes;No isProtected=true")
    Q_CLASSINFO("Baud",
        "type=enum name=Baud nameToDisplay=Baud enumList=4800;38400;115200 isProtected=true")
    Q_CLASSINFO("DPT", "type=enum name=DPT nameToDisplay=DPT enumList=ON;off isProtected=true")
    Q_CLASSINFO("PZVQDPT1",
        "type=enum name=PZVQDPT1 nameToDisplay=PZVQDPT1 enumList=ON;off isProtected=true")
    Q_CLASSINFO("PZVQDPT2",
        "type=enum name=PZVQDPT2 nameToDisplay=PZVQDPT2 enumList=ON;off isProtected=true")
    Q_CLASSINFO("DBS",
        "type=enum name=DBS nameToDisplay=DBS enumList=ON;off isProtected=true defaultValue=1")
    Q_CLASSINFO("DBK",
        "type=enum name=DBK nameToDisplay=DBK enumList=ON;off isProtected=true defaultValue=1")
    Q_CLASSINFO("DBT",
        "type=enum name=DBT nameToDisplay=DBT enumList=ON;off isProtected=true defaultValue=1")
    Q_CLASSINFO(
        "Alarm", "type=enum name=Alarm nameToDisplay=Alarm enumList=ON;off isProtected=true")

public:
    ESPortSetup(QObject *parent, const QString &name);
};

#endif // ESPORTSETUP_H
