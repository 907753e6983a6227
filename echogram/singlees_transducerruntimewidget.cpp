/*
 * Shows one transducer's echogram and turns its settings into what lies over the picture: depth
 * and time marks, a depth value label, an info label and an alarm line. Settings and runtime
 * values arrive as signals and change fields. Changes the renderer needs are emitted as signals to
 * an EchogramRenderer on its own thread, followed by a full render request; new data asks only for
 * new lines. Rendered pictures and column strips come back as signals and are painted at most once
 * per screen frame. Until a new picture arrives after a range, offset or time change, the old one
 * is shown stretched or shifted. The constructor calls setupRenderer last, because the renderer is
 * built on the marks widget.
 */
#include "echogram/singlees_transducerruntimewidget.h"

#include "core/systeminformation.h"
#include "datamodel/esalertsetup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esruntime.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/rangevaluefromenumcalculator.h"
#include "datamodel/snrcalibrationsetup.h"
#include "echogram/depthmarks.h"
#include "echogram/echogramcolorscales.h"
#include "echogram/echogramrenderer.h"
#include "echogram/markswidget.h"
#include "echogram/multiplees_transducersbuffer.h"
#include "echogram/scaleoverlaystyle.h"
#include "echogram/timemarks.h"
#include "presentation/propertyinfo/propertyinfo.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "screens/runtimewidget.h"
#include "widgets/outlinedtextlabel.h"
#include "widgets/themecolorsingleton.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <cmath>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#endif

using ScaleOverlayStyle::truncToInt;

namespace {

// Text colour of both labels while the own depth is invalid; setLabelsColor puts the theme colour
// back once it is valid.
const QColor invalidDepthColor(255, 158, 0);
// Alpha 190 of 255 behind the label text, so the text stays readable over the echogram.
const QColor labelBackground(25, 25, 25, 190);
// How long a press must be held before increaseBrightnessLevel runs.
constexpr int brightnessHoldMs = 1500;
// Full renders requested within this time of each other count as one burst, and the thread stays
// at idle priority.
constexpr int renderBurstMs = 500;
// The fourth request in a burst ends it and restores low priority at once.
constexpr int burstRequestLimit = 3;
constexpr unsigned long renderThreadStopMs = 5000;

// What the time scale, the depth scale and the marks start with, before the
// settings arrive.
constexpr int initialTimeScaleMinutes = 10;
constexpr double initialDepthRange = 500.0;
// 600 s, the same 10 minutes as the initial time scale.
constexpr int marksTimeScaleSeconds = 600;
constexpr int maximumMarks = 60;

ESSetup *sharedSetup()
{
    return ESDataClass::instance()->getSetup();
}

ESOptionsSetup *optionsSetup()
{
    return sharedSetup()->SetupSetup()->OptionsSetup();
}

EsTransducerSetup *transducerSetup(int number)
{
    ESTransducerSelectSetup *transducers = sharedSetup()->SetupSetup()->TransducerSelectSetup();
    // Only 2 selects the second transducer; any other number, 0 or 3 included, gives the first.
    return number == 2 ? transducers->TransducerSetup2() : transducers->TransducerSetup1();
}

QString depthPropertyName(int channelNumber)
{
    // Example: channel number 1 gives "DepthTransducerCh1".
    return QStringLiteral("DepthTransducerCh") + QString::number(channelNumber);
}

bool isDepthValid(int channelNumber)
{
    // Reads whether the runtime property is valid, not what its text holds.
    return ESDataClass::instance()->getRuntime()->isPropertyValid(depthPropertyName(channelNumber));
}

} // namespace

SingleES_TransducerRuntimeWidget::SingleES_TransducerRuntimeWidget(
    QString name, int channel, QWidget *parent)
    : AbstractEchogramDrawingWidget(channel, parent), pageName(std::move(name))
{
    // The settings followed below belong to this channel until the page
    // selects it.
    m_channel = channel;
    // Only channel 1 on page "C" leaves the unit button where it is; every other widget moves it
    // next to its info label.
    ownsUnitButton = !(pageName == QLatin1String("C") && channel == 1);

    connectSources();

    // Sized from the widget as it is now; resizeEvent sizes the marks again for the real geometry.
    timeMarks = new TimeMarks(this, width(), height());
    timeMarks->setTimeScaleInMinutes(initialTimeScaleMinutes);
    timeMarks->setMarksColor(themeColor);
    timeMarksShown = true;
    depthMarks = new DepthMarks(this);
    depthMarks->setDepthRange(initialDepthRange);
    depthMarks->setMarksColor(themeColor);
    depthMarksShown = true;
    colorScaleIndex = 0;
    depthShift = 0.0;

    valueLabel = new OutlinedTextLabel(this);
    infoLabel = new OutlinedTextLabel(this);
    for (OutlinedTextLabel *label : { valueLabel, infoLabel }) {
        label->setAccessibleDescription(QStringLiteral("ExcludeFromCL"));
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setOutlineColor(Qt::black);
        label->setBackgroundColor(labelBackground);
        label->show();
    }
    valueLabel->setOutlineWidth(2);
    infoLabel->setOutlineWidth(0);
    // When the value label resizes to fit its text, the info label is moved back under it.
    connect(valueLabel, &OutlinedTextLabel::sizeAdjusted, this,
        &SingleES_TransducerRuntimeWidget::moveDepthInfoLables);
    updateLabelFonts();

    // Built with the canvas size, the 600 s window and the mark limit; setupRenderer moves it to
    // the render thread.
    marksWidget = new MarksWidget(
        channel, marksTimeScaleSeconds, QSize(canvasWidth, canvasHeight), maximumMarks);
    marksWidget->setLiveMarksEnabled(true);
    connect(marksWidget, &MarksWidget::widgetUpdated, this,
        &SingleES_TransducerRuntimeWidget::markWidgetUpdated);
    // A page without a runtime screen setup gets no changes to mark visibility or mark type.
    if (ESRuntimeScreenSetup *page
        = ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup(pageName)) {
        connect(page, &ESRuntimeScreenSetup::ShowMarksChanged, marksWidget,
            &MarksWidget::changeMarkVisibility);
        connect(page, &ESRuntimeScreenSetup::MarkTypeToShowChanged, marksWidget,
            &MarksWidget::changeShownMarkType);
    }

    // A press held for 1.5 s raises the brightness; a release before then stops the timer.
    brightnessTimer = new QTimer(this);
    brightnessTimer->setSingleShot(true);
    brightnessTimer->setInterval(brightnessHoldMs);
    connect(brightnessTimer, &QTimer::timeout, this,
        &SingleES_TransducerRuntimeWidget::increaseBrightnessLevel);
    connect(ThemeColorSingleton::instance(), &ThemeColorSingleton::colorChanged, this,
        &SingleES_TransducerRuntimeWidget::themeColorChanged);

    // Starts with the invalid look, "-.-" in the warning colour, until setDepthValue sees a valid
    // depth.
    depthValidityChanged(false);

    setupRenderer();
}

