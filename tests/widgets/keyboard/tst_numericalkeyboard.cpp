/*
 * Drives the number pad through simulated touches and window key presses, then checks what it
 * displays, the key events it emits and the styles it applies at each scale. One pad is made in
 * initTestCase under the main window's CustomLayout and serves every test. Its two signal
 * connections fill the log with one line per key event and "switch" for a layout change. init
 * clears the pad's text and the log before each test. Keys are found by their label, and
 * stylesFollowScale puts the window back to 800 x 480 so the tests after it see the design size
 * again.
 */
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "widgets/keyboard/numericalkeyboard.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// The number pad fills the scaled screen area of an 800 x 480 main window;
// every key is pressed and released through the window like a finger.
class TstNumericalKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void keysTypeAndEmit_data();
    void keysTypeAndEmit();
    void layoutKeyEmitsBeforeSwitching();
    void slidingFingerClicksKeyUnderIt();
    void liftingBetweenKeysClicksNothing();
    void physicalKeysThroughGrab();
    void displayStyleRenewal();
    void stylesFollowScale();
    void picture();

private:
    QPushButton *key(const QString &label) const;
    QLineEdit *display() const { return pad->findChild<QLineEdit *>(); }

    BaseScreen *screen = nullptr;
    NumericalKeyboard *pad = nullptr;
    // Filled by the connections made in initTestCase and compared whole against each test's
    // expected list.
    QStringList log;
};

void TstNumericalKeyboard::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    pad = new NumericalKeyboard(screen->findChild<CustomLayout *>());
    // Each emitted key event becomes one line of text through vgrtest::keyEventText.
    connect(pad, &NumericalKeyboard::sigKeyPressed, this,
        [this](KeyEventInfo event) { log << vgrtest::keyEventText(event); });
    connect(pad, &NumericalKeyboard::sigSwitchLayout, this,
        [this] { log << QStringLiteral("switch"); });
    pad->show();
    // The pad fills the screen area, which at the window's design size is the full 800 x 480.
    QCOMPARE(pad->size(), QSize(800, 480));
}

void TstNumericalKeyboard::init()
{
    // Setting the text also changes the display's style sheet for a moment, which
    // displayStyleRenewal waits out before its own check.
    pad->setText(QString());
    log.clear();
}

void TstNumericalKeyboard::cleanupTestCase()
{
    delete screen;
}

QPushButton *TstNumericalKeyboard::key(const QString &label) const
{
    // Backspace carries only an icon, so it is matched by an empty text. The first button with the
    // text is returned, and nullptr when none matches.
    const QString text = label == QLatin1String("Backspace") ? QString() : label;
    for (QPushButton *button : pad->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void TstNumericalKeyboard::keysTypeAndEmit_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("events");
    // 6 is QEvent::KeyPress, and 0x31 is Qt::Key_1, the code of the character itself. The pad does
    // no number check, so "1", "-" and "." are all typed in order.
    QTest::newRow("no number check") << QStringList { "1", "-", "." } << "1-."
                                     << QStringList { "6 0x31 1", "6 0x2d -", "6 0x2e ." };
    QTest::newRow("every digit") << QStringList { "2", "3", "4", "5", "6", "7", "8", "9", "0" }
                                 << "234567890"
                                 << QStringList { "6 0x32 2", "6 0x33 3", "6 0x34 4", "6 0x35 5",
                                        "6 0x36 6", "6 0x37 7", "6 0x38 8", "6 0x39 9",
                                        "6 0x30 0" };
    // 0x1000003 is Qt::Key_Backspace, sent with no text; it removes only the last character.
    QTest::newRow("backspace") << QStringList { "1", "2", "Backspace" } << "1"
                               << QStringList { "6 0x31 1", "6 0x32 2", "6 0x1000003 " };
    // On an empty display Backspace still emits its event and leaves the text empty.
    QTest::newRow("backspace on empty")
        << QStringList { "Backspace" } << "" << QStringList { "6 0x1000003 " };
    // Enter (Qt::Key_Enter, whose text is logged as <CR><CR>) and Cancel (Qt::Key_Cancel) are
    // emitted, but neither changes what was typed.
    QTest::newRow("enter and cancel keep the text") << QStringList { "7", "Enter",
        "Cancel" } << "7" << QStringList { "6 0x37 7", "6 0x1000005 <CR><CR>", "6 0x1020001 " };
}

void TstNumericalKeyboard::keysTypeAndEmit()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, shown);
    QFETCH(QStringList, events);
    for (const QString &label : presses)
        vgrtest::touchClick(key(label));
    QCOMPARE(pad->text(), shown);
    QCOMPARE(log, events);
}

void TstNumericalKeyboard::layoutKeyEmitsBeforeSwitching()
{
    vgrtest::touchClick(key(QStringLiteral("ABC")));
    // The ABC key first emits Qt::Key_CapsLock (0x1000024) and only then the switch signal, so
    // receivers see the key before the layout change.
    QCOMPARE(log, (QStringList { "6 0x1000024 ", "switch" }));
}

void TstNumericalKeyboard::slidingFingerClicksKeyUnderIt()
{
    QPushButton *five = key(QStringLiteral("5"));
    QPushButton *six = key(QStringLiteral("6"));
    vgrtest::touchPress(five, five->rect().center());
    QVERIFY(five->isDown());
    // Moving the touch point onto six takes the down state from five, and the release clicks only
    // the key under the finger.
    vgrtest::touchMove(six, six->rect().center());
    QVERIFY(!five->isDown());
    QVERIFY(six->isDown());
    vgrtest::touchRelease(six, six->rect().center());
    QCOMPARE(log, QStringList { "6 0x36 6" });
    QCOMPARE(pad->text(), QStringLiteral("6"));
    QVERIFY(!six->isDown());
}

