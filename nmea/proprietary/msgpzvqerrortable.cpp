/*
 * Builds the ERRORTABLE sentence text from two integer lists.
 */
#include "nmea/proprietary/msgpzvqerrortable.h"

MsgPzvqErrortable::MsgPzvqErrortable()
    : NmeaMessage(proprietaryTalker(), QStringLiteral("ERRORTABLE"))
{ }

MsgPzvqErrortable::MsgPzvqErrortable(const QList<int> &codes, const QList<int> &counts)
    : NmeaMessage(proprietaryTalker(), QStringLiteral("ERRORTABLE"))
    , errorCodes(codes)
    , errorCounts(counts)
{ }

QString MsgPzvqErrortable::serializeParameters() const
{
    QString text;
    // Writes all codes first and then all counts. For example, codes {5,-1} and counts {3,0} give
    // "5,,3,0", and two empty lists give "".
    for (const QList<int> *list : { &errorCodes, &errorCounts }) {
        for (int entry : *list) {
            if (entry != -1)
                text += QString::number(entry);
            text += QLatin1Char(',');
        }
    }
    // This drops the trailing comma left by the last entry. On an empty string it removes nothing.
    text.chop(1);
    return text;
}
