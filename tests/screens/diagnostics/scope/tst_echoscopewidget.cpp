#include "screens/diagnostics/scope/echoscopewidget.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/eslocalsetup.h"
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

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <memory>

#include "vgrtestmain.h"
#include "widgettesting.h"

namespace {

constexpr int scopeWidth = 800;
constexpr int scopeHeight = 448;
const QString baseRecord = QStringLiteral(
    "05-03-2019,12-00-00-000,12.4,10.9,13.1,50,3,0,18.2,7.5,112,1,6,2.3,40,205,12");

ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

ESOtherLocalSettings *otherLocal()
{
    return ESDataClass::instance()->getLocalSetup()->OtherLocalSettings();
}

EsTransducerSetup *transducer(int channel)
{
    ESTransducerSelectSetup *select = setup()->SetupSetup()->TransducerSelectSetup();
    return channel == 0 ? select->TransducerSetup1() : select->TransducerSetup2();
}

// A line record as the junction box's line carries it, written by the
// record's own serializer.
QString recordText(const QVariantMap &values)
{
    ESHistoryPoint point;
    QString text = baseRecord;
    point.deserialize(text);
    for (auto it = values.begin(); it != values.end(); ++it)
        point.generalData()->setProperty(qPrintable(it.key()), it.value());
    return point.serializeWithoutLineBreaks();
}

QByteArray samplesOf(int count, quint16 first = 1)
{
    QByteArray bytes(count * 2, '\0');
    for (int i = 0; i < count; ++i)
        qToLittleEndian<quint16>(quint16(first + i), bytes.data() + 2 * i);
    return bytes;
}

// Header, samples and the 5-byte trailer of a raw line.
QByteArray rawBuffer(quint16 code, quint16 resolution, const QByteArray &samples)
{
    QByteArray header(36, '\0');
    const quint16 fields[] = { 0, 0, 0, 0, 0, code, 44, 0, 0, 7, 1000, resolution, 1500 };
    for (int i = 0; i < 13; ++i)
        qToLittleEndian<quint16>(fields[i], header.data() + 2 * i);
    return header + samples + QByteArray(5, 'T');
}

// A label's text without the italics that the button gives known words.
QString labelText(const QWidget *button, const char *label)
{
    return button->findChild<QLabel *>(QLatin1String(label))
        ->text()
        .remove(QStringLiteral("<i>"))
        .remove(QStringLiteral("</i>"));
}

QString valueOf(const QWidget *button)
{
    return labelText(button, "value_label");
}

QString nameOf(const QWidget *button)
{
    return labelText(button, "text_label");
}

} // namespace

// The scope over the real data hub, 800 x 448 as on the diagnostics page,
// shown offscreen; buffers are sent as the echo store sends them.
class TstEchoScopeWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initialState();
    void layout();
    void wheelSteps_data();
    void wheelSteps();
    void wheelSaveAfterOneSecond();
    void requestedRange_data();
    void requestedRange();
    void rawBufferOfTheCurrentChannel();
    void rawBufferLineValues();
    void rawBufferDroppedWhileHiddenOrPaused();
    void otherChannelRawBuffer();
    void filteredBuffer_data();
    void filteredBuffer();
    void badRawBuffer_data();
    void badRawBuffer();
    void badLineText_data();
    void badLineText();
    void zeroResolutionKeepsMaxDepthIndex();
    void channelFromTheJunctionBox_data();
    void channelFromTheJunctionBox();
    void buttonCycles();
    void otherChannelInBoth();
    void mouseRegions_data();
    void mouseRegions();
    void showAndHide();
    void redrawsAreCoalesced();
    void picture();

private:
    ExtendedRuntimeScreenButton *button(const char *name) const;
    void send(const QByteArray &buffer, const QString &info, int channel);
    void click(const char *name);

    std::unique_ptr<EchoScopeWidget> scope;
};

void TstEchoScopeWidget::init()
{
    otherLocal()->setScopeRangeY(20.0);
    setup()->TestScreenSetup()->setSensorChannelNumber(0);
    scope = std::make_unique<EchoScopeWidget>();
    scope->resize(scopeWidth, scopeHeight);
    scope->layoutControls();
    scope->show();
    QVERIFY(QTest::qWaitForWindowExposed(scope.get()));
}

void TstEchoScopeWidget::cleanup()
{
    scope.reset();
}

