#ifndef RANGEVALUEFROMENUMCALCULATOR_H
#define RANGEVALUEFROMENUMCALCULATOR_H

#include <QList>
#include <QObject>

// The depth range behind a transducer's "Range" index, in metres, feet and
// fathoms (the value lists of the "Range" metadata, index for index), and the
// link between the "MaxRange" and "Range" indexes. Units: 0 metres, 1 feet,
// any other fathoms. A range index outside the lists (a received record can
// carry one) reads the nearest end of the list: below 0 the first range,
// beyond the last the last one. Created on first use; main thread only.
class RangeValueFromEnumCalculator : public QObject
{
    Q_OBJECT

public:
    static RangeValueFromEnumCalculator *instance();

    // The list value of the unit, unconverted.
    float rangeValue(int rangeIndex, int unit) const;
    // The list value of the unit, converted to metres, feet or fathoms.
    float rangeValueInMeters(int rangeIndex, int unit) const;
    float rangeValueInFeet(int rangeIndex, int unit) const;
    float rangeValueInFathoms(int rangeIndex, int unit) const;

    // The range index of a maximum-range index; 22 (1000 m) for an unknown one.
    int rangeIndexFromMaxRangeIndex(int maxRangeIndex) const;
    // The maximum-range index whose range index it is; 3 for any other.
    int maxRangeIndexFromRangeIndex(int rangeIndex) const;
    float maxRangeValueInMeters(int maxRangeIndex, int unit) const;

private:
    RangeValueFromEnumCalculator();
    const QList<float> &listOfUnit(int unit) const;
    float convertedValue(int rangeIndex, int unit, int targetUnit) const;

    QList<float> meters;
    QList<float> feet;
    QList<float> fathoms;
};

#endif // RANGEVALUEFROMENUMCALCULATOR_H
