/*
 * Builds the setup form from two static tables, with one stack holding a navigation page, a main
 * settings list and a transducer page; each list row is a caption label plus a setting button
 * placed by SetupRowBuilder. Each table entry pairs form member pointers with the same members'
 * names, so setupUi assigns members through pointer-to-member while retranslateUi walks the same
 * tables to set captions and placeholder texts. setupUi must build every page before it fills the
 * button groups, translates and connects slots, because those steps use the members the page
 * builders assign. The transducer page stacks two row lists, one per transducer, beside two
 * checkable navigation buttons in an exclusive group.
 */
#include "screens/setup/forms/ui_essetupsetupscreen.h"

#include "screens/setup/transducerselectwidget.h"
#include "widgets/setuprowbuilder.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

using Form = Ui_ESSetupSetupScreen;

// A member of the form and its object name, which are the same.
#define FORM_MEMBER(name) &Form::name, #name

// A row of the main list. Texts are translated by retranslateUi.
struct MainRow
{
    // labelName and buttonName are passed to SetupRowBuilder as the widget names, so they always
    // equal the member names.
    QLabel *Form::*label;
    const char *labelName;
    QPushButton *Form::*button;
    const char *buttonName;
    // row is the slot index handed to addLabel; two entries may share one, as the hardware version
    // and Acoustics rows do at 16.
    int row;
    // labelWidth resizes the label after the builder has placed it; the rows with 300 or 291 end
    // up wider than the layout's own 272.
    int labelWidth;
    // buttonTop is passed as the second argument of addButton, as the transducer rows pass their
    // y, and is not derived from row, so a button's place is set independently of its label's
    // slot.
    int buttonTop;
    // Neither text is set at build time; retranslateUi sets both, translating text as the caption
    // and placeholder as the button's starting text.
    const char *text;
    const char *placeholder;
};

// In building order, which is the stacking order: the hardware version row
// lies under the Acoustics row in the same place. Rows from 13 on lie below
// the part of the list that the page shows.
const MainRow mainRows[] = {
    { FORM_MEMBER(label_main_0), FORM_MEMBER(es_st_AutoFunctions_OptionsSetup_btn), 0, 300, 11,
        "Auto Functions", "On" },
    { FORM_MEMBER(label_main_1), FORM_MEMBER(es_st_VesselImage_OptionsSetup_btn), 1, 272, 80,
        "Vessel Image", "Cruise" },
    { FORM_MEMBER(label_main_2), FORM_MEMBER(es_st_SpeedOfSound_OptionsSetup_btn), 2, 272, 138,
        "Speed of Sound", "auto" },
    { FORM_MEMBER(label_main_3), FORM_MEMBER(es_st_CurrentSpeedOfSound_OptionsSetup_btn), 3, 272,
        202, "Current Speed \nof Sound", "m" },
    { FORM_MEMBER(label_main_4), FORM_MEMBER(es_st_ScalesDepth_OptionsSetup_btn), 4, 272, 266,
        "Depth Units", "m" },
    { FORM_MEMBER(label_main_5), FORM_MEMBER(es_st_ScalesSpeed_OptionsSetup_btn), 5, 272, 330,
        "Speed units", "kn" },
    { FORM_MEMBER(label_main_6), FORM_MEMBER(es_st_PowerPercentage_TransducerSetup1_btn), 6, 300,
        396, "Power Ch1", "20 m" },
    { FORM_MEMBER(label_main_7), FORM_MEMBER(es_st_CombinedGain_TransducerSetup1_btn), 7, 291, 460,
        "Gain Ch1", "" },
    { FORM_MEMBER(label_main_8), FORM_MEMBER(es_st_PowerPercentage_TransducerSetup2_btn), 8, 300,
        524, "Power Ch2", "20 m" },
    { FORM_MEMBER(label_main_9), FORM_MEMBER(es_st_CombinedGain_TransducerSetup2_btn), 9, 291, 588,
        "Gain Ch2", "" },
    { FORM_MEMBER(label_main_19), FORM_MEMBER(es_st_PingingMultiplexed_TestScreenSetup_btn), 10,
        272, 652, "Pinging\nMultiplexed", "_" },
    { FORM_MEMBER(label_main_10), FORM_MEMBER(es_st_SetupSave_OptionsSetup_btn), 11, 272, 714,
        "Save Setup", "_" },
    { FORM_MEMBER(label_main_11), FORM_MEMBER(SetupRestore_btn), 12, 272, 778, "Restore Setup",
        "_" },
    { FORM_MEMBER(label_main_12), FORM_MEMBER(es_st_SwitchChannelBasedOnDepth_OptionsSetup_btn), 13,
        272, 843, "Switch Channels\nBased on Depth", "Cruise" },
    { FORM_MEMBER(label_main_13), FORM_MEMBER(es_st_SwitchToDeepWaterTransAtRange_OptionsSetup_btn),
        14, 300, 907, "Switch to Deep\nWater at Range", "On" },
    { FORM_MEMBER(label_main_14),
        FORM_MEMBER(es_st_SwitchToShallowWaterTransAtRange_OptionsSetup_btn), 15, 272, 971,
        "Switch to Shallow\nWater at Range", "Cruise" },
    { FORM_MEMBER(label_main_16), FORM_MEMBER(es_st_TranscieverHardwareVersion_OptionsSetup_btn_s),
        16, 272, 1034, "Transceiver \nHardware Version", "-/-" },
    { FORM_MEMBER(label_main_15), FORM_MEMBER(es_st_Acoustics_OptionsSetup_btn), 16, 272, 1034,
        "Acoustics", "Chirp" },
    { FORM_MEMBER(label_main_17), FORM_MEMBER(es_st_TranscieverFirmwareVersion_OptionsSetup_btn_s),
        17, 272, 1098, "Transceiver \nFirmware Version", "-/-" },
    { FORM_MEMBER(label_main_18), FORM_MEMBER(es_st_TransceiverSerialNumber_OptionsSetup_btn_s), 18,
        272, 1162, "Transceiver \nSerial Number", "-/-" },
};

