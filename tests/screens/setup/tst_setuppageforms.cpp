/*
 * Builds five setup forms straight from their generated Ui classes on bare root widgets, without
 * their page classes or the screen shell, and checks what the forms themselves define. The checks
 * cover root names and sizes, each widget's kind, place, font, parent and text, the stacking order
 * of children, style sheet markers, painted pixels, and the behaviour of the lists, slider,
 * buttons, LEDs and monitor grid. buildForm maps a form name to its Ui class, and showForm also
 * shows the result for checks that need an exposed window. Each test builds its own form, owned by
 * a unique_ptr, so no state passes between tests.
 */
#include "screens/colorbar.h"
#include "screens/screenresources.h"
#include "widgets/setuprowbuilder.h"

#include "setupbuttonnames.h"
#include "ui_auxstatesdisplayingwidget.h"
#include "ui_colorthemescreen.h"
#include "ui_communicationinformationtable.h"
#include "ui_dimmingsetupscreen.h"
#include "ui_eviromentaltestscreen.h"
#include "pixelchecks.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>

#include <memory>

namespace {

// The forms built on plain root widgets, as their page classes build them on
// themselves.
std::unique_ptr<QWidget> buildForm(const QString &form)
{
    // The root has no parent; setupUi makes every form widget its descendant, so releasing the
    // unique_ptr frees the whole form. Any name not listed yields nullptr.
    auto root = std::make_unique<QWidget>();
    if (form == QLatin1String("DimmingSetupScreen"))
        Ui_DimmingSetupScreen().setupUi(root.get());
    else if (form == QLatin1String("AuxStatesDisplayingWidget"))
        Ui_AuxStatesDisplayingWidget().setupUi(root.get());
    else if (form == QLatin1String("CommunicationInformationTable"))
        Ui_CommunicationInformationTable().setupUi(root.get());
    else if (form == QLatin1String("ColorThemeScreen"))
        Ui_ColorThemeScreen().setupUi(root.get());
    else if (form == QLatin1String("EviromentalTestScreen"))
        Ui_EviromentalTestScreen().setupUi(root.get());
    else
        return nullptr;
    // The names matched here are the ones the data rows use as the form column.
    return root;
}

// Shows the root and waits for the window system to expose it; if that wait times out it returns
// nullptr, which is why callers QVERIFY the result.
std::unique_ptr<QWidget> showForm(const QString &form)
{
    std::unique_ptr<QWidget> root = buildForm(form);
    root->show();
    if (!QTest::qWaitForWindowExposed(root.get()))
        return nullptr;
    return root;
}

// Defaults to QWidget but takes any QObject type, so it also finds the non-widget QButtonGroup. It
// returns null when no child has the name.
template <typename T = QWidget> T *child(const QWidget *root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}

// The colour at a point of a widget as the form shows it.
QColor shownColour(QWidget *root, QWidget *widget, QPoint point)
{
    // Grabs the whole root rather than the widget, so whatever is painted behind it is included;
    // the point is mapped from widget to root coordinates, e.g. (2, 200) on the colour theme panel
    // at (50, 10) reads root pixel (52, 210).
    return root->grab().toImage().pixelColor(widget->mapTo(root, point));
}

// Row order of both theme lists; lowercased, each name also picks its picture, e.g. row 2 gives
// ":/Resources/color_yellow.png".
const QStringList themeNames = { "Green", "Blue", "Yellow", "Red", "Magenta" };

// The caption and the list of the theme panel, which both forms share.
void addThemePanelRows(const QString &form, const QRect &list, const QString &title)
{
    // The list and the caption are children of this panel, not of the root.
    const QString panel = QStringLiteral("color_theme_widget");
    // Tags carry the form name because both forms use the same object names and row tags must
    // differ.
    QTest::newRow(qPrintable(form + " theme list"))
        << form << "theme_list"
        << "QListWidget" << list << 24 << panel << QString();
    // The caption sits 30 pixels above the list: a list top of 30 puts it at y 0 in the dimming
    // form, and a top of 40 puts it at y 10 in the colour theme form.
    QTest::newRow(qPrintable(form + " theme title"))
        << form << "title_label_2"
        << "QLabel" << QRect(20, list.top() - 30, 171, 31) << 14 << panel << title;
}

} // namespace

class TstSetupPageForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roots_data();
    void roots();
    void widgets_data();
    void widgets();
    void stacking_data();
    void stacking();
    void styleSheetsKeepTheirMarkers_data();
    void styleSheetsKeepTheirMarkers();
    void stylePixels_data();
    void stylePixels();

    void dimmingPresetsAreOneExclusiveGroup();
    void themeListsHoldTheDesignEntries_data();
    void themeListsHoldTheDesignEntries();
    void dimmingSliderStartsAtItsDesignValue();
    void dimmingArrowsLieOverTheStepButtons_data();
    void dimmingArrowsLieOverTheStepButtons();
    void colourThemePanelBorderFollowsFrameColored();
    void colourThemeDisabledButton();

    void auxStatesLedsStartLit();

    void monitorGridIsEmptyAndInert();

    void environmentalRowsFollowTheRowLayout_data();
    void environmentalRowsFollowTheRowLayout();
    void environmentalLastCaptionIsCutAtThePageBottom();

    void pictures_data();
    void pictures();
};

// Done once, before any row builds a form.
void TstSetupPageForms::initTestCase()
{
    initScreenResources();
}