ExtendedRuntimeScreenButton *TstEchoScopeWidget::button(const char *name) const
{
    auto *found = scope->findChild<ExtendedRuntimeScreenButton *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

void TstEchoScopeWidget::send(const QByteArray &buffer, const QString &info, int channel)
{
    scope->setDataBuffer(buffer, info, channel);
}

void TstEchoScopeWidget::click(const char *name)
{
    vgrtest::touchClick(button(name)->findChild<QPushButton *>(QStringLiteral("single_btn")));
}

void TstEchoScopeWidget::initialState()
{
    QCOMPARE(EchoScopeWidget::mvPerCount, 0.0773f);
    QCOMPARE(scope->channel(), 0);
    QCOMPARE(scope->dataType(), int(EchoScopeWidget::Raw));
    QCOMPARE(scope->optionsMode(), int(EchoScopeWidget::DisplayOptions));
    QVERIFY(scope->rawSamples().isEmpty());
    QVERIFY(scope->tvgCurve().isEmpty());
    QCOMPARE(scope->maxDepthIndex(), 2500);
    QCOMPARE(scope->panelTexts().frequency, QStringLiteral("-/-"));
    QCOMPARE(scope->yRangeCounts(), 258);
    QCOMPARE(scope->displayedRangeCounts(), 258);

    const QStringList names { "Channel", "Set Default\nSensor Settings", "Gain", "Power",
        "Depth Range", "Pulse Width", "Blanking Distance", "Auto Signal Range", "Other Channel",
        "Data Type", "Show Options", "Receive Data", "Signal Range", "Low Freq SNR",
        "High Freq SNR", "Calibrate SNR" };
    const QStringList values { "1", "", "-", "-", "-", "-", "-", "off", "Hide", "Raw", "Display",
        "Receive", "20 mV", "-", "-", "" };
    const QString styleSheet = QStringLiteral(
        "QPushButton{background-color:rgba(70, 70, 70, 150);border-width: 1px;border-style: "
        "solid;border-radius: 4px;text-align:bottom;}QPushButton:!pressed{background-color: "
        "transparent;border-width: 0px;border-color: rgb(68, 68, 68);}"
        "QPushButton:WindowsHover{background-color: rgba(130, 130, 130, 120);}"
        "QPushButton:default{background-color: rgba(50, 50, 255, 60);}QLabel{background-color: "
        "rgb(63, 63, 63);border: 1px solid rgb(68, 68, 68);}/*selector=*=s*//*theme1:color*/"
        "/*selector=*=s*//*theme1:border-color*/");
    const QList<ExtendedRuntimeScreenButton *> buttons
        = scope->findChildren<ExtendedRuntimeScreenButton *>();
    QStringList shownNames, shownValues;
    QStringList visible;
    for (ExtendedRuntimeScreenButton *b : buttons) {
        shownNames.append(nameOf(b));
        shownValues.append(valueOf(b));
        QCOMPARE(b->styleSheet(), styleSheet);
        QVERIFY(!b->testAttribute(Qt::WA_TransparentForMouseEvents));
        if (b->isVisible())
            visible.append(nameOf(b));
    }
    QCOMPARE(shownNames, names);
    QCOMPARE(shownValues, values);
    QCOMPARE(visible,
        QStringList({ "Channel", "Set Default\nSensor Settings", "Auto Signal Range",
            "Other Channel", "Data Type", "Show Options", "Receive Data", "Signal Range" }));
    // Up and down halves only for the two stepped settings.
    for (const char *name : { "gainButton", "depthRangeButton", "powerButton" }) {
        ExtendedRuntimeScreenButton *b = button(name);
        QCOMPARE(b->findChild<QPushButton *>("up_btn")->isVisibleTo(b),
            qstrcmp(name, "powerButton") != 0);
    }
}

void TstEchoScopeWidget::layout()
{
    // bw = 800 / 6, column at 5 * 800 / 6, pitch 2 * (448 / 18), height pitch - 3.
    QCOMPARE(button("channelButton")->geometry(), QRect(398, 0, 133, 45));
    QCOMPARE(button("setDefaultButton")->geometry(), QRect(532, 0, 133, 45));
    QCOMPARE(button("showOptionsButton")->geometry(), QRect(666, 0, 133, 45));
    QCOMPARE(button("signalRangeButton")->geometry(), QRect(666, 46, 133, 45));
    QCOMPARE(button("receiveDataButton")->geometry(), QRect(666, 230, 133, 45));
    QCOMPARE(button("blankingDistanceButton")->geometry(), QRect(666, 230, 133, 45));
    QCOMPARE(button("highFreqSnrButton")->geometry(), QRect(666, 138, 133, 45));
    QCOMPARE(button("gainButton")->nameFont().pixelSize(), 15);
    QCOMPARE(button("calibrateSnrButton")->nameFont().pixelSize(), 18);
    QCOMPARE(button("showOptionsButton")->valueFont().pixelSize(), 22);
    QCOMPARE(scope->image().size(), QSize(scopeWidth, scopeHeight));
    QCOMPARE(scope->image().format(), QImage::Format_RGB32);

    // A second layout at the same size leaves the faces as they are.
    const QRect face = button("gainButton")->findChild<QPushButton *>("up_btn")->geometry();
    scope->layoutControls();
    QCOMPARE(button("gainButton")->findChild<QPushButton *>("up_btn")->geometry(), face);
}

void TstEchoScopeWidget::wheelSteps_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("counts");
    QTest::addColumn<QString>("text");
    QTest::newRow("one up") << 120 << 1 << 283 << "25 mV";
    QTest::newRow("two up") << 120 << 2 << 311 << "25 mV";
    QTest::newRow("one down") << -120 << 1 << 233 << "20 mV";
    QTest::newRow("down stops at 50") << -120 << 30 << 50 << "4.0 mV";
    QTest::newRow("half step") << 60 << 1 << 270 << "25 mV";
    QTest::newRow("big step down") << -2400 << 1 << 50 << "4.0 mV";
    // Unbounded, the product would overflow after about 120 steps and the
    // range would pass ScopeRangeY's limit of 10000 mV from the 66th.
    QTest::newRow("up stops at the limit") << 120 << 200 << 129366 << "10000 mV";
    QTest::newRow("largest delta") << std::numeric_limits<int>::max() << 3 << 129366 << "10000 mV";
}

