#ifndef ECHOGRAMRENDERER_H
#define ECHOGRAMRENDERER_H

#include "echogram/echosounderdatabuffer.h"

#include <QAtomicInt>
#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPen>
#include <QRgb>
#include <QSize>
#include <QVector>

#include <atomic>
#include <vector>

class MarksWidget;
class QPainter;

Q_DECLARE_METATYPE(EchosounderDataBuffer *)

// Draws the echo line store of one channel and display range into the
// echogram of a runtime echogram widget. It lives in a render thread of its
// own: the widget asks for a full redraw or for the newest line. The
// picture is kept at the widget's size: a full redraw scales all of it and
// hands it out with renderedImage; a new line moves it and scales only the
// columns the line changed, which go out with renderedColumns.
// The store is only ever try-locked, so the intake writing it is never held
// up for long: a busy store is left alone and a redraw gives way to a
// waiting writer, except after three redraws in a row gave way.
class EchogramRenderer : public QObject
{
    Q_OBJECT

public:
    explicit EchogramRenderer(MarksWidget *marks, QObject *parent = nullptr);

    // Called from the widget's thread. Bursts of full requests collapse into
    // one redraw; new lines while a line append is still on its way go in
    // with it; a new line while a redraw is due or under way becomes a full
    // request.
    void requestFullImage(EchosounderDataBuffer *buffer, bool resetStartedCount);
    void requestNewLines(EchosounderDataBuffer *buffer);

    // True when a redraw should break off now: a newer one is requested or
    // the writer waits for the store, unless three redraws in a row already
    // gave way.
    bool shouldAbort(EchosounderDataBuffer *buffer) const;

    // Brings a picture up to date with renderedColumns: moves it left by
    // shift columns and puts the columns in at its right edge. False, with
    // the picture untouched, when the columns belong to a picture of
    // another size.
    static bool applyColumns(QImage &picture, const QImage &columns, int shift, int pictureWidth);

signals:
    void renderedImage(QImage image);
    // After a line append: the picture of pictureWidth columns moves left by
    // shift columns and the right-hand columns.width() columns become these.
    void renderedColumns(QImage columns, int shift, int pictureWidth);

protected slots:
    virtual void getImageFromInternalBuffer(EchosounderDataBuffer *data_buffer);
    void addVerticalLineToImage(
        EchosounderDataBuffer *data_buffer, bool called_after_image_rendering);
    void addVerticalLineToImage(EchosounderDataBuffer *data_buffer);

public slots:
    void setCanvasWidth(int v);
    void setCanvasHeight(int v);
    void setDepthRangeInDefaultUnit(float v);
    void setTimeScaleInMinutes(int v);
    void setPixelOffset(int v);
    void setDepthLineWidth(int v);
    void setAdjacentDepthDistLimit(int v);
    void setInactiveColor(QColor v);
    void setDepthLineColor(QColor v);
    void setColorTable(QVector<QRgb> v);
    void setWidgetSize(QSize v);

protected:
    // The canvas, and the picture's origin on it: picture column x covers
    // canvas columns from (2 * x * canvas width + origin) / (2 * picture
    // width) on, so that a line append moves the picture by whole columns.
    const QImage &canvasImage() const { return canvas.image; }
    qint64 pictureOriginOnCanvas() const { return pictureOrigin; }

private:
    // An image that moves left through a backing twice its width, so that a
    // move copies no pixels until the end of the backing is reached, once
    // per image width of columns. The image is a view into the backing and
    // never shared, so drawing into it never detaches it.
    struct ScrollingImage
    {
        std::vector<QRgb> backing;
        int start = 0;
        QImage image;
        void reset(int width, int height);
        // The columns that come in at the right hold what the backing held
        // there: every user draws all of them at once, and clearing them
        // first costs a cache miss per row and column.
        void scrollLeft(int columns);
    };

