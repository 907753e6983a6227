#ifndef GPIOCONTAINER_H
#define GPIOCONTAINER_H

#include "hardware/gpiopin.h"

#include <QList>
#include <QObject>
#include <QString>

// The GPIO lines of the auxiliary inputs and the buzzer. In this build the
// inputs read inactive and the buzzer operations do nothing; a board driver
// or a test puts its own buzzer operations in their place. The buzzer
// operations are called from the main thread and from the buzzer thread.
class GpioContainer : public QObject
{
    Q_OBJECT

public:
    explicit GpioContainer(QObject *parent = nullptr);

    GpioPin &auxPin1() { return pin1; }
    GpioPin &auxPin2() { return pin2; }
    GpioPin &auxPin3() { return pin3; }
    QList<GpioPin> &extraPins() { return extra; }

    // The first of auxPin1, auxPin2 and the extra pins with this pad and
    // gpio number; auxPin3 is not searched. Null when none matches.
    GpioPin *findPin(const QString &pad, const QString &gpio);

    virtual void buzzerClick() { }
    virtual void buzzerOn() { }
    virtual void buzzerOff() { }
    virtual void sounderTestOn() { }

    bool auxState(int index) const;
    QList<GpioPin *> auxPins() const { return {}; }
    QString auxName(const QString &pad, const QString &gpio) const;
    QString auxSourceName(const QString &source, const QString &gpio) const;

    bool auxInputsEnabled() const { return inputsEnabled; }
    void setAuxInputsEnabled(bool enabled) { inputsEnabled = enabled; }
    int auxPollInterval() const { return pollInterval; }
    void setAuxPollInterval(int interval) { pollInterval = interval; }

signals:
    void signalAuxInterrupt(QString source, bool new_state);

private:
    GpioPin pin1 { QStringLiteral("E24"), QStringLiteral("152") };
    GpioPin pin2 { QStringLiteral("E23"), QStringLiteral("151") };
    GpioPin pin3 { QStringLiteral("D18"), QStringLiteral("114") };
    QList<GpioPin> extra;
    bool inputsEnabled = true;
    [[maybe_unused]] bool buzzerActive = false;
    int pollInterval = 500;
    // Timing values of the board's buzzer and inputs; nothing reads them in
    // this build.
    [[maybe_unused]] int buzzerOnTime = 600;
    [[maybe_unused]] int buzzerOffTime = 400;
    [[maybe_unused]] int sounderTestTime = 7000;
    [[maybe_unused]] int buzzerCount = 0;
    [[maybe_unused]] bool sounderTestActive = false;
};

#endif // GPIOCONTAINER_H
