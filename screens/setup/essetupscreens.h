#ifndef ESSETUPSCREENS_H
#define ESSETUPSCREENS_H

#include <QString>
#include <QStringList>
#include <QWidget>

class AutoTvgDialogHandler;
class CommunicationInformationTable;
class CustomDialog;
class EchoScopeWidget;
class ESHistoryScreen;
class QPushButton;
class QStackedWidget;
class Ui_EsSetupScreens;

// The alert identifier settings of "AlertSetup", in the order the alert
// page lists them. Each offers the identifiers of both alert sentence
// schemes: "ALF" ones at odd indexes, "ALR" ones at even indexes.
extern const QStringList alertIdPropertyNames;

// Every echo-sounder setup page in one stack: the screens of their own
// (runtime setup, diagnostics, ES SETUP, logging, history, environmental
// test) and the pages of setup rows built here (alerts, communications,
// AUX, junction box, Windows screen, printing). The setup shell shows the
// pages and binds their buttons by name after this widget is built; this
// widget names, shows and hides rows before that, relays the titles of the
// pages with inner pages and hands out the scope, the history screen and
// the communication monitor.
class EsSetupScreens : public QWidget
{
    Q_OBJECT

public:
    explicit EsSetupScreens(QWidget *parent = nullptr);
    ~EsSetupScreens() override;

    // Once: initialises the ES SETUP page. Later calls do nothing.
    void initialize();
    // To the diagnostics page, then to the recommended-TVG question.
    void setCustomDialog(CustomDialog *dialog);

    QStackedWidget *getStackedWidget() const;
    EchoScopeWidget *getEchoScopeWidget() const;
    ESHistoryScreen *getHistoryScreen() const;
    CommunicationInformationTable *getCommunicationInformationTable() const;

    // The channel page after a serial port: 0, 1 and 2 give 0, 1 and 3;
    // anything else is reported and gives 0.
    static int getNextComNumber(int port);

    // Lets the ten alert identifiers offer only the identifiers of the
    // scheme the alert type text names: "ALF" anywhere in it (upper case),
    // else "ALR". An identifier standing on one no longer offered moves to
    // an offered one, which is sent.
    static void restrictAlertIdentifiers(const QString &alertType);

signals:
    void signalRightTitleLabelText(QString text);

public slots:
    void changeAlertsIDs(QString value);
    void setVisible_GpsPrintButtons(int enabled);
    void setVisible_LinePrinterButtons(int enabled);

private:
    void fillInformationWidgets();
    void buildCommunicationPages();
    void setUnusedJunctionBoxButtonNames();
    void setWindowsScreenSfiButtonNames();
    void hideRowsMissingOnSingleChannel();
    void showNextCommunicationChannel();
    void setRowVisible(QPushButton *button, bool visible);

    Ui_EsSetupScreens *ui;
    AutoTvgDialogHandler *autoTvgDialogHandler = nullptr;
    CustomDialog *dialog = nullptr;
    QStringList channelNames;
    bool initialized = false;
};

#endif // ESSETUPSCREENS_H
