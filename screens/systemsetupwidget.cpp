/*
 * Draws one system tile from a resource picture chosen by its name, selection and state, then a
 * grey frame and the name in the lower part. A touch only emits signalSystemSelected with the
 * tile; selection is set from outside through setSelected, which repaints. Only the main
 * constructor loads the screen resources and sizes the tile. The copy constructor gives another
 * list a parentless tile with the same data. A thicker white frame marks the selected tile only
 * while its parent is a SystemSetupWidgetContainer.
 */
#include "screens/systemsetupwidget.h"

#include "screens/customlayout.h"
#include "screens/screenresources.h"
#include "screens/systemsetupwidgetcontainer.h"

#include <QPainter>
#include <QPen>

namespace {

// Only 0 and 1 have their own word; any other value, negative ones included, picks the
// disconnected picture.
QString stateWord(int state)
{
    switch (state) {
    case 0:
        return QStringLiteral("Paired");
    case 1:
        return QStringLiteral("Repeater");
    default:
        return QStringLiteral("Disconnected");
    }
}

} // namespace

SystemSetupWidget::SystemSetupWidget(QWidget *parent, int width, int height, const QString &type,
    const QString &name, const QString &id, const QString &address, int state)
    : QWidget(parent), type(type), name(name), id(id), address(address), m_state(state)
{
    initScreenResources();
    resize(width, height);
    setBaseSize(width, height);
}

SystemSetupWidget::SystemSetupWidget(const SystemSetupWidget *other)
    : QWidget(nullptr)
    , type(other->type)
    , name(other->name)
    , id(other->id)
    , address(other->address)
    , m_state(other->m_state)
{
    setAccessibleName(name);
}

void SystemSetupWidget::setSelected(bool on)
{
    selected = on;
    update();
}

void SystemSetupWidget::setState(int state)
{
    m_state = state;
}

QPixmap SystemSetupWidget::tilePixmap() const
{
    // Only the selected tile shows its state in the picture.
    const QString look = selected ? QStringLiteral("_selected_") + stateWord(m_state)
                                  : QStringLiteral("_not_selected_Disconnected");
    // Example: a selected "ES SYS 1" in state 1 loads ":/Resources/ES SYS
    // 1_selected_Repeater.png"; every unselected tile uses its disconnected picture whatever its
    // state.
    return QPixmap(QStringLiteral(":/Resources/") + name + look + QStringLiteral(".png"));
}

void SystemSetupWidget::mouseReleaseEvent(QMouseEvent *)
{
    emit signalSystemSelected(this);
}

void SystemSetupWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), tilePixmap());

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(200, 200, 200), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(rect());

    QFont font = painter.font();
    font.setPointSizeF(CustomLayout::getScaleMin() * 17.25);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The name fills the lowest 30 percent, inset a tenth of the width on each side: a 250 x 110
    // tile gives the rectangle at 25,77, 200 x 33.
    const QRect nameArea(
        int(0.1 * width()), int(0.7 * height()), int(0.8 * width()), int(0.3 * height()));
    painter.drawText(nameArea, Qt::AlignLeft, name);

    // The grid marks its selected tile; the system list marks it by picture.
    if (selected && qobject_cast<SystemSetupWidgetContainer *>(parentWidget())) {
        painter.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(rect());
    }
}
