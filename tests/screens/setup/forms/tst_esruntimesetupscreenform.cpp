/*
 * Checks the runtime setup form on a plain root widget, one aspect per test. The aspects are each
 * named widget's class, parent, geometry, text and font size, and the label-and-button rows of
 * pages A, B and C. Then come the two button groups, the accessibility marker, the exact style
 * sheets, whether the page buttons get touches, and whether every setup button binds. Each test
 * builds its own BuiltForm, so no state passes between tests. rowsAB and rowsOf give the expected
 * row order used by rows_data and groups. picture() loads a colour ramp into the bar and saves one
 * screenshot per stack page.
 */
#include "screens/setup/forms/ui_esruntimesetupscreen.h"

#include "screens/colorbar.h"
#include "widgets/formstylesheets.h"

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
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

using BuiltForm = vgrtest::BuiltForm<Ui_ESRuntimeSetupScreen>;

// Label text and property of each row of pages A and B, from the top.
const QList<QPair<QString, QString>> rowsAB = {
    { "Show Page", "ShowPage" },
    { "Show Marks", "ShowMarks" },
    { "Mark Type\nTo Show", "MarkTypeToShow" },
    { "Digital Font \nSize", "DigitalFontSize" },
    { "Depth Value", "DepthValue" },
    { "Echogram Colour", "EchoColour" },
    { "Picture Speed", "PicSpeed" },
    { "Info Buttons", "Information" },
    { "Information 1", "Information1" },
    { "Information 2", "Information2" },
    { "Information 3", "Information3" },
    { "Information 4", "Information4" },
    { "Information 5", "Information5" },
    { "Bottom Bars", "BottomBars" },
    { "Bottom Bar 1", "BottomBar1" },
    { "Bottom Bar 2", "BottomBar2" },
    { "Bottom Bar 3", "BottomBar3" },
};

// Page C has the echogram split in fourth place.
QList<QPair<QString, QString>> rowsOf(char page)
{
    // Copies the shared list, so inserting page C's extra row leaves rowsAB unchanged for pages A
    // and B and for groups(), which reads rowsAB directly.
    QList<QPair<QString, QString>> rows = rowsAB;
    // Inserting at index 3 pushes every later row down by one on page C. For example, "Digital
    // Font Size" moves from row 3 to row 4, giving C 18 rows against 17.
    if (page == 'C')
        rows.insert(3, { "Echogram Split", "EchogramSplit" });
    return rows;
}

// Exact text expected on all three page buttons; it is compared whole, so any change of spacing or
// line breaks in the form's sheet fails markersAndStyleSheets.
const char *const pageButtonSheet = "QPushButton{\n"
                                    "border: 2px solid rgb(140, 140, 140);\n"
                                    "border-radius: 7px;\n"
                                    "}\n\n"
                                    "QPushButton:!checked{\n"
                                    "background-color: rgb(195, 195, 195);\n"
                                    "}\n"
                                    "QPushButton:WindowsHover{\n"
                                    "color:rgb(250,250,250);\n"
                                    "}\n"
                                    "/*selector=*=s*//*theme1:background-color*/";

// Exact text expected on es_rt_holder. It holds rules for both buttons and labels, so it also
// styles whatever buttons and labels sit inside the holder.
const char *const holderSheet = "QPushButton{\n"
                                "background-color:rgba(70, 70, 70, 150);\n"
                                "border-width: 1px;\n"
                                "border-style: solid;\n"
                                "border-radius: 4px;\n"
                                "text-align:bottom;\n"
                                "}\n\n"
                                "QPushButton:!pressed{\n"
                                "background-color: transparent;\n"
                                "border-color: rgb(68, 68, 68);\n"
                                "}\n\n"
                                "QLabel{\n"
                                "background-color: rgb(63, 63, 63);\n"
                                "border: 1px solid rgb(68, 68, 68);\n"
                                "}";

// Exact text expected on each of the three captions around the colour bar: Weak, Signal Strength
// and Strong.
const char *const captionSheet = "QLabel{\n"
                                 "color:rgb(150, 150, 150);\n"
                                 "background-color: transparent;\n"
                                 "}";

} // namespace

