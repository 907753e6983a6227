#include "screens/diagnostics/esdiagnosticssetupscreen.h"

#include "screens/diagnostics/scope/echoscopewidget.h"

ESDiagnosticsSetupScreen::ESDiagnosticsSetupScreen(QWidget *parent) : QWidget(parent)
{
    resize(800, 448);
    // Over the whole page, shown only when asked for.
    scope = new EchoScopeWidget(this);
    scope->resize(size());
    scope->layoutControls();
    scope->hide();
}

void ESDiagnosticsSetupScreen::setCustomDialog(CustomDialog *dialog)
{
    this->dialog = dialog;
}
