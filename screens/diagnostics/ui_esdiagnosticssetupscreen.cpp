/*
 * Builds the diagnostics setup screen into the Ui members from tables: five pages in one stack,
 * six page buttons and a results overlay. Each settings row is a RowSpec naming its label and
 * button members by pointer-to-member, with their object names, top, shade and x positions.
 * buildRow makes the pair through SetupRowBuilder and stores it, and translateRow later sets its
 * texts from the same entry. The band pages pair one shared BandRow list with each page's widget
 * list index by index, and bandRowSpec turns each pair into a RowSpec. setupUi creates every
 * widget before retranslateUi reads the members, and connects slots last.
 */
#include "screens/diagnostics/ui_esdiagnosticssetupscreen.h"

#include "screens/diagnostics/calibration/testresultswidget.h"
#include "widgets/formstylesheets.h"
#include "widgets/informationwidget.h"
#include "widgets/setuprowbuilder.h"

#include <cstddef>

#include <QButtonGroup>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

using Ui = Ui_ESDiagnosticsSetupScreen;

// Translation context for every text below. It has to equal the context literal in each
// QT_TRANSLATE_NOOP of the tables, because those only mark strings for extraction and translate()
// looks them up later under this context; with a different context the lookup finds nothing and
// the source text is shown.
const char *const context = "ESDiagnosticsSetupScreen";

// Picks the row background in buildRow: Dark takes the builder layout's first shade and Light its
// second. Neighbouring rows of a table alternate between the two.
enum class Shade { Dark, Light };

// One row of a settings column: the label band and the setup button, with
// the label's top in its parent; a null text is an empty one.
struct RowSpec
{
    // Ui member that receives the created label; buildRow assigns through it with ->* and
    // translateRow reads it back the same way.
    QLabel *Ui::*label;
    // Object name of the label, spelled by FORM_ROW from the member's own name.
    const char *labelName;
    QPushButton *Ui::*button;
    const char *buttonName;
    // Label top in the parent's coordinates. Rows of a column are mostly 64 apart, as in 0, 64,
    // 128, and the last top plus 64 must stay within the group or scroll contents that holds them.
    int top;
    Shade shade;
    // Label left edge in the parent; with buttonX it places both widgets, for example 0 and 165 in
    // most columns, or 510 and 680 for the logging row that sits straight on the page.
    int labelX;
    int buttonX;
    // Label text, always passed through translate().
    const char *text;
    // Initial button text; nullptr makes translateRow give the button an empty text, any other
    // value is translated first.
    const char *defaultText;
};

// Expands to the four label and button fields of a RowSpec or BandWidgets, each object name made
// by stringizing the member name, so a widget's object name equals its Ui member name.
// connectSlotsByName and the prefix check in bandRowSpec depend on those names.
#define FORM_ROW(label, button) &Ui::label, #label, &Ui::button, #button

// What the rows of one column share.
struct Column
{
    // Width passed to SetupRowBuilder for every label of the column; all of a column's rows share
    // it.
    int labelWidth;
    // From the row's top to the button's top.
    int buttonOffset;
    // The pinging column writes its light shade without the closing
    // semicolon; both forms draw the same.
    bool lightWithoutSemicolon = false;
};

// Column values per section, each shared by every row built with it. The button sits 12 below the
// row top for sensor, pinging, DPT max and the single logging row, 11 for the band column, 9 for
// simulation, gain and advanced; only the band column has the wider 300 label.
const Column simulationColumn { 291, 9 };
const Column sensorColumn { 291, 12 };
const Column pingingColumn { 291, 12, true };
const Column gainColumn { 291, 9 };
const Column bandColumn { 300, 11 };
const Column advancedColumn { 291, 9 };
const Column singleRowColumn { 291, 12 };
const Column dptMaxColumn { 290, 12 };

