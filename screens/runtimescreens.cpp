#include "screens/runtimescreens.h"

RuntimeScreens::RuntimeScreens(QWidget *parent) : QWidget(parent) { }

void RuntimeScreens::showSideInfo()
{
    sideInfoShown = true;
}

void RuntimeScreens::hideSideInfo()
{
    sideInfoShown = false;
}
