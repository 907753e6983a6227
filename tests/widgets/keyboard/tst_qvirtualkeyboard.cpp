/*
 * Drives a QVirtualKeyboard placed in a fresh owner widget that fills the CustomLayout of the main
 * window, pressing keys by touch and logging each keyPressed signal together with whether the
 * keyboard was visible at that moment. initTestCase shows the main window once for all tests. init
 * builds the owner and keyboard before every test function, and cleanup deletes the owner, which
 * takes the keyboard with it as its child. The tests cover the size, the switch between the
 * Alphabetical and Numerical pads and the text carried across it, the Cancel key, the inactivity
 * timer and disabled keys.
 */
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "widgets/keyboard/numericalkeyboard.h"
#include "widgets/keyboard/qvirtualkeyboard.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QPushButton>
#include <QTimer>

// A keyboard inside an owner that fills the scaled screen area of an
// 800 x 480 main window; keys are pressed through the window like a finger.
class TstQVirtualKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void sizeAndFirstPad();
    void layoutKeysCarryTheText();
    void setLayout_data();
    void setLayout();
    void cancelEmitsThenHides();
    void inactivityCancelsAlsoWhenOwnerHidden();
    void keysEnabled();

private:
    // Returns the first visible QPushButton under the keyboard whose text equals the label, or
    // nullptr; only visible buttons count, so a key of the same label on the hidden pad is
    // skipped.
    QPushButton *key(const QString &label) const;

    // Created once in initTestCase and deleted in cleanupTestCase; each owner is parented into its
    // CustomLayout.
    BaseScreen *screen = nullptr;
    QWidget *owner = nullptr;
    QVirtualKeyboard *keyboard = nullptr;
    // One entry per keyPressed signal, cleared in init so each test function starts empty.
    QStringList log;
};

void TstQVirtualKeyboard::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
}

// The main window's worker threads end before the process exits.
void TstQVirtualKeyboard::cleanupTestCase()
{
    delete screen;
    screen = nullptr;
}

