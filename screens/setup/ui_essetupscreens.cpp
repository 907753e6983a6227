/*
 * Builds the echo-sounder setup page stack in code. setupUi creates the stack and then appends
 * twelve pages in a fixed order. Each page gets either one full-size screen widget or a call to a
 * private helper, which lays out setup rows through SetupRowBuilder beside an information panel.
 * The anonymous-namespace helpers share the row shading, the label naming and the translation
 * context, so every row label is "label_" plus its button's name and every text is translated
 * under "EsSetupScreens". Each helper builds on the page field that setupUi assigned just before
 * it, and only some buttons are kept in fields; the rest are reached by object name.
 */
#include "screens/setup/ui_essetupscreens.h"

#include "screens/diagnostics/esdiagnosticssetupscreen.h"
#include "screens/diagnostics/history/eshistoryscreen.h"
#include "screens/setup/auxstatesdisplayingwidget.h"
#include "screens/setup/communicationinformationtable.h"
#include "screens/setup/esloggingsetupscreen.h"
#include "screens/setup/esruntimesetupscreen.h"
#include "screens/setup/essetupsetupscreen.h"
#include "screens/setup/eviromentaltestscreen.h"
#include "widgets/formstylesheets.h"
#include "widgets/informationwidget.h"
#include "widgets/setuprowbuilder.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

// Looks the source text up in the "EsSetupScreens" translation context; with no translation
// loaded, the source text itself comes back.
QString text(const char *source)
{
    return QCoreApplication::translate("EsSetupScreens", source);
}

// The rows of these pages start light at the top.
SetupRowBuilder::Layout rowLayout(int labelLeft, int buttonLeft)
{
    // Only the two horizontal offsets differ between pages: 0 and 165 inside the alert, AUX and
    // CX40 group boxes, and 509 and 674 when rows sit straight on a page. The first shade, 206
    // grey, is the lighter one; the second is 149.
    SetupRowBuilder::Layout layout;
    layout.labelLeft = labelLeft;
    layout.buttonLeft = buttonLeft;
    layout.firstShade = QColor(206, 206, 206);
    layout.secondShade = QColor(149, 149, 149);
    return layout;
}

// Parents a new screen to the page and fills the full 800 px width from the top. The default
// height of 447 px is one short of the 448 px form; the history screen passes 448 to take all of
// it.
template <typename Screen> Screen *addScreen(QWidget *page, const char *name, int height = 447)
{
    auto *screen = new Screen(page);
    screen->setObjectName(QLatin1String(name));
    screen->setGeometry(0, 0, 800, height);
    return screen;
}

// Every panel gets the same 481 x 371 minimum and base size, whatever geometry it is given. The
// alert page asks for 510 x 437; the other pages ask for exactly 481 x 371.
InformationWidget *addInformationWidget(QWidget *page, const char *name, const QRect &geometry)
{
    auto *widget = new InformationWidget(page);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    widget->setMinimumSize(481, 371);
    widget->setBaseSize(481, 371);
    return widget;
}

// Adds one row at the builder's row index, names its label "label_" plus the button name and
// translates both texts; the button text defaults to "-". The button is returned so that callers
// can keep it in a field; callers that drop it leave it to be found by its object name.
QPushButton *addRow(const SetupRowBuilder &rows, int rowIndex, const char *labelText,
    const char *buttonName, const char *buttonText = "-")
{
    const QString button = QLatin1String(buttonName);
    SetupRowBuilder::Row row = rows.addRow(QStringLiteral("label_") + button, button, rowIndex);
    row.label->setText(text(labelText));
    row.button->setText(text(buttonText));
    return row.button;
}

} // namespace

