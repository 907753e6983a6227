/*
 * Builds the logging setup form: setupUi makes an outer stacked widget and fills it, in call
 * order, with a navigation page, a history page and a communications page, then sets all texts and
 * shows the communications page. The rows of each list come from the static tables below. Each
 * table is handed to addFormRows with a SetupRowBuilder on the list's group box, and later to
 * translateFormRows. The helpers page, pageButton and rowList make parentless pages and
 * scroll-area lists; QStackedWidget::addWidget and QScrollArea::setWidget take them over once they
 * are added. The communications page nests its own stack of input, output and input error lists
 * under one shared "Log To" row.
 */
#include "screens/setup/forms/ui_esloggingsetupscreen.h"

#include "widgets/formrow.h"
#include "widgets/setuprowbuilder.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPair>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

#include <cstddef>

namespace {

using Form = Ui_ESLoggingSetupScreen;

// A member of the form and its object name, which are the same.
#define FORM_MEMBER(name) &Form::name, #name

using Row = FormRow<Form>;

// Six history rows, top to bottom. Each entry gives the label member and its name, the button
// member and its name, the label text and the button text. FORM_MEMBER turns the member name into
// the object name, so renaming a member renames its object as well.
const Row historyRows[] = {
    { FORM_MEMBER(label_history_0), FORM_MEMBER(es_st_LogToDevice_HistorySetup_btn), "Log To",
        "On" },
    { FORM_MEMBER(label_history_1), FORM_MEMBER(es_st_LongTermLogging_HistorySetup_btn),
        "History \nLogging", "Channel 1" },
    { FORM_MEMBER(label_history_2), FORM_MEMBER(es_st_EchogramPdfLogging_HistorySetup_btn),
        "Echogram PDF \nLogging", "SD" },
    { FORM_MEMBER(label_history_3), FORM_MEMBER(es_st_MarksPdfLogging_HistorySetup_btn),
        "Marks PDF \nLogging", "On" },
    { FORM_MEMBER(label_history_4), FORM_MEMBER(es_st_Mode_HistorySetup_btn),
        "Logging Mode\n(History, PDF)", "Cont" },
    { FORM_MEMBER(label_history_5), FORM_MEMBER(es_st_RawDataLogging_HistorySetup_btn),
        "Raw Data\nLogging", "-/-" },
};

// Four input rows. Unlike the history rows, their button texts are empty.
const Row inputRows[] = {
    { FORM_MEMBER(label_input_0), FORM_MEMBER(es_st_Nmea1_InputLoggingSetup_btn), "NMEA 1 Input",
        "" },
    { FORM_MEMBER(label_input_1), FORM_MEMBER(es_st_Nmea2_InputLoggingSetup_btn), "NMEA 2 Input",
        "" },
    { FORM_MEMBER(label_input_2), FORM_MEMBER(es_st_Nmea3_InputLoggingSetup_btn), "NMEA 3 Input",
        "" },
    { FORM_MEMBER(label_input_3), FORM_MEMBER(es_st_NmeaUdp_InputLoggingSetup_btn),
        "NMEA UDP\nInput", "" },
};

// Four output rows, in the same order of ports as the input rows.
const Row outputRows[] = {
    { FORM_MEMBER(label_output_0), FORM_MEMBER(es_st_Nmea1_OutputLoggingSetup_btn), "NMEA 1 Output",
        "" },
    { FORM_MEMBER(label_output_1), FORM_MEMBER(es_st_Nmea2_OutputLoggingSetup_btn), "NMEA 2 Output",
        "" },
    { FORM_MEMBER(label_output_2), FORM_MEMBER(es_st_Nmea3_OutputLoggingSetup_btn), "NMEA 3 Output",
        "" },
    { FORM_MEMBER(label_output_3), FORM_MEMBER(es_st_NmeaUdp_OutputLoggingSetup_btn),
        "NMEA UDP\nOutput", "" },
};

// Six rows, one per error source, two more than the input and output lists.
const Row errorRows[] = {
    { FORM_MEMBER(label_error_0), FORM_MEMBER(es_st_Nmea1_ErrorLoggingSetup_btn),
        "NMEA 1 Input\nErrors", "" },
    { FORM_MEMBER(label_error_1), FORM_MEMBER(es_st_Nmea2_ErrorLoggingSetup_btn),
        "NMEA 2 Input\nErrors", "" },
    { FORM_MEMBER(label_error_2), FORM_MEMBER(es_st_Nmea3_ErrorLoggingSetup_btn),
        "NMEA 3 Input\nErrors", "" },
    { FORM_MEMBER(label_error_3), FORM_MEMBER(es_st_NmeaUdp_ErrorLoggingSetup_btn),
        "NMEA UDP Input\nErrors", "" },
    { FORM_MEMBER(label_error_4), FORM_MEMBER(es_st_UdpNmeaDatagram_ErrorLoggingSetup_btn),
        "UDP NMEA\nDatagram Errors", "" },
    { FORM_MEMBER(label_error_5), FORM_MEMBER(es_st_UdpBinaryDatagram_ErrorLoggingSetup_btn),
        "UDP Binary\nDatagram Errors", "" },
};

#undef FORM_MEMBER

// The two navigation buttons keep their sheets as written, the blank in
// "2 px" and the missing semicolon included.
const char *const historyStyle = "QPushButton{\n"
                                 "background-color:rgb(206, 206, 206);\n"
                                 "border:solid 2 px rgb(0, 255, 0);\n"
                                 "color:rgb(0, 0, 0);\n"
                                 "\n"
                                 "}\n"
                                 "QPushButton:WindowsHover{\n"
                                 "color:rgb(250, 250, 250);\n"
                                 "}";

// The communications button's background is the grey of darkShade, and historyStyle's is the grey
// of lightShade.
const char *const communicationsStyle = "QPushButton{\n"
                                        "background-color:rgb(149, 149, 149);\n"
                                        "color:rgb(0, 0, 0);\n"
                                        "border-style: transparent\n"
                                        "\n"
                                        "\n"
                                        "}\n"
                                        "QPushButton:WindowsHover{\n"
                                        "color:rgb(250, 250, 250);\n"
                                        "}";

// Input, Output and Input Error: the checked one takes the theme colour as
// background.
const char *const toggleStyle = "QPushButton{\n"
                                "border: 2px solid rgb(140, 140, 140);\n"
                                "border-radius: 7px;\n"
                                "}\n"
                                "\n"
                                "QPushButton:!checked{\n"
                                "background-color: rgb(195, 195, 195);\n"
                                "}\n"
                                "\n"
                                "QPushButton:WindowsHover{\n"
                                "color:rgb(250, 250, 250);\n"
                                "}\n"
                                "\n"
                                "/*selector=*=s*//*theme1:background-color*/";

// The two greys that alternate between rows. listLayout tells them apart by exact equality.
const QColor darkShade(149, 149, 149);
const QColor lightShade(206, 206, 206);

// The history rows start dark, those of the communication logs light and
// with their buttons a pixel lower.
SetupRowBuilder::Layout listLayout(const QColor &firstShade, int buttonTopOffset)
{
    // Fields not set here keep the defaults of SetupRowBuilder::Layout.
    SetupRowBuilder::Layout layout;
    layout.firstShade = firstShade;
    // Picks the other grey. listLayout(darkShade, 11) gives dark then light, and
    // listLayout(lightShade, 12) gives light then dark. A first shade that is neither grey gets
    // darkShade as its second.
    layout.secondShade = firstShade == darkShade ? lightShade : darkShade;
    layout.buttonTopOffset = buttonTopOffset;
    return layout;
}

void setFontSize(QWidget *widget, int points)
{
    // Starts from the widget's current font, so only the size and weight change.
    QFont font = widget->font();
    font.setPointSize(points);
    // Bold is cleared on every widget passed in, whatever its font had.
    font.setBold(false);
    widget->setFont(font);
}

// Makes a parentless page; the stack it is added to takes ownership. With minimumSize true the
// page gets 800 x 440. The navigation page and the output and error inner pages pass false.
QWidget *page(const char *name, bool minimumSize)
{
    auto *widget = new QWidget();
    widget->setObjectName(QLatin1String(name));
    if (minimumSize)
        widget->setMinimumSize(800, 440);
    return widget;
}

// A push button with a fixed geometry, point size and sheet. Making it checkable is left to the
// caller, which does so only for the three communications navigation buttons.
QPushButton *pageButton(
    QWidget *parent, const char *name, const QRect &geometry, int points, const char *styleSheet)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    setFontSize(button, points);
    button->setStyleSheet(QLatin1String(styleSheet));
    return button;
}

