/*
 * Builds the runtime setup form: three row lists on the right for "Transducer 1", "Transducer 2"
 * and "Both", stacked and chosen by three checkable page buttons at the bottom. On the left sit a
 * preview holder and an echogram colour bar with three labels. setupUi creates widgets in an order
 * that fixes their stacking, since a widget made later lies above its earlier siblings. Rows come
 * from the tables below through addFormRows and translateFormRows. Pages A and B also put most of
 * their row buttons into a separate enum button group, chosen from each button's object name by
 * inEnumGroup. retranslateUi sets every text and runs at the end of setupUi.
 */
#include "screens/setup/forms/ui_esruntimesetupscreen.h"

#include "screens/colorbar.h"
#include "widgets/formrow.h"
#include "widgets/formstylesheets.h"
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

using Form = Ui_ESRuntimeSetupScreen;

// A member of the form and its object name, which are the same.
#define FORM_MEMBER(name) &Form::name, #name

// The buttons' texts are placeholders that the binding replaces.
using Row = FormRow<Form>;

// Rows from the top of each list. Page C has the echogram split in fourth
// place and the same rows as A and B below it.
const Row rowsA[] = {
    { FORM_MEMBER(label_A_0), FORM_MEMBER(ls_st_ShowPage_RuntimeScreenSetupA_btn), "Show Page",
        "ON" },
    { FORM_MEMBER(label_A_1), FORM_MEMBER(ls_st_ShowMarks_RuntimeScreenSetupA_btn), "Show Marks",
        "Lines" },
    { FORM_MEMBER(label_A_2), FORM_MEMBER(ls_st_MarkTypeToShow_RuntimeScreenSetupA_btn),
        "Mark Type\nTo Show", "Alert" },
    { FORM_MEMBER(label_A_3), FORM_MEMBER(ls_st_DigitalFontSize_RuntimeScreenSetupA_btn),
        "Digital Font \nSize", "Small" },
    { FORM_MEMBER(label_A_4), FORM_MEMBER(ls_st_DepthValue_RuntimeScreenSetupA_btn), "Depth Value",
        "Below Surface" },
    { FORM_MEMBER(label_A_5), FORM_MEMBER(ls_st_EchoColour_RuntimeScreenSetupA_btn),
        "Echogram Colour", "Brown" },
    { FORM_MEMBER(label_A_6), FORM_MEMBER(ls_st_PicSpeed_RuntimeScreenSetupA_btn), "Picture Speed",
        "15 min" },
    { FORM_MEMBER(label_A_7), FORM_MEMBER(ls_st_Information_RuntimeScreenSetupA_btn),
        "Info Buttons", "Fix" },
    { FORM_MEMBER(label_A_8), FORM_MEMBER(ls_st_Information1_RuntimeScreenSetupA_btn),
        "Information 1", "Depth" },
    { FORM_MEMBER(label_A_9), FORM_MEMBER(ls_st_Information2_RuntimeScreenSetupA_btn),
        "Information 2", "Gain" },
    { FORM_MEMBER(label_A_10), FORM_MEMBER(ls_st_Information3_RuntimeScreenSetupA_btn),
        "Information 3", "TVG" },
    { FORM_MEMBER(label_A_11), FORM_MEMBER(ls_st_Information4_RuntimeScreenSetupA_btn),
        "Information 4", "Range" },
    { FORM_MEMBER(label_A_12), FORM_MEMBER(ls_st_Information5_RuntimeScreenSetupA_btn),
        "Information 5", "Speed" },
    { FORM_MEMBER(label_A_13), FORM_MEMBER(ls_st_BottomBars_RuntimeScreenSetupA_btn), "Bottom Bars",
        "Fix" },
    { FORM_MEMBER(label_A_14), FORM_MEMBER(ls_st_BottomBar1_RuntimeScreenSetupA_btn),
        "Bottom Bar 1", "Range" },
    { FORM_MEMBER(label_A_15), FORM_MEMBER(ls_st_BottomBar2_RuntimeScreenSetupA_btn),
        "Bottom Bar 2", "Gain" },
    { FORM_MEMBER(label_A_16), FORM_MEMBER(ls_st_BottomBar3_RuntimeScreenSetupA_btn),
        "Bottom Bar 3", "TVG" },
};