void Ui_EsSetupScreens::setupUi(QWidget *EsSetupScreens)
{
    EsSetupScreens->setObjectName(QStringLiteral("EsSetupScreens"));
    EsSetupScreens->setWindowTitle(text("Form"));
    EsSetupScreens->resize(800, 448);
    EsSetupScreens->setStyleSheet(QString());

    // Created first, because addPage appends every page to this stack.
    stacked_es_setup = new QStackedWidget(EsSetupScreens);
    stacked_es_setup->setObjectName(QStringLiteral("stacked_es_setup"));
    stacked_es_setup->setGeometry(0, 0, 801, 448);
    stacked_es_setup->setMinimumSize(800, 440);
    stacked_es_setup->setAccessibleName(text("ES System Setup"));

    // Pages land in call order, so the stack indices are 0 runtime, 1 alert, 2 diagnostics, 3 ES
    // setup, 4 communications, 5 logging, 6 AUX, 7 history, 8 CX40, 9 Windows screen, 10
    // environmental test and 11 print.
    page_es_runtime_setup = addPage("page_es_runtime_setup", "ES Runtime Setup");
    es_runtime_setup = addScreen<ESRuntimeSetupScreen>(page_es_runtime_setup, "es_runtime_setup");

    page_es_alert_setup = addPage("page_es_alert_setup", "ES Alert Setup");
    // The pages holding row buttons, and the ES setup page, take the shared row-button style
    // sheet; the other screen pages set none here.
    page_es_alert_setup->setStyleSheet(FormStyleSheets::rowButtons());
    setupAlertPage();

    page_es_diagnostics_setup = addPage("page_es_diagnostics_setup", "ES Diagnostics Setup");
    es_diagnostics_setup
        = addScreen<ESDiagnosticsSetupScreen>(page_es_diagnostics_setup, "es_diagnostics_setup");

    page_es_es_setup = addPage("page_es_es_setup", "ES Setup");
    page_es_es_setup->setStyleSheet(FormStyleSheets::rowButtons());
    es_setup_setup = addScreen<ESSetupSetupScreen>(page_es_es_setup, "es_setup_setup");

    page_es_comms_setup = addPage("page_es_comms_setup", "ES Communications Setup");
    page_es_comms_setup->setStyleSheet(FormStyleSheets::rowButtons());
    setupCommsPage();

    // The logging, AUX and environmental test pages are added without a title, so they carry no
    // accessible name.
    page_es_logging_setup = addPage("page_es_logging_setup", nullptr);
    es_logging_setup = addScreen<ESLoggingSetupScreen>(page_es_logging_setup, "es_logging_setup");

    page_es_aux_setup = addPage("page_es_aux_setup", nullptr);
    page_es_aux_setup->setStyleSheet(FormStyleSheets::rowButtons());
    setupAuxPage();

    page_es_history_setup = addPage("page_es_history_setup", "ES History Screen");
    es_history_screen = addScreen<ESHistoryScreen>(page_es_history_setup, "es_history_screen", 448);

    page_es_cx40_setup = addPage("page_es_cx40_setup", "CX40 Setup");
    page_es_cx40_setup->setStyleSheet(FormStyleSheets::rowButtons());
    setupJunctionBoxPage();

    page_es_windowsscreen_setup = addPage("page_es_windowsscreen_setup", "Windows Screen Setup");
    page_es_windowsscreen_setup->setStyleSheet(FormStyleSheets::rowButtons());
    setupWindowsScreenPage();

    page_es_enviromentaltestscreen_setup = addPage("page_es_enviromentaltestscreen_setup", nullptr);
    enviromental_test_widget = addScreen<EviromentalTestScreen>(
        page_es_enviromentaltestscreen_setup, "enviromental_test_widget");

    page_es_print_setup = addPage("page_es_print_setup", "Print Setup");
    page_es_print_setup->setStyleSheet(FormStyleSheets::rowButtons());
    setupPrintPage();

    // Index 11 is the print page, the last one appended, so the stack opens there.
    stacked_es_setup->setCurrentIndex(11);
}

QWidget *Ui_EsSetupScreens::addPage(const char *name, const char *title)
{
    // Created without a parent; QStackedWidget::addWidget reparents it into the stack, which then
    // owns it.
    auto *page = new QWidget();
    page->setObjectName(QLatin1String(name));
    // The page's accessible name is its right-hand title; none, no title.
    if (title)
        page->setAccessibleName(text(title));
    stacked_es_setup->addWidget(page);
    return page;
}

