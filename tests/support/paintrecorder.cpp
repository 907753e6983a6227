/*
 * Records painting instead of turning it into pixels. A QPainter opened on a PaintRecorder draws
 * through the private Engine, which tracks the current pen and render hints from updateState and
 * attaches them to each recorded line and text. Pixmaps are kept with their target rectangle,
 * while paths and polygons are dropped. recordLines wraps one paint call in a fresh recorder and
 * returns its lines.
 */
#include "paintrecorder.h"

#include <QPaintEngine>

namespace vgrtest {

class PaintRecorder::Engine : public QPaintEngine
{
public:
    // Declaring all features makes QPainter hand primitive calls to this engine instead of
    // emulating features the engine lacks.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) { }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        // Only the parts of the state marked dirty are copied; a pen or hints left unchanged keep
        // their last value.
        if (state.state() & QPaintEngine::DirtyPen)
            pen = state.pen();
        if (state.state() & QPaintEngine::DirtyHints)
            hints = state.renderHints();
    }

    void drawLines(const QLineF *drawn, int count) override
    {
        for (int index = 0; index < count; ++index)
            lines.append({ drawn[index], pen, hints });
    }

    void drawTextItem(const QPointF &position, const QTextItem &item) override
    {
        texts.append({ position, item.text(), item.font(), pen });
    }

    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &) override
    {
        pixmaps.append({ target, pixmap });
    }

    // Other shapes are not recorded.
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }

    QPen pen;
    QPainter::RenderHints hints;
    QList<RecordedLine> lines;
    QList<RecordedText> texts;
    QList<RecordedPixmap> pixmaps;
};

PaintRecorder::PaintRecorder(const QSize &size) : m_engine(new Engine), m_size(size) { }

PaintRecorder::~PaintRecorder() = default;

QPaintEngine *PaintRecorder::paintEngine() const
{
    return m_engine.get();
}

QList<RecordedLine> PaintRecorder::lines() const
{
    return m_engine->lines;
}

QList<RecordedText> PaintRecorder::texts() const
{
    return m_engine->texts;
}

QList<RecordedPixmap> PaintRecorder::pixmaps() const
{
    return m_engine->pixmaps;
}

void PaintRecorder::clear()
{
    m_engine->lines.clear();
    m_engine->texts.clear();
    m_engine->pixmaps.clear();
}

int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Millimetres are derived from pixels at 96 dpi. The default 628-pixel width gives 628 *
        // 254 / 960 = 166 mm, because integer division rounds down.
        return m_size.width() * 254 / 960;
    case PdmHeightMM:
        return m_size.height() * 254 / 960;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

QList<RecordedLine> recordLines(const std::function<void(QPainter *)> &paint, const QSize &size)
{
    PaintRecorder recorder(size);
    QPainter painter(&recorder);
    paint(&painter);
    // The painter is ended before the lines are read, so everything it drew is in the list.
    painter.end();
    return recorder.lines();
}

} // namespace vgrtest
