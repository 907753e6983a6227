/*
 * Draws the alert panel from the alert records and turns operator clicks into writes back into
 * those records. setAlarm runs whenever the records report data from communication. It folds the
 * alerts of each priority into a summary state (the smallest state value, Normal when there are
 * none), picks the strip icons and the blink mode from those summaries, and decides visibility;
 * painting, layout and resizing then work from those members. Collapsed, paintStrip draws icons
 * and marks; expanded, paintList draws up to rowsPerPage rows from firstVisibleRow on and places a
 * label and ACK button per record position.
 */
#include "alerts/alarmwidget.h"

#include "alerts/alertresources.h"
#include "alerts/alertvocabulary.h"
#include "datamodel/es_alerts.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "screens/customlayout.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

namespace {

// Each timeout flips blinkPhase, so a blinking icon is shown for 500 ms and hidden for 500 ms.
const int blinkIntervalMsecs = 500;

const char *const iconButtonStyleSheet
    = "QPushButton{color: white; background-color:transparent; border: none;} "
      "QPushButton::!pressed{ border: none;};";
const char *const rowLabelStyleSheet = "color: white; background-color:transparent;";

// A state outside the vocabulary, as a damaged record from the junction box
// could carry, counts as Normal: it is neither shown nor used as an index.
bool stateInRange(int state)
{
    // The code treats states as ordered with Normal the largest value: summaries take the minimum,
    // the icon lists are indexed by state, and comparisons against ActiveAcknowledged pick out the
    // states that still want attention.
    return state >= ActiveUnacknowledged && state <= Normal;
}

int shownState(const SerializableAlertInfo *alert)
{
    const int state = alert->AlertState();
    return stateInRange(state) ? state : int(Normal);
}

bool isUnacknowledged(int state)
{
    return state == ActiveUnacknowledged || state == RectifiedUnacknowledged;
}

ESSetup *sharedSetup()
{
    return ESDataClass::instance()->getSetup();
}

// The pixmaps belong to the widget and are deleted in its destructor; the assertion reports a
// missing resource only in builds that keep Q_ASSERT.
QPixmap *loadIcon(const QString &path)
{
    auto *pixmap = new QPixmap(path);
    Q_ASSERT_X(!pixmap->isNull(), "AlarmWidget", qPrintable(path));
    return pixmap;
}

// The order follows the state values, so alarmIcons.at(state) and warningIcons.at(state) give the
// icon of that state; the five entries cover every state below Normal.
QStringList iconPaths(const QString &prefix)
{
    return { QStringLiteral("://Resources/") + prefix + QStringLiteral("ActiveUnacknowledged.png"),
        QStringLiteral("://Resources/") + prefix + QStringLiteral("ActiveSilenced.png"),
        QStringLiteral("://Resources/") + prefix + QStringLiteral("RectifiedUnacknowledged.png"),
        QStringLiteral("://Resources/") + prefix + QStringLiteral("ActiveAcknowedged.png"),
        QStringLiteral("://Resources/") + prefix
            + QStringLiteral("ActiveResponsibilityTransfered.png") };
}

} // namespace

