/*
 * Declares the pointers through which the ES SETUP page's widgets are reached. Each one starts
 * null and is only usable after setupUi has run on the owning widget. setupUi takes the page's
 * root widget. Of the private builders, the navigation and transducer builders also take that
 * root, the main-page builder takes none, and setupTransducerRows takes a channel number and
 * returns a widget. The forward declarations keep the Qt widget headers out of every file that
 * includes this one.
 */
#ifndef UI_ESSETUPSETUPSCREEN_H
#define UI_ESSETUPSETUPSCREEN_H

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;
class TransducerSelectWidget;

// The widget tree of the ES SETUP page: a stack of the navigation page, the
// main setup page (a list of setup rows beside the vessel pictures and the
// Reset button) and the transducer setup page (the vessel-plan picker beside
// the rows of transducer 1 or 2). The setup shell binds the "es_st_" buttons
// by their names; their texts here are placeholders. Geometry in pixels of
// the 800 x 480 base screen.
class Ui_ESSetupSetupScreen
{
public:
    // The stack holding the three pages; which page shows is chosen through this one widget.
    QStackedWidget *stacked_es_st_setup = nullptr;
    // Button groups gather rows so that their clicks can be handled in one place instead of one
    // connection per button.
    QButtonGroup *es_st_page_btn_group = nullptr;
    QButtonGroup *transducer_navigation_btn_group = nullptr;
    QButtonGroup *es_setup_setup_enum_btn_group = nullptr;
    QButtonGroup *es_setup_setup_value_btn_group = nullptr;

    // The navigation page holds only the two buttons that lead to the main setup page and to the
    // transducer setup page.
    QWidget *page_navigate = nullptr;
    QPushButton *main_setup_btn = nullptr;
    QPushButton *transducer_setup_btn = nullptr;

    // The main setup page puts its rows in a group box inside a scroll area, so the list can be
    // longer than the screen.
    QWidget *page_a = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QGroupBox *grpBox_page_a = nullptr;
    QLabel *label_main_0 = nullptr;
    QPushButton *es_st_AutoFunctions_OptionsSetup_btn = nullptr;
    QLabel *label_main_1 = nullptr;
    QPushButton *es_st_VesselImage_OptionsSetup_btn = nullptr;
    QLabel *label_main_2 = nullptr;
    QPushButton *es_st_SpeedOfSound_OptionsSetup_btn = nullptr;
    QLabel *label_main_3 = nullptr;
    QPushButton *es_st_CurrentSpeedOfSound_OptionsSetup_btn = nullptr;
    QLabel *label_main_4 = nullptr;
    QPushButton *es_st_ScalesDepth_OptionsSetup_btn = nullptr;
    QLabel *label_main_5 = nullptr;
    QPushButton *es_st_ScalesSpeed_OptionsSetup_btn = nullptr;
    QLabel *label_main_6 = nullptr;
    QPushButton *es_st_PowerPercentage_TransducerSetup1_btn = nullptr;
    QLabel *label_main_7 = nullptr;
    QPushButton *es_st_CombinedGain_TransducerSetup1_btn = nullptr;
    QLabel *label_main_8 = nullptr;
    QPushButton *es_st_PowerPercentage_TransducerSetup2_btn = nullptr;
    QLabel *label_main_9 = nullptr;
    QPushButton *es_st_CombinedGain_TransducerSetup2_btn = nullptr;
    // The label numbers do not follow declaration order: 19 comes after 9 here, and 16 comes
    // before 15 further down.
    QLabel *label_main_19 = nullptr;
    QPushButton *es_st_PingingMultiplexed_TestScreenSetup_btn = nullptr;
    QLabel *label_main_10 = nullptr;
    QPushButton *es_st_SetupSave_OptionsSetup_btn = nullptr;
    QLabel *label_main_11 = nullptr;
    // This button has no es_st_ prefix, unlike its neighbours, so it is not among the buttons the
    // shell binds by name.
    QPushButton *SetupRestore_btn = nullptr;
    QLabel *label_main_12 = nullptr;
    QPushButton *es_st_SwitchChannelBasedOnDepth_OptionsSetup_btn = nullptr;
    QLabel *label_main_13 = nullptr;
    QPushButton *es_st_SwitchToDeepWaterTransAtRange_OptionsSetup_btn = nullptr;
    QLabel *label_main_14 = nullptr;
    QPushButton *es_st_SwitchToShallowWaterTransAtRange_OptionsSetup_btn = nullptr;
    QLabel *label_main_16 = nullptr;
    QPushButton *es_st_TranscieverHardwareVersion_OptionsSetup_btn_s = nullptr;
    QLabel *label_main_15 = nullptr;
    QPushButton *es_st_Acoustics_OptionsSetup_btn = nullptr;
    QLabel *label_main_17 = nullptr;
    QPushButton *es_st_TranscieverFirmwareVersion_OptionsSetup_btn_s = nullptr;
    QLabel *label_main_18 = nullptr;
    QPushButton *es_st_TransceiverSerialNumber_OptionsSetup_btn_s = nullptr;
    // The Reset button and the two vessel pictures sit on the main page beside the scrolled rows,
    // not inside them.
    QPushButton *reset_btn = nullptr;
    QLabel *boat_plan_image_label = nullptr;
    QLabel *boat_side_image_label = nullptr;

