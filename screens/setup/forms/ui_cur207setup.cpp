/*
 * Builds the display setup form from tables, not from one statement per widget. Each Row entry
 * holds a pointer to a form member and that member's name. This lets setupUi create the widget
 * through SetupRowBuilder, give it the object name the by-name binding expects, and store it in
 * the form with this->*. setupUi adds the pages to the stack in a fixed order and only then calls
 * retranslateUi, which walks the same tables to set texts. connectSlotsByName comes last, once
 * every named child exists. Adding a row to a table is enough to create, name, place and translate
 * it.
 */
#include "screens/setup/forms/ui_cur207setup.h"

#include "screens/setup/dimmingsetupscreen.h"
#include "widgets/informationwidget.h"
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

using Form = Ui_CuR207Setup;

// A member of the form and its object name, which are the same.
#define FORM_MEMBER(name) &Form::name, #name

// Row band shades, which the tables alternate so that neighbouring rows differ. Row::shade refers
// to one of these two objects, so they must exist as long as the tables, which static storage
// gives.
const QColor light(206, 206, 206);
const QColor dark(149, 149, 149);

// A row of a settings column. Texts are translated by retranslateUi.
struct Row
{
    // The form member the created label is stored in. The name beside it comes from the same
    // FORM_MEMBER, so the two cannot drift apart.
    QLabel *Form::*label;
    const char *labelName;
    QPushButton *Form::*button;
    const char *buttonName;
    // Refers to light or dark rather than holding a copy.
    const QColor &shade;
    // Source text for QCoreApplication::translate; an embedded newline splits the label over two
    // lines.
    const char *text;
    // Initial button text, also translated: "-" on most rows, "Start" on Alarm SFI.
    const char *placeholder;
};

// Entry order is row order, since entry i is placed at rowTop(i). Reordering entries moves rows
// but keeps each entry's shade, so the bands can stop alternating.
const Row screenRows[] = {
    { FORM_MEMBER(label_69), FORM_MEMBER(ls_st_Language_DisplaySetup_btn), light, "Language*",
        "-" },
    { FORM_MEMBER(label_65), FORM_MEMBER(ls_st_AlarmSounder_DisplaySetup_btn), dark,
        "Alarm Sounder", "-" },
    { FORM_MEMBER(label_66), FORM_MEMBER(ls_st_ButtonBeep_DisplaySetup_btn), light, "Button Click",
        "-" },
    { FORM_MEMBER(label_63), FORM_MEMBER(es_st_NMEALoopTest_OtherSettings_btn), dark,
        "NMEA Loop Test", "-" },
    { FORM_MEMBER(label_67), FORM_MEMBER(ls_st_SounderTest_DisplaySetup_btn), light, "Sounder Test",
        "-" },
    { FORM_MEMBER(label_68), FORM_MEMBER(AlarmSFI_alternative_btn), dark, "Alarm SFI", "Start" },
    { FORM_MEMBER(label_70), FORM_MEMBER(ls_st_CalibrateTouchScreen_DisplaySetup_btn), light,
        "Calibrate \nTouch Screen", "-" },
};

// The dimming column's rows, top to bottom; setupRemoteDimmingPage disables the last three buttons
// after building them.
const Row dimmingRows[] = {
    { FORM_MEMBER(label_76), FORM_MEMBER(ls_st_OperationMode_DimmingSetup_btn), dark,
        "Operation Mode", "-" },
    { FORM_MEMBER(label_79), FORM_MEMBER(ls_st_IgnorePercentageInDdc_DimmingSetup_btn), light,
        "Ignore % Value \nin DDC", "-" },
    { FORM_MEMBER(label_77), FORM_MEMBER(ls_st_DimmingPresetEnum_DimmingSetup_btn), dark,
        "Current Dimming \nPreset", "-" },
    { FORM_MEMBER(label_78), FORM_MEMBER(ls_st_ColorPaletteEnum_DimmingSetup_btn), light,
        "Current Color \nPreset", "-" },
    { FORM_MEMBER(lbl_current_dimming_value),
        FORM_MEMBER(ls_st_CurrentBrightnessPercentage_DimmingSetup_btn), dark,
        "Current Dimming \nValue", "-" },
};