void TstSetupPageForms::roots_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    // Each row's size is the root's own size straight after setupUi, with nothing shown or laid
    // out by a shell.
    QTest::newRow("dimming") << "DimmingSetupScreen" << QSize(800, 450);
    QTest::newRow("auxiliary states") << "AuxStatesDisplayingWidget" << QSize(300, 250);
    QTest::newRow("monitor") << "CommunicationInformationTable" << QSize(400, 380);
    QTest::newRow("colour theme") << "ColorThemeScreen" << QSize(800, 480);
    QTest::newRow("environmental test") << "EviromentalTestScreen" << QSize(800, 447);
}

// The root's name and size; its style sheet is empty, so the page class and
// the shell decide its look.
void TstSetupPageForms::roots()
{
    QFETCH(QString, form);
    QFETCH(QSize, size);
    // The form is not shown; object name, size and style sheet are all set by setupUi.
    const std::unique_ptr<QWidget> root = buildForm(form);
    QCOMPARE(root->objectName(), form);
    QCOMPARE(root->size(), size);
    QVERIFY(root->styleSheet().isEmpty());
}

void TstSetupPageForms::widgets_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");

    const QString dimming = QStringLiteral("DimmingSetupScreen");
    // The dimming widgets are direct children of the root, so the expected parent name is the
    // form's own name.
    const QString root = dimming;
    // One line of the table below; text is the first text the form gives the widget, and it is
    // empty where the widget has none.
    struct Row
    {
        const char *object;
        const char *className;
        QRect geometry;
        int pointSize;
        const char *text;
    };
    const Row dimmingRows[] = {
        { "DayDimmingSetup_btn", "QPushButton", { 20, 400, 100, 41 }, 13, "Day (D)" },
        { "TwilightDimmingSetup_btn", "QPushButton", { 121, 400, 100, 41 }, 13, "Twilight (K)" },
        { "NightDimmingSetup_btn", "QPushButton", { 222, 400, 100, 41 }, 13, "Night (N)" },
        { "OffDimmingSetup_btn", "QPushButton", { 323, 400, 100, 41 }, 13, "Off (O)" },
        { "color_theme_widget", "QWidget", { 0, 6, 301, 251 }, -1, "" },
        { "brightness_slider", "QSlider", { 327, 10, 81, 371 }, -1, "" },
        { "brightness_value_label", "QLabel", { 388, 10, 81, 51 }, 18, "100%" },
        { "brightnes_label", "QLabel", { 420, 100, 100, 31 }, 14, "Dimming" },
        { "brightness_inc_button", "QPushButton", { 422, 137, 71, 61 }, 14, "" },
        { "arrow_up", "QLabel", { 442, 146, 33, 45 }, -1, "" },
        { "brightness_red_button", "QPushButton", { 422, 198, 71, 63 }, 14, "" },
        { "arrow_down", "QLabel", { 442, 207, 33, 45 }, -1, "" },
        { "label_strength", "QLabel", { 141, 264, 140, 24 }, 12, "Signal Strength" },
        { "label_weak", "QLabel", { 70, 280, 61, 24 }, 12, "Weak" },
        { "label_strong", "QLabel", { 280, 280, 70, 24 }, 12, "Strong" },
        { "label_page_A_echocolor", "QLabel", { 5, 300, 61, 31 }, 14, "Page A" },
        { "Page_A_Color_Bar", "ColorBar", { 70, 308, 261, 16 }, -1, "" },
        { "label_page_B_echocolor", "QLabel", { 5, 330, 61, 31 }, 14, "Page B" },
        { "Page_B_Color_Bar", "ColorBar", { 70, 339, 261, 16 }, -1, "" },
        { "label_page_C_echocolor", "QLabel", { 5, 360, 61, 31 }, 14, "Page C" },
        { "Page_C_Color_Bar", "ColorBar", { 70, 369, 261, 16 }, -1, "" },
    };
    for (const Row &row : dimmingRows) {
        // The object name becomes the row tag, which is unique here because these names occur once
        // in the whole data set.
        QTest::newRow(row.object) << dimming << row.object << row.className << row.geometry
                                  << row.pointSize << root << row.text;
    }
    // Appended after the dimming rows, with tags prefixed by the form so the shared names stay
    // distinct.
    addThemePanelRows(dimming, QRect(20, 30, 261, 205), QStringLiteral("Theme color"));

    const QString aux = QStringLiteral("AuxStatesDisplayingWidget");
    const Row auxRows[] = {
        { "auxPinHeaderLabel", "QLabel", { 0, 0, 220, 50 }, 16, "Aux Pin:" },
        { "stateHeaderLabel", "QLabel", { 220, 0, 80, 50 }, 16, "State:" },
        { "auxOutput1Label", "QLabel", { 0, 50, 300, 50 }, 12, "Aux Output 1" },
        { "auxOutput1Status", "QLabel", { 260, 60, 30, 30 }, -1, "" },
        { "auxOutput2Label", "QLabel", { 0, 100, 300, 50 }, 12, "Aux Output 2" },
        { "auxOutput2Status", "QLabel", { 260, 110, 30, 30 }, -1, "" },
        { "auxOutput3RelayLabel", "QLabel", { 0, 150, 300, 50 }, 12, "Aux Output 3 Relay" },
        { "auxOutput3RelayStatus", "QLabel", { 260, 160, 30, 30 }, -1, "" },
        { "auxInput4Label", "QLabel", { 0, 200, 300, 50 }, 12, "Aux Input 4" },
        { "auxInput4Status", "QLabel", { 260, 210, 30, 30 }, -1, "" },
    };
    for (const Row &row : auxRows) {
        // The auxiliary widgets are children of that form's root, so the parent is the form name.
        QTest::newRow(row.object) << aux << row.object << row.className << row.geometry
                                  << row.pointSize << aux << row.text;
    }

    const QString monitor = QStringLiteral("CommunicationInformationTable");
    const Row monitorRows[] = {
        { "label", "QLabel", { 0, 0, 400, 40 }, 14, "NMEA 1 Output message headers" },
        { "tableWidget", "QTableWidget", { 0, 40, 400, 300 }, -1, "" },
        { "pushButton", "QPushButton", { 0, 340, 198, 40 }, 11, "Output" },
        { "pushButton_2", "QPushButton", { 202, 340, 198, 40 }, 11, "Message headers" },
    };
    for (const Row &row : monitorRows) {
        // Same for the monitor form: title, grid and two buttons directly under the root.
        QTest::newRow(row.object) << monitor << row.object << row.className << row.geometry
                                  << row.pointSize << monitor << row.text;
    }

    const QString theme = QStringLiteral("ColorThemeScreen");
    const QString panel = QStringLiteral("color_theme_widget");
    // On this form the panel is a child of the root and itself holds the ok, cancel, list and
    // caption widgets.
    QTest::newRow("colour theme panel")
        << theme << panel << "QWidget" << QRect(50, 10, 431, 401) << -1 << theme << QString();
    QTest::newRow("ok") << theme << "ok_btn"
                        << "QPushButton" << QRect(120, 330, 141, 51) << 14 << panel << "Ok";
    QTest::newRow("cancel") << theme << "cancel_btn_2"
                            << "QPushButton" << QRect(270, 330, 141, 51) << 14 << panel << "Cancel";
    addThemePanelRows(theme, QRect(20, 40, 261, 281), QStringLiteral("Select theme color:"));

    const QString test = QStringLiteral("EviromentalTestScreen");
    // The status label overlaps the stack from the same top-left corner (2, 2).
    QTest::newRow("test stack") << test << "stackedWidget"
                                << "QStackedWidget" << QRect(2, 2, 800, 440) << -1 << test
                                << QString();
    QTest::newRow("test status") << test << "status_label"
                                 << "QLabel" << QRect(2, 2, 510, 388) << -1 << test << "TextLabel";
}