SingleES_TransducerRuntimeWidget::~SingleES_TransducerRuntimeWidget()
{
    // The renderer and the marks go with the thread's finished(). A thread
    // left in the idle class may get no processor on a busy unit; and one
    // destroyed while it runs ends the whole program, so after the 5 s the
    // wait goes on.
    renderThread.quit();
    setRenderPriority(QThread::LowPriority);
    if (!renderThread.wait(renderThreadStopMs)) {
        qWarning() << "SingleES_TransducerRuntimeWidget: render thread still running after 5 s";
        renderThread.wait();
    }
    delete timeMarks;
    delete depthMarks;
}

int SingleES_TransducerRuntimeWidget::otherChannelNumber() const
{
    // m_channel counts from 0 and transducers from 1. Channel 0 gives other transducer 2; any
    // other channel gives 1.
    return m_channel == 0 ? 2 : 1;
}

void SingleES_TransducerRuntimeWidget::connectSources()
{
    using Self = SingleES_TransducerRuntimeWidget;
    const int own = m_channel + 1;
    const int other = otherChannelNumber();
    EsTransducerSetup *ownTransducer = transducerSetup(own);
    EsTransducerSetup *otherTransducer = transducerSetup(other);
    ESDataInfoClass *infos = ESDataInfoClass::instance();
    // Example: page "C" on channel 0 reads "RuntimeScreenSetupC" and "TransducerSetup1".
    const QString page = QStringLiteral("RuntimeScreenSetup") + pageName;
    const QString transducer = QStringLiteral("TransducerSetup") + QString::number(own);
    const QString local = QStringLiteral("ls");
    const QString shared = QStringLiteral("s");
    // A missing setting is only logged. Its slot then never runs; for Draft or Offset, the
    // received flag stays unset and changeDepthType returns early.
    const auto follow = [this](PropertyInfo *info, void (Self::*slot)(QString)) {
        if (info)
            connect(info, &PropertyInfo::valueChanged, this, slot);
        else
            qWarning() << "SingleES_TransducerRuntimeWidget: a followed setting is missing";
    };

    // Every channel's new-data signal reaches every widget; processNewData filters by channel.
    // qOverload selects the two-argument overload.
    connect(ESDataClass::instance()->getTransducersBuffer(),
        &MultipleES_TransducersBuffer::sigES_NewData, this,
        qOverload<int, int>(&Self::processNewData));
    // Range changes of both transducers are followed, so either one resets this widget's range
    // index.
    connect(ownTransducer, &EsTransducerSetup::RangeChanged, this, &Self::slotChangeDepthRange);
    connect(otherTransducer, &EsTransducerSetup::RangeChanged, this, &Self::slotChangeDepthRange);
    connect(optionsSetup(), &ESOptionsSetup::AutoFunctionsChanged, this,
        &Self::slotChangeAutoFunctionsOn);
    connect(sharedSetup()->SnrCalibSetup(), &SnrCalibrationSetup::StatusChanged, this,
        &Self::setSnrCalibrationState);
    connect(ownTransducer, &EsTransducerSetup::ApprovedPrimaryChanged, this,
        &Self::setIsPrimaryChannel);
    follow(infos->getSetupPropertyInfo(local, QStringLiteral("DepthValue"), page),
        &Self::changeDepthType);
    follow(infos->getSetupPropertyInfo(shared, QStringLiteral("Draft"), transducer),
        &Self::changeDraft);
    follow(infos->getSetupPropertyInfo(shared, QStringLiteral("Offset"), transducer),
        &Self::changeOffset);
    follow(infos->getSetupPropertyInfo(shared, QStringLiteral("Position"), transducer),
        &Self::changeTransducerPositionTxt);
    follow(infos->getSetupPropertyInfo(shared, QStringLiteral("SensorFrequency"), transducer),
        &Self::changeTransducerFreqTxt);
    follow(infos->getSetupPropertyInfo(
               shared, QStringLiteral("AlarmShallow"), QStringLiteral("AlertSetup")),
        &Self::alarmShallowChanged);
    follow(infos->getSetupPropertyInfo(local, QStringLiteral("EchoColour"), page),
        &Self::slotColorChanged);
    follow(infos->getSetupPropertyInfo(local, QStringLiteral("PicSpeed"), page),
        &Self::slotChangeTimeRange);
    // The other depth is optional and gives no warning; only its validity is tracked.
    if (PropertyInfo *otherDepth = infos->getRuntimePropertyInfo(depthPropertyName(other)))
        connect(otherDepth, &PropertyInfo::valueChanged, this, &Self::slotOtherChDptChanged);
    follow(infos->getRuntimePropertyInfo(depthPropertyName(own)), &Self::setDepthValue);
}