// The network rows lie one pixel lower than the usual grid, the last one
// excepted; each button has its own place.
struct NetworkRow
{
    // Row data as in the other tables; only its vertical placement is overridden.
    Row row;
    // Absolute y of the label inside the group, not a row index.
    int labelTop;
    // Absolute y the button is moved to after creation. The gap to the label is 11 pixels on three
    // rows and 10 on System Name (139 - 129).
    int buttonTop;
};

const NetworkRow networkRows[] = {
    { { FORM_MEMBER(label_25), FORM_MEMBER(es_st_IP_CX40Setup_btn_s2), light, "IP", "-" }, 1, 12 },
    { { FORM_MEMBER(label_26), FORM_MEMBER(es_st_LocalSFI_CX40Setup_btn_s2), dark, "Local SFI",
          "-" },
        65, 76 },
    { { FORM_MEMBER(label_SystemName), FORM_MEMBER(es_st_SystemName_CX40Setup_btn_s2), light,
          "System Name", "-" },
        129, 139 },
    { { FORM_MEMBER(label_27), FORM_MEMBER(es_st_Group_CX40Setup_btn_2), dark, "Group", "-" }, 192,
        203 },
};

// The echogram colour rows of one dimming preset: pages A, B and C.
struct EchoColourPage
{
    // Receives the stack page created for this preset.
    QWidget *Form::*page;
    // Used both for the page name, for example "page_Day", and as the preset part of each row's
    // object name.
    const char *preset;
    // Indices 0, 1 and 2 are pages A, B and C, parallel to echoColourPageLetters and
    // echoColourTexts.
    QLabel *Form::*labels[3];
    QPushButton *Form::*buttons[3];
};

// An entry's index is its preset's index in EchoColor_buttons_stacked_widget: Day 0, Twilight 1,
// Night 2, Off 3. setupRemoteDimmingPage builds presets 0 to 3 and retranslateUi walks every
// entry, so the table must hold exactly these four.
const EchoColourPage echoColourPages[] = {
    { &Form::page_Day, "Day",
        { &Form::Label_Page_A_EchogramColor_Day, &Form::Label_Page_B_EchogramColor_Day,
            &Form::Label_Page_C_EchogramColor_Day },
        { &Form::ls_st_EchogramColorPageA_DayDimmingSetup_btn,
            &Form::ls_st_EchogramColorPageB_DayDimmingSetup_btn,
            &Form::ls_st_EchogramColorPageC_DayDimmingSetup_btn } },
    { &Form::page_Twilight, "Twilight",
        { &Form::Label_Page_A_EchogramColor_Twilight, &Form::Label_Page_B_EchogramColor_Twilight,
            &Form::Label_Page_C_EchogramColor_Twilight },
        { &Form::ls_st_EchogramColorPageA_TwilightDimmingSetup_btn,
            &Form::ls_st_EchogramColorPageB_TwilightDimmingSetup_btn,
            &Form::ls_st_EchogramColorPageC_TwilightDimmingSetup_btn } },
    { &Form::page_Night, "Night",
        { &Form::Label_Page_A_EchogramColor_Night, &Form::Label_Page_B_EchogramColor_Night,
            &Form::Label_Page_C_EchogramColor_Night },
        { &Form::ls_st_EchogramColorPageA_NightDimmingSetup_btn,
            &Form::ls_st_EchogramColorPageB_NightDimmingSetup_btn,
            &Form::ls_st_EchogramColorPageC_NightDimmingSetup_btn } },
    { &Form::page_Off, "Off",
        { &Form::Label_Page_A_EchogramColor_Off, &Form::Label_Page_B_EchogramColor_Off,
            &Form::Label_Page_C_EchogramColor_Off },
        { &Form::ls_st_EchogramColorPageA_OffDimmingSetup_btn,
            &Form::ls_st_EchogramColorPageB_OffDimmingSetup_btn,
            &Form::ls_st_EchogramColorPageC_OffDimmingSetup_btn } },
};