void TstNumericalKeyboard::liftingBetweenKeysClicksNothing()
{
    QPushButton *five = key(QStringLiteral("5"));
    QPushButton *six = key(QStringLiteral("6"));
    // Two pixels right of five's right edge, in the parent's coordinates as geometry() gives them;
    // the check below makes sure the point is still short of six's left edge.
    const QPoint gap(five->geometry().right() + 2, five->geometry().center().y());
    QVERIFY(gap.x() < six->geometry().left());
    vgrtest::touchPress(five, five->rect().center());
    // The move and release go to the parent, because the gap point is in its coordinates.
    vgrtest::touchMove(five->parentWidget(), gap);
    vgrtest::touchRelease(five->parentWidget(), gap);
    QVERIFY(log.isEmpty());
    QVERIFY(pad->text().isEmpty());
    // No key may stay drawn as pressed after the finger lifts in the gap.
    for (QPushButton *button : pad->findChildren<QPushButton *>())
        QVERIFY2(!button->isDown(), qPrintable(button->text()));
}

// Key presses sent to the window reach the shown pad, whichever widget has
// the focus; they do not type.
void TstNumericalKeyboard::physicalKeysThroughGrab()
{
    // The shown pad holds the keyboard grab, so the window's key events reach it whatever widget
    // has focus.
    QCOMPARE(QWidget::keyboardGrabber(), pad);
    QTest::keyClick(screen->windowHandle(), Qt::Key_7);
    QTest::keyClick(screen->windowHandle(), Qt::Key_Enter);
    QTest::keyClick(screen->windowHandle(), Qt::Key_Escape);
    // Escape arrives as Qt::Key_Escape (0x1000000) with its own character as text. None of the
    // three keys types into the display.
    QCOMPARE(log, (QStringList { "6 0x37 7", "6 0x1000005 <CR><CR>", "6 0x1000000 \x1b" }));
    QVERIFY(pad->text().isEmpty());
    // Hiding gives up the grab and showing takes it again.
    pad->hide();
    QVERIFY(!QWidget::keyboardGrabber());
    pad->show();
    QCOMPARE(QWidget::keyboardGrabber(), pad);
}

void TstNumericalKeyboard::displayStyleRenewal()
{
    const QString normal = QStringLiteral(
        "QLineEdit {color:black; font: 24px; background-color: rgb(240, 255, 255)}");
    // Differs from the normal sheet only by a space before the last brace, so a string comparison
    // can tell the changed state apart while the same properties apply.
    const QString changed = QStringLiteral(
        "QLineEdit {color:black; font: 24px; background-color: rgb(240, 255, 255) }");
    auto *timer = pad->findChild<QTimer *>(QStringLiteral("textChangeTimer"));
    // Clearing the display before each case changed it too.
    QTRY_COMPARE(display()->styleSheet(), normal);
    // One key press sets the changed sheet and starts the 150 ms timer; when the timer fires, the
    // normal sheet returns and the timer stops.
    vgrtest::touchClick(key(QStringLiteral("3")));
    QCOMPARE(display()->styleSheet(), changed);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 150);
    QTRY_COMPARE(display()->styleSheet(), normal);
    QVERIFY(!timer->isActive());
}

void TstNumericalKeyboard::stylesFollowScale()
{
    screen->resize(1200, 720);
    // 1200 x 720 over the 800 x 480 design size is a factor of 1.5 both ways.
    QCOMPARE(CustomLayout::getScaleMin(), 1.5);
    // The pad is resized by hand to the screen area's new size.
    pad->resize(pad->parentWidget()->size());
    // 24 px × 1.5 = 36 px for the display and for every key, and the Backspace icon grows from 24
    // to 36 pixels.
    QCOMPARE(display()->styleSheet(),
        QStringLiteral(
            "QLineEdit {color:black; font: 36px; background-color: rgb(240, 255, 255)}"));
    const QString keyStyle = QStringLiteral(
        "QPushButton {color: black; font: 36px; background-color: rgb(240, 255, "
        "255);}QPushButton:hover {background-color: rgb(210, 233, 245);}QPushButton:pressed "
        "{background-color: rgb(135, 206, 235);}");
    for (QPushButton *button : pad->findChildren<QPushButton *>())
        QCOMPARE(button->styleSheet(), keyStyle);
    QCOMPARE(key(QStringLiteral("Backspace"))->iconSize(), QSize(36, 36));
    vgrtest::touchClick(key(QStringLiteral("1")));
    // After a key press the changed display sheet still carries the scaled font.
    QVERIFY(display()->styleSheet().contains(QLatin1String("font: 36px;")));
    // Resizing does not lose the keyboard grab.
    QCOMPARE(QWidget::keyboardGrabber(), pad);

    // Back to the design size, where the icon returns to 24 pixels.
    screen->resize(800, 480);
    pad->resize(pad->parentWidget()->size());
    QCOMPARE(key(QStringLiteral("Backspace"))->iconSize(), QSize(24, 24));
}

void TstNumericalKeyboard::picture()
{
    // Set directly rather than typed, so nothing is logged; the wait lets the window paint before
    // the screenshot.
    pad->setText(QStringLiteral("-12.5"));
    QTest::qWait(200);
    const QString path = vgrtest::saveScreenshot(screen, QStringLiteral("numericalkeyboard"));
    QVERIFY(!path.isEmpty());
    qInfo("picture: %s", qPrintable(path));
}

VGR_TEST_MAIN(TstNumericalKeyboard)
#include "tst_numericalkeyboard.moc"
