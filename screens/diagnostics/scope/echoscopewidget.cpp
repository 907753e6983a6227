/*
 * Draws an oscilloscope view of the echo lines that arrive per channel, and the column of setting
 * buttons beside it. setDataBuffer and setFilteredDataBuffer keep the current channel's raw and
 * filtered samples apart from the other channel's. For the current channel they also read the line
 * header and line text, and from those derive the depth, the TVG curve and the best echo.
 * scheduleImageUpdate renders the whole picture into m_image through updateImage and paintScope,
 * at most once per redraw interval, and paintEvent only copies that image. The Y range is held in
 * counts; the wheel or the automatic range changes it, and it is saved to the local settings.
 * Traces must be drawn before the read-outs, because drawTraceSegments leaves the peak position
 * that drawReadOuts marks and records.
 */
#include "screens/diagnostics/scope/echoscopewidget.h"

#include "datamodel/echoscopesetup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/esunitconverter.h"
#include "datamodel/rangevaluefromenumcalculator.h"
#include "datamodel/snrcalibrationsetup.h"
#include "echogram/eshistorypoint.h"
#include "echogram/tvgfunctions.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/diagnostics/oneshotcommand.h"
#include "widgets/extendedruntimescreenbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

// Style given to every button made by addButton, once at creation.
const QString buttonStyleSheet = QStringLiteral(
    "QPushButton{background-color:rgba(70, 70, 70, 150);border-width: 1px;border-style: "
    "solid;border-radius: 4px;text-align:bottom;}QPushButton:!pressed{background-color: "
    "transparent;border-width: 0px;border-color: rgb(68, 68, 68);}QPushButton:WindowsHover{"
    "background-color: rgba(130, 130, 130, 120);}QPushButton:default{background-color: "
    "rgba(50, 50, 255, 60);}QLabel{background-color: rgb(63, 63, 63);border: 1px solid rgb(68, "
    "68, 68);}/*selector=*=s*//*theme1:color*//*selector=*=s*//*theme1:border-color*/");

const QColor background(248, 248, 248);
// Translucent red laid over the areas shut out of the bottom search: below the noise line, before
// the starting index and past the maximum depth.
const QColor excluded(255, 0, 0, 30);
const QColor panelColour(245, 245, 255);
const QColor green(0, 200, 0);
const QColor amber(220, 180, 0);
// Shown in the parameter panel until a header of the current channel arrives; resetParameterTexts
// puts it back on each show.
const QString noValue = QStringLiteral("-/-");

// While the redraw timer runs, further render requests are dropped; its timeout renders once more,
// so the newest data shows at most this many milliseconds late.
constexpr int redrawIntervalMs = 20;
// Each wheel turn restarts this timer, so the range is saved once, a second after the last turn.
constexpr int rangeSaveDelayMs = 1000;
constexpr int maximumTicks = 10;
constexpr double maximumScopeRangeMv = 10000.0;
// Byte offsets of the 16-bit little-endian fields of a line header, read through headerValue.
constexpr int headerCodeOffset = 10;
constexpr int headerPulseWidthOffset = 12;
constexpr int headerStartingPositionOffset = 18;
constexpr int headerSampleCountOffset = 20;
constexpr int headerResolutionOffset = 22;
constexpr int headerSpeedOffset = 24;
// A header code above this selects the second transducer setup, and the code modulo frequencyCodes
// goes to frequencyInKhz; for example, code 1003 gives setup 2 and frequency code 3, and code 7
// gives setup 1 and code 7.
constexpr int secondChannelCode = 999;
constexpr int frequencyCodes = 1000;
constexpr int metreList = 0;
constexpr int fontPixelSize = 15;
constexpr int fullRangeMetres = 25;
// At fullRangeMetres or more, the whole line of maximumSampleCount samples is spread over the
// width; below that, range times 100 samples are shown, so 12.5 m shows 1250.
constexpr int maximumSampleCount = 2500;
constexpr int penWidth = 2;
constexpr int tvgPenWidth = 4;
constexpr int peakPointWidth = 5;
// Read-out row k has its baseline at k times this pitch, so rows 1 to 5 sit at 30 to 150 pixels.
constexpr int readOutPitch = 30;

