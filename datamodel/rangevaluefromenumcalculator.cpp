/*
 * Maps range indexes to depth values. The single instance parses the Range class info of the
 * transducer setup into three float tables of equal length, for meters, feet and fathoms. A range
 * value clamps the index into the table of the given unit, and the meter, feet and fathom variants
 * convert that value with ESUnitConverter. A fixed table links max-range indexes to range indexes
 * both ways.
 */
#include "datamodel/rangevaluefromenumcalculator.h"

#include "datamodel/estransducersetup.h"
#include "datamodel/esunitconverter.h"

#include <QDebug>
#include <QMetaClassInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// The range index of each maximum-range index.
const int rangeIndexOfMaxRange[] = { 6, 10, 12, 22, 23, 24, 25, 26 };
// The two fallbacks match each other: range index 22 sits at max-range index 3 in the table above.
const int unknownMaxRangeRangeIndex = 22;
const int unknownRangeMaxRangeIndex = 3;

QString rangeMetadata()
{
    const QMetaObject &meta = EsTransducerSetup::staticMetaObject;
    const int index = meta.indexOfClassInfo("Range");
    Q_ASSERT(index >= 0);
    return QString::fromUtf8(meta.classInfo(index).value());
}

enum_ScalesDepth depthUnit(int unit)
{
    // Any unit other than 0 or 1 counts as fathoms, as in listOfUnit.
    return unit == 0 ? DepthMeters : unit == 1 ? DepthFeet : DepthFathoms;
}

} // namespace

RangeValueFromEnumCalculator *RangeValueFromEnumCalculator::instance()
{
    // Built on the first call and never freed; if the constructor throws, the next call tries
    // again.
    static RangeValueFromEnumCalculator *const calculator = new RangeValueFromEnumCalculator;
    return calculator;
}

RangeValueFromEnumCalculator::RangeValueFromEnumCalculator()
{
    const QStringList tokens = rangeMetadata().split(QLatin1Char(' '));
    for (const QString &token : tokens) {
        // For "enumListFeet=30;60" the key is "enumListFeet" and parts.last() is "30;60"; tokens
        // such as "type=enum" are skipped below.
        const QStringList parts = token.split(QLatin1Char('='));
        const QString &key = parts.first();
        if (!key.contains(QLatin1String("enumList")))
            continue;
        QList<float> *list = key.contains(QLatin1String("Meters")) ? &meters
            : key.contains(QLatin1String("Feet"))                  ? &feet
            : key.contains(QLatin1String("Fathoms"))               ? &fathoms
                                                                   : nullptr;
        if (!list)
            continue;
        for (const QString &text : parts.last().split(QLatin1Char(';'))) {
            bool ok = false;
            const float value = text.toFloat(&ok);
            if (!ok) {
                qDebug().noquote() << "Wrong value in range enum list "
                                      "(RangeValueFromEnumCalculator::"
                                      "RangeValueFromEnumCalculator)!";
                // Any entry that is not a number aborts construction with a thrown string literal.
                throw "Wrong value in range enum list";
            }
            list->append(value);
        }
    }
    // Every lookup relies on this: equal sizes let one range index serve each unit.
    Q_ASSERT(!meters.isEmpty() && meters.size() == feet.size() && feet.size() == fathoms.size());
}

float RangeValueFromEnumCalculator::rangeValue(int rangeIndex, int unit) const
{
    const QList<float> &list = listOfUnit(unit);
    // An index below 0 reads the first entry and one past the end reads the last, so -3 gives the
    // first value.
    return list.at(std::clamp(rangeIndex, 0, list.size() - 1));
}

float RangeValueFromEnumCalculator::rangeValueInMeters(int rangeIndex, int unit) const
{
    return convertedValue(rangeIndex, unit, 0);
}

float RangeValueFromEnumCalculator::rangeValueInFeet(int rangeIndex, int unit) const
{
    return convertedValue(rangeIndex, unit, 1);
}

float RangeValueFromEnumCalculator::rangeValueInFathoms(int rangeIndex, int unit) const
{
    return convertedValue(rangeIndex, unit, 2);
}

int RangeValueFromEnumCalculator::rangeIndexFromMaxRangeIndex(int maxRangeIndex) const
{
    if (maxRangeIndex < 0 || maxRangeIndex >= int(std::size(rangeIndexOfMaxRange)))
        return unknownMaxRangeRangeIndex;
    // For example max-range index 2 gives range index 12.
    return rangeIndexOfMaxRange[maxRangeIndex];
}

int RangeValueFromEnumCalculator::maxRangeIndexFromRangeIndex(int rangeIndex) const
{
    const auto found
        = std::find(std::begin(rangeIndexOfMaxRange), std::end(rangeIndexOfMaxRange), rangeIndex);
    if (found == std::end(rangeIndexOfMaxRange))
        return unknownRangeMaxRangeIndex;
    // The position in the table is the max-range index: range index 22 gives 3.
    return int(found - std::begin(rangeIndexOfMaxRange));
}

float RangeValueFromEnumCalculator::maxRangeValueInMeters(int maxRangeIndex, int unit) const
{
    return rangeValueInMeters(rangeIndexFromMaxRangeIndex(maxRangeIndex), unit);
}

const QList<float> &RangeValueFromEnumCalculator::listOfUnit(int unit) const
{
    return unit == 0 ? meters : unit == 1 ? feet : fathoms;
}

float RangeValueFromEnumCalculator::convertedValue(int rangeIndex, int unit, int targetUnit) const
{
    return ESUnitConverter::convertDepth(
        rangeValue(rangeIndex, unit), depthUnit(unit), depthUnit(targetUnit));
}
