/*
 * Tests the echogram widget for one transducer channel by driving the shared data-model singletons
 * the way the running program does, then reading the widget's protected state, labels and grabbed
 * pixels. Settings pass through writeSetting or sendDepth, which set a property and then announce
 * it through its presentation object, so the widget's slots fire as they would in use. Probe
 * exposes the widget's members and counts each picture its renderer thread returns; settle waits
 * on that count so pixel checks run only on finished pictures. The singletons keep their state
 * from one test to the next, so init resets them before every test and every data row. RuntimePage
 * stacks two Probes for the tests that look at a whole page.
 */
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
#include "datamodel/markclass.h"
#include "datamodel/snrcalibrationsetup.h"
#include "echogram/echogramcolorscales.h"
#include "echogram/echogramrenderer.h"
#include "echogram/markswidget.h"
#include "echogram/multiplees_transducersbuffer.h"
#include "echogram/singlees_transducerruntimewidget.h"
#include "echogram/timemarks.h"
#include "presentation/propertyinfo/propertyinfo.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "screens/basescreen.h"
#include "widgets/outlinedtextlabel.h"
#include "widgets/themecolorsingleton.h"

#include "echolinefixture.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <memory>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sched.h>
#endif

namespace {

// The value label's colours for an invalid and a valid depth; pixelsOf matches exact RGB, so these
// must equal the widget's colours to the last bit.
const QRgb invalidOrange = qRgb(255, 158, 0);
const QRgb brightGreen = qRgb(82, 255, 96);

ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

ESOptionsSetup *options()
{
    return setup()->SetupSetup()->OptionsSetup();
}

// Number 1 picks the first transducer and any other number the second; callers pass the widget's
// zero-based channel plus one, so channel 0 maps to transducer 1.
EsTransducerSetup *transducer(int number)
{
    ESTransducerSelectSetup *both = setup()->SetupSetup()->TransducerSelectSetup();
    return number == 1 ? both->TransducerSetup1() : both->TransducerSetup2();
}

ESRuntimeScreenSetup *page(const QString &letter = QStringLiteral("A"))
{
    return ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup(letter);
}

ESRuntime *runtime()
{
    return ESDataClass::instance()->getRuntime();
}

// Writes a setting and has its presentation object announce it, as the
// start-up's re-emission does, also when the value did not change.
void writeSetting(QObject *object, const char *name, const QVariant &value, bool local = false)
{
    // QVERIFY inside a void helper records the failure and returns from the helper only; the
    // calling test goes on running.
    QVERIFY(object->setProperty(name, value));
    // Local settings are looked up under "ls" and the others under "s". The key also holds the
    // object's objectName, so the object must carry the name the registry knows.
    SetupPropertyInfo *info = ESDataInfoClass::instance()->getSetupPropertyInfo(
        local ? QStringLiteral("ls") : QStringLiteral("s"), QLatin1String(name),
        object->objectName());
    QVERIFY2(info, name);
    info->updateGUI();
}

// A depth below the transducer of channel 1 or 2 as the junction box sends
// it: its validity, then its value.
void sendDepth(int channelNumber, double depth, bool valid)
{
    // Channel numbers here are one-based: sendDepth(1, ...) writes "DepthTransducerCh1", which
    // belongs to the widget of channel 0.
    const QString name = QStringLiteral("DepthTransducerCh%1").arg(channelNumber);
    // Validity is stored before the value, so when the value is announced the widget already reads
    // the matching validity.
    runtime()->setPropertyValid(name, valid);
    QVERIFY(runtime()->setProperty(name.toLatin1().constData(), depth));
    // The runtime property info is used without a null check, so only names the registry holds may
    // be passed here.
    ESDataInfoClass::instance()->getRuntimePropertyInfo(name)->updateGUI();
}

// Echo lines into the hub's intake: a sea bed that rises and falls, with a
// faint water column above it.
void feedLines(int channel, int count, double baseDepth = 22.0, int phase = 0)
{
    // Unlike sendDepth, the channel here is zero-based, as the hub's addData and dataBuffer take
    // it.
    MultipleES_TransducersBuffer *intake = ESDataClass::instance()->getTransducersBuffer();
    for (int i = 0; i < count; ++i) {
        // The depth swings 6 m either way around baseDepth, with a period of about 377 lines
        // (2π·60); phase lets a later call pick up the curve where an earlier one stopped.
        const double depth = baseDepth + 6.0 * std::sin((i + phase) / 60.0);
        // Maps 50 m onto the 500 samples of a line, ten samples per metre: a depth of 22.0 puts
        // the bottom at sample 220.
        const int bottom = int(depth / 50.0 * 500.0);
        // Every sample starts at 8; the branches below overwrite it, the first match winning, so
        // the six top samples stay at 230 even where the bottom would reach them.
        QByteArray line(500, char(8));
        for (int k = 0; k < line.size(); ++k) {
            if (k < 6)
                line[k] = char(230);
            else if (k >= bottom && k < bottom + 14)
                line[k] = char(250 - (k - bottom) * 4);
            else if (k >= bottom + 14)
                line[k] = char(qMax(30, 140 - (k - bottom)));
            else if ((k * 7 + i * 3) % 97 == 0)
                line[k] = char(90);
        }
        // Only the third field changes, carrying this line's depth to one decimal; the other
        // fields are fixed text passed to echoline::information.
        const QString text = QStringLiteral(
            "21-03-2019,14-05-33-120,%1,10.9,13.1,50,3,0,18.2,7.5,112,1.0,6.0,2.3,40,205,12")
                                 .arg(depth, 0, 'f', 1);
        intake->addData(line, echoline::information(QStringLiteral("Eco"), text), channel);
    }
}

// The widget with its members in view, and the pictures its renderer
// hands back counted in the test's thread.
class Probe : public SingleES_TransducerRuntimeWidget
{
public:
    // Both connections use this as the context object, so the counting lambdas run in the Probe's
    // own thread, queued across from the render thread. Full images and column updates each count
    // as one picture.
    Probe(const QString &name, int channel, QWidget *parent = nullptr)
        : SingleES_TransducerRuntimeWidget(name, channel, parent)
    {
        QObject::connect(renderer, &EchogramRenderer::renderedImage, this,
            [this](const QImage &) { ++pictures; });
        QObject::connect(renderer, &EchogramRenderer::renderedColumns, this,
            [this](const QImage &, int, int) { ++pictures; });
    }

