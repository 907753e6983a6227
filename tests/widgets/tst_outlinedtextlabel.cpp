#include "widgets/outlinedtextlabel.h"

#include <QPainter>
#include <QSignalSpy>

#include "pixelchecks.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

namespace {

const QColor textColor(255, 0, 0);
const QColor outlineColor(0, 0, 255);
const QColor boxColor(0, 255, 0);

QFont bigFont()
{
    QFont font;
    font.setPixelSize(48);
    return font;
}

// A label in pure colours, larger than its text, so nothing is clipped.
void prepare(OutlinedTextLabel &label, const QString &text, int outlineWidth = 2)
{
    label.setTextFont(bigFont());
    label.setTextColor(textColor);
    label.setOutlineColor(outlineColor);
    label.setOutlineWidth(outlineWidth);
    label.setBackgroundColor(boxColor);
    label.setText(text);
    label.resize(300, 120);
}

// The bounding box of the pixels for which the test holds.
template <typename Test> QRect boundsOf(const QImage &image, Test test)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool isBox(const QColor &color)
{
    return color == boxColor;
}

// The outline colour, alone or blended into the text colour.
bool isOutline(const QColor &color)
{
    return color.blue() > 100 && color.green() < 100;
}

// Anything of the glyphs: their fill, their border or a blend of either.
bool isGlyph(const QColor &color)
{
    return color.green() < 200 && (color.red() > 60 || color.blue() > 60);
}

// The glyph pixels alone: the box's corners differ with its width.
QImage glyphMask(const QImage &image)
{
    QImage mask(image.size(), QImage::Format_Mono);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, isGlyph(image.pixelColor(x, y)) ? 1 : 0);
    return mask;
}

} // namespace

// The outlined readout: cutting the text into upright and italic runs,
// sizing by a reference text, and the painted box and glyphs.
class TstOutlinedTextLabel : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void cutting_data();
    void cutting();
    void sizingText();
    void boxFollowsTheText();
    void outlineWidthZeroDrawsInTextColour();
    void italicRuns();
    void lineBreakStartsANewLine();
    void depthPicture();
};

void TstOutlinedTextLabel::initialState()
{
    OutlinedTextLabel label;
    QCOMPARE(label.contentsMargins(), QMargins(5, 5, 5, 5));
    QCOMPARE(label.sizeHint(), QSize(9, 9));
    QVERIFY(label.text().isEmpty());
}

void TstOutlinedTextLabel::cutting_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QList<bool>>("italic");
    QTest::newRow("italic word first")
        << "<i>Depth</i> 12"
        << "Depth 12" << QStringList { "Depth", " 12" } << QList<bool> { true, false };
    QTest::newRow("unit after the figure")
        << "12.5<i>m</i>"
        << "12.5m" << QStringList { "12.5", "m" } << QList<bool> { false, true };
    QTest::newRow("plain") << "12.5"
                           << "12.5" << QStringList { "12.5" } << QList<bool> { false };
    QTest::newRow("empty") << ""
                           << "" << QStringList() << QList<bool>();
    QTest::newRow("several runs") << "a<i>b</i>c<i>d</i>"
                                  << "abcd" << QStringList { "a", "b", "c", "d" }
                                  << QList<bool> { false, true, false, true };
    QTest::newRow("markers are case-sensitive")
        << "1<I>m</I>"
        << "1<I>m</I>" << QStringList { "1<I>m</I>" } << QList<bool> { false };
    // Left open: the rest is one italic run, drawn once.
    QTest::newRow("unclosed italic")
        << "12<i>m ft"
        << "12m ft" << QStringList { "12", "m ft" } << QList<bool> { false, true };
    QTest::newRow("unclosed italic only") << "<i>"
                                          << "" << QStringList { "" } << QList<bool> { true };
}

void TstOutlinedTextLabel::cutting()
{
    QFETCH(QString, given);
    OutlinedTextLabel label;
    label.setText(given);
    QTEST(label.text(), "text");
    QTEST(label.pieces(), "pieces");
    QTEST(label.italicFlags(), "italic");
}

void TstOutlinedTextLabel::sizingText()
{
    OutlinedTextLabel label;
    label.setTextFont(bigFont());
    QSignalSpy adjusted(&label, &OutlinedTextLabel::sizeAdjusted);
    label.setSizingText("XXX.X");
    QCOMPARE(adjusted.size(), 1);
    const QSize hint = label.sizeHint();
    QVERIFY(hint.width() > 60 && hint.height() > 30);
    QCOMPARE(label.size(), hint);

    label.setSizingText("XXX.X");
    label.setSizingText("");
    QCOMPARE(adjusted.size(), 1);

    // A larger font is measured only when asked.
    QFont larger = bigFont();
    larger.setPixelSize(72);
    label.setTextFont(larger);
    QCOMPARE(label.sizeHint(), hint);
    label.setSizingText("");
    QCOMPARE(adjusted.size(), 2);
    QVERIFY(label.sizeHint().width() > hint.width());
    QCOMPARE(label.size(), label.sizeHint());

    // The text shown does not change the size.
    label.setText("1");
    QCOMPARE(label.size(), label.sizeHint());
    label.setSizingText("X");
    QCOMPARE(adjusted.size(), 3);
    QVERIFY(label.sizeHint().width() < hint.width());
}

