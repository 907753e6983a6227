/*
 * Declares one noise self-test result as data properties, each described to the setup framework by
 * a class info string giving its type, display name, unit, validator and default. The noise
 * figures are in mV, marked unchangeable and limited to 0.0 to 65535.0; the four gain readings are
 * ints in 0 to 65535 with no display name. TestDateTime defaults to "Not_Tested";
 * NoiseSelfTestContainer reads it with the two averages of each of its four results, treating an
 * empty or "Not_Tested" time as untested and otherwise parsing the junction box form such as
 * "22_Nov_14_(17:31:33)".
 */
#ifndef NOISESELFTESTRESULTS_H
#define NOISESELFTESTRESULTS_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The result of one noise self test of one channel at its low or high
// frequency, as the junction box reports it.
class NoiseSelfTestResults : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, SensorFrequency)
    DATA_PROPERTY(double, InternalNoiseMin)
    DATA_PROPERTY(double, InternalNoiseMax)
    DATA_PROPERTY(double, InternalNoiseAvg)
    DATA_PROPERTY(double, InternalNoisePeakMax)
    DATA_PROPERTY(double, ExternalNoiseMin)
    DATA_PROPERTY(double, ExternalNoiseMax)
    DATA_PROPERTY(double, ExternalNoiseAvg)
    DATA_PROPERTY(double, ExternalNoisePeakMax)
    DATA_PROPERTY(QString, TestDateTime)
    DATA_PROPERTY(QString, InternalNoiseFormattedResult)
    DATA_PROPERTY(QString, ExternalNoiseFormattedResult)
    DATA_PROPERTY(int, RawInternalNoiseGain1)
    DATA_PROPERTY(int, RawInternalNoiseGain12)
    DATA_PROPERTY(int, FilteredInternalNoiseGain1)
    DATA_PROPERTY(int, FilteredInternalNoiseGain12)
    DATA_PROPERTY(int, TestStatus)
    Q_CLASSINFO("SensorFrequency",
        "type=enum name=SensorFrequency nameToDisplay=Frequency "
        "enumList=200;50;38;210;100;33;30;24 unit=kHz defaultValue=1 autoMode=true "
        "isProtected=false")
    Q_CLASSINFO("InternalNoiseMin",
        "type=value name=InternalNoiseMin nameToDisplay=Internal_Noise_Min showStatus=true "
        "unit=mV measurement=other changeable=false validator=float;0.0;65535.0 "
        "isProtected=false defaultValue=0.0")
    Q_CLASSINFO("InternalNoiseMax",
        "type=value name=InternalNoiseMax nameToDisplay=Internal_Noise_Max showStatus=true "
        "unit=mV measurement=other changeable=false validator=float;0.0;65535.0 "
        "isProtected=false defaultValue=0.0")
    Q_CLASSINFO("InternalNoiseAvg",
        "type=value name=InternalNoiseAvg nameToDisplay=Internal_Noise_Avg showStatus=true "
        "unit=mV measurement=other changeable=false validator=float;0.0;65535.0 "
        "isProtected=false defaultValue=0.0")
    Q_CLASSINFO("InternalNoisePeakMax",
        "type=value name=InternalNoisePeakMax nameToDisplay=Internal_Noise_Peak_Max "
        "showStatus=true unit=mV measurement=other changeable=false "
        "validator=float;0.0;65535.0 isProtected=false defaultValue=0.0")
    Q_CLASSINFO("ExternalNoiseMin",
        "type=value name=ExternalNoiseMin nameToDisplay=External_Noise_Min showStatus=true "
        "unit=mV measurement=other changeable=false validator=float;0.0;65535.0 "
        "isProtected=false defaultValue=0.0")
    Q_CLASSINFO("ExternalNoiseMax",
        "type=value name=ExternalNoiseMax nameToDisplay=External_Noise_Max showStatus=true "
        "unit=mV measurement=other changeable=false validator=float;0.0;65535.0 "
        "isProtected=false defaultValue=0.0")
    Q_CLASSINFO("ExternalNoiseAvg",
        "type=value name=ExternalNoiseAvg nameToDisplay=External_Noise_Avg showStatus=true "
        "unit=mV measurement=other changeable=false validator=float;0.0;65535.0 "
        "isProtected=false defaultValue=0.0")
    Q_CLASSINFO("ExternalNoisePeakMax",
        "type=value name=ExternalNoisePeakMax nameToDisplay=External_Noise_Peak_Max "
        "showStatus=true unit=mV measurement=other changeable=false "
        "validator=float;0.0;65535.0 isProtected=false defaultValue=0.0")
    Q_CLASSINFO("TestDateTime",
        "type=value name=TestDateTime nameToDisplay=Test_Date_and_Time isNumeric=false "
        "showStatus=true defaultValue=Not_Tested validator=regex;.")
    Q_CLASSINFO("InternalNoiseFormattedResult",
        "type=value name=InternalNoiseFormattedResult nameToDisplay=Internal_Noise_[mV] "
        "isNumeric=false showStatus=true defaultValue=Not_Tested validator=regex;.")
    Q_CLASSINFO("ExternalNoiseFormattedResult",
        "type=value name=ExternalNoiseFormattedResult nameToDisplay=External_Noise_[mV] "
        "isNumeric=false showStatus=true defaultValue=Not_Tested validator=regex;.")
    Q_CLASSINFO("RawInternalNoiseGain1",
        "type=value name=RawInternalNoiseGain1 measurement=other validator=int;0;65535 "
        "defaultValue=0")
    Q_CLASSINFO("RawInternalNoiseGain12",
        "type=value name=RawInternalNoiseGain12 measurement=other validator=int;0;65535 "
        "defaultValue=0")
    Q_CLASSINFO("FilteredInternalNoiseGain1",
        "type=value name=FilteredInternalNoiseGain1 measurement=other validator=int;0;65535 "
        "defaultValue=0")
    Q_CLASSINFO("FilteredInternalNoiseGain12",
        "type=value name=FilteredInternalNoiseGain12 measurement=other validator=int;0;65535 "
        "defaultValue=0")
    Q_CLASSINFO("TestStatus",
        "type=enum name=TestStatus nameToDisplay=Test_Status enumList=Ok;Fail defaultValue=1")

public:
    // Parent and name have no defaults, so every instance is named where it is made; the container
    // holds four, one per channel and frequency.
    NoiseSelfTestResults(QObject *parent, const QString &name);
};

#endif // NOISESELFTESTRESULTS_H