    using SingleES_TransducerRuntimeWidget::alarmLineShown;
    using SingleES_TransducerRuntimeWidget::alarmLineY;
    using SingleES_TransducerRuntimeWidget::alarmOffset;
    using SingleES_TransducerRuntimeWidget::alarmValue;
    using SingleES_TransducerRuntimeWidget::brightnessTimer;
    using SingleES_TransducerRuntimeWidget::colorScaleIndex;
    using SingleES_TransducerRuntimeWidget::dataBuffer;
    using SingleES_TransducerRuntimeWidget::depthLineColor;
    using SingleES_TransducerRuntimeWidget::depthRangeInDefaultUnit;
    using SingleES_TransducerRuntimeWidget::depthRangeInUnit;
    using SingleES_TransducerRuntimeWidget::depthShift;
    using SingleES_TransducerRuntimeWidget::depthTypeName;
    using SingleES_TransducerRuntimeWidget::displayedImage;
    using SingleES_TransducerRuntimeWidget::fullRenderRequests;
    using SingleES_TransducerRuntimeWidget::infoFontSize;
    using SingleES_TransducerRuntimeWidget::infoLabel;
    using SingleES_TransducerRuntimeWidget::labelMargin;
    using SingleES_TransducerRuntimeWidget::marksWidget;
    using SingleES_TransducerRuntimeWidget::ownsUnitButton;
    using SingleES_TransducerRuntimeWidget::pixelOffset;
    using SingleES_TransducerRuntimeWidget::rangeName;
    using SingleES_TransducerRuntimeWidget::renderer;
    using SingleES_TransducerRuntimeWidget::renderThread;
    using SingleES_TransducerRuntimeWidget::renderTimer;
    using SingleES_TransducerRuntimeWidget::timeMarks;
    using SingleES_TransducerRuntimeWidget::timeMarksShown;
    using SingleES_TransducerRuntimeWidget::timeScaleInMinutes;
    using SingleES_TransducerRuntimeWidget::valueFontSize;
    using SingleES_TransducerRuntimeWidget::valueLabel;

    // invokeMethod looks the slot up by name with one QString argument and returns false if no
    // such invokable exists, so QVERIFY on the result also checks that the slot is there.
    bool call(const char *slot, const QString &text)
    {
        return QMetaObject::invokeMethod(this, slot, Q_ARG(QString, text));
    }

    // Waits until the pictures asked for so far have all come back. The
    // renderer runs at a low priority, so on a loaded machine a quiet moment
    // says nothing; a call queued behind its requests does.
    void settle()
    {
        // At most 50 rounds of at least 100 ms each. If pictures never stop arriving, it returns
        // without a failure and the caller's checks decide.
        for (int round = 0; round < 50; ++round) {
            const int before = pictures;
            // A blocking queued call returns only after the renderer's thread has worked through
            // everything queued before it. Calling it from the renderer's own thread would
            // deadlock.
            QMetaObject::invokeMethod(
                renderer, [] {}, Qt::BlockingQueuedConnection);
            // Gives the test's event loop time to deliver the picture signals that work produced,
            // so the count can change before it is compared.
            QTest::qWait(100);
            if (pictures == before)
                return;
        }
    }

    int pictures = 0;
};

// The scheduling class the object's thread runs in; -1 where there is none.
int schedulingPolicy(QObject *inThread)
{
    // Stays -1 on platforms without pthreads, and on Linux if the query fails to run.
    int policy = -1;
#ifdef Q_OS_LINUX
    sched_param parameters {};
    // Runs in the object's thread, so pthread_self() names the render thread and not the test
    // thread. Capturing by reference is sound only because the call blocks until the lambda is
    // done.
    QMetaObject::invokeMethod(
        inThread, [&] { pthread_getschedparam(pthread_self(), &policy, &parameters); },
        Qt::BlockingQueuedConnection);
#else
    Q_UNUSED(inThread)
#endif
    return policy;
}

#ifdef Q_OS_LINUX
// On Linux the tests expect QThread::LowPriority to run under SCHED_OTHER and IdlePriority under
// SCHED_IDLE; elsewhere both are -1, matching what schedulingPolicy returns there, so the
// comparisons still hold.
const int lowPolicy = SCHED_OTHER;
const int idlePolicy = SCHED_IDLE;
#else
const int lowPolicy = -1;
const int idlePolicy = -1;
#endif

// Pixels of exactly that colour in the grabbed widget.
int pixelsOf(QWidget *widget, QRgb colour)
{
    // grab() renders the widget into a pixmap instead of reading the screen. Converting to RGB32
    // makes pixel() return values that compare directly.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return count;
}

// A runtime page of two echograms of 800 x 220, one above the other, in
// the theme's colours, not yet shown.
struct RuntimePage
{
    // Both probes use page "A", on channels 0 and 1. They are children of the page widget, which
    // deletes them when the struct goes away.
    RuntimePage()
    {
        page.resize(800, 440);
        page.setStyleSheet(vgrtest::themeColorStyleSheet());
        upper = new Probe(QStringLiteral("A"), 0, &page);
        lower = new Probe(QStringLiteral("A"), 1, &page);
        upper->setGeometry(0, 0, 800, 220);
        lower->setGeometry(0, 220, 800, 220);
        // Selects each probe's own channel before the page is shown, which is the reverse of the
        // order shownWidget uses.
        for (Probe *widget : { upper, lower })
            widget->selectChannel(widget->channel());
    }

    // No draft or offset; the forward 200 kHz and the aft 50 kHz transducer.
    static void announceTransducers()
    {
        for (int n : { 1, 2 }) {
            writeSetting(transducer(n), "Draft", 0.0);
            writeSetting(transducer(n), "Offset", 0.0);
            // Position 0 with frequency 0 and position 1 with frequency 1 make the info lines that
            // runtimePageScreenshot expects, "FWD/200kHz" and "AFT/50kHz".
            writeSetting(transducer(n), "Position", n == 1 ? 0 : 1);
            writeSetting(transducer(n), "SensorFrequency", n == 1 ? 0 : 1);
        }
    }

    // Page A's settings: below the transducer, brown, at that picture speed,
    // large digits, range 50 m, the shallow alarm at 10.5 m and every mark
    // shown.
    void announcePage(int picSpeed)
    {
        // The global qualifier is needed because the member named page hides the free function
        // page() inside this struct.
        writeSetting(::page(), "DepthValue", 0, true);
        writeSetting(::page(), "EchoColour", 0, true);
        writeSetting(::page(), "PicSpeed", picSpeed, true);
        for (Probe *widget : { upper, lower })
            widget->changeFontSize(QStringLiteral("Large"));
        // Written straight to the setup without an announcement; range 3 gives the 50 m that the
        // alarm row arithmetic in the page tests assumes.
        transducer(1)->setRange(3);
        writeSetting(setup()->AlertSetup(), "AlarmShallow", 10.5);
        ::page()->setShowMarks(3);
        ::page()->setMarkTypeToShow(3);
    }

    QWidget page;
    Probe *upper;
    Probe *lower;
};

} // namespace

// Qt Test calls init before every test function and before every row of a _data table, so each row
// starts from the same shared state.
class TstSingleEsTransducerRuntimeWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void depthLabel_data();
    void depthLabel();
    void depthReference_data();
    void depthReference();
    void unitChangeWaitsForDraftAndOffset();
    void rangeWaitsForADepth_data();
    void rangeWaitsForADepth();
    void timeRange_data();
    void timeRange();
    void hiddenWidgetRendersOnlyWhenShown();
    void fourthFullRenderReturnsToLowPriority();
    void newLineReachesOnlyWidgetsOfItsRange_data();
    void newLineReachesOnlyWidgetsOfItsRange();
    void infoLine();
    void previewOnScreen_data();
    void previewOnScreen();
    void alarmLine_data();
    void alarmLine();
    void themeColour();
    void echoColour_data();
    void echoColour();
    void fontSize_data();
    void fontSize();
    void holdingRaisesBrightness();
    void strangeTextsChangeNothingElse_data();
    void strangeTextsChangeNothingElse();
    void destructionTakesRendererAndMarks();
    void runtimePageScreenshot();
    void screenFollowsMovingPicture();

