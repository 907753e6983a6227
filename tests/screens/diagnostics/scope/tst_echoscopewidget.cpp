/*
 * Tests EchoScopeWidget against the real ESDataClass singleton. Before each test, init writes
 * known quality limits, transducer settings and a 20 mV signal range, then builds, lays out and
 * shows a fresh 800 x 448 scope; cleanup destroys it again. Raw buffers go in through
 * setDataBuffer with a line record written by ESHistoryPoint's own serializer, and filtered
 * buffers through setFilteredDataBuffer. The tests then read back samples, panel texts, line
 * values and redraw state. Buttons are pressed through their inner push buttons with touch
 * helpers. Pictures are checked either as pixels of image() after updateImage, or as lines and
 * texts that a PaintRecorder takes from paintScope, with the expected coordinates worked out from
 * the plot geometry constants.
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
#include "datamodel/rangevaluefromenumcalculator.h"
#include "echogram/eshistorypoint.h"
#include "echogram/tvgfunctions.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "widgets/extendedruntimescreenbutton.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <memory>

#include "paintrecorder.h"
#include "scopelines.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

namespace {

// Size of the widget and of its image. The geometry constants further down are derived from these
// two.
constexpr int scopeWidth = 800;
constexpr int scopeHeight = 448;
// The line record that every test starts from; recordText changes single fields of it by property
// name.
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

// Channel 0 maps to TransducerSetup1 and any other number to TransducerSetup2, so callers pass
// only 0 or 1.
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
    // Parsing the base record first fills every field, so a map of a few values changes only those
    // and the rest keep the base values. A key that names no declared property becomes a Qt
    // dynamic property and changes nothing that is read.
    point.deserialize(text);
    for (auto it = values.begin(); it != values.end(); ++it)
        point.generalData()->setProperty(qPrintable(it.key()), it.value());
    return point.serializeWithoutLineBreaks();
}

QByteArray samplesOf(int count, quint16 first = 1)
{
    // Two bytes per sample: 1000 samples make 2000 bytes.
    QByteArray bytes(count * 2, '\0');
    // Values count up from first as 16-bit little-endian words, so no sample is 0 and the trace is
    // a rising ramp.
    for (int i = 0; i < count; ++i)
        qToLittleEndian<quint16>(quint16(first + i), bytes.data() + 2 * i);
    return bytes;
}

// Header, samples and the 5-byte trailer of a raw line.
QByteArray rawBuffer(quint16 code, quint16 resolution, const QByteArray &samples)
{
    // The helper writes the code and the resolution into the header. badRawBuffer writes a code
    // straight to byte offset 10 of a bare buffer.
    return vgrtest::scopeRawBuffer(code, resolution, samples);
}

// A label's text without the italics that the button gives known words.
QString labelText(const QWidget *button, const char *label)
{
    // The label is looked up by object name among the button's children.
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
    void hundredRequestsTwoRedraws();
    void picture();
    void xAxis_data();
    void xAxis();
    void emptyPicture();
    void readOuts_data();
    void readOuts();
    void filteredThresholdLevel_data();
    void filteredThresholdLevel();
    void thresholdLine_data();
    void thresholdLine();
    void tracesOfEachDataType_data();
    void tracesOfEachDataType();
    void peakIsTheFirstHighestAfterTheStart();
    void pixels();
    void badLineValuesDraw_data();
    void badLineValuesDraw();
    void echoPictures();

private:
    // Q_ASSERT checks that the named button exists before a test uses it.
    ExtendedRuntimeScreenButton *button(const char *name) const;
    void send(const QByteArray &buffer, const QString &info, int channel);
    void click(const char *name);
    // What paintScope draws, recorded instead of rasterized.
    void record(vgrtest::PaintRecorder &recorder);

    // Rebuilt by init and destroyed by cleanup for each test. The singleton's settings carry over
    // between tests, so init resets those that the scope reads.
    std::unique_ptr<EchoScopeWidget> scope;
};

void TstEchoScopeWidget::init()
{
    // Fixed limits in mV and dB make the read-out colours in readOuts predictable: a peak is good
    // from 30 and decent from 10, noise is good up to 10 and decent up to 15, and an SNR margin is
    // good from 6 and decent from 3.
    EchoScopeSetup *limits = setup()->ScopeSetup();
    limits->setSignalMaxGood(30.0);
    limits->setSignalMaxDecent(10.0);
    limits->setNoiseLevelGood(10.0);
    limits->setNoiseLevelDecent(15.0);
    limits->setSnrGoodDiff(6.0);
    limits->setSnrDecentDiff(3.0);
    setup()->DiagnosticsSetup()->setUseSelfTestResults(1);
    setup()->DiagnosticsSetup()->setBottomDetectionSnrPowCorrection(0);
    // A large maximum depth keeps the default lines from being cut short; tests that need a limit
    // set their own before sending.
    setup()->DiagnosticsSetup()->setBottomDetectionMaxDepthTest(10000.0);
    // ScalesDepth 0 gives metre labels on the x axis, as the "5 m" rows of xAxis_data show.
    setup()->SetupSetup()->OptionsSetup()->setScalesDepth(0);
    for (int channel : { 0, 1 }) {
        // Range index 4 is the 100 m entry according to xAxis_data. Both channels get it, so a
        // channel switch does not change the range.
        transducer(channel)->setRange(4);
        transducer(channel)->setSoftwareGain(1);
    }
    // 20 mV over 0.0773 mV per count is 258.7, truncated to the 258 counts that initialState
    // expects.
    otherLocal()->setScopeRangeY(20.0);
    // Set before the widget is constructed, so the scope starts on channel 0.
    setup()->TestScreenSetup()->setSensorChannelNumber(0);
    scope = std::make_unique<EchoScopeWidget>();
    scope->resize(scopeWidth, scopeHeight);
    // The buttons get their geometry here, before the first show.
    scope->layoutControls();
    scope->show();
    // Waiting for exposure makes the scope count as shown; a hidden scope drops every buffer.
    QVERIFY(QTest::qWaitForWindowExposed(scope.get()));
}

void TstEchoScopeWidget::cleanup()
{
    // Only the widget goes; the settings written by init stay in the singleton.
    scope.reset();
}

ExtendedRuntimeScreenButton *TstEchoScopeWidget::button(const char *name) const
{
    // The search covers all descendants by object name.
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
    // Clicks reach the inner single_btn push button through the touch helper, the path a finger
    // takes, rather than calling the slot.
    vgrtest::touchClick(button(name)->findChild<QPushButton *>(QStringLiteral("single_btn")));
}

void TstEchoScopeWidget::record(vgrtest::PaintRecorder &recorder)
{
    // The recorder keeps lines, texts, pens and render hints instead of pixels, so tests can
    // compare exact coordinates and colours.
    QPainter painter(&recorder);
    scope->paintScope(painter);
}

void TstEchoScopeWidget::initialState()
{
    // Every mV value below is a count times this float constant.
    QCOMPARE(EchoScopeWidget::mvPerCount, 0.0773f);
    QCOMPARE(scope->channel(), 0);
    QCOMPARE(scope->dataType(), int(EchoScopeWidget::Raw));
    QCOMPARE(scope->optionsMode(), int(EchoScopeWidget::DisplayOptions));
    QVERIFY(scope->rawSamples().isEmpty());
    QVERIFY(scope->tvgCurve().isEmpty());
    // Before any line arrives, the maximum depth index is the full 2500 samples.
    QCOMPARE(scope->maxDepthIndex(), 2500);
    // Panel fields read "-/-" until a raw line of the current channel arrives.
    QCOMPARE(scope->panelTexts().frequency, QStringLiteral("-/-"));
    QCOMPARE(scope->yRangeCounts(), 258);
    QCOMPARE(scope->displayedRangeCounts(), 258);

    const QStringList names { "Channel", "Set Default\nSensor Settings", "Gain", "Power",
        "Depth Range", "Pulse Width", "Blanking Distance", "Auto Signal Range", "Other Channel",
        "Data Type", "Show Options", "Receive Data", "Signal Range", "Low Freq SNR",
        "High Freq SNR", "Calibrate SNR" };
    // Values are in the same child order as the names, so each entry pairs with the name at the
    // same position.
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
    // As built: showing the scope binds the transducer buttons, whose names
    // and values then follow their settings.
    EchoScopeWidget built;
    // built is never shown, so its transducer buttons still read "-" and its order is the
    // construction order.
    const QList<ExtendedRuntimeScreenButton *> buttons
        = built.findChildren<ExtendedRuntimeScreenButton *>();
    QStringList shownNames, shownValues;
    QStringList visible;
    for (ExtendedRuntimeScreenButton *b : buttons) {
        shownNames.append(nameOf(b));
        shownValues.append(valueOf(b));
        // Each button carries the same style sheet.
        QCOMPARE(b->styleSheet(), styleSheet);
        // None of the buttons lets mouse events pass through to the scope.
        QVERIFY(!b->testAttribute(Qt::WA_TransparentForMouseEvents));
        if (!b->isHidden())
            visible.append(nameOf(b));
    }
    QCOMPARE(shownNames, names);
    QCOMPARE(shownValues, values);
    // These are the buttons of the Display options mode: Signal Range and Receive Data show, the
    // transducer and SNR buttons do not.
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
    // Per the comment above: a button width of 133, a column at x 666, and 45 px high faces.
    QCOMPARE(button("setDefaultButton")->geometry(), QRect(532, 0, 133, 45));
    QCOMPARE(button("showOptionsButton")->geometry(), QRect(666, 0, 133, 45));
    QCOMPARE(button("signalRangeButton")->geometry(), QRect(666, 46, 133, 45));
    // Receive Data and Blanking Distance share one rectangle in the column.
    QCOMPARE(button("receiveDataButton")->geometry(), QRect(666, 230, 133, 45));
    QCOMPARE(button("blankingDistanceButton")->geometry(), QRect(666, 230, 133, 45));
    QCOMPARE(button("highFreqSnrButton")->geometry(), QRect(666, 138, 133, 45));
    // Three fonts are checked: two name fonts of 15 and 18 px and a value font of 22 px.
    QCOMPARE(button("gainButton")->nameFont().pixelSize(), 15);
    QCOMPARE(button("calibrateSnrButton")->nameFont().pixelSize(), 18);
    QCOMPARE(button("showOptionsButton")->valueFont().pixelSize(), 22);
    // The image matches the widget size, and RGB32 means it has no alpha.
    QCOMPARE(scope->image().size(), QSize(scopeWidth, scopeHeight));
    QCOMPARE(scope->image().format(), QImage::Format_RGB32);

    // A second layout at the same size leaves the faces as they are.
    const QRect face = button("gainButton")->findChild<QPushButton *>("up_btn")->geometry();
    // Same size as before.
    scope->layoutControls();
    QCOMPARE(button("gainButton")->findChild<QPushButton *>("up_btn")->geometry(), face);
}

void TstEchoScopeWidget::wheelSteps_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("counts");
    QTest::addColumn<QString>("text");
    // One notch of 120 takes 258 counts to 283, which is 21.9 mV; its nice scale top reads 25 mV.
    QTest::newRow("one up") << 120 << 1 << 283 << "25 mV";
    // 311 counts is 24.0 mV, still under the 25 mV nice top.
    QTest::newRow("two up") << 120 << 2 << 311 << "25 mV";
    QTest::newRow("one down") << -120 << 1 << 233 << "20 mV";
    // Thirty notches down stop at 50 counts, 3.87 mV, which is shown as 4.0 mV.
    QTest::newRow("down stops at 50") << -120 << 30 << 50 << "4.0 mV";
    // A half notch of 60 gives a step between, 270 counts.
    QTest::newRow("half step") << 60 << 1 << 270 << "25 mV";
    // Twenty notches in one event reach the lower bound at once.
    QTest::newRow("big step down") << -2400 << 1 << 50 << "4.0 mV";
    // Unbounded, the product would overflow after about 120 steps and the
    // range would pass ScopeRangeY's limit of 10000 mV from the 66th.
    QTest::newRow("up stops at the limit") << 120 << 200 << 129366 << "10000 mV";
    // Three events with the largest delta saturate without overflow at 129366 counts, which is
    // 10000 / 0.0773 = 129366.1 truncated.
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
        // The events land at a point of the plot away from the buttons and carry only a vertical
        // angle delta.
        QWheelEvent wheel(at, scope->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scope.get(), &wheel);
        // The scope accepts each event, so it does not pass on to a parent.
        QVERIFY(wheel.isAccepted());
    }
    QCOMPARE(scope->yRangeCounts(), counts);
    QCOMPARE(valueOf(button("signalRangeButton")), text);
    // The nice top that is displayed, converted back to mV, never passes the setting's limit of
    // 10000 mV.
    QVERIFY(double(scope->displayedRangeCounts()) * double(EchoScopeWidget::mvPerCount) <= 10000.0);
}

void TstEchoScopeWidget::wheelSaveAfterOneSecond()
{
    QSignalSpy saved(otherLocal(), &ESOtherLocalSettings::ScopeRangeYChanged);
    auto *saveTimer = scope->findChild<QTimer *>(QStringLiteral("rangeSaveTimer"));
    QVERIFY(saveTimer);
    // The save waits for this single-shot timer, so the steps themselves write nothing at once.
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
    // Emitting timeout directly runs the save without waiting a second.
    QMetaObject::invokeMethod(saveTimer, "timeout");
    QCOMPARE(saved.count(), 1);
    // The saved value is counts times mvPerCount, 311 * 0.0773 = 24.04 mV, and not the 25 mV shown
    // on the button.
    QCOMPARE(saved.at(0).at(0).toDouble(), double(311 * 0.0773f));
    QCOMPARE(otherLocal()->ScopeRangeY(), double(311 * 0.0773f));

    // 200 more notches reach the upper bound of 129366 counts.
    for (int i = 0; i < 200; ++i) {
        QWheelEvent wheel(at, scope->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scope.get(), &wheel);
    }
    QMetaObject::invokeMethod(saveTimer, "timeout");
    // 129366 * 0.0773 in float lands just below 10000, so a save at the bound stays inside
    // ScopeRangeY's limit.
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
    // 0.01 mV is 0.13 counts. It is clamped to 1 count, 0.0773 mV, whose nice top shows as 0.08
    // mV.
    QTest::newRow("below one count") << 0.01 << 1 << 1 << "0.08 mV";
    // Zero, negative and NaN requests fall to the same floor of one count.
    QTest::newRow("zero") << 0.0 << 1 << 1 << "0.08 mV";
    QTest::newRow("negative") << -5.0 << 1 << 1 << "0.08 mV";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1 << 1
                                  << "0.08 mV";
    QTest::newRow("setting limit") << 10000.0 << 129366 << 129366 << "10000 mV";
    // Too large and infinite requests clamp to the 10000 mV bound of 129366 counts.
    QTest::newRow("beyond the limit") << 1e300 << 129366 << 129366 << "10000 mV";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 129366 << 129366
                              << "10000 mV";
    // The ranges the scope saves itself read back as the same counts.
    for (int counts : { 7, 258, 283, 311, 4711, 129366 }) {
        // Same float product the scope saves, so reading it back must give exactly these counts.
        const float saved = float(counts) * EchoScopeWidget::mvPerCount;
        NiceNumberScale scale;
        // The expected displayed counts and text come from NiceNumberScale itself: the nice top
        // divided by mvPerCount and truncated, printed with the scale's decimals.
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
    // The argument is in mV, as stored in ScopeRangeY.
    scope->setDisplayed_Y_range(millivolts);
    QCOMPARE(scope->yRangeCounts(), counts);
    QCOMPARE(scope->displayedRangeCounts(), displayed);
    QCOMPARE(valueOf(button("signalRangeButton")), text);
}

void TstEchoScopeWidget::rawBufferOfTheCurrentChannel()
{
    EsTransducerSetup *second = transducer(1);
    // Different gains and powers on the two channels show which transducer the panel reads.
    second->setCombinedGain(4);
    second->setPowerPercentage(30);
    transducer(0)->setCombinedGain(7);
    transducer(0)->setPowerPercentage(80);
    // Changing the setting moves the scope to channel 1 at once; the channel button counts from 1.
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
    // The panel shows CombinedGain plus one, from the current channel's transducer.
    QCOMPARE(panel.gain, QString::number(second->CombinedGain() + 1));
    QCOMPARE(panel.power, QString::number(second->PowerPercentage()));
    QCOMPARE(panel.pulseWidth, QStringLiteral("44"));
    QCOMPARE(panel.startingPosition, QStringLiteral("7"));
    QCOMPARE(panel.numberOfSamples, QStringLiteral("1000"));
    QCOMPARE(panel.ultrasonicSpeed, QStringLiteral("1500"));
    QCOMPARE(scope->samplingResolution(), 20);
    // 1000 samples (2000 bytes) are right-aligned in a 5000-byte, 2500-sample array after 3000
    // zero bytes.
    QCOMPARE(scope->rawSamples(), QByteArray(3000, '\0') + samples);
    // A buffer for the current channel leaves the other channel's samples alone.
    QVERIFY(scope->otherRawSamples().isEmpty());

    // Shown again, the panel starts over.
    scope->hide();
    // Hiding and showing again resets the panel to "-/-".
    scope->show();
    QCOMPARE(scope->panelTexts().frequency, QStringLiteral("-/-"));
}

void TstEchoScopeWidget::rawBufferLineValues()
{
    EsTransducerSetup *first = transducer(0);
    // Sensor gain 3, TVG 20 and frequency 1 are the inputs the expected values are computed from,
    // with the same library functions the scope uses.
    first->setSensorGain(3);
    first->setTvgValue(20.0);
    first->setSensorFrequency(1);
    setup()->DiagnosticsSetup()->setBottomDetectionMaxDepthTest(100.0);
    const QString info = recordText(
        { { "CalculatedNoiseLevel", 120 }, { "TestNoiseLevel", 90 }, { "BestSnr", 17.5 },
            { "BestRms", 3000.0 }, { "BestIndex", 800 }, { "SnrPowCorrection", 1.5 },
            { "MinSnr", 9.0 }, { "NoiseRmsForSnr", 33.0 }, { "CalculatedStartingIndex", 60 },
            { "BottomIndex", 750 }, { "BottomDetectionWindowWidth", 25 } });
    // Resolution 10 means 10 cm per sample.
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
    // BottomIndex 750 at 10 cm per sample is 75 m.
    QCOMPARE(line.depth, 75.0f);
    // 10 cm per sample: 100 m at sample 1000, the best echo at 80 m.
    QCOMPARE(scope->maxDepthIndex(), 1000);
    const float gainFactor = float(sensorGainFactor(3));
    // Level 3000 with the TVG removed at 80 m, which is BestIndex 800 at 10 cm per sample.
    QCOMPARE(line.bestRmsWithoutTvg, int(removeTvgFromSample(3000, 80.0f, 20.0f, 1, gainFactor)));
    const float range
        = RangeValueFromEnumCalculator::instance()->rangeValueInMeters(first->Range(), 0);
    QCOMPARE(
        scope->tvgCurve(), calculateTvgCurve(50, range, 7.5f, 33.0f, 1.0f, gainFactor, 20.0f, 1));
    // The TVG curve always has 50 points here.
    QCOMPARE(scope->tvgCurve().size(), 50);
}

void TstEchoScopeWidget::rawBufferDroppedWhileHiddenOrPaused()
{
    // While hidden, both raw and filtered buffers are dropped.
    scope->hide();
    send(rawBuffer(1, 10, samplesOf(10)), recordText({}), 0);
    scope->setFilteredDataBuffer(samplesOf(10), QString(), 0);
    QVERIFY(scope->rawSamples().isEmpty());
    QVERIFY(scope->filteredSamples().isEmpty());

    scope->show();
    // The receive button toggles pause; its value reads "Pause" while paused, and buffers are
    // dropped meanwhile.
    click("receiveDataButton");
    QVERIFY(scope->isPaused());
    QCOMPARE(valueOf(button("receiveDataButton")), QStringLiteral("Pause"));
    send(rawBuffer(1, 10, samplesOf(10)), recordText({}), 0);
    scope->setFilteredDataBuffer(samplesOf(10), QString(), 0);
    QVERIFY(scope->rawSamples().isEmpty());
    QVERIFY(scope->filteredSamples().isEmpty());

    // The second click resumes receiving.
    click("receiveDataButton");
    QCOMPARE(valueOf(button("receiveDataButton")), QStringLiteral("Receive"));
    send(rawBuffer(1, 10, samplesOf(10)), recordText({}), 0);
    // Ten samples are padded to 5000 bytes, as any short line is.
    QCOMPARE(scope->rawSamples().size(), 5000);
}

void TstEchoScopeWidget::otherChannelRawBuffer()
{
    // Waiting out the redraw started by show makes a new pending redraw visible.
    QTRY_VERIFY(!scope->isRedrawPending());
    const QByteArray samples = samplesOf(2500, 7);
    // A channel 1 buffer while the scope is on channel 0 is stored as the other channel. Its line
    // record (BottomIndex 99) and its header leave the panel and the line values untouched.
    send(rawBuffer(1002, 30, samples), recordText({ { "BottomIndex", 99 } }), 1);
    QCOMPARE(scope->otherRawSamples(), samples);
    QVERIFY(scope->rawSamples().isEmpty());
    QCOMPARE(scope->panelTexts().frequency, QStringLiteral("-/-"));
    QCOMPARE(scope->lineValues().bottomIndex, 0);
    // The other channel is hidden, so no redraw is scheduled.
    QVERIFY(!scope->isRedrawPending());

    click("otherChannelButton");
    QVERIFY(scope->showOtherChannel());
    QTRY_VERIFY(!scope->isRedrawPending());
    send(rawBuffer(1002, 30, samples), recordText({}), 1);
    // Once the other channel is shown, its buffers schedule a redraw.
    QVERIFY(scope->isRedrawPending());

    // After a switch the other channel's trace is the current one at once.
    click("channelButton");
    QCOMPARE(scope->channel(), 1);
    // The former other samples become current and the other slot is empty.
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
    // A current-channel filtered buffer redraws even in Raw.
    QTest::newRow("current in Raw") << 0 << 0 << false << true << true;
    // The other channel's filtered buffer redraws only when it is shown in Filtered; in Raw or
    // Both it only stores the samples.
    QTest::newRow("other in Raw") << 1 << 0 << true << false << false;
    QTest::newRow("other in Filtered, hidden") << 1 << 1 << false << false << false;
    QTest::newRow("other in Filtered, shown") << 1 << 1 << true << false << true;
    QTest::newRow("other in Both") << 1 << 2 << false << false << false;
    // Channel 2 counts as the other channel.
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
    // Redraws started by the clicks are waited out first, so the pending state below comes from
    // the buffer alone.
    QTRY_VERIFY(!scope->isRedrawPending());
    const QByteArray samples = samplesOf(100);
    // The info text of a filtered buffer is not read.
    scope->setFilteredDataBuffer(samples, QStringLiteral("unused"), channel);
    // 100 samples are padded to 5000 bytes, just as raw ones are.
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
    // Buffers shorter than the 36-byte header are dropped and the panel keeps "-/-".
    QTest::newRow("empty") << 0 << quint16(0) << 0 << "-/-";
    QTest::newRow("one byte") << 1 << quint16(0) << 0 << "-/-";
    QTest::newRow("35 bytes") << 35 << quint16(0) << 0 << "-/-";
    // A bare header gives no samples, padded to 5000 zero bytes, and code 0 reads as 200.
    QTest::newRow("header only") << 36 << quint16(0) << 5000 << "200";
    QTest::newRow("40 bytes") << 40 << quint16(0) << 5000 << "200";
    // 41 bytes are the header plus the 5-byte trailer: still zero samples.
    QTest::newRow("41 bytes") << 41 << quint16(0) << 5000 << "200";
    // 5001 - 41 = 4960 bytes of samples, padded to 5000.
    QTest::newRow("odd 5001") << 5001 << quint16(999) << 5000 << "0";
    // 20000 - 36 - 5 = 19959 bytes are kept whole; beyond 5000 nothing is padded.
    QTest::newRow("20000 bytes") << 20000 << quint16(1000) << 19959 << "200";
    QTest::newRow("code 65535") << 1041 << quint16(65535) << 5000 << "0";
}

void TstEchoScopeWidget::badRawBuffer()
{
    QFETCH(int, size);
    QFETCH(quint16, code);
    QFETCH(int, kept);
    QFETCH(QString, frequency);
    // Every byte 0x5a, so the header fields other than the code hold nonzero values.
    QByteArray buffer(size, '\x5a');
    // The code fits only when the buffer reaches offset 10 plus two bytes.
    if (size >= 12)
        qToLittleEndian<quint16>(code, buffer.data() + 10);
    send(buffer, recordText({}), 0);
    QCOMPARE(scope->rawSamples().size(), kept);
    QCOMPARE(scope->panelTexts().frequency, frequency);
    // Whatever the header holds, the maximum depth index stays non-negative.
    QVERIFY(scope->maxDepthIndex() >= 0);
}

void TstEchoScopeWidget::badLineText_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("bottomIndex");
    QTest::addColumn<float>("depth");
    QTest::addColumn<int>("bestRms");
    const QString prefix = QStringLiteral("05-03-2019,12-00-00-000,1,2,3,50,3,0,18.2,");
    // An empty or short record leaves every value at 0.
    QTest::newRow("empty") << QString() << 0 << 0.0f << 0;
    QTest::newRow("cut short") << QStringLiteral("05-03-2019,12-00-00-000,1,2") << 0 << 0.0f << 0;
    QTest::newRow("letters") << prefix + QStringLiteral("x,112,1,6,2.3,40,abc,12") << 0 << 0.0f
                             << 0;
    // At resolution 20, bottom index 2147483647 gives a depth of 2147483647 * 20 / 100 m, about
    // 4.3e8 m.
    QTest::newRow("largest index") << prefix
            + QStringLiteral("7.5,2147483647,1,6,2.3,40,"
                             "2147483647,12")
                                   << 2147483647 << float(2147483647.0 * 20 / 100) << -1;
    // The picture writes a negative bottom index back as 0.
    QTest::newRow("smallest index") << prefix
            + QStringLiteral("7.5,-2147483647,1,6,2.3,40,"
                             "-2147483647,12")
                                    << 0 << 0.0f << -1;
    // Non-number fields keep the bottom index of 205 from the record, a depth of 205 * 20 / 100 =
    // 41 m.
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
    // No sensor gain and no TVG to take off the best level.
    transducer(0)->setSensorGain(0);
    transducer(0)->setTvgValue(0.0);
    send(rawBuffer(0, 20, samplesOf(10)), info, 0);
    QCOMPARE(scope->lineValues().bottomIndex, bottomIndex);
    QCOMPARE(scope->lineValues().depth, depth);
    // -1 in the data means the value is only checked to be non-negative.
    if (bestRms >= 0)
        QCOMPARE(scope->lineValues().bestRmsWithoutTvg, bestRms);
    else
        QVERIFY(scope->lineValues().bestRmsWithoutTvg >= 0);
    // The TVG curve keeps its 50 points whatever the record holds.
    QCOMPARE(scope->tvgCurve().size(), 50);
}

void TstEchoScopeWidget::zeroResolutionKeepsMaxDepthIndex()
{
    setup()->DiagnosticsSetup()->setBottomDetectionMaxDepthTest(10000.0);
    // Resolution 0 leaves the default index of 2500 and a depth of 0.
    send(rawBuffer(0, 0, samplesOf(10)), recordText({ { "BestIndex", 40 } }), 0);
    QCOMPARE(scope->maxDepthIndex(), 2500);
    QCOMPARE(scope->lineValues().depth, 0.0f);
    send(rawBuffer(0, 40, samplesOf(10)), recordText({}), 0);
    // 10000 m at 40 cm per sample is 25000 samples.
    QCOMPARE(scope->maxDepthIndex(), 25000);
    send(rawBuffer(0, 0, samplesOf(10)), recordText({}), 0);
    // A later zero resolution keeps 25000.
    QCOMPARE(scope->maxDepthIndex(), 25000);
}

void TstEchoScopeWidget::channelFromTheJunctionBox_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("taken");
    // Only 1 moves the scope; 2, -1 and 1000 fall back to channel 0.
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
    // Filtered samples are put on channel 0 first, to see what a switch does with them.
    scope->setFilteredDataBuffer(samplesOf(3), QString(), 0);
    QSignalSpy range(otherLocal(), &ESOtherLocalSettings::ScopeRangeYChanged);
    setup()->TestScreenSetup()->setSensorChannelNumber(channel);
    QCOMPARE(scope->channel(), taken);
    QCOMPARE(valueOf(button("channelButton")), QString::number(taken + 1));
    // The range setting's change signal fires once per real switch and not at all otherwise.
    QCOMPARE(range.count(), taken);
    // After a switch the current filtered trace is the former other one, which is empty here.
    QCOMPARE(scope->filteredSamples().isEmpty(), taken == 1);
}

void TstEchoScopeWidget::buttonCycles()
{
    QStringList options;
    QStringList firstVisible;
    // Four clicks from Display run one full cycle; at each mode the probe lists which of these
    // buttons show.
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
    // Three clicks from Raw return to Raw.
    for (int i = 0; i < 3; ++i) {
        click("dataTypeButton");
        types.append(valueOf(button("dataTypeButton")));
    }
    QCOMPARE(types, QStringList({ "Filtered", "Both", "Raw" }));

    // Auto Signal Range reads "ON" and "off" as it toggles.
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
    // Filtered keeps the other channel shown.
    click("dataTypeButton");
    QVERIFY(scope->showOtherChannel());
    // Choosing Both hides the other channel, and in Both it cannot be shown.
    click("dataTypeButton");
    QVERIFY(!scope->showOtherChannel());
    QCOMPARE(valueOf(button("otherChannelButton")), QStringLiteral("Hide"));
    // In Both, a click on Other Channel is ignored.
    click("otherChannelButton");
    QVERIFY(!scope->showOtherChannel());
    // Back in Raw, the other channel can be shown and hidden again.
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
    // Grid and panel start visible. A tap in the panel region hides the panel, a tap elsewhere in
    // the plot hides the grid, and in the column both stay.
    QTest::newRow("upper half, middle") << QPoint(300, 100) << true << false;
    QTest::newRow("panel region left edge") << QPoint(268, 223) << true << false;
    // x 267 lies outside the panel region because its left bound is strict.
    QTest::newRow("upper half, left") << QPoint(267, 100) << false << true;
    QTest::newRow("lower half, left") << QPoint(100, 400) << false << true;
    QTest::newRow("lower half, middle") << QPoint(500, 224) << false << true;
    QTest::newRow("column") << QPoint(790, 440) << true << true;
    // x 667 is the column's first pixel.
    QTest::newRow("column edge") << QPoint(667, 440) << true << true;
}

void TstEchoScopeWidget::mouseRegions()
{
    QFETCH(QPoint, at);
    QFETCH(bool, grid);
    QFETCH(bool, panel);
    // The point must have no child widget, or a button would take the tap.
    QVERIFY(scope->childAt(at) == nullptr);
    vgrtest::touchPress(scope.get(), at);
    vgrtest::touchRelease(scope.get(), at);
    QCOMPARE(scope->gridVisible(), grid);
    QCOMPARE(scope->panelVisible(), panel);
}

void TstEchoScopeWidget::showAndHide()
{
    // init left the scope shown; hiding it first lets the spies see exactly one show.
    scope->hide();
    ESTestScreenSetup *test = setup()->TestScreenSetup();
    QSignalSpy displayed(scope.get(), &EchoScopeWidget::scopeDisplayed);
    QSignalSpy back(scope.get(), &EchoScopeWidget::goBack);
    QSignalSpy open(test, &ESTestScreenSetup::ScopeScreenOpenChanged);
    scope->show();
    // Showing sets ScopeScreenOpen to 1 and emits scopeDisplayed(true).
    QCOMPARE(test->ScopeScreenOpen(), 1);
    QCOMPARE(displayed.count(), 1);
    QCOMPARE(displayed.at(0).at(0).toBool(), true);
    QCOMPARE(open.count(), 1);
    QCOMPARE(open.at(0).at(0).toInt(), 1);
    QCOMPARE(back.count(), 0);
    scope->hide();
    // Hiding clears the flag, emits scopeDisplayed(false) and also goBack.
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
    // The redraw window is a 20 ms single-shot timer.
    QCOMPARE(redraw->interval(), 20);
    QVERIFY(redraw->isSingleShot());
    // The redraw started by show is waited out first.
    QTRY_VERIFY(!redraw->isActive());
    QSignalSpy trailing(redraw, &QTimer::timeout);
    // Fifty filtered buffers within one window leave the timer running.
    for (int i = 0; i < 50; ++i)
        scope->setFilteredDataBuffer(samplesOf(10), QString(), 0);
    QVERIFY(redraw->isActive());
    // They produce one trailing timeout.
    QTRY_COMPARE(trailing.count(), 1);
    // Three windows later there is still only one.
    QTest::qWait(60);
    QCOMPARE(trailing.count(), 1);
    scope->hide();
    // A hidden scope does not start the timer.
    scope->scheduleImageUpdate();
    QVERIFY(!redraw->isActive());
}

void TstEchoScopeWidget::picture()
{
    // Two clicks from Display reach Transducer, by way of None.
    click("showOptionsButton");
    click("showOptionsButton");
    const QString transducerPath = vgrtest::saveScreenshot(scope.get(), "echoscope-transducer");
    QVERIFY(!transducerPath.isEmpty());
    // Two more reach SNR and then Display again.
    click("showOptionsButton");
    click("showOptionsButton");
    const QImage picture = scope->grab().toImage();
    QVERIFY(!vgrtest::saveScreenshot(picture, "echoscope-display").isEmpty());
    // The plot area left of the column shows the scope's background.
    QCOMPARE(picture.pixelColor(100, 300), QColor(248, 248, 248));
}

namespace {

// Geometry of the 800 x 448 scope: plot height 448 * 14 / 15, plot width
// 800 * 14 / 15, left margin 800 / 15, bottom margin 448 / 15.
constexpr int plotH = 418;
// 800 * 14 / 15 = 746.67, truncated.
constexpr int plotW = 746;
// 800 / 15 = 53.3, truncated.
constexpr int plotLeft = 53;
const QColor backgroundColour(248, 248, 248);
const QColor amberColour(220, 180, 0);
const QColor greenColour(0, 200, 0);

QColor blended(const QColor &under, const QColor &over)
{
    // The same raster painter computes what a translucent fill gives over an opaque colour, so
    // expected pixels share its alpha rounding.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(under);
    QPainter painter(&pixel);
    painter.fillRect(pixel.rect(), over);
    painter.end();
    return pixel.pixelColor(0, 0);
}

QByteArray flatSamples(int from, int to, quint16 level)
{
    // Always 2500 samples: level on [from, to), zero elsewhere.
    QByteArray bytes(5000, '\0');
    for (int i = from; i < to; ++i)
        qToLittleEndian<quint16>(level, bytes.data() + 2 * i);
    return bytes;
}

// Takes the samples by value and returns the changed copy.
QByteArray withSample(QByteArray samples, int index, quint16 value)
{
    qToLittleEndian<quint16>(value, samples.data() + 2 * index);
    return samples;
}

const vgrtest::RecordedText *textAt(const QList<vgrtest::RecordedText> &texts, QPointF at)
{
    // Positions must match exactly; the first match is returned.
    for (const vgrtest::RecordedText &text : texts) {
        if (text.position == at)
            return &text;
    }
    return nullptr;
}

bool hasText(const QList<vgrtest::RecordedText> &texts, const QString &start)
{
    for (const vgrtest::RecordedText &text : texts) {
        if (text.text.startsWith(start))
            return true;
    }
    return false;
}

// Counts segments with this pen colour and style; the solid default keeps the dashed threshold
// line out of the trace count.
int linesOf(const QList<vgrtest::RecordedLine> &lines, const QColor &colour,
    Qt::PenStyle style = Qt::SolidLine)
{
    int count = 0;
    for (const vgrtest::RecordedLine &line : lines) {
        if (line.pen.color() == colour && line.pen.style() == style)
            ++count;
    }
    return count;
}

} // namespace

// 100 requests within one 20 ms window: one redraw at once, one when the
// window closes, and none after.
void TstEchoScopeWidget::hundredRequestsTwoRedraws()
{
    QTRY_VERIFY(!scope->isRedrawPending());
    const qint64 before = scope->image().cacheKey();
    // The first request draws at once, which changes the image's cache key.
    scope->scheduleImageUpdate();
    const qint64 first = scope->image().cacheKey();
    QVERIFY(first != before);
    // 99 more requests in the same window draw nothing immediately.
    for (int i = 1; i < 100; ++i)
        scope->scheduleImageUpdate();
    QCOMPARE(scope->image().cacheKey(), first);
    // The window's end brings one trailing redraw.
    QTRY_VERIFY(scope->image().cacheKey() != first);
    const qint64 second = scope->image().cacheKey();
    // Three more windows pass with nothing redrawn.
    QTest::qWait(60);
    QCOMPARE(scope->image().cacheKey(), second);
}

void TstEchoScopeWidget::xAxis_data()
{
    QTest::addColumn<int>("rangeIndex");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("sampleCount");
    QTest::addColumn<QString>("lastLabel");
    QTest::newRow("5 m") << 0 << 0 << 500 << "5.0";
    QTest::newRow("10 m") << 1 << 0 << 1000 << "10.0";
    QTest::newRow("20 m") << 2 << 0 << 2000 << "20.0";
    QTest::newRow("50 m") << 3 << 0 << 2500 << "50.0";
    // 100 m in feet and fathoms: 100 * 3.2808 = 328.1 and 100 / 1.8288 = 54.7.
    QTest::newRow("100 m in feet") << 4 << 1 << 2500 << "328.1";
    QTest::newRow("100 m in fathoms") << 4 << 2 << 2500 << "54.7";
    // A range index from the junction box outside the list reads its end.
    QTest::newRow("index beyond the list") << 99 << 0 << 2500 << "6000.0";
    QTest::newRow("negative index") << -3 << 0 << 500 << "5.0";
}

void TstEchoScopeWidget::xAxis()
{
    QFETCH(int, rangeIndex);
    QFETCH(int, unit);
    QFETCH(int, sampleCount);
    QFETCH(QString, lastLabel);
    transducer(0)->setRange(rangeIndex);
    setup()->SetupSetup()->OptionsSetup()->setScalesDepth(unit);
    send(rawBuffer(1, 20, samplesOf(2500)), recordText({}), 0);
    vgrtest::PaintRecorder recorder(scope->size());
    record(recorder);
    QCOMPARE(scope->displayedSampleCount(), sampleCount);
    // The raw trace spreads its displayed samples over the plot width.
    QList<QLineF> trace;
    for (const vgrtest::RecordedLine &line : recorder.lines()) {
        if (line.pen.color() == QColor(Qt::blue))
            trace.append(line.line);
    }
    // n displayed samples give n - 1 segments.
    QCOMPARE(trace.size(), sampleCount - 1);
    // The first sample, 1 count, sits at y = 418 - 1 * 418 / 258 = 417.
    QCOMPARE(trace.first().p1(), QPointF(plotLeft, plotH - 1 * plotH / 258));
    // The last segment ends at the right edge of the plot, 53 + 746 = 799.
    QCOMPARE(trace.last().p2().x(), double(plotLeft + plotW));

    // Eleven labels 1 decimal, centred by their length under their ticks.
    QStringList labels;
    for (int i = 0; i <= 10; ++i) {
        // Ticks at 53 + i * 746 / 10; i = 10 gives 799.
        const int x = plotLeft + i * plotW / 10;
        const QString expected = i == 10 ? lastLabel : QString();
        bool found = false;
        for (const vgrtest::RecordedText &text : recorder.texts()) {
            // Labels sit at y = 418 + 29 * 25 / 30 = 418 + 24 = 442, moved left 5 px per
            // character, so "5.0" starts at 799 - 15 = 784.
            if (text.position.y() == plotH + 29 * 25 / 30
                && text.position.x() == x - 5 * text.text.size()) {
                labels.append(text.text);
                found = true;
            }
        }
        QVERIFY2(found, qPrintable(QString::number(i)));
    }
    QCOMPARE(labels.first(), QStringLiteral("0.0"));
    QCOMPARE(labels.last(), lastLabel);
}

// Without raw samples: background, axes, labels and the panel, nothing in
// colour.
void TstEchoScopeWidget::emptyPicture()
{
    // Drawn with no raw line received.
    scope->updateImage();
    const QImage image = scope->image();
    QCOMPARE(image.pixelColor(200, 300), backgroundColour);
    // The y axis runs down x = plotLeft and the x axis along y = plotH, both in black.
    QCOMPARE(image.pixelColor(plotLeft, 100), QColor(Qt::black));
    QCOMPARE(image.pixelColor(600, plotH), QColor(Qt::black));
    QCOMPARE(image.pixelColor(790, 200), QColor(245, 245, 255));
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as coloured when its channels differ by more than 10; (245, 245, 255)
            // differs by exactly 10 and passes as grey.
            const int spread = qMax(c.red(), qMax(c.green(), c.blue()))
                - qMin(c.red(), qMin(c.green(), c.blue()));
            coloured += spread > 10 ? 1 : 0;
        }
    }
    QCOMPARE(coloured, 0);

    vgrtest::PaintRecorder recorder(scope->size());
    record(recorder);
    const QList<vgrtest::RecordedText> texts = recorder.texts();
    // Panel fields show placeholders, and without a line there is no peak or depth read-out.
    QVERIFY(hasText(texts, QStringLiteral("Frequency: -/- kHz")));
    QVERIFY(hasText(texts, QStringLiteral("Nr. of samples: -/-")));
    QVERIFY(hasText(texts, QStringLiteral("Ultrasonic speed: -/- m/s")));
    QVERIFY(!hasText(texts, QStringLiteral("Peak value")));
    QVERIFY(!hasText(texts, QStringLiteral("Depth")));
    // Y labels from 2 to 18 mV: none at 0 or at the top of 20.
    QStringList yLabels;
    for (const vgrtest::RecordedText &text : texts) {
        // Y labels are the texts drawn at x 5.
        if (text.position.x() == 5)
            yLabels.append(text.text);
    }
    QCOMPARE(yLabels, QStringList({ "2", "4", "6", "8", "10", "12", "14", "16", "18" }));
    // 2 mV: 418 - (2 / 0.0773) * 418 / 258 = 376.08, truncated, label 10 lower.
    const vgrtest::RecordedText *two = textAt(texts, QPointF(5, 386));
    QVERIFY(two);
    QCOMPARE(two->font.pixelSize(), 15);
}

void TstEchoScopeWidget::readOuts_data()
{
    QTest::addColumn<QVariantMap>("line");
    QTest::addColumn<int>("peak");
    QTest::addColumn<QVariantMap>("limits");
    QTest::addColumn<int>("softwareGain");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    const QVariantMap none;
    // 130 counts = 10.049 mV, used as the limit itself in the "exactly" rows.
    const float noise130 = 130 * EchoScopeWidget::mvPerCount;
    // 388 counts = 29.99 mV: under good 30 but over decent 10, so amber.
    QTest::newRow("peak below good")
        << none << 388 << none << 1 << 30 << "Peak value: 29.99 mV" << amberColour;
    // 390 counts = 30.15 mV, green.
    QTest::newRow("peak above good")
        << none << 390 << none << 1 << 30 << "Peak value: 30.15 mV" << greenColour;
    // A good limit equal to the peak counts as good.
    QTest::newRow("peak exactly good")
        << none << 388 << QVariantMap({ { "SignalMaxGood", double(388 * 0.0773f) } }) << 1 << 30
        << "Peak value: 29.99 mV" << greenColour;
    // 100 counts = 7.73 mV is under decent 10, so red.
    QTest::newRow("peak below decent")
        << none << 100 << none << 1 << 30 << "Peak value: 7.73 mV" << QColor(Qt::red);
    // Noise at the good limit is green; at the decent limit only, amber.
    QTest::newRow("noise exactly good") << QVariantMap({ { "CalculatedNoiseLevel", 130 } }) << 0
                                        << QVariantMap({ { "NoiseLevelGood", double(noise130) } })
                                        << 1 << 60 << "Noise value: 10.05 mV" << greenColour;
    QTest::newRow("noise exactly decent")
        << QVariantMap({ { "CalculatedNoiseLevel", 130 } }) << 0
        << QVariantMap({ { "NoiseLevelDecent", double(noise130) } }) << 1 << 60
        << "Noise value: 10.05 mV" << amberColour;
    // 300 counts = 23.19 mV is over decent 15, so red.
    QTest::newRow("noise above decent")
        << QVariantMap({ { "CalculatedNoiseLevel", 300 } }) << 0 << none << 1 << 60
        << "Noise value: 23.19 mV" << QColor(Qt::red);
    // 260 counts divided by a software gain of 2 is 130 counts, 10.05 mV, over good 10: amber.
    QTest::newRow("noise divided by the software gain")
        << QVariantMap({ { "CalculatedNoiseLevel", 260 } }) << 0 << none << 2 << 60
        << "Noise value: 10.05 mV" << amberColour;
    // A gain of 0 or below divides by 1.
    QTest::newRow("software gain 0 counts as 1")
        << QVariantMap({ { "CalculatedNoiseLevel", 130 } }) << 0 << none << 0 << 60
        << "Noise value: 10.05 mV" << amberColour;
    QTest::newRow("negative software gain counts as 1")
        << QVariantMap({ { "CalculatedNoiseLevel", 130 } }) << 0 << none << -4 << 60
        << "Noise value: 10.05 mV" << amberColour;
    // The margin is BestSnr - MinSnr: 3 equals the decent difference (amber), 6 the good one
    // (green), and 2.5 falls short (red).
    QTest::newRow("SNR margin exactly decent")
        << QVariantMap({ { "BestSnr", 12.0 }, { "MinSnr", 9.0 } }) << 0 << none << 1 << 90
        << "SNR: 12.00 dB" << amberColour;
    QTest::newRow("SNR margin exactly good")
        << QVariantMap({ { "BestSnr", 15.0 }, { "MinSnr", 9.0 } }) << 0 << none << 1 << 90
        << "SNR: 15.00 dB" << greenColour;
    QTest::newRow("SNR margin below decent")
        << QVariantMap({ { "BestSnr", 11.5 }, { "MinSnr", 9.0 } }) << 0 << none << 1 << 90
        << "SNR: 11.50 dB" << QColor(Qt::red);
    QTest::newRow("SNR correction used")
        << QVariantMap({ { "SnrPowCorrection", 1.5 } }) << 0 << none << 1 << 120
        << "SNR Correction: 1.50 dB" << QColor(Qt::blue);
    // With BottomDetectionSnrPowCorrection at 1 the read-out says "Not Used".
    QTest::newRow("SNR correction not used")
        << QVariantMap({ { "SnrPowCorrection", 1.5 } }) << 0
        << QVariantMap({ { "BottomDetectionSnrPowCorrection", 1 } }) << 1 << 120
        << "SNR Correction: Not Used" << QColor(Qt::blue);
    // ScalesDepth 1 still shows metres here: 750 * 10 cm = 75 m.
    QTest::newRow("depth in metres")
        << QVariantMap({ { "BottomIndex", 750 } }) << 0 << QVariantMap({ { "ScalesDepth", 1 } })
        << 1 << 150 << "Depth: 75.00 m" << QColor(Qt::blue);
}

void TstEchoScopeWidget::readOuts()
{
    QFETCH(QVariantMap, line);
    QFETCH(int, peak);
    QFETCH(QVariantMap, limits);
    QFETCH(int, softwareGain);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    for (auto it = limits.begin(); it != limits.end(); ++it) {
        // Each limit is written to whichever of the three settings objects declares a property of
        // that name, and the write must succeed.
        for (QObject *settings : { static_cast<QObject *>(setup()->ScopeSetup()),
                 static_cast<QObject *>(setup()->DiagnosticsSetup()),
                 static_cast<QObject *>(setup()->SetupSetup()->OptionsSetup()) }) {
            if (settings->metaObject()->indexOfProperty(qPrintable(it.key())) >= 0)
                QVERIFY(settings->setProperty(qPrintable(it.key()), it.value()));
        }
    }
    transducer(0)->setSoftwareGain(softwareGain);
    // A starting index of 60 puts the peak sample at 1000 after the start.
    QVariantMap values { { "CalculatedStartingIndex", 60 } };
    for (auto it = line.begin(); it != line.end(); ++it)
        values.insert(it.key(), it.value());
    // A single nonzero sample, peak at index 1000, at resolution 10.
    send(rawBuffer(1, 10, withSample(QByteArray(5000, '\0'), 1000, quint16(peak))),
        recordText(values), 0);
    vgrtest::PaintRecorder recorder(scope->size());
    record(recorder);
    // Read-outs sit at x = plotLeft + 10, in rows 30 px apart.
    const vgrtest::RecordedText *shown = textAt(recorder.texts(), QPointF(plotLeft + 10, row));
    QVERIFY(shown);
    QCOMPARE(shown->text, text);
    QCOMPARE(shown->pen.color(), colour);
    QCOMPARE(shown->pen.width(), 2);

    // The calculated noise line, divided by a software gain of at least 1.
    const int gain = qMax(1, softwareGain);
    const int noise = scope->lineValues().calculatedNoiseLevel;
    // Counts are scaled to the plot before dividing by the gain: 130 counts give 130 * 418 / 258 =
    // 210, so y = 208.
    const int noiseY = plotH - (noise * plotH / 258) / gain;
    bool noiseLine = false;
    for (const vgrtest::RecordedLine &drawn : recorder.lines()) {
        noiseLine = noiseLine
            || (drawn.pen.color() == QColor(Qt::red) && drawn.pen.style() == Qt::SolidLine
                && drawn.line == QLineF(plotLeft, noiseY, scopeWidth, noiseY));
    }
    QVERIFY(noiseLine);
}

void TstEchoScopeWidget::filteredThresholdLevel_data()
{
    QTest::addColumn<int>("dB");
    QTest::addColumn<int>("level");
    // Level = 25 * 10^(dB / 20), truncated: 20 dB gives 250, 6 dB gives 49.88 and so 49, -20 dB
    // gives 2.5 and so 2.
    QTest::newRow("20 dB") << 20 << 250;
    QTest::newRow("6 dB") << 6 << 49;
    QTest::newRow("0 dB") << 0 << 25;
    QTest::newRow("-20 dB") << -20 << 2;
    // Levels past int saturate at its maximum; the smallest int gives 0.
    QTest::newRow("largest 16-bit") << 65535 << std::numeric_limits<int>::max();
    QTest::newRow("smallest int") << std::numeric_limits<int>::min() << 0;
}

void TstEchoScopeWidget::filteredThresholdLevel()
{
    QFETCH(int, dB);
    QFETCH(int, level);
    QCOMPARE(EchoScopeWidget::filteredThresholdLevel(dB), level);
}

void TstEchoScopeWidget::thresholdLine_data()
{
    QTest::addColumn<double>("minSnr");
    QTest::addColumn<double>("correction");
    QTest::addColumn<int>("level");
    // dB = MinSnr - correction, truncated: 29 - 3 = 26 gives 25 * 10^1.3 = 498.8, so 498.
    QTest::newRow("26 dB") << 29.0 << 3.0 << 498;
    // 9.9 - 3.2 = 6.7 is truncated to 6, giving 49.
    QTest::newRow("truncated toward zero") << 9.9 << 3.2 << 49;
    // Received values below 0 dB or beyond 16 bits saturate.
    QTest::newRow("negative") << 3.0 << 9.0 << 25;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 25;
    // A huge value gives level 65535.
    QTest::newRow("huge") << 1e30 << 0.0 << 65535;
}

// The minimum-SNR line over the filtered trace ends one left margin short
// of the right edge.
void TstEchoScopeWidget::thresholdLine()
{
    QFETCH(double, minSnr);
    QFETCH(double, correction);
    QFETCH(int, level);
    // Two clicks reach Both, where the filtered trace and its threshold are drawn.
    click("dataTypeButton");
    click("dataTypeButton");
    QCOMPARE(scope->dataType(), int(EchoScopeWidget::Both));
    send(rawBuffer(1, 10, samplesOf(2500)),
        recordText({ { "MinSnr", minSnr }, { "SnrPowCorrection", correction } }), 0);
    scope->setFilteredDataBuffer(samplesOf(2500), QString(), 0);
    vgrtest::PaintRecorder recorder(scope->size());
    record(recorder);
    QList<QLineF> dashed;
    for (const vgrtest::RecordedLine &line : recorder.lines()) {
        if (line.pen.color() == QColor(Qt::magenta) && line.pen.style() == Qt::DashLine)
            dashed.append(line.line);
    }
    QCOMPARE(dashed.size(), 1);
    // Level 65535 puts y at 418 - 106178, far above the plot, so only the sign is checked.
    const qint64 y = plotH - qint64(level) * plotH / 258;
    if (y > -1000)
        QCOMPARE(dashed.first(), QLineF(plotLeft, y, plotW, y));
    else
        QVERIFY(dashed.first().y1() < 0);
}

void TstEchoScopeWidget::tracesOfEachDataType_data()
{
    QTest::addColumn<int>("typeClicks");
    QTest::addColumn<bool>("showOther");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("filtered");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("tvg");
    QTest::addColumn<bool>("peakReadOut");
    // 2500 samples make 2499 segments. The 50 TVG points make 49 cyan segments in Raw and Both,
    // and none in Filtered.
    QTest::newRow("Raw") << 0 << false << 2499 << 0 << 0 << 0 << 49 << true;
    // The dark yellow other channel is drawn only when it is shown; Both never shows it.
    QTest::newRow("Raw with the other channel")
        << 0 << true << 2499 << 0 << 0 << 2499 << 49 << true;
    QTest::newRow("Filtered") << 1 << false << 0 << 2499 << 1 << 0 << 0 << false;
    QTest::newRow("Filtered with the other channel")
        << 1 << true << 0 << 2499 << 1 << 2499 << 0 << false;
    QTest::newRow("Both") << 2 << false << 2499 << 2499 << 1 << 0 << 49 << true;
}

// Filtered samples are no signal amplitude: the Filtered picture has no peak
// read-out or marker and keeps nothing for the automatic range.
void TstEchoScopeWidget::tracesOfEachDataType()
{
    QFETCH(int, typeClicks);
    QFETCH(bool, showOther);
    QFETCH(int, raw);
    QFETCH(int, filtered);
    QFETCH(int, threshold);
    QFETCH(int, other);
    QFETCH(int, tvg);
    QFETCH(bool, peakReadOut);
    if (showOther)
        click("otherChannelButton");
    for (int i = 0; i < typeClicks; ++i)
        click("dataTypeButton");
    const QByteArray samples = samplesOf(2500);
    // The other channel's buffers go first, then the current ones with BestIndex 0.
    send(rawBuffer(1001, 10, samples), recordText({}), 1);
    scope->setFilteredDataBuffer(samples, QString(), 1);
    send(rawBuffer(1, 10, samples), recordText({ { "BestIndex", 0 } }), 0);
    scope->setFilteredDataBuffer(samples, QString(), 0);
    // The peak history is taken before drawing, so only this picture's addition is counted.
    const int history = scope->peakHistory().size();
    vgrtest::PaintRecorder recorder(scope->size());
    record(recorder);
    const QList<vgrtest::RecordedLine> lines = recorder.lines();
    QCOMPARE(linesOf(lines, Qt::blue), raw);
    QCOMPARE(linesOf(lines, Qt::magenta), filtered);
    QCOMPARE(linesOf(lines, Qt::magenta, Qt::DashLine), threshold);
    QCOMPARE(linesOf(lines, Qt::darkYellow), other);
    QCOMPARE(linesOf(lines, Qt::cyan), tvg);
    for (const vgrtest::RecordedLine &line : lines) {
        if (line.pen.color() == QColor(Qt::cyan))
            QCOMPARE(line.pen.width(), 4);
        if (line.pen.color() == QColor(Qt::blue))
            QVERIFY(line.hints.testFlag(QPainter::Antialiasing));
    }
    QCOMPARE(hasText(recorder.texts(), QStringLiteral("Peak value: ")), peakReadOut);
    // Each Raw or Both picture appends one peak; Filtered appends none.
    QCOMPARE(scope->peakHistory().size(), history + (peakReadOut ? 1 : 0));
}

void TstEchoScopeWidget::peakIsTheFirstHighestAfterTheStart()
{
    // 20 counts everywhere. 250 at index 40 lies before the start of 60 and is skipped; of the two
    // 200s the first wins.
    QByteArray samples = flatSamples(0, 2500, 20);
    samples = withSample(samples, 40, 250); // before the starting index
    samples = withSample(samples, 500, 200);
    samples = withSample(samples, 800, 200);
    send(rawBuffer(1, 10, samples), recordText({ { "CalculatedStartingIndex", 60 } }), 0);
    vgrtest::PaintRecorder recorder(scope->size());
    record(recorder);
    QCOMPARE(scope->peakIndex(), 500);
    // x = 500 * 746 / 2499 + 53 = 202 and y = 418 - 200 * 418 / 258 = 94.
    const QPoint peak(500 * plotW / 2499 + plotLeft, plotH - 200 * plotH / 258);
    QCOMPARE(scope->peakPoint(), peak);
    const QList<vgrtest::RecordedLine> lines = recorder.lines();
    int guides = 0;
    for (const vgrtest::RecordedLine &line : lines) {
        // Two red dash-dot guides: from the y axis across to the peak, and from the peak down to
        // the x axis.
        if (line.pen.style() == Qt::DashDotLine) {
            QCOMPARE(line.pen.width(), 1);
            QCOMPARE(line.pen.color(), QColor(Qt::red));
            QVERIFY(line.line == QLineF(plotLeft, peak.y(), peak.x(), peak.y())
                || line.line == QLineF(peak.x(), peak.y(), peak.x(), plotH));
            ++guides;
        }
    }
    QCOMPARE(guides, 2);

    // The last five peaks are kept.
    for (int i = 0; i < 7; ++i)
        scope->updateImage();
    QCOMPARE(scope->peakHistory(), QVector<int>(5, 200));
}

// Pixels of a drawn picture: a flat raw trace at half the range from index
// 100 on, the starting index at 200, the maximum depth at 2000 (4 cm per
// sample, 80 m), the bottom at 1500 with a window of 50, noise at 40 counts.
void TstEchoScopeWidget::pixels()
{
    // 80 m at 4 cm per sample puts the maximum depth at 2000.
    setup()->DiagnosticsSetup()->setBottomDetectionMaxDepthTest(80.0);
    // The best echo's level as received: no TVG to take off, a gain factor of 1.
    transducer(0)->setSensorGain(0);
    transducer(0)->setTvgValue(0.0);
    // 129 counts is half of the 258-count range.
    send(rawBuffer(1, 4, flatSamples(100, 2500, 129)),
        recordText({ { "CalculatedStartingIndex", 200 }, { "CalculatedNoiseLevel", 40 },
            { "TestNoiseLevel", 0 }, { "BottomIndex", 1500 }, { "BottomDetectionWindowWidth", 50 },
            { "BestIndex", 1500 }, { "BestRms", 3000.0 } }),
        0);
    QCOMPARE(scope->maxDepthIndex(), 2000);
    QVERIFY(scope->lineValues().bestRmsWithoutTvg >= 12);
    scope->updateImage();
    const QImage image = scope->image();
    // 418 - 129 * 418 / 258 = 418 - 209 = 209.
    const int traceY = plotH - 129 * plotH / 258;
    // 418 - 40 * 418 / 258 = 418 - 64 = 354.
    const int noiseY = plotH - 40 * plotH / 258;
    // 200 * 746 / 2500 + 53 = 112.
    const int startX = 200 * plotW / 2500 + plotLeft;
    // 2000 * 746 / 2500 + 53 = 649.
    const int maxDepthX = 2000 * plotW / 2500 + plotLeft;
    QCOMPARE(traceY, 209);
    QCOMPARE(noiseY, 354);

    // The clear area right of the start, left of the maximum depth and above
    // the noise line.
    QCOMPARE(image.pixelColor(200, 180), backgroundColour);
    QCOMPARE(image.pixelColor(maxDepthX - 5, 300), backgroundColour);
    for (int i : { 300, 1000, 1400 }) {
        // The trace spreads its samples over 2499 steps, unlike the index markers' 2500.
        const int x = i * plotW / 2499 + plotLeft;
        QCOMPARE(image.pixelColor(x, traceY), QColor(Qt::blue));
    }
    // Excluded zones are a translucent red over the background.
    const QColor excludedColour = blended(backgroundColour, QColor(255, 0, 0, 30));
    // Left of the start at x 82, right of the maximum depth at 669, and below the noise line at y
    // 384.
    QCOMPARE(image.pixelColor(startX - 30, 100), excludedColour);
    QCOMPARE(image.pixelColor(maxDepthX + 20, 300), excludedColour);
    QCOMPARE(image.pixelColor(400, noiseY + 30), excludedColour);
    // The start is marked by a solid red line.
    QCOMPARE(image.pixelColor(startX, 300), QColor(Qt::red));
    // The bottom at 1500 and the window's end at 1550 are green lines.
    for (int index : { 1500, 1550 })
        QCOMPARE(image.pixelColor(index * plotW / 2500 + plotLeft, 300), greenColour);
    // The best echo at the bottom: a translucent green bar a twentieth of
    // the plot wide, under the noise area.
    const int barX = 1500 * plotW / 2500 + plotLeft;
    const QColor bar
        = blended(blended(backgroundColour, QColor(0, 255, 0, 80)), QColor(255, 0, 0, 30));
    QCOMPARE(image.pixelColor(barX + 20, 400), bar);
    // Just past the bar only the red fill remains.
    QCOMPARE(image.pixelColor(barX + plotW / 20 + 2, 400), excludedColour);
}

void TstEchoScopeWidget::badLineValuesDraw_data()
{
    QTest::addColumn<QVariantMap>("line");
    QTest::addColumn<QByteArray>("samples");
    QTest::addColumn<int>("rangeIndex");
    QTest::addColumn<int>("bottomIndex");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const int largest = std::numeric_limits<int>::max();
    const QByteArray plain = samplesOf(2500);
    // A negative bottom index is read back as 0.
    QTest::newRow("negative bottom") << QVariantMap({ { "BottomIndex", -40 } }) << plain << 4 << 0;
    // The largest values are kept as they are; the smallest read back as a bottom of 0.
    QTest::newRow("largest indexes and levels") << QVariantMap({ { "BottomIndex", largest },
        { "BestIndex", largest }, { "CalculatedStartingIndex", largest },
        { "BottomDetectionWindowWidth", largest }, { "CalculatedNoiseLevel", largest },
        { "TestNoiseLevel", largest }, { "BestRms", 1e12 } })
                                                << plain << 4 << largest;
    QTest::newRow("smallest indexes and levels")
        << QVariantMap({ { "BottomIndex", -largest }, { "BestIndex", -largest },
               { "CalculatedStartingIndex", -largest }, { "BottomDetectionWindowWidth", -largest },
               { "CalculatedNoiseLevel", -largest }, { "TestNoiseLevel", -largest } })
        << plain << 4 << 0;
    // In these rows the bottom of 205 comes from the base record.
    QTest::newRow("not a number") << QVariantMap(
        { { "BestSnr", nan }, { "MinSnr", nan }, { "SnrPowCorrection", nan } })
                                  << plain << 4 << 205;
    QTest::newRow("infinite") << QVariantMap(
        { { "BestSnr", inf }, { "MinSnr", -inf }, { "SnrPowCorrection", inf } })
                              << plain << 4 << 205;
    // Samples of 65535 lie far above the 258-count range.
    QTest::newRow("samples above the range")
        << QVariantMap() << flatSamples(0, 2500, 65535) << 4 << 205;
    // Range indexes past both ends of the list.
    QTest::newRow("range index beyond the list") << QVariantMap() << plain << 1000 << 205;
    QTest::newRow("range index below the list") << QVariantMap() << plain << -1000 << 205;
}

// Whatever the junction box sends draws, and the picture stays a picture.
void TstEchoScopeWidget::badLineValuesDraw()
{
    QFETCH(QVariantMap, line);
    QFETCH(QByteArray, samples);
    QFETCH(int, rangeIndex);
    QFETCH(int, bottomIndex);
    transducer(0)->setRange(rangeIndex);
    // Three clicks return to Raw, where the other channel can then be shown.
    click("dataTypeButton");
    click("dataTypeButton");
    click("dataTypeButton");
    click("otherChannelButton");
    send(rawBuffer(1, 20, samples), recordText(line), 0);
    send(rawBuffer(1001, 20, samples), recordText(line), 1);
    // Each pass draws one data type; the last click returns to Raw.
    for (int type = 0; type < 3; ++type) {
        scope->setFilteredDataBuffer(samples, QString(), 0);
        scope->setFilteredDataBuffer(samples, QString(), 1);
        scope->updateImage();
        // Every picture keeps the widget's size.
        QCOMPARE(scope->image().size(), scope->size());
        click("dataTypeButton");
    }
    QCOMPARE(scope->lineValues().bottomIndex, bottomIndex);
    // The peak point stays within a bound of ten widget sizes above the plot.
    QVERIFY(scope->peakPoint().y() >= -10 * (scopeWidth + scopeHeight));
}

// Pictures for a person: plausible lines of a 100 m range, 4 cm per sample,
// bottom near 60 m.
void TstEchoScopeWidget::echoPictures()
{
    // A maximum depth of 90 m at 4 cm per sample.
    setup()->DiagnosticsSetup()->setBottomDetectionMaxDepthTest(90.0);
    transducer(0)->setTvgValue(20.0);
    const QByteArray raw = vgrtest::echoLineSamples(1500, 190, 35, 7);
    const QByteArray other = vgrtest::echoLineSamples(1320, 120, 45, 11);
    const QVariantMap line { { "CalculatedNoiseLevel", 60 }, { "TestNoiseLevel", 48 },
        { "BestSnr", 14.2 }, { "MinSnr", 9.0 }, { "SnrPowCorrection", 1.5 },
        { "NoiseRmsForSnr", 20.0 }, { "CalculatedStartingIndex", 120 }, { "BottomIndex", 1488 },
        { "BottomDetectionWindowWidth", 40 }, { "BestIndex", 1500 }, { "BestRms", 900.0 } };
    // The other channel first, so the current channel's line sets the panel last.
    send(rawBuffer(1001, 4, other), recordText(line), 1);
    scope->setFilteredDataBuffer(vgrtest::filteredLineSamples(other), QString(), 1);
    send(rawBuffer(1, 4, raw), recordText(line), 0);
    scope->setFilteredDataBuffer(vgrtest::filteredLineSamples(raw), QString(), 0);
    QVERIFY(!scope->tvgCurve().isEmpty());

    scope->updateImage();
    QVERIFY(!vgrtest::saveScreenshot(scope.get(), "echoscope-raw").isEmpty());
    const QImage rawPicture = scope->image();
    // Above the trace, the raw picture shows the background.
    QCOMPARE(rawPicture.pixelColor(200, 150), backgroundColour);

    click("dataTypeButton");
    click("dataTypeButton");
    click("otherChannelButton"); // shows nothing in Both
    QVERIFY(!scope->showOtherChannel());
    // Back to Raw shows the other channel, and Filtered keeps it shown.
    click("dataTypeButton");
    click("otherChannelButton");
    click("dataTypeButton");
    QCOMPARE(scope->dataType(), int(EchoScopeWidget::Filtered));
    // The presses fall within one redraw window; the picture is drawn now.
    scope->updateImage();
    QVERIFY(!vgrtest::saveScreenshot(scope.get(), "echoscope-filtered-other").isEmpty());

    // Both hides the other channel.
    click("dataTypeButton");
    QCOMPARE(scope->dataType(), int(EchoScopeWidget::Both));
    scope->updateImage();
    QVERIFY(!vgrtest::saveScreenshot(scope.get(), "echoscope-both").isEmpty());

    // Back to Raw, where the other channel is shown again.
    click("dataTypeButton");
    click("otherChannelButton");
    QVERIFY(scope->showOtherChannel());
    // A tap at the lower left hides the grid, and a tap in the upper middle hides the panel.
    vgrtest::touchPress(scope.get(), QPoint(100, 400));
    vgrtest::touchRelease(scope.get(), QPoint(100, 400));
    vgrtest::touchPress(scope.get(), QPoint(400, 100));
    vgrtest::touchRelease(scope.get(), QPoint(400, 100));
    QVERIFY(!scope->gridVisible());
    QVERIFY(!scope->panelVisible());
    scope->updateImage();
    QVERIFY(!vgrtest::saveScreenshot(scope.get(), "echoscope-raw-other-nogrid-nopanel").isEmpty());
    // The panel's place shows the plot.
    QVERIFY(scope->image().pixelColor(600, 100) != QColor(245, 245, 255));
}

VGR_TEST_MAIN(TstEchoScopeWidget)
#include "tst_echoscopewidget.moc"
