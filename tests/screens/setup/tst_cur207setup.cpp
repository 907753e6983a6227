/*
 * Tests the display setup page CuR207Setup inside the real main window. initTestCase finds it once
 * by object name. init opens it before every case through vgrtest::openSetupPage and requires its
 * stack to be on the navigation page, index 0. Most checks go through
 * ESDataInfoClass::getSetupPropertyInfo, which maps a prefix, property and settings-object name to
 * the button bound to that setting. The cases cover those bindings, the desktop's disabled
 * buttons, the information tables, Back on inner pages, the echogram colour rows, the dimming
 * label and the alternative alarm SFI button. Cases run in declaration order, and
 * formCaptionsBeforeAnySignal relies on running first.
 */
#include "datamodel/cu_r207_setup.h"
#include "datamodel/esalertsetup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/esothersettings.h"
#include "datamodel/essetup.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "screens/basescreen.h"
#include "screens/setup/cur207setup.h"
#include "screens/setup/dimmingsetupscreen.h"
#include "screens/setupscreens.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/informationwidget.h"
#include "widgets/keyboard/passwordwidget.h"

#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>

// The display setup page inside the real main window, built for the default
// product and platform (a desktop VGR200): the product's button names, the
// desktop's disabled buttons, the information tables, the inner pages with
// the Back button, the echogram colour rows of the presets, the dimming
// value label and the second alarm SFI button.
class TstCuR207Setup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void formCaptionsBeforeAnySignal();
    void buttonsTakeDisplaySettings_data();
    void buttonsTakeDisplaySettings();
    void networkAndJunctionBoxSettingsHaveOneButtonEach();
    void desktopKeepsCalibrationAndLoopTestOff();
    void informationTables_data();
    void informationTables();
    void innerPagesTakeOverBack_data();
    void innerPagesTakeOverBack();
    void echoColourRowFollowsPreset_data();
    void echoColourRowFollowsPreset();
    void dimmingValueLabel_data();
    void dimmingValueLabel();
    void alarmSfiButton();
    void screenshots();

private:
    // Searches only below the page. A missing name trips Q_ASSERT_X in debug builds; where
    // assertions are compiled out, the caller gets null.
    template <typename T = QWidget> T *child(const char *name) const
    {
        auto *found = page->findChild<T *>(QLatin1String(name));
        Q_ASSERT_X(found, "child", name);
        return found;
    }
    void openDisplaySetup();
    void openInnerPage(const char *button);
    QStringList informationNames(const char *panel) const;

    BaseScreen *screen = nullptr;
    SetupScreens *setup = nullptr;
    CuR207Setup *page = nullptr;
};

void TstCuR207Setup::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    setup = screen->findChild<SetupScreens *>();
    page = screen->findChild<CuR207Setup *>(QStringLiteral("cur207_setup_screens"));
    QVERIFY(page);
}

void TstCuR207Setup::cleanupTestCase()
{
    delete screen;
}

void TstCuR207Setup::init()
{
    openDisplaySetup();
}

void TstCuR207Setup::openDisplaySetup()
{
    QVERIFY(vgrtest::openSetupPage(screen, QStringLiteral("cur207_setup_screens_btn")));
    QVERIFY(page->isVisible());
    QCOMPARE(page->getStackedWidget()->currentIndex(), 0);
}

void TstCuR207Setup::openInnerPage(const char *button)
{
    QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
}

QStringList TstCuR207Setup::informationNames(const char *panel) const
{
    QStringList names;
    const QTableWidget *table = child<InformationWidget>(panel)->tableWidget();
    for (int row = 0; row < table->rowCount(); ++row)
        names.append(table->item(row, 0) ? table->item(row, 0)->text().trimmed() : QString());
    return names;
}

// Runs first: nothing has shown the dimming page yet.
void TstCuR207Setup::formCaptionsBeforeAnySignal()
{
    // The texts come straight from the form: no "(Default)" or "(Adjusted)" suffix yet, and
    // "Start" rather than an SFI.
    QCOMPARE(child<QLabel>("lbl_current_dimming_value")->text(),
        QStringLiteral("Current Dimming \nValue"));
    QCOMPARE(child<QPushButton>("AlarmSFI_alternative_btn")->text(), QStringLiteral("Start"));
}

