#include "core/centralbaseclass.h"
#include "core/programentry.h"

namespace {

// The system object of the program until the echo-sounder system object
// takes this place: the base with hooks that sound nothing.
class StartupSystem : public CentralBaseClass
{
public:
    int getBeepMode() override { return 0; }
    void connectAlertSignals() override { }
    bool getAlertBuzzerState(bool *audible, bool *alarmActive, int *newWarningEvents) override
    {
        *audible = false;
        *alarmActive = false;
        *newWarningEvents = 0;
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    return runProgramEntry(argc, argv, [] { return std::make_unique<StartupSystem>(); });
}