void Ui_EsSetupScreens::setupAlertPage()
{
    // The row column is a 287 px scroll area at the right edge (512 + 287 = 799). Its horizontal
    // bar is off and its contents keep a fixed 271 x 1125 size, so only the vertical bar scrolls
    // the sixteen rows.
    scrollArea_6 = new QScrollArea(page_es_alert_setup);
    scrollArea_6->setObjectName(QStringLiteral("scrollArea_6"));
    scrollArea_6->setGeometry(512, 0, 287, 447);
    scrollArea_6->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_6->setWidgetResizable(false);
    scrollAreaWidgetContents_8 = new QWidget();
    scrollAreaWidgetContents_8->setObjectName(QStringLiteral("scrollAreaWidgetContents_8"));
    scrollAreaWidgetContents_8->setGeometry(0, 0, 271, 1125);
    grpBox_es_alert_setup = new QGroupBox(scrollAreaWidgetContents_8);
    grpBox_es_alert_setup->setObjectName(QStringLiteral("grpBox_es_alert_setup"));
    grpBox_es_alert_setup->setGeometry(0, 0, 291, 1125);
    grpBox_es_alert_setup->setTitle(QString());

    const SetupRowBuilder rows(grpBox_es_alert_setup, rowLayout(0, 165));
    // Section headers are 31 px dark bars, and each section's first row starts 31 px under its
    // header: for example, the header at 163 is followed by a row at 194.
    const auto header = [this](const char *name, int top, const char *caption) {
        auto *label = new QLabel(grpBox_es_alert_setup);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(0, top, 290, 31);
        label->setStyleSheet(QStringLiteral("QLabel{\nbackground-color:rgb(109, 109, 109);\n}\n"));
        label->setAlignment(Qt::AlignCenter);
        label->setText(text(caption));
    };
    // Row tops, label texts and buttons; a section restarts the shading.
    const struct
    {
        // Y position inside the group box. Rows are 64 px apart, and the last one, at 1061, ends
        // at 1061 + 64 = 1125, the height of the scroll contents.
        int top;
        // Index passed to rows.shade(), 0 or 1, alternating within a section.
        int shade;
        const char *label;
        const char *button;
    } alertRows[] = {
        { 31, 0, "Shallow Water\n(Keel)", "es_st_AlarmShallow_AlertSetup_btn_3" },
        { 95, 1, "Deep Water\n(Keel)", "es_st_AlertDeep_AlertSetup_btn_3" },
        { 194, 0, "Alert Group", "es_st_AlertGroup_AlertSetup_btn_1" },
        { 258, 1, "BAM/CAM SFI", "es_st_AlarmSFI_AlertSetup_btn_1" },
        { 322, 0, "Alert Type", "es_st_AlertType_AlertSetup_btn_3" },
        { 386, 1, "Escalation time", "es_st_EscalationTime_AlertSetup_btn_3" },
        { 485, 0, "Shallow Water", "es_st_AlertShallowID_AlertSetup_btn_3" },
        { 549, 1, "Deep", "es_st_AlertDeepID_AlertSetup_btn_3" },
        { 613, 0, "Lost Bottom", "es_st_AlertLostBottomID_AlertSetup_btn_3" },
        { 677, 1, "System Failure", "es_st_AlertSystemFailureID_AlertSetup_btn_3" },
        { 741, 0, "System Internal\nFailure",
            "es_st_AlertSystemInternalFailureID_AlertSetup_btn_3" },
        { 805, 1, "Power Failure\n24VDC", "es_st_AlertPowerFailureID_AlertSetup_btn_4" },
        { 869, 0, "Power Reduction\n24VDC", "es_st_AlertPowerReductionID_AlertSetup_btn_4" },
        { 933, 1, "Power Failure AC", "es_st_AlertPowerFailureAcID_AlertSetup_btn_5" },
        { 997, 0, "Power Reduction\nAC", "es_st_AlertPowerReductionAcID_AlertSetup_btn_5" },
        { 1061, 1, "Unsynchronized\nClock", "es_st_AlertUnsynchronizedClockID_AlertSetup_btn_4" },
    };
    // Each header sits 4 px below where the previous row's 64 px pitch ends: 95 + 64 = 159, header
    // at 163; 386 + 64 = 450, header at 454.
    header("label_alert_values", 0, "Alert Values");
    header("label_alert_settings", 163, "Settings");
    header("label_alerts", 454, "Alerts");
    // Builds the label and then the button at the same top, naming the label as addRow does.
    // Neither pointer is stored.
    for (const auto &row : alertRows) {
        const QString button = QLatin1String(row.button);
        QLabel *label
            = rows.addLabelAt(QStringLiteral("label_") + button, row.top, rows.shade(row.shade));
        label->setText(text(row.label));
        rows.addButton(button, row.top)->setText(text("-"));
    }
    // The loop keeps no pointers, so the three buttons held in fields are looked up by object name
    // afterwards, which is why these lookups must follow the loop. findChild returns null if no
    // button of that name lies under the group box.
    es_st_AlertPowerFailureAcID_AlertSetup_btn_5 = grpBox_es_alert_setup->findChild<QPushButton *>(
        QStringLiteral("es_st_AlertPowerFailureAcID_AlertSetup_btn_5"));
    es_st_AlertPowerReductionAcID_AlertSetup_btn_5
        = grpBox_es_alert_setup->findChild<QPushButton *>(
            QStringLiteral("es_st_AlertPowerReductionAcID_AlertSetup_btn_5"));
    es_st_AlertUnsynchronizedClockID_AlertSetup_btn_4
        = grpBox_es_alert_setup->findChild<QPushButton *>(
            QStringLiteral("es_st_AlertUnsynchronizedClockID_AlertSetup_btn_4"));
    // Set after the contents are filled; QScrollArea::setWidget takes ownership of the contents
    // widget.
    scrollArea_6->setWidget(scrollAreaWidgetContents_8);

    // The information panel takes the left side of the page, beside the scroll area.
    info_widget_alert
        = addInformationWidget(page_es_alert_setup, "info_widget_alert", QRect(5, 10, 510, 437));
}

