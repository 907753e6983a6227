/*
 * Tests RuntimeWidget's simulated values, name lookups, alert limits, free helper functions and
 * vessel drawing. The simulation is process-wide: taken counts the steps taken in this process,
 * and stepTo only moves forward, so the slots depend on their declared order. The drawing tests
 * paint into a QImage and measure colours with boxOf; the preview scale factors are global, and
 * each test that changes them puts them back to 1 afterwards. The last test lets the real timer
 * run the simulation.
 */
#include "screens/customlayout.h"
#include "screens/runtimewidget.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

// The colour vesselShrinksInThePreview looks for as the hull.
const QColor hullColour(64, 64, 64);

// The box of the pixels of one colour; empty when there are none.
QRect boxOf(const QImage &image, const QColor &colour)
{
    // A null QRect united with a pixel gives that pixel, so the box grows from nothing. The scan
    // reads every pixel, 40000 for a 200 by 200 image.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

void setPreviewFactors(double x, double y)
{
    setRuntimePreviewScaleX(x);
    setRuntimePreviewScaleY(y);
    // The minimum is the smaller factor, for example 0.625 for factors 0.625 and 0.75.
    setRuntimePreviewScaleMin(qMin(x, y));
}

} // namespace

// The simulation is process-wide: the test functions run in this order, each
// first brings it to the step it starts from, and the real one-second timer
// drives it only at the end.
class TstRuntimeWidget : public QObject
{
    Q_OBJECT

private slots:
    void previewFactorsStartAtOne();
    void firstSimulationStep();
    void depthFollowsTheSamplesOfTheStepBefore();
    void speedOverGroundSchedule();
    void lookups_data();
    void lookups();
    void alertLimits();
    void helpers();
    void blackBackground();
    void vesselShrinksInThePreview_data();
    void vesselShrinksInThePreview();
    void symbolsPicture();
    void oneStepPerSecondWhateverTheWidgets();

private:
    // Steps the simulation until it has taken `steps` steps in this process.
    void stepTo(RuntimeWidget &widget, int steps)
    {
        // Asking for a step already passed fails, because the shared simulation cannot go back.
        QVERIFY2(taken <= steps, qPrintable(QStringLiteral("%1 steps taken").arg(taken)));
        for (; taken < steps; ++taken)
            QVERIFY(QMetaObject::invokeMethod(&widget, "simulate"));
    }

    int taken = 0;
};

void TstRuntimeWidget::previewFactorsStartAtOne()
{
    // Runs first, before any drawing test changes the factors.
    QCOMPARE(getRuntimePreviewScaleX(), 1.0);
    QCOMPARE(getRuntimePreviewScaleY(), 1.0);
    QCOMPARE(getRuntimePreviewScaleMin(), 1.0);
    QCOMPARE(CustomLayout::getScaleX(), 1.0);
    QCOMPARE(CustomLayout::getScaleY(), 1.0);
}

void TstRuntimeWidget::firstSimulationStep()
{
    RuntimeWidget widget;
    // Values before any step: total 137.42 and alert limits 25 and 5.
    QCOMPARE(widget.getSimulatedValue("Total"), 137.42);
    QCOMPARE(widget.getSimulatedValue("Alert High"), 25.0);
    QCOMPARE(widget.getSimulatedValue("Alert Low"), 5.0);
    stepTo(widget, 1);
    // With sin(1) about 0.841, lon is about 9.41, tra about 6.05, STW2 about 11.19 and water
    // temperature about 18.41; QCOMPARE compares doubles fuzzily.
    const double s = std::sin(1.0);
    const double lon = 10 * s + 1;
    const double tra = 6 * s + 1;
    QCOMPARE(widget.getSimulatedValue("SOG2L"), 30.0);
    QCOMPARE(widget.getSimulatedValue("SOG2"), 30.0);
    QCOMPARE(widget.getSimulatedValue("STW2 lon"), lon);
    QCOMPARE(widget.getSimulatedValue("STW2 tra"), tra);
    QCOMPARE(widget.getSimulatedValue("STW2"), std::sqrt(lon * lon + tra * tra));
    QCOMPARE(widget.getSimulatedValue("Water temp"), 10 * (s + 1));
    QCOMPARE(widget.getSimulatedValue("Depth"), 0.0);
    QCOMPARE(widget.getSimulatedValue("Trip"), 30.0 / 3600);
    QCOMPARE(widget.getSimulatedValue("Total"), 137.42 + 30.0 / 3600);
}

void TstRuntimeWidget::depthFollowsTheSamplesOfTheStepBefore()
{
    RuntimeWidget widget;
    stepTo(widget, 1);
    const double tripBefore = widget.getSimulatedValue("Trip");
    stepTo(widget, 2);
    // (75 + 65) / 2 times (u + 1), u from the trip of step 1.
    QCOMPARE(widget.getSimulatedValue("Depth"), 70 * (std::sin(tripBefore / 5) + 1));
    // The trip grows by 2 × 30 / 3600 between steps 1 and 2.
    QCOMPARE(widget.getSimulatedValue("Trip"), tripBefore + 2 * 30.0 / 3600);
}

