/*
 * Tests AlarmWidget, the alert panel, by deserializing alert records into an ES_Alerts model. It
 * checks the collapsed strip of icons, blinking, dimming requests, the expanded list with its ACK
 * buttons, paging, sizes and the rounded mask. init resets the settings that add marks, then
 * builds a fresh model and an 800 x 480 PanelScreen that holds the panel as the main window does.
 * Helpers build records and name painted pixmaps by comparing them with the resource pictures.
 * Other helpers collect visible rows and ACK buttons top to bottom. Most tests open the list by
 * clicking iconButton and render the panel before reading its rows.
 */
#include "alerts/alarmwidget.h"

#include "datamodel/es_alerts.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"

#include "paintrecorder.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include <memory>

namespace {

// One alert of a "Type_Alert" record: "name,state,priority,text,seconds";
// the seconds of activation count from the start of 2026.
QString alertRecord(const QStringList &alerts)
{
    // The record begins with its type tag, and each alert appends its own fields, so two alerts
    // give two SerializableClass1 entries in one record.
    QStringList pieces { QStringLiteral("Type_Alert") };
    for (const QString &alert : alerts) {
        const QStringList f = alert.split(QLatin1Char(','));
        pieces << "SerializableClass1=" + f.at(0) << "AlertState=" + f.at(1)
               << "AlertPriority=" + f.at(2);
        // Text and time are optional: "AlertDeep,1,1" adds only name, state and priority.
        if (f.size() > 3)
            pieces << "AlertText=" + f.at(3);
        if (f.size() > 4) {
            // Example: seconds "3" give an ISO timestamp three seconds after the fixed base, so
            // larger numbers mean a later activation.
            const QDateTime base(QDate(2026, 1, 1), QTime(0, 0));
            pieces << "TimeOfActiveUnack=" + base.addSecs(f.at(4).toInt()).toString(Qt::ISODate);
        }
    }
    return pieces.join(QLatin1Char(','));
}

ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

// The names of the panel's pictures, to tell recorded pictures apart.
QString iconName(const QPixmap &pixmap)
{
    // Both sides go to ARGB32, so pictures with equal pixels compare equal whatever format they
    // were loaded in. A pixmap that matches none of these names gives "?".
    static const QStringList names
        = { "ActiveUnacknowledged", "ActiveSilenced", "RectifiedUnacknowledged",
              "ActiveAcknowedged", "ActiveResponsibilityTransfered", "W_ActiveUnacknowledged",
              "W_ActiveSilenced", "W_RectifiedUnacknowledged", "W_ActiveAcknowedged",
              "W_ActiveResponsibilityTransfered", "ActiveCaution", "SimulatorIcon", "MuteIcon" };
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (const QString &name : names) {
        const QImage icon
            = QImage(":/Resources/" + name + ".png").convertToFormat(QImage::Format_ARGB32);
        if (icon == image)
            return name;
    }
    return QStringLiteral("?");
}

// "name@left,top,width,height" of every picture the panel paints itself.
QStringList paintedIcons(AlarmWidget *panel)
{
    // pixmaps() gives each pixmap drawn on the recorder with its target rectangle, so positions
    // are compared without reading pixels.
    vgrtest::PaintRecorder recorder(panel->size());
    // Empty render flags leave out the background and the children, so only the pictures the panel
    // paints itself are recorded.
    panel->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    QStringList icons;
    for (const vgrtest::RecordedPixmap &drawn : recorder.pixmaps()) {
        const QRect r = drawn.target.toRect();
        icons << QStringLiteral("%1@%2,%3,%4,%5")
                     .arg(iconName(drawn.pixmap))
                     .arg(r.left())
                     .arg(r.top())
                     .arg(r.width())
                     .arg(r.height());
    }
    return icons;
}

QImage paintedImage(QWidget *widget, const QColor &background = QColor(0, 0, 60))
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    // The dark blue fill shows wherever the panel paints nothing; picturesForAPerson checks for it
    // in the strip's corner.
    image.fill(background);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

template <typename T> T *child(QWidget *panel, const QString &name)
{
    // findChild searches all descendants by object name; a missing child asserts in debug builds.
    T *found = panel->findChild<T *>(name);
    Q_ASSERT(found);
    return found;
}

QList<QLabel *> visibleRows(AlarmWidget *panel)
{
    QList<QLabel *> rows;
    for (QLabel *label : panel->findChildren<QLabel *>()) {
        // isVisible also needs every ancestor shown, so the rows of a closed list are left out.
        if (label->isVisible())
            rows.append(label);
    }
    // Sorted by y, so the first entry is the top row.
    std::sort(
        rows.begin(), rows.end(), [](const QLabel *a, const QLabel *b) { return a->y() < b->y(); });
    return rows;
}

QString plainText(const QLabel *label)
{
    // A rich-text label holds markup, so its text is put through QTextDocument to compare only the
    // words shown.
    if (label->textFormat() == Qt::PlainText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

QList<QPushButton *> visibleAckButtons(AlarmWidget *panel)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : panel->findChildren<QPushButton *>()) {
        // Buttons are picked by their caption "ACK", so a renamed caption would make every ACK
        // check find none.
        if (button->text() == QLatin1String("ACK") && button->isVisible())
            buttons.append(button);
    }
    std::sort(buttons.begin(), buttons.end(),
        [](const QPushButton *a, const QPushButton *b) { return a->y() < b->y(); });
    return buttons;
}

} // namespace

