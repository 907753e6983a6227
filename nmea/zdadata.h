#ifndef ZDADATA_H
#define ZDADATA_H

#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"

#include <QDateTime>
#include <QObject>

// Date, time and local zone of a ZDA sentence. Its values run out 15 ticks
// after the last ZDA that refreshed them.
class ZdaData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *Utc MEMBER m_Utc)
    Q_PROPERTY(ValidatedIntProperty *Day MEMBER m_Day)
    Q_PROPERTY(ValidatedIntProperty *Month MEMBER m_Month)
    Q_PROPERTY(ValidatedIntProperty *Year MEMBER m_Year)
    Q_PROPERTY(ValidatedIntProperty *LocalHoursOffset MEMBER m_LocalHoursOffset)
    Q_PROPERTY(ValidatedIntProperty *LocalMinutesOffset MEMBER m_LocalMinutesOffset)
    Q_CLASSINFO("Utc", "type=float validityLimit=15")
    Q_CLASSINFO("Day", "type=int validityLimit=15")
    Q_CLASSINFO("Month", "type=int validityLimit=15")
    Q_CLASSINFO("Year", "type=int validityLimit=15")
    Q_CLASSINFO("LocalHoursOffset", "type=int validityLimit=15")
    Q_CLASSINFO("LocalMinutesOffset", "type=int validityLimit=15")

public:
    explicit ZdaData(QObject *parent = nullptr);

    // The date and time in UTC; a fraction of a second is dropped.
    QDateTime getUtcDateTime() const;
    // The seconds to add to UTC for local time.
    int getLocalZoneOffset() const;
    // The UTC date and time in the fixed-offset zone of the local offset;
    // invalid when no such zone exists.
    QDateTime getLocalDateTime() const;
    // True when every value is present and current.
    bool isValid() const;

    ValidatedFloatProperty *Utc() const { return m_Utc; }
    ValidatedIntProperty *Day() const { return m_Day; }
    ValidatedIntProperty *Month() const { return m_Month; }
    ValidatedIntProperty *Year() const { return m_Year; }
    ValidatedIntProperty *LocalHoursOffset() const { return m_LocalHoursOffset; }
    ValidatedIntProperty *LocalMinutesOffset() const { return m_LocalMinutesOffset; }

signals:
    void signalDateTimeUpdated();

private:
    ValidatedFloatProperty *m_Utc = nullptr;
    ValidatedIntProperty *m_Day = nullptr;
    ValidatedIntProperty *m_Month = nullptr;
    ValidatedIntProperty *m_Year = nullptr;
    ValidatedIntProperty *m_LocalHoursOffset = nullptr;
    ValidatedIntProperty *m_LocalMinutesOffset = nullptr;
};

#endif // ZDADATA_H
