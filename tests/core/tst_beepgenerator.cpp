/*
 * Runs a BeepGenerator on a thread of its own through BuzzerThread, which records every
 * beepStateChanged as a "1" or "0" under a mutex so the main thread can read the sequence. The
 * cases set segments and repeat, start with startBeepFuction(true), and end a pattern with
 * startBeepFuction(false) followed by stopBeepFuction. Before reading results they call sync(),
 * which waits until the buzzer thread has handled all queued work. They check the states each
 * pattern plays, that restarting with an equal list changes nothing, that a segment timeout
 * arriving after a stop is ignored, and that every segment set is reported.
 */
#include "core/beepgenerator.h"

#include "vgrtestmain.h"

#include <QMutex>

namespace {

// The generator in a buzzer thread of its own, as the system object runs it,
// with every state change noted as "1" or "0" in the order they came.
class BuzzerThread
{
public:
    BuzzerThread()
    {
        generator = new BeepGenerator;
        // The generator is moved before the thread starts, so its timers and queued calls run in
        // the buzzer thread; deleteLater on finished then deletes it in that thread once the
        // destructor quits the loop.
        generator->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, generator, &QObject::deleteLater);
        // With a direct connection the lambda runs in whichever thread emits: the main thread for
        // direct calls, the buzzer thread for timer-driven segment ends. That is why states is
        // guarded by the mutex.
        QObject::connect(
            generator, &BeepGenerator::beepStateChanged, generator,
            [this](bool on) {
                QMutexLocker locker(&mutex);
                states += on ? '1' : '0';
            },
            Qt::DirectConnection);
        thread.start();
    }
    ~BuzzerThread()
    {
        // quit and wait must both finish before the QThread member is destroyed, because a QThread
        // destroyed while still running aborts the process; finishing also lets the deleteLater
        // above run.
        thread.quit();
        thread.wait();
    }
    QString recorded() const
    {
        QMutexLocker locker(&mutex);
        return states;
    }
    // Waits until the buzzer thread has handled everything sent to it.
    void sync()
    {
        // The empty functor is queued behind everything sent earlier, and a blocking queued call
        // returns only after it has run. It must be called from a thread other than the buzzer
        // thread, or it deadlocks.
        QMetaObject::invokeMethod(
            generator, [] {}, Qt::BlockingQueuedConnection);
    }

    QThread thread;
    BeepGenerator *generator = nullptr;

private:
    mutable QMutex mutex;
    QString states;
};

} // namespace

class TstBeepGenerator : public QObject
{
    Q_OBJECT

private slots:
    void patternPlaysItsSegments_data();
    void patternPlaysItsSegments();
    void startWhileRunning_data();
    void startWhileRunning();
    void stopTakesEndThenStop();
    void segmentEndAfterStopIsIgnored();
    void segmentListIsReportedOnEverySet();
};

void TstBeepGenerator::patternPlaysItsSegments_data()
{
    QTest::addColumn<QList<int>>("segments");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<QString>("states");
    QTest::addColumn<bool>("inProgress");
    // Three 40 ms segments alternate on, off, on, and the pattern then ends off, which gives
    // "1010" and leaves nothing in progress.
    QTest::newRow("warning-like, once: ends off")
        << QList<int> { 40, 40, 40 } << false << "1010" << false;
    // Two segments with repeat give on, off, then on again, so "10101" is only a prefix and the
    // pattern stays in progress.
    QTest::newRow("repeating: starts again") << QList<int> { 40, 40 } << true << "10101" << true;
}

void TstBeepGenerator::patternPlaysItsSegments()
{
    QFETCH(QList<int>, segments);
    QFETCH(bool, repeat);
    QFETCH(QString, states);
    QFETCH(bool, inProgress);

    BuzzerThread buzzer;
    buzzer.generator->setBeepSegments(segments);
    buzzer.generator->setRepeat(repeat);
    buzzer.generator->startBeepFuction(true);
    // No wait comes before this check: the first "1" must already be recorded when
    // startBeepFuction returns.
    QCOMPARE(buzzer.recorded(), QString("1"));
    QTRY_VERIFY(buzzer.recorded().startsWith(states));
    // Only a pattern that plays once has a final string; the 200 ms pause shows that no further
    // state follows it.
    if (!repeat) {
        QTest::qWait(200);
        QCOMPARE(buzzer.recorded(), states);
    }
    QCOMPARE(buzzer.generator->isBeepInProgress(), inProgress);

    // Ending needs both calls in this order, as stopTakesEndThenStop shows; after that the last
    // state must be off and must stay unchanged.
    buzzer.generator->startBeepFuction(false);
    buzzer.generator->stopBeepFuction();
    buzzer.sync();
    const QString stopped = buzzer.recorded();
    QVERIFY(stopped.endsWith('0'));
    QTest::qWait(200);
    QCOMPARE(buzzer.recorded(), stopped);
}

