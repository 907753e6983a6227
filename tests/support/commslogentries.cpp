/*
 * Builds and parses communication-log entries for tests, and finds the log files on disk. entryAt
 * formats an entry with English month names, so the text does not depend on the system locale.
 * entriesBetween lists every whole second a write could have been stamped with. messages pulls
 * each entry's message out of a log text in order. The file helpers read and write logs and
 * identify a file by its inode.
 */
#include "commslogentries.h"

#include "logging/comms/bufferedrecorder.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <sys/stat.h>

namespace commslog {

QString entryAt(const QDateTime &utc, const QString &message)
{
    return QLocale(QLocale::English).toString(utc.toUTC(), QStringLiteral("dd-MMM-yyyy_hh:mm:ss"))
        + QLatin1String(" (UTC) >> ") + message + QLatin1String("<<");
}

QStringList entriesBetween(const QDateTime &before, const QDateTime &after, const QString &message)
{
    QStringList entries;
    // Dropping the milliseconds starts the loop on a whole second. For example, 10:00:00.700 to
    // 10:00:02.100 lists seconds 00, 01 and 02.
    for (QDateTime time = before.addMSecs(-before.time().msec()); time <= after;
         time = time.addSecs(1))
        entries.append(entryAt(time, message));
    return entries;
}

QStringList messages(const QString &logText)
{
    // The lazy capture ends at the first << after a time stamp, and dot-matches-all lets a message
    // run over several lines.
    static const QRegularExpression entry(
        QStringLiteral("\\d\\d-[A-Z][a-z][a-z]-\\d{4}_\\d\\d:\\d\\d:\\d\\d \\(UTC\\) >> (.*?)<<"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList found;
    for (auto match = entry.globalMatch(logText); match.hasNext();)
        found.append(match.next().captured(1));
    return found;
}

QStringList messages(const BufferedRecorder *recorder)
{
    return messages(recorder->text());
}

QStringList logFiles(const QString &deviceRoot)
{
    const QString logs = deviceRoot + QLatin1String("/Communication_Logs/");
    const QStringList ports = { "NMEA_1.txt", "NMEA_2.txt", "NMEA_3.txt", "NMEA_UDP.txt" };
    QStringList files;
    for (const char *folder : { "Input_Messages/", "Output_Messages/", "Input_Errors/" }) {
        for (const QString &port : ports)
            files.append(logs + QLatin1String(folder) + port);
    }
    files.append(logs + QLatin1String("Input_Errors/UDP_NMEA_Datagrams.txt"));
    files.append(logs + QLatin1String("Input_Errors/UDP_Binary_Datagrams.txt"));
    return files;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

quint64 fileId(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return quint64(status.st_ino);
}

} // namespace commslog