void TstRuntimeWidget::speedOverGroundSchedule()
{
    RuntimeWidget widget;
    // The speed after each of these steps.
    const QVector<QPair<int, double>> schedule { { 10, 30 }, { 11, 10 }, { 20, 10 }, { 21, 2 },
        { 30, 2 }, { 31, 0.5 }, { 40, 0.5 }, { 41, 30 }, { 42, 30 }, { 100, 30 } };
    for (const auto &entry : schedule) {
        stepTo(widget, entry.first);
        QVERIFY2(widget.getSimulatedValue("SOG2") == entry.second,
            qPrintable(QString::number(entry.first)));
    }
}

void TstRuntimeWidget::lookups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pointsAt");
    // An empty pointsAt means no pointer. Alert Deep reads 0 by value but points at Alert High;
    // Draft and GPS SOG keep float-rounded values and share STW2's storage; names are
    // case-sensitive.
    QTest::newRow("high limit by value") << "Alert High" << 25.0 << "";
    QTest::newRow("high limit by pointer") << "Alert Deep" << 0.0 << "Alert High";
    QTest::newRow("low limit") << "Alert Low" << 5.0 << "Alert Low";
    QTest::newRow("draft") << "Draft" << double(1.4f) << "STW2";
    QTest::newRow("GPS SOG") << "GPS SOG" << double(10.1f) << "STW2";
    QTest::newRow("other case") << "water temp" << 0.0 << "";
    QTest::newRow("unknown") << "Heading" << 0.0 << "";
    QTest::newRow("empty") << "" << 0.0 << "";
}

void TstRuntimeWidget::lookups()
{
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(QString, pointsAt);
    RuntimeWidget widget;
    QCOMPARE(widget.getSimulatedValue(name), value);
    double *pointer = widget.getSimulatedValuePointer(name);
    if (pointsAt.isEmpty()) {
        QVERIFY(!pointer);
        return;
    }
    QVERIFY(pointer);
    if (pointsAt == QLatin1String("STW2")) {
        // For the STW2 rows only the address is compared, not the value.
        QCOMPARE(pointer, widget.getSimulatedValuePointer("STW2"));
        return;
    }
    QCOMPARE(*pointer, widget.getSimulatedValue(pointsAt));
    // The pointer reaches the value itself.
    const double kept = *pointer;
    *pointer = 77.5;
    QCOMPARE(widget.getSimulatedValue(pointsAt), 77.5);
    *pointer = kept;
}

void TstRuntimeWidget::alertLimits()
{
    RuntimeWidget widget;
    // Only the exact names Alert High and Alert Low take effect. Afterwards Alert Deep's pointer
    // reads the new high limit 40.5, and neither 99 shows up.
    widget.setAlertLimit("Alert High", 40.5);
    widget.setAlertLimit("Alert Low", 2.5);
    widget.setAlertLimit("Alert Deep", 99);
    widget.setAlertLimit("alert low", 99);
    QCOMPARE(widget.getSimulatedValue("Alert High"), 40.5);
    QCOMPARE(*widget.getSimulatedValuePointer("Alert Deep"), 40.5);
    QCOMPARE(widget.getSimulatedValue("Alert Low"), 2.5);
    // Another widget sees the same limits.
    RuntimeWidget other;
    QCOMPARE(other.getSimulatedValue("Alert High"), 40.5);
    // Restores the defaults 25 and 5 for the tests after this one.
    widget.setAlertLimit("Alert High", 25);
    widget.setAlertLimit("Alert Low", 5);
}

void TstRuntimeWidget::helpers()
{
    QCOMPARE(vectorLength(3, 4), 5.0);
    // Both results match atan2(x, y) in degrees: 90 for (1, 0) and -135 for (-1, -1).
    QCOMPARE(vectorDirection(1, 0), 90.0);
    QCOMPARE(vectorDirection(-1, -1), -135.0);
    // Rounds to one decimal and keeps a trailing zero, as in 137.0.
    QCOMPARE(formatOneDecimal(2.249), QStringLiteral("2.2"));
    QCOMPARE(formatOneDecimal(-0.06), QStringLiteral("-0.1"));
    QCOMPARE(formatOneDecimal(137.0), QStringLiteral("137.0"));
}

void TstRuntimeWidget::blackBackground()
{
    RuntimeWidget widget;
    widget.resize(40, 30);
    const QImage picture = widget.grab().toImage();
    // Every pixel is black, so the box is the whole 40 by 30 widget.
    QCOMPARE(boxOf(picture, Qt::black), QRect(0, 0, 40, 30));
}

