#ifndef ECHOSOUNDERSPI_CONTROLLER_H
#define ECHOSOUNDERSPI_CONTROLLER_H

#include <QByteArray>
#include <QObject>
#include <QString>

class AbstractPingingState;
class ES417_SPI_Device;
class QThread;
class QTimer;

// Drives the transceiver board on SPI: keeps a parameter set per channel,
// pings one channel, the other, both in turn or both at once, reads each
// channel's measurement when its ping is over and emits it as a "$NLRD,"
// data message. The order of pings and reads is a machine of small state
// objects advanced by the state timer; parameters reach the board only just
// before a ping of their channel, when they are pending.
class EchosounderSPI_Controller : public QObject
{
    Q_OBJECT

public:
    explicit EchosounderSPI_Controller(QObject *parent = nullptr);
    ~EchosounderSPI_Controller() override;

    // The controller owns the device.
    void setSpiDevice(ES417_SPI_Device *device);
    ES417_SPI_Device *spiDevice() const { return device; }
    // Moves the controller and its device into the process-wide SPI thread
    // and starts it under the watchdog. The controller must have no parent.
    void moveToSpiThread();
    // The SPI thread shared by every controller; null before the first move.
    static QThread *spiThread();

    bool isPingingMultiplexed() const { return multiplexed; }
    // Emits pingFinished when more than 300 ms passed since the previous
    // call, process-wide.
    void notifyPingFinished();

    // The 36-byte header of a data message followed by the measurement.
    static QByteArray dataMessage(int frequency, int pulseWidth, int outputPower, int gain,
        int startingPosition, int numberOfPoints, int samplingResolution, int ultrasonicSpeed,
        const QByteArray &measurement);

public slots:
    void setMeasurementExpectedLength(int measurementExpectedLength, int ch_number);
    void setDelayTime(int delayTime);
    void channelSetParameters(int channelNumber, int frequency, int pulseWidth, int outputPower,
        int gain, int startingPosition, int numberOfPoints, int samplingResolutin,
        int ultrasonicSpeed, int rangeIndex, int capacitor);
    void setTransducerMeasurementOnOff(bool on_off_state, int channel_number);
    void startSinglePing(int ch_number);
    void startSequencedSinglePing();
    void setPingingMultiplexed(bool is_muxed);
    void readAdditionalData();
    void resetTransceiver();
    void setUseWaitState(bool v);

private slots:
    void ch1UploadData();
    void ch2UploadData();
    void updateSensorParamaters(int channelNumber);
    void goToNextPingingState();
    void updateParamsTimerTimeout();

signals:
    void recievedBinaryMessage(QByteArray message, int ch_number);
    void receivedMessage(QByteArray message);
    void commandExecutionFailed(QString command);
    void sensorCommunicationProblem();
    void sensorParametersUpdated(int channelNumber, int frequency, int pulseWidth, int outputPower,
        int gain, int startingPosition, int numberOfPoints, int samplingResolution,
        int ultrasonicSpeed, int rangeIndex, int capacitor);
    void receivedAdditionalData(QByteArray data);
    void transceiverResetSignal(bool success);
    void pingStarting();
    void pingFinished();
    void muteConfirmed(bool is_muted);

private:
    friend class AbstractPingingState;

    struct ParameterSet
    {
        int frequency = 0;
        int pulseWidth = 300;
        int outputPower = 400;
        int gain = 1;
        int startingPosition = 0;
        int numberOfPoints = 2500;
        int samplingResolution = 1;
        int ultrasonicSpeed = 1500;
        int rangeIndex = 0;
        int capacitor = 0;
    };
    struct ChannelFlags
    {
        bool measuring = false;
        bool singlePingRequested = false;
        bool pingInProgress = false;
        bool uploadPending = false;
        bool parametersPending = false;
    };

    // Used by the pinging states.
    void pingChannel(int channelIndex);
    void pingBothChannels();
    void startStateTimer();
    bool isIdle() const;
    void readMeasurement(int channelIndex);
    void startMuteCheck();

    ParameterSet parameters[2];
    ChannelFlags channels[2];
    int expectedLength[2] = { 5041, 5041 };
    bool multiplexed = false;
    bool useWaitState = false;
    ES417_SPI_Device *device = nullptr;
    AbstractPingingState *currentState = nullptr;
    QTimer *stateTimer = nullptr;
    QTimer *parametersTimer = nullptr;
};

#endif // ECHOSOUNDERSPI_CONTROLLER_H
