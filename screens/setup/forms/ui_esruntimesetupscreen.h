/*
 * Declares the form object for the runtime setup page as one public pointer per widget, each
 * starting as nullptr, plus the two public entry points and four private builders. The pointers
 * are grouped per runtime page: each page has a scroll area, its contents widget, a group box, and
 * then pairs of caption label and setting button. Page C has one row more than A and B, so its
 * label numbers run to 17 instead of 16. Because only pointers are held, the Qt and ColorBar types
 * can stay forward declared.
 */
#ifndef UI_ESRUNTIMESETUPSCREEN_H
#define UI_ESRUNTIMESETUPSCREEN_H

// Forward declarations are enough because the class holds only pointers; a file that dereferences
// a member must include the full Qt or ColorBar header itself.
class ColorBar;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;

// The widget tree of the runtime setup page: on the right a stack of three
// scrolling lists of setting rows, one for each runtime page A, B and C; on
// the left the holder of the live runtime preview, the colour bar of the
// page's echogram colours with its three captions, and the page buttons.
// The setup shell binds the "ls_st_" buttons by their names; their texts
// here are placeholders. Geometry in pixels of the 800 x 480 base screen.
class Ui_ESRuntimeSetupScreen
{
public:
    // Every member starts as nullptr, so any use before the form has been built dereferences a
    // null pointer.
    QPushButton *page_a_btn = nullptr;
    QButtonGroup *es_rt_st_btn_group = nullptr;
    QStackedWidget *stacked_es_rt_setup = nullptr;
    QPushButton *page_b_btn = nullptr;
    QWidget *es_rt_holder = nullptr;
    QPushButton *page_c_btn = nullptr;
    ColorBar *echogram_color_bar = nullptr;
    QLabel *label_weak = nullptr;
    QLabel *label_strength = nullptr;
    QLabel *label_strong = nullptr;
    QButtonGroup *es_runtime_setup_enum_btn_group = nullptr;

    // Page A: each label_A_n is declared just before the setting button it captions, with n
    // running from 0 to 16 in declaration order.
    QWidget *page_a = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    // Page A's contents widget ends in _A, while those of B and C carry the numbers 4 and 5; code
    // must refer to them by these exact names.
    QWidget *scrollAreaWidgetContents_A = nullptr;
    QGroupBox *grpBox_RuntimeScreenSetupA = nullptr;
    QLabel *label_A_0 = nullptr;
    QPushButton *ls_st_ShowPage_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_1 = nullptr;
    QPushButton *ls_st_ShowMarks_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_2 = nullptr;
    QPushButton *ls_st_MarkTypeToShow_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_3 = nullptr;
    QPushButton *ls_st_DigitalFontSize_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_4 = nullptr;
    QPushButton *ls_st_DepthValue_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_5 = nullptr;
    QPushButton *ls_st_EchoColour_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_6 = nullptr;
    QPushButton *ls_st_PicSpeed_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_7 = nullptr;
    QPushButton *ls_st_Information_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_8 = nullptr;
    QPushButton *ls_st_Information1_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_9 = nullptr;
    QPushButton *ls_st_Information2_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_10 = nullptr;
    QPushButton *ls_st_Information3_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_11 = nullptr;
    QPushButton *ls_st_Information4_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_12 = nullptr;
    QPushButton *ls_st_Information5_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_13 = nullptr;
    QPushButton *ls_st_BottomBars_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_14 = nullptr;
    QPushButton *ls_st_BottomBar1_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_15 = nullptr;
    QPushButton *ls_st_BottomBar2_RuntimeScreenSetupA_btn = nullptr;
    QLabel *label_A_16 = nullptr;
    QPushButton *ls_st_BottomBar3_RuntimeScreenSetupA_btn = nullptr;

