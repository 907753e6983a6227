/*
 * Declares the ZDA message as one float time property followed by five integer properties: day,
 * month, year and the local hour and minute offsets. Each is a MEMBER property readable and
 * writable by name, with a same-named Q_CLASSINFO entry giving its type and limits as key=value
 * text. The getters return the stored pointers, which start null.
 */
#ifndef MSGZDA_H
#define MSGZDA_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"

// The ZDA sentence: time and date.
class MsgZda : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *Utc MEMBER m_Utc)
    Q_PROPERTY(ValidatedIntProperty *Day MEMBER m_Day)
    Q_PROPERTY(ValidatedIntProperty *Month MEMBER m_Month)
    Q_PROPERTY(ValidatedIntProperty *Year MEMBER m_Year)
    Q_PROPERTY(ValidatedIntProperty *LocalHoursOffset MEMBER m_LocalHoursOffset)
    Q_PROPERTY(ValidatedIntProperty *LocalMinutesOffset MEMBER m_LocalMinutesOffset)
    Q_CLASSINFO("Utc", "type=float fixedDigitsBeforePoint=6")
    Q_CLASSINFO("Day", "type=int fixedLength=2 validator=1;31")
    Q_CLASSINFO("Month", "type=int fixedLength=2 validator=1;12")
    Q_CLASSINFO("Year", "type=int fixedLength=4")
    Q_CLASSINFO("LocalHoursOffset", "type=int validator=-13;13")
    Q_CLASSINFO("LocalMinutesOffset", "type=int validator=0;59")

public:
    explicit MsgZda(const QString &talker);
    // Allocates a fresh message with new on each call.
    static NmeaMessage *create(const QString &talker) { return new MsgZda(talker); }

    ValidatedFloatProperty *Utc() const { return m_Utc; }
    ValidatedIntProperty *Day() const { return m_Day; }
    ValidatedIntProperty *Month() const { return m_Month; }
    // Year has a fixed length but no validator, the offsets have validators but no fixed length,
    // and only LocalHoursOffset admits negative values (-13;13).
    ValidatedIntProperty *Year() const { return m_Year; }
    ValidatedIntProperty *LocalHoursOffset() const { return m_LocalHoursOffset; }
    ValidatedIntProperty *LocalMinutesOffset() const { return m_LocalMinutesOffset; }

private:
    ValidatedFloatProperty *m_Utc = nullptr;
    ValidatedIntProperty *m_Day = nullptr;
    ValidatedIntProperty *m_Month = nullptr;
    ValidatedIntProperty *m_Year = nullptr;
    ValidatedIntProperty *m_LocalHoursOffset = nullptr;
    ValidatedIntProperty *m_LocalMinutesOffset = nullptr;
};

#endif // MSGZDA_H