// A scroll area on the page holding an untitled group box of rows; the
// content widget is two pixels shorter than the area.
struct RowList
{
    // rowList creates all three. contents has no parent until the caller hands it to
    // area->setWidget.
    QScrollArea *area;
    QWidget *contents;
    QGroupBox *group;
};

// Builds the area, contents and group, but does not put contents into the area: callers add the
// rows first and call setWidget afterwards. For example, a 291 x 386 area gets contents and a
// group box of 291 x 384.
RowList rowList(QWidget *parent, const char *areaName, const QRect &geometry,
    const char *contentsName, const char *groupName)
{
    RowList list;
    list.area = new QScrollArea(parent);
    list.area->setObjectName(QLatin1String(areaName));
    list.area->setGeometry(geometry);
    list.area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With resizing off, the contents keep the size set here instead of following the area.
    list.area->setWidgetResizable(false);
    // One rectangle for both contents and group box, so the group box exactly fills its contents.
    const QRect inside(0, 0, geometry.width(), geometry.height() - 2);
    list.contents = new QWidget();
    list.contents->setObjectName(QLatin1String(contentsName));
    list.contents->setGeometry(inside);
    list.group = new QGroupBox(list.contents);
    list.group->setObjectName(QLatin1String(groupName));
    list.group->setGeometry(inside);
    return list;
}

} // namespace

