#ifndef ESSETUPSCREENS_H
#define ESSETUPSCREENS_H

#include <QWidget>

class CommunicationInformationTable;
class CustomDialog;
class EchoScopeWidget;
class ESHistoryScreen;
class QStackedWidget;

// Stand-in: the echo-sounder setup page stack, so far its twelve empty pages
// with their names and titles; the page stack issue completes it with the
// pages' screens and rows, and with them the scope, the history screen and
// the communication table, which are null until then.
class EsSetupScreens : public QWidget
{
    Q_OBJECT

public:
    explicit EsSetupScreens(QWidget *parent = nullptr);

    void initialize();
    void setCustomDialog(CustomDialog *dialog);

    QStackedWidget *getStackedWidget() const;
    EchoScopeWidget *getEchoScopeWidget() const { return nullptr; }
    ESHistoryScreen *getHistoryScreen() const { return nullptr; }
    CommunicationInformationTable *getCommunicationInformationTable() const { return nullptr; }

signals:
    void signalRightTitleLabelText(QString text);

private:
    QStackedWidget *stack = nullptr;
    CustomDialog *dialog = nullptr;
    bool initialized = false;
};

#endif // ESSETUPSCREENS_H
