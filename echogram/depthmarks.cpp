/*
 * Turns a depth range into tick lines along both edges of a drawing area, plus number labels
 * beside the right-hand ticks. The constructor builds the mark and label-interval tables once,
 * from the step table. setDepthRange and resizeDepthMarks recompute the ticks with
 * calculateMarkLines and then rebuild the labels with createLabels. The order matters because
 * createLabels reads the right anchor points that calculateMarkLines leaves behind. setDrawingRect
 * recomputes only the ticks. The printing path reuses the same tick lists, stretched to a strip
 * height, and draws its text with the painter instead of label widgets.
 */
#include "echogram/depthmarks.h"

#include "echogram/scaleoverlaystyle.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QWidget>

#include <limits>

namespace {

using ScaleOverlayStyle::truncToInt;

// One row of the step table: ranges whose marks lie every step (given in
// tenths, so that 0.1 steps are exact multiples) with a label every
// interval-th mark.
struct MarkRow
{
    // The spacing of the marks in tenths of a unit; for example, 25 means a mark every 2.5 units.
    int stepTenths;
    // Every interval-th mark, counted from index 0, gets a longer tick and a label. Rows with the
    // default interval of 2 add nothing to the interval table.
    int interval;
    // Each key becomes its own table entry, and its marks end exactly at the key.
    std::initializer_list<int> keys;
};

// The ranges of every range list in metres, feet and fathoms, merged.
const MarkRow markRows[] = {
    { 1, 5, { 2 } },
    { 5, 2, { 5 } },
    { 10, 2, { 10 } },
    { 10, 3, { 15 } },
    { 10, 5, { 20 } },
    { 25, 2, { 25, 30 } },
    { 50, 2, { 50, 60 } },
    { 50, 3, { 80 } },
    { 100, 2, { 100 } },
    { 125, 2, { 130, 150 } },
    { 125, 4, { 160 } },
    { 100, 5, { 190, 200, 210 } },
    { 250, 2, { 240, 250, 270, 300 } },
    { 250, 4, { 320, 350, 380, 400, 410, 430, 450 } },
    { 500, 2, { 460, 490, 500, 510, 540, 550, 600 } },
    { 500, 4, { 650, 700, 750, 800, 850, 900, 950 } },
    { 1000, 2, { 1000, 1100 } },
    { 1000, 4, { 1300, 1450 } },
    { 1000, 5, { 1600, 1800, 1950, 2000, 2100, 2250 } },
    { 2500, 2, { 2450, 2600, 2700, 2750, 2950, 3000 } },
    { 2500, 4, { 3100, 3250, 4000 } },
    // The largest range in metres and a history range in feet.
    { 2500, 4, { 3300 } },
    { 5000, 2, { 5000, 6000 } },
    { 5000, 4, { 6500 } },
    { 10000, 2, { 9800 } },
    { 10000, 4, { 13000 } },
    { 10000, 5, { 16000 } },
    { 20000, 2, { 19500 } },
};

// Used only to log ranges with fewer marks once the tables are built; it changes no entry.
constexpr int minimumMarkCount = 11;
constexpr int defaultLabelInterval = 2;

// Returned by reference for a range without an entry, so currentMarks never has to return a
// temporary.
const QList<double> noMarks;

// The table key of a range: its integer part; -1 for a range no table entry
// can have.
int rangeKey(double range)
{
    // The test is negated so that a NaN range also yields -1. The upper bound keeps the cast to
    // int defined.
    if (!(range >= 1.0 && range < static_cast<double>(std::numeric_limits<int>::max())))
        return -1;
    return static_cast<int>(range);
}

// Ranges below 15 show one decimal, so a 0.1 step at range 2 reads "0.5". Larger ranges show whole
// numbers.
QString markText(double value, double range)
{
    return QString::number(value, 'f', range < 15.0 ? 1 : 0);
}

} // namespace

DepthMarks::DepthMarks(QWidget *drawingWidget, QObject *parent)
    : QObject(parent), m_drawingWidget(drawingWidget)
{
    // Without a drawing widget the geometry keeps its defaults (right and bottom -1, width and
    // height 0) until setDrawingRect supplies an area.
    if (m_drawingWidget)
        updateGeometry(0, 0, m_drawingWidget->width() - 1, m_drawingWidget->height() - 1);
    buildTables();
}

void DepthMarks::buildTables()
{
    for (const MarkRow &row : markRows) {
        for (int key : row.keys) {
            QList<double> marks;
            // Steps are counted in 64-bit tenths, so each mark is an exact multiple of the step
            // and no floating-point error accumulates.
            const qint64 keyTenths = qint64(key) * 10;
            for (qint64 tenths = 0; tenths < keyTenths; tenths += row.stepTenths)
                marks.append(tenths / 10.0);
            // The key is always the last mark, even when the steps miss it. For example, key 130
            // with step 125 gives 0, 12.5, ..., 125, then 130.
            marks.append(key);
            m_markTable.insert(key, marks);
            if (row.interval != defaultLabelInterval)
                m_intervalTable.insert(key, row.interval);
        }
    }
    for (auto entry = m_markTable.cbegin(); entry != m_markTable.cend(); ++entry) {
        if (entry.value().size() < minimumMarkCount)
            qDebug().noquote() << QStringLiteral("Range: ") + QString::number(entry.key());
    }
}