void TstEchoScopeWidget::wheelSteps()
{
    QFETCH(int, delta);
    QFETCH(int, steps);
    QFETCH(int, counts);
    QFETCH(QString, text);
    const QPoint at(200, 300);
    for (int i = 0; i < steps; ++i) {
        QWheelEvent wheel(at, scope->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scope.get(), &wheel);
        QVERIFY(wheel.isAccepted());
    }
    QCOMPARE(scope->yRangeCounts(), counts);
    QCOMPARE(valueOf(button("signalRangeButton")), text);
    QVERIFY(double(scope->displayedRangeCounts()) * double(EchoScopeWidget::mvPerCount) <= 10000.0);
}

void TstEchoScopeWidget::wheelSaveAfterOneSecond()
{
    QSignalSpy saved(otherLocal(), &ESOtherLocalSettings::ScopeRangeYChanged);
    auto *saveTimer = scope->findChild<QTimer *>(QStringLiteral("rangeSaveTimer"));
    QVERIFY(saveTimer);
    QCOMPARE(saveTimer->interval(), 1000);
    QVERIFY(saveTimer->isSingleShot());
    const QPoint at(200, 300);
    for (int i = 0; i < 2; ++i) {
        QWheelEvent wheel(at, scope->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scope.get(), &wheel);
    }
    QVERIFY(saveTimer->isActive());
    QCOMPARE(saved.count(), 0);
    QMetaObject::invokeMethod(saveTimer, "timeout");
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toDouble(), double(311 * 0.0773f));
    QCOMPARE(otherLocal()->ScopeRangeY(), double(311 * 0.0773f));

    for (int i = 0; i < 200; ++i) {
        QWheelEvent wheel(at, scope->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scope.get(), &wheel);
    }
    QMetaObject::invokeMethod(saveTimer, "timeout");
    QVERIFY(otherLocal()->ScopeRangeY() <= 10000.0);
    QVERIFY(otherLocal()->ScopeRangeY() > 9999.0);
}

