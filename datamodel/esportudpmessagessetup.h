/*
 * Declares ten protected int enumerations, one per sentence type, each with ON at index 0 and off
 * at index 1. The property names end in 4, and the displayed names drop that digit so the labels
 * match the other ports. No entry gives a defaultValue.
 */
#ifndef ESPORTUDPMESSAGESSETUP_H
#define ESPORTUDPMESSAGESSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// The choice of navigation sentences of another port, shaped like
// ESPort1MessagesSetup with its own digit.
class ESPortUDPMessagesSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, VBW4)
    DATA_PROPERTY(int, VTG4)
    DATA_PROPERTY(int, GGA4)
    DATA_PROPERTY(int, GLL4)
    DATA_PROPERTY(int, VLW4)
    DATA_PROPERTY(int, GSA4)
    DATA_PROPERTY(int, GSV4)
    DATA_PROPERTY(int, ROT4)
    DATA_PROPERTY(int, THS4)
    DATA_PROPERTY(int, HDT4)
    Q_CLASSINFO("VBW4", "type=enum name=VBW4 nameToDisplay=VBW enumList=ON;off isProtected=true")
    Q_CLASSINFO("VTG4", "type=enum name=VTG4 nameToDisplay=VTG enumList=ON;off isProtected=true")
    Q_CLASSINFO("GGA4", "type=enum name=GGA4 nameToDisplay=GGA enumList=ON;off isProtected=true")
    Q_CLASSINFO("GLL4", "type=enum name=GLL4 nameToDisplay=GLL enumList=ON;off isProtected=true")
    Q_CLASSINFO("VLW4", "type=enum name=VLW4 nameToDisplay=VLW enumList=ON;off isProtected=true")
    Q_CLASSINFO("GSA4", "type=enum name=GSA4 nameToDisplay=GSA enumList=ON;off isProtected=true")
    Q_CLASSINFO("GSV4", "type=enum name=GSV4 nameToDisplay=GSV enumList=ON;off isProtected=true")
    Q_CLASSINFO("ROT4", "type=enum name=ROT4 nameToDisplay=ROT enumList=ON;off isProtected=true")
    Q_CLASSINFO("THS4", "type=enum name=THS4 nameToDisplay=THS enumList=ON;off isProtected=true")
    Q_CLASSINFO("HDT4", "type=enum name=HDT4 nameToDisplay=HDT enumList=ON;off isProtected=true")

public:
    // Has no default arguments, so both parent and name must always be given.
    ESPortUDPMessagesSetup(QObject *parent, const QString &name);
};

#endif // ESPORTUDPMESSAGESSETUP_H