private:
    std::unique_ptr<Probe> shownWidget(const QString &name = QStringLiteral("A"), int channel = 0);
};

// The singletons keep their values between tests, so a draft, range, alarm or reference left by
// one test would otherwise move the next test's picture and labels.
void TstSingleEsTransducerRuntimeWidget::init()
{
    echoline::setSimulationSpeed(2.0);
    options()->setScalesDepth(0);
    // With auto functions on, a new range applies at once; rangeWaitsForADepth turns them off to
    // see a range held back, and this puts them back on.
    options()->setAutoFunctions(1);
    // Status 2 lets a held range through at once (the "calibration" row of rangeWaitsForADepth); 0
    // keeps that path out of the other tests.
    setup()->SnrCalibSetup()->setStatus(0);
    for (int n : { 1, 2 }) {
        transducer(n)->setDraft(0.0);
        transducer(n)->setOffset(0.0);
        transducer(n)->setRange(3);
        // Both depths start invalid, so a new widget shows "-.-" until a test sends a valid depth.
        runtime()->setPropertyValid(QStringLiteral("DepthTransducerCh%1").arg(n), false);
    }
    // An alarm depth of 0 keeps the alarm line hidden, as the "zero hides" row of alarmLine shows.
    setup()->AlertSetup()->setAlarmShallow(0.0);
    page()->setDepthValue(0);
    page()->setPicSpeed(1);
}

// Shown at the size of the canvas, with the settings of page A announced
// once: metres, range 50 m, below the transducer, "10 min".
std::unique_ptr<Probe> TstSingleEsTransducerRuntimeWidget::shownWidget(
    const QString &name, int channel)
{
    // Made without a parent, so it is its own 600 x 500 window, and the pixel arithmetic of the
    // tests assumes that size.
    auto widget = std::make_unique<Probe>(name, channel);
    widget->resize(600, 500);
    widget->show();
    // Returns null when the window never gets exposed; every caller checks with QVERIFY(widget)
    // before going on.
    if (!QTest::qWaitForWindowExposed(widget.get()))
        return nullptr;
    // The channel is selected and the settings announced only after exposure, so the widget's
    // first full render takes place while it is visible.
    widget->selectChannel(channel);
    // As the page does with its digital font size.
    widget->changeFontSize(QStringLiteral("Large"));
    // channel + 1 turns the widget's zero-based channel into the transducer number that
    // transducer() takes.
    writeSetting(transducer(channel + 1), "Draft", 0.0);
    writeSetting(transducer(channel + 1), "Offset", 0.0);
    writeSetting(page(name), "DepthValue", 0, true);
    writeSetting(page(name), "PicSpeed", 1, true);
    transducer(channel + 1)->setRange(3);
    return widget;
}

void TstSingleEsTransducerRuntimeWidget::depthLabel_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRgb>("colour");
    // The rows fix the formatting rule: under 100 one decimal, so 99.94 shows "99.9"; from 100
    // whole metres, so 123.4 shows "123"; an invalid depth shows "-.-" whatever its value.
    QTest::newRow("below 100 one decimal") << 99.94 << true << "99.9" << brightGreen;
    QTest::newRow("from 100 whole") << 123.4 << true << "123" << brightGreen;
    QTest::newRow("invalid") << 12.0 << false << "-.-" << invalidOrange;
}

void TstSingleEsTransducerRuntimeWidget::depthLabel()
{
    QFETCH(double, depth);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    QFETCH(QRgb, colour);
    auto widget = shownWidget();
    QVERIFY(widget);
    // Depth channel 1 is the widget's channel 0.
    sendDepth(1, depth, valid);
    QCOMPARE(widget->valueLabel->text(), text);
    // The glyphs are filled with the colour; the other one is nowhere.
    const QRgb other = colour == brightGreen ? invalidOrange : brightGreen;
    QVERIFY(pixelsOf(widget->valueLabel, colour) > 20);
    QCOMPARE(pixelsOf(widget->valueLabel, other), 0);
    // The info label carries the same colour, but being smaller text it is only required to show
    // some pixels of it.
    QVERIFY(pixelsOf(widget->infoLabel, colour) > 0);

    // Valid, then lost again: back to orange and "-.-".
    sendDepth(1, 10.0, true);
    sendDepth(1, 10.0, false);
    QCOMPARE(widget->valueLabel->text(), QStringLiteral("-.-"));
    QVERIFY(pixelsOf(widget->valueLabel, invalidOrange) > 20);
}

void TstSingleEsTransducerRuntimeWidget::depthReference_data()
{
    QTest::addColumn<int>("reference");
    QTest::addColumn<double>("draft");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("shift");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("alarmOffset");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("depthText");
    // Below surface adds draft minus offset: 5.0 - 1.0 = 4.0 m, 40 px of 500 for 50 m, and 12.0
    // reads "16.0". Below keel takes the offset away: -1.5 m is -15 px and "10.5". Below
    // transducer shifts nothing.
    QTest::newRow("below surface") << 1 << 5.0 << 1.0 << 4.0 << 40 << 5 << "DBS"
                                   << "16.0";
    QTest::newRow("below keel") << 2 << 5.0 << 1.5 << -1.5 << -15 << 0 << "DBK"
                                << "10.5";
    QTest::newRow("below transducer") << 0 << 5.0 << 1.5 << 0.0 << 0 << 1 << "DBT"
                                      << "12.0";
}

void TstSingleEsTransducerRuntimeWidget::depthReference()
{
    QFETCH(int, reference);
    QFETCH(double, draft);
    QFETCH(double, offset);
    QFETCH(double, shift);
    QFETCH(int, pixels);
    QFETCH(int, alarmOffset);
    QFETCH(QString, name);
    QFETCH(QString, depthText);
    auto widget = shownWidget();
    QVERIFY(widget);
    // The spy checks that the widget also announces the new pixel offset, not only that it stores
    // it.
    QSignalSpy pixelOffsets(widget.get(), &SingleES_TransducerRuntimeWidget::pixelOffsetChanged);
    sendDepth(1, 12.0, true);
    writeSetting(setup()->AlertSetup(), "AlarmShallow", 10.5);
    // Precondition for the pixel arithmetic: range 50 m on a 500 px high widget, 10 px per metre.
    QCOMPARE(widget->depthRangeInUnit, 50.0);

    writeSetting(transducer(1), "Draft", draft);
    writeSetting(transducer(1), "Offset", offset);
    writeSetting(page(), "DepthValue", reference, true);

    // depthShift is compared exactly; 5.0 - 1.0 and -1.5 come out exact in binary floating point.
    QCOMPARE(widget->depthShift, shift);
    QCOMPARE(widget->pixelOffset, pixels);
    QCOMPARE(pixelOffsets.last().first().toInt(), pixels);
    QCOMPARE(widget->alarmOffset, alarmOffset);
    QCOMPARE(widget->depthTypeName, name);
    QVERIFY(widget->infoLabel->text().endsWith(name));
    QCOMPARE(widget->valueLabel->text(), depthText);
    // Every change of reference, draft and offset keeps the alarm depth
    // exactly as set.
    QCOMPARE(widget->alarmValue, 10.5);
    // For the below-surface row this is int((5 + 10.5) / 50 * 500) = 155; int truncates toward
    // zero, which for these positive values rounds down.
    QCOMPARE(widget->alarmLineY, int((alarmOffset + 10.5) / 50.0 * widget->height()));
}

