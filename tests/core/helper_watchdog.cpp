// Runs the watchdog as the start-up does and then does what VGR_HELPER_MODE
// asks:
//   block             registers the main thread (kick, timeout and blocking
//                     time in ms from VGR_KICK, VGR_TIMEOUT and VGR_BLOCK),
//                     blocks it and exits with 0 when it survives
//   set-twice         hands a watchdog to the wrapper a second time
//   register-early    registers a thread before any watchdog is set
//   unregister-early  unregisters a thread before any watchdog is set
//   unregister-ended  unregisters a thread after the watchdog's thread has
//                     ended (as at shut-down) and exits with 0 when that returns
#include "core/watchdog.h"
#include "core/watchdogsingletonwrapper.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QByteArray mode = qgetenv("VGR_HELPER_MODE");
    WatchdogSingletonWrapper *wrapper = WatchdogSingletonWrapper::instance();
    if (mode == "register-early")
        wrapper->registerThread(QThread::currentThread(), 100, 500, "Early thread");
    if (mode == "unregister-early")
        wrapper->unregisterThread(QThread::currentThread());

    QThread watchdogThread;
    auto *watchdog = new Watchdog;
    qRegisterMetaType<QThread *>("QThread*");
    watchdog->setSoftwareVersion("SW-R318_1.1.5.0");
    watchdog->moveToThread(&watchdogThread);
    watchdogThread.start();
    wrapper->setWatchdog(watchdog);
    if (mode == "set-twice")
        wrapper->setWatchdog(watchdog);
    if (mode == "unregister-ended") {
        watchdogThread.quit();
        watchdogThread.wait();
        wrapper->unregisterThread(QThread::currentThread());
        return 0;
    }
    if (mode != "block")
        return 3;

    const uint kick = qEnvironmentVariableIntValue("VGR_KICK");
    const uint timeout = qEnvironmentVariableIntValue("VGR_TIMEOUT");
    const unsigned long block = qEnvironmentVariableIntValue("VGR_BLOCK");
    wrapper->registerThread(QThread::currentThread(), kick, timeout, "Blocked thread");
    // Let the kicks run a while before the event loop stops turning.
    QTimer::singleShot(1500, [block] {
        QThread::msleep(block);
        QTimer::singleShot(1500, QCoreApplication::instance(), &QCoreApplication::quit);
    });
    const int code = application.exec();
    watchdogThread.quit();
    watchdogThread.wait();
    return code;
}
