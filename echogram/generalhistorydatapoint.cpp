/*
 * Starts the range value at 99999999 and serializes exactly as the base class does.
 */
#include "echogram/generalhistorydatapoint.h"

GeneralHistoryDataPoint::GeneralHistoryDataPoint(QObject *parent)
    : HistorySerializableClass(parent), m_BufferRange(unsetBufferRange)
{ }

QString GeneralHistoryDataPoint::serializeWithoutLineBreaks()
{
    return HistorySerializableClass::serializeWithoutLineBreaks();
}