void TstEchoScopeWidget::requestedRange_data()
{
    QTest::addColumn<double>("millivolts");
    QTest::addColumn<int>("counts");
    QTest::addColumn<int>("displayed");
    QTest::addColumn<QString>("text");
    QTest::newRow("default") << 20.0 << 258 << 258 << "20 mV";
    QTest::newRow("below one count") << 0.01 << 1 << 1 << "0.08 mV";
    QTest::newRow("zero") << 0.0 << 1 << 1 << "0.08 mV";
    QTest::newRow("negative") << -5.0 << 1 << 1 << "0.08 mV";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1 << 1
                                  << "0.08 mV";
    QTest::newRow("setting limit") << 10000.0 << 129366 << 129366 << "10000 mV";
    QTest::newRow("beyond the limit") << 1e300 << 129366 << 129366 << "10000 mV";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 129366 << 129366
                              << "10000 mV";
    // The ranges the scope saves itself read back as the same counts.
    for (int counts : { 7, 258, 283, 311, 4711, 129366 }) {
        const float saved = float(counts) * EchoScopeWidget::mvPerCount;
        NiceNumberScale scale;
        scale.setMinMax(0.0f, saved);
        QTest::addRow("saved %d counts", counts)
            << double(saved) << counts << int(scale.niceMax() / EchoScopeWidget::mvPerCount)
            << QString::number(double(scale.niceMax()), 'f', scale.decimals()) + " mV";
    }
}

// ScopeRangeY allows 0.01 mV, less than one count: the plot divides by the
// counts and the axis takes their logarithm.
void TstEchoScopeWidget::requestedRange()
{
    QFETCH(double, millivolts);
    QFETCH(int, counts);
    QFETCH(int, displayed);
    QFETCH(QString, text);
    scope->setDisplayed_Y_range(millivolts);
    QCOMPARE(scope->yRangeCounts(), counts);
    QCOMPARE(scope->displayedRangeCounts(), displayed);
    QCOMPARE(valueOf(button("signalRangeButton")), text);
}

void TstEchoScopeWidget::rawBufferOfTheCurrentChannel()
{
    EsTransducerSetup *second = transducer(1);
    second->setCombinedGain(4);
    second->setPowerPercentage(30);
    transducer(0)->setCombinedGain(7);
    transducer(0)->setPowerPercentage(80);
    setup()->TestScreenSetup()->setSensorChannelNumber(1);
    QCOMPARE(scope->channel(), 1);
    QCOMPARE(valueOf(button("channelButton")), QStringLiteral("2"));

    const QByteArray samples = samplesOf(1000);
    send(rawBuffer(1003, 20, samples), recordText({}), 1);
    const EchoScopeWidget::PanelTexts &panel = scope->panelTexts();
    QCOMPARE(panel.frequency, QStringLiteral("210"));
    QCOMPARE(panel.samplingResolution, QStringLiteral("20"));
    QVERIFY(second->CombinedGain() != transducer(0)->CombinedGain());
    QVERIFY(second->PowerPercentage() != transducer(0)->PowerPercentage());
    QCOMPARE(panel.gain, QString::number(second->CombinedGain() + 1));
    QCOMPARE(panel.power, QString::number(second->PowerPercentage()));
    QCOMPARE(panel.pulseWidth, QStringLiteral("44"));
    QCOMPARE(panel.startingPosition, QStringLiteral("7"));
    QCOMPARE(panel.numberOfSamples, QStringLiteral("1000"));
    QCOMPARE(panel.ultrasonicSpeed, QStringLiteral("1500"));
    QCOMPARE(scope->samplingResolution(), 20);
    QCOMPARE(scope->rawSamples(), QByteArray(3000, '\0') + samples);
    QVERIFY(scope->otherRawSamples().isEmpty());

    // Shown again, the panel starts over.
    scope->hide();
    scope->show();
    QCOMPARE(scope->panelTexts().frequency, QStringLiteral("-/-"));
}

