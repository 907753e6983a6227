#ifndef PROGRAMENTRY_H
#define PROGRAMENTRY_H

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class CentralBaseClass;

// Exit code of a run ended by a text exception; 0 is a normal end or a
// restart, 1 belongs to the watchdog.
constexpr int textExceptionExitCode = 2;

// The interface the unit runs on, set at start-up, used by the restart.
QString &currentNetworkInterfaceName();

// The program and the arguments that restart this program on the given
// interface. The name stays one argument whatever it holds.
struct RestartCommand
{
    QString program;
    QStringList arguments;
};
RestartCommand restartCommand(const QString &interfaceName);

// Starts a detached copy of the program on the interface and ends this
// process with exit code 0.
[[noreturn]] void restartApplication(const QString &interfaceName);

// The program entry: creates the application and the system object, starts
// it and runs the event loop; a text exception ends the run with
// textExceptionExitCode.
int runProgramEntry(
    int &argc, char **argv, const std::function<std::unique_ptr<CentralBaseClass>()> &createSystem);

// Kept with the entry but not used by the display unit.
extern QMutex messageHandlerMutex;
void killOtherInstances();
void fileMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
int readSelectedSystemType();

#endif // PROGRAMENTRY_H
