#include "screens/setup/eviromentaltestscreen.h"

EviromentalTestScreen::EviromentalTestScreen(QWidget *parent) : QWidget(parent) { }
