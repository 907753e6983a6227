/*
 * Keeps one static list of tiles that every grid appends to and that the setup menu reads through
 * the static accessors. Each grid creates its tiles as children and routes their touch signal to
 * slotSystemSelected, which selects by list index, repaints and emits systemSelected. The
 * constructor appends the known systems as repeaters and makes the list's first tile paired.
 * placeSystems runs again after each resize, show, add and remove, putting up to eight tiles on a
 * three-by-three grid around the display tile. paintEvent then draws a line from the display tile
 * to each placed tile in state 0 or 1.
 */
#include "screens/systemsetupwidgetcontainer.h"

#include "screens/customlayout.h"
#include "screens/systemsetupwidget.h"
#include "widgets/displaybutton.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>

// Static, so a second grid appends to the same list and indexes run over the tiles of all grids
// until a destructor takes its own out.
QList<SystemSetupWidget *> SystemSetupWidgetContainer::systemSetupWidgets;

namespace {

// Never shown and never contacted; every known system carries it.
const QString systemAddress = QStringLiteral("192.168.10.10");
const QString systemId = QStringLiteral("1234");

struct KnownSystem
{
    const char *type;
    const char *name;
};

const KnownSystem knownSystems[] = {
    { "ES", "ES SYS 1" },
    { "KV1", "KV1 SYS 2" },
    { "KV2", "KV2 SYS 3" },
    { "ES", "ES SYS 4" },
    { "ES", "ES SYS 5" },
    { "KV2", "KV2 SYS 6" },
    { "KV1", "KV1 SYS 7" },
    { "KV2", "KV2 SYS 8" },
};

// The ninth cell is the display tile's; list indexes from eight on get neither a place nor a line.
constexpr int gridPositions = 8;

// State 0 gets a solid line, yellow when selected; any other state a dotted one, blue when
// selected; unselected lines are grey. The width scales with CustomLayout::getScaleMin().
QPen connectorPen(int state, bool selected)
{
    const qreal width = 6 * CustomLayout::getScaleMin();
    if (state == 0)
        return QPen(selected ? QColor(249, 249, 116) : QColor(Qt::gray), width, Qt::SolidLine,
            Qt::SquareCap, Qt::BevelJoin);
    return QPen(selected ? QColor(97, 154, 219) : QColor(Qt::gray), width, Qt::DotLine,
        Qt::SquareCap, Qt::BevelJoin);
}

// The line from this display's tile D to the tile T at a grid position:
// from the top or bottom edge up or down to half way, across, and on to the
// tile; straight across for the two tiles beside the display.
QPolygon connector(int position, const QRect &d, const QRect &t)
{
    const double s = 10 * CustomLayout::getScaleMin();
    const int centreX = d.center().x();
    const int centreY = d.center().y();
    // Start points on the display's top or bottom edge, one per grid column: inset by s from the
    // left, the centre, inset by s from the right.
    const int startX[] = { int(d.left() + s), centreX, int(d.right() - s) };
    if (position < 3) {
        // Example: a display top at 190 and a top-row tile bottom at 150 put the horizontal run at
        // y 170.
        const int middle = (d.top() + t.bottom()) / 2;
        const int x = startX[position];
        return QVector<QPoint>({ QPoint(x, d.top()), QPoint(x, middle),
            QPoint(t.center().x(), middle), QPoint(t.center().x(), t.bottom()) });
    }
    if (position == 3)
        return QVector<QPoint>({ QPoint(d.left(), centreY), QPoint(t.right(), centreY) });
    if (position == 4)
        return QVector<QPoint>({ QPoint(d.right(), centreY), QPoint(t.left(), centreY) });
    const int middle = (d.bottom() + t.top()) / 2;
    // Positions 5, 6 and 7 are the bottom row, so they reuse the start points of columns 0, 1 and
    // 2.
    const int x = startX[position - 5];
    return QVector<QPoint>({ QPoint(x, d.bottom()), QPoint(x, middle),
        QPoint(t.center().x(), middle), QPoint(t.center().x(), t.top()) });
}

} // namespace

SystemSetupWidgetContainer::SystemSetupWidgetContainer(QWidget *parent)
    : QWidget(parent)
    , displayTile(new DisplayButton(this, QSize(int(0.25 * width()), int(0.25 * height()))))
{
    // Every known system starts as a repeater (state 1) with a placeholder size; placeSystems
    // gives the real size.
    for (const KnownSystem &known : knownSystems) {
        SystemSetupWidget *tile = appendSystem(-1, -1, QString::fromLatin1(known.type),
            QString::fromLatin1(known.name), systemId, systemAddress, 1);
        tile->setAccessibleName(tile->systemName());
    }
    // Makes the list's first tile paired, so it gets the solid line.
    systemSetupWidgets.first()->setState(0);
    placeSystems();
}

// Tiles of other grids stay in the shared list.
SystemSetupWidgetContainer::~SystemSetupWidgetContainer()
{
    // The list outlives a grid only in tests; it must not keep tiles that
    // are about to be deleted with their grid.
    systemSetupWidgets.erase(
        std::remove_if(systemSetupWidgets.begin(), systemSetupWidgets.end(),
            [this](SystemSetupWidget *tile) { return tile->parent() == this; }),
        systemSetupWidgets.end());
}

