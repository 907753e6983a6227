// test-constants: PRODUCT=VGR100 PLATFORM=WINDOWS
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "screens/basescreen.h"
#include "screens/setup/essetupscreens.h"
#include "widgets/informationwidget.h"

#include "setupbuttonnames.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

// The echo-sounder setup pages of the single-channel product on Windows:
// junction-box buttons left unbound, this display's SFIs on the Windows
// screen page, rows the product lacks hidden and the gap closed.
class TstEsSetupScreensVgr100 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void junctionBoxButtonsStayUnbound();
    void windowsScreenButtonsAreBound_data();
    void windowsScreenButtonsAreBound();
    void missingRowsAreHidden();
    void printChannelReturnsWithPagePrinter();

private:
    // Searches only below the setup pages, not the whole main window.
    QWidget *child(const char *name) const { return pages->findChild<QWidget *>(name); }

    BaseScreen *screen = nullptr;
    EsSetupScreens *pages = nullptr;
};

void TstEsSetupScreensVgr100::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    // Found by type, the first EsSetupScreens in the window.
    pages = screen->findChild<EsSetupScreens *>();
    QVERIFY(pages);
}

void TstEsSetupScreensVgr100::cleanupTestCase()
{
    delete screen;
}

void TstEsSetupScreensVgr100::junctionBoxButtonsStayUnbound()
{
    // The four placeholder buttons, named Unused_btn_jb_setup_0 to 3, with the texts each must
    // show.
    const QStringList texts = { "-/-", "-/-", "NAVD", "-/-" };
    for (int position = 0; position < texts.size(); ++position) {
        auto *button = pages->findChild<QPushButton *>(
            QStringLiteral("Unused_btn_jb_setup_%1").arg(position));
        QVERIFY(button);
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("grpBox_es_cx40_setup"));
        QCOMPARE(button->text(), texts.at(position));
    }
    ESDataInfoClass *registry = ESDataInfoClass::instance();
    for (const char *property : { "IP", "LocalSFI", "Group", "SystemName" }) {
        SetupPropertyInfo *info = registry->getSetupPropertyInfo(
            QStringLiteral("es"), QLatin1String(property), QStringLiteral("CX40Setup"));
        // Each of the four properties must either have no button or have one outside the junction
        // box group box.
        QVERIFY(!info->button()
            || info->button()->parentWidget()->objectName() != "grpBox_es_cx40_setup");
    }
    // Without the logging spaces of the two-channel product.
    QCOMPARE(
        pages->findChild<InformationWidget *>("info_widget_jb_setup")->tableWidget()->rowCount(),
        10);
}

void TstEsSetupScreensVgr100::windowsScreenButtonsAreBound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    // These properties use the "ls" prefix and the DisplaySetup object, not the es junction box.
    QTest::newRow("local") << "ls_st_LocalSFI_DisplaySetup_btn"
                           << "LocalSFI";
    QTest::newRow("paired") << "ls_st_PairedSFI_DisplaySetup_btn"
                            << "PairedSFI";
}

void TstEsSetupScreensVgr100::windowsScreenButtonsAreBound()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    auto *button = pages->findChild<QPushButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("page_es_windowsscreen_setup"));
    SetupPropertyInfo *info = ESDataInfoClass::instance()->getSetupPropertyInfo(
        QStringLiteral("ls"), property, QStringLiteral("DisplaySetup"));
    // The registry must hand out this very button, showing the property's text.
    QCOMPARE(info->button(), button);
    QCOMPARE(button->text(), info->text());
    // The default product's alternative SFI button must not exist here.
    QVERIFY(!child("WindowsLocalSfi_alternative_btn"));

    QTableWidget *panel
        = pages->findChild<InformationWidget *>("info_widget_windowsscreen")->tableWidget();
    QCOMPARE(panel->rowCount(), 2);
    // The Local row comes first and the Paired row second.
    QCOMPARE(panel->item(name.contains("Local") ? 0 : 1, 0)->text(), info->displayedName());
}

void TstEsSetupScreensVgr100::missingRowsAreHidden()
{
    // Print Channel and the two AC power identifiers are hidden in this product.
    for (const char *name :
        { "es_st_PrintChannel_CX40Setup_btn", "es_st_AlertPowerFailureAcID_AlertSetup_btn_5",
            "es_st_AlertPowerReductionAcID_AlertSetup_btn_5" })
        QVERIFY2(child(name)->isHidden(), name);
    QStringList hiddenLabels;
    for (const char *rows : { "grpBox_es_alert_setup", "page_es_print_setup" }) {
        // Direct children only, so labels nested deeper are not counted. The list is sorted
        // afterwards to make the comparison independent of child order.
        for (const QLabel *label :
            child(rows)->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->isHidden())
                hiddenLabels.append(label->text());
        }
    }
    hiddenLabels.sort();
    QCOMPARE(
        hiddenLabels, (QStringList { "Power Failure AC", "Power Reduction\nAC", "Print Channel" }));

    QWidget *clock = child("es_st_AlertUnsynchronizedClockID_AlertSetup_btn_4");
    // With the hidden rows removed, the clock row sits at 933 instead of the default product's
    // 1061, with its button 11 below the label.
    QCOMPARE(clock->pos(), QPoint(165, 933 + 11));
    QLabel *clockLabel = nullptr;
    for (QLabel *label : pages->findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("Unsynchronized\nClock"))
            clockLabel = label;
    }
    QVERIFY(clockLabel);
    QCOMPARE(clockLabel->pos(), QPoint(0, 933));
    // The scroll content shrinks to the group box, which must end up shorter than 1125.
    QCOMPARE(
        child("scrollAreaWidgetContents_8")->height(), child("grpBox_es_alert_setup")->height());
    QVERIFY(child("grpBox_es_alert_setup")->height() < 1125);
    QVERIFY(!vgrtest::saveScreenshot(
        child("scrollAreaWidgetContents_8"), QStringLiteral("es_alert_rows_vgr100"))
                 .isEmpty());
}

void TstEsSetupScreensVgr100::printChannelReturnsWithPagePrinter()
{
    ESCX40Setup *box = ESDataClass::instance()->getSetup()->CX40Setup();
    // A page printer, since 5 is the line printer. This runs last, so the printer is left at 2.
    box->setPrinter(2);
    QVERIFY(!child("es_st_PrintChannel_CX40Setup_btn")->isHidden());
    QVERIFY(child("es_st_PrintDepth_CX40Setup_btn")->isHidden());
}

VGR_TEST_MAIN(TstEsSetupScreensVgr100)
#include "tst_essetupscreensvgr100.moc"
