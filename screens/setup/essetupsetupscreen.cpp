#include "screens/setup/essetupsetupscreen.h"

ESSetupSetupScreen::ESSetupSetupScreen(QWidget *parent) : QWidget(parent) { }

void ESSetupSetupScreen::initialize() { }
