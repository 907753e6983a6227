/*
 * Drives the long-press option menu that lives inside a shown main window, and reaches the menu
 * and its parts through object names. Each case shows the menu, and cleanup hides it and puts the
 * window back to 800 x 480, so every case starts hidden at design size. The cases check the header
 * and option buttons built from an entry string, the signal that an option press sends, the second
 * page with its list of runtime values, the list height under scaling, and the frame flash when a
 * press lands outside the panel.
 */
#include "widgets/dialogs/longpressmenuscreen.h"

#include "presentation/registry/esdatainfoclass.h"
#include "screens/basescreen.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include "vgrtestmain.h"
#include "widgettesting.h"

// The option menu of a main window: the options a long-press entry of the
// metadata gives, the list of runtime values, and the flashing frame.
class TstLongPressMenuScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void optionsFromEntry_data();
    void optionsFromEntry();
    void optionPressReportsAndStaysOpen();
    void informationPage();
    void listHeightFollowsTheScaleOnce_data();
    void listHeightFollowsTheScaleOnce();
    void pressBesideTheFrameFlashesTwice();

private:
    QPushButton *button(const char *name) const { return menu->findChild<QPushButton *>(name); }
    QListWidget *list() const { return menu->findChild<QListWidget *>("listWidget"); }
    QStackedWidget *frame() const
    {
        return menu->findChild<QStackedWidget *>("stacked_long_press");
    }
    QStringList shownOptions() const;

    BaseScreen *window = nullptr;
    LongPressMenuScreen *menu = nullptr;
};

// Reads the three option buttons in their fixed order and keeps only the visible ones, so at most
// three texts come back and hidden buttons drop out.
QStringList TstLongPressMenuScreen::shownOptions() const
{
    QStringList texts;
    for (const char *name : { "option_1_btn", "option_2_btn", "option_3_btn" }) {
        if (button(name)->isVisible())
            texts.append(button(name)->text());
    }
    return texts;
}

void TstLongPressMenuScreen::initTestCase()
{
    window = vgrtest::showMainWindow();
    QVERIFY(window);
    menu = window->findChild<LongPressMenuScreen *>("long_press_menu");
    QVERIFY(menu);
    // The second-page button starts hidden; informationPage shows it for itself and hides it again
    // at its end, so this stays true for the other cases.
    QVERIFY(!menu->isVisible());
    QVERIFY(!button("page_b_btn")->isVisible());
}

// The main window's worker threads end before the process exits.
void TstLongPressMenuScreen::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

void TstLongPressMenuScreen::cleanup()
{
    // Hiding the menu and restoring the design size let each case and each data row start from the
    // same state, whatever the one before changed.
    menu->hide();
    window->resize(800, 480);
}

void TstLongPressMenuScreen::optionsFromEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("options");
    // An entry is words joined by ';'. The header counts every part, known or not, but only Reset,
    // Change and Default:N make buttons. Default's value follows the fixed text, or 0.0 when the
    // value is missing or empty. Headers are compared down to the blank: the plural form ends with
    // a blank after the colon, and the singular one does not.
    const QString defaultText = QStringLiteral(" Set to \n Default Value :");
    QTest::newRow("three options")
        << "Reset;Change;Default:10"
        << "Depth"
        << " You have 3 options for Depth: "
        << QStringList { " Reset Value", " Modify Value", defaultText + "10" };
    QTest::newRow("one option") << "Reset"
                                << "Speed"
                                << " You have 1 option for Speed:"
                                << QStringList { " Reset Value" };
    QTest::newRow("default without a value")
        << "None;Default"
        << "Gain"
        << " You have 2 options for Gain: " << QStringList { defaultText + "0.0" };
    QTest::newRow("default with an empty value")
        << "Default:"
        << "Gain"
        << " You have 1 option for Gain:" << QStringList { defaultText + "0.0" };
    // An empty entry, or one whose first part is empty, gives the cannot-be-changed header and no
    // visible button, even when a later part is known.
    QTest::newRow("empty") << ""
                           << "Trip"
                           << "Trip cannot be changed." << QStringList();
    QTest::newRow("empty first part") << ";Reset"
                                      << "Trip"
                                      << "Trip cannot be changed." << QStringList();
    // The header counts four parts, but only three buttons exist, so the repeated Reset does not
    // show.
    QTest::newRow("four options, three shown")
        << "Change;Reset;Default:5;Reset"
        << "Draft"
        << " You have 4 options for Draft: "
        << QStringList { " Modify Value", " Reset Value", defaultText + "5" };
    // Words are matched with their case, so 'reset' and 'Erase' are counted in the header but give
    // no button.
    QTest::newRow("unknown words") << "Erase;reset"
                                   << "Mark"
                                   << " You have 2 options for Mark: " << QStringList();
}

void TstLongPressMenuScreen::optionsFromEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    menu->showOptions(entry, name);
    menu->show();
    QTEST(menu->findChild<QLabel *>("title_label")->text(), "header");
    QTEST(shownOptions(), "options");
    // Only this one row saves a picture, so the menu screenshot is written once per run.
    if (QTest::currentDataTag() == QByteArray("three options"))
        QVERIFY(!vgrtest::saveScreenshot(window, QStringLiteral("option_menu")).isEmpty());
}

