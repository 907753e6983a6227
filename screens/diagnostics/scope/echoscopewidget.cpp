#include "screens/diagnostics/scope/echoscopewidget.h"

EchoScopeWidget::EchoScopeWidget(QWidget *parent) : QWidget(parent) { }

void EchoScopeWidget::setDataBuffer(QByteArray data, QString info, int channel)
{
    Q_UNUSED(data)
    Q_UNUSED(info)
    Q_UNUSED(channel)
}

void EchoScopeWidget::setFilteredDataBuffer(QByteArray data, QString info, int channel)
{
    Q_UNUSED(data)
    Q_UNUSED(info)
    Q_UNUSED(channel)
}

void EchoScopeWidget::setDisplayed_Y_range(double range)
{
    Q_UNUSED(range)
}
