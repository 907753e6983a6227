/*
 * Paints a tile from one of two picture resources chosen by the selected state, centres a fixed
 * caption over it in white and draws a grey border. setSelected repaints. Any mouse release emits
 * clicked and leaves the selection unchanged.
 */
#include "widgets/displaybutton.h"

#include "screens/customlayout.h"
#include "widgets/toolkitresources.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>

DisplayButton::DisplayButton(QWidget *parent, QSize size) : QWidget(parent)
{
    initToolkitResources();
    resize(size);
    setBaseSize(size);
}

void DisplayButton::setSelected(bool on)
{
    selected = on;
    update();
}

void DisplayButton::changeSelected()
{
    setSelected(!selected);
}

void DisplayButton::mouseReleaseEvent(QMouseEvent *)
{
    emit clicked();
}

void DisplayButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(rect(),
        QPixmap(selected ? QStringLiteral(":/Resources/display_selected.png")
                         : QStringLiteral(":/Resources/display_not_selected.png")));

    QFont font = painter.font();
    // The caption follows the layout's smaller scale factor: 23 px at scale 1, and 11 px at scale
    // 0.5, because int() truncates 11.5.
    font.setPixelSize(int(captionFontSize * CustomLayout::getScaleMin()));
    painter.setFont(font);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawText(rect(), Qt::AlignCenter, m_caption);

    painter.setPen(QPen(QColor(200, 200, 200), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect());
}

// Left empty on purpose: the tile keeps the size its list gives it and has nothing to lay out.
void DisplayButton::resizeEvent(QResizeEvent *) { }
