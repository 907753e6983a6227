/*
 * Tests ColorBar by rendering it offscreen onto an image already filled with a colour the bar
 * never paints, so any pixel the bar leaves alone can be told apart. The cases check the two-pixel
 * grey frame of a bar with no colours, the left-to-right layout of palette entries over the inner
 * width, and that setting the same vector again still produces a paint event. A last case renders
 * an empty bar and a filled bar into one picture and saves it.
 */
#include "screens/colorbar.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QImage>

namespace {

// Colour expected on the two outermost rings of pixels.
const QColor frameGrey(80, 80, 80);
// A colour the bar never paints, so that what it leaves shows.
const QColor backdrop(0, 0, 255);

// Every entry its own colour, including the last one that must never show.
QVector<QRgb> distinctPalette(int entries)
{
    QVector<QRgb> palette;
    for (int index = 0; index < entries; ++index)
        palette.append(qRgb(index, 255 - index, index == 255 ? 255 : 0));
    return palette;
}

QImage paint(ColorBar &bar)
{
    // The image is exactly the bar's size, so each pixel is either drawn by the bar or keeps the
    // backdrop.
    QImage image(bar.size(), QImage::Format_RGB32);
    image.fill(backdrop);
    bar.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Counts paint events for the object it watches and passes every event on by returning the base
// result.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TstColorBar : public QObject
{
    Q_OBJECT

private slots:
    void newBarShowsOnlyTheFrame();
    void paletteRunsLeftToRight_data();
    void paletteRunsLeftToRight();
    void sameVectorStillRepaints();
    void screenshot();
};

void TstColorBar::newBarShowsOnlyTheFrame()
{
    ColorBar bar;
    // At 261 x 16 the frame takes columns 0, 1, 259 and 260 and rows 0, 1, 14 and 15, which leaves
    // an inner area of x 2 to 258 and y 2 to 13.
    bar.resize(261, 16);
    const QImage image = paint(bar);
    for (const QPoint &edge : { QPoint(0, 8), QPoint(1, 8), QPoint(259, 8), QPoint(260, 8),
             QPoint(130, 0), QPoint(130, 1), QPoint(130, 14), QPoint(130, 15) })
        QCOMPARE(image.pixelColor(edge), frameGrey);
    for (const QPoint &inside : { QPoint(2, 2), QPoint(130, 8), QPoint(258, 13) })
        QCOMPARE(image.pixelColor(inside), backdrop);
}

void TstColorBar::paletteRunsLeftToRight_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pixelsPerEntry");
    // An inner width of 259 - 4 = 255 gives one pixel to each of the 255 drawn entries, and 514 -
    // 4 = 510 gives two to each.
    QTest::newRow("one pixel per entry") << 259 << 1;
    QTest::newRow("two pixels per entry") << 514 << 2;
}

// A 256-entry palette shows entries 0 to 254 over equal shares of the inner
// width; entry 255 is never drawn.
void TstColorBar::paletteRunsLeftToRight()
{
    QFETCH(int, width);
    QFETCH(int, pixelsPerEntry);
    ColorBar bar;
    bar.resize(width, 20);
    const QVector<QRgb> palette = distinctPalette(256);
    bar.setColorsVector(palette);
    const QImage image = paint(bar);
    for (int entry = 0; entry < 255; ++entry) {
        for (int offset = 0; offset < pixelsPerEntry; ++offset) {
            // For example, entry 10 at two pixels per entry covers x = 22 and 23.
            const QPoint at(2 + entry * pixelsPerEntry + offset, 10);
            QCOMPARE(image.pixel(at), palette.at(entry) | 0xff000000u);
        }
    }
    // The last column is frame, so entry 254 ends at the inner edge. Rows 1 and 18 are the frame
    // rows at height 20.
    QCOMPARE(image.pixelColor(width - 1, 10), frameGrey);
    QCOMPARE(image.pixelColor(width / 2, 1), frameGrey);
    QCOMPARE(image.pixelColor(width / 2, 18), frameGrey);
}

void TstColorBar::sameVectorStillRepaints()
{
    ColorBar bar;
    bar.resize(261, 16);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QVector<QRgb> palette = distinctPalette(256);
    bar.setColorsVector(palette);
    // Lets the repaint from the first call go through before the counter is installed, so any
    // paint counted comes from the second call with the same vector.
    QTest::qWait(50);
    PaintCounter counter;
    bar.installEventFilter(&counter);
    bar.setColorsVector(palette);
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(bar.colorsVector(), palette);
}

void TstColorBar::screenshot()
{
    ColorBar empty;
    empty.resize(261, 16);
    ColorBar filled;
    filled.resize(261, 16);
    QVector<QRgb> ramp;
    for (int index = 0; index < 256; ++index)
        ramp.append(QColor::fromHsv(240 - index * 240 / 255, 255, 255).rgb());
    filled.setColorsVector(ramp);
    QImage picture(261, 40, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // The two 16-row bars sit at y 2 and y 22 of the 40-row black picture, with black between
    // them.
    empty.render(&picture, QPoint(0, 2), QRegion(), QWidget::DrawChildren);
    filled.render(&picture, QPoint(0, 22), QRegion(), QWidget::DrawChildren);
    QVERIFY(!vgrtest::saveScreenshot(picture, QStringLiteral("colorbar")).isEmpty());
}

VGR_TEST_MAIN(TstColorBar)
#include "tst_colorbar.moc"