void TstSingleEsTransducerRuntimeWidget::unitChangeWaitsForDraftAndOffset()
{
    auto widget = shownWidget();
    QVERIFY(widget);
    writeSetting(transducer(1), "Draft", 5.0);
    writeSetting(transducer(1), "Offset", 1.0);
    // Below surface with draft 5 and offset 1 gives a 4 m shift before the unit is changed.
    writeSetting(page(), "DepthValue", 1, true);
    QCOMPARE(widget->depthShift, 4.0);

    // The unit changes without its announcements reaching the widget yet.
    options()->blockSignals(true);
    options()->setScalesDepth(1);
    options()->blockSignals(false);
    QVERIFY(widget->call("changeDraft", QStringLiteral("16.4")));
    QVERIFY(widget->call("changeDepthType", QStringLiteral("Blw Keel")));
    // A new draft on its own does not move the shift, and the depth-type text sent here leaves the
    // name at DBS.
    QCOMPARE(widget->depthShift, 4.0);
    QCOMPARE(widget->depthTypeName, QStringLiteral("DBS"));
    QVERIFY(widget->call("changeOffset", QStringLiteral("3.3")));
    // Once the offset arrives too, both are applied together: 16.4 - 3.3. The comparison relies on
    // the widget computing the same double expression.
    QCOMPARE(widget->depthShift, 16.4 - 3.3);
    QCOMPARE(widget->depthTypeName, QStringLiteral("DBS"));
}

void TstSingleEsTransducerRuntimeWidget::rangeWaitsForADepth_data()
{
    QTest::addColumn<QString>("release");
    QTest::newRow("own depth turns valid") << "own";
    QTest::newRow("other depth turns valid") << "other";
    QTest::newRow("auto functions off") << "auto";
    QTest::newRow("calibration running") << "calibration";
}

void TstSingleEsTransducerRuntimeWidget::rangeWaitsForADepth()
{
    QFETCH(QString, release);
    auto widget = shownWidget();
    QVERIFY(widget);
    // Starts at range 50 m with both depths invalid (see init), and auto functions are turned off
    // next.
    QCOMPARE(widget->depthRangeInUnit, 50.0);
    options()->setAutoFunctions(0);
    if (release == QLatin1String("calibration"))
        setup()->SnrCalibSetup()->setStatus(2);

    // Range 4 is the 100 m range that the checks below expect once the hold is released.
    transducer(1)->setRange(4);
    if (release != QLatin1String("calibration")) {
        QCOMPARE(widget->depthRangeInUnit, 50.0);
        QCOMPARE(widget->depthRangeInDefaultUnit, 50.0);
        // The same range again changes nothing while it is held back.
        transducer(1)->setRange(4);
        QCOMPARE(widget->depthRangeInUnit, 50.0);
    }

    // The release comes from a valid depth on either channel, from auto functions being turned
    // back on, or, for the calibration row, it has already happened.
    if (release == QLatin1String("own"))
        sendDepth(1, 30.0, true);
    else if (release == QLatin1String("other"))
        sendDepth(2, 30.0, true);
    else if (release == QLatin1String("auto"))
        options()->setAutoFunctions(1);
    QCOMPARE(widget->depthRangeInUnit, 100.0);
    QCOMPARE(widget->depthRangeInDefaultUnit, 100.0);
    if (release == QLatin1String("own"))
        QVERIFY(pixelsOf(widget->valueLabel, brightGreen) > 20);
}

void TstSingleEsTransducerRuntimeWidget::timeRange_data()
{
    QTest::addColumn<int>("picSpeed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("store");
    // Announced picture speeds map to stores: 0 is "5 min", 4 is "1 hr" (60), 5 is "12 hr" (720);
    // the rows with -1 pass their text straight to slotChangeTimeRange.
    QTest::newRow("1 hr setting") << 4 << "" << 60 << "1 hr";
    QTest::newRow("12 hr setting") << 5 << "" << 720 << "12 hr";
    QTest::newRow("5 min setting") << 0 << "" << 5 << "5 min";
    // Texts that are no store: the time scale stays at "10 min".
    QTest::newRow("empty") << -1 << "" << 10 << "10 min";
    QTest::newRow("no blank") << -1 << "5min" << 10 << "10 min";
    QTest::newRow("zero") << -1 << "0 min" << 10 << "10 min";
    QTest::newRow("negative") << -1 << "-5 min" << 10 << "10 min";
    QTest::newRow("no number") << -1 << "x min" << 10 << "10 min";
    QTest::newRow("no store of that length") << -1 << "7 min" << 10 << "10 min";
    // Starts with a valid "5 min" and then runs on to 1000 characters, so only the whole text may
    // be taken as a store name.
    QTest::newRow("long") << -1 << QStringLiteral("5 min").leftJustified(1000, 'x') << 10
                          << "10 min";
}

void TstSingleEsTransducerRuntimeWidget::timeRange()
{
    QFETCH(int, picSpeed);
    QFETCH(QString, text);
    QFETCH(int, minutes);
    QFETCH(QString, store);
    auto widget = shownWidget();
    QVERIFY(widget);
    QSignalSpy changes(widget.get(), &SingleES_TransducerRuntimeWidget::timeScaleInMinutesChanged);
    // Rows with picSpeed -1 take the text path and skip the setting.
    if (picSpeed >= 0)
        writeSetting(page(), "PicSpeed", picSpeed, true);
    else
        widget->slotChangeTimeRange(text);

    QCOMPARE(widget->timeScaleInMinutes, minutes);
    QCOMPARE(widget->timeMarks->timeScaleInMinutes(), double(minutes));
    QCOMPARE(widget->rangeName, store);
    // The widget must draw from the hub's own buffer for channel 0 and the chosen store, not from
    // a copy or from a buffer of another store.
    QCOMPARE(
        widget->dataBuffer, ESDataClass::instance()->getTransducersBuffer()->dataBuffer(0, store));
    // A rejected text leaves the time scale at 10 minutes, where it already was, so no change
    // signal may be sent; every announced speed sends at least one.
    QCOMPARE(changes.isEmpty(), picSpeed < 0);
    if (!changes.isEmpty())
        QCOMPARE(changes.last().first().toInt(), minutes);
}

void TstSingleEsTransducerRuntimeWidget::hiddenWidgetRendersOnlyWhenShown()
{
    // Made on the stack and never shown at first: even with 20 lines fed and 300 ms of waiting, a
    // hidden widget may neither ask for a render nor start its render timer.
    Probe widget(QStringLiteral("A"), 0);
    widget.resize(600, 500);
    widget.selectChannel(0);
    feedLines(0, 20);
    QTest::qWait(300);
    QCOMPARE(widget.pictures, 0);
    QCOMPARE(widget.fullRenderRequests, 0);
    QVERIFY(!widget.renderTimer->isActive());

    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Showing asks for exactly one full render, and that render hands back one picture; the long
    // timeout leaves room for the low-priority thread on a busy machine.
    QCOMPARE(widget.fullRenderRequests, 1);
    QTRY_COMPARE_WITH_TIMEOUT(widget.pictures, 1, 20000);
}

void TstSingleEsTransducerRuntimeWidget::fourthFullRenderReturnsToLowPriority()
{
    auto widget = shownWidget();
    QVERIFY(widget);
    // Calling the timer's slot directly clears any render state left from set-up, so the counting
    // below starts at zero requests and low priority.
    QVERIFY(QMetaObject::invokeMethod(widget.get(), "renderingTimerTimeout"));
    QCOMPARE(widget->renderThread.priority(), QThread::LowPriority);

    // Each of the first three full requests within the timer's span is counted, drops the render
    // thread to idle priority and keeps the timer running.
    for (int request = 1; request <= 3; ++request) {
        widget->slotColorChanged(QStringLiteral("Brown"));
        QCOMPARE(widget->fullRenderRequests, request);
        QCOMPARE(widget->renderThread.priority(), QThread::IdlePriority);
        QVERIFY(widget->renderTimer->isActive());
    }
    QCOMPARE(schedulingPolicy(widget->renderer), idlePolicy);
    // The fourth request resets the count to 0, stops the timer and puts the thread back at low
    // priority.
    widget->slotColorChanged(QStringLiteral("Brown"));
    QCOMPARE(widget->fullRenderRequests, 0);
    QCOMPARE(widget->renderThread.priority(), QThread::LowPriority);
    QVERIFY(!widget->renderTimer->isActive());
    // The system's scheduler follows, not only the thread's own record.
    QCOMPARE(schedulingPolicy(widget->renderer), lowPolicy);

    // A burst that stops: the expired timer ends it.
    widget->slotColorChanged(QStringLiteral("Brown"));
    QCOMPARE(widget->renderThread.priority(), QThread::IdlePriority);
    QTRY_COMPARE(widget->renderThread.priority(), QThread::LowPriority);
    QCOMPARE(widget->fullRenderRequests, 0);
    QCOMPARE(schedulingPolicy(widget->renderer), lowPolicy);
}

void TstSingleEsTransducerRuntimeWidget::newLineReachesOnlyWidgetsOfItsRange_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("reached");
    QTest::addColumn<bool>("drawn");
    // reached is a store length in minutes; the widget here draws from the 15 min store, so a line
    // reaching only the 10 min stores is skipped, one reaching 15 or 60 is drawn, and another
    // channel's line never is.
    QTest::newRow("only shorter ranges") << 0 << 10 << false;
    QTest::newRow("its own range") << 0 << 15 << true;
    QTest::newRow("longer range") << 0 << 60 << true;
    QTest::newRow("other channel") << 1 << 1440 << false;
}

