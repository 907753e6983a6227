/*
 * Checks the letter pad by building a new pad inside the main window's CustomLayout for each case,
 * logging its key and layout-switch signals as text, and pressing keys through touch events. Keys
 * are found by the text they show at that moment, and Shift and Backspace by their shape, so each
 * press list uses the case the keys carry after the press before it. The Shift dot's colour is
 * read from a grab of the Shift key and compared with three constant colours. Other cases check
 * the display and key styles at a larger window, the rounding of the inset rectangle, and the
 * plain key button.
 */
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "widgets/keyboard/alphabeticalkeyboard.h"
#include "widgets/keyboard/insetrect.h"
#include "widgets/keyboard/qpushbutton1.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The dot colours are grey for no shift, blue for a one-shot shift and red for caps lock, as
// keysTypeAndEmit's rows show.
const QColor grey(240, 240, 240);
const QColor blue(0, 0, 240);
const QColor red(240, 0, 0);

} // namespace

// The letter pad fills the scaled screen area of an 800 x 480 main window;
// every key is pressed and released through the window like a finger.
class TstAlphabeticalKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void freshPad();
    void keysTypeAndEmit_data();
    void keysTypeAndEmit();
    void slidingFingerClicksKeyUnderIt();
    void displayStyles();
    void insetRect_data();
    void insetRect();
    void plainKeyButton();
    void pictureInCapsLock();

private:
    void newPad();
    QPushButton *key(const QString &label) const;
    QLabel *dot() const { return pad->findChild<QLabel *>(QStringLiteral("shiftIndicator")); }
    QColor dotColor() const;
    QString letters() const;

    BaseScreen *screen = nullptr;
    AlphabeticalKeyboard *pad = nullptr;
    QStringList log;
};

void TstAlphabeticalKeyboard::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
}

void TstAlphabeticalKeyboard::cleanupTestCase()
{
    // Deleting the window also deletes the last pad, which is its child through the layout.
    delete screen;
}

// A fresh pad for each case: the shift state lives as long as the pad.
void TstAlphabeticalKeyboard::newPad()
{
    // Deleting the null pad of the first case does nothing; clearing the log drops the signals of
    // the previous pad.
    delete pad;
    log.clear();
    // The pad is parented to the main window's layout, which gives it its size, 800 x 480 in
    // freshPad.
    pad = new AlphabeticalKeyboard(screen->findChild<CustomLayout *>());
    connect(pad, &AlphabeticalKeyboard::sigKeyPressed, this,
        [this](KeyEventInfo event) { log << vgrtest::keyEventText(event); });
    connect(pad, &AlphabeticalKeyboard::sigSwitchLayout, this,
        [this] { log << QStringLiteral("switch"); });
    pad->show();
}

// Shift is the key that carries the dot, Backspace the other one without text.
QPushButton *TstAlphabeticalKeyboard::key(const QString &label) const
{
    for (QPushButton *button : pad->findChildren<QPushButton *>()) {
        const bool shift = button->findChild<QLabel *>() != nullptr;
        // The first match in child order wins; a label that no key shows gives nullptr, which
        // keysTypeAndEmit reports by name.
        if (label == QLatin1String("Shift")           ? shift
                : label == QLatin1String("Backspace") ? !shift && button->text().isEmpty()
                                                      : button->text() == label)
            return button;
    }
    return nullptr;
}

QColor TstAlphabeticalKeyboard::dotColor() const
{
    const QPoint centre = dot()->geometry().center();
    // The dot's centre is taken in its parent's coordinates and sampled from the Shift key's own
    // grab, so the dot must sit directly on that key.
    return key(QStringLiteral("Shift"))->grab().toImage().pixelColor(centre);
}

QString TstAlphabeticalKeyboard::letters() const
{
    QString shown;
    // Single-character texts in child order spell the letter rows; longer labels such as 123 are
    // skipped.
    for (QPushButton *button : pad->findChildren<QPushButton *>()) {
        if (button->text().size() == 1)
            shown += button->text();
    }
    return shown;
}

