#ifndef HISTORYSTREAM_H
#define HISTORYSTREAM_H

#include <QDataStream>
#include <QDateTime>
#include <QString>

// History files reach this unit from the junction box over the network, so
// their texts and date-times are read here instead of through Qt's own
// readers: a length field is never trusted beyond the bytes that are really
// there, and a stored time zone never names a file to open.
namespace historystream {

// The data-stream settings of every history file. Set explicitly on every
// stream that reads or writes one: the library's defaults have moved on since
// the format was fixed.
void setFormat(QDataStream &stream);

// Bytes still to come on the stream's device; -1 when that cannot be known
// (no device, or a sequential one).
qint64 bytesLeft(const QDataStream &stream);

// Read what QDataStream writes for a QString, a QDateTime and a QTimeZone.
// On bad data the stream status leaves Ok and the value is null.
void readText(QDataStream &in, QString &text);
void readDateTime(QDataStream &in, QDateTime &dateTime);

} // namespace historystream

#endif // HISTORYSTREAM_H