// Kind, place, font size, parent and first text of every widget.
void TstSetupPageForms::widgets()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(int, pointSize);
    QFETCH(QString, parentName);
    QFETCH(QString, text);
    const std::unique_ptr<QWidget> root = buildForm(form);
    // findChildren searches all descendants, so requiring exactly one match also catches a name
    // used twice in a form.
    const QList<QWidget *> found = root->findChildren<QWidget *>(object);
    QCOMPARE(found.size(), 1);
    QWidget *widget = found.first();
    // Guards against a row whose rectangle was left empty.
    QVERIFY(geometry.isValid());
    const QString mismatch
        = vgrtest::formWidgetMismatch(widget, className, parentName, geometry, text, pointSize);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // No widget on any of these forms has a bold font.
    QVERIFY(!widget->font().bold());
}

void TstSetupPageForms::stacking_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("bottomToTop");
    // A widget's children list is its stacking order: later entries are painted above earlier
    // ones, and raise() moves a widget to the end. Here the two arrow labels come last, so they
    // lie above the step buttons.
    QTest::newRow("dimming: arrows raised above the step buttons")
        << "DimmingSetupScreen"
        << "DimmingSetupScreen"
        << QStringList({ "TwilightDimmingSetup_btn", "preset_btn_group", "NightDimmingSetup_btn",
               "DayDimmingSetup_btn", "OffDimmingSetup_btn", "color_theme_widget",
               "brightness_slider", "brightness_value_label", "brightness_inc_button",
               "brightness_red_button", "brightnes_label", "Page_A_Color_Bar", "Page_B_Color_Bar",
               "Page_C_Color_Bar", "label_page_A_echocolor", "label_page_B_echocolor",
               "label_page_C_echocolor", "label_weak", "label_strong", "label_strength", "arrow_up",
               "arrow_down" });
    QTest::newRow("auxiliary states: each LED above its row")
        << "AuxStatesDisplayingWidget"
        << "AuxStatesDisplayingWidget"
        << QStringList({ "auxPinHeaderLabel", "stateHeaderLabel", "auxOutput1Label",
               "auxOutput1Status", "auxOutput2Label", "auxOutput2Status", "auxOutput3RelayLabel",
               "auxOutput3RelayStatus", "auxInput4Label", "auxInput4Status" });
    // Only the panel's own children; the root holds the panel itself.
    QTest::newRow("colour theme panel")
        << "ColorThemeScreen"
        << "color_theme_widget"
        << QStringList({ "cancel_btn_2", "ok_btn", "title_label_2", "theme_list" });
    // Made in the member order; the NMEA1 mirror button, made before its
    // caption, is raised so that it lies above it like every other button.
    QTest::newRow("environmental test page")
        << "EviromentalTestScreen"
        << "page"
        << QStringList({ "scope_range_lbl", "es_st_TestDepthLimitH_TestScreenSetup_btn", "label_2",
               "es_st_TestDepthLimitL_TestScreenSetup_btn", "scope_range_lbl_2",
               "es_st_LedDepthIndication_TestScreenSetup_btn", "label_3",
               "es_st_LoadTestSettings_TestScreenSetup_btn", "scope_range_lbl_3",
               "es_st_Nmea3MirrorToOutput_TestScreenSetup_btn", "scope_range_lbl_4", "label_4",
               "es_st_Nmea2MirrorToOutput_TestScreenSetup_btn",
               "es_st_Nmea1MirrorToOutput_TestScreenSetup_btn" });
    // The status label comes after the stack, so it paints over it.
    QTest::newRow("environmental test: status above the stack")
        << "EviromentalTestScreen"
        << "EviromentalTestScreen" << QStringList({ "stackedWidget", "status_label" });
}

