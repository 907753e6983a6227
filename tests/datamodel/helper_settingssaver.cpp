// Saves the shared and the local settings trees over and over, so that a test
// can kill it at any moment of a save. Started with "first", it writes the two
// states it alternates between to "stateA/" and "stateB/" and one complete
// save of state A to the settings directory. Then it prints "ready" and saves
// the two states in turn until it is killed.
#include "datamodel/esalertsetup.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/essetup.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

struct Trees
{
    ESSetup shared;
    ESLocalSetup local;

    void setState(bool second)
    {
        // Absolute values: the trees start from what the killed copy left.
        shared.AlertSetup()->setAlarmShallow(second ? 12.5 : 7.5);
        local.OtherLocalSettings()->setTimeMode(second ? 1 : 0);
    }

    void saveTo(const QString &directory)
    {
        QDir().mkpath(directory);
        shared.saveAllChildrenToFiles(directory);
        local.saveAllChildrenToFiles(directory);
    }

    void save()
    {
        shared.saveAllToFiles();
        local.saveAllToFiles();
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Trees trees;
    if (application.arguments().contains(QStringLiteral("first"))) {
        trees.setState(false);
        trees.saveTo(QStringLiteral("stateA/"));
        trees.setState(true);
        trees.saveTo(QStringLiteral("stateB/"));
        trees.setState(false);
        trees.save();
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (bool second = true;; second = !second) {
        trees.setState(second);
        trees.save();
    }
}