// Values of a received line text can be anything a double holds; the
// integer parts taken of them stop at the ends of the target type, and no
// number at all counts as 0.
template <typename Integer> Integer saturated(double value)
{
    // NaN is tested first because every comparison with it is false and the final cast would be
    // undefined.
    if (std::isnan(value))
        return 0;
    // Examples: saturated<quint16>(-3.0) gives 0, saturated<int>(3e10) gives the int maximum, and
    // 2.9 truncates to 2.
    if (value <= double(std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    if (value >= double(std::numeric_limits<Integer>::max()))
        return std::numeric_limits<Integer>::max();
    return Integer(value);
}

// Doubles beyond the float range become infinity of their sign instead of an undefined conversion;
// a NaN stays a NaN.
float narrowed(double value)
{
    const double largest = double(std::numeric_limits<float>::max());
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    return float(value);
}

quint16 headerValue(const QByteArray &header, int offset)
{
    // Reads two bytes at offset with no bound check; parseDataHeader is reached only after
    // setDataBuffer has checked the buffer against headerBytes.
    return qFromLittleEndian<quint16>(header.constData() + offset);
}

// The samples end the buffer: a short line is padded in front with zeros to
// the 2500 samples that the plot spreads over its width.
QByteArray paddedSamples(QByteArray samples, int bytes)
{
    // Longer buffers are left whole; a shorter one gets (bytes - size) zeros in front, so its last
    // sample still lands at the right end of the trace.
    if (samples.size() < bytes)
        samples.prepend(QByteArray(bytes - samples.size(), '\0'));
    return samples;
}

QPen tracePen(const QColor &colour)
{
    return QPen(colour, penWidth, Qt::SolidLine);
}

QPen axisPen()
{
    return tracePen(Qt::black);
}

QPen ratingPen(bool red, bool amberBand)
{
    // Red wins over amber; callers pass "worse than decent" as red and "worse than good" as amber,
    // otherwise the pen is green.
    if (red)
        return tracePen(Qt::red);
    return tracePen(amberBand ? amber : green);
}

// Baseline of the k-th read-out line, from 1.
int readOutRow(int k)
{
    return k * readOutPitch;
}

// The 16-bit little-endian sample i, read in place; 0 outside the buffer.
quint16 sampleAt(const QByteArray &samples, int i)
{
    // The bound test is taken in 64 bits so that 2 * i cannot overflow; an odd trailing byte is
    // never read as a sample.
    if (i < 0 || 2 * qint64(i) + 1 >= samples.size())
        return 0;
    return qFromLittleEndian<quint16>(samples.constData() + 2 * i);
}

QString transducerGroupName(int ch)
{
    // Channel 0 gives "TransducerSetup1" and channel 1 gives "TransducerSetup2", the group names
    // used to look up property infos.
    return QStringLiteral("TransducerSetup") + QString::number(ch + 1);
}

ESSetup *sharedSetup()
{
    // These accessors go back to the data singleton on every call rather than keeping a pointer in
    // the widget.
    return ESDataClass::instance()->getSetup();
}

ESOtherLocalSettings *otherLocalSettings()
{
    return ESDataClass::instance()->getLocalSetup()->OtherLocalSettings();
}

ESTestScreenSetup *testScreenSetup()
{
    return sharedSetup()->TestScreenSetup();
}

} // namespace

EchoScopeWidget::EchoScopeWidget(QWidget *parent)
    : QWidget(parent), m_redrawTimer(this), m_rangeSaveTimer(this)
{
    // The timers are set up before anything can call scheduleImageUpdate, which tests
    // m_redrawTimer.
    m_redrawTimer.setObjectName(QStringLiteral("redrawTimer"));
    m_redrawTimer.setInterval(redrawIntervalMs);
    m_redrawTimer.setSingleShot(true);
    connect(&m_redrawTimer, &QTimer::timeout, this, &EchoScopeWidget::updateImage);

    // The saved millivolt range is turned back into counts; see setRequestedRangeCounts for the
    // tolerance that keeps it from creeping down.
    setRequestedRangeCounts(otherLocalSettings()->ScopeRangeY() / double(mvPerCount));
    m_yAxisScale.setMaxTicks(maximumTicks);

    m_rangeSaveTimer.setObjectName(QStringLiteral("rangeSaveTimer"));
    m_rangeSaveTimer.setInterval(rangeSaveDelayMs);
    m_rangeSaveTimer.setSingleShot(true);
    connect(&m_rangeSaveTimer, &QTimer::timeout, this, &EchoScopeWidget::saveRange);

    // The parameter panel starts with the "-/-" texts and a sampling resolution of 0.
    resetParameterTexts();

    channelButton = addButton(QStringLiteral("channelButton"), QStringLiteral("Channel"),
        QStringLiteral("1"), true, &EchoScopeWidget::changeChannelClicked);
    setDefaultButton = addButton(QStringLiteral("setDefaultButton"),
        QStringLiteral("Set Default\nSensor Settings"), QString(), true, nullptr);
    gainButton = addButton(
        QStringLiteral("gainButton"), QStringLiteral("Gain"), QStringLiteral("-"), false, nullptr);
    powerButton = addButton(
        QStringLiteral("powerButton"), QStringLiteral("Power"), QStringLiteral("-"), true, nullptr);
    depthRangeButton = addButton(QStringLiteral("depthRangeButton"), QStringLiteral("Depth Range"),
        QStringLiteral("-"), false, nullptr);
    pulseWidthButton = addButton(QStringLiteral("pulseWidthButton"), QStringLiteral("Pulse Width"),
        QStringLiteral("-"), true, nullptr);
    blankingDistanceButton = addButton(QStringLiteral("blankingDistanceButton"),
        QStringLiteral("Blanking Distance"), QStringLiteral("-"), true, nullptr);
    autoSignalRangeButton
        = addButton(QStringLiteral("autoSignalRangeButton"), QStringLiteral("Auto Signal Range"),
            QStringLiteral("off"), true, &EchoScopeWidget::toggleAutoSignalRange);
    otherChannelButton
        = addButton(QStringLiteral("otherChannelButton"), QStringLiteral("Other Channel"),
            QStringLiteral("Hide"), true, &EchoScopeWidget::showOtherChButtonClicked);
    // Built as Both, so that the first step of the cycle makes it Raw.
    m_dataType = Both;
    dataTypeButton = addButton(QStringLiteral("dataTypeButton"), QStringLiteral("Data Type"),
        QStringLiteral("Both"), true, &EchoScopeWidget::changeDataTypeClicked);
    // Moves the type from Both to Raw and sets the button face; its redraw request does nothing
    // yet, because the widget is not visible.
    changeDataTypeClicked();
    showOptionsButton
        = addButton(QStringLiteral("showOptionsButton"), QStringLiteral("Show Options"),
            QStringLiteral("Display"), true, &EchoScopeWidget::changeShownOptions);
    receiveDataButton
        = addButton(QStringLiteral("receiveDataButton"), QStringLiteral("Receive Data"),
            QStringLiteral("Receive"), true, &EchoScopeWidget::toggleReceiveData);
    signalRangeButton = addButton(QStringLiteral("signalRangeButton"),
        QStringLiteral("Signal Range"), QString(), true, nullptr);
    // Must run after signalRangeButton exists, since updateYAxis writes the displayed range onto
    // it.
    updateYAxis();
    lowFreqSnrButton = addButton(QStringLiteral("lowFreqSnrButton"), QStringLiteral("Low Freq SNR"),
        QStringLiteral("-"), true, nullptr);
    highFreqSnrButton = addButton(QStringLiteral("highFreqSnrButton"),
        QStringLiteral("High Freq SNR"), QStringLiteral("-"), true, nullptr);
    calibrateSnrButton = addButton(QStringLiteral("calibrateSnrButton"),
        QStringLiteral("Calibrate SNR"), QString(), true, &EchoScopeWidget::calibrateSnrClicked);
    // The SNR buttons stay hidden until changeShownOptions reaches its SNR step.
    lowFreqSnrButton->hide();
    highFreqSnrButton->hide();
    calibrateSnrButton->hide();

    transducerGroup
        = { depthRangeButton, gainButton, powerButton, pulseWidthButton, blankingDistanceButton };
    snrGroup = { calibrateSnrButton, lowFreqSnrButton, highFreqSnrButton };
    displayGroup = { signalRangeButton, autoSignalRangeButton, otherChannelButton, dataTypeButton,
        receiveDataButton };
    // Only the display group stays visible at start, matching the "Display" face of the options
    // button.
    setGroupVisible(transducerGroup, false);

    // Channel changes that come through the test screen setup switch the scope in the same way as
    // the Channel button.
    connect(testScreenSetup(), &ESTestScreenSetup::SensorChannelNumberChanged, this,
        &EchoScopeWidget::setChannel);
    // The frequency signals of both channels are connected; updateSnrButtons ignores those of the
    // channel not shown.
    for (int ch = 0; ch < 2; ++ch) {
        EsTransducerSetup *setup = transducerSetup(ch);
        auto snrButtons = [this, ch] { updateSnrButtons(ch); };
        connect(setup, &EsTransducerSetup::SensorFrequencyChanged, this, snrButtons);
        connect(setup, &EsTransducerSetup::SensorFrequencyLowChanged, this, snrButtons);
        connect(setup, &EsTransducerSetup::SensorFrequencyHighChanged, this, snrButtons);
    }
    connect(sharedSetup()->SetupSetup()->OptionsSetup(), &ESOptionsSetup::AutoFunctionsChanged,
        this, &EchoScopeWidget::autoFunctionsChangedSlot);
}

int EchoScopeWidget::maximumRangeCounts()
{
    // The upper limit in counts is taken in float, the same precision saveRange uses when it turns
    // counts back into millivolts.
    return int(float(maximumScopeRangeMv) / mvPerCount);
}

ExtendedRuntimeScreenButton *EchoScopeWidget::addButton(const QString &objectName,
    const QString &name, const QString &value, bool single, void (EchoScopeWidget::*action)())
{
    // A zero size: layoutControls sets each button's real size and scale later.
    auto *button = new ExtendedRuntimeScreenButton(QSize(0, 0), this);
    button->setObjectName(objectName);
    button->setName(name);
    button->setValue(value);
    button->setSingleButtonMode(single);
    button->setStyleSheet(buttonStyleSheet);
    button->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Buttons built with a null action have no handler here and act only through the property
    // infos bound in updateConnectionsToTransducerSettings.
    if (action)
        connect(button, &ExtendedRuntimeScreenButton::buttonReleased, this, action);
    return button;
}

EsTransducerSetup *EchoScopeWidget::transducerSetup(int ch) const
{
    ESTransducerSelectSetup *select = sharedSetup()->SetupSetup()->TransducerSelectSetup();
    // Any channel other than 1 gives the first transducer setup.
    return ch == 1 ? select->TransducerSetup2() : select->TransducerSetup1();
}

void EchoScopeWidget::setDataBuffer(QByteArray dataBuffer, QString info, int channel)
{
    // Lines that arrive while hidden or paused are dropped whole, not queued.
    if (!isVisible() || m_paused)
        return;
    // Without a whole header there is nothing to tell what the samples are.
    if (dataBuffer.size() < headerBytes)
        return;
    // Only the current channel's header and line text are used; a line from the other channel
    // keeps only its samples.
    const bool current = channel == m_channel;
    parseDataHeader(dataBuffer, current);
    // When the buffer is shorter than header plus trailer, the length is clamped to 0 and the
    // samples are instead everything after the header, trailer bytes included.
    const int sampleLength = qMax(0, dataBuffer.size() - headerBytes - trailerBytes);
    QByteArray samples = dataBuffer.size() >= headerBytes + trailerBytes
        ? dataBuffer.mid(headerBytes, sampleLength)
        : dataBuffer.mid(headerBytes);
    samples = paddedSamples(std::move(samples), sampleBytes);
    if (!current) {
        m_otherRawSamples = samples;
        if (m_showOtherChannel)
            scheduleImageUpdate();
        return;
    }
    m_rawSamples = samples;
    takeLineValues(info);
    // The automatic range acts only once the peak history holds m_peakHistoryLength peaks;
    // drawReadOuts fills that history once per rendered raw frame, not per received line.
    if (m_autoSignalRange && m_peakHistory.size() == m_peakHistoryLength)
        adjustAutoSignalRange();
    updateLineDerivedValues();
    scheduleImageUpdate();
}

void EchoScopeWidget::setFilteredDataBuffer(QByteArray dataBuffer, QString info, int channel)
{
    Q_UNUSED(info)
    if (!isVisible() || m_paused)
        return;
    // A filtered buffer has no header or trailer: the whole buffer is samples.
    dataBuffer = paddedSamples(std::move(dataBuffer), sampleBytes);
    if (channel == m_channel) {
        m_filteredSamples = dataBuffer;
    } else {
        m_otherFilteredSamples = dataBuffer;
        // An other-channel filtered line triggers a redraw only when it is on screen; in Both mode
        // the other channel is always hidden, so that leaves Filtered mode.
        if (!(m_dataType == Filtered && m_showOtherChannel))
            return;
    }
    scheduleImageUpdate();
}

void EchoScopeWidget::takeLineValues(const QString &info)
{
    // A fresh record per line: a field that does not parse leaves its value
    // at 0 instead of the previous line's.
    ESHistoryPoint record;
    QString text = info;
    record.deserialize(text);
    const GeneralHistoryDataPoint *data = record.generalData();
    m_line.calculatedNoiseLevel = data->CalculatedNoiseLevel();
    m_line.testNoiseLevel = data->TestNoiseLevel();
    m_line.bestSnr = narrowed(data->BestSnr());
    m_line.minSnr = narrowed(data->MinSnr());
    m_line.snrPowCorrection = narrowed(data->SnrPowCorrection());
    m_line.noiseRmsForSnr = narrowed(data->NoiseRmsForSnr());
    m_line.calculatedStartingIndex = data->CalculatedStartingIndex();
    m_line.bottomIndex = data->BottomIndex();
    m_line.bottomDetectionWindowWidth = data->BottomDetectionWindowWidth();
    m_line.bestIndex = data->BestIndex();
    m_bestRms = data->BestRms();
    // Depth is bottomIndex times the sampling resolution over 100, never negative; index 800 at
    // resolution 5 gives 40.
    m_line.depth
        = narrowed(qMax(0.0, double(m_line.bottomIndex) * double(m_samplingResolution) / 100.0));
}

void EchoScopeWidget::updateLineDerivedValues()
{
    EsTransducerSetup *setup = transducerSetup(m_channel);
    const float gainFactor = float(sensorGainFactor(unsigned(setup->SensorGain())));
    const float spreading = narrowed(setup->TvgValue());
    const uint frequency = uint(setup->SensorFrequency());
    const float range
        = RangeValueFromEnumCalculator::instance()->rangeValueInMeters(setup->Range(), metreList);
    // The curve has m_tvgCurvePoints values for the current range, taken from the threshold minSnr
    // minus snrPowCorrection and the noise RMS of the line.
    m_tvgCurve = calculateTvgCurve(m_tvgCurvePoints, range, m_line.minSnr - m_line.snrPowCorrection,
        m_line.noiseRmsForSnr, 1.0f, gainFactor, spreading, frequency);

    const float centimetresPerSample = float(m_samplingResolution * 25);
    // Works out to bestIndex times resolution over 100, the same scale as the depth; index 1000 at
    // resolution 4 gives 40.
    const float bestRange = float(m_line.bestIndex) * centimetresPerSample / 2500.0f;
    const quint32 bestRms = removeTvgFromSample(
        saturated<quint32>(m_bestRms), bestRange, spreading, frequency, gainFactor);
    m_line.bestRmsWithoutTvg = saturated<int>(double(bestRms));

    // Without a sampling resolution no depth has a sample index.
    if (m_samplingResolution != 0) {
        const double maxDepth = sharedSetup()->DiagnosticsSetup()->BottomDetectionMaxDepthTest();
        // maxDepth / (resolution * 25) * 2500 equals maxDepth * 100 / resolution; 30 at resolution
        // 5 gives index 600. With resolution 0, the previous index is kept.
        m_maxDepthIndex = saturated<int>(maxDepth / double(m_samplingResolution * 25) * 2500.0);
    }
}

void EchoScopeWidget::parseDataHeader(const QByteArray &header, bool current)
{
    // Lines of the other channel leave the panel texts and sampling resolution as they are.
    if (!current)
        return;
    const int code = headerValue(header, headerCodeOffset);
    EsTransducerSetup *setup = transducerSetup(code > secondChannelCode ? 1 : 0);
    // Gain and power come from the transducer setup the code selects, not from the header; the
    // gain is shown one higher than CombinedGain.
    m_panel.gain = QString::number(setup->CombinedGain() + 1);
    m_panel.power = QString::number(setup->PowerPercentage());
    m_panel.frequency = QString::number(frequencyInKhz(unsigned(code % frequencyCodes)));
    m_panel.pulseWidth = QString::number(headerValue(header, headerPulseWidthOffset));
    m_panel.startingPosition = QString::number(headerValue(header, headerStartingPositionOffset));
    m_panel.numberOfSamples = QString::number(headerValue(header, headerSampleCountOffset));
    m_panel.ultrasonicSpeed = QString::number(headerValue(header, headerSpeedOffset));
    m_samplingResolution = headerValue(header, headerResolutionOffset);
    m_panel.samplingResolution = QString::number(m_samplingResolution);
}

void EchoScopeWidget::resetParameterTexts()
{
    m_panel.frequency = noValue;
    m_panel.pulseWidth = noValue;
    m_panel.power = noValue;
    m_panel.gain = noValue;
    m_panel.startingPosition = noValue;
    m_panel.numberOfSamples = noValue;
    m_panel.samplingResolution = noValue;
    m_panel.ultrasonicSpeed = noValue;
    // A zero resolution stops updateLineDerivedValues from recomputing the maximum-depth index
    // until a header arrives.
    m_samplingResolution = 0;
}

// A requested range is at least one count (the plot divides by it) and at
// most the counts of the setting's upper limit. The range the scope saves is
// its counts times mvPerCount in single precision, which can land just below
// the exact product; a hundredth of a count of tolerance reads it back as
// the same counts, so a saved or switched range never creeps down.
void EchoScopeWidget::setRequestedRangeCounts(double counts)
{
    constexpr double savedRangeTolerance = 0.01;
    // Example: a saved range that reads back as 9.995 counts becomes 10.005 and truncates to 10;
    // the result always lies between 1 and maximumRangeCounts().
    m_yRangeCounts = qBound(1, saturated<int>(counts + savedRangeTolerance), maximumRangeCounts());
}

// The scale rounds the requested top up to a nice value. m_displayedRangeCounts, kept at least 1,
// is then the divisor of every Y mapping, so the plot top matches the labelled top.
void EchoScopeWidget::updateYAxis()
{
    m_yAxisScale.setMinMax(0.0f, float(m_yRangeCounts) * mvPerCount);
    const float niceMax = m_yAxisScale.niceMax();
    m_displayedRangeCounts = qMax(1, saturated<int>(double(niceMax / mvPerCount)));
    signalRangeButton->setValue(
        QString::number(double(niceMax), 'f', m_yAxisScale.decimals()) + QStringLiteral(" mV"));
    scheduleImageUpdate();
}

void EchoScopeWidget::setDisplayed_Y_range(double displayed_Y_range)
{
    // Nothing is saved here; the second redraw request returns at once, because updateYAxis has
    // already started the redraw timer.
    setRequestedRangeCounts(displayed_Y_range / double(mvPerCount));
    updateYAxis();
    scheduleImageUpdate();
}

void EchoScopeWidget::wheelEvent(QWheelEvent *event)
{
    // In 64 bits: a tenth per step of 120 on a range of up to 129366 counts.
    const qint64 counts = m_yRangeCounts;
    // Example: at 1000 counts one notch up (+120) gives 1100 and one notch down gives 900; the
    // lower bound is smallestWheelRange, not 1.
    const qint64 changed = counts + counts * qint64(event->angleDelta().y()) / 1200;
    m_yRangeCounts = int(qBound<qint64>(smallestWheelRange, changed, maximumRangeCounts()));
    updateYAxis();
    event->accept();
    m_rangeSaveTimer.start();
    scheduleImageUpdate();
}

void EchoScopeWidget::saveRange()
{
    // Counts times mvPerCount in float, the product that setRequestedRangeCounts reads back within
    // its tolerance.
    storeScopeRange(double(float(m_yRangeCounts) * mvPerCount));
}

// The scope's own range setting is written directly, without the checks and
// the sending of the presentation layer; its setter announces the change.
void EchoScopeWidget::storeScopeRange(double millivolts)
{
    // m_yRangeCounts is left unchanged here; the widget's own range moves only through wheelEvent
    // or setDisplayed_Y_range.
    otherLocalSettings()->setScopeRangeY(millivolts);
}

void EchoScopeWidget::adjustAutoSignalRange()
{
    qint64 sum = 0;
    int minimum = std::numeric_limits<int>::max();
    int maximum = std::numeric_limits<int>::min();
    for (int peak : qAsConst(m_peakHistory)) {
        sum += peak;
        minimum = qMin(minimum, peak);
        maximum = qMax(maximum, peak);
    }
    // A trimmed mean that drops one lowest and one highest peak. Example with five peaks 100, 120,
    // 110, 300, 90: (720 - 90 - 300) / 3 = 110. The history length must exceed 2.
    const qint64 mean = (sum - minimum - maximum) / (m_peakHistoryLength - 2);
    if (mean == 0)
        return;
    // The range is left alone while the mean lies between half and 90 % of it; otherwise 1.2 times
    // the mean is stored. Example: mean 110 at 400 counts is below 200, so 132 counts' worth of
    // millivolts is stored.
    if (double(mean) > 0.9 * m_yRangeCounts || double(mean) < 0.5 * m_yRangeCounts)
        storeScopeRange(double(mean) * double(mvPerCount) * 1.2);
}

void EchoScopeWidget::setChannel(int ch)
{
    // The data model has two channels; a number from the junction box that
    // names neither would bind a transducer setup that does not exist.
    if (ch != 0 && ch != 1)
        return;
    if (ch == m_channel)
        return;
    m_channel = ch;
    updateConnectionsToTransducerSettings();
    channelButton->setValue(QString::number(ch + 1));
    // The samples last received for the new channel become current at once, and the old channel's
    // samples become the other channel's.
    m_rawSamples.swap(m_otherRawSamples);
    m_filteredSamples.swap(m_otherFilteredSamples);
    // The range in use is stored on every switch.
    saveRange();
    scheduleImageUpdate();
}

void EchoScopeWidget::changeChannelClicked()
{
    setChannel((m_channel + 1) % 2);
}

void EchoScopeWidget::changeDataTypeClicked()
{
    // Cycles Raw, Filtered, Both and back to Raw.
    switch (m_dataType) {
    case Raw:
        m_dataType = Filtered;
        dataTypeButton->setValue(QStringLiteral("Filtered"));
        break;
    case Filtered:
        m_dataType = Both;
        dataTypeButton->setValue(QStringLiteral("Both"));
        // Both has no other-channel trace, so entering it switches the other channel off and sets
        // its button face.
        if (m_showOtherChannel)
            showOtherChButtonClicked();
        break;
    default:
        m_dataType = Raw;
        dataTypeButton->setValue(QStringLiteral("Raw"));
        break;
    }
    scheduleImageUpdate();
}

void EchoScopeWidget::showOtherChButtonClicked()
{
    // In Both mode the button can only switch the other channel off; it does nothing when the
    // trace is already off.
    if (m_dataType == Both) {
        if (!m_showOtherChannel)
            return;
        m_showOtherChannel = false;
    } else {
        m_showOtherChannel = !m_showOtherChannel;
    }
    otherChannelButton->setValue(
        m_showOtherChannel ? QStringLiteral("Show") : QStringLiteral("Hide"));
    scheduleImageUpdate();
}

void EchoScopeWidget::toggleReceiveData()
{
    // While paused, setDataBuffer and setFilteredDataBuffer drop every line, so the picture stays
    // frozen.
    m_paused = !m_paused;
    receiveDataButton->setValue(m_paused ? QStringLiteral("Pause") : QStringLiteral("Receive"));
}

void EchoScopeWidget::toggleAutoSignalRange()
{
    m_autoSignalRange = !m_autoSignalRange;
    autoSignalRangeButton->setValue(
        m_autoSignalRange ? QStringLiteral("ON") : QStringLiteral("off"));
}

void EchoScopeWidget::setGroupVisible(
    const QVector<ExtendedRuntimeScreenButton *> &group, bool visible)
{
    for (ExtendedRuntimeScreenButton *button : group)
        button->setVisible(visible);
}

void EchoScopeWidget::changeShownOptions()
{
    // Every group is hidden first so that at most one group shows. The cycle runs Transducer, SNR,
    // Display, None and back to Transducer.
    setGroupVisible(transducerGroup, false);
    setGroupVisible(snrGroup, false);
    setGroupVisible(displayGroup, false);
    switch (m_optionsMode) {
    case TransducerOptions:
        m_optionsMode = SnrOptions;
        showOptionsButton->setValue(QStringLiteral("SNR"));
        setGroupVisible(snrGroup, true);
        if (!m_twoFrequencies)
            highFreqSnrButton->hide();
        break;
    case SnrOptions:
        m_optionsMode = DisplayOptions;
        showOptionsButton->setValue(QStringLiteral("Display"));
        setGroupVisible(displayGroup, true);
        break;
    case DisplayOptions:
        m_optionsMode = NoOptions;
        showOptionsButton->setValue(QStringLiteral("None"));
        break;
    default:
        m_optionsMode = TransducerOptions;
        showOptionsButton->setValue(QStringLiteral("Transducer"));
        setGroupVisible(transducerGroup, true);
        break;
    }
}

void EchoScopeWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->localPos().toPoint();
    const int w = width();
    const int h = height();
    const int bw = gainButton->width();
    // A press in the upper half, between half the width less one button and the button column,
    // toggles the parameter panel; a press elsewhere left of the column toggles the grid; a press
    // in the column does neither.
    if (position.y() < h / 2 && position.x() > w / 2 - bw && position.x() < w - bw) {
        m_panelVisible = !m_panelVisible;
        scheduleImageUpdate();
    } else if (position.x() < w - bw) {
        m_gridVisible = !m_gridVisible;
        scheduleImageUpdate();
    }
    event->accept();
}