AlarmWidget::AlarmWidget(QObject *alertSource, QWidget *parent, QWidget *stackBelowWidget)
    : QWidget(parent)
    , buttonStyleSheet(QStringLiteral(
          "QPushButton{color: black; background-color:rgb(190, 190, 190); border: none;}"
          "QPushButton::!pressed{ border: none;}"
          "QPushButton::pressed{ background-color:rgb(135, 135, 135); border-top:1px solid "
          "black; border-left:1px solid black;}"
          "QPushButton::disabled{color: rgb(180, 180, 180); background-color:rgb(235, 235, "
          "235);}"))
    , alertSource(qobject_cast<ES_Alerts *>(alertSource))
    , stackBelowWidget(stackBelowWidget)
{
    // Everything below dereferences alertSource without a check, so the object passed in must be
    // an ES_Alerts.
    Q_ASSERT(this->alertSource);
    initAlertResources();

    iconButton = new QPushButton(this);
    iconButton->setObjectName(QStringLiteral("iconButton"));
    exitButton = new QPushButton(QStringLiteral("Exit"), this);
    exitButton->setObjectName(QStringLiteral("exitButton"));
    diagnosticsButton = new QPushButton(QStringLiteral("?"), this);
    diagnosticsButton->setObjectName(QStringLiteral("diagnosticsButton"));
    upButton = new QPushButton(QIcon(QStringLiteral("://Resources/arrow_up.png")), QString(), this);
    upButton->setObjectName(QStringLiteral("upButton"));
    upButton->setIconSize(QSize(20, 20));
    downButton
        = new QPushButton(QIcon(QStringLiteral("://Resources/arrow_down.png")), QString(), this);
    downButton->setObjectName(QStringLiteral("downButton"));
    downButton->setIconSize(QSize(20, 20));
    silenceAllButton = new QPushButton(QStringLiteral("Silence All"), this);
    silenceAllButton->setObjectName(QStringLiteral("silenceAllButton"));
    for (QPushButton *button :
        { exitButton, diagnosticsButton, upButton, downButton, silenceAllButton })
        button->setStyleSheet(buttonStyleSheet);

    // A first value from the geometry at construction; updateScaledSizes later replaces it with
    // the collapsed size.
    iconBaseSize = QSize(int(geometry().width() * 0.7), int(geometry().height() * 0.7));
    iconOrigin = QPoint(15, 15);

    blinkTimer = new QTimer(this);
    blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
    testAlarmIcon = loadIcon(QStringLiteral("://Resources/SimulatorIcon.png"));
    simulationIcon = loadIcon(QStringLiteral("://Resources/SimulatorIcon.png"));
    muteIcon = loadIcon(QStringLiteral("://Resources/MuteIcon.png"));
    for (const QString &path : iconPaths(QString()))
        alarmIcons.append(loadIcon(path));
    for (const QString &path : iconPaths(QStringLiteral("W_")))
        warningIcons.append(loadIcon(path));
    cautionIcons.append(loadIcon(QStringLiteral("://Resources/ActiveCaution.png")));

    // One row per alert of the records; their number never changes.
    const int positions = this->alertSource->alertCount();
    // Each record position gets its own label, ACK button and text slot, kept for the widget's
    // life and only shown or hidden; the lambda captures the position so ackClicked knows which
    // text to acknowledge.
    for (int i = 0; i < positions; ++i) {
        auto *label = new QLabel(this);
        label->setStyleSheet(QLatin1String(rowLabelStyleSheet));
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label->hide();
        rowLabels.append(label);
        auto *ack = new QPushButton(this);
        ack->setStyleSheet(buttonStyleSheet);
        ack->setText(QStringLiteral("ACK"));
        ack->hide();
        ackButtons.append(ack);
        rowAlertTexts.append(QString());
        connect(ack, &QAbstractButton::clicked, this, [this, i] { ackClicked(i); });
    }

    connect(iconButton, &QPushButton::clicked, this, &AlarmWidget::buttonClicked);
    connect(exitButton, &QPushButton::clicked, this, &AlarmWidget::closeClicked);
    connect(
        diagnosticsButton, &QPushButton::clicked, this, &AlarmWidget::navigateToDiagnosticSetup);
    connect(blinkTimer, &QTimer::timeout, this, &AlarmWidget::toggleIcon);
    connect(upButton, &QPushButton::clicked, this, &AlarmWidget::upButtonClicked);
    connect(downButton, &QPushButton::clicked, this, &AlarmWidget::downButtonClicked);
    connect(silenceAllButton, &QPushButton::clicked, this, &AlarmWidget::silenceAll);
    // Every update of the records rebuilds the panel through setAlarm.
    connect(
        this->alertSource, &ES_Alerts::dataReceivedFromCommunication, this, &AlarmWidget::setAlarm);
    ESRuntimeScreenSetup *page
        = ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup(QStringLiteral("A"));
    connect(page, &ESRuntimeScreenSetup::DigitalFontSizeChanged, this,
        &AlarmWidget::changeAlarmIconSize);
}

AlarmWidget::~AlarmWidget()
{
    qDeleteAll(alarmIcons);
    qDeleteAll(warningIcons);
    qDeleteAll(cautionIcons);
    delete testAlarmIcon;
    delete simulationIcon;
    delete muteIcon;
}

