#ifndef PRINTABLEECHOGRAMWIDGETCONTAINER_H
#define PRINTABLEECHOGRAMWIDGETCONTAINER_H

#include <QObject>
#include <QString>

// Stand-in: the owner of the two printable echograms, so far only keeping the
// print selections and offering the file signals the system object connects;
// the PDF echogram issue completes it with the printable echograms.
class PrintableEchogramWidgetContainer : public QObject
{
    Q_OBJECT

public:
    explicit PrintableEchogramWidgetContainer(QObject *parent = nullptr);

    int primaryChannel() const { return m_primaryChannel; }
    int printingChannel() const { return m_printingChannel; }
    int printingEchoOrMarks() const { return m_echoOrMarks; }

signals:
    void fileForPrinting(QString file_path);
    void fileForLogging(QString file_path);

public slots:
    void setPrimaryChannel(int v);
    void setPrintingChannel(int v);
    void setPrintingEchoOrMarks(int v);

private:
    int m_primaryChannel = 0;
    int m_printingChannel = 2;
    int m_echoOrMarks = 0;
};

#endif // PRINTABLEECHOGRAMWIDGETCONTAINER_H
