/*
 * Turns the current runtime values into history points and routes them to one HistoryLogger per
 * channel. The constructor also builds a HistoryFileController and, when the isVgr200 and
 * isSoftwareJB flags are both set, LongTermLogger objects. The loggers, currentFileIds and
 * signalProperties lists grow together in createLogger, so an index that is valid for loggers is
 * valid for the other two. File numbers announced by the junction box go through downloadFile.
 * Arrived files come back through newFileAvailable and readFromFile, which reloads that channel's
 * logger. Two single-shot timers defer the bulk download and the log-folder number increment.
 */
#include "logging/history/historyloggercontainer.h"

#include "core/clockservices.h"
#include "core/systeminformation.h"
#include "datamodel/esruntime.h"
#include "logging/history/historyfilecontroller.h"
#include "logging/history/historylogger.h"
#include "logging/history/longtermlogger.h"
#include "logging/storage/esloggingdevicecontroller.h"

#include <QDebug>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// Mark text of the point added to a logger whose unit has just restarted.
const QLatin1String restartMarkText("Reboot");

// A runtime value as a history point holds it: a value that is not finite or
// does not fit a float counts as missing.
float historyValue(double value)
{
    // NaN, infinity and anything beyond the float range, such as 1e39, become missingValue instead
    // of an infinite or undefined float.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return BasicHistoryPoint::missingValue;
    return float(value);
}

// Text that does not parse as a number gives missingValue, the same as a value out of range.
float historyValue(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? historyValue(value) : BasicHistoryPoint::missingValue;
}

} // namespace

HistoryLoggerContainer::HistoryLoggerContainer(bool recordingOn, ESRuntime *runtime,
    const QList<bool> &longTermEnabled, ESLoggingDeviceController *loggingDeviceController,
    QObject *parent)
    : QObject(parent), runtime(runtime), loggingDeviceController(loggingDeviceController)
{
    // createHistoryPoint dereferences runtime for every point, and the assert only stops a null in
    // debug builds.
    Q_ASSERT(runtime);
    // Registered so that points, point lists and signal properties can be passed through queued
    // and cross-thread signal connections.
    qRegisterMetaType<BasicHistoryPoint>("BasicHistoryPoint");
    qRegisterMetaType<QList<BasicHistoryPoint>>("QList<BasicHistoryPoint>");
    qRegisterMetaType<SignalProperties>("SignalProperties");

    // The flag is cleared before the download so that a later scheduleFilesDownload can arm the
    // timer again.
    scheduleTimer = new QTimer(this);
    scheduleTimer->setSingleShot(true);
    scheduleTimer->setInterval(downloadDelayMs);
    connect(scheduleTimer, &QTimer::timeout, this, [this] {
        downloadScheduled = false;
        fileController->downloadFiles(downloadIp);
    });
    // invokeMethod calls by name, so the device controller must have an invokable
    // incrementOrdinalNumber; otherwise the call does nothing.
    logFolderTimer = new QTimer(this);
    logFolderTimer->setSingleShot(true);
    logFolderTimer->setInterval(newLogFolderDelayMs);
    connect(logFolderTimer, &QTimer::timeout, this, [this] {
        if (this->loggingDeviceController)
            QMetaObject::invokeMethod(this->loggingDeviceController, "incrementOrdinalNumber");
    });

    // Must exist before any logger or long-term logger, because both are created with its
    // per-channel file paths.
    fileController = new HistoryFileController(channelCount, this);
    // Queued, so the reload runs later from the event loop and not inside the controller's emit.
    connect(fileController, &HistoryFileController::newFileAvailable, this,
        &HistoryLoggerContainer::readFromFile, Qt::QueuedConnection);

    // Long-term loggers come before the history loggers so that createLogger can connect each one
    // to its long-term logger.
    const SystemInformation &system = SystemInformation::instance();
    if (system.isVgr200 && system.isSoftwareJB)
        createLongTermLoggers(longTermEnabled);

    fileController->createProcesses();

    // On the one-channel product only channel 0 gets a logger, and it always counts as restarted;
    // hasLogger(1) is then false.
    if (system.isVgr100) {
        createLogger(0, recordingOn, true);
    } else {
        for (int channel = 0; channel < channelCount; ++channel)
            createLogger(channel, recordingOn, system.isSoftwareJB);
    }

    // loggers is never empty here. Only the first channel's long-term handoff starts the folder
    // timer, and a second handoff within 20 s restarts the countdown.
    connect(loggers.first(), &HistoryLogger::dataForLongTermReady, this, [this] {
        logFolderTimer->start();
        qDebug().noquote() << "***Memory/Logging CU:- "
                              "**************************emit sig for incrementOrdinalNumber";
    });
}

