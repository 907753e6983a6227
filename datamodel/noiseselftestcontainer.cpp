#include "datamodel/noiseselftestcontainer.h"

#include <QDateTime>
#include <QLocale>

namespace {
const QString notTested = QStringLiteral("Not_Tested");

// The junction box writes the test time with English month names ("Nov"),
// so it is read and shown in English whatever the locale of this machine.
// The two-digit year reads as 19yy and is moved into this century.
QString testTimeText(const QString &testDateTime)
{
    const QLocale english = QLocale::c();
    const QDateTime time = english.toDateTime(testDateTime, QStringLiteral("yy_MMM_dd_(HH:mm:ss)"));
    if (!time.isValid())
        return QString();
    return english.toString(time.addYears(100), QStringLiteral("dd.MMM.yyyy HH:mm:ss"));
}

QString noiseRating(double averageNoise)
{
    if (averageNoise < 20.0)
        return QStringLiteral("Good");
    if (averageNoise < 40.0)
        return QStringLiteral("Poor");
    return QStringLiteral("Bad");
}
} // namespace

NoiseSelfTestContainer::NoiseSelfTestContainer(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{
    updateNoiseResult(1);
    updateNoiseResult(2);
}

void NoiseSelfTestContainer::updateNoiseResult(int channel)
{
    if (channel != 1 && channel != 2)
        return;
    const NoiseSelfTestResults *low
        = channel == 1 ? m_NoiseTestResultsCh1FreqLow : m_NoiseTestResultsCh2FreqLow;
    const NoiseSelfTestResults *high
        = channel == 1 ? m_NoiseTestResultsCh1FreqHigh : m_NoiseTestResultsCh2FreqHigh;

    // The largest average noise decides; on equal values the earlier one.
    const double averages[] = { low->ExternalNoiseAvg(), low->InternalNoiseAvg(),
        high->ExternalNoiseAvg(), high->InternalNoiseAvg() };
    double maximum = 0.0;
    int position = 0;
    for (int index = 0; index < 4; ++index) {
        if (averages[index] > maximum) {
            maximum = averages[index];
            position = index;
        }
    }
    const QString testTime = (position < 2 ? low : high)->TestDateTime();
    // A result that never arrived holds no time at all: it is as untested as
    // one the junction box reports "Not_Tested", not good.
    const bool tested = !testTime.isEmpty() && testTime != notTested;
    const QString summary = tested
        ? noiseRating(maximum) + QLatin1Char(' ') + testTimeText(testTime)
        : QStringLiteral("-/- ");

    if (channel == 1) {
        m_NoiseResultCH1 = summary;
        emit NoiseResultCH1Changed(m_NoiseResultCH1);
        setPropertyValid(QStringLiteral("NoiseResultCH1"), true);
    } else {
        m_NoiseResultCH2 = summary;
        emit NoiseResultCH2Changed(m_NoiseResultCH2);
        setPropertyValid(QStringLiteral("NoiseResultCH2"), true);
    }
}
