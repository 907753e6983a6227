/*
 * Builds the single process-wide description of the build from the linked constants and derives
 * its flags by exact text comparison. It picks a product name from those flags and aborts the
 * process when no product matches. The instance is created on the first call and kept for the life
 * of the process.
 */
#include "core/systeminformation.h"

#include <QDebug>

#include <cstdlib>

const SystemInformation &SystemInformation::instance()
{
    // Never deleted: readers in worker threads may outlive main's locals.
    static const SystemInformation *const information = new SystemInformation(buildConstants());
    return *information;
}

// productName is declared after every flag, so it is initialised last, and chooseProductName
// already sees the finished flags. The comparisons are exact and case-sensitive, so a text that
// differs only in case sets no flag.
SystemInformation::SystemInformation(const Constants &constants)
    : hardwareType(QString::fromLatin1(constants.hardwareType))
    , softwareType(QString::fromLatin1(constants.softwareType))
    , platform(QString::fromLatin1(constants.platform))
    , productType(QString::fromLatin1(constants.productType))
    , talkerId(QString::fromLatin1(constants.talkerId))
    , systemCode(QString::fromLatin1(constants.systemCode))
    , isHardwareJB(hardwareType == QLatin1String("JB"))
    , isHardwareCU(hardwareType == QLatin1String("CU"))
    , isSoftwareJB(softwareType == QLatin1String("JB"))
    , isSoftwareCU(softwareType == QLatin1String("CU"))
    , isWindows(platform == QLatin1String("WINDOWS"))
    , isLinux(platform == QLatin1String("LINUX"))
    , isVgr100(productType == QLatin1String("VGR100"))
    , isVgr200(productType == QLatin1String("VGR200"))
    , isVgr300(productType == QLatin1String("VGR300"))
    , isVornix1000(productType == QLatin1String("VOR_NIX1000"))
    , isVornix2000(productType == QLatin1String("VOR_NIX2000"))
    , isKv2(productType == QLatin1String("KV2"))
    , productName(chooseProductName())
{
    // An empty or unknown product type leaves the name empty, and start-up stops here rather than
    // running without a product.
    if (productName.isEmpty()) {
        qDebug() << "SystemInformation::SystemInformation() - PRODUCT TYPE NOT INITIALIZED!!!";
        std::abort();
    }
    // A banner of 62 'W' characters frames the logged product, hardware and software lines.
    const QString line(62, QLatin1Char('W'));
    qDebug().noquote() << line;
    qDebug().noquote() << "Product: " + productName;
    qDebug().noquote() << "Hardware: " + hardwareType;
    qDebug().noquote() << "Software: " + softwareType;
    qDebug().noquote() << line;
}

QString SystemInformation::chooseProductName() const
{
    // All product flags come from one text, so at most one is set; the first match decides, and no
    // match gives an empty name.
    if (isVgr100)
        return QStringLiteral("VGR 100");
    if (isVgr200)
        return QStringLiteral("VGR 200");
    if (isVgr300)
        return QStringLiteral("VGR 300");
    if (isVornix1000)
        return QStringLiteral("VORNIX VX1200");
    if (isVornix2000)
        return QStringLiteral("VORNIX VD21");
    if (isKv2)
        return QStringLiteral("KV2");
    return QString();
}

QString SystemInformation::getProductName() const
{
    return productName;
}

QString SystemInformation::getSystemCode() const
{
    return systemCode;
}