void SingleES_TransducerRuntimeWidget::setupRenderer()
{
    using Self = SingleES_TransducerRuntimeWidget;
    // The current field values are set directly here, before the move; later changes reach the
    // renderer only through the signals connected below.
    renderer = new EchogramRenderer(marksWidget);
    renderer->setCanvasWidth(canvasWidth);
    renderer->setCanvasHeight(canvasHeight);
    renderer->setDepthRangeInDefaultUnit(float(depthRangeInDefaultUnit));
    renderer->setTimeScaleInMinutes(timeScaleInMinutes);
    renderer->setPixelOffset(pixelOffset);
    renderer->setDepthLineWidth(depthLineWidth);
    renderer->setAdjacentDepthDistLimit(adjacentDepthDistLimit);
    renderer->setInactiveColor(colorScales->inactiveColor(colorScaleIndex));
    renderer->setColorTable(colorScales->colorTable(colorScaleIndex));
    renderer->setDepthLineColor(depthLineColor);
    renderer->setWidgetSize(size());

    // After the move, the renderer's and marks widget's slots run on the render thread, so the
    // connections below are queued and their arguments are copied.
    renderer->moveToThread(&renderThread);
    marksWidget->moveToThread(&renderThread);
    connect(&renderThread, &QThread::finished, renderer, &QObject::deleteLater);
    connect(&renderThread, &QThread::finished, marksWidget, &QObject::deleteLater);
    renderThread.setObjectName(QStringLiteral("Echogram render thread"));
    renderThread.start(QThread::LowPriority);
    // Blocks until the render thread has run the lambda, so renderThreadHandle is set before any
    // priority change. Until then, setRenderPriority skips the scheduler step.
    QMetaObject::invokeMethod(
        renderer, [this] { renderThreadHandle = QThread::currentThreadId(); },
        Qt::BlockingQueuedConnection);

    // Results come back queued and are handled on the widget's thread.
    connect(renderer, &EchogramRenderer::renderedImage, this, &Self::renderedImageReady);
    connect(renderer, &EchogramRenderer::renderedColumns, this, &Self::renderedColumnsReady);
    connect(this, &Self::canvasWidthChanged, renderer, &EchogramRenderer::setCanvasWidth);
    connect(this, &Self::canvasHeightChanged, renderer, &EchogramRenderer::setCanvasHeight);
    connect(this, &Self::depthRangeInDefaultUnitChanged, renderer,
        &EchogramRenderer::setDepthRangeInDefaultUnit);
    connect(
        this, &Self::timeScaleInMinutesChanged, renderer, &EchogramRenderer::setTimeScaleInMinutes);
    connect(this, &Self::pixelOffsetChanged, renderer, &EchogramRenderer::setPixelOffset);
    connect(this, &Self::depthLineWidthChanged, renderer, &EchogramRenderer::setDepthLineWidth);
    connect(this, &Self::adjacentDepthDistLimitChanged, renderer,
        &EchogramRenderer::setAdjacentDepthDistLimit);
    connect(this, &Self::inactiveColorChanged, renderer, &EchogramRenderer::setInactiveColor);
    connect(this, &Self::depthLineColorChanged, renderer, &EchogramRenderer::setDepthLineColor);
    connect(this, &Self::colorTableChanged, renderer, &EchogramRenderer::setColorTable);
    connect(this, &Self::sizeChanged, renderer, &EchogramRenderer::setWidgetSize);

    renderTimer = new QTimer(this);
    renderTimer->setSingleShot(true);
    renderTimer->setInterval(renderBurstMs);
    connect(renderTimer, &QTimer::timeout, this, &Self::renderingTimerTimeout);

    frameTimer = new QTimer(this);
    frameTimer->setSingleShot(true);
    // Precise, so the once-per-frame limit stays close to the screen's refresh interval.
    frameTimer->setTimerType(Qt::PreciseTimer);
    connect(frameTimer, &QTimer::timeout, this, [this] {
        // Repaint requests made during a frame interval are merged into one repaint at its end.
        if (repaintPending) {
            repaintPending = false;
            repaintPicture();
        }
    });
}

void SingleES_TransducerRuntimeWidget::selectChannel(int channel)
{
    AbstractEchogramDrawingWidget::selectChannel(channel);
    // Any channel change redraws the whole picture.
    requestFullRender(true);
}

