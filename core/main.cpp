#include "core/centralbaseclass.h"
#include "core/programentry.h"

int main(int argc, char **argv)
{
    return runProgramEntry(argc, argv, [] {
        // The echo-sounder system object takes this place once it exists.
        return std::make_unique<CentralBaseClass>();
    });
}
