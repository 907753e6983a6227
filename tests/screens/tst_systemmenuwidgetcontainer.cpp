#include "screens/basescreen.h"
#include "screens/systemmenuwidgetcontainer.h"
#include "screens/systemsetupwidget.h"
#include "screens/systemsetupwidgetcontainer.h"
#include "widgets/displaybutton.h"

#include "pixelchecks.h"
#include "throwntext.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QWindow>

namespace {

const QColor grey(Qt::gray);
const QColor background(40, 40, 40);

// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

// The system list of the setup menu's start page at the form's size
// (390 x 381) and scale 1, built from the known systems of a grid: where
// header, display tile and systems go, the connector to the displayed
// system, touches and scrolling the repeaters by touch.
class TstSystemMenuWidgetContainer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void disconnectedSystemHasNoTile();
    void selection();
    void selectedIndexWithoutSelection();
    void touches();
    void connectorToPairedSystem();
    void connectorToRepeater_data();
    void connectorToRepeater();
    void scrolledEndIsPaintedOnceMore();
    void repeatersScrollByTouchWithoutOvershoot();
    void listPicture();

private:
    // A resize makes fresh copies of the known systems.
    void relayout()
    {
        list->resize(390, 382);
        list->resize(390, 381);
    }
    QScrollArea *scrollArea() const { return list->findChild<QScrollArea *>(); }
    QImage shown() const { return list->grab().toImage(); }

    SystemSetupWidgetContainer *grid = nullptr;
    SystemMenuWidgetContainer *list = nullptr;
};

void TstSystemMenuWidgetContainer::init()
{
    BaseScreen::setDisplayedSystemIndex(QStringLiteral("0"));
    grid = new SystemSetupWidgetContainer;
    list = new SystemMenuWidgetContainer;
    list->resize(390, 381);
    list->setAutoFillBackground(true);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Window, background);
    list->setPalette(palette);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list));
}

void TstSystemMenuWidgetContainer::cleanup()
{
    delete list;
    delete grid;
    BaseScreen::setDisplayedSystemIndex(QStringLiteral("0"));
}

void TstSystemMenuWidgetContainer::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Tiles 136 x 95, repeaters one step of 98.81 apart.
    QTest::newRow("Paired:") << "Paired:" << QRect(0, 0, 136, 38);
    QTest::newRow("Repeaters:") << "Repeaters:" << QRect(234, 0, 136, 38);
    QTest::newRow("this display") << "display" << QRect(0, 190, 136, 95);
    QTest::newRow("scroll area") << "scroll area" << QRect(204, 41, 163, 297);
    QTest::newRow("repeaters column") << "column" << QRect(0, 0, 136, 691);
    QTest::newRow("paired system") << "ES SYS 1" << QRect(0, 41, 136, 95);
    QTest::newRow("first repeater") << "KV1 SYS 2" << QRect(0, 0, 136, 95);
    QTest::newRow("second repeater") << "KV2 SYS 3" << QRect(0, 98, 136, 95);
    QTest::newRow("last repeater") << "KV2 SYS 8" << QRect(0, 592, 136, 95);
}

void TstSystemMenuWidgetContainer::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget *placed = nullptr;
    if (name == QLatin1String("display"))
        placed = list->findChild<DisplayButton *>();
    else if (name == QLatin1String("scroll area"))
        placed = scrollArea();
    else if (name == QLatin1String("column"))
        placed = scrollArea()->widget();
    for (QLabel *label : list->findChildren<QLabel *>()) {
        if (label->text() == name) {
            placed = label;
            QCOMPARE(label->font().pointSize(), 15);
            QCOMPARE(label->styleSheet(), QStringLiteral("color : gray"));
        }
    }
    for (int i = 0; i < list->systemCount(); ++i) {
        if (list->systemAt(i)->systemName() == name)
            placed = list->systemAt(i);
    }
    QVERIFY(placed);
    QCOMPARE(placed->geometry(), geometry);
    QVERIFY(placed->isVisible());
}

