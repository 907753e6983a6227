// Runs the program entry the way the display unit does, with a system object
// chosen by VGR_HELPER_MODE:
//   construct  the system object throws a text while it is constructed
//   start      the start-up throws a text
//   quit       a normal run that ends its event loop with code 0
//   restart    restarts itself on the interface given as first argument; the
//              restarted copy writes the arguments it got to "restarted.txt"
#include "core/programentry.h"
#include "quietsystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

namespace {

class HelperSystem : public QuietSystem
{
public:
    explicit HelperSystem(const QByteArray &mode) : mode(mode)
    {
        if (mode == "construct")
            throw "Helper system could not be constructed";
    }

protected:
    void selectNetworkInterface(QString, QString &, bool, bool, bool, bool) override
    {
        if (mode == "start")
            throw "Helper start-up failed";
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }

private:
    QByteArray mode;
};

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = qgetenv("VGR_HELPER_MODE");
    if (mode == "restart") {
        QCoreApplication application(argc, argv);
        const QStringList arguments = application.arguments();
        if (arguments.size() > 1 && arguments.at(1) == "spec-net-interface") {
            QSaveFile file("restarted.txt");
            file.open(QIODevice::WriteOnly);
            file.write(arguments.mid(1).join('\n').toUtf8());
            file.commit();
            return 0;
        }
        restartApplication(arguments.value(1));
    }
    return runProgramEntry(argc, argv, [&mode] { return std::make_unique<HelperSystem>(mode); });
}
