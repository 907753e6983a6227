/*
 * Builds the diagnostics setup form on a bare QWidget root and checks its structure with Qt Test:
 * object names, geometry, texts, fonts, style sheets, child order, button-group membership, scroll
 * areas and drawn pixel colours. Each test constructs its own FormRoot, so no widget state carries
 * from one test to the next. Each data-driven test has a _data function that declares columns and
 * adds rows, and a body that fetches the same columns by name and type. FormRoot's two slots count
 * the clicks that reach them by name, and the child helper stops the whole run when a named widget
 * cannot be found. The last test shows each page in turn and saves screenshots through the vgrtest
 * helpers.
 */
#include "screens/diagnostics/calibration/testresultswidget.h"
#include "screens/diagnostics/ui_esdiagnosticssetupscreen.h"
#include "widgets/informationwidget.h"

#include "setupbuttonnames.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// The page class of the form comes later; this root stands in for it with
// the two slots the form connects by name.
class FormRoot : public QWidget
{
    Q_OBJECT

public:
    // setupUi fills every pointer in ui and creates all form widgets as descendants of this root,
    // so they are destroyed with it. It runs in the constructor so that ui is complete before any
    // test reads it.
    FormRoot() { ui.setupUi(this); }

    // Holds pointers only; the widgets themselves belong to the root's Qt parent tree.
    Ui_ESDiagnosticsSetupScreen ui;
    // Starts at zero for each new root. scopeButtonLeavesCheckedPage expects 1 after the first
    // click and 2 after the second.
    int scopeClicks = 0;
    // Counts clicks on the band selector; only scopeButtonLeavesCheckedPage reads it.
    int bandClicks = 0;

public slots:
    // The name follows on_<objectName>_<signal>. Renaming either the slot or the form button
    // breaks the connection silently, and the click count stays at zero.
    void on_page_scope_btn_clicked() { ++scopeClicks; }
    void on_es_st_TransducerPartNumber_btn_clicked() { ++bandClicks; }
};

// Looks up a descendant of root by object name at any depth. T must be a QObject type with
// staticMetaObject, whose class name goes into the message. qFatal aborts the whole process rather
// than failing one test, so a missing name stops every later test as well.
template <typename T> T *child(const QWidget &root, const QString &name)
{
    // Returns nullptr both when no object has that name and when the named object is not a T.
    auto *widget = root.findChild<T *>(name);
    if (!widget)
        qFatal("no %s \"%s\"", T::staticMetaObject.className(), qPrintable(name));
    return widget;
}

// These strings are compared exactly against label style sheets, so any change of spacing or
// punctuation in the form fails the row test.
const QString dark = QStringLiteral("background-color:rgb(149, 149, 149);");
const QString light = QStringLiteral("background-color:rgb(206, 206, 206);");
// The pinging page writes its light rows without the closing semicolon.
const QString lightOpen = QStringLiteral("background-color:rgb(206, 206, 206)");

// Adds one rows_data entry named after the label. The argument order must match the column order
// declared in rows_data, because QTest matches values to columns by position.
void row(const char *parent, const char *label, const char *text, const QRect &labelGeometry,
    const QString &style, const char *button, const QPoint &buttonPlace, const char *defaultText)
{
    QTest::newRow(label) << parent << label << text << labelGeometry << style << button
                         << buttonPlace << defaultText;
}

} // namespace

// The diagnostics form built on a bare root: frame, navigation row, the
// rows of the five pages, the scrolled columns, names and pictures.
class TstUiESDiagnosticsSetupScreen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these private slots in declaration order. Each slot ending in _data feeds the
    // slot of the same name without the suffix, once per row.
    void frame();
    void navigationButtons_data();
    void navigationButtons();
    void scopeButtonLeavesCheckedPage();
    void rows_data();
    void rows();
    void sectionHeaders_data();
    void sectionHeaders();
    void bandPages_data();
    void bandPages();
    void setupButtonsBind();
    void scrolledColumns_data();
    void scrolledColumns();
    void sensorLeftColumn();
    void simulationPageWidgets();
    void pictures();
};

// Checks the root's size, the stack's pages and starting indices, the overlay and the paint order
// of the root's direct children.
void TstUiESDiagnosticsSetupScreen::frame()
{
    FormRoot root;
    const Ui_ESDiagnosticsSetupScreen &ui = root.ui;
    // setupUi gives the root the form's top-level object name.
    QCOMPARE(root.objectName(), QStringLiteral("ESDiagnosticsSetupScreen"));
    QCOMPARE(root.size(), QSize(800, 448));

    // The stack is 440 high inside a 448-high root, which leaves rows 440 to 447 uncovered by it.
    // The childAt(5, 444) check below relies on that strip.
    QCOMPARE(ui.stackedWidget->geometry(), QRect(0, 0, 800, 440));
    QStringList pages;
    for (int index = 0; index < ui.stackedWidget->count(); ++index)
        pages.append(ui.stackedWidget->widget(index)->objectName());
    // Stack index order: 0 page, 1 page_2, 2 page_4, 3 page_5, 4 page_advanced. pictures walks the
    // pages in this order, and it uses index 3 for the page holding the band stack.
    QCOMPARE(pages, QStringList({ "page", "page_2", "page_4", "page_5", "page_advanced" }));
    // The form opens on index 3 (page_5), while the checked navigation button is the simulation
    // one.
    QCOMPARE(ui.stackedWidget->currentIndex(), 3);
    QCOMPARE(ui.transducerStack->currentIndex(), 0);
    QCOMPARE(ui.es_test_navigation_btn_group->checkedButton(), ui.page_simulation_btn);

    QCOMPARE(ui.status_label->text(), QStringLiteral("TextLabel"));
    QCOMPARE(ui.status_label->geometry(), QRect(0, 0, 510, 388));
    // qobject_cast succeeds only when the widget's real class is TestResultsWidget or derives from
    // it, not merely when the pointer's declared type allows it.
    QVERIFY(qobject_cast<TestResultsWidget *>(ui.test_result_widget));
    // The overlay spans the whole root, including the 8-pixel strip below the stack.
    QCOMPARE(ui.test_result_widget->geometry(), QRect(0, 0, 800, 448));

    // Stacking from the bottom, as the root's children are ordered.
    QStringList stacking;
    // children() also holds non-widget objects, such as the navigation button group; isWidgetType
    // keeps only widgets in the list.
    for (QObject *object : root.children()) {
        if (object->isWidgetType())
            stacking.append(object->objectName());
    }
    // Later siblings paint over earlier ones. The overlay is therefore drawn beneath everything,
    // and the navigation buttons are drawn over the stack they overlap.
    QCOMPARE(stacking,
        QStringList({ "test_result_widget", "status_label", "stackedWidget",
            "page_auto_functions_btn", "page_pinging_btn", "page_scope_btn", "page_sensor_btn",
            "page_simulation_btn", "page_advanced_btn" }));

    // Seen from above, the stack covers the status label; below the stack
    // only the overlay is left.
    QVERIFY(ui.stackedWidget->isAncestorOf(root.childAt(100, 100)));
    // At (5, 444) the point lies below the stack (y 444 > 439) and left of the first navigation
    // button (x 5 < 11). Only the full-size overlay covers it there.
    QWidget *bottom = root.childAt(5, 444);
    // childAt returns the deepest widget under the point, which may be one of the overlay's own
    // children; isAncestorOf accepts that case.
    QVERIFY(bottom == ui.test_result_widget || ui.test_result_widget->isAncestorOf(bottom));
}

// Button x positions step by 125 (11, 136, 261, 386) and then by 124 (510, 634). With a width of
// 120, this leaves a gap of 5 or 4 pixels between buttons.
void TstUiESDiagnosticsSetupScreen::navigationButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkable");

    QTest::newRow("simulation") << "page_simulation_btn" << 11 << "Simulation\nSetup" << true;
    // Echo Scope is the one button that is not checkable, so it stays outside the exclusive group
    // and never holds the page selection.
    QTest::newRow("scope") << "page_scope_btn" << 136 << "Echo Scope" << false;
    QTest::newRow("sensor") << "page_sensor_btn" << 261 << "Sensor setup" << true;
    QTest::newRow("pinging") << "page_pinging_btn" << 386 << "Pinging Setup" << true;
    QTest::newRow("auto functions")
        << "page_auto_functions_btn" << 510 << "Auto Functions\nSetup" << true;
    QTest::newRow("advanced") << "page_advanced_btn" << 634 << "Advanced\nSetup" << true;
}