const char *const echoColourPageLetters[] = { "A", "B", "C" };
// Label texts shared by every preset; only the object names differ between presets.
const char *const echoColourTexts[]
    = { "Page A \nEchogram Color", "Page B \nEchogram Color", "Page C \nEchogram Color" };

#undef FORM_MEMBER

// Size of the stack and of each inner page.
constexpr int pageWidth = 800;
constexpr int pageHeight = 447;
// The settings column sits to the right of the information panel, which ends at x 491.
constexpr int columnLeft = 510;
constexpr int columnWidth = 291;
// Top of the echo colour rows in the dimming column, below the five dimming rows.
constexpr int echoColourRowsTop = 320;

// Starts from the SetupRowBuilder::Layout defaults, rowHeight among them, and changes only the
// label indent and the button's offset below its row top. Every column on these pages uses this
// layout.
SetupRowBuilder::Layout columnLayout()
{
    SetupRowBuilder::Layout layout;
    layout.labelIndent = 5;
    layout.buttonTopOffset = 10;
    return layout;
}

// Each .arg call fills the lowest remaining placeholder, so the call order maps red, green, blue
// and border to %1 to %4. For example, light gives background rgb(206, 206, 206). The border text
// goes in unchanged.
QString navigationStyle(const QColor &shade, const char *border)
{
    return QStringLiteral("QPushButton{\nbackground-color: rgb(%1, %2, %3);\nborder:%4;\n"
                          "color: rgb(0, 0, 0);\n}\n"
                          "QPushButton:WindowsHover{\ncolor: rgb(250, 250, 250);\n}")
        .arg(shade.red())
        .arg(shade.green())
        .arg(shade.blue())
        .arg(QLatin1String(border));
}

// Navigation buttons are 88 pixels high, so tops of 0, 88 and 176 stack them without gaps at x
// 420.
QPushButton *navigationButton(QWidget *page, const char *name, int top, const QString &style)
{
    auto *button = new QPushButton(page);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(420, top, 380, 88);
    QFont font = button->font();
    font.setPointSize(22);
    button->setFont(font);
    button->setStyleSheet(style);
    return button;
}

// Created without a parent; QStackedWidget::addWidget later reparents it, so it must be added to
// the stack to be owned and shown.
QWidget *innerPage(const char *name)
{
    auto *page = new QWidget();
    page->setObjectName(QLatin1String(name));
    page->setMinimumSize(pageWidth, pageHeight);
    return page;
}

// A fixed 481 x 371 panel at (10, 10), to the left of the settings column.
InformationWidget *informationPanel(QWidget *page, const char *name)
{
    auto *panel = new InformationWidget(page);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(10, 10, 481, 371);
    panel->setMinimumSize(481, 371);
    panel->setBaseSize(481, 371);
    return panel;
}

// widgetResizable is false, so the contents keep their own height. When that height exceeds the
// 448-pixel area the view scrolls, with the bar shown or hidden by the vertical policy.
QScrollArea *column(QWidget *page, const char *name, Qt::ScrollBarPolicy vertical)
{
    auto *area = new QScrollArea(page);
    area->setObjectName(QLatin1String(name));
    area->setGeometry(columnLeft, 0, columnWidth, 448);
    area->setVerticalScrollBarPolicy(vertical);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(false);
    return area;
}

// Has no parent until QScrollArea::setWidget takes it; its height sets the scroll range.
QWidget *columnContents(const char *name, int height)
{
    auto *contents = new QWidget();
    contents->setObjectName(QLatin1String(name));
    contents->setGeometry(0, 0, columnWidth, height);
    return contents;
}

