/*
 * Declares the shared-settings node for depth simulation, the alarm and noise self tests, bottom
 * and noise detection tuning and the file logging level. Each DATA_PROPERTY line is paired with a
 * Q_CLASSINFO string under the same name that gives its metadata: enum or value type, the enum
 * labels separated by semicolons, a validator kind with lower and upper bound, a unit, a
 * measurement kind and an optional default. Enum defaults read as zero-based positions in the
 * list, so SimulateDepth defaultValue=3 is From_File and BottomDetectionRefinementSensitivity
 * defaultValue=3 is High. NoiseSelfTest is the only property here declared with
 * DATA_PROPERTY_COMPARED.
 */
#ifndef ESDIAGNOSTICSSETUP_H
#define ESDIAGNOSTICSSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// Depth simulation, the alarm and noise self tests, and the tuning of the
// junction box's bottom and noise detection.
class ESDiagnosticsSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, SimulateDepth)
    DATA_PROPERTY(int, Source)
    DATA_PROPERTY(double, Depth)
    DATA_PROPERTY(int, TestAlarm)
    DATA_PROPERTY(double, SimulationSpeed)
    DATA_PROPERTY_COMPARED(int, NoiseSelfTest)
    DATA_PROPERTY(int, UseSelfTestResults)
    DATA_PROPERTY(int, BottomDetectionMaxStartingIndexAtLowRange)
    DATA_PROPERTY(double, BottomDetectionWindowWidth)
    DATA_PROPERTY(double, BottomDetectionNoiseLimitingFactor)
    DATA_PROPERTY(int, BottomDetectionSnrPowCorrection)
    DATA_PROPERTY(double, BottomDetectionSnrBottomCorrection)
    DATA_PROPERTY(double, BottomDetectionStartIndexSnrCorrection)
    DATA_PROPERTY(int, BottomDetectionKalmanFilter)
    DATA_PROPERTY(int, BottomDetectionRefineResult)
    DATA_PROPERTY(int, BottomDetectionRefineResult2)
    DATA_PROPERTY(int, BottomDetectionRefineInShallow)
    DATA_PROPERTY(int, BottomDetectionRefineUsingRawData)
    DATA_PROPERTY(int, BottomDetectionInterferenceReduction)
    DATA_PROPERTY(int, BottomDetectionAlternativeFilter)
    DATA_PROPERTY(int, BottomDetectionRefinementSensitivity)
    DATA_PROPERTY(double, BottomDetectionMaxDepthTest)
    DATA_PROPERTY(int, BottomDetectionAboutToLoseBottomLimit)
    DATA_PROPERTY(int, BottomDetectionLostBottomLimit)
    DATA_PROPERTY(int, BottomDetectionMinNumberOfNonZeroWindows)
    DATA_PROPERTY(int, BottomDetectionBlankingAsStartIndex)
    DATA_PROPERTY(int, BottomDetectionAmplifyShallowestIndex)
    DATA_PROPERTY(int, DptMax)
    DATA_PROPERTY(int, NoiseDetectionDisplayNoiseRemoval)
    DATA_PROPERTY(int, NoiseDetectionNumberOfLevels)
    DATA_PROPERTY(int, NoiseDetectionMinNumberOfLevels)
    DATA_PROPERTY(int, NoiseDetectionGroupWidth)
    DATA_PROPERTY(double, NoiseDetectionMinPercentageOfGroups)
    DATA_PROPERTY(double, NoiseDetectionMultiplyingFactor)
    DATA_PROPERTY(int, NoiseDetectionMaxNoiseLevel)
    DATA_PROPERTY(int, NoiseDetectionUseDifferentTresholds)
    DATA_PROPERTY(int, NoiseDetectionCutOutBegining)
    DATA_PROPERTY(int, NoiseDetectionMethod)
    DATA_PROPERTY(int, NoiseDetectionMinOfMaxWindow)
    DATA_PROPERTY(int, FileLoggingImportance)
    Q_CLASSINFO("SimulateDepth",
        "type=enum name=SimulateDepth nameToDisplay=Simulate_Depth showStatus=true "
        "enumList=off;Fixed;Changing;From_File defaultValue=3")
    Q_CLASSINFO("Source",
        "type=enum name=Source nameToDisplay=Source showStatus=true "
        "enumList=CX_40;Transciever*;External*")
    Q_CLASSINFO("Depth",
        "type=value name=Depth unit=m nameToDisplay=Depth showStatus=true measurement=depth "
        "changeable=true validator=float;1.0;6000.0")
    Q_CLASSINFO("TestAlarm",
        "type=enum name=TestAlarm nameToDisplay=Test_Alarm showStatus=true "
        "enumList=Start;Stop")
    Q_CLASSINFO("SimulationSpeed",
        "type=value name=SimulationSpeed nameToDisplay=Simulation_Speed showStatus=true "
        "measurement=other validator=float;0.0;50.0 defaultValue=1.0 unit=x")
    Q_CLASSINFO("NoiseSelfTest",
        "type=enum name=NoiseSelfTest nameToDisplay=Noise_Self_Test enumList=Start;Running")
    Q_CLASSINFO("UseSelfTestResults",
        "type=enum name=UseSelfTestResults nameToDisplay=Use_Self_Test_Results "
        "enumList=Yes;No defaultValue=1")
    Q_CLASSINFO("BottomDetectionMaxStartingIndexAtLowRange",
        "type=value name=BottomDetectionMaxStartingIndexAtLowRange measurement=other "
        "validator=int;1;2000 defaultValue=2000")
    Q_CLASSINFO("BottomDetectionWindowWidth",
        "type=value name=BottomDetectionWindowWidth measurement=other validator=float;0.1;10 "
        "defaultValue=1.1")
    Q_CLASSINFO("BottomDetectionNoiseLimitingFactor",
        "type=value name=BottomDetectionNoiseLimitingFactor measurement=other "
        "validator=float;0;10 defaultValue=1.0")
    Q_CLASSINFO("BottomDetectionSnrPowCorrection",
        "type=enum name=BottomDetectionSnrPowCorrection enumList=ON;off")
    Q_CLASSINFO("BottomDetectionSnrBottomCorrection",
        "type=value name=BottomDetectionSnrBottomCorrection measurement=other unit=dB "
        "validator=float;0;40 defaultValue=6.0")
    Q_CLASSINFO("BottomDetectionStartIndexSnrCorrection",
        "type=value name=BottomDetectionStartIndexSnrCorrection measurement=other unit=dB "
        "validator=float;0;80 defaultValue=9.0")
    Q_CLASSINFO(
        "BottomDetectionKalmanFilter", "type=enum name=BottomDetectionKalmanFilter enumList=ON;off")
    Q_CLASSINFO(
        "BottomDetectionRefineResult", "type=enum name=BottomDetectionRefineResult enumList=ON;off")
    Q_CLASSINFO("BottomDetectionRefineResult2",
        "type=enum name=BottomDetectionRefineResult2 enumList=ON;off")
    Q_CLASSINFO("BottomDetectionRefineInShallow",
        "type=enum name=BottomDetectionRefineInShallow enumList=Never;As_Deep")
    Q_CLASSINFO("BottomDetectionRefineUsingRawData",
        "type=enum name=BottomDetectionRefineUsingRawData "
        "enumList=off;Low_Sens;Med_Sens;High_Sens defaultValue=1")
    Q_CLASSINFO("BottomDetectionInterferenceReduction",
        "type=enum name=BottomDetectionInterferenceReduction enumList=ON;off")
    Q_CLASSINFO("BottomDetectionAlternativeFilter",
        "type=enum name=BottomDetectionAlternativeFilter enumList=ON;off")
    Q_CLASSINFO("BottomDetectionRefinementSensitivity",
        "type=enum name=BottomDetectionRefinementSensitivity "
        "enumList=Very_Low;Low;Medium;High;Very_High defaultValue=3")
    Q_CLASSINFO("BottomDetectionMaxDepthTest",
        "type=value name=BottomDetectionMaxDepthTest measurement=depth unit=m "
        "validator=float;0.0;10000.0 defaultValue=10000.0")
    Q_CLASSINFO("BottomDetectionAboutToLoseBottomLimit",
        "type=value name=BottomDetectionAboutToLoseBottomLimit measurement=other "
        "validator=int;0;20 defaultValue=4")
    Q_CLASSINFO("BottomDetectionLostBottomLimit",
        "type=value name=BottomDetectionLostBottomLimit measurement=other validator=int;4;20 "
        "defaultValue=14")
    Q_CLASSINFO("BottomDetectionMinNumberOfNonZeroWindows",
        "type=value name=BottomDetectionMinNumberOfNonZeroWindows measurement=other "
        "validator=int;1;12 defaultValue=6")
    Q_CLASSINFO("BottomDetectionBlankingAsStartIndex",
        "type=enum name=BottomDetectionBlankingAsStartIndex "
        "enumList=Always;Shallow_Range;Never defaultValue=1")
    Q_CLASSINFO("BottomDetectionAmplifyShallowestIndex",
        "type=enum name=BottomDetectionAmplifyShallowestIndex "
        "enumList=Always;Shallow_Range;Never defaultValue=1")
    Q_CLASSINFO("DptMax", "type=enum name=DptMax enumList=ABS_MAX;15_min;Current defaultValue=0")
    Q_CLASSINFO("NoiseDetectionDisplayNoiseRemoval",
        "type=enum name=NoiseDetectionDisplayNoiseRemoval enumList=ON;off defaultValue=0")
    Q_CLASSINFO("NoiseDetectionNumberOfLevels",
        "type=value name=NoiseDetectionNumberOfLevels measurement=other validator=int;1;10000 "
        "defaultValue=5000")
    Q_CLASSINFO("NoiseDetectionMinNumberOfLevels",
        "type=value name=NoiseDetectionMinNumberOfLevels measurement=other "
        "validator=int;1;5000 defaultValue=200")
    Q_CLASSINFO("NoiseDetectionGroupWidth",
        "type=value name=NoiseDetectionGroupWidth measurement=other validator=int;1;50 "
        "defaultValue=10")
    Q_CLASSINFO("NoiseDetectionMinPercentageOfGroups",
        "type=value name=NoiseDetectionMinPercentageOfGroups measurement=other "
        "validator=float;0.05;0.95 defaultValue=0.2")
    Q_CLASSINFO("NoiseDetectionMultiplyingFactor",
        "type=value name=NoiseDetectionMultiplyingFactor measurement=other "
        "validator=float;0.01;30.0 defaultValue=1.2")
    Q_CLASSINFO("NoiseDetectionMaxNoiseLevel",
        "type=value name=NoiseDetectionMaxNoiseLevel measurement=other validator=int;1;10000 "
        "defaultValue=1000")
    Q_CLASSINFO("NoiseDetectionUseDifferentTresholds",
        "type=enum name=NoiseDetectionUseDifferentTresholds enumList=Always;Bottom_Lost;Never "
        "defaultValue=2")
    Q_CLASSINFO("NoiseDetectionCutOutBegining",
        "type=enum name=NoiseDetectionCutOutBegining enumList=Always;Deep_Range;Never "
        "defaultValue=2")
    Q_CLASSINFO(
        "NoiseDetectionMethod", "type=enum name=NoiseDetectionMethod enumList=MinOfMax;MinPerc")
    Q_CLASSINFO("NoiseDetectionMinOfMaxWindow",
        "type=value name=NoiseDetectionMinOfMaxWindow measurement=other validator=int;10;1250 "
        "defaultValue=400")
    Q_CLASSINFO("FileLoggingImportance",
        "type=enum name=FileLoggingImportance enumList=None;Low;Medium;High")

public:
    // The default object name is "DiagnosticsSetup". Both arguments go straight to
    // SetupSerializableClass, and the body is empty: unlike ESLocalSetup, nothing here applies
    // defaults or reads files. The validator strings give each value its accepted range. For
    // example, BottomDetectionLostBottomLimit takes int 4 to 20 with default 14, and
    // NoiseDetectionMinPercentageOfGroups takes float 0.05 to 0.95 with default 0.2.
    explicit ESDiagnosticsSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("DiagnosticsSetup"));
};

#endif // ESDIAGNOSTICSSETUP_H
