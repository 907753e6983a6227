#include "widgets/dialogs/setuplongpressscreen.h"

SetupLongPressScreen::SetupLongPressScreen(QWidget *parent) : QWidget(parent)
{
    hide();
}
