#ifndef ESSETUPSETUPSCREEN_H
#define ESSETUPSETUPSCREEN_H

#include <QString>
#include <QWidget>

// Stand-in: the ES SETUP page of the echo-sounder setup pages, so far an
// empty page with the title signal and the initialisation the page stack
// calls; the ES SETUP page issue completes it with its form and rules.
class ESSetupSetupScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ESSetupSetupScreen(QWidget *parent = nullptr);

    void initialize();

signals:
    void signalRightTitleLabelText(QString text);
};

#endif // ESSETUPSETUPSCREEN_H
