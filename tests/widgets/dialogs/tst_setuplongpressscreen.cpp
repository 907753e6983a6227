/*
 * Checks the value list screen that the main window owns, reached through its getter, by filling
 * it with values and a unit and then pressing its buttons. A SignalLog on the screen records each
 * emitted signal as text such as 'valueChanged(10)', and init clears it, so each case compares the
 * exact signals and their order. Cleanup hides the screen and restores the 800 x 480 size. Each
 * closing button must leave the screen hidden, with an empty list and OK disabled.
 */
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "widgets/dialogs/setuplongpressscreen.h"

#include "signallog.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The value list of a main window, filled as the settings interface fills it.
class TstSetupLongPressScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void chosenValueLosesTheUnit_data();
    void chosenValueLosesTheUnit();
    void okNeedsASelection();
    void closingButtons_data();
    void closingButtons();
    void titles();
    void heights_data();
    void heights();

private:
    QListWidget *list() const { return screen->findChild<QListWidget *>("listWidget"); }
    QPushButton *button(const char *name) const { return screen->findChild<QPushButton *>(name); }
    QStringList shownTexts() const;

    BaseScreen *window = nullptr;
    SetupLongPressScreen *screen = nullptr;
    vgrtest::SignalLog *log = nullptr;
};

void TstSetupLongPressScreen::initTestCase()
{
    window = vgrtest::showMainWindow();
    QVERIFY(window);
    screen = window->getSetupLongPressMenu();
    QVERIFY(screen);
    QVERIFY(!screen->isVisible());
    log = new vgrtest::SignalLog(screen);
}

// The main window's worker threads end before the process exits.
void TstSetupLongPressScreen::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

void TstSetupLongPressScreen::init()
{
    log->entries.clear();
}

void TstSetupLongPressScreen::cleanup()
{
    screen->hide();
    window->resize(800, 480);
}

QStringList TstSetupLongPressScreen::shownTexts() const
{
    QStringList texts;
    // Reads every row in list order, so the comparison checks both the texts and their order.
    for (int row = 0; row < list()->count(); ++row)
        texts.append(list()->item(row)->text());
    return texts;
}

void TstSetupLongPressScreen::chosenValueLosesTheUnit_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("chosen");
    // Each value is shown as the value, a blank and the unit, or alone when the unit is empty. The
    // chosen value loses only that trailing ' unit', so '2 m deep m' gives back '2 m deep' and 'ft
    // ft ft' gives back 'ft ft'.
    QTest::newRow("kHz") << QStringList { "5", "10", "20" } << "kHz"
                         << QStringList { "5 kHz", "10 kHz", "20 kHz" } << 1 << "10";
    QTest::newRow("no unit") << QStringList { "Auto", "TWX" } << "" << QStringList { "Auto", "TWX" }
                             << 1 << "TWX";
    QTest::newRow("unit inside the value")
        << QStringList { "2 m deep" } << "m" << QStringList { "2 m deep m" } << 0 << "2 m deep";
    QTest::newRow("unit with letters of the value")
        << QStringList { "ft ft" } << "ft" << QStringList { "ft ft ft" } << 0 << "ft ft";
    // An empty value shows as ' m' and is sent back as an empty string.
    QTest::newRow("empty value") << QStringList { "" } << "m" << QStringList { " m" } << 0 << "";
}

void TstSetupLongPressScreen::chosenValueLosesTheUnit()
{
    QFETCH(QStringList, values);
    QFETCH(QString, unit);
    QFETCH(int, row);
    screen->setValues(values, unit);
    screen->show();
    QTEST(shownTexts(), "shown");
    list()->setCurrentRow(row);
    QTest::mouseClick(button("ok_btn"), Qt::LeftButton);
    QFETCH(QString, chosen);
    // OK sends valueChanged with the bare value before closed, and then the screen empties itself.
    QCOMPARE(log->entries, (QStringList { "valueChanged(" + chosen + ")", "closed()" }));
    QVERIFY(!screen->isVisible());
    QCOMPARE(list()->count(), 0);
    QVERIFY(!button("ok_btn")->isEnabled());
}