void TstSingleEsTransducerRuntimeWidget::newLineReachesOnlyWidgetsOfItsRange()
{
    QFETCH(int, channel);
    QFETCH(int, reached);
    QFETCH(bool, drawn);
    // The hub adds a blank line every 1.2 s of silence so that the picture
    // keeps moving; here only the test's own line may arrive.
    QList<QTimer *> hubClocks;
    // Only the hub timers that are running are stopped and remembered, so the guard restarts
    // exactly those.
    for (QTimer *timer :
        ESDataClass::instance()->getTransducersBuffer()->findChildren<QTimer *>()) {
        if (timer->isActive()) {
            timer->stop();
            hubClocks.append(timer);
        }
    }
    // The scope guard restarts them on any exit, also when a failed QVERIFY or QCOMPARE returns
    // from the test early.
    const auto restartHubClocks = qScopeGuard([&hubClocks] {
        for (QTimer *timer : hubClocks)
            timer->start();
    });
    auto widget = shownWidget();
    QVERIFY(widget);
    // Picture speed 2 picks the 15 min store, as the next check confirms.
    writeSetting(page(), "PicSpeed", 2, true);
    QCOMPARE(widget->timeScaleInMinutes, 15);
    QTRY_VERIFY_WITH_TIMEOUT(widget->pictures > 0, 20000);
    // Finishing any pending full render and settling leaves a quiet renderer, so the count taken
    // next is stable before the signal is sent.
    QVERIFY(QMetaObject::invokeMethod(widget.get(), "renderingTimerTimeout"));
    widget->settle();
    const int before = widget->pictures;

    emit ESDataClass::instance()->getTransducersBuffer()->sigES_NewData(channel, reached);
    if (drawn) {
        // A drawn line adds exactly one picture; a skipped one is given 300 ms to show that
        // nothing arrives.
        QTRY_COMPARE_WITH_TIMEOUT(widget->pictures, before + 1, 20000);
    } else {
        QTest::qWait(300);
        QCOMPARE(widget->pictures, before);
    }
    // A new line asks for columns only and never for a full render.
    QCOMPARE(widget->fullRenderRequests, 0);
}

void TstSingleEsTransducerRuntimeWidget::infoLine()
{
    auto widget = shownWidget();
    QVERIFY(widget);
    writeSetting(transducer(1), "Position", 0);
    writeSetting(transducer(1), "SensorFrequency", 0);
    // Approved primary 0 adds "(P)" on a second line of the info text; 1 removes it.
    transducer(1)->setApprovedPrimary(0);
    QCOMPARE(widget->infoLabel->text(), QStringLiteral("FWD/200kHz/DBT\n(P)"));
    // The label keeps the text in pieces with one italic flag each: "FWD" and "kHz" italic, "/200"
    // and the rest upright.
    QCOMPARE(widget->infoLabel->pieces(),
        (QStringList { "FWD", "/200", "kHz", QStringLiteral("/DBT\n(P)") }));
    QCOMPARE(widget->infoLabel->italicFlags(), (QList<bool> { true, false, true, false }));

    transducer(1)->setApprovedPrimary(1);
    QCOMPARE(widget->infoLabel->text(), QStringLiteral("FWD/200kHz/DBT"));
    // The second channel's transducer is not this widget's.
    transducer(2)->setApprovedPrimary(0);
    QCOMPARE(widget->infoLabel->text(), QStringLiteral("FWD/200kHz/DBT"));
}

void TstSingleEsTransducerRuntimeWidget::previewOnScreen_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QPoint>("probe");
    // Where the pixel came from in the old picture; (-1, -1) for the
    // inactive colour.
    QTest::addColumn<QPoint>("source");
    const QPoint inactive(-1, -1);
    // Coordinates are in the 600 x 500 widget. From 50 m to 100 m the old picture is squeezed into
    // the top half, so y 100 shows old y 200; y 400 lies deeper than the old picture reached.
    QTest::newRow("deeper range, old picture on top")
        << "range 100" << QPoint(300, 100) << QPoint(300, 200);
    QTest::newRow("deeper range, nothing below") << "range 100" << QPoint(300, 400) << inactive;
    // From 50 m to 20 m the top is stretched by 2.5: y 250 shows old y 100.
    QTest::newRow("shallower range, top stretched")
        << "range 20" << QPoint(300, 250) << QPoint(300, 100);
    // From 10 to 30 minutes the old picture is squeezed toward the right edge by three: old x 300,
    // 300 px from the edge, lands 100 px from it at x 500. Anything more than 200 px from the
    // edge, such as x 100, has no source.
    QTest::newRow("longer time, old picture right")
        << "30 min" << QPoint(500, 250) << QPoint(300, 250);
    QTest::newRow("longer time, nothing left") << "30 min" << QPoint(100, 250) << inactive;
    // From 10 to 5 minutes the right part is stretched by two: x 100, 500 px from the edge, shows
    // old x 350, 250 px from it.
    QTest::newRow("shorter time, right part stretched")
        << "5 min" << QPoint(100, 250) << QPoint(350, 250);
    // The surface reference with draft 5 and offset 1 moves the picture down 4 m, that is 40 px: y
    // 240 shows old y 200 and the top 40 rows are empty.
    QTest::newRow("surface reference, picture down")
        << "surface" << QPoint(300, 240) << QPoint(300, 200);
    QTest::newRow("surface reference, band on top") << "surface" << QPoint(300, 10) << inactive;
}

