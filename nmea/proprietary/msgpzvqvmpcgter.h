/*
 * Declares the proprietary VMPCGTER sentence as a message with a single integer field, Command,
 * whose spec names only its type.
 */
#ifndef MSGPZVQVMPCGTER_H
#define MSGPZVQVMPCGTER_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"

// The "PZVQVMPCGTER" sentence: error counter command.
class MsgPzvqVmpcgter : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *Command MEMBER m_Command)
    Q_CLASSINFO("Command", "type=int")

public:
    MsgPzvqVmpcgter();
    static NmeaMessage *create(const QString &) { return new MsgPzvqVmpcgter; }

    ValidatedIntProperty *Command() const { return m_Command; }

private:
    ValidatedIntProperty *m_Command = nullptr;
};

#endif // MSGPZVQVMPCGTER_H
