/*
 * Holds up to maximumPoints records that it owns and converts them to and from one text. Reading
 * splits the text on ';', creates one point per record, and lets the base class fill the points in
 * turn from one comma-joined run of fields. Appending reads one record into a new point and, when
 * the list is full, either refuses it or unlinks the oldest.
 */
#include "echogram/eshistoryserializableclass.h"

EsHistorySerializableClass::EsHistorySerializableClass(QObject *parent)
    : HistorySerializableClass(parent)
{ }

void EsHistorySerializableClass::clearHistoryPoints()
{
    qDeleteAll(points);
    points.clear();
}

QString EsHistorySerializableClass::serializeWithLineBreaks()
{
    QString text = HistorySerializableClass::serializeWithLineBreaks();
    // Drops the last character, the separator the base serialize appends when this list has no
    // serializable parent.
    text.chop(1);
    return text;
}

QString EsHistorySerializableClass::serializeWithoutLineBreaks()
{
    QString text = HistorySerializableClass::serializeWithoutLineBreaks();
    text.chop(1);
    return text;
}

bool EsHistorySerializableClass::deserialize(QString &text)
{
    return readList(text, false);
}

bool EsHistorySerializableClass::readHistoryPoints(QString &text)
{
    return readList(text, true);
}

bool EsHistorySerializableClass::readList(QString &text, bool emptyTextIsList)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    clearHistoryPoints();
    // readHistoryPoints treats empty text as an empty list. deserialize instead creates the one
    // point an empty split yields and passes it to the base reader.
    if (emptyTextIsList && text.isEmpty())
        return true;
    // Records beyond 1500 get no point, so their fields are never read into one.
    const int count = qMin(parts.size(), maximumPoints);
    for (int i = 0; i < count; ++i)
        points.append(new ESHistoryPoint(this));
    // Every record becomes a run of fields, and the points take theirs in
    // turn from the front.
    text = parts.join(QLatin1Char(','));
    return HistorySerializableClass::deserialize(text);
}

int EsHistorySerializableClass::appendHistoryPoint(QString text)
{
    // Full at 1500 points.
    if (points.size() > maximumPoints - 1) {
        if (!discardOldest)
            return points.size();
        // Only unlinks the oldest point; it stays a QObject child of this list.
        points.removeFirst();
    }
    auto *point = new ESHistoryPoint(this);
    points.append(point);
    // Returns 1 when the record supplied every field and 0 when the fields ran out early.
    return point->deserialize(text) ? 1 : 0;
}