// A burst of redraws (a range being stepped through, a page being set up)
// runs at idle priority so that the main thread stays responsive; the
// thread returns to low priority once the burst stops, or at once when the
// burst goes on, so the picture is not starved for long.
void SingleES_TransducerRuntimeWidget::requestFullRender(bool resetStartedCount)
{
    // A hidden widget asks for nothing; showEvent asks for a full render when it is shown.
    if (!isVisible())
        return;
    // Example: three requests within 500 ms of each other each restart the timer at idle priority.
    // The fourth makes the count exceed 3, so the timer stops, the count returns to 0 and priority
    // goes back to low.
    setRenderPriority(QThread::IdlePriority);
    renderTimer->start();
    ++fullRenderRequests;
    if (fullRenderRequests > burstRequestLimit) {
        renderTimer->stop();
        fullRenderRequests = 0;
        setRenderPriority(QThread::LowPriority);
    }
    // Sent in every visible case, whatever the priority.
    renderer->requestFullImage(dataBuffer, resetStartedCount);
}

void SingleES_TransducerRuntimeWidget::renderingTimerTimeout()
{
    // 500 ms without a new request ends the burst.
    fullRenderRequests = 0;
    setRenderPriority(QThread::LowPriority);
}

void SingleES_TransducerRuntimeWidget::setRenderPriority(QThread::Priority priority)
{
    if (renderThread.priority() == priority)
        return;
    renderThread.setPriority(priority);
#ifdef Q_OS_LINUX
    // Qt puts an idle thread into the idle scheduling class and leaves it
    // there when given another priority later, so the echogram would be
    // drawn only when nothing else runs: the thread leaves that class here.
    if (priority != QThread::IdlePriority && renderThreadHandle) {
        // On Linux, the thread id taken in setupRenderer is the pthread_t of the render thread.
        const auto thread = reinterpret_cast<pthread_t>(renderThreadHandle);
        int policy = SCHED_OTHER;
        sched_param parameters {};
        // Only a thread still in SCHED_IDLE is moved; SCHED_OTHER needs a static priority of 0.
        if (pthread_getschedparam(thread, &policy, &parameters) == 0 && policy == SCHED_IDLE) {
            parameters.sched_priority = 0;
            pthread_setschedparam(thread, SCHED_OTHER, &parameters);
        }
    }
#endif
}

void SingleES_TransducerRuntimeWidget::renderedImageReady(QImage image)
{
    // A full picture replaces the shown one; whether it covers the widget depends on its size.
    displayedImage = image;
    updateOpaquePainting();
    repaintPicture();
}

void SingleES_TransducerRuntimeWidget::renderedColumnsReady(
    QImage columns, int shift, int pictureWidth)
{
    // Columns for a picture of another size (a resize or a preview on its
    // way) are left out: the full picture that follows brings them along.
    if (EchogramRenderer::applyColumns(displayedImage, columns, shift, pictureWidth))
        repaintPicture();
}

void SingleES_TransducerRuntimeWidget::repaintPicture()
{
    // A repaint inside a frame interval waits for the frame timer.
    if (frameTimer->isActive()) {
        repaintPending = true;
        return;
    }
    updateOpaquePainting();
    update();
    const QScreen *shown = screen();
    const qreal rate = shown ? shown->refreshRate() : 0.0;
    // Example: 60 Hz gives int(16.67) = 16 ms. A rate above 1000 Hz would give 0, so it is raised
    // to 1. An unknown rate, or one below 1 Hz, gives 16 ms.
    frameTimer->start(rate >= 1.0 ? qMax(1, int(1000.0 / rate)) : 16);
}