void TstRuntimeWidget::vesselShrinksInThePreview_data()
{
    QTest::addColumn<double>("previewX");
    QTest::addColumn<double>("previewY");
    QTest::newRow("outside the preview") << 1.0 << 1.0;
    QTest::newRow("in the preview") << 0.625 << 0.75;
}

void TstRuntimeWidget::vesselShrinksInThePreview()
{
    QFETCH(double, previewX);
    QFETCH(double, previewY);
    RuntimeWidget widget;
    setPreviewFactors(previewX, previewY);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::red);
    // A 201 by 201 rect centres the vessel on pixel (100, 100).
    widget.drawVessel(&painter, QRect(0, 0, 201, 201), 0);
    painter.end();
    // The factors are reset before the checks, so a failing check cannot leave a preview scale
    // behind.
    setPreviewFactors(1, 1);

    // Every length truncated on its own: half width 20, half height 31,
    // bow 22, the hull moved down by half the bow. The bow's point covers
    // no whole pixel.
    const int w = int(20 * previewX);
    // Traced for the preview, w = 12, h = 23 and b = 16 give a hull box at x 88, width 24, top 70
    // and height 61. At scale 1 the box is x 80, width 40, top 59 and height 83.
    const int h = int(31 * previewY);
    const int b = int(22 * previewY);
    QCOMPARE(
        boxOf(image, hullColour), QRect(100 - w, 100 - h - b + b / 2 + 1, 2 * w, 2 * h + b - 1));
    // The heading arrow is drawn in the pen's colour from the centre.
    const QRect arrow = boxOf(image, Qt::red);
    // The arrow runs up from the centre by int(40 × previewY) pixels, 40 or 30.
    QCOMPARE(arrow.bottom(), 100);
    QCOMPARE(arrow.top(), 100 - int(40 * previewY));
}

void TstRuntimeWidget::symbolsPicture()
{
    RuntimeWidget widget;
    QImage image(480, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The left half draws at full scale and the right half, from x 240, at the preview factors;
    // only a saved file path is checked.
    for (int preview = 0; preview < 2; ++preview) {
        setPreviewFactors(preview ? 0.625 : 1, preview ? 0.75 : 1);
        const int x = preview * 240;
        painter.setPen(QPen(QColor(82, 255, 96), 2));
        widget.drawVessel(&painter, QRect(x, 0, 120, 120), 30);
        painter.setPen(QPen(QColor(255, 200, 0), 1));
        widget.drawVectorArrow(&painter, QRect(x + 120, 0, 120, 120), -45);
        painter.save();
        painter.translate(x + 120, 170);
        painter.setPen(QPen(Qt::white, 2));
        widget.drawHeadingArrow(&painter, 90);
        painter.restore();
    }
    painter.end();
    setPreviewFactors(1, 1);
    QVERIFY(!vgrtest::saveScreenshot(image, "runtimewidget_symbols").isEmpty());
}

// Between two steps the trip grows by t x SOG / 3600, SOG being 30 from
// step 41 on: consecutive growths differ by 1/120 when one timeout makes one
// step.
void TstRuntimeWidget::oneStepPerSecondWhateverTheWidgets()
{
    // Allocated on the heap so it can be deleted in the middle of the loop, while the second
    // widget is watched.
    auto *first = new RuntimeWidget;
    RuntimeWidget second;
    QList<double> trips { second.getSimulatedValue("Trip") };
    QList<qint64> times { 0 };
    QElapsedTimer clock;
    clock.start();
    // Stops after four changes or 15 seconds; earlier tests have already taken the simulation past
    // step 100, so SOG is 30 here.
    while (trips.size() < 5 && clock.elapsed() < 15000) {
        // qWait runs the event loop, so the one-second timer can fire.
        QTest::qWait(20);
        const double trip = second.getSimulatedValue("Trip");
        if (trip == trips.last())
            continue;
        trips.append(trip);
        times.append(clock.elapsed());
        // The first widget goes after the second change.
        if (trips.size() == 3)
            delete first;
    }
    QCOMPARE(trips.size(), 5);
    for (int i = 2; i < trips.size(); ++i) {
        // Scaling by 120 turns one step's extra growth, 30 / 3600, into 1. A difference of 1
        // therefore shows one step per timeout, both with two widgets and after one is deleted.
        const double before = (trips.at(i - 1) - trips.at(i - 2)) * 120;
        const double now = (trips.at(i) - trips.at(i - 1)) * 120;
        QVERIFY2(qAbs(now - before - 1) < 1e-6, qPrintable(QString::number(now - before)));
        // More than 400 ms between changes also rules out two steps from a single second.
        QVERIFY2(times.at(i) - times.at(i - 1) > 400, qPrintable(QString::number(times.at(i))));
    }
}

VGR_TEST_MAIN(TstRuntimeWidget)
#include "tst_runtimewidget.moc"
