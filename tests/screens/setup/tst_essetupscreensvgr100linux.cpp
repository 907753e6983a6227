// test-constants: PRODUCT=VGR100 PLATFORM=LINUX
#include "screens/basescreen.h"
#include "screens/setup/essetupscreens.h"
#include "widgets/informationwidget.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QPushButton>
#include <QTableWidget>

// The single-channel product on Linux: the Windows screen page keeps its
// unbound buttons and an empty panel; the junction-box buttons stay unbound
// as on Windows.
class TstEsSetupScreensVgr100Linux : public QObject
{
    Q_OBJECT

private slots:
    void windowsScreenPageStaysUnbound();
};

void TstEsSetupScreensVgr100Linux::windowsScreenPageStaysUnbound()
{
    // The scoped pointer deletes the main window when the test returns, including when a check
    // fails early.
    QScopedPointer<BaseScreen> screen(vgrtest::showMainWindow());
    QVERIFY(screen);
    auto *pages = screen->findChild<EsSetupScreens *>();
    QVERIFY(pages);
    // Returning a placeholder text for an absent button turns a missing widget into a failed
    // comparison that shows the placeholder, rather than a null dereference.
    const auto text = [pages](const char *name) {
        auto *button = pages->findChild<QPushButton *>(name);
        return button ? button->text() : QStringLiteral("<missing>");
    };
    QCOMPARE(text("WindowsLocalSfi_alternative_btn"), QStringLiteral("0.5 m"));
    QCOMPARE(text("WindowsPairedSfi_alternative_btn"), QStringLiteral("0 m"));
    // The display-setup button of the local channel is not created on this product.
    QVERIFY(!pages->findChild<QPushButton *>("ls_st_LocalSFI_DisplaySetup_btn"));
    QCOMPARE(pages->findChild<InformationWidget *>("info_widget_windowsscreen")
                 ->tableWidget()
                 ->rowCount(),
        0);
    // This junction-box button keeps the text it was given when nothing is bound to it.
    QCOMPARE(text("Unused_btn_jb_setup_2"), QStringLiteral("NAVD"));
    // The print-channel button exists but is kept hidden.
    QVERIFY(pages->findChild<QPushButton *>("es_st_PrintChannel_CX40Setup_btn")->isHidden());
}

VGR_TEST_MAIN(TstEsSetupScreensVgr100Linux)
#include "tst_essetupscreensvgr100linux.moc"
