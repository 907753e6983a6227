#ifndef STORAGEFIXTURE_H
#define STORAGEFIXTURE_H

#include "hardware/gpiopin.h"
#include "logging/storage/storagemeter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QStringList>
#include <QtTest>

#include <atomic>

namespace storagefixture {

const qint64 MB = 1000000;

// The name of a raw echo data file of a channel (1 or 2) and index.
inline QString rawFile(int channel, int index)
{
    return QStringLiteral("EchoData_ch%1_n%2_utc2020_Jan_01-00_00_00.bin")
        .arg(channel)
        .arg(index, 7, 10, QLatin1Char('0'));
}

// A file system of chosen figures, read from the checker's thread. It notes
// the paths it is asked for, and can hold the checker inside a measurement
// until the test opens its gate.
class FixedStorageMeter : public StorageMeter
{
public:
    StorageMeasurement measure(const QString &path) const override
    {
        if (gated) {
            entered.release();
            gate.acquire();
        }
        QMutexLocker lock(&mutex);
        asked << path;
        StorageMeasurement measurement;
        measurement.name = QStringLiteral("test storage");
        measurement.valid = valid;
        measurement.ready = ready;
        measurement.bytesAvailable = available;
        return measurement;
    }

    void setFigures(qint64 bytesAvailable, bool isValid = true, bool isReady = true)
    {
        QMutexLocker lock(&mutex);
        available = bytesAvailable;
        valid = isValid;
        ready = isReady;
    }
    QStringList askedPaths() const
    {
        QMutexLocker lock(&mutex);
        return asked;
    }

    // Holds every later measurement until openGate.
    void closeGate() { gated = true; }
    bool waitUntilHeld(int timeoutMs = 5000) { return entered.tryAcquire(1, timeoutMs); }
    void openGate()
    {
        gated = false;
        gate.release(1000);
    }

private:
    mutable QMutex mutex;
    mutable QStringList asked;
    qint64 available = 0;
    bool valid = true;
    bool ready = true;
    std::atomic<bool> gated { false };
    mutable QSemaphore entered;
    mutable QSemaphore gate;
};

// The status LED of a test: notes each operation as "low", "high", "toggle".
class RecordingGpioPin : public GpioPin
{
public:
    RecordingGpioPin() : GpioPin(QStringLiteral("T1"), QStringLiteral("1")) { }
    void setLow() override { operations << QStringLiteral("low"); }
    void setHigh() override { operations << QStringLiteral("high"); }
    void toggle() override { operations << QStringLiteral("toggle"); }

    QStringList operations;
};

// Keeps the debug lines written while it lives, from any thread.
class DebugCapture
{
public:
    DebugCapture()
    {
        clear();
        previous = qInstallMessageHandler(keep);
    }
    ~DebugCapture() { qInstallMessageHandler(previous); }
    DebugCapture(const DebugCapture &) = delete;
    DebugCapture &operator=(const DebugCapture &) = delete;

    static QStringList lines()
    {
        QMutexLocker lock(&mutex());
        return kept();
    }
    static void clear()
    {
        QMutexLocker lock(&mutex());
        kept().clear();
    }

private:
    static QMutex &mutex()
    {
        static QMutex lock;
        return lock;
    }
    static QStringList &kept()
    {
        static QStringList list;
        return list;
    }
    static void keep(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        QMutexLocker lock(&mutex());
        kept() << text;
    }
    QtMessageHandler previous;
};

// A file of the given size without writing its bytes (a sparse file counts
// its full size).
inline bool makeFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace storagefixture

#endif // STORAGEFIXTURE_H
