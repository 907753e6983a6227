#ifndef MARKSWIDGET_H
#define MARKSWIDGET_H

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

class BasicHistoryPoint;
class QPaintDevice;
class QPainter;

// The event marks of an echogram: alarms and alerts, warnings, manual marks,
// reboots, setting changes and automatic events. Each mark is placed on the
// time axis and painted as a vertical line with a two-line label (time and
// text); older labels shrink to a short tag so that the newest ones stay
// readable. Not a widget: its owner hands it a painter. A live overlay lives
// in its echogram renderer's thread and is reached by queued calls only.
class MarksWidget : public QObject
{
    Q_OBJECT

public:
    // The views, numbered as the mark type settings number them.
    enum View { AlertView = 0, BasicView = 1, OtherView = 2, AllView = 3 };

    // Channel -1 takes the marks of every channel.
    MarksWidget(int channel, int timeScaleSeconds, QSize canvasSize, int maxMarks,
        QObject *parent = nullptr);

    void setTimeScaleAndOffset(int timeScaleSeconds, int offsetSeconds);
    // Positions follow at the next update.
    void setCanvasSize(QSize size);
    // Applies to marks added later.
    void setUtcTime(bool utc);
    void setLiveMarksEnabled(bool on);
    // The marked points of a history, newest first up to the most marks kept,
    // then only reboots; widgetUpdated() once, after the last.
    void loadMarksFromHistory(QDateTime newestTime, const QList<BasicHistoryPoint *> &points);
    void paintMarks(QPainter *painter);
    // Print mode: paints the marks received since the previous strip into
    // the paint device, then forgets them.
    void renderToPicture();
    bool marksVisible() const;

    void setPrintMode(bool on);
    void setPaintDevice(QPaintDevice *device);
    void setTextColor(QColor color);
    void setBackgroundColor(QColor color);
    void setFontPixelSize(int size);

    // The lists of the shown view, oldest mark first; empty texts for the
    // marks outside that view.
    QList<QString> shownMarkTexts() const;
    QList<QString> shownTimeTexts() const;
    QList<int> shownLabelYs() const;

signals:
    void widgetUpdated();

public slots:
    void changeMarkVisibility(int v);
    void changeShownMarkType(int v);
    void setTimeScaleInSeconds(int seconds);

private slots:
    void updateMarkIndexes(int channel_no, bool update_all_indexes);
    void updateMarkIndexes(int channel_no);
    void addLabelAtTime(int channel_no, QString text, QDateTime date_time,
        bool use_time_for_position = false, int is_last_from_file = 0,
        QDateTime date_time_of_newest_point = QDateTime(),
        QDateTime drawing_date_time = QDateTime());

private:
    static constexpr int viewCount = 4;

    // The marks of one view whose labels still show their full text: the
    // newest range mark, the newest alert mark and the newest other marks.
    struct MarkGroup
    {
        int rangeMark = -1;
        int alertMark = -1;
        QList<int> otherMarks;

        void removeMarkIndex(int index);
        void resetGroup();
    };

    int classifyMark(const QString &text);
    void storeMarkText(int view, const QString &text, int is_last_from_file);
    // Live marks only: the label shrinks to its tag, the time to hours and
    // minutes.
    void abbreviateMark(int view, int index);
    void appendLabelY(int view, bool member);
    void removeOldestMark();
    void removeMark(int index);
    void updateMarkPositions();
    void clearMarks();
    int positionOfAge(int age) const;
    bool isShown(int index) const;

    const int channel;
    int timeScale;
    int offset = 0;
    int canvasWidth;
    int canvasHeight;
    const int maxMarks;
    const int dayLimit = 86400;
    const int labelWidth = 80;
    const int labelHeight = 30;
    int fontPixelSize = 10;
    QColor textColor = QColor(Qt::white);
    QColor backgroundColor = QColor(120, 120, 120, 150);
    bool linesVisible = true;
    bool labelsVisible = true;
    // Left open by the owners until they set it; the first view of the
    // mark type settings until then.
    int shownView = AlertView;
    bool utc = false;
    bool live = false;
    bool printMode = false;
    QPaintDevice *paintDevice = nullptr;
    QDateTime referenceTime;
    int pendingSeconds = 0;

    // One entry per mark, the oldest first.
    QList<int> category;
    QList<int> type;
    QList<int> age;
    QList<int> x;

    // Per view, aligned by index with the lists above.
    QList<QString> timeTexts[viewCount];
    QList<QString> labelTexts[viewCount];
    QList<int> labelYs[viewCount];
    MarkGroup groups[viewCount];
};

#endif // MARKSWIDGET_H
