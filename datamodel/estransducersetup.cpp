/*
 * Implements the channel's own setters, the split of the combined gain into sensor and software
 * parts, and the index-to-value lookups. The public setters go through storeAndMark, which
 * announces only real changes as mark texts. applyCombinedGain goes through storeAndSend, which
 * sends each record it sets. Every lookup goes through tableValue, so an index past a table's end
 * returns a fallback rather than reading beyond the array.
 */
#include "datamodel/estransducersetup.h"

#include "datamodel/signalemitter.h"

#include <iterator>

namespace {

// Indexed by combined gain. Each entry equals the sensor step's factor times the software
// multiplier: index 2 is step 0 (1) times 3, and index 0 is step 9 (0.25) times 1.
const double combinedGainFactors[] = { 0.25, 1, 3, 6, 10, 20, 30, 40, 60, 80, 120, 157 };
// The sensor gain step and software multiplier whose product is each
// combined gain.
const int sensorGainOfCombinedGain[] = { 9, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8 };
const int softwareGainOfCombinedGain[] = { 1, 1, 3, 6, 1, 1, 1, 1, 1, 1, 1, 1 };

const double sensorGainFactors[] = { 1, 10, 20, 30, 40, 60, 80, 120, 157, 0.25 };
// Maps a sensor step back to the combined index that has multiplier 1; for example, step 1 (10)
// maps to index 4 (10). Indexes 2 and 3 never appear, since they need a multiplier above 1.
const unsigned combinedGainOfSensorGain[] = { 1, 4, 5, 6, 7, 8, 9, 10, 11, 0 };

const int frequenciesInKhz[] = { 200, 50, 38, 210, 100, 33, 30, 24 };

const char *const partNumberTexts[] = { "VED200", "RER200", "VED200s", "REZ050", "REV050",
    "VUD50200", "VED038", "ZOD024", "LXB7310", "Other200", "Other50", "Other" };

template <typename Value, std::size_t size>
Value tableValue(const Value (&table)[size], unsigned index, Value fallback)
{
    // The size comes from the array type, so each table's bound is checked without a separate
    // count.
    return index < size ? table[index] : fallback;
}

} // namespace

EsTransducerSetup::EsTransducerSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }

void EsTransducerSetup::setPartNumber(const int &value)
{
    storeAndMark(m_PartNumber, value, &EsTransducerSetup::PartNumberChanged, "PartNumber");
}

void EsTransducerSetup::setRange(const int &value)
{
    storeAndMark(m_Range, value, &EsTransducerSetup::RangeChanged, "Range");
}

void EsTransducerSetup::setPowerPercentage(const int &value)
{
    storeAndMark(
        m_PowerPercentage, value, &EsTransducerSetup::PowerPercentageChanged, "PowerPercentage");
}

void EsTransducerSetup::setTvgPercentage(const int &value)
{
    storeAndMark(m_TvgPercentage, value, &EsTransducerSetup::TvgPercentageChanged, "TvgPercentage");
}

void EsTransducerSetup::setCombinedGain(const int &value)
{
    storeAndMark(m_CombinedGain, value, &EsTransducerSetup::CombinedGainChanged, "CombinedGain");
}

void EsTransducerSetup::setCombinedGainAuto(const int &value)
{
    storeAndMark(m_CombinedGain, value, &EsTransducerSetup::CombinedGainChanged, "CombinedGain",
        QStringLiteral("_auto"));
}

void EsTransducerSetup::storeCombinedGain(const int &value)
{
    m_CombinedGain = value;
    emit CombinedGainChanged(m_CombinedGain);
}

void EsTransducerSetup::applyCombinedGain(bool full)
{
    const int index = m_CombinedGain;
    // A gain index outside the table (a received record can carry one)
    // has no split: both parts keep their values.
    if (index < 0 || index >= int(std::size(sensorGainOfCombinedGain)))
        return;
    const int sensorGain = sensorGainOfCombinedGain[index];
    const int softwareGain = softwareGainOfCombinedGain[index];
    // Only indexes 2 and 3 have a multiplier above 1, and both use sensor step 0. With full, only
    // the multiplier is sent. Without full, the sensor step and then the multiplier are sent; for
    // example, index 3 sends step 0, then 6.
    if (softwareGain != 1) {
        if (!full)
            storeAndSend(
                m_SensorGain, sensorGain, &EsTransducerSetup::SensorGainChanged, "SensorGain");
        storeAndSend(
            m_SoftwareGain, softwareGain, &EsTransducerSetup::SoftwareGainChanged, "SoftwareGain");
        return;
    }
    // For the other indexes, full also resends multiplier 1 before the sensor step: index 5 with
    // full sends 1, then step 2. Without full, only step 2 goes.
    if (full)
        storeAndSend(
            m_SoftwareGain, softwareGain, &EsTransducerSetup::SoftwareGainChanged, "SoftwareGain");
    storeAndSend(m_SensorGain, sensorGain, &EsTransducerSetup::SensorGainChanged, "SensorGain");
}

double EsTransducerSetup::combinedGainFactor() const
{
    // The leading :: reaches the free function; unqualified, the name would find this member,
    // which takes no argument. A negative index becomes a large unsigned value and gives the 1.0
    // fallback.
    return ::combinedGainFactor(unsigned(m_CombinedGain));
}

int EsTransducerSetup::sensorFrequencyInKhz() const
{
    return frequencyInKhz(unsigned(m_SensorFrequency));
}

void EsTransducerSetup::storeAndMark(int &member, int value,
    void (EsTransducerSetup::*changed)(int), const char *name, const QString &suffix)
{
    const int previous = member;
    member = value;
    emit(this->*changed)(value);
    // The change signal fires even for an unchanged value. Only the mark text needs a real change,
    // which is why the old value is kept before the overwrite.
    if (value == previous)
        return;
    // The base builds the record without sending it: the mark text is
    // an announcement, the value itself travels by its own means.
    const QString record = SerializableClass::serializeCurrentValue(QLatin1String(name));
    // The suffix is empty except when the call comes from setCombinedGainAuto.
    emit signalEmitter()->signalMarkString(record + suffix);
}

void EsTransducerSetup::storeAndSend(
    int &member, int value, void (EsTransducerSetup::*changed)(int), const char *name)
{
    member = value;
    emit(this->*changed)(value);
    serializeCurrentValue(QLatin1String(name));
}

double combinedGainFactor(unsigned combinedGainIndex)
{
    return tableValue(combinedGainFactors, combinedGainIndex, 1.0);
}

double sensorGainFactor(unsigned sensorGainIndex)
{
    return tableValue(sensorGainFactors, sensorGainIndex, 1.0);
}

unsigned combinedGainIndexFromSensorGain(unsigned sensorGainIndex)
{
    return tableValue(combinedGainOfSensorGain, sensorGainIndex, 1u);
}

int frequencyInKhz(unsigned frequencyIndex)
{
    return tableValue(frequenciesInKhz, frequencyIndex, 0);
}

QString partNumberToString(unsigned partNumberIndex)
{
    return QLatin1String(tableValue(partNumberTexts, partNumberIndex, "NA"));
}
