#include "echogram/scaleoverlaystyle.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPainter>

namespace {

// A page in the echogram's blue with a gradient, so that the labels' edges
// are laid over varying colours.
class Background : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0.0, QColor(30, 110, 230));
        gradient.setColorAt(1.0, QColor(200, 40, 20));
        painter.fillRect(rect(), gradient);
    }
};

// Where the two images differ by more than 2 in a channel.
int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            count += qAbs(qRed(p) - qRed(q)) > 2 || qAbs(qGreen(p) - qGreen(q)) > 2
                || qAbs(qBlue(p) - qBlue(q)) > 2;
        }
    }
    return count;
}

} // namespace

class TstScaleLabel : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeAPlainLabel_data();
    void looksLikeAPlainLabel();
};

void TstScaleLabel::looksLikeAPlainLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QString>("theme");
    QTest::newRow("depth, large") << QStringLiteral("20 ") << 30 << QStringLiteral("Bright_Green");
    QTest::newRow("depth, small") << QStringLiteral("125 ") << 12 << QStringLiteral("Green");
    QTest::newRow("hour") << QStringLiteral("14:00") << 18 << QStringLiteral("Bright_Green");
}

// The scale label draws itself from an image of itself: over the echogram it
// must look as the plain label it replaces, and follow a new text and theme.
void TstScaleLabel::looksLikeAPlainLabel()
{
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    QFETCH(QString, theme);

    Background page;
    page.resize(300, 120);
    page.setStyleSheet(vgrtest::themeColorStyleSheet());
    QLabel *scale = ScaleOverlayStyle::createLabel(&page, text, fontSize, theme);
    auto *plain = new QLabel(&page);
    plain->setStyleSheet(QStringLiteral("QLabel{font-size:%1pt;}").arg(fontSize));
    plain->setProperty("ThemeColor", theme);
    plain->setAttribute(Qt::WA_TranslucentBackground);
    plain->setText(text);
    for (QLabel *label : { scale, plain })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (QLabel *label : { scale, plain })
        label->adjustSize();
    scale->move(10, 10);
    plain->move(10, 60);

    // The scale label draws its image from the event loop after a change.
    const auto compare = [&] {
        QTest::qWait(20);
        const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QSize size = scale->size().expandedTo(plain->size());
        // Each over the other's place on the gradient, to compare like with like.
        const QImage underScale = shown.copy(QRect(QPoint(10, 10), size));
        plain->move(10, 10);
        scale->move(10, 60);
        const QImage swapped = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage underPlain = swapped.copy(QRect(QPoint(10, 10), size));
        plain->move(10, 60);
        scale->move(10, 10);
        return differingPixels(underScale, underPlain);
    };
    QCOMPARE(compare(), 0);

    for (QLabel *label : { scale, plain }) {
        label->setText(text + QStringLiteral("0"));
        label->adjustSize();
    }
    QCOMPARE(compare(), 0);

    // A theme change as the scales make it: the property, then the style
    // polished again.
    QCOMPARE(ScaleOverlayStyle::recolorLabels({ scale, plain }).isEmpty(), false);
    QCOMPARE(compare(), 0);
    QVERIFY(
        !vgrtest::saveScreenshot(&page, QStringLiteral("scale_label_and_plain_label")).isEmpty());
}

VGR_TEST_MAIN(TstScaleLabel)
#include "tst_scalelabel.moc"