// Checks each navigation button's place, text, font, checkability, group membership and style
// sheet, then checks the group's member order.
void TstUiESDiagnosticsSetupScreen::navigationButtons()
{
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(QString, text);
    QFETCH(bool, checkable);

    FormRoot root;
    auto *button = child<QPushButton>(root, name);
    // The buttons are direct children of the root, not of any page, so they stay visible whichever
    // page the stack shows.
    QCOMPARE(button->parentWidget(), &root);
    // Every button spans y 388 to 437, inside the stack's rows. The stacking order in frame is
    // what keeps the buttons on top.
    QCOMPARE(button->geometry(), QRect(x, 388, 120, 50));
    QCOMPARE(button->text(), text);
    QCOMPARE(button->font().pointSize(), 13);
    // weight() is cast to int so that both sides of the comparison have the same type.
    QCOMPARE(button->font().weight(), int(QFont::Normal));
    QCOMPARE(button->isCheckable(), checkable);
    // A button belongs to a group exactly when it is checkable. For the scope row, both sides are
    // false.
    QCOMPARE(button->group() != nullptr, checkable);
    // The style sheet is matched by fragments rather than as a whole. The embedded newline and
    // four-space indent must match the form's sheet text exactly.
    const QString style = button->styleSheet();
    QVERIFY(style.contains(QLatin1String("border: 2px solid rgb(140, 140, 140)")));
    QVERIFY(style.contains(QLatin1String("border-radius: 7px")));
    QVERIFY(style.contains(
        QLatin1String("QPushButton:!checked {\n    background-color: rgb(195, 195, 195)")));
    QVERIFY(
        style.contains(QLatin1String("QPushButton:WindowsHover {\n    color: rgb(250, 250, 250)")));
    // The sheet must end with this marker comment, with nothing after it.
    QVERIFY(style.endsWith(QLatin1String("/*selector=*=s*//*theme1:background-color*/")));

    // The group reports its members in this order (sensor, pinging, auto functions, simulation,
    // advanced), which differs from their left-to-right placement. Simulation sits at x 11 but
    // comes fourth here.
    const QList<QAbstractButton *> group = root.ui.es_test_navigation_btn_group->buttons();
    QStringList order;
    for (const QAbstractButton *member : group)
        order.append(member->objectName());
    QCOMPARE(order,
        QStringList({ "page_sensor_btn", "page_pinging_btn", "page_auto_functions_btn",
            "page_simulation_btn", "page_advanced_btn" }));
    // In an exclusive group, checking one member unchecks the others. The click test below depends
    // on this.
    QVERIFY(root.ui.es_test_navigation_btn_group->exclusive());
}

// Clicks the navigation buttons to show that the scope button fires its slot without moving the
// page selection, while checkable buttons do move it.
void TstUiESDiagnosticsSetupScreen::scopeButtonLeavesCheckedPage()
{
    FormRoot root;
    root.show();
    // qWaitForWindowExposed returns false on timeout, which fails the test before any click is
    // sent.
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    const Ui_ESDiagnosticsSetupScreen &ui = root.ui;
    vgrtest::touchClick(ui.page_scope_btn);
    QCOMPARE(root.scopeClicks, 1);
    // The button is not checkable, so the click raises the slot count to 1 but leaves its checked
    // state false. The group's selection stays on the simulation button.
    QVERIFY(!ui.page_scope_btn->isChecked());
    QCOMPARE(ui.es_test_navigation_btn_group->checkedButton(), ui.page_simulation_btn);

    vgrtest::touchClick(ui.page_sensor_btn);
    // Because the group is exclusive, clicking sensor moves the check to it and clears simulation.
    QCOMPARE(ui.es_test_navigation_btn_group->checkedButton(), ui.page_sensor_btn);
    QVERIFY(!ui.page_simulation_btn->isChecked());
    vgrtest::touchClick(ui.page_scope_btn);
    QCOMPARE(root.scopeClicks, 2);
    // The second scope click raises the count to 2 and again leaves the current selection (now
    // sensor) untouched.
    QCOMPARE(ui.es_test_navigation_btn_group->checkedButton(), ui.page_sensor_btn);

    // The band selector reaches the page class by its slot name.
    ui.es_st_TransducerPartNumber_btn->click();
    // click() emits clicked synchronously, so the count can be read on the next line.
    QCOMPARE(root.bandClicks, 1);
}