// The main window's share of the panel: an 800 x 480 screen holding the panel
// under the brightness overlay, sized and placed as the main window does it.
class PanelScreen
{
public:
    // Copies the panel's placement from the main window: base size 80 percent of the width and 40
    // percent of the height (640 x 192 here), x at a quarter of the width (200).
    explicit PanelScreen(ES_Alerts *alerts)
    {
        screen.resize(800, 480);
        brightness = new QWidget(&screen);
        // Touches pass through the overlay to the panel beneath.
        brightness->setAttribute(Qt::WA_TransparentForMouseEvents);
        brightness->setGeometry(0, 0, 800, 480);
        panel = new AlarmWidget(alerts, &screen, brightness);
        panel->hide();
        panel->setBaseSize(int(screen.width() * 0.8), int(screen.height() * 0.4));
        panel->resize(panel->baseSize());
        panel->move(int(screen.width() * 0.25), 0);
        panel->updateScaledSizes();
        screen.show();
        // Rendering and clicks need a shown window; init fails if it never gets exposed.
        exposed = QTest::qWaitForWindowExposed(&screen);
    }

    QWidget screen;
    QWidget *brightness = nullptr;
    AlarmWidget *panel = nullptr;
    bool exposed = false;
};

class TstAlarmWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void hiddenWithoutAlerts();
    void stripMarks_data();
    void stripMarks();
    void singleAlert_data();
    void singleAlert();
    void alarmBlinksUntilAcknowledged();
    void standbyShowsNothing();
    void fontSizeSetsIconScale_data();
    void fontSizeSetsIconScale();
    void outsideResizeKeepsOwnSize();
    void acknowledgement_data();
    void acknowledgement();
    void silenceAllOnEveryPress();
    void pagingByOneAlert();
    void eachAlertOnceInEveryWalk();
    void everyLoopSeesEachAlertOnce_data();
    void everyLoopSeesEachAlertOnce();
    void diagnosticsButtonIsRelayed();
    void queriesAndRoundedMask();
    void picturesForAPerson();

private:
    // Declared before window, so the panel is destroyed before the model it reads.
    std::unique_ptr<ES_Alerts> alerts;
    std::unique_ptr<PanelScreen> window;
};

void TstAlarmWidget::init()
{
    // Resets every setting a test changes. Sensor mute 1 means no mute mark, as stripMarks maps
    // muted to 0.
    setup()->TestScreenSetup()->setSensorMute(1);
    setup()->DiagnosticsSetup()->setSimulateDepth(0);
    setup()->DiagnosticsSetup()->setSource(0);
    setup()->DiagnosticsSetup()->setTestAlarm(0);
    // 0 is normal mode; standbyShowsNothing switches to 1.
    setup()->CX40Setup()->setSystemInNormalOrStandbyMode(0);
    ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup("A")->setDigitalFontSize(1);
    // The old screen and its panel go before the model they point to is replaced.
    window.reset();
    alerts.reset(new ES_Alerts);
    window.reset(new PanelScreen(alerts.get()));
    QVERIFY(window->exposed);
}

void TstAlarmWidget::hiddenWithoutAlerts()
{
    QSignalSpy dimming(window->panel, &AlarmWidget::changeDisplayDimming);
    // State 5 is Normal, so two normal alerts must leave the panel hidden, counted as none,
    // without blinking or dimming.
    QVERIFY(alerts->deserialize(alertRecord({ "AlertDeep,5,1", "AlarmShallow,5,0" })));
    QVERIFY(window->panel->isHidden());
    QCOMPARE(window->panel->visibleAlertCount(), 0);
    QCOMPARE(dimming.count(), 0);
    QVERIFY(!child<QTimer>(window->panel, "blinkTimer")->isActive());
}

// Marks of the collapsed strip: each row gives the alerts ("name,state,
// priority"), the settings that add marks, the pictures painted in slot order
// and the panel's collapsed size.
void TstAlarmWidget::stripMarks_data()
{
    QTest::addColumn<QStringList>("alerts");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<bool>("testAlarm");
    // A double, because a mark beside alerts takes half a slot: one alert and the mute mark give
    // 1.5.
    QTest::addColumn<double>("slotCount");
    QTest::addColumn<QStringList>("icons");
    QTest::addColumn<QSize>("size");

    // One mark fills the first slot at 15,15, 53 square, and the strip stays 134 square.
    QTest::newRow("muted only") << QStringList() << true << false << false << 1.0
                                << QStringList { "MuteIcon@15,15,53,53" } << QSize(134, 134);
    QTest::newRow("simulation only")
        << QStringList() << false << true << false << 1.0
        << QStringList { "SimulatorIcon@15,15,53,53" } << QSize(134, 134);
    // Two marks share a single slot, the second 50 pixels to the right.
    QTest::newRow("muted and simulation")
        << QStringList() << true << true << false << 1.0
        << QStringList { "MuteIcon@15,15,53,53", "SimulatorIcon@65,15,53,53" } << QSize(134, 134);
    // One icon per priority in slot order alarm, warning, caution. The caution picture is 50 wide
    // where the others are 54, and three slots widen the strip to 345.
    QTest::newRow("three priorities")
        << QStringList { "AlarmShallow,0,0", "AlertDeep,3,1", "AlertUnsynchronizedClock,3,2" }
        << false << false << false << 3.0
        << QStringList { "ActiveUnacknowledged@15,15,54,54", "W_ActiveAcknowedged@69,15,54,54",
               "ActiveCaution@129,15,50,50" }
        << QSize(345, 134);
    QTest::newRow("muted beside two alerts")
        << QStringList { "AlarmShallow,3,0", "AlertDeep,4,1" } << true << true << false << 2.5
        << QStringList { "ActiveAcknowedged@15,15,54,54",
               "W_ActiveResponsibilityTransfered@69,15,54,54" }
        << QSize(292, 134);
    QTest::newRow("muted beside one alert")
        << QStringList { "AlertDeep,1,1" } << true << false << false << 1.5
        << QStringList { "W_ActiveSilenced@15,15,54,54", "MuteIcon@65,15,53,53" }
        << QSize(186, 134);
    // With the test alarm on, the second slot holds the simulation mark, not the mute mark.
    QTest::newRow("test alarm fills the second slot")
        << QStringList { "AlertDeep,2,1" } << true << true << true << 1.5
        << QStringList { "W_RectifiedUnacknowledged@15,15,54,54", "SimulatorIcon@65,15,53,53" }
        << QSize(186, 134);
    // Three alarms share one icon, picked by their lowest state, 1, which is silenced.
    QTest::newRow("lowest state of a priority")
        << QStringList { "AlarmShallow,4,0", "AlertDeep,1,0", "AlertBottomLost,3,0" } << false
        << false << false << 1.0 << QStringList { "ActiveSilenced@15,15,54,54" } << QSize(134, 134);
}