// The children of a container from the bottom of the stacking to the top.
void TstSetupPageForms::stacking()
{
    QFETCH(QString, form);
    QFETCH(QString, container);
    QFETCH(QStringList, bottomToTop);
    const std::unique_ptr<QWidget> root = buildForm(form);
    // findChild does not match the object it is called on, so a container named like the form
    // means the root itself.
    const QWidget *parent
        = root->objectName() == container ? root.get() : root->findChild<QWidget *>(container);
    QVERIFY(parent);
    QStringList names;
    for (const QObject *object : parent->children()) {
        // Layouts and other plain objects are skipped, but button groups are kept because they are
        // listed among the children like widgets.
        if (object->isWidgetType() || qobject_cast<const QButtonGroup *>(object))
            names.append(object->objectName());
    }
    QCOMPARE(names, bottomToTop);
}

void TstSetupPageForms::styleSheetsKeepTheirMarkers_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QStringList>("fragments");
    const QString dimming = QStringLiteral("DimmingSetupScreen");
    // Three parts every preset button's sheet must contain, among them a theme marker kept inside
    // a comment.
    const QStringList preset = { "QPushButton:!checked{\nbackground-color: rgb(195, 195, 195);",
        "QPushButton:WindowsHover{\ncolor: rgb(250, 250, 250);",
        "/*selector=*=s*//*theme1:background-color*/" };
    for (const char *button : { "DayDimmingSetup_btn", "TwilightDimmingSetup_btn",
             "NightDimmingSetup_btn", "OffDimmingSetup_btn" })
        QTest::newRow(button) << dimming << button << preset;
    // The panel's text colour is themed through a marker alone.
    QTest::newRow("theme panel") << dimming << "color_theme_widget"
                                 << QStringList({ "/*selector=*=s*//*theme1:color*/" });
    QTest::newRow("dimming list hover")
        << dimming << "theme_list"
        << QStringList({ "QListView::item:selected{\nbackground-color: rgb(200, 200, 200);",
               "QListView::item:WindowsHover{\ncolor: rgb(250, 250, 250);" });
    // The groove and the upper part of the track are themed by markers, while the filled lower
    // part is a fixed black.
    QTest::newRow("slider")
        << dimming << "brightness_slider"
        << QStringList({ "/*selector=QSlider::groove:vertical=s*/"
                         "/*theme1:background-color*/",
               "/*selector=QSlider::add-page:vertical=s*/"
               "/*theme1:background-color*/",
               "QSlider::sub-page:vertical{\nbackground-color: rgb(0, 0, 0);" });
    const QStringList themedLabel = { "/*selector=QLabel=s*//*theme1:color*/" };
    for (const char *label : { "brightness_value_label", "brightnes_label",
             "label_page_A_echocolor", "label_page_B_echocolor", "label_page_C_echocolor" })
        QTest::newRow(label) << dimming << label << themedLabel;
    // The increase and decrease buttons share one hover rule.
    const QStringList step = { "QPushButton:WindowsHover{\n"
                               "background-color: rgba(120, 120, 120, 210);" };
    QTest::newRow("increase") << dimming << "brightness_inc_button" << step;
    QTest::newRow("decrease") << dimming << "brightness_red_button" << step;
    QTest::newRow("colour theme selection")
        << "ColorThemeScreen"
        << "theme_list"
        << QStringList({ "QListView::item:selected{\nbackground-color: rgba(82, 255, 96, 100);" });
}

// The screen shell turns these markers into theme rules and ":hover"; they
// stay as written.
void TstSetupPageForms::styleSheetsKeepTheirMarkers()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QStringList, fragments);
    const std::unique_ptr<QWidget> root = buildForm(form);
    // Every fragment must appear exactly as written; the failure message names the first missing
    // fragment.
    const QString sheet = root->findChild<QWidget *>(object)->styleSheet();
    for (const QString &fragment : fragments)
        QVERIFY2(sheet.contains(fragment), qPrintable(fragment));
}