// Until the exact picture is rendered, the one on screen is transformed.
void TstSingleEsTransducerRuntimeWidget::previewOnScreen()
{
    QFETCH(QString, change);
    QFETCH(QPoint, probe);
    QFETCH(QPoint, source);
    auto widget = shownWidget();
    QVERIFY(widget);
    writeSetting(transducer(1), "Draft", 5.0);
    writeSetting(transducer(1), "Offset", 1.0);
    // Red rises with x and green with y, so a pixel's colour tells where in the old picture it
    // came from, to within the 2-step tolerance used below.
    QImage old(600, 500, QImage::Format_RGB32);
    for (int y = 0; y < old.height(); ++y)
        for (int x = 0; x < old.width(); ++x)
            old.setPixel(x, y, qRgb(x * 255 / 599, y * 255 / 499, 77));
    // A direct call makes this gradient the widget's current picture before the change is made,
    // without waiting for the renderer.
    QVERIFY(QMetaObject::invokeMethod(
        widget.get(), "renderedImageReady", Qt::DirectConnection, Q_ARG(QImage, old)));

    if (change == QLatin1String("range 100"))
        transducer(1)->setRange(4);
    else if (change == QLatin1String("range 20"))
        transducer(1)->setRange(2);
    else if (change == QLatin1String("surface"))
        writeSetting(page(), "DepthValue", 1, true);
    else
        widget->slotChangeTimeRange(change);

    // Reads the widget's displayed image directly, so the preview is checked before any new render
    // can replace it.
    const QRgb pixel = widget->displayedImage.pixel(probe);
    if (source.x() < 0) {
        QCOMPARE(QColor(pixel), ESDataClass::instance()->getColorScales()->inactiveColor(0));
        return;
    }
    const QRgb expected = old.pixel(source);
    QVERIFY2(qAbs(qRed(pixel) - qRed(expected)) <= 2 && qAbs(qGreen(pixel) - qGreen(expected)) <= 2,
        qPrintable(QStringLiteral("(%1, %2) instead of (%3, %4)")
                       .arg(qRed(pixel))
                       .arg(qGreen(pixel))
                       .arg(qRed(expected))
                       .arg(qGreen(expected))));
}

void TstSingleEsTransducerRuntimeWidget::alarmLine_data()
{
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<bool>("shown");
    // The line shows from a hundredth of a metre up. Both "0" and "0.01" map to row 0 (0.01 / 50 *
    // 500 = 0.1, truncated); only the shown flag tells them apart there.
    QTest::newRow("zero hides") << "0" << false;
    QTest::newRow("below a hundredth hides") << "0.009" << false;
    QTest::newRow("a hundredth shows") << "0.01" << true;
    QTest::newRow("half range") << "25" << true;
}

void TstSingleEsTransducerRuntimeWidget::alarmLine()
{
    QFETCH(QString, alarm);
    QFETCH(bool, shown);
    auto widget = shownWidget();
    QVERIFY(widget);
    QVERIFY(widget->call("alarmShallowChanged", alarm));
    QCOMPARE(widget->alarmLineShown, shown);
    const int y = int(alarm.toDouble() / 50.0 * 500);
    QCOMPARE(widget->alarmLineY, y);
    const QImage picture = widget->grab().toImage();
    const int row = y;
    // Checks only the middle column of the row: pure red there when shown, and any other colour
    // when hidden.
    QCOMPARE(picture.pixel(300, row) == qRgb(255, 0, 0), shown);
}

void TstSingleEsTransducerRuntimeWidget::themeColour()
{
    auto widget = shownWidget();
    QVERIFY(widget);
    sendDepth(1, 12.0, true);
    // Clearing the pending render first means the one full request counted below comes from the
    // theme change alone.
    QVERIFY(QMetaObject::invokeMethod(widget.get(), "renderingTimerTimeout"));
    ThemeColorSingleton::instance()->setColorTheme(Bright_Yellow);
    // The exact colour the value label must take under Bright_Yellow; pixelsOf matches it exactly.
    const QRgb yellow = qRgb(215, 190, 0);
    QCOMPARE(widget->property("ThemeColor").toString(), QStringLiteral("Bright_Yellow"));
    QVERIFY(pixelsOf(widget->valueLabel, yellow) > 20);
    QCOMPARE(widget->fullRenderRequests, 1);
    // The depth scale's ticks take the colour too.
    const QImage picture = widget->grab().toImage();
    int ticks = 0;
    for (int y = 0; y < picture.height(); ++y)
        ticks += picture.pixel(picture.width() - 2, y) == yellow;
    QVERIFY(ticks > 0);

    // An invalid depth stays orange through a theme change.
    sendDepth(1, 12.0, false);
    ThemeColorSingleton::instance()->setColorTheme(Green);
    QVERIFY(pixelsOf(widget->valueLabel, invalidOrange) > 20);
    QCOMPARE(pixelsOf(widget->valueLabel, qRgb(82, 225, 96)), 0);
}

void TstSingleEsTransducerRuntimeWidget::echoColour_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QColor>("line");
    // Each known name picks its colour scale index; Brown draws the depth line in black, the
    // others in gray.
    QTest::newRow("Brown") << "Brown" << 0 << QColor(Qt::black);
    QTest::newRow("Orange") << "Orange" << 1 << QColor(Qt::gray);
    QTest::newRow("Yellow") << "Yellow" << 2 << QColor(Qt::gray);
    // An unknown name keeps the Grey set before.
    QTest::newRow("unknown") << "Purple" << 3 << QColor(Qt::gray);
    QTest::newRow("empty") << "" << 3 << QColor(Qt::gray);
}

