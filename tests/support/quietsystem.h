#ifndef QUIETSYSTEM_H
#define QUIETSYSTEM_H

#include "core/centralbaseclass.h"

#include <QByteArrayList>
#include <QStringList>
#include <QVector>

// A system object whose hooks do nothing: no buzzer thread, every
// transmission group offered, no alert ever audible.
class QuietSystem : public CentralBaseClass
{
public:
    QList<int> getInvalidGroupIndexes() override { return {}; }
    int getBeepMode() override { return 2; }
    void reservedHook() override { }
    void connectAlertSignals() override { }
    bool getAlertBuzzerState(bool *, bool *, int *) override { return false; }
    void epvCommandReceived(int, QString) override { }
};

namespace vgrtest {

// Starts the system with a command line of "vgr" and the arguments.
inline void startSystem(CentralBaseClass *system, const QStringList &arguments)
{
    QByteArrayList texts { "vgr" };
    for (const QString &argument : arguments)
        texts.append(argument.toUtf8());
    QVector<char *> argv;
    for (QByteArray &text : texts)
        argv.append(text.data());
    system->start(argv.size(), argv.data());
}

} // namespace vgrtest

#endif // QUIETSYSTEM_H
