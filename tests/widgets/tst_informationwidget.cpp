/*
 * Tests InformationWidget, a three-column table of name, spacer and value cells, and
 * InformationTableModel, which sets pairs of property infos side by side in four columns. Values
 * are written through the runtime singleton, and the checks read cell texts, brushes and pixels
 * grabbed from the widget on screen. init runs before each test and resets the theme to Green and
 * the supply to a valid 24.0 V, so a test that changes either leaves nothing behind for the next.
 * Property infos come from the shared registry singleton, so one info is the same object in every
 * test.
 */
#include "widgets/informationtablemodel.h"
#include "widgets/informationwidget.h"
#include "widgets/tableitemwrapper.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esruntime.h"
#include "presentation/propertyinfo/runtimepropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "widgets/customcolordefinitions.h"
#include "widgets/themecolorsingleton.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>

#include "demopresentedobjects.h"
#include "metadatachecks.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

namespace {

// Every runtime value write in these tests goes through the runtime held by the data singleton.
ESRuntime *runtime()
{
    return ESDataClass::instance()->getRuntime();
}

// Looks up a runtime info by name in the registry singleton. The Latin-1 conversion covers the
// plain ASCII names used here.
PropertyInfo *runtimeInfo(const char *name)
{
    return ESDataInfoClass::instance()->getRuntimePropertyInfo(QString::fromLatin1(name));
}

// The supply voltage of the display, valid, at that value.
void setSupply(double volts)
{
    // Sets validity on each call, whatever an earlier test left, before the value is written.
    runtime()->setPropertyValid(QStringLiteral("Cu24V"), true);
    runtime()->setCu24V(volts);
}

// Lists one column's texts from top to bottom. A row with no item in that column gives an empty
// string, so the list length always equals rowCount.
QStringList columnTexts(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// The colour of the cell's own background, a few pixels inside its left
// edge and above its bottom, clear of the text.
QColor cellBackground(InformationWidget *widget, int row, int column)
{
    QTableWidget *table = widget->tableWidget();
    // visualItemRect is in viewport coordinates.
    const QRect cell = table->visualItemRect(table->item(row, column));
    // Moves two pixels right of the bottom-left corner and one up, so the point stays inside the
    // cell and clear of the text.
    const QPoint inTable = cell.bottomLeft() + QPoint(2, -1);
    // The grab below images the whole widget, so the viewport point is mapped into the widget's
    // coordinates first.
    const QPoint point = table->viewport()->mapTo(widget, inTable);
    // Grabs afresh on each call, so the colour reflects the widget as it is painted now.
    return widget->grab().toImage().pixelColor(point);
}

// Compares only red, green and blue and ignores alpha. The default tolerance of 2 absorbs integer
// rounding in blends, such as (180 * 128 + c * 127) / 255.
bool near(const QColor &a, const QColor &b, int tolerance = 2)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Pixels of the picture within a small distance of the colour.
int pixelsNear(const QImage &image, const QColor &color)
{
    // Uses a tolerance of 12, wider than near's default, so antialiased glyph pixels close to the
    // colour still count.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += near(image.pixelColor(x, y), color, 12) ? 1 : 0;
    return count;
}

} // namespace

// The property table over the real registry's runtime values and small
// settings objects of the test, shown offscreen.
class TstInformationWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void tableSettings();
    void samePropertyNameShownOnce();
    void hiddenWidgetCatchesUpOnShow();
    void valueOutsideLimitsIsHighlighted();
    void themeChangeRecoloursEveryCell();
    void scaling_data();
    void scaling();
    void scalingWithoutBaseSizeIsSkipped();
    void removingLines();
    void wrappersGoWithTheirTable();
    void copiedWrapper();
    void modelLaysOutPairs();
    void modelNotifiesValueCells();
    void filledTablePicture();
};

// The registry is built before any value is written, as at start-up: its
// runtime infos learn a value when it is written, so they then follow the
// supply that init sets.
void TstInformationWidget::initTestCase()
{
    // Called only to build the registry.
    ESDataInfoClass::instance();
}

