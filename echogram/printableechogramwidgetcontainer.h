#ifndef PRINTABLEECHOGRAMWIDGETCONTAINER_H
#define PRINTABLEECHOGRAMWIDGETCONTAINER_H

#include <QObject>
#include <QString>

class PrintableEchogramWidget;

// The values of the "PrintChannel" and "PrintEchoMarks" settings.
enum enum_PrintChannel { Channel_1 = 0, Channel_2 = 1, Primary_Ch = 2, Both_Ch = 3 };
enum enum_PrintEchoMarks { Echogram = 0, Marks = 1, Both = 2 };

// The owner of the two printable echograms, one per channel, passing the
// paths of their finished PDF files on. Every file of every job goes to
// fileForLogging once; the print selections are kept and re-make the
// routing, but no rule picks files for printing from them.
class PrintableEchogramWidgetContainer : public QObject
{
    Q_OBJECT

public:
    explicit PrintableEchogramWidgetContainer(QObject *parent = nullptr);
    ~PrintableEchogramWidgetContainer() override;

    int primaryChannel() const { return m_primaryChannel; }
    int printingChannel() const { return m_printingChannel; }
    int printingEchoOrMarks() const { return m_echoOrMarks; }

signals:
    void fileForPrinting(QString file_path);
    void fileForLogging(QString file_path);

public slots:
    void setPrimaryChannel(int v);
    void setPrintingChannel(enum_PrintChannel v);
    void setPrintingChannel(int v);
    void setPrintingEchoOrMarks(enum_PrintEchoMarks v);
    void setPrintingEchoOrMarks(int v);

private:
    PrintableEchogramWidget *createWidget(int channel);
    void updateConnections();
    void createConnections(PrintableEchogramWidget *widget, bool for_printing);

    PrintableEchogramWidget *widget1 = nullptr;
    PrintableEchogramWidget *widget2 = nullptr;
    int m_primaryChannel = 0;
    int m_printingChannel = 2;
    int m_echoOrMarks = 0;
};

#endif // PRINTABLEECHOGRAMWIDGETCONTAINER_H
