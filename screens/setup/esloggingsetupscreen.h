#ifndef ESLOGGINGSETUPSCREEN_H
#define ESLOGGINGSETUPSCREEN_H

#include <QString>
#include <QWidget>

// Stand-in: the logging setup page of the echo-sounder setup pages, so far
// an empty page with its title signal; the logging page issue completes it
// with its form, inner pages and Back handling.
class ESLoggingSetupScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ESLoggingSetupScreen(QWidget *parent = nullptr);

signals:
    void signalRightTitleLabelText(QString text);
};

#endif // ESLOGGINGSETUPSCREEN_H