void TstInformationWidget::init()
{
    // Needed because themeChangeRecoloursEveryCell leaves the theme on Pale_Green.
    ThemeColorSingleton::instance()->setColorTheme(Green);
    // Each test starts with "24.0 V" shown and no limit highlight.
    setSupply(24.0);
}

// Column 1 is the fixed-width spacer between the left-aligned name in column 0 and the value in
// column 2.
void TstInformationWidget::tableSettings()
{
    InformationWidget widget;
    QTableWidget *table = widget.tableWidget();
    QCOMPARE(table->columnCount(), 3);
    QHeaderView *columns = table->horizontalHeader();
    QCOMPARE(columns->sectionResizeMode(0), QHeaderView::ResizeToContents);
    QCOMPARE(columns->sectionResizeMode(1), QHeaderView::Fixed);
    QCOMPARE(columns->sectionResizeMode(2), QHeaderView::ResizeToContents);
    QCOMPARE(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(columns->isHidden());
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(table->focusPolicy(), Qt::NoFocus);
    QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!table->showGrid());
    QVERIFY(!table->isSortingEnabled());
    QCOMPARE(table->styleSheet(),
        QString("QTableWidget{ background-color:transparent; border:transparent;}"));
    QCOMPARE(table->accessibleDescription(), QString("ExcludeFromCL"));
    // Checks that the widget holds exactly one label and that it is hidden while the table is
    // shown.
    QCOMPARE(widget.findChildren<QLabel *>().size(), 1);
    QVERIFY(widget.findChild<QLabel *>()->isHidden());
    QVERIFY(!table->isHidden());

    widget.addPropertyInfo(runtimeInfo("Cu24V"));
    for (int column : { 0, 2 })
        QCOMPARE(
            table->item(0, column)->textAlignment() & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
    // The spacer column gets no item, even once a line exists.
    QVERIFY(!table->item(0, 1));
}

// Two settings objects with a property of the same name: the first one's
// line is kept and follows its own object only.
void TstInformationWidget::samePropertyNameShownOnce()
{
    DemoPresentedSetup first(nullptr, QStringLiteral("FirstSetup"));
    DemoPresentedSetup second(nullptr, QStringLiteral("SecondSetup"));
    ValuePropertyInfo firstInfo(vgrtest::metadata(&first, "Depth"), &first);
    ValuePropertyInfo secondInfo(vgrtest::metadata(&second, "Depth"), &second);
    first.setDepth(12.0);
    second.setDepth(30.0);
    // The texts must differ, or the comparisons below could not tell which object the line
    // follows.
    QVERIFY(firstInfo.text() != secondInfo.text());

    InformationWidget widget;
    widget.show();
    widget.addPropertyInfo(&firstInfo);
    // The second info has the same property name, so it adds no line: the row count stays 1.
    widget.addPropertyInfo(&secondInfo);
    QTableWidget *table = widget.tableWidget();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(columnTexts(table, 0), QStringList { firstInfo.displayedName() });
    QCOMPARE(columnTexts(table, 2), QStringList { firstInfo.text() });

    // A change on the second object does not reach the kept line.
    second.setDepth(40.0);
    QCOMPARE(columnTexts(table, 2), QStringList { firstInfo.text() });
    const QString before = firstInfo.text();
    // A change on the first object does reach it.
    first.setDepth(15.0);
    QVERIFY(firstInfo.text() != before);
    QCOMPARE(columnTexts(table, 2), QStringList { firstInfo.text() });
}

void TstInformationWidget::hiddenWidgetCatchesUpOnShow()
{
    PropertyInfo *supply = runtimeInfo("Cu24V");
    InformationWidget widget;
    widget.addPropertyInfo(supply);
    QTableWidget *table = widget.tableWidget();
    // The value is written when the line is added, even though the widget has never been shown.
    QCOMPARE(columnTexts(table, 2), QStringList { "24.0 V" });

    setSupply(25.5);
    // While the widget is hidden, a new value does not reach the cell.
    QCOMPARE(columnTexts(table, 2), QStringList { "24.0 V" });
    widget.show();
    // Showing the widget brings the cell up to the current value. Later writes then arrive at
    // once.
    QCOMPARE(columnTexts(table, 2), QStringList { "25.5 V" });
    setSupply(26.0);
    QCOMPARE(columnTexts(table, 2), QStringList { "26.0 V" });

    // Hiding again stops the updates until the next show.
    widget.hide();
    setSupply(27.0);
    QCOMPARE(columnTexts(table, 2), QStringList { "26.0 V" });
    widget.show();
    QCOMPARE(columnTexts(table, 2), QStringList { "27.0 V" });

    // Shown again after a hide: still one connection, so the value cell
    // is written once per change.
    int writes = 0;
    // The lambda adds 1 for each change on the value cell of row 0 and 0 for any other cell. It
    // takes only the first argument of dataChanged.
    connect(table->model(), &QAbstractItemModel::dataChanged, this,
        [&](const QModelIndex &index) { writes += index.row() == 0 && index.column() == 2; });
    setSupply(26.5);
    // A second connection made by the second show would make this 2.
    QCOMPARE(writes, 1);
}

void TstInformationWidget::valueOutsideLimitsIsHighlighted()
{
    InformationWidget widget;
    // A base size equal to the size gives scale factor 1, which is the "the form" row of
    // scaling_data.
    widget.setBaseSize(481, 371);
    widget.resize(481, 371);
    widget.addPropertyInfo(runtimeInfo("Cu24V"));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTableWidgetItem *value = widget.tableWidget()->item(0, 2);
    // The plain background is read before any highlight, with the supply at 24.0 V.
    const QColor plain = cellBackground(&widget, 0, 2);
    QCOMPARE(value->background().style(), Qt::NoBrush);

    // At 20.5 V the supply is outside its limits. At 24.0 V it was inside them.
    setSupply(20.5);
    QCOMPARE(value->background().style(), Qt::SolidPattern);
    QCOMPARE(value->background().color(), QColor(180, 180, 85, 128));
    const QColor limit(180, 180, 85);
    // Expected screen colour: the limit colour at alpha 128 blended over the plain background.
    // Over a black background, red is 180 * 128 / 255 = 90.35, truncated to 90.
    const QColor blended((limit.red() * 128 + plain.red() * 127) / 255,
        (limit.green() * 128 + plain.green() * 127) / 255,
        (limit.blue() * 128 + plain.blue() * 127) / 255);
    QVERIFY2(near(cellBackground(&widget, 0, 2), blended),
        qPrintable(cellBackground(&widget, 0, 2).name()));
    // The name cell keeps the plain background.
    QVERIFY(near(cellBackground(&widget, 0, 0), plain));

    // Returning inside the limits drops the brush back to NoBrush.
    setSupply(24.0);
    QCOMPARE(value->background().style(), Qt::NoBrush);
    QVERIFY(near(cellBackground(&widget, 0, 2), plain));
}

void TstInformationWidget::themeChangeRecoloursEveryCell()
{
    // Two widgets show that a theme change reaches every widget and every row, not only one.
    InformationWidget first;
    InformationWidget second;
    first.addPropertyInfo(runtimeInfo("Cu24V"));
    first.addPropertyInfo(runtimeInfo("Cu5V"));
    second.addPropertyInfo(runtimeInfo("Cu3V3"));
    first.setBaseSize(481, 371);
    first.resize(481, 371);

    ThemeColorSingleton::instance()->setColorTheme(Bright_Yellow);
    const QColor yellow = CustomColorDefinitions::getColor(Bright_Yellow);
    for (InformationWidget *widget : { &first, &second }) {
        QTableWidget *table = widget->tableWidget();
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column : { 0, 2 })
                QCOMPARE(table->item(row, column)->foreground().color(), yellow);
    }
    const QImage yellowText = first.grab().toImage();
    // More than 20 pixels must lie near the theme colour, so some glyph pixels were repainted, not
    // just the item brushes.
    QVERIFY(pixelsNear(yellowText, yellow) > 20);

    ThemeColorSingleton::instance()->setColorTheme(Pale_Green);
    const QImage greenText = first.grab().toImage();
    // After the switch no pixel may lie near yellow, so no cell kept the old colour.
    QCOMPARE(pixelsNear(greenText, yellow), 0);
    QVERIFY(pixelsNear(greenText, CustomColorDefinitions::getColor(Pale_Green)) > 20);
}