// The same rows, texts and order as rowsA, with B's members.
const Row rowsB[] = {
    { FORM_MEMBER(label_B_0), FORM_MEMBER(ls_st_ShowPage_RuntimeScreenSetupB_btn), "Show Page",
        "ON" },
    { FORM_MEMBER(label_B_1), FORM_MEMBER(ls_st_ShowMarks_RuntimeScreenSetupB_btn), "Show Marks",
        "Lines" },
    { FORM_MEMBER(label_B_2), FORM_MEMBER(ls_st_MarkTypeToShow_RuntimeScreenSetupB_btn),
        "Mark Type\nTo Show", "Alert" },
    { FORM_MEMBER(label_B_3), FORM_MEMBER(ls_st_DigitalFontSize_RuntimeScreenSetupB_btn),
        "Digital Font \nSize", "Small" },
    { FORM_MEMBER(label_B_4), FORM_MEMBER(ls_st_DepthValue_RuntimeScreenSetupB_btn), "Depth Value",
        "Below Surface" },
    { FORM_MEMBER(label_B_5), FORM_MEMBER(ls_st_EchoColour_RuntimeScreenSetupB_btn),
        "Echogram Colour", "Brown" },
    { FORM_MEMBER(label_B_6), FORM_MEMBER(ls_st_PicSpeed_RuntimeScreenSetupB_btn), "Picture Speed",
        "15 min" },
    { FORM_MEMBER(label_B_7), FORM_MEMBER(ls_st_Information_RuntimeScreenSetupB_btn),
        "Info Buttons", "Fix" },
    { FORM_MEMBER(label_B_8), FORM_MEMBER(ls_st_Information1_RuntimeScreenSetupB_btn),
        "Information 1", "Depth" },
    { FORM_MEMBER(label_B_9), FORM_MEMBER(ls_st_Information2_RuntimeScreenSetupB_btn),
        "Information 2", "Gain" },
    { FORM_MEMBER(label_B_10), FORM_MEMBER(ls_st_Information3_RuntimeScreenSetupB_btn),
        "Information 3", "TVG" },
    { FORM_MEMBER(label_B_11), FORM_MEMBER(ls_st_Information4_RuntimeScreenSetupB_btn),
        "Information 4", "Range" },
    { FORM_MEMBER(label_B_12), FORM_MEMBER(ls_st_Information5_RuntimeScreenSetupB_btn),
        "Information 5", "Speed" },
    { FORM_MEMBER(label_B_13), FORM_MEMBER(ls_st_BottomBars_RuntimeScreenSetupB_btn), "Bottom Bars",
        "Fix" },
    { FORM_MEMBER(label_B_14), FORM_MEMBER(ls_st_BottomBar1_RuntimeScreenSetupB_btn),
        "Bottom Bar 1", "Range" },
    { FORM_MEMBER(label_B_15), FORM_MEMBER(ls_st_BottomBar2_RuntimeScreenSetupB_btn),
        "Bottom Bar 2", "Gain" },
    { FORM_MEMBER(label_B_16), FORM_MEMBER(ls_st_BottomBar3_RuntimeScreenSetupB_btn),
        "Bottom Bar 3", "TVG" },
};