// The runtime setup form on a plain root: its widget tree, the rows of the
// three pages, groups, markers, style sheets and the reach of the page
// buttons.
class TstESRuntimeSetupScreenForm : public QObject
{
    Q_OBJECT

private slots:
    void widgets_data();
    void widgets();
    void rows_data();
    void rows();
    void finalState();
    void groups();
    void markersAndStyleSheets();
    void pageButtonsTakeTouches_data();
    void pageButtonsTakeTouches();
    void setupButtonsBind();
    void picture();
};

void TstESRuntimeSetupScreenForm::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");

    // Pages are placed by their stacked widget, so they pass this null rectangle as their expected
    // geometry instead of a fixed one.
    const QRect sizedByStack;
    // Adds one data row named after the widget. Rows without their own text or font size fall back
    // to the defaults, an empty string and -1.
    const auto row
        = [](const char *name, const char *className, const char *owner, const QRect &geometry,
              const QString &text = QString(), int pointSize = -1) {
              QTest::newRow(name) << name << className << owner << geometry << text << pointSize;
          };
    const char *const root = "ESRuntimeSetupScreen";
    row("page_a_btn", "QPushButton", root, QRect(20, 397, 110, 41), "Transducer 1", 13);
    row("stacked_es_rt_setup", "QStackedWidget", root, QRect(0, 0, 801, 447));
    row("page_b_btn", "QPushButton", root, QRect(132, 397, 110, 41), "Transducer 2", 13);
    row("es_rt_holder", "QWidget", root, QRect(0, 10, 501, 331));
    row("page_c_btn", "QPushButton", root, QRect(244, 397, 110, 41), "Both", 13);
    row("echogram_color_bar", "ColorBar", root, QRect(70, 365, 361, 20));
    row("label_weak", "QLabel", root, QRect(9, 362, 61, 24), "Weak", 12);
    row("label_strength", "QLabel", root, QRect(190, 340, 140, 24), "Signal Strength", 12);
    row("label_strong", "QLabel", root, QRect(440, 362, 70, 24), "Strong", 12);

    row("page_a", "QWidget", "stacked_es_rt_setup", sizedByStack);
    row("page_b", "QWidget", "stacked_es_rt_setup", sizedByStack);
    row("page", "QWidget", "stacked_es_rt_setup", sizedByStack);
    // All three pages repeat one nesting: a scroll area at x 510, holding a contents widget,
    // holding the group box. Only the names and the height differ. Page C's 1150 is 1086 plus 64,
    // the height of its one extra row.
    const struct
    {
        const char *page;
        const char *area;
        const char *contents;
        const char *group;
        int height;
    } lists[] = {
        { "page_a", "scrollArea_2", "scrollAreaWidgetContents_A", "grpBox_RuntimeScreenSetupA",
            1086 },
        { "page_b", "scrollArea_3", "scrollAreaWidgetContents_4", "grpBox_RuntimeScreenSetupB",
            1086 },
        { "page", "scrollArea_4", "scrollAreaWidgetContents_5", "grpBox_RuntimeScreenSetupC",
            1150 },
    };
    for (const auto &list : lists) {
        row(list.area, "QScrollArea", list.page, QRect(510, 0, 291, 447));
        row(list.contents, "QWidget", list.area, QRect(0, 0, 271, list.height));
        row(list.group, "QGroupBox", list.contents, QRect(0, 0, 291, list.height));
    }
}

void TstESRuntimeSetupScreenForm::widgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, owner);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pointSize);

    // A fresh form for each data row, so a change made while checking one widget cannot affect the
    // next.
    BuiltForm built;
    auto *widget = built.child<QWidget>(name);
    // An empty result means the widget matched on every column; any other text is printed as the
    // failure message.
    const QString mismatch
        = vgrtest::formWidgetMismatch(widget, className, owner, geometry, text, pointSize);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TstESRuntimeSetupScreenForm::rows_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");

    // Builds 17 + 17 + 18 = 52 rows named like "B 6". Both names come from the page letter. For
    // example, page B row 6 expects grpBox_RuntimeScreenSetupB and
    // ls_st_PicSpeed_RuntimeScreenSetupB_btn.
    for (char page : { 'A', 'B', 'C' }) {
        const QList<QPair<QString, QString>> rows = rowsOf(page);
        for (int row = 0; row < rows.size(); ++row) {
            QTest::addRow("%c %d", page, row)
                << QStringLiteral("grpBox_RuntimeScreenSetup%1").arg(page) << row
                << rows.at(row).first
                << QStringLiteral("ls_st_%1_RuntimeScreenSetup%2_btn")
                       .arg(rows.at(row).second)
                       .arg(page);
        }
    }
}

