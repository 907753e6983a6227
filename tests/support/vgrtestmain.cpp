#include "vgrtestmain.h"

#include <QDir>
#include <QTemporaryDir>

namespace vgrtest {

int runTest(QObject *testObject, int argc, char **argv)
{
    QTemporaryDir workingDirectory;
    if (!workingDirectory.isValid() || !QDir::setCurrent(workingDirectory.path())) {
        qCritical("cannot create a temporary working directory");
        return 1;
    }
    return QTest::qExec(testObject, argc, argv);
}

} // namespace vgrtest
