#include "core/watchdog.h"

#include "core/clockservices.h"
#include "core/watchdogtimer.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int checkPeriodMsecs = 1000;

QString reportDateTime(const QDateTime &dateTime)
{
    return QLocale(QLocale::English, QLocale::AnyCountry)
        .toString(dateTime, QStringLiteral("dd MMM yyyy (hh:mm:ss)"));
}

} // namespace

Watchdog::Watchdog(QObject *parent)
    : QObject(parent)
    , reportDirectory(QStringLiteral("Watchdog_Info/"))
    , reportFileName(QStringLiteral("Info.txt"))
{
    QDir().mkpath(reportDirectory);
    checkTimer = new QTimer(this);
    // Precise, so that the time credited at a registration is the time that
    // really passed in the period.
    checkTimer->setTimerType(Qt::PreciseTimer);
    checkTimer->setInterval(checkPeriodMsecs);
    connect(checkTimer, &QTimer::timeout, this, qOverload<>(&Watchdog::checkThreads));
    // Started by the thread the watchdog is moved to, once it turns its event
    // loop: a timer active during the move would leave Qt a list of timers to
    // re-register there, lost when that thread is stopped before it runs.
    QMetaObject::invokeMethod(
        checkTimer,
        [timer = checkTimer] {
            if (!timer->isActive())
                timer->start();
        },
        Qt::QueuedConnection);
}

// The threads still registered may be gone already: their kick timers are only
// asked to go, by their own threads. A kick may be firing in its thread
// meanwhile; its connection to this watchdog ends here, before the watchdog
// goes: a receiver's destruction frees the slot of a connection whose signal
// is being queued at that moment without the reference the queuing holds, so
// the slot would leak, while a disconnection leaves the slot to the sender.
Watchdog::~Watchdog()
{
    for (const auto &handle : qAsConst(kickTimers)) {
        {
            QMutexLocker lock(&handle->mutex);
            if (handle->timer)
                disconnect(handle->timer, nullptr, this, nullptr);
        }
        WatchdogTimer::release(handle);
    }
}

void Watchdog::setSoftwareVersion(const QString &version)
{
    softwareVersion = version;
}

void Watchdog::registerThread(
    QThread *thread, uint kick_interval_msecs, uint timeout_interval_msecs, QString thread_name)
{
    qDebug().noquote() << "Watchdog register thread: " + thread_name;

    // The part of the check period that has passed counts for every thread
    // already registered; the period then starts anew.
    const int remaining = checkTimer->isActive()
        ? qBound(0, checkTimer->remainingTime(), checkPeriodMsecs)
        : checkPeriodMsecs;
    checkThreads(checkPeriodMsecs - remaining);
    checkTimer->start();

    if (const auto earlier = kickTimers.take(thread))
        WatchdogTimer::release(earlier);
    const auto kickTimer = WatchdogTimer::startIn(thread, int(kick_interval_msecs));
    {
        QMutexLocker lock(&kickTimer->mutex);
        if (kickTimer->timer)
            connect(kickTimer->timer, &WatchdogTimer::timeoutFromThread, this,
                &Watchdog::kickFromThread);
    }

    kickTimers.insert(thread, kickTimer);
    elapsedTimes.insert(thread, 0);
    timeouts.insert(thread, timeout_interval_msecs);
    names.insert(thread, thread_name);
}

void Watchdog::unregisterThread(QThread *thread)
{
    if (!elapsedTimes.contains(thread))
        return;
    qDebug().noquote() << "Watchdog UNREGISTER thread: " + names.value(thread);
    elapsedTimes.remove(thread);
    timeouts.remove(thread);
    names.remove(thread);
    if (const auto kickTimer = kickTimers.take(thread))
        WatchdogTimer::release(kickTimer);
}

void Watchdog::checkThreads(int msesc_count)
{
    const quint32 amount = msesc_count >= 0 ? quint32(msesc_count) : quint32(checkPeriodMsecs);
    for (auto entry = elapsedTimes.begin(); entry != elapsedTimes.end(); ++entry) {
        QThread *thread = entry.key();
        // A thread that has finished and waits for its unregistration no
        // longer ages.
        if (thread->isRunning())
            entry.value() += amount;
        if (entry.value() > timeouts.value(thread, 0)) {
            writeStuckThreadReport(thread);
            killApplication();
        }
    }
}

void Watchdog::checkThreads()
{
    checkThreads(-1);
}

void Watchdog::kickFromThread(QThread *thread)
{
    auto entry = elapsedTimes.find(thread);
    if (entry != elapsedTimes.end())
        entry.value() = 0;
}

void Watchdog::writeStuckThreadReport(QThread *thread)
{
    const QString path = reportDirectory + reportFileName;
    QByteArray earlier;
    QFile previous(path);
    if (previous.open(QIODevice::ReadOnly)) {
        earlier = previous.readAll();
        previous.close();
    }

    const QString name = names.value(thread);
    qDebug().noquote() << "THREAD STUCK: " + name;

    // Written as bytes with explicit CR LF, never through a text-mode device,
    // so the line ends are the same on every platform.
    const QString stars(25, QLatin1Char('*'));
    const QString entry = QStringLiteral("\r\n\r\n") + stars
        + QStringLiteral("\r\nSystem date-time: ") + reportDateTime(QDateTime::currentDateTime())
        + QStringLiteral("\r\nApp date-time (UTC): ") + reportDateTime(currentUtcDateTime())
        + QStringLiteral("\r\nSoftware version: ") + softwareVersion
        + QStringLiteral("\r\nThread name: ") + name + QStringLiteral("\r\n") + stars;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(earlier);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << entry;
    stream.flush();
    file.commit();
}

void Watchdog::killApplication()
{
    qDebug().noquote() << "WATCHDOG: KILL APP!!!";
    std::fflush(stderr);
    // Another thread is stuck and may hold locks that exit handlers and static
    // destructors would wait for; ending at once lets the unit restart.
    std::_Exit(1);
}
