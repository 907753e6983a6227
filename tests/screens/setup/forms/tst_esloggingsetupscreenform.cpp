/*
 * Checks the uic-generated logging setup form, building a fresh vgrtest::BuiltForm in most tests
 * and data rows, so no test sees another's changes. Data rows fix the class, parent, geometry,
 * text and font of widgets, and the label and setting button of each list row, with shades
 * computed from the row index. Further tests cover stack order and initial pages, button groups
 * and their exclusive toggles, and hit testing of the common Log To row over each inner page.
 * Others check by-name slots, setup button bindings, exact style sheet text, drawn pixel colours
 * and a screenshot of each page. Only slotsConnectByName builds on SlotRoot, to record which page
 * changes reach the named slot.
 */
#include "screens/setup/forms/ui_esloggingsetupscreen.h"

#include "formtesting.h"
#include "setupbuttonnames.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

// A page with the one slot that the form connects by name.
class SlotRoot : public QWidget
{
    Q_OBJECT

public:
    // Each index passed to the slot, in arrival order; slotsConnectByName expects only the outer
    // stack's changes.
    QList<int> pageChanges;

public slots:
    // The name must match stacked_es_logging_setup and its currentChanged signal, so that the
    // form's by-name connection finds it.
    void on_stacked_es_logging_setup_currentChanged(int index) { pageChanges.append(index); }
};

using BuiltForm = vgrtest::BuiltForm<Ui_ESLoggingSetupScreen>;

// Builds the exact label sheet for one grey, e.g. 149 gives background-color:rgb(149, 149, 149);,
// used by rows and styleSheets.
QString shadeSheet(int shade)
{
    return QStringLiteral("background-color:rgb(%1, %1, %1);").arg(shade);
}

// Compared as exact text with the form's sheet, so every newline and space, including the blank
// line inside the block, must match.
const char *const historySheet = "QPushButton{\n"
                                 "background-color:rgb(206, 206, 206);\n"
                                 "border:solid 2 px rgb(0, 255, 0);\n"
                                 "color:rgb(0, 0, 0);\n\n"
                                 "}\n"
                                 "QPushButton:WindowsHover{\n"
                                 "color:rgb(250, 250, 250);\n"
                                 "}";
// Same exact comparison; the three newlines after border-style are part of the expected text.
const char *const communicationsSheet = "QPushButton{\n"
                                        "background-color:rgb(149, 149, 149);\n"
                                        "color:rgb(0, 0, 0);\n"
                                        "border-style: transparent\n\n\n"
                                        "}\n"
                                        "QPushButton:WindowsHover{\n"
                                        "color:rgb(250, 250, 250);\n"
                                        "}";
// The output and error toggles carry this text as it is; the input toggle carries it plus one
// trailing newline.
const char *const toggleSheet = "QPushButton{\n"
                                "border: 2px solid rgb(140, 140, 140);\n"
                                "border-radius: 7px;\n"
                                "}\n\n"
                                "QPushButton:!checked{\n"
                                "background-color: rgb(195, 195, 195);\n"
                                "}\n\n"
                                "QPushButton:WindowsHover{\n"
                                "color:rgb(250, 250, 250);\n"
                                "}\n\n"
                                "/*selector=*=s*//*theme1:background-color*/";

} // namespace

// The logging setup form on a plain root: its widget tree, rows, groups,
// style sheets and final steps.
class TstESLoggingSetupScreenForm : public QObject
{
    Q_OBJECT

private slots:
    void widgets_data();
    void widgets();
    void rows_data();
    void rows();
    void finalState();
    void groups();
    void oneToggleButtonChecked();
    void commonRowAboveInnerPages_data();
    void commonRowAboveInnerPages();
    void slotsConnectByName();
    void setupButtonsBind();
    void styleSheets();
    void styleSheetsAsDrawn_data();
    void styleSheetsAsDrawn();
    void pictures();
};

