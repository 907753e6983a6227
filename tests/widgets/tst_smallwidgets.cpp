/*
 * Tests three small widget helpers inside the main window that initTestCase shows once and
 * cleanupTestCase deletes. SliderPressFilter takes presses far enough from a vertical slider's
 * handle and sets the value at the pressed point. UnitButtonMoveFilter returns a button to a fixed
 * place on every move, shifted when the runtime screens hide their side information and scaled by
 * the preview scales. PixmapComparisonWidget shows two titled pictures side by side. Each test
 * parents its widgets to the window's CustomLayout, and cleanup resets the preview scales between
 * tests.
 */
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "screens/runtimescreens.h"
#include "screens/runtimewidget.h"
#include "widgets/pixmapcomparisonwidget.h"
#include "widgets/sliderpressfilter.h"
#include "widgets/unitbuttonmovefilter.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

namespace {

// Notes the presses that reach it. Installed on the slider before the press
// filter, it sees only the presses that the filter passes on.
class PressRecorder : public QObject
{
public:
    using QObject::QObject;
    // Count of presses seen so far; it only ever grows.
    int presses = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        // Returning false passes every event on, so the recorder never changes what the slider
        // receives.
        return false;
    }
};

// The result is exactly the size of a picture label in the comparison widget, so a label pixel
// maps to the same pixel of the picture.
QPixmap picture(const QColor &from, const QColor &to)
{
    QPixmap pixmap(238, 151);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 238, 151);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(Qt::white);
    painter.drawEllipse(QPoint(119, 75), 50, 50);
    return pixmap;
}

} // namespace

// The slider press filter, the unit button filter and the picture
// comparison, all inside a shown main window of 800 x 480.
class TstSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void sliderJumpsOutsideTheHandle_data();
    void sliderJumpsOutsideTheHandle();
    void sliderWithoutRangePassesPresses();
    void otherSliderEventsPass();
    void unitButtonKeepsDesignedPlace_data();
    void unitButtonKeepsDesignedPlace();
    void unitButtonFilterPassesOtherEvents();
    void comparisonWidgetForm();
    void comparisonWidgetShowsPictures();

private:
    // Used as the parent of test widgets so that they lie inside the shown window and can take
    // synthetic mouse events.
    QWidget *area() const { return screen->findChild<CustomLayout *>(); }

    BaseScreen *screen = nullptr;
};

void TstSmallWidgets::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    // The expected pixel places in these tests assume no layout scaling.
    QCOMPARE(CustomLayout::getScaleX(), 1.0);
}

// The main window's worker threads end before the process exits.
void TstSmallWidgets::cleanupTestCase()
{
    delete screen;
    screen = nullptr;
}

void TstSmallWidgets::cleanup()
{
    // Tests that change the preview scales would otherwise carry them into the next test.
    setRuntimePreviewScaleX(1.0);
    setRuntimePreviewScaleY(1.0);
    setRuntimePreviewScaleMin(1.0);
}

void TstSmallWidgets::sliderJumpsOutsideTheHandle_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("fromBottom");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<int>("value");
    // Range 0 to 100 on 200 pixels with value 50: the handle lies 100
    // pixels from the bottom.
    QTest::newRow("60 above the handle") << 0 << 100 << 160 << true << 80;
    // Presses 49 pixels or fewer from the handle are passed on, and those 50 or more away are
    // consumed. A consumed press sets minimum + fromBottom / 200 × (maximum - minimum), so
    // fromBottom 160 gives 0 + 0.8 × 100 = 80.
    QTest::newRow("30 above the handle") << 0 << 100 << 130 << false << -1;
    QTest::newRow("49 above the handle") << 0 << 100 << 149 << false << -1;
    QTest::newRow("50 above the handle") << 0 << 100 << 150 << true << 75;
    QTest::newRow("49 below the handle") << 0 << 100 << 51 << false << -1;
    QTest::newRow("50 below the handle") << 0 << 100 << 50 << true << 25;
    QTest::newRow("bottom edge") << 0 << 100 << 0 << true << 0;
    QTest::newRow("top edge") << 0 << 100 << 200 << true << 100;
    // Range 10 to 30, value 50 clamped to 30: handle at the top.
    QTest::newRow("offset range") << 10 << 30 << 20 << true << 12;
    // Value 50 in the range -100 to 100 puts the handle 150 pixels up. A press 10 up is 140 away
    // and sets -100 + 10 / 200 × 200 = -90.
    QTest::newRow("negative range") << -100 << 100 << 10 << true << -90;
}

