#include "datamodel/es_alerts.h"
#include "screens/basescreen.h"
#include "screens/customlayout.h"

#include "vgrtestmain.h"

#include <QEvent>
#include <QLabel>

// What the main window costs: its filter on every event of the program, the
// layout pass, a theme change and the construction itself.
class BenchBaseScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void nonPressEvent_data();
    void nonPressEvent();
    void applyScaling();
    void setColorTheme();
    void construction();

private:
    ES_Alerts alerts;
    BaseScreen *screen = nullptr;
    CustomLayout *area = nullptr;
};

void BenchBaseScreen::initTestCase()
{
    screen = new BaseScreen(&alerts, nullptr);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    area = screen->findChild<CustomLayout *>();
    qInfo("managed widgets: %d", area->managedWidgetCount());
}

void BenchBaseScreen::cleanupTestCase()
{
    delete screen;
}

void BenchBaseScreen::nonPressEvent_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::newRow("without the filter") << false;
    QTest::newRow("with the filter") << true;
}

// Any event but a press: the filter sees every one, echogram repaints
// included, and lets it pass after one type test.
void BenchBaseScreen::nonPressEvent()
{
    QFETCH(bool, filtered);
    if (!filtered)
        qApp->removeEventFilter(screen);
    QLabel target;
    QEvent event(QEvent::User);
    QBENCHMARK
    {
        QCoreApplication::sendEvent(&target, &event);
    }
    qApp->installEventFilter(screen);
}

// One layout pass each way between 800 x 480 and 1024 x 600, every managed
// widget moved, resized and re-fonted.
void BenchBaseScreen::applyScaling()
{
    bool large = false;
    QBENCHMARK
    {
        large = !large;
        area->resize(large ? QSize(1024, 600) : QSize(800, 480));
    }
    area->resize(800, 480);
}

void BenchBaseScreen::setColorTheme()
{
    int theme = 0;
    QBENCHMARK
    {
        area->setColorTheme(enum_ColorPalette(theme));
        theme = (theme + 1) % 6;
    }
}

void BenchBaseScreen::construction()
{
    QBENCHMARK
    {
        BaseScreen window(&alerts, nullptr);
    }
}

VGR_TEST_MAIN(BenchBaseScreen)
#include "bench_basescreen.moc"