void TstSetupPageForms::stylePixels_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    const QString dimming = QStringLiteral("DimmingSetupScreen");
    // Each point is in the named widget's own coordinates; the colour is what the grabbed root
    // shows there.
    QTest::newRow("unchecked preset")
        << dimming << "NightDimmingSetup_btn" << QPoint(50, 6) << QColor(195, 195, 195);
    // Row 0 of the button is its top border line.
    QTest::newRow("preset border")
        << dimming << "OffDimmingSetup_btn" << QPoint(50, 0) << QColor(140, 140, 140);
    QTest::newRow("colour bar frame")
        << dimming << "Page_A_Color_Bar" << QPoint(0, 8) << QColor(80, 80, 80);
    const QString aux = QStringLiteral("AuxStatesDisplayingWidget");
    // The rows alternate between 245 and 230, and the header uses 230.
    QTest::newRow("aux header") << aux << "stateHeaderLabel" << QPoint(75, 45)
                                << QColor(230, 230, 230);
    QTest::newRow("aux row 1") << aux << "auxOutput1Label" << QPoint(200, 5)
                               << QColor(245, 245, 245);
    QTest::newRow("aux row 2") << aux << "auxOutput2Label" << QPoint(200, 5)
                               << QColor(230, 230, 230);
    // The LED corners show the row colour behind them: row 3 reads 245 and row 4 reads 230, which
    // is the row colour at that point.
    QTest::newRow("aux LED corner on row 3")
        << aux << "auxOutput3RelayStatus" << QPoint(0, 0) << QColor(245, 245, 245);
    QTest::newRow("aux LED corner on row 4")
        << aux << "auxInput4Status" << QPoint(29, 29) << QColor(230, 230, 230);
    QTest::newRow("monitor title") << "CommunicationInformationTable"
                                   << "label" << QPoint(3, 3) << QColor(149, 149, 149);
    QTest::newRow("theme panel border")
        << "ColorThemeScreen"
        << "color_theme_widget" << QPoint(2, 200) << QColor(170, 170, 170);
    QTest::newRow("theme button") << "ColorThemeScreen"
                                  << "ok_btn" << QPoint(10, 25) << QColor(130, 130, 130);
    const QString test = QStringLiteral("EviromentalTestScreen");
    QTest::newRow("test row 1") << test << "scope_range_lbl" << QPoint(5, 5)
                                << QColor(149, 149, 149);
    // Point (5, 60) is in the lower part of the sixth row's caption.
    QTest::newRow("test row 6") << test << "label_4" << QPoint(5, 60) << QColor(206, 206, 206);
}

// What the style rules paint, read back from a picture of the whole form.
void TstSetupPageForms::stylePixels()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    const std::unique_ptr<QWidget> root = buildForm(form);
    QWidget *widget = root->findChild<QWidget *>(object);
    QVERIFY(widget);
    // Colours are compared exactly, so any change to a style rule shows up.
    QCOMPARE(shownColour(root.get(), widget, point), colour);
}

void TstSetupPageForms::dimmingPresetsAreOneExclusiveGroup()
{
    const std::unique_ptr<QWidget> root = buildForm(QStringLiteral("DimmingSetupScreen"));
    auto *group = child<QButtonGroup>(root.get(), "preset_btn_group");
    QVERIFY(group);
    // In an exclusive group, checking one button unchecks the one that was checked before.
    QVERIFY(group->exclusive());
    QStringList names;
    QList<int> ids;
    for (QAbstractButton *button : group->buttons()) {
        names.append(button->objectName());
        ids.append(group->id(button));
        QVERIFY(button->isCheckable());
    }
    QCOMPARE(names,
        QStringList({ "TwilightDimmingSetup_btn", "NightDimmingSetup_btn", "DayDimmingSetup_btn",
            "OffDimmingSetup_btn" }));
    // Buttons added without an id get negative ids from Qt, starting at -2 and counting down, so
    // the ids follow the order in which the buttons joined: Twilight first, Off last.
    QCOMPARE(ids, QList<int>({ -2, -3, -4, -5 }));
    // The form starts with Day checked.
    QCOMPARE(group->checkedButton(), child<QAbstractButton>(root.get(), "DayDimmingSetup_btn"));

    child<QAbstractButton>(root.get(), "NightDimmingSetup_btn")->setChecked(true);
    QCOMPARE(group->checkedButton(), child<QAbstractButton>(root.get(), "NightDimmingSetup_btn"));
    // After Night is checked, Night is the only checked button.
    for (QAbstractButton *button : group->buttons())
        QCOMPARE(button->isChecked(), button->objectName() == "NightDimmingSetup_btn");
}

void TstSetupPageForms::themeListsHoldTheDesignEntries_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("dimming") << "DimmingSetupScreen";
    QTest::newRow("colour theme") << "ColorThemeScreen";
}

// Five themes with their pictures, the first not draggable, nothing chosen,
// and the list's settings.
void TstSetupPageForms::themeListsHoldTheDesignEntries()
{
    QFETCH(QString, form);
    const std::unique_ptr<QWidget> root = buildForm(form);
    auto *list = child<QListWidget>(root.get(), "theme_list");
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        texts.append(item->text());
        // The icon is drawn at 40 by 40 and compared pixel for pixel with the resource picture of
        // the same theme.
        const QImage icon = item->icon().pixmap(40, 40).toImage();
        const QImage picture = QPixmap(
            QStringLiteral(":/Resources/color_%1.png").arg(themeNames.value(row).toLower()))
                                   .toImage();
        QVERIFY(!picture.isNull());
        QCOMPARE(icon, picture);
        // Taken from a fresh item rather than written out, so the expected flags are Qt's defaults
        // for a new item.
        const Qt::ItemFlags defaults = QListWidgetItem().flags();
        // Row 0 alone is reduced to selectable and enabled, so it cannot be dragged; the other
        // rows keep the defaults.
        QCOMPARE(item->flags(),
            row == 0 ? Qt::ItemFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled) : defaults);
    }
    QCOMPARE(texts, themeNames);
    QVERIFY(!(list->item(0)->flags() & Qt::ItemIsDragEnabled));
    // No row is current or selected until a page class chooses one.
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(list->selectedItems().isEmpty());

    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(list->alternatingRowColors());
    QCOMPARE(list->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    QCOMPARE(list->textElideMode(), Qt::ElideLeft);
    QVERIFY(!list->hasAutoScroll());
    QCOMPARE(list->dragDropMode(), QAbstractItemView::NoDragDrop);
    QVERIFY(!list->showDropIndicator());
    QCOMPARE(list->movement(), QListView::Static);
    QCOMPARE(list->flow(), QListView::TopToBottom);
    QVERIFY(!list->isWrapping());
    QCOMPARE(list->spacing(), 1);
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectItems);
    QVERIFY(!list->isSortingEnabled());
}