// Font pixel size and row height scale with height against a base of 371; spacer width scales with
// width against a base of 481. At base size the values are 19, 24 and 28.
void TstInformationWidget::scaling_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<int>("spacerWidth");
    QTest::addColumn<int>("rowHeight");
    // Row height follows the height as the font does: in the last row, 500 * 28 / 371 = 37.7,
    // truncated to 37.
    QTest::newRow("twice the form") << QSize(962, 742) << 38 << 48 << 56;
    QTest::newRow("the form") << QSize(481, 371) << 19 << 24 << 28;
    // 600 * 24 / 481 = 29.9 and 500 * 19 / 371 = 25.6: truncated.
    QTest::newRow("truncated") << QSize(600, 500) << 25 << 29 << 37;
}

void TstInformationWidget::scaling()
{
    QFETCH(QSize, size);
    InformationWidget widget;
    widget.setBaseSize(481, 371);
    widget.addPropertyInfo(runtimeInfo("Cu24V"));
    widget.addPropertyInfo(runtimeInfo("Cu5V"));
    // The size is set before show. The table is then fixed to exactly that size, with minimum and
    // maximum equal.
    widget.resize(size);
    widget.show();
    QTableWidget *table = widget.tableWidget();
    QCOMPARE(table->size(), size);
    QCOMPARE(table->minimumSize(), size);
    QCOMPARE(table->maximumSize(), size);
    QTEST(table->font().pixelSize(), "fontPixels");
    QCOMPARE(table->font().family(), QString("Courier New"));
    QTEST(table->horizontalHeader()->defaultSectionSize(), "spacerWidth");
    QTEST(table->columnWidth(1), "spacerWidth");
    QTEST(table->verticalHeader()->defaultSectionSize(), "rowHeight");
    // Row 1 is an existing line, so scaling must reach rows already in the table, not only the
    // default section size.
    QTEST(table->rowHeight(1), "rowHeight");
}