void TstESLoggingSetupScreenForm::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");

    // A default QRect, given to pages whose geometry their QStackedWidget sets.
    const QRect sizedByStack;
    const auto row
        = [](const char *name, const char *className, const char *parent, const QRect &geometry,
              const QString &text = QString(), int pointSize = -1) {
              // Columns follow the addColumn order above and the row is named after the widget;
              // rows left at pointSize -1 skip the bold check in widgets().
              QTest::newRow(name) << name << className << parent << geometry << text << pointSize;
          };
    row("stacked_es_logging_setup", "QStackedWidget", "ESLoggingSetupScreen",
        QRect(0, 0, 801, 447));
    row("page_navigate", "QWidget", "stacked_es_logging_setup", sizedByStack);
    row("history_setup_btn", "QPushButton", "page_navigate", QRect(421, 0, 380, 88), "HISTORY", 22);
    row("communications_setup_btn", "QPushButton", "page_navigate", QRect(421, 88, 380, 88),
        "COMMUNICATIONS", 22);
    row("page_history", "QWidget", "stacked_es_logging_setup", sizedByStack);
    row("scrollArea_2", "QScrollArea", "page_history", QRect(510, 0, 291, 386));
    row("scrollAreaWidgetContents_2", "QWidget", "scrollArea_2", QRect(0, 0, 291, 384));
    row("grpBox_page_a", "QGroupBox", "scrollAreaWidgetContents_2", QRect(0, 0, 291, 384));
    row("page_communications", "QWidget", "stacked_es_logging_setup", sizedByStack);
    row("comms_stacked_widget", "QStackedWidget", "page_communications", QRect(0, 0, 800, 447));
    row("page_input", "QWidget", "comms_stacked_widget", sizedByStack);
    row("scrollArea_5", "QScrollArea", "page_input", QRect(510, 64, 291, 258));
    row("scrollAreaWidgetContents_5", "QWidget", "scrollArea_5", QRect(0, 0, 291, 256));
    row("grpBox_es_page_3", "QGroupBox", "scrollAreaWidgetContents_5", QRect(0, 0, 291, 256));
    row("page_output", "QWidget", "comms_stacked_widget", sizedByStack);
    row("scrollArea_7", "QScrollArea", "page_output", QRect(510, 64, 291, 258));
    row("scrollAreaWidgetContents_7", "QWidget", "scrollArea_7", QRect(0, 0, 291, 256));
    row("grpBox_es_page_5", "QGroupBox", "scrollAreaWidgetContents_7", QRect(0, 0, 291, 256));
    row("page_error", "QWidget", "comms_stacked_widget", sizedByStack);
    row("scrollArea_6", "QScrollArea", "page_error", QRect(510, 64, 291, 386));
    row("scrollAreaWidgetContents_6", "QWidget", "scrollArea_6", QRect(0, 0, 291, 384));
    row("grpBox_es_page_4", "QGroupBox", "scrollAreaWidgetContents_6", QRect(0, 0, 291, 384));
    row("input_nav_btn", "QPushButton", "page_communications", QRect(20, 390, 110, 41), "Input",
        13);
    row("output_nav_btn", "QPushButton", "page_communications", QRect(132, 390, 110, 41), "Output",
        13);
    row("error_nav_btn", "QPushButton", "page_communications", QRect(244, 390, 110, 41),
        "Input Error", 13);
    row("label_comms_log_to", "QLabel", "page_communications", QRect(509, 0, 291, 64), "Log To",
        14);
    row("es_st_LogToDevice_CommonLoggingSetup_btn", "QPushButton", "page_communications",
        QRect(674, 11, 100, 40), "NMEA 1", 11);
}

void TstESLoggingSetupScreenForm::widgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pointSize);

    // A fresh form per data row; child looks the widget up by object name.
    BuiltForm built;
    auto *widget = built.child<QWidget>(name);
    const QString mismatch
        = vgrtest::formWidgetMismatch(widget, className, parentName, geometry, text, pointSize);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Every label in the table must also have indent 10, checked here rather than as a column.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->indent(), 10);
    // Only rows with a point size above zero check that the font is not bold.
    if (pointSize > 0)
        QVERIFY(!widget->font().bold());
}

