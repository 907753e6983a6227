/*
 * Declares ten int enumerations, one per sentence type, each choosing between ON and off. Index 0
 * is ON and 1 is off. Every entry is protected and gives no defaultValue. The displayed name drops
 * the trailing 1, so this page shows the same labels as the other ports, while the property names
 * stay distinct.
 */
#ifndef ESPORT1MESSAGESSETUP_H
#define ESPORT1MESSAGESSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// A choice of navigation sentences to send on one port, "ON;off" per sentence
// type; the property names carry the port's digit. No settings tree holds
// an object of this kind.
class ESPort1MessagesSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, VBW1)
    DATA_PROPERTY(int, VTG1)
    DATA_PROPERTY(int, GGA1)
    DATA_PROPERTY(int, GLL1)
    DATA_PROPERTY(int, VLW1)
    DATA_PROPERTY(int, GSA1)
    DATA_PROPERTY(int, GSV1)
    DATA_PROPERTY(int, ROT1)
    DATA_PROPERTY(int, THS1)
    DATA_PROPERTY(int, HDT1)
    Q_CLASSINFO("VBW1", "type=enum name=VBW1 nameToDisplay=VBW enumList=ON;off isProtected=true")
    Q_CLASSINFO("VTG1", "type=enum name=VTG1 nameToDisplay=VTG enumList=ON;off isProtected=true")
    Q_CLASSINFO("GGA1", "type=enum name=GGA1 nameToDisplay=GGA enumList=ON;off isProtected=true")
    Q_CLASSINFO("GLL1", "type=enum name=GLL1 nameToDisplay=GLL enumList=ON;off isProtected=true")
    Q_CLASSINFO("VLW1", "type=enum name=VLW1 nameToDisplay=VLW enumList=ON;off isProtected=true")
    Q_CLASSINFO("GSA1", "type=enum name=GSA1 nameToDisplay=GSA enumList=ON;off isProtected=true")
    Q_CLASSINFO("GSV1", "type=enum name=GSV1 nameToDisplay=GSV enumList=ON;off isProtected=true")
    Q_CLASSINFO("ROT1", "type=enum name=ROT1 nameToDisplay=ROT enumList=ON;off isProtected=true")
    Q_CLASSINFO("THS1", "type=enum name=THS1 nameToDisplay=THS enumList=ON;off isProtected=true")
    Q_CLASSINFO("HDT1", "type=enum name=HDT1 nameToDisplay=HDT enumList=ON;off isProtected=true")

public:
    // Has no default arguments, so every caller must give both a parent and a name.
    ESPort1MessagesSetup(QObject *parent, const QString &name);
};

#endif // ESPORT1MESSAGESSETUP_H
