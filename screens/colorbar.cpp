/*
 * Draws a palette as a one-row indexed image stretched inside a two-pixel grey frame; the
 * constructor fills the byte ramp once and each paint maps those bytes through the current colour
 * table.
 */
#include "screens/colorbar.h"

#include <QImage>
#include <QPainter>
#include <QPen>

ColorBar::ColorBar(QWidget *parent) : QWidget(parent)
{
    for (int index = 0; index < rampLength; ++index)
        ramp[size_t(index)] = uchar(index);
}

void ColorBar::setColorsVector(QVector<QRgb> colors_vector)
{
    if (colors_vector.constData() != colours.constData())
        colours = colors_vector;
    update();
}

void ColorBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(
        QPen(QBrush(QColor(80, 80, 80, 255)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(QRect(1, 1, width() - 2, height() - 2));
    if (colours.isEmpty())
        return;
    // The image borrows ramp without copying it, so it must not outlive this paint call.
    QImage strip(ramp.data(), rampLength, 1, rampLength, QImage::Format_Indexed8);
    strip.setColorTable(colours);
    painter.drawImage(QRect(2, 2, width() - 4, height() - 4), strip, QRect(0, 0, rampLength, 1));
}