void TstCuR207Setup::buttonsTakeDisplaySettings_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("settings");
    // Every row is looked up with the "ls" prefix. The last row is a button on the hidden page C,
    // which must still be bound.
    QTest::newRow("IP") << "ls_st_IP_DisplaySetup_btn"
                        << "IP"
                        << "DisplaySetup";
    QTest::newRow("local SFI") << "ls_st_LocalSFI_DisplaySetup_btn"
                               << "LocalSFI"
                               << "DisplaySetup";
    QTest::newRow("paired SFI on the system name row") << "ls_st_PairedSFI_DisplaySetup_btn"
                                                       << "PairedSFI"
                                                       << "DisplaySetup";
    QTest::newRow("group") << "ls_st_Group_DisplaySetup_btn"
                           << "Group"
                           << "DisplaySetup";
    QTest::newRow("NMEA loop test") << "ls_st_NMEALoopTest_OtherLocalSettings_btn"
                                    << "NMEALoopTest"
                                    << "OtherLocalSettings";
    QTest::newRow("a hidden page-C colour button")
        << "ls_st_EchogramColorPageC_NightDimmingSetup_btn"
        << "EchogramColorPageC"
        << "NightDimmingSetup";
}

void TstCuR207Setup::buttonsTakeDisplaySettings()
{
    QFETCH(QString, button);
    QFETCH(QString, property);
    QFETCH(QString, settings);
    auto *found = page->findChild<QPushButton *>(button);
    QVERIFY(found);
    SetupPropertyInfo *info = ESDataInfoClass::instance()->getSetupPropertyInfo(
        QStringLiteral("ls"), property, settings);
    QVERIFY(info);
    QCOMPARE(info->button(), found);
    // The paired SFI button sits on the row whose label reads "Paired SFI".
    QCOMPARE(child<QLabel>("label_SystemName")->text(), QStringLiteral("Paired SFI"));
    // None of the junction box page's button names may exist below this page, so those settings
    // are bound to the other page's buttons.
    for (const char *formName : { "es_st_IP_CX40Setup_btn_s2", "es_st_LocalSFI_CX40Setup_btn_s2",
             "es_st_SystemName_CX40Setup_btn_s2", "es_st_Group_CX40Setup_btn_2",
             "es_st_NMEALoopTest_OtherSettings_btn" })
        QVERIFY2(!page->findChild<QWidget *>(QLatin1String(formName)), formName);
}

// The junction box keeps its own page: every button there and on the
// network page carries the binding of its setting, none takes another's.
void TstCuR207Setup::networkAndJunctionBoxSettingsHaveOneButtonEach()
{
    // The junction box group lives on another page, so it is searched from the main window.
    // Together with the network group it holds eight buttons.
    QList<QPushButton *> buttons = child("grpBox_cu_other_setup")->findChildren<QPushButton *>();
    auto *junctionBox = screen->findChild<QWidget *>(QStringLiteral("grpBox_es_cx40_setup"));
    QVERIFY(junctionBox);
    buttons += junctionBox->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 8);
    QSet<SetupPropertyInfo *> settings;
    for (QPushButton *button : qAsConst(buttons)) {
        // A name such as "es_st_IP_CX40Setup_btn_s2" splits into "es", "st", "IP", "CX40Setup" and
        // more; parts 0, 2 and 3 form the lookup key. value() returns an empty string past the
        // end, so a short name fails the lookup instead of crashing.
        const QStringList parts = button->objectName().split(QLatin1Char('_'));
        SetupPropertyInfo *info = ESDataInfoClass::instance()->getSetupPropertyInfo(
            parts.value(0), parts.value(2), parts.value(3));
        QVERIFY2(info, qPrintable(button->objectName()));
        QVERIFY2(info->button() == button, qPrintable(button->objectName()));
        settings.insert(info);
    }
    // Equal sizes mean no two buttons share one setting.
    QCOMPARE(settings.size(), buttons.size());
}

void TstCuR207Setup::desktopKeepsCalibrationAndLoopTestOff()
{
    auto *calibrate = child<QPushButton>("ls_st_CalibrateTouchScreen_DisplaySetup_btn");
    auto *loopTest = child<QPushButton>("ls_st_NMEALoopTest_OtherLocalSettings_btn");
    openInnerPage("cu_setup_setup_btn");
    QVERIFY(!calibrate->isEnabled());
    QVERIFY(!loopTest->isEnabled());

    ESOtherLocalSettings *local = ESDataClass::instance()->getLocalSetup()->OtherLocalSettings();
    // Turning the loop test on and off must leave its button disabled.
    local->setNMEALoopTest(1);
    local->setNMEALoopTest(0);
    QVERIFY(!loopTest->isEnabled());
    CU_R207_Setup *display = ESDataClass::instance()->getLocalSetup()->DisplaySetup();
    // Asking for calibration on the desktop opens no dialog and leaves the main window shown. The
    // value is set back to 0 so later cases start from off.
    display->setCalibrateTouchScreen(1);
    QVERIFY(!screen->getCustomDialog()->isVisible());
    QVERIFY(screen->isVisible());
    display->setCalibrateTouchScreen(0);
}

