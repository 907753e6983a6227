#include "screens/systemmenuwidgetcontainer.h"

SystemMenuWidgetContainer::SystemMenuWidgetContainer(QWidget *parent) : QWidget(parent) { }

void SystemMenuWidgetContainer::selectSystemAt(int index)
{
    selected = index;
}

void SystemMenuWidgetContainer::showSystemSelected() { }
