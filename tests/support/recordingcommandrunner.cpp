/*
 * Records each command instead of running it, with a snapshot of the file named by its last
 * argument and the time since the clock last started. A mutex guards the list and the clock.
 */
#include "recordingcommandrunner.h"

#include <QFile>

RecordingCommandRunner::RecordingCommandRunner()
{
    clock.start();
}

int RecordingCommandRunner::run(const QString &program, const QStringList &arguments)
{
    Call call;
    call.program = program;
    call.arguments = arguments;
    if (!arguments.isEmpty()) {
        // The file is read before the lock, so its bytes are the ones at call time. An unreadable
        // file leaves them empty.
        QFile file(arguments.last());
        if (file.open(QIODevice::ReadOnly))
            call.lastArgumentFile = file.readAll();
    }
    QMutexLocker locker(&mutex);
    // Reading the time under the same lock that appends keeps recorded times non-decreasing in
    // list order.
    call.elapsedMs = clock.elapsed();
    recorded.append(call);
    return 0;
}

QList<RecordingCommandRunner::Call> RecordingCommandRunner::calls() const
{
    QMutexLocker locker(&mutex);
    return recorded;
}

void RecordingCommandRunner::clear()
{
    QMutexLocker locker(&mutex);
    recorded.clear();
    clock.restart();
}

qint64 RecordingCommandRunner::elapsedMs() const
{
    QMutexLocker locker(&mutex);
    return clock.elapsed();
}

bool RecordingCommandRunner::startDetached(const QString &program, const QStringList &arguments)
{
    run(program, arguments);
    QMutexLocker locker(&mutex);
    return detachedResult;
}
