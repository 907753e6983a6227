/*
 * Turns the echo lines of one channel into printable strips and hands them to a composer object
 * that runs on a thread of its own, one print job (an echogram file and a marks file) at a time.
 * newDataReceived counts the lines announced by the transducers buffer. When the page capacity or
 * the job limit is reached, flushImage renders the pending lines of the data buffer into pictures
 * and passes them over with a blocking queued call. Page space is read from the composer under
 * printMutex. When a composer is destroyed, announceJob passes on whichever of its job's files
 * exist.
 */
#include "echogram/printableechogramwidget.h"

#include "core/clockservices.h"
#include "datamodel/esalertsetup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/esunitconverter.h"
#include "datamodel/markclass.h"
#include "datamodel/rangevaluefromenumcalculator.h"
#include "echogram/echogramcolorscales.h"
#include "echogram/echosounderdatabuffer.h"
#include "echogram/markswidget.h"
#include "echogram/multiplees_transducersbuffer.h"
#include "echogram/scaleoverlaystyle.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMutexLocker>
#include <QPainter>
#include <QSaveFile>
#include <QThread>
#include <QTransform>

#include <cmath>
#include <cstring>

using ScaleOverlayStyle::truncToInt;

namespace {

// Part of each channel's directory and file name; channel 0 gives "Ch1", channel 1 gives "Ch2".
const char *const channelDirectory = "Ch";

// Channel 0 selects the first transducer setup, and any other channel value selects the second.
EsTransducerSetup *transducerSetup(int channel)
{
    ESTransducerSelectSetup *select
        = ESDataClass::instance()->getSetup()->SetupSetup()->TransducerSelectSetup();
    return channel == 0 ? select->TransducerSetup1() : select->TransducerSetup2();
}

ESOptionsSetup *optionsSetup()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

// Smoothing and antialiasing are switched off, so the recorded pictures keep hard-edged sample
// pixels and lines.
void switchRenderHintsOff(QPainter &painter)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(ScaleOverlayStyle::highQualityAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void registerRecordTypes()
{
    // The static initializer runs only on the first call. It registers the record types once per
    // process, so they can travel as Q_ARG in queued calls to the composer.
    static const bool registered = [] {
        qRegisterMetaType<MarkData>("MarkData");
        qRegisterMetaType<ImageData>("ImageData");
        return true;
    }();
    Q_UNUSED(registered)
}

// Removes the files an earlier run left behind.
void emptyDirectory(const QString &path)
{
    // mkpath creates a missing directory, so later writes find it. Only plain files are removed;
    // subdirectories stay.
    QDir dir(path);
    dir.mkpath(QStringLiteral("."));
    const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &file : files)
        dir.remove(file);
}

} // namespace

PrintableEchogramWidget::PrintableEchogramWidget(int channel, QWidget *parent)
    : AbstractEchogramDrawingWidget(channel, parent)
{
    // startNewPrintJob reads the depth range through resetPageRange, so applyRange must run first.
    // readFileNumber must also come before it, because it only increments and saves the number.
    m_channel = channel;
    registerRecordTypes();

    marksWidget = new MarksWidget(channel, 600, QSize(600, 500), 60);
    marksWidget->setLiveMarksEnabled(true);
    marksWidget->setPrintMode(true);
    marksWidget->changeMarkVisibility(3);
    marksWidget->changeShownMarkType(0);
    marksWidget->setTimeScaleInSeconds(600);
    marksWidget->setTextColor(Qt::black);
    marksWidget->setBackgroundColor(QColor(255, 255, 255, 240));
    marksWidget->setFontPixelSize(12);

    echogramDir = echogramDirectory(channel);
    marksDir = marksDirectory(channel);
    numberFile = numberFilePath(channel);
    emptyDirectory(echogramDir);
    emptyDirectory(marksDir);

    // Numbering continues from the saved file, which is outside the emptied channel directories.
    readFileNumber();

    // Both range bounds are overwritten by resetPageRange when startNewPrintJob runs below.
    pixelOffset = 0;
    smallestRange = 9999.0f;
    largestRange = 0.0f;

    // The unit is taken here as well, so that the first image's range and
    // unit text agree.
    checkIfUnitChanged();
    EsTransducerSetup *transducer = transducerSetup(channel);
    rangeIndex = transducer->Range();
    // With rangeApplied set, slotChangeDepthRange ignores a later call for this same index.
    rangeApplied = true;
    applyRange(rangeIndex);
    imageRange = float(depthRangeInDefaultUnit);
    imageRangeInUnit = float(depthRangeInUnit);
    imageUnit = depthUnit;

    startNewPrintJob();

    // Both calls convert into depthUnit, which checkIfUnitChanged has just set. Each of them
    // appends a point to the alarm line.
    alarmShallowChanged(float(ESDataClass::instance()->getSetup()->AlertSetup()->AlarmShallow()));
    changeOffset(float(transducer->Offset()));

    connectSources();
}