void TstCuR207Setup::informationTables_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("network") << "info_widget_network"
                             << QStringList { "IP Address", "Local SFI", "Paired SFI", "Group" };
    QTest::newRow("display") << "info_widget_display"
                             << QStringList { "Serial Number", "MAC Address", "NMEA Port 1",
                                    "NMEA Port 2", "NMEA Port 3", "Software Version" };
}

void TstCuR207Setup::informationTables()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, names);
    QCOMPARE(informationNames(qPrintable(panel)), names);
}

void TstCuR207Setup::innerPagesTakeOverBack_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("index");
    // Each navigation button opens its own index in the page's stack.
    QTest::newRow("screen") << "cu_setup_setup_btn" << 1;
    QTest::newRow("remote dimming") << "cu_remotedimming_setup_btn" << 2;
    QTest::newRow("network") << "cu_network_setup_btn" << 3;
}

void TstCuR207Setup::innerPagesTakeOverBack()
{
    QFETCH(QString, button);
    QFETCH(int, index);
    QWidget *configButton = screen->findChild<QWidget *>(QStringLiteral("config_button"));
    auto *systems = setup->getSystemsStackedWidget();
    // Back on an inner page must leave the setup screen's own stack at this index.
    const int displayPage = systems->currentIndex();

    openInnerPage(qPrintable(button));
    QCOMPARE(page->getStackedWidget()->currentIndex(), index);
    // Back leaves the inner page only.
    QTest::mouseClick(configButton, Qt::LeftButton);
    QCOMPARE(page->getStackedWidget()->currentIndex(), 0);
    QCOMPARE(systems->currentIndex(), displayPage);
    QVERIFY(page->isVisible());
    // From the navigation page Back is the main window's own again.
    QTest::mouseClick(configButton, Qt::LeftButton);
    QVERIFY(!page->isVisible());

    // Straight to the runtime screen from an inner page: the page is back
    // on its navigation page and Back is no longer taken.
    openDisplaySetup();
    openInnerPage(qPrintable(button));
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    QCOMPARE(page->getStackedWidget()->currentIndex(), 0);
    // Created after the jump to the runtime screen, so only the following click can be counted.
    QSignalSpy backs(screen, &BaseScreen::configButtonClicked);
    QTest::mouseClick(configButton, Qt::LeftButton);
    QCOMPARE(backs.count(), 0);
}

void TstCuR207Setup::echoColourRowFollowsPreset_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("label");
    // The shown row follows the second preset: D gives page_Day, K page_Twilight, N page_Night and
    // O page_Off. The last three rows send a value that matches none of these, such as a
    // lower-case "d", and the page set by the first preset stays. Only the Day page's label lacks
    // "Page A".
    QTest::newRow("day") << "O"
                         << "D"
                         << "page_Day"
                         << "Echogram Color";
    QTest::newRow("twilight") << "D"
                              << "K"
                              << "page_Twilight"
                              << "Page A \nEchogram Color";
    QTest::newRow("night") << "D"
                           << "N"
                           << "page_Night"
                           << "Page A \nEchogram Color";
    QTest::newRow("off") << "D"
                         << "O"
                         << "page_Off"
                         << "Page A \nEchogram Color";
    QTest::newRow("lower case") << "N"
                                << "d"
                                << "page_Night"
                                << "Page A \nEchogram Color";
    QTest::newRow("object name") << "K"
                                 << "DayDimmingSetup"
                                 << "page_Twilight"
                                 << "Page A \nEchogram Color";
    QTest::newRow("empty") << "O"
                           << ""
                           << "page_Off"
                           << "Page A \nEchogram Color";
}

