/*
 * Shows the setup menu's system list. On every resize and show it deletes its tiles, copies the
 * shared system list again, places paired tiles (state 0) above this display's tile and repeaters
 * (state 1) in a scrolling column, and paints a gray connector from the display tile to the
 * selected tile. The selected tile is taken from BaseScreen's displayed system index at each
 * rebuild and moved by selectSystemAt. Tiles with any other state get no parent and are never
 * shown, but they still hold their place in the index numbering.
 */
#include "screens/systemmenuwidgetcontainer.h"

#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "screens/systemsetupwidget.h"
#include "screens/systemsetupwidgetcontainer.h"
#include "widgets/displaybutton.h"

#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QScrollArea>

namespace {

// Rounds the rectangle's midpoint: x 10 and width 25 give 22.5, which becomes 23.
QPoint edgeCentre(const QRect &rect)
{
    return QPoint(qRound(rect.x() + rect.width() / 2.0), qRound(rect.y() + rect.height() / 2.0));
}

} // namespace

SystemMenuWidgetContainer::SystemMenuWidgetContainer(QWidget *parent) : QWidget(parent)
{
    createWidgets();
    connect(displayTile, &DisplayButton::clicked, this,
        &SystemMenuWidgetContainer::slotDisplaySelected);
}

SystemMenuWidgetContainer::~SystemMenuWidgetContainer()
{
    // Disconnected copies have no parent to delete them.
    qDeleteAll(tiles);
}

void SystemMenuWidgetContainer::createWidgets()
{
    // Vertical scrolling only; the inner widget is not resized by the area, so the column keeps
    // the height placeSystems gives it.
    scrollArea = new QScrollArea(this);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    scrollArea->setWidgetResizable(false);
    scrollArea->setFrameShape(QFrame::NoFrame);
    repeaters = new QWidget;
    scrollArea->setWidget(repeaters);
    CustomLayout::enableKineticScrolling(scrollArea);

    pairedLabel = new QLabel(QStringLiteral("Paired:"), this);
    repeatersLabel = new QLabel(QStringLiteral("Repeaters:"), this);
    // Zero size at first; placeHeader gives it its real size.
    displayTile = new DisplayButton(this, QSize(0, 0));
}

void SystemMenuWidgetContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void SystemMenuWidgetContainer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    relayout();
}

void SystemMenuWidgetContainer::relayout()
{
    // The tiles must be rebuilt before they are placed, and the header must be placed first
    // because the scroll area is positioned from the repeaters label.
    rebuildSystems();
    placeHeader();
    placeSystems();
}

void SystemMenuWidgetContainer::rebuildSystems()
{
    // Read before the old tiles go, because the new selection is set from it.
    const int displayed = BaseScreen::getDisplayedSystemIndex().toInt();
    // This also deletes the tile that selected points to; it is reassigned below.
    qDeleteAll(tiles);
    tiles.clear();
    for (const SystemSetupWidget *system : SystemSetupWidgetContainer::sharedSystems()) {
        // Copies keep the shared list's order, so an index here matches an index into the known
        // systems.
        auto *tile = new SystemSetupWidget(system);
        if (tile->state() == 0)
            tile->setParent(this);
        else if (tile->state() == 1)
            tile->setParent(repeaters);
        tiles.append(tile);
        connect(tile, &SystemSetupWidget::signalSystemSelected, this,
            &SystemMenuWidgetContainer::slotSystemSelected);
    }
    // An index outside the list leaves nothing selected, so no connector is drawn.
    selected = tiles.value(displayed, nullptr);
    if (selected)
        selected->setSelected(true);
    displayTile->setSelected(false);
}

void SystemMenuWidgetContainer::placeHeader()
{
    const int w = width();
    const int h = height();
    QFont font = pairedLabel->font();
    // With a minimum scale of 0.8 the labels use 12 point.
    font.setPointSize(int(15 * CustomLayout::getScaleMin()));
    for (QLabel *label : { pairedLabel, repeatersLabel }) {
        label->setAlignment(Qt::AlignLeft);
        label->setStyleSheet(QStringLiteral("color : gray"));
        label->setFont(font);
        label->resize(int(0.35 * w), int(0.1 * h));
    }
    pairedLabel->move(0, 0);
    repeatersLabel->move(int(0.6 * w), 0);
    displayTile->move(0, int(0.5 * h));
    displayTile->resize(int(0.35 * w), int(0.25 * h));
}

