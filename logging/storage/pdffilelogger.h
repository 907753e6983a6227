#ifndef PDFFILELOGGER_H
#define PDFFILELOGGER_H

#include <QObject>
#include <QString>

class ESHistorySetup;
class ESLoggingDeviceController;
class FileLogger;

// Takes each finished PDF echogram or mark list from the temporary folders,
// tells from its path which kind and channel it is, and has it copied into
// the current log folder when the history settings ask for that kind and
// channel. The temporary file is removed in every case.
class PdfFileLogger : public QObject
{
    Q_OBJECT

public:
    PdfFileLogger(ESLoggingDeviceController *controller, ESHistorySetup *historySetup,
        QObject *parent = nullptr);

    FileLogger *fileLogger() const { return logger; }

public slots:
    void logFile(QString file_path);

private:
    ESLoggingDeviceController *controller;
    ESHistorySetup *historySetup;
    FileLogger *logger;
};

#endif // PDFFILELOGGER_H