void TstESRuntimeSetupScreenForm::rows()
{
    QFETCH(QString, group);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, button);

    BuiltForm built;
    auto *box = built.child<QGroupBox>(group);
    QVERIFY(box);
    // Labels are picked by their position among the group's labels, so this relies on them having
    // been created from the top row down.
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    QVERIFY(row < labels.size());
    QLabel *label = labels.at(row);
    auto *rowButton = box->findChild<QPushButton *>(button);
    QVERIFY(rowButton);
    QCOMPARE(rowButton->parentWidget(), box);

    QCOMPARE(label->text(), text);
    // Rows are 64 pixels tall with no gap, so row 3 spans y 192 to 255 across the full 291 width.
    QCOMPARE(label->geometry(), QRect(0, 64 * row, 291, 64));
    QCOMPARE(label->font().pointSize(), 14);
    QCOMPARE(label->indent(), 10);
    // Even rows are 149 grey and odd rows 206. Page C's inserted row therefore flips the shade of
    // each row below it compared with A and B: Digital Font Size is 206 on A but 149 on C.
    const int shade = row % 2 == 0 ? 149 : 206;
    QCOMPARE(label->styleSheet(), QStringLiteral("background-color:rgb(%1, %1, %1);").arg(shade));

    // The button sits 10 pixels into its row at x 156 and is 40 tall. For row 3 it spans y 202 to
    // 241, leaving 14 pixels of label below it.
    QCOMPARE(rowButton->geometry(), QRect(156, 64 * row + 10, 112, 40));
    QCOMPARE(rowButton->font().pointSize(), 11);
    QVERIFY(rowButton->styleSheet().isEmpty());
    QVERIFY(!rowButton->text().isEmpty());
    QVERIFY(!rowButton->isCheckable());
    // The button lies above its label.
    QCOMPARE(box->childAt(rowButton->geometry().center()), rowButton);
    // A point at x 20, well left of the button's x 156 and at the row's middle height, must hit
    // the label itself, so nothing else covers the row's text.
    QCOMPARE(box->childAt(QPoint(20, label->geometry().center().y())), label);
}