// 18 rows, one more than A and B, which is why listHeightC exceeds listHeightAB by 64.
const Row rowsC[] = {
    { FORM_MEMBER(label_C_0), FORM_MEMBER(ls_st_ShowPage_RuntimeScreenSetupC_btn), "Show Page",
        "ON" },
    { FORM_MEMBER(label_C_1), FORM_MEMBER(ls_st_ShowMarks_RuntimeScreenSetupC_btn), "Show Marks",
        "Lines" },
    { FORM_MEMBER(label_C_2), FORM_MEMBER(ls_st_MarkTypeToShow_RuntimeScreenSetupC_btn),
        "Mark Type\nTo Show", "Alert" },
    { FORM_MEMBER(label_C_3), FORM_MEMBER(ls_st_EchogramSplit_RuntimeScreenSetupC_btn),
        "Echogram Split", "Vertical" },
    { FORM_MEMBER(label_C_4), FORM_MEMBER(ls_st_DigitalFontSize_RuntimeScreenSetupC_btn),
        "Digital Font \nSize", "Small" },
    { FORM_MEMBER(label_C_5), FORM_MEMBER(ls_st_DepthValue_RuntimeScreenSetupC_btn), "Depth Value",
        "Below Surface" },
    { FORM_MEMBER(label_C_6), FORM_MEMBER(ls_st_EchoColour_RuntimeScreenSetupC_btn),
        "Echogram Colour", "Brown" },
    { FORM_MEMBER(label_C_7), FORM_MEMBER(ls_st_PicSpeed_RuntimeScreenSetupC_btn), "Picture Speed",
        "15 min" },
    { FORM_MEMBER(label_C_8), FORM_MEMBER(ls_st_Information_RuntimeScreenSetupC_btn),
        "Info Buttons", "Fix" },
    { FORM_MEMBER(label_C_9), FORM_MEMBER(ls_st_Information1_RuntimeScreenSetupC_btn),
        "Information 1", "Depth" },
    { FORM_MEMBER(label_C_10), FORM_MEMBER(ls_st_Information2_RuntimeScreenSetupC_btn),
        "Information 2", "Gain" },
    { FORM_MEMBER(label_C_11), FORM_MEMBER(ls_st_Information3_RuntimeScreenSetupC_btn),
        "Information 3", "TVG" },
    { FORM_MEMBER(label_C_12), FORM_MEMBER(ls_st_Information4_RuntimeScreenSetupC_btn),
        "Information 4", "Range" },
    { FORM_MEMBER(label_C_13), FORM_MEMBER(ls_st_Information5_RuntimeScreenSetupC_btn),
        "Information 5", "Speed" },
    { FORM_MEMBER(label_C_14), FORM_MEMBER(ls_st_BottomBars_RuntimeScreenSetupC_btn), "Bottom Bars",
        "Fix" },
    { FORM_MEMBER(label_C_15), FORM_MEMBER(ls_st_BottomBar1_RuntimeScreenSetupC_btn),
        "Bottom Bar 1", "Range" },
    { FORM_MEMBER(label_C_16), FORM_MEMBER(ls_st_BottomBar2_RuntimeScreenSetupC_btn),
        "Bottom Bar 2", "Gain" },
    { FORM_MEMBER(label_C_17), FORM_MEMBER(ls_st_BottomBar3_RuntimeScreenSetupC_btn),
        "Bottom Bar 3", "TVG" },
};

#undef FORM_MEMBER

// The rows whose buttons the form also collects in a group of their own.
bool inEnumGroup(const Row &row)
{
    // The row's button object name, as given in the table.
    const QString name = QLatin1String(row.buttonName);
    // For each excluded word it builds a prefix such as "ls_st_ShowPage_" and rejects names that
    // start with it. "ls_st_ShowPage_RuntimeScreenSetupA_btn" gives false, while
    // "ls_st_DepthValue_RuntimeScreenSetupA_btn" matches none and gives true. In rowsA, 4 of the
    // 17 rows are excluded, so 13 buttons join the group.
    for (const char *excluded : { "ShowPage", "ShowMarks", "EchoColour", "PicSpeed" }) {
        // The trailing underscore stops a word from matching a longer name that begins with it.
        if (name.startsWith(QStringLiteral("ls_st_") + QLatin1String(excluded) + QLatin1Char('_')))
            return false;
    }
    return true;
}

// The sheet of the three page buttons. Only unchecked buttons get the grey background. The rules
// match the logging form's toggleStyle.
const char *const pageButtonStyle = "QPushButton{\n"
                                    "border: 2px solid rgb(140, 140, 140);\n"
                                    "border-radius: 7px;\n"
                                    "}\n"
                                    "\n"
                                    "QPushButton:!checked{\n"
                                    "background-color: rgb(195, 195, 195);\n"
                                    "}\n"
                                    "QPushButton:WindowsHover{\n"
                                    "color:rgb(250,250,250);\n"
                                    "}\n"
                                    "/*selector=*=s*//*theme1:background-color*/";

