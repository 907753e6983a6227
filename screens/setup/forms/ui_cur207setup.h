/*
 * Declares the form object the display setup page is built from. Every widget pointer starts null
 * and is set only by setupUi, which then calls retranslateUi, so calling retranslateUi first would
 * dereference null pointers. The form declares no destructor: the widgets belong to the Qt parent
 * tree under the widget passed to setupUi. Forward declarations suffice because the header holds
 * only pointers.
 */
#ifndef UI_CUR207SETUP_H
#define UI_CUR207SETUP_H

class DimmingSetupScreen;
class InformationWidget;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;

// The widget tree of the display setup page: a stack of the navigation page,
// the screen setup page (information panel and a column of rows), the
// remote dimming page (the dimming page with a column of rows over its right
// part, ending in the echogram colour rows of each preset) and the network
// page (information panel and four rows). The setup shell binds the "es_st_"
// and "ls_st_" buttons by their names; their texts here are placeholders.
// Geometry in pixels of the 800 x 480 base screen.
class Ui_CuR207Setup
{
public:
    // Pages at index 0 navigation, 1 screen setup, 2 remote dimming and 3 network, in the order
    // setupUi adds them.
    QStackedWidget *stackedWidget = nullptr;
    // Groups the three navigation buttons and is owned by the widget passed to setupUi.
    QButtonGroup *navigation_btn_group = nullptr;

    // Holds the three navigation buttons stacked down its right side.
    QWidget *page_navigate = nullptr;
    QPushButton *cu_setup_setup_btn = nullptr;
    QPushButton *cu_remotedimming_setup_btn = nullptr;
    QPushButton *cu_network_setup_btn = nullptr;

    QWidget *page_cu_setup_setup = nullptr;
    // Information panel to the left of the screen setup column.
    InformationWidget *info_widget_display = nullptr;
    QScrollArea *scrollArea_3 = nullptr;
    QWidget *scrollAreaWidgetContents_4 = nullptr;
    QGroupBox *grpBox_es_runtime_setup_5 = nullptr;
    // Table-built widgets take their object name from the member name, so renaming such a member
    // also renames the object the binding looks for.
    QLabel *label_69 = nullptr;
    QPushButton *ls_st_Language_DisplaySetup_btn = nullptr;
    QLabel *label_65 = nullptr;
    QPushButton *ls_st_AlarmSounder_DisplaySetup_btn = nullptr;
    QLabel *label_66 = nullptr;
    QPushButton *ls_st_ButtonBeep_DisplaySetup_btn = nullptr;
    QLabel *label_63 = nullptr;
    QPushButton *es_st_NMEALoopTest_OtherSettings_btn = nullptr;
    QLabel *label_67 = nullptr;
    QPushButton *ls_st_SounderTest_DisplaySetup_btn = nullptr;
    QLabel *label_68 = nullptr;
    // Starts with the text "Start" instead of "-".
    QPushButton *AlarmSFI_alternative_btn = nullptr;
    QLabel *label_70 = nullptr;
    QPushButton *ls_st_CalibrateTouchScreen_DisplaySetup_btn = nullptr;