// Rows are 64 high and stacked with no gaps, and their shades alternate. Each button sits 9 or 12
// pixels below its label's top: label_simulation_1 has top 64 and its button has y 73 (64 + 9);
// label_sensor_1 has top 64 and its button has y 76 (64 + 12).
void TstUiESDiagnosticsSetupScreen::rows_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("labelGeometry");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("buttonPlace");
    QTest::addColumn<QString>("defaultText");

    row("grpBox_es_diagnostics_setup", "label_simulation_0", "Simulate Depth", QRect(0, 0, 291, 64),
        light, "es_st_SimulateDepth_DiagnosticsSetup_btn", QPoint(165, 9), "OFF");
    row("grpBox_es_diagnostics_setup", "label_simulation_1", "Depth", QRect(0, 64, 291, 64), dark,
        "es_st_Depth_DiagnosticsSetup_btn", QPoint(165, 73), "100 m");
    row("grpBox_es_diagnostics_setup", "label_simulation_2", "Test Alarm", QRect(0, 128, 291, 64),
        light, "es_st_TestAlarm_DiagnosticsSetup_btn", QPoint(165, 137), "Stop");
    row("grpBox_es_diagnostics_setup", "label_simulation_3", "Noise Self Test\n(Run in Shallow)",
        QRect(0, 192, 291, 64), dark, "btn_NoiseSelfTest", QPoint(165, 201), "Start");
    row("grpBox_es_diagnostics_setup", "label_simulation_4", "SNR Calibration\n(Run in Shallow)",
        QRect(0, 256, 291, 64), light, "btn_SnrCalib", QPoint(165, 265), "Start");
    row("grpBox_es_diagnostics_setup", "label_simulation_5", "Show Noise and\nCalib Results",
        QRect(0, 320, 291, 64), dark, "btn_ShowResults", QPoint(166, 329), "Show Results");
    row("grpBox_es_page", "label_sensor_0", "Measure From", QRect(0, 0, 291, 64), light,
        "es_st_SensorChannelNumber_TestScreenSetup_btn", QPoint(165, 12), "Connector 1");
    row("grpBox_es_page", "label_sensor_1", "Output Power Ch1", QRect(-1, 64, 291, 64), dark,
        "es_st_SensorOutputPower_TransducerSetup1_btn", QPoint(165, 76), "");
    row("grpBox_es_page", "label_sensor_2", "Output Power Ch2", QRect(-1, 128, 291, 64), light,
        "es_st_SensorOutputPower_TransducerSetup2_btn", QPoint(165, 140), "");
    row("grpBox_es_page", "label_sensor_3", "Number Of \nSamples Ch1", QRect(-1, 192, 291, 64),
        dark, "es_st_SensorSampleNumber_TransducerSetup1_btn", QPoint(165, 204), "");
    row("grpBox_es_page", "label_sensor_4", "Number Of \nSamples Ch2", QRect(0, 256, 291, 64),
        light, "es_st_SensorSampleNumber_TransducerSetup2_btn", QPoint(165, 268), "Connector 1");
    row("grpBox_es_page", "label_sensor_5", "Sampling \nResolution Ch1", QRect(0, 320, 291, 64),
        dark, "es_st_SensorSamplingResolution_TransducerSetup1_btn", QPoint(165, 332), "");
    row("grpBox_es_page", "label_sensor_6", "Sampling \nResolution Ch2", QRect(0, 384, 291, 64),
        light, "es_st_SensorSamplingResolution_TransducerSetup2_btn", QPoint(165, 396), "");
    row("grpBox_es_page", "label_sensor_7", "Starting \nPosition Ch1", QRect(0, 448, 291, 64), dark,
        "es_st_SensorStartingPosition_TransducerSetup1_btn", QPoint(165, 460), "");
    row("grpBox_es_page", "label_sensor_8", "Starting \nPosition Ch2", QRect(0, 512, 291, 64),
        light, "es_st_SensorStartingPosition_TransducerSetup2_btn", QPoint(165, 524), "");
    row("grpBox_es_page", "label_sensor_9", "Ultrasonic \nSpeed Ch1", QRect(0, 576, 291, 64), dark,
        "es_st_SensorUltrasonicSpeed_TransducerSetup1_btn", QPoint(165, 588), "");
    row("grpBox_es_page", "label_sensor_10", "Ultrasonic \nSpeed Ch2", QRect(0, 640, 291, 64),
        light, "es_st_SensorUltrasonicSpeed_TransducerSetup2_btn", QPoint(165, 652), "");
    row("grpBox_es_page", "label_sensor_11", "Pulse Width Ch1", QRect(0, 704, 291, 64), dark,
        "es_st_SensorPulseWidth_TransducerSetup1_btn", QPoint(165, 716), "");
    row("grpBox_es_page", "label_sensor_12", "Pulse Width Ch2", QRect(0, 768, 291, 64), light,
        "es_st_SensorPulseWidth_TransducerSetup2_btn", QPoint(165, 780), "");
    row("grpBox_es_page", "label_sensor_13", "Capacitor Ch1", QRect(0, 832, 291, 64), dark,
        "es_st_OutputImpMatchCapacitor_TransducerSetup1_btn", QPoint(165, 844), "");
    row("grpBox_es_page", "label_sensor_14", "Capacitor Ch2", QRect(0, 896, 291, 64), light,
        "es_st_OutputImpMatchCapacitor_TransducerSetup2_btn", QPoint(165, 908), "");
    // page_2's left column sits directly on the page. Its first label starts at y -2, so every
    // later top is 2 less than a multiple of 64 (62, 126, ...).
    row("page_2", "label_sensor_left_0", "Restart \nTransceiver", QRect(0, -2, 291, 64), light,
        "es_st_RestartTransceiver_TestScreenSetup_btn", QPoint(165, 10), "Restart");
    row("page_2", "label_sensor_left_1", "Transceiver \nReboot Counter", QRect(0, 62, 291, 64),
        dark, "es_st_TransceiverRebootCounter_TestScreenSetup_btn", QPoint(165, 74), "Restart");
    row("page_2", "label_sensor_left_2", "Reset Counter", QRect(0, 126, 291, 64), light,
        "es_st_ResetCounter_TestScreenSetup_btn", QPoint(165, 138), "Connector 1");
    row("page_2", "label_sensor_left_3", "Hours Since \nCounter Reset", QRect(0, 190, 291, 64),
        dark, "es_st_HoursSinceCounterReset_TestScreenSetup_btn", QPoint(166, 202), "");
    row("page_2", "label_sensor_left_4", "Hours Since \nTransceiver Reboot", QRect(0, 254, 291, 64),
        light, "es_st_HoursSinceTransceiverReboot_TestScreenSetup_btn", QPoint(166, 266), "");
    // Pinging rows alternate lightOpen with dark. The pixel check in rows still expects grey 206
    // for the lightOpen rows.
    row("grpBox_es_page_2", "label_pinging_0", "Ping sequence", QRect(0, 0, 291, 64), lightOpen,
        "es_st_PingingSequence_TestScreenSetup_btn", QPoint(165, 12), "");
    row("grpBox_es_page_2", "label_pinging_1", "Ch1 pinging", QRect(0, 64, 291, 64), dark,
        "es_st_Ch1PingingOn_TestScreenSetup_btn", QPoint(165, 76), "");
    row("grpBox_es_page_2", "label_pinging_2", "Ch2 pinging", QRect(0, 128, 291, 64), lightOpen,
        "es_st_Ch2PingingOn_TestScreenSetup_btn", QPoint(165, 140), "");
    row("grpBox_es_page_2", "label_pinging_3", "Ch1 Single ping", QRect(0, 192, 291, 64), dark,
        "es_st_Ch1SinglePing_TestScreenSetup_btn", QPoint(165, 204), "");
    row("grpBox_es_page_2", "label_pinging_4", "Ch2 single ping", QRect(0, 256, 291, 64), lightOpen,
        "es_st_Ch2SinglePing_TestScreenSetup_btn", QPoint(165, 268), "");
    row("grpBox_es_page_2", "label_pinging_5", "Pinging frequency", QRect(0, 320, 291, 64), dark,
        "es_st_PingingFrequency_TestScreenSetup_btn", QPoint(165, 332), "");
    row("grpBox_es_page_2", "label_pinging_6", "Ping delay", QRect(0, 384, 291, 64), lightOpen,
        "es_st_PingDelay_TestScreenSetup_btn", QPoint(165, 396), "");
    row("grpBox_es_page_2", "label_pinging_7", "Mute Sensor", QRect(0, 448, 291, 64), dark,
        "es_st_SensorMute_TestScreenSetup_btn", QPoint(165, 460), "");
    row("grpBox_es_page_5", "label_gain_0", "Signal Max \nLower Limit", QRect(0, 0, 291, 64), light,
        "es_st_SignalMaxLowerLimitPercentage_GainSetup_btn", QPoint(165, 9), "OFF");
    row("grpBox_es_page_5", "label_gain_1", "Signal Max \nUpper Limit", QRect(0, 64, 291, 64), dark,
        "es_st_SignalMaxUpperLimitPercentage_GainSetup_btn", QPoint(165, 73), "CX_40");
    row("grpBox_es_page_5", "label_gain_2", "Signal Based \nAuto Gain", QRect(0, 128, 291, 64),
        light, "es_st_SignalBasedAutoGain_GainSetup_btn", QPoint(165, 137), "OFF");
    row("grpBox_es_page_5", "label_gain_3", "Max Gain At\nLess Than 50m", QRect(0, 192, 291, 64),
        dark, "es_st_MaxGainAtLessThan50m_GainSetup_btn", QPoint(165, 201), "CX_40");
    row("grpBox_es_page_5", "label_gain_4", "Max Gain At 50m", QRect(0, 256, 291, 64), light,
        "es_st_MaxGainAt50m_GainSetup_btn", QPoint(165, 265), "OFF");
    // Band page rows are 300 wide and start with a dark row, unlike the 291-wide columns
    // elsewhere, which start light.
    row("pageA", "label_pageA_1", "Depth 1", QRect(0, 0, 300, 64), dark,
        "es_st_Depth1_Freq200k210kSetup_btn", QPoint(165, 11), "Fore");
    row("pageA", "label_pageA_2", "Depth 2", QRect(0, 64, 300, 64), light,
        "es_st_Depth2_Freq200k210kSetup_btn", QPoint(165, 75), "0.1 m");
    row("pageA", "label_pageA_3", "Pulse Width 1", QRect(0, 128, 300, 64), dark,
        "es_st_PulseWidth1_Freq200k210kSetup_btn", QPoint(165, 139), "Other");
    row("pageA", "label_pageA_4", "Pulse Width 2", QRect(0, 192, 300, 64), light,
        "es_st_PulseWidth2_Freq200k210kSetup_btn", QPoint(165, 203), "50 kHz");
    row("pageA", "label_pageA_5", "Power At \nRange <20m", QRect(0, 256, 300, 64), dark,
        "es_st_PowerAtLessThan20m_Freq200k210kSetup_btn", QPoint(165, 267), "50 kHz");
    row("pageA", "label_pageA_6", "Power At \nRange 20m", QRect(0, 320, 300, 64), light,
        "es_st_PowerAt20m_Freq200k210kSetup_btn", QPoint(165, 331), "200 kHz");
    row("pageA", "label_pageA_7", "Power At \nRange 50m", QRect(0, 384, 300, 64), dark,
        "es_st_PowerAt50m_Freq200k210kSetup_btn", QPoint(165, 395), "50 kHz");
    // The button name carries a _2 suffix. setupButtonsBind also looks for this exact name among
    // the setup buttons.
    row("pageA", "label_pageA_8", "Power At \nRange 100m", QRect(0, 448, 300, 64), light,
        "es_st_PowerAt100m_Freq200k210kSetup_btn_2", QPoint(165, 459), "50 kHz");
    row("pageA", "label_pageA_9", "Power At \nRange >100m", QRect(0, 512, 300, 64), dark,
        "es_st_PowerAtMoreThan100m_Freq200k210kSetup_btn", QPoint(165, 523), "200 kHz");
    row("pageA", "label_pageA_10", "Depth \nResolution", QRect(0, 576, 300, 64), light,
        "es_st_DepthResolution_Freq200k210kSetup_btn", QPoint(165, 587), "Other");
    row("pageA", "label_pageA_11", "Pulse Width \nResolution", QRect(0, 640, 300, 64), dark,
        "es_st_PulseWidthResolution_Freq200k210kSetup_btn", QPoint(165, 651), "50 kHz");
    row("pageA", "label_pageA_12", "Pulse Width At\nRange < 20m", QRect(0, 704, 300, 64), light,
        "es_st_PulseWidthAtLessThan20m_Freq200k210kSetup_btn", QPoint(165, 715), "50 kHz");
    row("pageB", "label_pageB_1", "Depth 1", QRect(0, 0, 300, 64), dark,
        "es_st_Depth1_Freq50kSetup_btn", QPoint(165, 11), "Fore");
    row("pageB", "label_pageB_2", "Depth 2", QRect(0, 64, 300, 64), light,
        "es_st_Depth2_Freq50kSetup_btn", QPoint(165, 75), "0.1 m");
    row("pageB", "label_pageB_3", "Pulse Width 1", QRect(0, 128, 300, 64), dark,
        "es_st_PulseWidth1_Freq50kSetup_btn", QPoint(165, 139), "Other");
    row("pageB", "label_pageB_4", "Pulse Width 2", QRect(0, 192, 300, 64), light,
        "es_st_PulseWidth2_Freq50kSetup_btn", QPoint(165, 203), "50 kHz");
    row("pageB", "label_pageB_5", "Power At \nRange <20m", QRect(0, 256, 300, 64), dark,
        "es_st_PowerAtLessThan20m_Freq50kSetup_btn", QPoint(165, 267), "50 kHz");
    row("pageB", "label_pageB_6", "Power At \nRange 20m", QRect(0, 320, 300, 64), light,
        "es_st_PowerAt20m_Freq50kSetup_btn", QPoint(165, 331), "200 kHz");
    row("pageB", "label_pageB_7", "Power At \nRange 50m", QRect(0, 384, 300, 64), dark,
        "es_st_PowerAt50m_Freq50kSetup_btn", QPoint(165, 395), "50 kHz");
    row("pageB", "label_pageB_8", "Power At \nRange 100m", QRect(0, 448, 300, 64), light,
        "es_st_PowerAt100m_Freq50kSetup_btn_2", QPoint(165, 459), "50 kHz");
    row("pageB", "label_pageB_9", "Power At \nRange >100m", QRect(0, 512, 300, 64), dark,
        "es_st_PowerAtMoreThan100m_Freq50kSetup_btn", QPoint(165, 523), "200 kHz");
    row("pageB", "label_pageB_10", "Depth \nResolution", QRect(0, 576, 300, 64), light,
        "es_st_DepthResolution_Freq50kSetup_btn", QPoint(165, 587), "Other");
    row("pageB", "label_pageB_11", "Pulse Width \nResolution", QRect(0, 640, 300, 64), dark,
        "es_st_PulseWidthResolution_Freq50kSetup_btn", QPoint(165, 651), "50 kHz");
    row("pageB", "label_pageB_12", "Pulse Width At\nRange < 20m", QRect(0, 704, 300, 64), light,
        "es_st_PulseWidthAtLessThan20m_Freq50kSetup_btn", QPoint(165, 715), "50 kHz");
    row("pageC", "label_pageC_1", "Depth 1", QRect(0, 0, 300, 64), dark,
        "es_st_Depth1_Freq100kSetup_btn", QPoint(165, 11), "Fore");
    row("pageC", "label_pageC_2", "Depth 2", QRect(0, 64, 300, 64), light,
        "es_st_Depth2_Freq100kSetup_btn", QPoint(165, 75), "0.1 m");
    row("pageC", "label_pageC_3", "Pulse Width 1", QRect(0, 128, 300, 64), dark,
        "es_st_PulseWidth1_Freq100kSetup_btn", QPoint(165, 139), "Other");
    row("pageC", "label_pageC_4", "Pulse Width 2", QRect(0, 192, 300, 64), light,
        "es_st_PulseWidth2_Freq100kSetup_btn", QPoint(165, 203), "50 kHz");
    row("pageC", "label_pageC_5", "Power At \nRange <20m", QRect(0, 256, 300, 64), dark,
        "es_st_PowerAtLessThan20m_Freq100kSetup_btn", QPoint(165, 267), "50 kHz");
    row("pageC", "label_pageC_6", "Power At \nRange 20m", QRect(0, 320, 300, 64), light,
        "es_st_PowerAt20m_Freq100kSetup_btn", QPoint(165, 331), "200 kHz");
    row("pageC", "label_pageC_7", "Power At \nRange 50m", QRect(0, 384, 300, 64), dark,
        "es_st_PowerAt50m_Freq100kSetup_btn", QPoint(165, 395), "50 kHz");
    row("pageC", "label_pageC_8", "Power At \nRange 100m", QRect(0, 448, 300, 64), light,
        "es_st_PowerAt100m_Freq100kSetup_btn_2", QPoint(165, 459), "50 kHz");
    row("pageC", "label_pageC_9", "Power At \nRange >100m", QRect(0, 512, 300, 64), dark,
        "es_st_PowerAtMoreThan100m_Freq100kSetup_btn", QPoint(165, 523), "200 kHz");
    row("pageC", "label_pageC_10", "Depth \nResolution", QRect(0, 576, 300, 64), light,
        "es_st_DepthResolution_Freq100kSetup_btn", QPoint(165, 587), "Other");
    row("pageC", "label_pageC_11", "Pulse Width \nResolution", QRect(0, 640, 300, 64), dark,
        "es_st_PulseWidthResolution_Freq100kSetup_btn", QPoint(165, 651), "50 kHz");
    row("pageC", "label_pageC_12", "Pulse Width At\nRange < 20m", QRect(0, 704, 300, 64), light,
        "es_st_PulseWidthAtLessThan20m_Freq100kSetup_btn", QPoint(165, 715), "50 kHz");
    row("pageD", "label_pageD_1", "Depth 1", QRect(0, 0, 300, 64), dark,
        "es_st_Depth1_Freq30k33k38kSetup_btn", QPoint(165, 11), "Fore");
    row("pageD", "label_pageD_2", "Depth 2", QRect(0, 64, 300, 64), light,
        "es_st_Depth2_Freq30k33k38kSetup_btn", QPoint(165, 75), "0.1 m");
    row("pageD", "label_pageD_3", "Pulse Width 1", QRect(0, 128, 300, 64), dark,
        "es_st_PulseWidth1_Freq30k33k38kSetup_btn", QPoint(165, 139), "Other");
    row("pageD", "label_pageD_4", "Pulse Width 2", QRect(0, 192, 300, 64), light,
        "es_st_PulseWidth2_Freq30k33k38kSetup_btn", QPoint(165, 203), "50 kHz");
    row("pageD", "label_pageD_5", "Power At \nRange <20m", QRect(0, 256, 300, 64), dark,
        "es_st_PowerAtLessThan20m_Freq30k33k38kSetup_btn", QPoint(165, 267), "50 kHz");
    row("pageD", "label_pageD_6", "Power At \nRange 20m", QRect(0, 320, 300, 64), light,
        "es_st_PowerAt20m_Freq30k33k38kSetup_btn", QPoint(165, 331), "200 kHz");
    row("pageD", "label_pageD_7", "Power At \nRange 50m", QRect(0, 384, 300, 64), dark,
        "es_st_PowerAt50m_Freq30k33k38kSetup_btn", QPoint(165, 395), "50 kHz");
    row("pageD", "label_pageD_8", "Power At \nRange 100m", QRect(0, 448, 300, 64), dark,
        "es_st_PowerAt100m_Freq30k33k38kSetup_btn_2", QPoint(165, 459), "50 kHz");
    row("pageD", "label_pageD_9", "Power At \nRange >100m", QRect(0, 512, 300, 64), light,
        "es_st_PowerAtMoreThan100m_Freq30k33k38kSetup_btn", QPoint(165, 523), "200 kHz");
    row("pageD", "label_pageD_10", "Depth \nResolution", QRect(0, 576, 300, 64), dark,
        "es_st_DepthResolution_Freq30k33k38kSetup_btn", QPoint(165, 587), "Other");
    row("pageD", "label_pageD_11", "Pulse Width \nResolution", QRect(0, 640, 300, 64), light,
        "es_st_PulseWidthResolution_Freq30k33k38kSetup_btn", QPoint(165, 651), "50 kHz");
    row("pageD", "label_pageD_12", "Pulse Width At\nRange < 20m", QRect(0, 704, 300, 64), dark,
        "es_st_PulseWidthAtLessThan20m_Freq30k33k38kSetup_btn", QPoint(165, 715), "50 kHz");
    row("pageE", "label_pageE_1", "Depth 1", QRect(0, 0, 300, 64), dark,
        "es_st_Depth1_Freq24kSetup_btn", QPoint(165, 11), "Fore");
    row("pageE", "label_pageE_2", "Depth 2", QRect(0, 64, 300, 64), light,
        "es_st_Depth2_Freq24kSetup_btn", QPoint(165, 75), "0.1 m");
    row("pageE", "label_pageE_3", "Pulse Width 1", QRect(0, 128, 300, 64), dark,
        "es_st_PulseWidth1_Freq24kSetup_btn", QPoint(165, 139), "Other");
    row("pageE", "label_pageE_4", "Pulse Width 2", QRect(0, 192, 300, 64), light,
        "es_st_PulseWidth2_Freq24kSetup_btn", QPoint(165, 203), "50 kHz");
    row("pageE", "label_pageE_5", "Power At \nRange <20m", QRect(0, 256, 300, 64), dark,
        "es_st_PowerAtLessThan20m_Freq24kSetup_btn", QPoint(165, 267), "50 kHz");
    row("pageE", "label_pageE_6", "Power At \nRange 20m", QRect(0, 320, 300, 64), light,
        "es_st_PowerAt20m_Freq24kSetup_btn", QPoint(165, 331), "200 kHz");
    row("pageE", "label_pageE_7", "Power At \nRange 50m", QRect(0, 384, 300, 64), dark,
        "es_st_PowerAt50m_Freq24kSetup_btn", QPoint(165, 395), "50 kHz");
    // This row makes pageE one row shorter than the other bands: 11 rows instead of 12. Its button
    // is one of the two that setupButtonsBind expects to be unbound.
    row("pageE", "label_pageE_8", "Power At \nRange >50m", QRect(0, 448, 300, 64), light,
        "es_st_PowerAtMoreThan50m_Freq24kSetup_btn", QPoint(165, 459), "200 kHz");
    row("pageE", "label_pageE_9", "Depth \nResolution", QRect(0, 512, 300, 64), dark,
        "es_st_DepthResolution_Freq24kSetup_btn", QPoint(165, 523), "Other");
    row("pageE", "label_pageE_10", "Pulse Width \nResolution", QRect(0, 576, 300, 64), light,
        "es_st_PulseWidthResolution_Freq24kSetup_btn", QPoint(165, 587), "50 kHz");
    row("pageE", "label_pageE_11", "Pulse Width At\nRange < 20m", QRect(0, 640, 300, 64), dark,
        "es_st_PulseWidthAtLessThan20m_Freq24kSetup_btn", QPoint(165, 651), "50 kHz");
    // Bottom-detection labels sit at x 1 with buttons at x 166; label_bottom_10 alone sits at x 0
    // with its button at 165.
    row("grpBox_es_page_3", "label_bottom_0", "Use Shallowest\nEcho As Bottom",
        QRect(1, 0, 291, 64), dark,
        "es_st_BottomDetectionAmplifyShallowestIndex_DiagnosticsSetup_btn", QPoint(166, 9),
        "100 m");
    row("grpBox_es_page_3", "label_bottom_1", "Refine Mtd 1\nand 2 in Shallow",
        QRect(1, 64, 291, 64), light, "es_st_BottomDetectionRefineInShallow_DiagnosticsSetup_btn",
        QPoint(166, 73), "OFF");
    row("grpBox_es_page_3", "label_bottom_2", "Max Start Index \nAt Low Range",
        QRect(1, 128, 291, 64), dark,
        "es_st_BottomDetectionMaxStartingIndexAtLowRange_DiagnosticsSetup_btn", QPoint(166, 137),
        "100 m");
    row("grpBox_es_page_3", "label_bottom_3", "Window Width", QRect(1, 192, 291, 64), light,
        "es_st_BottomDetectionWindowWidth_DiagnosticsSetup_btn", QPoint(166, 201), "OFF");
    row("grpBox_es_page_3", "label_bottom_4", "Use Blanking (>0)\nAs Starting Index",
        QRect(1, 256, 291, 64), dark,
        "es_st_BottomDetectionBlankingAsStartIndex_DiagnosticsSetup_btn", QPoint(166, 265),
        "CX_40");
    row("grpBox_es_page_3", "label_bottom_5", "Kalman Filter", QRect(1, 320, 291, 64), light,
        "es_st_BottomDetectionKalmanFilter_DiagnosticsSetup_btn", QPoint(166, 329), "100 m");
    row("grpBox_es_page_3", "label_bottom_6", "Refine Result \nMethod 1", QRect(1, 384, 291, 64),
        dark, "es_st_BottomDetectionRefineResult_DiagnosticsSetup_btn", QPoint(166, 393), "CX_40");
    row("grpBox_es_page_3", "label_bottom_7", "Refine Result \nMethod 2", QRect(1, 448, 291, 64),
        light, "es_st_BottomDetectionRefineResult2_DiagnosticsSetup_btn", QPoint(166, 457),
        "100 m");
    row("grpBox_es_page_3", "label_bottom_8", "Refinement \nSensitivity Mtd 2",
        QRect(1, 512, 291, 64), dark,
        "es_st_BottomDetectionRefinementSensitivity_DiagnosticsSetup_btn", QPoint(166, 521),
        "100 m");
    row("grpBox_es_page_3", "label_bottom_9", "Alternative \nFiltering", QRect(1, 576, 291, 64),
        light, "es_st_BottomDetectionAlternativeFilter_DiagnosticsSetup_btn", QPoint(166, 585),
        "100 m");
    row("grpBox_es_page_3", "label_bottom_10", "Interference \nReduction", QRect(0, 640, 291, 64),
        dark, "es_st_BottomDetectionInterferenceReduction_DiagnosticsSetup_btn", QPoint(165, 649),
        "100 m");
    row("grpBox_es_page_3", "label_bottom_11", "About To Lose\nBtm Cntr Limit",
        QRect(1, 704, 291, 64), light,
        "es_st_BottomDetectionAboutToLoseBottomLimit_DiagnosticsSetup_btn", QPoint(166, 713),
        "100 m");
    row("grpBox_es_page_3", "label_bottom_12", "Lost Bottom\nCounter Limit", QRect(1, 768, 291, 64),
        dark, "es_st_BottomDetectionLostBottomLimit_DiagnosticsSetup_btn", QPoint(166, 777),
        "100 m");
    row("grpBox_es_page_3", "label_bottom_13", "Min Number Of\nNon-zero Windows",
        QRect(1, 832, 291, 64), light,
        "es_st_BottomDetectionMinNumberOfNonZeroWindows_DiagnosticsSetup_btn", QPoint(166, 841),
        "100 m");
    row("grpBox_es_page_3", "label_bottom_14", "Starting Index\nSNR Correction",
        QRect(1, 896, 291, 64), dark,
        "es_st_BottomDetectionStartIndexSnrCorrection_DiagnosticsSetup_btn", QPoint(166, 905),
        "100 m");
    row("grpBox_es_page_3", "label_bottom_15", "Max Depth \n(for testing)", QRect(1, 960, 291, 64),
        light, "es_st_BottomDetectionMaxDepthTest_DiagnosticsSetup_btn", QPoint(166, 969), "100 m");
    row("grpBox_es_page_3", "label_bottom_16", "SNR Power-based \nCorrection",
        QRect(1, 1024, 291, 64), dark, "es_st_BottomDetectionSnrPowCorrection_DiagnosticsSetup_btn",
        QPoint(166, 1033), "100 m");
    row("grpBox_es_page_3", "label_bottom_17", "SNR Bottom \nCorrection", QRect(1, 1088, 291, 64),
        light, "es_st_BottomDetectionSnrBottomCorrection_DiagnosticsSetup_btn", QPoint(166, 1097),
        "100 m");
    row("grpBox_es_page_3", "label_bottom_18", "Refine Using\nRaw Data", QRect(1, 1152, 291, 64),
        dark, "es_st_BottomDetectionRefineUsingRawData_DiagnosticsSetup_btn", QPoint(166, 1161),
        "100 m");
    // The scope colour rows continue in the same group box below their header, label_87. The
    // header's y of 1220 plus its height of 31 gives this first row's top, 1251.
    row("grpBox_es_page_3", "label_scope_colour_0", "Signal Max \nGood (Above)",
        QRect(1, 1251, 291, 64), light, "es_st_SignalMaxGood_ScopeSetup_btn", QPoint(166, 1260),
        "OFF");
    row("grpBox_es_page_3", "label_scope_colour_1", "Noise Level \nGood (Below)",
        QRect(1, 1315, 291, 64), dark, "es_st_NoiseLevelGood_ScopeSetup_btn", QPoint(166, 1324),
        "CX_40");
    row("grpBox_es_page_3", "label_scope_colour_2", "SNR \nGood Diff", QRect(1, 1379, 291, 64),
        light, "es_st_SnrGoodDiff_ScopeSetup_btn", QPoint(166, 1388), "100 m");
    row("grpBox_es_page_3", "label_scope_colour_3", "Signal Max \nDecent (Above)",
        QRect(1, 1443, 291, 64), dark, "es_st_SignalMaxDecent_ScopeSetup_btn", QPoint(166, 1452),
        "CX_40");
    row("grpBox_es_page_3", "label_scope_colour_4", "Noise Level \nDecent (Below)",
        QRect(1, 1507, 291, 64), light, "es_st_NoiseLevelDecent_ScopeSetup_btn", QPoint(166, 1516),
        "100 m");
    row("grpBox_es_page_3", "label_scope_colour_5", "SNR \nDecent Diff", QRect(1, 1571, 291, 64),
        dark, "es_st_SnrDecentDiff_ScopeSetup_btn", QPoint(166, 1580), "100 m");
    row("grpBox_es_page_4", "label_noise_0", "Use Self-Test\nResults", QRect(0, 0, 291, 64), light,
        "es_st_UseSelfTestResults_DiagnosticsSetup_btn", QPoint(165, 9), "OFF");
    row("grpBox_es_page_4", "label_noise_1", "Noise Detection\nMethod", QRect(0, 64, 291, 64), dark,
        "es_st_NoiseDetectionMethod_DiagnosticsSetup_btn", QPoint(165, 73), "CX_40");
    row("grpBox_es_page_4", "label_noise_2", "Window Width\nin Min/Max Mtd", QRect(0, 128, 291, 64),
        light, "es_st_NoiseDetectionMinOfMaxWindow_DiagnosticsSetup_btn", QPoint(165, 137), "OFF");
    row("grpBox_es_page_4", "label_noise_3", "Remove Noise\nFor Display", QRect(0, 192, 291, 64),
        dark, "es_st_NoiseDetectionDisplayNoiseRemoval_DiagnosticsSetup_btn", QPoint(165, 201),
        "CX_40");
    row("grpBox_es_page_4", "label_noise_4", "Number of\nIntensity Levels", QRect(0, 256, 291, 64),
        light, "es_st_NoiseDetectionNumberOfLevels_DiagnosticsSetup_btn", QPoint(165, 265), "OFF");
    row("grpBox_es_page_4", "label_noise_5", "Max Noise \nValue", QRect(0, 320, 291, 64), dark,
        "es_st_NoiseDetectionMaxNoiseLevel_DiagnosticsSetup_btn", QPoint(165, 329), "CX_40");
    // From this row on, the noise column's tops are 2 less than a multiple of 64 (382, 446, ...).
    row("grpBox_es_page_4", "label_noise_6", "Group Width", QRect(0, 382, 291, 64), light,
        "es_st_NoiseDetectionGroupWidth_DiagnosticsSetup_btn", QPoint(165, 391), "CX_40");
    row("grpBox_es_page_4", "label_noise_7", "Min Percentage\nof Groups", QRect(0, 446, 291, 64),
        dark, "es_st_NoiseDetectionMinPercentageOfGroups_DiagnosticsSetup_btn", QPoint(165, 455),
        "100 m");
    row("grpBox_es_page_4", "label_noise_8", "Basic Multiplying \nFactor", QRect(0, 510, 291, 64),
        light, "es_st_NoiseDetectionMultiplyingFactor_DiagnosticsSetup_btn", QPoint(165, 519),
        "CX_40");
    row("grpBox_es_page_4", "label_noise_9", "Cut Out\nBegining", QRect(0, 574, 291, 64), dark,
        "es_st_NoiseDetectionCutOutBegining_DiagnosticsSetup_btn", QPoint(165, 583), "CX_40");
    // The row sits under header label_45: the header's y of 291 plus 31 gives 322.
    row("page_5", "label_46", "Pulse Width \nAuto Function", QRect(0, 322, 291, 64), light,
        "es_st_PulseWidthAutoFunction_OptionsSetup_btn", QPoint(165, 331), "OFF");
    // The band selector row sits above transducerStack, which starts at y 65, one pixel below this
    // label's bottom edge at 64.
    row("grpBox_page_b", "label_43", "Transducer\nFrequency", QRect(0, 1, 300, 64), light,
        "es_st_TransducerPartNumber_btn", QPoint(165, 12), "200 kHz");
    // Both advanced-page rows start at 322, just below their headers at y 291 (label_30 on the
    // left, label_131 at x 510).
    row("page_advanced", "label_115", "DPT Max", QRect(0, 322, 290, 64), light,
        "es_st_DptMax_DiagnosticsSetup_btn", QPoint(165, 334), "ABS MAX");
    row("page_advanced", "label_27", "Logging to Disk", QRect(510, 322, 291, 64), light,
        "es_st_LoggingToDisk_TestScreenSetup_btn_2", QPoint(680, 334), "Off");
}