// While the runtime screens sit in the holder, this restyles their buttons
// and labels.
const char *const holderStyle = "QPushButton{\n"
                                "background-color:rgba(70, 70, 70, 150);\n"
                                "border-width: 1px;\n"
                                "border-style: solid;\n"
                                "border-radius: 4px;\n"
                                "text-align:bottom;\n"
                                "}\n"
                                "\n"
                                "QPushButton:!pressed{\n"
                                "background-color: transparent;\n"
                                "border-color: rgb(68, 68, 68);\n"
                                "}\n"
                                "\n"
                                "QLabel{\n"
                                "background-color: rgb(63, 63, 63);\n"
                                "border: 1px solid rgb(68, 68, 68);\n"
                                "}";

// Grey text with no background, for the three labels around the colour bar.
const char *const colorBarLabelStyle = "QLabel{\n"
                                       "color:rgb(150, 150, 150);\n"
                                       "background-color: transparent;\n"
                                       "}";

// Marks the preview holder and the colour bar below it.
const char *const previewMarker = "Runtime Setup Screen";

// The contents are 271 wide inside an area 291 wide.
const int listWidth = 271;
// Each group box is made 291 wide, the width of the area rather than of its contents.
const int groupWidth = 291;
// Two pixels short of the rows, as the lists have always been.
const int listHeightAB = 1086;
// At 64 px a row, the 17 rows of A and B make 1088, and two short of that gives 1086. The 18 rows
// of C make 1152, giving 1150.
const int listHeightC = 1150;

// Unlike the logging form's setFontSize, this leaves the font's weight as it was.
void setPointSize(QWidget *widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

// Every page button is 13 pt, uses pageButtonStyle and is checkable. The caller adds it to
// es_rt_st_btn_group.
QPushButton *pageButton(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    setPointSize(button, 13);
    button->setStyleSheet(QLatin1String(pageButtonStyle));
    button->setCheckable(true);
    return button;
}

// Each colour bar label is 12 pt with colorBarLabelStyle.
QLabel *colorBarLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    setPointSize(label, 12);
    label->setStyleSheet(QLatin1String(colorBarLabelStyle));
    return label;
}

// The same layout serves all three pages. Only these three fields are set; the shades and the
// label position keep the Layout defaults.
SetupRowBuilder::Layout rowLayout()
{
    SetupRowBuilder::Layout layout;
    layout.buttonLeft = 156;
    layout.buttonTopOffset = 10;
    layout.buttonSize = QSize(112, 40);
    return layout;
}

// One page of the stack: its scroll area on the right, the contents not
// resized with the area and a group box of the rows as high as the contents.
struct ListPage
{
    // listPage creates all four. The page has no parent until the stack takes it, and the contents
    // have none until the caller calls setWidget.
    QWidget *page;
    QScrollArea *area;
    QWidget *contents;
    QGroupBox *group;
};

// The area fills the full 447 px height at x 510, so a list of 1086 or 1150 px scrolls. The
// vertical scroll bar keeps Qt's as-needed default. Unlike the logging form's rowList, the height
// of the contents is passed in.
ListPage listPage(const char *pageName, const char *areaName, const char *contentsName,
    const char *groupName, int height)
{
    ListPage built;
    built.page = new QWidget();
    built.page->setObjectName(QLatin1String(pageName));
    built.area = new QScrollArea(built.page);
    built.area->setObjectName(QLatin1String(areaName));
    built.area->setGeometry(510, 0, 291, 447);
    built.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    built.area->setWidgetResizable(false);
    built.contents = new QWidget();
    built.contents->setObjectName(QLatin1String(contentsName));
    built.contents->setGeometry(0, 0, listWidth, height);
    built.group = new QGroupBox(built.contents);
    built.group->setObjectName(QLatin1String(groupName));
    built.group->setGeometry(0, 0, groupWidth, height);
    return built;
}

} // namespace