void EchoScopeWidget::showEvent(QShowEvent *event)
{
    // The buttons are bound before the first picture, and the panel texts go back to "-/-" until a
    // header arrives.
    updateConnectionsToTransducerSettings();
    emit scopeDisplayed(true);
    resetParameterTexts();
    testScreenSetup()->setScopeScreenOpen(1);
    // Renders directly instead of through scheduleImageUpdate, so the first picture does not wait
    // on the redraw timer.
    updateImage();
    QWidget::showEvent(event);
}

void EchoScopeWidget::hideEvent(QHideEvent *event)
{
    emit scopeDisplayed(false);
    // Hiding also emits goBack, besides marking the scope screen closed in the test screen setup.
    emit goBack();
    testScreenSetup()->setScopeScreenOpen(0);
    QWidget::hideEvent(event);
}

void EchoScopeWidget::layoutControls()
{
    const int w = width();
    const int h = height();
    m_image = QImage(w, h, QImage::Format_RGB32);
    m_image.fill(background);
    // On the 800 x 480 base: bw 133, the column at x 666, pitch 52 and bh 49.
    const int bw = w / 6;
    const int colX = 5 * w / 6;
    const int pitch = 2 * (h / 18);
    const int bh = pitch - 3;
    const QSize buttonSize(bw, bh);
    const QList<ExtendedRuntimeScreenButton *> buttons
        = findChildren<ExtendedRuntimeScreenButton *>(QString(), Qt::FindDirectChildrenOnly);
    // The buttons scale their faces from the size they have, so a second
    // layout scales from the first one's size rather than from the design.
    for (ExtendedRuntimeScreenButton *button : buttons) {
        // The first layout scales from the design size; later layouts scale by the ratio to
        // m_scaledButtonSize. A zero width or height is neither scaled to nor recorded, which
        // keeps the ratios free of a division by zero.
        if (m_scaledButtonSize.isEmpty()) {
            button->scaleToSize(buttonSize);
        } else if (m_scaledButtonSize != buttonSize && bw > 0 && bh > 0) {
            button->scaleChildren(float(bw) / float(m_scaledButtonSize.width()),
                float(bh) / float(m_scaledButtonSize.height()));
        }
        QFont nameFont = button->nameFont();
        nameFont.setPixelSize(15);
        button->setNameFont(nameFont);
    }
    if (bw > 0 && bh > 0)
        m_scaledButtonSize = buttonSize;

    channelButton->setGeometry(colX - 2 * bw - 2, 0, bw, bh);
    setDefaultButton->setGeometry(colX - bw - 1, 0, bw, bh);
    showOptionsButton->setGeometry(colX, 0, bw, bh);
    QFont valueFont = showOptionsButton->valueFont();
    valueFont.setPixelSize(22);
    showOptionsButton->setValueFont(valueFont);
    for (const QVector<ExtendedRuntimeScreenButton *> *group :
        { &transducerGroup, &snrGroup, &displayGroup }) {
        for (int k = 1; k <= group->size(); ++k)
            group->at(k - 1)->setGeometry(colX, k * (pitch - 2), bw, bh);
    }
    QFont calibrateFont = calibrateSnrButton->nameFont();
    calibrateFont.setPixelSize(18);
    calibrateSnrButton->setNameFont(calibrateFont);
}

