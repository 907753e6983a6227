/*
 * Builds mark texts from a property name and value index. The constructor splits the Range class
 * info of the transducer setup into per-unit tables of range texts; range values pick a table by
 * the current depth unit. Each parse step returns a null string for a value it cannot map, and
 * parseProperty passes that null on without a prefix, which MarkClass reads as a mark that does
 * not read.
 */
#include "datamodel/markparser.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducersetup.h"

#include <QDebug>
#include <QMetaClassInfo>

MarkParser::MarkParser()
{
    const QMetaObject &meta = EsTransducerSetup::staticMetaObject;
    const int index = meta.indexOfClassInfo("Range");
    // Without that class info every table stays empty, and every range mark gives null.
    const QString metadata = index < 0 ? QString() : QLatin1String(meta.classInfo(index).value());
    const QStringList tokens = metadata.split(QLatin1Char(' '));
    for (const QString &token : tokens) {
        // The text after the first '=' up to any second one, such as "10;20;50" for
        // "enumListMeters=10;20;50".
        const QString list = token.section(QLatin1Char('='), 1, 1);
        if (token.startsWith(QLatin1String("enumListMeters=")))
            meters = list.split(QLatin1Char(';'));
        else if (token.startsWith(QLatin1String("enumListFeet=")))
            feet = list.split(QLatin1Char(';'));
        else if (token.startsWith(QLatin1String("enumListFathoms=")))
            fathoms = list.split(QLatin1Char(';'));
    }
}

QString MarkParser::parseProperty(const QString &name, const QString &value, const QString &suffix)
{
    QString text;
    if (name == QLatin1String("Range")) {
        text = parseRangeValue(value);
        // If meter entry 4 is "200", value "4" with suffix " auto" gives "Range=200m auto".
        return text.isNull() ? text : QLatin1String("Range=") + text + suffix;
    }
    if (name == QLatin1String("CombinedGain")) {
        text = parseGainValue(value);
        return text.isNull() ? text : QLatin1String("Gain=") + text + suffix;
    }
    if (name == QLatin1String("TvgPercentage"))
        return QLatin1String("TVG=") + value + QLatin1Char('%') + suffix;
    if (name == QLatin1String("PowerPercentage"))
        return QLatin1String("Power=") + value + QLatin1Char('%') + suffix;
    if (name == QLatin1String("PartNumber"))
        return QLatin1String("Transducer=") + parsePartNumberValue(value);
    qDebug().noquote() << "Mark of an unknown property:" << name;
    return QString();
}

QString MarkParser::parseRangeValue(const QString &rangeIndex)
{
    // Looked up on the first range mark and kept for every later one.
    if (!options)
        options = ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
    const int index = rangeIndex.toInt(); // 0 when it does not read
    const QStringList *texts = nullptr;
    QString unit;
    switch (options->ScalesDepth()) {
    case 0:
        texts = &meters;
        unit = QStringLiteral("m");
        break;
    case 1:
        texts = &feet;
        unit = QStringLiteral("ft");
        break;
    case 2:
        texts = &fathoms;
        unit = QStringLiteral("fm");
        break;
    default:
        qDebug().noquote() << "Depth unit of a range mark not known:" << options->ScalesDepth();
        return QString();
    }
    // This bound also covers a table left empty by missing class info.
    if (index < 0 || index >= texts->size()) {
        qDebug().noquote() << "Range index of a mark outside the range table:" << rangeIndex;
        return QString();
    }
    return texts->at(index) + unit;
}

QString MarkParser::parseGainValue(const QString &combinedGainIndex)
{
    bool ok = false;
    const int index = combinedGainIndex.toInt(&ok);
    if (!ok) {
        qDebug().noquote() << "Gain of a mark is not a number:" << combinedGainIndex;
        return QString();
    }
    // The stored index is one below the shown gain, so 6 shows as 7; the 64-bit sum keeps the
    // largest int from overflowing.
    return QString::number(qint64(index) + 1);
}

QString MarkParser::parsePartNumberValue(const QString &partNumberIndex)
{
    // An unreadable value becomes 0, a negative one a large unsigned number.
    return partNumberToString(unsigned(partNumberIndex.toInt()));
}
