#include "nmea/zdadata.h"

#include "nmea/nmeamessage.h"

#include <QMetaProperty>
#include <QTimeZone>
#include <cmath>

ZdaData::ZdaData(QObject *parent) : QObject(parent)
{
    NmeaMessage::initializeProperties(this);
}

QDateTime ZdaData::getUtcDateTime() const
{
    const qint64 hhmmss = qint64(std::trunc(m_Utc->getValue()));
    const QTime time(int(hhmmss / 10000), int(hhmmss % 10000 / 100), int(hhmmss % 100));
    const QDate date(m_Year->getValue(), m_Month->getValue(), m_Day->getValue());
    // A time of day that does not exist would otherwise read as midnight.
    if (!time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

int ZdaData::getLocalZoneOffset() const
{
    // The sentence gives the zone to add to local time for UTC, with the
    // minutes taking the sign of the hours.
    const int hours = m_LocalHoursOffset->getValue();
    const int minutes = m_LocalMinutesOffset->getValue();
    if (hours < 0)
        return -hours * 3600 + minutes * 60;
    return -hours * 3600 - minutes * 60;
}

QDateTime ZdaData::getLocalDateTime() const
{
    const QTimeZone zone(getLocalZoneOffset());
    if (!zone.isValid())
        return QDateTime();
    return getUtcDateTime().toTimeZone(zone);
}

bool ZdaData::isValid() const
{
    const QMetaObject *meta = metaObject();
    for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
        const auto *value = qobject_cast<const ValidatedProperty *>(
            qvariant_cast<QObject *>(meta->property(index).read(this)));
        if (!value || !value->isValid())
            return false;
    }
    return true;
}