void TstAlarmWidget::stripMarks()
{
    QFETCH(QStringList, alerts);
    QFETCH(bool, muted);
    QFETCH(bool, simulation);
    QFETCH(bool, testAlarm);
    QFETCH(double, slotCount);
    QFETCH(QStringList, icons);
    QFETCH(QSize, size);
    setup()->TestScreenSetup()->setSensorMute(muted ? 0 : 1);
    setup()->DiagnosticsSetup()->setSimulateDepth(simulation ? 2 : 0);
    setup()->DiagnosticsSetup()->setTestAlarm(testAlarm ? 1 : 0);
    // this->alerts is the model; alerts alone is the fetched list of this row.
    this->alerts->deserialize(alertRecord(alerts));
    AlarmWidget *panel = window->panel;
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->iconSlotCount(), slotCount);
    QCOMPARE(paintedIcons(panel), icons);
    QCOMPARE(panel->size(), size);
    // x stays at 200, a quarter of the screen, whatever width the strip takes.
    QCOMPARE(panel->pos(), QPoint(200, 0));
    // Only a shown alert opens the list; the marks alone do not.
    QTest::mouseClick(child<QPushButton>(panel, "iconButton"), Qt::LeftButton);
    // The exit button shows only once the list has opened, which needs at least one alert.
    QCOMPARE(child<QPushButton>(panel, "exitButton")->isVisible(), !alerts.isEmpty());
}

// One alert alone: whether the panel shows, blinks, dims and how its row
// offers the acknowledgement.
void TstAlarmWidget::singleAlert_data()
{
    QTest::addColumn<QString>("alert");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("blinks");
    // How many changeDisplayDimming signals arrive; when there is one, it carries true.
    QTest::addColumn<int>("dimmingOn");
    // "enabled" or "disabled" for the row's ACK, "none" when the row has none, empty when the
    // panel stays hidden.
    QTest::addColumn<QString>("ack");
    QTest::addColumn<int>("counted");

    QTest::newRow("alarm unacknowledged")
        << "AlarmShallow,0,0" << true << true << 1 << "enabled" << 1;
    QTest::newRow("alarm acknowledged")
        << "AlarmShallow,3,0" << true << false << 0 << "disabled" << 1;
    QTest::newRow("warning silenced") << "AlertDeep,1,1" << true << true << 0 << "enabled" << 1;
    QTest::newRow("warning rectified") << "AlertDeep,2,1" << true << true << 1 << "enabled" << 1;
    QTest::newRow("warning transferred")
        << "AlertDeep,4,1" << true << false << 0 << "disabled" << 1;
    QTest::newRow("caution unacknowledged")
        << "AlertUnsynchronizedClock,0,2" << true << true << 1 << "none" << 1;
    // Priority 3 and any unknown priority are counted but never shown.
    QTest::newRow("emergency alarm") << "AlarmShallow,0,3" << false << false << 0 << "" << 1;
    QTest::newRow("priority out of range") << "AlarmShallow,0,7" << false << false << 0 << "" << 1;
    // States above 5 or below 0 are not counted at all.
    QTest::newRow("state above Normal") << "AlarmShallow,9,0" << false << false << 0 << "" << 0;
    QTest::newRow("negative state") << "AlertDeep,-1,1" << false << false << 0 << "" << 0;
}