void TstESLoggingSetupScreenForm::rows_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shade");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("buttonOffset");
    QTest::addColumn<QString>("defaultText");

    // One list row: its group box, label text, setting button and the button's initial text.
    struct Case
    {
        const char *group;
        const char *text;
        const char *button;
        const char *defaultText;
    };
    // Rows in order from the top of each list.
    const Case cases[] = {
        { "grpBox_page_a", "Log To", "es_st_LogToDevice_HistorySetup_btn", "On" },
        { "grpBox_page_a", "History \nLogging", "es_st_LongTermLogging_HistorySetup_btn",
            "Channel 1" },
        { "grpBox_page_a", "Echogram PDF \nLogging", "es_st_EchogramPdfLogging_HistorySetup_btn",
            "SD" },
        { "grpBox_page_a", "Marks PDF \nLogging", "es_st_MarksPdfLogging_HistorySetup_btn", "On" },
        { "grpBox_page_a", "Logging Mode\n(History, PDF)", "es_st_Mode_HistorySetup_btn", "Cont" },
        { "grpBox_page_a", "Raw Data\nLogging", "es_st_RawDataLogging_HistorySetup_btn", "-/-" },
        { "grpBox_es_page_3", "NMEA 1 Input", "es_st_Nmea1_InputLoggingSetup_btn", "" },
        { "grpBox_es_page_3", "NMEA 2 Input", "es_st_Nmea2_InputLoggingSetup_btn", "" },
        { "grpBox_es_page_3", "NMEA 3 Input", "es_st_Nmea3_InputLoggingSetup_btn", "" },
        { "grpBox_es_page_3", "NMEA UDP\nInput", "es_st_NmeaUdp_InputLoggingSetup_btn", "" },
        { "grpBox_es_page_5", "NMEA 1 Output", "es_st_Nmea1_OutputLoggingSetup_btn", "" },
        { "grpBox_es_page_5", "NMEA 2 Output", "es_st_Nmea2_OutputLoggingSetup_btn", "" },
        { "grpBox_es_page_5", "NMEA 3 Output", "es_st_Nmea3_OutputLoggingSetup_btn", "" },
        { "grpBox_es_page_5", "NMEA UDP\nOutput", "es_st_NmeaUdp_OutputLoggingSetup_btn", "" },
        { "grpBox_es_page_4", "NMEA 1 Input\nErrors", "es_st_Nmea1_ErrorLoggingSetup_btn", "" },
        { "grpBox_es_page_4", "NMEA 2 Input\nErrors", "es_st_Nmea2_ErrorLoggingSetup_btn", "" },
        { "grpBox_es_page_4", "NMEA 3 Input\nErrors", "es_st_Nmea3_ErrorLoggingSetup_btn", "" },
        { "grpBox_es_page_4", "NMEA UDP Input\nErrors", "es_st_NmeaUdp_ErrorLoggingSetup_btn", "" },
        { "grpBox_es_page_4", "UDP NMEA\nDatagram Errors",
            "es_st_UdpNmeaDatagram_ErrorLoggingSetup_btn", "" },
        { "grpBox_es_page_4", "UDP Binary\nDatagram Errors",
            "es_st_UdpBinaryDatagram_ErrorLoggingSetup_btn", "" },
    };
    QString group;
    int row = 0;
    for (const Case &entry : cases) {
        // The row index restarts at 0 whenever the group changes and counts up otherwise, so a
        // group's cases must be contiguous and in top-down order; e.g. grpBox_page_a gets rows 0
        // to 5, then grpBox_es_page_3 starts again at 0.
        row = group == QLatin1String(entry.group) ? row + 1 : 0;
        group = QLatin1String(entry.group);
        const bool history = group == QLatin1String("grpBox_page_a");
        // The history list starts dark, the communication lists light.
        const int shade = (row % 2 == 0) == history ? 149 : 206;
        // Rows are named like "grpBox_page_a 3"; history buttons sit 11 pixels below their row
        // top, the buttons of the communication lists 12.
        QTest::addRow("%s %d", entry.group, row)
            << group << row << QString::fromUtf8(entry.text) << shade << entry.button
            << (history ? 11 : 12) << QString::fromUtf8(entry.defaultText);
    }
}

