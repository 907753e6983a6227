/*
 * Holds the two timestamp texts; everything else comes from the base class.
 */
#include "echogram/historydatetimepoint.h"

HistoryDatetimePoint::HistoryDatetimePoint(QObject *parent) : HistorySerializableClass(parent) { }
