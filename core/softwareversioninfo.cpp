#include "core/softwareversioninfo.h"

#include <QDateTime>
#include <QLocale>

QString displaySoftwareVersion()
{
    return QStringLiteral("SW-R318_1.1.5.0");
}

QString junctionBoxSoftwareVersion()
{
    return QStringLiteral("SW-R310_1.1.5.0");
}

QString dateStampFromBuildTexts(const QString &date)
{
    // simplified() turns the compiler's padded day, as in "Nov  4 2022", into "Nov 4 2022", which
    // the single "d" in the format accepts.
    const QDate parsed = QLocale::c().toDate(date.simplified(), QStringLiteral("MMM d yyyy"));
    return parsed.toString(QStringLiteral("yyMMdd"));
}

QString dateTimeStampFromBuildTexts(const QString &date, const QString &time)
{
    // Date and time are joined with no separator, which is why "yyyy" and "hh" meet in the format.
    // "Nov 14 2022" and "17:31:33" give "221114173133".
    const QDateTime parsed
        = QLocale::c().toDateTime((date + time).simplified(), QStringLiteral("MMM d yyyyhh:mm:ss"));
    return parsed.toString(QStringLiteral("yyMMddHHmmss"));
}

QString buildDateStamp()
{
    return dateStampFromBuildTexts(QStringLiteral(__DATE__));
}

QString buildDateTimeStamp()
{
    return dateTimeStampFromBuildTexts(QStringLiteral(__DATE__), QStringLiteral(__TIME__));
}

SoftwareVersionInfo::SoftwareVersionInfo(const QString &text)
{
    parse(text);
}

void SoftwareVersionInfo::parse(const QString &text)
{
    fullText = text;
    // Without an underscore, the whole text serves as all three parts.
    const int underscore = text.indexOf(QLatin1Char('_'));
    if (underscore < 0) {
        versionNumber = text;
        compatibilityVersion = text;
        return;
    }
    versionNumber = text.mid(underscore + 1);
    const int dots = versionNumber.count(QLatin1Char('.'));
    // With fewer than three dots, such as "1.2", nothing is cut off and both parts stay equal.
    if (dots < 3) {
        compatibilityVersion = versionNumber;
        return;
    }
    if (dots > 3) {
        int fourthDot = -1;
        for (int i = 0; i < 4; ++i)
            fourthDot = versionNumber.indexOf(QLatin1Char('.'), fourthDot + 1);
        versionNumber.truncate(fourthDot);
    }
    compatibilityVersion = versionNumber.left(versionNumber.lastIndexOf(QLatin1Char('.')));
}

QString SoftwareVersionInfo::getFullText() const
{
    return fullText;
}

QString SoftwareVersionInfo::getVersionNumber() const
{
    return versionNumber;
}

QString SoftwareVersionInfo::getCompatibilityVersion() const
{
    return compatibilityVersion;
}