// A row of the transducer pages, for transducer 1 and transducer 2. The
// row's index is its place in the table.
struct TransducerRow
{
    // Every field comes in a pair, 1 for transducer 1 and 2 for transducer 2; setupTransducerRows
    // picks one side of each pair by channel, so both lists share geometry.
    QLabel *Form::*label1;
    const char *label1Name;
    QLabel *Form::*label2;
    const char *label2Name;
    QPushButton *Form::*button1;
    const char *button1Name;
    QPushButton *Form::*button2;
    const char *button2Name;
    // buttonX and buttonY are applied with move after addButton, so they override whatever x the
    // builder chose.
    int buttonX;
    int buttonY;
    // One caption text serves both transducers, while each transducer gets its own placeholder.
    const char *text;
    const char *placeholder1;
    const char *placeholder2;
};

// transducerRowCount is computed from this array, so adding an entry also makes the transducer
// list taller.
const TransducerRow transducerRows[] = {
    { FORM_MEMBER(label_trans1_0), FORM_MEMBER(label_trans2_0),
        FORM_MEMBER(es_st_Position_TransducerSetup1_btn),
        FORM_MEMBER(es_st_Position_TransducerSetup2_btn), 165, 11, "Position", "Fore", "Fore" },
    { FORM_MEMBER(label_trans1_1), FORM_MEMBER(label_trans2_1),
        FORM_MEMBER(es_st_PartNumber_TransducerSetup1_btn),
        FORM_MEMBER(es_st_PartNumber_TransducerSetup2_btn), 165, 75, "Part Number", "Other",
        "Other" },
    { FORM_MEMBER(label_trans1_2), FORM_MEMBER(label_trans2_2),
        FORM_MEMBER(es_st_Draft_TransducerSetup1_btn),
        FORM_MEMBER(es_st_Draft_TransducerSetup2_btn), 165, 139, "Draft", "-/-", "-/-" },
    { FORM_MEMBER(label_trans1_3), FORM_MEMBER(label_trans2_3),
        FORM_MEMBER(es_st_Offset_TransducerSetup1_btn),
        FORM_MEMBER(es_st_Offset_TransducerSetup2_btn), 165, 203, "Offset", "0.1 m", "0.1 m" },
    { FORM_MEMBER(label_trans1_4), FORM_MEMBER(label_trans2_4),
        FORM_MEMBER(es_st_UseInDeepOrShallowWater_TransducerSetup1_btn),
        FORM_MEMBER(es_st_UseInDeepOrShallowWater_TransducerSetup2_btn), 165, 267,
        "Use in Deep or\nShallow Water", "100 %", "100 %" },
    { FORM_MEMBER(label_trans1_5), FORM_MEMBER(label_trans2_5),
        FORM_MEMBER(es_st_MaxPowerPercentage_TransducerSetup1_btn),
        FORM_MEMBER(es_st_MaxPowerPercentage_TransducerSetup2_btn), 165, 331, "Max Power", "100 %",
        "100 %" },
    { FORM_MEMBER(label_trans1_6), FORM_MEMBER(label_trans2_6),
        FORM_MEMBER(es_st_MaxRange_TransducerSetup1_btn),
        FORM_MEMBER(es_st_MaxRange_TransducerSetup2_btn), 164, 396, "Max Range", "20 m", "20 m" },
    { FORM_MEMBER(label_trans1_7), FORM_MEMBER(label_trans2_7),
        FORM_MEMBER(es_st_ApprovedPrimary_TransducerSetup1_btn),
        FORM_MEMBER(es_st_ApprovedPrimary_TransducerSetup2_btn), 165, 460, "Approved Primary",
        "Yes", "Yes" },
    { FORM_MEMBER(label_trans1_8), FORM_MEMBER(label_trans2_8),
        FORM_MEMBER(es_st_SensorFrequencyLow_TransducerSetup1_btn),
        FORM_MEMBER(es_st_SensorFrequencyLow_TransducerSetup2_btn), 165, 523,
        "Sensor Frequency \nLow", "50 kHz", "50 kHz" },
    { FORM_MEMBER(label_trans1_9), FORM_MEMBER(label_trans2_9),
        FORM_MEMBER(es_st_SensorFrequencyHigh_TransducerSetup1_btn),
        FORM_MEMBER(es_st_SensorFrequencyHigh_TransducerSetup2_btn), 165, 587,
        "Sensor Frequency \nHigh", "200 kHz", "200 kHz" },
    { FORM_MEMBER(label_trans1_10), FORM_MEMBER(label_trans2_10),
        FORM_MEMBER(es_st_SensorFrequency_TransducerSetup1_btn),
        FORM_MEMBER(es_st_SensorFrequency_TransducerSetup2_btn), 165, 651, "Current \nFrequency",
        "50 kHz", "50 kHz" },
    { FORM_MEMBER(label_trans1_11), FORM_MEMBER(label_trans2_11),
        FORM_MEMBER(es_st_SwitchToLowFreqBelowRange_TransducerSetup1_btn),
        FORM_MEMBER(es_st_SwitchToLowFreqBelowRange_TransducerSetup2_btn), 165, 715,
        "Switch To Low \nFreq Below Range", "200 kHz", "200 m" },
    { FORM_MEMBER(label_trans1_12), FORM_MEMBER(label_trans2_12),
        FORM_MEMBER(es_st_BlankingDistanceInCm_TransducerSetup1_btn),
        FORM_MEMBER(es_st_BlankingDistanceInCm_TransducerSetup2_btn), 165, 779,
        "Blanking \nDistance", "-", "-" },
};

