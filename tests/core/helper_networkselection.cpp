// Runs the program entry with the given command line and writes what the
// network selection and the start-up did to "report.txt":
//   asked <size> | <title> | <label> | <button> | <interfaces>
//   loading <title> | <label> | <form visible or hidden>
//   started <interface> | <main window title>
// When the window asks, the interface named by VGR_HELPER_CHOICE is chosen
// and "Confirm" pressed. The run ends once the start-up has finished.
#include "core/networkselectwidget.h"
#include "core/programentry.h"
#include "quietsystem.h"
#include "screens/basescreen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

void report(const QString &line)
{
    QFile file("report.txt");
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write((line + "\n").toUtf8());
}

class HelperSystem : public QuietSystem
{
public:
    HelperSystem()
    {
        // Runs once the event loop does, after start returned.
        QTimer::singleShot(0, this, [this] { answerTheWindow(); });
    }

    void afterSystemStarted() override
    {
        auto *combo = networkSelectWidget->findChild<QComboBox *>("comboBox");
        report("loading " + networkSelectWidget->windowTitle() + " | "
            + networkSelectWidget->findChild<QLabel *>("label")->text() + " | "
            + (combo->isVisible() ? "form visible" : "form hidden"));
    }
    void afterSettingsConnected() override
    {
        report("started " + currentNetworkInterfaceName() + " | " + baseScreen->windowTitle());
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }

private:
    void answerTheWindow()
    {
        auto *combo = networkSelectWidget->findChild<QComboBox *>("comboBox");
        if (!networkSelectWidget->isVisible() || !combo->isVisible())
            return;
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        const QSize size = networkSelectWidget->size();
        report(QString("asked %1x%2 | ").arg(size.width()).arg(size.height())
            + networkSelectWidget->windowTitle() + " | "
            + networkSelectWidget->findChild<QLabel *>("label")->text().replace('\n', "\\n") + " | "
            + networkSelectWidget->findChild<QPushButton *>("pushButton")->text() + " | "
            + items.join(','));
        combo->setCurrentText(QString::fromUtf8(qgetenv("VGR_HELPER_CHOICE")));
        networkSelectWidget->findChild<QPushButton *>("pushButton")->click();
    }
};

} // namespace

int main(int argc, char **argv)
{
    return runProgramEntry(argc, argv, [] { return std::make_unique<HelperSystem>(); });
}
