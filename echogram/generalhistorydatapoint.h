#ifndef GENERALHISTORYDATAPOINT_H
#define GENERALHISTORYDATAPOINT_H

#include "datamodel/dataproperties.h"
#include "echogram/historyserializableclass.h"

// The fifteen values of an echo line's record after its date and time: the
// depths, the range the line's samples cover, and the noise, SNR and
// bottom-detection values of the measurement, in the order of the record.
class GeneralHistoryDataPoint : public HistorySerializableClass
{
    Q_OBJECT
    Q_CLASSINFO("DepthBlwTransducer",
        "type=value name=DepthBlwTransducer unit=m measurement=depth isNumeric=true "
        "changeable=true")
    DATA_PROPERTY(double, DepthBlwTransducer)
    Q_CLASSINFO("DepthBlwKeel",
        "type=value name=DepthBlwKeel unit=m measurement=depth isNumeric=true changeable=true")
    DATA_PROPERTY(double, DepthBlwKeel)
    Q_CLASSINFO("DepthBlwSurface",
        "type=value name=DepthBlwSurface unit=m measurement=depth isNumeric=true "
        "changeable=true")
    DATA_PROPERTY(double, DepthBlwSurface)
    Q_CLASSINFO("BufferRange",
        "type=value name=BufferRange unit=m measurement=depth isNumeric=true changeable=true "
        "defaultValue=99999999")
    DATA_PROPERTY(int, BufferRange)
    Q_CLASSINFO("CalculatedNoiseLevel",
        "type=value name=CalculatedNoiseLevel unit=_ measurement=other isNumeric=true "
        "changeable=false")
    DATA_PROPERTY(int, CalculatedNoiseLevel)
    Q_CLASSINFO("TestNoiseLevel",
        "type=value name=TestNoiseLevel unit=_ measurement=other isNumeric=true "
        "changeable=false")
    DATA_PROPERTY(int, TestNoiseLevel)
    Q_CLASSINFO("BestSnr",
        "type=value name=BestSnr unit=dB measurement=other isNumeric=true changeable=false")
    DATA_PROPERTY(double, BestSnr)
    Q_CLASSINFO("BestRms",
        "type=value name=BestRms unit=_ measurement=other isNumeric=true changeable=false")
    DATA_PROPERTY(double, BestRms)
    Q_CLASSINFO("BestIndex",
        "type=value name=BestIndex unit=_ measurement=other isNumeric=true changeable=false")
    DATA_PROPERTY(int, BestIndex)
    Q_CLASSINFO("SnrPowCorrection",
        "type=value name=SnrPowCorrection unit=dB measurement=other isNumeric=true "
        "changeable=false")
    DATA_PROPERTY(double, SnrPowCorrection)
    Q_CLASSINFO("MinSnr",
        "type=value name=MinSnr unit=dB measurement=other isNumeric=true changeable=false")
    DATA_PROPERTY(double, MinSnr)
    Q_CLASSINFO("NoiseRmsForSnr",
        "type=value name=NoiseRmsForSnr unit=_ measurement=other isNumeric=true "
        "changeable=false")
    DATA_PROPERTY(double, NoiseRmsForSnr)
    Q_CLASSINFO("CalculatedStartingIndex",
        "type=value name=CalculatedStartingIndex unit=_ measurement=other isNumeric=true "
        "changeable=false")
    DATA_PROPERTY(int, CalculatedStartingIndex)
    Q_CLASSINFO("BottomIndex",
        "type=value name=BottomIndex unit=_ measurement=other isNumeric=true changeable=false")
    DATA_PROPERTY(int, BottomIndex)
    Q_CLASSINFO("BottomDetectionWindowWidth",
        "type=value name=BottomDetectionWindowWidth unit=_ measurement=other isNumeric=true "
        "changeable=false")
    DATA_PROPERTY(int, BottomDetectionWindowWidth)

public:
    // Before its first record a point holds 0 in every value and the
    // metadata default 99999999 as its range: readers of a line slot that
    // never received a line see fixed values.
    explicit GeneralHistoryDataPoint(QObject *parent = nullptr);

    QString serializeWithoutLineBreaks() override;

private:
    static constexpr int unsetBufferRange = 99999999;
};

#endif // GENERALHISTORYDATAPOINT_H