void TstSingleEsTransducerRuntimeWidget::echoColour()
{
    QFETCH(QString, colour);
    QFETCH(int, scale);
    QFETCH(QColor, line);
    auto widget = shownWidget();
    QVERIFY(widget);
    // Scale 3 is set first through the setting, so an unknown or empty name can be seen to keep
    // it.
    writeSetting(page(), "EchoColour", 3, true);
    QCOMPARE(widget->colorScaleIndex, 3);
    // Clears the pending render so the single full request checked at the end comes from the
    // colour change.
    QVERIFY(QMetaObject::invokeMethod(widget.get(), "renderingTimerTimeout"));
    QSignalSpy lines(widget.get(), &SingleES_TransducerRuntimeWidget::depthLineColorChanged);
    QSignalSpy inactive(widget.get(), &SingleES_TransducerRuntimeWidget::inactiveColorChanged);
    QSignalSpy tables(widget.get(), &SingleES_TransducerRuntimeWidget::colorTableChanged);

    widget->slotColorChanged(colour);
    QCOMPARE(widget->colorScaleIndex, scale);
    QCOMPARE(widget->depthLineColor, line);
    const EchogramColorScales *scales = ESDataClass::instance()->getColorScales();
    // Every row, the unknown names included, must send each of the three signals exactly once,
    // with the scale's inactive colour and colour table.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().first().value<QColor>(), line);
    QCOMPARE(inactive.size(), 1);
    QCOMPARE(inactive.first().first().value<QColor>(), scales->inactiveColor(scale));
    QCOMPARE(tables.size(), 1);
    QCOMPARE(tables.first().first().value<QVector<QRgb>>(), scales->colorTable(scale));
    QCOMPARE(widget->fullRenderRequests, 1);
}

void TstSingleEsTransducerRuntimeWidget::fontSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("info");
    QTest::addColumn<int>("margin");
    // Each size sets the value and info font sizes and the margin together; larger digits get a
    // smaller margin, and an unknown name keeps the Large values.
    QTest::newRow("Small") << "Small" << 40 << 15 << 30;
    QTest::newRow("Large") << "Large" << 52 << 18 << 22;
    QTest::newRow("Very Large") << "Very Large" << 64 << 21 << 15;
    QTest::newRow("Extra Large") << "Extra Large" << 98 << 24 << 5;
    QTest::newRow("unknown keeps Large") << "Huge" << 52 << 18 << 22;
}

void TstSingleEsTransducerRuntimeWidget::fontSize()
{
    QFETCH(QString, size);
    QFETCH(int, value);
    QFETCH(int, info);
    QFETCH(int, margin);
    auto widget = shownWidget();
    QVERIFY(widget);
    // Hidden first, so the check below proves that changeFontSize shows the value label again.
    widget->valueLabel->hide();
    widget->changeFontSize(size);
    QVERIFY(widget->valueLabel->isVisible());
    QCOMPARE(widget->valueFontSize, value);
    QCOMPARE(widget->infoFontSize, info);
    QCOMPARE(widget->labelMargin, margin);
    QCOMPARE(widget->valueLabel->pos(), QPoint(margin, 0));
    // The info label sits right under the value label, at the same left margin.
    QCOMPARE(widget->infoLabel->pos(), QPoint(margin, widget->valueLabel->height()));
    // The value label keeps room for "XXX.X" whatever it shows.
    const QSize roomy = widget->valueLabel->size();
    sendDepth(1, 1.0, true);
    QCOMPARE(widget->valueLabel->size(), roomy);
    QVERIFY(roomy.height() > value / 2);
}

void TstSingleEsTransducerRuntimeWidget::holdingRaisesBrightness()
{
    // A real main window, which the brightness changes act on; it owns the widget through the
    // parent, and the unique_ptr deletes both.
    std::unique_ptr<BaseScreen> screen(vgrtest::showMainWindow());
    QVERIFY(screen);
    auto *widget = new Probe(QStringLiteral("B"), 1, screen.get());
    widget->setGeometry(100, 60, 400, 300);
    widget->show();
    // A widget for page B on channel 1 is expected to own the unit button.
    QVERIFY(widget->ownsUnitButton);
    screen->setBrightness(5, false);
    QSignalSpy presses(widget, &SingleES_TransducerRuntimeWidget::echogramPressed);
    // The window's first paints (seconds under the sanitizers on a busy
    // machine) run before the hold is timed, not inside the press.
    QTest::qWait(0);

    // A press sends the widget's channel at once and starts the 1500 ms hold timer; releasing
    // before it fires stops it and leaves the brightness at 5.
    vgrtest::touchPress(widget, QPoint(200, 150));
    QCOMPARE(presses.size(), 1);
    QCOMPARE(presses.first().first().toInt(), 1);
    QTimer *timer = widget->brightnessTimer;
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1500);
    vgrtest::touchRelease(widget, QPoint(200, 150));
    QVERIFY(!timer->isActive());
    QCOMPARE(screen->getBrightness(), 5.0);

    vgrtest::touchPress(widget, QPoint(200, 150));
    // Calls the timer's slot directly instead of holding for 1.5 s; from brightness 5 one step
    // gives 20.
    QVERIFY(QMetaObject::invokeMethod(widget, "increaseBrightnessLevel"));
    QCOMPARE(screen->getBrightness(), 20.0);
    vgrtest::touchRelease(widget, QPoint(200, 150));
}

void TstSingleEsTransducerRuntimeWidget::strangeTextsChangeNothingElse_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("long") << QString(1000, QLatin1Char('9'));
    QTest::newRow("not a number") << "nan";
    QTest::newRow("huge") << "1e308";
    QTest::newRow("markup") << "<i>x</i><i>";
}

// Every text a setting can carry reaches its slot; nothing breaks and the
// widget keeps a store and a time scale to draw with.
void TstSingleEsTransducerRuntimeWidget::strangeTextsChangeNothingElse()
{
    QFETCH(QString, text);
    auto widget = shownWidget();
    QVERIFY(widget);
    sendDepth(1, 12.0, true);
    // Each slot must exist with one QString parameter, or call returns false and the row fails
    // with the slot's name.
    for (const char *slot : { "changeDepthType", "changeOffset", "changeDraft",
             "changeTransducerPositionTxt", "changeTransducerFreqTxt", "alarmShallowChanged",
             "setDepthValue", "slotColorChanged", "changeFontSize", "slotChangeTimeRange" })
        QVERIFY2(widget->call(slot, text), slot);
    // After every strange text the widget still has the 10 min scale, its store and colour scale
    // 0.
    QCOMPARE(widget->timeScaleInMinutes, 10);
    QVERIFY(widget->dataBuffer);
    QVERIFY(widget->colorScaleIndex == 0);
    // New lines must still give a picture, so the renderer survived the texts.
    feedLines(0, 3);
    QTRY_VERIFY_WITH_TIMEOUT(widget->pictures > 0, 20000);
    QVERIFY(!widget->grab().isNull());
}

void TstSingleEsTransducerRuntimeWidget::destructionTakesRendererAndMarks()
{
    auto widget = shownWidget();
    QVERIFY(widget);
    QThread *thread = &widget->renderThread;
    // The renderer and the marks widget both live in the widget's render thread.
    QCOMPARE(widget->renderer->thread(), thread);
    QCOMPARE(widget->marksWidget->thread(), thread);
    QPointer<QObject> renderer = widget->renderer;
    QPointer<QObject> marks = widget->marksWidget;
    // Leaves a full render pending, so destruction has to deal with a renderer that still has
    // work.
    widget->slotColorChanged(QStringLiteral("Grey"));
    // QPointer turns null once its object is deleted, so after reset() both must be gone and
    // neither may live on in the thread.
    widget.reset();
    QVERIFY(renderer.isNull());
    QVERIFY(marks.isNull());
}