// Where the picture covers the widget, what lies under it is not drawn
// first with every frame. A frame is drawn round a picture scaled into the
// contents, so a framed widget is covered too.
void SingleES_TransducerRuntimeWidget::updateOpaquePainting()
{
    // With WA_OpaquePaintEvent set, Qt does not erase the background before paintEvent. It is set
    // only when the picture reaches the widget's width and height, or when a frame is drawn.
    const bool covered = frameShape() != QFrame::NoFrame
        || (displayedImage.width() >= width() && displayedImage.height() >= height());
    // The attribute is written only when it changes.
    if (testAttribute(Qt::WA_OpaquePaintEvent) != covered)
        setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

void SingleES_TransducerRuntimeWidget::processNewData(
    int channel_number, int biggest_updated_range_in_minutes)
{
    // The one-channel product shows its one set of stores under any channel.
    if (!SystemInformation::instance().isVgr100 && channel_number != m_channel)
        return;
    // Example: with a 60-minute scale and stores updated only up to 10 minutes, no lines are
    // requested; only the time marks move.
    if (isVisible() && timeScaleInMinutes <= biggest_updated_range_in_minutes)
        renderer->requestNewLines(dataBuffer);
    else
        timeMarks->updateTimeMarks();
}

void SingleES_TransducerRuntimeWidget::processNewData(int channel_number)
{
    // 1440 minutes, a day, counts as updated, so any time scale up to a day gets new lines.
    processNewData(channel_number, 1440);
}

void SingleES_TransducerRuntimeWidget::slotChangeDepthRange(int range_enum_index)
{
    checkIfUnitChanged();
    // An index already applied is ignored. An index held back below has rangeApplied false, so
    // calling again with it retries it.
    if (range_enum_index == rangeIndex && rangeApplied)
        return;
    rangeIndex = range_enum_index;
    // While the automatic functions hunt for the bottom without any valid
    // depth, a new range is kept back until there is something to show.
    if (!(depthValid || otherDepthValid || !autoFunctionsOn || snrCalibrationActive)) {
        // Held back; the depth validity and auto-function slots call this again with rangeIndex.
        rangeApplied = false;
        return;
    }
    rangeApplied = true;
    // The renderer gets the range in metres. The marks, the pixel shift and the alarm line use the
    // range in the display unit that ScalesDepth selects.
    const int unit = optionsSetup()->ScalesDepth();
    const RangeValueFromEnumCalculator *ranges = RangeValueFromEnumCalculator::instance();
    const double range = ranges->rangeValueInMeters(rangeIndex, unit);
    // Called before the field changes, because the preview compares the new range with the old
    // one.
    if (isVisible())
        previewDepthRange(range);
    depthRangeInDefaultUnit = range;
    emit depthRangeInDefaultUnitChanged(float(range));
    depthRangeInUnit = ranges->rangeValue(rangeIndex, unit);
    depthMarks->setDepthRange(depthRangeInUnit);
    depthMarks->resizeDepthMarks();
    // Recomputes the pixel offset, value text and alarm line, which all divide by the new
    // depthRangeInUnit.
    changeDepthType(depthTypeText);
}

void SingleES_TransducerRuntimeWidget::slotOtherChDptChanged()
{
    qDebug().nospace() << "LINE 146 slotOtherChDptChanged " << rangeIndex;
    const bool valid = isDepthValid(otherChannelNumber());
    // Only a change to valid applies a held-back range; any other change just records the state.
    if (valid && !otherDepthValid) {
        otherDepthValid = true;
        slotChangeDepthRange(rangeIndex);
    } else {
        otherDepthValid = valid;
    }
}

void SingleES_TransducerRuntimeWidget::slotChangeAutoFunctionsOn(int v)
{
    // 0 means on here. Turning the functions off while they were on applies any range held back;
    // any other value only stores the state.
    if (v != 0 && autoFunctionsOn) {
        qDebug().nospace() << "slotChangeAutoFunctionsOn " << rangeIndex;
        autoFunctionsOn = false;
        slotChangeDepthRange(rangeIndex);
    } else {
        autoFunctionsOn = v == 0;
    }
}

void SingleES_TransducerRuntimeWidget::setSnrCalibrationState(int v)
{
    // 0 is waiting and 5 finished; everything between is a calibration
    // under way.
    snrCalibrationActive = v != 0 && v != 5;
}

// Only a name of one of the seven stores is taken: any other text would give
// the overlays a zero or negative time scale to divide by, or the renderer
// no store at all.
void SingleES_TransducerRuntimeWidget::slotChangeTimeRange(QString s_new_range)
{
    qDebug().noquote() << QStringLiteral("slotChangeTimeRange ") + s_new_range;
    const QStringList parts = s_new_range.split(QLatin1Char(' '));
    // The text must contain a space and be one of the store names exactly. A second word
    // containing "hr" counts the number in hours, so a first word of 2 gives 120 minutes.
    if (parts.size() < 2 || !MultipleES_TransducersBuffer::rangeNames().contains(s_new_range))
        return;
    int minutes = parts.first().toInt();
    if (parts.at(1).contains(QLatin1String("hr")))
        minutes *= 60;
    // The preview compares with the old timeScaleInMinutes, so it runs before the assignment.
    if (isVisible())
        previewTimeRange(minutes);
    timeScaleInMinutes = minutes;
    emit timeScaleInMinutesChanged(minutes);
    rangeName = s_new_range;
    timeMarks->setTimeScaleInMinutes(minutes);
    timeMarks->resizeTimeMarks(width(), height());
    // Selecting the same channel again requests a full render with the counter reset.
    selectChannel(m_channel);
    update();
}

void SingleES_TransducerRuntimeWidget::changeDepthType(QString depth_type)
{
    // After a change of depth unit the shift waits for the draft and the
    // offset in the new unit.
    if (!draftReceived || !offsetReceived)
        return;
    depthTypeText = depth_type;
    const double oldShift = depthShift;
    // Example with draft 2.0 and offset 0.5. "Blw Transducer" gives shift 0 and alarm offset 0
    // (0.5 taken toward zero). "Blw Surface" gives shift 1.5 and alarm offset 2. Any other text
    // gives shift -0.5, alarm offset 0 and the name DBK.
    if (depth_type == QLatin1String("Blw Transducer")) {
        depthShift = 0.0;
        alarmOffset = truncToInt(offset);
        depthTypeName = QStringLiteral("DBT");
    } else if (depth_type == QLatin1String("Blw Surface")) {
        depthShift = draft - offset;
        alarmOffset = truncToInt(draft);
        depthTypeName = QStringLiteral("DBS");
    } else {
        depthShift = -offset;
        alarmOffset = 0;
        depthTypeName = QStringLiteral("DBK");
    }
    updateInfoLine();

    // Example: a shift of 1.5 on a 500-pixel canvas with a range of 50 moves the picture 15
    // pixels.
    const int offsetPixels = truncToInt(depthShift * canvasHeight / depthRangeInUnit);
    // Previewed only when the shift changes, because the preview moves by the difference from the
    // old pixelOffset, which is stored next.
    if (depthShift != oldShift && isVisible())
        previewPixelOffset(offsetPixels);
    pixelOffset = offsetPixels;
    emit pixelOffsetChanged(pixelOffset);

    // Shows the last depth again with the new shift; setDepthValue changes nothing while the own
    // depth is invalid.
    setDepthValue(QString::number(depthValue, 'f', 1));
    // The alarm depth itself moves to the new reference: passing it through
    // a shortened text would round it (12.3 to 12, 123 to 120).
    updateAlarmLine();
    // The offset moves every column, so the whole picture is redrawn.
    requestFullRender(true);
    update();
}

void SingleES_TransducerRuntimeWidget::changeOffset(QString offset_val)
{
    checkIfUnitChanged();
    // Text that is not a number gives 0.
    offset = offset_val.toDouble();
    // Stays set; changeDepthType needs this flag and the draft's.
    offsetReceived = true;
    changeDepthType(depthTypeText);
}

void SingleES_TransducerRuntimeWidget::changeDraft(QString draft_val)
{
    checkIfUnitChanged();
    draft = draft_val.toDouble();
    draftReceived = true;
    changeDepthType(depthTypeText);
}

void SingleES_TransducerRuntimeWidget::setDepthValue(QString value)
{
    // Validity comes from the runtime property; the text is used only when it is valid.
    if (isDepthValid(m_channel + 1)) {
        if (!depthValid) {
            // depthValid is still false here, so depthValidityChanged applies the range and sets
            // the theme colour.
            depthValidityChanged(true);
            depthValid = true;
        }
        depthValue = value.toDouble();
        // Example: a depth of 12.34 with shift 1.5 shows "13.8". The decimals follow the unshifted
        // depth: 99.0 + 1.5 shows "100.5", 123.4 + 1.5 shows "125".
        valueLabel->setText(
            QString::number(depthValue + depthShift, 'f', depthValue < 100.0 ? 1 : 0));
    } else if (depthValid) {
        depthValidityChanged(false);
        depthValid = false;
    }
}

void SingleES_TransducerRuntimeWidget::depthValidityChanged(bool valid)
{
    if (valid) {
        // The flag is set before the call, so the range is applied once per change to valid.
        if (!depthValid) {
            depthValid = true;
            qDebug().nospace() << "depthValidityChanged " << rangeIndex;
            slotChangeDepthRange(rangeIndex);
        }
        // setLabelsColor works only while depthValid is true, which it is by now.
        setLabelsColor(themeColorName);
    } else {
        // setLabelsColor refuses while the depth is invalid, so a theme change cannot replace this
        // warning colour.
        valueLabel->setTextColor(invalidDepthColor);
        infoLabel->setTextColor(invalidDepthColor);
        valueLabel->setText(QStringLiteral("-.-"));
    }
    updateInfoLine();
}

void SingleES_TransducerRuntimeWidget::setLabelsColor(const QString &colorName)
{
    if (!depthValid)
        return;
    const QColor color = CustomColorDefinitions::getColorFromColorName(colorName);
    valueLabel->setTextColor(color);
    infoLabel->setTextColor(color);
}

void SingleES_TransducerRuntimeWidget::updateInfoLine()
{
    // Example: position "aft" and frequency "200" with depth type DBT give
    // "<i>AFT</i>/200<i>kHz</i>/DBT".
    infoText = positionText + QLatin1Char('/') + frequencyText + QLatin1Char('/') + depthTypeName;
    infoLabel->setText(infoText + primaryMarker);
    // The sizing text follows the whole text, primary marker included, so the label's size matches
    // what it shows.
    infoLabel->setSizingText(infoLabel->text());
}

void SingleES_TransducerRuntimeWidget::changeTransducerPositionTxt(QString val)
{
    positionText = QStringLiteral("<i>") + val.toUpper() + QStringLiteral("</i>");
    updateInfoLine();
}

void SingleES_TransducerRuntimeWidget::changeTransducerFreqTxt(QString val)
{
    frequencyText = val + QStringLiteral("<i>kHz</i>");
    updateInfoLine();
}

void SingleES_TransducerRuntimeWidget::setIsPrimaryChannel(int v)
{
    // A value of 0 marks this transducer as primary and adds "(P)" on a second line; any other
    // value removes it.
    primaryMarker = v == 0 ? QStringLiteral("\n(P)") : QString();
    updateInfoLine();
}

void SingleES_TransducerRuntimeWidget::alarmShallowChanged(QString value)
{
    alarmValue = value.toDouble();
    updateAlarmLine();
    update();
}

void SingleES_TransducerRuntimeWidget::updateAlarmLine()
{
    // Example: alarm offset 2, alarm depth 8, range 50 and a widget 500 pixels high put the line
    // at y = 100. The widget height is used, not the canvas height.
    alarmLineY = truncToInt((alarmOffset + alarmValue) / depthRangeInUnit * height());
    // An alarm below 0.01, zero or negative included, hides the line.
    alarmLineShown = alarmValue >= 0.01;
}

void SingleES_TransducerRuntimeWidget::slotColorChanged(QString color)
{
    // Brown gives scale 0, Orange 1, Yellow 2 and Grey 3. Any other name keeps the last index and
    // line colour, but the values are emitted again and the picture is redrawn.
    static const QStringList grayLineScales { QStringLiteral("Orange"), QStringLiteral("Yellow"),
        QStringLiteral("Grey") };
    if (color == QLatin1String("Brown")) {
        colorScaleIndex = 0;
        depthLineColor = Qt::black;
    } else if (grayLineScales.contains(color)) {
        colorScaleIndex = grayLineScales.indexOf(color) + 1;
        depthLineColor = Qt::gray;
    }
    emit depthLineColorChanged(depthLineColor);
    emit inactiveColorChanged(colorScales->inactiveColor(colorScaleIndex));
    emit colorTableChanged(colorScales->colorTable(colorScaleIndex));
    requestFullRender(true);
}

void SingleES_TransducerRuntimeWidget::themeColorChanged(enum_ColorPalette color_enum)
{
    themeColor = CustomColorDefinitions::getColor(color_enum);
    themeColorName
        = CustomColorDefinitions::getColorName(ThemeColorSingleton::instance()->colorTheme());
    // The same property-driven style rule as the labels, applied again through an application-wide
    // unpolish and polish.
    setProperty("ThemeColor", themeColorName);
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        style()->unpolish(application);
        style()->polish(application);
    }
    // Has no effect while the depth is invalid; the warning colour stays.
    setLabelsColor(themeColorName);
    depthMarks->setMarksColor(themeColor);
    timeMarks->setMarksColor(themeColor);
    requestFullRender(true);
}