void TstSetupPageForms::dimmingSliderStartsAtItsDesignValue()
{
    const std::unique_ptr<QWidget> root = buildForm(QStringLiteral("DimmingSetupScreen"));
    auto *slider = child<QSlider>(root.get(), "brightness_slider");
    QCOMPARE(slider->orientation(), Qt::Vertical);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 255);
    QCOMPARE(slider->pageStep(), 5);
    // 128 is the design value within 0 to 255; the label's "100%" is the form's own text and is
    // not derived from it.
    QCOMPARE(slider->value(), 128);
    auto *value = child<QLabel>(root.get(), "brightness_value_label");
    QCOMPARE(value->text(), QStringLiteral("100%"));
    QCOMPARE(value->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // Neither step button repeats while it is held.
    for (const char *name : { "brightness_inc_button", "brightness_red_button" })
        QVERIFY(!child<QPushButton>(root.get(), name)->autoRepeat());
    for (const char *name : { "arrow_up", "arrow_down" }) {
        QVERIFY(child<QLabel>(root.get(), name)->hasScaledContents());
        // Left to the page class, which lets presses through to the buttons.
        QVERIFY(!child<QLabel>(root.get(), name)->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    for (const char *name : { "Page_A_Color_Bar", "Page_B_Color_Bar", "Page_C_Color_Bar" })
        QVERIFY(child<ColorBar>(root.get(), name)->colorsVector().isEmpty());
}

void TstSetupPageForms::dimmingArrowsLieOverTheStepButtons_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("button");
    QTest::newRow("up") << "arrow_up"
                        << "brightness_inc_button";
    QTest::newRow("down") << "arrow_down"
                          << "brightness_red_button";
}

// The form alone leaves the arrow pictures on top: a press on one lands on
// the picture until the page class lets presses through.
void TstSetupPageForms::dimmingArrowsLieOverTheStepButtons()
{
    QFETCH(QString, arrow);
    QFETCH(QString, button);
    const std::unique_ptr<QWidget> root = buildForm(QStringLiteral("DimmingSetupScreen"));
    QWidget *arrowLabel = root->findChild<QLabel *>(arrow);
    QWidget *stepButton = root->findChild<QPushButton *>(button);
    // For the up arrow, (442, 146, 33, 45) lies inside the button (422, 137, 71, 61); its centre
    // (458, 168) hits the arrow because the arrow is stacked above, while (427, 142), left of the
    // arrow, hits the button.
    QVERIFY(stepButton->geometry().contains(arrowLabel->geometry()));
    QCOMPARE(root->childAt(arrowLabel->geometry().center()), arrowLabel);
    QCOMPARE(root->childAt(stepButton->geometry().topLeft() + QPoint(5, 5)), stepButton);
}

void TstSetupPageForms::colourThemePanelBorderFollowsFrameColored()
{
    const std::unique_ptr<QWidget> root = buildForm(QStringLiteral("ColorThemeScreen"));
    QWidget *panel = child(root.get(), "color_theme_widget");
    // The panel's style sheet picks its border colour through a rule on this dynamic property,
    // which starts false.
    QCOMPARE(panel->property("frameColored"), QVariant(false));
    const QPoint left(2, 200);
    const QPoint top(200, 2);
    QCOMPARE(shownColour(root.get(), panel, left), QColor(170, 170, 170));
    QCOMPARE(shownColour(root.get(), panel, top), QColor(170, 170, 170));

    panel->setProperty("frameColored", true);
    // Qt does not re-evaluate property selectors when a property changes, so the same sheet is set
    // again to restyle the panel.
    panel->setStyleSheet(panel->styleSheet());
    QCOMPARE(shownColour(root.get(), panel, left), QColor(82, 255, 96));
    QCOMPARE(shownColour(root.get(), panel, top), QColor(82, 255, 96));

    panel->setProperty("frameColored", false);
    panel->setStyleSheet(panel->styleSheet());
    // Turning the property back restores the grey border.
    QCOMPARE(shownColour(root.get(), panel, left), QColor(170, 170, 170));
}

void TstSetupPageForms::colourThemeDisabledButton()
{
    const std::unique_ptr<QWidget> root = buildForm(QStringLiteral("ColorThemeScreen"));
    auto *ok = child<QPushButton>(root.get(), "ok_btn");
    QVERIFY(ok->isEnabled());
    QVERIFY(!ok->isFlat());
    ok->setEnabled(false);
    // The disabled button is grabbed on its own, so pixel (10, 25) is in its own coordinates.
    const QImage picture = ok->grab().toImage();
    QCOMPARE(picture.pixelColor(10, 25), QColor(180, 180, 180));
    // The former border is filled like the rest: no border shows.
    QCOMPARE(picture.pixelColor(70, 0), QColor(180, 180, 180));
    // Some pixels of one grey shade appear on the disabled button, and none of the theme green.
    QVERIFY(vgrtest::pixelsOfColour(picture, QColor(188, 188, 188)) > 0);
    QCOMPARE(vgrtest::pixelsOfColour(picture, QColor(82, 255, 96)), 0);
}

void TstSetupPageForms::auxStatesLedsStartLit()
{
    const std::unique_ptr<QWidget> root = buildForm(QStringLiteral("AuxStatesDisplayingWidget"));
    // By the names the page class loads them with.
    const QImage lit = QPixmap(QStringLiteral(":/Resources/led_on")).toImage();
    const QImage dark = QPixmap(QStringLiteral(":/Resources/led_off")).toImage();
    QVERIFY(!lit.isNull());
    QVERIFY(!dark.isNull());
    QVERIFY(lit != dark);
    for (const char *name :
        { "auxOutput1Status", "auxOutput2Status", "auxOutput3RelayStatus", "auxInput4Status" }) {
        auto *led = child<QLabel>(root.get(), name);
        // Every LED starts with the lit picture, whatever state the page later shows.
        QCOMPARE(led->pixmap(Qt::ReturnByValue).toImage(), lit);
        QVERIFY(led->hasScaledContents());
        QCOMPARE(int(led->alignment()), 132);
        QVERIFY(led->text().isEmpty());
    }
    // Covers every label of the form, not only the four LEDs.
    for (const QLabel *label : root->findChildren<QLabel *>())
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
}

// Ten rows of four empty cells without headers or scroll bars that take no
// focus, open no editor and select nothing, even with items put in.
void TstSetupPageForms::monitorGridIsEmptyAndInert()
{
    // Shown, because scroll bar visibility, clicks and focus need an exposed window.
    const std::unique_ptr<QWidget> root = showForm(QStringLiteral("CommunicationInformationTable"));
    QVERIFY(root);
    auto *grid = child<QTableWidget>(root.get(), "tableWidget");
    QCOMPARE(grid->rowCount(), 10);
    QCOMPARE(grid->columnCount(), 4);
    for (int row = 0; row < grid->rowCount(); ++row) {
        QVERIFY(!grid->verticalHeaderItem(row));
        for (int column = 0; column < grid->columnCount(); ++column)
            QVERIFY(!grid->item(row, column));
    }
    for (int column = 0; column < grid->columnCount(); ++column)
        QVERIFY(!grid->horizontalHeaderItem(column));
    // Both headers are hidden, and neither highlights the section of a selected cell.
    QVERIFY(grid->horizontalHeader()->isHidden());
    QVERIFY(grid->verticalHeader()->isHidden());
    QVERIFY(!grid->horizontalHeader()->highlightSections());
    QVERIFY(!grid->verticalHeader()->highlightSections());
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    QVERIFY(!grid->verticalScrollBar()->isVisible());
    QVERIFY(!grid->isCornerButtonEnabled());
    QVERIFY(!grid->tabKeyNavigation());
    QVERIFY(!grid->hasAutoScroll());
    QVERIFY(!grid->showDropIndicator());
    QVERIFY(!grid->dragDropOverwriteMode());
    QVERIFY(grid->alternatingRowColors());
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectItems);

    // What the page class adds, and what a finger then does to it.
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            grid->setItem(row, column, new QTableWidgetItem(QStringLiteral("$SDDPT")));
    QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
    const QRect cell = grid->visualItemRect(grid->item(2, 1));
    // A click, a double click and F2 are each a way to start editing or selecting; all three are
    // tried on the same cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::keyClick(grid, Qt::Key_F2);
    QVERIFY(!grid->hasFocus());
    // An open editor would appear as a QLineEdit child of the grid, so its absence means no edit
    // started.
    QVERIFY(!grid->findChild<QLineEdit *>());
    QVERIFY(!grid->isPersistentEditorOpen(grid->item(2, 1)));
    QVERIFY(grid->selectedItems().isEmpty());
    // The text put in is unchanged after the clicks and key press.
    QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("$SDDPT"));

    auto *direction = child<QPushButton>(root.get(), "pushButton");
    auto *format = child<QPushButton>(root.get(), "pushButton_2");
    // The first button is a plain push button; the second can be checked and is exclusive with
    // other auto-exclusive buttons of the same parent.
    QVERIFY(!direction->isCheckable());
    QVERIFY(!direction->autoExclusive());
    QVERIFY(format->isCheckable());
    QVERIFY(!format->isChecked());
    QVERIFY(format->autoExclusive());
    QVERIFY(!format->isFlat());
    auto *title = child<QLabel>(root.get(), "label");
    QVERIFY(title->wordWrap());
    QCOMPARE(int(title->alignment()), 132);
}

