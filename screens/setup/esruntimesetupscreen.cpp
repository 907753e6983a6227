#include "screens/setup/esruntimesetupscreen.h"

ESRuntimeSetupScreen::ESRuntimeSetupScreen(QWidget *parent) : QWidget(parent) { }
