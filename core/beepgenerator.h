#ifndef BEEPGENERATOR_H
#define BEEPGENERATOR_H

#include <QList>
#include <QObject>
#include <QRecursiveMutex>

class QTimer;

// Plays a buzzer pattern: a list of segment durations, alternately on and
// off, starting with on, once or again and again. Lives in the buzzer
// thread, where its segment timer runs; the system object calls it directly
// from the main thread. One lock guards the fields and the state signals, so
// the buzzer line follows the state changes in the order they were made,
// whichever thread made them.
class BeepGenerator : public QObject
{
    Q_OBJECT

public:
    explicit BeepGenerator(QObject *parent = nullptr);
    ~BeepGenerator() override;

    void setBeepSegments(const QList<int> &segments);
    QList<int> beepSegments() const;
    void setRepeat(bool repeat);
    bool isRepeat() const;
    bool isBeepInProgress() const;

signals:
    void beepStateChanged(bool new_state);
    void beepSegmentChanged(QList<int> segments);
    void start_timer(int time);
    void stop_timer();
    void timeOut_timer();

public slots:
    void startBeepFuction(bool starting_state);
    void stopBeepFuction();

private slots:
    void beepTimerTimeout();
    void slot_timer_start(int time);
    void slot_stop_timer();

private:
    void requestTimerStart(int time);
    void requestTimerStop();

    mutable QRecursiveMutex mutex;
    QTimer *beepTimer = nullptr;
    bool beepState = false;
    bool beepInProgress = false;
    int segmentIndex = 0;
    QList<int> segments;
    bool segmentsChanged = false;
    bool repeat = false;
    // What the segment timer was last asked to do, and how many of those
    // requests have not reached the buzzer thread yet. A segment end that
    // comes while a request is on its way, or after a stop, belongs to a
    // pattern that was replaced or ended and is ignored.
    bool timerRequested = false;
    int pendingTimerRequests = 0;
};

#endif // BEEPGENERATOR_H
