#ifndef GPIOINTERRUPT_H
#define GPIOINTERRUPT_H

#include "hardware/gpiopin.h"

#include <QList>
#include <QStringList>
#include <QThread>

// Waits for edges on GPIO inputs and names the source of each. Nothing in
// the display unit creates it, and in this build it waits for nothing.
class GpioInterrupt : public QThread
{
    Q_OBJECT

public:
    explicit GpioInterrupt(QObject *parent = nullptr) : QThread(parent) { }

    void addPin(const GpioPin &pin, const QString &source)
    {
        Q_UNUSED(pin)
        Q_UNUSED(source)
    }
    void stopWaiting() { }
    bool isReady() const { return true; }

signals:
    void emitInterrupt(QString source);

protected:
    void run() override { }

private:
    [[maybe_unused]] QList<GpioPin> pins;
    [[maybe_unused]] QStringList sources;
};

#endif // GPIOINTERRUPT_H
