// test-constants: PRODUCT=VGR100
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/runtimescreens.h"
#include "screens/runtimewidget.h"
#include "screens/setup/esruntimesetupscreen.h"
#include "widgets/themecolorsingleton.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Looks a page setup up by its letter, as in pageSetup("B").
ESRuntimeScreenSetup *pageSetup(const char *letter)
{
    return ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup(QLatin1String(letter));
}

} // namespace

// The runtime setup page of the single-channel product: page A only, with
// its Show Page row out of view, no page buttons, the colour bar lower, and
// no following of the approved primary channel.
class TstESRuntimeSetupScreenVgr100 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void layout_data();
    void layout();
    void pageAOnlyWithoutShowPageRow();
    void approvedPrimaryIsNotFollowed();
    void previewOfPageAWhateverThePageInView();

private:
    // The type defaults to QWidget; callers name a type, as in child<QLabel>, when they need its
    // members.
    template <typename T = QWidget> T *child(const char *name) const
    {
        return page->findChild<T *>(name);
    }

    BaseScreen *screen = nullptr;
    ESRuntimeSetupScreen *page = nullptr;
};

void TstESRuntimeSetupScreenVgr100::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    page = screen->findChild<ESRuntimeSetupScreen *>("es_runtime_setup");
    QVERIFY(page);
    // As at start-up: every listener takes the initial values.
    ESDataInfoClass::instance()->getSetupDataInfo()->updateAllPropertyInfos();
    ESDataInfoClass::instance()->getLocalSetupDataInfo()->updateAllPropertyInfos();
    ESDataClass::instance()->getSetup()->emitAllPropertySignals();
    ESDataClass::instance()->getLocalSetup()->emitAllPropertySignals();
    // Fixes the colour theme for the screenshot taken later.
    ThemeColorSingleton::instance()->setColorTheme(Bright_Green);
}

void TstESRuntimeSetupScreenVgr100::cleanupTestCase()
{
    delete screen;
}

void TstESRuntimeSetupScreenVgr100::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designGeometry");
    // Each y is the form position plus 30; for example, the bar sits at 365 + 30 = 395 and the
    // strength label at 340 + 30 = 370.
    QTest::newRow("bar") << "echogram_color_bar" << QRect(70, 365 + 30, 361, 20);
    QTest::newRow("weak") << "label_weak" << QRect(9, 362 + 30, 61, 24);
    QTest::newRow("strength") << "label_strength" << QRect(190, 340 + 30, 140, 24);
    QTest::newRow("strong") << "label_strong" << QRect(440, 362 + 30, 70, 24);
}

// As built, before the main window scales anything.
void TstESRuntimeSetupScreenVgr100::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, designGeometry);
    ESRuntimeSetupScreen fresh;
    QCOMPARE(fresh.findChild<QWidget *>(name)->geometry(), designGeometry);
    // The three page buttons are hidden at construction.
    for (const char *button : { "page_a_btn", "page_b_btn", "page_c_btn" })
        QVERIFY(fresh.findChild<QWidget *>(button)->isHidden());
    auto *contents = fresh.findChild<QWidget *>("scrollAreaWidgetContents_A");
    // The contents are 271 by 1022, with a matching base size, and group box A sits at y -64, so
    // its top 64 pixels lie above the contents.
    QCOMPARE(contents->size(), QSize(271, 1022));
    QCOMPARE(contents->baseSize(), QSize(271, 1022));
    QCOMPARE(fresh.findChild<QWidget *>("grpBox_RuntimeScreenSetupA")->pos(), QPoint(0, -64));
    QVERIFY(!fresh.findChild<QWidget *>("ls_st_BottomBar1_RuntimeScreenSetupA_btn")->isEnabled());
    // The page buttons lead nowhere.
    fresh.findChild<QPushButton *>("page_b_btn")->click();
    QCOMPARE(fresh.findChild<QStackedWidget *>("stacked_es_rt_setup")->currentIndex(), 0);
}

