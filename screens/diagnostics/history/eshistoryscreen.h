#ifndef ESHISTORYSCREEN_H
#define ESHISTORYSCREEN_H

#include <QWidget>

class HistoryLoggerContainer;

// Stand-in: the history page of the setup menu, so far only taking the
// history loggers from the system object; the history screen issue
// completes it with its graphs and table.
class ESHistoryScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ESHistoryScreen(QWidget *parent = nullptr);

    void setHistoryLoggers(HistoryLoggerContainer *container);
};

#endif // ESHISTORYSCREEN_H