void TstInformationWidget::scalingWithoutBaseSizeIsSkipped()
{
    InformationWidget widget;
    const QFont font = widget.tableWidget()->font();
    const QSize tableSize = widget.tableWidget()->size();
    // A zero base height means no scaling is applied: the table's size and font stay as they were
    // before the resize.
    widget.setBaseSize(481, 0);
    widget.resize(962, 742);
    widget.show();
    QCOMPARE(widget.tableWidget()->size(), tableSize);
    QCOMPARE(widget.tableWidget()->font(), font);
}

void TstInformationWidget::removingLines()
{
    InformationWidget widget;
    widget.show();
    for (const char *name : { "Cu24V", "Cu5V", "Cu3V3", "Jb24V" })
        widget.addPropertyInfo(runtimeInfo(name));
    QTableWidget *table = widget.tableWidget();
    const QStringList names = columnTexts(table, 0);
    QCOMPARE(names.size(), 4);

    // Removal by property name takes out one line and keeps the order of the others.
    widget.removePropertyInfo(QStringLiteral("Cu5V"));
    QCOMPARE(columnTexts(table, 0), (QStringList { names[0], names[2], names[3] }));
    QVERIFY(!widget.containsPropertyInfo("Cu5V"));
    QVERIFY(widget.containsPropertyInfo("Cu3V3"));

    // Removing a name that is not shown, or an info already removed, changes nothing.
    widget.removePropertyInfo(QStringLiteral("NotShown"));
    widget.removePropertyInfo(runtimeInfo("Cu5V"));
    QCOMPARE(table->rowCount(), 3);

    widget.removePropertyInfo(runtimeInfo("Cu24V"));
    QCOMPARE(columnTexts(table, 0), (QStringList { names[2], names[3] }));
    // Every cell of a removed line went with its wrapper.
    QCOMPARE(widget.findChildren<TableItemWrapper *>().size(), 4);

    // clear removes every line and every wrapper.
    widget.clear();
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(widget.findChildren<TableItemWrapper *>().isEmpty());
    QVERIFY(!widget.containsPropertyInfo("Cu3V3"));

    // A removed line can come back, at the end.
    widget.addPropertyInfo(runtimeInfo("Cu5V"));
    // The table is empty after clear, so the re-added line is the only row.
    QCOMPARE(columnTexts(table, 0), QStringList { names[1] });
}