#undef FORM_MEMBER

// Used only for main_setup_btn on the navigation page.
const char *const mainSetupStyle = "QPushButton{\n"
                                   "background-color: rgb(206, 206, 206);\n"
                                   "border:solid 2 px rgb(0, 255, 0);\n"
                                   "color: rgb(0, 0, 0);\n"
                                   "}\n"
                                   "QPushButton:WindowsHover{\n"
                                   "color: rgb(250, 250, 250);\n"
                                   "}";

// Used only for transducer_setup_btn, with a darker grey than the main setup button.
const char *const transducerSetupStyle = "QPushButton{\n"
                                         "background-color: rgb(149, 149, 149);\n"
                                         "color: rgb(0, 0, 0);\n"
                                         "border-style: transparent;\n"
                                         "}\n"
                                         "QPushButton:WindowsHover{\n"
                                         "color: rgb(250, 250, 250);\n"
                                         "}";

// Used only for reset_btn on the main page.
const char *const resetStyle = "QPushButton{\n"
                               "background-color: rgb(150, 150, 150);\n"
                               "}\n"
                               "QPushButton:WindowsHover{\n"
                               "color: rgb(250, 250, 250);\n"
                               "}";

// Transducer 1 and 2: the checked one takes the theme colour as background.
const char *const transducerNavigationStyle = "QPushButton{\n"
                                              "border: 2px solid rgb(140, 140, 140);\n"
                                              "border-radius: 7px;\n"
                                              "}\n"
                                              "QPushButton:!checked{\n"
                                              "background-color: rgb(195, 195, 195);\n"
                                              "}\n"
                                              "QPushButton:WindowsHover{\n"
                                              "color: rgb(250, 250, 250);\n"
                                              "}\n"
                                              "/*selector=*=s*//*theme1:background-color*/";