    // The transducer setup page holds the vessel-plan picker on one side and a stack of two row
    // pages on the other.
    QWidget *page_b = nullptr;
    // holder_widget is the TransducerSelectWidget picker itself, so that class's signals and modes
    // apply to it.
    TransducerSelectWidget *holder_widget = nullptr;
    QScrollArea *scrollArea_3 = nullptr;
    QWidget *scrollAreaWidgetContents_3 = nullptr;
    QGroupBox *grpBox_page_b = nullptr;
    // pageA holds the rows of transducer 1 and pageB those of transducer 2; each page has the same
    // thirteen rows with the channel's number in every button name.
    QStackedWidget *transducerStack = nullptr;
    QWidget *pageA = nullptr;
    QLabel *label_trans1_0 = nullptr;
    QPushButton *es_st_Position_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_1 = nullptr;
    QPushButton *es_st_PartNumber_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_2 = nullptr;
    QPushButton *es_st_Draft_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_3 = nullptr;
    QPushButton *es_st_Offset_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_4 = nullptr;
    QPushButton *es_st_UseInDeepOrShallowWater_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_5 = nullptr;
    QPushButton *es_st_MaxPowerPercentage_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_6 = nullptr;
    QPushButton *es_st_MaxRange_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_7 = nullptr;
    QPushButton *es_st_ApprovedPrimary_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_8 = nullptr;
    QPushButton *es_st_SensorFrequencyLow_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_9 = nullptr;
    QPushButton *es_st_SensorFrequencyHigh_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_10 = nullptr;
    QPushButton *es_st_SensorFrequency_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_11 = nullptr;
    QPushButton *es_st_SwitchToLowFreqBelowRange_TransducerSetup1_btn = nullptr;
    QLabel *label_trans1_12 = nullptr;
    QPushButton *es_st_BlankingDistanceInCm_TransducerSetup1_btn = nullptr;
    QWidget *pageB = nullptr;
    QLabel *label_trans2_0 = nullptr;
    QPushButton *es_st_Position_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_1 = nullptr;
    QPushButton *es_st_PartNumber_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_2 = nullptr;
    QPushButton *es_st_Draft_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_3 = nullptr;
    QPushButton *es_st_Offset_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_4 = nullptr;
    QPushButton *es_st_UseInDeepOrShallowWater_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_5 = nullptr;
    QPushButton *es_st_MaxPowerPercentage_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_6 = nullptr;
    QPushButton *es_st_MaxRange_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_7 = nullptr;
    QPushButton *es_st_ApprovedPrimary_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_8 = nullptr;
    QPushButton *es_st_SensorFrequencyLow_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_9 = nullptr;
    QPushButton *es_st_SensorFrequencyHigh_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_10 = nullptr;
    QPushButton *es_st_SensorFrequency_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_11 = nullptr;
    QPushButton *es_st_SwitchToLowFreqBelowRange_TransducerSetup2_btn = nullptr;
    QLabel *label_trans2_12 = nullptr;
    QPushButton *es_st_BlankingDistanceInCm_TransducerSetup2_btn = nullptr;
    // These two buttons pick which channel's page of transducerStack is shown.
    QPushButton *transducer_1_navigation_btn = nullptr;
    QPushButton *transducer_2_navigation_btn = nullptr;

    // setupUi must run before any member here is read; until then every pointer is null.
    void setupUi(QWidget *ESSetupSetupScreen);
    void retranslateUi(QWidget *ESSetupSetupScreen);

private:
    void setupNavigationPage(QWidget *ESSetupSetupScreen);
    void setupMainPage();
    void setupTransducerPage(QWidget *ESSetupSetupScreen);
    // The only builder that takes a channel number; it returns the widget it builds for that
    // channel.
    QWidget *setupTransducerRows(int channel);
};

#endif // UI_ESSETUPSETUPSCREEN_H
