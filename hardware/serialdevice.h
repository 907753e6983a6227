#ifndef SERIALDEVICE_H
#define SERIALDEVICE_H

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QString>

class QSerialPort;

// One serial device as the NMEA ports use it: 8 data bits, no parity, one
// stop bit, no flow control, a baud rate, and two settings the underlying
// port class lacks: the RS-485 switch (a board call) and the query mode.
//
// Names: an absolute path names the device file itself. A board port name
// ("ttyS1", "ttyS2", "ttyS3") names the device of that name in the device
// folder on the board platform; on the desktop platform it names no device,
// so opening it fails without touching any device of the machine the
// program runs on.
class SerialDevice : public QObject
{
    Q_OBJECT

public:
    enum QueryMode { Polling = 0, EventDriven = 1 };

    explicit SerialDevice(
        const QString &portName, QueryMode mode = EventDriven, QObject *parent = nullptr);
    ~SerialDevice() override;

    // The device file a port name stands for; empty when there is none.
    static QString deviceLocation(const QString &portName);
    // The folder of the board's serial devices, "/dev" unless set; an empty
    // folder sets it back. Set before the ports are created.
    static QString deviceFolder();
    static void setDeviceFolder(const QString &folder);

    QString portName() const { return name; }
    void setPortName(const QString &portName);
    int baudRate() const { return rate; }
    void setBaudRate(int baudRate);
    // The frame is fixed: these accept only the one setting the ports use.
    void setFlowControlOff();
    void setParityNone();
    void setDataBits8();
    void setStopBits1();
    bool useRs485() const { return rs485; }
    void setRs485(bool enabled);
    QueryMode queryMode() const { return mode; }
    void setQueryMode(QueryMode queryMode) { mode = queryMode; }

    bool open(QIODevice::OpenMode openMode);
    void close();
    bool isOpen() const;
    bool isWritable() const;
    bool canReadLine() const;
    qint64 bytesAvailable() const;
    QByteArray readAll();
    qint64 write(const QByteArray &data);

signals:
    void readyRead();

private:
    QSerialPort *port;
    QString name;
    int rate = 4800;
    bool rs485 = false;
    QueryMode mode;
};

#endif // SERIALDEVICE_H