void TstSystemMenuWidgetContainer::disconnectedSystemHasNoTile()
{
    SystemSetupWidgetContainer::setSystemState(3, 2);
    QCOMPARE(list->systemAt(3)->state(), 1);
    relayout();
    QCOMPARE(list->systemCount(), 8);
    SystemSetupWidget *disconnected = list->systemAt(3);
    QCOMPARE(disconnected->state(), 2);
    QCOMPARE(disconnected->parent(), nullptr);
    QVERIFY(!disconnected->isVisible());
    // The repeaters after it move up: six repeaters in the column.
    QCOMPARE(list->systemAt(4)->pos(), QPoint(0, 197));
    QCOMPARE(scrollArea()->widget()->height(), int(98.81 * 6));
    QCOMPARE(list->systemAt(0)->parent(), list);
    QCOMPARE(list->systemAt(1)->parent(), scrollArea()->widget());
}

void TstSystemMenuWidgetContainer::selection()
{
    auto *display = list->findChild<DisplayButton *>();
    // The displayed system is selected at every relayout.
    QCOMPARE(list->selectedIndex(), 0);
    QVERIFY(list->systemAt(0)->isSelected());
    QVERIFY(!display->isSelected());

    list->selectSystemAt(2);
    QCOMPARE(list->selectedIndex(), 2);
    QCOMPARE(list->selectedSystem(), list->systemAt(2));
    QVERIFY(!list->systemAt(0)->isSelected());
    QVERIFY(list->systemAt(2)->isSelected());

    list->showDisplaySelected();
    QVERIFY(display->isSelected());
    QVERIFY(!list->systemAt(2)->isSelected());
    QCOMPARE(list->selectedIndex(), 2);
    list->showSystemSelected();
    QVERIFY(!display->isSelected());
    QVERIFY(list->systemAt(2)->isSelected());

    // Fresh copies follow the displayed system again.
    BaseScreen::setDisplayedSystemIndex(QStringLiteral("4"));
    relayout();
    QCOMPARE(list->selectedIndex(), 4);
    QVERIFY(list->systemAt(4)->isSelected());
    QVERIFY(!list->systemAt(2)->isSelected());
}

void TstSystemMenuWidgetContainer::selectedIndexWithoutSelection()
{
    SystemMenuWidgetContainer fresh;
    QCOMPARE(fresh.systemCount(), 0);
    QCOMPARE(
        vgrtest::thrownText([&] { fresh.selectedIndex(); }), QStringLiteral("No system selected!"));
    QCOMPARE(vgrtest::thrownText([&] { list->selectedIndex(); }), QString());
}

void TstSystemMenuWidgetContainer::touches()
{
    QSignalSpy systems(list, &SystemMenuWidgetContainer::systemSelected);
    QSignalSpy displays(list, &SystemMenuWidgetContainer::displaySelected);
    vgrtest::touchClick(list->systemAt(0));
    vgrtest::touchClick(list->systemAt(2));
    QCOMPARE(systems.size(), 2);
    QCOMPARE(systems.at(0), QVariantList({ QStringLiteral("ES SYS 1"), 0 }));
    QCOMPARE(systems.at(1), QVariantList({ QStringLiteral("KV2 SYS 3"), 2 }));
    QCOMPARE(displays.size(), 0);
    // The list only reports; the setup menu decides what is selected.
    QCOMPARE(list->selectedIndex(), 0);

    vgrtest::touchClick(list->findChild<DisplayButton *>());
    QCOMPARE(displays.size(), 1);
    QCOMPARE(systems.size(), 2);
}

void TstSystemMenuWidgetContainer::connectorToPairedSystem()
{
    // Up from the top centre of this display's tile to the paired tile.
    const QImage image = shown();
    QCOMPARE(vgrtest::lineStyle(image, QPoint(68, 140), QPoint(68, 186), grey), QString("solid"));
    QCOMPARE(vgrtest::lineStyle(image, QPoint(80, 140), QPoint(80, 186), grey), QString("none"));
}

void TstSystemMenuWidgetContainer::connectorToRepeater_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("upright");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QPoint>("beyond");
    // From the right edge's centre (135, 238) across to x 169, then up or
    // down to the tile's centre, or to the edge of the scroll area and a
    // short slanted stroke when the tile is out of view.
    QTest::newRow("first repeater in view")
        << 1 << QPoint(169, 100) << QPoint(190, 89) << QPoint(169, 80);
    QTest::newRow("sixth repeater below the view")
        << 6 << QPoint(169, 330) << QPoint(174, 342) << QPoint(169, 360);
}