// Six rows 64 apart from 0, alternating Light and Dark; the last ends at 320 + 64 = 384, the
// height of the simulation group box.
const RowSpec simulationRows[] = {
    { FORM_ROW(label_simulation_0, es_st_SimulateDepth_DiagnosticsSetup_btn), 0, Shade::Light, 0,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Simulate Depth"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "OFF") },
    { FORM_ROW(label_simulation_1, es_st_Depth_DiagnosticsSetup_btn), 64, Shade::Dark, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Depth"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_simulation_2, es_st_TestAlarm_DiagnosticsSetup_btn), 128, Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Test Alarm"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Stop") },
    { FORM_ROW(label_simulation_3, btn_NoiseSelfTest), 192, Shade::Dark, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Noise Self Test\n(Run in Shallow)"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Start") },
    { FORM_ROW(label_simulation_4, btn_SnrCalib), 256, Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "SNR Calibration\n(Run in Shallow)"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Start") },
    { FORM_ROW(label_simulation_5, btn_ShowResults), 320, Shade::Dark, 0, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Show Noise and\nCalib Results"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Show Results") },
};

// Fifteen rows at tops 0 to 896, so they end at 960, the height given to both the sensor scroll
// contents and its group; one more row needs both heights raised by 64.
const RowSpec sensorRows[] = {
    { FORM_ROW(label_sensor_0, es_st_SensorChannelNumber_TestScreenSetup_btn), 0, Shade::Light, 0,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Measure From"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Connector 1") },
    { FORM_ROW(label_sensor_1, es_st_SensorOutputPower_TransducerSetup1_btn), 64, Shade::Dark, -1,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Output Power Ch1"), nullptr },
    { FORM_ROW(label_sensor_2, es_st_SensorOutputPower_TransducerSetup2_btn), 128, Shade::Light, -1,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Output Power Ch2"), nullptr },
    { FORM_ROW(label_sensor_3, es_st_SensorSampleNumber_TransducerSetup1_btn), 192, Shade::Dark, -1,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Number Of \nSamples Ch1"), nullptr },
    { FORM_ROW(label_sensor_4, es_st_SensorSampleNumber_TransducerSetup2_btn), 256, Shade::Light, 0,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Number Of \nSamples Ch2"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Connector 1") },
    { FORM_ROW(label_sensor_5, es_st_SensorSamplingResolution_TransducerSetup1_btn), 320,
        Shade::Dark, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Sampling \nResolution Ch1"), nullptr },
    { FORM_ROW(label_sensor_6, es_st_SensorSamplingResolution_TransducerSetup2_btn), 384,
        Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Sampling \nResolution Ch2"), nullptr },
    { FORM_ROW(label_sensor_7, es_st_SensorStartingPosition_TransducerSetup1_btn), 448, Shade::Dark,
        0, 165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Starting \nPosition Ch1"), nullptr },
    { FORM_ROW(label_sensor_8, es_st_SensorStartingPosition_TransducerSetup2_btn), 512,
        Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Starting \nPosition Ch2"), nullptr },
    { FORM_ROW(label_sensor_9, es_st_SensorUltrasonicSpeed_TransducerSetup1_btn), 576, Shade::Dark,
        0, 165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Ultrasonic \nSpeed Ch1"), nullptr },
    { FORM_ROW(label_sensor_10, es_st_SensorUltrasonicSpeed_TransducerSetup2_btn), 640,
        Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Ultrasonic \nSpeed Ch2"), nullptr },
    { FORM_ROW(label_sensor_11, es_st_SensorPulseWidth_TransducerSetup1_btn), 704, Shade::Dark, 0,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Pulse Width Ch1"), nullptr },
    { FORM_ROW(label_sensor_12, es_st_SensorPulseWidth_TransducerSetup2_btn), 768, Shade::Light, 0,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Pulse Width Ch2"), nullptr },
    { FORM_ROW(label_sensor_13, es_st_OutputImpMatchCapacitor_TransducerSetup1_btn), 832,
        Shade::Dark, 0, 165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Capacitor Ch1"),
        nullptr },
    { FORM_ROW(label_sensor_14, es_st_OutputImpMatchCapacitor_TransducerSetup2_btn), 896,
        Shade::Light, 0, 165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Capacitor Ch2"),
        nullptr },
};

// Built straight onto the sensor page beside its scroll area, so these do not scroll: five rows
// from -2 to 254, ending at 318.
const RowSpec sensorLeftRows[] = {
    { FORM_ROW(label_sensor_left_0, es_st_RestartTransceiver_TestScreenSetup_btn), -2, Shade::Light,
        0, 165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Restart \nTransceiver"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Restart") },
    { FORM_ROW(label_sensor_left_1, es_st_TransceiverRebootCounter_TestScreenSetup_btn), 62,
        Shade::Dark, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Transceiver \nReboot Counter"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Restart") },
    { FORM_ROW(label_sensor_left_2, es_st_ResetCounter_TestScreenSetup_btn), 126, Shade::Light, 0,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Reset Counter"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Connector 1") },
    { FORM_ROW(label_sensor_left_3, es_st_HoursSinceCounterReset_TestScreenSetup_btn), 190,
        Shade::Dark, 0, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Hours Since \nCounter Reset"), nullptr },
    { FORM_ROW(label_sensor_left_4, es_st_HoursSinceTransceiverReboot_TestScreenSetup_btn), 254,
        Shade::Light, 0, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Hours Since \nTransceiver Reboot"),
        nullptr },
};

// Eight rows from 0 to 448, ending at 512, the height of the pinging scroll contents; the group
// there is taller, but the scroll range stops with the contents.
const RowSpec pingingRows[] = {
    { FORM_ROW(label_pinging_0, es_st_PingingSequence_TestScreenSetup_btn), 0, Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Ping sequence"), nullptr },
    { FORM_ROW(label_pinging_1, es_st_Ch1PingingOn_TestScreenSetup_btn), 64, Shade::Dark, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Ch1 pinging"), nullptr },
    { FORM_ROW(label_pinging_2, es_st_Ch2PingingOn_TestScreenSetup_btn), 128, Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Ch2 pinging"), nullptr },
    { FORM_ROW(label_pinging_3, es_st_Ch1SinglePing_TestScreenSetup_btn), 192, Shade::Dark, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Ch1 Single ping"), nullptr },
    { FORM_ROW(label_pinging_4, es_st_Ch2SinglePing_TestScreenSetup_btn), 256, Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Ch2 single ping"), nullptr },
    { FORM_ROW(label_pinging_5, es_st_PingingFrequency_TestScreenSetup_btn), 320, Shade::Dark, 0,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Pinging frequency"), nullptr },
    { FORM_ROW(label_pinging_6, es_st_PingDelay_TestScreenSetup_btn), 384, Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Ping delay"), nullptr },
    { FORM_ROW(label_pinging_7, es_st_SensorMute_TestScreenSetup_btn), 448, Shade::Dark, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Mute Sensor"), nullptr },
};

// Five rows ending at 320, the gain contents height, inside a scroll area 256 high, so the last
// rows are reached by scrolling.
const RowSpec gainRows[] = {
    { FORM_ROW(label_gain_0, es_st_SignalMaxLowerLimitPercentage_GainSetup_btn), 0, Shade::Light, 0,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Signal Max \nLower Limit"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "OFF") },
    { FORM_ROW(label_gain_1, es_st_SignalMaxUpperLimitPercentage_GainSetup_btn), 64, Shade::Dark, 0,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Signal Max \nUpper Limit"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
    { FORM_ROW(label_gain_2, es_st_SignalBasedAutoGain_GainSetup_btn), 128, Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Signal Based \nAuto Gain"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "OFF") },
    { FORM_ROW(label_gain_3, es_st_MaxGainAtLessThan50m_GainSetup_btn), 192, Shade::Dark, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Max Gain At\nLess Than 50m"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
    { FORM_ROW(label_gain_4, es_st_MaxGainAt50m_GainSetup_btn), 256, Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Max Gain At 50m"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "OFF") },
};

// The rows of the frequency band pages: the same settings for each band,
// bound to the band's own settings object.
struct BandRow
{
    // Setting name that the row's button names must contain right after "es_st_"; bandRowSpec
    // asserts this on each band page, so a reordered widget or row list stops debug builds.
    const char *property;
    const char *text;
    const char *defaultText;
};

// Each BandRow is shared by every band page that lists it, so a change to its text or default text
// shows on all those pages.
const BandRow depth1 { "Depth1", QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Depth 1"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Fore") };
const BandRow depth2 { "Depth2", QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Depth 2"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "0.1 m") };
const BandRow pulseWidth1 { "PulseWidth1",
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Pulse Width 1"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Other") };
const BandRow pulseWidth2 { "PulseWidth2",
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Pulse Width 2"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "50 kHz") };
const BandRow powerBelow20m { "PowerAtLessThan20m",
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Power At \nRange <20m"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "50 kHz") };
const BandRow powerAt20m { "PowerAt20m",
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Power At \nRange 20m"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "200 kHz") };
const BandRow powerAt50m { "PowerAt50m",
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Power At \nRange 50m"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "50 kHz") };
const BandRow powerAt100m { "PowerAt100m",
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Power At \nRange 100m"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "50 kHz") };
const BandRow powerAbove100m { "PowerAtMoreThan100m",
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Power At \nRange >100m"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "200 kHz") };
const BandRow depthResolution { "DepthResolution",
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Depth \nResolution"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Other") };
const BandRow pulseWidthResolution { "PulseWidthResolution",
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Pulse Width \nResolution"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "50 kHz") };
const BandRow pulseWidthBelow20m { "PulseWidthAtLessThan20m",
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Pulse Width At\nRange < 20m"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "50 kHz") };
const BandRow powerAbove50m { "PowerAtMoreThan50m",
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Power At \nRange >50m"),
    QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "200 kHz") };

// Twelve rows in the order of the widget lists of the 200, 50, 100 and 30 kHz pages; entry i is
// paired with widgets[i] of each of those pages.
const BandRow *const fullBand[] = { &depth1, &depth2, &pulseWidth1, &pulseWidth2, &powerBelow20m,
    &powerAt20m, &powerAt50m, &powerAt100m, &powerAbove100m, &depthResolution,
    &pulseWidthResolution, &pulseWidthBelow20m };
// The 24 kHz band has one power row above 50 m in place of the two above
// 100 m. The band stores no such power, so the binding leaves that button
// with its form text.
const BandRow *const band24k[]
    = { &depth1, &depth2, &pulseWidth1, &pulseWidth2, &powerBelow20m, &powerAt20m, &powerAt50m,
          &powerAbove50m, &depthResolution, &pulseWidthResolution, &pulseWidthBelow20m };

// The widgets of one band row on one page; their positions and shading come from the row index in
// bandRowSpec, not from here.
struct BandWidgets
{
    QLabel *Ui::*label;
    const char *labelName;
    QPushButton *Ui::*button;
    const char *buttonName;
};

// Order matters: entry i is matched with fullBand[i], and the debug check compares the button name
// with that row's property; the _btn_2 name still starts with es_st_PowerAt100m_.
const BandWidgets band200kWidgets[] = {
    { FORM_ROW(label_pageA_1, es_st_Depth1_Freq200k210kSetup_btn) },
    { FORM_ROW(label_pageA_2, es_st_Depth2_Freq200k210kSetup_btn) },
    { FORM_ROW(label_pageA_3, es_st_PulseWidth1_Freq200k210kSetup_btn) },
    { FORM_ROW(label_pageA_4, es_st_PulseWidth2_Freq200k210kSetup_btn) },
    { FORM_ROW(label_pageA_5, es_st_PowerAtLessThan20m_Freq200k210kSetup_btn) },
    { FORM_ROW(label_pageA_6, es_st_PowerAt20m_Freq200k210kSetup_btn) },
    { FORM_ROW(label_pageA_7, es_st_PowerAt50m_Freq200k210kSetup_btn) },
    { FORM_ROW(label_pageA_8, es_st_PowerAt100m_Freq200k210kSetup_btn_2) },
    { FORM_ROW(label_pageA_9, es_st_PowerAtMoreThan100m_Freq200k210kSetup_btn) },
    { FORM_ROW(label_pageA_10, es_st_DepthResolution_Freq200k210kSetup_btn) },
    { FORM_ROW(label_pageA_11, es_st_PulseWidthResolution_Freq200k210kSetup_btn) },
    { FORM_ROW(label_pageA_12, es_st_PulseWidthAtLessThan20m_Freq200k210kSetup_btn) },
};

// Same order as band200kWidgets, for the second band page.
const BandWidgets band50kWidgets[] = {
    { FORM_ROW(label_pageB_1, es_st_Depth1_Freq50kSetup_btn) },
    { FORM_ROW(label_pageB_2, es_st_Depth2_Freq50kSetup_btn) },
    { FORM_ROW(label_pageB_3, es_st_PulseWidth1_Freq50kSetup_btn) },
    { FORM_ROW(label_pageB_4, es_st_PulseWidth2_Freq50kSetup_btn) },
    { FORM_ROW(label_pageB_5, es_st_PowerAtLessThan20m_Freq50kSetup_btn) },
    { FORM_ROW(label_pageB_6, es_st_PowerAt20m_Freq50kSetup_btn) },
    { FORM_ROW(label_pageB_7, es_st_PowerAt50m_Freq50kSetup_btn) },
    { FORM_ROW(label_pageB_8, es_st_PowerAt100m_Freq50kSetup_btn_2) },
    { FORM_ROW(label_pageB_9, es_st_PowerAtMoreThan100m_Freq50kSetup_btn) },
    { FORM_ROW(label_pageB_10, es_st_DepthResolution_Freq50kSetup_btn) },
    { FORM_ROW(label_pageB_11, es_st_PulseWidthResolution_Freq50kSetup_btn) },
    { FORM_ROW(label_pageB_12, es_st_PulseWidthAtLessThan20m_Freq50kSetup_btn) },
};

// Same order as band200kWidgets, for the third band page.
const BandWidgets band100kWidgets[] = {
    { FORM_ROW(label_pageC_1, es_st_Depth1_Freq100kSetup_btn) },
    { FORM_ROW(label_pageC_2, es_st_Depth2_Freq100kSetup_btn) },
    { FORM_ROW(label_pageC_3, es_st_PulseWidth1_Freq100kSetup_btn) },
    { FORM_ROW(label_pageC_4, es_st_PulseWidth2_Freq100kSetup_btn) },
    { FORM_ROW(label_pageC_5, es_st_PowerAtLessThan20m_Freq100kSetup_btn) },
    { FORM_ROW(label_pageC_6, es_st_PowerAt20m_Freq100kSetup_btn) },
    { FORM_ROW(label_pageC_7, es_st_PowerAt50m_Freq100kSetup_btn) },
    { FORM_ROW(label_pageC_8, es_st_PowerAt100m_Freq100kSetup_btn_2) },
    { FORM_ROW(label_pageC_9, es_st_PowerAtMoreThan100m_Freq100kSetup_btn) },
    { FORM_ROW(label_pageC_10, es_st_DepthResolution_Freq100kSetup_btn) },
    { FORM_ROW(label_pageC_11, es_st_PulseWidthResolution_Freq100kSetup_btn) },
    { FORM_ROW(label_pageC_12, es_st_PulseWidthAtLessThan20m_Freq100kSetup_btn) },
};

// Same order as band200kWidgets, for the fourth band page, whose shading restarts at row 7.
const BandWidgets band30kWidgets[] = {
    { FORM_ROW(label_pageD_1, es_st_Depth1_Freq30k33k38kSetup_btn) },
    { FORM_ROW(label_pageD_2, es_st_Depth2_Freq30k33k38kSetup_btn) },
    { FORM_ROW(label_pageD_3, es_st_PulseWidth1_Freq30k33k38kSetup_btn) },
    { FORM_ROW(label_pageD_4, es_st_PulseWidth2_Freq30k33k38kSetup_btn) },
    { FORM_ROW(label_pageD_5, es_st_PowerAtLessThan20m_Freq30k33k38kSetup_btn) },
    { FORM_ROW(label_pageD_6, es_st_PowerAt20m_Freq30k33k38kSetup_btn) },
    { FORM_ROW(label_pageD_7, es_st_PowerAt50m_Freq30k33k38kSetup_btn) },
    { FORM_ROW(label_pageD_8, es_st_PowerAt100m_Freq30k33k38kSetup_btn_2) },
    { FORM_ROW(label_pageD_9, es_st_PowerAtMoreThan100m_Freq30k33k38kSetup_btn) },
    { FORM_ROW(label_pageD_10, es_st_DepthResolution_Freq30k33k38kSetup_btn) },
    { FORM_ROW(label_pageD_11, es_st_PulseWidthResolution_Freq30k33k38kSetup_btn) },
    { FORM_ROW(label_pageD_12, es_st_PulseWidthAtLessThan20m_Freq30k33k38kSetup_btn) },
};

// Eleven entries to match band24k; entry 7 pairs with powerAbove50m, and its button name starts
// with es_st_PowerAtMoreThan50m_ as the check requires.
const BandWidgets band24kWidgets[] = {
    { FORM_ROW(label_pageE_1, es_st_Depth1_Freq24kSetup_btn) },
    { FORM_ROW(label_pageE_2, es_st_Depth2_Freq24kSetup_btn) },
    { FORM_ROW(label_pageE_3, es_st_PulseWidth1_Freq24kSetup_btn) },
    { FORM_ROW(label_pageE_4, es_st_PulseWidth2_Freq24kSetup_btn) },
    { FORM_ROW(label_pageE_5, es_st_PowerAtLessThan20m_Freq24kSetup_btn) },
    { FORM_ROW(label_pageE_6, es_st_PowerAt20m_Freq24kSetup_btn) },
    { FORM_ROW(label_pageE_7, es_st_PowerAt50m_Freq24kSetup_btn) },
    { FORM_ROW(label_pageE_8, es_st_PowerAtMoreThan50m_Freq24kSetup_btn) },
    { FORM_ROW(label_pageE_9, es_st_DepthResolution_Freq24kSetup_btn) },
    { FORM_ROW(label_pageE_10, es_st_PulseWidthResolution_Freq24kSetup_btn) },
    { FORM_ROW(label_pageE_11, es_st_PulseWidthAtLessThan20m_Freq24kSetup_btn) },
};

// One page of transducerStack: where it is stored, its object name, and a widget list and row list
// of the same length count.
struct BandPage
{
    // Ui member that receives the created page widget.
    QWidget *Ui::*page;
    const char *pageName;
    // Read at the same index as rows, so both lists must be in the same order.
    const BandWidgets *widgets;
    const BandRow *const *rows;
    // N from bandPage: 12 for the full band lists, 11 for the 24 kHz page.
    int count;
    // From this row on the shading starts over with the dark shade.
    int shadeRestart;
};

// Deduces N from both arrays, so a widget list and a row list of different lengths do not compile.
// shadeRestart defaults to N, and since no index reaches N the shading then never restarts.
template <std::size_t N>
constexpr BandPage bandPage(QWidget *Ui::*page, const char *pageName,
    const BandWidgets (&widgets)[N], const BandRow *const (&rows)[N], int shadeRestart = N)
{
    return { page, pageName, widgets, rows, int(N), shadeRestart };
}

// In the order of the band selector.
const BandPage bandPages[] = { bandPage(&Ui::pageA, "pageA", band200kWidgets, fullBand),
    bandPage(&Ui::pageB, "pageB", band50kWidgets, fullBand),
    bandPage(&Ui::pageC, "pageC", band100kWidgets, fullBand),
    bandPage(&Ui::pageD, "pageD", band30kWidgets, fullBand, 7),
    bandPage(&Ui::pageE, "pageE", band24kWidgets, band24k) };

// Row `index` of a band page as a row of the form.
RowSpec bandRowSpec(const BandPage &band, int index)
{
    // The caller keeps index below band.count; the same index selects the widget pair and the
    // setting it shows.
    const BandWidgets &widgets = band.widgets[index];
    const BandRow &row = *band.rows[index];
    // Debug-only check that widget and setting line up: for pageA index 7 the prefix is
    // es_st_PowerAt100m_, which es_st_PowerAt100m_Freq200k210kSetup_btn_2 starts with.
    Q_ASSERT(
        QLatin1String(widgets.buttonName)
            .startsWith(QLatin1String("es_st_") + QLatin1String(row.property) + QLatin1Char('_')));
    // Rows from shadeRestart on count again from 0. With pageD's restart of 7, index 6 gives 6
    // (Dark) and index 7 gives 0 (Dark), so two dark rows meet there, and index 8 gives 1 (Light).
    // Pages without a restart alternate from Dark at index 0.
    const int shadeIndex = index < band.shadeRestart ? index : index - band.shadeRestart;
    // Rows are 64 apart from 0, so a twelve-row page spans 768, the height of transducerStack;
    // every band row has its label at 0 and its button at 165.
    return { widgets.label, widgets.labelName, widgets.button, widgets.buttonName, 64 * index,
        shadeIndex % 2 == 0 ? Shade::Dark : Shade::Light, 0, 165, row.text, row.defaultText };
}

// Nineteen rows from 0 to 1152, ending at 1216, just above the Scope Color Coding header that
// setupAdvancedPage puts at 1220 in the same group. This table starts Dark, as the band pages do.
const RowSpec bottomDetectionRows[] = {
    { FORM_ROW(label_bottom_0, es_st_BottomDetectionAmplifyShallowestIndex_DiagnosticsSetup_btn), 0,
        Shade::Dark, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Use Shallowest\nEcho As Bottom"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_1, es_st_BottomDetectionRefineInShallow_DiagnosticsSetup_btn), 64,
        Shade::Light, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Refine Mtd 1\nand 2 in Shallow"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "OFF") },
    { FORM_ROW(
          label_bottom_2, es_st_BottomDetectionMaxStartingIndexAtLowRange_DiagnosticsSetup_btn),
        128, Shade::Dark, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Max Start Index \nAt Low Range"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_3, es_st_BottomDetectionWindowWidth_DiagnosticsSetup_btn), 192,
        Shade::Light, 1, 166, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Window Width"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "OFF") },
    { FORM_ROW(label_bottom_4, es_st_BottomDetectionBlankingAsStartIndex_DiagnosticsSetup_btn), 256,
        Shade::Dark, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Use Blanking (>0)\nAs Starting Index"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
    { FORM_ROW(label_bottom_5, es_st_BottomDetectionKalmanFilter_DiagnosticsSetup_btn), 320,
        Shade::Light, 1, 166, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Kalman Filter"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_6, es_st_BottomDetectionRefineResult_DiagnosticsSetup_btn), 384,
        Shade::Dark, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Refine Result \nMethod 1"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
    { FORM_ROW(label_bottom_7, es_st_BottomDetectionRefineResult2_DiagnosticsSetup_btn), 448,
        Shade::Light, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Refine Result \nMethod 2"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_8, es_st_BottomDetectionRefinementSensitivity_DiagnosticsSetup_btn),
        512, Shade::Dark, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Refinement \nSensitivity Mtd 2"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_9, es_st_BottomDetectionAlternativeFilter_DiagnosticsSetup_btn), 576,
        Shade::Light, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Alternative \nFiltering"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_10, es_st_BottomDetectionInterferenceReduction_DiagnosticsSetup_btn),
        640, Shade::Dark, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Interference \nReduction"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_11, es_st_BottomDetectionAboutToLoseBottomLimit_DiagnosticsSetup_btn),
        704, Shade::Light, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "About To Lose\nBtm Cntr Limit"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_12, es_st_BottomDetectionLostBottomLimit_DiagnosticsSetup_btn), 768,
        Shade::Dark, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Lost Bottom\nCounter Limit"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(
          label_bottom_13, es_st_BottomDetectionMinNumberOfNonZeroWindows_DiagnosticsSetup_btn),
        832, Shade::Light, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Min Number Of\nNon-zero Windows"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_14, es_st_BottomDetectionStartIndexSnrCorrection_DiagnosticsSetup_btn),
        896, Shade::Dark, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Starting Index\nSNR Correction"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_15, es_st_BottomDetectionMaxDepthTest_DiagnosticsSetup_btn), 960,
        Shade::Light, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Max Depth \n(for testing)"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_16, es_st_BottomDetectionSnrPowCorrection_DiagnosticsSetup_btn), 1024,
        Shade::Dark, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "SNR Power-based \nCorrection"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_17, es_st_BottomDetectionSnrBottomCorrection_DiagnosticsSetup_btn),
        1088, Shade::Light, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "SNR Bottom \nCorrection"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_bottom_18, es_st_BottomDetectionRefineUsingRawData_DiagnosticsSetup_btn), 1152,
        Shade::Dark, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Refine Using\nRaw Data"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
};

// Continues the same group below its header: the header at 1220 is 31 high, so the first row sits
// at 1251, and the sixth ends at 1571 + 64 = 1635, the height of that scroll contents.
const RowSpec scopeColourRows[] = {
    { FORM_ROW(label_scope_colour_0, es_st_SignalMaxGood_ScopeSetup_btn), 1251, Shade::Light, 1,
        166, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Signal Max \nGood (Above)"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "OFF") },
    { FORM_ROW(label_scope_colour_1, es_st_NoiseLevelGood_ScopeSetup_btn), 1315, Shade::Dark, 1,
        166, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Noise Level \nGood (Below)"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
    { FORM_ROW(label_scope_colour_2, es_st_SnrGoodDiff_ScopeSetup_btn), 1379, Shade::Light, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "SNR \nGood Diff"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_scope_colour_3, es_st_SignalMaxDecent_ScopeSetup_btn), 1443, Shade::Dark, 1,
        166, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Signal Max \nDecent (Above)"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
    { FORM_ROW(label_scope_colour_4, es_st_NoiseLevelDecent_ScopeSetup_btn), 1507, Shade::Light, 1,
        166, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Noise Level \nDecent (Below)"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_scope_colour_5, es_st_SnrDecentDiff_ScopeSetup_btn), 1571, Shade::Dark, 1, 166,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "SNR \nDecent Diff"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
};

// Ten rows ending at 574 + 64 = 638, inside the 640-high noise contents; from row 6 on the tops
// lie 2 less than a 64 spacing from 0 would give.
const RowSpec noiseDetectionRows[] = {
    { FORM_ROW(label_noise_0, es_st_UseSelfTestResults_DiagnosticsSetup_btn), 0, Shade::Light, 0,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Use Self-Test\nResults"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "OFF") },
    { FORM_ROW(label_noise_1, es_st_NoiseDetectionMethod_DiagnosticsSetup_btn), 64, Shade::Dark, 0,
        165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Noise Detection\nMethod"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
    { FORM_ROW(label_noise_2, es_st_NoiseDetectionMinOfMaxWindow_DiagnosticsSetup_btn), 128,
        Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Window Width\nin Min/Max Mtd"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "OFF") },
    { FORM_ROW(label_noise_3, es_st_NoiseDetectionDisplayNoiseRemoval_DiagnosticsSetup_btn), 192,
        Shade::Dark, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Remove Noise\nFor Display"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
    { FORM_ROW(label_noise_4, es_st_NoiseDetectionNumberOfLevels_DiagnosticsSetup_btn), 256,
        Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Number of\nIntensity Levels"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "OFF") },
    { FORM_ROW(label_noise_5, es_st_NoiseDetectionMaxNoiseLevel_DiagnosticsSetup_btn), 320,
        Shade::Dark, 0, 165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Max Noise \nValue"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
    { FORM_ROW(label_noise_6, es_st_NoiseDetectionGroupWidth_DiagnosticsSetup_btn), 382,
        Shade::Light, 0, 165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Group Width"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
    { FORM_ROW(label_noise_7, es_st_NoiseDetectionMinPercentageOfGroups_DiagnosticsSetup_btn), 446,
        Shade::Dark, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Min Percentage\nof Groups"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "100 m") },
    { FORM_ROW(label_noise_8, es_st_NoiseDetectionMultiplyingFactor_DiagnosticsSetup_btn), 510,
        Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Basic Multiplying \nFactor"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
    { FORM_ROW(label_noise_9, es_st_NoiseDetectionCutOutBegining_DiagnosticsSetup_btn), 574,
        Shade::Dark, 0, 165, QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Cut Out\nBegining"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "CX_40") },
};

// Sits on the auto-functions page under the section header at 291, whose height of 31 puts the row
// at 322.
const RowSpec pulseWidthAutoFunctionRow[] = {
    { FORM_ROW(label_46, es_st_PulseWidthAutoFunction_OptionsSetup_btn), 322, Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Pulse Width \nAuto Function"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "OFF") },
};

// Its name has no settings object: the page class sets its text and turns
// the band pages with it.
const RowSpec bandSelectorRow[] = {
    { FORM_ROW(label_43, es_st_TransducerPartNumber_btn), 1, Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Transducer\nFrequency"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "200 kHz") },
};

// Same placement under the DPT Max header of the advanced page: 291 + 31 = 322.
const RowSpec dptMaxRow[] = {
    { FORM_ROW(label_115, es_st_DptMax_DiagnosticsSetup_btn), 322, Shade::Light, 0, 165,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "DPT Max"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "ABS MAX") },
};

// Right half of the advanced page, label at 510 and button at 680, under the header at x 510, y
// 291.
const RowSpec loggingToDiskRow[] = {
    { FORM_ROW(label_27, es_st_LoggingToDisk_TestScreenSetup_btn_2), 322, Shade::Light, 510, 680,
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Logging to Disk"),
        QT_TRANSLATE_NOOP("ESDiagnosticsSetupScreen", "Off") },
};

#undef FORM_ROW

// Half-open range over one row array, so tables of any length can share one list.
struct RowTable
{
    const RowSpec *begin;
    const RowSpec *end;
};

// Takes the array by reference so N is its real length; end points one past the last row.
template <std::size_t N> constexpr RowTable rowTable(const RowSpec (&rows)[N])
{
    return { rows, rows + N };
}

// Every row of the form, for the texts.
const RowTable allRows[]
    = { rowTable(simulationRows), rowTable(sensorRows), rowTable(sensorLeftRows),
          rowTable(pingingRows), rowTable(gainRows), rowTable(pulseWidthAutoFunctionRow),
          rowTable(bandSelectorRow), rowTable(bottomDetectionRows), rowTable(scopeColourRows),
          rowTable(dptMaxRow), rowTable(noiseDetectionRows), rowTable(loggingToDiskRow) };

// Creates the label and button of one row inside parent and stores both in ui. The column supplies
// label width and button offset, the row supplies positions and shade; a builder is made per row
// because labelLeft and buttonLeft differ between rows.
void buildRow(Ui *ui, QWidget *parent, const Column &column, const RowSpec &row)
{
    SetupRowBuilder::Layout layout;
    layout.labelLeft = row.labelX;
    layout.labelWidth = column.labelWidth;
    layout.buttonLeft = row.buttonX;
    layout.buttonTopOffset = column.buttonOffset;
    const SetupRowBuilder builder(parent, layout);
    // The colours are the layout's own first and second shades, so SetupRowBuilder's defaults
    // decide both.
    const QColor shade = row.shade == Shade::Dark ? layout.firstShade : layout.secondShade;
    QLabel *label = builder.addLabelAt(QLatin1String(row.labelName), row.top, shade);
    // Drops the last character of the stylesheet the builder set, only for light rows of a column
    // that asks for it.
    if (row.shade == Shade::Light && column.lightWithoutSemicolon)
        label->setStyleSheet(label->styleSheet().chopped(1));
    // Assigns through the pointer-to-member, so the Ui member named in the table now holds this
    // label.
    ui->*row.label = label;
    // Given the row's top like the label; the builder places the button using the buttonTopOffset
    // set in the layout above.
    ui->*row.button = builder.addButton(QLatin1String(row.buttonName), row.top);
}

// Builds every row of the table in order, all in the same parent and with the same column values.
void buildRows(Ui *ui, QWidget *parent, const Column &column, const RowTable &rows)
{
    for (const RowSpec *row = rows.begin; row != rows.end; ++row)
        buildRow(ui, parent, column, *row);
}

// The row's label and button members must have been set by buildRow before this runs.
void translateRow(Ui *ui, const RowSpec &row)
{
    // Uses the same context as the QT_TRANSLATE_NOOP markers, so the marked strings are found;
    // with no translation loaded the source text comes back.
    const auto tr = [](const char *text) { return QCoreApplication::translate(context, text); };
    (ui->*row.label)->setText(tr(row.text));
    (ui->*row.button)->setText(row.defaultText ? tr(row.defaultText) : QString());
}

// Copies the widget's font so its family is kept, and returns it at the given point size and
// normal weight; the widget itself is left unchanged.
QFont pointFont(const QWidget *widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(false);
    font.setWeight(QFont::Normal);
    return font;
}

// Creates a page with no parent and adds it to the stack, which takes ownership; pages get indices
// in call order, which setCurrentIndex depends on.
QWidget *stackPage(QStackedWidget *stack, const char *name)
{
    auto *page = new QWidget();
    page->setObjectName(QLatin1String(name));
    stack->addWidget(page);
    return page;
}

// A section header above a column: dark grey, centred text.
QLabel *sectionHeader(QWidget *parent, const char *name, int x, int y)
{
    auto *header = new QLabel(parent);
    header->setObjectName(QLatin1String(name));
    // 290 by 31, so the rows under a header start 31 lower, as in 291 + 31 = 322.
    header->setGeometry(x, y, 290, 31);
    header->setFont(pointFont(header, 14));
    header->setStyleSheet(QStringLiteral("QLabel{background-color: rgb(109, 109, 109);}"));
    header->setAlignment(Qt::AlignCenter);
    header->setIndent(10);
    return header;
}

// A group box with no title and an empty stylesheet, used as the plain parent of a column's rows.
QGroupBox *groupBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(geometry);
    group->setTitle(QString());
    group->setStyleSheet(QString());
    return group;
}

// A column of rows in a scroll area beside its vertical bar: the content is
// 271 wide and not resized to the area, and the 291 wide group in it is cut
// at the content's edge.
struct ScrolledColumn
{
    // Filled by scrolledColumn; the caller copies each into its Ui member.
    QScrollArea *area = nullptr;
    QWidget *contents = nullptr;
    QGroupBox *group = nullptr;
};

// contentsHeight sets how far the column scrolls, groupHeight sizes the group inside it; rows
// lying beyond either cannot be scrolled to or are clipped. Only the band column passes a
// horizontal policy other than always off.
ScrolledColumn scrolledColumn(QWidget *parent, const char *areaName, const QRect &geometry,
    const char *contentsName, int contentsHeight, const char *groupName, int groupHeight,
    Qt::ScrollBarPolicy horizontal = Qt::ScrollBarAlwaysOff)
{
    ScrolledColumn column;
    column.area = new QScrollArea(parent);
    column.area->setObjectName(QLatin1String(areaName));
    column.area->setGeometry(geometry);
    column.area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    column.area->setHorizontalScrollBarPolicy(horizontal);
    // With resizing off the contents keep their fixed 271 by contentsHeight size, which sets the
    // vertical scroll range.
    column.area->setWidgetResizable(false);
    column.contents = new QWidget();
    column.contents->setObjectName(QLatin1String(contentsName));
    column.contents->setGeometry(0, 0, 271, contentsHeight);
    column.group = groupBox(column.contents, groupName, QRect(0, 0, 291, groupHeight));
    // Called after the contents have their size and group; the scroll area takes ownership of the
    // contents.
    column.area->setWidget(column.contents);
    return column;
}

// Creates one page button on the screen root, not on a page, so it stays in place whichever page
// the stack shows.
QPushButton *navigationButton(QWidget *root, const char *name, int x, bool checkable)
{
    auto *button = new QPushButton(root);
    button->setObjectName(QLatin1String(name));
    // All page buttons share y 388 and height 50, ending at 438 inside the 440-high page stack;
    // their x values lie about 125 apart.
    button->setGeometry(x, 388, 120, 50);
    button->setFont(pointFont(button, 13));
    button->setStyleSheet(FormStyleSheets::pageNavigation());
    // Only checkable buttons can hold the exclusive group's checked state.
    button->setCheckable(checkable);
    return button;
}

// geometry gives the starting size, also kept as the base size, while minimum lets the widget
// shrink to that smaller size.
InformationWidget *informationWidget(
    QWidget *parent, const char *name, const QRect &geometry, const QSize &minimum)
{
    auto *widget = new InformationWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    widget->setMinimumSize(minimum);
    widget->setBaseSize(geometry.size());
    return widget;
}

} // namespace

// Builds the whole screen on the given widget in a fixed order: pages, navigation, overlay,
// stacking order, texts, start pages, slot connections. Each step needs the earlier ones;
// retranslateUi, for one, writes to members made by all the setup calls.
void Ui_ESDiagnosticsSetupScreen::setupUi(QWidget *ESDiagnosticsSetupScreen)
{
    // Keeps a name the caller already set; only an unnamed widget gets the default.
    if (ESDiagnosticsSetupScreen->objectName().isEmpty())
        ESDiagnosticsSetupScreen->setObjectName(QStringLiteral("ESDiagnosticsSetupScreen"));
    // 800 by 448: the page stack takes the top 440 and the page buttons end at 438.
    ESDiagnosticsSetupScreen->resize(800, 448);

    // Exclusive, so checking one page button unchecks the others; setupNavigation adds the
    // buttons.
    es_test_navigation_btn_group = new QButtonGroup(ESDiagnosticsSetupScreen);
    es_test_navigation_btn_group->setObjectName(QStringLiteral("es_test_navigation_btn_group"));
    es_test_navigation_btn_group->setExclusive(true);

    // Created before the stack; the raise calls below place it under the stack.
    status_label = new QLabel(ESDiagnosticsSetupScreen);
    status_label->setObjectName(QStringLiteral("status_label"));
    status_label->setGeometry(0, 0, 510, 388);

    stackedWidget = new QStackedWidget(ESDiagnosticsSetupScreen);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, 800, 440);
    stackedWidget->setStyleSheet(QString());
    // These five calls fix the stack indices: simulation 0, sensor 1, pinging 2, auto functions 3,
    // advanced 4.
    setupSimulationPage();
    setupSensorPage();
    setupPingingPage();
    setupAutoFunctionsPage();
    setupAdvancedPage();

    // Needs the button group made above, since it adds the page buttons to it.
    setupNavigation(ESDiagnosticsSetupScreen);

    // Covers the whole 800 by 448 screen.
    test_result_widget = new TestResultsWidget(ESDiagnosticsSetupScreen);
    test_result_widget->setObjectName(QStringLiteral("test_result_widget"));
    test_result_widget->setGeometry(0, 0, 800, 448);

    // The page buttons lie above the page stack, which reaches down to 440;
    // the results overlay lies lowest until the screen raises it.
    test_result_widget->raise();
    // Each raise() puts the widget above all its siblings, so the last raised ends on top: the
    // stack over the status label, and all six page buttons over the stack.
    status_label->raise();
    stackedWidget->raise();
    page_auto_functions_btn->raise();
    page_pinging_btn->raise();
    page_scope_btn->raise();
    page_sensor_btn->raise();
    page_simulation_btn->raise();
    page_advanced_btn->raise();

    // Only now, after every page exists, since it sets texts through all the row members.
    retranslateUi(ESDiagnosticsSetupScreen);
    // Index 3 is the auto-functions page, the fourth added above; index 0 of the band stack is
    // pageA, the first entry of bandPages.
    stackedWidget->setCurrentIndex(3);
    transducerStack->setCurrentIndex(0);
    // Matches slots by object name, so it runs after every child has its name; the row names come
    // from the FORM_ROW spellings in the tables.
    QMetaObject::connectSlotsByName(ESDiagnosticsSetupScreen);
}

// Stack index 0: the six simulation rows in a fixed group on the right and two information panels
// on the left.
void Ui_ESDiagnosticsSetupScreen::setupSimulationPage()
{
    page = stackPage(stackedWidget, "page");
    page->setMinimumSize(800, 440);
    grpBox_es_diagnostics_setup
        = groupBox(page, "grpBox_es_diagnostics_setup", QRect(509, 0, 291, 384));
    buildRows(this, grpBox_es_diagnostics_setup, simulationColumn, rowTable(simulationRows));
    // The rule applies only while the button is flat; it starts not flat, so the colour appears
    // only after setFlat(true).
    btn_NoiseSelfTest->setStyleSheet(
        QStringLiteral("QPushButton:flat{background-color: rgba(255, 170, 0, 125);}"));
    btn_NoiseSelfTest->setFlat(false);

    // The two panels lie at 10 to 291 and 290 to 381; their minimum sizes are smaller than these
    // starting sizes.
    info_widget = informationWidget(page, "info_widget", QRect(10, 10, 490, 281), QSize(481, 200));
    info_widget_2
        = informationWidget(page, "info_widget_2", QRect(10, 290, 490, 91), QSize(481, 50));
}

// Stack index 1: the fifteen sensor rows scroll in the right column, the five transceiver rows
// stand fixed on the left.
void Ui_ESDiagnosticsSetupScreen::setupSensorPage()
{
    page_2 = stackPage(stackedWidget, "page_2");
    page_2->setMinimumSize(800, 440);
    const ScrolledColumn column = scrolledColumn(page_2, "scrollArea_2", QRect(510, 0, 291, 384),
        "scrollAreaWidgetContents_2", 960, "grpBox_es_page", 960);
    scrollArea_2 = column.area;
    scrollAreaWidgetContents_2 = column.contents;
    grpBox_es_page = column.group;
    buildRows(this, grpBox_es_page, sensorColumn, rowTable(sensorRows));

    // The counters only show what the transceiver reports; resetting them
    // is the one thing to press here.
    buildRows(this, page_2, sensorColumn, rowTable(sensorLeftRows));
    es_st_RestartTransceiver_TestScreenSetup_btn->setEnabled(false);
    es_st_TransceiverRebootCounter_TestScreenSetup_btn->setEnabled(false);
    es_st_HoursSinceCounterReset_TestScreenSetup_btn->setEnabled(false);
    es_st_HoursSinceTransceiverReboot_TestScreenSetup_btn->setEnabled(false);
}

// Stack index 2: eight pinging rows in one scroll column; its group is 1088 high but the contents
// are 512, so the scroll range ends at the last row.
void Ui_ESDiagnosticsSetupScreen::setupPingingPage()
{
    page_4 = stackPage(stackedWidget, "page_4");
    const ScrolledColumn column = scrolledColumn(page_4, "scrollArea_3", QRect(510, 0, 291, 384),
        "scrollAreaWidgetContents_3", 512, "grpBox_es_page_2", 1088);
    scrollArea_3 = column.area;
    scrollAreaWidgetContents_3 = column.contents;
    grpBox_es_page_2 = column.group;
    buildRows(this, grpBox_es_page_2, pingingColumn, rowTable(pingingRows));
}

// Stack index 3: gain rows and the pulse width row on the left, and on the right a scroll column
// with the band selector row over one stacked page per frequency band.
void Ui_ESDiagnosticsSetupScreen::setupAutoFunctionsPage()
{
    page_5 = stackPage(stackedWidget, "page_5");

    label_40 = sectionHeader(page_5, "label_40", 1, 0);
    // Starts at y 31, right under the header at 0, and at 256 high ends at 287, above the next
    // header at 291.
    const ScrolledColumn gain = scrolledColumn(page_5, "scrollArea_7", QRect(0, 31, 291, 256),
        "scrollAreaWidgetContents_7", 320, "grpBox_es_page_5", 320);
    scrollArea_7 = gain.area;
    scrollAreaWidgetContents_7 = gain.contents;
    grpBox_es_page_5 = gain.group;
    buildRows(this, grpBox_es_page_5, gainColumn, rowTable(gainRows));

    label_45 = sectionHeader(page_5, "label_45", 1, 291);
    // Built on the page itself, at 322 under the header, outside any scroll area.
    buildRows(this, page_5, gainColumn, rowTable(pulseWidthAutoFunctionRow));

    // The only column allowing a horizontal bar; its 832-high contents hold the selector row at 1
    // and the band stack from 65.
    const ScrolledColumn bands = scrolledColumn(page_5, "scrollArea_4", QRect(510, 0, 291, 384),
        "scrollAreaWidgetContents_4", 832, "grpBox_page_b", 832, Qt::ScrollBarAsNeeded);
    scrollArea_4 = bands.area;
    scrollAreaWidgetContents_4 = bands.contents;
    grpBox_page_b = bands.group;
    buildRows(this, grpBox_page_b, bandColumn, rowTable(bandSelectorRow));

    // A child of the group, so it scrolls together with the selector row above it.
    transducerStack = new QStackedWidget(grpBox_page_b);
    transducerStack->setObjectName(QStringLiteral("transducerStack"));
    // Height 768 fits twelve rows of 64, the longest band page; the eleven-row 24 kHz page leaves
    // its last 64 empty.
    transducerStack->setGeometry(0, 65, 272, 768);
    // Pages are added in bandPages order, so stack index i belongs to bandPages[i].
    for (const BandPage &band : bandPages) {
        QWidget *bandWidget = stackPage(transducerStack, band.pageName);
        // Stores the new page through the member pointer, for example in pageA for the first
        // entry.
        this->*band.page = bandWidget;
        for (int index = 0; index < band.count; ++index)
            buildRow(this, bandWidget, bandColumn, bandRowSpec(band, index));
    }
}

// Stack index 4: bottom detection and scope colour rows share one scroll column on the left, noise
// detection scrolls on the right, and DPT max and logging stand as single rows under their
// headers.
void Ui_ESDiagnosticsSetupScreen::setupAdvancedPage()
{
    page_advanced = stackPage(stackedWidget, "page_advanced");

    label_22 = sectionHeader(page_advanced, "label_22", 0, 0);
    const ScrolledColumn bottom = scrolledColumn(page_advanced, "scrollArea_5",
        QRect(-1, 31, 291, 256), "scrollAreaWidgetContents_5", 1635, "grpBox_es_page_3", 1635);
    scrollArea_5 = bottom.area;
    scrollAreaWidgetContents_5 = bottom.contents;
    grpBox_es_page_3 = bottom.group;
    buildRows(this, grpBox_es_page_3, advancedColumn, rowTable(bottomDetectionRows));
    // Parented to the group, not the page, so this header scrolls along between the bottom
    // detection rows and the scope colour rows.
    label_87 = sectionHeader(grpBox_es_page_3, "label_87", 0, 1220);
    buildRows(this, grpBox_es_page_3, advancedColumn, rowTable(scopeColourRows));

    label_30 = sectionHeader(page_advanced, "label_30", 0, 291);
    // On the page under label_30 at 291, so at 322, like the pulse width row on the auto-functions
    // page.
    buildRows(this, page_advanced, dptMaxColumn, rowTable(dptMaxRow));

    label_24 = sectionHeader(page_advanced, "label_24", 510, 0);
    const ScrolledColumn noise = scrolledColumn(page_advanced, "scrollArea_6",
        QRect(510, 31, 291, 256), "scrollAreaWidgetContents_6", 640, "grpBox_es_page_4", 640);
    scrollArea_6 = noise.area;
    scrollAreaWidgetContents_6 = noise.contents;
    grpBox_es_page_4 = noise.group;
    buildRows(this, grpBox_es_page_4, advancedColumn, rowTable(noiseDetectionRows));

    label_131 = sectionHeader(page_advanced, "label_131", 510, 291);
    // Uses the page's right half: header at x 510 and the row's own x of 510 and 680.
    buildRows(this, page_advanced, singleRowColumn, rowTable(loggingToDiskRow));
}

// Creates the six page buttons and joins the five page buttons into the exclusive group; setupUi
// later fixes their stacking with raise().
void Ui_ESDiagnosticsSetupScreen::setupNavigation(QWidget *root)
{
    page_auto_functions_btn = navigationButton(root, "page_auto_functions_btn", 510, true);
    page_pinging_btn = navigationButton(root, "page_pinging_btn", 386, true);
    // The only page button that is not checkable.
    page_scope_btn = navigationButton(root, "page_scope_btn", 136, false);
    page_sensor_btn = navigationButton(root, "page_sensor_btn", 261, true);
    page_simulation_btn = navigationButton(root, "page_simulation_btn", 11, true);
    // The only page button checked at start.
    page_simulation_btn->setChecked(true);
    page_advanced_btn = navigationButton(root, "page_advanced_btn", 634, true);

    // The echo scope is an overlay, not a page: its button stays out of the
    // group and never holds the checked state.
    es_test_navigation_btn_group->addButton(page_sensor_btn);
    es_test_navigation_btn_group->addButton(page_pinging_btn);
    es_test_navigation_btn_group->addButton(page_auto_functions_btn);
    es_test_navigation_btn_group->addButton(page_simulation_btn);
    es_test_navigation_btn_group->addButton(page_advanced_btn);
}

// Writes every visible text and creates nothing, so it can run again, for example after a new
// translator is installed.
void Ui_ESDiagnosticsSetupScreen::retranslateUi(QWidget *ESDiagnosticsSetupScreen)
{
    // All texts go to the members, so the screen widget itself is not needed.
    Q_UNUSED(ESDiagnosticsSetupScreen)
    const auto tr = [](const char *text) { return QCoreApplication::translate(context, text); };
    page_simulation_btn->setText(tr("Simulation\nSetup"));
    page_scope_btn->setText(tr("Echo Scope"));
    page_sensor_btn->setText(tr("Sensor setup"));
    page_pinging_btn->setText(tr("Pinging Setup"));
    page_auto_functions_btn->setText(tr("Auto Functions\nSetup"));
    page_advanced_btn->setText(tr("Advanced\nSetup"));
    status_label->setText(tr("TextLabel"));
    label_40->setText(tr("Gain Auto Function"));
    label_45->setText(tr("Pulse Width Auto Function"));
    label_22->setText(tr("Bottom Detection"));
    label_87->setText(tr("Scope Color Coding"));
    label_30->setText(tr("DPT Max"));
    label_24->setText(tr("Noise Detection"));
    label_131->setText(tr("Logging to Disk"));

    // allRows lists every fixed table; a table missing from it keeps its row texts unset.
    for (const RowTable &rows : allRows) {
        for (const RowSpec *row = rows.begin; row != rows.end; ++row)
            translateRow(this, *row);
    }
    // Band rows are not in allRows; their RowSpecs are rebuilt from bandPages just as
    // setupAutoFunctionsPage built them, so the same members are reached.
    for (const BandPage &band : bandPages) {
        for (int index = 0; index < band.count; ++index)
            translateRow(this, bandRowSpec(band, index));
    }
}
