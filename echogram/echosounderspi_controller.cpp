/*
 * Sequences the pings and reads of two transceiver channels on an SPI board. Per-channel flags and
 * parameter sets are shared with the pinging state objects, which call pingChannel,
 * pingBothChannels, startStateTimer and readMeasurement. goToNextPingingState swaps state objects
 * when the state timer fires, and also when a measurement switch or single ping arrives while the
 * idle state is current. Every 5 s all parameters are marked pending, so each channel's next ping
 * writes its parameters first. A read measurement goes out wrapped in dataMessage's header, and
 * the SPI thread and the ping-finished timing are shared by the whole process.
 */
#include "echogram/echosounderspi_controller.h"

#include "core/watchdogsingletonwrapper.h"
#include "echogram/es417_spi_device.h"
#include "echogram/idlestate.h"

#include <QDateTime>
#include <QThread>
#include <QTimer>
#include <QtEndian>

namespace {
// Shared by every controller of the process and never deleted.
QThread *sharedSpiThread = nullptr;
// Stands for channel 2 first, so that the first sequenced ping goes to
// channel 1.
bool lastSequencedPingWasCh1 = false;
// Time of the last notifyPingFinished call, in ms since the epoch, shared by every controller.
qint64 lastPingFinishedNotice = 0;

const QString spiThreadName = QStringLiteral("VGR200 SPI thread");
const int dataMessageHeaderSize = 36;
// parametersInterval, pingFinishedSpacing and muteCheckDelay are in ms.
const int parametersInterval = 5000;
const int pingFinishedSpacing = 300;
const int muteCheckDelay = 3;
const int additionalDataAttempts = 5;

void putWord(QByteArray &message, int offset, int value)
{
    // The quint16 cast keeps only the low 16 bits, so 70000 is stored as 4464 and -1 as 0xFFFF.
    qToLittleEndian<quint16>(quint16(value), message.data() + offset);
}
} // namespace

EchosounderSPI_Controller::EchosounderSPI_Controller(QObject *parent)
    : QObject(parent)
    , currentState(new IdleState(this))
    , stateTimer(new QTimer(this))
    , parametersTimer(new QTimer(this))
{
    // The timer is single-shot at 1000 ms until setDelayTime changes it, and each expiry advances
    // the pinging state once.
    stateTimer->setSingleShot(true);
    stateTimer->setInterval(1000);
    connect(stateTimer, &QTimer::timeout, this, &EchosounderSPI_Controller::goToNextPingingState);
    parametersTimer->setInterval(parametersInterval);
    connect(parametersTimer, &QTimer::timeout, this,
        &EchosounderSPI_Controller::updateParamsTimerTimeout);
    parametersTimer->start();
}

EchosounderSPI_Controller::~EchosounderSPI_Controller()
{
    // The controller owns both the device and the current state. The shared thread is only asked
    // to quit and is itself kept, so a later moveToSpiThread starts it again.
    delete device;
    delete currentState;
    if (sharedSpiThread && sharedSpiThread->isRunning())
        sharedSpiThread->quit();
}

void EchosounderSPI_Controller::setSpiDevice(ES417_SPI_Device *newDevice)
{
    device = newDevice;
}

QThread *EchosounderSPI_Controller::spiThread()
{
    return sharedSpiThread;
}

void EchosounderSPI_Controller::moveToSpiThread()
{
    if (!sharedSpiThread)
        sharedSpiThread = new QThread;
    // A priority asked of a thread that is not running yet is ignored, so a
    // new thread starts with it.
    if (sharedSpiThread->isRunning())
        sharedSpiThread->setPriority(QThread::HighestPriority);
    // moveToThread refuses an object that has a parent. The device is therefore made parentless
    // and moved on its own, and the destructor still deletes it.
    moveToThread(sharedSpiThread);
    if (device) {
        device->setParent(nullptr);
        device->moveToThread(sharedSpiThread);
    }
    if (!sharedSpiThread->isRunning())
        sharedSpiThread->start(QThread::HighestPriority);
    sharedSpiThread->setObjectName(spiThreadName);
    WatchdogSingletonWrapper::instance()->registerThread(
        sharedSpiThread, 1000, 10000, spiThreadName);
    QThread *thread = sharedSpiThread;
    // Run in the ending thread itself: the controller's destructor quits the
    // thread, so a call made in the controller's context would be dropped and
    // the watchdog would keep the thread and its kick timer.
    connect(
        thread, &QThread::finished, thread,
        [thread] { WatchdogSingletonWrapper::instance()->unregisterThread(thread); },
        Qt::DirectConnection);
    if (device)
        device->configure(-1, -1, -1, -1, -1);
}

