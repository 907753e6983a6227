#ifndef LOOPTEST_H
#define LOOPTEST_H

#include <QList>
#include <QObject>
#include <QString>

class QTimer;

// The serial loop test: with a loop-back plug on the ports, a fixed test
// sentence is sent 20 times, 200 ms apart, on the sending ports, and every
// line that comes back on the three test ports is counted. 500 ms after the
// last cycle a port passes when at most two of the sentences were missed.
class LoopTest : public QObject
{
    Q_OBJECT

public:
    LoopTest(int portA, int portB, int portC, QList<int> sendingPorts, QObject *parent = nullptr);

    void resetCounters();

    int receivedCountA() const { return receivedA; }
    int receivedCountB() const { return receivedB; }
    int receivedCountC() const { return receivedC; }
    int matchCountA() const { return matchA; }
    int matchCountB() const { return matchB; }
    int matchCountC() const { return matchC; }
    bool isFinished() const { return finished; }
    bool isPortAPassed() const { return passedA; }
    bool isPortBPassed() const { return passedB; }
    bool isPortCPassed() const { return passedC; }
    bool isRunning() const { return running; }
    QList<int> sendingPorts() const { return sendingPortList; }

    static const int cycleCount = 20;
    static const int cycleIntervalMs = 200;
    static const int evaluationDelayMs = 500;

signals:
    void sendMessage(QString msg, int port);
    void aboutToStartTest();
    void finishedTesting();

public slots:
    void runTest();
    void messageReceived(QString msg, int port);

private slots:
    void sendTestMessage();
    void evaluate();

private:
    const QString testMessage = QStringLiteral("$PZVQTEST,0,1,2,3,4,5,6,7,8,9\r\n");
    int cycle = 0;
    int receivedA = 0;
    int receivedB = 0;
    int receivedC = 0;
    int matchA = 0;
    int matchB = 0;
    int matchC = 0;
    int testPortA;
    int testPortB;
    int testPortC;
    QList<int> sendingPortList;
    bool finished = false;
    bool passedA = false;
    bool passedB = false;
    bool passedC = false;
    bool running = false;
    QTimer *cycleTimer;
};

#endif // LOOPTEST_H