// The group is the parent the rows are built in.
QGroupBox *rowGroup(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(geometry);
    // Row texts in black on their grey bands, as on the other setup pages.
    group->setStyleSheet(QStringLiteral("QLabel{color: rgb(0, 0, 0);}"));
    return group;
}

} // namespace

void Ui_CuR207Setup::setupUi(QWidget *CuR207Setup)
{
    // Keeps any object name the caller set; only an unnamed widget gets the form's name.
    if (CuR207Setup->objectName().isEmpty())
        CuR207Setup->setObjectName(QStringLiteral("CuR207Setup"));
    CuR207Setup->resize(pageWidth, pageHeight);
    // An empty sheet leaves the page to inherit the style of its parents.
    CuR207Setup->setStyleSheet(QString());

    stackedWidget = new QStackedWidget(CuR207Setup);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 0, pageWidth, pageHeight);
    stackedWidget->setBaseSize(pageWidth, pageHeight);

    // The call order fixes the stack indices: navigation 0, screen setup 1, remote dimming 2,
    // network 3.
    setupNavigationPage(CuR207Setup);
    setupScreenPage();
    setupRemoteDimmingPage();
    setupNetworkPage();

    // Must follow all page builders, since it dereferences every member pointer from the tables.
    retranslateUi(CuR207Setup);
    stackedWidget->setCurrentIndex(0);
    EchoColor_buttons_stacked_widget->setCurrentIndex(0);
    // Runs last, so every named child already exists when slots named on_<object>_<signal> are
    // matched.
    QMetaObject::connectSlotsByName(CuR207Setup);
}

void Ui_CuR207Setup::setupNavigationPage(QWidget *CuR207Setup)
{
    page_navigate = new QWidget();
    page_navigate->setObjectName(QStringLiteral("page_navigate"));
    // The first and third buttons are light with a green frame and the middle one is dark without
    // a border, giving alternating bands.
    const QString framed = navigationStyle(light, "solid 2 px rgb(0, 255, 0)");
    cu_setup_setup_btn = navigationButton(page_navigate, "cu_setup_setup_btn", 0, framed);
    cu_remotedimming_setup_btn = navigationButton(
        page_navigate, "cu_remotedimming_setup_btn", 88, navigationStyle(dark, "transparent"));
    cu_network_setup_btn = navigationButton(page_navigate, "cu_network_setup_btn", 176, framed);
    stackedWidget->addWidget(page_navigate);

    // Parented to the outer widget rather than a page, so one buttonClicked signal covers all
    // three navigation buttons.
    navigation_btn_group = new QButtonGroup(CuR207Setup);
    navigation_btn_group->setObjectName(QStringLiteral("navigation_btn_group"));
    for (QPushButton *button :
        { cu_setup_setup_btn, cu_remotedimming_setup_btn, cu_network_setup_btn })
        navigation_btn_group->addButton(button);
}

void Ui_CuR207Setup::setupScreenPage()
{
    page_cu_setup_setup = innerPage("page_cu_setup_setup");
    info_widget_display = informationPanel(page_cu_setup_setup, "info_widget_display");
    scrollArea_3 = column(page_cu_setup_setup, "scrollArea_3", Qt::ScrollBarAlwaysOff);
    scrollAreaWidgetContents_4 = columnContents("scrollAreaWidgetContents_4", 448);
    grpBox_es_runtime_setup_5 = rowGroup(
        scrollAreaWidgetContents_4, "grpBox_es_runtime_setup_5", QRect(0, 0, columnWidth, 448));

    const SetupRowBuilder rows(grpBox_es_runtime_setup_5, columnLayout());
    int index = 0;
    for (const Row &row : screenRows) {
        // rowTop(i) gives the top of the i-th row, and index counts entries, so row positions
        // follow table order.
        QLabel *label
            = rows.addLabelAt(QLatin1String(row.labelName), rows.rowTop(index++), row.shade);
        this->*row.label = label;
        // Places the button from the label's actual y, so the pair stays aligned whatever rowTop
        // returned.
        this->*row.button = rows.addButton(QLatin1String(row.buttonName), label->y());
    }
    // setWidget runs after the rows are built; it reparents the contents into the scroll area.
    scrollArea_3->setWidget(scrollAreaWidgetContents_4);
    stackedWidget->addWidget(page_cu_setup_setup);
}

