#ifndef RECORDINGGPIOCONTAINER_H
#define RECORDINGGPIOCONTAINER_H

#include "hardware/gpiocontainer.h"
#include "hardware/hardware.h"

#include <QMutex>
#include <QStringList>

// Switches no line: notes each buzzer operation ("click", "on", "off",
// "test") and whether it came from the main thread. Safe to call from any
// thread.
class RecordingGpioContainer : public GpioContainer
{
    Q_OBJECT

public:
    using GpioContainer::GpioContainer;

    void buzzerClick() override { record(QStringLiteral("click")); }
    void buzzerOn() override { record(QStringLiteral("on")); }
    void buzzerOff() override { record(QStringLiteral("off")); }
    void sounderTestOn() override { record(QStringLiteral("test")); }

    // The operations that came from the main thread, in order.
    QStringList mainThreadCalls() const;
    // Every operation, from any thread, in order.
    QStringList allCalls() const;
    void clear();

private:
    void record(const QString &operation);

    mutable QMutex mutex;
    QStringList all;
    QStringList fromMain;
};

// Board objects whose GPIO container records the buzzer operations.
class RecordingHardware : public Hardware
{
    Q_OBJECT

public:
    using Hardware::Hardware;
    RecordingGpioContainer *recordingGpio() const
    {
        return static_cast<RecordingGpioContainer *>(getGpio());
    }

protected:
    GpioContainer *createGpio() override { return new RecordingGpioContainer(this); }
};

#endif // RECORDINGGPIOCONTAINER_H