void TstBeepGenerator::startWhileRunning_data()
{
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<QString>("states");
    // The 5000 ms first segment keeps the first pattern in its opening on-state for the whole
    // case. An equal list therefore records nothing new, while a different list restarts the
    // pattern and records a second "1".
    QTest::newRow("same list goes on undisturbed") << QList<int> { 5000, 100 } << "1";
    QTest::newRow("replaced list starts anew") << QList<int> { 4000, 100 } << "11";
}

void TstBeepGenerator::startWhileRunning()
{
    QFETCH(QList<int>, second);
    QFETCH(QString, states);

    BuzzerThread buzzer;
    buzzer.generator->setBeepSegments({ 5000, 100 });
    buzzer.generator->startBeepFuction(true);
    // sync makes sure the first start has been handled before the list is replaced.
    buzzer.sync();
    buzzer.generator->setBeepSegments(second);
    buzzer.generator->startBeepFuction(true);
    buzzer.sync();
    QCOMPARE(buzzer.recorded(), states);
    QVERIFY(buzzer.generator->isBeepInProgress());
}

void TstBeepGenerator::stopTakesEndThenStop()
{
    BuzzerThread buzzer;
    buzzer.generator->setBeepSegments({ 5000, 100 });
    buzzer.generator->setRepeat(true);
    buzzer.generator->startBeepFuction(true);
    // A stop alone leaves a pattern in progress running.
    buzzer.generator->stopBeepFuction();
    buzzer.sync();
    QCOMPARE(buzzer.recorded(), QString("1"));
    // startBeepFuction(false) alone switches nothing off; only the stop that follows it records
    // "0".
    buzzer.generator->startBeepFuction(false);
    QCOMPARE(buzzer.recorded(), QString("1"));
    buzzer.generator->stopBeepFuction();
    QCOMPARE(buzzer.recorded(), QString("10"));
    // Stopping an idle generator changes nothing.
    buzzer.generator->stopBeepFuction();
    QCOMPARE(buzzer.recorded(), QString("10"));
}

void TstBeepGenerator::segmentEndAfterStopIsIgnored()
{
    // The buzzer thread may reach a segment's end just as the main thread
    // ends the pattern; that late end must not switch the buzzer on again.
    BuzzerThread buzzer;
    buzzer.generator->setBeepSegments({ 5000, 100 });
    buzzer.generator->setRepeat(true);
    buzzer.generator->startBeepFuction(true);
    buzzer.generator->startBeepFuction(false);
    buzzer.generator->stopBeepFuction();
    // The slot is invoked by name, so beepTimerTimeout has to stay invokable under that name. The
    // blocking call delivers the late timeout in the buzzer thread after the stop has been
    // handled.
    QVERIFY(QMetaObject::invokeMethod(
        buzzer.generator, "beepTimerTimeout", Qt::BlockingQueuedConnection));
    buzzer.sync();
    QCOMPARE(buzzer.recorded(), QString("10"));
    QVERIFY(!buzzer.generator->isBeepInProgress());

    // Ended before its start reached the buzzer thread: no segment follows.
    buzzer.generator->startBeepFuction(true);
    buzzer.generator->startBeepFuction(false);
    buzzer.generator->stopBeepFuction();
    buzzer.sync();
    // The 200 ms pause shows that no segment end follows; the only new states are the "1" from the
    // start and the "0" from the stop.
    QTest::qWait(200);
    QCOMPARE(buzzer.recorded(), QString("1010"));
}

void TstBeepGenerator::segmentListIsReportedOnEverySet()
{
    // QSignalSpy keeps arguments in QVariants, so QList<int> has to be registered before the spy
    // is built.
    qRegisterMetaType<QList<int>>();
    BeepGenerator generator;
    QSignalSpy spy(&generator, &BeepGenerator::beepSegmentChanged);
    generator.setBeepSegments({ 500, 500, 500 });
    // Setting an equal list still emits, which is why the count below is 3 and not 2.
    generator.setBeepSegments({ 500, 500, 500 });
    generator.setBeepSegments({ 500, 500 });
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(1).at(0).value<QList<int>>(), QList<int>({ 500, 500, 500 }));
    QCOMPARE(spy.at(2).at(0).value<QList<int>>(), QList<int>({ 500, 500 }));
    QCOMPARE(generator.beepSegments(), QList<int>({ 500, 500 }));
}

VGR_TEST_MAIN(TstBeepGenerator)
#include "tst_beepgenerator.moc"
