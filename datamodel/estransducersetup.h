/*
 * Declares one transducer channel's properties with their metadata, plus free lookups that turn
 * stored enumeration indexes into values. Part number, range, power, TVG and combined gain have
 * their own setters, which emit the change signal on every call and a mark text only on a real
 * change. The combined gain can be set with a mark, with an "_auto" mark, or silently.
 * applyCombinedGain then reads the stored index, so it must be called after whichever setter
 * stored it. The lookups and the gain split share the index tables of the source file.
 */
#ifndef ESTRANSDUCERSETUP_H
#define ESTRANSDUCERSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// The settings of one transducer channel ("TransducerSetup1",
// "TransducerSetup2"): mounting and model, frequencies, depth range, power,
// gains, pulse, sampling, blanking and TVG. Range, power, TVG, gain and model
// are stored as enumeration indexes or percentages; a change of one of them
// is announced as a mark text, the record of the new value, on the
// serialization relay (signalMarkString) for the echogram marks.
class EsTransducerSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Position)
    DATA_PROPERTY(double, Draft)
    DATA_PROPERTY(double, Offset)
    DATA_PROPERTY_OWN_SETTER(int, PartNumber)
    DATA_PROPERTY(int, SensorFrequency)
    DATA_PROPERTY(int, SensorFrequencyLow)
    DATA_PROPERTY(int, SensorFrequencyHigh)
    DATA_PROPERTY(int, SwitchToLowFreqBelowRange)
    DATA_PROPERTY(int, ApprovedPrimary)
    DATA_PROPERTY(int, UseInDeepOrShallowWater)
    DATA_PROPERTY(int, MaxRange)
    DATA_PROPERTY_OWN_SETTER(int, Range)
    DATA_PROPERTY(int, MaxPowerPercentage)
    DATA_PROPERTY_OWN_SETTER(int, PowerPercentage)
    DATA_PROPERTY(double, LowFreqMinSnr)
    DATA_PROPERTY(double, HighFreqMinSnr)
    DATA_PROPERTY(int, SensorGain)
    DATA_PROPERTY(int, SoftwareGain)
    DATA_PROPERTY_OWN_SETTER(int, CombinedGain)
    DATA_PROPERTY(int, SensorOutputPower)
    DATA_PROPERTY(int, SensorPulseWidth)
    DATA_PROPERTY(int, SensorSampleNumber)
    DATA_PROPERTY(int, SensorSamplingResolution)
    DATA_PROPERTY(int, BlankingDistanceInCm)
    DATA_PROPERTY(int, UserSetBlankingDistance)
    DATA_PROPERTY(int, SensorStartingPosition)
    DATA_PROPERTY(int, SensorUltrasonicSpeed)
    DATA_PROPERTY_OWN_SETTER(int, TvgPercentage)
    DATA_PROPERTY(double, TvgValue)
    DATA_PROPERTY(int, OutputImpMatchCapacitor)
    Q_CLASSINFO("Position",
        "type=enum name=Position enumList=Fwd;Aft;Port;Strb;Not_Connected isProtected=true")
    Q_CLASSINFO("Draft",
        "type=value name=Draft validator=float;0.0;50.0 unit=m measurement=depth changeable=true "
        "defaultValue=2.0 isProtected=true")
    Q_CLASSINFO("Offset",
        "type=value name=Offset validator=float;0.0;50.0 unit=m measurement=depth "
        "changeable=true isProtected=true")
    Q_CLASSINFO("PartNumber",
        "type=enum name=PartNumber enumList=VED200;RER200;VED200s;REZ050;REV050;VUD50200;VED038;"
        "ZOD024;LXB7310;Other_200;Other_50;Other defaultValue=3 isProtected=true")
    Q_CLASSINFO("SensorFrequency",
        "type=enum name=SensorFrequency nameToDisplay=Frequency enumList=200;50;38;210;100;33;30;"
        "24 unit=kHz defaultValue=1 autoMode=true isProtected=false")
    Q_CLASSINFO("SensorFrequencyLow",
        "type=enum name=SensorFrequencyLow nameToDisplay=Low_Frequency enumList=200;50;38;210;"
        "100;33;30;24 unit=kHz defaultValue=1 isProtected=false")
    Q_CLASSINFO("SensorFrequencyHigh",
        "type=enum name=SensorFrequencyHigh nameToDisplay=High_Frequency enumList=200;50;38;210;"
        "100;33;30;24 unit=kHz defaultValue=1 isProtected=false")
    Q_CLASSINFO("SwitchToLowFreqBelowRange",
        "type=enumWithDifferentUnits name=SwitchToLowFreqBelowRange unit=m measurement=depth "
        "changeable=true enumList=5;10;20;50;100;150;200;250;300;350;400;450;500;550;600;650;700;"
        "750;800;850;900;950;1000 enumListMeters=5;10;20;50;100;150;200;250;300;350;400;450;500;"
        "550;600;650;700;750;800;850;900;950;1000 enumListFeet=15;30;60;150;300;450;650;800;950;"
        "1100;1300;1450;1600;1800;1950;2100;2250;2450;2600;2750;2950;3100;3250 enumListFathoms=2;"
        "5;10;25;50;80;100;130;160;190;210;240;270;300;320;350;380;410;430;460;490;510;540 "
        "defaultValue=5 isProtected=true")
    Q_CLASSINFO(
        "ApprovedPrimary", "type=enum name=ApprovedPrimary enumList=Yes;No isProtected=true")
    Q_CLASSINFO("UseInDeepOrShallowWater",
        "type=enum name=UseInDeepOrShallowWater nameToDisplay=Use_in_Deep_or_Shallow_Water "
        "enumList=Shallow;Deep;Both defaultValue=2 isProtected=true")
    Q_CLASSINFO("MaxRange",
        "type=enumWithDifferentUnits name=MaxRange unit=m measurement=depth changeable=true "
        "enumList=200;400;500;1000;2000;3000;4000;5000 enumListMeters=200;400;500;1000;2000;3000;"
        "4000;5000 enumListFeet=650;1300;1600;3250;6500;9800;13000;16000 enumListFathoms=100;210;"
        "270;540;1000;1600;2100;2700 defaultValue=3 isProtected=true")
    Q_CLASSINFO("Range",
        "type=enumWithDifferentUnits nameToDisplay=Range name=Range unit=m measurement=depth "
        "autoMode=true changeable=true invertedNextAndPrevious=true enumList=5;10;20;50;100;150;"
        "200;250;300;350;400;450;500;550;600;650;700;750;800;850;900;950;1000;2000;3000;4000;"
        "5000;6000 enumListMeters=5;10;20;50;100;150;200;250;300;350;400;450;500;550;600;650;700;"
        "750;800;850;900;950;1000;2000;3000;4000;5000;6000 enumListFeet=15;30;60;150;300;450;650;"
        "800;950;1100;1300;1450;1600;1800;1950;2100;2250;2450;2600;2750;2950;3100;3250;6500;9800;"
        "13000;16000;19500 enumListFathoms=2;5;10;25;50;80;100;130;160;190;210;240;270;300;320;"
        "350;380;410;430;460;490;510;540;1000;1600;2100;2700;3250 defaultValue=6")
    Q_CLASSINFO("MaxPowerPercentage",
        "type=value name=MaxPowerPercentage validator=int;1;100 unit=% defaultValue=100 "
        "measurement=other changeable=false isProtected=true")
    Q_CLASSINFO("PowerPercentage",
        "type=value name=PowerPercentage nameToDisplay=Power validator=int;1;100 unit=% "
        "defaultValue=50 measurement=other autoMode=true changeable=false")
    Q_CLASSINFO("LowFreqMinSnr",
        "type=value name=LowFreqMinSnr nameToDisplay=Low_Freq_SNR measurement=other unit=dB "
        "validator=float;0;100 defaultValue=37.0")
    Q_CLASSINFO("HighFreqMinSnr",
        "type=value name=HighFreqMinSnr nameToDisplay=High_Freq_SNR measurement=other unit=dB "
        "validator=float;0;100 defaultValue=37.0")
    Q_CLASSINFO("SensorGain",
        "type=enum name=SensorGain nameToDisplay=NotAvailableSensorGain showStatus=false "
        "enumList=2;3;4;5;6;7;8;9;10;1")
    Q_CLASSINFO("SoftwareGain",
        "type=value name=SoftwareGain nameToDisplay=NotAvailableSoftwareGain validator=int;1;10 "
        "measurement=other defaultValue=1")
    Q_CLASSINFO("CombinedGain",
        "type=enum name=CombinedGain nameToDisplay=Gain showStatus=true enumList=1;2;3;4;5;6;7;8;"
        "9;10;11;12 autoMode=true defaultValue=1")
    Q_CLASSINFO("SensorOutputPower",
        "type=value name=SensorOutputPower nameToDisplay=Output_Power showStatus=true "
        "measurement=other validator=int;0;40000 defaultValue=500")
    Q_CLASSINFO("SensorPulseWidth",
        "type=value name=SensorPulseWidth nameToDisplay=Pulse_Width autoMode=true "
        "showStatus=true measurement=other validator=int;0;3000 defaultValue=500 unit=us "
        "isProtected=true")
    Q_CLASSINFO("SensorSampleNumber",
        "type=value name=SensorSampleNumber nameToDisplay=Sample_Number showStatus=true "
        "validator=int;1;3200 defaultValue=2500 isProtected=true")
    Q_CLASSINFO("SensorSamplingResolution",
        "type=value name=SensorSamplingResolution nameToDisplay=Sampling_Resolution "
        "showStatus=true validator=int;1;1000 defaultValue=20 isProtected=true")
    Q_CLASSINFO("BlankingDistanceInCm",
        "type=value name=BlankingDistanceInCm nameToDisplay=Blanking_Distance measurement=depth "
        "unit=cm changeable=false showStatus=true validator=int;0;10000 defaultValue=150")
    Q_CLASSINFO("UserSetBlankingDistance",
        "type=value name=UserSetBlankingDistance nameToDisplay=User_Set_Blanking_Distance "
        "measurement=depth unit=cm changeable=false showStatus=true validator=int;0;10000 "
        "defaultValue=150")
    Q_CLASSINFO("SensorStartingPosition",
        "type=value name=SensorStartingPosition nameToDisplay=Sample_Starting_Position "
        "showStatus=true validator=int;0;3199")
    Q_CLASSINFO("SensorUltrasonicSpeed",
        "type=value name=SensorUltrasonicSpeed nameToDisplay=Ultrasonic_Speed showStatus=true "
        "unit=m/s measurement=speed changeable=false validator=int;700;1700 defaultValue=1500")
    Q_CLASSINFO("TvgPercentage",
        "type=value name=TvgPercentage nameToDisplay=TVG showStatus=true measurement=other "
        "unit=% validator=int;0;100 autoMode=true defaultValue=65")
    Q_CLASSINFO("TvgValue",
        "type=value name=TvgValue nameToDisplay=TVG_Value showStatus=true measurement=other "
        "validator=int;0;20 defaultValue=13")
    Q_CLASSINFO("OutputImpMatchCapacitor",
        "type=enum name=OutputImpMatchCapacitor enumList=3;2;1;0 defaultValue=0")

