#include "widgets/outlinedtextlabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

const QString italicStart = QStringLiteral("<i>");
const QString italicEnd = QStringLiteral("</i>");

// Gap between the glyphs and the edge of their box.
constexpr int boxPadding = 6;

// The pieces as one path, from x = left. A line break starts a new line at
// left; the last line sits on the baseline, each earlier one a line spacing
// higher. Within a line each piece starts at the right edge of the glyphs
// before it (trailing blanks have no outline and so take no room).
QPainterPath textPath(
    const QStringList &pieces, const QList<bool> &italic, QFont font, qreal left, qreal baseline)
{
    int lines = 1;
    for (const QString &piece : pieces)
        lines += piece.count(QLatin1Char('\n'));
    const qreal spacing = QFontMetricsF(font).lineSpacing();
    QPainterPath path;
    QPainterPath line;
    qreal x = left;
    int lineIndex = 0;
    for (int index = 0; index < pieces.size(); ++index) {
        font.setItalic(italic.at(index));
        const QStringList runs = pieces.at(index).split(QLatin1Char('\n'));
        for (int run = 0; run < runs.size(); ++run) {
            if (run > 0) {
                path.addPath(line);
                line = QPainterPath();
                x = left;
                ++lineIndex;
            }
            line.addText(x, baseline - (lines - 1 - lineIndex) * spacing, font, runs.at(run));
            if (!line.isEmpty()) {
                const QRectF bounds = line.controlPointRect();
                x = int(bounds.x() + bounds.width());
            }
        }
    }
    path.addPath(line);
    return path;
}

} // namespace

OutlinedTextLabel::OutlinedTextLabel(QWidget *parent) : QWidget(parent)
{
    setContentsMargins(5, 5, 5, 5);
}

void OutlinedTextLabel::setText(const QString &text)
{
    m_text = text;
    m_pathHeight = -1;
    m_text.remove(italicStart).remove(italicEnd);

    m_pieces.clear();
    m_italic.clear();
    QString rest = text;
    while (!rest.isEmpty()) {
        const int start = rest.indexOf(italicStart);
        if (start != 0) {
            m_pieces.append(rest.left(start));
            m_italic.append(false);
            rest.remove(0, start < 0 ? rest.size() : start);
            continue;
        }
        // An italic run that is never closed takes the rest of the text.
        const int end = rest.indexOf(italicEnd);
        const int length = end < 0 ? -1 : end - italicStart.size();
        m_pieces.append(rest.mid(italicStart.size(), length));
        m_italic.append(true);
        rest.remove(0, end < 0 ? rest.size() : end + italicEnd.size());
    }
    changed();
}

void OutlinedTextLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    changed();
}

void OutlinedTextLabel::setOutlineColor(const QColor &color)
{
    m_outlineColor = color;
    changed();
}

void OutlinedTextLabel::setOutlineWidth(int width)
{
    m_outlineWidth = width;
    changed();
}

void OutlinedTextLabel::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    changed();
}

void OutlinedTextLabel::setTextFont(const QFont &font)
{
    m_font = font;
    m_pathHeight = -1;
    changed();
}

void OutlinedTextLabel::setSizingText(const QString &text)
{
    if (!text.isEmpty())
        m_sizingText = text;
    const QMargins margins = contentsMargins();
    const QPainterPath path
        = textPath({ m_sizingText }, { true }, m_font, margins.left(), height() - margins.bottom());
    const QRectF bounds = path.controlPointRect();
    const int width = qRound(bounds.width());
    const int height = qRound(bounds.height());
    if (width != m_sizingWidth || height != m_sizingHeight) {
        m_sizingWidth = width;
        m_sizingHeight = height;
        adjustSize();
        emit sizeAdjusted();
    }
    changed();
}

QSize OutlinedTextLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(m_sizingWidth + margins.left() + margins.right(),
        m_sizingHeight + margins.top() + margins.bottom());
}

void OutlinedTextLabel::changed()
{
    m_drawn = QImage();
    update();
}

void OutlinedTextLabel::paintEvent(QPaintEvent *)
{
    // A readout over the echogram is repainted with every echo line, mostly
    // with the same text: it is drawn once into an image of its own, which
    // is laid over the echogram until the label changes.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_drawn.size() != pixels || m_drawn.devicePixelRatioF() != ratio) {
        m_drawn = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_drawn.setDevicePixelRatio(ratio);
        m_drawn.fill(Qt::transparent);
        QPainter painter(&m_drawn);
        drawLabel(&painter);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_drawn);
}

void OutlinedTextLabel::drawLabel(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);

    const QMargins margins = contentsMargins();
    if (m_pathHeight != height()) {
        m_path = textPath(m_pieces, m_italic, m_font, margins.left(), height() - margins.bottom());
        m_pathHeight = height();
    }
    const QPainterPath &path = m_path;

    const QRect text = path.controlPointRect().toRect();
    QPainterPath box;
    const int radius = text.width() / 8;
    box.addRoundedRect(QRect(text.x() - boxPadding, text.y() - boxPadding,
                           text.width() + 2 * boxPadding, text.height() + 2 * boxPadding),
        radius, radius, Qt::AbsoluteSize);
    painter->fillPath(box, m_backgroundColor);

    const QColor border = m_outlineWidth == 0 ? m_textColor : m_outlineColor;
    painter->setPen(QPen(border, m_outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(m_textColor, Qt::SolidPattern));
    painter->drawPath(path);
}
