/*
 * Creates two hidden printable echograms, for channels 0 and 1, and forwards their
 * echogramFileReady and marksFileReady signals as its own signals. Each setter stores its value
 * and then rebuilds the routing. updateConnections first removes every signal-to-signal link and
 * then links both widgets again through createConnections. That method picks print targets from
 * m_echoOrMarks only when asked for printing, and updateConnections never asks for it. The
 * destructor deletes the widgets while these links still stand.
 */
#include "printableechogramwidgetcontainer.h"

#include "echogram/printableechogramwidget.h"

#include <QDebug>

namespace {

// Normalized signatures, shared by every connect and disconnect here so that a disconnect matches
// the links made earlier.
const char *const echogramSignal = SIGNAL(echogramFileReady(QString));
const char *const marksSignal = SIGNAL(marksFileReady(QString));
const char *const printingSignal = SIGNAL(fileForPrinting(QString));
const char *const loggingSignal = SIGNAL(fileForLogging(QString));

} // namespace

PrintableEchogramWidgetContainer::PrintableEchogramWidgetContainer(QObject *parent)
    : QObject(parent)
{
    qDebug() << "***Memory/Logging CU:  PrintableEchogramWidgetContainer CU";
    widget1 = createWidget(0);
    widget2 = createWidget(1);
    m_primaryChannel = 0;
    m_printingChannel = 2;
    m_echoOrMarks = 0;
    updateConnections();
}

PrintableEchogramWidgetContainer::~PrintableEchogramWidgetContainer()
{
    // Each waits for its print jobs and announces its last files, which
    // still reach fileForLogging from here.
    delete widget1;
    widget1 = nullptr;
    delete widget2;
    widget2 = nullptr;
}

PrintableEchogramWidget *PrintableEchogramWidgetContainer::createWidget(int channel)
{
    // No parent, so the container deletes it explicitly.
    auto *widget = new PrintableEchogramWidget(channel, nullptr);
    // Never shown; the fixed geometry gives it a drawing area of its own.
    widget->hide();
    widget->setGeometry(0, 0, 600, 500);
    widget->selectChannel(channel);
    return widget;
}

void PrintableEchogramWidgetContainer::setPrimaryChannel(int v)
{
    m_primaryChannel = v;
    updateConnections();
}

void PrintableEchogramWidgetContainer::setPrintingChannel(enum_PrintChannel v)
{
    setPrintingChannel(int(v));
}

void PrintableEchogramWidgetContainer::setPrintingChannel(int v)
{
    m_printingChannel = v;
    updateConnections();
}

void PrintableEchogramWidgetContainer::setPrintingEchoOrMarks(enum_PrintEchoMarks v)
{
    setPrintingEchoOrMarks(int(v));
}

void PrintableEchogramWidgetContainer::setPrintingEchoOrMarks(int v)
{
    m_echoOrMarks = v;
    updateConnections();
}

void PrintableEchogramWidgetContainer::updateConnections()
{
    // Both targets are disconnected first because Qt adds a duplicate link on each connect, so
    // every setter call would otherwise forward each path once more. Disconnecting a link that
    // does not exist does nothing.
    for (PrintableEchogramWidget *widget : { widget1, widget2 }) {
        for (const char *fileSignal : { echogramSignal, marksSignal }) {
            disconnect(widget, fileSignal, this, printingSignal);
            disconnect(widget, fileSignal, this, loggingSignal);
        }
    }
    createConnections(widget1, false);
    createConnections(widget2, false);
}

void PrintableEchogramWidgetContainer::createConnections(
    PrintableEchogramWidget *widget, bool for_printing)
{
    qDebug() << "***Memory/Logging CU: PrintableEchogramWidgetContainer::createConnections ";
    const char *echogramTarget = nullptr;
    const char *marksTarget = nullptr;
    // Records the case taken, for the debug line below: '5' when not printing and '4' for an
    // unknown m_echoOrMarks. In that case both targets stay null and nothing is connected.
    char branch = '5';
    if (for_printing) {
        switch (m_echoOrMarks) {
        // For Echogram, the echogram file goes to printing and the marks file to logging; Marks
        // swaps the two, and Both sends both files to printing.
        case Echogram:
            branch = '1';
            echogramTarget = printingSignal;
            marksTarget = loggingSignal;
            break;
        case Marks:
            branch = '2';
            echogramTarget = loggingSignal;
            marksTarget = printingSignal;
            break;
        case Both:
            branch = '3';
            echogramTarget = printingSignal;
            marksTarget = printingSignal;
            break;
        default:
            branch = '4';
            break;
        }
    } else {
        echogramTarget = loggingSignal;
        marksTarget = loggingSignal;
    }
    qDebug() << QString(QLatin1Char(branch));
    if (echogramTarget)
        connect(widget, echogramSignal, this, echogramTarget);
    if (marksTarget)
        connect(widget, marksSignal, this, marksTarget);
}