// A menu of its own: the main window's one is connected to the runtime
// interface, which closes it after carrying out the option.
void TstLongPressMenuScreen::optionPressReportsAndStaysOpen()
{
    LongPressMenuScreen own;
    own.resize(800, 480);
    // With 'Change;Default:10' the second button carries the default text, and the signal sends
    // that button's text unchanged.
    own.showOptions(QStringLiteral("Change;Default:10"), QStringLiteral("Alarm Shallow"));
    own.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    QSignalSpy chosen(&own, &LongPressMenuScreen::signalRemoteChange);
    vgrtest::touchClick(own.findChild<QPushButton *>("option_2_btn"));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toString(), QStringLiteral(" Set to \n Default Value :10"));
    // An option press does not close the menu; here only Cancel hides it.
    QVERIFY(own.isVisible());
    vgrtest::touchClick(own.findChild<QPushButton *>("cancel_btn"));
    QVERIFY(!own.isVisible());
}

// The tab is hidden in the system; code that shows it reaches a complete
// page all the same.
void TstLongPressMenuScreen::informationPage()
{
    menu->show();
    // The list is filled with every runtime property name of the registry, in the registry's
    // order, before the second page is ever opened.
    QCOMPARE(list()->count(), ESDataInfoClass::instance()->runtimePropertyNames().size());
    QCOMPARE(list()->item(0)->text(), ESDataInfoClass::instance()->runtimePropertyNames().first());
    button("page_b_btn")->show();
    vgrtest::touchClick(button("page_b_btn"));
    QCOMPARE(frame()->currentIndex(), 1);
    // OK and Apply stay disabled until a row is chosen.
    QVERIFY(!button("ok_btn")->isEnabled());
    QVERIFY(!button("apply_btn")->isEnabled());

    QSignalSpy chosen(menu, &LongPressMenuScreen::informationChanged);
    list()->setCurrentRow(1);
    QVERIFY(button("ok_btn")->isEnabled());
    // Apply sends informationChanged with the chosen row's text, disables itself until the next
    // choice, and leaves the menu open.
    vgrtest::touchClick(button("apply_btn"));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.last().first().toString(), list()->item(1)->text());
    QVERIFY(!button("apply_btn")->isEnabled());
    QVERIFY(menu->isVisible());
    QVERIFY(!vgrtest::saveScreenshot(window, QStringLiteral("option_menu_information")).isEmpty());

    // OK sends the same choice a second time and closes the menu.
    vgrtest::touchClick(button("ok_btn"));
    QCOMPARE(chosen.count(), 2);
    QVERIFY(!menu->isVisible());

    // The next showing starts on the options, with nothing chosen.
    menu->show();
    QCOMPARE(frame()->currentIndex(), 0);
    QVERIFY(button("page_a_btn")->isChecked());
    QVERIFY(list()->selectedItems().isEmpty());
    QVERIFY(!button("ok_btn")->isEnabled());
    // Hidden again so that later cases see the button as initTestCase found it.
    button("page_b_btn")->hide();
}

void TstLongPressMenuScreen::listHeightFollowsTheScaleOnce_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("maximumHeight");
    // Row height and list maximum scale with the window height. 960 doubles 55 and 291. 600
    // multiplies them by 1.25 and drops the fraction, so 68.75 becomes 68 and 363.75 becomes 363.
    QTest::newRow("design size") << QSize(800, 480) << 55 << 291;
    QTest::newRow("double height") << QSize(1600, 960) << 110 << 582;
    QTest::newRow("600 rows") << QSize(1024, 600) << 68 << 363;
}

void TstLongPressMenuScreen::listHeightFollowsTheScaleOnce()
{
    QFETCH(QSize, windowSize);
    QFETCH(int, rowHeight);
    QFETCH(int, maximumHeight);
    window->resize(windowSize);
    // All three showings must give the same numbers, so the scale is applied once and not again on
    // each show.
    for (int showing = 0; showing < 3; ++showing) {
        menu->show();
        QCOMPARE(list()->item(0)->sizeHint().height(), rowHeight);
        QCOMPARE(list()->maximumHeight(), maximumHeight);
        // The list may be shorter than its maximum but must not be taller.
        QVERIFY(list()->height() <= maximumHeight);
        menu->hide();
    }
}

void TstLongPressMenuScreen::pressBesideTheFrameFlashesTwice()
{
    menu->show();
    QSignalSpy chosen(menu, &LongPressMenuScreen::signalRemoteChange);
    // Every change of the frame is recorded as it happens, so a slow event
    // loop cannot miss a step.
    vgrtest::FrameRecorder recorder(frame());
    // The point (700, 400) of the menu lies outside the panel, so this press counts as a press
    // beside the frame.
    vgrtest::touchPress(menu, QPoint(700, 400));
    vgrtest::touchRelease(menu, QPoint(700, 400));
    // An empty result means both flashes were seen; any other text is reported as the failure
    // message.
    const QString flashes = recorder.waitForFlashes(2);
    QVERIFY2(flashes.isEmpty(), qPrintable(flashes));
    // The frame is left uncoloured after flashing, and a press outside the panel does not choose
    // an option.
    QVERIFY(!frame()->property("frameColored").toBool());
    QCOMPARE(chosen.count(), 0);

    // A press on the panel itself does not flash.
    vgrtest::touchPress(frame(), QPoint(250, 20));
    // This is checked between press and release, so the press alone is shown not to colour the
    // frame; the release follows so that no touch stays open.
    QVERIFY(!frame()->property("frameColored").toBool());
    vgrtest::touchRelease(frame(), QPoint(250, 20));
}

VGR_TEST_MAIN(TstLongPressMenuScreen)
#include "tst_longpressmenuscreen.moc"
