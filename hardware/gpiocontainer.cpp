/*
 * Holds three named auxiliary pins and a list of extra pins. The constructor sets pin modes,
 * findPin searches by pad and gpio number, and the auxiliary queries give fixed inactive answers.
 */
#include "hardware/gpiocontainer.h"

GpioContainer::GpioContainer(QObject *parent) : QObject(parent)
{
    // pin3 gets mode 1, pins 1 and 2 mode 0; setMode itself changes nothing in this build.
    pin3.setMode(1);
    pin2.setMode(0);
    pin1.setMode(0);
}

GpioPin *GpioContainer::findPin(const QString &pad, const QString &gpio)
{
    // Both names must match: "E24" with "151" matches neither pin1 nor pin2.
    const auto matches
        = [&](const GpioPin &pin) { return pin.padName() == pad && pin.gpioNumber() == gpio; };
    if (matches(pin1))
        return &pin1;
    if (matches(pin2))
        return &pin2;
    // Extra pins are searched in list order, so the first duplicate wins.
    for (GpioPin &pin : extra) {
        if (matches(pin))
            return &pin;
    }
    return nullptr;
}

bool GpioContainer::auxState(int index) const
{
    Q_UNUSED(index)
    return false;
}

QString GpioContainer::auxName(const QString &pad, const QString &gpio) const
{
    Q_UNUSED(pad)
    Q_UNUSED(gpio)
    return QStringLiteral("No_Aux");
}

QString GpioContainer::auxSourceName(const QString &source, const QString &gpio) const
{
    Q_UNUSED(source)
    Q_UNUSED(gpio)
    return QStringLiteral("No_Aux");
}
