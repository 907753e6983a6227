#ifndef ECHOSCOPEWIDGET_H
#define ECHOSCOPEWIDGET_H

#include "screens/diagnostics/scope/nicenumberscale.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

class ExtendedRuntimeScreenButton;
class EsTransducerSetup;
class GeneralHistoryDataPoint;
class QPainter;
class QPen;

// The scope page of the diagnostics screen: the latest echo line of one
// transducer channel as amplitude over range, with its raw or filtered
// samples or both, optionally the other channel's trace, and the bottom and
// noise figures of the line. It keeps the samples and line values of the
// channels, the vertical range in counts and the control column of sixteen
// buttons; the picture is drawn into an off-screen image. GUI thread only.
class EchoScopeWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr float mvPerCount = 0.0773f;

    enum DataType { Raw = 0, Filtered = 1, Both = 2 };
    enum OptionsMode { TransducerOptions = 0, SnrOptions = 1, DisplayOptions = 2, NoOptions = 3 };

    // The values of the current channel's line information that the picture
    // uses, and what is derived from them.
    struct LineValues
    {
        int calculatedNoiseLevel = 0;
        int testNoiseLevel = 0;
        float bestSnr = 0.0f;
        float minSnr = 0.0f;
        float snrPowCorrection = 0.0f;
        float noiseRmsForSnr = 0.0f;
        int calculatedStartingIndex = 0;
        int bottomIndex = 0;
        int bottomDetectionWindowWidth = 0;
        int bestIndex = 0;
        float depth = 0.0f;
        int bestRmsWithoutTvg = 0;
    };

    // The texts of the parameter panel, "-/-" until a header arrives.
    struct PanelTexts
    {
        QString frequency;
        QString pulseWidth;
        QString power;
        QString gain;
        QString startingPosition;
        QString numberOfSamples;
        QString samplingResolution;
        QString ultrasonicSpeed;
    };

    explicit EchoScopeWidget(QWidget *parent = nullptr);

    // Sizes the image and places the buttons for the current widget size;
    // the owner calls it after sizing the widget.
    void layoutControls();

    int channel() const { return m_channel; }
    int dataType() const { return m_dataType; }
    int optionsMode() const { return m_optionsMode; }
    bool showOtherChannel() const { return m_showOtherChannel; }
    bool isPaused() const { return m_paused; }
    bool autoSignalRange() const { return m_autoSignalRange; }
    bool gridVisible() const { return m_gridVisible; }
    bool panelVisible() const { return m_panelVisible; }
    int yRangeCounts() const { return m_yRangeCounts; }
    int displayedRangeCounts() const { return m_displayedRangeCounts; }
    int maxDepthIndex() const { return m_maxDepthIndex; }
    int samplingResolution() const { return m_samplingResolution; }
    const NiceNumberScale &yAxisScale() const { return m_yAxisScale; }
    const QByteArray &rawSamples() const { return m_rawSamples; }
    const QByteArray &filteredSamples() const { return m_filteredSamples; }
    const QByteArray &otherRawSamples() const { return m_otherRawSamples; }
    const QByteArray &otherFilteredSamples() const { return m_otherFilteredSamples; }
    const QVector<quint16> &tvgCurve() const { return m_tvgCurve; }
    const LineValues &lineValues() const { return m_line; }
    const PanelTexts &panelTexts() const { return m_panel; }
    const QImage &image() const { return m_image; }
    bool isRedrawPending() const { return m_redrawTimer.isActive(); }
    int displayedSampleCount() const { return m_displayedSampleCount; }
    int peakIndex() const { return m_peakIndex; }
    QPoint peakPoint() const { return QPoint(m_peakX, m_peakY); }
    const QVector<int> &peakHistory() const { return m_peakHistory; }

    // Draws the whole picture of the scope with the painter, in the widget's
    // coordinates; updateImage draws it into the image.
    void paintScope(QPainter &painter);

    // The filtered level of the minimum-SNR threshold for a gain in dB,
    // truncated and saturating at the ends of int.
    static int filteredThresholdLevel(int dB);

    // The largest vertical range: the counts that ScopeRangeY's upper limit
    // of 10000 mV stands for.
    static int maximumRangeCounts();

public slots:
    void setDataBuffer(QByteArray dataBuffer, QString info, int channel);
    void setFilteredDataBuffer(QByteArray dataBuffer, QString info, int channel);
    void setDisplayed_Y_range(double displayed_Y_range);

    void changeChannelClicked();
    void setChannel(int ch);
    void changeShownOptions();
    void showOtherChButtonClicked();
    void changeDataTypeClicked();

    void scheduleImageUpdate();
    void updateImage();

    void updateConnectionsToTransducerSettings();
    void updateSnrButtons(int channel);
    void autoFunctionsChangedSlot(int v);
    void calibrateSnrClicked();

