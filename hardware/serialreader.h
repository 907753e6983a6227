#ifndef SERIALREADER_H
#define SERIALREADER_H

#include <QObject>
#include <QString>

class QThread;
class SerialDevice;

// One NMEA serial port: opens its device, assembles the received bytes into
// sentence lines and emits each complete line with the port's number, and
// writes outgoing sentence text to the device.
class SerialReader : public QObject
{
    Q_OBJECT

public:
    enum Direction { ReadOnly = 0, WriteOnly = 1, ReadWrite = 2 };

    SerialReader(const QString &portName, int portNumber, int direction, int baudRate);
    ~SerialReader() override;

    bool openPort();
    void closePort();
    bool openDevice();
    void setBaudRate(int baud);
    void setBaudRateIndex(int index);
    static bool isValidBaudRate(int baud);

    QString portName() const { return name; }
    void setPortName(const QString &portName) { name = portName; }
    int portNumber() const { return number; }
    int direction() const { return portDirection; }
    void setDirection(int direction) { portDirection = direction; }
    int baudRate() const { return rate; }
    bool isLineEmissionEnabled() const { return lineEmission; }
    void setLineEmissionEnabled(bool enabled) { lineEmission = enabled; }
    // 1 event driven, 0 polling; takes effect at the next openPort.
    void setQueryMode(int mode) { queryMode = mode; }
    bool isForwardedToController() const { return forwardToController; }
    bool useRs485() const { return rs485; }
    void setUseRs485(bool enabled);
    int connectionType() const { return lineConnectionType; }
    void setConnectionType(int type) { lineConnectionType = type; }
    // The device, null before openPort.
    SerialDevice *device() const { return port; }

signals:
    void lineReceived(QString line, int port_number);

public slots:
    virtual void readAllLines();
    virtual int sendMessage(QString msg);

protected:
    void setForwardedToController(bool forwarded) { forwardToController = forwarded; }

private:
    SerialDevice *port = nullptr;
    QString name;
    int number;
    int portDirection;
    int rate;
    bool lineEmission = true;
    bool forwardToController = true;
    bool rs485 = false;
    QString lineBuffer;
    QString logName;
    int queryMode = 1;
    int lineConnectionType = Qt::QueuedConnection;
};

#endif // SERIALREADER_H