// summary becomes the smallest shown state among alerts of this priority, or Normal when there are
// none; states 3 and 1 give 1. The dimming signal goes out only when this priority's
// unacknowledged flag changes.
void AlarmWidget::updateSummary(int priority, int &summary, bool &unacknowledged)
{
    summary = Normal;
    bool found = false;
    // Each walk sorts the records once and keeps that order: the order
    // pass can move an alert again on every call, so sorting before each
    // step could skip one alert and visit another twice.
    const int count = alertSource->alertCount();
    for (int i = 0; i < count; ++i) {
        const SerializableAlertInfo *alert = alertSource->alertAt(i);
        if (alert->AlertPriority() != priority)
            continue;
        const int state = shownState(alert);
        summary = std::min(summary, state);
        if (isUnacknowledged(state))
            found = true;
    }
    if (found != unacknowledged) {
        unacknowledged = found;
        // unacknowledged refers to one of the three member flags, so the OR already includes the
        // value just stored; a new unacknowledged warning with no other unacknowledged alert emits
        // true.
        emit changeDisplayDimming(
            alarmUnacknowledged || warningUnacknowledged || cautionUnacknowledged);
    }
}

void AlarmWidget::setAlarm()
{
    updateSummary(Alarm, alarmStateSummary, alarmUnacknowledged);
    updateSummary(Warning, warningStateSummary, warningUnacknowledged);
    updateSummary(Caution, cautionStateSummary, cautionUnacknowledged);

    ESSetup *setup = sharedSetup();
    // Simulation counts only when depth simulation is on and the source setting is 0; it and
    // sensorMuted keep the panel visible even with no alert.
    simulationActive = setup->DiagnosticsSetup()->SimulateDepth() != 0
        && setup->DiagnosticsSetup()->Source() == 0;
    sensorMuted = setup->TestScreenSetup()->SensorMute() == 0;
    alarmBlinks = false;
    warningBlinks = false;

    bool showPanel = true;
    // With no alert at all the panel stops blinking and collapses; it hides only when no mute or
    // simulation mark is left to show.
    if (alarmStateSummary == Normal && warningStateSummary == Normal
        && cautionStateSummary == Normal) {
        alarmIcon = nullptr;
        warningIcon = nullptr;
        cautionIcon = nullptr;
        blinkPhase = false;
        if (blinkTimer->isActive())
            stopBlinking();
        layoutButtons();
        collapse();
        if (!sensorMuted && !simulationActive) {
            lower();
            hide();
            showPanel = false;
        }
    } else {
        // Caution has a single icon whatever its state.
        alarmIcon = alarmStateSummary < Normal ? alarmIcons.at(alarmStateSummary) : nullptr;
        warningIcon = warningStateSummary < Normal ? warningIcons.at(warningStateSummary) : nullptr;
        cautionIcon = cautionStateSummary < Normal ? cautionIcons.at(0) : nullptr;
        // States below ActiveAcknowledged want attention and blink. Alarm summary 0 with warning
        // summary 3 blinks the alarm icon while the warning icon stays steady; a warning summary
        // of 1 would blink both.
        if (alarmStateSummary < ActiveAcknowledged) {
            if (!blinkTimer->isActive())
                startBlinking();
            alarmBlinks = true;
            if (warningStateSummary < ActiveAcknowledged)
                warningBlinks = true;
        } else if (warningStateSummary < ActiveAcknowledged) {
            if (!blinkTimer->isActive())
                startBlinking();
            warningBlinks = true;
        } else if (cautionStateSummary > RectifiedUnacknowledged) {
            stopBlinking();
            blinkPhase = true;
        } else if (!blinkTimer->isActive()) {
            startBlinking();
        }
    }

    if (showPanel) {
        if (stackBelowWidget)
            stackUnder(stackBelowWidget);
        // The panel is restacked and repainted either way, but shown only when this setting reads
        // 0.
        if (setup->CX40Setup()->SystemInNormalOrStandbyMode() == 0)
            show();
        update();
    }

    // Counts the alerts the list would show, for paging; an out-of-range state is logged and
    // counted as Normal.
    m_visibleAlertCount = 0;
    const int count = alertSource->alertCount();
    for (int i = 0; i < count; ++i) {
        const SerializableAlertInfo *alert = alertSource->alertAt(i);
        if (!stateInRange(alert->AlertState())) {
            qDebug() << "AlarmWidget: alert" << alert->objectName() << "has state"
                     << alert->AlertState() << "outside 0..5; shown as Normal";
        }
        if (shownState(alert) != Normal)
            ++m_visibleAlertCount;
    }
    // When every shown alert fits on one page, the list goes back to its first page;
    // firstVisibleRow 2 with the count dropping from 5 to 3 resets it to 0.
    if (!collapsed && m_visibleAlertCount <= rowsPerPage && firstVisibleRow != 0) {
        firstVisibleRow = 0;
        update();
    }

    layoutButtons();
    // The strip's width depends on how many icons it shows, which may just have changed.
    if (collapsed) {
        updateScaledSizes();
        setFixedSizeItself(collapsedSize);
    }
}