void TstEchoScopeWidget::rawBufferLineValues()
{
    EsTransducerSetup *first = transducer(0);
    first->setSensorGain(3);
    first->setTvgValue(20.0);
    first->setSensorFrequency(1);
    setup()->DiagnosticsSetup()->setBottomDetectionMaxDepthTest(100.0);
    const QString info = recordText(
        { { "CalculatedNoiseLevel", 120 }, { "TestNoiseLevel", 90 }, { "BestSnr", 17.5 },
            { "BestRms", 3000.0 }, { "BestIndex", 800 }, { "SnrPowCorrection", 1.5 },
            { "MinSnr", 9.0 }, { "NoiseRmsForSnr", 33.0 }, { "CalculatedStartingIndex", 60 },
            { "BottomIndex", 750 }, { "BottomDetectionWindowWidth", 25 } });
    send(rawBuffer(1, 10, samplesOf(2500)), info, 0);

    const EchoScopeWidget::LineValues &line = scope->lineValues();
    QCOMPARE(line.calculatedNoiseLevel, 120);
    QCOMPARE(line.testNoiseLevel, 90);
    QCOMPARE(line.bestSnr, 17.5f);
    QCOMPARE(line.minSnr, 9.0f);
    QCOMPARE(line.snrPowCorrection, 1.5f);
    QCOMPARE(line.noiseRmsForSnr, 33.0f);
    QCOMPARE(line.calculatedStartingIndex, 60);
    QCOMPARE(line.bottomIndex, 750);
    QCOMPARE(line.bottomDetectionWindowWidth, 25);
    QCOMPARE(line.bestIndex, 800);
    QCOMPARE(line.depth, 75.0f);
    // 10 cm per sample: 100 m at sample 1000, the best echo at 80 m.
    QCOMPARE(scope->maxDepthIndex(), 1000);
    const float gainFactor = float(sensorGainFactor(3));
    QCOMPARE(line.bestRmsWithoutTvg, int(removeTvgFromSample(3000, 80.0f, 20.0f, 1, gainFactor)));
    const float range
        = RangeValueFromEnumCalculator::instance()->rangeValueInMeters(first->Range(), 0);
    QCOMPARE(
        scope->tvgCurve(), calculateTvgCurve(50, range, 7.5f, 33.0f, 1.0f, gainFactor, 20.0f, 1));
    QCOMPARE(scope->tvgCurve().size(), 50);
}

void TstEchoScopeWidget::rawBufferDroppedWhileHiddenOrPaused()
{
    scope->hide();
    send(rawBuffer(1, 10, samplesOf(10)), recordText({}), 0);
    scope->setFilteredDataBuffer(samplesOf(10), QString(), 0);
    QVERIFY(scope->rawSamples().isEmpty());
    QVERIFY(scope->filteredSamples().isEmpty());

    scope->show();
    click("receiveDataButton");
    QVERIFY(scope->isPaused());
    QCOMPARE(valueOf(button("receiveDataButton")), QStringLiteral("Pause"));
    send(rawBuffer(1, 10, samplesOf(10)), recordText({}), 0);
    scope->setFilteredDataBuffer(samplesOf(10), QString(), 0);
    QVERIFY(scope->rawSamples().isEmpty());
    QVERIFY(scope->filteredSamples().isEmpty());

    click("receiveDataButton");
    QCOMPARE(valueOf(button("receiveDataButton")), QStringLiteral("Receive"));
    send(rawBuffer(1, 10, samplesOf(10)), recordText({}), 0);
    QCOMPARE(scope->rawSamples().size(), 5000);
}

void TstEchoScopeWidget::otherChannelRawBuffer()
{
    QTRY_VERIFY(!scope->isRedrawPending());
    const QByteArray samples = samplesOf(2500, 7);
    send(rawBuffer(1002, 30, samples), recordText({ { "BottomIndex", 99 } }), 1);
    QCOMPARE(scope->otherRawSamples(), samples);
    QVERIFY(scope->rawSamples().isEmpty());
    QCOMPARE(scope->panelTexts().frequency, QStringLiteral("-/-"));
    QCOMPARE(scope->lineValues().bottomIndex, 0);
    QVERIFY(!scope->isRedrawPending());

    click("otherChannelButton");
    QVERIFY(scope->showOtherChannel());
    QTRY_VERIFY(!scope->isRedrawPending());
    send(rawBuffer(1002, 30, samples), recordText({}), 1);
    QVERIFY(scope->isRedrawPending());

    // After a switch the other channel's trace is the current one at once.
    click("channelButton");
    QCOMPARE(scope->channel(), 1);
    QCOMPARE(scope->rawSamples(), samples);
    QVERIFY(scope->otherRawSamples().isEmpty());
}

void TstEchoScopeWidget::filteredBuffer_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("typeClicks");
    QTest::addColumn<bool>("showOther");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("redraw");
    QTest::newRow("current in Raw") << 0 << 0 << false << true << true;
    QTest::newRow("other in Raw") << 1 << 0 << true << false << false;
    QTest::newRow("other in Filtered, hidden") << 1 << 1 << false << false << false;
    QTest::newRow("other in Filtered, shown") << 1 << 1 << true << false << true;
    QTest::newRow("other in Both") << 1 << 2 << false << false << false;
    QTest::newRow("channel 2 of three") << 2 << 1 << true << false << true;
}