void TstSingleEsTransducerRuntimeWidget::runtimePageScreenshot()
{
    RuntimePage shown;
    QWidget &runtimePage = shown.page;
    Probe *upper = shown.upper;
    Probe *lower = shown.lower;
    // A 4 px border on both and a box frame on the lower one only, so the framed one draws into a
    // smaller contents area.
    for (Probe *widget : { upper, lower })
        widget->setBorderWidth(4);
    lower->setFrameShape(QFrame::Box);
    runtimePage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&runtimePage));
    // Only the lower echogram of the page shows the time scale.
    QVERIFY(!upper->timeMarksShown);
    QVERIFY(lower->timeMarksShown);
    QCOMPARE(lower->lineWidth(), 4);

    RuntimePage::announceTransducers();
    for (int n : { 1, 2 })
        transducer(n)->setApprovedPrimary(n == 1 ? 0 : 1);
    // Given before announcePage, which then sets the font size of both probes directly.
    writeSetting(page(), "DigitalFontSize", 1, true);
    shown.announcePage(0);

    // Live marks come in at the right edge and move left with the lines.
    MarkClass *marks = ESDataClass::instance()->getMarkObject();
    // The marks are sent between two batches of lines, so the later 150 lines carry them in from
    // the right edge into the picture.
    const QDateTime now = QDateTime::currentDateTime();
    feedLines(0, 450, 24.0);
    feedLines(1, 450, 14.0, 90);
    emit marks->markReceived(0, QStringLiteral("Manual mark"), now, "20.1");
    emit marks->markReceived(1, QStringLiteral("Alarm Shallow"), now, "9.8");
    feedLines(0, 150, 24.0, 450);
    feedLines(1, 150, 14.0, 540);
    sendDepth(1, 22.4, true);
    sendDepth(2, 13.6, true);

    QTRY_VERIFY_WITH_TIMEOUT(upper->pictures > 0 && lower->pictures > 0, 20000);
    upper->settle();
    lower->settle();

    QCOMPARE(upper->valueLabel->text(), QStringLiteral("22.4"));
    QCOMPARE(lower->valueLabel->text(), QStringLiteral("13.6"));
    QCOMPARE(upper->infoLabel->text(), QStringLiteral("FWD/200kHz/DBT\n(P)"));
    QCOMPARE(lower->infoLabel->text(), QStringLiteral("AFT/50kHz/DBT"));
    const QImage picture = runtimePage.grab().toImage();
    // The alarm line crosses both echograms at 10.5 m of 50 m.
    const int alarmRow = int(10.5 / 50.0 * 220);
    QCOMPARE(picture.pixel(400, alarmRow), qRgb(255, 0, 0));
    // The framed one draws into its contents, a little narrower.
    bool lowerLine = false;
    // The framed lower one has its alarm line a few rows off from 220 + 46, so rows 264 to 272 are
    // searched.
    for (int y = 220 + alarmRow - 2; y <= 220 + alarmRow + 6; ++y)
        lowerLine = lowerLine || picture.pixel(400, y) == qRgb(255, 0, 0);
    QVERIFY(lowerLine);
    // saveScreenshot returns the path it wrote, which is empty on failure.
    QVERIFY(
        !vgrtest::saveScreenshot(&runtimePage, QStringLiteral("runtime_echogram_page")).isEmpty());
}

// While lines come faster than screen frames, what the screen shows once
// they stop is what a full repaint draws: the latest picture, with labels,
// scales, alarm line and marks, and nothing of the page under it.
void TstSingleEsTransducerRuntimeWidget::screenFollowsMovingPicture()
{
    RuntimePage setUp;
    QWidget &runtimePage = setUp.page;
    Probe *upper = setUp.upper;
    Probe *lower = setUp.lower;
    runtimePage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&runtimePage));
    RuntimePage::announceTransducers();
    // Picture speed 1 selects "10 min", so both echograms move fastest of the speeds the test
    // uses.
    setUp.announcePage(1);
    sendDepth(1, 22.4, true);
    sendDepth(2, 13.6, true);
    feedLines(0, 300, 24.0);
    feedLines(1, 300, 14.0, 90);
    QTRY_VERIFY_WITH_TIMEOUT(upper->pictures > 0 && lower->pictures > 0, 20000);
    upper->settle();
    lower->settle();

    // Lines as they come from the junction box, a few to a screen frame.
    MarkClass *marks = ESDataClass::instance()->getMarkObject();
    // 120 rounds feed 1 to 3 lines on channel 0 and 1 to 2 on channel 1, pausing 7 to 17 ms, so a
    // screen frame often sees several lines at once. The phase steps by 3 and 2 per round, so the
    // curves stay roughly continuous.
    for (int i = 0; i < 120; ++i) {
        feedLines(0, 1 + i % 3, 24.0, 300 + i * 3);
        feedLines(1, 1 + i % 2, 14.0, 390 + i * 2);
        if (i == 40)
            emit marks->markReceived(
                0, QStringLiteral("Manual mark"), QDateTime::currentDateTime(), "20.1");
        QTest::qWait(7 + i % 11);
    }
    // Both renderers settle and a further 100 ms passes, so the screen has shown the last picture
    // before it is read.
    upper->settle();
    lower->settle();
    QTest::qWait(100);

    QScreen *screen = runtimePage.screen();
    QVERIFY(screen);
    // grabWindow reads what is actually on screen, while grab() has the widgets draw again; the
    // two must agree.
    const QImage shown
        = screen->grabWindow(runtimePage.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = runtimePage.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), drawn.size());
    vgrtest::saveScreenshot(shown, QStringLiteral("runtime_echogram_moving_on_screen"));
    // The time scale moves on the clock: between the two drawings its tick
    // band and its hour labels may have moved on by a pixel. Only those are
    // left out; the picture around and between the labels is compared.
    QRegion moving(QRect(lower->x(), lower->geometry().bottom() - 24, lower->width(), 25));
    // (There are hour labels only while an hour mark is in sight.)
    for (const QLabel *label : lower->findChildren<QLabel *>()) {
        // Only visible labels with a colon, taken as hour labels, are left out, widened by a pixel
        // on each side for the same drift.
        if (label->isVisible() && label->text().contains(QLatin1Char(':')))
            moving += QRect(label->mapTo(&runtimePage, QPoint(0, 0)), label->size())
                          .adjusted(-1, 0, 1, 0);
    }
    int differing = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (moving.contains(QPoint(x, y)))
                continue;
            const QRgb a = shown.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            // Each RGB channel may differ by up to 2 steps; the first pixel beyond that is kept
            // for the failure message.
            if (qAbs(qRed(a) - qRed(b)) > 2 || qAbs(qGreen(a) - qGreen(b)) > 2
                || qAbs(qBlue(a) - qBlue(b)) > 2) {
                if (differing++ == 0)
                    first = QPoint(x, y);
            }
        }
    }
    // The redrawn image is saved only when pixels differ, next to the screen capture saved above,
    // so both can be compared.
    if (differing > 0)
        vgrtest::saveScreenshot(drawn, QStringLiteral("runtime_echogram_moving_redrawn"));
    QVERIFY2(differing == 0,
        qPrintable(QStringLiteral("%1 pixels differ, the first at %2, %3")
                       .arg(differing)
                       .arg(first.x())
                       .arg(first.y())));
}

VGR_TEST_MAIN(TstSingleEsTransducerRuntimeWidget)
#include "tst_singlees_transducerruntimewidget.moc"
