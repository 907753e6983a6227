#ifndef NOISESELFTESTCONTAINER_H
#define NOISESELFTESTCONTAINER_H

#include "datamodel/dataproperties.h"
#include "datamodel/noiseselftestresults.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The results of the noise self test per channel and frequency, with one
// summary text per channel: the rating of the largest average noise and the
// time of the test that measured it.
class NoiseSelfTestContainer : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(QString, NoiseResultCH1)
    DATA_PROPERTY(QString, NoiseResultCH2)
    Q_CLASSINFO("NoiseResultCH1",
        "type=value name=NoiseResultCH1 nameToDisplay=Ch_1_Noise: isNumeric=false "
        "showStatus=true defaultValue=Not_Tested validator=regex;.")
    Q_CLASSINFO("NoiseResultCH2",
        "type=value name=NoiseResultCH2 nameToDisplay=Ch_2_Noise: isNumeric=false "
        "showStatus=true defaultValue=Not_Tested validator=regex;.")
    DATA_CHILD(NoiseSelfTestResults, NoiseTestResultsCh1FreqLow)
    DATA_CHILD(NoiseSelfTestResults, NoiseTestResultsCh2FreqLow)
    DATA_CHILD(NoiseSelfTestResults, NoiseTestResultsCh1FreqHigh)
    DATA_CHILD(NoiseSelfTestResults, NoiseTestResultsCh2FreqHigh)

public:
    explicit NoiseSelfTestContainer(
        QObject *parent = nullptr, const QString &name = QStringLiteral("NoiseSelfTest"));

    // Computes and stores the summary of channel 1 or 2, such as
    // "Poor 14.Nov.2022 17:31:33"; any other channel changes nothing.
    void updateNoiseResult(int channel);
};

#endif // NOISESELFTESTCONTAINER_H
