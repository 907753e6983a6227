#ifndef WATCHDOG_H
#define WATCHDOG_H

#include "core/watchdogtimer.h"

#include <QMap>
#include <QObject>
#include <QString>

class QThread;
class QTimer;

// Supervises the threads that run an event loop. Each registered thread gets
// a kick timer firing in that thread; once a second every running thread
// ages by 1000 ms, and a kick makes it young again. A thread older than its
// timeout is reported in "Watchdog_Info/Info.txt" and the process ends with
// exit code 1, so that the unit is restarted instead of hanging. Lives in a
// thread of its own; every slot runs there, so the books need no lock.
class Watchdog : public QObject
{
    Q_OBJECT

public:
    explicit Watchdog(QObject *parent = nullptr);
    ~Watchdog() override;

    void setSoftwareVersion(const QString &version);

    // Milliseconds since the thread's last kick as the books hold them; 0
    // for a thread that is not registered. Call it in the watchdog's thread.
    quint32 elapsedTime(QThread *thread) const { return elapsedTimes.value(thread); }

public slots:
    void registerThread(QThread *thread, uint kick_interval_msecs, uint timeout_interval_msecs,
        QString thread_name);
    void unregisterThread(QThread *thread);

private slots:
    void checkThreads(int msesc_count);
    void checkThreads();
    void kickFromThread(QThread *thread);

private:
    void writeStuckThreadReport(QThread *thread);
    [[noreturn]] void killApplication();

    QTimer *checkTimer = nullptr;
    QMap<QThread *, quint32> elapsedTimes;
    QMap<QThread *, quint32> timeouts;
    QMap<QThread *, QString> names;
    QMap<QThread *, QSharedPointer<WatchdogTimer::Handle>> kickTimers;
    QString softwareVersion;
    QString reportDirectory;
    QString reportFileName;
};

#endif // WATCHDOG_H
