/*
 * Holds the process-level start-up helpers. They run the system inside the application's event
 * loop, restart the program with a chosen interface, end other running copies, log Qt messages to
 * stderr and a file, and read the selected system type from setup.
 */
#include "core/programentry.h"

#include "core/centralbaseclass.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QTime>

#include <cstdio>
#include <cstdlib>

// Serializes fileMessageHandler, so lines logged from several threads are written whole, one after
// another.
QMutex messageHandlerMutex;

QString &currentNetworkInterfaceName()
{
    // Created on first call and shared by every caller, who may assign it through the returned
    // reference.
    static QString name;
    return name;
}

RestartCommand restartCommand(const QString &interfaceName)
{
    return { QCoreApplication::applicationFilePath(),
        { QStringLiteral("spec-net-interface"), interfaceName, QStringLiteral("load-msg"),
            QStringLiteral("Restarting application with new system type...") } };
}

void restartApplication(const QString &interfaceName)
{
    const RestartCommand command = restartCommand(interfaceName);
    // The quoted text is for the log only; startDetached receives the program and arguments
    // unquoted. Entries at even indexes stay bare and those at odd indexes are quoted, so "eth0"
    // gives spec-net-interface "eth0" load-msg "Restarting application with new system type...".
    QString text = QLatin1Char('"') + command.program + QLatin1Char('"');
    for (int i = 0; i < command.arguments.size(); ++i) {
        const QString &argument = command.arguments.at(i);
        text
            += (i % 2 == 0) ? QLatin1Char(' ') + argument : QStringLiteral(" \"%1\"").arg(argument);
    }
    qDebug().noquote() << "Restart command: " + text;
    QProcess::startDetached(command.program, command.arguments);
    // Ends this process at once, without returning to the event loop, and leaves the detached copy
    // running.
    std::exit(0);
}

int runProgramEntry(
    int &argc, char **argv, const std::function<std::unique_ptr<CentralBaseClass>()> &createSystem)
{
    const QTime startTime = QTime::currentTime();
    // When the clock reading is invalid, the start counts as zero.
    const int startMs = startTime.isValid() ? startTime.msecsSinceStartOfDay() : 0;
    QApplication application(argc, argv);
    try {
        // Declared after the application, so on every return the system is destroyed before the
        // application.
        std::unique_ptr<CentralBaseClass> system = createSystem();
        system->start(argc, argv);
        qDebug().noquote() << "Main total: "
                + QString::number(QTime::currentTime().msecsSinceStartOfDay() - startMs);
        return application.exec();
    } catch (const char *text) {
        qDebug().noquote() << text;
        return textExceptionExitCode;
    }
}

void killOtherInstances()
{
    const QString ownId = QString::number(QCoreApplication::applicationPid());
    QProcess pidof;
    pidof.start(QStringLiteral("pidof"), { QCoreApplication::applicationName() });
    pidof.waitForFinished(30000);
    QString output = QString::fromLatin1(pidof.readAllStandardOutput());
    output.remove(QLatin1Char('\n'));
    const QStringList ids = output.split(QLatin1Char(' '));
    // pidof prints the ids on one line, separated by spaces. A single entry is this process alone,
    // or an empty output split into one empty string; either way nothing is killed.
    if (ids.size() <= 1)
        return;
    for (const QString &id : ids) {
        if (id == ownId)
            continue;
        QProcess kill;
        // Each other copy is killed with no chance to clean up, and every wait is capped at 30
        // seconds.
        kill.start(QStringLiteral("kill"), { QStringLiteral("-9"), id });
        kill.waitForFinished(30000);
    }
}

void fileMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker locker(&messageHandlerMutex);
    // The round trip through the local 8-bit encoding gives the stderr line and the file line the
    // same text.
    QString line = QString::fromLocal8Bit(message.toLocal8Bit())
        + " File: " + QString::fromLatin1(context.file) + " Line: " + QString::number(context.line)
        + " Function: " + QString::fromLatin1(context.function);
    switch (type) {
    case QtDebugMsg:
        line.prepend(QLatin1String("Debug: "));
        break;
    case QtWarningMsg:
        line.prepend(QLatin1String("Warning: "));
        break;
    case QtCriticalMsg:
        line.prepend(QLatin1String("Critical: "));
        break;
    case QtFatalMsg:
        line.prepend(QLatin1String("Fatal: "));
        break;
    case QtInfoMsg:
        line.prepend(QLatin1String("Info: "));
        break;
    }
    const QByteArray bytes = line.toLocal8Bit();
    std::fprintf(stderr, "%s \n", bytes.constData());
    std::fflush(stderr);
    QFile file(QStringLiteral("/opt/") + QCoreApplication::applicationName()
        + QStringLiteral("_debug.txt"));
    // When the file cannot be opened it is skipped; the line has already gone to stderr.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QTextStream stream(&file);
        stream << line << Qt::endl;
    }
    // A fatal message ends the process only after its line is written to both places.
    if (type == QtFatalMsg)
        std::abort();
}

int readSelectedSystemType()
{
    QFile file(QStringLiteral("Setup_Files/") + QStringLiteral("TWX_KV1_FULL_SYS_TYPE/")
        + QStringLiteral("CU_DisplaySysTypeSetup") + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QTextStream stream(&file);
    QString word;
    // Only the first whitespace-separated word is read. It yields 2 when it holds
    // "TwxKv1SelectedSystemType=2" in any letter case, and 1 otherwise, as a missing file does.
    stream >> word;
    return word.contains(QLatin1String("TwxKv1SelectedSystemType=2"), Qt::CaseInsensitive) ? 2 : 1;
}