void TstAlphabeticalKeyboard::freshPad()
{
    newPad();
    QCOMPARE(pad->size(), QSize(800, 480));
    QCOMPARE(letters(), QStringLiteral("qwertyuiopasdfghjklzxcvbnm"));
    QCOMPARE(pad->findChildren<QPushButton *>().size(), 32);
    // The radius is half the dot's width, so the style draws a round dot.
    const QString radius = QString::number(dot()->width() / 2);
    QCOMPARE(dot()->styleSheet(),
        "QLabel{border: 1px solid gray;border-radius: " + radius
            + "px;background: rgb(240, 240, 240);}");
    QCOMPARE(dotColor(), grey);
}

void TstAlphabeticalKeyboard::keysTypeAndEmit_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QColor>("dot");
    QTest::addColumn<bool>("upper");
    // One Shift press gives one capital, then the letters go back to lower case, so the next key
    // is looked up as 'b'.
    QTest::newRow("one-shot shift")
        << QStringList { "Shift", "A", "b" } << "Ab"
        << QStringList { "6 0x1000024 ", "6 0x41 A", "6 0x62 b" } << grey << false;
    QTest::newRow("shift shown blue")
        << QStringList { "Shift" } << "" << QStringList { "6 0x1000024 " } << blue << true;
    // Two Shift presses lock capitals, shown red, until a third Shift turns them off.
    QTest::newRow("caps lock") << QStringList { "Shift", "Shift", "A",
        "B" } << "AB" << QStringList { "6 0x1000024 ", "6 0x1000024 ", "6 0x41 A", "6 0x42 B" }
                               << red << true;
    QTest::newRow("caps lock off")
        << QStringList { "Shift", "Shift", "A", "B", "Shift", "c" } << "ABc"
        << QStringList { "6 0x1000024 ", "6 0x1000024 ", "6 0x41 A", "6 0x42 B", "6 0x1000024 ",
               "6 0x63 c" }
        << grey << false;
    QTest::newRow("space has no text")
        << QStringList { "q", "Space", "p" } << "q p"
        << QStringList { "6 0x71 q", "6 0x20 ", "6 0x70 p" } << grey << false;
    QTest::newRow("backspace") << QStringList { "m", "n", "Backspace" } << "m"
                               << QStringList { "6 0x6d m", "6 0x6e n", "6 0x1000003 " } << grey
                               << false;
    // Enter and Cancel neither clear the text nor end a pending shift: the dot stays blue and the
    // letters stay upper case.
    QTest::newRow("enter and cancel keep text and shift")
        << QStringList { "z", "Shift", "Enter", "Cancel" } << "z"
        << QStringList { "6 0x7a z", "6 0x1000024 ", "6 0x1000005 <CR><CR>", "6 0x1020001 " }
        << blue << true;
    // The layout key logs a Shift key event before the switch signal and leaves the pad in lower
    // case.
    QTest::newRow("layout key") << QStringList { "123" } << ""
                                << QStringList { "6 0x1000024 ", "switch" } << grey << false;
}

void TstAlphabeticalKeyboard::keysTypeAndEmit()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, shown);
    QFETCH(QStringList, events);
    QFETCH(QColor, dot);
    QFETCH(bool, upper);
    newPad();
    for (const QString &label : presses) {
        QPushButton *button = key(label);
        QVERIFY2(button, qPrintable(label));
        vgrtest::touchClick(button);
    }
    QCOMPARE(pad->text(), shown);
    QCOMPARE(log, events);
    QCOMPARE(dotColor(), dot);
    QCOMPARE(letters(),
        upper ? QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM")
              : QStringLiteral("qwertyuiopasdfghjklzxcvbnm"));
}

void TstAlphabeticalKeyboard::slidingFingerClicksKeyUnderIt()
{
    newPad();
    QPushButton *q = key(QStringLiteral("q"));
    QPushButton *w = key(QStringLiteral("w"));
    vgrtest::touchPress(q, q->rect().center());
    vgrtest::touchMove(w, w->rect().center());
    // Moving the finger from q to w moves the pressed state with it, and only the key under the
    // finger on release sends an event.
    QVERIFY(w->isDown());
    QVERIFY(!q->isDown());
    vgrtest::touchRelease(w, w->rect().center());
    QCOMPARE(log, QStringList { "6 0x77 w" });
}

