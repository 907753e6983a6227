/*
 * Replaces the process's Qt message handler for as long as a LogCapture lives and stores messages
 * in a list guarded by a mutex. The constructor empties the list before it installs the handler,
 * and the destructor puts the previous handler back.
 */
#include "logcapture.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

namespace vgrtest {

namespace {
QMutex capturedMutex;
QStringList captured;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Fatal and critical messages are not captured but still go to the handler that was installed
    // before.
    if (type == QtFatalMsg || type == QtCriticalMsg) {
        previousHandler(type, context, message);
        return;
    }
    QMutexLocker locker(&capturedMutex);
    captured.append(message);
}
} // namespace

LogCapture::LogCapture()
{
    clear();
    previousHandler = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previousHandler);
}

QStringList LogCapture::lines() const
{
    QMutexLocker locker(&capturedMutex);
    return captured;
}

int LogCapture::count(const QString &line) const
{
    return lines().count(line);
}

void LogCapture::clear()
{
    QMutexLocker locker(&capturedMutex);
    captured.clear();
}

} // namespace vgrtest