signals:
    void scopeDisplayed(bool displayed);
    void goBack();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    static constexpr int sampleBytes = 5000;
    static constexpr int headerBytes = 36;
    static constexpr int trailerBytes = 5;
    static constexpr int smallestWheelRange = 50;

    ExtendedRuntimeScreenButton *addButton(const QString &objectName, const QString &name,
        const QString &value, bool single, void (EchoScopeWidget::*action)());
    void toggleAutoSignalRange();
    void toggleReceiveData();
    void parseDataHeader(const QByteArray &header, bool current);
    void resetParameterTexts();
    void takeLineValues(const QString &info);
    void updateLineDerivedValues();
    void updateYAxis();
    void setRequestedRangeCounts(double counts);
    void saveRange();
    void storeScopeRange(double millivolts);
    void adjustAutoSignalRange();
    void setGroupVisible(const QVector<ExtendedRuntimeScreenButton *> &group, bool visible);
    EsTransducerSetup *transducerSetup(int ch) const;

    void computeGeometry();
    int onCanvas(qint64 coordinate) const;
    float labelRange(float metres) const;
    void drawYAxis(QPainter &painter);
    void drawXAxis(float labelRange, QPainter &painter);
    void drawParameterPanel(QPainter &painter);
    void drawTrace(QPainter &painter, const QByteArray &samples, int start, int end,
        const QPen &pen, bool track);
    void drawTrace(QPainter &painter, const QVector<quint16> &samples, int start, int end,
        const QPen &pen, bool track);
    template <typename Sample>
    void drawTraceSegments(QPainter &painter, int available, Sample sample, int start, int end,
        const QPen &pen, bool track);
    void drawBestEchoBar(QPainter &painter, int index, int value, int start, int end);
    void drawReadOuts(QPainter &painter, int noiseY, int softwareGain);
    int sampleY(quint32 sample) const;
    int indexX(qint64 index) const;
    bool hasIndexMarks() const { return m_displayedSampleCount > 1; }

    int m_channel = 0;
    QByteArray m_rawSamples;
    QByteArray m_filteredSamples;
    QByteArray m_otherRawSamples;
    QByteArray m_otherFilteredSamples;
    int m_dataType = Raw;
    bool m_showOtherChannel = false;
    bool m_paused = false;
    bool m_autoSignalRange = false;
    int m_optionsMode = DisplayOptions;
    bool m_twoFrequencies = false;
    bool m_gridVisible = true;
    bool m_panelVisible = true;
    int m_yRangeCounts = 0;
    NiceNumberScale m_yAxisScale;
    int m_displayedRangeCounts = 1;
    int m_displayedSampleCount = 2500;
    QVector<int> m_peakHistory;
    int m_peakHistoryLength = 5;
    int m_tvgCurvePoints = 50;
    QVector<quint16> m_tvgCurve;
    LineValues m_line;
    double m_bestRms = 0.0;
    int m_maxDepthIndex = 2500;
    PanelTexts m_panel;
    int m_samplingResolution = 0;
    QTimer m_redrawTimer;
    QTimer m_rangeSaveTimer;
    QImage m_image;
    QSize m_scaledButtonSize;

    // The divisor of the filtered threshold level.
    static constexpr int thresholdDivisor = 2;

    // Geometry of the latest redraw.
    static constexpr int heightDivisor = 15;
    static constexpr int widthDivisor = 15;
    int m_plotH = 0;
    int m_plotW = 0;
    int m_plotLeft = 0;
    int m_bottomMargin = 0;

    // The peak of the latest raw trace.
    int m_peakIndex = 0;
    int m_peakX = 0;
    int m_peakY = 0;

    ExtendedRuntimeScreenButton *channelButton = nullptr;
    ExtendedRuntimeScreenButton *setDefaultButton = nullptr;
    ExtendedRuntimeScreenButton *gainButton = nullptr;
    ExtendedRuntimeScreenButton *powerButton = nullptr;
    ExtendedRuntimeScreenButton *depthRangeButton = nullptr;
    ExtendedRuntimeScreenButton *pulseWidthButton = nullptr;
    ExtendedRuntimeScreenButton *blankingDistanceButton = nullptr;
    ExtendedRuntimeScreenButton *autoSignalRangeButton = nullptr;
    ExtendedRuntimeScreenButton *otherChannelButton = nullptr;
    ExtendedRuntimeScreenButton *dataTypeButton = nullptr;
    ExtendedRuntimeScreenButton *showOptionsButton = nullptr;
    ExtendedRuntimeScreenButton *receiveDataButton = nullptr;
    ExtendedRuntimeScreenButton *signalRangeButton = nullptr;
    ExtendedRuntimeScreenButton *lowFreqSnrButton = nullptr;
    ExtendedRuntimeScreenButton *highFreqSnrButton = nullptr;
    ExtendedRuntimeScreenButton *calibrateSnrButton = nullptr;
    QVector<ExtendedRuntimeScreenButton *> transducerGroup;
    QVector<ExtendedRuntimeScreenButton *> snrGroup;
    QVector<ExtendedRuntimeScreenButton *> displayGroup;
};

#endif // ECHOSCOPEWIDGET_H
