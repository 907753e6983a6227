/*
 * Declares ten protected int enumerations, one per sentence type, each choosing ON (index 0) or
 * off (index 1). Property names end in 3 to stay apart from the other ports, while the displayed
 * names drop the digit, so the labels match theirs. No entry gives a defaultValue.
 */
#ifndef ESPORT3MESSAGESSETUP_H
#define ESPORT3MESSAGESSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// The choice of navigation sentences of another port, shaped like
// ESPort1MessagesSetup with its own digit.
class ESPort3MessagesSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, VBW3)
    DATA_PROPERTY(int, VTG3)
    DATA_PROPERTY(int, GGA3)
    DATA_PROPERTY(int, GLL3)
    DATA_PROPERTY(int, VLW3)
    DATA_PROPERTY(int, GSA3)
    DATA_PROPERTY(int, GSV3)
    DATA_PROPERTY(int, ROT3)
    DATA_PROPERTY(int, THS3)
    DATA_PROPERTY(int, HDT3)
    Q_CLASSINFO("VBW3", "type=enum name=VBW3 nameToDisplay=VBW enumList=ON;off isProtected=true")
    Q_CLASSINFO("VTG3", "type=enum name=VTG3 nameToDisplay=VTG enumList=ON;off isProtected=true")
    Q_CLASSINFO("GGA3", "type=enum name=GGA3 nameToDisplay=GGA enumList=ON;off isProtected=true")
    Q_CLASSINFO("GLL3", "type=enum name=GLL3 nameToDisplay=GLL enumList=ON;off isProtected=true")
    Q_CLASSINFO("VLW3", "type=enum name=VLW3 nameToDisplay=VLW enumList=ON;off isProtected=true")
    Q_CLASSINFO("GSA3", "type=enum name=GSA3 nameToDisplay=GSA enumList=ON;off isProtected=true")
    Q_CLASSINFO("GSV3", "type=enum name=GSV3 nameToDisplay=GSV enumList=ON;off isProtected=true")
    Q_CLASSINFO("ROT3", "type=enum name=ROT3 nameToDisplay=ROT enumList=ON;off isProtected=true")
    Q_CLASSINFO("THS3", "type=enum name=THS3 nameToDisplay=THS enumList=ON;off isProtected=true")
    Q_CLASSINFO("HDT3", "type=enum name=HDT3 nameToDisplay=HDT enumList=ON;off isProtected=true")

public:
    // Has no default arguments, so callers must supply both parent and name.
    ESPort3MessagesSetup(QObject *parent, const QString &name);
};

#endif // ESPORT3MESSAGESSETUP_H