void Ui_EsSetupScreens::setupCommsPage()
{
    // The message table sits top left, with the four colour legend labels beneath it in a 2 x 2
    // grid (x 20 and 290, y 390 and 420).
    ES_CommunicationInformationWifget = new CommunicationInformationTable(page_es_comms_setup);
    ES_CommunicationInformationWifget->setObjectName(
        QStringLiteral("ES_CommunicationInformationWifget"));
    ES_CommunicationInformationWifget->setGeometry(20, 5, 400, 380);

    // Each legend label is 260 x 30 with 12 pt text on a transparent background, its text drawn in
    // the given colour; the style sheet comes out as, for example,
    // "background-color:transparent;\ncolor:green;".
    const auto legend
        = [this](const char *name, int x, int y, const char *colour, const char *caption) {
              auto *label = new QLabel(page_es_comms_setup);
              label->setObjectName(QLatin1String(name));
              label->setGeometry(x, y, 260, 30);
              QFont font = label->font();
              font.setPointSize(12);
              label->setFont(font);
              label->setStyleSheet(QStringLiteral("background-color:transparent;\ncolor:")
                  + QLatin1String(colour) + QLatin1Char(';'));
              label->setText(text(caption));
              return label;
          };
    label_valid_message = legend("label_valid_message", 20, 390, "green", "Valid message");
    label_unrecognized_message
        = legend("label_unrecognized_message", 290, 390, "blue", "Unrecognized message");
    label_invalid_data_message = legend(
        "label_invalid_data_message", 20, 420, "rgb(215, 215, 0)", "Message with invalid data");
    label_error_message
        = legend("label_error_message", 290, 420, "rgb(255, 69, 0)", "Message with error");

    // The channel row uses the right-side offsets 509 and 674. Its own style sheet then replaces
    // the shading with a fixed light background and a bottom border.
    const SetupRowBuilder rows(page_es_comms_setup, rowLayout(509, 674));
    label_channel = rows.addLabel(QStringLiteral("label_channel"), 0);
    label_channel->setStyleSheet(QStringLiteral(
        "background-color:rgb(206, 206, 206);\nborder-bottom: 4px solid rgb(80, 80,80);"));
    label_channel->setText(text("Channel"));
    ComNumber_btn = rows.addButton(QStringLiteral("ComNumber_btn"), 0);
    ComNumber_btn->setAccessibleName(text("Com Number"));

    // Starts at y 64, below the channel row; 64 + 384 reaches the 448 px bottom of the form. No
    // pages are added to it here.
    stackedCommunicationsWidget = new QStackedWidget(page_es_comms_setup);
    stackedCommunicationsWidget->setObjectName(QStringLiteral("stackedCommunicationsWidget"));
    stackedCommunicationsWidget->setGeometry(510, 64, 292, 384);
    stackedCommunicationsWidget->setBaseSize(292, 448);
}

void Ui_EsSetupScreens::setupAuxPage()
{
    grpBox_es_aux_setup = new QGroupBox(page_es_aux_setup);
    grpBox_es_aux_setup->setObjectName(QStringLiteral("grpBox_es_aux_setup"));
    grpBox_es_aux_setup->setGeometry(509, 0, 291, 384);
    grpBox_es_aux_setup->setTitle(QString());
    // Starts from the shared layout, then moves each button 9 px down inside its row and sizes it
    // 125 x 40.
    SetupRowBuilder::Layout layout = rowLayout(0, 155);
    layout.buttonTopOffset = 9;
    layout.buttonSize = QSize(125, 40);
    const SetupRowBuilder rows(grpBox_es_aux_setup, layout);
    // None of these six buttons is stored; they are reached by their object names.
    addRow(rows, 0, "Aux 1 Output", "es_st_AuxOutput1_AUXSetup_btn");
    addRow(rows, 1, "Aux 2 Output", "es_st_AuxOutput2_AUXSetup_btn");
    addRow(rows, 2, "Aux 3 Relay", "es_st_AuxOutput3Relay_AUXSetup_btn");
    addRow(rows, 3, "Aux 4 Input", "es_st_AuxInput4_AUXSetup_btn");
    addRow(rows, 4, "Shallow Limit", "es_st_ShallowLimit_AUXSetup_btn");
    addRow(rows, 5, "Deep Limit", "es_st_DeepLimit_AUXSetup_btn");

    // The AUX state display takes the left side of the page, clear of the group box at x 509.
    AuxStatesIndicationWidget = new AuxStatesDisplayingWidget(page_es_aux_setup);
    AuxStatesIndicationWidget->setObjectName(QStringLiteral("AuxStatesIndicationWidget"));
    AuxStatesIndicationWidget->setGeometry(20, 60, 300, 250);
}