void SingleES_TransducerRuntimeWidget::markWidgetUpdated()
{
    requestFullRender(true);
}

void SingleES_TransducerRuntimeWidget::updateLabelFonts()
{
    // Example: a combined scale of 0.5 and a value font size of 40 give a 20-pixel font.
    const double scale = CustomLayout::getScaleMin() * getRuntimePreviewScaleMin();
    QFont valueFont = valueLabel->font();
    valueFont.setPixelSize(ScaleOverlayStyle::fontSizeFor(scale, valueFontSize));
    QFont infoFont = infoLabel->font();
    infoFont.setPixelSize(ScaleOverlayStyle::fontSizeFor(scale, infoFontSize));
    infoFont.setItalic(true);
    // Placed at once. After the new font resizes the value label, sizeAdjusted places the info
    // label again.
    valueLabel->move(labelMargin, 0);
    infoLabel->move(labelMargin, valueLabel->height());
    valueLabel->setTextFont(valueFont);
    valueLabel->setSizingText(QString());
    infoLabel->setTextFont(infoFont);
    infoLabel->setSizingText(QString());
    // Only while visible; showEvent moves the button when the widget appears.
    if (isVisible() && ownsUnitButton)
        moveUnitButtonToInfoLabel();
}

void SingleES_TransducerRuntimeWidget::changeFontSize(QString font_size)
{
    struct FontSizes
    {
        const char *name;
        int value;
        int info;
        int margin;
    };
    // Columns: name, value font size, info font size, left margin. A name not in the table keeps
    // the sizes it had, but the fonts are still applied again.
    static const FontSizes table[] = {
        { "Small", 40, 15, 30 },
        { "Large", 52, 18, 22 },
        { "Very Large", 64, 21, 15 },
        { "Extra Large", 98, 24, 5 },
    };
    valueLabel->show();
    infoLabel->show();
    for (const FontSizes &sizes : table) {
        if (font_size == QLatin1String(sizes.name)) {
            valueFontSize = sizes.value;
            infoFontSize = sizes.info;
            labelMargin = sizes.margin;
            break;
        }
    }
    valueLabel->setSizingText(QStringLiteral("XXX.X"));
    updateLabelFonts();
}

