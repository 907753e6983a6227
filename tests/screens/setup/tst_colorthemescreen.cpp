/*
 * Tests the colour theme picker inside the real main window built by vgrtest::showMainWindow.
 * initTestCase looks up the one shared picker by object name. init shows and raises it before
 * every case, and cleanupTestCase deletes the window, which as the picker's Qt parent deletes it
 * too. Since all cases share that picker, each case that presses ends by checking that the flash
 * counter is back at zero. The cases cover the freshly built form, flashes from presses outside
 * the panel, presses on the panel, the hiding buttons, and row sizes that follow the window size.
 */
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "screens/setup/colorthemescreen.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QListWidget>
#include <QPushButton>

// The picker inside a real main window.
class TstColorThemeScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void builtHiddenWithItsForm();
    void pressOutsideFlashesTwice();
    void secondPressDuringFlashEndsPlain();
    void pressOnPanelIsSwallowed();
    void buttonsHide_data();
    void buttonsHide();
    void rowsFollowTheScale_data();
    void rowsFollowTheScale();
    void screenshot();

private:
    // Both helpers search by object name on every call and return null if the name is not found.
    QWidget *panel() const { return picker->findChild<QWidget *>("color_theme_widget"); }
    QListWidget *list() const { return picker->findChild<QListWidget *>("theme_list"); }
    void waitUntilRest();

    BaseScreen *screen = nullptr;
    ColorThemeScreen *picker = nullptr;
};

void TstColorThemeScreen::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    picker = screen->findChild<ColorThemeScreen *>(QStringLiteral("color_theme_screen"));
    QVERIFY(picker);
}

void TstColorThemeScreen::cleanupTestCase()
{
    delete screen;
}

void TstColorThemeScreen::init()
{
    picker->show();
    picker->raise();
}

void TstColorThemeScreen::waitUntilRest()
{
    // QTRY_COMPARE polls until the flash counter reaches zero and fails after its timeout. The
    // extra 150 ms lets queued events run before the caller reads frameColored.
    QTRY_COMPARE(picker->getFlashCount(), 0);
    QTest::qWait(150);
}

void TstColorThemeScreen::builtHiddenWithItsForm()
{
    // Built on its own, outside the main window, so the checks see the state straight from
    // construction. The 281 cap equals the design-size value in rowsFollowTheScale.
    ColorThemeScreen fresh;
    QVERIFY(fresh.isHidden());
    QListWidget *entries = fresh.findChild<QListWidget *>("theme_list");
    QStringList texts;
    for (int row = 0; row < entries->count(); ++row) {
        texts.append(entries->item(row)->text());
        QVERIFY(!entries->item(row)->icon().isNull());
    }
    QCOMPARE(texts, QStringList({ "Green", "Blue", "Yellow", "Red", "Magenta" }));
    QCOMPARE(entries->currentRow(), -1);
    QCOMPARE(entries->maximumHeight(), 281);
    QCOMPARE(fresh.findChild<QWidget *>("color_theme_widget")->property("frameColored"),
        QVariant(false));
}

void TstColorThemeScreen::pressOutsideFlashesTwice()
{
    vgrtest::FrameRecorder recorder(panel());
    vgrtest::touchPress(picker, QPoint(700, 450));
    vgrtest::touchRelease(picker, QPoint(700, 450));
    // The returned text is empty when two flashes were recorded; otherwise it serves as the
    // failure message.
    const QString flashes = recorder.waitForFlashes(2);
    QVERIFY2(flashes.isEmpty(), qPrintable(flashes));
    QCOMPARE(picker->getFlashCount(), 0);
    QVERIFY(picker->isVisible());
}

void TstColorThemeScreen::secondPressDuringFlashEndsPlain()
{
    vgrtest::touchPress(picker, QPoint(700, 450));
    QTest::qWait(150);
    // The second press comes 150 ms after the first, while the first flash is still counting. The
    // frame must still end uncoloured.
    vgrtest::touchPress(picker, QPoint(700, 450));
    waitUntilRest();
    QCOMPARE(panel()->property("frameColored"), QVariant(false));
    QCOMPARE(picker->getFlashCount(), 0);
}

void TstColorThemeScreen::pressOnPanelIsSwallowed()
{
    vgrtest::FrameRecorder recorder(panel());
    vgrtest::touchPress(panel(), QPoint(380, 200));
    vgrtest::touchRelease(panel(), QPoint(380, 200));
    QTest::qWait(150);
    QVERIFY(recorder.values.isEmpty());
    QCOMPARE(picker->getFlashCount(), 0);
}

void TstColorThemeScreen::buttonsHide_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("row");
    QTest::newRow("ok, nothing chosen") << "ok_btn" << -1;
    QTest::newRow("ok, Red chosen") << "ok_btn" << 3;
    QTest::newRow("cancel") << "cancel_btn_2" << 1;
}

void TstColorThemeScreen::buttonsHide()
{
    QFETCH(QString, button);
    QFETCH(int, row);
    // A row of -1 clears the selection. Showing the picker again must keep the row chosen before
    // the click, so hiding does not reset the list.
    list()->setCurrentRow(row);
    vgrtest::touchClick(picker->findChild<QPushButton *>(button));
    QVERIFY(picker->isHidden());
    QVERIFY(picker->isEnabled());
    picker->show();
    QCOMPARE(list()->currentRow(), row);
}

void TstColorThemeScreen::rowsFollowTheScale_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("listHeight");
    // The 1024 x 600 values equal the design values times 600 / 480 = 1.25, rounded down: 55 →
    // 68.75 → 68 and 281 → 351.25 → 351. The last row checks that shrinking back restores them.
    QTest::newRow("design size") << QSize(800, 480) << 55 << 281;
    QTest::newRow("1024 x 600") << QSize(1024, 600) << 68 << 351;
    QTest::newRow("back to the design size") << QSize(800, 480) << 55 << 281;
}

// Each showing sizes the rows and caps the list; showing again never lets the
// cap drift.
void TstColorThemeScreen::rowsFollowTheScale()
{
    QFETCH(QSize, window);
    QFETCH(int, rowHeight);
    QFETCH(int, listHeight);
    screen->resize(window);
    // The layout reaches its new size only after the resize is processed, so this polls before the
    // picker is shown.
    QTRY_COMPARE(screen->findChild<CustomLayout *>()->size(), window);
    for (int showing = 0; showing < 3; ++showing) {
        picker->hide();
        picker->show();
        for (int row = 0; row < list()->count(); ++row)
            QCOMPARE(list()->item(row)->sizeHint().height(), rowHeight);
        QCOMPARE(list()->maximumHeight(), listHeight);
        QCOMPARE(list()->height(), listHeight);
    }
}

void TstColorThemeScreen::screenshot()
{
    // Row 2 (Yellow) is selected so the screenshot shows a highlighted entry. An empty return
    // means the save failed.
    list()->setCurrentRow(2);
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("colorthemescreen")).isEmpty());
}

VGR_TEST_MAIN(TstColorThemeScreen)
#include "tst_colorthemescreen.moc"
