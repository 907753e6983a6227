#include "core/centralbaseclass.h"
#include "core/programentry.h"

namespace {

// The system object of the program until the echo-sounder system object
// takes this place: the base with hooks that sound nothing and offer every
// transmission group.
class StartupSystem : public CentralBaseClass
{
public:
    QList<int> getInvalidGroupIndexes() override { return {}; }
    int getBeepMode() override { return 0; }
    void reservedHook() override { }
    void connectAlertSignals() override { }
    bool getAlertBuzzerState(bool *audible, bool *alarmActive, int *newWarningEvents) override
    {
        *audible = false;
        *alarmActive = false;
        *newWarningEvents = 0;
        return false;
    }
    void epvCommandReceived(int commandId, QString value) override
    {
        Q_UNUSED(commandId)
        Q_UNUSED(value)
    }
};

} // namespace

int main(int argc, char **argv)
{
    return runProgramEntry(argc, argv, [] { return std::make_unique<StartupSystem>(); });
}