void SingleES_TransducerRuntimeWidget::moveDepthInfoLables()
{
    valueLabel->move(labelMargin, 0);
    infoLabel->move(labelMargin, valueLabel->height());
    if (isVisible() && ownsUnitButton)
        moveUnitButtonToInfoLabel();
}

void SingleES_TransducerRuntimeWidget::updateUnitButtonPosition()
{
    if (ownsUnitButton)
        moveUnitButtonToInfoLabel();
}

void SingleES_TransducerRuntimeWidget::moveUnitButtonToInfoLabel()
{
    auto *screen = qobject_cast<BaseScreen *>(window());
    if (!screen)
        return;
    // Example: an info font size of 18 puts the button 18 x 2.5 + 35 = 80 base pixels below the
    // info label's top, scaled by the preview and layout Y scales. With the label hidden it is 35.
    const double below = infoLabel->isVisible() ? infoFontSize * 2.5 + 35.0 : 35.0;
    const int x = infoLabel->x() - 10;
    const int y = truncToInt(
        infoLabel->y() + getRuntimePreviewScaleY() * below * CustomLayout::getScaleY());
    screen->moveUnitButton(QPoint(x, y));
}

void SingleES_TransducerRuntimeWidget::previewDepthRange(double newRange)
{
    // !(x > 0.0) also rejects NaN, so no ratio is built from a broken range.
    if (displayedImage.isNull() || !(depthRangeInDefaultUnit > 0.0) || !(newRange > 0.0))
        return;
    const int w = displayedImage.width();
    const int h = displayedImage.height();
    const float ratio = float(newRange / depthRangeInDefaultUnit);
    // Example: going from 100 to 50 gives a ratio of 0.5. The top half of the rows is stretched to
    // the full height.
    if (ratio < 1.0f) {
        const int rows = qMax(1, truncToInt(h * ratio));
        displayedImage = displayedImage.copy(0, 0, w, rows)
                             .scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        return;
    }
    // Example: going from 50 to 100 gives a ratio of 2. The picture is squeezed into the top h / 2
    // rows and the rest is filled with the inactive colour.
    const int rows = qMax(1, truncToInt(h / ratio));
    // RGB32 with no alpha; the picture and the fill together cover every pixel.
    QImage picture(w, h, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.drawImage(
        0, 0, displayedImage.scaled(w, rows, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.fillRect(0, rows, w, truncToInt(h * (1.0f - 1.0f / ratio)),
        colorScales->inactiveColor(colorScaleIndex));
    painter.end();
    displayedImage = picture;
}

void SingleES_TransducerRuntimeWidget::previewTimeRange(int newMinutes)
{
    if (displayedImage.isNull() || timeScaleInMinutes <= 0 || newMinutes <= 0)
        return;
    const int w = displayedImage.width();
    const int h = displayedImage.height();
    const float ratio = float(newMinutes) / float(timeScaleInMinutes);
    // Example: 60 to 30 minutes on a 600-pixel-wide picture keeps the right 300 columns, from x =
    // 300, stretched to the full width.
    if (ratio < 1.0f) {
        const int columns = qMax(1, truncToInt(ratio * w));
        displayedImage = displayedImage.copy(truncToInt(w * (1.0f - ratio)), 0, columns, h)
                             .scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        return;
    }
    // Example: 30 to 60 minutes squeezes the picture into the right 300 columns and fills the left
    // 300 with the inactive colour.
    const int columns = qMax(1, truncToInt(w / ratio));
    QImage picture(w, h, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.drawImage(w - columns, 0,
        displayedImage.scaled(columns, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.fillRect(0, 0, truncToInt(w * (1.0f - 1.0f / ratio)), h,
        colorScales->inactiveColor(colorScaleIndex));
    painter.end();
    displayedImage = picture;
}

void SingleES_TransducerRuntimeWidget::previewPixelOffset(int newOffset)
{
    if (displayedImage.isNull())
        return;
    const int w = displayedImage.width();
    const int h = displayedImage.height();
    // A shift of more than the picture fills all of it; bounded so that a
    // huge offset cannot overflow when negated.
    const int dy = qBound(-h, truncToInt(double(h) * (newOffset - pixelOffset) / canvasHeight), h);
    // Example: with the picture as high as the canvas, moving the offset from 0 to 15 gives dy =
    // 15. The copy starts 15 rows above the picture, so the content moves down and the top 15 rows
    // are filled. A negative dy moves it up and fills at the bottom.
    QImage picture = displayedImage.copy(QRect(0, -dy, w, h));
    const QColor inactive = colorScales->inactiveColor(colorScaleIndex);
    QPainter painter(&picture);
    if (dy >= 1)
        painter.fillRect(0, 0, w, dy, inactive);
    else if (dy < 0)
        painter.fillRect(0, h + dy, w, -dy, inactive);
    painter.end();
    displayedImage = picture;
}

void SingleES_TransducerRuntimeWidget::paintEvent(QPaintEvent *event)
{
    // With a frame the echogram goes into the contents, so that the frame
    // stays visible round it.
    const bool framed = frameShape() != QFrame::NoFrame;
    QImage picture;
    QPainter painter;
    if (framed) {
        picture = QImage(size(), QImage::Format_RGB32);
        painter.begin(&picture);
    } else {
        painter.begin(this);
        // Limiting to the exposed area keeps partial updates cheap.
        painter.setClipRect(event->rect());
    }
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    // Drawn in this order: picture, depth marks, time marks and alarm line, so the alarm line is
    // on top.
    painter.drawImage(0, 0, displayedImage);
    if (depthMarksShown)
        depthMarks->drawMarkLines(&painter);
    if (timeMarksShown)
        timeMarks->showTimeMarks(&painter);
    if (alarmLineShown) {
        painter.setPen(QPen(Qt::red, 2));
        painter.drawLine(0, alarmLineY, width(), alarmLineY);
    }
    painter.end();
    if (framed) {
        QPainter framePainter(this);
        framePainter.drawImage(contentsRect(), picture);
        framePainter.end();
        // The frame is painted last, around the scaled picture.
        QFrame::paintEvent(event);
    }
}

void SingleES_TransducerRuntimeWidget::resizeEvent(QResizeEvent *event)
{
    AbstractEchogramDrawingWidget::resizeEvent(event);
    updateOpaquePainting();
    // The renderer gets the new size through a queued signal.
    emit sizeChanged(event->size());
    // The border width follows the same combined scale as the fonts.
    setLineWidth(
        truncToInt(getRuntimePreviewScaleMin() * CustomLayout::getScaleMin() * borderWidth));
    updateAlarmLine();
    timeMarks->resizeTimeMarks(width(), height());
    // Only the lowest echogram of a page carries the time scale. The parent's
    // own rectangle is the measure: its geometry lies in its own parent's
    // coordinates.
    const QWidget *page = parentWidget();
    timeMarksShown = !page || geometry().bottom() == page->rect().bottom();
    timeMarks->setLabelsVisible(timeMarksShown);
    depthMarksShown = true;
    depthMarks->setLabelsVisible(true);
    depthMarks->resizeDepthMarks();
    updateLabelFonts();
}

void SingleES_TransducerRuntimeWidget::showEvent(QShowEvent *event)
{
    AbstractEchogramDrawingWidget::showEvent(event);
    updateLabelFonts();
    // The only request that passes false; every settings change resets the count.
    requestFullRender(false);
    if (ownsUnitButton)
        moveUnitButtonToInfoLabel();
    // The old picture, stretched, until the new one arrives.
    displayedImage = displayedImage.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    updateOpaquePainting();
}

void SingleES_TransducerRuntimeWidget::mousePressEvent(QMouseEvent *event)
{
    // Restarted by every press; a release within 1.5 s stops it.
    brightnessTimer->start();
    emit echogramPressed(m_channel);
    // The page under the echogram handles the press as well.
    event->ignore();
}

void SingleES_TransducerRuntimeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    brightnessTimer->stop();
}

void SingleES_TransducerRuntimeWidget::increaseBrightnessLevel()
{
    // Only a window that is a BaseScreen can raise the brightness; anything else is ignored.
    if (auto *screen = qobject_cast<BaseScreen *>(window()))
        screen->raiseBrightnessToAlarmLevel();
}