// The first styles and those of every resize differ in their blanks only.
void TstAlphabeticalKeyboard::displayStyles()
{
    AlphabeticalKeyboard fresh(screen->findChild<CustomLayout *>());
    auto *display = fresh.findChild<QLineEdit *>();
    QCOMPARE(display->styleSheet(),
        QStringLiteral(
            "QLineEdit {color: black; font: 24px; background-color: rgb(240, 255, 255)}"));
    fresh.setText(QStringLiteral("x"));
    // setText rewrites the style with a blank before the closing brace; only the blanks change,
    // not the values.
    QCOMPARE(display->styleSheet(),
        QStringLiteral(
            "QLineEdit {color: black; font: 24px; background-color: rgb(240, 255, 255) }"));

    screen->resize(1200, 720);
    // The pad is resized by hand to its parent's new size, 1.5 times the design size, so font and
    // icon sizes go from 24 to 36.
    fresh.resize(fresh.parentWidget()->size());
    fresh.show();
    QCOMPARE(display->styleSheet(),
        QStringLiteral(
            "QLineEdit {color:black; font: 36px; background-color: rgb(240, 255, 255);}"));
    fresh.setText(QStringLiteral("xy"));
    QCOMPARE(display->styleSheet(),
        QStringLiteral(
            "QLineEdit {color:black; font: 36px; background-color: rgb(240, 255, 255); }"));
    QVERIFY(fresh.findChildren<QPushButton *>().first()->styleSheet().contains(
        QLatin1String("font: 36px;")));
    int iconKeys = 0;
    for (QPushButton *button : fresh.findChildren<QPushButton *>()) {
        if (!button->icon().isNull()) {
            ++iconKeys;
            QCOMPARE(button->iconSize(), QSize(36, 36));
        }
    }
    // Two keys carry icons, and each icon is sized to the 36 px font.
    QCOMPARE(iconKeys, 2);
    // Restored so that later cases see the design size; the pad on the stack is destroyed when the
    // case ends.
    screen->resize(800, 480);
}

void TstAlphabeticalKeyboard::insetRect_data()
{
    QTest::addColumn<float>("percent");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("inset");
    // Each side moves in by the percent of its dimension, with the fraction dropped, so 5 % of 30
    // is 1.5 and becomes 1. The right edge is 100 - 5 - 1 = 94 because QRect's right is left plus
    // width minus one, and the bottom is 30 - 1 - 1 = 28.
    QTest::newRow("5 % of 100 x 30")
        << 5.0f << QSize(100, 30) << QRect(QPoint(5, 1), QPoint(94, 28));
    QTest::newRow("10 % of 200 x 50")
        << 10.0f << QSize(200, 50) << QRect(QPoint(20, 5), QPoint(179, 44));
    QTest::newRow("nothing") << 0.0f << QSize(60, 20) << QRect(0, 0, 60, 20);
}

void TstAlphabeticalKeyboard::insetRect()
{
    QFETCH(float, percent);
    QFETCH(QSize, size);
    QFETCH(QRect, inset);
    // The percent is shared by all InsetRects and must be 5 when each row starts, so a row that
    // left it changed shows here.
    QCOMPARE(InsetRect::insetPercent(), 5.0f);
    InsetRect::setInsetPercent(percent);
    QWidget widget;
    widget.resize(size);
    const InsetRect rect(&widget);
    // The percent is restored before the comparison; the rect keeps the value it was built with,
    // and a failing comparison cannot leave the percent changed.
    InsetRect::setInsetPercent(5.0f);
    QCOMPARE(static_cast<QRect>(rect), inset);
}

void TstAlphabeticalKeyboard::plainKeyButton()
{
    QWidget parent;
    QPushButton1 button(QStringLiteral("K"), &parent);
    QCOMPARE(button.text(), QStringLiteral("K"));
    QCOMPARE(button.parentWidget(), &parent);
}

void TstAlphabeticalKeyboard::pictureInCapsLock()
{
    newPad();
    for (const char *label : { "Shift", "Shift", "G", "A", "I", "N" })
        vgrtest::touchClick(key(QLatin1String(label)));
    QTest::qWait(200);
    // The red dot confirms that caps lock is on before the picture, so GAIN is shown typed in
    // capitals.
    QCOMPARE(dotColor(), red);
    const QString path = vgrtest::saveScreenshot(screen, QStringLiteral("alphabeticalkeyboard"));
    QVERIFY(!path.isEmpty());
    qInfo("picture: %s", qPrintable(path));
}

VGR_TEST_MAIN(TstAlphabeticalKeyboard)
#include "tst_alphabeticalkeyboard.moc"