// Checks one label-and-button row from rows_data: shared parent, texts, geometry, fonts, style
// sheet, child order and the shade actually drawn.
void TstUiESDiagnosticsSetupScreen::rows()
{
    QFETCH(QString, parent);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QRect, labelGeometry);
    QFETCH(QString, style);
    QFETCH(QString, button);
    QFETCH(QPoint, buttonPlace);
    QFETCH(QString, defaultText);

    FormRoot root;
    auto *rowLabel = child<QLabel>(root, label);
    auto *rowButton = child<QPushButton>(root, button);
    // The parent is compared by object name because the data column holds names, not pointers.
    QCOMPARE(rowLabel->parentWidget()->objectName(), parent);
    // Label and button must be siblings in the same container, so that they move and scroll
    // together.
    QCOMPARE(rowButton->parentWidget(), rowLabel->parentWidget());
    QCOMPARE(rowLabel->text(), text);
    QCOMPARE(rowLabel->geometry(), labelGeometry);
    QCOMPARE(rowLabel->font().pointSize(), 14);
    QCOMPARE(rowLabel->indent(), 10);
    QCOMPARE(rowLabel->styleSheet(), style);
    // Every row button is 100 by 40, placed at its buttonPlace.
    QCOMPARE(rowButton->geometry(), QRect(buttonPlace, QSize(100, 40)));
    QCOMPARE(rowButton->font().pointSize(), 11);
    QCOMPARE(rowButton->text(), defaultText);
    // btn_NoiseSelfTest carries a style sheet of its own, which simulationPageWidgets checks
    // instead.
    if (button != QLatin1String("btn_NoiseSelfTest"))
        QVERIFY(rowButton->styleSheet().isEmpty());
    const QObjectList siblings = rowLabel->parentWidget()->children();
    // The button starts inside the label's 291-pixel width (x 165 or 166). Being created after the
    // label, it paints on top of it.
    QVERIFY(siblings.indexOf(rowButton) > siblings.indexOf(rowLabel));

    // The shade as drawn, also where the semicolon is missing.
    const int grey = style.contains(QLatin1String("149")) ? 149 : 206;
    // grab() renders the label to a pixmap even though the root is never shown in this test. Pixel
    // (3, 3) lies inside the label's background.
    QCOMPARE(rowLabel->grab().toImage().pixelColor(3, 3), QColor(grey, grey, grey));
}