PrintableEchogramWidget::~PrintableEchogramWidget()
{
    // flushImage still renders through marksWidget, so the marks widget may only be deleted after
    // this call.
    finishPrintJobs();
    delete marksWidget;
    marksWidget = nullptr;
}

void PrintableEchogramWidget::finishPrintJobs()
{
    // The remaining lines are flushed into the current composer, which is then deleted on its own
    // thread. Its destroyed signal would announce its job.
    if (composer) {
        flushImage();
        QMetaObject::invokeMethod(composer, "deleteLater", Qt::QueuedConnection);
        composer = nullptr;
    }
    // The threads end on their own once their composers have written their
    // files; the queued clean-up of finished threads cannot run from here.
    for (QThread *thread : qAsConst(printThreads)) {
        thread->wait();
        delete thread;
    }
    printThreads.clear();
    // The files of the last job, and of a job whose announcement was still
    // on its way, would otherwise stay in the temporary directories, which
    // the next start-up empties.
    const QList<int> numbers = jobs.keys();
    for (int number : numbers)
        announceJob(number);
}

// A relative path, resolved against the working directory; channel 0 gives
// "Tmp_Pdf_Echogram_Files/Ch1/".
QString PrintableEchogramWidget::echogramDirectory(int channel)
{
    return QStringLiteral("Tmp_Pdf_Echogram_Files/") + QLatin1String(channelDirectory)
        + QString::number(channel + 1) + QLatin1Char('/');
}

QString PrintableEchogramWidget::marksDirectory(int channel)
{
    return QStringLiteral("Tmp_Pdf_Marks_Files/") + QLatin1String(channelDirectory)
        + QString::number(channel + 1) + QLatin1Char('/');
}

// The number file sits beside the channel directory, not inside it, so emptyDirectory leaves it in
// place.
QString PrintableEchogramWidget::numberFilePath(int channel)
{
    return QStringLiteral("Tmp_Pdf_Echogram_Files/Newest_File_Number_")
        + QLatin1String(channelDirectory) + QString::number(channel + 1);
}

void PrintableEchogramWidget::connectSources()
{
    ESDataClass *hub = ESDataClass::instance();
    // sigES_NewData arrives for every channel, and newDataReceived filters by channel. The second
    // signal argument is dropped, since the slot takes one int.
    connect(hub->getTransducersBuffer(), &MultipleES_TransducersBuffer::sigES_NewData, this,
        &PrintableEchogramWidget::newDataReceived);
    ESRuntime *runtime = hub->getRuntime();
    if (m_channel == 0)
        connect(runtime, &ESRuntime::DepthTransducerCh1Changed, this,
            &PrintableEchogramWidget::setDepthValue);
    else
        connect(runtime, &ESRuntime::DepthTransducerCh2Changed, this,
            &PrintableEchogramWidget::setDepthValue);
    EsTransducerSetup *transducer = transducerSetup(m_channel);
    connect(transducer, &EsTransducerSetup::RangeChanged, this,
        &PrintableEchogramWidget::slotChangeDepthRange);
    connect(transducer, &EsTransducerSetup::OffsetChanged, this,
        &PrintableEchogramWidget::changeOffset);
    connect(hub->getSetup()->AlertSetup(), &ESAlertSetup::AlarmShallowChanged, this,
        &PrintableEchogramWidget::alarmShallowChanged);
    // This connect is string based, so a mismatched signature shows only at run time, as a
    // warning.
    connect(hub->getMarkObject(), SIGNAL(markReceived(int, QString, QDateTime, QString)), this,
        SLOT(processMark(int, QString, QDateTime, QString)));
    connect(optionsSetup(), &ESOptionsSetup::ScalesDepthChanged, this,
        &PrintableEchogramWidget::depthUnitChanged);
}

