/*
 * Runs a program through QProcess and waits for it, with its output passed straight to this
 * program's own console, or starts it detached.
 */
#include "hardware/externalcommandrunner.h"

#include <QDebug>
#include <QProcess>

ExternalCommandRunner::~ExternalCommandRunner() = default;

int ExternalCommandRunner::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // The child's standard output and error are forwarded, not captured, so nothing of them
    // reaches the caller.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    // A timeout of -1 waits without limit. A crash is not a normal exit and gives -1, the same as
    // a program that exits with code -1.
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1)
        || process.exitStatus() != QProcess::NormalExit) {
        qDebug() << "External command failed:" << program << arguments << process.errorString();
        return -1;
    }
    return process.exitCode();
}

bool ExternalCommandRunner::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}
