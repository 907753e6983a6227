#include "echogram/scalelabel.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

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

bool ScaleLabel::imageIsCurrent() const
{
    return !drawn.isNull() && currentLook() == drawnLook;
}

void ScaleLabel::paintEvent(QPaintEvent *event)
{
    if (drawing || !imageIsCurrent()) {
        QLabel::paintEvent(event);
        if (!drawing && !drawingQueued) {
            drawingQueued = true;
            QTimer::singleShot(0, this, &ScaleLabel::drawImage);
        }
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, drawn);
}

void ScaleLabel::drawImage()
{
    drawingQueued = false;
    if (imageIsCurrent())
        return;
    const Look look = currentLook();
    drawn = QImage(size() * look.ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(look.ratio);
    drawn.fill(Qt::transparent);
    drawing = true;
    render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
    drawing = false;
    drawnLook = look;
}

bool ScaleLabel::event(QEvent *event)
{
    // The style sheets give the colour by a rule on a property of the
    // label, at the time it is drawn: a new property value, rule or style
    // may change the look without changing the palette or the font.
    switch (event->type()) {
    case QEvent::DynamicPropertyChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        drawn = QImage();
        break;
    default:
        break;
    }
    return QLabel::event(event);
}
