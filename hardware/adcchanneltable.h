#ifndef ADCCHANNELTABLE_H
#define ADCCHANNELTABLE_H

#include <QString>

// The supply-voltage channels of the board's industrial I/O ADC. The raw
// file of a channel is pathPrefix + channel + pathSuffix.
struct AdcChannelTable
{
    float lsb = 3.3f / 4095.0f; // volts per count of the 12-bit converter
    QString channel24V = QStringLiteral("11");
    float scale24V = 12.020408f;
    QString channel5V = QStringLiteral("10");
    float scale5V = 2.0f;
    QString channel3V3 = QStringLiteral("6");
    float scale3V3 = 1.3316327f;
    QString pathPrefix = QStringLiteral("/sys/bus/iio/devices/iio:device0/in_voltage");
    QString pathSuffix = QStringLiteral("_raw");

    QString rawFilePath(const QString &channel) const { return pathPrefix + channel + pathSuffix; }
};

#endif // ADCCHANNELTABLE_H