void TstESLoggingSetupScreenForm::rows()
{
    QFETCH(QString, group);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, shade);
    QFETCH(QString, button);
    QFETCH(int, buttonOffset);
    QFETCH(QString, defaultText);

    BuiltForm built;
    auto *box = built.child<QGroupBox>(group);
    QVERIFY(box);
    // findChildren returns the labels in the box's child order, so row n is the n-th label
    // created, and the form must create its labels top to bottom.
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    // Guards the at() call below against a box with fewer labels than the row needs.
    QVERIFY(row < labels.size());
    QLabel *label = labels.at(row);
    auto *rowButton = box->findChild<QPushButton *>(button);
    QVERIFY(rowButton);
    // Label and button must be direct children of the box, not of a nested widget.
    QCOMPARE(label->parentWidget(), box);
    QCOMPARE(rowButton->parentWidget(), box);

    QCOMPARE(label->text(), text);
    // Each row is 64 pixels tall, e.g. row 2 spans y 128 to 191.
    QCOMPARE(label->geometry(), QRect(0, 64 * row, 291, 64));
    QCOMPARE(label->font().pointSize(), 14);
    QCOMPARE(label->indent(), 10);
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(!label->wordWrap());
    QCOMPARE(label->styleSheet(), shadeSheet(shade));

    // E.g. history row 2 gives y 128 + 11 = 139, and input row 2 gives 140.
    QCOMPARE(rowButton->geometry(), QRect(165, 64 * row + buttonOffset, 100, 40));
    QCOMPARE(rowButton->font().pointSize(), 11);
    QCOMPARE(rowButton->text(), defaultText);
    // Row buttons carry no sheet of their own and are not checkable.
    QVERIFY(rowButton->styleSheet().isEmpty());
    QVERIFY(!rowButton->isCheckable());
    // Above every label of its list.
    const QObjectList siblings = box->children();
    // Later siblings are drawn over earlier ones, so the button must come after every label in
    // children().
    for (QLabel *other : labels)
        QVERIFY(siblings.indexOf(rowButton) > siblings.indexOf(other));
    // A press at the button's centre must reach the button, not the label beneath it.
    QCOMPARE(box->childAt(rowButton->geometry().center()), rowButton);
}

void TstESLoggingSetupScreenForm::finalState()
{
    BuiltForm built;
    const Ui_ESLoggingSetupScreen &form = built.form;
    QCOMPARE(built.root.objectName(), QStringLiteral("ESLoggingSetupScreen"));
    QCOMPARE(built.root.size(), QSize(800, 447));
    QVERIFY(built.root.styleSheet().isEmpty());

    // Index 2 is page_communications in the page order checked below; the inner stack starts on
    // page_input.
    QCOMPARE(form.stacked_es_logging_setup->currentIndex(), 2);
    QCOMPARE(form.comms_stacked_widget->currentIndex(), 0);
    const QList<QWidget *> pages
        = { form.page_navigate, form.page_history, form.page_communications };
    const QStringList titles = { "Logging Setup", "History Logging", "Communications Logging" };
    QCOMPARE(form.stacked_es_logging_setup->count(), pages.size());
    for (int index = 0; index < pages.size(); ++index) {
        QCOMPARE(form.stacked_es_logging_setup->widget(index), pages.at(index));
        // Each outer page's accessibleDescription holds its title.
        QCOMPARE(pages.at(index)->accessibleDescription(), titles.at(index));
    }
    const QList<QWidget *> inner = { form.page_input, form.page_output, form.page_error };
    QCOMPARE(form.comms_stacked_widget->count(), inner.size());
    for (int index = 0; index < inner.size(); ++index) {
        QCOMPARE(form.comms_stacked_widget->widget(index), inner.at(index));
        QVERIFY(inner.at(index)->accessibleDescription().isEmpty());
    }
    // Nothing else carries a title.
    for (const QWidget *widget : built.root.findChildren<QWidget *>()) {
        // The const_cast is needed only because contains takes a QWidget *; any widget other than
        // the three outer pages must have an empty description.
        if (!pages.contains(const_cast<QWidget *>(widget)))
            QVERIFY2(widget->accessibleDescription().isEmpty(), qPrintable(widget->objectName()));
    }
    // Only these three pages are checked for an 800 by 440 minimum.
    for (QWidget *page : { form.page_history, form.page_communications, form.page_input })
        QCOMPARE(page->minimumSize(), QSize(800, 440));

    // Six history rows, four input, four output and six error rows.
    QCOMPARE(vgrtest::labelTexts(form.grpBox_page_a).size(), 6);
    QCOMPARE(vgrtest::labelTexts(form.grpBox_es_page_3).size(), 4);
    QCOMPARE(vgrtest::labelTexts(form.grpBox_es_page_5).size(), 4);
    QCOMPARE(vgrtest::labelTexts(form.grpBox_es_page_4).size(), 6);

    const QList<QScrollArea *> areas
        = { form.scrollArea_2, form.scrollArea_5, form.scrollArea_7, form.scrollArea_6 };
    const QList<QWidget *> contents
        = { form.scrollAreaWidgetContents_2, form.scrollAreaWidgetContents_5,
              form.scrollAreaWidgetContents_7, form.scrollAreaWidgetContents_6 };
    const QList<QGroupBox *> boxes = { form.grpBox_page_a, form.grpBox_es_page_3,
        form.grpBox_es_page_5, form.grpBox_es_page_4 };
    // The four lists are paired by index across areas, contents and boxes, so the three lists must
    // keep the same order.
    for (int index = 0; index < areas.size(); ++index) {
        QScrollArea *area = areas.at(index);
        QCOMPARE(area->widget(), contents.at(index));
        QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Not resizable, so the content keeps its own height; e.g. scrollArea_2, 386 high, holds
        // content 384 high.
        QVERIFY(!area->widgetResizable());
        // Each list starts scrolled to the top.
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        QCOMPARE(contents.at(index)->height(), area->height() - 2);
        QVERIFY(boxes.at(index)->title().isEmpty());
        QVERIFY(boxes.at(index)->styleSheet().isEmpty());
    }

    // Nothing left of the lists but the three page buttons.
    for (QWidget *page : pages + inner) {
        for (const QWidget *widget :
            page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // The inner stack spans its page from x 0, so it is skipped rather than counted as a
            // stray widget.
            if (widget == form.comms_stacked_widget)
                continue;
            const bool pageButton = widget == form.input_nav_btn || widget == form.output_nav_btn
                || widget == form.error_nav_btn;
            // On the navigation page the buttons start at x 421; on the other pages the lists
            // start at 509.
            const int listLeft = page == form.page_navigate ? 421 : 509;
            // The failure message names the widget that is out of place.
            QVERIFY2(pageButton || widget->x() >= listLeft, qPrintable(widget->objectName()));
        }
    }
}

