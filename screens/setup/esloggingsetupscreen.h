#ifndef ESLOGGINGSETUPSCREEN_H
#define ESLOGGINGSETUPSCREEN_H

#include <QString>
#include <QWidget>

class BaseScreen;
class QAbstractButton;
class Ui_ESLoggingSetupScreen;

// The logging page of the echo-sounder setup: a navigation page leading to
// the history, PDF and raw-data logging settings or to the communication
// logging settings, whose input, output and input error rows are sub-pages
// of their own. The setup buttons are bound to their settings by name
// elsewhere; this page only navigates, names the page shown in the
// right-hand title and, while an inner page is shown, takes the main
// window's Back button over to return to the navigation page.
class ESLoggingSetupScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ESLoggingSetupScreen(QWidget *parent = nullptr);
    ~ESLoggingSetupScreen() override;

signals:
    void signalRightTitleLabelText(QString text);

protected slots:
    void navigationButtonClicked(QAbstractButton *button);
    void navigateBackToNavigationPage();
    void commsNavigationButtonClicked(QAbstractButton *btn);

private slots:
    void on_stacked_es_logging_setup_currentChanged(int index);

private:
    BaseScreen *baseScreen() const;

    Ui_ESLoggingSetupScreen *ui;
};

#endif // ESLOGGINGSETUPSCREEN_H