void TstSmallWidgets::sliderJumpsOutsideTheHandle()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, fromBottom);
    QFETCH(bool, consumed);
    QFETCH(int, value);
    QSlider slider(Qt::Vertical, area());
    slider.setGeometry(100, 100, 30, 200);
    slider.setRange(minimum, maximum);
    slider.setValue(50);
    slider.show();
    PressRecorder recorder;
    slider.installEventFilter(&recorder);
    SliderPressFilter filter;
    filter.setSlider(&slider);
    QCOMPARE(filter.slider(), &slider);

    // Qt measures y from the top, so 200 - fromBottom turns the height from the bottom into widget
    // coordinates; fromBottom 200 gives y 0.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(15, 200 - fromBottom));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(15, 200 - fromBottom));
    // A press passed on reaches the slider, which handles it itself.
    QCOMPARE(recorder.presses, consumed ? 0 : 1);
    // A passed press is handled by QSlider's own logic, so the value is checked only when the
    // filter consumed the press.
    if (consumed)
        QCOMPARE(slider.value(), value);
}

void TstSmallWidgets::sliderWithoutRangePassesPresses()
{
    QSlider slider(Qt::Vertical, area());
    slider.setGeometry(100, 100, 30, 200);
    // With minimum equal to maximum there is no range to map a point onto: presses at the top,
    // middle and bottom all pass, and the value stays 7.
    slider.setRange(7, 7);
    slider.show();
    SliderPressFilter filter;
    filter.setSlider(&slider);
    for (int y : { 0, 100, 199 }) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(15, y), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        // eventFilter is called directly so that its return value can be checked.
        QVERIFY(!filter.eventFilter(&slider, &press));
    }
    QCOMPARE(slider.value(), 7);
}

