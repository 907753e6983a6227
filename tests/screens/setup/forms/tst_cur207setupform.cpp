/*
 * Builds the uic-generated CuR207 setup form once onto a SlotRoot and checks it through
 * data-driven rows: the class, owner, geometry, text and font size of named widgets, and the shade
 * and indent of row labels. A last test checks page order, initial pages, the navigation group,
 * disabled buttons, scroll policies, setup button bindings and the by-name slot. Every test
 * function shares the one form. None may switch pages or click before finalState, which expects
 * index 0, page_Day and exactly one counted click.
 */
#include "screens/setup/forms/ui_cur207setup.h"

#include "screens/setup/dimmingsetupscreen.h"

#include "setupbuttonnames.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

// A page with the slot that the form connects by name.
class SlotRoot : public QWidget
{
    Q_OBJECT

public:
    // Counts calls to the slot; finalState expects 1 after its single click, so no earlier test
    // may click the button.
    int alarmSfiClicks = 0;

public slots:
    // The name must match AlarmSFI_alternative_btn and its clicked signal exactly, or the by-name
    // connection is not made and finalState fails.
    void on_AlarmSFI_alternative_btn_clicked() { ++alarmSfiClicks; }
};

} // namespace

// The display setup form on a plain root: its widget tree, rows, final
// state and the slot it connects by name.
class TstCuR207SetupForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void widgets_data();
    void widgets();
    void rowShades_data();
    void rowShades();
    void finalState();

private:
    // Owns every widget of the form once setupUi has parented them to it.
    SlotRoot *root = nullptr;
    // Holds the widget pointers that setupUi fills in; they stay valid only while root lives.
    Ui_CuR207Setup form;
};

void TstCuR207SetupForm::initTestCase()
{
    // Built once for the whole run rather than once per row, so every row reads the same widgets.
    root = new SlotRoot;
    form.setupUi(root);
}

void TstCuR207SetupForm::cleanupTestCase()
{
    // Deleting the root also deletes the form's widgets through Qt parenting.
    delete root;
}

void TstCuR207SetupForm::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    // Rows that give no text or font size pass an empty string and 0.
    const auto row = [](const char *name, const char *className, const char *owner,
                         const QRect &geometry, const char *text = "", int pointSize = 0) {
        // Columns follow the addColumn order above; the row is named after the widget, so a
        // failure names it.
        QTest::newRow(name) << name << className << owner << geometry << text << pointSize;
    };
    row("stackedWidget", "QStackedWidget", "CuR207Setup", QRect(0, 0, 800, 447));
    row("cu_setup_setup_btn", "QPushButton", "page_navigate", QRect(420, 0, 380, 88),
        "SCREEN SETUP", 22);
    row("cu_remotedimming_setup_btn", "QPushButton", "page_navigate", QRect(420, 88, 380, 88),
        "REMOTE DIMMING SETUP", 22);
    row("cu_network_setup_btn", "QPushButton", "page_navigate", QRect(420, 176, 380, 88),
        "NETWORK SETUP", 22);
    row("info_widget_display", "InformationWidget", "page_cu_setup_setup", QRect(10, 10, 481, 371));
    row("scrollArea_3", "QScrollArea", "page_cu_setup_setup", QRect(510, 0, 291, 448));
    row("grpBox_es_runtime_setup_5", "QGroupBox", "scrollAreaWidgetContents_4",
        QRect(0, 0, 291, 448));
    row("label_69", "QLabel", "grpBox_es_runtime_setup_5", QRect(0, 0, 291, 64), "Language*", 14);
    row("es_st_NMEALoopTest_OtherSettings_btn", "QPushButton", "grpBox_es_runtime_setup_5",
        QRect(165, 202, 100, 40), "-", 11);
    row("AlarmSFI_alternative_btn", "QPushButton", "grpBox_es_runtime_setup_5",
        QRect(165, 330, 100, 40), "Start", 11);
    row("label_70", "QLabel", "grpBox_es_runtime_setup_5", QRect(0, 384, 291, 64),
        "Calibrate \nTouch Screen", 14);
    row("dimming_setup_screen", "DimmingSetupScreen", "holder_widget", QRect(0, 0, 800, 447));
    row("scrollarea_dimming_screen", "QScrollArea", "page_cu_remotedimming_setup",
        QRect(510, 0, 291, 448));
    row("label_79", "QLabel", "grpBox_es_page", QRect(0, 64, 291, 64), "Ignore % Value \nin DDC",
        14);
    row("lbl_current_dimming_value", "QLabel", "grpBox_es_page", QRect(0, 256, 291, 64),
        "Current Dimming \nValue", 14);
    row("EchoColor_buttons_stacked_widget", "QStackedWidget", "grpBox_es_page",
        QRect(0, 320, 291, 192));
    row("Label_Page_C_EchogramColor_Twilight", "QLabel", "page_Twilight", QRect(0, 128, 291, 64),
        "Page C \nEchogram Color", 14);
    row("ls_st_EchogramColorPageB_OffDimmingSetup_btn", "QPushButton", "page_Off",
        QRect(165, 74, 100, 40), "-", 11);
    row("info_widget_network", "InformationWidget", "page_cu_network_setup",
        QRect(10, 10, 481, 371));
    row("grpBox_cu_other_setup", "QGroupBox", "page_cu_network_setup", QRect(509, 0, 291, 255));
    row("label_26", "QLabel", "grpBox_cu_other_setup", QRect(0, 65, 291, 64), "Local SFI", 14);
    row("label_SystemName", "QLabel", "grpBox_cu_other_setup", QRect(0, 129, 291, 64),
        "System Name", 14);
    row("es_st_SystemName_CX40Setup_btn_s2", "QPushButton", "grpBox_cu_other_setup",
        QRect(165, 139, 100, 40), "-", 11);
    row("label_27", "QLabel", "grpBox_cu_other_setup", QRect(0, 192, 291, 64), "Group", 14);
    row("es_st_Group_CX40Setup_btn_2", "QPushButton", "grpBox_cu_other_setup",
        QRect(165, 203, 100, 40), "-", 11);
}