// Replaces the picker's own black background; the picker's starboard buttons
// keep their number style, whose rules win on those two.
const char *const holderStyle = "QPushButton{\n"
                                "background-color: rgb(131, 131, 131);\n"
                                "border: 2px solid rgb(85, 85, 85);\n"
                                "border-radius: 24px;\n"
                                "}\n"
                                "QPushButton[text = \"1\"]{\n"
                                "background-color: rgb(85, 32, 232);\n"
                                "}\n"
                                "QPushButton[text = \"2\"]{\n"
                                "background-color: rgb(85, 32, 232);\n"
                                "}\n"
                                "QPushButton[text = \"3\"]{\n"
                                "background-color: rgb(85, 32, 232);\n"
                                "}\n"
                                "QPushButton[text = \"4\"]{\n"
                                "background-color: rgb(85, 32, 232);\n"
                                "}\n"
                                "QPushButton[text = \"5\"]{\n"
                                "background-color: rgb(85, 32, 232);\n"
                                "}\n"
                                "QPushButton[text = \"6\"]{\n"
                                "background-color: rgb(85, 32, 232);\n"
                                "}\n"
                                "QPushButton:checked{\n"
                                "background-color: rgb(23, 5, 181);\n"
                                "color: rgb(193, 193, 193);\n"
                                "}";

// Label width given to the builder for every row; the main table's labelWidth then resizes each
// main label, while the transducer labels keep this width.
const int mainLabelWidth = 272;
// Shared by the transducer contents widget, its group box and its stack, and also recorded as
// their base width with height 0.
const int transducerListWidth = 272;
// Counts the table's entries, 13 as it stands, and sets the height of the transducer list in
// setupTransducerPage.
const int transducerRowCount = int(sizeof(transducerRows) / sizeof(transducerRows[0]));

// Works on a copy of the widget's current font, so family and other settings survive; it forces
// the point size and turns bold off before setting the font back.
void setPointSize(QWidget *widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(false);
    widget->setFont(font);
}

// The button gets a name, geometry, point size and sheet but no text; retranslateUi supplies the
// text later.
QPushButton *pageButton(
    QWidget *page, const char *name, const QRect &geometry, int points, const char *styleSheet)
{
    auto *button = new QPushButton(page);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    setPointSize(button, points);
    button->setStyleSheet(QLatin1String(styleSheet));
    return button;
}

// With widgetResizable false the content keeps its own fixed size, so the area scrolls vertically
// when the content is taller, for example the main list's 1088 pixels inside a 384-pixel area;
// horizontal scrolling is always off.
QScrollArea *listArea(QWidget *page, const char *name, const QRect &geometry)
{
    auto *area = new QScrollArea(page);
    area->setObjectName(QLatin1String(name));
    area->setGeometry(geometry);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(false);
    return area;
}

QGroupBox *rowGroup(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(geometry);
    group->setStyleSheet(QString());
    return group;
}

// Each button of the form lies at its own place near its row's top.
SetupRowBuilder::Layout formRowLayout()
{
    // Starts from the builder's defaults, so rowHeight and every other field keep their default
    // values.
    SetupRowBuilder::Layout layout;
    layout.labelWidth = mainLabelWidth;
    layout.buttonTopOffset = 0;
    return layout;
}

// Places the label in slot row, changes only its width while keeping the builder's height, and
// records the result as the base size.
QLabel *rowLabel(const SetupRowBuilder &rows, const char *name, int row, int width)
{
    QLabel *label = rows.addLabel(QLatin1String(name), row);
    label->resize(width, label->height());
    label->setBaseSize(label->size());
    return label;
}

// Scaled contents stretch any pixmap set later to the full label size, 411 by 171 for both boat
// images.
QLabel *pictureLabel(QWidget *page, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setScaledContents(true);
    return label;
}

} // namespace

