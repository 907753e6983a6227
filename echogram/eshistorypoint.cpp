/*
 * Builds one echo line record from a timestamp part and a value part, both QObject children of the
 * point. Every value starts out invalid until a record is read. The serializers rewrite the
 * separator the base class adds for a parentless object, and toDateTime parses the two timestamp
 * texts back into local time.
 */
#include "echogram/eshistorypoint.h"

#include <QMetaType>

ESHistoryPoint::ESHistoryPoint(QObject *parent)
    : HistorySerializableClass(parent)
    , m_timestamp(registeredTypesFirst(this))
    , m_generalData(new GeneralHistoryDataPoint(this))
{
    m_timestamp->setAllPropertiesValid(false);
    m_generalData->setAllPropertiesValid(false);
    setAllPropertiesValid(false);
}

HistoryDatetimePoint *ESHistoryPoint::registeredTypesFirst(ESHistoryPoint *point)
{
    // The parts travel in QVariant through the pointer properties.
    if (QMetaType::type("HistoryDatetimePoint") == QMetaType::UnknownType) {
        qRegisterMetaType<HistoryDatetimePoint>("HistoryDatetimePoint");
        qRegisterMetaType<HistoryDatetimePoint *>("HistoryDatetimePoint*");
        qRegisterMetaType<GeneralHistoryDataPoint>("GeneralHistoryDataPoint");
        qRegisterMetaType<GeneralHistoryDataPoint *>("GeneralHistoryDataPoint*");
    }
    return new HistoryDatetimePoint(point);
}

QString ESHistoryPoint::serializeWithLineBreaks()
{
    QString text = HistorySerializableClass::serializeWithLineBreaks();
    if (!parent() && !text.isEmpty())
        text[text.size() - 1] = QLatin1Char(';');
    return text;
}

QString ESHistoryPoint::serializeWithoutLineBreaks()
{
    QString text = HistorySerializableClass::serializeWithoutLineBreaks();
    // Removes that same trailing separator, so the record text has no terminator.
    if (!parent())
        text.chop(1);
    return text;
}

QDateTime ESHistoryPoint::toDateTime() const
{
    // A date or time that does not match the format parses as invalid, and the resulting QDateTime
    // is then invalid.
    return QDateTime(QDate::fromString(m_timestamp->DateStamp(), QStringLiteral("dd-MM-yyyy")),
        QTime::fromString(m_timestamp->TimeStamp(), QStringLiteral("hh-mm-ss-zzz")), Qt::LocalTime);
}