void EchosounderSPI_Controller::notifyPingFinished()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The time is stored even when nothing is emitted. Example: calls at 0, 200 and 600 ms emit at
    // 0 (if the previous call was over 300 ms before) and at 600 (400 ms after 200), but not at
    // 200.
    const bool spaced = now - lastPingFinishedNotice > pingFinishedSpacing;
    lastPingFinishedNotice = now;
    if (spaced)
        emit pingFinished();
}

QByteArray EchosounderSPI_Controller::dataMessage(int frequency, int pulseWidth, int outputPower,
    int gain, int startingPosition, int numberOfPoints, int samplingResolution, int ultrasonicSpeed,
    const QByteArray &measurement)
{
    // Bytes 0–5 hold "$NLRD,", 6–7 hold 0xFFFF and 10–27 hold the settings as 16-bit words. Bytes
    // 8–9 and 28–35 stay zero, and the measurement follows from byte 36.
    QByteArray message(dataMessageHeaderSize, '\0');
    message.replace(0, 6, "$NLRD,");
    putWord(message, 6, 0xFFFF);
    putWord(message, 10, frequency);
    putWord(message, 12, pulseWidth);
    putWord(message, 14, outputPower);
    putWord(message, 16, gain);
    putWord(message, 18, startingPosition);
    putWord(message, 20, numberOfPoints);
    putWord(message, 22, samplingResolution);
    putWord(message, 24, ultrasonicSpeed);
    putWord(message, 26, 65);
    message.append(measurement);
    return message;
}

void EchosounderSPI_Controller::setMeasurementExpectedLength(
    int measurementExpectedLength, int ch_number)
{
    // Here channel number 1 fills the first slot and any other number the second.
    expectedLength[ch_number == 1 ? 0 : 1] = measurementExpectedLength;
}

void EchosounderSPI_Controller::setDelayTime(int delayTime)
{
    stateTimer->setInterval(delayTime);
}

void EchosounderSPI_Controller::channelSetParameters(int channelNumber, int frequency,
    int pulseWidth, int outputPower, int gain, int startingPosition, int numberOfPoints,
    int samplingResolutin, int ultrasonicSpeed, int rangeIndex, int capacitor)
{
    // 0 selects the first channel and any other number the second. The set is only stored here;
    // pingChannel or pingBothChannels writes it to the board.
    const int index = channelNumber == 0 ? 0 : 1;
    parameters[index] = { frequency, pulseWidth, outputPower, gain, startingPosition,
        numberOfPoints, samplingResolutin, ultrasonicSpeed, rangeIndex, capacitor };
    channels[index].parametersPending = true;
}

void EchosounderSPI_Controller::setTransducerMeasurementOnOff(bool on_off_state, int channel_number)
{
    channels[channel_number == 0 ? 0 : 1].measuring = on_off_state;
    // While idle, any switch (on or off) advances the machine at once; otherwise the running
    // states pick up the flag.
    if (isIdle())
        goToNextPingingState();
    if (!channels[0].measuring && !channels[1].measuring)
        startMuteCheck();
}

void EchosounderSPI_Controller::startSinglePing(int ch_number)
{
    channels[ch_number == 0 ? 0 : 1].singlePingRequested = true;
    if (!isIdle())
        return;
    // Unmuted is announced first; the mute check armed next confirms mute only if every flag is
    // clear 3 ms later.
    emit muteConfirmed(false);
    startMuteCheck();
    goToNextPingingState();
}

void EchosounderSPI_Controller::startSequencedSinglePing()
{
    // The flag flips before use: starting from false, the first call pings index 0, the next index
    // 1, and so on.
    lastSequencedPingWasCh1 = !lastSequencedPingWasCh1;
    startSinglePing(lastSequencedPingWasCh1 ? 0 : 1);
}

void EchosounderSPI_Controller::setPingingMultiplexed(bool is_muxed)
{
    multiplexed = is_muxed;
}

void EchosounderSPI_Controller::readAdditionalData()
{
    QByteArray data;
    bool ok = false;
    // Reading stops at the first success. Without a device, ok stays false, so all five attempts
    // run and ten zero bytes are emitted; after five failures the last data read is emitted
    // anyway.
    for (int attempt = 0; attempt < additionalDataAttempts && !ok; ++attempt)
        data = device ? device->readAdditionalData(&ok) : QByteArray(10, '\0');
    emit receivedAdditionalData(data);
}