// Pages are added to the stack as navigation, main and transducer, so their stack indexes are 0, 1
// and 2 in that order.
void Ui_ESSetupSetupScreen::setupUi(QWidget *ESSetupSetupScreen)
{
    // A name already set by the caller is kept; only an unnamed screen gets the default.
    if (ESSetupSetupScreen->objectName().isEmpty())
        ESSetupSetupScreen->setObjectName(QStringLiteral("ESSetupSetupScreen"));
    // The screen is 802 pixels wide and the stack one pixel narrower at 801; both are 447 high.
    ESSetupSetupScreen->resize(802, 447);

    stacked_es_st_setup = new QStackedWidget(ESSetupSetupScreen);
    stacked_es_st_setup->setObjectName(QStringLiteral("stacked_es_st_setup"));
    stacked_es_st_setup->setGeometry(0, 0, 801, 447);

    // The groups take the screen as their QObject parent, so the screen deletes them together with
    // itself.
    es_setup_setup_enum_btn_group = new QButtonGroup(ESSetupSetupScreen);
    es_setup_setup_enum_btn_group->setObjectName(QStringLiteral("es_setup_setup_enum_btn_group"));
    es_setup_setup_value_btn_group = new QButtonGroup(ESSetupSetupScreen);
    es_setup_setup_value_btn_group->setObjectName(QStringLiteral("es_setup_setup_value_btn_group"));

    // These builders must run before the group loops and retranslateUi, which dereference the
    // members the builders assign; moving the calls later would hand null pointers to addButton
    // and setText.
    setupNavigationPage(ESSetupSetupScreen);
    setupMainPage();
    setupTransducerPage(ESSetupSetupScreen);

    // Nothing reads these two groups; no setup button is checkable, so their
    // exclusiveness has no effect.
    for (QPushButton *button : { es_st_VesselImage_OptionsSetup_btn,
             es_st_Acoustics_OptionsSetup_btn, es_st_SpeedOfSound_OptionsSetup_btn,
             es_st_ScalesSpeed_OptionsSetup_btn, es_st_ScalesDepth_OptionsSetup_btn,
             es_st_Position_TransducerSetup1_btn, es_st_MaxPowerPercentage_TransducerSetup1_btn,
             es_st_MaxRange_TransducerSetup1_btn, es_st_PartNumber_TransducerSetup1_btn })
        es_setup_setup_enum_btn_group->addButton(button);
    for (QPushButton *button : { SetupRestore_btn, es_st_SetupSave_OptionsSetup_btn,
             es_st_Offset_TransducerSetup1_btn, es_st_SensorFrequencyHigh_TransducerSetup1_btn,
             es_st_SensorFrequencyLow_TransducerSetup1_btn })
        es_setup_setup_value_btn_group->addButton(button);

    // Texts are set here for the first time.
    retranslateUi(ESSetupSetupScreen);
    // Index 2 is the transducer page, so that page shows first; index 0 of transducerStack is
    // transducer 1's list, which matches the initially checked Transducer 1 button.
    stacked_es_st_setup->setCurrentIndex(2);
    transducerStack->setCurrentIndex(0);
    // Runs last so that every named child exists when slots named on_<objectName>_<signal> are
    // matched and connected.
    QMetaObject::connectSlotsByName(ESSetupSetupScreen);
}

void Ui_ESSetupSetupScreen::setupNavigationPage(QWidget *ESSetupSetupScreen)
{
    // Created without a parent; addWidget below reparents it into the stack at index 0.
    page_navigate = new QWidget();
    page_navigate->setObjectName(QStringLiteral("page_navigate"));
    main_setup_btn
        = pageButton(page_navigate, "main_setup_btn", QRect(421, 0, 380, 88), 22, mainSetupStyle);
    transducer_setup_btn = pageButton(
        page_navigate, "transducer_setup_btn", QRect(421, 88, 380, 88), 22, transducerSetupStyle);
    stacked_es_st_setup->addWidget(page_navigate);

    // QButtonGroup gives automatic ids from -2 downward in the order buttons are added, so
    // transducer_setup_btn gets -2 and main_setup_btn gets -3; swapping the two calls swaps the
    // ids.
    es_st_page_btn_group = new QButtonGroup(ESSetupSetupScreen);
    es_st_page_btn_group->setObjectName(QStringLiteral("es_st_page_btn_group"));
    es_st_page_btn_group->addButton(transducer_setup_btn);
    es_st_page_btn_group->addButton(main_setup_btn);
}

