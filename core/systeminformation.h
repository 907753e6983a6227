#ifndef SYSTEMINFORMATION_H
#define SYSTEMINFORMATION_H

#include <QString>

// The fixed constants of the build: which unit the program runs as, on which
// platform, for which product. Immutable after construction, so any thread
// may read the fields directly.
class SystemInformation
{
public:
    // The six texts the build fixes; each program links exactly one set.
    struct Constants
    {
        const char *hardwareType;
        const char *softwareType;
        const char *platform;
        const char *productType;
        const char *talkerId;
        const char *systemCode;
    };

    static const SystemInformation &instance();
    static const Constants &buildConstants();

    QString getProductName() const;
    QString getSystemCode() const;

    const QString hardwareType;
    const QString softwareType;
    const QString platform;
    const QString productType;
    const QString talkerId;
    const QString systemCode;

    const bool isHardwareJB;
    const bool isHardwareCU;
    const bool isSoftwareJB;
    const bool isSoftwareCU;
    const bool isWindows;
    const bool isLinux;
    const bool hasSeparateInternalLink = false;
    const bool hasOwnNetworkSettings = true;
    const bool isVgr100;
    const bool isVgr200;
    const bool isVgr300;
    const bool isVornix1000;
    const bool isVornix2000;
    const bool isKv2;
    const bool isExtraProduct1 = false;
    const bool isExtraProduct2 = false;
    const bool isExtraProduct3 = false;
    const bool isExtraProduct4 = false;
    const bool isExtraProduct5 = false;

    const QString productName;

private:
    explicit SystemInformation(const Constants &constants);
    SystemInformation(const SystemInformation &) = delete;
    SystemInformation &operator=(const SystemInformation &) = delete;

    QString chooseProductName() const;
};

#endif // SYSTEMINFORMATION_H