void Ui_EsSetupScreens::setupJunctionBoxPage()
{
    info_widget_jb_setup
        = addInformationWidget(page_es_cx40_setup, "info_widget_jb_setup", QRect(10, 10, 481, 371));
    grpBox_es_cx40_setup = new QGroupBox(page_es_cx40_setup);
    grpBox_es_cx40_setup->setObjectName(QStringLiteral("grpBox_es_cx40_setup"));
    grpBox_es_cx40_setup->setGeometry(510, 0, 291, 254);
    grpBox_es_cx40_setup->setTitle(QString());
    const SetupRowBuilder rows(grpBox_es_cx40_setup, rowLayout(0, 165));
    // The IP, Local SFI and System Name buttons start as "-/-" and Group starts as "NAVD"; none of
    // them is kept in a field.
    addRow(rows, 0, "IP", "es_st_IP_CX40Setup_btn_s", "-/-");
    addRow(rows, 1, "Local SFI", "es_st_LocalSFI_CX40Setup_btn_s", "-/-");
    addRow(rows, 2, "Group", "es_st_Group_CX40Setup_btn", "NAVD");
    addRow(rows, 3, "System Name", "es_st_SystemName_CX40Setup_btn_s", "-/-");
}

void Ui_EsSetupScreens::setupWindowsScreenPage()
{
    info_widget_windowsscreen = addInformationWidget(
        page_es_windowsscreen_setup, "info_widget_windowsscreen", QRect(10, 10, 481, 371));
    const SetupRowBuilder rows(page_es_windowsscreen_setup, rowLayout(509, 674));
    // Both buttons are kept in fields, starting as "0.5 m" and "0 m". Their names contain no
    // "es_st_" or "ls_st_", so the pattern that SetupScreens::bindSetupButtons searches for does
    // not match them.
    WindowsLocalSfi_alternative_btn
        = addRow(rows, 0, "Local SFI", "WindowsLocalSfi_alternative_btn", "0.5 m");
    WindowsPairedSfi_alternative_btn
        = addRow(rows, 1, "Paired SFI", "WindowsPairedSfi_alternative_btn", "0 m");
}

void Ui_EsSetupScreens::setupPrintPage()
{
    info_widget_print
        = addInformationWidget(page_es_print_setup, "info_widget_print", QRect(10, 10, 481, 371));
    const SetupRowBuilder rows(page_es_print_setup, rowLayout(509, 674));
    // All seven print buttons are kept in fields, in rows 0 to 6 from the top. Their "es_st_"
    // names also match the pattern that SetupScreens::bindSetupButtons searches for.
    es_st_PrintingOnOff_CX40Setup_btn
        = addRow(rows, 0, "Printing", "es_st_PrintingOnOff_CX40Setup_btn");
    es_st_Printer_CX40Setup_btn = addRow(rows, 1, "Printer", "es_st_Printer_CX40Setup_btn");
    es_st_PrintEchoMarks_CX40Setup_btn
        = addRow(rows, 2, "Print Echogram \nand/or Marks", "es_st_PrintEchoMarks_CX40Setup_btn");
    es_st_PrintChannel_CX40Setup_btn
        = addRow(rows, 3, "Print Channel", "es_st_PrintChannel_CX40Setup_btn");
    es_st_PrintDepth_CX40Setup_btn = addRow(rows, 4, "Depth", "es_st_PrintDepth_CX40Setup_btn");
    es_st_PrintGPS1_CX40Setup_btn = addRow(rows, 5, "GPS 1", "es_st_PrintGPS1_CX40Setup_btn");
    es_st_PrintGPS2_CX40Setup_btn = addRow(rows, 6, "GPS 2", "es_st_PrintGPS2_CX40Setup_btn");
}
