#include "screens/setupscreens.h"

SetupScreens::SetupScreens(QWidget *parent) : QWidget(parent) { }

void SetupScreens::initialize()
{
    ++initializeCalls;
}