    QWidget *page_cu_remotedimming_setup = nullptr;
    QWidget *holder_widget = nullptr;
    // Fills the remote dimming page, beneath the settings column.
    DimmingSetupScreen *dimming_setup_screen = nullptr;
    QScrollArea *scrollarea_dimming_screen = nullptr;
    QWidget *scrollareacontents_dimming_screen = nullptr;
    QGroupBox *grpBox_es_page = nullptr;
    QLabel *label_76 = nullptr;
    QPushButton *ls_st_OperationMode_DimmingSetup_btn = nullptr;
    QLabel *label_79 = nullptr;
    QPushButton *ls_st_IgnorePercentageInDdc_DimmingSetup_btn = nullptr;
    QLabel *label_77 = nullptr;
    // This button and the two below it are disabled in setupRemoteDimmingPage because they only
    // show values.
    QPushButton *ls_st_DimmingPresetEnum_DimmingSetup_btn = nullptr;
    QLabel *label_78 = nullptr;
    QPushButton *ls_st_ColorPaletteEnum_DimmingSetup_btn = nullptr;
    QLabel *lbl_current_dimming_value = nullptr;
    QPushButton *ls_st_CurrentBrightnessPercentage_DimmingSetup_btn = nullptr;
    // One page per preset: Day 0, Twilight 1, Night 2, Off 3. Day is current after setupUi.
    QStackedWidget *EchoColor_buttons_stacked_widget = nullptr;
    // Each preset page holds its Page A, B and C rows. Their object names are built from the
    // letter and preset name, so they must match these member names.
    QWidget *page_Day = nullptr;
    QLabel *Label_Page_A_EchogramColor_Day = nullptr;
    QPushButton *ls_st_EchogramColorPageA_DayDimmingSetup_btn = nullptr;
    QLabel *Label_Page_B_EchogramColor_Day = nullptr;
    QPushButton *ls_st_EchogramColorPageB_DayDimmingSetup_btn = nullptr;
    QLabel *Label_Page_C_EchogramColor_Day = nullptr;
    QPushButton *ls_st_EchogramColorPageC_DayDimmingSetup_btn = nullptr;
    QWidget *page_Twilight = nullptr;
    QLabel *Label_Page_A_EchogramColor_Twilight = nullptr;
    QPushButton *ls_st_EchogramColorPageA_TwilightDimmingSetup_btn = nullptr;
    QLabel *Label_Page_B_EchogramColor_Twilight = nullptr;
    QPushButton *ls_st_EchogramColorPageB_TwilightDimmingSetup_btn = nullptr;
    QLabel *Label_Page_C_EchogramColor_Twilight = nullptr;
    QPushButton *ls_st_EchogramColorPageC_TwilightDimmingSetup_btn = nullptr;
    QWidget *page_Night = nullptr;
    QLabel *Label_Page_A_EchogramColor_Night = nullptr;
    QPushButton *ls_st_EchogramColorPageA_NightDimmingSetup_btn = nullptr;
    QLabel *Label_Page_B_EchogramColor_Night = nullptr;
    QPushButton *ls_st_EchogramColorPageB_NightDimmingSetup_btn = nullptr;
    QLabel *Label_Page_C_EchogramColor_Night = nullptr;
    QPushButton *ls_st_EchogramColorPageC_NightDimmingSetup_btn = nullptr;
    QWidget *page_Off = nullptr;
    QLabel *Label_Page_A_EchogramColor_Off = nullptr;
    QPushButton *ls_st_EchogramColorPageA_OffDimmingSetup_btn = nullptr;
    QLabel *Label_Page_B_EchogramColor_Off = nullptr;
    QPushButton *ls_st_EchogramColorPageB_OffDimmingSetup_btn = nullptr;
    QLabel *Label_Page_C_EchogramColor_Off = nullptr;
    QPushButton *ls_st_EchogramColorPageC_OffDimmingSetup_btn = nullptr;

    QWidget *page_cu_network_setup = nullptr;
    InformationWidget *info_widget_network = nullptr;
    // Group holding the four network rows at fixed tops.
    QGroupBox *grpBox_cu_other_setup = nullptr;
    QLabel *label_25 = nullptr;
    // Its label sits at y 1 and the button at y 12 within the group.
    QPushButton *es_st_IP_CX40Setup_btn_s2 = nullptr;
    QLabel *label_26 = nullptr;
    QPushButton *es_st_LocalSFI_CX40Setup_btn_s2 = nullptr;
    QLabel *label_SystemName = nullptr;
    QPushButton *es_st_SystemName_CX40Setup_btn_s2 = nullptr;
    QLabel *label_27 = nullptr;
    QPushButton *es_st_Group_CX40Setup_btn_2 = nullptr;

    // Call once on the widget to fill. It builds all pages, sets the texts, shows the navigation
    // page and the Day preset, then connects slots by name.
    void setupUi(QWidget *CuR207Setup);
    // Valid only after setupUi; resets every label text and every button text to its placeholder.
    void retranslateUi(QWidget *CuR207Setup);

private:
    // Each builder adds one page to stackedWidget, and setupUi calls them in declaration order,
    // which fixes the page indices.
    void setupNavigationPage(QWidget *CuR207Setup);
    void setupScreenPage();
    void setupRemoteDimmingPage();
    void setupEchoColourPage(int preset);
    void setupNetworkPage();
};

#endif // UI_CUR207SETUP_H
