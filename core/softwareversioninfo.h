#ifndef SOFTWAREVERSIONINFO_H
#define SOFTWAREVERSIONINFO_H

#include <QString>

// The software of this display unit and the junction-box software it is built
// to work with: a part number, "_", and a four-field dotted version.
QString displaySoftwareVersion();
QString junctionBoxSoftwareVersion();

// Build date "yyMMdd" and build date and time "yyMMddHHmmss".
QString buildDateStamp();
QString buildDateTimeStamp();

// Turn the compiler's build date ("Nov 14 2022") and time ("17:31:33") into
// the stamps above; empty when the texts do not read as a date.
QString dateStampFromBuildTexts(const QString &date);
QString dateTimeStampFromBuildTexts(const QString &date, const QString &time);

// A software version text split into its version number and its compatibility
// version (the version without its last field); two units are compatible when
// their compatibility versions are equal.
class SoftwareVersionInfo
{
public:
    SoftwareVersionInfo() = default;
    explicit SoftwareVersionInfo(const QString &text);

    void parse(const QString &text);

    QString getFullText() const;
    QString getVersionNumber() const;
    QString getCompatibilityVersion() const;

private:
    QString fullText;
    QString versionNumber;
    QString compatibilityVersion;
};

#endif // SOFTWAREVERSIONINFO_H