void Ui_CuR207Setup::setupRemoteDimmingPage()
{
    page_cu_remotedimming_setup = innerPage("page_cu_remotedimming_setup");
    holder_widget = new QWidget(page_cu_remotedimming_setup);
    holder_widget->setObjectName(QStringLiteral("holder_widget"));
    holder_widget->setGeometry(0, 0, pageWidth, pageHeight);
    // The dimming page fills the whole page. The column created next is a later sibling and so is
    // drawn over its right part.
    dimming_setup_screen = new DimmingSetupScreen(holder_widget);
    dimming_setup_screen->setObjectName(QStringLiteral("dimming_setup_screen"));
    dimming_setup_screen->setGeometry(0, 0, pageWidth, pageHeight);

    // Over the right part of the dimming page.
    scrollarea_dimming_screen
        = column(page_cu_remotedimming_setup, "scrollarea_dimming_screen", Qt::ScrollBarAsNeeded);
    // Column height is the echo colour stack's top plus three rows. With a row height of 64, for
    // instance, 320 + 192 = 512, which exceeds the 448-pixel area, so the as-needed scroll bar
    // appears.
    const int rowHeight = columnLayout().rowHeight;
    const int echoColourHeight = 3 * rowHeight;
    const int columnHeight = echoColourRowsTop + echoColourHeight;
    scrollareacontents_dimming_screen
        = columnContents("scrollareacontents_dimming_screen", columnHeight);
    grpBox_es_page = rowGroup(scrollareacontents_dimming_screen, "grpBox_es_page",
        QRect(0, 0, columnWidth, columnHeight));

    const SetupRowBuilder rows(grpBox_es_page, columnLayout());
    int index = 0;
    for (const Row &row : dimmingRows) {
        QLabel *label
            = rows.addLabelAt(QLatin1String(row.labelName), rows.rowTop(index++), row.shade);
        this->*row.label = label;
        this->*row.button = rows.addButton(QLatin1String(row.buttonName), label->y());
    }
    // These three only display values, so they are disabled after creation.
    for (QPushButton *shownOnly :
        { ls_st_DimmingPresetEnum_DimmingSetup_btn, ls_st_ColorPaletteEnum_DimmingSetup_btn,
            ls_st_CurrentBrightnessPercentage_DimmingSetup_btn })
        shownOnly->setEnabled(false);

    // One page per preset, each holding three rows; changing the current index swaps which
    // preset's rows are shown.
    EchoColor_buttons_stacked_widget = new QStackedWidget(grpBox_es_page);
    EchoColor_buttons_stacked_widget->setObjectName(
        QStringLiteral("EchoColor_buttons_stacked_widget"));
    EchoColor_buttons_stacked_widget->setGeometry(
        0, echoColourRowsTop, columnWidth, echoColourHeight);
    // Presets 0 to 3 follow echoColourPages, so a preset's stack index is its table index.
    for (int preset = 0; preset < 4; ++preset)
        setupEchoColourPage(preset);

    scrollarea_dimming_screen->setWidget(scrollareacontents_dimming_screen);
    stackedWidget->addWidget(page_cu_remotedimming_setup);
}