public:
    // Not explicit and without default arguments, so the owner must pass both parent and name.
    // ESTransducerSelectSetup holds two of these, one per channel, and changes three defaults of
    // the second.
    EsTransducerSetup(QObject *parent, const QString &name);

    // Stores the gain and emits its change signal, also for an unchanged
    // index; a changed index is announced as a mark text, here with "_auto"
    // appended (the junction box's automatic gain chose it).
    void setCombinedGainAuto(const int &value);
    // Stores the gain and emits its change signal, nothing else.
    void storeCombinedGain(const int &value);
    // Splits the combined gain into the sensor gain step and the software
    // multiplier and sends each value that it sets.
    void applyCombinedGain(bool full);

    // Looks up the factor of the stored combined index; the metadata default index 1 gives 1. Any
    // index out of range, negative ones included since they are cast to unsigned, gives 1.0.
    double combinedGainFactor() const;
    // Looks up the stored frequency index in kHz; the metadata default index 1 gives 50. An index
    // out of range gives 0.
    int sensorFrequencyInKhz() const;

private:
    // Stores an index or percentage, emits its change signal and, when the
    // value changed, the mark text of the new value.
    void storeAndMark(int &member, int value, void (EsTransducerSetup::*changed)(int),
        const char *name, const QString &suffix = QString());
    // Stores a value, emits its change signal and sends its record.
    void storeAndSend(
        int &member, int value, void (EsTransducerSetup::*changed)(int), const char *name);
};

// The values behind the enumeration indexes of the transducer settings. An
// index outside its table gives the stated fallback.
double combinedGainFactor(unsigned combinedGainIndex); // 1.0 outside 0..11
// The factor of a sensor step: step 9 gives 0.25 and step 1 gives 10. The combined factor is this
// value times the software multiplier, so combined index 3 (step 0, multiplier 6) is 1 × 6 = 6.
double sensorGainFactor(unsigned sensorGainIndex); // 1.0 outside 0..9
// The combined index with multiplier 1 for a sensor step: step 1 gives index 4, both worth 10.
// Indexes 2 and 3 are never returned, so combined index 3 goes to step 0 and comes back as index
// 1.
unsigned combinedGainIndexFromSensorGain(unsigned sensorGainIndex); // 1 outside 0..9
// Follows the order of the SensorFrequency metadata list, so index 3 gives 210; 0 stands for an
// unknown index.
int frequencyInKhz(unsigned frequencyIndex); // 0 outside 0..7
// Returns the part text in the order of the PartNumber metadata list. Index 12 and above, or a
// negative index cast to unsigned, give "NA".
QString partNumberToString(unsigned partNumberIndex); // "NA" outside 0..11

#endif // ESTRANSDUCERSETUP_H
