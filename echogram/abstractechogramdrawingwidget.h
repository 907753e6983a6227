#ifndef ABSTRACTECHOGRAMDRAWINGWIDGET_H
#define ABSTRACTECHOGRAMDRAWINGWIDGET_H

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QString>

class EchogramColorScales;
class EchosounderDataBuffer;
class MarksWidget;

// The frame every echogram widget is built on: the channel, the echo store of
// the chosen display range, the canvas, the depth ranges and references, the
// colour scales and the picture shown. The runtime and the printable
// echograms read and write these members under the same names.
class AbstractEchogramDrawingWidget : public QFrame
{
    Q_OBJECT

public:
    // The channel comes with selectChannel; the argument is not used.
    explicit AbstractEchogramDrawingWidget(int channel, QWidget *parent = nullptr);

    // Attaches the store of (channel, rangeName); null for a range name that
    // is not one of the display ranges.
    virtual void selectChannel(int channel);
    int channel() const { return m_channel; }

public slots:
    virtual void slotChangeDepthRange(int range_enum_index) = 0;

protected slots:
    // True once for each new depth unit: the draft, the offset and the range
    // must then be received and applied anew.
    bool checkIfUnitChanged();

protected:
    double alarmValue = 50.0;
    int alarmLineY = 100;
    double offset = 0.0;
    double depthShift = 0.0;
    int pixelOffset = 0;
    EchosounderDataBuffer *dataBuffer = nullptr;
    int canvasHeight = 500;
    int canvasWidth = 600;
    int alarmOffset = 0;
    QString rangeName = QStringLiteral("10 min");
    int timeScaleInMinutes = 10;
    int m_channel = 0;
    EchogramColorScales *colorScales = nullptr;
    bool alarmLineShown = true;
    MarksWidget *marksWidget = nullptr;
    QColor depthLineColor = QColor(Qt::black);
    int depthLineWidth = 3;
    QImage displayedImage;
    QImage lineImage;
    QImage canvasIndexedImage;
    double depthRangeInDefaultUnit = 500.0;
    double depthRangeInUnit = 500.0;
    int rangeIndex = -1;
    int depthUnit = 0;
    bool depthValid = false;
    int adjacentDepthDistLimit = 300;
    bool draftReceived = true;
    bool offsetReceived = true;
    bool rangeApplied = true;
};

#endif // ABSTRACTECHOGRAMDRAWINGWIDGET_H
