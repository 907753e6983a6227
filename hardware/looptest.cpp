/*
 * Runs the loop test as a chain of single-shot timers. runTest sends the first cycle, each timeout
 * sends the next, and after the last cycle a delayed evaluate sets the results and signals the
 * end. In between, received lines are counted per test port.
 */
#include "hardware/looptest.h"

#include <QTimer>

LoopTest::LoopTest(int portA, int portB, int portC, QList<int> sendingPorts, QObject *parent)
    : QObject(parent)
    , testPortA(portA)
    , testPortB(portB)
    , testPortC(portC)
    , sendingPortList(sendingPorts)
    , cycleTimer(new QTimer(this))
{
    cycleTimer->setInterval(cycleIntervalMs);
    cycleTimer->setSingleShot(true);
    connect(cycleTimer, SIGNAL(timeout()), this, SLOT(sendTestMessage()));
}

void LoopTest::resetCounters()
{
    cycle = 0;
    receivedA = receivedB = receivedC = 0;
    matchA = matchB = matchC = 0;
}

void LoopTest::runTest()
{
    // The ports are prepared again even for a test already running; the
    // rates restored afterwards are still those saved first.
    emit aboutToStartTest();
    if (running)
        return;
    running = true;
    resetCounters();
    sendTestMessage();
}

void LoopTest::sendTestMessage()
{
    ++cycle;
    // The counter reaches 21 here and evaluate uses it unchanged, so a port passes with 19 or more
    // matching lines.
    if (cycle > cycleCount) {
        QTimer::singleShot(evaluationDelayMs, this, &LoopTest::evaluate);
        return;
    }
    for (int port : qAsConst(sendingPortList))
        emit sendMessage(testMessage, port);
    cycleTimer->start();
}

void LoopTest::messageReceived(QString msg, int port)
{
    const bool match = msg == testMessage;
    if (port == testPortA) {
        ++receivedA;
        // The bool adds 1 on an exact match; lines from any other port are ignored.
        matchA += match;
    } else if (port == testPortB) {
        ++receivedB;
        matchB += match;
    } else if (port == testPortC) {
        ++receivedC;
        matchC += match;
    }
}

void LoopTest::evaluate()
{
    running = false;
    finished = true;
    passedA = cycle - matchA <= 2;
    passedB = cycle - matchB <= 2;
    passedC = cycle - matchC <= 2;
    emit finishedTesting();
}