void AlarmWidget::startBlinking()
{
    // The phase starts on, so blinking icons appear at once rather than after the first interval.
    blinkPhase = true;
    blinking = true;
    blinkTimer->start(blinkIntervalMsecs);
}

void AlarmWidget::stopBlinking()
{
    blinkTimer->stop();
    blinking = false;
}

bool AlarmWidget::testAlarmRunning() const
{
    return sharedSetup()->DiagnosticsSetup()->TestAlarm() == 1;
}

double AlarmWidget::iconSlotCount() const
{
    // Alarm and warning icons with the sensor muted give 2.5 slots; the mute mark alone gives 1.
    double slotCount = 0;
    for (const QPixmap *icon : { alarmIcon, warningIcon, cautionIcon }) {
        if (icon)
            slotCount += 1;
    }
    if (sensorMuted || testAlarmRunning() || simulationActive)
        slotCount = slotCount == 0 ? 1 : slotCount + 0.5;
    return slotCount;
}

void AlarmWidget::updateScaledSizes()
{
    expandedSize = QSize(int(baseSize().width() * CustomLayout::getScaleX()),
        int(baseSize().height() * CustomLayout::getScaleY()));
    const double s = m_iconScale < 0.75f ? m_iconScale + 0.05 : m_iconScale;
    // Expanded width 400, two slots and scale 0.5 (raised to 0.55 because it is below 0.75): 400 ×
    // 0.3 × 2.27 = 272.4, times 0.55 gives a collapsed width of 149; the height is 70% of the
    // expanded height.
    const float width = float(expandedSize.width() * 0.3 * (0.27 + iconSlotCount()));
    collapsedSize = QSize(int(s * width), int(expandedSize.height() * 0.7));
    // iconBaseSize follows the collapsed size, so layoutButtons and collapse size the icon button
    // from it.
    iconBaseSize = collapsedSize;
}

void AlarmWidget::layoutButtons()
{
    const int w = width();
    const int h = height();
    QFont font;
    // Button text scales with the smaller screen scale factor from a base of 13 points.
    font.setPointSizeF(CustomLayout::getScaleMin() * 13);
    for (QPushButton *button : { exitButton, diagnosticsButton, silenceAllButton })
        button->setFont(font);
    exitButton->setGeometry(int(w * 0.7), int(h * 0.78), int(w * 0.28), h / 6);
    diagnosticsButton->setGeometry(int(w * 0.52), int(h * 0.78), int(w * 0.15), h / 6);
    silenceAllButton->setGeometry(int(w * 0.03), int(h * 0.78), int(w * 0.3), h / 6);

    const double slotCount = iconSlotCount();
    const int bw = iconBaseSize.width();
    const int bh = iconBaseSize.height();
    // Collapsed, only the icon button is placed; the page buttons keep their last geometry while
    // hidden.
    if (collapsed) {
        iconButton->setGeometry(15, 15, int(slotCount * bw * m_iconScale), int(bh * m_iconScale));
        return;
    }
    iconButton->setGeometry(
        int(bw * 0.25), 0, int(bw * slotCount * m_iconScale), int(bh * m_iconScale));
    upButton->setGeometry(int(w * 0.87), int(h * 0.06), int(w * 0.1), h / 6);
    downButton->setGeometry(int(w * 0.87), int(h * 0.545), int(w * 0.1), h / 6);
    updatePageButtons();
}

void AlarmWidget::setFixedSizeItself(const QSize &size)
{
    // The flag is set only while setFixedSize runs, so resizeEvent treats a resize delivered
    // during that call as the widget's own and lays it out instead of overriding it.
    resizingItself = true;
    setFixedSize(size);
    resizingItself = false;
}

