/*
 * Tests the runtime screens of the real main window, shown offscreen once for the whole run. The
 * screens hold three echogram pages A, B and C in a stack, side information buttons, a bottom bar,
 * and brightness and transducer panes. Every case shares the one window, so init shows all three
 * pages again, returns to page A, shows the side and bottom information, and empties the record
 * spy so that a case sees only the records it caused. The cases cover fixed geometry at design
 * size, the channels each page shows, navigation that wraps and skips hidden pages, the page
 * records sent, preview scaling and its undoing, touch beeps, channel-switching questions, themed
 * arrows and brightness following, and several of them save screenshots.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "echogram/singlees_transducerruntimewidget.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "screens/runtimescreens.h"
#include "screens/runtimewidget.h"
#include "screens/runtimewidgetes.h"
#include "widgets/customcolordefinitions.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/runtimescreenbutton.h"
#include "widgets/themecolorsingleton.h"

#include "recordspy.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QPointer>
#include <QTimer>

namespace {

// Index 0, 1, 2 of a page maps to the setup letter used in setup lookups and in object names.
const QStringList pageLetters { "A", "B", "C" };

ESRuntimeScreenSetup *pageSetup(int page)
{
    return ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup(pageLetters.at(page));
}

ESOtherLocalSettings *otherLocalSettings()
{
    return ESDataClass::instance()->getLocalSetup()->OtherLocalSettings();
}

ESOptionsSetup *optionsSetup()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

// Direct children only, so echograms nested deeper inside a page are not counted.
QList<SingleES_TransducerRuntimeWidget *> echogramsOf(const QWidget *page)
{
    return page->findChildren<SingleES_TransducerRuntimeWidget *>(
        QString(), Qt::FindDirectChildrenOnly);
}

// The record expected when the page with index 0 to 2 becomes the active one.
QString activePageRecord(int page)
{
    return QStringLiteral("Type_Setup,SingleProperty,ESSetup,TestScreenSetup,ActivePageOnScreen=%1")
        .arg(page);
}

// Reaches the protected font-size slot of the echogram page.
class FontSizePeek : public RuntimeWidgetES
{
public:
    using RuntimeWidgetES::changeFontSize;
};

} // namespace

// The runtime screens inside the real main window, offscreen at the design
// size 800 x 480, so screen scale factors are 1.
class TstRuntimeScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void informationButtons_data();
    void informationButtons();
    void panes_data();
    void panes();
    void pagesShowTheirOwnChannel_data();
    void pagesShowTheirOwnChannel();
    void echogramSources_data();
    void echogramSources();
    void pageCSplitAndPictures();
    void pressOnEchogramSelectsItsConnector();
    void fontSizeReachesItsOwnPageOnly();
    void navigation_data();
    void navigation();
    void navigationButtonsActOnRelease();
    void hidingPageInView_data();
    void hidingPageInView();
    void switchToPageC_data();
    void switchToPageC();
    void sideAndBottomInformation();
    void showingReportsTheRememberedPage();
    void previewFactorsAndGeometry();
    void parentWithoutMarkerKeepsFactorsAtOne();
    void beepOnPress_data();
    void beepOnPress();
    void channelSwitchingQuestions_data();
    void channelSwitchingQuestions();
    void manualNavigationTurnsChannelSwitchingOff();
    void arrowsFollowTheTheme();
    void initializeFollowsBrightnessOnce();

private:
    // Searches recursively below the runtime screens and returns null when no child of that type
    // has the name.
    template <typename T = QWidget> T *child(const QString &name) const
    {
        return runtime->findChild<T *>(name);
    }
    QStackedWidget *pages() const { return runtime->getPagesStack(); }
    // Calls the slot by name, so slots that are not public can be reached. A slot that does not
    // exist fails the check.
    void invoke(const char *slot) { QVERIFY(QMetaObject::invokeMethod(runtime, slot)); }

    BaseScreen *screen = nullptr;
    RuntimeScreens *runtime = nullptr;
    vgrtest::RecordSpy *records = nullptr;
};

void TstRuntimeScreens::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    // A scale of 1 is what lets the later cases compare geometry against design-size numbers
    // exactly.
    QCOMPARE(CustomLayout::getScaleX(), 1.0);
    runtime = screen->getRuntimeScreens();
    QVERIFY(runtime->isVisible());
    records = new vgrtest::RecordSpy;
}

// The echogram widgets go with the window, render threads included.
void TstRuntimeScreens::cleanupTestCase()
{
    delete records;
    // The QPointer turns null once page C is destroyed, which proves that it goes with the window.
    QPointer<RuntimeWidgetES> echograms = child<RuntimeWidgetES>("es_runtime_3");
    delete screen;
    QVERIFY(!echograms);
}

void TstRuntimeScreens::init()
{
    for (int page = 0; page < 3; ++page)
        pageSetup(page)->setShowPage(0);
    pages()->setCurrentIndex(0);
    runtime->showSideAndBottomInfo();
    // Throws away the records caused by the reset itself.
    records->take();
}

void TstRuntimeScreens::informationButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QRect>("geometry");
    const QStringList pageNames { "page_RuntimeScreenSetupA", "page_RuntimeScreenSetupB", "page" };
    for (int page = 0; page < 3; ++page) {
        // For example, the third side button on page B is
        // es_rt_Information3_RuntimeScreenSetupB_btn_2.
        const QString suffix = QStringLiteral("_RuntimeScreenSetup%1_btn_%2")
                                   .arg(pageLetters.at(page))
                                   .arg(page + 1);
        for (int n = 1; n <= 5; ++n) {
            // The side buttons are stacked at x 630, 63 pixels high on a 64-pixel pitch, so button
            // 3 starts at y 128.
            const QString name = QStringLiteral("es_rt_Information%1").arg(n) + suffix;
            QTest::newRow(qPrintable(name))
                << name << pageNames.at(page) << QRect(630, 64 * (n - 1), 170, 63);
        }
        // The bottom bar buttons sit side by side on a 173-pixel pitch at y 378.
        const QList<int> bottomX { 6, 179, 352 };
        for (int n = 1; n <= 3; ++n) {
            const QString name = QStringLiteral("es_rt_BottomBar%1").arg(n) + suffix;
            QTest::newRow(qPrintable(name))
                << name << pageNames.at(page) << QRect(bottomX.at(n - 1), 378, 170, 63);
        }
    }
}

void TstRuntimeScreens::informationButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(QRect, geometry);
    auto *button = child<RuntimeScreenButton>(name);
    QVERIFY(button);
    QCOMPARE(button->parentWidget()->objectName(), page);
    QCOMPARE(button->geometry(), geometry);
    const bool bottomBar1 = name.startsWith(QLatin1String("es_rt_BottomBar1"));
    // Only the first bottom bar button carries the description "ON". All the others have none.
    QCOMPARE(button->accessibleDescription(), bottomBar1 ? QStringLiteral("ON") : QString());
}

void TstRuntimeScreens::panes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("mouseTransparent");
    // The title labels cover their panes and let presses through to the buttons below. Each pane
    // is split into two 85-pixel halves, and the slider, value label and transducer selection are
    // built but not visible.
    QTest::newRow("brightness pane") << "rt_label" << QRect(630, 320, 170, 63) << true << false;
    QTest::newRow("brightness title")
        << "transp_label_3" << QRect(630, 320, 170, 63) << true << true;
    QTest::newRow("increase") << "brightness_inc_button" << QRect(630, 320, 85, 63) << true
                              << false;
    QTest::newRow("decrease") << "brightness_red_button" << QRect(715, 320, 85, 63) << true
                              << false;
    QTest::newRow("arrow up") << "arrow_up" << QRect(644, 337, 33, 45) << true << true;
    QTest::newRow("arrow down") << "arrow_down" << QRect(753, 337, 33, 45) << true << true;
    QTest::newRow("transducer pane") << "rt_label_2" << QRect(630, 384, 170, 63) << true << false;
    QTest::newRow("transducer title")
        << "transp_label_4" << QRect(630, 384, 170, 63) << true << true;
    QTest::newRow("left") << "navigate_left_button" << QRect(630, 384, 85, 63) << true << false;
    QTest::newRow("right") << "navigate_right_button" << QRect(715, 384, 85, 63) << true << false;
    QTest::newRow("arrow left") << "arrow_left" << QRect(640, 411, 50, 30) << true << true;
    QTest::newRow("arrow right") << "arrow_right" << QRect(741, 411, 50, 30) << true << true;
    QTest::newRow("slider") << "brightness_slider" << QRect(520, 10, 81, 401) << false << false;
    QTest::newRow("value") << "brightness_value_label" << QRect(459, 10, 81, 51) << false << false;
    QTest::newRow("select button")
        << "transducer_select_button" << QRect(478, 70, 125, 71) << false << false;
    QTest::newRow("select picture")
        << "transducer_select_label" << QRect(490, 84, 100, 40) << false << true;
    // The holder for page A ends just left of the side column at x 630.
    QTest::newRow("holder A") << "es_runtime_holder_1" << QRect(0, 0, 628, 447) << true << false;
}

void TstRuntimeScreens::panes()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);
    QFETCH(bool, mouseTransparent);
    QWidget *widget = child(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->isVisibleTo(runtime), visible);
    QCOMPARE(widget->testAttribute(Qt::WA_TransparentForMouseEvents), mouseTransparent);
}

void TstRuntimeScreens::pagesShowTheirOwnChannel_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("echogram1");
    QTest::addColumn<int>("echogram2");
    QTest::addColumn<QList<int>>("channels");
    QTest::newRow("A, connector 2 chosen") << 0 << 1 << 0 << QList<int> { 0 };
    QTest::newRow("B, connector 1 chosen") << 1 << 0 << 2 << QList<int> { 1 };
    QTest::newRow("C, connectors swapped") << 2 << 1 << 0 << QList<int> { 0, 1 };
}

void TstRuntimeScreens::pagesShowTheirOwnChannel()
{
    QFETCH(int, page);
    QFETCH(int, echogram1);
    QFETCH(int, echogram2);
    QFETCH(QList<int>, channels);
    ESRuntimeScreenSetup *setup = pageSetup(page);
    // The page's settings are changed only while its echogram page is built, and restored right
    // after, so the check shows what the page read when setRuntimeScreenSetup was called.
    const int kept1 = setup->Echogram1();
    const int kept2 = setup->Echogram2();
    setup->setEchogram1(echogram1);
    setup->setEchogram2(echogram2);
    RuntimeWidgetES echogramPage;
    echogramPage.setRuntimeScreenSetup(pageLetters.at(page));
    setup->setEchogram1(kept1);
    setup->setEchogram2(kept2);
    // Each echogram page marks itself with this description.
    QCOMPARE(echogramPage.accessibleDescription(), QStringLiteral("ExcludeFromCL_G"));
    QList<int> shown;
    for (SingleES_TransducerRuntimeWidget *echogram : echogramsOf(&echogramPage)) {
        QVERIFY(echogram->isVisibleTo(&echogramPage));
        shown.append(echogram->channel());
    }
    QCOMPARE(shown, channels);
    // The pages of the form likewise.
    shown.clear();
    // The page the form builds for the same letter must show the same channels.
    for (auto *echogram : echogramsOf(child(QStringLiteral("es_runtime_%1").arg(page + 1))))
        shown.append(echogram->channel());
    QCOMPARE(shown, channels);
}

void TstRuntimeScreens::echogramSources_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("value");
    // -1: refused with the debug line.
    QTest::addColumn<int>("channel");
    QTest::newRow("A, connector 2") << "A" << 0 << "Connector 2" << 1;
    QTest::newRow("C, second, connector 1") << "C" << 1 << "Connector 1" << 0;
    QTest::newRow("A has no second") << "A" << 1 << "Connector 1" << -1;
    QTest::newRow("negative index") << "C" << -1 << "Connector 1" << -1;
    QTest::newRow("one word") << "C" << 0 << "Connector" << -1;
    QTest::newRow("empty") << "C" << 0 << "" << -1;
}

void TstRuntimeScreens::echogramSources()
{
    QFETCH(QString, page);
    QFETCH(int, index);
    QFETCH(QString, value);
    QFETCH(int, channel);
    RuntimeWidgetES echogramPage;
    echogramPage.setRuntimeScreenSetup(page);
    const QList<SingleES_TransducerRuntimeWidget *> echograms = echogramsOf(&echogramPage);
    QList<int> before;
    for (auto *echogram : echograms)
        before.append(echogram->channel());
    // The expectation has to be registered before the call. A refused case also fails if the
    // message never comes.
    if (channel < 0)
        QTest::ignoreMessage(
            QtDebugMsg, "Bug in RuntimeWidgetES::setEchogramSources, needs to be fixed");
    QVERIFY(QMetaObject::invokeMethod(
        &echogramPage, "setEchogramSources", Q_ARG(int, index), Q_ARG(QString, value)));
    // Only the targeted echogram is expected to change, and a refused call leaves every channel as
    // it was.
    QList<int> after = before;
    if (channel >= 0)
        after[index] = channel;
    QList<int> now;
    for (auto *echogram : echograms)
        now.append(echogram->channel());
    QCOMPARE(now, after);
    // A third source does not exist: the first one's setting stands in.
    QTest::ignoreMessage(QtDebugMsg, "Bug in RuntimeWidgetES::getSources, needs to be fixed");
    // The message is expected here too, and the result must equal the page's Echogram1 setting.
    QCOMPARE(echogramPage.getSources(2), pageSetup(pageLetters.indexOf(page))->Echogram1());
}

void TstRuntimeScreens::pageCSplitAndPictures()
{
    pages()->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QVERIFY(!vgrtest::saveScreenshot(screen, "runtimescreens_page_a").isEmpty());

    auto *pageC = child<RuntimeWidgetES>("es_runtime_3");
    const QList<SingleES_TransducerRuntimeWidget *> echograms = echogramsOf(pageC);
    QCOMPARE(echograms.size(), 2);
    QCOMPARE(echograms.at(0)->frameWidth() >= 0, true);
    pages()->setCurrentIndex(2);
    ESRuntimeScreenSetup *setup = pageSetup(2);
    struct Split
    {
        int value;
        const char *picture;
        bool sideBySide;
    };
    // A split value of 1 stacks the two echograms vertically and 0 places them side by side.
    for (const Split &split : { Split { 1, "runtimescreens_page_c_horizontal", false },
             Split { 0, "runtimescreens_page_c_vertical", true } }) {
        setup->setEchogramSplit(split.value);
        // Applies the new split at once, so the geometry can be read without waiting for events.
        pageC->layout()->activate();
        const QRect first = echograms.at(0)->geometry();
        const QRect second = echograms.at(1)->geometry();
        QVERIFY(echograms.at(0)->isVisibleTo(pageC));
        QVERIFY(echograms.at(1)->isVisibleTo(pageC));
        if (split.sideBySide) {
            QCOMPARE(second.top(), first.top());
            // The echograms are 10 pixels apart. With the first ending at x 308, for example, the
            // second starts at 308 + 1 + 10 = 319.
            QCOMPARE(second.left(), first.right() + 1 + 10);
        } else {
            QCOMPARE(second.left(), first.left());
            QCOMPARE(second.top(), first.bottom() + 1 + 10);
        }
        QCoreApplication::processEvents();
        // The echograms draw nothing without echo lines: their places are
        // outlined on the picture.
        QImage picture = screen->grab().toImage();
        QPainter painter(&picture);
        const QList<QColor> colours { QColor(60, 120, 255), QColor(255, 90, 60) };
        for (int i = 0; i < echograms.size(); ++i) {
            // Maps each echogram's origin into window coordinates, so its outline lands on the
            // right spot of the window grab.
            const QRect place(
                echograms.at(i)->mapTo(screen, QPoint(0, 0)), echograms.at(i)->size());
            painter.setPen(QPen(colours.at(i), 2));
            // Pulling the rectangle in by one pixel keeps the two-pixel pen inside the echogram's
            // area.
            painter.drawRect(place.adjusted(1, 1, -1, -1));
            painter.drawText(place, Qt::AlignCenter, QStringLiteral("echogram %1").arg(i + 1));
        }
        painter.end();
        QVERIFY(!vgrtest::saveScreenshot(picture, split.picture).isEmpty());
    }
}

void TstRuntimeScreens::pressOnEchogramSelectsItsConnector()
{
    const QList<SingleES_TransducerRuntimeWidget *> echograms = echogramsOf(child("es_runtime_3"));
    QSignalSpy selected(
        otherLocalSettings(), &ESOtherLocalSettings::SelectedConnectorOnRuntimeScreenChanged);
    // Each press must emit the change signal exactly once, because takeFirst reads one emission
    // per press. The pressed echogram gets a box frame and the other loses its frame.
    for (int pressed : { 1, 0 }) {
        QVERIFY(QMetaObject::invokeMethod(
            echograms.at(pressed), "echogramPressed", Q_ARG(int, pressed)));
        QCOMPARE(otherLocalSettings()->SelectedConnectorOnRuntimeScreen(), pressed);
        QCOMPARE(selected.takeFirst().at(0).toInt(), pressed);
        QCOMPARE(echograms.at(pressed)->frameShape(), QFrame::Box);
        QCOMPARE(echograms.at(1 - pressed)->frameShape(), QFrame::NoFrame);
    }
    // Kept in memory: nothing goes out.
    QCOMPARE(records->take(), QStringList());
    // Pages A and B draw no frame.
    QCOMPARE(echogramsOf(child("es_runtime_1")).at(0)->frameShape(), QFrame::NoFrame);
    QCOMPARE(echogramsOf(child("es_runtime_2")).at(0)->frameShape(), QFrame::NoFrame);
}

void TstRuntimeScreens::fontSizeReachesItsOwnPageOnly()
{
    for (int page = 0; page < 3; ++page) {
        SetupPropertyInfo *fontSize = ESDataInfoClass::instance()->getSetupPropertyInfo(
            "ls", "DigitalFontSize", "RuntimeScreenSetup" + pageLetters.at(page));
        QVERIFY(fontSize);
        for (int other = 0; other < 3; ++other) {
            auto *echogramPage
                = child<RuntimeWidgetES>(QStringLiteral("es_runtime_%1").arg(other + 1));
            // disconnect returns true only if the connection existed, which checks that each
            // page's font-size property reaches only the echogram page with the same letter.
            // FontSizePeek exposes the protected slot so its address can be taken. A connection
            // that is found is restored for the later cases.
            const bool connected = QObject::disconnect(
                fontSize, &PropertyInfo::valueChanged, echogramPage, &FontSizePeek::changeFontSize);
            QCOMPARE(connected, page == other);
            if (connected)
                connect(fontSize, &PropertyInfo::valueChanged, echogramPage,
                    &FontSizePeek::changeFontSize);
        }
    }
}

void TstRuntimeScreens::navigation_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("step");
    // -1: stays where it is.
    QTest::addColumn<int>("expected");
    QTest::newRow("right from A") << 0 << QList<int>() << 1 << 1;
    QTest::newRow("right from C wraps to A") << 2 << QList<int>() << 1 << 0;
    QTest::newRow("left from A wraps to C") << 0 << QList<int>() << -1 << 2;
    QTest::newRow("left from C") << 2 << QList<int>() << -1 << 1;
    QTest::newRow("right skips hidden B") << 0 << QList<int> { 1 } << 1 << 2;
    QTest::newRow("left skips hidden B") << 2 << QList<int> { 1 } << -1 << 0;
    QTest::newRow("right skips hidden C and wraps") << 1 << QList<int> { 2 } << 1 << 0;
    // Hiding pages while they are in view can move the stack, as hidingPageInView shows. With
    // every page hidden, neither direction moves.
    QTest::newRow("only A shown, right") << 0 << QList<int> { 1, 2 } << 1 << -1;
    QTest::newRow("none shown, right") << 2 << QList<int> { 0, 1, 2 } << 1 << -1;
    QTest::newRow("none shown, left") << 0 << QList<int> { 2, 1, 0 } << -1 << -1;
}

void TstRuntimeScreens::navigation()
{
    QFETCH(int, start);
    QFETCH(QList<int>, hidden);
    QFETCH(int, step);
    QFETCH(int, expected);
    pages()->setCurrentIndex(start);
    // As if the start page had been reported.
    ESDataClass::instance()->getSetup()->TestScreenSetup()->setActivePageOnScreen(start);
    for (int page : hidden)
        pageSetup(page)->setShowPage(1);
    // Read after the pages are hidden, because hiding the page in view may already have moved the
    // stack.
    const int before = pages()->currentIndex();
    // Drops the records caused by hiding, so only the ones from navigating are counted.
    records->take();
    QSignalSpy source(runtime, &RuntimeScreens::changeEchogramSource);

    invoke(step < 0 ? "navigateLeft" : "navigateRight");

    const QStringList sent = vgrtest::recordsOf(records->take(), "ActivePageOnScreen");
    if (expected < 0) {
        QCOMPARE(pages()->currentIndex(), before);
        QCOMPARE(sent, QStringList());
        return;
    }
    QCOMPARE(pages()->currentIndex(), expected);
    QCOMPARE(runtime->getCurrentPageIndex(), expected);
    // A move emits changeEchogramSource once, carrying the new page index.
    QCOMPARE(source.size(), 1);
    QCOMPARE(source.at(0).at(0).toInt(), expected);
    QCOMPARE(sent, QStringList { activePageRecord(expected) });
}

void TstRuntimeScreens::navigationButtonsActOnRelease()
{
    auto *right = child<QPushButton>("navigate_right_button");
    // A press alone must not move. Only the release goes to page B, and a full tap on the left
    // button comes back to A.
    vgrtest::touchPress(right, right->rect().center());
    QCOMPARE(pages()->currentIndex(), 0);
    vgrtest::touchRelease(right, right->rect().center());
    QCOMPARE(pages()->currentIndex(), 1);
    vgrtest::touchClick(child("navigate_left_button"));
    QCOMPARE(pages()->currentIndex(), 0);
}

void TstRuntimeScreens::hidingPageInView_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("expected");
    QTest::newRow("B in view, B off") << 1 << QList<int> { 1 } << 0;
    QTest::newRow("C in view, C off") << 2 << QList<int> { 2 } << 0;
    // Hiding A leaves C in view. Hiding C then moves to B, the only page still shown.
    QTest::newRow("C in view, A then C off") << 2 << QList<int> { 0, 2 } << 1;
    QTest::newRow("A in view, A off") << 0 << QList<int> { 0 } << 1;
    QTest::newRow("A in view, B off") << 0 << QList<int> { 1 } << 0;
    // Hiding a page that is not in view leaves the current page alone.
    QTest::newRow("B in view, C off") << 1 << QList<int> { 2 } << 1;
}

void TstRuntimeScreens::hidingPageInView()
{
    QFETCH(int, view);
    QFETCH(QList<int>, hidden);
    QFETCH(int, expected);
    pages()->setCurrentIndex(view);
    for (int page : hidden)
        pageSetup(page)->setShowPage(1);
    QCOMPARE(pages()->currentIndex(), expected);
    QCOMPARE(runtime->getCurrentPageIndex(), expected);
}

void TstRuntimeScreens::switchToPageC_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("expected");
    QTest::newRow("C shown") << true << 2;
    // With C hidden, page A stays in view.
    QTest::newRow("C off") << false << 0;
}

void TstRuntimeScreens::switchToPageC()
{
    QFETCH(bool, shown);
    QFETCH(int, expected);
    pageSetup(2)->setShowPage(shown ? 0 : 1);
    runtime->switchToPageC();
    QCOMPARE(pages()->currentIndex(), expected);
}

void TstRuntimeScreens::sideAndBottomInformation()
{
    auto *timer = runtime->findChild<QTimer *>("sideInfoTimer");
    QVERIFY(timer);
    // A single 5-second shot.
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 5000);
    const QList<QWidget *> holders { child("es_runtime_holder_1"), child("es_runtime_holder_2"),
        child("es_runtime_holder_3") };

    invoke("hideSideInfo");
    QVERIFY(!runtime->isSideInfoShown());
    for (QWidget *holder : holders) {
        // With the side information hidden, every holder takes the full 800-pixel width, and its
        // base size follows.
        QCOMPARE(holder->size(), QSize(800, 447));
        QCOMPARE(holder->baseSize(), QSize(800, 447));
    }
    // The echogram page follows its holder.
    QCoreApplication::processEvents();
    QCOMPARE(child("es_runtime_1")->size(), QSize(800, 447));

    QWidget *bar1 = child("es_rt_BottomBar1_RuntimeScreenSetupA_btn_1");
    QWidget *bar2 = child("es_rt_BottomBar2_RuntimeScreenSetupA_btn_1");
    // This description keeps the second bottom button hidden when the bottom information comes
    // back, as checked below.
    bar2->setAccessibleDescription("off");
    invoke("hideBottomInfo");
    QVERIFY(!bar1->isVisible());
    QVERIFY(!bar2->isVisible());

    // Stopped first, so the check below proves that showSideAndBottomInfo starts the timer again.
    timer->stop();
    runtime->showSideAndBottomInfo();
    QVERIFY(runtime->isSideInfoShown());
    QVERIFY(timer->isActive());
    for (QWidget *holder : holders)
        QCOMPARE(holder->size(), QSize(628, 447));
    QVERIFY(bar1->isVisible());
    QVERIFY(!bar2->isVisible());
    // Restores the second button for the later cases.
    bar2->setAccessibleDescription(QString());
    bar2->show();
}

void TstRuntimeScreens::showingReportsTheRememberedPage()
{
    auto *stack = qobject_cast<QStackedWidget *>(runtime->parentWidget());
    QVERIFY(stack);
    pages()->setCurrentIndex(2);
    records->take();
    // Hiding the runtime screens stops the side information timer and keeps page C as the
    // remembered page. Showing them again keeps C and sends its page record again.
    stack->setCurrentIndex(0);
    QVERIFY(!runtime->isVisible());
    QVERIFY(!runtime->findChild<QTimer *>("sideInfoTimer")->isActive());
    QCOMPARE(runtime->getCurrentPageIndex(), 2);
    stack->setCurrentIndex(1);
    QCOMPARE(pages()->currentIndex(), 2);
    QCOMPARE(vgrtest::recordsOf(records->take(), "ActivePageOnScreen"),
        QStringList { activePageRecord(2) });
}

void TstRuntimeScreens::previewFactorsAndGeometry()
{
    auto *stack = qobject_cast<QStackedWidget *>(runtime->parentWidget());
    QWidget holder(screen);
    // This description marks the holder as the preview parent. A plain parent does not count, as
    // parentWithoutMarkerKeepsFactorsAtOne shows.
    holder.setAccessibleDescription("Runtime Setup Screen");
    holder.setGeometry(0, 0, 500, 335);
    holder.show();
    // The stack gives each page its size when it shows it: a page not yet
    // shown has none to compare.
    const auto showEveryPage = [this] {
        for (int page : { 1, 2, 0 }) {
            pages()->setCurrentIndex(page);
            QCoreApplication::processEvents();
        }
    };
    showEveryPage();
    // The echograms make some of their overlays anew as they resize; only
    // what lives through the round trip is compared.
    QList<QPair<QPointer<QWidget>, QRect>> design;
    for (QWidget *widget : runtime->findChildren<QWidget *>())
        design.append({ widget, widget->geometry() });
    const int fontPixels = child("transp_label_3")->font().pixelSize();
    QVERIFY(fontPixels > 0);

    runtime->setPreviewParent(&holder);
    runtime->show();
    // The X factor is 500 / 800 = 0.625, and the minimum factor is the smaller of the two.
    QCOMPARE(getRuntimePreviewScaleX(), 0.625);
    QCOMPARE(getRuntimePreviewScaleY(), 0.75);
    QCOMPARE(getRuntimePreviewScaleMin(), 0.625);
    QVERIFY(runtime->isInRuntimeSetupPreview());
    QCOMPARE(runtime->size(), QSize(500, 335));
    QCOMPARE(child("navigate_right_button")->geometry(),
        QRect(qRound(715 * 0.625), qRound(384 * 0.75), qRound(85 * 0.625), qRound(63 * 0.75)));
    // Font pixel sizes scale by the minimum factor and are truncated.
    QCOMPARE(child("transp_label_3")->font().pixelSize(), int(fontPixels * 0.625));
    QVERIFY(!vgrtest::saveScreenshot(&holder, "runtimescreens_preview").isEmpty());
    // A page chosen in the preview is not remembered, and the information
    // never hides there.
    const int remembered = runtime->getCurrentPageIndex();
    // Picks a page other than the remembered one.
    pages()->setCurrentIndex(remembered == 1 ? 2 : 1);
    QCOMPARE(runtime->getCurrentPageIndex(), remembered);
    QVERIFY(runtime->isSideInfoShown());
    QVERIFY(!runtime->findChild<QTimer *>("sideInfoTimer")->isActive());
    pages()->setCurrentIndex(remembered);

    runtime->setPreviewParent(stack);
    // Puts the runtime screens back at stack index 1, the index showingReportsTheRememberedPage
    // switches to.
    stack->insertWidget(1, runtime);
    stack->setCurrentIndex(1);
    QCOMPARE(getRuntimePreviewScaleX(), 1.0);
    QCOMPARE(getRuntimePreviewScaleY(), 1.0);
    QCOMPARE(getRuntimePreviewScaleMin(), 1.0);
    QVERIFY(!runtime->isInRuntimeSetupPreview());
    // A page of a stack never shrinks below its minimum size; the stack
    // gives each page its size again when it shows it.
    showEveryPage();
    // Each widget that survived must end within one pixel of its design geometry, which allows for
    // rounding on the way down and back. Widgets destroyed meanwhile leave null pointers and are
    // skipped.
    for (auto it = design.cbegin(); it != design.cend(); ++it) {
        if (!it->first)
            continue;
        const QRect now = it->first->geometry();
        const QRect before = it->second;
        QVERIFY2(qAbs(now.x() - before.x()) <= 1 && qAbs(now.y() - before.y()) <= 1
                && qAbs(now.width() - before.width()) <= 1
                && qAbs(now.height() - before.height()) <= 1,
            qPrintable(QStringLiteral("%1 %2: %3,%4 %5x%6 became %7,%8 %9x%10")
                           .arg(it->first->metaObject()->className(), it->first->objectName())
                           .arg(before.x())
                           .arg(before.y())
                           .arg(before.width())
                           .arg(before.height())
                           .arg(now.x())
                           .arg(now.y())
                           .arg(now.width())
                           .arg(now.height())));
    }
}

void TstRuntimeScreens::parentWithoutMarkerKeepsFactorsAtOne()
{
    QWidget first;
    QWidget second;
    // A parent without the preview marker still takes the widget, but the factors stay at 1.
    RuntimeScreens other(&first);
    other.setPreviewParent(&second);
    QCOMPARE(other.parentWidget(), &second);
    QVERIFY(!other.isInRuntimeSetupPreview());
    QCOMPARE(getRuntimePreviewScaleX(), 1.0);
    QCOMPARE(getRuntimePreviewScaleY(), 1.0);
    QCOMPARE(getRuntimePreviewScaleMin(), 1.0);
}

void TstRuntimeScreens::beepOnPress_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("beep");
    QTest::newRow("echogram page") << "es_runtime_1" << true;
    QTest::newRow("value display") << "valueDisplay" << true;
    QTest::newRow("navigation button") << "navigate_left_button" << true;
    QTest::newRow("pane label") << "rt_label" << false;
}

void TstRuntimeScreens::beepOnPress()
{
    QFETCH(QString, target);
    QFETCH(bool, beep);
    // A temporary value display under the runtime screens, named so child can find it. It is
    // destroyed at the end of the case.
    RuntimeWidget display(runtime);
    display.setObjectName("valueDisplay");
    display.setGeometry(10, 10, 50, 30);
    display.show();
    QSignalSpy beeps(screen, &BaseScreen::buzzerTouchBeep);
    QWidget *widget = child(target);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // One beep for each press on the echogram page, the value display and the navigation button,
    // and none for the pane label.
    QCOMPARE(beeps.size(), beep ? 1 : 0);
}

void TstRuntimeScreens::channelSwitchingQuestions_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    const QString off = "Do you want to turn off automatic channel switching?";
    const QString on = "Do you want to turn on automatic channel switching?";
    // A setting of 1 means switching is off: saying yes to turning it off takes 0 to 1, and saying
    // no keeps the start value.
    QTest::newRow("off, yes") << "show_TurningOff_AutoChannelSwitchingDialog" << off << true << 0
                              << 1;
    QTest::newRow("off, no") << "show_TurningOff_AutoChannelSwitchingDialog" << off << false << 0
                             << 0;
    QTest::newRow("on, yes") << "show_TurningOn_AutoChannelSwitchingDialog" << on << true << 1 << 0;
    QTest::newRow("on, no") << "show_TurningOn_AutoChannelSwitchingDialog" << on << false << 1 << 1;
}

void TstRuntimeScreens::channelSwitchingQuestions()
{
    QFETCH(QString, slot);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    QFETCH(int, start);
    QFETCH(int, expected);
    CustomDialog *dialog = screen->getCustomDialog();
    optionsSetup()->setSwitchChannelBasedOnDepth(start);
    records->take();

    invoke(qPrintable(slot));
    QVERIFY(dialog->isVisible());
    QVERIFY(vgrtest::labelTexts(dialog).contains(question));
    // Asking twice still answers once.
    invoke(qPrintable(slot));
    QSignalSpy changes(optionsSetup(), &ESOptionsSetup::SwitchChannelBasedOnDepthChanged);
    QVERIFY(QMetaObject::invokeMethod(dialog, yes ? "okButtonClicked" : "cancelButtonClicked"));
    QCOMPARE(optionsSetup()->SwitchChannelBasedOnDepth(), expected);
    QCOMPARE(changes.size(), yes ? 1 : 0);
    const QStringList sent = vgrtest::recordsOf(records->take(), "SwitchChannelBasedOnDepth");
    QCOMPARE(sent.size(), yes ? 1 : 0);
    if (yes)
        QVERIFY(sent.at(0).endsWith(QStringLiteral("=%1").arg(expected)));

    // The answer took the connections away.
    optionsSetup()->setSwitchChannelBasedOnDepth(start);
    changes.clear();
    QVERIFY(QMetaObject::invokeMethod(dialog, "okButtonClicked"));
    QVERIFY(QMetaObject::invokeMethod(dialog, "cancelButtonClicked"));
    QCOMPARE(optionsSetup()->SwitchChannelBasedOnDepth(), start);
    QCOMPARE(changes.size(), 0);
    // Hidden so later cases start without the dialog.
    dialog->hide();
}

void TstRuntimeScreens::manualNavigationTurnsChannelSwitchingOff()
{
    // The loop's second pass starts where the first one ended, on page B, because init runs only
    // once per case. Right goes from A to B, and left comes back from B to A.
    for (int step : { 1, -1 }) {
        optionsSetup()->setSwitchChannelBasedOnDepth(0);
        records->take();
        if (step > 0)
            runtime->navigateRightManually();
        else
            runtime->navigateLeftManually();
        QCOMPARE(optionsSetup()->SwitchChannelBasedOnDepth(), 1);
        QCOMPARE(pages()->currentIndex(), step > 0 ? 1 : 0);
        const QStringList sent = records->take();
        // Each manual step sends exactly one switching record and one page record.
        QCOMPARE(vgrtest::recordsOf(sent, "SwitchChannelBasedOnDepth").size(), 1);
        QCOMPARE(vgrtest::recordsOf(sent, "ActivePageOnScreen"),
            QStringList { activePageRecord(step > 0 ? 1 : 0) });
    }
}

void TstRuntimeScreens::arrowsFollowTheTheme()
{
    for (int theme : { int(Yellow), int(Bright_Green) }) {
        ThemeColorSingleton::instance()->setColorTheme(theme);
        for (const char *name : { "arrow_left", "arrow_right", "arrow_up", "arrow_down" }) {
            const QImage arrow = child<QLabel>(name)
                                     ->pixmap(Qt::ReturnByValue)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!arrow.isNull(), name);
            int opaque = 0;
            for (int y = 0; y < arrow.height(); ++y) {
                for (int x = 0; x < arrow.width(); ++x) {
                    // Only fully opaque pixels must match the theme colour, so partly transparent
                    // edge pixels are skipped. More than 50 such pixels shows that an arrow was
                    // actually drawn.
                    if (qAlpha(arrow.pixel(x, y)) != 255)
                        continue;
                    ++opaque;
                    QCOMPARE(QColor(arrow.pixel(x, y)), CustomColorDefinitions::getColor(theme));
                }
            }
            QVERIFY2(opaque > 50, name);
        }
    }
}

void TstRuntimeScreens::initializeFollowsBrightnessOnce()
{
    auto *slider = child<QSlider>("brightness_slider");
    // Starting at 128 makes the later value of 77 a real change.
    slider->setValue(128);
    screen->initialize();
    // Calling initialize again on both must not add a second connection, so one signal moves the
    // slider exactly once.
    runtime->initialize();
    QSignalSpy moves(slider, &QSlider::valueChanged);
    emit screen->brightnessChanged(77);
    QCOMPARE(slider->value(), 77);
    QCOMPARE(moves.size(), 1);
    // A level put into effect without being stored (an alarm level) is
    // shown, and stays unstored.
    screen->setBrightness(128, false);
    screen->applyBrightness(200, false);
    QCOMPARE(slider->value(), 200);
    QCOMPARE(screen->getBrightness(), 128.0);
    // Puts the stored level back for the later cases.
    screen->setBrightness(128, false);
}

VGR_TEST_MAIN(TstRuntimeScreens)
#include "tst_runtimescreens.moc"