void TstEchoScopeWidget::filteredBuffer()
{
    QFETCH(int, channel);
    QFETCH(int, typeClicks);
    QFETCH(bool, showOther);
    QFETCH(bool, current);
    QFETCH(bool, redraw);
    for (int i = 0; i < typeClicks; ++i)
        click("dataTypeButton");
    if (showOther)
        click("otherChannelButton");
    QTRY_VERIFY(!scope->isRedrawPending());
    const QByteArray samples = samplesOf(100);
    scope->setFilteredDataBuffer(samples, QStringLiteral("unused"), channel);
    const QByteArray expected = QByteArray(4800, '\0') + samples;
    QCOMPARE(current ? scope->filteredSamples() : scope->otherFilteredSamples(), expected);
    QVERIFY((current ? scope->otherFilteredSamples() : scope->filteredSamples()).isEmpty());
    QCOMPARE(scope->isRedrawPending(), redraw);
}

void TstEchoScopeWidget::badRawBuffer_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<quint16>("code");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("frequency");
    QTest::newRow("empty") << 0 << quint16(0) << 0 << "-/-";
    QTest::newRow("one byte") << 1 << quint16(0) << 0 << "-/-";
    QTest::newRow("35 bytes") << 35 << quint16(0) << 0 << "-/-";
    QTest::newRow("header only") << 36 << quint16(0) << 5000 << "200";
    QTest::newRow("40 bytes") << 40 << quint16(0) << 5000 << "200";
    QTest::newRow("41 bytes") << 41 << quint16(0) << 5000 << "200";
    QTest::newRow("odd 5001") << 5001 << quint16(999) << 5000 << "0";
    QTest::newRow("20000 bytes") << 20000 << quint16(1000) << 19959 << "200";
    QTest::newRow("code 65535") << 1041 << quint16(65535) << 5000 << "0";
}

void TstEchoScopeWidget::badRawBuffer()
{
    QFETCH(int, size);
    QFETCH(quint16, code);
    QFETCH(int, kept);
    QFETCH(QString, frequency);
    QByteArray buffer(size, '\x5a');
    if (size >= 12)
        qToLittleEndian<quint16>(code, buffer.data() + 10);
    send(buffer, recordText({}), 0);
    QCOMPARE(scope->rawSamples().size(), kept);
    QCOMPARE(scope->panelTexts().frequency, frequency);
    QVERIFY(scope->maxDepthIndex() >= 0);
}

void TstEchoScopeWidget::badLineText_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("bottomIndex");
    QTest::addColumn<float>("depth");
    QTest::addColumn<int>("bestRms");
    const QString prefix = QStringLiteral("05-03-2019,12-00-00-000,1,2,3,50,3,0,18.2,");
    QTest::newRow("empty") << QString() << 0 << 0.0f << 0;
    QTest::newRow("cut short") << QStringLiteral("05-03-2019,12-00-00-000,1,2") << 0 << 0.0f << 0;
    QTest::newRow("letters") << prefix + QStringLiteral("x,112,1,6,2.3,40,abc,12") << 0 << 0.0f
                             << 0;
    QTest::newRow("largest index") << prefix
            + QStringLiteral("7.5,2147483647,1,6,2.3,40,"
                             "2147483647,12")
                                   << 2147483647 << float(2147483647.0 * 20 / 100) << -1;
    QTest::newRow("smallest index") << prefix
            + QStringLiteral("7.5,-2147483647,1,6,2.3,40,"
                             "-2147483647,12")
                                    << -2147483647 << 0.0f << -1;
    QTest::newRow("not a number") << prefix + QStringLiteral("nan,112,nan,nan,nan,40,205,12") << 205
                                  << 41.0f << 0;
    QTest::newRow("infinite") << prefix + QStringLiteral("inf,112,inf,-inf,inf,40,205,12") << 205
                              << 41.0f << -1;
    QTest::newRow("huge") << prefix + QStringLiteral("1e30,112,1e30,1e30,1e30,40,205,12") << 205
                          << 41.0f << -1;
}

