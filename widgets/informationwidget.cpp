/*
 * Shows property informations as rows of a three-column table (name, an empty spacer, value), each
 * cell held by a TableItemWrapper kept in hashes keyed by the info. Lines are found by property
 * name for adding and removing, and by info for their wrappers. Value updates are connected in
 * showEvent and cut in hideEvent, and connecting first copies the current text, so a hidden period
 * leaves no stale value. resizeEvent scales the font, the spacer width and the row height from the
 * base size.
 */
#include "widgets/informationwidget.h"

#include "presentation/propertyinfo/propertyinfo.h"
#include "presentation/propertyinfo/runtimepropertyinfo.h"
#include "widgets/tableitemwrapper.h"

#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QTableWidget>

namespace {

// The spacer column gets no items; only its fixed width, set in resizeEvent, separates names from
// values.
enum Column { NameColumn = 0, SpacerColumn = 1, ValueColumn = 2, ColumnCount = 3 };

} // namespace

InformationWidget::InformationWidget(QWidget *parent)
    : QWidget(parent), label(new QLabel(this)), table(new QTableWidget(this))
{
    label->hide();

    table->setColumnCount(ColumnCount);
    QHeaderView *columns = table->horizontalHeader();
    columns->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(SpacerColumn, QHeaderView::Fixed);
    columns->setSectionResizeMode(ValueColumn, QHeaderView::ResizeToContents);
    columns->hide();
    // The spacer width and the row height follow the form exactly; left to
    // themselves the headers would floor them at the size of their font.
    columns->setMinimumSectionSize(0);
    table->verticalHeader()->setMinimumSectionSize(0);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // A table to read, not to work in: no focus frame round a current cell.
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(false);
    table->setSortingEnabled(false);
    table->setStyleSheet(
        QStringLiteral("QTableWidget{ background-color:transparent; border:transparent;}"));
    // The screen layout leaves the table alone: this widget scales it.
    table->setAccessibleDescription(QStringLiteral("ExcludeFromCL"));
    table->show();
}

InformationWidget::~InformationWidget()
{
    // The wrappers are children of this widget like the table, but their
    // items live in the table: they go first.
    clear();
}

void InformationWidget::addPropertyInfo(PropertyInfo *info)
{
    // Duplicates are judged by name, not by pointer: a second info whose name is already shown is
    // ignored even if it is another object.
    const QString name = info->name();
    if (propertyInfos.contains(name))
        return;
    propertyInfos.insert(name, info);
    // Appended at the end, so lines keep the order in which they were added.
    const int row = table->rowCount();
    table->insertRow(row);

    auto *nameWrapper = new TableItemWrapper(info->displayedName(), this);
    auto *valueWrapper = new TableItemWrapper(info->text(), this);
    nameItems.insert(info, nameWrapper);
    valueItems.insert(info, valueWrapper);
    for (TableItemWrapper *wrapper : { nameWrapper, valueWrapper })
        wrapper->item()->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setItem(row, NameColumn, nameWrapper->item());
    table->setItem(row, ValueColumn, valueWrapper->item());

    // A hidden widget connects its lines when next shown. A visible one connects now so the new
    // line updates at once; setConnected walks every line, but unique connections leave the
    // existing ones as they are.
    if (isVisible())
        setConnected(true);
}

void InformationWidget::removePropertyInfo(const QString &name)
{
    // take() removes the name entry first, so an unknown name does nothing and removeLine never
    // sees it.
    PropertyInfo *info = propertyInfos.take(name);
    if (info)
        removeLine(info);
}

void InformationWidget::removePropertyInfo(PropertyInfo *info)
{
    removePropertyInfo(info->name());
}

void InformationWidget::clear()
{
    // removeLine does not touch the name hash, so iterating it here stays valid; the hash is
    // emptied only after the loop.
    for (PropertyInfo *info : qAsConst(propertyInfos))
        removeLine(info);
    propertyInfos.clear();
}

bool InformationWidget::containsPropertyInfo(const QString &name) const
{
    return propertyInfos.contains(name);
}

void InformationWidget::removeLine(PropertyInfo *info)
{
    TableItemWrapper *nameWrapper = nameItems.take(info);
    TableItemWrapper *valueWrapper = valueItems.take(info);
    // The row is looked up while the value item still exists, before the wrappers go. A row of -1
    // means the item is not in the table, and then no row is removed.
    const int row = table->row(valueWrapper->item());
    delete nameWrapper;
    delete valueWrapper;
    if (row >= 0)
        table->removeRow(row);
}

void InformationWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setConnected(true);
}

void InformationWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    setConnected(false);
}

void InformationWidget::setConnected(bool connected)
{
    // Every line has a value wrapper, since addPropertyInfo fills both hashes together and
    // removeLine empties them together.
    for (PropertyInfo *info : qAsConst(propertyInfos))
        connectLine(info, valueItems.value(info), connected);
}

void InformationWidget::connectLine(PropertyInfo *info, TableItemWrapper *value, bool connected)
{
    // Only runtime infos drive the out-of-limits highlight; other infos update their text alone.
    auto *runtimeInfo = qobject_cast<RuntimePropertyInfo *>(info);
    if (!connected) {
        disconnect(info, &PropertyInfo::textChanged, value, &TableItemWrapper::setText);
        if (runtimeInfo)
            disconnect(info, &PropertyInfo::valueOkChanged, value,
                &TableItemWrapper::valueIsInsideLimitsChanged);
        return;
    }
    // Unique connections: showing twice must not double the work.
    value->setText(info->text());
    connect(
        info, &PropertyInfo::textChanged, value, &TableItemWrapper::setText, Qt::UniqueConnection);
    if (runtimeInfo) {
        value->valueIsInsideLimitsChanged(info->isValueOk());
        connect(info, &PropertyInfo::valueOkChanged, value,
            &TableItemWrapper::valueIsInsideLimitsChanged, Qt::UniqueConnection);
    }
}

void InformationWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize base = baseSize();
    // Without a base size there is nothing to scale from.
    if (base.width() <= 0 || base.height() <= 0)
        return;
    const int width = event->size().width();
    const int height = event->size().height();
    // The table fills the whole widget, and its fixed size follows every resize.
    table->setFixedSize(width, height);
    QFont font = table->font();
    // Font, spacer width and row height keep their design proportions to the base size, each
    // product truncated: with a base of 400 x 280 and a widget of 800 x 560, the font becomes 38
    // px, the spacer 48 px and the rows 56 px.
    font.setPixelSize(height * 19 / base.height());
    font.setFamily(QStringLiteral("Courier New"));
    table->setFont(font);
    table->horizontalHeader()->setDefaultSectionSize(width * 24 / base.width());
    table->verticalHeader()->setDefaultSectionSize(height * 28 / base.height());
}
