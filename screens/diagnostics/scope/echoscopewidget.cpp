#include "screens/diagnostics/scope/echoscopewidget.h"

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
#include "datamodel/rangevaluefromenumcalculator.h"
#include "echogram/eshistorypoint.h"
#include "echogram/tvgfunctions.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "widgets/extendedruntimescreenbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

const QString buttonStyleSheet = QStringLiteral(
    "QPushButton{background-color:rgba(70, 70, 70, 150);border-width: 1px;border-style: "
    "solid;border-radius: 4px;text-align:bottom;}QPushButton:!pressed{background-color: "
    "transparent;border-width: 0px;border-color: rgb(68, 68, 68);}QPushButton:WindowsHover{"
    "background-color: rgba(130, 130, 130, 120);}QPushButton:default{background-color: "
    "rgba(50, 50, 255, 60);}QLabel{background-color: rgb(63, 63, 63);border: 1px solid rgb(68, "
    "68, 68);}/*selector=*=s*//*theme1:color*//*selector=*=s*//*theme1:border-color*/");

const QColor background(248, 248, 248);
const QString noValue = QStringLiteral("-/-");

constexpr int redrawIntervalMs = 20;
constexpr int rangeSaveDelayMs = 1000;
constexpr int maximumTicks = 10;
constexpr double maximumScopeRangeMv = 10000.0;
constexpr int headerCodeOffset = 10;
constexpr int headerPulseWidthOffset = 12;
constexpr int headerStartingPositionOffset = 18;
constexpr int headerSampleCountOffset = 20;
constexpr int headerResolutionOffset = 22;
constexpr int headerSpeedOffset = 24;
constexpr int secondChannelCode = 999;
constexpr int frequencyCodes = 1000;
constexpr int metreList = 0;

// Values of a received line text can be anything a double holds; the
// integer parts taken of them stop at the ends of the target type, and no
// number at all counts as 0.
template <typename Integer> Integer saturated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= double(std::numeric_limits<Integer>::min()))
        return std::numeric_limits<Integer>::min();
    if (value >= double(std::numeric_limits<Integer>::max()))
        return std::numeric_limits<Integer>::max();
    return Integer(value);
}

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
    return qFromLittleEndian<quint16>(header.constData() + offset);
}

// The samples end the buffer: a short line is padded in front with zeros to
// the 2500 samples that the plot spreads over its width.
QByteArray paddedSamples(QByteArray samples, int bytes)
{
    if (samples.size() < bytes)
        samples.prepend(QByteArray(bytes - samples.size(), '\0'));
    return samples;
}

ESSetup *sharedSetup()
{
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
    m_redrawTimer.setObjectName(QStringLiteral("redrawTimer"));
    m_redrawTimer.setInterval(redrawIntervalMs);
    m_redrawTimer.setSingleShot(true);
    connect(&m_redrawTimer, &QTimer::timeout, this, &EchoScopeWidget::updateImage);

    setRequestedRangeCounts(otherLocalSettings()->ScopeRangeY() / double(mvPerCount));
    m_yAxisScale.setMaxTicks(maximumTicks);

    m_rangeSaveTimer.setObjectName(QStringLiteral("rangeSaveTimer"));
    m_rangeSaveTimer.setInterval(rangeSaveDelayMs);
    m_rangeSaveTimer.setSingleShot(true);
    connect(&m_rangeSaveTimer, &QTimer::timeout, this, &EchoScopeWidget::saveRange);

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
    changeDataTypeClicked();
    showOptionsButton
        = addButton(QStringLiteral("showOptionsButton"), QStringLiteral("Show Options"),
            QStringLiteral("Display"), true, &EchoScopeWidget::changeShownOptions);
    receiveDataButton
        = addButton(QStringLiteral("receiveDataButton"), QStringLiteral("Receive Data"),
            QStringLiteral("Receive"), true, &EchoScopeWidget::toggleReceiveData);
    signalRangeButton = addButton(QStringLiteral("signalRangeButton"),
        QStringLiteral("Signal Range"), QString(), true, nullptr);
    updateYAxis();
    lowFreqSnrButton = addButton(QStringLiteral("lowFreqSnrButton"), QStringLiteral("Low Freq SNR"),
        QStringLiteral("-"), true, nullptr);
    highFreqSnrButton = addButton(QStringLiteral("highFreqSnrButton"),
        QStringLiteral("High Freq SNR"), QStringLiteral("-"), true, nullptr);
    calibrateSnrButton = addButton(QStringLiteral("calibrateSnrButton"),
        QStringLiteral("Calibrate SNR"), QString(), true, &EchoScopeWidget::calibrateSnrClicked);
    lowFreqSnrButton->hide();
    highFreqSnrButton->hide();
    calibrateSnrButton->hide();

    transducerGroup
        = { depthRangeButton, gainButton, powerButton, pulseWidthButton, blankingDistanceButton };
    snrGroup = { calibrateSnrButton, lowFreqSnrButton, highFreqSnrButton };
    displayGroup = { signalRangeButton, autoSignalRangeButton, otherChannelButton, dataTypeButton,
        receiveDataButton };
    setGroupVisible(transducerGroup, false);

    connect(testScreenSetup(), &ESTestScreenSetup::SensorChannelNumberChanged, this,
        &EchoScopeWidget::setChannel);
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
    return int(float(maximumScopeRangeMv) / mvPerCount);
}

ExtendedRuntimeScreenButton *EchoScopeWidget::addButton(const QString &objectName,
    const QString &name, const QString &value, bool single, void (EchoScopeWidget::*action)())
{
    auto *button = new ExtendedRuntimeScreenButton(QSize(0, 0), this);
    button->setObjectName(objectName);
    button->setName(name);
    button->setValue(value);
    button->setSingleButtonMode(single);
    button->setStyleSheet(buttonStyleSheet);
    button->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (action)
        connect(button, &ExtendedRuntimeScreenButton::buttonReleased, this, action);
    return button;
}