void SystemMenuWidgetContainer::placeSystems()
{
    const int w = width();
    const int h = height();
    const double scaleY = CustomLayout::getScaleY();
    scrollArea->resize(int(0.42 * w), int(0.78 * h));
    // The column starts 30 px left of the repeaters label and 3 scaled pixels below it.
    scrollArea->move(repeatersLabel->x() - 30, int(3 * scaleY + repeatersLabel->height()));

    const QSize tileSize(int(0.35 * w), int(0.25 * h));
    // With a height of 500 a tile is 125 px high and the step is 130, so three repeaters make a
    // column 390 px tall.
    const double step = tileSize.height() + 0.01 * h;
    int repeaterCount = 0;
    for (const SystemSetupWidget *tile : qAsConst(tiles))
        repeaterCount += tile->state() == 1 ? 1 : 0;
    repeaters->resize(int(0.35 * w), int(step * repeaterCount));

    int k = 0;
    for (SystemSetupWidget *tile : qAsConst(tiles)) {
        tile->resize(tileSize);
        if (tile->state() == 0) {
            // Every paired tile goes to the same spot, so several of them would overlap.
            tile->move(0, int(3 * scaleY + pairedLabel->height()));
            tile->show();
        } else if (tile->state() == 1) {
            // k counts only repeaters, so the other tiles leave no gaps in the column.
            tile->move(0, int(step * k++));
            tile->show();
        }
    }
}

void SystemMenuWidgetContainer::paintEvent(QPaintEvent *)
{
    // Nothing is drawn without a selection or when the selected pointer is no longer one of the
    // current tiles.
    if (!selected || !tiles.contains(selected))
        return;
    const int state = selected->state();
    if (state != 0 && state != 1)
        return;

    const QRect d = displayTile->geometry();
    const QPoint displayCentre = edgeCentre(d);
    QRect t = selected->geometry();
    QPolygon line(4);
    if (state == 0) {
        const QPoint tileCentre = edgeCentre(t);
        // A paired tile sits above the display tile, so the line runs up from the display tile's
        // top, across at the halfway height, and up to the tile's bottom.
        const int middle = (d.top() + t.bottom()) / 2;
        line[0] = QPoint(displayCentre.x(), d.top());
        line[1] = QPoint(displayCentre.x(), middle);
        line[2] = QPoint(tileCentre.x(), middle);
        line[3] = QPoint(tileCentre.x(), t.bottom());
    } else {
        // A repeater's geometry is relative to the column; adding the column's position, which
        // changes as it scrolls, and the scroll area's position brings it into this widget's
        // coordinates.
        t.translate(repeaters->pos() + scrollArea->pos());
        const QPoint tileCentre = edgeCentre(t);
        // The line runs right from the display tile's middle, bends at the horizontal midpoint and
        // ends at the repeater's left edge.
        const int middle = (d.right() + t.left()) / 2;
        line[0] = QPoint(d.right(), displayCentre.y());
        line[1] = QPoint(middle, displayCentre.y());
        line[2] = QPoint(middle, tileCentre.y());
        line[3] = QPoint(t.left(), tileCentre.y());
    }

    // A repeater scrolled out of view: a short slanted stroke at the edge
    // of the column points towards it.
    const QRect area = scrollArea->geometry();
    if (line[3].y() < area.top()) {
        line[2] = QPoint(line[2].x(), area.top());
        line[3] = QPoint(line[2].x() + 10, area.top() - 10);
    } else if (line[3].y() > area.bottom()) {
        line[2] = QPoint(line[2].x(), area.bottom());
        line[3] = QPoint(line[2].x() + 10, area.bottom() + 10);
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The line is drawn gray, 8 px wide, with square caps and beveled corners.
    painter.setPen(QPen(QColor(Qt::gray), 8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPolyline(line);

    // Scrolling the column moves the end without a resize: paint once more
    // with the new end.
    if (line[3] != connectorEnd) {
        connectorEnd = line[3];
        update();
    }
}

void SystemMenuWidgetContainer::slotSystemSelected(SystemSetupWidget *system)
{
    // A tile that is no longer in the list emits nothing.
    const int index = tiles.indexOf(system);
    if (index >= 0)
        emit systemSelected(system->accessibleName(), index);
}

void SystemMenuWidgetContainer::slotDisplaySelected()
{
    emit displaySelected();
}

void SystemMenuWidgetContainer::selectSystemAt(int index)
{
    displayTile->setSelected(false);
    if (selected)
        selected->setSelected(false);
    // An index outside the list clears the selection and the connector.
    selected = tiles.value(index, nullptr);
    if (selected)
        selected->setSelected(true);
    update();
}

void SystemMenuWidgetContainer::showSystemSelected()
{
    if (selected)
        selected->setSelected(true);
    displayTile->setSelected(false);
    update();
}

void SystemMenuWidgetContainer::showDisplaySelected()
{
    if (selected)
        selected->setSelected(false);
    displayTile->setSelected(true);
    update();
}

int SystemMenuWidgetContainer::selectedIndex() const
{
    const int index = tiles.indexOf(selected);
    // The thrown value is a string literal, so a handler must catch const char *.
    if (index < 0)
        throw "No system selected!";
    return index;
}