void Ui_ESSetupSetupScreen::setupMainPage()
{
    // Becomes stack index 1 when it is added at the end.
    page_a = new QWidget();
    page_a->setObjectName(QStringLiteral("page_a"));
    page_a->setMinimumSize(800, 440);

    // The list covers the right side from x 510 to 801 and is 384 high, which leaves room for the
    // reset button at y 390.
    scrollArea_2 = listArea(page_a, "scrollArea_2", QRect(510, 0, 291, 384));
    // Has no parent until setWidget hands it to the scroll area, which then owns it.
    scrollAreaWidgetContents_2 = new QWidget();
    scrollAreaWidgetContents_2->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    scrollAreaWidgetContents_2->setGeometry(0, 0, 271, 1088);
    grpBox_page_a = rowGroup(scrollAreaWidgetContents_2, "grpBox_page_a", QRect(0, 0, 291, 1088));

    // The builder places the rows inside the group box, so row positions are relative to the
    // group, not the page.
    const SetupRowBuilder rows(grpBox_page_a, formRowLayout());
    for (const MainRow &row : mainRows) {
        // Members are assigned through the table's member pointers, so table order decides both
        // creation order and stacking order.
        this->*row.label = rowLabel(rows, row.labelName, row.row, row.labelWidth);
        this->*row.button = rows.addButton(QLatin1String(row.buttonName), row.buttonTop);
    }
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);

    reset_btn = pageButton(page_a, "reset_btn", QRect(590, 390, 141, 51), 20, resetStyle);
    // Both image labels sit on the left half, one above the other; no picture is set here, and
    // retranslateUi clears their text.
    boat_plan_image_label = pictureLabel(page_a, "boat_plan_image_label", QRect(50, 24, 411, 171));
    boat_side_image_label = pictureLabel(page_a, "boat_side_image_label", QRect(50, 230, 411, 171));
    stacked_es_st_setup->addWidget(page_a);
}

void Ui_ESSetupSetupScreen::setupTransducerPage(QWidget *ESSetupSetupScreen)
{
    // Third page of the stack, index 2, which setupUi shows first.
    page_b = new QWidget();
    page_b->setObjectName(QStringLiteral("page_b"));
    page_b->setMinimumSize(800, 440);
    page_b->setStyleSheet(QString());

    // Made first, so the list and the navigation buttons lie above it.
    holder_widget = new TransducerSelectWidget(page_b);
    holder_widget->setObjectName(QStringLiteral("holder_widget"));
    holder_widget->setEnabled(true);
    // The picker covers the whole page, behind the list and the navigation buttons that are
    // created after it.
    holder_widget->setGeometry(0, 0, 800, 480);
    // The picker's buttons have already read their style through the
    // picker's own sheet; only a polished picker passes a new sheet on to
    // them.
    holder_widget->ensurePolished();
    holder_widget->setStyleSheet(QLatin1String(holderStyle));

    // This list area uses the full 447-pixel height, unlike the main page's 384, because no reset
    // button sits below it.
    scrollArea_3 = listArea(page_b, "scrollArea_3", QRect(510, 0, 291, 447));
    // The height is the row count times the builder's default row height: with 13 rows and a row
    // height h, the list is 13h pixels tall. The contents widget, group box and stack all share
    // this rectangle.
    const QRect listGeometry(
        0, 0, transducerListWidth, transducerRowCount * formRowLayout().rowHeight);
    scrollAreaWidgetContents_3 = new QWidget();
    scrollAreaWidgetContents_3->setObjectName(QStringLiteral("scrollAreaWidgetContents_3"));
    scrollAreaWidgetContents_3->setGeometry(listGeometry);
    scrollAreaWidgetContents_3->setBaseSize(transducerListWidth, 0);
    grpBox_page_b = rowGroup(scrollAreaWidgetContents_3, "grpBox_page_b", listGeometry);
    grpBox_page_b->setBaseSize(transducerListWidth, 0);
    // The stack sits inside the group box, so both transducer lists occupy the same place and only
    // the current one is visible.
    transducerStack = new QStackedWidget(grpBox_page_b);
    transducerStack->setObjectName(QStringLiteral("transducerStack"));
    transducerStack->setGeometry(listGeometry);
    transducerStack->setBaseSize(transducerListWidth, 0);
    // Channel 1's list goes in first at index 0, and channel 2's list at index 1.
    pageA = setupTransducerRows(1);
    transducerStack->addWidget(pageA);
    pageB = setupTransducerRows(2);
    transducerStack->addWidget(pageB);
    // Handed to the scroll area only after both lists are built.
    scrollArea_3->setWidget(scrollAreaWidgetContents_3);

    transducer_1_navigation_btn = pageButton(page_b, "transducer_1_navigation_btn",
        QRect(20, 390, 110, 41), 13, transducerNavigationStyle);
    // Both buttons are checkable and Transducer 1 starts checked; in the exclusive group below,
    // checking one button unchecks the other.
    transducer_1_navigation_btn->setCheckable(true);
    transducer_1_navigation_btn->setChecked(true);
    transducer_2_navigation_btn = pageButton(page_b, "transducer_2_navigation_btn",
        QRect(132, 390, 110, 41), 13, transducerNavigationStyle);
    transducer_2_navigation_btn->setCheckable(true);
    transducer_navigation_btn_group = new QButtonGroup(ESSetupSetupScreen);
    transducer_navigation_btn_group->setObjectName(
        QStringLiteral("transducer_navigation_btn_group"));
    transducer_navigation_btn_group->setExclusive(true);
    // Added as 2 then 1, so the automatic ids are -2 for Transducer 2 and -3 for Transducer 1.
    transducer_navigation_btn_group->addButton(transducer_2_navigation_btn);
    transducer_navigation_btn_group->addButton(transducer_1_navigation_btn);

    stacked_es_st_setup->addWidget(page_b);
}

