/*
 * Sorts a PDF by words found in its path into a type and channel folder. It then passes the file
 * to a FileLogger that always deletes the source and copies it only when the history settings
 * allow that type and channel.
 */
#include "logging/storage/pdffilelogger.h"

#include "datamodel/eshistorysetup.h"
#include "logging/storage/esloggingdevicecontroller.h"
#include "logging/storage/filelogger.h"

#include <QDebug>

namespace {
// Values of the PDF logging settings.
const int channel1Only = 1;
const int channel2Only = 2;
} // namespace

PdfFileLogger::PdfFileLogger(
    ESLoggingDeviceController *controller, ESHistorySetup *historySetup, QObject *parent)
    : QObject(parent), controller(controller), historySetup(historySetup)
{
    qDebug().noquote() << "***Memory/Logging CU:  PdfFileLogger CU constructor";
    // Empty sub-folder until the first file, logging on, and delete after processing with no
    // delay. Device changes from the controller reach setDevice directly.
    logger = new FileLogger(controller->isLoggingDeviceAvailable(),
        controller->currentLogFolderPath(), QString(), true, true, 0, this);
    connect(
        controller, &ESLoggingDeviceController::deviceInfoChanged, logger, &FileLogger::setDevice);
}

void PdfFileLogger::logFile(QString file_path)
{
    QString typeFolder;
    QString channelFolder;
    int setting = 0;
    bool copy = false;

    // The whole path is searched, folder names too, and "echo" is tried before "mark". A setting
    // of 0 turns that kind off.
    if (file_path.contains(QLatin1String("echo"), Qt::CaseInsensitive)) {
        typeFolder = QStringLiteral("/VGR_Echogram_Files");
        setting = historySetup->EchogramPdfLogging();
        copy = setting != 0;
    } else if (file_path.contains(QLatin1String("mark"), Qt::CaseInsensitive)) {
        typeFolder = QStringLiteral("/VGR_Marks_Files");
        setting = historySetup->MarksPdfLogging();
        copy = setting != 0;
    } else {
        qDebug().noquote() << "PdfFileLogger::logFile(): Unknown File!";
    }

    // Example: "echo_ch2.pdf" with setting 1 gives copy false, while setting 2 or any other
    // non-zero value copies it. An unknown kind keeps setting 0 and is never copied.
    if (file_path.contains(QLatin1String("ch1"), Qt::CaseInsensitive)) {
        channelFolder = QStringLiteral("/Ch1");
        if (setting == channel2Only)
            copy = false;
    } else if (file_path.contains(QLatin1String("ch2"), Qt::CaseInsensitive)) {
        channelFolder = QStringLiteral("/Ch2");
        if (setting == channel1Only)
            copy = false;
    } else {
        qDebug().noquote() << "PdfFileLogger::logFile(): Unknown Channel!";
        copy = false;
    }

    qDebug().noquote() << "LOG FILE (from CU app): " + file_path
            + QString::fromLatin1(copy ? " true" : " false");
    // Set before processFile, which copies into the folder this makes. The folder is created on
    // the device even when copy is false.
    logger->setInterDevicePath(typeFolder + channelFolder);
    logger->processFile(file_path, copy);
}