// Headers are 290 by 31, and the rows of each section begin 31 below the header's y.
void TstUiESDiagnosticsSetupScreen::sectionHeaders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");

    QTest::newRow("gain") << "label_40"
                          << "page_5" << QPoint(1, 0) << "Gain Auto Function";
    QTest::newRow("pulse width") << "label_45"
                                 << "page_5" << QPoint(1, 291) << "Pulse Width Auto Function";
    QTest::newRow("bottom detection") << "label_22"
                                      << "page_advanced" << QPoint(0, 0) << "Bottom Detection";
    QTest::newRow("scope colours") << "label_87"
                                   << "grpBox_es_page_3" << QPoint(0, 1220) << "Scope Color Coding";
    QTest::newRow("dpt max") << "label_30"
                             << "page_advanced" << QPoint(0, 291) << "DPT Max";
    QTest::newRow("noise detection") << "label_24"
                                     << "page_advanced" << QPoint(510, 0) << "Noise Detection";
    QTest::newRow("logging") << "label_131"
                             << "page_advanced" << QPoint(510, 291) << "Logging to Disk";
}

// Checks each section header's parent, geometry, text, font, alignment and drawn background.
void TstUiESDiagnosticsSetupScreen::sectionHeaders()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QPoint, place);
    QFETCH(QString, text);

    FormRoot root;
    auto *header = child<QLabel>(root, name);
    QCOMPARE(header->parentWidget()->objectName(), parent);
    QCOMPARE(header->geometry(), QRect(place, QSize(290, 31)));
    QCOMPARE(header->text(), text);
    QCOMPARE(header->font().pointSize(), 14);
    QCOMPARE(header->indent(), 10);
    // The comparison is exact, so the alignment must be centred both horizontally and vertically,
    // with no other flags.
    QCOMPARE(header->alignment(), Qt::AlignCenter);
    // The header background is a darker grey (109) than either row shade.
    QCOMPARE(header->grab().toImage().pixelColor(3, 3), QColor(109, 109, 109));
}