void EchoScopeWidget::scheduleImageUpdate()
{
    // The first request renders at once and starts the timer; requests while it runs are dropped,
    // and the timeout's updateImage covers them.
    if (m_redrawTimer.isActive() || !isVisible())
        return;
    updateImage();
    m_redrawTimer.start();
}

// Everything is drawn into a fresh image in integer geometry; paintEvent
// only copies it. Values from the junction box can be anything their types
// hold, so every product is taken in 64 bits and every coordinate is kept
// within a few picture sizes of the image, where the clipping of the painter
// removes it.
void EchoScopeWidget::updateImage()
{
    m_image = QImage(size(), QImage::Format_RGB32);
    // A zero-sized widget gives a null image, which is not painted.
    if (m_image.isNull())
        return;
    QPainter painter(&m_image);
    paintScope(painter);
    painter.end();
    // Also after a picture without a trace: the previous one may still show
    // the trace of the channel left.
    update();
}

void EchoScopeWidget::paintScope(QPainter &painter)
{
    // Geometry is recomputed each frame, so a resize needs no separate step.
    computeGeometry();
    painter.fillRect(rect(), background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);

    const int w = width();
    painter.setPen(axisPen());
    painter.drawLine(m_plotLeft, 0, m_plotLeft, m_plotH);
    painter.drawLine(m_plotLeft, m_plotH, w, m_plotH);
    QFont font = painter.font();
    font.setPixelSize(fontPixelSize);
    painter.setFont(font);

    EsTransducerSetup *setup = transducerSetup(m_channel);
    const float range
        = RangeValueFromEnumCalculator::instance()->rangeValueInMeters(setup->Range(), metreList);
    // The range decides how many samples fill the width; every X mapping divides by this count.
    m_displayedSampleCount = range >= float(fullRangeMetres)
        ? maximumSampleCount
        : qMax(0, saturated<int>(double(range) * 100.0));
    drawYAxis(painter);
    drawXAxis(labelRange(range), painter);
    drawParameterPanel(painter);

    // Without raw samples of the current channel, nothing past the axes and panel is drawn,
    // read-outs included.
    if (m_rawSamples.isEmpty())
        return;

    painter.save();
    if (m_line.bestIndex != 0 && m_line.bestRmsWithoutTvg != 0 && hasIndexMarks())
        drawBestEchoBar(
            painter, m_line.bestIndex, m_line.bestRmsWithoutTvg, 0, m_displayedSampleCount);
    // Peak tracking restarts each frame; with Y at the plot bottom, only a sample above zero
    // becomes the peak.
    m_peakIndex = 0;
    m_peakX = 0;
    m_peakY = m_plotH;
    const bool raw = m_dataType == Raw || m_dataType == Both;
    const bool filtered = m_dataType == Filtered || m_dataType == Both;
    if (raw)
        drawTrace(painter, m_rawSamples, 0, m_displayedSampleCount, tracePen(Qt::blue), true);
    if (filtered && !m_filteredSamples.isEmpty()) {
        drawTrace(
            painter, m_filteredSamples, 0, m_displayedSampleCount, tracePen(Qt::magenta), false);
        const quint16 thresholdDb
            = saturated<quint16>(double(m_line.minSnr) - double(m_line.snrPowCorrection));
        const quint16 level = quint16(qBound(0, filteredThresholdLevel(thresholdDb), 0xffff));
        const int y = sampleY(level);
        QPen threshold = tracePen(Qt::magenta);
        threshold.setStyle(Qt::DashLine);
        painter.setPen(threshold);
        painter.drawLine(m_plotLeft, y, m_plotW, y);
    }
    if (m_showOtherChannel) {
        // In Raw mode the other channel's raw trace is drawn, otherwise its filtered trace.
        const QByteArray &other = m_dataType == Raw ? m_otherRawSamples : m_otherFilteredSamples;
        if (!other.isEmpty())
            drawTrace(painter, other, 0, m_displayedSampleCount, tracePen(Qt::darkYellow), false);
    }
    if (raw) {
        QPen tvg = tracePen(Qt::cyan);
        tvg.setWidth(tvgPenWidth);
        // The TVG curve is drawn over its own point count, spread across the full plot width.
        drawTrace(painter, m_tvgCurve, 0, m_tvgCurve.size(), tvg, false);
    }
    painter.restore();

    const int softwareGain = qMax(1, setup->SoftwareGain());
    const qint64 noiseY = qint64(m_plotH)
        - (qint64(m_line.calculatedNoiseLevel) * m_plotH / m_displayedRangeCounts) / softwareGain;
    drawReadOuts(painter, onCanvas(noiseY), softwareGain);
}