// Ticks must come first, because createLabels places the labels at the anchor points they leave.
void DepthMarks::setDepthRange(const double &range)
{
    m_depthRange = range;
    calculateMarkLines();
    createLabels();
}

void DepthMarks::resizeDepthMarks()
{
    if (!m_drawingWidget)
        return;
    // Right and bottom are inclusive, so a widget 500 pixels wide gives left 0 and right 499.
    updateGeometry(0, 0, m_drawingWidget->width() - 1, m_drawingWidget->height() - 1);
    updateLabelScale();
    calculateMarkLines();
    createLabels();
}

void DepthMarks::setDrawingRect(const QRect &rect)
{
    // The labels are not rebuilt here; they keep their old positions until the next setDepthRange
    // or resizeDepthMarks.
    updateGeometry(rect.left(), rect.top(), rect.right(), rect.bottom());
    updateLabelScale();
    calculateMarkLines();
}

void DepthMarks::setLabelsVisible(bool visible)
{
    m_labelsVisible = visible;
}

void DepthMarks::setMarksColor(const QColor &color)
{
    m_marksColor = color;
    // The returned colour name is kept so that labels created later take the same theme colour.
    m_themeColorName = ScaleOverlayStyle::recolorLabels(m_labels);
}

int DepthMarks::depthToY(double depth) const
{
    // A zero, negative or NaN range puts every depth at the top. Otherwise y grows linearly: with
    // top 0, height 400 and range 50, depth 12.5 gives 100.
    if (!(m_depthRange > 0.0))
        return m_top;
    return truncToInt(m_top + static_cast<long double>(m_height) * depth / m_depthRange);
}

void DepthMarks::updateGeometry(int left, int top, int right, int bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    // The +1 accounts for the inclusive right and bottom edges; the defaults 0 and -1 give an
    // empty area.
    m_width = right - left + 1;
    m_height = bottom - top + 1;
}

void DepthMarks::updateLabelScale()
{
    // The font size is derived from the label scale, so it must be computed after it.
    m_labelScale = ScaleOverlayStyle::scaleFor(m_width, m_height, m_scaleMultiplier);
    m_labelFontSize = ScaleOverlayStyle::fontSizeFor(m_labelScale, m_baseFontSize);
}

void DepthMarks::updateLabelInterval()
{
    // A range missing from the interval table, and the -1 key of an invalid range, both fall back
    // to a label every second mark.
    m_labelInterval = m_intervalTable.value(rangeKey(m_depthRange), defaultLabelInterval);
}

const QList<double> &DepthMarks::currentMarks() const
{
    // The reference points into the table, which changes only in the constructor.
    const auto entry = m_markTable.constFind(rangeKey(m_depthRange));
    return entry == m_markTable.cend() ? noMarks : entry.value();
}

double DepthMarks::markValueAt(int index) const
{
    // An index outside the list gives 0.0.
    return currentMarks().value(index);
}

void DepthMarks::calculateMarkLines()
{
    // The lists are cleared first, so a range without a table entry leaves no ticks and no labels
    // behind.
    m_rightAnchorPoints.clear();
    m_leftAnchorPoints.clear();
    m_rightTicks.clear();
    m_leftTicks.clear();
    updateLabelInterval();

    const QList<double> &marks = currentMarks();
    if (marks.isEmpty()) {
        qDebug() << "Bug in depthmarks, wrong depth range!";
        return;
    }
    const int width = m_right - m_left + 1;
    const int height = m_bottom - m_top + 1;
    for (int index = 0; index < marks.size(); ++index) {
        const int y
            = truncToInt(m_top + static_cast<long double>(height) * marks.at(index) / m_depthRange);
        // Major ticks are twice as long as minor ones. At width 500, a major right tick runs from
        // 490 to 500, and a major left tick runs from 10 to the left edge.
        const bool major = index % m_labelInterval == 0;
        const float inner = major ? 0.98f : 0.99f;
        const float outer = major ? 0.02f : 0.01f;
        const QPoint rightAnchor(truncToInt(width * inner), y);
        const QPoint leftAnchor(truncToInt(width * outer), y);
        m_rightAnchorPoints.append(rightAnchor);
        m_rightTicks.append(QLine(rightAnchor, QPoint(width, y)));
        m_leftAnchorPoints.append(leftAnchor);
        m_leftTicks.append(QLine(leftAnchor, QPoint(m_left, y)));
    }
}

void DepthMarks::deleteLabels()
{
    // The labels belong to this object as well as to the widget, so each rebuild deletes the
    // previous set.
    qDeleteAll(m_labels);
    m_labels.clear();
}

