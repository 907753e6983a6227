#ifndef ALARMWIDGET_H
#define ALARMWIDGET_H

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class ES_Alerts;
class QLabel;
class QPixmap;
class QPushButton;
class QTimer;
class SerializableAlertInfo;

// The alert panel of the main window. Collapsed, a strip of status icons at
// the top edge that blinks while an alert needs attention; expanded, a list
// of up to three alert rows per page with the alert text and an ACK button,
// and "Silence All", "?", "Exit" and page buttons. It shows the alerts the
// junction box replicates into the alert records, writes the operator's
// acknowledgement and silence requests into them and signals them, and tells
// the main window whether an unacknowledged alert keeps the backlight up.
class AlarmWidget : public QWidget
{
    Q_OBJECT

public:
    // alertSource: the alert records (ES_Alerts); stackBelowWidget: a sibling
    // that stays above the panel, may be null.
    AlarmWidget(QObject *alertSource, QWidget *parent, QWidget *stackBelowWidget);
    ~AlarmWidget() override;

    // Recomputes the expanded and collapsed sizes from the base size, the
    // screen scale and the icons the strip shows.
    void updateScaledSizes();
    // Slots the collapsed strip needs: one per alert icon shown, and half a
    // slot more (or one, when no alert icon is shown) for the test-alarm,
    // mute or simulation mark.
    double iconSlotCount() const;

    int visibleAlertCount() const { return m_visibleAlertCount; }
    float iconScale() const { return m_iconScale; }

    // Nothing in the display unit calls these three.
    bool hasActiveAlert();
    bool hasAttentionAlert();
    void applyRoundedMask();

signals:
    void alarmPath(QString path);
    void ackAlerts();
    void changeDisplayDimming(bool alarm_active);
    void navigateToDiagnosticSetup();
    void silenceAlerts();

private slots:
    void toggleIcon();
    void buttonClicked();
    void closeClicked();
    void ackClicked(int i);
    void changeAlarmIconSize(int v);
    void upButtonClicked();
    void downButtonClicked();
    void silenceAll();

public slots:
    // Rebuilds the strip, the blinking and the visibility from the alert
    // records and the mute and simulation settings.
    void setAlarm();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateSummary(int priority, int &summary, bool &unacknowledged);
    void startBlinking();
    void stopBlinking();
    void layoutButtons();
    void collapse();
    void expand();
    void setFixedSizeItself(const QSize &size);
    void updatePageButtons();
    void paintStrip(QPainter &painter);
    void paintList(QPainter &painter);
    void drawRow(QPainter &painter, int row, int state, int priority);
    void showRowText(int position, int row, const QString &alertText);
    void showAckButton(int position, int row, int state, int priority);
    bool testAlarmRunning() const;

    QList<QPixmap *> alarmIcons;
    QList<QPixmap *> warningIcons;
    QList<QPixmap *> cautionIcons;
    QList<QLabel *> rowLabels;
    QList<QPushButton *> ackButtons;
    QPixmap *alarmIcon = nullptr;
    QPixmap *warningIcon = nullptr;
    QPixmap *cautionIcon = nullptr;
    QPixmap *testAlarmIcon = nullptr;
    QPixmap *simulationIcon = nullptr;
    QPixmap *muteIcon = nullptr;
    QPushButton *iconButton = nullptr;
    QPushButton *exitButton = nullptr;
    QTimer *blinkTimer = nullptr;
    QString buttonStyleSheet;
    QSize collapsedSize { -1, -1 };
    QSize expandedSize { -1, -1 };
    QPushButton *upButton = nullptr;
    QPushButton *downButton = nullptr;
    QPushButton *diagnosticsButton = nullptr;
    QPushButton *silenceAllButton = nullptr;
    int firstVisibleRow = 0;
    int m_visibleAlertCount = 0;
    const int rowsPerPage = 3;
    ES_Alerts *alertSource = nullptr;
    QWidget *stackBelowWidget = nullptr;
    float m_iconScale = 0.5f;
    int alarmStateSummary = 5;
    int warningStateSummary = 5;
    int cautionStateSummary = 5;
    bool collapsed = true;
    bool blinkPhase = false;
    bool blinking = false;
    bool simulationActive = false;
    bool sensorMuted = false;
    bool alarmBlinks = false;
    bool warningBlinks = false;
    QSize iconBaseSize;
    QPoint iconOrigin { 15, 15 };
    bool warningUnacknowledged = false;
    bool alarmUnacknowledged = false;
    bool cautionUnacknowledged = false;
    bool resizingItself = false;
    bool inResizeEvent = false;
    // The full alert text each row position was last drawn from, so that an
    // acknowledgement names its alert exactly, whatever the text holds.
    QStringList rowAlertTexts;
};

#endif // ALARMWIDGET_H