void TstInformationWidget::wrappersGoWithTheirTable()
{
    // Allocated on the heap so the test can delete it and then check the QPointers.
    auto *widget = new InformationWidget;
    widget->show();
    widget->addPropertyInfo(runtimeInfo("Cu24V"));
    widget->addPropertyInfo(runtimeInfo("Cu5V"));
    QList<QPointer<TableItemWrapper>> wrappers;
    for (TableItemWrapper *wrapper : widget->findChildren<TableItemWrapper *>())
        wrappers.append(wrapper);
    // Two lines with two wrappers each.
    QCOMPARE(wrappers.size(), 4);
    delete widget;
    // Every wrapper is destroyed along with the widget. The supply write that follows must then
    // reach no deleted object.
    for (const QPointer<TableItemWrapper> &wrapper : wrappers)
        QVERIFY(wrapper.isNull());
    // Nothing is left listening to the value.
    setSupply(20.0);

    // A wrapper deleted on its own takes its item out of the table.
    QTableWidget table(1, 1);
    // The wrapper has no parent. The table holds its item after setItem.
    auto *wrapper = new TableItemWrapper(QStringLiteral("cell"), nullptr);
    table.setItem(0, 0, wrapper->item());
    delete wrapper;
    QVERIFY(!table.item(0, 0));
}

void TstInformationWidget::copiedWrapper()
{
    QObject owner;
    TableItemWrapper original(QStringLiteral("24.0 V"), &owner);
    // The original's limit colour has alpha 128.
    QCOMPARE(original.limitColor(), QColor(180, 180, 85, 128));
    // The copy keeps the original's parent and text but gets its own item, and its limit colour
    // has alpha 150.
    const TableItemWrapper copy(original);
    QCOMPARE(copy.parent(), &owner);
    QVERIFY(copy.item() != original.item());
    QCOMPARE(copy.item()->text(), QString("24.0 V"));
    QCOMPARE(copy.limitColor(), QColor(180, 180, 85, 150));
    // The copy's foreground takes the current theme colour.
    QCOMPARE(copy.item()->foreground().color(), ThemeColorSingleton::instance()->color());

    // const_cast is needed because the copy is declared const. Reporting the value outside the
    // limits sets the limit colour as the item's background.
    const_cast<TableItemWrapper &>(copy).valueIsInsideLimitsChanged(false);
    QCOMPARE(copy.item()->background().color(), QColor(180, 180, 85, 150));
    // setBackgroundColor sets a solid brush of the given colour.
    original.setBackgroundColor(Qt::blue);
    QCOMPARE(original.item()->background(), QBrush(Qt::blue, Qt::SolidPattern));
}

