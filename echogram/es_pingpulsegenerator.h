#ifndef ES_PINGPULSEGENERATOR_H
#define ES_PINGPULSEGENERATOR_H

#include <QObject>

class QTimer;

// Turns ping requests into a timed pulse: the pulse rises one lead time
// after a request and falls the ping length plus a tail time later. A
// request during a pulse moves its end out when the new ping needs longer.
class ES_pingPulseGenerator : public QObject
{
    Q_OBJECT

public:
    explicit ES_pingPulseGenerator(QObject *parent = nullptr);

    bool pulseState() const { return state; }

signals:
    void pingPulseStateChanged(bool state);

public slots:
    // The ping length in microseconds.
    void pingRequestSent(int pingLength);

private slots:
    void pingTimerTimeout();

private:
    QTimer *timer;
    int pingLengthMs = 100;
    int leadTime = 20;
    int tailTime = 20;
    bool state = false;
};

#endif // ES_PINGPULSEGENERATOR_H