void TstSetupPageForms::environmentalRowsFollowTheRowLayout_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("top");
    // Rows start 64 pixels apart, except that row 5 starts at 255, one above 256. The caption
    // names do not follow row order: scope_range_lbl_4 is row 5 and scope_range_lbl_3 is row 7.
    QTest::newRow("1") << 0 << "scope_range_lbl"
                       << "Depth upper limit"
                       << "es_st_TestDepthLimitH_TestScreenSetup_btn" << 0;
    QTest::newRow("2") << 1 << "label_2"
                       << "Depth lower limit"
                       << "es_st_TestDepthLimitL_TestScreenSetup_btn" << 64;
    QTest::newRow("3") << 2 << "scope_range_lbl_2"
                       << "LED validity indc."
                       << "es_st_LedDepthIndication_TestScreenSetup_btn" << 128;
    QTest::newRow("4") << 3 << "label_3"
                       << "*Load test settings"
                       << "es_st_LoadTestSettings_TestScreenSetup_btn" << 192;
    QTest::newRow("5, one pixel above the pattern")
        << 4 << "scope_range_lbl_4"
        << "NMEA1 mirror"
        << "es_st_Nmea1MirrorToOutput_TestScreenSetup_btn" << 255;
    QTest::newRow("6") << 5 << "label_4"
                       << "NMEA2 mirror"
                       << "es_st_Nmea2MirrorToOutput_TestScreenSetup_btn" << 319;
    QTest::newRow("7") << 6 << "scope_range_lbl_3"
                       << "NMEA3 mirror"
                       << "es_st_Nmea3MirrorToOutput_TestScreenSetup_btn" << 383;
}