void TstSystemMenuWidgetContainer::connectorToRepeater()
{
    QFETCH(int, index);
    QFETCH(QPoint, upright);
    QFETCH(QPoint, end);
    QFETCH(QPoint, beyond);
    list->selectSystemAt(index);
    const QImage image = shown();
    QCOMPARE(vgrtest::lineStyle(image, QPoint(140, 238), QPoint(165, 238), grey), QString("solid"));
    QCOMPARE(vgrtest::lineStyle(image, QPoint(169, 238), upright, grey), QString("solid"));
    QVERIFY(vgrtest::nearColour(image.pixelColor(end), grey, 8));
    QVERIFY(vgrtest::nearColour(image.pixelColor(beyond), background, 8));
    // No line to the paired tile any more.
    QCOMPARE(vgrtest::lineStyle(image, QPoint(68, 140), QPoint(68, 186), grey), QString("none"));
}

void TstSystemMenuWidgetContainer::scrolledEndIsPaintedOnceMore()
{
    list->selectSystemAt(6);
    QTest::qWait(50);
    PaintCounter counter(list);
    QScrollBar *bar = scrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
    // Scrolling moves the column, not the list; the list's next paint finds
    // the end moved and paints the whole line once more, then stops.
    QTRY_VERIFY(counter.paints >= 1);
    QTest::qWait(100);
    const int settled = counter.paints;
    QTest::qWait(100);
    QCOMPARE(counter.paints, settled);

    // On screen, the line now ends at the centre of the sixth repeater.
    const QImage screen = list->windowHandle()->screen()->grabWindow(list->winId()).toImage();
    const int centre = qRound(41 + 494 - bar->maximum() + 47.5);
    QCOMPARE(vgrtest::lineStyle(screen, QPoint(172, centre), QPoint(200, centre), grey),
        QString("solid"));
    QVERIFY(vgrtest::nearColour(screen.pixelColor(174, 342), background, 8));
}

void TstSystemMenuWidgetContainer::repeatersScrollByTouchWithoutOvershoot()
{
    SystemSetupWidgetContainer::setSystemState(6, 2);
    SystemSetupWidgetContainer::setSystemState(7, 2);
    relayout();
    QScrollArea *area = scrollArea();
    QCOMPARE(area->widget()->height(), int(98.81 * 5));
    QScrollBar *bar = area->verticalScrollBar();
    QCOMPARE(bar->maximum(), int(98.81 * 5) - 297);
    QCOMPARE(bar->value(), 0);

    QWidget *viewport = area->viewport();
    QScroller *scroller = QScroller::scroller(viewport);
    bool overshot = false;
    const auto drag = [&](int fromY, int toY) {
        vgrtest::touchPress(viewport, QPoint(60, fromY));
        for (int y = fromY; y >= toY; y -= 10) {
            QTest::qWait(15);
            vgrtest::touchMove(viewport, QPoint(60, y));
            overshot |= viewport->pos() != QPoint(0, 0) || bar->value() > bar->maximum();
        }
        vgrtest::touchRelease(viewport, QPoint(60, toY));
        QTRY_COMPARE(scroller->state(), QScroller::Inactive);
        overshot |= viewport->pos() != QPoint(0, 0);
    };
    drag(250, 150);
    QVERIFY(bar->value() > 0);
    // Far past the end: the column stops at its bottom without moving on.
    drag(280, 20);
    drag(280, 20);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(!overshot);
    QCOMPARE(area->widget()->y(), -bar->maximum());
}

void TstSystemMenuWidgetContainer::listPicture()
{
    SystemSetupWidgetContainer::setSystemState(7, 2);
    relayout();
    list->selectSystemAt(6);
    QVERIFY(!vgrtest::saveScreenshot(list, "system_list").isEmpty());
}

VGR_TEST_MAIN(TstSystemMenuWidgetContainer)
#include "tst_systemmenuwidgetcontainer.moc"
