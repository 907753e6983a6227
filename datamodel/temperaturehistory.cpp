/*
 * Keeps the history text and the parsed list in step. setValues rebuilds the list from a whole
 * text and pads the front of both. addValue appends one value, trims the oldest, announces the
 * change and saves it. Of the fixed sizes, the history length equals the count times the interval:
 * 100 × 180 = 18000.
 */
#include "datamodel/temperaturehistory.h"

#include <QStringList>

#include <cmath>

namespace {
const QChar separator = QLatin1Char('<');
const QString noValue = QStringLiteral("-1");
} // namespace

TemperatureHistory::TemperatureHistory(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name), length(18000), count(100), interval(180)
{ }

void TemperatureHistory::setValues(const QString &value)
{
    // The same text again neither reparses nor sends a change.
    if (value == m_Values)
        return;
    m_Values = value;
    QStringList pieces = value.split(separator);
    // A text of 98 pieces gets two "-1<" in front and the list two -1 entries. The default "NA" is
    // one unreadable piece that ends up as 99 padded -1 followed by -1.
    while (pieces.size() < count) {
        m_Values.prepend(noValue + separator);
        pieces.prepend(noValue);
    }
    values.clear();
    values.reserve(pieces.size());
    for (const QString &piece : pieces) {
        bool ok = false;
        const float number = piece.toFloat(&ok);
        // "nan" and "inf" read as numbers but are no temperature.
        values.append(ok && std::isfinite(number) ? number : -1.0f);
    }
    emit ValuesChanged(m_Values);
}

void TemperatureHistory::addValue(float value)
{
    values.append(value);
    m_Values += separator + QString::number(double(value), 'f', 1);
    // After padding there are 100 values, so one added value makes 101 and this loop drops two,
    // leaving 99.
    while (values.size() >= count) {
        values.removeFirst();
        // Cuts the text up to and including the first separator, which is the oldest value.
        m_Values.remove(0, m_Values.indexOf(separator) + 1);
    }
    emit ValuesChanged(m_Values);
    serializeCurrentValue(QStringLiteral("Values"));
    saveToFile();
}

QList<float> TemperatureHistory::temperatures() const
{
    return values;
}

int TemperatureHistory::maxValueCount() const
{
    return count;
}

int TemperatureHistory::historyLength() const
{
    return length;
}

int TemperatureHistory::valueInterval() const
{
    return interval;
}
