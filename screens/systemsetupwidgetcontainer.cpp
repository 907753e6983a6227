#include "screens/systemsetupwidgetcontainer.h"

SystemSetupWidgetContainer::SystemSetupWidgetContainer(QWidget *parent) : QWidget(parent) { }
