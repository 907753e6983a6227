#include "core/clockservices.h"
#include "echogram/depthmarks.h"
#include "echogram/timemarks.h"

#include "vgrtestmain.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// Both scales paint with every repaint of a live echogram of 628 x 500.
class BenchScaleOverlays : public QObject
{
    Q_OBJECT

private slots:
    void depthMarksDraw();
    void timeMarksShow_data();
    void timeMarksShow();
};

void BenchScaleOverlays::depthMarksDraw()
{
    QWidget echogram;
    echogram.resize(628, 500);
    DepthMarks marks(&echogram);
    marks.setLabelsVisible(true);
    marks.setDepthRange(500.0);
    marks.resizeDepthMarks();
    QImage canvas(628, 500, QImage::Format_RGB32);
    QPainter painter(&canvas);
    QBENCHMARK
    {
        marks.drawMarkLines(&painter);
    }
}

void BenchScaleOverlays::timeMarksShow_data()
{
    QTest::addColumn<double>("minutes");
    QTest::newRow("10 min") << 10.0;
    QTest::newRow("24 hr") << 1440.0;
}

void BenchScaleOverlays::timeMarksShow()
{
    QFETCH(double, minutes);
    QWidget echogram;
    echogram.resize(628, 500);
    TimeMarks marks(&echogram, 628, 500);
    marks.setTimeScaleInMinutes(minutes);
    marks.setTimeOffset(1);
    marks.resizeTimeMarks(628, 500);
    // A rebuild sets the speed from the size again; this one stays only
    // while the marks are shifted.
    const double marker = marks.pixelsPerSecond() * (1.0 - 1e-9);
    marks.setPixelsPerSecond(marker);
    QImage canvas(628, 500, QImage::Format_RGB32);
    QPainter painter(&canvas);
    for (int update = 0; update < 600; ++update)
        marks.showTimeMarks(&painter);
    QCOMPARE(marks.pixelsPerSecond(), marker);
    // Each iteration is one update a second later.
    QBENCHMARK
    {
        marks.showTimeMarks(&painter);
    }
    QCOMPARE(marks.pixelsPerSecond(), marker);
}

VGR_TEST_MAIN(BenchScaleOverlays)
#include "bench_scaleoverlays.moc"
