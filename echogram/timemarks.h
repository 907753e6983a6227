#ifndef TIMEMARKS_H
#define TIMEMARKS_H

#include <QColor>
#include <QDateTime>
#include <QLineF>
#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QPainter;
class QWidget;

// The scrolling time scale along the bottom edge of a live echogram: a tick
// for every minute (every five minutes on the long time scales), longer
// ticks at the five-minute and hour marks, and hour labels above the longest
// ticks. The right edge is the present moment; the marks move left at the
// pixel speed of the echogram and drop out at the left edge.
//
// The ticks are painted by the owner's paint event; the labels are children
// of the drawing widget. Main thread only.
class TimeMarks : public QObject
{
    Q_OBJECT

public:
    TimeMarks(QWidget *drawingWidget, int width, int height, QObject *parent = nullptr);

    // Takes effect with the next resizeTimeMarks.
    void setTimeScaleInMinutes(const double &minutes);
    double timeScaleInMinutes() const { return m_timeScale; }
    // Shows or hides the labels there are and the ones to come.
    void setLabelsVisible(bool visible);
    bool labelsVisible() const { return m_labelsVisible; }
    // Ticks take the colour; the labels follow the current theme.
    void setMarksColor(const QColor &color);
    // Advances the marks to the present without painting.
    void updateTimeMarks();

    double pixelsPerSecond() const { return m_pixelsPerSecond; }
    void setPixelsPerSecond(double pixelsPerSecond);
    int baseFontSize() const { return m_baseFontSize; }
    void setBaseFontSize(int size);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    // When not 0, the scale runs on its own clock, which every update moves
    // on by this many seconds, instead of on the display clock.
    int timeOffset() const { return m_timeOffset; }
    void setTimeOffset(int seconds);

private slots:
    void updateTimeBase();
    void moveTimeMarks();
    void drawMarkLines(QPainter *painter);

public slots:
    void showTimeMarks(QPainter *painter);
    void resizeTimeMarks(int width, int height);

private:
    enum class TickKind { None, Short, Medium, Label };

    QDateTime clockTime() const;
    void updateMarkScale();
    QDateTime timeAtX(double x) const;
    double xForTime(const QDateTime &time) const;
    int elapsedPixels();
    TickKind tickKindAt(const QDateTime &time) const;
    void addTick(double x, const QDateTime &time);
    void addHourLabel(int x, const QDateTime &time);
    void rebuildTimeMarks();
    void removeOffscreenMarks();
    void deleteLabels();

    QWidget *m_drawingWidget;
    int m_width;
    int m_height;
    double m_timeScale = 10.0;
    double m_pixelsPerSecond = 628.0 / 600.0;
    int m_shortTickBase = 5;
    int m_mediumTickBase = 10;
    int m_longTickBase = 16;
    int m_shortTick = 5;
    int m_mediumTick = 10;
    int m_longTick = 16;
    int m_baseFontSize = 30;
    int m_fontSize = 30;
    double m_scaleMultiplier = 1.0;
    double m_scale = 1.0;
    QList<QLineF> m_ticks;
    QList<QLabel *> m_labels;
    QDateTime m_currentTime;
    QDateTime m_previousTime;
    int m_pixelCarry = 0;
    qint64 m_lastUpdate = 0;
    QColor m_marksColor = QColor(82, 255, 96);
    QString m_themeColorName = QStringLiteral("Bright_Green");
    QDateTime m_ownClock;
    int m_timeOffset = 0;
    bool m_labelsVisible = true;
};

#endif // TIMEMARKS_H
