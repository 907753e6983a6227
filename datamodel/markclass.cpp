/*
 * Turns mark records into the text shown and announces each through markReceived. Sending stamps
 * date and time from the display clock, serializes and sends, then interprets that same record so
 * the local display shows its own mark as a received one. Interpreting applies the record through
 * the base deserializer, then rewrites MarkData by the mark's form, with a shared MarkParser
 * handling setting changes.
 */
#include "datamodel/markclass.h"

#include "core/clockservices.h"
#include "datamodel/markparser.h"

#include <QDebug>

namespace {
MarkParser &markParser()
{
    // Built on first use and shared by every MarkClass, so the range tables are read once.
    static MarkParser parser;
    return parser;
}

// The digit at the end of a path element as a channel number from 1.
bool channelDigit(const QString &element, int *number)
{
    if (element.isEmpty())
        return false;
    bool ok = false;
    *number = element.right(1).toInt(&ok);
    return ok;
}
} // namespace

MarkClass::MarkClass(QObject *parent, const QString &name) : SerializableClass(parent, name)
{
    setRecordType(QStringLiteral("Type_Mark"));
}

QString MarkClass::serializeForSending(const QStringList &destinationSfis)
{
    const QDateTime now = currentDisplayDateTime();
    m_Date = now.toString(QStringLiteral("dd-MM-yyyy"));
    m_Time = now.toString(QStringLiteral("hh-mm-ss"));
    const QString record = serialize();
    sendRecordTo(record, destinationSfis);
    int channel = -1;
    // This follows serialize(), so the sent record carries the raw mark data and only the local
    // copy becomes display text.
    interpretMarkData(record, &channel);
    emit markReceived(channel, m_MarkData, now, m_Depth);
    return record;
}

bool MarkClass::deserialize(const QString &record)
{
    int channel = -1;
    const bool result = interpretMarkData(record, &channel);
    emit markReceived(channel, m_MarkData, currentDisplayDateTime(), m_Depth);
    return result;
}

bool MarkClass::interpretMarkData(const QString &record, int *channel)
{
    // An empty value in the record is an empty mark, not the previous one.
    m_MarkData.clear();
    const bool result = SerializableClass::deserialize(record);
    const QString raw = m_MarkData;
    *channel = -1;
    if (raw.contains(QLatin1String("AlarmMark"))) {
        const QStringList parts = raw.split(QLatin1String("//"));
        if (parts.size() > 1) {
            // For example "AlarmMark//Shallow_Water" shows as "Shallow Water".
            m_MarkData = QString(parts.at(1)).replace(QLatin1Char('_'), QLatin1Char(' '));
            return result;
        }
    } else if (raw.contains(QLatin1String("ManualMark"))) {
        m_MarkData = QStringLiteral("Manual Mark");
        return result;
    } else {
        *channel = interpretSettingMark();
        if (!m_MarkData.isNull())
            return result;
        *channel = -1;
    }
    // A mark that does not read is still shown, as it came.
    qDebug().noquote() << "Mark data not understood:" << raw;
    m_MarkData = QString(raw)
                     .replace(QLatin1String("##"), QLatin1String(","))
                     .replace(QLatin1String("//"), QLatin1String("="));
    return result;
}

// The channel of a setting mark; MarkData becomes its text, or null when
// the mark does not read.
int MarkClass::interpretSettingMark()
{
    const QStringList parts = QString(m_MarkData)
                                  .replace(QLatin1String("//"), QLatin1String("="))
                                  .split(QLatin1Char('='));
    // For example "Tx1##Range//5_A" gives parts "Tx1##Range" and "5_A", path "Tx1" and "Range",
    // value "5" with suffix " auto", and channel 0 from the digit of "Tx1".
    const QStringList path = parts.first().split(QLatin1String("##"));
    if (parts.size() < 2 || path.size() < 2) {
        m_MarkData = QString();
        return -1;
    }
    const QStringList pieces = parts.at(1).split(QLatin1Char('_'));
    const QString suffix = pieces.size() == 2 ? QStringLiteral(" auto") : QString();
    // Text from the first '(' on is dropped, so a name carrying a bracketed part still matches.
    const QString name = path.last().section(QLatin1Char('('), 0, 0);
    int number = 0;
    int channel = -1;
    if (channelDigit(path.at(path.size() - 2), &number) || channelDigit(name, &number))
        channel = number - 1;
    m_MarkData = markParser().parseProperty(name, pieces.first(), suffix);
    return channel;
}
