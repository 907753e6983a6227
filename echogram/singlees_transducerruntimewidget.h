#ifndef SINGLEES_TRANSDUCERRUNTIMEWIDGET_H
#define SINGLEES_TRANSDUCERRUNTIMEWIDGET_H

#include "echogram/abstractechogramdrawingwidget.h"
#include "widgets/customcolordefinitions.h"

#include <QColor>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QThread>
#include <QVector>

class DepthMarks;
class EchogramRenderer;
class OutlinedTextLabel;
class QTimer;
class TimeMarks;

// The live echogram of one transducer channel on a runtime page. Its
// renderer draws in a thread of its own; the widget asks it for the newest
// line whenever the intake reports one and for a full redraw when the
// picture changes as a whole, and shows the result under the depth scale,
// the time scale, the current depth, a line naming the transducer and the
// depth reference, and the red shallow-alarm line. Every display property
// follows a setting. While a redraw is on its way, a change of range, time
// scale or reference is shown at once by transforming the picture on screen.
// Holding a finger on it for 1.5 s raises the screen brightness.
class SingleES_TransducerRuntimeWidget : public AbstractEchogramDrawingWidget
{
    Q_OBJECT

public:
    // name is the page letter "A", "B" or "C"; channel is 0 or 1.
    SingleES_TransducerRuntimeWidget(QString name, int channel, QWidget *parent = nullptr);
    ~SingleES_TransducerRuntimeWidget() override;

    // Fetches the store of the channel, then redraws from it.
    void selectChannel(int channel) override;
    // Frame line width in unscaled pixels; applied at the next resize.
    void setBorderWidth(int width) { borderWidth = width; }
    // Both labels in the colour of that theme name, while the depth is valid.
    void setLabelsColor(const QString &colorName);
    // Places the main window's unit button under the info label, on the one
    // widget that carries it.
    void updateUnitButtonPosition();

signals:
    void echogramPressed(int);
    void canvasWidthChanged(int v);
    void canvasHeightChanged(int v);
    void depthRangeInDefaultUnitChanged(float v);
    void timeScaleInMinutesChanged(int v);
    void pixelOffsetChanged(int v);
    void depthLineWidthChanged(int v);
    void adjacentDepthDistLimitChanged(int v);
    void inactiveColorChanged(QColor v);
    void depthLineColorChanged(QColor v);
    void colorTableChanged(QVector<QRgb> v);
    void sizeChanged(QSize v);

protected slots:
    void renderedImageReady(QImage image);
    void renderedColumnsReady(QImage columns, int shift, int pictureWidth);
    void renderingTimerTimeout();
    virtual void setDepthValue(QString value);
    void markWidgetUpdated();
    void themeColorChanged(enum_ColorPalette color_enum);
    void moveDepthInfoLables();
    void setIsPrimaryChannel(int v);

public slots:
    void slotColorChanged(QString color);
    void slotChangeDepthRange(int range_enum_index) override;
    void slotChangeTimeRange(QString s_new_range);
    void changeFontSize(QString font_size);

protected slots:
    void slotOtherChDptChanged();
    void slotChangeAutoFunctionsOn(int v);
    void setSnrCalibrationState(int v);
    void changeDepthType(QString depth_type);
    void changeOffset(QString offset_val);
    void changeDraft(QString draft_val);
    void changeTransducerPositionTxt(QString val);
    void changeTransducerFreqTxt(QString val);
    void processNewData(int channel_number, int biggest_updated_range_in_minutes);
    void processNewData(int channel_number);
    void alarmShallowChanged(QString value);
    void increaseBrightnessLevel();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    void requestFullRender(bool resetStartedCount);
    // Repaints at once, or at the next frame of the screen when a repaint
    // was made in this frame already: lines come faster than frames.
    void repaintPicture();
    // Nothing under the widget needs drawing where its picture covers it.
    void updateOpaquePainting();
    void setRenderPriority(QThread::Priority priority);
    void depthValidityChanged(bool valid);
    void updateInfoLine();
    void updateLabelFonts();
    void moveUnitButtonToInfoLabel();
    void setupRenderer();
    // The alarm line at the stored alarm depth, in the current range, height
    // and reference.
    void updateAlarmLine();

    // Transformations of the picture on screen that show a change at once.
    void previewDepthRange(double newRange);
    void previewTimeRange(int newMinutes);
    void previewPixelOffset(int newOffset);

    QString pageName;
    double depthValue = 0.0;
    double draft = 0.0;
    QString depthTypeText = QStringLiteral("Blw Transducer");
    int valueFontSize = 52;
    int infoFontSize = 19;
    int labelMargin = 5;
    QString primaryMarker;
    bool autoFunctionsOn = false;
    bool otherDepthValid = false;
    bool snrCalibrationActive = false;
    QTimer *brightnessTimer = nullptr;
    TimeMarks *timeMarks = nullptr;
    DepthMarks *depthMarks = nullptr;
    bool timeMarksShown = true;
    bool depthMarksShown = true;
    int colorScaleIndex = 0;
    int borderWidth = 0;
    QColor themeColor = QColor(82, 255, 96);
    QString themeColorName = QStringLiteral("Bright_Green");
    bool ownsUnitButton = true;
    QString depthTypeName = QStringLiteral("DBT");
    QString positionText;
    QString frequencyText;
    QString infoText;
    OutlinedTextLabel *valueLabel = nullptr;
    OutlinedTextLabel *infoLabel = nullptr;
    QThread renderThread;
    Qt::HANDLE renderThreadHandle = nullptr;
    EchogramRenderer *renderer = nullptr;
    QTimer *renderTimer = nullptr;
    int fullRenderRequests = 0;
    QTimer *frameTimer = nullptr;
    bool repaintPending = false;

private:
    void connectSources();
    int otherChannelNumber() const;
};

#endif // SINGLEES_TRANSDUCERRUNTIMEWIDGET_H