// The outer stack must exist before the three page builders, which add to it at indexes 0, 1 and 2
// in call order. retranslateUi dereferences every member, so it comes after them, and
// connectSlotsByName runs last so that every named child exists.
void Ui_ESLoggingSetupScreen::setupUi(QWidget *ESLoggingSetupScreen)
{
    // A name the caller already gave is kept; only an unnamed widget gets the default.
    if (ESLoggingSetupScreen->objectName().isEmpty())
        ESLoggingSetupScreen->setObjectName(QStringLiteral("ESLoggingSetupScreen"));
    ESLoggingSetupScreen->resize(800, 447);

    stacked_es_logging_setup = new QStackedWidget(ESLoggingSetupScreen);
    stacked_es_logging_setup->setObjectName(QStringLiteral("stacked_es_logging_setup"));
    stacked_es_logging_setup->setGeometry(0, 0, 801, 447);

    setupNavigationPage(ESLoggingSetupScreen);
    setupHistoryPage();
    setupCommunicationsPage(ESLoggingSetupScreen);

    retranslateUi(ESLoggingSetupScreen);
    // Index 2 is the communications page, the third one added, so it shows first.
    stacked_es_logging_setup->setCurrentIndex(2);
    // Inner index 0 is the input page, which matches input_nav_btn starting checked.
    comms_stacked_widget->setCurrentIndex(0);
    // Connects the top widget's slots that are named after child object names and their signals.
    // It matches the object names set throughout this form.
    QMetaObject::connectSlotsByName(ESLoggingSetupScreen);
}

// Two 380 x 88 buttons at x 421; the second starts at y 88, where the first ends. The page goes in
// at index 0.
void Ui_ESLoggingSetupScreen::setupNavigationPage(QWidget *ESLoggingSetupScreen)
{
    page_navigate = page("page_navigate", false);
    history_setup_btn
        = pageButton(page_navigate, "history_setup_btn", QRect(421, 0, 380, 88), 22, historyStyle);
    communications_setup_btn = pageButton(page_navigate, "communications_setup_btn",
        QRect(421, 88, 380, 88), 22, communicationsStyle);
    stacked_es_logging_setup->addWidget(page_navigate);

    // The group belongs to the top widget, not the page. The communications button is added before
    // the history button.
    logging_stp_btn_group = new QButtonGroup(ESLoggingSetupScreen);
    logging_stp_btn_group->setObjectName(QStringLiteral("logging_stp_btn_group"));
    logging_stp_btn_group->addButton(communications_setup_btn);
    logging_stp_btn_group->addButton(history_setup_btn);
}