void TstSmallWidgets::otherSliderEventsPass()
{
    QSlider slider(Qt::Vertical, area());
    slider.setGeometry(100, 100, 30, 200);
    slider.setRange(0, 100);
    SliderPressFilter filter;
    filter.setSlider(&slider);
    QMouseEvent release(
        QEvent::MouseButtonRelease, QPointF(15, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Only presses are candidates: a release passes even over the top of the slider.
    QVERIFY(!filter.eventFilter(&slider, &release));
    // A press on another widget is not the slider's.
    QSlider other(Qt::Vertical, area());
    other.setGeometry(200, 100, 30, 200);
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(15, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A press on a widget other than the slider set on the filter passes and moves neither slider.
    QVERIFY(!filter.eventFilter(&other, &press));
    QCOMPARE(slider.value(), 0);
}

void TstSmallWidgets::unitButtonKeepsDesignedPlace_data()
{
    QTest::addColumn<bool>("sideInfoShown");
    QTest::addColumn<double>("previewX");
    QTest::addColumn<double>("previewY");
    QTest::addColumn<QPoint>("place");
    // The button is placed at (100, 40) and the filter is made with 50. With side information
    // hidden the button goes to (150, 40); with it shown it stays at (100, 40). The preview scales
    // then multiply x and y and drop the fraction: 150 × 0.625 = 93.75 gives 93, 100 × 0.625 =
    // 62.5 gives 62, and 40 × 0.75 = 30.
    QTest::newRow("hidden, unscaled") << false << 1.0 << 1.0 << QPoint(150, 40);
    QTest::newRow("shown, unscaled") << true << 1.0 << 1.0 << QPoint(100, 40);
    QTest::newRow("hidden, in the preview") << false << 0.625 << 0.75 << QPoint(93, 30);
    QTest::newRow("shown, in the preview") << true << 0.625 << 0.75 << QPoint(62, 30);
}

void TstSmallWidgets::unitButtonKeepsDesignedPlace()
{
    QFETCH(bool, sideInfoShown);
    QFETCH(double, previewX);
    QFETCH(double, previewY);
    QFETCH(QPoint, place);
    RuntimeScreens runtimeScreens(area());
    runtimeScreens.setGeometry(0, 0, 800, 480);
    runtimeScreens.show();
    auto *button = new QPushButton(QStringLiteral("m"), &runtimeScreens);
    button->setGeometry(100, 40, 60, 40);
    button->show();
    UnitButtonMoveFilter filter(button, 50, &runtimeScreens);
    button->installEventFilter(&filter);
    if (sideInfoShown)
        runtimeScreens.showSideInfo();
    else
        QVERIFY(QMetaObject::invokeMethod(&runtimeScreens, "hideSideInfo"));
    // The scales are set after the filter is installed, yet they still apply, so they are read at
    // move time.
    setRuntimePreviewScaleX(previewX);
    setRuntimePreviewScaleY(previewY);

    // Whatever the target of the move, the filter puts the button back at its place.
    button->move(300, 300);
    QCOMPARE(button->pos(), place);
    // Placed again on the next move, whatever the move.
    button->move(0, 0);
    QCOMPARE(button->pos(), place);
}

void TstSmallWidgets::unitButtonFilterPassesOtherEvents()
{
    QWidget holder(area());
    auto *button = new QPushButton(&holder);
    button->move(100, 40);
    UnitButtonMoveFilter filter(button, 50);
    QResizeEvent resize(QSize(10, 10), QSize(20, 20));
    // Events other than moves return false and go on to the button.
    QVERIFY(!filter.eventFilter(button, &resize));
    // Outside the runtime screens there is no side information to make room
    // for: the button keeps its designed place.
    QMoveEvent move(QPoint(5, 5), QPoint(100, 40));
    // A move is still taken by the filter here, and the button is put back at (100, 40), not left
    // at (5, 5).
    QVERIFY(filter.eventFilter(button, &move));
    QCOMPARE(button->pos(), QPoint(100, 40));
}

void TstSmallWidgets::comparisonWidgetForm()
{
    PixmapComparisonWidget widget(area());
    QCOMPARE(widget.objectName(), QStringLiteral("PixmapComparisonWidget"));
    QCOMPARE(widget.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(widget.size(), QSize(480, 175));
    // In the order the labels are created.
    QCOMPARE(vgrtest::labelTexts(&widget),
        QStringList({ "NOT AVAILABLE", "TITLE LEFT", "TITLE RIGHT", "NOT AVAILABLE" }));
    const QList<QLabel *> labels = widget.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 4);
    const QStringList names
        = { "lbl_pixmap_left", "lbl_title_left", "lbl_title_right", "lbl_pixmap_right" };
    // The picture labels are 238 × 151 under titles 24 high, and the right column starts at x 242,
    // leaving a 4-pixel gap.
    const QList<QRect> geometries = { QRect(0, 24, 238, 151), QRect(0, 0, 238, 24),
        QRect(242, 0, 238, 24), QRect(242, 24, 238, 151) };
    for (int i = 0; i < labels.size(); ++i) {
        const bool isPicture = i == 0 || i == 3;
        QCOMPARE(labels.at(i)->objectName(), names.at(i));
        QCOMPARE(labels.at(i)->geometry(), geometries.at(i));
        // Picture labels scale their contents and use 12 points. Titles use 11 points and are the
        // only labels whose indent is checked.
        QCOMPARE(labels.at(i)->font().pointSize(), isPicture ? 12 : 11);
        QCOMPARE(labels.at(i)->alignment(), Qt::AlignCenter);
        QCOMPARE(labels.at(i)->hasScaledContents(), isPicture);
        if (!isPicture)
            QCOMPARE(labels.at(i)->indent(), 10);
    }
}

void TstSmallWidgets::comparisonWidgetShowsPictures()
{
    PixmapComparisonWidget widget(area());
    widget.setStyleSheet(QStringLiteral("QLabel { color: rgb(82, 255, 96); }"));
    widget.move(160, 150);
    widget.show();
    const QPixmap left = picture(QColor(120, 60, 20), QColor(250, 200, 40));
    const QPixmap right = picture(QColor(20, 40, 120), QColor(40, 220, 250));
    widget.setLeftPixmap(left);
    widget.setRightPixmap(right);
    widget.setLeftTitle(QStringLiteral("BEFORE"));
    widget.setRightTitle(QStringLiteral("AFTER"));
    // The picture labels hold pixmaps, so their text reads empty, while the titles take the given
    // text.
    QCOMPARE(vgrtest::labelTexts(&widget), QStringList({ "", "BEFORE", "AFTER", "" }));
    auto *leftLabel = widget.findChild<QLabel *>(QStringLiteral("lbl_pixmap_left"));
    auto *rightLabel = widget.findChild<QLabel *>(QStringLiteral("lbl_pixmap_right"));
    QCOMPARE(leftLabel->pixmap(Qt::ReturnByValue).toImage(), left.toImage());
    QCOMPARE(rightLabel->pixmap(Qt::ReturnByValue).toImage(), right.toImage());
    const QImage shown = widget.grab().toImage();
    // Widget pixel (5, 30) lies 6 rows into the left picture label, which starts at y 24. Since
    // picture and label are the same size, it must match the picture's pixel (5, 6).
    QCOMPARE(shown.pixelColor(5, 30), left.toImage().pixelColor(5, 6));
    QVERIFY(!vgrtest::saveScreenshot(&widget, QStringLiteral("pixmapcomparisonwidget")).isEmpty());
}

VGR_TEST_MAIN(TstSmallWidgets)
#include "tst_smallwidgets.moc"