void HistoryLoggerContainer::createLongTermLoggers(const QList<bool> &longTermEnabled)
{
    // Without a device controller, longTermLogger returns null for every channel.
    if (!loggingDeviceController)
        return;
    for (int channel = 0; channel < channelCount; ++channel) {
        // Numbered from 1, like the history loggers. A missing entry in longTermEnabled counts as
        // false.
        longTermLoggers << new LongTermLogger(channel + 1,
            loggingDeviceController->isLoggingDeviceAvailable(),
            loggingDeviceController->currentLogFolderPath(), longTermEnabled.value(channel),
            loggingDeviceController->internalStoragePath(), this);
    }
    // newOrdinalNumber may arrive before the history loggers exist; setOrdinalNumber ignores
    // channels without a logger.
    for (int channel = 0; channel < channelCount; ++channel) {
        LongTermLogger *longTerm = longTermLoggers.at(channel);
        if (longTermEnabled.value(channel))
            longTerm->copyShortHistoryFiles(fileController->filePath(channel));
        connect(loggingDeviceController, &ESLoggingDeviceController::deviceInfoChanged, longTerm,
            &LongTermLogger::setDevice);
        connect(longTerm, &LongTermLogger::newOrdinalNumber, this,
            [this, channel](uint num) { setOrdinalNumber(channel, int(num)); });
    }
}

// A logger whose unit restarted (a junction box, or the one-channel product)
// takes up its own files again and marks the restart; the others fill by
// download.
void HistoryLoggerContainer::createLogger(int channel, bool recordingOn, bool restarted)
{
    // The logger number is channel + 1, while the lists use the index.
    auto *logger
        = new HistoryLogger(channel + 1, recordingOn, fileController->filePath(channel), this);
    loggers << logger;
    // Kept in step with loggers, so downloadFile and setSignalProperties can index by channel.
    currentFileIds << 0;
    signalProperties << SignalProperties();
    // A logger that did not restart gets no reload, no restart mark, no fileReadyForDownload relay
    // and no long-term link.
    if (!restarted)
        return;
    logger->reloadFromFiles();
    logger->addMarkData(createHistoryPoint(channel, restartMarkText));
    // Connected after the reload starts, which is enough only because the logger delays
    // completeHistoryChanged through its own timer.
    connect(logger, &HistoryLogger::completeHistoryChanged, this,
        [this, channel] { emit fileReadyForDownload(channel); });
    if (LongTermLogger *longTerm = longTermLogger(channel))
        connect(
            logger, &HistoryLogger::dataForLongTermReady, longTerm, &LongTermLogger::recordToFile);
}

// value gives null for an index outside the list, for example 1 on the one-channel product.
HistoryLogger *HistoryLoggerContainer::historyLogger(int channel) const
{
    return loggers.value(channel);
}

int HistoryLoggerContainer::historyLoggerCount() const
{
    return loggers.size();
}

LongTermLogger *HistoryLoggerContainer::longTermLogger(int channel) const
{
    return longTermLoggers.value(channel);
}

bool HistoryLoggerContainer::hasLogger(int channel) const
{
    return channel >= 0 && channel < loggers.size();
}

void HistoryLoggerContainer::setRecordingOn(bool recordingOn)
{
    for (HistoryLogger *logger : qAsConst(loggers))
        logger->setRecordingOn(recordingOn);
}

void HistoryLoggerContainer::setDownloadIp(const QString &ip)
{
    downloadIp = ip;
}

// Each field is missing unless the runtime reports that property as valid. Channel 0 takes the Ch1
// depths and every other index takes the Ch2 ones. The mark flag is set exactly when markText has
// text, and an index without stored signal properties gets default ones.
BasicHistoryPoint HistoryLoggerContainer::createHistoryPoint(
    int channel, const QString &markText) const
{
    const auto value = [this](const char *name, double number) {
        return runtime->isPropertyValid(QLatin1String(name)) ? historyValue(number)
                                                             : BasicHistoryPoint::missingValue;
    };
    const auto text = [this](const char *name, const QString &number) {
        return runtime->isPropertyValid(QLatin1String(name)) ? historyValue(number)
                                                             : BasicHistoryPoint::missingValue;
    };
    const bool first = channel == 0;
    const float depthTransducer = first
        ? value("DepthTransducerCh1", runtime->DepthTransducerCh1())
        : value("DepthTransducerCh2", runtime->DepthTransducerCh2());
    const float depthKeel = first ? value("DepthKeelCh1", runtime->DepthKeelCh1())
                                  : value("DepthKeelCh2", runtime->DepthKeelCh2());
    const float depthSurface = first ? value("DepthSurfaceCh1", runtime->DepthSurfaceCh1())
                                     : value("DepthSurfaceCh2", runtime->DepthSurfaceCh2());
    return BasicHistoryPoint(currentCorrectedUtcDateTime(), 0, depthTransducer, depthKeel,
        depthSurface, value("LOGDepth", runtime->LOGDepth()), markText, !markText.isEmpty(),
        text("LatitudeDegreesSigned", runtime->LatitudeDegreesSigned()),
        text("LongitudeDegreesSigned", runtime->LongitudeDegreesSigned()),
        value("Heading", runtime->Heading()), value("ROT", runtime->ROT()),
        value("SpeedGPS", runtime->SpeedGPS()), value("SpeedSOGLog", runtime->SpeedSOGLog()),
        value("SpeedSTWLog", runtime->SpeedSTWLog()), signalProperties.value(channel));
}