// index selects the page in transducerStack, group is the fragment every button name on that page
// must contain, and rows is the number of label-and-button pairs.
void TstUiESDiagnosticsSetupScreen::bandPages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("rows");

    QTest::newRow("200/210 kHz") << 0 << "pageA"
                                 << "Freq200k210kSetup" << 12;
    QTest::newRow("50 kHz") << 1 << "pageB"
                            << "Freq50kSetup" << 12;
    QTest::newRow("100 kHz") << 2 << "pageC"
                             << "Freq100kSetup" << 12;
    QTest::newRow("30/33/38 kHz") << 3 << "pageD"
                                  << "Freq30k33k38kSetup" << 12;
    QTest::newRow("24 kHz") << 4 << "pageE"
                            << "Freq24kSetup" << 11;
}

// Checks the band stack's place and, for each band page, the number of rows, the button names and
// the total height of the labels.
void TstUiESDiagnosticsSetupScreen::bandPages()
{
    QFETCH(int, index);
    QFETCH(QString, page);
    QFETCH(QString, group);
    QFETCH(int, rows);

    FormRoot root;
    // The stack starts at y 65, below the band selector row, and its 768 height equals 12 rows of
    // 64.
    QCOMPARE(root.ui.transducerStack->geometry(), QRect(0, 65, 272, 768));
    QCOMPARE(root.ui.transducerStack->parentWidget(), root.ui.grpBox_page_b);
    QWidget *bandPage = root.ui.transducerStack->widget(index);
    QCOMPARE(bandPage->objectName(), page);
    // FindDirectChildrenOnly counts only widgets placed directly on the band page, not widgets
    // nested inside them.
    const QList<QPushButton *> buttons
        = bandPage->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    const QList<QLabel *> labels
        = bandPage->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), rows);
    QCOMPARE(labels.size(), rows);
    int lowest = 0;
    for (const QPushButton *button : buttons)
        QVERIFY2(button->objectName().contains(QLatin1Char('_') + group + QLatin1String("_btn")),
            qPrintable(button->objectName()));
    for (const QLabel *label : labels)
        lowest = qMax(lowest, label->geometry().bottom() + 1);
    QCOMPARE(lowest, 64 * rows);
}

