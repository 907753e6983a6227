#ifndef WATCHDOGSINGLETONWRAPPER_H
#define WATCHDOGSINGLETONWRAPPER_H

#include <QMutex>
#include <QString>
#include <QWaitCondition>

class QThread;
class Watchdog;

// The process-wide access to the watchdog: any thread registers and
// unregisters itself here, and the call reaches the watchdog's own thread as
// a queued call. An unregistration returns only once the watchdog has let the
// thread go, so a thread that unregisters as it finishes is out of the books
// before anyone waiting for it may free it; the watchdog's thread must be
// running then. The start-up sets the watchdog once, before any other thread
// exists; using the wrapper before that, or setting it twice, ends the
// process with exit code 1. The shut-down forgets the watchdog before it
// deletes it: a registration or unregistration after that does nothing, and
// one that found the watchdog before is handed over before forgetting ends,
// or forgetting gives up waiting for it.
class WatchdogSingletonWrapper
{
public:
    WatchdogSingletonWrapper();
    WatchdogSingletonWrapper(const WatchdogSingletonWrapper &other);
    ~WatchdogSingletonWrapper();

    static WatchdogSingletonWrapper *instance();

    void setWatchdog(Watchdog *watchdog);
    // The watchdog is about to be deleted; later calls are ignored. Returns
    // once the calls that found it have been handed over, true, or after
    // waitMsecs with some still under way, false: a blocking unregistration
    // among them needs the watchdog's thread, which may be stuck. After
    // false the watchdog may still be reached and must be left alive.
    bool forgetWatchdog(int waitMsecs);
    void registerThread(
        QThread *thread, uint kickIntervalMsecs, uint timeoutMsecs, const QString &threadName);
    void unregisterThread(QThread *thread);

private:
    // The watchdog the operation of that name is to call, kept from being
    // forgotten until endCall(); null, said in the debug output, once the
    // watchdog is forgotten.
    Watchdog *beginCall(const char *operation);
    void endCall();
    [[noreturn]] static void exitOnMisuse(const char *text);

    QMutex mutex;
    QWaitCondition callsEnded;
    Watchdog *watchdog = nullptr;
    bool ended = false;
    int callsUnderway = 0;
};

#endif // WATCHDOGSINGLETONWRAPPER_H