void TstESLoggingSetupScreenForm::groups()
{
    BuiltForm built;
    const Ui_ESLoggingSetupScreen &form = built.form;
    struct Expected
    {
        QButtonGroup *group;
        const char *name;
        QStringList members;
        bool checkable;
    };
    // Members are listed in the order that buttons() returns them.
    const Expected expected[] = {
        { form.logging_stp_btn_group, "logging_stp_btn_group",
            { "communications_setup_btn", "history_setup_btn" }, false },
        { form.comms_nav_btn_group, "comms_nav_btn_group",
            { "output_nav_btn", "input_nav_btn", "error_nav_btn" }, true },
    };
    for (const Expected &entry : expected) {
        QVERIFY(entry.group);
        QCOMPARE(entry.group->objectName(), QString::fromLatin1(entry.name));
        // Both groups are owned by the root, not by a page.
        QCOMPARE(entry.group->parent(), &built.root);
        QVERIFY(entry.group->exclusive());
        QCOMPARE(vgrtest::objectNames(entry.group->buttons()), entry.members);
        for (QAbstractButton *button : entry.group->buttons()) {
            // QButtonGroup gives negative ids to buttons added without an explicit id, so none of
            // these was given one.
            QVERIFY(entry.group->id(button) < 0);
            // The setup buttons are plain push buttons, while the inner page toggles are
            // checkable.
            QCOMPARE(button->isCheckable(), entry.checkable);
        }
    }
    // Both setup buttons share one accessible name.
    QCOMPARE(form.history_setup_btn->accessibleName(), QStringLiteral("ES System Setup"));
    QCOMPARE(form.communications_setup_btn->accessibleName(), QStringLiteral("ES System Setup"));
}

void TstESLoggingSetupScreenForm::oneToggleButtonChecked()
{
    BuiltForm built;
    const Ui_ESLoggingSetupScreen &form = built.form;
    QPushButton *const toggles[] = { form.input_nav_btn, form.output_nav_btn, form.error_nav_btn };
    const auto checked = [&] {
        QList<bool> states;
        for (QPushButton *button : toggles)
            states.append(button->isChecked());
        return states;
    };
    // Input starts checked.
    QCOMPARE(checked(), QList<bool>({ true, false, false }));
    // Pressed in turn, and each twice: one stays checked.
    for (int press : { 1, 1, 2, 0, 0, 2 }) {
        toggles[press]->click();
        QList<bool> expected = { false, false, false };
        expected[press] = true;
        QCOMPARE(checked(), expected);
    }
}