void EchoScopeWidget::computeGeometry()
{
    // The plot keeps (d - 1) / d of the height and width, so the left margin plus the plot width
    // comes to about the widget width.
    m_plotH = height() * (heightDivisor - 1) / heightDivisor;
    m_plotW = width() * (widthDivisor - 1) / widthDivisor;
    m_plotLeft = width() / widthDivisor;
    m_bottomMargin = height() / heightDivisor;
}

// The read-outs, the peak marker, the noise and test noise lines, the
// excluded areas and the bottom lines, drawn over the traces.
void EchoScopeWidget::drawReadOuts(QPainter &painter, int noiseY, int softwareGain)
{
    const EchoScopeSetup *limits = sharedSetup()->ScopeSetup();
    const ESDiagnosticsSetup *diagnostics = sharedSetup()->DiagnosticsSetup();
    const int w = width();
    const int textX = m_plotLeft + 10;

    // Filtered samples are no signal amplitude, so only a raw trace has a
    // peak to read out, mark and keep for the automatic range.
    if (m_dataType != Filtered) {
        // m_peakIndex and the peak X and Y are left by the raw trace drawn just before in
        // paintScope.
        const int v = sampleAt(m_rawSamples, m_peakIndex);
        m_peakHistory.append(v);
        // Only the newest m_peakHistoryLength peaks are kept for adjustAutoSignalRange.
        while (m_peakHistory.size() > m_peakHistoryLength)
            m_peakHistory.removeFirst();
        const float peak = float(v) * mvPerCount;
        painter.setPen(ratingPen(
            double(peak) < limits->SignalMaxDecent(), double(peak) < limits->SignalMaxGood()));
        painter.drawText(QPoint(textX, readOutRow(1)),
            QStringLiteral("Peak value: ") + QString::number(double(peak), 'f', 2)
                + QStringLiteral(" mV"));

        QPen marker = tracePen(Qt::red);
        marker.setWidth(peakPointWidth);
        painter.setPen(marker);
        painter.drawPoint(m_peakX, m_peakY);
        marker.setWidth(1);
        marker.setStyle(Qt::DashDotLine);
        painter.setPen(marker);
        painter.drawLine(m_plotLeft, m_peakY, m_peakX, m_peakY);
        painter.drawLine(m_peakX, m_peakY, m_peakX, m_plotH);
    }

    const QPen red = tracePen(Qt::red);
    painter.setPen(red);
    painter.drawLine(m_plotLeft, noiseY, w, noiseY);
    painter.fillRect(QRect(QPoint(m_plotLeft, noiseY), QPoint(w, m_plotH)).normalized(), excluded);

    QPen testNoise = red;
    testNoise.setDashPattern({ 3, 5 });
    // The test-noise line is green when self-test results are in use and red otherwise.
    if (diagnostics->UseSelfTestResults() == 1)
        testNoise.setColor(green);
    painter.setPen(testNoise);
    const int testNoiseY = onCanvas(
        qint64(m_plotH) - qint64(m_line.testNoiseLevel) * m_plotH / m_displayedRangeCounts);
    painter.drawLine(m_plotLeft, testNoiseY, w, testNoiseY);

    if (m_line.bottomIndex < 0)
        m_line.bottomIndex = 0;
    if (hasIndexMarks()) {
        painter.setPen(red);
        const int startX = indexX(m_line.calculatedStartingIndex);
        painter.drawLine(startX, m_plotH, startX, 0);
        painter.fillRect(
            QRect(QPoint(m_plotLeft, 0), QPoint(startX, noiseY)).normalized(), excluded);
        const int maxDepthX = indexX(m_maxDepthIndex);
        painter.fillRect(QRect(QPoint(maxDepthX, 0), QPoint(w, noiseY)).normalized(), excluded);

        painter.setPen(tracePen(green));
        // Lines at the bottom index and at the end of the detection window, summed in 64 bits so a
        // huge width cannot overflow.
        for (qint64 index : { qint64(m_line.bottomIndex),
                 qint64(m_line.bottomIndex) + m_line.bottomDetectionWindowWidth }) {
            const int x = indexX(index);
            painter.drawLine(x, 0, x, m_plotH);
        }
    }

    const float noise = float(m_line.calculatedNoiseLevel) * mvPerCount / float(softwareGain);
    painter.setPen(ratingPen(
        double(noise) > limits->NoiseLevelDecent(), double(noise) > limits->NoiseLevelGood()));
    painter.drawText(QPoint(textX, readOutRow(2)),
        QStringLiteral("Noise value: ") + QString::number(double(noise), 'f', 2)
            + QStringLiteral(" mV"));

    // A margin that is no number is rated as the worst.
    const double margin = double(m_line.bestSnr) - double(m_line.minSnr);
    // A margin below the decent difference, or NaN, is red; below the good difference it is amber.
    painter.setPen(ratingPen(!(margin >= limits->SnrDecentDiff()), margin < limits->SnrGoodDiff()));
    painter.drawText(QPoint(textX, readOutRow(3)),
        QStringLiteral("SNR: ") + QString::number(double(m_line.bestSnr), 'f', 2)
            + QStringLiteral(" dB"));

    painter.setPen(tracePen(Qt::blue));
    // Any nonzero setting shows "Not Used" instead of the correction.
    const QString correction = diagnostics->BottomDetectionSnrPowCorrection() != 0
        ? QStringLiteral("Not Used")
        : QString::number(double(m_line.snrPowCorrection), 'f', 2) + QStringLiteral(" dB");
    painter.drawText(QPoint(textX, readOutRow(4)), QStringLiteral("SNR Correction: ") + correction);
    painter.drawText(QPoint(textX, readOutRow(5)),
        QStringLiteral("Depth: ") + QString::number(double(m_line.depth), 'f', 2)
            + QStringLiteral(" m"));
}