SystemSetupWidget *SystemSetupWidgetContainer::appendSystem(int width, int height,
    const QString &type, const QString &name, const QString &id, const QString &address, int state)
{
    // A child of this grid, so it is deleted with the grid; the list only points to it.
    auto *tile = new SystemSetupWidget(this, width, height, type, name, id, address, state);
    systemSetupWidgets.append(tile);
    connect(tile, &SystemSetupWidget::signalSystemSelected, this,
        &SystemSetupWidgetContainer::slotSystemSelected);
    return tile;
}

QList<SystemSetupWidget *> SystemSetupWidgetContainer::sharedSystems()
{
    return systemSetupWidgets;
}

int SystemSetupWidgetContainer::systemCount()
{
    return systemSetupWidgets.size();
}

SystemSetupWidget *SystemSetupWidgetContainer::selectedSystem()
{
    for (SystemSetupWidget *tile : qAsConst(systemSetupWidgets)) {
        if (tile->isSelected())
            return tile;
    }
    return nullptr;
}

// Selects exactly one tile and clears every other across the whole shared list. An out-of-range
// index asserts in debug builds; with assertions off, no index matches and every tile is cleared.
void SystemSetupWidgetContainer::selectIndex(int index)
{
    Q_ASSERT(index >= 0 && index < systemSetupWidgets.size());
    for (int i = 0; i < systemSetupWidgets.size(); ++i)
        systemSetupWidgets.at(i)->setSelected(i == index);
}

void SystemSetupWidgetContainer::setSystemState(int index, int state)
{
    systemSetupWidgets.at(index)->setState(state);
}

void SystemSetupWidgetContainer::addSystem(
    const QString &type, const QString &name, const QString &id, const QString &address, int state)
{
    // A new tile copies the first tile's size, so the list must hold a tile.
    Q_ASSERT(!systemSetupWidgets.isEmpty());
    const QSize size = systemSetupWidgets.first()->size();
    // Shown like the systems made before the grid was shown.
    appendSystem(size.width(), size.height(), type, name, id, address, state)->show();
    placeSystems();
}

void SystemSetupWidgetContainer::removeSystem(int index)
{
    // takeAt drops the pointer from the list before the tile is deleted. If the removed tile was
    // selected, the new first tile takes the selection.
    SystemSetupWidget *tile = systemSetupWidgets.takeAt(index);
    if (tile->isSelected() && !systemSetupWidgets.isEmpty())
        systemSetupWidgets.first()->setSelected(true);
    delete tile;
    placeSystems();
}

void SystemSetupWidgetContainer::placeSystems()
{
    // Example with getScaleMin() at 1 and a 1000 x 500 grid: w 250, h 110, g 40, columns at 40,
    // 330 and 620, rows at 40, 190 and 340, and the display tile at 330,190.
    const int w = int(0.25 * width());
    const int h = int(0.22 * height());
    const int g = int(40 * CustomLayout::getScaleMin());
    // Starts from the first tile's font, so the family is kept and only the point size changes.
    QFont font = systemSetupWidgets.isEmpty() ? this->font() : systemSetupWidgets.first()->font();
    font.setPointSizeF(CustomLayout::getScaleMin() * 13.5);

    // Three rows of three around this display's tile; a ninth system has no
    // place and stays where it is.
    const int column[] = { g, g + (w + g), g + 2 * (w + g) };
    const int row[] = { g, g + h + g, g + 2 * (h + g) };
    // Order: top row left to right, the cells left and right of the display, then the bottom row.
    // connector() picks its path shape by this index.
    const QPoint positions[gridPositions] = { { column[0], row[0] }, { column[1], row[0] },
        { column[2], row[0] }, { column[0], row[1] }, { column[2], row[1] }, { column[0], row[2] },
        { column[1], row[2] }, { column[2], row[2] } };
    for (int i = 0; i < systemSetupWidgets.size(); ++i) {
        SystemSetupWidget *tile = systemSetupWidgets.at(i);
        tile->resize(w, h);
        tile->setFont(font);
        if (i < gridPositions)
            tile->move(positions[i]);
    }
    displayTile->resize(w, h);
    displayTile->setFont(font);
    displayTile->move(column[1], row[1]);
}

void SystemSetupWidgetContainer::slotSystemSelected(SystemSetupWidget *system)
{
    // A tile not in the shared list is ignored.
    const int index = systemSetupWidgets.indexOf(system);
    if (index < 0)
        return;
    selectIndex(index);
    // Repaints this grid's lines; the tiles repaint themselves in setSelected.
    update();
    emit systemSelected(index);
}

void SystemSetupWidgetContainer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawConnections(painter);
}

void SystemSetupWidgetContainer::drawConnections(QPainter &painter)
{
    const QRect display = displayTile->geometry();
    // Only the first eight tiles have a place, so only they get a line.
    const int placed = std::min(int(systemSetupWidgets.size()), gridPositions);
    for (int i = 0; i < placed; ++i) {
        const SystemSetupWidget *tile = systemSetupWidgets.at(i);
        // Any state but 0 or 1 gets no line.
        if (tile->state() != 0 && tile->state() != 1)
            continue;
        painter.setPen(connectorPen(tile->state(), tile->isSelected()));
        painter.drawPolyline(connector(i, display, tile->geometry()));
    }
}

void SystemSetupWidgetContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeSystems();
}

void SystemSetupWidgetContainer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The constructor laid out at its size before showing; this lays out again at the shown size.
    placeSystems();
}