void TstESLoggingSetupScreenForm::commonRowAboveInnerPages_data()
{
    QTest::addColumn<int>("inner");
    QTest::newRow("input") << 0;
    QTest::newRow("output") << 1;
    QTest::newRow("input error") << 2;
}

void TstESLoggingSetupScreenForm::commonRowAboveInnerPages()
{
    QFETCH(int, inner);
    BuiltForm built;
    const Ui_ESLoggingSetupScreen &form = built.form;
    // The root is shown and exposed, so the hit tests and the touch click run on laid-out, visible
    // widgets.
    built.root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.root));
    // The Log To row must stay on top whichever inner page is current.
    form.comms_stacked_widget->setCurrentIndex(inner);
    QPushButton *logTo = form.es_st_LogToDevice_CommonLoggingSetup_btn;
    // Looked up from the top of the page, as a press finds its widget.
    const auto atPlaceOf = [&](QWidget *widget, QPoint point) {
        return built.root.childAt(widget->mapTo(&built.root, point));
    };
    for (QWidget *widget : std::initializer_list<QWidget *> { logTo, form.label_comms_log_to,
             form.input_nav_btn, form.output_nav_btn, form.error_nav_btn }) {
        // A point near the top left corner and the centre must both hit the widget itself.
        QCOMPARE(atPlaceOf(widget, QPoint(3, 3)), widget);
        QCOMPARE(atPlaceOf(widget, widget->rect().center()), widget);
    }

    QSignalSpy clicks(logTo, &QPushButton::clicked);
    // A touch click on the button must emit clicked exactly once and leave the inner page where it
    // was.
    vgrtest::touchClick(logTo);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(form.comms_stacked_widget->currentIndex(), inner);
    // The lists begin below the row.
    QWidget *list = form.comms_stacked_widget->currentWidget()->findChild<QScrollArea *>();
    // E.g. the label spans y 0 to 63, so the current list must start at y 64.
    QCOMPARE(list->y(), form.label_comms_log_to->geometry().bottom() + 1);
}

void TstESLoggingSetupScreenForm::slotsConnectByName()
{
    // Built here on SlotRoot, so the form's setupUi finds the named slot to connect.
    SlotRoot root;
    Ui_ESLoggingSetupScreen form;
    form.setupUi(&root);
    // Index 2 was made current before the connection.
    QVERIFY(root.pageChanges.isEmpty());
    form.stacked_es_logging_setup->setCurrentIndex(0);
    form.stacked_es_logging_setup->setCurrentIndex(1);
    // The inner stack has no slot of its own.
    form.comms_stacked_widget->setCurrentIndex(2);
    // Only the two outer changes arrive, in order.
    QCOMPARE(root.pageChanges, QList<int>({ 0, 1 }));
}

void TstESLoggingSetupScreenForm::setupButtonsBind()
{
    BuiltForm built;
    const QStringList names = vgrtest::setupButtonNames(&built.root);
    // Six history rows, four input, four output, six error rows and the
    // device of the communication logs.
    QCOMPARE(names.size(), 6 + 4 + 4 + 6 + 1);
    const QStringList unbound = vgrtest::unboundSetupButtons(&built.root);
    // On failure, every unbound name is listed, one per line.
    QVERIFY2(unbound.isEmpty(), qPrintable(unbound.join('\n')));
}

