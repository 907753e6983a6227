#ifndef ESHISTORYWIDGET_H
#define ESHISTORYWIDGET_H

#include "logging/history/basichistorypoint.h"
#include "widgets/customcolordefinitions.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QLine>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

class DepthMarks;
class HistoryLogger;
class MarksWidget;
class PlotLegendWidget;
class QLabel;
class QPainter;

// The depth history graph of one channel: the depth below the transducer,
// the keel and the surface over the last 1 to 24 hours, the newest point at
// the right edge and depth growing downwards, with the depth scale, the
// event marks, a time axis and a legend that a tap hides and shows. Each
// redraw renders a picture shown by a child label; nothing is drawn while
// the graph is hidden. GUI thread only.
class ESHistoryWidget : public QWidget
{
    Q_OBJECT

public:
    // Data points kept by live intake: a day of one point every 10 s.
    static constexpr int maxEntries = 8640;
    static constexpr int entriesPerHour = 360;

    explicit ESHistoryWidget(QWidget *parent = nullptr);

    // Only the first call has an effect.
    void setChannel(int channel);
    // Not owned; the graph draws an empty history while it has none.
    void setHistoryLogger(HistoryLogger *logger);

    void zoomIn();
    void zoomOut();
    void moveLeft();
    void moveRight();
    bool canZoomIn() const;
    bool canZoomOut() const;
    bool canMoveLeft() const;
    bool canMoveRight() const;

    int shownHours() const { return hoursShown; }
    float offsetHours() const { return hoursOffset; }
    double depthRange() const { return range; }
    QString depthUnit() const { return unit; }
    const QList<double> &transducerDepths() const { return depthsTransducer; }
    const QList<double> &transducerOffsets() const { return offsetsTransducer; }
    const QList<double> &surfaceOffsets() const { return offsetsSurface; }
    // The transducer curve of the last redraw in graph image columns; the
    // keel and surface curves are these moved up or down.
    QVector<QLine> curveSegments() const { return segments; }
    QLabel *imageLabel() const { return image; }
    PlotLegendWidget *legend() const { return legendWidget; }
    MarksWidget *marksOverlay() const { return overlay; }
    DepthMarks *depthMarks() const { return scale; }

    // The hour ticks and their times along the bottom edge of a picture of
    // the graph's size, for the window now shown.
    void drawTimeAxis(QPainter *painter);

public slots:
    void initializeData();
    void addDataPoint(BasicHistoryPoint point);
    void changeRange(QString range);
    void changeUnit(QString unit);
    void themeColorChanged(enum_ColorPalette color_enum);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void takeIn(const BasicHistoryPoint &point);
    void redraw();
    void drawCurves(QPainter &painter, int height);
    void reloadMarks();
    void windowChanged();

    int channel = -10;
    HistoryLogger *historyLogger = nullptr;
    MarksWidget *overlay = nullptr;
    QList<double> depthsTransducer;
    QList<double> offsetsTransducer;
    QList<double> offsetsSurface;
    DepthMarks *scale = nullptr;
    const int graphWidth = 600;
    double range = 500.0;
    QString unit;
    PlotLegendWidget *legendWidget = nullptr;
    QColor axisColor;
    QDateTime lastPointTime;
    int hoursShown = 24;
    const int minShownHours = 1;
    const int maxShownHours = 24;
    float hoursOffset = 0.0f;
    int maxOffsetHours = 0;
    QPixmap canvas;
    QLabel *image = nullptr;

    // Kept between redraws so that a redraw allocates nothing new.
    QImage graphImage;
    QVector<QLine> segments;
    QVector<int> segmentIndexes;
    QVector<QLine> movedSegments;
};

#endif // ESHISTORYWIDGET_H
