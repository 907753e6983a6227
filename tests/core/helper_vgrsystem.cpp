// Runs the program entry with the echo sounder's system object and the given
// command line, and writes to "report.txt" once the start-up has finished:
//   window <shown or hidden> | simulation <shown or hidden>
#include "core/programentry.h"
#include "screens/basescreen.h"
#include "testvgrsystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

class HelperSystem : public TestVgrSystem
{
public:
    void afterSettingsConnected() override
    {
        TestVgrSystem::afterSettingsConnected();
        const auto shown = [](bool visible) { return visible ? "shown" : "hidden"; };
        QFile file("report.txt");
        if (file.open(QIODevice::WriteOnly))
            file.write(QString("window %1 | simulation %2\n")
                           .arg(shown(baseScreen->isVisible()),
                               shown(baseScreen->findChild<QWidget *>("simulation_control_widget")
                                         ->isVisible()))
                           .toUtf8());
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char **argv)
{
    return runProgramEntry(argc, argv, [] { return std::make_unique<HelperSystem>(); });
}
