#include "widgets/dialogs/longpressmenuscreen.h"

LongPressMenuScreen::LongPressMenuScreen(QWidget *parent) : QWidget(parent)
{
    hide();
}