// Builds one list page for a transducer: channel 1 selects the first member and name of every
// pair, and any other value selects the second, naming the page pageB.
QWidget *Ui_ESSetupSetupScreen::setupTransducerRows(int channel)
{
    auto *page = new QWidget();
    page->setObjectName(channel == 1 ? QStringLiteral("pageA") : QStringLiteral("pageB"));
    const SetupRowBuilder rows(page, formRowLayout());
    // index also serves as the label's row slot, so label order follows table order.
    for (int index = 0; index < transducerRowCount; ++index) {
        const TransducerRow &row = transducerRows[index];
        QLabel *label
            = rows.addLabel(QLatin1String(channel == 1 ? row.label1Name : row.label2Name), index);
        QPushButton *button = rows.addButton(
            QLatin1String(channel == 1 ? row.button1Name : row.button2Name), row.buttonY);
        // The Max Range button sits one pixel left of the others.
        button->move(row.buttonX, row.buttonY);
        // Stores through the member pointer of the chosen side, so each channel fills only its own
        // members.
        this->*(channel == 1 ? row.label1 : row.label2) = label;
        this->*(channel == 1 ? row.button1 : row.button2) = button;
    }
    return page;
}

// Sets every visible text. It dereferences members assigned in setupUi, so it may only run after
// setupUi, and it can run again to apply another language.
void Ui_ESSetupSetupScreen::retranslateUi(QWidget *ESSetupSetupScreen)
{
    Q_UNUSED(ESSetupSetupScreen)
    const auto tr
        = [](const char *text) { return QCoreApplication::translate("ESSetupSetupScreen", text); };
    // All texts use the translation context ESSetupSetupScreen, so translation files must list
    // them under that name.
    page_navigate->setAccessibleDescription(tr("ES Setup"));
    main_setup_btn->setText(tr("MAIN SETUP"));
    transducer_setup_btn->setText(tr("TRANSDUCER SETUP"));

    page_a->setAccessibleDescription(tr("General Setup"));
    grpBox_page_a->setTitle(QString());
    // Walks the same table as setupMainPage, so each caption and placeholder reaches the widget
    // built for that entry.
    for (const MainRow &row : mainRows) {
        (this->*row.label)->setText(tr(row.text));
        (this->*row.button)->setText(tr(row.placeholder));
    }
    reset_btn->setText(tr("Reset"));
    boat_plan_image_label->setText(QString());
    boat_side_image_label->setText(QString());

    page_b->setAccessibleDescription(tr("Transducer Setup"));
    grpBox_page_b->setTitle(QString());
    // Each entry gives both transducers the same caption and each transducer its own placeholder.
    for (const TransducerRow &row : transducerRows) {
        (this->*row.label1)->setText(tr(row.text));
        (this->*row.button1)->setText(tr(row.placeholder1));
        (this->*row.label2)->setText(tr(row.text));
        (this->*row.button2)->setText(tr(row.placeholder2));
    }
    transducer_1_navigation_btn->setText(tr("Transducer 1"));
    transducer_2_navigation_btn->setText(tr("Transducer 2"));
}