// Rows go into the group box before the contents are set into the area. The page becomes index 1.
void Ui_ESLoggingSetupScreen::setupHistoryPage()
{
    page_history = page("page_history", true);
    const RowList list = rowList(page_history, "scrollArea_2", QRect(510, 0, 291, 386),
        "scrollAreaWidgetContents_2", "grpBox_page_a");
    scrollArea_2 = list.area;
    scrollAreaWidgetContents_2 = list.contents;
    grpBox_page_a = list.group;
    // History rows start dark, with a button offset of 11 against the communication lists' 12.
    addFormRows(this, SetupRowBuilder(grpBox_page_a, listLayout(darkShade, 11)), historyRows);
    // Setting the widget now, after the rows exist, hands the filled contents to the area.
    scrollArea_2->setWidget(scrollAreaWidgetContents_2);
    stacked_es_logging_setup->addWidget(page_history);
}

// Builds the inner stack with the input, output and error lists at indexes 0, 1 and 2, then the
// three navigation buttons and the shared "Log To" row over them. Last, it adds the page to the
// outer stack at index 2.
void Ui_ESLoggingSetupScreen::setupCommunicationsPage(QWidget *ESLoggingSetupScreen)
{
    page_communications = page("page_communications", true);

    // Made first, so the page buttons and the "Log To" row lie above it.
    comms_stacked_widget = new QStackedWidget(page_communications);
    comms_stacked_widget->setObjectName(QStringLiteral("comms_stacked_widget"));
    comms_stacked_widget->setGeometry(0, 0, 800, 447);

    // One layout for all three inner lists: light first, buttons offset 12.
    const SetupRowBuilder::Layout innerLayout = listLayout(lightShade, 12);
    // Each call adds its page to the inner stack in call order and returns the page with its list,
    // leaving the rows and setWidget to the caller. Areas start at y 64, which leaves the top of
    // the page free for the common row.
    const auto innerPage = [&](const char *pageName, bool minimumSize, const char *areaName,
                               int areaHeight, const char *contentsName, const char *groupName) {
        QWidget *inner = page(pageName, minimumSize);
        const RowList list
            = rowList(inner, areaName, QRect(510, 64, 291, areaHeight), contentsName, groupName);
        comms_stacked_widget->addWidget(inner);
        return qMakePair(inner, list);
    };

    // Made first, so it is inner index 0. Only this inner page gets the minimum size.
    auto input = innerPage(
        "page_input", true, "scrollArea_5", 258, "scrollAreaWidgetContents_5", "grpBox_es_page_3");
    page_input = input.first;
    scrollArea_5 = input.second.area;
    scrollAreaWidgetContents_5 = input.second.contents;
    grpBox_es_page_3 = input.second.group;
    addFormRows(this, SetupRowBuilder(grpBox_es_page_3, innerLayout), inputRows);
    // The contents go into the area only after addFormRows has filled the group box.
    scrollArea_5->setWidget(scrollAreaWidgetContents_5);

    auto output = innerPage("page_output", false, "scrollArea_7", 258, "scrollAreaWidgetContents_7",
        "grpBox_es_page_5");
    page_output = output.first;
    scrollArea_7 = output.second.area;
    scrollAreaWidgetContents_7 = output.second.contents;
    grpBox_es_page_5 = output.second.group;
    addFormRows(this, SetupRowBuilder(grpBox_es_page_5, innerLayout), outputRows);
    scrollArea_7->setWidget(scrollAreaWidgetContents_7);

    // The error area is 386 high for six rows, against 258 for the four-row input and output
    // lists.
    auto error = innerPage(
        "page_error", false, "scrollArea_6", 386, "scrollAreaWidgetContents_6", "grpBox_es_page_4");
    page_error = error.first;
    scrollArea_6 = error.second.area;
    scrollAreaWidgetContents_6 = error.second.contents;
    grpBox_es_page_4 = error.second.group;
    addFormRows(this, SetupRowBuilder(grpBox_es_page_4, innerLayout), errorRows);
    scrollArea_6->setWidget(scrollAreaWidgetContents_6);

    // The buttons are 110 wide at x 20, 132 and 244, which leaves 2 px between them. Output is
    // created first, but input sits leftmost.
    output_nav_btn = pageButton(
        page_communications, "output_nav_btn", QRect(132, 390, 110, 41), 13, toggleStyle);
    output_nav_btn->setCheckable(true);
    // This copy of the sheet ends with one more line break.
    input_nav_btn = pageButton(
        page_communications, "input_nav_btn", QRect(20, 390, 110, 41), 13, toggleStyle);
    input_nav_btn->setStyleSheet(input_nav_btn->styleSheet() + QLatin1Char('\n'));
    input_nav_btn->setCheckable(true);
    // Only input starts checked. In the button group added below, which is exclusive by default,
    // checking another button unchecks it.
    input_nav_btn->setChecked(true);
    error_nav_btn = pageButton(
        page_communications, "error_nav_btn", QRect(244, 390, 110, 41), 13, toggleStyle);
    error_nav_btn->setCheckable(true);

    // The device of the communication logs, above whichever inner page.
    SetupRowBuilder::Layout commonLayout;
    // Only the two left positions are set. The label at 509 and the button at 674 lie over the
    // inner areas, which start at x 510.
    commonLayout.labelLeft = 509;
    commonLayout.buttonLeft = 674;
    const SetupRowBuilder common(page_communications, commonLayout);
    label_comms_log_to = common.addLabel(QStringLiteral("label_comms_log_to"), 0);
    // Appends to whatever sheet addLabel left on the label instead of replacing it.
    label_comms_log_to->setStyleSheet(label_comms_log_to->styleSheet()
        + QStringLiteral("\nborder-bottom: 4px solid rgb(80, 80, 80);"));
    es_st_LogToDevice_CommonLoggingSetup_btn
        = common.addButton(QStringLiteral("es_st_LogToDevice_CommonLoggingSetup_btn"), 0);

    stacked_es_logging_setup->addWidget(page_communications);

    // Owned by the top widget, like logging_stp_btn_group.
    comms_nav_btn_group = new QButtonGroup(ESLoggingSetupScreen);
    comms_nav_btn_group->setObjectName(QStringLiteral("comms_nav_btn_group"));
    comms_nav_btn_group->addButton(output_nav_btn);
    comms_nav_btn_group->addButton(input_nav_btn);
    comms_nav_btn_group->addButton(error_nav_btn);
}

