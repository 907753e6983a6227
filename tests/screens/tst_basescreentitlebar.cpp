/*
 * Checks the title bar of a BaseScreen built directly on a local ES_Alerts. It covers the clock
 * label, ticked by hand through repaintClockLabel() with the clock services set to each time
 * source, and the depth-unit button's rest between presses, its position and its text. setClock()
 * sets the services' flags and feeds them a time or installs a failing clock reader, and cleanup()
 * removes the reader after each test. The window's clock timer is stopped at start so ticks happen
 * only when a test asks.
 */
#include "core/clockservices.h"
#include "datamodel/es_alerts.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/runtimescreens.h"

#include "recordspy.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTimer>

namespace {

// Where the clock label gets its time: a received time with local offset, received UTC only, the
// computer's clock, or a reader returning an invalid time.
enum class ClockSource { LocalOffset, UtcOnly, None, Failing };

// The received time for the sources that feed one; the label shows it as 14:05.
const QTime clockTime(14, 5, 20);

// The offsets are learnt only when they move by more than 30 s, so each
// time is first set six hours away.
void receiveUtc(const QDateTime &utc)
{
    setUtcDateTime(utc.addSecs(-6 * 3600), true);
    setUtcDateTime(utc, true);
}

void receiveLocal(const QDateTime &local)
{
    setDateTimeWithLocalOffset(local.addSecs(-6 * 3600));
    setDateTimeWithLocalOffset(local);
}

QDateTime failingClock(bool)
{
    // An invalid QDateTime makes the label show blanks for the digits.
    return QDateTime();
}

EnumPropertyInfo *depthUnit()
{
    // Property info for the depth scale unit in the options setup; its value text is what the unit
    // button shows.
    return ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(
        "ScalesDepth", "OptionsSetup");
}

} // namespace

Q_DECLARE_METATYPE(ClockSource)

// The title bar of the real main window offscreen at 800 x 480: the clock
// from the clock services and the depth-unit button.
class TstBaseScreenTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void clockText_data();
    void clockText();
    void unitButtonRests_data();
    void unitButtonRests();
    void unitButtonFollowsTheEchogram();
    void screenshotOverPageC();

private:
    void setClock(ClockSource source);
    QStringList twoTicks();

    // Alerts given to the BaseScreen built in initTestCase; as a member it outlives the window,
    // which is deleted in cleanupTestCase.
    ES_Alerts alerts;
    BaseScreen *screen = nullptr;
    QLabel *clockLabel = nullptr;
    QPushButton *unitButton = nullptr;
};

void TstBaseScreenTitleBar::initTestCase()
{
    // Built directly with no parent rather than through the shared main-window helper.
    screen = new BaseScreen(&alerts, nullptr);
    auto *clockTimer = screen->findChild<QTimer *>("clockTimer");
    QVERIFY(clockTimer);
    QVERIFY(clockTimer->isActive());
    QVERIFY(!clockTimer->isSingleShot());
    QCOMPARE(clockTimer->interval(), 2000);
    // The ticks are driven by hand; stopped before the first one so that the
    // colon phase starts as the window does.
    clockTimer->stop();
    // Connected here so that a unit change in the property info reaches the window and updates the
    // button text.
    connect(depthUnit(), &PropertyInfo::valueChanged, screen, &BaseScreen::unitChanged);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    clockLabel = screen->findChild<QLabel *>("clock_label");
    unitButton = screen->findChild<QPushButton *>("unit_button");
    QVERIFY(clockLabel && unitButton);
}

void TstBaseScreenTitleBar::cleanupTestCase()
{
    delete screen;
}

void TstBaseScreenTitleBar::cleanup()
{
    BaseScreen::setClockReader(nullptr);
}

void TstBaseScreenTitleBar::setClock(ClockSource source)
{
    const QDate today = QDate::currentDate();
    // Both flags are set for every source, so each row overrides the clock state of the row
    // before.
    setUtcToLocalOffsetValid(source == ClockSource::LocalOffset);
    setUtcTimeReceived(source == ClockSource::LocalOffset || source == ClockSource::UtcOnly);
    if (source == ClockSource::LocalOffset)
        receiveLocal(QDateTime(today, clockTime, Qt::OffsetFromUTC, 3600));
    if (source == ClockSource::UtcOnly)
        receiveUtc(QDateTime(today, clockTime, Qt::UTC));
    if (source == ClockSource::Failing)
        BaseScreen::setClockReader(failingClock);
}

QStringList TstBaseScreenTitleBar::twoTicks()
{
    QStringList texts;
    for (int tick = 0; tick < 2; ++tick) {
        // Each repaint toggles the colon, so two calls give the blank phase and the colon phase in
        // turn.
        screen->repaintClockLabel();
        texts.append(clockLabel->text());
    }
    return texts;
}