void TstCuR207SetupForm::widgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, owner);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    // findChild searches recursively below root and gives null for an unknown name; the helper
    // returns a description of what differs, and an empty result means the widget matches.
    const QString mismatch = vgrtest::formWidgetMismatch(
        root->findChild<QWidget *>(name), className, owner, geometry, text, pointSize);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TstCuR207SetupForm::rowShades_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("shade");
    // Label shades alternate between 206 and 149; each row checks one label.
    QTest::newRow("screen, first") << "label_69" << 206;
    QTest::newRow("screen, alarm SFI") << "label_68" << 149;
    QTest::newRow("dimming, first") << "label_76" << 149;
    QTest::newRow("dimming, current value") << "lbl_current_dimming_value" << 149;
    QTest::newRow("echo colour, page A") << "Label_Page_A_EchogramColor_Night" << 206;
    QTest::newRow("echo colour, page B") << "Label_Page_B_EchogramColor_Night" << 149;
    QTest::newRow("network, first") << "label_25" << 206;
    QTest::newRow("network, group") << "label_27" << 149;
}

void TstCuR207SetupForm::rowShades()
{
    QFETCH(QString, label);
    QFETCH(int, shade);
    auto *found = root->findChild<QLabel *>(label);
    QVERIFY(found);
    // The shade fills red, green and blue, e.g. 149 gives background-color:rgb(149, 149, 149);,
    // compared as exact text, so spacing matters.
    QCOMPARE(found->styleSheet(), QStringLiteral("background-color:rgb(%1, %1, %1);").arg(shade));
    // Every checked label also needs indent 5.
    QCOMPARE(found->indent(), 5);
}

void TstCuR207SetupForm::finalState()
{
    // Index 0 is page_navigate in the page order checked next.
    QCOMPARE(form.stackedWidget->currentIndex(), 0);
    QStringList pages;
    for (int index = 0; index < form.stackedWidget->count(); ++index)
        pages.append(form.stackedWidget->widget(index)->objectName());
    QCOMPARE(pages,
        QStringList({ "page_navigate", "page_cu_setup_setup", "page_cu_remotedimming_setup",
            "page_cu_network_setup" }));
    QStringList presets;
    for (int index = 0; index < form.EchoColor_buttons_stacked_widget->count(); ++index)
        presets.append(form.EchoColor_buttons_stacked_widget->widget(index)->objectName());
    QCOMPARE(presets, QStringList({ "page_Day", "page_Twilight", "page_Night", "page_Off" }));
    // The colour preset stack starts on page_Day.
    QCOMPARE(form.EchoColor_buttons_stacked_widget->currentWidget(), form.page_Day);
    // navigation_btn_group must hold exactly three buttons.
    QCOMPARE(form.navigation_btn_group->buttons().size(), 3);
    // Each of these three buttons must be disabled.
    for (QPushButton *shownOnly : { form.ls_st_DimmingPresetEnum_DimmingSetup_btn,
             form.ls_st_ColorPaletteEnum_DimmingSetup_btn,
             form.ls_st_CurrentBrightnessPercentage_DimmingSetup_btn })
        QVERIFY(!shownOnly->isEnabled());
    // The dimming list shows a vertical bar as needed, while scrollArea_3 never shows one.
    QCOMPARE(form.scrollarea_dimming_screen->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(form.scrollArea_3->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Every settings button of the form names a setting that exists.
    QCOMPARE(vgrtest::unboundSetupButtons(root), QStringList());
    // click() emits clicked synchronously, so the by-name connection must raise the count to 1 at
    // once.
    form.AlarmSFI_alternative_btn->click();
    QCOMPARE(root->alarmSfiClicks, 1);
}

VGR_TEST_MAIN(TstCuR207SetupForm)
#include "tst_cur207setupform.moc"