void TstAlarmWidget::singleAlert()
{
    QFETCH(QString, alert);
    QFETCH(bool, shown);
    QFETCH(bool, blinks);
    QFETCH(int, dimmingOn);
    QFETCH(QString, ack);
    QFETCH(int, counted);
    AlarmWidget *panel = window->panel;
    QSignalSpy dimming(panel, &AlarmWidget::changeDisplayDimming);
    // Every alert gets the text "Some Alert", so its row can be recognised.
    alerts->deserialize(alertRecord({ alert + ",Some Alert" }));

    QCOMPARE(panel->isVisible(), shown);
    QCOMPARE(dimming.count(), dimmingOn);
    if (dimmingOn)
        QCOMPARE(dimming.first().first().toBool(), true);
    auto *timer = child<QTimer>(panel, "blinkTimer");
    QCOMPARE(timer->isActive(), blinks);
    QCOMPARE(panel->visibleAlertCount(), counted);
    if (!shown)
        return;
    if (blinks)
        QCOMPARE(timer->interval(), 500);
    const QStringList steady = paintedIcons(panel);
    QCOMPARE(steady.size(), 1);
    // Blinking alarms and warnings leave their slot empty in the dark phase;
    // a caution stays on.
    QVERIFY(QMetaObject::invokeMethod(panel, "toggleIcon"));
    // The third field is the priority, and "2" is a caution.
    const bool alarmOrWarning = alert.section(',', 2, 2) != "2";
    QCOMPARE(paintedIcons(panel).size(), blinks && alarmOrWarning ? 0 : 1);
    // A second toggle restores the lit phase before the list opens.
    QVERIFY(QMetaObject::invokeMethod(panel, "toggleIcon"));

    QTest::mouseClick(child<QPushButton>(panel, "iconButton"), Qt::LeftButton);
    QVERIFY(child<QPushButton>(panel, "exitButton")->isVisible());
    // Opened, the panel takes its base size of 640 x 192.
    QCOMPARE(panel->size(), QSize(640, 192));
    // Rendered once before the rows are read.
    paintedImage(panel);
    const QList<QLabel *> rows = visibleRows(panel);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(plainText(rows.first()), QString("Some Alert"));
    const QList<QPushButton *> acks = visibleAckButtons(panel);
    if (ack == QLatin1String("none")) {
        QVERIFY(acks.isEmpty());
    } else {
        QCOMPARE(acks.size(), 1);
        QCOMPARE(acks.first()->isEnabled(), ack == QLatin1String("enabled"));
    }
    // One alert fits on a page, so no up arrow shows.
    QVERIFY(!child<QPushButton>(panel, "upButton")->isVisible());
    // The row icon blinks as the strip's does.
    QCOMPARE(paintedIcons(panel).size(), 1);
    QVERIFY(QMetaObject::invokeMethod(panel, "toggleIcon"));
    QCOMPARE(paintedIcons(panel).size(), blinks && alarmOrWarning ? 0 : 1);
    QTest::mouseClick(child<QPushButton>(panel, "exitButton"), Qt::LeftButton);
    QVERIFY(!child<QPushButton>(panel, "exitButton")->isVisible());
    QVERIFY(visibleRows(panel).isEmpty());
}

void TstAlarmWidget::alarmBlinksUntilAcknowledged()
{
    AlarmWidget *panel = window->panel;
    auto *timer = child<QTimer>(panel, "blinkTimer");
    QSignalSpy dimming(panel, &AlarmWidget::changeDisplayDimming);
    alerts->deserialize(alertRecord({ "AlarmShallow,0,0,Shallow Water-Depth Below Keel <" }));
    QVERIFY(timer->isActive());
    // The next record leaves the alarm unacknowledged and brings no other
    // unacknowledged alert: no second emission.
    alerts->deserialize(alertRecord({ "AlertDeep,3,1" }));
    // The warning here is acknowledged (state 3) and the alarm keeps its unacknowledged state, so
    // no dimming change follows.
    QCOMPARE(dimming.count(), 1);

    // Acknowledging the alarm (state 3) and setting the warning to Normal stops the timer and
    // emits false.
    alerts->deserialize(alertRecord({ "AlarmShallow,3,0", "AlertDeep,5,1" }));
    QVERIFY(!timer->isActive());
    QCOMPARE(dimming.count(), 2);
    QCOMPARE(dimming.last().first().toBool(), false);
    // Two toggles after the timer has stopped must leave the icon lit.
    QVERIFY(QMetaObject::invokeMethod(panel, "toggleIcon"));
    QVERIFY(QMetaObject::invokeMethod(panel, "toggleIcon"));
    QCOMPARE(paintedIcons(panel), QStringList { "ActiveAcknowedged@15,15,54,54" });

    // Still opened by a touch, with the acknowledgement no longer offered.
    QTest::mouseClick(child<QPushButton>(panel, "iconButton"), Qt::LeftButton);
    paintedImage(panel);
    // The acknowledged alarm keeps its ACK, disabled.
    QCOMPARE(visibleAckButtons(panel).size(), 1);
    QVERIFY(!visibleAckButtons(panel).first()->isEnabled());

    // Each priority whose unacknowledged flag changes emits once, with the
    // combined flag of that moment.
    dimming.clear();
    // The alarm and the warning both become unacknowledged: one signal per priority.
    alerts->deserialize(alertRecord({ "AlarmShallow,0,0", "AlertDeep,2,1" }));
    QCOMPARE(dimming.count(), 2);
    alerts->deserialize(alertRecord({ "AlarmShallow,5,0", "AlertDeep,5,1" }));
    // Both back to Normal: the first of the two signals is still true because the other priority
    // is unacknowledged at that moment; the second is false.
    QCOMPARE(dimming.count(), 4);
    QCOMPARE(dimming.at(2).first().toBool(), true);
    QCOMPARE(dimming.at(3).first().toBool(), false);
    // With no alert left, the panel hides and its list closes.
    QVERIFY(panel->isHidden());
    QVERIFY(!child<QPushButton>(panel, "exitButton")->isVisible());
}