// Order: page_a_btn and its group, the stack, the enum group the page builders fill, pages A to C
// at indexes 0 to 2, page_b_btn, then setupPreview with the holder, page_c_btn and the colour bar.
// retranslateUi needs all of them, and connectSlotsByName runs last so every named child exists.
void Ui_ESRuntimeSetupScreen::setupUi(QWidget *ESRuntimeSetupScreen)
{
    if (ESRuntimeSetupScreen->objectName().isEmpty())
        ESRuntimeSetupScreen->setObjectName(QStringLiteral("ESRuntimeSetupScreen"));
    ESRuntimeSetupScreen->resize(800, 447);

    // Made in this order, each later one lying above the ones before.
    page_a_btn = pageButton(ESRuntimeSetupScreen, "page_a_btn", QRect(20, 397, 110, 41));
    // Page A starts checked, matching stack index 0 set below.
    page_a_btn->setChecked(true);
    es_rt_st_btn_group = new QButtonGroup(ESRuntimeSetupScreen);
    es_rt_st_btn_group->setObjectName(QStringLiteral("es_rt_st_btn_group"));
    es_rt_st_btn_group->addButton(page_a_btn);

    stacked_es_rt_setup = new QStackedWidget(ESRuntimeSetupScreen);
    stacked_es_rt_setup->setObjectName(QStringLiteral("stacked_es_rt_setup"));
    stacked_es_rt_setup->setGeometry(0, 0, 801, 447);
    // The row buttons look as on the other row pages. Not set on the whole
    // page: the runtime screens in the preview would take it too.
    stacked_es_rt_setup->setStyleSheet(FormStyleSheets::rowButtons());
    // Must exist before setupPageA and setupPageB, whose loops add to it.
    es_runtime_setup_enum_btn_group = new QButtonGroup(ESRuntimeSetupScreen);
    es_runtime_setup_enum_btn_group->setObjectName(
        QStringLiteral("es_runtime_setup_enum_btn_group"));
    setupPageA();
    setupPageB();
    setupPageC();
    // The pages lie above the first page button, which made it visible but
    // out of reach of a touch: the pages took the press.
    page_a_btn->raise();

    // Made after the stack, so it already lies above the pages without a call to raise().
    page_b_btn = pageButton(ESRuntimeSetupScreen, "page_b_btn", QRect(132, 397, 110, 41));
    es_rt_st_btn_group->addButton(page_b_btn);
    setupPreview(ESRuntimeSetupScreen);

    retranslateUi(ESRuntimeSetupScreen);
    // Index 0 is page A, whose button starts checked.
    stacked_es_rt_setup->setCurrentIndex(0);
    // Connects the top widget's slots named after the object names set in this form.
    QMetaObject::connectSlotsByName(ESRuntimeSetupScreen);
}

// Rows go into the group box before the contents are set into the area. Only pages A and B get the
// 800 x 440 minimum size.
void Ui_ESRuntimeSetupScreen::setupPageA()
{
    const ListPage built = listPage("page_a", "scrollArea_2", "scrollAreaWidgetContents_A",
        "grpBox_RuntimeScreenSetupA", listHeightAB);
    page_a = built.page;
    page_a->setMinimumSize(800, 440);
    scrollArea_2 = built.area;
    scrollAreaWidgetContents_A = built.contents;
    grpBox_RuntimeScreenSetupA = built.group;
    addFormRows(this, SetupRowBuilder(grpBox_RuntimeScreenSetupA, rowLayout()), rowsA);
    // Reads each button member after addFormRows, so it relies on that call having stored the
    // buttons.
    for (const Row &row : rowsA) {
        if (inEnumGroup(row))
            es_runtime_setup_enum_btn_group->addButton(this->*row.button);
    }
    scrollArea_2->setWidget(scrollAreaWidgetContents_A);
    stacked_es_rt_setup->addWidget(page_a);
}

// Works like setupPageA with B's names and rows, and becomes index 1.
void Ui_ESRuntimeSetupScreen::setupPageB()
{
    const ListPage built = listPage("page_b", "scrollArea_3", "scrollAreaWidgetContents_4",
        "grpBox_RuntimeScreenSetupB", listHeightAB);
    page_b = built.page;
    page_b->setMinimumSize(800, 440);
    scrollArea_3 = built.area;
    scrollAreaWidgetContents_4 = built.contents;
    grpBox_RuntimeScreenSetupB = built.group;
    addFormRows(this, SetupRowBuilder(grpBox_RuntimeScreenSetupB, rowLayout()), rowsB);
    for (const Row &row : rowsB) {
        if (inEnumGroup(row))
            es_runtime_setup_enum_btn_group->addButton(this->*row.button);
    }
    scrollArea_3->setWidget(scrollAreaWidgetContents_4);
    stacked_es_rt_setup->addWidget(page_b);
}