void TstQVirtualKeyboard::init()
{
    log.clear();
    // The owner takes the CustomLayout's size, and the keyboard then takes the owner's size, which
    // sizeAndFirstPad expects to be 800 x 480.
    owner = new QWidget(screen->findChild<CustomLayout *>());
    owner->resize(owner->parentWidget()->size());
    keyboard = new QVirtualKeyboard(owner);
    connect(keyboard, &QVirtualKeyboard::keyPressed, this, [this](KeyEventInfo event) {
        // Recording visibility at emission shows whether a cancel was signalled before or after
        // the keyboard hid.
        log << vgrtest::keyEventText(event)
                + (keyboard->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    });
    // The owner is shown only after the keyboard exists, so the keyboard starts visible with its
    // first pad.
    owner->show();
}

void TstQVirtualKeyboard::cleanup()
{
    delete owner;
}

// The key of that label on the pad shown.
QPushButton *TstQVirtualKeyboard::key(const QString &label) const
{
    for (QPushButton *button : keyboard->findChildren<QPushButton *>()) {
        if (button->isVisible() && button->text() == label)
            return button;
    }
    return nullptr;
}

void TstQVirtualKeyboard::sizeAndFirstPad()
{
    // Without a parent the keyboard keeps its default 320 x 160; inside the owner it fills the
    // owner instead.
    QVirtualKeyboard alone;
    QCOMPARE(alone.size(), QSize(320, 160));
    QCOMPARE(alone.defaultSize(), QSize(320, 160));
    QCOMPARE(alone.currentLayout(), QStringLiteral("Alphabetical"));
    QCOMPARE(keyboard->size(), QSize(800, 480));
    QCOMPARE(keyboard->currentLayout(), QStringLiteral("Alphabetical"));
    auto *backdrop = keyboard->findChild<QWidget *>(QStringLiteral("backdrop"));
    QCOMPARE(backdrop->geometry(), QRect(0, 0, 800, 480));
    QCOMPARE(backdrop->styleSheet(), QStringLiteral("background-color:rgb(105, 105, 105);"));
}

void TstQVirtualKeyboard::layoutKeysCarryTheText()
{
    keyboard->setLayout(QStringLiteral("Numerical"));
    vgrtest::touchClick(key(QStringLiteral("1")));
    vgrtest::touchClick(key(QStringLiteral("2")));
    QCOMPARE(keyboard->text(), QStringLiteral("12"));
    // The pad switch keys also emit keyPressed, logged with empty text, yet they leave the typed
    // text alone.
    vgrtest::touchClick(key(QStringLiteral("ABC")));
    QCOMPARE(keyboard->currentLayout(), QStringLiteral("Alphabetical"));
    QCOMPARE(keyboard->text(), QStringLiteral("12"));
    vgrtest::touchClick(key(QStringLiteral("x")));
    vgrtest::touchClick(key(QStringLiteral("123")));
    QCOMPARE(keyboard->currentLayout(), QStringLiteral("Numerical"));
    QCOMPARE(keyboard->text(), QStringLiteral("12x"));
    QCOMPARE(log,
        (QStringList { "6 0x31 1 shown", "6 0x32 2 shown", "6 0x1000024  shown", "6 0x78 x shown",
            "6 0x1000024  shown" }));
}

void TstQVirtualKeyboard::setLayout_data()
{
    QTest::addColumn<QString>("layoutType");
    QTest::addColumn<bool>("switchDisabled");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Numerical") << "Numerical" << false << "Numerical";
    // Layout names are matched exactly, so the lower-case name leaves the Alphabetical pad shown.
    QTest::newRow("lower case") << "numerical" << false << "Alphabetical";
    QTest::newRow("empty") << "" << false << "Alphabetical";
    QTest::newRow("pad already shown") << "Alphabetical" << false << "Alphabetical";
    QTest::newRow("switch disabled") << "Numerical" << true << "Alphabetical";
}

void TstQVirtualKeyboard::setLayout()
{
    QFETCH(QString, layoutType);
    QFETCH(bool, switchDisabled);
    QFETCH(QString, shown);
    // The text set here plus the typed "a" gives "5a" on the Alphabetical pad.
    keyboard->slotSetText(QStringLiteral("5"));
    vgrtest::touchClick(key(QStringLiteral("a")));
    if (switchDisabled)
        keyboard->disableLayoutSwitch();
    keyboard->setLayout(layoutType);
    QCOMPARE(keyboard->currentLayout(), shown);
    // A switch takes the typed text along; no switch leaves both pads as
    // they were.
    QCOMPARE(keyboard->text(), QStringLiteral("5a"));
    if (shown == QLatin1String("Alphabetical")) {
        // When nothing switched, the Numerical pad still holds only the "5" set before typing.
        QCOMPARE(keyboard->findChild<NumericalKeyboard *>()->text(), QStringLiteral("5"));
        keyboard->enableLayoutSwitch();
        keyboard->setLayout(QStringLiteral("Numerical"));
        QCOMPARE(keyboard->text(), QStringLiteral("5a"));
    }
    if (switchDisabled) {
        // With the switch disabled again, the test still expects the ABC key on the Numerical pad
        // to return to Alphabetical.
        keyboard->disableLayoutSwitch();
        vgrtest::touchClick(key(QStringLiteral("ABC")));
        QCOMPARE(keyboard->currentLayout(), QStringLiteral("Alphabetical"));
    }
}

void TstQVirtualKeyboard::cancelEmitsThenHides()
{
    auto *timer = keyboard->findChild<QTimer *>(QStringLiteral("inactivityTimer"));
    QVERIFY(keyboard->isVisible());
    // Stopped first so that the check after Cancel shows that Cancel does not start the timer
    // again.
    timer->stop();
    vgrtest::touchClick(key(QStringLiteral("Cancel")));
    // One cancel entry, logged while still shown, proves the signal goes out before the keyboard
    // hides.
    QCOMPARE(log, QStringList { "6 0x1020001  shown" });
    QVERIFY(keyboard->isHidden());
    QVERIFY(!timer->isActive());
}

void TstQVirtualKeyboard::inactivityCancelsAlsoWhenOwnerHidden()
{
    auto *timer = keyboard->findChild<QTimer *>(QStringLiteral("inactivityTimer"));
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 15000);
    QVERIFY(timer->isActive());
    timer->stop();
    // A key press starts the stopped single-shot timer again.
    vgrtest::touchClick(key(QStringLiteral("k")));
    QVERIFY(timer->isActive());
    owner->hide();
    QVERIFY(timer->isActive());
    // Hiding the owner neither stops the timer nor hides the keyboard itself.
    QVERIFY(!keyboard->isHidden());
    // Emits timeout directly instead of waiting 15 seconds; the cancel is logged as hidden because
    // the owner is hidden.
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(log, (QStringList { "6 0x6b k shown", "6 0x1020001  hidden" }));
    QVERIFY(keyboard->isHidden());
}

void TstQVirtualKeyboard::keysEnabled()
{
    // Disables every child widget, so a touch on a key emits nothing until keys are enabled again.
    keyboard->setKeysEnabled(false);
    for (QWidget *child : keyboard->findChildren<QWidget *>())
        QVERIFY(!child->isEnabled());
    vgrtest::touchClick(key(QStringLiteral("k")));
    QVERIFY(log.isEmpty());
    keyboard->setKeysEnabled(true);
    vgrtest::touchClick(key(QStringLiteral("k")));
    QCOMPARE(log.size(), 1);
}

VGR_TEST_MAIN(TstQVirtualKeyboard)
#include "tst_qvirtualkeyboard.moc"