void TstSetupLongPressScreen::okNeedsASelection()
{
    screen->setValues({ "5", "10" }, "kHz");
    screen->show();
    QVERIFY(!button("ok_btn")->isEnabled());
    // A click on the disabled OK sends nothing and leaves the screen open.
    QTest::mouseClick(button("ok_btn"), Qt::LeftButton);
    QVERIFY(log->entries.isEmpty());
    QVERIFY(screen->isVisible());
    list()->setCurrentRow(0);
    QVERIFY(button("ok_btn")->isEnabled());
    // Clearing the selection disables OK again, so OK follows the selection both ways.
    list()->clearSelection();
    QVERIFY(!button("ok_btn")->isEnabled());
}

void TstSetupLongPressScreen::closingButtons_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QStringList>("signals");
    // Auto sends turnOnAutoFunctions before closed; neither button sends valueChanged, even when a
    // row is chosen.
    QTest::newRow("Auto") << "auto_btn" << QStringList { "turnOnAutoFunctions()", "closed()" };
    QTest::newRow("Cancel") << "cancel_btn_2" << QStringList { "closed()" };
}

void TstSetupLongPressScreen::closingButtons()
{
    QFETCH(QString, buttonName);
    screen->setValues({ "5", "10" }, "kHz");
    screen->setAutoButtonVisible(true);
    screen->show();
    // A row is chosen first to show that closing without OK drops the choice.
    list()->setCurrentRow(1);
    QTest::mouseClick(button(qPrintable(buttonName)), Qt::LeftButton);
    QTEST(log->entries, "signals");
    QVERIFY(!screen->isVisible());
    QCOMPARE(list()->count(), 0);
    QVERIFY(!button("ok_btn")->isEnabled());
}

void TstSetupLongPressScreen::titles()
{
    QLabel *title = screen->findChild<QLabel *>("title_label_2");
    // setPropertyName puts the name inside the standard prompt, and a later setTitle replaces the
    // whole text.
    screen->setPropertyName("Range");
    QCOMPARE(title->text(), QString("Select value for Range:"));
    screen->setTitle("Choose a port");
    QCOMPARE(title->text(), QString("Choose a port"));
    // The screen is shown before the toggling, because isVisible is true only for a widget whose
    // parents are shown too.
    screen->show();
    screen->setAutoButtonVisible(false);
    QVERIFY(!button("auto_btn")->isVisible());
    screen->setAutoButtonVisible(true);
    QVERIFY(button("auto_btn")->isVisible());
}

// Filling twice and resizing twice must give the same list: the maximum is
// the design height scaled once.
void TstSetupLongPressScreen::heights_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("listHeight");
    QTest::newRow("three values at design size") << QSize(800, 480) << 3 << 55 << 179;
    // Fifteen rows pass the cap, so the list height stops at 351 at design size and at twice that,
    // 702, at double size.
    QTest::newRow("fifteen values are capped") << QSize(800, 480) << 15 << 55 << 351;
    // With no value the list still has a height of 8.
    QTest::newRow("no value") << QSize(800, 480) << 0 << 55 << 8;
    QTest::newRow("double height") << QSize(1600, 960) << 3 << 110 << 352;
    QTest::newRow("double height capped") << QSize(1600, 960) << 15 << 110 << 702;
    QTest::newRow("600 rows of 1.25") << QSize(1024, 600) << 3 << 68 << 222;
}

void TstSetupLongPressScreen::heights()
{
    QFETCH(QSize, windowSize);
    QFETCH(int, values);
    QFETCH(int, rowHeight);
    window->resize(windowSize);
    QStringList texts;
    for (int value = 0; value < values; ++value)
        texts.append(QString::number(value));
    // Filling twice checks that a second fill neither stacks the rows nor scales them again.
    for (int filling = 0; filling < 2; ++filling) {
        screen->setValues(texts, "m");
        // Growing and then shrinking by one pixel sends two resize events, and each of them must
        // leave the same heights.
        screen->resize(screen->size() + QSize(1, 1));
        screen->resize(screen->size() - QSize(1, 1));
        for (int row = 0; row < list()->count(); ++row)
            QCOMPARE(list()->item(row)->sizeHint().height(), rowHeight);
        QTEST(list()->height(), "listHeight");
    }
}

VGR_TEST_MAIN(TstSetupLongPressScreen)
#include "tst_setuplongpressscreen.moc"