void TstAlarmWidget::standbyShowsNothing()
{
    setup()->CX40Setup()->setSystemInNormalOrStandbyMode(1);
    alerts->deserialize(alertRecord({ "AlarmShallow,0,0" }));
    QVERIFY(window->panel->isHidden());
    // Standby hides the panel, but the blink timer still runs for the unacknowledged alarm.
    QVERIFY(child<QTimer>(window->panel, "blinkTimer")->isActive());
}

void TstAlarmWidget::fontSizeSetsIconScale_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("icon");
    // Font size 3 gives scale 1.0, a 109-pixel icon and a 243-wide strip. Sizes 0 and 2 both keep
    // 0.5.
    QTest::newRow("Extra_Large") << 3 << 1.0f << QSize(243, 134)
                                 << "W_ActiveSilenced@15,15,109,109";
    QTest::newRow("Small") << 0 << 0.5f << QSize(134, 134) << "W_ActiveSilenced@15,15,54,54";
    QTest::newRow("Very_Large") << 2 << 0.5f << QSize(134, 134) << "W_ActiveSilenced@15,15,54,54";
}

void TstAlarmWidget::fontSizeSetsIconScale()
{
    QFETCH(int, fontSize);
    QFETCH(float, scale);
    QFETCH(QSize, size);
    QFETCH(QString, icon);
    AlarmWidget *panel = window->panel;
    alerts->deserialize(alertRecord({ "AlertDeep,1,1" }));
    ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup("A")->setDigitalFontSize(
        fontSize);
    // The scale follows the setting at once, before any new record.
    QCOMPARE(panel->iconScale(), scale);
    // The collapsed size follows at the next update.
    alerts->deserialize(alertRecord({ "AlertDeep,1,1" }));
    QCOMPARE(panel->size(), size);
    QCOMPARE(paintedIcons(panel), QStringList { icon });
}

void TstAlarmWidget::outsideResizeKeepsOwnSize()
{
    AlarmWidget *panel = window->panel;
    alerts->deserialize(alertRecord({ "AlarmShallow,0,0" }));
    // A fixed size alone would refuse the resize; the panel must also undo
    // one that gets past it.
    const auto resizeFromOutside = [panel](const QSize &size) {
        // Lifts the minimum and maximum so the resize goes through, then checks that the panel
        // restores its own size.
        panel->setMinimumSize(0, 0);
        panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        panel->resize(size);
    };
    resizeFromOutside(QSize(500, 400));
    // Collapsed, it returns to 134 x 134 with the icon button at 15,15, 67 square.
    QCOMPARE(panel->size(), QSize(134, 134));
    QCOMPARE(child<QPushButton>(panel, "iconButton")->geometry(), QRect(15, 15, 67, 67));
    QTest::mouseClick(child<QPushButton>(panel, "iconButton"), Qt::LeftButton);
    resizeFromOutside(QSize(100, 100));
    // Open, it returns to 640 x 192, and the exit, silence-all and diagnostics buttons return to
    // their places along the bottom.
    QCOMPARE(panel->size(), QSize(640, 192));
    QCOMPARE(child<QPushButton>(panel, "exitButton")->geometry(), QRect(448, 149, 179, 32));
    QCOMPARE(child<QPushButton>(panel, "silenceAllButton")->geometry(), QRect(19, 149, 192, 32));
    QCOMPARE(child<QPushButton>(panel, "diagnosticsButton")->geometry(), QRect(332, 149, 96, 32));
}

// The text of a row as the junction box sent it: the two lines it shows, and
// the text its ACK stores.
void TstAlarmWidget::acknowledgement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Qt::TextFormat>("format");

    // A dash splits the text into two lines shown as rich text; markup inside is then rendered,
    // not shown.
    QTest::newRow("two lines") << "Shallow Water-Depth Below Keel <"
                               << "Shallow Water\nDepth Below Keel <" << Qt::RichText;
    QTest::newRow("one line") << "Power Reduction 24V"
                              << "Power Reduction 24V" << Qt::PlainText;
    // Only the parts before and after the first dash are shown: "A-B-C" shows A and B.
    QTest::newRow("three parts") << "A-B-C"
                                 << "A\nB" << Qt::RichText;
    // Without a dash the text stays plain, so markup is shown as typed.
    QTest::newRow("markup on one line") << "<b>X</b>"
                                        << "<b>X</b>" << Qt::PlainText;
    QTest::newRow("markup on two lines") << "<i>A&amp;</i>-<b>B</b>"
                                         << "<i>A&amp;</i>\n<b>B</b>" << Qt::RichText;
    // A lone dash gives two empty lines.
    QTest::newRow("dash only") << "-"
                               << "\n"
                               << Qt::RichText;
    // "----x" splits into two empty parts; the x is dropped.
    QTest::newRow("many dashes") << "----x"
                                 << "\n"
                                 << Qt::RichText;
    QTest::newRow("empty") << ""
                           << "" << Qt::PlainText;
    // 600 L, a dash and 399 R, 1000 characters in all, must split at the dash with nothing cut.
    const QString longText = QString(600, QLatin1Char('L')) + "-" + QString(399, QLatin1Char('R'));
    QTest::newRow("1000 characters")
        << longText << longText.section('-', 0, 0) + "\n" + longText.section('-', 1, 1)
        << Qt::RichText;
}

