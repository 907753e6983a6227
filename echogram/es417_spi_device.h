#ifndef ES417_SPI_DEVICE_H
#define ES417_SPI_DEVICE_H

#include "hardware/spi_device.h"

#include <QByteArray>
#include <QList>

// The command protocol of the echo-sounder transceiver board on SPI. Every
// operation is one frame of 16-bit words sent in a single full-duplex
// transfer; while a word goes out the board clocks its reply word into the
// same place, so after the transfer the frame holds the board's answers.
// Parameter values go out low byte first and keep only their low 16 bits.
class ES417_SPI_Device : public SPI_Device
{
    Q_OBJECT

public:
    ES417_SPI_Device(int deviceId, const QString &deviceName, QObject *parent = nullptr);

    void setSelectedChannel(int channel);
    int selectedChannel() const { return channel; }

    // Channel index 0 is channel 1, anything else channel 2. True when the
    // board acknowledged every word after the command.
    bool setParameters(int channelIndex, int frequency, int pulseWidth, int outputPower, int gain,
        int startingPosition, int numberOfPoints, int samplingResolution, int ultrasonicSpeed,
        int capacitor);
    // Mode 0 pings channel 1, mode 1 channel 2, any other both in one frame.
    bool startPing(int mode);
    // Channel index 1 is channel 2, anything else channel 1. Two bytes per
    // sample of the last parameter set of the channel; all zero when the
    // board's frame markers are missing.
    QByteArray readChannelData(int channelIndex, bool *ok);
    QByteArray readAdditionalData(bool *ok);
    bool resetBoard();

    // The samples a measurement read of the channel (index as for
    // readChannelData) takes.
    int numberOfSamples(int channelIndex) const;

private:
    enum Command {
        Filler = 0,
        StartPingCh1,
        SetParametersCh1,
        ReadDataCh1,
        StartPingCh2,
        SetParametersCh2,
        ReadDataCh2,
        ReadAdditionalData,
        ResetTransceiver
    };
    enum Reply {
        Acknowledge = 0,
        Defined,
        EndOfData,
        StartOfData,
        EndOfAdditionalData,
        StartOfAdditionalData
    };

    static QByteArray word(int value);
    bool transferFrame(QList<QByteArray> &frame);
    bool isReply(const QList<QByteArray> &frame, int index, Reply reply) const;

    QList<QByteArray> commandTable;
    QList<QByteArray> replyTable;
    int channel = 1;
    int samples[2] = { 2500, 2500 };
    static constexpr int additionalDataWords = 5;
};

#endif // ES417_SPI_DEVICE_H
