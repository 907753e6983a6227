/*
 * Adds two recorders for rejected UDP datagrams to the port files, each gated by its own switch.
 * All files move together when the folder changes.
 */
#include "logging/comms/inputerrorlogger.h"

#include "logging/comms/bufferedrecorder.h"

InputErrorLogger::InputErrorLogger(const QString &dirPath, int entryLimit, QObject *parent)
    : MessageLogger(dirPath, entryLimit, parent)
    , nmeaDatagramFile(addRecorder(dirPath + nmeaDatagramFileName, entryLimit))
    , binaryDatagramFile(addRecorder(dirPath + binaryDatagramFileName, entryLimit))
{ }

void InputErrorLogger::logUdpDatagramErrorToFile(NmeaOverUdpErrorType type, QString datagram)
{
    if (nmeaDatagramLogging)
        nmeaDatagramFile->addCodedEntry(type, datagram);
}

void InputErrorLogger::logUdpDatagramErrorToFile(BinaryOverUdpErrorType type, QString datagram)
{
    if (binaryDatagramLogging)
        binaryDatagramFile->addCodedEntry(type, datagram);
}

void InputErrorLogger::logNmeaMessageErrorToFile(NmeaErrorType type, Port port, QString msg)
{
    // Port errors follow the per-port switches that the base class keeps; there is no separate
    // error switch.
    if (isPortLogging(port))
        recorder(port)->addCodedEntry(type, msg);
}

void InputErrorLogger::setUdpNmeaDatagramLogging(bool logging_on)
{
    nmeaDatagramLogging = logging_on;
}

void InputErrorLogger::setUdpBinaryDatagramLogging(bool logging_on)
{
    binaryDatagramLogging = logging_on;
}

// The base moves only the port files, so the two datagram files are moved here to keep everything
// in one folder.
void InputErrorLogger::setDirPath(QString dir_path)
{
    MessageLogger::setDirPath(dir_path);
    nmeaDatagramFile->setFilePath(dir_path + nmeaDatagramFileName);
    binaryDatagramFile->setFilePath(dir_path + binaryDatagramFileName);
}