void DepthMarks::createLabels()
{
    deleteLabels();
    // Labels are widgets; the overlay of a printed page has none.
    if (!m_drawingWidget || m_rightAnchorPoints.size() <= 2)
        return;
    // The first and last marks (0 and the range itself) never get a label. At range 15 with
    // interval 3, indexes 3, 6, 9 and 12 are labelled "3", "6", "9" and "12".
    for (int index = 1; index <= m_rightAnchorPoints.size() - 2; ++index) {
        if (index % m_labelInterval != 0)
            continue;
        QLabel *label = ScaleOverlayStyle::createLabel(m_drawingWidget,
            markText(markValueAt(index), m_depthRange) + QLatin1Char(' '), m_labelFontSize,
            m_themeColorName);
        m_labels.append(label);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setVisible(m_labelsVisible);
        label->adjustSize();
        const QPoint anchor = m_rightAnchorPoints.at(index);
        // The label's right edge sits at the anchor, and the label is centred vertically on the
        // tick.
        label->move(anchor.x() - label->width(), anchor.y() - label->height() / 2);
    }
}

void DepthMarks::drawMarkLines(QPainter *painter)
{
    // The painter state is saved and restored, so switching off the smooth and antialiasing hints
    // does not leak into the caller's painting.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setRenderHint(ScaleOverlayStyle::highQualityAntialiasing, false);
    painter->setPen(QPen(m_marksColor, 2));
    for (const QLine &tick : qAsConst(m_rightTicks))
        painter->drawLine(tick);
    for (const QLine &tick : qAsConst(m_leftTicks))
        painter->drawLine(tick);
    painter->restore();
}

void DepthMarks::showDepthMarks(QPainter *painter)
{
    // Only the ticks are painted here; the labels are child widgets that paint themselves.
    drawMarkLines(painter);
}

void DepthMarks::drawLinesAndLabelsForPrinting(QPainter *painter, int depth_range, int x_pos,
    int width, int height, int font_size, QString depth_unit)
{
    // The range is set directly rather than through setDepthRange, so no label widgets are
    // rebuilt. The geometry stays as last set; only its width and height are recomputed.
    m_depthRange = depth_range;
    updateGeometry(m_left, m_top, m_right, m_bottom);
    updateLabelScale();
    calculateMarkLines();
    // A range without steps has no ticks to scale the strip by: nothing is
    // printed rather than dividing by a tick that is not there.
    if (m_leftTicks.isEmpty() || m_leftTicks.last().y1() <= 0)
        return;
    // The ticks are stretched so that the last one lands on the strip's bottom. For example, a
    // last tick at 400 with strip height 800 gives a scale of 2.0, so a tick at 100 moves by 100
    // to 200.
    const float yScale = float(height) / float(m_leftTicks.last().y1());
    const int fontSize = qMax(1, font_size);
    // Labels start 15 pixels to the right of the strip's right edge.
    const int labelLeft = x_pos + width + 15;

    painter->save();
    painter->setPen(QPen(Qt::black, 2));
    QLine firstEdge;
    QLine lastEdge;
    for (int index = 0; index < m_leftTicks.size(); ++index) {
        const QLine &tick = m_leftTicks.at(index);
        const int dy = truncToInt((yScale - 1.0f) * tick.y1());
        // The left-edge ticks are moved so that they start at the strip's right edge.
        const QLine moved = tick.translated(x_pos + width, dy);
        painter->drawLine(moved);
        QPen dashed = painter->pen();
        dashed.setDashPattern({ 5, 10 });
        dashed.setWidth(1);
        painter->save();
        painter->setPen(dashed);
        // A thin dashed line runs from the strip's left edge to the start of each tick.
        painter->drawLine(QPoint(x_pos, moved.y1()), moved.p1());
        painter->restore();
        if (index == 0)
            firstEdge = moved;
        lastEdge = moved;
    }
    // A vertical line joins the outer ends of the first and last ticks.
    painter->drawLine(firstEdge.p2(), lastEdge.p2());

    QFont font = painter->font();
    font.setPixelSize(fontSize);
    painter->setFont(font);
    updateLabelInterval();
    for (int index = 1; index <= m_leftAnchorPoints.size() - 2; ++index) {
        if (index % m_labelInterval != 0)
            continue;
        // Each label box is 2 × fontSize square and centred on its stretched tick.
        const int top = truncToInt(m_leftAnchorPoints.at(index).y() * yScale - fontSize);
        painter->drawText(QRect(labelLeft, top, 2 * fontSize, 2 * fontSize), Qt::AlignCenter,
            markText(markValueAt(index), m_depthRange));
    }
    // The unit text hangs below the last tick, whose stretched position is the strip height.
    painter->drawText(QRect(labelLeft, height, 2 * fontSize, 2 * fontSize),
        Qt::AlignTop | Qt::AlignLeft, depth_unit);
    painter->restore();
}
