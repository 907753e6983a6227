#ifndef PAINTRECORDER_H
#define PAINTRECORDER_H

#include <QFont>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace vgrtest {

struct RecordedLine
{
    QLineF line;
    QPen pen;
    QPainter::RenderHints hints;
};

struct RecordedText
{
    // Left end of the baseline, as the painter placed the text.
    QPointF position;
    QString text;
    QFont font;
    QPen pen;
};

struct RecordedPixmap
{
    // Where the painter placed the picture, in its drawn size.
    QRectF target;
    QPixmap pixmap;
};

// A paint device that keeps the lines, texts and pictures a painter draws on it, with
// the pen and render hints in force, instead of pixels: a test reads the
// exact geometry an overlay painted.
class PaintRecorder : public QPaintDevice
{
public:
    explicit PaintRecorder(const QSize &size = QSize(628, 500));
    ~PaintRecorder() override;

    QPaintEngine *paintEngine() const override;

    QList<RecordedLine> lines() const;
    QList<RecordedText> texts() const;
    QList<RecordedPixmap> pixmaps() const;
    void clear();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
    QSize m_size;
};

// The lines that paint draws with a painter on a recorder of that size.
QList<RecordedLine> recordLines(
    const std::function<void(QPainter *)> &paint, const QSize &size = QSize(628, 500));

} // namespace vgrtest

#endif // PAINTRECORDER_H