void EchosounderSPI_Controller::resetTransceiver()
{
    emit transceiverResetSignal(device && device->resetBoard());
}

void EchosounderSPI_Controller::setUseWaitState(bool v)
{
    useWaitState = v;
}

void EchosounderSPI_Controller::ch1UploadData()
{
    emit pingFinished();
    readMeasurement(0);
}

void EchosounderSPI_Controller::ch2UploadData()
{
    // While multiplexed with channel 1 measuring, only ch1UploadData signals, so a pair of pings
    // ends with one pingFinished.
    if (!multiplexed || !channels[0].measuring)
        emit pingFinished();
    readMeasurement(1);
}

void EchosounderSPI_Controller::readMeasurement(int channelIndex)
{
    bool ok = false;
    const QByteArray measurement
        = device ? device->readChannelData(channelIndex, &ok) : QByteArray();
    if (!ok) {
        // Sent again before this channel's next ping.
        channels[channelIndex].parametersPending = true;
        return;
    }
    const ParameterSet &set = parameters[channelIndex];
    // The second channel's header carries its frequency plus 1000; for example, 200 is written as
    // 1200.
    const int frequency = channelIndex == 0 ? set.frequency : set.frequency + 1000;
    emit recievedBinaryMessage(
        dataMessage(frequency, set.pulseWidth, set.outputPower, set.gain, set.startingPosition,
            set.numberOfPoints, set.samplingResolution, set.ultrasonicSpeed, measurement),
        channelIndex);
}

void EchosounderSPI_Controller::updateSensorParamaters(int channelNumber)
{
    const int index = channelNumber == 0 ? 0 : 1;
    // The flag is cleared and the update is signalled even without a device.
    channels[index].parametersPending = false;
    const ParameterSet &set = parameters[index];
    if (device)
        device->setParameters(index, set.frequency, set.pulseWidth, set.outputPower, set.gain,
            set.startingPosition, set.numberOfPoints, set.samplingResolution, set.ultrasonicSpeed,
            set.capacitor);
    emit sensorParametersUpdated(index, set.frequency, set.pulseWidth, set.outputPower, set.gain,
        set.startingPosition, set.numberOfPoints, set.samplingResolution, set.ultrasonicSpeed,
        set.rangeIndex, set.capacitor);
}

void EchosounderSPI_Controller::goToNextPingingState()
{
    AbstractPingingState *previous = currentState;
    currentState = previous->nextState();
    // An entry action may advance again at once; the state that waits is the
    // one current when no entry action goes further.
    currentState->onEnter();
    // The old state lives until the new state's onEnter returns, and is then deleted by the
    // controller.
    delete previous;
}

void EchosounderSPI_Controller::updateParamsTimerTimeout()
{
    // Fired every 5 s from construction; nothing is sent here.
    channels[0].parametersPending = true;
    channels[1].parametersPending = true;
}

void EchosounderSPI_Controller::pingChannel(int channelIndex)
{
    if (channels[channelIndex].parametersPending)
        updateSensorParamaters(channelIndex);
    // pingStarting is emitted even when no device is set.
    emit pingStarting();
    if (device)
        device->startPing(channelIndex);
}

void EchosounderSPI_Controller::pingBothChannels()
{
    for (int channel = 0; channel < 2; ++channel) {
        // Both channels' pending parameters are written before the single call, where -1 pings
        // both channels.
        if (channels[channel].parametersPending)
            updateSensorParamaters(channel);
    }
    emit pingStarting();
    if (device)
        device->startPing(-1);
}

void EchosounderSPI_Controller::startStateTimer()
{
    stateTimer->start();
}

bool EchosounderSPI_Controller::isIdle() const
{
    return dynamic_cast<IdleState *>(currentState) != nullptr;
}

void EchosounderSPI_Controller::startMuteCheck()
{
    // The flags are checked again when the timer fires, so a ping or measurement requested within
    // the 3 ms suppresses the confirmation.
    QTimer::singleShot(muteCheckDelay, this, [this] {
        if (!channels[0].measuring && !channels[1].measuring && !channels[0].singlePingRequested
            && !channels[1].singlePingRequested)
            emit muteConfirmed(true);
    });
}
