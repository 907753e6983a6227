#ifndef ESDIAGNOSTICSSETUPSCREEN_H
#define ESDIAGNOSTICSSETUPSCREEN_H

#include <QWidget>

class CustomDialog;
class EchoScopeWidget;

// Stand-in: the diagnostics page of the echo-sounder setup pages, so far a
// page holding the hidden echo scope and the dialog it is handed; the
// diagnostics screen issue completes it with its form and behaviour.
class ESDiagnosticsSetupScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ESDiagnosticsSetupScreen(QWidget *parent = nullptr);

    void setCustomDialog(CustomDialog *dialog);
    EchoScopeWidget *getEchoScopeWidget() const { return scope; }

private:
    EchoScopeWidget *scope = nullptr;
    CustomDialog *dialog = nullptr;
};

#endif // ESDIAGNOSTICSSETUPSCREEN_H