// Checks that every setup button lies on the stack, that exactly two are unbound and that each
// page holds setup buttons.
void TstUiESDiagnosticsSetupScreen::setupButtonsBind()
{
    FormRoot root;
    // Every setup button of the five pages is on the stack.
    const QStringList names = vgrtest::setupButtonNames(&root);
    // Equal lists from the root and from the stack mean the root has no setup buttons outside the
    // stack; the navigation row contributes none.
    QCOMPARE(vgrtest::setupButtonNames(root.ui.stackedWidget), names);
    QVERIFY(names.contains(QStringLiteral("es_st_PowerAt100m_Freq200k210kSetup_btn_2")));
    QVERIFY(
        names.contains(QStringLiteral("es_st_NoiseDetectionCutOutBegining_DiagnosticsSetup_btn")));

    // The band selector has no settings object and the 24 kHz row names a
    // power the band does not store: both keep their form texts.
    QStringList unbound = vgrtest::unboundSetupButtons(&root);
    // Sorting makes the comparison independent of the order in which the helper reports the
    // buttons.
    unbound.sort();
    // The expected entries are the helper's exact message texts, so any change in its wording
    // fails this comparison.
    QCOMPARE(unbound,
        QStringList({ "es_st_PowerAtMoreThan50m_Freq24kSetup_btn: \"Freq24kSetup\" has no "
                      "property \"PowerAtMoreThan50m\"",
            "es_st_TransducerPartNumber_btn: no shared settings object \"btn\"" }));

    // Each page holds setup buttons of its own.
    for (QWidget *page :
        { root.ui.page, root.ui.page_2, root.ui.page_4, root.ui.page_5, root.ui.page_advanced })
        QVERIFY2(!vgrtest::setupButtonNames(page).isEmpty(), qPrintable(page->objectName()));
}

// Each group box is 291 wide inside contents 271 wide. The group sizes match the contents' sizes,
// except pinging, where the group is taller (1088) than its contents (512).
void TstUiESDiagnosticsSetupScreen::scrolledColumns_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QRect>("areaGeometry");
    QTest::addColumn<QString>("contents");
    QTest::addColumn<QSize>("contentsSize");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QSize>("groupSize");
    QTest::addColumn<int>("horizontalPolicy");

    // Both policies are stored as int, so one column can hold either value.
    const int off = Qt::ScrollBarAlwaysOff;
    QTest::newRow("sensor") << "scrollArea_2" << QRect(510, 0, 291, 384)
                            << "scrollAreaWidgetContents_2" << QSize(271, 960) << "grpBox_es_page"
                            << QSize(291, 960) << off;
    QTest::newRow("pinging") << "scrollArea_3" << QRect(510, 0, 291, 384)
                             << "scrollAreaWidgetContents_3" << QSize(271, 512)
                             << "grpBox_es_page_2" << QSize(291, 1088) << off;
    QTest::newRow("auto functions")
        << "scrollArea_4" << QRect(510, 0, 291, 384) << "scrollAreaWidgetContents_4"
        << QSize(271, 832) << "grpBox_page_b" << QSize(291, 832) << int(Qt::ScrollBarAsNeeded);
    QTest::newRow("gain") << "scrollArea_7" << QRect(0, 31, 291, 256)
                          << "scrollAreaWidgetContents_7" << QSize(271, 320) << "grpBox_es_page_5"
                          << QSize(291, 320) << off;
    QTest::newRow("bottom detection")
        << "scrollArea_5" << QRect(-1, 31, 291, 256) << "scrollAreaWidgetContents_5"
        << QSize(271, 1635) << "grpBox_es_page_3" << QSize(291, 1635) << off;
    QTest::newRow("noise detection")
        << "scrollArea_6" << QRect(510, 31, 291, 256) << "scrollAreaWidgetContents_6"
        << QSize(271, 640) << "grpBox_es_page_4" << QSize(291, 640) << off;
}

