/*
 * Validates and names history files by their header. check compares the stored token and versions
 * with the fixed ones. fileName builds a name part from the ordinal, the channel and the first
 * time. The stream operators write and read the seven fields in one fixed order.
 */
#include "logging/history/historyfileheader.h"

#include "logging/history/historystream.h"

#include <QLocale>

const QString HistoryFileHeader::fileToken = QStringLiteral("Quelmar VGRx00 History");

HistoryFileHeader::HistoryFileHeader(int channel, int ordinal)
    : headerChannel(channel), headerOrdinal(ordinal)
{ }

int HistoryFileHeader::check() const
{
    // The first mismatch is the one reported, so a foreign file shows as a wrong token even if its
    // versions also differ.
    if (headerToken != fileToken)
        return WrongToken;
    if (headerMajorVersion != fileMajorVersion)
        return WrongMajorVersion;
    if (headerMinorVersion != fileMinorVersion)
        return WrongMinorVersion;
    return NoError;
}

QString HistoryFileHeader::checkResultText(int result)
{
    switch (result) {
    case NoError:
        return QStringLiteral("None");
    case WrongToken:
        return QStringLiteral("Wrong Token");
    case WrongMajorVersion:
        return QStringLiteral("Wrong Major Version");
    case WrongMinorVersion:
        return QStringLiteral("Wrong Minor Version");
    default:
        return QStringLiteral("Other");
    }
}

QString HistoryFileHeader::fileName() const
{
    // Ordinal 12 gives "00012". Longer numbers are not cut, and the unsigned cast prints a
    // negative value as a large positive one.
    const QString ordinal
        = QString::number(quint32(headerOrdinal)).rightJustified(5, QLatin1Char('0'));
    const QString channel = QString::number(quint32(headerChannel));
    QString time = QStringLiteral("NA");
    if (headerFirstTime.isValid()) {
        // An English locale keeps month names such as "Mar" the same whatever the system language.
        const QLocale english(QLocale::English, QLocale::AnyCountry);
        time = english.toString(headerFirstTime.toUTC(), QStringLiteral("yyyy_MMM_dd-hh_mm_ss"));
    }
    return QStringLiteral("_n") + ordinal + QStringLiteral("_ch") + channel + QStringLiteral("_utc")
        + time;
}

QDataStream &operator<<(QDataStream &out, const HistoryFileHeader &header)
{
    out << HistoryFileHeader::fileToken << HistoryFileHeader::fileMajorVersion
        << HistoryFileHeader::fileMinorVersion << qint32(header.channel())
        << qint32(header.ordinal()) << header.firstTime() << header.lastTime();
    return out;
}

QDataStream &operator>>(QDataStream &in, HistoryFileHeader &header)
{
    historystream::readText(in, header.headerToken);
    in >> header.headerMajorVersion >> header.headerMinorVersion >> header.headerChannel
        >> header.headerOrdinal;
    historystream::readDateTime(in, header.headerFirstTime);
    historystream::readDateTime(in, header.headerLastTime);
    return in;
}