// Each row is the usual setup row placed at x 509: a shaded caption and
// above it a bound button reading "-" until the shell binds it.
void TstSetupPageForms::environmentalRowsFollowTheRowLayout()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, button);
    QFETCH(int, top);
    const std::unique_ptr<QWidget> root = showForm(QStringLiteral("EviromentalTestScreen"));
    QVERIFY(root);
    QWidget *page = child(root.get(), "page");
    // Default row layout with only the caption column moved to x 509; every other measure comes
    // from the builder's defaults.
    SetupRowBuilder::Layout layout;
    layout.labelLeft = 509;
    // Built only to read the shade that the row layout gives each row index.
    const SetupRowBuilder rows(page, layout);

    auto *captionLabel = page->findChild<QLabel *>(label);
    QVERIFY(captionLabel);
    QCOMPARE(captionLabel->parentWidget(), page);
    QCOMPARE(captionLabel->text(), caption);
    // The caption spans the layout's label width and row height from its row top.
    QCOMPARE(captionLabel->geometry(),
        QRect(layout.labelLeft, top, layout.labelWidth, layout.rowHeight));
    QCOMPARE(captionLabel->font().pointSize(), layout.labelPointSize);
    QCOMPARE(captionLabel->indent(), layout.labelIndent);
    QCOMPARE(captionLabel->styleSheet(), SetupRowBuilder::shadeStyleSheet(rows.shade(row)));

    auto *setupButton = page->findChild<QPushButton *>(button);
    QVERIFY(setupButton);
    // The button's place is relative to the caption: its left edge is offset from labelLeft and
    // its top from the row top.
    QCOMPARE(setupButton->geometry(),
        QRect(QPoint(layout.labelLeft + layout.buttonLeft, top + layout.buttonTopOffset),
            layout.buttonSize));
    QCOMPARE(setupButton->font().pointSize(), layout.buttonPointSize);
    QCOMPARE(setupButton->text(), QStringLiteral("-"));
    QVERIFY(setupButton->styleSheet().isEmpty());
    QVERIFY(setupButton->isEnabled());
    // The button's centre hits the button, so it lies above its caption.
    QCOMPARE(page->childAt(setupButton->geometry().center()), static_cast<QWidget *>(setupButton));
    QVERIFY2(vgrtest::setupButtonNameProblem(button).isEmpty(),
        qPrintable(vgrtest::setupButtonNameProblem(button)));
    // The button's name passes the naming rule and is among the setup buttons collected from the
    // form.
    QVERIFY(vgrtest::setupButtonNames(root.get()).contains(button));
}

void TstSetupPageForms::environmentalLastCaptionIsCutAtThePageBottom()
{
    const std::unique_ptr<QWidget> root = showForm(QStringLiteral("EviromentalTestScreen"));
    QVERIFY(root);
    auto *stack = child<QStackedWidget>(root.get(), "stackedWidget");
    QWidget *page = child(root.get(), "page");
    QCOMPARE(stack->currentWidget(), page);
    // The stack holds this one page, and it is the current page.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(page->minimumSize(), QSize(800, 440));
    QCOMPARE(child<QLabel>(root.get(), "status_label")->text(), QStringLiteral("TextLabel"));
    // isNull, not just empty: the form never sets a style sheet on the status label.
    QVERIFY(child(root.get(), "status_label")->styleSheet().isNull());
    // Seven setup buttons on this form, one for each row.
    QCOMPARE(vgrtest::setupButtonNames(root.get()).size(), 7);

    // A black root background makes the area outside the page show black in the picture.
    root->setStyleSheet(QStringLiteral("QWidget#EviromentalTestScreen{background: black;}"));
    const QImage picture = root->grab().toImage();
    // Column 520 lies inside the caption column, which starts at 509 on the page and 511 in the
    // root.
    const int x = 520;
    // Page rows 439 and 440 lie at 441 and 442 of the root.
    QCOMPARE(picture.pixelColor(x, 2 + 439), QColor(149, 149, 149));
    QCOMPARE(picture.pixelColor(x, 2 + 440), QColor(Qt::black));
    // 446 is the root's bottom pixel row, since the root is 447 high.
    QCOMPARE(picture.pixelColor(x, 446), QColor(Qt::black));
}

void TstSetupPageForms::pictures_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("file");
    QTest::newRow("dimming") << "DimmingSetupScreen"
                             << "form_dimmingsetupscreen";
    QTest::newRow("auxiliary states") << "AuxStatesDisplayingWidget"
                                      << "form_auxstatesdisplayingwidget";
    QTest::newRow("monitor") << "CommunicationInformationTable"
                             << "form_communicationinformationtable";
    QTest::newRow("colour theme") << "ColorThemeScreen"
                                  << "form_colorthemescreen";
    QTest::newRow("environmental test") << "EviromentalTestScreen"
                                        << "form_eviromentaltestscreen";
}

void TstSetupPageForms::pictures()
{
    QFETCH(QString, form);
    QFETCH(QString, file);
    // Shown so that the picture includes everything the window system paints for the form.
    const std::unique_ptr<QWidget> root = showForm(form);
    QVERIFY(root);
    // Only a non-empty returned path is checked.
    QVERIFY(!vgrtest::saveScreenshot(root.get(), file).isEmpty());
}

VGR_TEST_MAIN(TstSetupPageForms)
#include "tst_setuppageforms.moc"