void TstAlarmWidget::acknowledgement()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(Qt::TextFormat, format);
    AlarmWidget *panel = window->panel;
    // The row has shown a two-line text before.
    alerts->deserialize(alertRecord({ "AlertDeep,0,1,Deep Water-Depth Below Keel >" }));
    QTest::mouseClick(child<QPushButton>(panel, "iconButton"), Qt::LeftButton);
    paintedImage(panel);
    QCOMPARE(plainText(visibleRows(panel).first()), QString("Deep Water\nDepth Below Keel >"));

    // The next record carries no text, so the row shows the text set here. The row showed two
    // lines just before, so the format must switch back to plain where the text has no dash.
    SerializableAlertInfo *deep = alerts->AlertDeep();
    deep->setAlertText(text);
    alerts->deserialize(alertRecord({ "AlertDeep,0,1" }));
    paintedImage(panel);
    const QList<QLabel *> rows = visibleRows(panel);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first()->textFormat(), format);
    QCOMPARE(plainText(rows.first()), shown);

    QSignalSpy stored(alerts.get(), &ES_Alerts::AckFromDisplayChanged);
    QSignalSpy ackAlerts(panel, &AlarmWidget::ackAlerts);
    const QList<QPushButton *> acks = visibleAckButtons(panel);
    QCOMPARE(acks.size(), 1);
    QTest::mouseClick(acks.first(), Qt::LeftButton);
    // The ACK stores the full text as received, dashes and markup included, not the lines shown.
    QCOMPARE(alerts->AckFromDisplay(), text);
    QCOMPARE(stored.count(), 1);
    QCOMPARE(stored.first().first().toString(), text);
    QCOMPARE(ackAlerts.count(), 1);
}

void TstAlarmWidget::silenceAllOnEveryPress()
{
    AlarmWidget *panel = window->panel;
    alerts->deserialize(alertRecord({ "AlertDeep,0,1" }));
    QTest::mouseClick(child<QPushButton>(panel, "iconButton"), Qt::LeftButton);
    QSignalSpy stored(alerts.get(), &ES_Alerts::SilenceAllFromDisplayChanged);
    QSignalSpy silenced(panel, &AlarmWidget::silenceAlerts);
    // Two presses: each stores true and emits again, though the stored value is already true after
    // the first.
    for (int press = 1; press <= 2; ++press) {
        QTest::mouseClick(child<QPushButton>(panel, "silenceAllButton"), Qt::LeftButton);
        QVERIFY(alerts->SilenceAllFromDisplay());
        QCOMPARE(stored.count(), press);
        QCOMPARE(stored.last().first().toBool(), true);
        QCOMPARE(silenced.count(), press);
    }
}

void TstAlarmWidget::pagingByOneAlert()
{
    AlarmWidget *panel = window->panel;
    // Five active alerts, more than the three rows of a page.
    alerts->deserialize(
        alertRecord({ "AlarmShallow,0,0,One", "AlertDeep,0,1,Two", "AlertBottomLost,3,1,Three",
            "AlertPowerFailure,3,1,Four", "AlertUnsynchronizedClock,3,2,Five" }));
    QCOMPARE(panel->visibleAlertCount(), 5);
    // The texts in the model's order, without Normal (state 5) alerts; the list must show them in
    // this order.
    const auto listedTexts = [this] {
        QStringList texts;
        for (int position = 0; position < alerts->alertCount(); ++position) {
            if (alerts->alertAt(position)->AlertState() != 5)
                texts << alerts->alertAt(position)->AlertText();
        }
        return texts;
    };
    const QStringList listed = listedTexts();

    auto *up = child<QPushButton>(panel, "upButton");
    auto *down = child<QPushButton>(panel, "downButton");
    const auto shownTexts = [&] {
        paintedImage(panel);
        QStringList texts;
        for (QLabel *row : visibleRows(panel))
            texts << plainText(row);
        return texts;
    };
    QTest::mouseClick(child<QPushButton>(panel, "iconButton"), Qt::LeftButton);
    // The first page shows three rows; up is disabled at the top.
    QCOMPARE(shownTexts(), listed.mid(0, 3));
    QVERIFY(up->isVisible() && down->isVisible());
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());

    // Down moves the list by one alert, not by a page.
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(shownTexts(), listed.mid(1, 3));
    QVERIFY(up->isEnabled());
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(shownTexts(), listed.mid(2, 3));
    QVERIFY(!down->isEnabled());
    // With down disabled, calling its slot directly must not move past the last alert.
    panel->metaObject()->invokeMethod(panel, "downButtonClicked");
    QCOMPARE(shownTexts(), listed.mid(2, 3));
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(shownTexts(), listed.mid(1, 3));
    QTest::mouseClick(down, Qt::LeftButton);

    // Two alerts back to Normal leave three, one page, so all show and both arrows hide.
    alerts->deserialize(alertRecord({ "AlertBottomLost,5,1", "AlertPowerFailure,5,1" }));
    QCOMPARE(shownTexts(), listedTexts());
    QVERIFY(!up->isVisible());
    QVERIFY(!down->isVisible());
}