void Ui_CuR207Setup::setupEchoColourPage(int preset)
{
    // preset must be 0 to 3, an index into echoColourPages.
    const EchoColourPage &rows = echoColourPages[preset];
    const QString presetName = QLatin1String(rows.preset);
    auto *page = new QWidget();
    page->setObjectName(QStringLiteral("page_") + presetName);
    this->*rows.page = page;

    // Rows are placed relative to the preset page, so rowTop(0) is the top of the stack, not of
    // the group.
    const SetupRowBuilder builder(page, columnLayout());
    for (int row = 0; row < 3; ++row) {
        const QString letter = QLatin1String(echoColourPageLetters[row]);
        // These names are built rather than taken from FORM_MEMBER, so they must keep matching the
        // member names. Row 1 of Night, for example, gives "Label_Page_B_EchogramColor_Night" and
        // "ls_st_EchogramColorPageB_NightDimmingSetup_btn". The middle row is dark, so A, B and C
        // band light, dark, light.
        QLabel *label = builder.addLabelAt(
            QStringLiteral("Label_Page_%1_EchogramColor_%2").arg(letter, presetName),
            builder.rowTop(row), row == 1 ? dark : light);
        this->*rows.labels[row] = label;
        this->*rows.buttons[row] = builder.addButton(
            QStringLiteral("ls_st_EchogramColorPage%1_%2DimmingSetup_btn").arg(letter, presetName),
            label->y());
    }
    EchoColor_buttons_stacked_widget->addWidget(page);
}

void Ui_CuR207Setup::setupNetworkPage()
{
    page_cu_network_setup = innerPage("page_cu_network_setup");
    info_widget_network = informationPanel(page_cu_network_setup, "info_widget_network");
    // Holds four rows at a fixed position; a height of 255 fits the last row, whose label starts
    // at 192.
    grpBox_cu_other_setup
        = rowGroup(page_cu_network_setup, "grpBox_cu_other_setup", QRect(509, 0, columnWidth, 255));

    const SetupRowBuilder rows(grpBox_cu_other_setup, columnLayout());
    for (const NetworkRow &networkRow : networkRows) {
        const Row &row = networkRow.row;
        this->*row.label
            = rows.addLabelAt(QLatin1String(row.labelName), networkRow.labelTop, row.shade);
        // addButton gets the label's top, then the button is moved to buttonTop with its x kept,
        // so the table's value replaces the builder's button offset.
        QPushButton *button = rows.addButton(QLatin1String(row.buttonName), networkRow.labelTop);
        button->move(button->x(), networkRow.buttonTop);
        this->*row.button = button;
    }
    stackedWidget->addWidget(page_cu_network_setup);
}

void Ui_CuR207Setup::retranslateUi(QWidget *CuR207Setup)
{
    Q_UNUSED(CuR207Setup)
    const auto tr
        = [](const char *text) { return QCoreApplication::translate("CuR207Setup", text); };
    cu_setup_setup_btn->setText(tr("SCREEN SETUP"));
    cu_remotedimming_setup_btn->setText(tr("REMOTE DIMMING SETUP"));
    cu_network_setup_btn->setText(tr("NETWORK SETUP"));

    // The groups carry no title; their rows are the content.
    grpBox_es_runtime_setup_5->setTitle(QString());
    grpBox_es_page->setTitle(QString());
    grpBox_cu_other_setup->setTitle(QString());
    // Walks the same tables setupUi used, so each created widget gets its text.
    for (const Row &row : screenRows) {
        (this->*row.label)->setText(tr(row.text));
        (this->*row.button)->setText(tr(row.placeholder));
    }
    for (const Row &row : dimmingRows) {
        (this->*row.label)->setText(tr(row.text));
        (this->*row.button)->setText(tr(row.placeholder));
    }
    for (const NetworkRow &networkRow : networkRows) {
        (this->*networkRow.row.label)->setText(tr(networkRow.row.text));
        (this->*networkRow.row.button)->setText(tr(networkRow.row.placeholder));
    }
    // The echo colour labels are translated, but their buttons get an untranslated "-".
    for (const EchoColourPage &rows : echoColourPages) {
        for (int row = 0; row < 3; ++row) {
            (this->*rows.labels[row])->setText(tr(echoColourTexts[row]));
            (this->*rows.buttons[row])->setText(QStringLiteral("-"));
        }
    }
}