void TstESLoggingSetupScreenForm::styleSheets()
{
    BuiltForm built;
    const Ui_ESLoggingSetupScreen &form = built.form;
    QCOMPARE(form.history_setup_btn->styleSheet(), QLatin1String(historySheet));
    QCOMPARE(form.communications_setup_btn->styleSheet(), QLatin1String(communicationsSheet));
    QCOMPARE(form.output_nav_btn->styleSheet(), QLatin1String(toggleSheet));
    QCOMPARE(form.error_nav_btn->styleSheet(), QLatin1String(toggleSheet));
    // The input toggle's sheet ends with one extra newline, so it is compared with that newline
    // added.
    QCOMPARE(form.input_nav_btn->styleSheet(), QLatin1String(toggleSheet) + QLatin1Char('\n'));
    QVERIFY(form.es_st_LogToDevice_CommonLoggingSetup_btn->styleSheet().isEmpty());
    const QString logTo = form.label_comms_log_to->styleSheet();
    // Checked by prefix and substring, so other text around the border rule may change.
    QVERIFY2(logTo.startsWith(shadeSheet(149)), qPrintable(logTo));
    QVERIFY2(logTo.contains(QLatin1String("border-bottom: 4px solid rgb(80, 80, 80);")),
        qPrintable(logTo));
}

void TstESLoggingSetupScreenForm::styleSheetsAsDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("color");

    // Points are given in the named widget's coordinates.
    QTest::newRow("history") << "history_setup_btn" << QPoint(6, 6) << QColor(206, 206, 206);
    QTest::newRow("communications")
        << "communications_setup_btn" << QPoint(6, 6) << QColor(149, 149, 149);
    QTest::newRow("output unchecked") << "output_nav_btn" << QPoint(8, 20) << QColor(195, 195, 195);
    QTest::newRow("log to") << "label_comms_log_to" << QPoint(4, 4) << QColor(149, 149, 149);
    // The label is 64 high and its bottom border 4 pixels, so y 62 falls inside the border.
    QTest::newRow("log to, bottom border")
        << "label_comms_log_to" << QPoint(4, 62) << QColor(80, 80, 80);
    // Both list buttons are read at x -4, which lies in the label under them; input row 0 is
    // shaded 206 and history row 0 is shaded 149.
    QTest::newRow("first input row")
        << "es_st_Nmea1_InputLoggingSetup_btn" << QPoint(-4, 4) << QColor(206, 206, 206);
    QTest::newRow("first history row")
        << "es_st_LogToDevice_HistorySetup_btn" << QPoint(-4, 4) << QColor(149, 149, 149);
}

// A point left of a button reads the label under it.
void TstESLoggingSetupScreenForm::styleSheetsAsDrawn()
{
    QFETCH(QString, name);
    QFETCH(QPoint, point);
    QFETCH(QColor, color);

    BuiltForm built;
    auto *widget = built.child<QWidget>(name);
    QVERIFY(widget);
    QWidget *drawn = widget;
    if (point.x() < 0) {
        drawn = widget->parentWidget();
        // E.g. (-4, 4) on the input button at (165, 12) becomes (161, 16) in the group box.
        point += widget->pos();
    }
    // grab() renders the widget with its style sheet, so the pixel shows the drawn colour.
    QCOMPARE(drawn->grab().toImage().pixelColor(point), color);
}

void TstESLoggingSetupScreenForm::pictures()
{
    BuiltForm built;
    const Ui_ESLoggingSetupScreen &form = built.form;
    // Each outer page is made current before its picture is taken.
    form.stacked_es_logging_setup->setCurrentIndex(0);
    QVERIFY(
        !vgrtest::saveScreenshot(&built.root, QStringLiteral("esloggingsetupscreenform_navigation"))
             .isEmpty());
    form.stacked_es_logging_setup->setCurrentIndex(1);
    QVERIFY(
        !vgrtest::saveScreenshot(&built.root, QStringLiteral("esloggingsetupscreenform_history"))
             .isEmpty());
    form.stacked_es_logging_setup->setCurrentIndex(2);
    const char *const inner[] = { "input", "output", "error" };
    QPushButton *const toggles[] = { form.input_nav_btn, form.output_nav_btn, form.error_nav_btn };
    for (int index = 0; index < 3; ++index) {
        // The click sets the checked look of the toggle, and the inner page is switched directly
        // by setCurrentIndex.
        toggles[index]->click();
        form.comms_stacked_widget->setCurrentIndex(index);
        // A non-empty result from saveScreenshot is taken as success.
        QVERIFY(!vgrtest::saveScreenshot(&built.root,
            QStringLiteral("esloggingsetupscreenform_%1").arg(QLatin1String(inner[index])))
                     .isEmpty());
    }
}

VGR_TEST_MAIN(TstESLoggingSetupScreenForm)
#include "tst_esloggingsetupscreenform.moc"