// A silenced alert behind two others of higher states: the order pass moves
// it forward only on its second run, so a walk that sorted before each step
// would miss it.
void TstAlarmWidget::eachAlertOnceInEveryWalk()
{
    AlarmWidget *panel = window->panel;
    alerts->deserialize(
        alertRecord({ "AlarmShallow,4,0,Four", "AlertDeep,3,0,Three", "AlertBottomLost,1,0,One" }));
    QCOMPARE(panel->visibleAlertCount(), 3);
    // The strip's alarm icon follows the lowest state, 1, which is silenced.
    QCOMPARE(paintedIcons(panel), QStringList { "ActiveSilenced@15,15,54,54" });
    QTest::mouseClick(child<QPushButton>(panel, "iconButton"), Qt::LeftButton);
    paintedImage(panel);
    QStringList texts;
    for (QLabel *row : visibleRows(panel))
        texts << plainText(row);
    // Sorted, because only that each alert appears once is checked, not the order.
    texts.sort();
    QCOMPARE(texts, QStringList({ "Four", "One", "Three" }));
}

// Whole sets of the eleven records ("state,priority,seconds" in table order,
// each alert's text is its name): the strip, the count, the rows of every
// page and the dimming all see each active alert exactly once.
void TstAlarmWidget::everyLoopSeesEachAlertOnce_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::newRow("mixed states with silenced and rectified") << QStringList { "4,0,1", "3,0,2",
        "5,2,0", "1,0,3", "2,1,4", "5,0,0", "0,1,5", "5,3,0", "2,2,6", "3,2,7", "5,1,0" };
    // The only alert not in Normal is the alarm in the last record, behind ten Normal ones.
    QTest::newRow("only alarm is silenced behind leftovers") << QStringList { "5,2,0", "5,3,0",
        "5,1,9", "5,2,8", "5,0,7", "5,1,6", "5,2,5", "5,3,4", "5,2,3", "5,1,2", "1,0,1" };
    QTest::newRow("normal alarm ahead of active caution") << QStringList { "5,0,0", "0,2,3",
        "5,0,0", "2,2,1", "5,1,0", "1,0,2", "5,0,0", "5,2,0", "4,1,9", "5,3,0", "3,1,8" };
    QTest::newRow("active alerts reorder on every sort") << QStringList { "4,2,2", "4,1,3", "3,0,2",
        "3,1,3", "0,0,2", "5,1,0", "5,0,0", "5,2,0", "5,3,0", "5,0,0", "5,1,0" };
    QTest::newRow("equal priorities, different times") << QStringList { "0,1,11", "5,1,2", "0,1,3",
        "5,1,4", "0,1,5", "5,1,6", "3,1,7", "1,1,8", "3,1,9", "5,1,10", "2,1,1" };
    QTest::newRow("all active, every priority") << QStringList { "0,0,1", "1,1,2", "2,2,3", "3,3,4",
        "4,0,5", "0,1,6", "1,2,7", "2,3,8", "3,0,9", "4,1,10", "0,2,11" };
}

void TstAlarmWidget::everyLoopSeesEachAlertOnce()
{
    QFETCH(QStringList, settings);
    static const QStringList names = { "AlarmShallow", "AlertDeep", "AlertBottomLost",
        "AlertSystemFailure", "AlertSystemInternalFailure", "AlertPowerFailure",
        "AlertPowerReduction", "AlertPowerFailureAC", "AlertPowerReductionAC",
        "AlertUnsynchronizedClock", "AlertDisplayError" };
    static const QStringList alarmIcons = { "ActiveUnacknowledged", "ActiveSilenced",
        "RectifiedUnacknowledged", "ActiveAcknowedged", "ActiveResponsibilityTransfered" };
    QStringList alerts;
    QStringList active;
    // The lowest state among alarms (priority 0); 5 means no active alarm, and then no alarm icon
    // is expected.
    int alarmSummary = 5;
    for (int index = 0; index < names.size(); ++index) {
        const QStringList f = settings.at(index).split(',');
        // Each alert's text is its own name, so the seen texts compare directly with active.
        alerts << QStringList { names.at(index), f.at(0), f.at(1), names.at(index), f.at(2) }.join(
            ',');
        if (f.at(0) != "5")
            active << names.at(index);
        if (f.at(1) == "0")
            alarmSummary = std::min(alarmSummary, f.at(0).toInt());
    }
    active.sort();

    AlarmWidget *panel = window->panel;
    QSignalSpy dimming(panel, &AlarmWidget::changeDisplayDimming);
    this->alerts->deserialize(alertRecord(alerts));
    QCOMPARE(panel->visibleAlertCount(), active.size());
    QVERIFY(panel->isVisible());
    QVERIFY(panel->hasActiveAlert());
    if (alarmSummary < 5) {
        bool alarmShown = false;
        for (const QString &icon : paintedIcons(panel))
            alarmShown |= icon.startsWith(alarmIcons.at(alarmSummary) + '@');
        QVERIFY2(alarmShown, qPrintable(paintedIcons(panel).join(' ')));
    }
    // One dimming request per summary (alarm, warning, caution) that holds an
    // unacknowledged alert.
    QSet<int> unacknowledged;
    // States 0 and 2 are the unacknowledged ones, and only priorities 0 to 2 dim. In the first row
    // the warnings in states 2 and 0 and the caution in state 2 give priorities 1 and 2, so two
    // signals.
    for (const QString &alert : alerts) {
        const QStringList f = alert.split(',');
        if ((f.at(1) == "0" || f.at(1) == "2") && f.at(2).toInt() < 3)
            unacknowledged.insert(f.at(2).toInt());
    }
    QCOMPARE(dimming.count(), unacknowledged.size());

    // The rows of all pages, one alert further per press of the down arrow.
    QTest::mouseClick(child<QPushButton>(panel, "iconButton"), Qt::LeftButton);
    // Renders before reading, as every other reading of rows does.
    const auto shownTexts = [panel] {
        paintedImage(panel);
        QStringList texts;
        for (QLabel *row : visibleRows(panel))
            texts << plainText(row);
        return texts;
    };
    QStringList seen = shownTexts();
    auto *down = child<QPushButton>(panel, "downButton");
    // Each press moves one alert, so only the last row is new. The loop ends when the arrow hides
    // (a single page) or is disabled (at the end).
    while (down->isVisible() && down->isEnabled()) {
        QTest::mouseClick(down, Qt::LeftButton);
        seen << shownTexts().last();
    }
    seen.sort();
    QCOMPARE(seen, active);
}

