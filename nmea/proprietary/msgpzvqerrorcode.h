/*
 * Declares a two-field report holding an error identifier and how often it occurred. Both fields
 * are plain integers, with no validator or fixed length in their class info.
 */
#ifndef MSGPZVQERRORCODE_H
#define MSGPZVQERRORCODE_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"

// The "PZVQERRORCODE" sentence: the last network error code and its count.
class MsgPzvqErrorcode : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *ErrorId MEMBER m_ErrorId)
    Q_PROPERTY(ValidatedIntProperty *ErrorCount MEMBER m_ErrorCount)
    Q_CLASSINFO("ErrorId", "type=int")
    Q_CLASSINFO("ErrorCount", "type=int")

public:
    MsgPzvqErrorcode();
    static NmeaMessage *create(const QString &) { return new MsgPzvqErrorcode; }

    ValidatedIntProperty *ErrorId() const { return m_ErrorId; }
    ValidatedIntProperty *ErrorCount() const { return m_ErrorCount; }

private:
    // Both start as null, and the accessors hand back whatever pointer the property currently
    // holds.
    ValidatedIntProperty *m_ErrorId = nullptr;
    ValidatedIntProperty *m_ErrorCount = nullptr;
};

#endif // MSGPZVQERRORCODE_H
