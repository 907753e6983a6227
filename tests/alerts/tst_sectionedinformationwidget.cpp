/*
 * Checks how SectionedInformationWidget stacks titled tables from the top down and styles them.
 * Each addSection puts a 20 px title at the running top, a table 25 px below that title's top at
 * 28 px per row, and moves nextSectionTop 5 px past the table. Each section takes the widget's
 * width at the moment it is added. clearSections deletes the labels and tables, leaves the models
 * alone and resets the running top to 0. Sections are found as direct QLabel and QTableView
 * children of the widget.
 */
#include "alerts/sectionedinformationwidget.h"

#include "vgrtestmain.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace {
// Two columns of text, one row per item. With a parent the model dies with the widget; with
// nullptr the caller must delete it.
QStandardItemModel *makeModel(int rows, QObject *parent)
{
    auto *model = new QStandardItemModel(rows, 2, parent);
    for (int row = 0; row < rows; ++row) {
        model->setItem(row, 0, new QStandardItem(QStringLiteral("Item %1").arg(row + 1)));
        model->setItem(row, 1, new QStandardItem(QStringLiteral("Value %1").arg((row + 1) * 10)));
    }
    return model;
}

// The sections in order: title labels and tables alternate as children.
QList<QLabel *> titles(const SectionedInformationWidget &widget)
{
    return widget.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

QList<QTableView *> tables(const SectionedInformationWidget &widget)
{
    return widget.findChildren<QTableView *>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

class TstSectionedInformationWidget : public QObject
{
    Q_OBJECT

private slots:
    void sectionsStackFromTheTop_data();
    void sectionsStackFromTheTop();
    void titleAndTableStyle();
    void sectionKeepsTheWidthOfItsTime();
    void clearSectionsDeletesViewsNotModels();
    void rendersThreeSections();
};

void TstSectionedInformationWidget::sectionsStackFromTheTop_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("tableHeight");
    QTest::addColumn<int>("nextTitleBelowTable");

    // Table height is rows × 28, so 3 rows give 84. The next title starts 84 + 5 = 89 px below the
    // table's top; with 0 rows the table is 0 high and the gap is just the 5 px.
    QTest::newRow("3 rows") << 3 << 84 << 89;
    QTest::newRow("0 rows") << 0 << 0 << 5;
    QTest::newRow("1 row") << 1 << 28 << 33;
}

void TstSectionedInformationWidget::sectionsStackFromTheTop()
{
    QFETCH(int, rows);
    QFETCH(int, tableHeight);
    QFETCH(int, nextTitleBelowTable);

    SectionedInformationWidget widget;
    widget.resize(300, 400);
    // A widget with no sections starts placing at y 0.
    QCOMPARE(widget.nextSectionTop(), 0);
    widget.addSection(QStringLiteral("First"), makeModel(rows, &widget));
    widget.addSection(QStringLiteral("Second"), makeModel(2, &widget));

    const QList<QLabel *> labels = titles(widget);
    const QList<QTableView *> views = tables(widget);
    QCOMPARE(labels.size(), 2);
    QCOMPARE(views.size(), 2);
    // The title spans the full 300 px width that the widget had when the section was added.
    QCOMPARE(labels.at(0)->geometry(), QRect(0, 0, 300, 20));
    QCOMPARE(views.at(0)->geometry(), QRect(0, 25, 300, tableHeight));
    QCOMPARE(labels.at(1)->y() - views.at(0)->y(), nextTitleBelowTable);
    QCOMPARE(views.at(1)->y(), labels.at(1)->y() + 25);
    QCOMPARE(views.at(1)->height(), 56);
    // For 3 rows: second title at 25 + 84 + 5 = 114, its table at 139, so the next section starts
    // at 139 + 56 + 5 = 200.
    QCOMPARE(widget.nextSectionTop(), views.at(1)->y() + 56 + 5);
    // The widget also records each section's size as its baseSize.
    QCOMPARE(views.at(0)->baseSize(), QSize(300, tableHeight));
    QCOMPARE(labels.at(0)->baseSize(), QSize(300, 20));
    // The widget keeps its own height.
    QCOMPARE(widget.height(), 400);
}

void TstSectionedInformationWidget::titleAndTableStyle()
{
    SectionedInformationWidget widget;
    widget.resize(200, 100);
    QStandardItemModel *model = makeModel(2, &widget);
    widget.addSection(QStringLiteral("Title"), model);
    QLabel *label = titles(widget).value(0);
    QTableView *table = tables(widget).value(0);
    QVERIFY(label && table);

    QCOMPARE(label->text(), QStringLiteral("Title"));
    QCOMPARE(label->font().pixelSize(), 14);
    QCOMPARE(label->font().weight(), 75);
    QCOMPARE(label->styleSheet(), QStringLiteral("/*selector=*=s*//*theme1:color*/"));

    QVERIFY(table->model() == model);
    QCOMPARE(table->font().pixelSize(), 14);
    QCOMPARE(table->font().weight(), 75);
    QVERIFY(table->horizontalHeader()->isHidden());
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(table->alternatingRowColors());
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    // The sheet is compared as exact text, so each run of 13 blanks between declarations must
    // match; a change in spacing alone fails the test.
    const QString blanks(13, QLatin1Char(' '));
    QCOMPARE(table->styleSheet(),
        QStringLiteral("QTableView{") + blanks + "background-color: rgb(120, 120, 120);" + blanks
            + "alternate-background-color: rgb(150, 150, 150);" + blanks
            + "gridline-color: rgb(60, 60, 60);" + blanks + "color:rgb(black);" + blanks
            + "border:2px solid rgb(60, 60, 60);" + blanks + "}");
}

// Resizing the widget does not lay out existing sections again, so the first section keeps 300 px
// while the second gets 120.
void TstSectionedInformationWidget::sectionKeepsTheWidthOfItsTime()
{
    SectionedInformationWidget widget;
    widget.resize(300, 400);
    widget.addSection(QStringLiteral("Wide"), makeModel(1, &widget));
    widget.resize(120, 400);
    widget.addSection(QStringLiteral("Narrow"), makeModel(1, &widget));
    QCOMPARE(titles(widget).at(0)->width(), 300);
    QCOMPARE(tables(widget).at(0)->width(), 300);
    QCOMPARE(titles(widget).at(1)->width(), 120);
    QCOMPARE(tables(widget).at(1)->width(), 120);
}

void TstSectionedInformationWidget::clearSectionsDeletesViewsNotModels()
{
    SectionedInformationWidget widget;
    widget.resize(300, 400);
    // The model has no parent because clearSections must not delete it; the same model backs both
    // sections and is deleted by hand at the end.
    QPointer<QStandardItemModel> model = makeModel(3, nullptr);
    widget.addSection(QStringLiteral("First"), model);
    widget.addSection(QStringLiteral("Second"), model);
    QPointer<QLabel> label = titles(widget).at(0);
    // The second table is tracked, so the check covers every section and not just the first.
    QPointer<QTableView> table = tables(widget).at(1);

    widget.clearSections();
    QVERIFY(label.isNull());
    QVERIFY(table.isNull());
    QVERIFY(titles(widget).isEmpty());
    QVERIFY(tables(widget).isEmpty());
    QVERIFY(!model.isNull());
    QCOMPARE(widget.nextSectionTop(), 0);

    widget.addSection(QStringLiteral("Again"), model);
    // Once nextSectionTop is back at 0, a new section lands at the top again, with its table at
    // 25.
    QCOMPARE(titles(widget).at(0)->pos(), QPoint(0, 0));
    QCOMPARE(tables(widget).at(0)->pos(), QPoint(0, 25));
    // Needed because the model was created without a parent.
    delete model;
}

// Saved under the build tree, to be looked at.
void TstSectionedInformationWidget::rendersThreeSections()
{
    SectionedInformationWidget widget;
    widget.resize(400, 330);
    widget.setStyleSheet(QStringLiteral("background-color: rgb(30, 30, 30); color: white;"));
    widget.addSection(QStringLiteral("Transducer 1"), makeModel(3, &widget));
    widget.addSection(QStringLiteral("Transducer 2"), makeModel(2, &widget));
    widget.addSection(QStringLiteral("Junction box"), makeModel(4, &widget));
    widget.show();
    // Waits until the window is exposed, so grab captures painted content rather than an unpainted
    // surface.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    const QImage image = widget.grab().toImage();
    const QString path = QCoreApplication::applicationDirPath()
        + QStringLiteral("/tst_sectionedinformationwidget.png");
    QVERIFY(image.save(path));
    // The grey rows are drawn (the first row holds the current cell).
    const QTableView *table = tables(widget).at(0);
    // y is the table top plus one 28 px row plus half a row, the middle of the second row; x is 20
    // px left of the table's centre.
    const QColor row = image.pixelColor(table->x() + table->width() / 2 - 20, table->y() + 28 + 14);
    // Either the base or the alternate row colour passes, and on failure the sampled colour's name
    // is printed.
    QVERIFY2(row == QColor(120, 120, 120) || row == QColor(150, 150, 150), qPrintable(row.name()));
}

VGR_TEST_MAIN(TstSectionedInformationWidget)
#include "tst_sectionedinformationwidget.moc"
