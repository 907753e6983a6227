/*
 * Builds the SPI frames of the transceiver board and checks the reply words the board leaves in
 * them. Each operation lays out a command word, its parameter words and filler words, sends them
 * through transferFrame, then compares reply slots with replyTable byte for byte. setParameters
 * records the sample count of a channel, and readChannelData sizes its frame from that count. A
 * read of a channel therefore needs the matching parameter set to have run first; before that the
 * count is 2500.
 */
#include "echogram/es417_spi_device.h"

#include <QDebug>

namespace {
QByteArray bytes(char first, char second)
{
    const char pair[2] = { first, second };
    return QByteArray(pair, 2);
}

// The sample counts that reach the board are 16-bit words: a read takes as
// many samples as the board was told, and a negative count reads nothing.
int samplesOnTheWire(int numberOfPoints)
{
    // For example, 70000 keeps its low 16 bits and reads 4464 samples, which matches the word
    // setParameters sent.
    return numberOfPoints < 0 ? 0 : (numberOfPoints & 0xFFFF);
}
} // namespace

// Both tables are indexed by the Command and Reply enums, so the order of their entries must
// follow the enum order.
ES417_SPI_Device::ES417_SPI_Device(int deviceId, const QString &deviceName, QObject *parent)
    : SPI_Device(deviceId, deviceName, parent)
    , commandTable { bytes('\xFF', '\xFF'), bytes('\xEF', '\xFF'), bytes('\xEE', '\xFF'),
        bytes('\xED', '\xFF'), bytes('\xDF', '\xFF'), bytes('\xDE', '\xFF'), bytes('\xDD', '\xFF'),
        bytes('\x0D', '\xFF'), bytes('\x00', '\xFF') }
    , replyTable { bytes('\xFE', '\xFF'), bytes('\xFD', '\xFF'), bytes('\xFC', '\xFF'),
        bytes('\xFB', '\xFF'), bytes('\xFA', '\xFF'), bytes('\xF9', '\xFF') }
{ }

void ES417_SPI_Device::setSelectedChannel(int newChannel)
{
    // Channels here are numbered 1 and 2, unlike the 0-based indexes of the other methods. Any
    // other value is logged and leaves the current channel unchanged.
    if (newChannel != 1 && newChannel != 2) {
        qDebug().noquote() << "Invalid value for ES channel!";
        return;
    }
    channel = newChannel;
}

int ES417_SPI_Device::numberOfSamples(int channelIndex) const
{
    // Only index 1 selects the second stored count; every other index, 2 included, selects the
    // first.
    return samplesOnTheWire(samples[channelIndex == 1 ? 1 : 0]);
}

QByteArray ES417_SPI_Device::word(int value)
{
    // Low byte first: 0x1234 goes out as 0x34 then 0x12, and bits above 16 are dropped.
    return bytes(char(value & 0xFF), char((value >> 8) & 0xFF));
}

bool ES417_SPI_Device::transferFrame(QList<QByteArray> &frame)
{
    // The frame is sent and overwritten in place, and only a positive result from transfer counts
    // as success.
    return transfer(frame, speed, bitsPerWord, csChange, 0) > 0;
}

bool ES417_SPI_Device::isReply(const QList<QByteArray> &frame, int index, Reply reply) const
{
    // An index past the end of the frame counts as a mismatch instead of an out-of-range access.
    return index < frame.size() && frame.at(index) == replyTable.at(reply);
}

