#include "screens/diagnostics/history/eshistoryscreen.h"

ESHistoryScreen::ESHistoryScreen(QWidget *parent) : QWidget(parent) { }

void ESHistoryScreen::setHistoryLoggers(HistoryLoggerContainer *container)
{
    Q_UNUSED(container)
}
