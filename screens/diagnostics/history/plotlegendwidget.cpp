/*
 * Paints a legend as a filled grey box with a light frame and one row per entry, in the name order
 * of the map. Each row is twice the line height tall, with a bold dash in the entry's colour and
 * the name in white beside it. Changing the entries or the line height schedules a repaint; the
 * widget's own size is left to its owner.
 */
#include "screens/diagnostics/history/plotlegendwidget.h"

#include "screens/customlayout.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {
const QColor boxColour(80, 80, 80, 220);
const QColor frameColour(160, 160, 160);
const QLatin1String dash("- ");
} // namespace

PlotLegendWidget::PlotLegendWidget(QWidget *parent) : QWidget(parent) { }

void PlotLegendWidget::addEntry(const QString &name, const QColor &colour)
{
    entries.insert(name, colour);
    update();
}

void PlotLegendWidget::removeEntry(const QString &name)
{
    if (entries.remove(name) > 0)
        update();
}

void PlotLegendWidget::setLineHeight(int height)
{
    rowUnit = height;
    update();
}

void PlotLegendWidget::paintEvent(QPaintEvent *)
{
    const double s = CustomLayout::getScaleMin();
    // A pixel size of 0 is refused by QFont; a tiny scale still draws.
    const int big = std::max(1, int(2 * rowUnit * s));
    const int small = std::max(1, int(rowUnit * s));
    const int left = int(leftMargin * s);

    QPainter painter(this);
    painter.fillRect(rect(), boxColour);
    painter.setPen(QPen(frameColour, int(4 * s)));
    painter.drawRect(0, 0, width(), height());

    QFont dashFont = painter.font();
    dashFont.setWeight(QFont::Bold);
    dashFont.setPixelSize(big);
    QFont nameFont = painter.font();
    nameFont.setWeight(QFont::Normal);
    nameFont.setPixelSize(small);

    int y = 0;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        const int top = int(y + topMargin * s);
        painter.setFont(dashFont);
        painter.setPen(entry.value());
        painter.drawText(QRect(left, top, big, big), Qt::AlignCenter, dash);
        painter.setFont(nameFont);
        painter.setPen(Qt::white);
        painter.drawText(
            QRect(int(leftMargin * s + big), top, int(width() - big - leftMargin * s), big),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, entry.key());
        // Rows do not resize the widget. At scale 1 and line height 15, the history graph's three
        // rows start at 10, 40 and 70 and end at 100, the legend's set height.
        y += big;
    }
}
