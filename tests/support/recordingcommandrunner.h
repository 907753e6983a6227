#ifndef RECORDINGCOMMANDRUNNER_H
#define RECORDINGCOMMANDRUNNER_H

#include "hardware/externalcommandrunner.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>

// Runs nothing: notes each program with its argument list, the contents that
// the file named by the last argument had at that moment, and when it came.
// Safe to call from any thread.
class RecordingCommandRunner : public ExternalCommandRunner
{
public:
    struct Call
    {
        QString program;
        QStringList arguments;
        QByteArray lastArgumentFile;
        qint64 elapsedMs = 0;
    };

    RecordingCommandRunner();

    int run(const QString &program, const QStringList &arguments) override;
    // Noted like a run; answers as the test chose.
    bool startDetached(const QString &program, const QStringList &arguments) override;
    void setDetachedStartResult(bool started) { detachedResult = started; }
    QList<Call> calls() const;
    void clear();
    // Milliseconds since construction or the last clear.
    qint64 elapsedMs() const;

private:
    mutable QMutex mutex;
    QList<Call> recorded;
    QElapsedTimer clock;
    bool detachedResult = true;
};

#endif // RECORDINGCOMMANDRUNNER_H