void TstESRuntimeSetupScreenVgr100::pageAOnlyWithoutShowPageRow()
{
    QVERIFY(vgrtest::openSetupPage(screen, QStringLiteral("es_runtime_setup_btn")));
    QVERIFY(page->isVisible());
    QCOMPARE(child<QStackedWidget>("stacked_es_rt_setup")->currentIndex(), 0);
    // The hidden page buttons are also not visible once the page is shown.
    for (const char *button : { "page_a_btn", "page_b_btn", "page_c_btn" })
        QVERIFY(!child(button)->isVisible());
    // The list begins with "Show Marks"; "Show Page" lies above its top.
    QWidget *contents = child("scrollAreaWidgetContents_A");
    auto *showPage = child<QLabel>("label_A_0");
    auto *showMarks = child<QLabel>("label_A_1");
    // The last pixel row of the Show Page label maps above the contents' top, so the whole row is
    // out of view.
    QVERIFY(showPage->mapTo(contents, QPoint(0, showPage->height() - 1)).y() < 0);
    QCOMPARE(showMarks->mapTo(contents, QPoint()).y(), 0);
    // The contents are shorter than the group box by exactly the height of the Show Page label.
    QCOMPARE(
        contents->height(), child("grpBox_RuntimeScreenSetupA")->height() - showPage->height());
    QVERIFY(
        !vgrtest::saveScreenshot(screen, QStringLiteral("esruntimesetupscreen_vgr100")).isEmpty());
    // Returns to the runtime screens so that later tests start from there.
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
}

void TstESRuntimeSetupScreenVgr100::approvedPrimaryIsNotFollowed()
{
    EsTransducerSetup *transducer = ESDataClass::instance()
                                        ->getSetup()
                                        ->SetupSetup()
                                        ->TransducerSelectSetup()
                                        ->TransducerSetup1();
    // A at 0 and B at 1 is the state in which the two-channel product would force a page when the
    // approved primary changes.
    pageSetup("A")->setShowPage(0);
    pageSetup("B")->setShowPage(1);
    // Approved primary goes 1, 0, 1; after each change, B keeps 1 and both Show Page buttons stay
    // enabled.
    for (int value : { 1, 0, 1 }) {
        transducer->setApprovedPrimary(value);
        QCOMPARE(pageSetup("B")->ShowPage(), 1);
        QVERIFY(child("ls_st_ShowPage_RuntimeScreenSetupA_btn")->isEnabled());
        QVERIFY(child("ls_st_ShowPage_RuntimeScreenSetupB_btn")->isEnabled());
    }
    // Puts B back to 0 for the tests that follow.
    pageSetup("B")->setShowPage(0);
}

// The runtime screens of this product may show page B; the list is page A's.
void TstESRuntimeSetupScreenVgr100::previewOfPageAWhateverThePageInView()
{
    RuntimeScreens *runtime = screen->getRuntimeScreens();
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    // Page B is in view on the runtime screens before the page opens.
    runtime->getPagesStack()->setCurrentIndex(1);
    QVERIFY(vgrtest::openSetupPage(screen, QStringLiteral("es_runtime_setup_btn")));
    // The list still shows page A, index 0, while the runtime screens are lent to the holder and
    // scaled 0.75 down.
    QCOMPARE(child<QStackedWidget>("stacked_es_rt_setup")->currentIndex(), 0);
    QCOMPARE(runtime->parentWidget(), child("es_rt_holder"));
    QCOMPARE(getRuntimePreviewScaleY(), 0.75);
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    auto *mainStack = screen->findChild<QStackedWidget *>("stacked_basescreen");
    // After the direct return, the runtime screens are back as the last widget of the main stack,
    // unscaled.
    QCOMPARE(mainStack->indexOf(runtime), mainStack->count() - 1);
    QCOMPARE(getRuntimePreviewScaleY(), 1.0);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
VGR_TEST_MAIN(TstESRuntimeSetupScreenVgr100)
#include "tst_esruntimesetupscreenvgr100.moc"
