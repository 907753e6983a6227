#ifndef MESSAGELOGGER_H
#define MESSAGELOGGER_H

#include "datamodel/port.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class BufferedRecorder;

// The sentences received or sent on each port, one log file per port:
// "NMEA_1.txt" to "NMEA_3.txt" for Serial_1 to Serial_3 and "NMEA_UDP.txt"
// for UDP. The additional serial ports have no file and are never logged.
// Every file starts switched on.
class MessageLogger : public QObject
{
    Q_OBJECT

public:
    MessageLogger(const QString &dirPath, int entryLimit, QObject *parent);
    ~MessageLogger() override;

    // The recorder of the port's file; null for a port without a file.
    BufferedRecorder *recorder(Port port) const { return recorders.value(port); }
    bool isPortLogging(Port port) const { return loggingOn.value(port, false); }

public slots:
    void logMessageToFile(Port port, QString msg);
    void writeToFiles();
    void flushToFiles();
    void setPortLogging(Port port, bool logging_on);
    // Removes stray files from the folder (any file whose suffix is more
    // than "txt", such as the leftover of an interrupted atomic save), then
    // points every file at the folder.
    virtual void setDirPath(QString dir_path);

protected:
    // Adds a file of this logger; it is written and flushed after those
    // added before it, and deleted with the logger.
    BufferedRecorder *addRecorder(const QString &filePath, int entryLimit);

private:
    QMap<Port, QString> fileNames;
    QMap<Port, BufferedRecorder *> recorders;
    QMap<Port, bool> loggingOn;
    std::vector<std::unique_ptr<BufferedRecorder>> files;
};

#endif // MESSAGELOGGER_H
