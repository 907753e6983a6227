#ifndef GPIOPIN_H
#define GPIOPIN_H

#include <QString>

// One GPIO line of the board, named by its pad and its gpio number. In this
// build the driver operations do nothing and read 0.
class GpioPin
{
public:
    GpioPin(const QString &padName, const QString &gpioNumber);

    QString padName() const { return pad; }
    QString gpioNumber() const { return gpio; }

    void setMode(int mode) { Q_UNUSED(mode) }
    void setLow() { }
    void setHigh() { }
    int value() const { return 0; }

private:
    QString pad;
    QString gpio;
    // Driver state of the board's line; unused in this build.
    [[maybe_unused]] QString direction;
    [[maybe_unused]] bool exported = true;
};

#endif // GPIOPIN_H