// No tick or label at 0 or at the top of the axis.
void EchoScopeWidget::drawYAxis(QPainter &painter)
{
    const float spacing = m_yAxisScale.tickSpacing();
    const float niceMax = m_yAxisScale.niceMax();
    const int decimals = m_yAxisScale.decimals();
    if (!(spacing > 0.0f))
        return;
    QPen grid = axisPen();
    grid.setWidth(1);
    grid.setDashPattern({ 5, 10 });
    const int w = width();
    // The scale gives at most about twice its tick count; the bound only
    // guards the loop.
    constexpr int tickLimit = 100;
    int ticks = 0;
    // Ticks fall at multiples of the spacing strictly under niceMax; top 1000 with spacing 200
    // gives 200, 400, 600 and 800.
    for (float v = spacing; niceMax > v && ticks < tickLimit; v += spacing, ++ticks) {
        const int y = onCanvas(saturated<qint64>(double(m_plotH)
            - double(v / mvPerCount) * double(m_plotH) / double(m_displayedRangeCounts)));
        // The tick runs over the right sixth of the left margin, from 25/30 of it to the axis.
        painter.drawLine(m_plotLeft * 25 / 30, y, m_plotLeft, y);
        if (m_gridVisible) {
            painter.save();
            painter.setPen(grid);
            painter.drawLine(m_plotLeft, y, w, y);
            painter.restore();
        }
        painter.drawText(QPoint(5, y + 10), QString::number(double(v), 'f', decimals));
    }
}

