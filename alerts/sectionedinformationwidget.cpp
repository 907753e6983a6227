/*
 * Places sections by hand at fixed positions: each new title goes 5 pixels below the last table,
 * and each table is sized to its model's row count once, when it is added. clearSections deletes
 * the labels and tables but leaves the models to their owner.
 */
#include "alerts/sectionedinformationwidget.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace {
const int sectionGap = 5;
// 75 is the bold weight on the Qt 5 font weight scale that setWeight takes.
const int boldWeight = 75;

// The runs of blanks are part of the sheet as the screens carry it.
const QString tableStyleSheet
    = QStringLiteral("QTableView{             background-color: rgb(120, 120, 120);             "
                     "alternate-background-color: rgb(150, 150, 150);             "
                     "gridline-color: rgb(60, 60, 60);             color:rgb(black);             "
                     "border:2px solid rgb(60, 60, 60);             }");
// Sets nothing itself: it carries the colour-theme marker of the screens.
const QString titleStyleSheet = QStringLiteral("/*selector=*=s*//*theme1:color*/");

void setBoldPixelFont(QWidget *widget, int pixelSize)
{
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setWeight(boldWeight);
    widget->setFont(font);
}

void setBaseSizeAndResize(QWidget *widget, int width, int height)
{
    widget->setBaseSize(width, height);
    // setBaseSize only records a size; resize applies it.
    widget->resize(widget->baseSize());
}
} // namespace

SectionedInformationWidget::SectionedInformationWidget(QWidget *parent) : QWidget(parent) { }

SectionedInformationWidget::~SectionedInformationWidget() = default;

void SectionedInformationWidget::addSection(const QString &title, QAbstractItemModel *model)
{
    // The first section starts at 0 with its 20 pixel title and its table at 25; a table of 3 rows
    // is 84 high, so the next section starts at 25 + 84 + 5 = 114.
    const int top = nextSectionTop();
    QLabel *label = createTitleLabel(title, top);
    QTableView *table = createTable(model, top + label->height() + sectionGap);
    sections.append(qMakePair(label, table));
}

void SectionedInformationWidget::clearSections()
{
    for (const auto &section : qAsConst(sections)) {
        delete section.first;
        delete section.second;
    }
    sections = {};
}

int SectionedInformationWidget::nextSectionTop() const
{
    if (sections.isEmpty())
        return 0;
    const QTableView *table = sections.last().second;
    return table->y() + table->height() + sectionGap;
}

QLabel *SectionedInformationWidget::createTitleLabel(const QString &text, int top)
{
    auto *label = new QLabel(text, this);
    label->move(0, top);
    styleTitleLabel(label);
    return label;
}

void SectionedInformationWidget::styleTitleLabel(QWidget *label)
{
    // The title takes the widget's width at this moment; a later resize of the widget does not
    // widen it.
    setBaseSizeAndResize(label, width(), titleHeight);
    setBoldPixelFont(label, titleFontPixelSize);
    label->setStyleSheet(titleStyleSheet);
}

QTableView *SectionedInformationWidget::createTable(QAbstractItemModel *model, int top)
{
    auto *table = new QTableView(this);
    table->move(0, top);
    table->setModel(model);
    styleTable(table);
    return table;
}

void SectionedInformationWidget::styleTable(QTableView *table)
{
    // Every row visible, and no spare space below the last one.
    const int rows = table->model() ? table->model()->rowCount() : 0;
    // A null or empty model gives a table 0 pixels high; rows added to the model later share this
    // height rather than enlarging the table.
    setBaseSizeAndResize(table, width(), rows * rowHeight);
    // Stretching both headers spreads the height evenly over the rows, 28 pixels each, and the
    // width over the columns.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->hide();
    setBoldPixelFont(table, tableFontPixelSize);
    table->setStyleSheet(tableStyleSheet);
}
