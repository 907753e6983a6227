#ifndef GPIOPIN_H
#define GPIOPIN_H

#include <QString>

// One GPIO line of the board, named by its pad and its gpio number. In this
// build the driver operations do nothing and read 0; the output operations
// are virtual so that a test can record what a user drives.
class GpioPin
{
public:
    GpioPin(const QString &padName, const QString &gpioNumber);
    virtual ~GpioPin() = default;
    GpioPin(const GpioPin &) = default;
    GpioPin &operator=(const GpioPin &) = default;

    QString padName() const { return pad; }
    QString gpioNumber() const { return gpio; }

    void setMode(int mode) { Q_UNUSED(mode) }
    virtual void setLow() { }
    virtual void setHigh() { }
    // Drives the output to its other state.
    virtual void toggle() { }
    int value() const { return 0; }

private:
    QString pad;
    QString gpio;
    // Driver state of the board's line; unused in this build.
    [[maybe_unused]] QString direction;
    [[maybe_unused]] bool exported = true;
};

#endif // GPIOPIN_H
