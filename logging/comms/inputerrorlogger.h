#ifndef INPUTERRORLOGGER_H
#define INPUTERRORLOGGER_H

#include "datamodel/port.h"
#include "logging/comms/messagelogger.h"
#include "nmea/binaryoverudperrorlogger.h"
#include "nmea/nmeaerrorlogger.h"
#include "nmea/nmeaoverudperrorlogger.h"

#include <QObject>
#include <QString>

// The log of rejected input: the sentence errors of each port in the port
// files, and two files of rejected datagrams, "UDP_NMEA_Datagrams.txt" and
// "UDP_Binary_Datagrams.txt", which start switched off. Every entry is the
// error code in decimal, ": " and the rejected text.
class InputErrorLogger : public MessageLogger
{
    Q_OBJECT

public:
    InputErrorLogger(const QString &dirPath, int entryLimit, QObject *parent);

    BufferedRecorder *nmeaDatagramRecorder() const { return nmeaDatagramFile; }
    BufferedRecorder *binaryDatagramRecorder() const { return binaryDatagramFile; }
    bool isUdpNmeaDatagramLogging() const { return nmeaDatagramLogging; }
    bool isUdpBinaryDatagramLogging() const { return binaryDatagramLogging; }

public slots:
    void logUdpDatagramErrorToFile(NmeaOverUdpErrorType type, QString datagram);
    void logUdpDatagramErrorToFile(BinaryOverUdpErrorType type, QString datagram);
    void logNmeaMessageErrorToFile(NmeaErrorType type, Port port, QString msg);
    void setUdpNmeaDatagramLogging(bool logging_on);
    void setUdpBinaryDatagramLogging(bool logging_on);
    void setDirPath(QString dir_path) override;

private:
    const QString nmeaDatagramFileName = QStringLiteral("UDP_NMEA_Datagrams.txt");
    const QString binaryDatagramFileName = QStringLiteral("UDP_Binary_Datagrams.txt");
    BufferedRecorder *nmeaDatagramFile;
    BufferedRecorder *binaryDatagramFile;
    bool nmeaDatagramLogging = false;
    bool binaryDatagramLogging = false;
};

#endif // INPUTERRORLOGGER_H
