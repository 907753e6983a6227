#ifndef ECHOSOUNDERSERIALREADER_H
#define ECHOSOUNDERSERIALREADER_H

#include "hardware/serialreader.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>

class QTimer;

// Drives the transceiver over a serial line with "$NL" commands, one at a
// time: the head of the queue is written, its reply is read 50 ms later and
// the command is retried or dropped by the reply. A ping command is
// followed, one delay time later, by the measurement block "$NLRD...",
// emitted whole once a parameter set has been confirmed.
class EchosounderSerialReader : public SerialReader
{
    Q_OBJECT

public:
    EchosounderSerialReader(const QString &portName, int portNumber, int direction, int baudRate);
    ~EchosounderSerialReader() override;

    // A port test counts the commands sent and answered from now on.
    void startPortTesting();
    bool isPortTesting() const { return portTesting; }
    bool isPortTestPassed() const { return portTestPassed; }
    bool isDataLoggingOn() const { return dataLogging; }
    QString serialPortName() const { return portName(); }
    // Emits sensorCommunicationFixed when the link was counted as lost.
    void confirmCommunication();
    void announceMessage(const QByteArray &message);

    // The commands waiting, the one in progress first.
    QStringList queuedCommands() const { return queue; }
    bool areParametersConfirmed() const { return parametersConfirmed; }

public slots:
    int sendCommand(QString msg);
    void setMeasurementExpectedLength(int measurementExpectedLength, int channel_number);
    void setDelayTime(int delayTime, int channel_number);
    void setDataLoggingOn(bool dataLoggingOn);
    void startSinglePing(int ch_number);
    // The link reads the port itself; the line splitting of NMEA ports
    // would take its replies away.
    void readAllLines() override { }

private slots:
    void readResponseToCommand();
    void readMeasurementData();
    void pollSerial();

signals:
    void recievedBinaryMessage(QByteArray message);
    void completeBinaryData(QByteArray message);
    void receivedMessage(QByteArray message);
    void commandExecutionFailed(QString command);
    void sensorCommunicationProblem();
    void sensorCommunicationFixed();
    void onDemandPortTestingFinished();
    void periodicPortTestingFinished();

private:
    void queueCommand(const QString &command);
    int sendHead();
    void appendAvailableBytes();
    // Examines the reply in the buffer; true when the command is done.
    bool examineReply();
    void emitReply(const char *marker);
    void reorderAfterMeasurement();
    void endPortTest();

    int delayTime = 950;
    QByteArray buffer;
    QStringList queue;
    QString lastParameterCommand;
    bool parametersConfirmed = false;
    int state = 0;
    int expectedMeasurementLength = 5041;
    int failCount = 0;
    int missingReplyCount = 0;
    bool singlePingPending = false;
    bool communicationOk = true;
    bool dataLogging = false;
    bool portTesting = false;
    bool portTestPassed = false;
    int commandsSent = 0;
    int commandsAnswered = 0;
};

#endif // ECHOSOUNDERSERIALREADER_H
