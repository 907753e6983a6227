#ifndef SPI_DEVICE_H
#define SPI_DEVICE_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// An SPI device of the board, named by its device file. In this build no
// device is opened: configuring does nothing and a transfer moves nothing
// and returns 0. A transfer sends each buffer and leaves the reply in it.
class SPI_Device : public QObject
{
    Q_OBJECT

public:
    SPI_Device(int deviceId, const QString &deviceName, QObject *parent = nullptr);
    ~SPI_Device() override;

    int configure(int speed, int mode, int bitsPerWord, int csChange, int lsbFirst);
    // The number of bytes moved; 0 when nothing was transferred.
    virtual int transfer(
        QList<QByteArray> &buffers, int speed, int bitsPerWord, bool csChange, int delayUsecs);

    int getDeviceId() const { return deviceId; }
    QString getDeviceName() const { return deviceName; }
    QString getDeviceInfo() const { return deviceInfo; }
    int getSpeed() const { return speed; }
    int getMode() const { return mode; }
    int getBitsPerWord() const { return bitsPerWord; }
    bool getCsChange() const { return csChange; }
    bool getLsbFirst() const { return lsbFirst; }

protected:
    int speed = 0;
    int mode = 0;
    int bitsPerWord = 8;
    bool csChange = false;
    bool lsbFirst = false;

private:
    const int deviceId;
    const QString deviceName;
    const QString deviceInfo;
    int fileDescriptor = -1;
};

#endif // SPI_DEVICE_H