    // Page B repeats page A's seventeen rows with the same setting names, with the suffix A
    // replaced by B.
    QWidget *page_b = nullptr;
    QScrollArea *scrollArea_3 = nullptr;
    QWidget *scrollAreaWidgetContents_4 = nullptr;
    QGroupBox *grpBox_RuntimeScreenSetupB = nullptr;
    QLabel *label_B_0 = nullptr;
    QPushButton *ls_st_ShowPage_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_1 = nullptr;
    QPushButton *ls_st_ShowMarks_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_2 = nullptr;
    QPushButton *ls_st_MarkTypeToShow_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_3 = nullptr;
    QPushButton *ls_st_DigitalFontSize_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_4 = nullptr;
    QPushButton *ls_st_DepthValue_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_5 = nullptr;
    QPushButton *ls_st_EchoColour_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_6 = nullptr;
    QPushButton *ls_st_PicSpeed_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_7 = nullptr;
    QPushButton *ls_st_Information_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_8 = nullptr;
    QPushButton *ls_st_Information1_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_9 = nullptr;
    QPushButton *ls_st_Information2_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_10 = nullptr;
    QPushButton *ls_st_Information3_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_11 = nullptr;
    QPushButton *ls_st_Information4_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_12 = nullptr;
    QPushButton *ls_st_Information5_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_13 = nullptr;
    QPushButton *ls_st_BottomBars_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_14 = nullptr;
    QPushButton *ls_st_BottomBar1_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_15 = nullptr;
    QPushButton *ls_st_BottomBar2_RuntimeScreenSetupB_btn = nullptr;
    QLabel *label_B_16 = nullptr;
    QPushButton *ls_st_BottomBar3_RuntimeScreenSetupB_btn = nullptr;

    // Page C.
    QWidget *page = nullptr;
    // Page C's page widget is the unsuffixed member page, and its scroll area and contents carry
    // the numbers 4 and 5 rather than a C.
    QScrollArea *scrollArea_4 = nullptr;
    QWidget *scrollAreaWidgetContents_5 = nullptr;
    QGroupBox *grpBox_RuntimeScreenSetupC = nullptr;
    QLabel *label_C_0 = nullptr;
    QPushButton *ls_st_ShowPage_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_1 = nullptr;
    QPushButton *ls_st_ShowMarks_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_2 = nullptr;
    QPushButton *ls_st_MarkTypeToShow_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_3 = nullptr;
    // Echogram Split exists only on page C and comes fourth, so from here on label_C_n pairs with
    // the setting that label_A_(n-1) captions; for example, label_C_17 goes with BottomBar3, as
    // label_A_16 does.
    QPushButton *ls_st_EchogramSplit_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_4 = nullptr;
    QPushButton *ls_st_DigitalFontSize_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_5 = nullptr;
    QPushButton *ls_st_DepthValue_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_6 = nullptr;
    QPushButton *ls_st_EchoColour_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_7 = nullptr;
    QPushButton *ls_st_PicSpeed_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_8 = nullptr;
    QPushButton *ls_st_Information_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_9 = nullptr;
    QPushButton *ls_st_Information1_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_10 = nullptr;
    QPushButton *ls_st_Information2_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_11 = nullptr;
    QPushButton *ls_st_Information3_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_12 = nullptr;
    QPushButton *ls_st_Information4_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_13 = nullptr;
    QPushButton *ls_st_Information5_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_14 = nullptr;
    QPushButton *ls_st_BottomBars_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_15 = nullptr;
    QPushButton *ls_st_BottomBar1_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_16 = nullptr;
    QPushButton *ls_st_BottomBar2_RuntimeScreenSetupC_btn = nullptr;
    QLabel *label_C_17 = nullptr;
    QPushButton *ls_st_BottomBar3_RuntimeScreenSetupC_btn = nullptr;

    // Both public entry points take the top-level screen widget; since the members above stay null
    // until assigned, retranslateUi and any code touching them must follow setupUi.
    void setupUi(QWidget *ESRuntimeSetupScreen);
    void retranslateUi(QWidget *ESRuntimeSetupScreen);

private:
    // The three page builders take no argument and work only through the members; setupPreview
    // alone receives the top-level widget.
    void setupPageA();
    void setupPageB();
    void setupPageC();
    void setupPreview(QWidget *ESRuntimeSetupScreen);
};

#endif // UI_ESRUNTIMESETUPSCREEN_H