// Becomes index 2, with the object name "page". It has no minimum size and no enum-group loop, so
// none of C's buttons, the echogram split included, join es_runtime_setup_enum_btn_group.
void Ui_ESRuntimeSetupScreen::setupPageC()
{
    const ListPage built = listPage("page", "scrollArea_4", "scrollAreaWidgetContents_5",
        "grpBox_RuntimeScreenSetupC", listHeightC);
    page = built.page;
    scrollArea_4 = built.area;
    scrollAreaWidgetContents_5 = built.contents;
    grpBox_RuntimeScreenSetupC = built.group;
    addFormRows(this, SetupRowBuilder(grpBox_RuntimeScreenSetupC, rowLayout()), rowsC);
    scrollArea_4->setWidget(scrollAreaWidgetContents_5);
    stacked_es_rt_setup->addWidget(page);
}

// The holder, colour bar and labels are children of the top widget and are made after the stack,
// so they lie above it. The holder spans x 0 to 501, left of the lists at x 510.
void Ui_ESRuntimeSetupScreen::setupPreview(QWidget *ESRuntimeSetupScreen)
{
    es_rt_holder = new QWidget(ESRuntimeSetupScreen);
    es_rt_holder->setObjectName(QStringLiteral("es_rt_holder"));
    es_rt_holder->setGeometry(0, 10, 501, 331);
    es_rt_holder->setAccessibleDescription(QLatin1String(previewMarker));
    // The sheet applies to the buttons and labels placed inside the holder.
    es_rt_holder->setStyleSheet(QLatin1String(holderStyle));

    // Made after the holder, so it lies above it. x 244 keeps the 2 px spacing after page_b_btn at
    // 132.
    page_c_btn = pageButton(ESRuntimeSetupScreen, "page_c_btn", QRect(244, 397, 110, 41));
    es_rt_st_btn_group->addButton(page_c_btn);

    echogram_color_bar = new ColorBar(ESRuntimeSetupScreen);
    echogram_color_bar->setObjectName(QStringLiteral("echogram_color_bar"));
    // The bar spans x 70 to 431. label_weak runs from 9 to 70 and so ends where the bar starts,
    // label_strong starts at 440 to its right, and label_strength sits higher at y 340.
    echogram_color_bar->setGeometry(70, 365, 361, 20);
    echogram_color_bar->setAccessibleDescription(QLatin1String(previewMarker));

    label_weak = colorBarLabel(ESRuntimeSetupScreen, "label_weak", QRect(9, 362, 61, 24));
    label_strength
        = colorBarLabel(ESRuntimeSetupScreen, "label_strength", QRect(190, 340, 140, 24));
    label_strong = colorBarLabel(ESRuntimeSetupScreen, "label_strong", QRect(440, 362, 70, 24));
}

// Uses members that only setupUi sets, so it must not run before it. The lambda and every
// translateFormRows call share the context "ESRuntimeSetupScreen".
void Ui_ESRuntimeSetupScreen::retranslateUi(QWidget *ESRuntimeSetupScreen)
{
    Q_UNUSED(ESRuntimeSetupScreen)
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("ESRuntimeSetupScreen", text);
    };
    page_a_btn->setText(tr("Transducer 1"));
    page_b_btn->setText(tr("Transducer 2"));
    page_c_btn->setText(tr("Both"));
    // Empty titles leave the three group boxes without a caption.
    grpBox_RuntimeScreenSetupA->setTitle(QString());
    grpBox_RuntimeScreenSetupB->setTitle(QString());
    grpBox_RuntimeScreenSetupC->setTitle(QString());
    translateFormRows(this, "ESRuntimeSetupScreen", rowsA);
    translateFormRows(this, "ESRuntimeSetupScreen", rowsB);
    translateFormRows(this, "ESRuntimeSetupScreen", rowsC);
    label_weak->setText(tr("Weak"));
    label_strength->setText(tr("Signal Strength"));
    label_strong->setText(tr("Strong"));
}