void TstOutlinedTextLabel::boxFollowsTheText()
{
    OutlinedTextLabel label;
    prepare(label, "88");
    const QImage wide = label.grab().toImage();
    const QRect box = boundsOf(wide, isBox);
    const QRect glyphs = boundsOf(wide, isGlyph);
    QVERIFY(!glyphs.isEmpty());
    // Six pixels round the outline of the glyphs; the pen of 2 reaches one
    // pixel past it, antialiasing one more.
    for (int gap : { glyphs.left() - box.left(), box.right() - glyphs.right(),
             glyphs.top() - box.top(), box.bottom() - glyphs.bottom() })
        QVERIFY2(gap >= 3 && gap <= 7, qPrintable(QString::number(gap)));
    // The text stands on the baseline above the bottom margin.
    QVERIFY(qAbs(glyphs.bottom() - (120 - 5)) <= 2);
    // Rounded corners: the corner itself is outside, a radius in is inside.
    const int radius = (box.width() - 12) / 8;
    QVERIFY(radius >= 4);
    QVERIFY(!isBox(wide.pixelColor(box.topLeft())));
    QVERIFY(!isBox(wide.pixelColor(box.bottomRight())));
    QVERIFY(isBox(wide.pixelColor(box.topLeft() + QPoint(radius, radius))));

    label.setText("8");
    const QRect narrow = boundsOf(label.grab().toImage(), isBox);
    QCOMPARE(narrow.left(), box.left());
    QVERIFY(narrow.width() < box.width() - 20);
    QCOMPARE(label.size(), QSize(300, 120));
}

void TstOutlinedTextLabel::outlineWidthZeroDrawsInTextColour()
{
    OutlinedTextLabel label;
    prepare(label, "88", 0);
    const QImage thin = label.grab().toImage();
    QVERIFY(vgrtest::pixelsOfColour(thin, textColor) > 100);
    QCOMPARE(boundsOf(thin, isOutline), QRect());

    prepare(label, "88", 2);
    const QImage outlined = label.grab().toImage();
    QVERIFY(vgrtest::pixelsOfColour(outlined, outlineColor) > 100);
    // The one-pixel border adds a pixel or so on each side, the pen of 2
    // one more.
    const QRect thinGlyphs = boundsOf(thin, isGlyph);
    const QRect outlinedGlyphs = boundsOf(outlined, isGlyph);
    QVERIFY(outlinedGlyphs.contains(thinGlyphs));
    QVERIFY(outlinedGlyphs.width() - thinGlyphs.width() <= 3);
}

void TstOutlinedTextLabel::italicRuns()
{
    OutlinedTextLabel upright;
    prepare(upright, "12.5m");
    OutlinedTextLabel slanted;
    prepare(slanted, "12.5<i>m</i>");
    const QImage uprightImage = upright.grab().toImage();
    const QImage slantedImage = slanted.grab().toImage();
    QVERIFY(uprightImage != slantedImage);
    // The figures are the same, only the unit leans.
    const QRect figures(0, 0, boundsOf(uprightImage, isGlyph).center().x(), 120);
    QCOMPARE(glyphMask(uprightImage.copy(figures)), glyphMask(slantedImage.copy(figures)));

    // An unclosed marker draws its run once, like a closed one.
    OutlinedTextLabel open;
    prepare(open, "12.5<i>m");
    QCOMPARE(open.grab().toImage(), slantedImage);
}

void TstOutlinedTextLabel::lineBreakStartsANewLine()
{
    OutlinedTextLabel oneLine;
    prepare(oneLine, "DBT");
    OutlinedTextLabel twoLines;
    prepare(twoLines, "DBT\n(P)");
    const QRect first = boundsOf(oneLine.grab().toImage(), isGlyph);
    const QRect both = boundsOf(twoLines.grab().toImage(), isGlyph);
    // The last line stands on the baseline; the first is a line higher, at
    // the same left edge.
    QVERIFY(qAbs(both.bottom() - (120 - 5)) <= 12);
    QVERIFY(both.height() > first.height() * 2 - 10);
    QCOMPARE(both.left(), first.left());
    QVERIFY(qAbs(both.width() - first.width()) <= 2);

    OutlinedTextLabel sized;
    sized.setTextFont(bigFont());
    sized.setSizingText("DBT");
    const int oneHeight = sized.sizeHint().height();
    sized.setSizingText("DBT\n(P)");
    QVERIFY(sized.sizeHint().height() > oneHeight * 2 - 20);
}

void TstOutlinedTextLabel::depthPicture()
{
    QWidget echogram;
    echogram.resize(240, 110);
    QPalette palette = echogram.palette();
    QLinearGradient water(0, 0, 0, 110);
    water.setColorAt(0, QColor(10, 20, 60));
    water.setColorAt(1, QColor(90, 40, 20));
    palette.setBrush(QPalette::Window, water);
    echogram.setPalette(palette);
    echogram.setAutoFillBackground(true);

    auto *label = new OutlinedTextLabel(&echogram);
    QFont font;
    font.setPixelSize(44);
    font.setBold(true);
    label->setTextFont(font);
    label->setTextColor(QColor(82, 225, 96));
    label->setOutlineColor(Qt::black);
    label->setBackgroundColor(QColor(0, 0, 0, 110));
    label->setSizingText("XXX.X");
    label->setText("12.5<i>m</i>");
    label->move(20, 20);
    echogram.show();
    QVERIFY(QTest::qWaitForWindowExposed(&echogram));
    QVERIFY(!vgrtest::saveScreenshot(&echogram, "outlinedtextlabel_depth").isEmpty());
}

VGR_TEST_MAIN(TstOutlinedTextLabel)
#include "tst_outlinedtextlabel.moc"