// Whatever the line text holds, the values are taken without undefined
// conversions: integer parts saturate and no number counts as 0.
void TstEchoScopeWidget::badLineText()
{
    QFETCH(QString, info);
    QFETCH(int, bottomIndex);
    QFETCH(float, depth);
    QFETCH(int, bestRms);
    transducer(0)->setSensorGain(0);
    transducer(0)->setTvgValue(0.0);
    send(rawBuffer(0, 20, samplesOf(10)), info, 0);
    QCOMPARE(scope->lineValues().bottomIndex, bottomIndex);
    QCOMPARE(scope->lineValues().depth, depth);
    if (bestRms >= 0)
        QCOMPARE(scope->lineValues().bestRmsWithoutTvg, bestRms);
    else
        QVERIFY(scope->lineValues().bestRmsWithoutTvg >= 0);
    QCOMPARE(scope->tvgCurve().size(), 50);
}

void TstEchoScopeWidget::zeroResolutionKeepsMaxDepthIndex()
{
    setup()->DiagnosticsSetup()->setBottomDetectionMaxDepthTest(10000.0);
    send(rawBuffer(0, 0, samplesOf(10)), recordText({ { "BestIndex", 40 } }), 0);
    QCOMPARE(scope->maxDepthIndex(), 2500);
    QCOMPARE(scope->lineValues().depth, 0.0f);
    send(rawBuffer(0, 40, samplesOf(10)), recordText({}), 0);
    QCOMPARE(scope->maxDepthIndex(), 25000);
    send(rawBuffer(0, 0, samplesOf(10)), recordText({}), 0);
    QCOMPARE(scope->maxDepthIndex(), 25000);
}

void TstEchoScopeWidget::channelFromTheJunctionBox_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("taken");
    QTest::newRow("second") << 1 << 1;
    QTest::newRow("third") << 2 << 0;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("thousand") << 1000 << 0;
}

// SensorChannelNumber comes from the junction box; only channels 0 and 1
// have a transducer setup.
void TstEchoScopeWidget::channelFromTheJunctionBox()
{
    QFETCH(int, channel);
    QFETCH(int, taken);
    scope->setFilteredDataBuffer(samplesOf(3), QString(), 0);
    QSignalSpy range(otherLocal(), &ESOtherLocalSettings::ScopeRangeYChanged);
    setup()->TestScreenSetup()->setSensorChannelNumber(channel);
    QCOMPARE(scope->channel(), taken);
    QCOMPARE(valueOf(button("channelButton")), QString::number(taken + 1));
    QCOMPARE(range.count(), taken);
    QCOMPARE(scope->filteredSamples().isEmpty(), taken == 1);
}

void TstEchoScopeWidget::buttonCycles()
{
    QStringList options;
    QStringList firstVisible;
    for (int i = 0; i < 4; ++i) {
        click("showOptionsButton");
        options.append(valueOf(button("showOptionsButton")));
        QStringList shown;
        for (const char *name : { "depthRangeButton", "calibrateSnrButton", "lowFreqSnrButton",
                 "highFreqSnrButton", "signalRangeButton", "receiveDataButton" })
            if (button(name)->isVisible())
                shown.append(QLatin1String(name));
        firstVisible.append(shown.join(QLatin1Char(' ')));
    }
    QCOMPARE(options, QStringList({ "None", "Transducer", "SNR", "Display" }));
    QCOMPARE(firstVisible,
        QStringList({ "", "depthRangeButton", "calibrateSnrButton lowFreqSnrButton",
            "signalRangeButton receiveDataButton" }));

    QStringList types;
    for (int i = 0; i < 3; ++i) {
        click("dataTypeButton");
        types.append(valueOf(button("dataTypeButton")));
    }
    QCOMPARE(types, QStringList({ "Filtered", "Both", "Raw" }));

    click("autoSignalRangeButton");
    QVERIFY(scope->autoSignalRange());
    QCOMPARE(valueOf(button("autoSignalRangeButton")), QStringLiteral("ON"));
    click("autoSignalRangeButton");
    QCOMPARE(valueOf(button("autoSignalRangeButton")), QStringLiteral("off"));
}

