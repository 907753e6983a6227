/*
 * Declares a command sent to a unit. The command has an integer message version, an integer
 * command id and one string that carries all of the command's parameters. None of the fields has a
 * validator, so the class info does not limit which ids or versions can appear.
 */
#ifndef MSGPZVQICM_H
#define MSGPZVQICM_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQICM" sentence: command to a unit.
class MsgPzvqIcm : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *MessageVersion MEMBER m_MessageVersion)
    Q_PROPERTY(ValidatedIntProperty *CommandId MEMBER m_CommandId)
    Q_PROPERTY(ValidatedStringProperty *Parameters MEMBER m_Parameters)
    Q_CLASSINFO("MessageVersion", "type=int")
    Q_CLASSINFO("CommandId", "type=int")
    Q_CLASSINFO("Parameters", "type=string")

public:
    MsgPzvqIcm();
    // Ignores its argument and returns a new parentless object that the caller owns.
    static NmeaMessage *create(const QString &) { return new MsgPzvqIcm; }

    ValidatedIntProperty *MessageVersion() const { return m_MessageVersion; }
    ValidatedIntProperty *CommandId() const { return m_CommandId; }
    ValidatedStringProperty *Parameters() const { return m_Parameters; }

private:
    ValidatedIntProperty *m_MessageVersion = nullptr;
    ValidatedIntProperty *m_CommandId = nullptr;
    // All the command arguments are held in this one string field, however many there are.
    ValidatedStringProperty *m_Parameters = nullptr;
};

#endif // MSGPZVQICM_H
