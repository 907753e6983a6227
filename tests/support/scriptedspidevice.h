#ifndef SCRIPTEDSPIDEVICE_H
#define SCRIPTEDSPIDEVICE_H

#include "echogram/es417_spi_device.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <functional>

namespace vgrtest {

// The transceiver's SPI device with the board played by the test: every
// transfer is recorded as the bytes sent, then the reply script rewrites the
// frame's words as the board would clock them back. The default script is
// a healthy board; a script returning false makes the transfer fail.
class ScriptedSpiDevice : public ES417_SPI_Device
{
    Q_OBJECT

public:
    using Script = std::function<bool(QList<QByteArray> &frame)>;

    explicit ScriptedSpiDevice(QObject *parent = nullptr);

    int transfer(QList<QByteArray> &buffers, int speed, int bitsPerWord, bool csChange,
        int delayUsecs) override;

    // A healthy board's answer to any frame of the protocol. Measurement
    // word k of a channel is { k & 0xFF, 0xA1 } (channel 1) or 0xA2.
    static bool answerAsBoard(QList<QByteArray> &frame);

    void setScript(const Script &newScript);
    // Every frame sent so far, as its bytes.
    QList<QByteArray> sentFrames() const;
    // The first word of every frame sent so far, as "EE FF".
    QStringList sentCommands() const;
    void clearRecord();

private:
    mutable QMutex mutex;
    Script script;
    QList<QByteArray> frames;
};

} // namespace vgrtest

#endif // SCRIPTEDSPIDEVICE_H