void AlarmWidget::collapse()
{
    for (QLabel *label : qAsConst(rowLabels))
        label->hide();
    for (QPushButton *ack : qAsConst(ackButtons))
        ack->hide();
    // From here on paintEvent draws the strip and layoutButtons places only the icon button.
    collapsed = true;
    iconButton->setGeometry(15, 15, int(iconSlotCount() * iconBaseSize.width() * m_iconScale),
        int(iconBaseSize.height() * m_iconScale));
    updateScaledSizes();
    iconButton->show();
    for (QPushButton *button :
        { exitButton, diagnosticsButton, upButton, downButton, silenceAllButton })
        button->hide();
    setFixedSizeItself(collapsedSize);
}

void AlarmWidget::expand()
{
    // Opening the list always starts at its first page; paintList makes the up and down buttons
    // visible only when there is more than one page.
    firstVisibleRow = 0;
    iconButton->hide();
    for (QPushButton *button : { exitButton, diagnosticsButton, silenceAllButton }) {
        button->show();
        button->setStyleSheet(buttonStyleSheet);
    }
    updatePageButtons();
    collapsed = false;
    update();
    setFixedSizeItself(expandedSize);
}

void AlarmWidget::showEvent(QShowEvent *event)
{
    Q_UNUSED(event)
    if (!collapsed) {
        layoutButtons();
        expand();
    } else {
        iconButton->setStyleSheet(QLatin1String(iconButtonStyleSheet));
        collapse();
    }
}

void AlarmWidget::resizeEvent(QResizeEvent *event)
{
    // A size from outside: a shown panel keeps its own. A hidden one takes
    // it, since its resize event may come much later than the size, when
    // the scale factors of the program are those of another window size;
    // its show event sets its own size again anyway.
    if (!resizingItself && !inResizeEvent && isVisible()) {
        // Guards against a resize that setFixedSize may deliver from inside this handler, so the
        // handler does not run itself again.
        inResizeEvent = true;
        updateScaledSizes();
        setFixedSize(collapsed ? collapsedSize : expandedSize);
        inResizeEvent = false;
        return;
    }
    QWidget::resizeEvent(event);
    layoutButtons();
}

void AlarmWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (collapsed)
        paintStrip(painter);
    else
        paintList(painter);
}

void AlarmWidget::paintStrip(QPainter &painter)
{
    if (!alarmIcon && !warningIcon && !cautionIcon && !sensorMuted && !simulationActive)
        return;
    const int top = iconOrigin.y();
    const auto draw = [&](double left, const QPixmap *icon) {
        painter.drawPixmap(QRect(int(left), top, int(icon->width() * m_iconScale),
                               int(icon->height() * m_iconScale)),
            *icon);
    };
    // k counts the slots used so far; each icon is placed k slot widths right of x = 15, the slot
    // width taken from the first icon of the preceding kind and scaled by the icon scale.
    int k = 0;
    if (alarmIcon) {
        // In the off phase a blinking icon is skipped but its slot is still counted, so the icons
        // after it do not shift.
        if (!alarmBlinks || blinkPhase)
            draw(15, alarmIcon);
        k = 1;
    }
    if (warningIcon) {
        if (!warningBlinks || blinkPhase)
            draw(15 + alarmIcons.at(0)->width() * k * m_iconScale, warningIcon);
        k = k + 1;
    }
    if (cautionIcon) {
        draw(15 + warningIcons.at(0)->width() * 1.05 * k * m_iconScale, cautionIcon);
        k = k + 1;
    }
    const int markPitch = cautionIcons.at(0)->width();
    if (testAlarmRunning()) {
        draw(15 + markPitch * k * m_iconScale, testAlarmIcon);
        k = k + 1;
    }
    if (sensorMuted) {
        // Two marks already fill the strip.
        if (k > 1)
            return;
        draw(15 + markPitch * k * m_iconScale, muteIcon);
        k = k + 1;
    }
    // The simulation mark gets a slot only when fewer than two are used; an alarm and a warning
    // icon already leave no room for it or for the mute mark.
    if (k < 2 && simulationActive)
        draw(15 + markPitch * k * m_iconScale, simulationIcon);
}