bool ES417_SPI_Device::setParameters(int channelIndex, int frequency, int pulseWidth,
    int outputPower, int gain, int startingPosition, int numberOfPoints, int samplingResolution,
    int ultrasonicSpeed, int capacitor)
{
    const bool secondChannel = channelIndex != 0;
    // The count is stored before the transfer, so a later read uses it even when this call fails.
    samples[secondChannel ? 1 : 0] = numberOfPoints;

    QList<QByteArray> frame { commandTable.at(secondChannel ? SetParametersCh2 : SetParametersCh1),
        word(frequency), word(pulseWidth), word(outputPower), word(gain), word(startingPosition),
        word(numberOfPoints), word(samplingResolution), word(ultrasonicSpeed), word(capacitor),
        commandTable.at(Filler) };
    const bool transferred = transferFrame(frame);

    // Slot 0 answers the command word, so checks start at 1. firstBad equal to frame.size() means
    // every word was acknowledged. A failed transfer starts at word 1: with 11 words it logs 10
    // lines and returns false.
    int firstBad = transferred ? frame.size() : 1;
    // The loop stops at the first slot that is not an acknowledgement.
    for (int index = 1; index < frame.size() && firstBad == frame.size(); ++index) {
        if (!isReply(frame, index, Acknowledge))
            firstBad = index;
    }
    // One line for the first unacknowledged word and one for each after it.
    for (int index = firstBad; index < frame.size(); ++index)
        qDebug().noquote() << QByteArray(56, 'X') + " Set params Error:  ";
    return firstBad == frame.size();
}

bool ES417_SPI_Device::startPing(int mode)
{
    QList<QByteArray> frame;
    // The two-channel frame has three words, so two reply slots are checked instead of one.
    if (mode == 0)
        frame = { commandTable.at(StartPingCh1), commandTable.at(Filler) };
    else if (mode == 1)
        frame = { commandTable.at(StartPingCh2), commandTable.at(Filler) };
    else
        frame = { commandTable.at(StartPingCh1), commandTable.at(StartPingCh2),
            commandTable.at(Filler) };
    if (!transferFrame(frame))
        return false;
    // Every word after the command, the filler included, must read back as an acknowledgement.
    for (int index = 1; index < frame.size(); ++index) {
        if (!isReply(frame, index, Acknowledge))
            return false;
    }
    return true;
}

QByteArray ES417_SPI_Device::readChannelData(int channelIndex, bool *ok)
{
    const bool secondChannel = channelIndex == 1;
    const int count = numberOfSamples(channelIndex);
    QList<QByteArray> frame;
    // The frame holds the command, a start-marker slot, count data slots and an end-marker slot:
    // 2500 samples give 2503 words.
    frame.reserve(count + 3);
    frame.append(commandTable.at(secondChannel ? ReadDataCh2 : ReadDataCh1));
    for (int index = 0; index < count + 2; ++index)
        frame.append(commandTable.at(Filler));

    // The size check keeps the marker indexes inside the frame when the transfer returns a list of
    // another length.
    const bool success = transferFrame(frame) && frame.size() == count + 3
        && isReply(frame, 1, StartOfData) && isReply(frame, count + 2, EndOfData);
    if (ok)
        *ok = success;
    if (!success) {
        qDebug().noquote() << "Data set to 0!";
        // Even on failure the caller gets the expected 2 * count bytes, all zero.
        return QByteArray(2 * count, '\0');
    }

    QByteArray data;
    data.reserve(2 * count);
    for (int index = 2; index <= count + 1; ++index)
        data.append(frame.at(index).leftJustified(2, '\0', true));
    return data;
}

QByteArray ES417_SPI_Device::readAdditionalData(bool *ok)
{
    QList<QByteArray> frame { commandTable.at(ReadAdditionalData) };
    // Same layout as a channel read, with five data words fixed, giving an eight-word frame and 10
    // bytes of data.
    for (int index = 0; index < additionalDataWords + 2; ++index)
        frame.append(commandTable.at(Filler));

    const bool success = transferFrame(frame) && frame.size() == additionalDataWords + 3
        && isReply(frame, 1, StartOfAdditionalData)
        && isReply(frame, additionalDataWords + 2, EndOfAdditionalData);
    if (ok)
        *ok = success;
    // Returns 10 zero bytes on failure; unlike readChannelData, nothing is logged.
    if (!success)
        return QByteArray(2 * additionalDataWords, '\0');

    QByteArray data;
    for (int index = 2; index <= additionalDataWords + 1; ++index)
        data.append(frame.at(index).leftJustified(2, '\0', true));
    return data;
}

bool ES417_SPI_Device::resetBoard()
{
    QList<QByteArray> frame { commandTable.at(ResetTransceiver), commandTable.at(Filler) };
    // A failed transfer leaves the filler word in place, so only the reply
    // decides.
    transferFrame(frame);
    return isReply(frame, 1, Acknowledge);
}
