/*
 * Declares the holder for every widget on the diagnostics setup page, so screen code can reach
 * each page, row label and setup button by member name. setupUi is the only public builder, so the
 * private per-page helpers and setupNavigation can run only from inside member functions such as
 * it. retranslateUi takes the same root widget. Every member starts null and no constructor or
 * destructor is declared, so this class allocates and frees no widgets itself, and screen code
 * must not use a member before it has been built.
 */
#ifndef UI_ESDIAGNOSTICSSETUPSCREEN_H
#define UI_ESDIAGNOSTICSSETUPSCREEN_H

// Forward declarations are enough because the class stores only pointers; any file that calls a
// member's methods must include the full Qt or project header for that type.
class InformationWidget;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;
class TestResultsWidget;

// The widget tree of the diagnostics page: five setting pages in a stack
// above a row of page buttons, and the test results overlay. Rows are a
// label band with a setup button bound by its object name. Geometry in
// pixels of the 800 x 480 base screen.
class Ui_ESDiagnosticsSetupScreen
{
public:
    // A QButtonGroup is exclusive by default, so once checkable page buttons are added to it only
    // one of them stays checked at a time.
    QButtonGroup *es_test_navigation_btn_group = nullptr;
    // Declaration order carries no layout meaning; where the page buttons appear on screen is
    // decided by the code that builds them.
    QPushButton *page_auto_functions_btn = nullptr;
    QPushButton *page_pinging_btn = nullptr;
    QPushButton *page_scope_btn = nullptr;
    QPushButton *page_sensor_btn = nullptr;
    QPushButton *page_simulation_btn = nullptr;
    QPushButton *page_advanced_btn = nullptr;
    QLabel *status_label = nullptr;
    // The five page widgets are named page, page_2, page_4, page_5 and page_advanced. Their
    // suffixes skip 3, so a stack index must come from the order the pages were inserted, never
    // from a suffix.
    QStackedWidget *stackedWidget = nullptr;
    // A project type that is only forward-declared here, so its definition must be included
    // wherever its members are called.
    TestResultsWidget *test_result_widget = nullptr;

    // Simulation page.
    QWidget *page = nullptr;
    // Unlike the other four pages, the simulation section declares no scroll area, only a group
    // box and two information widgets.
    QGroupBox *grpBox_es_diagnostics_setup = nullptr;
    InformationWidget *info_widget = nullptr;
    InformationWidget *info_widget_2 = nullptr;

    // Sensor page.
    QWidget *page_2 = nullptr;
    // Each QScrollArea pairs with the contents widget of the same suffix. This holds for suffixes
    // 2 through 7, though on the auto functions and advanced pages the suffixes are not in
    // declaration order.
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QGroupBox *grpBox_es_page = nullptr;

    // Pinging page.
    QWidget *page_4 = nullptr;
    QScrollArea *scrollArea_3 = nullptr;
    QWidget *scrollAreaWidgetContents_3 = nullptr;
    QGroupBox *grpBox_es_page_2 = nullptr;

    // Auto functions page.
    QWidget *page_5 = nullptr;
    // label_40 is declared before scrollArea_7, just as label_22 and label_24 come before
    // scrollArea_5 and scrollArea_6 on the advanced page. The numeric label suffixes follow no row
    // order.
    QLabel *label_40 = nullptr;
    QScrollArea *scrollArea_7 = nullptr;
    QWidget *scrollAreaWidgetContents_7 = nullptr;
    QGroupBox *grpBox_es_page_5 = nullptr;
    QLabel *label_45 = nullptr;
    QLabel *label_46 = nullptr;
    // This section holds two bare labels and one setup button, not a label_ and button pair from
    // the row lists below.
    QPushButton *es_st_PulseWidthAutoFunction_OptionsSetup_btn = nullptr;
    // The auto functions page carries two scroll areas: scrollArea_7 with grpBox_es_page_5, and
    // scrollArea_4 with grpBox_page_b. grpBox_page_b is the only group box without the es_ part in
    // its name.
    QScrollArea *scrollArea_4 = nullptr;
    QWidget *scrollAreaWidgetContents_4 = nullptr;
    QGroupBox *grpBox_page_b = nullptr;
    QLabel *label_43 = nullptr;
    // This button is declared in the same section as transducerStack, just above it.
    QPushButton *es_st_TransducerPartNumber_btn = nullptr;
    // The current band page is not fixed here. Code that switches it must use the indices the
    // pages were inserted with, which need not follow the letters A to E.
    QStackedWidget *transducerStack = nullptr;
    // pageA to pageE each go with the band rows whose labels carry the same letter, for example
    // label_pageA_1 with pageA.
    QWidget *pageA = nullptr;
    QWidget *pageB = nullptr;
    QWidget *pageC = nullptr;
    QWidget *pageD = nullptr;
    QWidget *pageE = nullptr;