void EchoScopeWidget::drawXAxis(float labelRange, QPainter &painter)
{
    constexpr int divisions = 10;
    // Eleven ticks at tenths of the plot width, labelled in the chosen depth unit; x - 5 per
    // character roughly centres the label.
    for (int i = 0; i <= divisions; ++i) {
        const int x = m_plotLeft + i * m_plotW / divisions;
        painter.drawLine(x, m_plotH, x, m_plotH + m_bottomMargin / 3);
        const QString label = QString::number(double(float(i) * labelRange / divisions), 'f', 1);
        painter.drawText(QPoint(x - 5 * label.size(), m_plotH + m_bottomMargin * 25 / 30), label);
    }
}

void EchoScopeWidget::drawParameterPanel(QPainter &painter)
{
    if (!m_panelVisible)
        return;
    const int w = width();
    const int h = height();
    const int c1 = 5 * w / 16;
    const int c2 = 9 * w / 16;
    const int w1 = c2 - c1;
    const int w2 = int(w1 * 1.5);
    const int row = h / 16;
    // The panel spans from 5w/16 to the right edge over the top half, under the button column. On
    // 800 x 480: c1 250, c2 450, w1 200, w2 300, row height 30.
    painter.fillRect(QRect(QPoint(c1, 0), QPoint(w - 1, h / 2 - 1)), panelColour);
    const auto put = [&](int column, int width, int k, const QString &text) {
        painter.drawText(
            QRect(column, k * row, width, row), int(Qt::AlignLeft | Qt::AlignVCenter), text);
    };
    put(c1, w1, 2, QStringLiteral("Frequency: ") + m_panel.frequency + QStringLiteral(" kHz"));
    put(c2, w2, 2,
        QStringLiteral("Sampling resolution: ") + m_panel.samplingResolution
            + QStringLiteral(" cm"));
    put(c1, w1, 3, QStringLiteral("Pulse width: ") + m_panel.pulseWidth + QStringLiteral(" us"));
    put(c2, w2, 3,
        QStringLiteral("Ultrasonic speed: ") + m_panel.ultrasonicSpeed + QStringLiteral(" m/s"));
    put(c1, w1, 4, QStringLiteral("Power: ") + m_panel.power + QStringLiteral(" %"));
    put(c1, w1, 5, QStringLiteral("Gain: ") + m_panel.gain);
    put(c1, w1, 6, QStringLiteral("Starting pos.: ") + m_panel.startingPosition);
    put(c1, w1, 7, QStringLiteral("Nr. of samples: ") + m_panel.numberOfSamples);
}

void EchoScopeWidget::drawTrace(
    QPainter &painter, const QByteArray &samples, int start, int end, const QPen &pen, bool track)
{
    // A byte buffer holds size / 2 samples of 16 bits.
    drawTraceSegments(
        painter, samples.size() / 2, [&samples](int i) { return sampleAt(samples, i); }, start, end,
        pen, track);
}

void EchoScopeWidget::drawTrace(QPainter &painter, const QVector<quint16> &samples, int start,
    int end, const QPen &pen, bool track)
{
    drawTraceSegments(
        painter, samples.size(), [&samples](int i) { return samples.at(i); }, start, end, pen,
        track);
}

// The points are joined by separate segments: the same picture as one
// polyline, but the raster engine strokes a long antialiased polyline over
// noisy samples many times slower. A trace of fewer than two points has no
// line (and its x mapping would divide by zero).
template <typename Sample>
void EchoScopeWidget::drawTraceSegments(QPainter &painter, int available, Sample sample, int start,
    int end, const QPen &pen, bool track)
{
    painter.setPen(pen);
    if (end - start < 2)
        return;
    // The span is end - start - 1, so sample start lands on m_plotLeft and sample end - 1 on
    // m_plotLeft + m_plotW; with end 2500, sample 2499 is at the right edge.
    const qint64 span = qint64(end) - start - 1;
    // Samples past the buffer are not drawn, so a short buffer ends early on the plot instead of
    // reading out of range.
    const int last = qMin(end, available);
    QVector<QLine> segments;
    segments.reserve(qMax(0, last - start));
    qint64 peakY = m_peakY;
    QPoint previous;
    for (int i = start; i < last; ++i) {
        const quint16 s = sample(i);
        const int x = int(qint64(i - start) * m_plotW / span + m_plotLeft);
        const qint64 y = qint64(m_plotH)
            - qint64(quint64(s) * quint64(m_plotH) / quint64(m_displayedRangeCounts));
        // Only samples from the calculated starting index on can be the peak, and the strict
        // comparison keeps the first of equal highest points.
        if (track && i >= m_line.calculatedStartingIndex && y < peakY) {
            peakY = y;
            m_peakX = x;
            m_peakY = onCanvas(y);
            m_peakIndex = i;
        }
        const QPoint point(x, onCanvas(y));
        if (i > start)
            segments.append(QLine(previous, point));
        previous = point;
    }
    painter.drawLines(segments);
}

