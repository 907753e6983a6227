/*
 * Every answer is fixed: the default constructor gives eight nominal channel voltages, register
 * writes report success, and the open and configured checks are always true.
 */
#include "hardware/ad7997.h"

AD7997::AD7997() : AD7997({ 24.0, 5.5, 5.0, 5.0, 3.3, 0.0, 0.0, 0.0 }) { }

AD7997::AD7997(const QVector<double> &fixedVoltages) : voltages(fixedVoltages) { }

bool AD7997::writeRegister(int address, int value)
{
    Q_UNUSED(address)
    Q_UNUSED(value)
    return true;
}

double AD7997::voltage(int channel) const
{
    // QVector::value gives 0.0 for any index outside the list, for example channel 8 or -1 of the
    // default eight.
    return voltages.value(channel, 0.0);
}

bool AD7997::isVoltageValid(int channel) const
{
    return channel >= 0 && channel < voltages.size();
}
