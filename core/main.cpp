/*
 * Starts the program with a VgrSystem as the system to run.
 */
#include "core/programentry.h"
#include "core/vgrsystem.h"

int main(int argc, char **argv)
{
    return runProgramEntry(argc, argv, [] { return std::make_unique<VgrSystem>(); });
}
