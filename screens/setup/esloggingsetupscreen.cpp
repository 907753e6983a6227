#include "screens/setup/esloggingsetupscreen.h"

ESLoggingSetupScreen::ESLoggingSetupScreen(QWidget *parent) : QWidget(parent) { }