// Checks each scroll area's geometry, contents and scroll-bar policies, then shows the page that
// holds it and checks the scroll range.
void TstUiESDiagnosticsSetupScreen::scrolledColumns()
{
    QFETCH(QString, area);
    QFETCH(QRect, areaGeometry);
    QFETCH(QString, contents);
    QFETCH(QSize, contentsSize);
    QFETCH(QString, group);
    QFETCH(QSize, groupSize);
    QFETCH(int, horizontalPolicy);

    FormRoot root;
    auto *scrollArea = child<QScrollArea>(root, area);
    QCOMPARE(scrollArea->geometry(), areaGeometry);
    QCOMPARE(scrollArea->widget()->objectName(), contents);
    QCOMPARE(scrollArea->widget()->size(), contentsSize);
    // With widgetResizable false, the contents keep the size set in the form instead of following
    // the viewport. The contentsSize and scroll-range checks rely on this.
    QVERIFY(!scrollArea->widgetResizable());
    QCOMPARE(scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(int(scrollArea->horizontalScrollBarPolicy()), horizontalPolicy);
    auto *groupBox = child<QGroupBox>(root, group);
    QCOMPARE(groupBox->parentWidget(), scrollArea->widget());
    // The group box fills the contents from their top-left corner.
    QCOMPARE(groupBox->geometry(), QRect(QPoint(0, 0), groupSize));
    QVERIFY(groupBox->title().isEmpty());
    QVERIFY(groupBox->styleSheet().isEmpty());

    // Shown, the column scrolls down to the content's end and never sideways.
    QWidget *page = scrollArea->parentWidget();
    // The walk stops at the stack's page that holds the area. The area must lie under
    // stackedWidget, or the walk climbs past the root.
    while (page->parentWidget() != root.ui.stackedWidget)
        page = page->parentWidget();
    // Only the stack's current page is visible, so its scroll bars can be shown only after that
    // page is selected.
    root.ui.stackedWidget->setCurrentWidget(page);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    // The contents are taller than the viewport (for gain, 320 in an area 256 high), so the
    // vertical bar appears.
    QVERIFY(scrollArea->verticalScrollBar()->isVisible());
    QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
    // The column starts scrolled to the top.
    QCOMPARE(scrollArea->widget()->pos(), QPoint(0, 0));
    // The scroll range ends where the contents' last pixel row meets the viewport's bottom:
    // contents height minus viewport height.
    QCOMPARE(scrollArea->verticalScrollBar()->maximum(),
        contentsSize.height() - scrollArea->viewport()->height());
}

// Checks that four of the five left-column buttons on page_2 are disabled and that every other
// button on the page is enabled.
void TstUiESDiagnosticsSetupScreen::sensorLeftColumn()
{
    FormRoot root;
    const QStringList disabled = { "es_st_RestartTransceiver_TestScreenSetup_btn",
        "es_st_TransceiverRebootCounter_TestScreenSetup_btn",
        "es_st_HoursSinceCounterReset_TestScreenSetup_btn",
        "es_st_HoursSinceTransceiverReboot_TestScreenSetup_btn" };
    for (const QString &name : disabled)
        QVERIFY2(!child<QPushButton>(root, name)->isEnabled(), qPrintable(name));
    // Reset Counter sits in the same left column but stays enabled.
    QVERIFY(child<QPushButton>(root, "es_st_ResetCounter_TestScreenSetup_btn")->isEnabled());
    // Only the left column is disabled in the form.
    int enabledOnPage = 0;
    // findChildren searches recursively, so the count includes the buttons inside the page's
    // scrolled right column.
    for (const QPushButton *button : root.ui.page_2->findChildren<QPushButton *>())
        enabledOnPage += button->isEnabled() ? 1 : 0;
    // Exactly four buttons on the whole page may be disabled, namely the four listed above.
    QCOMPARE(enabledOnPage, root.ui.page_2->findChildren<QPushButton *>().size() - 4);
}

// Checks the simulation page's size, its column box, the two information widgets and the Noise
// Self Test button's style.
void TstUiESDiagnosticsSetupScreen::simulationPageWidgets()
{
    FormRoot root;
    const Ui_ESDiagnosticsSetupScreen &ui = root.ui;
    QCOMPARE(ui.page->minimumSize(), QSize(800, 440));
    QCOMPARE(ui.page_2->minimumSize(), QSize(800, 440));
    QCOMPARE(ui.grpBox_es_diagnostics_setup->geometry(), QRect(509, 0, 291, 384));
    QCOMPARE(ui.info_widget->geometry(), QRect(10, 10, 490, 281));
    QCOMPARE(ui.info_widget->minimumSize(), QSize(481, 200));
    QCOMPARE(ui.info_widget_2->geometry(), QRect(10, 290, 490, 91));
    QCOMPARE(ui.info_widget_2->minimumSize(), QSize(481, 50));
    // Both tables are empty when the form has just been built.
    QCOMPARE(ui.info_widget->tableWidget()->rowCount(), 0);
    QCOMPARE(ui.info_widget_2->tableWidget()->rowCount(), 0);
    // The rule applies only while the button is flat, and as built it is not.
    QCOMPARE(ui.btn_NoiseSelfTest->styleSheet(),
        QStringLiteral("QPushButton:flat{background-color: rgba(255, 170, 0, 125);}"));
    QVERIFY(!ui.btn_NoiseSelfTest->isFlat());
}

// Shows each page in turn and saves screenshots, then saves extra shots of the long columns
// scrolled to their ends.
void TstUiESDiagnosticsSetupScreen::pictures()
{
    FormRoot root;
    // The overlay is hidden before the first show, so it appears in none of the screenshots.
    root.ui.test_result_widget->hide();
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    const Ui_ESDiagnosticsSetupScreen &ui = root.ui;
    const QList<QPair<QPushButton *, QString>> pages = { { ui.page_simulation_btn, "simulation" },
        { ui.page_sensor_btn, "sensor" }, { ui.page_pinging_btn, "pinging" },
        { ui.page_auto_functions_btn, "autofunctions" }, { ui.page_advanced_btn, "advanced" } };
    // The list order matches the stack index order checked in frame, so index selects both the
    // page and its button.
    for (int index = 0; index < pages.size(); ++index) {
        ui.stackedWidget->setCurrentIndex(index);
        // The group is exclusive, so checking this button unchecks the previous page's button in
        // the navigation row.
        pages.at(index).first->setChecked(true);
        QVERIFY(
            !vgrtest::saveScreenshot(&root, "esdiagnosticssetupscreen_" + pages.at(index).second)
                 .isEmpty());
    }
    // The ends of the long columns.
    root.ui.scrollArea_5->verticalScrollBar()->setValue(
        root.ui.scrollArea_5->verticalScrollBar()->maximum());
    root.ui.scrollArea_6->verticalScrollBar()->setValue(
        root.ui.scrollArea_6->verticalScrollBar()->maximum());
    QVERIFY(!vgrtest::saveScreenshot(&root, "esdiagnosticssetupscreen_advanced_end").isEmpty());
    // Index 3 is page_5, and band page 4 is pageE, the 11-row 24 kHz band, shown scrolled to its
    // last row.
    root.ui.stackedWidget->setCurrentIndex(3);
    root.ui.transducerStack->setCurrentIndex(4);
    root.ui.scrollArea_4->verticalScrollBar()->setValue(
        root.ui.scrollArea_4->verticalScrollBar()->maximum());
    QVERIFY(!vgrtest::saveScreenshot(&root, "esdiagnosticssetupscreen_band24k_end").isEmpty());
}

VGR_TEST_MAIN(TstUiESDiagnosticsSetupScreen)
#include "tst_uiesdiagnosticssetupscreen.moc"