void TstEchoScopeWidget::otherChannelInBoth()
{
    click("otherChannelButton");
    QCOMPARE(valueOf(button("otherChannelButton")), QStringLiteral("Show"));
    click("dataTypeButton");
    QVERIFY(scope->showOtherChannel());
    // Choosing Both hides the other channel, and in Both it cannot be shown.
    click("dataTypeButton");
    QVERIFY(!scope->showOtherChannel());
    QCOMPARE(valueOf(button("otherChannelButton")), QStringLiteral("Hide"));
    click("otherChannelButton");
    QVERIFY(!scope->showOtherChannel());
    click("dataTypeButton");
    click("otherChannelButton");
    QVERIFY(scope->showOtherChannel());
    click("otherChannelButton");
    QVERIFY(!scope->showOtherChannel());
}

void TstEchoScopeWidget::mouseRegions_data()
{
    // W 800, H 448, bw 133: the panel region is 267 < x < 667 above y 224.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("panel");
    QTest::newRow("upper half, middle") << QPoint(300, 100) << true << false;
    QTest::newRow("panel region left edge") << QPoint(268, 223) << true << false;
    QTest::newRow("upper half, left") << QPoint(267, 100) << false << true;
    QTest::newRow("lower half, left") << QPoint(100, 400) << false << true;
    QTest::newRow("lower half, middle") << QPoint(500, 224) << false << true;
    QTest::newRow("column") << QPoint(790, 440) << true << true;
    QTest::newRow("column edge") << QPoint(667, 440) << true << true;
}

void TstEchoScopeWidget::mouseRegions()
{
    QFETCH(QPoint, at);
    QFETCH(bool, grid);
    QFETCH(bool, panel);
    QVERIFY(scope->childAt(at) == nullptr);
    vgrtest::touchPress(scope.get(), at);
    vgrtest::touchRelease(scope.get(), at);
    QCOMPARE(scope->gridVisible(), grid);
    QCOMPARE(scope->panelVisible(), panel);
}

void TstEchoScopeWidget::showAndHide()
{
    scope->hide();
    ESTestScreenSetup *test = setup()->TestScreenSetup();
    QSignalSpy displayed(scope.get(), &EchoScopeWidget::scopeDisplayed);
    QSignalSpy back(scope.get(), &EchoScopeWidget::goBack);
    QSignalSpy open(test, &ESTestScreenSetup::ScopeScreenOpenChanged);
    scope->show();
    QCOMPARE(test->ScopeScreenOpen(), 1);
    QCOMPARE(displayed.count(), 1);
    QCOMPARE(displayed.at(0).at(0).toBool(), true);
    QCOMPARE(open.count(), 1);
    QCOMPARE(open.at(0).at(0).toInt(), 1);
    QCOMPARE(back.count(), 0);
    scope->hide();
    QCOMPARE(test->ScopeScreenOpen(), 0);
    QCOMPARE(displayed.count(), 2);
    QCOMPARE(displayed.at(1).at(0).toBool(), false);
    QCOMPARE(back.count(), 1);
    QCOMPARE(open.count(), 2);
    QCOMPARE(open.at(1).at(0).toInt(), 0);
}

void TstEchoScopeWidget::redrawsAreCoalesced()
{
    auto *redraw = scope->findChild<QTimer *>(QStringLiteral("redrawTimer"));
    QVERIFY(redraw);
    QCOMPARE(redraw->interval(), 20);
    QVERIFY(redraw->isSingleShot());
    QTRY_VERIFY(!redraw->isActive());
    QSignalSpy trailing(redraw, &QTimer::timeout);
    for (int i = 0; i < 50; ++i)
        scope->setFilteredDataBuffer(samplesOf(10), QString(), 0);
    QVERIFY(redraw->isActive());
    QTRY_COMPARE(trailing.count(), 1);
    QTest::qWait(60);
    QCOMPARE(trailing.count(), 1);
    scope->hide();
    scope->scheduleImageUpdate();
    QVERIFY(!redraw->isActive());
}

void TstEchoScopeWidget::picture()
{
    click("showOptionsButton");
    click("showOptionsButton");
    const QString transducerPath = vgrtest::saveScreenshot(scope.get(), "echoscope-transducer");
    QVERIFY(!transducerPath.isEmpty());
    click("showOptionsButton");
    click("showOptionsButton");
    const QImage picture = scope->grab().toImage();
    QVERIFY(!vgrtest::saveScreenshot(picture, "echoscope-display").isEmpty());
    // The plot area left of the column shows the scope's background.
    QCOMPARE(picture.pixelColor(100, 300), QColor(248, 248, 248));
}

VGR_TEST_MAIN(TstEchoScopeWidget)
#include "tst_echoscopewidget.moc"
