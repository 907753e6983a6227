// test-needs: netns
#include "core/networkselectwidget.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Searches all descendants by object name and returns nullptr when none matches, so callers verify
// the pointer before using it.
template <typename T> T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

class TstNetworkSelectWidget : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt();
    void loadingState_data();
    void loadingState();
    void confirmHandsTheChoiceOn();
};

// Checks the form as constructed: fixed size, title bar without close, minimise or maximise
// buttons, default load message, and the position and text of each child, then saves a screenshot.
void TstNetworkSelectWidget::formAsBuilt()
{
    NetworkSelectWidget window;
    QCOMPARE(window.objectName(), QString("NetworkSelectWidget"));
    QCOMPARE(window.size(), QSize(240, 131));
    QCOMPARE(window.windowTitle(), QString("Quelmar Tandem series: Network Selection"));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::Window));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // CustomizeWindowHint with only the title hint is what leaves the three buttons off, as the
    // next checks require.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.getLoadMessage(), QString("Loading..."));

    QLabel *label = child<QLabel>(&window, "label");
    QVERIFY(label);
    QCOMPARE(label->geometry(), QRect(20, 10, 200, 30));
    QCOMPARE(label->minimumSize(), QSize(5, 5));
    QVERIFY(label->wordWrap());
    QCOMPARE(label->text(),
        QString("Please select network connection for\n communication with Quelmar products."));

    QComboBox *combo = child<QComboBox>(&window, "comboBox");
    QVERIFY(combo);
    QCOMPARE(combo->geometry(), QRect(20, 50, 200, 30));
    // Only the loopback interface exists in the test's network namespace.
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QString("lo"));

    QPushButton *button = child<QPushButton>(&window, "pushButton");
    QVERIFY(button);
    QCOMPARE(button->geometry(), QRect(20, 90, 100, 30));
    QCOMPARE(button->text(), QString("Confirm"));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The screenshot helper must return a non-empty result for the test to pass.
    QVERIFY(!vgrtest::saveScreenshot(&window, "networkselect_form").isEmpty());
}

// A null message leaves the widget's default in place; otherwise the message is set the way the
// command line would set it.
void TstNetworkSelectWidget::loadingState_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("default message") << QString() << "Loading...";
    QTest::newRow("message of the command line")
        << "Restarting application with new system type..."
        << "Restarting application with new system type...";
}

void TstNetworkSelectWidget::loadingState()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    NetworkSelectWidget window;
    // An empty message skips setLoadMessage, so the row checks that the default "Loading..." is
    // shown.
    if (!message.isEmpty())
        window.setLoadMessage(message);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The loading state is entered after the window is exposed, as happens on confirm.
    window.showLoading();

    QCOMPARE(window.windowTitle(), QString("Quelmar Tandem Series"));
    QComboBox *combo = child<QComboBox>(&window, "comboBox");
    QPushButton *button = child<QPushButton>(&window, "pushButton");
    // Hidden and disabled controls cannot take another confirm while loading.
    QVERIFY(!combo->isVisible() && !combo->isEnabled());
    QVERIFY(!button->isVisible() && !button->isEnabled());
    QLabel *label = child<QLabel>(&window, "label");
    // The label fills the form except for a ten-pixel margin: 10 + 220 + 10 = 240 wide and 10 +
    // 111 + 10 = 131 high, matching the 240x131 form.
    QCOMPARE(label->geometry(), QRect(10, 10, 220, 111));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->text(), shown);
    QCOMPARE(label->styleSheet(), QString("font-size: 25px"));
    // The file name comes from the data tag with spaces replaced, e.g.
    // "networkselect_loading_default_message".
    QVERIFY(!vgrtest::saveScreenshot(
        &window, QString("networkselect_loading_%1").arg(QTest::currentDataTag()).replace(' ', '_'))
                 .isEmpty());
}

// A click on Confirm must emit networkName once with the selected "lo", show the loading text
// while the signal runs, and leave the window hidden.
void TstNetworkSelectWidget::confirmHandsTheChoiceOn()
{
    NetworkSelectWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy names(&window, &NetworkSelectWidget::networkName);
    QLabel *label = child<QLabel>(&window, "label");
    // The loading state is shown before the start-up runs inside the emit.
    QString labelDuringEmit;
    // This direct connection runs inside the emit, so it records the label text exactly as the
    // start-up code would see it.
    connect(&window, &NetworkSelectWidget::networkName, this,
        [&](QString) { labelDuringEmit = label->text(); });

    QTest::mouseClick(child<QPushButton>(&window, "pushButton"), Qt::LeftButton);

    QCOMPARE(names.count(), 1);
    QCOMPARE(names.first().first().toString(), QString("lo"));
    QCOMPARE(labelDuringEmit, QString("Loading..."));
    QVERIFY(!window.isVisible());
}

VGR_TEST_MAIN(TstNetworkSelectWidget)
#include "tst_networkselectwidget.moc"
