#include "vgrtestmain.h"

#include "hardware/serialdevice.h"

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
    // No test opens a serial device of the machine: on the board platform
    // the port names lead into a folder of the test's own, empty unless the
    // test lays its pseudo-terminals there.
    SerialDevice::setDeviceFolder(workingDirectory.filePath(QStringLiteral("dev")));
    return QTest::qExec(testObject, argc, argv);
}

} // namespace vgrtest
