#ifndef VGRTESTMAIN_H
#define VGRTESTMAIN_H

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace vgrtest {

// Runs a Qt Test object inside a fresh temporary working directory, since
// settings files and logs are written relative to it.
int runTest(QObject *testObject, int argc, char **argv);

} // namespace vgrtest

#define VGR_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QApplication application(argc, argv);                                                      \
        TestClass testObject;                                                                      \
        return vgrtest::runTest(&testObject, argc, argv);                                          \
    }

#endif // VGRTESTMAIN_H
