#ifndef AD7997_H
#define AD7997_H

#include <QVector>

// The driver of the AD7997 eight-channel ADC. In this build every operation
// gives a fixed result: the chip answers, and each channel reads its
// nominal voltage. Nothing in the display unit creates it.
class AD7997
{
public:
    AD7997();
    virtual ~AD7997() = default;

    bool isOpen() const { return true; }
    bool isConfigured() const { return true; }
    int lastError() const { return 0; }
    bool writeRegister(int address, int value);

    int channelCount() const { return voltages.size(); }
    // The voltage of a channel; 0.0 and not valid outside the channels.
    double voltage(int channel) const;
    bool isVoltageValid(int channel) const;

protected:
    explicit AD7997(const QVector<double> &fixedVoltages);

private:
    const QVector<double> voltages;
};

#endif // AD7997_H