void EchoScopeWidget::drawBestEchoBar(QPainter &painter, int index, int value, int start, int end)
{
    // Green when the best echo is the bottom echo, yellow otherwise; the bar is a twentieth of the
    // plot wide and reaches down to the X axis.
    const QColor colour
        = m_line.bottomIndex == m_line.bestIndex ? QColor(0, 255, 0, 80) : QColor(255, 222, 0, 80);
    const int x = onCanvas((qint64(index) - start) * m_plotW / end + m_plotLeft);
    const int top = onCanvas(qint64(m_plotH) - qint64(value) * m_plotH / m_displayedRangeCounts);
    painter.fillRect(
        QRect(QPoint(x, top), QPoint(x + m_plotW / 20 - 1, m_plotH - 1)).normalized(), colour);
}

int EchoScopeWidget::filteredThresholdLevel(int dB)
{
    // dB to amplitude: 10^(dB / 20) times 50, over thresholdDivisor; 20 dB gives 500 /
    // thresholdDivisor.
    return saturated<int>(std::pow(10.0, double(dB) / 20.0) * 50.0 / thresholdDivisor);
}

int EchoScopeWidget::sampleY(quint32 sample) const
{
    return onCanvas(qint64(m_plotH)
        - qint64(quint64(sample) * quint64(m_plotH) / quint64(m_displayedRangeCounts)));
}

int EchoScopeWidget::indexX(qint64 index) const
{
    // Sample index to X: index over the displayed sample count, times the plot width, from
    // m_plotLeft.
    return onCanvas(index * m_plotW / m_displayedSampleCount + m_plotLeft);
}

// Far outside the picture a coordinate only needs to stay outside it; the
// painter's fixed-point rasterizer would overflow on the full range.
int EchoScopeWidget::onCanvas(qint64 coordinate) const
{
    // On 800 x 480 the limit is 4 * 1280 + 64 = 5184 pixels each way.
    const qint64 limit = 4 * (qint64(width()) + height()) + 64;
    return int(qBound(-limit, coordinate, limit));
}

float EchoScopeWidget::labelRange(float metres) const
{
    // Only the X labels change unit; sample positions are always mapped in metres of range.
    switch (sharedSetup()->SetupSetup()->OptionsSetup()->ScalesDepth()) {
    case DepthFeet:
        return ESUnitConverter::convertDepthFromMeters(metres, DepthFeet);
    case DepthFathoms:
        return ESUnitConverter::convertDepthFromMeters(metres, DepthFathoms);
    default:
        return metres;
    }
}

void EchoScopeWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // All drawing is in m_image; this only copies the exposed part of it.
    painter.setClipRect(event->rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, m_image);
}

// The Signal Range and Set Default bindings are made once in the process;
// the transducer buttons follow the current channel's transducer setup.
void EchoScopeWidget::updateConnectionsToTransducerSettings()
{
    // A function-static flag, shared by every instance of the widget.
    static bool firstCall = true;
    ESDataInfoClass *infos = ESDataInfoClass::instance();
    if (firstCall) {
        firstCall = false;
        signalRangeButton->setPropertyInfo(
            infos->getLocalSetupDataInfo()->getSetupPropertyInfo(
                QStringLiteral("ScopeRangeY"), QStringLiteral("OtherLocalSettings")),
            false, false);
        setDefaultButton->setPropertyInfo(
            infos->getSetupDataInfo()->getSetupPropertyInfo(
                QStringLiteral("RequestDefaultAutoSensorSettings"), QStringLiteral("OptionsSetup")),
            false, false);
    }
    const QString group = transducerGroupName(m_channel);
    SetupDataInfo *shared = infos->getSetupDataInfo();
    const struct
    {
        ExtendedRuntimeScreenButton *button;
        const char *property;
        bool showName;
    } bindings[] = {
        { depthRangeButton, "Range", false },
        { gainButton, "CombinedGain", true },
        { powerButton, "PowerPercentage", true },
        { pulseWidthButton, "SensorPulseWidth", true },
        { blankingDistanceButton, "BlankingDistanceInCm", true },
        { lowFreqSnrButton, "LowFreqMinSnr", true },
        { highFreqSnrButton, "HighFreqMinSnr", true },
    };
    // Rebound on each show and channel switch, so the buttons edit the current channel's group.
    for (const auto &binding : bindings)
        binding.button->setPropertyInfo(
            shared->getSetupPropertyInfo(QLatin1String(binding.property), group), binding.showName,
            true);
    // Called here because the bindings may have changed the SNR button titles and highlight.
    updateSnrButtons(m_channel);
}

// The SNR button of the frequency in use is highlighted; with one frequency
// only the low-frequency button is offered, titled by its band.
void EchoScopeWidget::updateSnrButtons(int channel)
{
    // Frequency signals of the channel not shown are ignored.
    if (channel != m_channel)
        return;
    lowFreqSnrButton->setButtonsDefault(false);
    highFreqSnrButton->setButtonsDefault(false);
    const SetupPropertyInfo *info
        = ESDataInfoClass::instance()->getSetupDataInfo()->getSetupPropertyInfo(
            QStringLiteral("LowFreqMinSnr"), transducerGroupName(channel));
    const EsTransducerSetup *setup = transducerSetup(channel);
    // Equal high and low frequencies mean one frequency: only the low button remains, titled "SNR
    // " plus the band suffix.
    if (setup->SensorFrequencyHigh() == setup->SensorFrequencyLow()) {
        m_twoFrequencies = false;
        lowFreqSnrButton->setName(QStringLiteral("SNR ") + (info ? info->nameSuffix() : QString()));
        lowFreqSnrButton->setButtonsDefault(true);
        highFreqSnrButton->hide();
        return;
    }
    m_twoFrequencies = true;
    if (info)
        lowFreqSnrButton->setName(info->displayedName());
    // Outside the SNR step the button stays hidden; changeShownOptions shows it when that step is
    // reached.
    if (m_optionsMode == SnrOptions)
        highFreqSnrButton->show();
    if (setup->SensorFrequency() == setup->SensorFrequencyLow())
        lowFreqSnrButton->setButtonsDefault(true);
    else
        highFreqSnrButton->setButtonsDefault(true);
}

void EchoScopeWidget::autoFunctionsChangedSlot(int v)
{
    // A value of 0 adds the "(A)" mark to the Depth Range button.
    depthRangeButton->setName(
        v == 0 ? QStringLiteral("Depth Range (A)") : QStringLiteral("Depth Range"));
}

// The calibration starts only while the junction box waits for one.
void EchoScopeWidget::calibrateSnrClicked()
{
    SnrCalibrationSetup *calibration = sharedSetup()->SnrCalibSetup();
    if (calibration->Status() != 0)
        return;
    // OneShotCommand sends InitCalib as 1 without writing the stored property.
    OneShotCommand::send(calibration, QStringLiteral("InitCalib"));
}
