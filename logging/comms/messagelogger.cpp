/*
 * Routes port messages to one buffered recorder per logged port and drives every owned recorder
 * together. The constructor builds a recorder for each named port, all switched on, in the map's
 * key order. logMessageToFile passes a message to its port's recorder only while that port is on.
 * writeToFiles and flushToFiles walk the owned recorders, including any a subclass adds through
 * addRecorder.
 */
#include "logging/comms/messagelogger.h"

#include "logging/comms/bufferedrecorder.h"

#include <QDir>
#include <QFileInfo>

MessageLogger::MessageLogger(const QString &dirPath, int entryLimit, QObject *parent)
    : QObject(parent)
{
    fileNames.insert(Serial_1, QStringLiteral("NMEA_1.txt"));
    fileNames.insert(Serial_2, QStringLiteral("NMEA_2.txt"));
    fileNames.insert(Serial_3, QStringLiteral("NMEA_3.txt"));
    fileNames.insert(UDP, QStringLiteral("NMEA_UDP.txt"));
    for (auto name = fileNames.cbegin(); name != fileNames.cend(); ++name) {
        loggingOn.insert(name.key(), true);
        // The folder path is joined straight to the file name, so it must end in a separator.
        recorders.insert(name.key(), addRecorder(dirPath + name.value(), entryLimit));
    }
}

MessageLogger::~MessageLogger() = default;

void MessageLogger::logMessageToFile(Port port, QString msg)
{
    // A port with no file reads as off here, so its null recorder is never used.
    if (loggingOn.value(port, false))
        recorders.value(port)->addEntry(msg);
}

void MessageLogger::writeToFiles()
{
    for (const auto &file : files)
        file->writeToFile();
}

void MessageLogger::flushToFiles()
{
    for (const auto &file : files)
        file->flushToFile();
}

void MessageLogger::setPortLogging(Port port, bool logging_on)
{
    if (loggingOn.contains(port))
        loggingOn.insert(port, logging_on);
}

void MessageLogger::setDirPath(QString dir_path)
{
    const QFileInfoList entries = QDir(dir_path).entryInfoList(QDir::Files);
    for (const QFileInfo &entry : entries) {
        if (!entry.completeSuffix().remove(QLatin1String("txt")).isEmpty())
            QFile::remove(entry.filePath());
    }
    for (auto name = fileNames.cbegin(); name != fileNames.cend(); ++name)
        recorders.value(name.key())->setFilePath(dir_path + name.value());
}

BufferedRecorder *MessageLogger::addRecorder(const QString &filePath, int entryLimit)
{
    // The recorder lives behind a unique pointer in the vector, so the returned pointer stays
    // valid when the vector grows.
    files.push_back(std::make_unique<BufferedRecorder>(filePath, entryLimit));
    return files.back().get();
}