void TstBaseScreenTitleBar::clockText_data()
{
    QTest::addColumn<ClockSource>("source");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("received local offset")
        << ClockSource::LocalOffset << QStringList { "14 05 LOC", "14:05 LOC" };
    QTest::newRow("received UTC only")
        << ClockSource::UtcOnly << QStringList { "14 05 <i>UTC</i>", "14:05 <i>UTC</i>" };
    QTest::newRow("no valid time") << ClockSource::Failing << QStringList { "", "  :  " };
    // The computer's own time: filled in when the row runs.
    QTest::newRow("no source") << ClockSource::None << QStringList();
}

void TstBaseScreenTitleBar::clockText()
{
    QFETCH(ClockSource, source);
    QFETCH(QStringList, texts);
    setClock(source);
    if (source == ClockSource::None) {
        const QDateTime before = QDateTime::currentDateTime();
        const QStringList shown = twoTicks();
        // Compared against the time both before and after the ticks, so a minute turning over in
        // between does not fail the row.
        for (const QDateTime &now : { before, QDateTime::currentDateTime() }) {
            texts = QStringList { now.toString("HH mm "), now.toString("HH:mm ") };
            if (shown == texts)
                break;
        }
        QCOMPARE(shown, texts);
        return;
    }
    QCOMPARE(twoTicks(), texts);
    // Twice more: the colon keeps alternating.
    QCOMPARE(twoTicks(), texts);
    if (source == ClockSource::UtcOnly) {
        // The UTC suffix uses italic tags, so the label has to render it as rich text.
        QCOMPARE(clockLabel->textFormat(), Qt::AutoText);
        QVERIFY(Qt::mightBeRichText(clockLabel->text()));
    }
}

void TstBaseScreenTitleBar::unitButtonRests_data()
{
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("steps");
    // The button rests after a click: a second click 1 s later is ignored, and one 2 s later steps
    // again.
    QTest::newRow("1 s apart") << 1000 << 1;
    QTest::newRow("2 s apart") << 2000 << 2;
}

void TstBaseScreenTitleBar::unitButtonRests()
{
    QFETCH(int, gapMs);
    QFETCH(int, steps);
    QTRY_VERIFY(unitButton->isEnabled());
    ESOptionsSetup *options = ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
    const int before = options->ScalesDepth();
    QSignalSpy changes(options, &ESOptionsSetup::ScalesDepthChanged);
    vgrtest::RecordSpy records;

    QElapsedTimer sinceFirst;
    QTest::mouseClick(unitButton, Qt::LeftButton);
    sinceFirst.start();
    QVERIFY(!unitButton->isEnabled());
    QTest::qWait(gapMs);
    // If the wait overran this far, the second click may fall after the rest, so the row is
    // skipped rather than judged.
    if (gapMs < 1500 && sinceFirst.elapsed() >= 1450)
        QSKIP("the machine is too slow to release again within the rest");
    QTest::mouseClick(unitButton, Qt::LeftButton);

    QCOMPARE(changes.size(), steps);
    // The depth unit cycles through three values, so the expected value wraps with % 3.
    QCOMPARE(options->ScalesDepth(), (before + steps) % 3);
    // Each accepted step writes one ScalesDepth record.
    QCOMPARE(vgrtest::recordsOf(records.take(), "ScalesDepth").size(), steps);
    QCOMPARE(unitButton->text(), depthUnit()->valueText());
}

void TstBaseScreenTitleBar::unitButtonFollowsTheEchogram()
{
    const QPoint position(412, 57);
    // moveUnitButton() places the button at exactly the given point.
    screen->moveUnitButton(position);
    QCOMPARE(unitButton->pos(), position);
}

void TstBaseScreenTitleBar::screenshotOverPageC()
{
    RuntimeScreens *runtime = screen->getRuntimeScreens();
    // Page index 2 is shown under the title bar for the screenshot.
    runtime->getPagesStack()->setCurrentIndex(2);
    setClock(ClockSource::UtcOnly);
    // Two ticks end on the colon phase, which is the text checked next.
    twoTicks();
    QCOMPARE(clockLabel->text(), QStringLiteral("14:05 <i>UTC</i>"));
    const QString path = vgrtest::saveScreenshot(
        screen->grab(QRect(0, 0, 800, 30)).toImage(), "basescreen_titlebar_pagec");
    QVERIFY(!path.isEmpty());
}

VGR_TEST_MAIN(TstBaseScreenTitleBar)
#include "tst_basescreentitlebar.moc"
