#ifndef COMMSLOGENTRIES_H
#define COMMSLOGENTRIES_H

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class BufferedRecorder;

// Reading communication logs in tests: the entries a log holds, the text of
// an entry at a given time, and the files on disk.
namespace commslog {

// The entry "dd-MMM-yyyy_hh:mm:ss (UTC) >> " + message + "<<" at the time.
QString entryAt(const QDateTime &utc, const QString &message);

// The entries that a call made between the two readings of the program's
// clock may have written: one per second from before to after.
QStringList entriesBetween(const QDateTime &before, const QDateTime &after, const QString &message);

// The messages of the entries in a log text, oldest first. Text before the
// first entry (the rest of a cut entry, or lines loaded from a file) is left
// out.
QStringList messages(const QString &logText);
QStringList messages(const BufferedRecorder *recorder);

// The 14 log files under a device root: the four port files of received
// sentences, of sent sentences and of input errors, and the two datagram
// error files.
QStringList logFiles(const QString &deviceRoot);

QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &bytes);
// The file's identity on disk: a rewrite in place keeps it, an atomic save
// (a new file renamed over the old one) changes it. 0 for a missing file.
quint64 fileId(const QString &path);

} // namespace commslog

#endif // COMMSLOGENTRIES_H