void TstCuR207Setup::echoColourRowFollowsPreset()
{
    QFETCH(QString, first);
    QFETCH(QString, preset);
    QFETCH(QString, shown);
    QFETCH(QString, label);
    openInnerPage("cu_remotedimming_setup_btn");
    auto *dimming = child<DimmingSetupScreen>("dimming_setup_screen");
    auto *rows = child<QStackedWidget>("EchoColor_buttons_stacked_widget");
    // The signal is emitted directly, twice, so an unrecognised second value shows whether the
    // first page stays.
    emit dimming->currentTabChanged(first);
    emit dimming->currentTabChanged(preset);
    QCOMPARE(rows->currentWidget()->objectName(), shown);

    QStringList visible;
    for (QLabel *text : rows->currentWidget()->findChildren<QLabel *>()) {
        if (text->isVisible())
            visible.append(text->text());
    }
    QCOMPARE(visible, QStringList { label });
    // Pages B and C keep hidden buttons that stay bound.
    const QList<QPushButton *> buttons = rows->currentWidget()->findChildren<QPushButton *>();
    // Each colour row keeps three buttons, and only one of them is visible.
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(std::count_if(buttons.begin(), buttons.end(),
                 [](const QPushButton *button) { return button->isVisible(); }),
        1);
    // Five settings rows and one colour row are in view, no scroll bar.
    QCOMPARE(child("scrollareacontents_dimming_screen")->height(), 6 * 64);
    QVERIFY(!child<QScrollArea>("scrollarea_dimming_screen")->verticalScrollBar()->isVisible());
}

void TstCuR207Setup::dimmingValueLabel_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("text");
    // The Day preset's level 205 is 80 %.
    QTest::newRow("at the preset's level") << 80 << "Current Dimming \nValue (Default)";
    QTest::newRow("elsewhere") << 79 << "Current Dimming \nValue (Adjusted)";
}

void TstCuR207Setup::dimmingValueLabel()
{
    QFETCH(int, current);
    QFETCH(QString, text);
    RemoteDimmingSetup *dimming = ESDataClass::instance()->getLocalSetup()->DimmingSetup();
    // The preset is set first, so the label compares the current value with the Day level: 80
    // reads Default and 79 reads Adjusted.
    dimming->setDimmingPreset(QStringLiteral("D"));
    dimming->setCurrentBrightnessPercentage(current);
    openInnerPage("cu_remotedimming_setup_btn");
    QCOMPARE(child<QLabel>("lbl_current_dimming_value")->text(), text);
}

void TstCuR207Setup::alarmSfiButton()
{
    auto *alternative = child<QPushButton>("AlarmSFI_alternative_btn");
    SetupPropertyInfo *info = ESDataInfoClass::instance()->getSetupPropertyInfo(
        QStringLiteral("es"), QStringLiteral("AlarmSFI"), QStringLiteral("AlertSetup"));
    QVERIFY(info);
    QPushButton *alertPageButton = info->button();
    QVERIFY(alertPageButton);
    // The alternative is a second button. The setting stays bound to the alert page's button, and
    // the alternative's text follows the AlarmSFI value.
    QVERIFY(alertPageButton != alternative);

    ESAlertSetup *alerts = ESDataClass::instance()->getSetup()->AlertSetup();
    alerts->setAlarmSFI(QStringLiteral("VR0042"));
    QCOMPARE(alternative->text(), QStringLiteral("VR0042"));

    openInnerPage("cu_setup_setup_btn");
    QSignalSpy pressed(alertPageButton, &QPushButton::pressed);
    QSignalSpy clicked(alertPageButton, &QPushButton::clicked);
    // One click on the alternative must press and click the alert page's button exactly once each.
    QTest::mouseClick(alternative, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.count(), 1);
    // The protected setting asks for the password, as on the alert page.
    QTRY_VERIFY(screen->getPasswordWidget()->isVisible());
    // Hidden again so the password widget does not cover the window for later cases.
    screen->getPasswordWidget()->hide();
}

void TstCuR207Setup::screenshots()
{
    openInnerPage("cu_remotedimming_setup_btn");
    QVERIFY(
        !vgrtest::saveScreenshot(screen, QStringLiteral("cur207setup_remote_dimming")).isEmpty());
    // Each inner page is opened from the navigation page's buttons, so the page goes back there
    // between screenshots.
    QVERIFY(QMetaObject::invokeMethod(page, "navigateBackToNavigationPage"));
    openInnerPage("cu_network_setup_btn");
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("cur207setup_network")).isEmpty());
    QVERIFY(QMetaObject::invokeMethod(page, "navigateBackToNavigationPage"));
    openInnerPage("cu_setup_setup_btn");
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("cur207setup_screen")).isEmpty());
}

VGR_TEST_MAIN(TstCuR207Setup)
#include "tst_cur207setup.moc"