// With a direct connection, the signal properties are refreshed before the point is built. With a
// queued one, the point carries the previous values.
void HistoryLoggerContainer::logHistoryDataSlot(QString, int channel)
{
    if (!hasLogger(channel))
        return;
    emit requestSignalProperties(channel);
    loggers.at(channel)->addHistoryData(createHistoryPoint(channel, QString()));
}

void HistoryLoggerContainer::logMarkDataSlot(int channel, QString mark_data, QDateTime, QString)
{
    // Channel -1 marks every channel, each with its own depths.
    for (int index = 0; index < loggers.size(); ++index) {
        // Any index other than -1 and an existing channel marks nothing.
        if (channel == index || channel == -1)
            loggers.at(index)->addMarkData(createHistoryPoint(index, mark_data));
    }
}

void HistoryLoggerContainer::setTimeReceivedCounter(int) { }

// The numbers are zeroed so that after re-enabling, any announced number above 0 downloads. For
// example, a last number of 7 followed by an announced 7 downloads, because 7 > 0.
void HistoryLoggerContainer::disableFileDownload()
{
    qDebug() << "*********************Disable file download";
    downloadDisabled = true;
    for (int &fileId : currentFileIds)
        fileId = 0;
}

void HistoryLoggerContainer::enableFileDownload()
{
    downloadDisabled = false;
}

// Repeated calls while a download is pending leave the timer running, so the download starts 5 s
// after the first request.
void HistoryLoggerContainer::scheduleFilesDownload()
{
    downloadDisabled = false;
    qDebug() << "enableFileDownload DOWNLOAD";
    if (downloadScheduled)
        return;
    downloadScheduled = true;
    scheduleTimer->start();
}

void HistoryLoggerContainer::downloadFile(int channel, int file_id)
{
    qDebug().nospace().noquote() << "DOWNLOAD FILE entered, file ID, current file ID: " << file_id
                                 << " " << currentFileIds;
    // The one-channel product keeps one number; the second channel's
    // announcements have no logger to fill.
    if (channel < 0 || channel >= currentFileIds.size())
        return;
    // Only a rise triggers a download: after 3, an announced 4 downloads and a second 4 does not.
    // The number is stored even when nothing is downloaded, so a drop to 1 makes a following 2
    // download.
    if (!downloadDisabled && file_id > currentFileIds.at(channel)) {
        qDebug() << "DOWNLOADING FILE !!!!!";
        fileController->downloadFile(downloadIp, channel, false);
    }
    currentFileIds[channel] = file_id;
}

void HistoryLoggerContainer::recordEntireHistoryToFile_forNext10Secs()
{
    for (HistoryLogger *logger : qAsConst(loggers))
        logger->recordEntireHistoryToFile_forNext10Secs();
}

// v works as two bits: 1 keeps the first channel, 2 the second and 3 both; any other value turns
// both off.
void HistoryLoggerContainer::setLongTermLogging(int v)
{
    if (LongTermLogger *longTerm = longTermLogger(0))
        longTerm->setRecordingOn(v == 1 || v == 3);
    if (LongTermLogger *longTerm = longTermLogger(1))
        longTerm->setRecordingOn(v == 2 || v == 3);
}

void HistoryLoggerContainer::setSignalProperties(int channel, SignalProperties sig_props)
{
    // Indexes without an entry are ignored, so nothing is stored for a channel the product lacks.
    if (channel >= 0 && channel < signalProperties.size())
        signalProperties[channel] = sig_props;
}

void HistoryLoggerContainer::readFromFile(int channel)
{
    if (!hasLogger(channel))
        return;
    HistoryLogger *logger = loggers.at(channel);
    // The path is taken again from the controller before the reload, so the logger reads the file
    // that has just arrived.
    logger->setFilePath(fileController->filePath(channel));
    logger->reloadFromFiles();
}

void HistoryLoggerContainer::setOrdinalNumber(int channel, int num)
{
    if (hasLogger(channel))
        loggers.at(channel)->setOrdinalNumber(num);
}