    // Where the samples of a line with the given range go in the canvas:
    // the first `samples` samples of the line stretched to `height` rows
    // from pixelOffset. Nothing is drawn for an empty placement (a range
    // that is not a positive number, or one too large to show a sample).
    struct Placement
    {
        int samples = 0;
        int height = 0;
        bool isEmpty() const { return samples <= 0 || height <= 0; }
    };
    Placement placeLine(int lineLength, float range) const;
    // Where each canvas row of a placed line takes its colour from: two
    // neighbouring samples and the weight of the lower one, out of 256.
    struct RowSource
    {
        int y;
        int upper;
        int lower;
        uint weight;
    };
    // Kept per placement, since a store holds lines of a few ranges only.
    const std::vector<RowSource> &rowSources(Placement placement);
    void trimRowMaps();
    // The lines placed in lineColumns, over the whole canvas.
    void drawLineColumns();
    // One line of samples into `columns` canvas columns from x.
    void drawLine(int x, int columns, const uchar *samples, const std::vector<RowSource> &sources);
    void fillColumns(QRect area);
    // The line `back` lines before the newest moved into the canvas at its
    // right edge, `w` columns wide, with its depth segments; the store is
    // locked.
    void appendLine(EchosounderDataBuffer *data_buffer, int back, int w);
    // A depth in canvas rows from the top; not truncated.
    double depthToRow(float depth) const;
    QPen depthPen() const;
    void newCanvas();
    bool marksShown() const;
    // Hands out the picture after a line append that moved the canvas by
    // `shifted` columns and changed its `changed` right-hand columns.
    void handOutPicture(int shifted, int changed);
    void scaleWholePicture(bool smooth);
    // Canvas columns from `first` on, scaled to the picture's height.
    void scaleCanvasColumns(int first, int count, bool smooth);
    // Which canvas rows make each picture row, and by how much: as the
    // paint engine scales an image, so that the picture looks as it did.
    void prepareRowTaps(int from, int to, bool smooth);
    // One picture column from the canvas scaled to the picture's height.
    void scalePictureColumn(int x);
    // The rightmost canvas column picture column x takes colour from,
    // before it is held to the canvas.
    qint64 lastCanvasColumnOf(int x) const;
    qint64 smallestPictureOrigin() const;

    ScrollingImage canvas;
    // The canvas scaled to the picture's height, column for column, and the
    // picture at the widget's size scaled from it across.
    ScrollingImage heightScaled;
    ScrollingImage picture;
    qint64 pictureOrigin = 0;
    bool pictureSmooth = false;
    // The canvas changed as a whole, or in a way the picture did not follow.
    bool pictureStale = true;
    std::vector<quint32> columnSums;
    struct RowTap
    {
        int row;
        uint weight;
    };
    std::vector<RowTap> rowTaps;
    std::vector<int> rowTapStart;
    int rowTapsFrom = -1;
    int rowTapsTo = -1;
    // 0: nearest row; 1: two rows mixed in 256 steps; 2: rows summed with
    // weights in 16384ths.
    int rowTapKind = -1;
    int canvasWidth = 0;
    int canvasHeight = 0;
    float depthRangeInDefaultUnit = 0.0f;
    int pixelOffset = 0;
    int timeScaleInMinutes = 0;
    int depthLineWidth = 0;
    int adjacentDepthDistLimit = 0;
    QColor inactiveColor;
    QColor depthLineColor;
    QVector<QRgb> colorTable;
    QSize widgetSize = QSize(-1, -1);
    MarksWidget *const marks;
    struct RowMap
    {
        Placement placement;
        int pixelOffset;
        int canvasHeight;
        std::vector<RowSource> rows;
    };
    std::vector<RowMap> rowMaps;
    // The line of each canvas column of a full render, with its rows.
    struct LineColumn
    {
        const uchar *samples = nullptr;
        const RowSource *rows = nullptr;
        int count = 0;
    };
    std::vector<LineColumn> lineColumns;

    QMutex mutex;
    QAtomicInt pendingFullRenders = 0;
    QAtomicInt startedFullRenders = 0;
    std::atomic<bool> fullRenderInProgress { false };
    std::atomic<bool> linePending { false };
    // Lines asked for while an append was on its way; under the mutex.
    int waitingLines = 0;
};

#endif // ECHOGRAMRENDERER_H
