#include "screens/setup/autotvgdialoghandler.h"

AutoTvgDialogHandler::AutoTvgDialogHandler(QObject *parent) : QObject(parent) { }

void AutoTvgDialogHandler::setCustomDialog(CustomDialog *dialog)
{
    this->dialog = dialog;
}

void AutoTvgDialogHandler::setSetup(ESSetup *setup)
{
    this->setup = setup;
}

void AutoTvgDialogHandler::setRecommendedTvg(int value)
{
    recommendedTvg = value;
}