void AlarmWidget::paintList(QPainter &painter)
{
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), QColor(84, 84, 84));

    // row counts rows drawn on this page, skipped counts shown alerts passed over before it. With
    // firstVisibleRow 1 and shown alerts at positions 2, 4, 7 and 9, position 2 is skipped and 4,
    // 7 and 9 become rows 0 to 2.
    int row = 0;
    int skipped = 0;
    const int count = alertSource->alertCount();
    for (int i = 0; i < count; ++i) {
        const SerializableAlertInfo *alert = alertSource->alertAt(i);
        const int state = shownState(alert);
        // Shown alerts before the page are skipped; rows past the page and
        // Normal alerts are hidden.
        const bool listed = state != Normal && row < rowsPerPage;
        if (listed && skipped >= firstVisibleRow) {
            drawRow(painter, row, state, alert->AlertPriority());
            showRowText(i, row, alert->AlertText());
            showAckButton(i, row, state, alert->AlertPriority());
            ++row;
            continue;
        }
        if (listed)
            ++skipped;
        // Widgets of positions not drawn are hidden on each paint, so a row that left the page or
        // returned to Normal leaves nothing on screen.
        rowLabels.at(i)->hide();
        ackButtons.at(i)->hide();
    }

    const bool paging = rowsPerPage < m_visibleAlertCount && !collapsed;
    upButton->setVisible(paging);
    downButton->setVisible(paging);

    // An 8 px dark frame drawn along the four edges.
    painter.setPen(QPen(QColor(40, 40, 40), 8.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(w - 1, h - 1, 0, h - 1);
    painter.drawLine(0, h - 1, 0, 0);
}

void AlarmWidget::drawRow(QPainter &painter, int row, int state, int priority)
{
    // States below ActiveAcknowledged blink, except for a caution.
    if (state < ActiveAcknowledged && priority != Caution && !blinkPhase)
        return;
    // The state is below Normal here, so it indexes the five-entry icon lists.
    const QPixmap *icon = alarmIcons.at(state);
    if (priority == Warning)
        icon = warningIcons.at(state);
    else if (priority == Caution)
        icon = cautionIcons.at(0);
    const int w = width();
    const int h = height();
    const QPixmap scaled
        = icon->scaled(w / 6, h / 6, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Row y is h × (row/5.5 + (row+1) × 0.06), so row 1 sits at about 0.30 of the height; the ACK
    // button uses the same step.
    painter.drawPixmap(int(w * 0.04), int(h * (row / 5.5 + (row + 1) * 0.06)), scaled);
}

void AlarmWidget::showRowText(int position, int row, const QString &alertText)
{
    QLabel *label = rowLabels.at(position);
    const double m = CustomLayout::getScaleMin();
    QFont font;
    font.setPointSizeF(m * 12);
    label->setFont(font);

    // The text comes from the junction box: it is shown as text, never read
    // as markup, and the row keeps it whole for its acknowledgement.
    double lineFactor = 0.07;
    // A text with a dash shows its first two dash-separated parts on two lines, the second
    // smaller, escaped because the label reads rich text; any further parts are not shown. The
    // smaller lineFactor starts the two-line label higher.
    if (alertText.contains(QLatin1Char('-'))) {
        const QStringList parts = alertText.split(QLatin1Char('-'));
        label->setTextFormat(Qt::RichText);
        label->setText(QStringLiteral("<span style='font-size:") + QString::number(m * 12)
            + QStringLiteral("pt;'>") + parts.at(0).toHtmlEscaped()
            + QStringLiteral("</span><br><span style='font-size:") + QString::number(m * 10)
            + QStringLiteral("pt;'>") + parts.at(1).toHtmlEscaped() + QStringLiteral("</span>"));
        lineFactor = 0.055;
    } else {
        // Plain format is set again because the label may still hold the rich-text format of an
        // earlier alert.
        label->setTextFormat(Qt::PlainText);
        label->setText(alertText);
    }
    rowAlertTexts[position] = alertText;
    label->move(int(width() * 0.14285715), int(height() * (row / 5.5 + (row + 1) * lineFactor)));
    label->adjustSize();
    label->show();
}

void AlarmWidget::showAckButton(int position, int row, int state, int priority)
{
    QPushButton *ack = ackButtons.at(position);
    if (priority == Caution) {
        ack->hide();
        return;
    }
    const int w = width();
    const int h = height();
    ack->setGeometry(int(w * 0.7), int(h * (row / 5.5 + (row + 1) * 0.06)), int(w * 0.15), h / 6);
    ack->setFont(rowLabels.at(position)->font());
    // The button stays visible for an acknowledged alert but is enabled only while its state is
    // below ActiveAcknowledged.
    ack->setEnabled(state < ActiveAcknowledged);
    ack->show();
}

void AlarmWidget::updatePageButtons()
{
    // With five shown alerts and three rows per page, firstVisibleRow 0 enables only down and 2
    // enables only up, since 3 < 5 - 2 fails.
    if (rowsPerPage < m_visibleAlertCount) {
        upButton->setEnabled(firstVisibleRow > 0);
        downButton->setEnabled(rowsPerPage < m_visibleAlertCount - firstVisibleRow);
    } else {
        upButton->setEnabled(false);
        downButton->setEnabled(false);
    }
}

void AlarmWidget::upButtonClicked()
{
    firstVisibleRow = std::max(0, firstVisibleRow - 1);
    updatePageButtons();
    update();
}

void AlarmWidget::downButtonClicked()
{
    // firstVisibleRow stops at the count minus rowsPerPage, so the last page is full; 5 alerts
    // allow 0 to 2.
    if (firstVisibleRow + 1 <= m_visibleAlertCount - rowsPerPage)
        ++firstVisibleRow;
    updatePageButtons();
    update();
}

void AlarmWidget::ackClicked(int i)
{
    // The whole text the row was drawn from, so that it matches its alert
    // also when the text has more than one "-" or none.
    const QString alertText = rowAlertTexts.value(i);
    // The request is written into the records before the signal goes out.
    alertSource->setAckFromDisplay(alertText);
    emit ackAlerts();
    update();
}

void AlarmWidget::silenceAll()
{
    alertSource->setSilenceAllFromDisplay(true);
    emit silenceAlerts();
    update();
}

void AlarmWidget::changeAlarmIconSize(int v)
{
    // Only value 3 gives full-size icons; every other value halves them.
    m_iconScale = v == 3 ? 1.0f : 0.5f;
    updateScaledSizes();
    layoutButtons();
    update();
}

void AlarmWidget::toggleIcon()
{
    blinkPhase = !blinkPhase;
    update();
}

void AlarmWidget::buttonClicked()
{
    // The list opens only while blinking runs or the phase is on; once every alert is Normal both
    // are false and a click does nothing.
    if (blinkPhase || blinking) {
        layoutButtons();
        expand();
    }
}

void AlarmWidget::closeClicked()
{
    layoutButtons();
    collapse();
}

bool AlarmWidget::hasActiveAlert()
{
    const int count = alertSource->alertCount();
    for (int i = 0; i < count; ++i) {
        if (shownState(alertSource->alertAt(i)) != Normal)
            return true;
    }
    return false;
}

bool AlarmWidget::hasAttentionAlert()
{
    const int count = alertSource->alertCount();
    for (int i = 0; i < count; ++i) {
        // True for any alert whose state is below ActiveAcknowledged, the same test that makes
        // icons blink.
        if (shownState(alertSource->alertAt(i)) < ActiveAcknowledged)
            return true;
    }
    return false;
}

void AlarmWidget::applyRoundedMask()
{
    const QSize size = collapsed ? collapsedSize : expandedSize;
    const int w = size.width();
    const int h = size.height();
    // Each corner loses a square of 10% of the size minus an ellipse of 20%, which leaves the part
    // outside the arc to cut away. Width 200 gives 20 px corner squares at x 0 and 182 and 40 px
    // ellipses at x 0 and 160.
    const int cornerWidth = int(w * 0.1);
    const int cornerHeight = int(h * 0.1);
    const int ellipseWidth = int(w * 0.2);
    const int ellipseHeight = int(h * 0.2);
    const int squareRight = int(w - 0.09 * w);
    const int squareBottom = int(h - 0.09 * h);
    const int ellipseRight = int(w * 0.8);
    const int ellipseBottom = int(h * 0.8);
    const auto corner = [&](int squareLeft, int squareTop, int ellipseLeft, int ellipseTop) {
        return QRegion(squareLeft, squareTop, cornerWidth, cornerHeight)
            .subtracted(
                QRegion(ellipseLeft, ellipseTop, ellipseWidth, ellipseHeight, QRegion::Ellipse));
    };
    QRegion mask(0, 0, w, h);
    mask -= corner(0, 0, 0, 0);
    mask -= corner(squareRight, 0, ellipseRight, 0);
    mask -= corner(0, squareBottom, 0, ellipseBottom);
    mask -= corner(squareRight, squareBottom, ellipseRight, ellipseBottom);
    setMask(mask);
}
