/*
 * Declares a sleep control sentence aimed at one unit by its target SFI. SetToSleep is an integer
 * whose class info validator is 0;1.
 */
#ifndef MSGPZVQSLP_H
#define MSGPZVQSLP_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQSLP" sentence: standby or normal operation.
class MsgPzvqSlp : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *TargetSfi MEMBER m_TargetSfi)
    Q_PROPERTY(ValidatedIntProperty *SetToSleep MEMBER m_SetToSleep)
    Q_CLASSINFO("TargetSfi", "type=string")
    Q_CLASSINFO("SetToSleep", "type=int validator=0;1")

public:
    MsgPzvqSlp();
    // Ignores its argument and returns a new parentless message owned by the caller.
    static NmeaMessage *create(const QString &) { return new MsgPzvqSlp; }

    ValidatedStringProperty *TargetSfi() const { return m_TargetSfi; }
    ValidatedIntProperty *SetToSleep() const { return m_SetToSleep; }

private:
    ValidatedStringProperty *m_TargetSfi = nullptr;
    // This starts null, like TargetSfi, until it is set through its property.
    ValidatedIntProperty *m_SetToSleep = nullptr;
};

#endif // MSGPZVQSLP_H
