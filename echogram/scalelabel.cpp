#include "echogram/scalelabel.h"

#include <QEvent>
#include <QPainter>

ScaleLabel::ScaleLabel(QWidget *parent) : QLabel(parent) { }

bool ScaleLabel::Look::operator==(const Look &other) const
{
    return text == other.text && size == other.size && alignment == other.alignment
        && paletteKey == other.paletteKey && font == other.font && ratio == other.ratio;
}

ScaleLabel::Look ScaleLabel::currentLook() const
{
    return { text(), size(), alignment(), palette().cacheKey(), font(), devicePixelRatioF() };
}

void ScaleLabel::paintEvent(QPaintEvent *event)
{
    // The label drawing itself into the image.
    if (drawing) {
        QLabel::paintEvent(event);
        return;
    }
    const Look look = currentLook();
    if (drawn.isNull() || !(look == drawnLook)) {
        drawn = QImage(size() * look.ratio, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(look.ratio);
        drawn.fill(Qt::transparent);
        drawing = true;
        render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
        drawing = false;
        drawnLook = look;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, drawn);
}

void ScaleLabel::changeEvent(QEvent *event)
{
    // A new style sheet or theme rule may change what the label looks like
    // without changing its palette or font.
    if (event->type() == QEvent::StyleChange)
        drawn = QImage();
    QLabel::changeEvent(event);
}