void TstESRuntimeSetupScreenForm::finalState()
{
    BuiltForm built;
    const Ui_ESRuntimeSetupScreen &form = built.form;
    QCOMPARE(built.root.objectName(), QStringLiteral("ESRuntimeSetupScreen"));
    QCOMPARE(built.root.size(), QSize(800, 447));

    const QList<QWidget *> pages = { form.page_a, form.page_b, form.page };
    QCOMPARE(form.stacked_es_rt_setup->count(), 3);
    for (int index = 0; index < pages.size(); ++index)
        QCOMPARE(form.stacked_es_rt_setup->widget(index), pages.at(index));
    // Page A shows first, matching page_a_btn being the only checked page button further down.
    QCOMPARE(form.stacked_es_rt_setup->currentIndex(), 0);
    QCOMPARE(form.page_a->minimumSize(), QSize(800, 440));
    QCOMPARE(form.page_b->minimumSize(), QSize(800, 440));
    QCOMPARE(form.page->minimumSize(), QSize(0, 0));

    // 17 labels on A and B and 18 on C, the same counts rowsOf produces and setupButtonsBind adds
    // up.
    QCOMPARE(vgrtest::labelTexts(form.grpBox_RuntimeScreenSetupA).size(), 17);
    QCOMPARE(vgrtest::labelTexts(form.grpBox_RuntimeScreenSetupB).size(), 17);
    QCOMPARE(vgrtest::labelTexts(form.grpBox_RuntimeScreenSetupC).size(), 18);

    for (QScrollArea *area : { form.scrollArea_2, form.scrollArea_3, form.scrollArea_4 }) {
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(!area->widgetResizable());
        // Each list starts scrolled to the top, so the first row is the one visible on entry.
        QCOMPARE(area->verticalScrollBar()->value(), 0);
    }
    for (QGroupBox *box : { form.grpBox_RuntimeScreenSetupA, form.grpBox_RuntimeScreenSetupB,
             form.grpBox_RuntimeScreenSetupC })
        QVERIFY(box->title().isEmpty());

    // The left part of each page is empty: the preview, the bar and the page
    // buttons show there.
    for (QWidget *page : pages) {
        // Only direct children of each page are checked, so the scroll area itself must start at x
        // 510 or further right; widgets inside it are not constrained by this loop.
        for (const QWidget *widget :
            page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(widget->x() >= 510, qPrintable(widget->objectName()));
    }
    QVERIFY(form.page_a_btn->isChecked());
    QVERIFY(!form.page_b_btn->isChecked());
    QVERIFY(!form.page_c_btn->isChecked());
    // The bar starts with no colours; picture() loads its own ramp before taking screenshots.
    QVERIFY(form.echogram_color_bar->colorsVector().isEmpty());
    QCOMPARE(form.echogram_color_bar->minimumSize(), QSize(0, 0));
}

void TstESRuntimeSetupScreenForm::groups()
{
    BuiltForm built;
    const Ui_ESRuntimeSetupScreen &form = built.form;

    QButtonGroup *pages = form.es_rt_st_btn_group;
    QCOMPARE(pages->objectName(), QStringLiteral("es_rt_st_btn_group"));
    QCOMPARE(pages->parent(), &built.root);
    // Exclusive, so checking one page button unchecks the other two.
    QVERIFY(pages->exclusive());
    QCOMPARE(vgrtest::objectNames(pages->buttons()),
        QStringList({ "page_a_btn", "page_b_btn", "page_c_btn" }));
    for (QAbstractButton *button : pages->buttons())
        QVERIFY(button->isCheckable());
    // Pressed in turn: one stays checked.
    for (QPushButton *pressed : { form.page_c_btn, form.page_b_btn, form.page_b_btn }) {
        // The sequence clicks page_b_btn twice. The second click must leave it checked, because an
        // exclusive group does not let a click clear the checked button.
        pressed->click();
        for (QAbstractButton *button : pages->buttons())
            QCOMPARE(button->isChecked(), button == pressed);
    }

    // Every row of pages A and B but four.
    QButtonGroup *enums = form.es_runtime_setup_enum_btn_group;
    QCOMPARE(enums->objectName(), QStringLiteral("es_runtime_setup_enum_btn_group"));
    QCOMPARE(enums->parent(), &built.root);
    QStringList expected;
    for (char page : { 'A', 'B' }) {
        for (const auto &row : rowsAB) {
            // These four rows are left out of the enum group on both pages. That leaves 13 per
            // page, 26 for A and B together, while page C's buttons are not expected in the group
            // at all.
            if (QStringList({ "ShowPage", "ShowMarks", "EchoColour", "PicSpeed" })
                    .contains(row.second))
                continue;
            expected.append(
                QStringLiteral("ls_st_%1_RuntimeScreenSetup%2_btn").arg(row.second).arg(page));
        }
    }
    QCOMPARE(expected.size(), 26);
    // Both lists are sorted so only membership is compared, not the order in which the group holds
    // its buttons.
    QStringList actual = vgrtest::objectNames(enums->buttons());
    actual.sort();
    expected.sort();
    QCOMPARE(actual, expected);
}

void TstESRuntimeSetupScreenForm::markersAndStyleSheets()
{
    BuiltForm built;
    const Ui_ESRuntimeSetupScreen &form = built.form;
    // The marker by which the runtime screens and the screen layout know the
    // preview; nothing else carries it.
    QStringList marked;
    // Searches every descendant of the root, so a marker on any widget other than the two expected
    // ones makes the comparison fail.
    for (const QWidget *widget : built.root.findChildren<QWidget *>()) {
        if (widget->accessibleDescription() == QLatin1String("Runtime Setup Screen"))
            marked.append(widget->objectName());
    }
    marked.sort();
    QCOMPARE(marked, QStringList({ "echogram_color_bar", "es_rt_holder" }));

    for (QPushButton *button : { form.page_a_btn, form.page_b_btn, form.page_c_btn })
        QCOMPARE(button->styleSheet(), QLatin1String(pageButtonSheet));
    QCOMPARE(form.es_rt_holder->styleSheet(), QLatin1String(holderSheet));
    for (QLabel *label : { form.label_weak, form.label_strength, form.label_strong })
        QCOMPARE(label->styleSheet(), QLatin1String(captionSheet));
    // The rows take the light look of the other row pages; the preview's
    // buttons, outside the stack, do not.
    QCOMPARE(form.stacked_es_rt_setup->styleSheet(), FormStyleSheets::rowButtons());
    QVERIFY(built.root.styleSheet().isEmpty());
}

void TstESRuntimeSetupScreenForm::pageButtonsTakeTouches_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Transducer 1") << "page_a_btn";
    QTest::newRow("Transducer 2") << "page_b_btn";
    QTest::newRow("Both") << "page_c_btn";
}

