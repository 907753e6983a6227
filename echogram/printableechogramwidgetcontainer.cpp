#include "printableechogramwidgetcontainer.h"

PrintableEchogramWidgetContainer::PrintableEchogramWidgetContainer(QObject *parent)
    : QObject(parent)
{
}

void PrintableEchogramWidgetContainer::setPrimaryChannel(int v)
{
    m_primaryChannel = v;
}

void PrintableEchogramWidgetContainer::setPrintingChannel(int v)
{
    m_printingChannel = v;
}

void PrintableEchogramWidgetContainer::setPrintingEchoOrMarks(int v)
{
    m_echoOrMarks = v;
}
