#ifndef SETUPSCREENS_H
#define SETUPSCREENS_H

#include <QStackedWidget>
#include <QWidget>

class CommunicationInformationTable;
class EchoScopeWidget;
class ESHistoryScreen;

// Stand-in: the setup menu shell (page 0 of the main window), so far without
// pages; the setup menu issue completes it. The pages it hands out do not
// exist yet and are null.
class SetupScreens : public QWidget
{
    Q_OBJECT

public:
    explicit SetupScreens(QWidget *parent = nullptr);

    void initialize();
    int initializeCount() const { return initializeCalls; }

    CommunicationInformationTable *getCommunicationInformationTable() const { return nullptr; }
    EchoScopeWidget *getEchoScopeWidget() const { return nullptr; }
    ESHistoryScreen *getHistoryScreen() const { return nullptr; }

signals:
    void sigEnteredInnerMenu(QStackedWidget *stack);
    void signalRightTitleLabelText(QString text);
    void signalLeftTitleLabelText(QString text);

private:
    int initializeCalls = 0;
};

#endif // SETUPSCREENS_H
