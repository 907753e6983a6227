#ifndef HISTORYFILEHEADER_H
#define HISTORYFILEHEADER_H

#include <QDataStream>
#include <QDateTime>
#include <QString>

// The header that opens every history file: what the file is, its format
// version, channel, running number and the times of its first and last point.
class HistoryFileHeader
{
public:
    static const QString fileToken;
    static constexpr qint32 fileMajorVersion = 3;
    static constexpr qint32 fileMinorVersion = 1;

    // Results of check.
    enum CheckResult { NoError = 0, WrongToken = 1, WrongMajorVersion = 2, WrongMinorVersion = 3 };

    // Null token, all numbers 0, invalid times.
    HistoryFileHeader() = default;
    // A header for writing; token and versions are fixed at write time.
    HistoryFileHeader(int channel, int ordinal);

    QString token() const { return headerToken; }
    int majorVersion() const { return headerMajorVersion; }
    int minorVersion() const { return headerMinorVersion; }

    int channel() const { return headerChannel; }
    void setChannel(int channel) { headerChannel = channel; }
    int ordinal() const { return headerOrdinal; }
    void setOrdinal(int ordinal) { headerOrdinal = ordinal; }
    void incrementOrdinal() { ++headerOrdinal; }
    QDateTime firstTime() const { return headerFirstTime; }
    void setFirstTime(const QDateTime &time) { headerFirstTime = time; }
    QDateTime lastTime() const { return headerLastTime; }
    void setLastTime(const QDateTime &time) { headerLastTime = time; }

    // Token first, then the major, then the minor version; channel, ordinal
    // and times play no part.
    int check() const;
    static QString checkResultText(int result);

    // The name part after a long-term file's prefix, such as
    // "_n00012_ch1_utc2024_Mar_05-13_20_00".
    QString fileName() const;

private:
    friend QDataStream &operator>>(QDataStream &in, HistoryFileHeader &header);

    QString headerToken;
    qint32 headerMajorVersion = 0;
    qint32 headerMinorVersion = 0;
    qint32 headerChannel = 0;
    qint32 headerOrdinal = 0;
    QDateTime headerFirstTime;
    QDateTime headerLastTime;
};

// The writer always writes the fixed token and versions, whatever the
// header holds; the reader takes the seven fields as stored.
QDataStream &operator<<(QDataStream &out, const HistoryFileHeader &header);
QDataStream &operator>>(QDataStream &in, HistoryFileHeader &header);

#endif // HISTORYFILEHEADER_H