void TstInformationWidget::modelLaysOutPairs()
{
    // Each row pairs a left and a right info. The four columns are name, value, name, value. Names
    // come from the string list even where the info is null.
    PropertyInfo *supply = runtimeInfo("Cu24V");
    PropertyInfo *logic = runtimeInfo("Cu5V");
    // Cu5V is made valid with a value before the model is built, so column 3 of row 1 has a text
    // to compare.
    runtime()->setPropertyValid("Cu5V", true);
    runtime()->setCu5V(5.0);
    InformationTableModel model(
        { { supply, nullptr }, { nullptr, logic } }, { { "24 V", "spare" }, { "spare", "5 V" } });
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.data(model.index(0, 0)), QVariant("24 V"));
    QCOMPARE(model.data(model.index(0, 1)), QVariant("24.0 V"));
    QCOMPARE(model.data(model.index(0, 2)), QVariant("spare"));
    // A null info leaves its value cell with an invalid QVariant.
    QVERIFY(!model.data(model.index(0, 3)).isValid());
    QCOMPARE(model.data(model.index(1, 3)), QVariant(logic->text()));
    QVERIFY(!model.data(model.index(0, 1), Qt::ToolTipRole).isValid());

    const QBrush black(Qt::black, Qt::SolidPattern);
    // Inside the limits the foreground is black, and it is black too for a cell with no info.
    QCOMPARE(model.data(model.index(0, 1), Qt::ForegroundRole).value<QBrush>(), black);
    QCOMPARE(model.data(model.index(0, 3), Qt::ForegroundRole).value<QBrush>(), black);
    // Outside the limits the value cell's foreground turns to (140, 60, 0).
    setSupply(20.5);
    QCOMPARE(model.data(model.index(0, 1), Qt::ForegroundRole).value<QBrush>(),
        QBrush(QColor(140, 60, 0), Qt::SolidPattern));
    // A name cell is never marked.
    QCOMPARE(model.data(model.index(0, 0), Qt::ForegroundRole).value<QBrush>(), black);

    // Empty lists give zero rows and zero columns.
    InformationTableModel empty({}, {});
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.columnCount(), 0);
}

void TstInformationWidget::modelNotifiesValueCells()
{
    // One row with only a right info, so its value sits in column 3.
    InformationTableModel model({ { nullptr, runtimeInfo("Cu24V") } }, { { "", "24 V" } });
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    setSupply(20.5);
    // Every notification must cover the single cell (0, 3). Taken together they must name exactly
    // the display and foreground roles.
    QVERIFY(changes.size() >= 2);
    QSet<int> roles;
    for (const QList<QVariant> &change : qAsConst(changes)) {
        const QModelIndex cell = change.at(0).toModelIndex();
        // The top-left index equals the bottom-right one, so each notification covers a single
        // cell.
        QCOMPARE(change.at(1).toModelIndex(), cell);
        QCOMPARE(cell.row(), 0);
        QCOMPARE(cell.column(), 3);
        for (int role : change.at(2).value<QVector<int>>())
            roles.insert(role);
    }
    QCOMPARE(roles, (QSet<int> { Qt::DisplayRole, Qt::ForegroundRole }));
}

void TstInformationWidget::filledTablePicture()
{
    QWidget page;
    page.resize(481, 200);
    // The table's style sheet makes its background transparent, so a dark page behind it gives the
    // picture a backdrop.
    page.setStyleSheet(QStringLiteral("background-color:rgb(30, 30, 30);"));
    auto *widget = new InformationWidget(&page);
    widget->setBaseSize(481, 371);
    for (const char *name : { "Cu24V", "Cu5V", "Cu3V3", "Jb24V", "Jb5V" }) {
        runtime()->setPropertyValid(name, true);
        widget->addPropertyInfo(runtimeInfo(name));
    }
    runtime()->setCu5V(5.02);
    runtime()->setCu3V3(3.31);
    runtime()->setJb24V(24.1);
    runtime()->setJb5V(4.98);
    // Scaled by height against the base of 371: the font is 200 * 19 / 371 = 10.2, truncated to 10
    // pixels.
    widget->resize(481, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Brings the first line outside its limits, so the picture shows the highlight.
    setSupply(20.5);
    // An empty result from the save fails the test.
    QVERIFY(!vgrtest::saveScreenshot(&page, "informationwidget_table").isEmpty());
}

VGR_TEST_MAIN(TstInformationWidget)
#include "tst_informationwidget.moc"
