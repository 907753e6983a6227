/*
 * Declares ten protected int enumerations, one per sentence type, each with ON at index 0 and off
 * at index 1. Property names end in 2, but the displayed names leave the digit out, so every port
 * shows identical labels. No entry gives a defaultValue.
 */
#ifndef ESPORT2MESSAGESSETUP_H
#define ESPORT2MESSAGESSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// The choice of navigation sentences of another port, shaped like
// ESPort1MessagesSetup with its own digit.
class ESPort2MessagesSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, VBW2)
    DATA_PROPERTY(int, VTG2)
    DATA_PROPERTY(int, GGA2)
    DATA_PROPERTY(int, GLL2)
    DATA_PROPERTY(int, VLW2)
    DATA_PROPERTY(int, GSA2)
    DATA_PROPERTY(int, GSV2)
    DATA_PROPERTY(int, ROT2)
    DATA_PROPERTY(int, THS2)
    DATA_PROPERTY(int, HDT2)
    Q_CLASSINFO("VBW2", "type=enum name=VBW2 nameToDisplay=VBW enumList=ON;off isProtected=true")
    Q_CLASSINFO("VTG2", "type=enum name=VTG2 nameToDisplay=VTG enumList=ON;off isProtected=true")
    Q_CLASSINFO("GGA2", "type=enum name=GGA2 nameToDisplay=GGA enumList=ON;off isProtected=true")
    Q_CLASSINFO("GLL2", "type=enum name=GLL2 nameToDisplay=GLL enumList=ON;off isProtected=true")
    Q_CLASSINFO("VLW2", "type=enum name=VLW2 nameToDisplay=VLW enumList=ON;off isProtected=true")
    Q_CLASSINFO("GSA2", "type=enum name=GSA2 nameToDisplay=GSA enumList=ON;off isProtected=true")
    Q_CLASSINFO("GSV2", "type=enum name=GSV2 nameToDisplay=GSV enumList=ON;off isProtected=true")
    Q_CLASSINFO("ROT2", "type=enum name=ROT2 nameToDisplay=ROT enumList=ON;off isProtected=true")
    Q_CLASSINFO("THS2", "type=enum name=THS2 nameToDisplay=THS enumList=ON;off isProtected=true")
    Q_CLASSINFO("HDT2", "type=enum name=HDT2 nameToDisplay=HDT enumList=ON;off isProtected=true")

public:
    // Has no default arguments, so both parent and name must always be passed.
    ESPort2MessagesSetup(QObject *parent, const QString &name);
};

#endif // ESPORT2MESSAGESSETUP_H
