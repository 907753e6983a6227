/*
 * Stores the pad name and gpio number that identify the line.
 */
#include "hardware/gpiopin.h"

GpioPin::GpioPin(const QString &padName, const QString &gpioNumber) : pad(padName), gpio(gpioNumber)
{ }