// Uses members that only setupUi sets, so it must not run before it. The lambda and every
// translateFormRows call share the context "ESLoggingSetupScreen".
void Ui_ESLoggingSetupScreen::retranslateUi(QWidget *ESLoggingSetupScreen)
{
    Q_UNUSED(ESLoggingSetupScreen)
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("ESLoggingSetupScreen", text);
    };
    page_navigate->setAccessibleDescription(tr("Logging Setup"));
    history_setup_btn->setAccessibleName(tr("ES System Setup"));
    history_setup_btn->setText(tr("HISTORY"));
    communications_setup_btn->setAccessibleName(tr("ES System Setup"));
    communications_setup_btn->setText(tr("COMMUNICATIONS"));

    page_history->setAccessibleDescription(tr("History Logging"));
    // An empty title leaves the group box without a caption.
    grpBox_page_a->setTitle(QString());
    translateFormRows(this, "ESLoggingSetupScreen", historyRows);

    page_communications->setAccessibleDescription(tr("Communications Logging"));
    // The input, output and error groups, in that order.
    for (QGroupBox *group : { grpBox_es_page_3, grpBox_es_page_5, grpBox_es_page_4 })
        group->setTitle(QString());
    translateFormRows(this, "ESLoggingSetupScreen", inputRows);
    translateFormRows(this, "ESLoggingSetupScreen", outputRows);
    translateFormRows(this, "ESLoggingSetupScreen", errorRows);
    input_nav_btn->setText(tr("Input"));
    output_nav_btn->setText(tr("Output"));
    error_nav_btn->setText(tr("Input Error"));
    label_comms_log_to->setText(tr("Log To"));
    // A run of retranslateUi after startup resets this text too, along with the row buttons'
    // texts.
    es_st_LogToDevice_CommonLoggingSetup_btn->setText(tr("NMEA 1"));
}