// The current index is passed so that the unit check runs. Like any range change, it is ignored
// while the depth is invalid and no update is forced.
void PrintableEchogramWidget::depthUnitChanged()
{
    slotChangeDepthRange(rangeIndex);
}

// A missing or unreadable file, or a short stream, leaves the number at 0, so the first job
// becomes 1.
void PrintableEchogramWidget::readFileNumber()
{
    fileNumber = 0;
    QFile file(numberFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    qint32 number = 0;
    in >> number;
    if (in.status() == QDataStream::Ok)
        fileNumber = number;
}

void PrintableEchogramWidget::saveFileNumber()
{
    // QSaveFile replaces the file only on commit, so an interrupted write leaves the old number
    // intact. If the file cannot be opened, nothing is saved.
    QSaveFile file(numberFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out << qint32(fileNumber);
    file.commit();
}

void PrintableEchogramWidget::startNewPrintJob()
{
    // The old composer is deleted on its own thread, and its destroyed connection then announces
    // its job.
    if (composer)
        QMetaObject::invokeMethod(composer, "deleteLater", Qt::QueuedConnection);

    linesInJob = 0;
    ++fileNumber;
    // The number is saved before it is used, so a restart continues with a higher one.
    saveFileNumber();
    // For example, fileNumber 7 on channel 0 gives "_n000007_ch1_utc" followed by the time and
    // ".pdf".
    const QString suffix
        = QStringLiteral("_n%1_ch%2_utc%3.pdf")
              .arg(uint(fileNumber), 6, 10, QLatin1Char('0'))
              .arg(m_channel + 1)
              .arg(currentUtcDateTimeString(QStringLiteral("yyyy_MMM_dd-hh_mm_ss")));
    Job job;
    job.echogramPath = echogramDir + QStringLiteral("VGR200_Echogram") + suffix;
    job.marksPath = marksDir + QStringLiteral("VGR200_Marks") + suffix;
    // The number is captured by value, so the destroyed lambda announces this job even after
    // fileNumber has moved on.
    const int number = fileNumber;
    jobs.insert(number, job);

    composer = new Printer(m_channel, job.echogramPath, job.marksPath, pageReserve, &printMutex);
    QThread *thread = new QThread;
    // The finished signal comes from the ending thread; the queued lambda runs it on this object's
    // thread, where printThreads is kept.
    connect(
        thread, &QThread::finished, this,
        [this, thread] {
            // A thread no longer listed has been waited for and deleted
            // by finishPrintJobs.
            if (printThreads.removeOne(thread))
                thread->deleteLater();
        },
        Qt::QueuedConnection);
    printThreads.append(thread);
    currentThread = thread;

    // The composer is moved before the thread starts, so it never runs on this thread.
    composer->moveToThread(thread);
    connect(composer, &QObject::destroyed, this, [this, number] { announceJob(number); });
    thread->start(QThread::LowPriority);

    {
        // The composer lives on another thread, so its page space is read under the shared mutex.
        QMutexLocker locker(&printMutex);
        setPageCapacity(composer->remainingPageSpace());
    }
    resetPageRange();
}

void PrintableEchogramWidget::announceJob(int jobNumber)
{
    const auto found = jobs.constFind(jobNumber);
    if (found == jobs.constEnd())
        return;
    const Job job = found.value();
    jobs.remove(jobNumber);
    // A file the composer could not write is not passed on.
    const bool echogramWritten = QFile::exists(job.echogramPath);
    const bool marksWritten = QFile::exists(job.marksPath);
    if (echogramWritten)
        emit echogramFileReady(job.echogramPath);
    qDebug().noquote() << "***Memory/Logging CU: ****## Emit signal echogramFileReady, echo path: "
                       << job.echogramPath << ", marks path: " << job.marksPath;
    if (marksWritten)
        emit marksFileReady(job.marksPath);
}

// The capacity never exceeds maximumImageLines. For example, 900 remaining and a maximum of 600
// give 600.
void PrintableEchogramWidget::setPageCapacity(int remainingSpace)
{
    remainingPageSpace = remainingSpace;
    pageCapacity = qMin(remainingSpace, maximumImageLines);
}

void PrintableEchogramWidget::resetPageRange()
{
    imageRange = float(depthRangeInDefaultUnit);
    smallestRange = float(depthRangeInDefaultUnit);
    largestRange = float(depthRangeInDefaultUnit);
    imageRangeInUnit = float(depthRangeInUnit);
}

// The same index yields both the value in metres and the value in the unit the options select.
void PrintableEchogramWidget::applyRange(int range_enum_index)
{
    const RangeValueFromEnumCalculator *ranges = RangeValueFromEnumCalculator::instance();
    const int unit = optionsSetup()->ScalesDepth();
    depthRangeInDefaultUnit = ranges->rangeValueInMeters(range_enum_index, unit);
    depthRangeInUnit = ranges->rangeValue(range_enum_index, unit);
}

void PrintableEchogramWidget::newDataReceived(int channel)
{
    if (channel != m_channel || !composer)
        return;
    // The first line after a flush stamps the start time and takes the navigation and transducer
    // header.
    if (headerPending) {
        imageStartTime = QDateTime::currentDateTimeUtc();
        headerPending = false;
        buildHeaderData();
    }
    ++linesInJob;
    ++pendingLines;
    // With a capacity of 600, the 599th pending line returns here and the 600th flushes.
    if (pendingLines < pageCapacity && linesInJob < linesPerJob)
        return;
    const bool pageFinished = flushImage();
    // A strip that does not end the page makes the next strip a continuation. A new job starts
    // when the job is full or the page is finished.
    if (!pageFinished)
        continuation = true;
    if (linesInJob >= linesPerJob || pageFinished)
        startNewPrintJob();
}

void PrintableEchogramWidget::buildHeaderData()
{
    ESDataClass *hub = ESDataClass::instance();
    ESRuntime *runtime = hub->getRuntime();
    const QString notAvailable = QStringLiteral("N/A");
    // Each value is replaced by "N/A" when the runtime marks its property invalid; the value is
    // still computed.
    auto text = [&](const char *name, const QString &value) {
        return runtime->isPropertyValid(QLatin1String(name)) ? value : notAvailable;
    };
    const auto speedUnit = enum_ScalesSpeed(optionsSetup()->ScalesSpeed());
    auto speed = [&](double knots) {
        return ESUnitConverter::speedToStringFromKnots(
            float(knots), speedUnit, 1, true, QStringLiteral(" "));
    };
    const QString degree = QStringLiteral("°");
    navigationData.latitude
        = text("LatitudeDegreesSigned", runtime->LatitudeDegreesSigned() + degree);
    navigationData.longitude
        = text("LongitudeDegreesSigned", runtime->LongitudeDegreesSigned() + degree);
    navigationData.sogGps = text("SpeedGPS", speed(runtime->SpeedGPS()));
    navigationData.sogLog = text("SpeedSOGLog", speed(runtime->SpeedSOGLog()));
    navigationData.stwLog = text("SpeedSTWLog", speed(runtime->SpeedSTWLog()));
    navigationData.heading = text("Heading", QString::number(runtime->Heading(), 'f', 1) + degree);
    navigationData.rot
        = text("ROT", QString::number(runtime->ROT(), 'f', 1) + QStringLiteral("°/min"));

    EsTransducerSetup *transducer = transducerSetup(m_channel);
    transducerData.channelNumber = QString::number(m_channel + 1);
    transducerData.frequency
        = QString::number(transducer->sensorFrequencyInKhz()) + QStringLiteral("kHz");
    transducerData.gain = QString::number(transducer->CombinedGain() + 1);
    transducerData.power = QString::number(transducer->PowerPercentage()) + QLatin1Char('%');
    transducerData.tvg = QString::number(transducer->TvgPercentage()) + QLatin1Char('%');
    transducerData.transducerType = partNumberToString(unsigned(transducer->PartNumber()));
}

// Only the change from invalid to valid acts. forcedRangeUpdate lets slotChangeDepthRange pass its
// validity gate once, and is cleared afterwards.
void PrintableEchogramWidget::setDepthValue(float)
{
    const QString name = QStringLiteral("DepthTransducerCh") + QString::number(m_channel + 1);
    if (!ESDataClass::instance()->getRuntime()->isPropertyValid(name)) {
        depthValid = false;
        return;
    }
    if (depthValid)
        return;
    depthValid = true;
    forcedRangeUpdate = true;
    const int range = transducerSetup(m_channel)->Range();
    qDebug() << "setDepthValue: " << range;
    slotChangeDepthRange(range);
    forcedRangeUpdate = false;
}

void PrintableEchogramWidget::slotChangeDepthRange(int range_enum_index)
{
    if (!depthValid && !forcedRangeUpdate)
        return;
    // The unit is checked before the same-index return, so the stored unit follows the options
    // even then.
    const bool unitChanged = checkIfUnitChanged();
    if (range_enum_index == rangeIndex && rangeApplied)
        return;
    rangeIndex = range_enum_index;
    rangeApplied = true;
    applyRange(range_enum_index);
    const float range = float(depthRangeInDefaultUnit);
    smallestRange = qMin(smallestRange, range);
    largestRange = qMax(largestRange, range);
    // For example, a smallest range of 10 followed by 80 exceeds 60, so the strip is closed and
    // restarted. Otherwise a larger range widens the image, and placeEchoRuns scales the shallower
    // runs into it.
    if (largestRange > 6.0f * smallestRange || unitChanged) {
        flushImage();
        resetPageRange();
        continuation = false;
    } else if (imageRange < range) {
        imageRange = range;
        imageRangeInUnit = float(depthRangeInUnit);
    }
}

void PrintableEchogramWidget::alarmShallowChanged(float value)
{
    // The value is converted into the current depth unit. A point is appended only on a change of
    // at least 0.01, though the value is stored either way.
    const double converted
        = ESUnitConverter::convertDepthFromMeters(value, enum_ScalesDepth(depthUnit));
    const double old = alarmValue;
    alarmValue = converted;
    if (std::abs(converted - old) >= 0.01)
        alarmWithOffsetChanged();
}

void PrintableEchogramWidget::changeOffset(float value)
{
    const double converted
        = ESUnitConverter::convertDepthFromMeters(value, enum_ScalesDepth(depthUnit));
    const double old = offset;
    offset = converted;
    // The integer part of the offset is what the alarm line adds to the alarm value.
    alarmOffset = truncToInt(converted);
    if (std::abs(converted - old) >= 0.01)
        alarmWithOffsetChanged();
}

void PrintableEchogramWidget::alarmWithOffsetChanged()
{
    // The point is placed at the current count of pending lines, so drawAlarmLine starts it at
    // that column of the strip.
    alarmValues.append(float(alarmOffset + alarmValue));
    alarmPositions.append(pendingLines);
}

void PrintableEchogramWidget::resetAlarmLine()
{
    // After a flush, the list restarts with a single point holding the current alarm value.
    alarmValues.clear();
    alarmPositions.clear();
    alarmWithOffsetChanged();
}

void PrintableEchogramWidget::processMark(int channel, QString mark, QDateTime, QString depth)
{
    // Channel -1 is accepted by every channel's widget.
    if (!composer || (channel != m_channel && channel != -1))
        return;
    bool isNumber = false;
    // A numeric depth is taken as metres and converted; any other text is passed on unchanged.
    const float meters = depth.toFloat(&isNumber);
    if (isNumber)
        depth = ESUnitConverter::depthToStringFromMeters(
            meters, enum_ScalesDepth(depthUnit), 1, true, QStringLiteral(" "));
    MarkData data;
    data.message = mark;
    data.dateTime = QLocale(QLocale::English)
                        .toString(currentUtcDateTime(), QStringLiteral("dd MMM yyyy   hh:mm:ss"))
        + QStringLiteral(" (UTC)");
    data.depth = depth;
    // The call is queued onto the composer's thread.
    QMetaObject::invokeMethod(composer, "appendMark", Qt::QueuedConnection, Q_ARG(MarkData, data));
}

bool PrintableEchogramWidget::flushImage()
{
    if (!composer)
        return false;
    renderAllowed = true;
    renderPendingLines();
    renderAllowed = false;
    const int lines = linesInPicture;
    // copyPendingLines has zeroed pendingLines, so the lines are added back. For example, 3
    // rendered lines become 3 pending lines, and they are drawn again in the next strip.
    if (lines <= 4) {
        // Too short to be worth a strip: drawn again with the next image.
        pendingLines += lines;
        imageUnit = depthUnit;
        return false;
    }
    const QDateTime endTime = currentUtcDateTime();
    ImageData image;
    image.echoRuns = echoRuns;
    image.echoClip = QRect(0, 0, canvasWidth, canvasHeight);
    image.echoPicture = echoPicture;
    image.barPicture = barPicture;
    image.marksPicture = marksPicture;
    // The start time is moved by the gap between the system clock and the clock service, so both
    // times come from the same clock.
    image.startTime = imageStartTime.addMSecs(QDateTime::currentDateTimeUtc().msecsTo(endTime));
    image.endTime = endTime;
    image.navigation = navigationData;
    image.transducer = transducerData;
    image.depthRange = truncToInt(imageRangeInUnit);
    image.depthUnit = ESUnitConverter::depthUnitString(enum_ScalesDepth(imageUnit));
    image.continuation = continuation;
    // This call waits until the composer has taken the image, so it must not run on the composer's
    // own thread, where Qt's blocking queued call would deadlock.
    handOverImage(image);

    imageUnit = depthUnit;
    imageStartTime = QDateTime::currentDateTimeUtc();
    // With headerPending set, the next line stamps the start time and refreshes the header.
    headerPending = true;
    resetAlarmLine();

    bool pageFinished = false;
    {
        QMutexLocker locker(&printMutex);
        setPageCapacity(composer->remainingPageSpace());
        pageFinished = composer->isPageFinished();
    }
    if (pageFinished) {
        resetPageRange();
        continuation = false;
    }
    return pageFinished;
}

void PrintableEchogramWidget::handOverImage(const ImageData &image)
{
    QMetaObject::invokeMethod(
        composer, "appendImage", Qt::BlockingQueuedConnection, Q_ARG(ImageData, image));
}

void PrintableEchogramWidget::renderPendingLines()
{
    linesInPicture = 0;
    // Only flushImage sets renderAllowed, around its call, so no other path renders.
    if (!renderAllowed || !dataBuffer)
        return;
    StoreCopy copy;
    copyPendingLines(copy);

    echoPicture = QPicture();
    QPainter echoPainter(&echoPicture);
    switchRenderHintsOff(echoPainter);
    // A bottom deeper than the image range would otherwise be drawn over
    // the page outside the strip.
    echoPainter.setClipRect(QRect(0, 0, canvasWidth, canvasHeight));
    placeEchoRuns(copy);
    drawTraceAndBar(echoPainter, copy);
    drawAlarmLine(echoPainter, copy.firstColumn);
    echoPainter.end();

    marksPicture = QPicture();
    marksWidget->setPaintDevice(&marksPicture);
    marksWidget->renderToPicture();
    marksWidget->setPaintDevice(nullptr);

    const QRect bounds(QPoint(copy.firstColumn, 0), QPoint(canvasWidth - 1, canvasHeight - 1));
    echoPicture.setBoundingRect(bounds);
    barPicture.setBoundingRect(bounds);
    // This is the count of lines taken from the store, counted back from the right edge.
    linesInPicture = canvasWidth - copy.x;
}

void PrintableEchogramWidget::copyPendingLines(StoreCopy &copy)
{
    // The store stays locked for the whole copy, so drawing afterwards works on a stable snapshot.
    dataBuffer->lock();
    copy.lineLength = dataBuffer->lineLength();
    const int lineBytes = qMax(0, copy.lineLength);
    dataBuffer->resetRunIterator();
    int x = canvasWidth;
    int more = 1;
    while (pendingLines > 0 && more) {
        uchar *data = nullptr;
        StoreCopy::Run run;
        // Runs come as groups of lines with equal range, placed from the right edge leftwards. For
        // example, 10 pending lines in runs of 6 and 4 leave x at canvasWidth minus 10.
        more = dataBuffer->nextRunOfEqualRange(
            &data, &run.count, &run.range, maximumImageLines, pendingLines);
        pendingLines -= run.count;
        x -= run.count;
        // Only runs that are drawn are copied.
        if (data && run.count > 0 && lineBytes > 0 && run.range > 0.0f) {
            run.lines = QImage(lineBytes, run.count, QImage::Format_Indexed8);
            for (int line = 0; line < run.count; ++line)
                std::memcpy(run.lines.scanLine(line), data + size_t(line) * size_t(lineBytes),
                    size_t(lineBytes));
        }
        copy.runs.append(run);
    }
    dataBuffer->resetRunIterator();
    // pendingLines is zeroed even when the store delivered fewer lines than were pending.
    pendingLines = 0;
    copy.x = x;

    const int n = dataBuffer->depthList()->size();
    copy.depthCount = n;
    // The first column is clamped into the depth list, so the depth lookups below stay in bounds.
    copy.firstColumn = qBound(0, x, n - 1);
    // Column n - 1 holds the newest line.
    copy.depths.reserve(qMax(0, n - copy.firstColumn));
    for (int column = copy.firstColumn; column < n; ++column)
        copy.depths.append(dataBuffer->depthAt(column - (n - 1)));
    dataBuffer->unlock();
}

void PrintableEchogramWidget::placeEchoRuns(const StoreCopy &copy)
{
    // Runs are placed right to left, in the order of the copy, and share the print colour table.
    echoRuns.clear();
    const QVector<QRgb> colors = colorScales->printColorTable();
    const int lineLength = copy.lineLength;
    int x = canvasWidth;
    for (const StoreCopy::Run &run : copy.runs) {
        x -= run.count;
        // The blank lines of a silent channel have no range: left blank.
        if (run.lines.isNull() || !(imageRange > 0.0f))
            continue;
        EchoRun placed;
        placed.lines = run.lines;
        placed.lines.setColorTable(colors);
        // Turned, the lines are run.count wide and lineLength high.
        const int v = truncToInt(double(lineLength) * imageRange / run.range);
        if (v < lineLength) {
            if (v <= 0)
                continue;
            placed.target = QRect(x, pixelOffset, run.count, canvasHeight);
            placed.source = QRect(0, 0, run.count, v);
        } else {
            placed.target = QRect(
                x, pixelOffset, run.count, truncToInt(double(lineLength) * run.range / imageRange));
            placed.source = QRect(0, 0, run.count, lineLength);
        }
        echoRuns.append(placed);
    }
}

void PrintableEchogramWidget::drawTraceAndBar(QPainter &echoPainter, const StoreCopy &copy)
{
    QPen tracePen(depthLineColor, depthLineWidth);
    tracePen.setCosmetic(true);
    echoPainter.setPen(tracePen);

    barPicture = QPicture();
    QPainter barPainter(&barPicture);
    switchRenderHintsOff(barPainter);
    QPen barPen(Qt::red, barWidth);
    barPen.setCosmetic(true);
    // The bar is centred half its width above the bottom edge.
    const int barY = canvasHeight - barWidth / 2;

    const int n = copy.depthCount;
    const int firstColumn = copy.firstColumn;
    // For example, a height of 500 and a range of 50 give 10 pixels per metre, so a depth of 12.3
    // lands on row 123 plus pixelOffset.
    const double pixelsPerMetre = imageRange > 0.0f ? canvasHeight / double(imageRange) : 0.0;
    auto rowOf = [&](int column) {
        return truncToInt(
            double(copy.depths.at(column - firstColumn)) * pixelsPerMetre + pixelOffset);
    };
    QVector<QLine> trace;
    bool stretchValid = false;
    int stretchStart = firstColumn;
    auto drawStretch = [&](int end) {
        barPen.setColor(stretchValid ? Qt::green : Qt::red);
        barPainter.setPen(barPen);
        barPainter.drawLine(stretchStart, barY, end, barY);
    };
    // With n at 0, the loop does not run and only the closing stretch is drawn.
    int y = n > 0 ? rowOf(firstColumn) : 0;
    for (int i = firstColumn; i + 1 < n; ++i) {
        const int next = rowOf(i + 1);
        // A segment is traced only when both depths lie below the offset row and the step between
        // them is under adjacentDepthDistLimit. The bar turns green or red where the validity
        // changes.
        const bool valid = y > pixelOffset && next > pixelOffset;
        if (valid && std::abs(qint64(y) - next) < adjacentDepthDistLimit)
            trace.append(QLine(i, y, i + 1, next));
        if (valid != stretchValid) {
            drawStretch(i);
            stretchValid = valid;
            stretchStart = i;
        }
        y = next;
    }
    echoPainter.drawLines(trace);
    // The last stretch always reaches the newest column.
    drawStretch(n - 1);
    barPainter.end();
}

void PrintableEchogramWidget::drawAlarmLine(QPainter &painter, int firstColumn)
{
    if (alarmValues.isEmpty() || !(imageRangeInUnit > 0.0f))
        return;
    QPen pen(Qt::red, 2);
    pen.setCosmetic(true);
    painter.setPen(pen);
    // Alarm values are in the current unit. A value between 0.01 and the range is drawn as a
    // horizontal line up to the next point's column.
    const double scale = canvasHeight / double(imageRangeInUnit);
    const double range = depthRangeInUnit;
    int previousY = 0;
    bool previousHorizontal = false;
    for (int k = 0; k < alarmValues.size(); ++k) {
        const double value = alarmValues.at(k);
        const int column = firstColumn + alarmPositions.at(k);
        const int nextColumn
            = k + 1 < alarmValues.size() ? firstColumn + alarmPositions.at(k + 1) : canvasWidth - 1;
        const double previousValue = k > 0 ? double(alarmValues.at(k - 1)) : 0.0;
        int y = 0;
        bool horizontal = false;
        bool connector = false;
        // Below 0.01 the alarm is off, and y stays 0. A vertical connector is drawn only when the
        // previous point was horizontal or above the range.
        if (value < 0.01) {
            connector = previousHorizontal || (k > 0 && previousValue > range);
        } else if (value <= range) {
            y = truncToInt(value * scale);
            horizontal = true;
            connector = k > 0;
        } else {
            // A value deeper than the range is held at the bottom row with no horizontal line. It
            // is connected when it follows a horizontal point or an off point.
            y = truncToInt(range * scale);
            connector = previousHorizontal || (k > 0 && previousValue < 0.01);
        }
        if (horizontal)
            painter.drawLine(column, y, nextColumn, y);
        if (connector && k > 0)
            painter.drawLine(column, y, column, previousY);
        previousY = y;
        previousHorizontal = horizontal;
    }
}
