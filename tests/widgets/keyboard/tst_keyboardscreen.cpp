/*
 * Checks that the keyboard screen lays out its virtual keyboard and caption label from its size
 * and base size, builds the caption text from a value name, paints white when it stands alone, and
 * renders inside the main window for a screenshot. The main window is shown once for the whole run
 * and deleted at the end. A fresh keyboard screen is made in init under the window's CustomLayout
 * and deleted in cleanup, so every test starts from the window's size.
 */
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "widgets/keyboard/keyboardscreen.h"
#include "widgets/keyboard/qvirtualkeyboard.h"
#include "widgets/themecolorsingleton.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>

// The keyboard screen inside the scaled screen area of a main window, set up
// as the screen shell does: base size, size, position (0, 0).
class TstKeyBoardScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void geometry_data();
    void geometry();
    void caption();
    void whiteBackground();
    void picture();

private:
    // Looked up by object name on each call, because init replaces the keyboard screen before
    // every test.
    QLabel *captionLabel() const { return keyboardScreen->findChild<QLabel *>("caption"); }

    BaseScreen *screen = nullptr;
    KeyBoardScreen *keyboardScreen = nullptr;
};

void TstKeyBoardScreen::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
}

// The main window's worker threads end before the process exits.
void TstKeyBoardScreen::cleanupTestCase()
{
    delete screen;
    screen = nullptr;
}

void TstKeyBoardScreen::init()
{
    // Base size first, then size, the same order geometry uses, so the resize is laid out against
    // the given base.
    keyboardScreen = new KeyBoardScreen(screen->findChild<CustomLayout *>());
    keyboardScreen->setBaseSize(screen->size());
    keyboardScreen->resize(screen->size());
    keyboardScreen->move(0, 0);
    keyboardScreen->show();
}

void TstKeyBoardScreen::cleanup()
{
    // Deleting it takes it out of the screen area, so no keyboard screen from one test is left for
    // the next.
    delete keyboardScreen;
}

void TstKeyBoardScreen::geometry_data()
{
    // The expected boxes put the keyboard at the bottom, 59% of the width (truncated) and 55% of
    // the height, with a caption 10% high just above it. At 640 x 480, 0.59 × 640 = 377.6 gives
    // 377, 0.55 × 480 = 264, 480 − 264 = 216 and 216 − 48 = 168. The font is 14 pt times the width
    // over the base width.
    QTest::addColumn<QSize>("base");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("keyboard");
    QTest::addColumn<QRect>("caption");
    QTest::addColumn<double>("points");
    QTest::newRow("640 x 480 at its base size")
        << QSize(640, 480) << QSize(640, 480) << QRect(0, 216, 377, 264) << QRect(0, 168, 377, 48)
        << 14.0;
    // 14 × 1024 / 640 = 22.4 pt, while 0.59 × 1024 = 604, 0.55 × 600 = 330 and 0.1 × 600 = 60
    // follow the size alone.
    QTest::newRow("1024 x 600 over a base of 640")
        << QSize(640, 480) << QSize(1024, 600) << QRect(0, 270, 604, 330) << QRect(0, 210, 604, 60)
        << 22.4;
    // A different base at its own size also gives 800 / 800 × 14 = 14 pt.
    QTest::newRow("800 x 480 at its base size")
        << QSize(800, 480) << QSize(800, 480) << QRect(0, 216, 472, 264) << QRect(0, 168, 472, 48)
        << 14.0;
    // A zero base width gives no ratio, so the font stays at 14 pt while the boxes still follow
    // the size.
    QTest::newRow("no base width keeps 14 pt")
        << QSize(0, 0) << QSize(1024, 600) << QRect(0, 270, 604, 330) << QRect(0, 210, 604, 60)
        << 14.0;
}

void TstKeyBoardScreen::geometry()
{
    QFETCH(QSize, base);
    QFETCH(QSize, size);
    QFETCH(QRect, keyboard);
    QFETCH(QRect, caption);
    QFETCH(double, points);
    keyboardScreen->setBaseSize(base);
    keyboardScreen->resize(size);
    QCOMPARE(keyboardScreen->keyboard()->geometry(), keyboard);
    // Equal minimum and maximum sizes mean the keyboard is held at exactly this size rather than
    // left to stretch.
    QCOMPARE(keyboardScreen->keyboard()->minimumSize(), keyboard.size());
    QCOMPARE(keyboardScreen->keyboard()->maximumSize(), keyboard.size());
    QCOMPARE(captionLabel()->geometry(), caption);
    QCOMPARE(captionLabel()->font().pointSizeF(), points);
}

void TstKeyBoardScreen::caption()
{
    QVERIFY(captionLabel()->text().isEmpty());
    // The caption's own sheet gives it the black background and 14 pt font; it is compared as an
    // exact string.
    QCOMPARE(captionLabel()->styleSheet(),
        QStringLiteral("QLabel{background-color:black; font: 14 pt;}"));
    QCOMPARE(captionLabel()->focusPolicy(), Qt::NoFocus);
    keyboardScreen->setValueName(QStringLiteral("Gain"));
    QCOMPARE(captionLabel()->text(), QStringLiteral("Enter Gain:"));
    // An empty name still keeps the words around it.
    keyboardScreen->setValueName(QString());
    QCOMPARE(captionLabel()->text(), QStringLiteral("Enter :"));
}

// Outside the main window, whose black background every child inherits
// through its style sheet.
void TstKeyBoardScreen::whiteBackground()
{
    // Built without a parent, so it is a top-level widget that the main window's style sheet does
    // not reach.
    KeyBoardScreen loose;
    loose.setBaseSize(screen->size());
    loose.resize(screen->size());
    // grab() paints the widget into a pixmap even though it was never shown.
    const QImage image = loose.grab().toImage();
    QCOMPARE(image.pixelColor(700, 50), QColor(Qt::white));
    QCOMPARE(image.pixelColor(700, 400), QColor(Qt::white));
    // The caption is black behind its text.
    QCOMPARE(image.pixelColor(2, 170), QColor(Qt::black));
}

void TstKeyBoardScreen::picture()
{
    // The screen shell writes texts in the theme colour; without it the
    // caption would be black on black.
    auto *area = screen->findChild<CustomLayout *>();
    // Set on the screen area so every QLabel under it, the caption included, takes the theme
    // colour; it is cleared at the end so no later test inherits it.
    area->setStyleSheet("QLabel { color: "
        + CustomColorDefinitions::getColorStyleString(ThemeColorSingleton::instance()->colorTheme())
        + "; }");
    keyboardScreen->setValueName(QStringLiteral("Draught"));
    keyboardScreen->keyboard()->setLayout(QStringLiteral("Numerical"));
    keyboardScreen->keyboard()->slotSetText(QStringLiteral("4.5"));
    // Lets the event loop lay out and paint the new text before the screenshot is taken.
    QTest::qWait(200);
    const QString path = vgrtest::saveScreenshot(screen, QStringLiteral("keyboardscreen"));
    // An empty path means no screenshot was saved.
    QVERIFY(!path.isEmpty());
    qInfo("picture: %s", qPrintable(path));
    area->setStyleSheet(QString());
}

VGR_TEST_MAIN(TstKeyBoardScreen)
#include "tst_keyboardscreen.moc"