EsTransducerSetup *EchoScopeWidget::transducerSetup(int ch) const
{
    ESTransducerSelectSetup *select = sharedSetup()->SetupSetup()->TransducerSelectSetup();
    return ch == 1 ? select->TransducerSetup2() : select->TransducerSetup1();
}

void EchoScopeWidget::setDataBuffer(QByteArray dataBuffer, QString info, int channel)
{
    if (!isVisible() || m_paused)
        return;
    // Without a whole header there is nothing to tell what the samples are.
    if (dataBuffer.size() < headerBytes)
        return;
    const bool current = channel == m_channel;
    parseDataHeader(dataBuffer, current);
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
    dataBuffer = paddedSamples(std::move(dataBuffer), sampleBytes);
    if (channel == m_channel) {
        m_filteredSamples = dataBuffer;
    } else {
        m_otherFilteredSamples = dataBuffer;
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
    m_tvgCurve = calculateTvgCurve(m_tvgCurvePoints, range, m_line.minSnr - m_line.snrPowCorrection,
        m_line.noiseRmsForSnr, 1.0f, gainFactor, spreading, frequency);

    const float centimetresPerSample = float(m_samplingResolution * 25);
    const float bestRange = float(m_line.bestIndex) * centimetresPerSample / 2500.0f;
    const quint32 bestRms = removeTvgFromSample(
        saturated<quint32>(m_bestRms), bestRange, spreading, frequency, gainFactor);
    m_line.bestRmsWithoutTvg = saturated<int>(double(bestRms));

    // Without a sampling resolution no depth has a sample index.
    if (m_samplingResolution != 0) {
        const double maxDepth = sharedSetup()->DiagnosticsSetup()->BottomDetectionMaxDepthTest();
        m_maxDepthIndex = saturated<int>(maxDepth / double(m_samplingResolution * 25) * 2500.0);
    }
}

void EchoScopeWidget::parseDataHeader(const QByteArray &header, bool current)
{
    if (!current)
        return;
    const int code = headerValue(header, headerCodeOffset);
    EsTransducerSetup *setup = transducerSetup(code > secondChannelCode ? 1 : 0);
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
    m_yRangeCounts = qBound(1, saturated<int>(counts + savedRangeTolerance), maximumRangeCounts());
}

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
    setRequestedRangeCounts(displayed_Y_range / double(mvPerCount));
    updateYAxis();
    scheduleImageUpdate();
}

void EchoScopeWidget::wheelEvent(QWheelEvent *event)
{
    // In 64 bits: a tenth per step of 120 on a range of up to 129366 counts.
    const qint64 counts = m_yRangeCounts;
    const qint64 changed = counts + counts * qint64(event->angleDelta().y()) / 1200;
    m_yRangeCounts = int(qBound<qint64>(smallestWheelRange, changed, maximumRangeCounts()));
    updateYAxis();
    event->accept();
    m_rangeSaveTimer.start();
    scheduleImageUpdate();
}

void EchoScopeWidget::saveRange()
{
    storeScopeRange(double(float(m_yRangeCounts) * mvPerCount));
}

// The scope's own range setting is written directly, without the checks and
// the sending of the presentation layer; its setter announces the change.
void EchoScopeWidget::storeScopeRange(double millivolts)
{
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
    const qint64 mean = (sum - minimum - maximum) / (m_peakHistoryLength - 2);
    if (mean == 0)
        return;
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
    m_rawSamples.swap(m_otherRawSamples);
    m_filteredSamples.swap(m_otherFilteredSamples);
    saveRange();
    scheduleImageUpdate();
}

void EchoScopeWidget::changeChannelClicked()
{
    setChannel((m_channel + 1) % 2);
}

void EchoScopeWidget::changeDataTypeClicked()
{
    switch (m_dataType) {
    case Raw:
        m_dataType = Filtered;
        dataTypeButton->setValue(QStringLiteral("Filtered"));
        break;
    case Filtered:
        m_dataType = Both;
        dataTypeButton->setValue(QStringLiteral("Both"));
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
    updateConnectionsToTransducerSettings();
    emit scopeDisplayed(true);
    resetParameterTexts();
    testScreenSetup()->setScopeScreenOpen(1);
    updateImage();
    QWidget::showEvent(event);
}

void EchoScopeWidget::hideEvent(QHideEvent *event)
{
    emit scopeDisplayed(false);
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
    if (m_redrawTimer.isActive() || !isVisible())
        return;
    updateImage();
    m_redrawTimer.start();
}

// The picture of the scope: so far its background only.
// Stand-in: clears to the background only; the scope picture (axes, traces,
// TVG curve, peaks, read-outs) comes with the echo scope rendering.
void EchoScopeWidget::updateImage()
{
    m_image = QImage(size(), QImage::Format_RGB32);
    m_image.fill(background);
    update();
}

void EchoScopeWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, m_image);
}

// The transducer settings bindings of the column's buttons and the SNR
// buttons' titles come with the scope's settings bindings.
// Stand-in: the settings bindings of the scope (transducer settings, SNR
// buttons, automatic functions, calibration start) come with the echo scope
// settings bindings; these four are connected already.
void EchoScopeWidget::updateConnectionsToTransducerSettings() { }

void EchoScopeWidget::updateSnrButtons(int channel)
{
    Q_UNUSED(channel)
}

void EchoScopeWidget::autoFunctionsChangedSlot(int v)
{
    Q_UNUSED(v)
}

void EchoScopeWidget::calibrateSnrClicked() { }