// The pages of the stack cover the whole screen; no page button may lie
// beneath them, where a touch would reach the page instead.
void TstESRuntimeSetupScreenForm::pageButtonsTakeTouches()
{
    QFETCH(QString, name);
    BuiltForm built;
    // The touch is delivered through a real window, so the root is shown and the test waits for it
    // to be exposed before touching.
    built.root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&built.root));
    auto *button = built.child<QPushButton>(name);
    QVERIFY(button);
    // childAt returns the topmost child at the point, so this fails if any stack page is drawn
    // above the button's centre.
    QCOMPARE(built.root.childAt(button->geometry().center()), button);
    // Checking page_c_btn unchecks A and B through the exclusive group; unchecking it leaves C
    // unchecked. Either way the touched button starts unchecked, so the final isChecked proves the
    // touch toggled it.
    built.form.page_c_btn->setChecked(name != QLatin1String("page_c_btn"));
    QSignalSpy clicks(button, &QPushButton::clicked);
    vgrtest::touchClick(button);
    // Exactly one clicked signal shows the touch was neither lost nor delivered twice.
    QCOMPARE(clicks.count(), 1);
    QVERIFY(button->isChecked());
}

void TstESRuntimeSetupScreenForm::setupButtonsBind()
{
    BuiltForm built;
    // 52 setup buttons, one for each row across the three pages.
    QCOMPARE(vgrtest::setupButtonNames(&built.root).size(), 17 + 17 + 18);
    // Any setup buttons the helper reports as unbound are printed one per line in the failure
    // message.
    const QStringList unbound = vgrtest::unboundSetupButtons(&built.root);
    QVERIFY2(unbound.isEmpty(), qPrintable(unbound.join('\n')));
}

void TstESRuntimeSetupScreenForm::picture()
{
    BuiltForm built;
    QVector<QRgb> ramp;
    // 256 entries running from rgb(0, 255, 60) to rgb(255, 0, 60), so the bar shows a visible
    // gradient in every shot.
    for (int index = 0; index < 256; ++index)
        ramp.append(qRgb(index, 255 - index, 60));
    built.form.echogram_color_bar->setColorsVector(ramp);
    for (int page = 0; page < 3; ++page) {
        built.form.stacked_es_rt_setup->setCurrentIndex(page);
        // One shot per page, with suffix a, b or c computed as 'a' + page; an empty result fails
        // the test.
        QVERIFY(!vgrtest::saveScreenshot(
            &built.root, QStringLiteral("esruntimesetupscreenform_%1").arg(QChar('a' + page)))
                     .isEmpty());
    }
}

VGR_TEST_MAIN(TstESRuntimeSetupScreenForm)
#include "tst_esruntimesetupscreenform.moc"
