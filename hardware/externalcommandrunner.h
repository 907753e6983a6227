#ifndef EXTERNALCOMMANDRUNNER_H
#define EXTERNALCOMMANDRUNNER_H

#include <QString>
#include <QStringList>

// Runs an external program of the board (print spooler and the like) and
// waits for it to end, or starts one detached. The program gets its arguments as a list, never
// through a shell, so no value can change what is run. Tests put a runner of
// their own in its place.
class ExternalCommandRunner
{
public:
    virtual ~ExternalCommandRunner();

    // The program's exit code; -1 when it could not be started or did not
    // end normally. Blocks the calling thread until the program ends.
    virtual int run(const QString &program, const QStringList &arguments);
    // Starts the program on its own, not waiting for it and not ending it
    // with this program; false when it could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments);
};

#endif // EXTERNALCOMMANDRUNNER_H
