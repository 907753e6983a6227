/*
 * Maps a transducer frequency index to one of five per-band auto-function settings and, once the
 * metadata defaults are set, overwrites each band's power and pulse-width defaults.
 */
#include "datamodel/esautofunctionssetup.h"

namespace {

// Power in percent below 20 m, at 20 m, 50 m, 100 m and beyond 100 m.
void setPowers(ESTransducerAutoFunctionsSetup *band, int below20m, int at20m, int at50m, int at100m,
    int beyond100m)
{
    band->setPowerAtLessThan20m(below20m);
    band->setPowerAt20m(at20m);
    band->setPowerAt50m(at50m);
    band->setPowerAt100m(at100m);
    band->setPowerAtMoreThan100m(beyond100m);
}

} // namespace

ESAutoFunctionsSetup::ESAutoFunctionsSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }

ESTransducerAutoFunctionsSetup *ESAutoFunctionsSetup::setupForFrequency(
    unsigned frequencyIndex) const
{
    // Indices 0 and 3, like any index above 7, fall to the 200/210 kHz band.
    switch (frequencyIndex) {
    case 1: // 50 kHz
        return m_Freq50kSetup;
    case 2: // 38 kHz
    case 5: // 33 kHz
    case 6: // 30 kHz
        return m_Freq30k33k38kSetup;
    case 4: // 100 kHz
        return m_Freq100kSetup;
    case 7: // 24 kHz
        return m_Freq24kSetup;
    default: // 200 kHz, 210 kHz and unknown
        return m_Freq200k210kSetup;
    }
}

void ESAutoFunctionsSetup::onDefaultValuesSet()
{
    // For example, the 50 kHz band gets 30% down to 20 m and 60% from 50 m on, while the 200/210
    // kHz band reaches 100% only beyond 100 m.
    setPowers(m_Freq24kSetup, 50, 50, 100, 100, 100);
    setPowers(m_Freq30k33k38kSetup, 50, 50, 100, 100, 100);
    setPowers(m_Freq50kSetup, 30, 30, 60, 60, 60);
    setPowers(m_Freq100kSetup, 30, 30, 60, 60, 60);
    setPowers(m_Freq200k210kSetup, 50, 50, 60, 60, 100);
    m_Freq100kSetup->setPulseWidth2(6000);
    m_Freq200k210kSetup->setPulseWidth2(8000);
    m_Freq24kSetup->setPulseWidthAtLessThan20m(300);
    m_Freq30k33k38kSetup->setPulseWidthAtLessThan20m(300);
}