void TstAlarmWidget::diagnosticsButtonIsRelayed()
{
    AlarmWidget *panel = window->panel;
    alerts->deserialize(alertRecord({ "AlertDeep,0,1" }));
    QTest::mouseClick(child<QPushButton>(panel, "iconButton"), Qt::LeftButton);
    QSignalSpy navigate(panel, &AlarmWidget::navigateToDiagnosticSetup);
    QTest::mouseClick(child<QPushButton>(panel, "diagnosticsButton"), Qt::LeftButton);
    QCOMPARE(navigate.count(), 1);
}

void TstAlarmWidget::queriesAndRoundedMask()
{
    AlarmWidget *panel = window->panel;
    QVERIFY(!panel->hasActiveAlert());
    QVERIFY(!panel->hasAttentionAlert());
    // A transferred warning (state 4) counts as active but needs no attention; a caution in state
    // 2 does.
    alerts->deserialize(alertRecord({ "AlertDeep,4,1" }));
    QVERIFY(panel->hasActiveAlert());
    QVERIFY(!panel->hasAttentionAlert());
    alerts->deserialize(alertRecord({ "AlertUnsynchronizedClock,2,2" }));
    QVERIFY(panel->hasAttentionAlert());

    // 239 x 134: corners cut along ellipses of 47 x 26, the rest kept.
    panel->applyRoundedMask();
    // Taken at the strip size of this moment, with the warning and the caution in it.
    const QRegion mask = panel->mask();
    QCOMPARE(panel->size(), QSize(239, 134));
    // The four corner pixels must fall outside the mask.
    for (const QPoint &corner : { QPoint(0, 0), QPoint(238, 0), QPoint(0, 133), QPoint(238, 133) })
        QVERIFY2(
            !mask.contains(corner), qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
    // The middles of all four edges, the centre and a point near the top left corner must stay
    // inside.
    for (const QPoint &inside : { QPoint(119, 0), QPoint(0, 67), QPoint(119, 67), QPoint(20, 8),
             QPoint(238, 67), QPoint(119, 133) })
        QVERIFY2(
            mask.contains(inside), qPrintable(QString("%1,%2").arg(inside.x()).arg(inside.y())));
}

void TstAlarmWidget::picturesForAPerson()
{
    AlarmWidget *panel = window->panel;
    // Mute on, so the strip also shows the mute mark.
    setup()->TestScreenSetup()->setSensorMute(0);
    alerts->deserialize(alertRecord({ "AlarmShallow,0,0,Shallow Water-Depth Below Keel <",
        "AlertPowerReduction,3,1,Power Reduction 24V",
        "AlertUnsynchronizedClock,0,2,Unsync Clock-No External Clock Input",
        "AlertDeep,0,3,Deep Water-Depth Below Keel >" }));
    const QImage strip = paintedImage(panel);
    QVERIFY(!vgrtest::saveScreenshot(strip, "alarmwidget_strip").isEmpty());
    // The strip has no background of its own.
    QCOMPARE(strip.pixelColor(panel->width() - 2, panel->height() - 2), QColor(0, 0, 60));

    QTest::mouseClick(child<QPushButton>(panel, "iconButton"), Qt::LeftButton);
    const QImage list = paintedImage(panel);
    QVERIFY(!vgrtest::saveScreenshot(list, "alarmwidget_list").isEmpty());
    // The opened list paints its own background: a darker bottom band and a grey middle.
    QCOMPARE(list.pixelColor(panel->width() / 2, panel->height() - 2), QColor(40, 40, 40));
    QCOMPARE(list.pixelColor(panel->width() / 2, panel->height() / 2), QColor(84, 84, 84));
    // The emergency alarm is listed too, with an ACK as every row but a
    // caution's.
    QCOMPARE(visibleRows(panel).size(), 3);
    // Walks the model in order, skipping Normal alerts, and counts how many of the first three
    // listed are not cautions, since every other row has an ACK.
    int withAck = 0;
    for (int position = 0, listed = 0; listed < 3; ++position) {
        const SerializableAlertInfo *alert = alerts->alertAt(position);
        if (alert->AlertState() == 5)
            continue;
        ++listed;
        withAck += alert->AlertPriority() != 2;
    }
    QCOMPARE(visibleAckButtons(panel).size(), withAck);
    QVERIFY(
        !vgrtest::saveScreenshot(window->screen.grab().toImage(), "alarmwidget_screen").isEmpty());
}

VGR_TEST_MAIN(TstAlarmWidget)
#include "tst_alarmwidget.moc"
