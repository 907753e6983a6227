/*
 * Fakes the SPI transfer. Each call appends the joined sent buffers to a mutex-guarded record,
 * then runs a copy of the current reply script on the buffers in place. The script runs outside
 * the lock, so it may call back into the device. A false script result makes transfer return 0;
 * otherwise it returns the total byte count.
 */
#include "scriptedspidevice.h"

#include <QMutexLocker>

namespace vgrtest {

namespace {
QByteArray boardWord(unsigned char first, unsigned char second)
{
    const char pair[2] = { char(first), char(second) };
    return QByteArray(pair, 2);
}
} // namespace

ScriptedSpiDevice::ScriptedSpiDevice(QObject *parent)
    : ES417_SPI_Device(0, QStringLiteral("spidev-test"), parent), script(&answerAsBoard)
{ }

int ScriptedSpiDevice::transfer(
    QList<QByteArray> &buffers, int speed, int bitsPerWord, bool csChange, int delayUsecs)
{
    Q_UNUSED(speed)
    Q_UNUSED(bitsPerWord)
    Q_UNUSED(csChange)
    Q_UNUSED(delayUsecs)
    Script current;
    {
        QMutexLocker locker(&mutex);
        frames.append(buffers.isEmpty() ? QByteArray() : buffers.join());
        current = script;
    }
    if (!current(buffers))
        return 0;
    int size = 0;
    for (const QByteArray &buffer : qAsConst(buffers))
        size += buffer.size();
    return size;
}

bool ScriptedSpiDevice::answerAsBoard(QList<QByteArray> &frame)
{
    if (frame.isEmpty())
        return false;
    const QByteArray command = frame.first();
    const int last = frame.size() - 1;
    // For a five-word ED FF frame the reply is 00 00, FB FF, 00 A1, 01 A1, FC FF. DD FF gives the
    // same with A2.
    if (command == boardWord(0xED, 0xFF) || command == boardWord(0xDD, 0xFF)) {
        const unsigned char marker = command.at(0) == char(0xED) ? 0xA1 : 0xA2;
        frame[1] = boardWord(0xFB, 0xFF);
        for (int index = 2; index < last; ++index)
            frame[index] = boardWord((index - 2) & 0xFF, marker);
        frame[last] = boardWord(0xFC, 0xFF);
    } else if (command == boardWord(0x0D, 0xFF)) {
        frame[1] = boardWord(0xF9, 0xFF);
        for (int index = 2; index < last; ++index)
            frame[index] = boardWord(index, 0x0A);
        frame[last] = boardWord(0xFA, 0xFF);
    } else {
        for (int index = 1; index <= last; ++index)
            frame[index] = boardWord(0xFE, 0xFF);
    }
    // Word 0 is written last, after every branch, as 00 00.
    frame[0] = boardWord(0x00, 0x00);
    return true;
}

void ScriptedSpiDevice::setScript(const Script &newScript)
{
    QMutexLocker locker(&mutex);
    script = newScript;
}

QList<QByteArray> ScriptedSpiDevice::sentFrames() const
{
    QMutexLocker locker(&mutex);
    return frames;
}

QStringList ScriptedSpiDevice::sentCommands() const
{
    QStringList commands;
    for (const QByteArray &frame : sentFrames())
        commands.append(QString::fromLatin1(frame.left(2).toHex(' ').toUpper()));
    return commands;
}

void ScriptedSpiDevice::clearRecord()
{
    QMutexLocker locker(&mutex);
    frames.clear();
}

} // namespace vgrtest