    // Advanced page.
    QWidget *page_advanced = nullptr;
    QLabel *label_22 = nullptr;
    QScrollArea *scrollArea_5 = nullptr;
    QWidget *scrollAreaWidgetContents_5 = nullptr;
    QGroupBox *grpBox_es_page_3 = nullptr;
    QLabel *label_87 = nullptr;
    QLabel *label_30 = nullptr;
    QLabel *label_115 = nullptr;
    QPushButton *es_st_DptMax_DiagnosticsSetup_btn = nullptr;
    QLabel *label_24 = nullptr;
    // scrollArea_6 pairs with grpBox_es_page_4. Its section also declares a TestScreenSetup
    // button, although this is the advanced page.
    QScrollArea *scrollArea_6 = nullptr;
    QWidget *scrollAreaWidgetContents_6 = nullptr;
    QGroupBox *grpBox_es_page_4 = nullptr;
    QLabel *label_131 = nullptr;
    QLabel *label_27 = nullptr;
    // The _btn_2 ending is part of the object name, so any lookup by name must spell it exactly as
    // written. The same applies to the PowerAt100m buttons of the band lists.
    QPushButton *es_st_LoggingToDisk_TestScreenSetup_btn_2 = nullptr;

    // The rows, a label and its button each.
    // Simulation page rows.
    QLabel *label_simulation_0 = nullptr;
    // Simulation rows are numbered 0 to 5. Each label_simulation_n pairs with the button declared
    // right after it, so adding a row means adding both members together.
    QPushButton *es_st_SimulateDepth_DiagnosticsSetup_btn = nullptr;
    QLabel *label_simulation_1 = nullptr;
    QPushButton *es_st_Depth_DiagnosticsSetup_btn = nullptr;
    QLabel *label_simulation_2 = nullptr;
    QPushButton *es_st_TestAlarm_DiagnosticsSetup_btn = nullptr;
    QLabel *label_simulation_3 = nullptr;
    // The last three simulation buttons do not follow the es_st_..._btn pattern. Code that finds
    // setup buttons by matching that pattern will miss them.
    QPushButton *btn_NoiseSelfTest = nullptr;
    QLabel *label_simulation_4 = nullptr;
    QPushButton *btn_SnrCalib = nullptr;
    QLabel *label_simulation_5 = nullptr;
    QPushButton *btn_ShowResults = nullptr;
    // Sensor page, right column.
    QLabel *label_sensor_0 = nullptr;
    // Right column rows run 0 to 14. Row 0 is a TestScreenSetup setting, and rows 1 to 14 come in
    // pairs for the same quantity, TransducerSetup1 first. So odd rows belong to setup 1 and even
    // rows to setup 2; for example, row 3 is sample number 1 and row 4 is sample number 2.
    QPushButton *es_st_SensorChannelNumber_TestScreenSetup_btn = nullptr;
    QLabel *label_sensor_1 = nullptr;
    QPushButton *es_st_SensorOutputPower_TransducerSetup1_btn = nullptr;
    QLabel *label_sensor_2 = nullptr;
    QPushButton *es_st_SensorOutputPower_TransducerSetup2_btn = nullptr;
    QLabel *label_sensor_3 = nullptr;
    QPushButton *es_st_SensorSampleNumber_TransducerSetup1_btn = nullptr;
    QLabel *label_sensor_4 = nullptr;
    QPushButton *es_st_SensorSampleNumber_TransducerSetup2_btn = nullptr;
    QLabel *label_sensor_5 = nullptr;
    QPushButton *es_st_SensorSamplingResolution_TransducerSetup1_btn = nullptr;
    QLabel *label_sensor_6 = nullptr;
    QPushButton *es_st_SensorSamplingResolution_TransducerSetup2_btn = nullptr;
    QLabel *label_sensor_7 = nullptr;
    QPushButton *es_st_SensorStartingPosition_TransducerSetup1_btn = nullptr;
    QLabel *label_sensor_8 = nullptr;
    QPushButton *es_st_SensorStartingPosition_TransducerSetup2_btn = nullptr;
    QLabel *label_sensor_9 = nullptr;
    QPushButton *es_st_SensorUltrasonicSpeed_TransducerSetup1_btn = nullptr;
    QLabel *label_sensor_10 = nullptr;
    QPushButton *es_st_SensorUltrasonicSpeed_TransducerSetup2_btn = nullptr;
    QLabel *label_sensor_11 = nullptr;
    QPushButton *es_st_SensorPulseWidth_TransducerSetup1_btn = nullptr;
    QLabel *label_sensor_12 = nullptr;
    QPushButton *es_st_SensorPulseWidth_TransducerSetup2_btn = nullptr;
    QLabel *label_sensor_13 = nullptr;
    QPushButton *es_st_OutputImpMatchCapacitor_TransducerSetup1_btn = nullptr;
    QLabel *label_sensor_14 = nullptr;
    QPushButton *es_st_OutputImpMatchCapacitor_TransducerSetup2_btn = nullptr;
    // Sensor page, left column.
    QLabel *label_sensor_left_0 = nullptr;
    // Left column rows 0 to 4 are all TestScreenSetup settings. Their numbering restarts at 0
    // under the label_sensor_left_ prefix, so these names cannot collide with the right column's
    // label_sensor_ names.
    QPushButton *es_st_RestartTransceiver_TestScreenSetup_btn = nullptr;
    QLabel *label_sensor_left_1 = nullptr;
    QPushButton *es_st_TransceiverRebootCounter_TestScreenSetup_btn = nullptr;
    QLabel *label_sensor_left_2 = nullptr;
    QPushButton *es_st_ResetCounter_TestScreenSetup_btn = nullptr;
    QLabel *label_sensor_left_3 = nullptr;
    QPushButton *es_st_HoursSinceCounterReset_TestScreenSetup_btn = nullptr;
    QLabel *label_sensor_left_4 = nullptr;
    QPushButton *es_st_HoursSinceTransceiverReboot_TestScreenSetup_btn = nullptr;
    // Pinging page.
    QLabel *label_pinging_0 = nullptr;
    // Pinging has eight rows, 0 to 7. Channel 1 and channel 2 alternate in rows 1 to 4: pinging on
    // for channel 1 then channel 2, followed by single ping in the same order.
    QPushButton *es_st_PingingSequence_TestScreenSetup_btn = nullptr;
    QLabel *label_pinging_1 = nullptr;
    QPushButton *es_st_Ch1PingingOn_TestScreenSetup_btn = nullptr;
    QLabel *label_pinging_2 = nullptr;
    QPushButton *es_st_Ch2PingingOn_TestScreenSetup_btn = nullptr;
    QLabel *label_pinging_3 = nullptr;
    QPushButton *es_st_Ch1SinglePing_TestScreenSetup_btn = nullptr;
    QLabel *label_pinging_4 = nullptr;
    QPushButton *es_st_Ch2SinglePing_TestScreenSetup_btn = nullptr;
    QLabel *label_pinging_5 = nullptr;
    QPushButton *es_st_PingingFrequency_TestScreenSetup_btn = nullptr;
    QLabel *label_pinging_6 = nullptr;
    QPushButton *es_st_PingDelay_TestScreenSetup_btn = nullptr;
    QLabel *label_pinging_7 = nullptr;
    QPushButton *es_st_SensorMute_TestScreenSetup_btn = nullptr;
    // Auto functions page, gain column.
    QLabel *label_gain_0 = nullptr;
    // There are five gain rows, 0 to 4. The lower and upper limit percentages come first, and the
    // two maximum gain rows split depth at 50 m: row 3 covers under 50 m and row 4 covers 50 m.
    QPushButton *es_st_SignalMaxLowerLimitPercentage_GainSetup_btn = nullptr;
    QLabel *label_gain_1 = nullptr;
    QPushButton *es_st_SignalMaxUpperLimitPercentage_GainSetup_btn = nullptr;
    QLabel *label_gain_2 = nullptr;
    QPushButton *es_st_SignalBasedAutoGain_GainSetup_btn = nullptr;
    QLabel *label_gain_3 = nullptr;
    QPushButton *es_st_MaxGainAtLessThan50m_GainSetup_btn = nullptr;
    QLabel *label_gain_4 = nullptr;
    QPushButton *es_st_MaxGainAt50m_GainSetup_btn = nullptr;
    // 200/210 kHz band.
    QLabel *label_pageA_1 = nullptr;
    // Band rows are numbered from 1, unlike the other row lists, which start at 0. The Freq part
    // of every button name marks its band.
    QPushButton *es_st_Depth1_Freq200k210kSetup_btn = nullptr;
    QLabel *label_pageA_2 = nullptr;
    QPushButton *es_st_Depth2_Freq200k210kSetup_btn = nullptr;
    QLabel *label_pageA_3 = nullptr;
    QPushButton *es_st_PulseWidth1_Freq200k210kSetup_btn = nullptr;
    QLabel *label_pageA_4 = nullptr;
    QPushButton *es_st_PulseWidth2_Freq200k210kSetup_btn = nullptr;
    QLabel *label_pageA_5 = nullptr;
    QPushButton *es_st_PowerAtLessThan20m_Freq200k210kSetup_btn = nullptr;
    QLabel *label_pageA_6 = nullptr;
    QPushButton *es_st_PowerAt20m_Freq200k210kSetup_btn = nullptr;
    QLabel *label_pageA_7 = nullptr;
    QPushButton *es_st_PowerAt50m_Freq200k210kSetup_btn = nullptr;
    QLabel *label_pageA_8 = nullptr;
    // Within each 12-row band, only the PowerAt100m button has the _btn_2 ending; the other eleven
    // end in _btn.
    QPushButton *es_st_PowerAt100m_Freq200k210kSetup_btn_2 = nullptr;
    QLabel *label_pageA_9 = nullptr;
    QPushButton *es_st_PowerAtMoreThan100m_Freq200k210kSetup_btn = nullptr;
    QLabel *label_pageA_10 = nullptr;
    QPushButton *es_st_DepthResolution_Freq200k210kSetup_btn = nullptr;
    QLabel *label_pageA_11 = nullptr;
    QPushButton *es_st_PulseWidthResolution_Freq200k210kSetup_btn = nullptr;
    QLabel *label_pageA_12 = nullptr;
    QPushButton *es_st_PulseWidthAtLessThan20m_Freq200k210kSetup_btn = nullptr;
    // 50 kHz band.
    QLabel *label_pageB_1 = nullptr;
    // The 50 kHz, 100 kHz and 30/33/38 kHz bands repeat the 200/210 kHz rows one for one. Row n
    // means the same setting in bands A to D, and only the Freq part of the name changes.
    QPushButton *es_st_Depth1_Freq50kSetup_btn = nullptr;
    QLabel *label_pageB_2 = nullptr;
    QPushButton *es_st_Depth2_Freq50kSetup_btn = nullptr;
    QLabel *label_pageB_3 = nullptr;
    QPushButton *es_st_PulseWidth1_Freq50kSetup_btn = nullptr;
    QLabel *label_pageB_4 = nullptr;
    QPushButton *es_st_PulseWidth2_Freq50kSetup_btn = nullptr;
    QLabel *label_pageB_5 = nullptr;
    QPushButton *es_st_PowerAtLessThan20m_Freq50kSetup_btn = nullptr;
    QLabel *label_pageB_6 = nullptr;
    QPushButton *es_st_PowerAt20m_Freq50kSetup_btn = nullptr;
    QLabel *label_pageB_7 = nullptr;
    QPushButton *es_st_PowerAt50m_Freq50kSetup_btn = nullptr;
    QLabel *label_pageB_8 = nullptr;
    QPushButton *es_st_PowerAt100m_Freq50kSetup_btn_2 = nullptr;
    QLabel *label_pageB_9 = nullptr;
    QPushButton *es_st_PowerAtMoreThan100m_Freq50kSetup_btn = nullptr;
    QLabel *label_pageB_10 = nullptr;
    QPushButton *es_st_DepthResolution_Freq50kSetup_btn = nullptr;
    QLabel *label_pageB_11 = nullptr;
    QPushButton *es_st_PulseWidthResolution_Freq50kSetup_btn = nullptr;
    QLabel *label_pageB_12 = nullptr;
    QPushButton *es_st_PulseWidthAtLessThan20m_Freq50kSetup_btn = nullptr;
    // 100 kHz band.
    QLabel *label_pageC_1 = nullptr;
    QPushButton *es_st_Depth1_Freq100kSetup_btn = nullptr;
    QLabel *label_pageC_2 = nullptr;
    QPushButton *es_st_Depth2_Freq100kSetup_btn = nullptr;
    QLabel *label_pageC_3 = nullptr;
    QPushButton *es_st_PulseWidth1_Freq100kSetup_btn = nullptr;
    QLabel *label_pageC_4 = nullptr;
    QPushButton *es_st_PulseWidth2_Freq100kSetup_btn = nullptr;
    QLabel *label_pageC_5 = nullptr;
    QPushButton *es_st_PowerAtLessThan20m_Freq100kSetup_btn = nullptr;
    QLabel *label_pageC_6 = nullptr;
    QPushButton *es_st_PowerAt20m_Freq100kSetup_btn = nullptr;
    QLabel *label_pageC_7 = nullptr;
    QPushButton *es_st_PowerAt50m_Freq100kSetup_btn = nullptr;
    QLabel *label_pageC_8 = nullptr;
    QPushButton *es_st_PowerAt100m_Freq100kSetup_btn_2 = nullptr;
    QLabel *label_pageC_9 = nullptr;
    QPushButton *es_st_PowerAtMoreThan100m_Freq100kSetup_btn = nullptr;
    QLabel *label_pageC_10 = nullptr;
    QPushButton *es_st_DepthResolution_Freq100kSetup_btn = nullptr;
    QLabel *label_pageC_11 = nullptr;
    QPushButton *es_st_PulseWidthResolution_Freq100kSetup_btn = nullptr;
    QLabel *label_pageC_12 = nullptr;
    QPushButton *es_st_PulseWidthAtLessThan20m_Freq100kSetup_btn = nullptr;
    // 30/33/38 kHz band.
    QLabel *label_pageD_1 = nullptr;
    QPushButton *es_st_Depth1_Freq30k33k38kSetup_btn = nullptr;
    QLabel *label_pageD_2 = nullptr;
    QPushButton *es_st_Depth2_Freq30k33k38kSetup_btn = nullptr;
    QLabel *label_pageD_3 = nullptr;
    QPushButton *es_st_PulseWidth1_Freq30k33k38kSetup_btn = nullptr;
    QLabel *label_pageD_4 = nullptr;
    QPushButton *es_st_PulseWidth2_Freq30k33k38kSetup_btn = nullptr;
    QLabel *label_pageD_5 = nullptr;
    QPushButton *es_st_PowerAtLessThan20m_Freq30k33k38kSetup_btn = nullptr;
    QLabel *label_pageD_6 = nullptr;
    QPushButton *es_st_PowerAt20m_Freq30k33k38kSetup_btn = nullptr;
    QLabel *label_pageD_7 = nullptr;
    QPushButton *es_st_PowerAt50m_Freq30k33k38kSetup_btn = nullptr;
    QLabel *label_pageD_8 = nullptr;
    QPushButton *es_st_PowerAt100m_Freq30k33k38kSetup_btn_2 = nullptr;
    QLabel *label_pageD_9 = nullptr;
    QPushButton *es_st_PowerAtMoreThan100m_Freq30k33k38kSetup_btn = nullptr;
    QLabel *label_pageD_10 = nullptr;
    QPushButton *es_st_DepthResolution_Freq30k33k38kSetup_btn = nullptr;
    QLabel *label_pageD_11 = nullptr;
    QPushButton *es_st_PulseWidthResolution_Freq30k33k38kSetup_btn = nullptr;
    QLabel *label_pageD_12 = nullptr;
    QPushButton *es_st_PulseWidthAtLessThan20m_Freq30k33k38kSetup_btn = nullptr;
    // 24 kHz band.
    QLabel *label_pageE_1 = nullptr;
    QPushButton *es_st_Depth1_Freq24kSetup_btn = nullptr;
    QLabel *label_pageE_2 = nullptr;
    QPushButton *es_st_Depth2_Freq24kSetup_btn = nullptr;
    QLabel *label_pageE_3 = nullptr;
    QPushButton *es_st_PulseWidth1_Freq24kSetup_btn = nullptr;
    QLabel *label_pageE_4 = nullptr;
    QPushButton *es_st_PulseWidth2_Freq24kSetup_btn = nullptr;
    QLabel *label_pageE_5 = nullptr;
    QPushButton *es_st_PowerAtLessThan20m_Freq24kSetup_btn = nullptr;
    QLabel *label_pageE_6 = nullptr;
    QPushButton *es_st_PowerAt20m_Freq24kSetup_btn = nullptr;
    QLabel *label_pageE_7 = nullptr;
    QPushButton *es_st_PowerAt50m_Freq24kSetup_btn = nullptr;
    QLabel *label_pageE_8 = nullptr;
    // The 24 kHz band has 11 rows instead of 12. PowerAtMoreThan50m at row 8 replaces the
    // PowerAt100m and PowerAtMoreThan100m rows, so from row 8 on every number is one lower than in
    // the other bands. For example, DepthResolution is label_pageE_9 here but label_pageA_10 in
    // the 200/210 kHz band.
    QPushButton *es_st_PowerAtMoreThan50m_Freq24kSetup_btn = nullptr;
    QLabel *label_pageE_9 = nullptr;
    QPushButton *es_st_DepthResolution_Freq24kSetup_btn = nullptr;
    QLabel *label_pageE_10 = nullptr;
    QPushButton *es_st_PulseWidthResolution_Freq24kSetup_btn = nullptr;
    QLabel *label_pageE_11 = nullptr;
    QPushButton *es_st_PulseWidthAtLessThan20m_Freq24kSetup_btn = nullptr;
    // Advanced page, bottom detection.
    QLabel *label_bottom_0 = nullptr;
    // There are nineteen bottom detection rows, 0 to 18. RefineResult and RefineResult2 are
    // separate settings at rows 6 and 7, each with its own button.
    QPushButton *es_st_BottomDetectionAmplifyShallowestIndex_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_1 = nullptr;
    QPushButton *es_st_BottomDetectionRefineInShallow_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_2 = nullptr;
    QPushButton *es_st_BottomDetectionMaxStartingIndexAtLowRange_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_3 = nullptr;
    QPushButton *es_st_BottomDetectionWindowWidth_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_4 = nullptr;
    QPushButton *es_st_BottomDetectionBlankingAsStartIndex_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_5 = nullptr;
    QPushButton *es_st_BottomDetectionKalmanFilter_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_6 = nullptr;
    QPushButton *es_st_BottomDetectionRefineResult_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_7 = nullptr;
    QPushButton *es_st_BottomDetectionRefineResult2_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_8 = nullptr;
    QPushButton *es_st_BottomDetectionRefinementSensitivity_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_9 = nullptr;
    QPushButton *es_st_BottomDetectionAlternativeFilter_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_10 = nullptr;
    QPushButton *es_st_BottomDetectionInterferenceReduction_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_11 = nullptr;
    QPushButton *es_st_BottomDetectionAboutToLoseBottomLimit_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_12 = nullptr;
    QPushButton *es_st_BottomDetectionLostBottomLimit_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_13 = nullptr;
    QPushButton *es_st_BottomDetectionMinNumberOfNonZeroWindows_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_14 = nullptr;
    QPushButton *es_st_BottomDetectionStartIndexSnrCorrection_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_15 = nullptr;
    QPushButton *es_st_BottomDetectionMaxDepthTest_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_16 = nullptr;
    QPushButton *es_st_BottomDetectionSnrPowCorrection_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_17 = nullptr;
    QPushButton *es_st_BottomDetectionSnrBottomCorrection_DiagnosticsSetup_btn = nullptr;
    QLabel *label_bottom_18 = nullptr;
    QPushButton *es_st_BottomDetectionRefineUsingRawData_DiagnosticsSetup_btn = nullptr;
    // Advanced page, scope colour coding.
    QLabel *label_scope_colour_0 = nullptr;
    // There are six scope colour rows. Rows 0 to 2 set the Good thresholds and rows 3 to 5 the
    // Decent ones, in the same order each time: signal max, noise level, SNR difference.
    QPushButton *es_st_SignalMaxGood_ScopeSetup_btn = nullptr;
    QLabel *label_scope_colour_1 = nullptr;
    QPushButton *es_st_NoiseLevelGood_ScopeSetup_btn = nullptr;
    QLabel *label_scope_colour_2 = nullptr;
    QPushButton *es_st_SnrGoodDiff_ScopeSetup_btn = nullptr;
    QLabel *label_scope_colour_3 = nullptr;
    QPushButton *es_st_SignalMaxDecent_ScopeSetup_btn = nullptr;
    QLabel *label_scope_colour_4 = nullptr;
    QPushButton *es_st_NoiseLevelDecent_ScopeSetup_btn = nullptr;
    QLabel *label_scope_colour_5 = nullptr;
    QPushButton *es_st_SnrDecentDiff_ScopeSetup_btn = nullptr;
    // Advanced page, noise detection.
    QLabel *label_noise_0 = nullptr;
    // There are ten noise rows, 0 to 9. Row 0 is UseSelfTestResults, and rows 1 to 9 all share the
    // NoiseDetection part of their names.
    QPushButton *es_st_UseSelfTestResults_DiagnosticsSetup_btn = nullptr;
    QLabel *label_noise_1 = nullptr;
    QPushButton *es_st_NoiseDetectionMethod_DiagnosticsSetup_btn = nullptr;
    QLabel *label_noise_2 = nullptr;
    QPushButton *es_st_NoiseDetectionMinOfMaxWindow_DiagnosticsSetup_btn = nullptr;
    QLabel *label_noise_3 = nullptr;
    QPushButton *es_st_NoiseDetectionDisplayNoiseRemoval_DiagnosticsSetup_btn = nullptr;
    QLabel *label_noise_4 = nullptr;
    QPushButton *es_st_NoiseDetectionNumberOfLevels_DiagnosticsSetup_btn = nullptr;
    QLabel *label_noise_5 = nullptr;
    QPushButton *es_st_NoiseDetectionMaxNoiseLevel_DiagnosticsSetup_btn = nullptr;
    QLabel *label_noise_6 = nullptr;
    QPushButton *es_st_NoiseDetectionGroupWidth_DiagnosticsSetup_btn = nullptr;
    QLabel *label_noise_7 = nullptr;
    QPushButton *es_st_NoiseDetectionMinPercentageOfGroups_DiagnosticsSetup_btn = nullptr;
    QLabel *label_noise_8 = nullptr;
    QPushButton *es_st_NoiseDetectionMultiplyingFactor_DiagnosticsSetup_btn = nullptr;
    QLabel *label_noise_9 = nullptr;
    QPushButton *es_st_NoiseDetectionCutOutBegining_DiagnosticsSetup_btn = nullptr;

    // Takes the screen's root widget. The parameter is named after the screen, not after this
    // class.
    void setupUi(QWidget *ESDiagnosticsSetupScreen);
    // Follows the Qt Designer Ui_ class pattern, in which this call sets the user-visible texts
    // and can be repeated after a language change.
    void retranslateUi(QWidget *ESDiagnosticsSetupScreen);

private:
    // There is one private builder per page and none takes arguments, so each works through the
    // members above. setupNavigation is the only helper that is handed the root widget.
    void setupSimulationPage();
    void setupSensorPage();
    void setupPingingPage();
    void setupAutoFunctionsPage();
    void setupAdvancedPage();
    void setupNavigation(QWidget *root);
};

#endif // UI_ESDIAGNOSTICSSETUPSCREEN_H
