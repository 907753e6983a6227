/*
 * Builds the echo-sounder setup stack and prepares its rows before the setup shell binds buttons
 * by name. At construction it fills the information widgets from the setup property registry. It
 * then adds one page of generic setup rows per communication port. On VGR100 systems it also
 * renames some buttons, hides some rows and moves others. After construction, a click on the
 * channel button cycles the communication pages and keeps the channel table and the button text in
 * step. A change of the alert type re-restricts the alert identifier enums, and a printer change
 * swaps which print rows are shown. Title texts from two inner screens are re-emitted as this
 * widget's own signal.
 */
#include "screens/setup/essetupscreens.h"

#include "core/systeminformation.h"
#include "datamodel/escommunicationssetup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/propertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/diagnostics/esdiagnosticssetupscreen.h"
#include "screens/setup/autotvgdialoghandler.h"
#include "screens/setup/communicationinformationtable.h"
#include "screens/setup/esloggingsetupscreen.h"
#include "screens/setup/essetupsetupscreen.h"
#include "screens/setup/ui_essetupscreens.h"
#include "widgets/informationwidget.h"
#include "widgets/serializablebasedgenericsetup.h"

#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

// restrictAlertIdentifiers walks every name in this list. fillInformationWidgets appends the list
// after the five general alert rows, so this order is also the order the identifier rows appear.
const QStringList alertIdPropertyNames
    = { QStringLiteral("AlertShallowID"), QStringLiteral("AlertDeepID"),
          QStringLiteral("AlertLostBottomID"), QStringLiteral("AlertSystemFailureID"),
          QStringLiteral("AlertSystemInternalFailureID"), QStringLiteral("AlertPowerFailureID"),
          QStringLiteral("AlertPowerReductionID"), QStringLiteral("AlertPowerFailureAcID"),
          QStringLiteral("AlertPowerReductionAcID"), QStringLiteral("AlertUnsynchronizedClockID") };

namespace {

// Object name under which the registry files every alert property, used both when adding rows and
// when looking up the enum infos.
const QString alertSetupName = QStringLiteral("AlertSetup");
// Handed to the auto TVG dialog handler once at construction.
constexpr int recommendedTvg = 65;
// Printer value compared in setVisible_LinePrinterButtons. An equal value shows only the depth
// row; any other value shows the echo-mark and channel rows.
constexpr int linePrinter = 5;

// The row label a button lies on.
QLabel *rowLabel(const QPushButton *button)
{
    // Works in the parent's coordinates. The button's centre is tested against each direct child
    // label of the same parent, so a label counts only if it shares that parent and covers the
    // centre. The first match in child order wins.
    const QPoint centre = button->geometry().center();
    const QList<QLabel *> labels
        = button->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels) {
        if (label->geometry().contains(centre))
            return label;
    }
    // No label covers the button, for example when the label belongs to a deeper layout widget.
    return nullptr;
}

// Rows are added in the order given. A name the registry lacks trips the assertion in debug
// builds, with the object and property in the message. In release builds that name is skipped, so
// the remaining rows still appear.
void addInformation(InformationWidget *widget, SetupDataInfo *registry, const QString &objectName,
    const QStringList &properties)
{
    for (const QString &property : properties) {
        PropertyInfo *info = registry->findPropertyInfo(property, objectName);
        Q_ASSERT_X(info, "EsSetupScreens", qPrintable(objectName + QLatin1Char(' ') + property));
        if (info)
            widget->addPropertyInfo(info);
    }
}

} // namespace

EsSetupScreens::EsSetupScreens(QWidget *parent) : QWidget(parent), ui(new Ui_EsSetupScreens)
{
    // Must run first, since every later step reaches its widgets through ui.
    ui->setupUi(this);

    // Parented to this widget, so Qt deletes the handler with it. Its dialog arrives later through
    // setCustomDialog.
    autoTvgDialogHandler = new AutoTvgDialogHandler(this);
    autoTvgDialogHandler->setSetup(ESDataClass::instance()->getSetup());
    autoTvgDialogHandler->setRecommendedTvg(recommendedTvg);

    fillInformationWidgets();

    // Labels the button with the first channel name so the text matches page 0, which
    // buildCommunicationPages selects. The table must report at least one name, because first() is
    // not allowed on an empty list.
    ui->ComNumber_btn->setText(ui->ES_CommunicationInformationWifget->getChannelNames().first());
    connect(ui->ComNumber_btn, &QPushButton::clicked, this,
        &EsSetupScreens::showNextCommunicationChannel);

    // Needs the registry-backed port objects from the global setup; pages are appended in channel
    // order.
    buildCommunicationPages();

    // Before the setup shell binds the buttons by their names.
    const SystemInformation &system = SystemInformation::instance();
    // The renaming, hiding and moving apply only to VGR100 systems. The Windows screen buttons are
    // renamed only when the system is also Windows, the same condition under which
    // fillInformationWidgets fills that widget.
    if (system.isVgr100) {
        setUnusedJunctionBoxButtonNames();
        if (system.isWindows)
            setWindowsScreenSfiButtonNames();
        hideRowsMissingOnSingleChannel();
    }

    // Both inner screens' title texts are forwarded unchanged through this widget's own signal.
    connect(ui->es_setup_setup, &ESSetupSetupScreen::signalRightTitleLabelText, this,
        &EsSetupScreens::signalRightTitleLabelText);
    connect(ui->es_logging_setup, &ESLoggingSetupScreen::signalRightTitleLabelText, this,
        &EsSetupScreens::signalRightTitleLabelText);
    // Each PrinterChanged value goes to setVisible_LinePrinterButtons, which compares it with
    // linePrinter.
    connect(ESDataClass::instance()->getSetup()->CX40Setup(), &ESCX40Setup::PrinterChanged, this,
        &EsSetupScreens::setVisible_LinePrinterButtons);
}

EsSetupScreens::~EsSetupScreens()
{
    // Only the form object is deleted here; the child widgets and the handler go with QWidget's
    // own child deletion.
    delete ui;
}

void EsSetupScreens::initialize()
{
    // Guards so the ES SETUP page's initialize runs once, however often the shell calls this.
    if (initialized)
        return;
    initialized = true;
    ui->es_setup_setup->initialize();
}

void EsSetupScreens::setCustomDialog(CustomDialog *dialog)
{
    // The pointer is stored and forwarded to two users. Nothing is connected to it, so a later
    // call simply replaces the pointer everywhere.
    this->dialog = dialog;
    ui->es_diagnostics_setup->setCustomDialog(dialog);
    autoTvgDialogHandler->setCustomDialog(dialog);
}

QStackedWidget *EsSetupScreens::getStackedWidget() const
{
    return ui->stacked_es_setup;
}

EchoScopeWidget *EsSetupScreens::getEchoScopeWidget() const
{
    return ui->es_diagnostics_setup->getEchoScopeWidget();
}

ESHistoryScreen *EsSetupScreens::getHistoryScreen() const
{
    return ui->es_history_screen;
}

CommunicationInformationTable *EsSetupScreens::getCommunicationInformationTable() const
{
    return ui->ES_CommunicationInformationWifget;
}

int EsSetupScreens::getNextComNumber(int port)
{
    // A fixed table, not a calculation. Port 2 returns 3, skipping page 2, and port 5 logs a
    // message and returns 0.
    switch (port) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 3;
    default:
        qDebug() << "Wrong port number: EsSetupScreens::getNextComNumber() !";
        return 0;
    }
}

void EsSetupScreens::fillInformationWidgets()
{
    // Alert and junction-box rows come from the shared setup registry; the Windows screen rows
    // come from the local one.
    ESDataInfoClass *registry = ESDataInfoClass::instance();
    SetupDataInfo *shared = registry->getSetupDataInfo();
    const SystemInformation &system = SystemInformation::instance();

    // The five general alert settings come first, then the ten identifiers.
    addInformation(ui->info_widget_alert, shared, alertSetupName,
        QStringList { QStringLiteral("AlarmShallow"), QStringLiteral("AlertDeep"),
            QStringLiteral("AlertGroup"), QStringLiteral("AlertType"),
            QStringLiteral("EscalationTime") }
            + alertIdPropertyNames);
    // From here on, every change of the AlertType text re-runs the identifier restriction through
    // changeAlertsIDs.
    PropertyInfo *alertType = shared->findPropertyInfo(QStringLiteral("AlertType"), alertSetupName);
    Q_ASSERT(alertType);
    connect(alertType, &PropertyInfo::valueChanged, this, &EsSetupScreens::changeAlertsIDs);

    // The junction-box widget receives, in this order, CX40Setup rows, three OptionsSetup
    // transceiver rows, and on VGR200 three logging-space rows.
    addInformation(ui->info_widget_jb_setup, shared, QStringLiteral("CX40Setup"),
        { QStringLiteral("IP"), QStringLiteral("LocalSFI"), QStringLiteral("Group"),
            QStringLiteral("SystemName"), QStringLiteral("CX40SerialNumber"),
            QStringLiteral("MacAddress"), QStringLiteral("SoftwareVersion") });
    addInformation(ui->info_widget_jb_setup, shared, QStringLiteral("OptionsSetup"),
        { QStringLiteral("TranscieverHardwareVersion"),
            QStringLiteral("TranscieverFirmwareVersion"),
            QStringLiteral("TransceiverSerialNumber") });
    if (system.isVgr200)
        addInformation(ui->info_widget_jb_setup, shared, QStringLiteral("CX40Setup"),
            { QStringLiteral("InternalLoggingSpace"), QStringLiteral("UsbLoggingSpace"),
                QStringLiteral("SdLoggingSpace") });

    if (system.isWindows && system.isVgr100)
        addInformation(ui->info_widget_windowsscreen, registry->getLocalSetupDataInfo(),
            QStringLiteral("DisplaySetup"),
            { QStringLiteral("LocalSFI"), QStringLiteral("PairedSFI") });
}

void EsSetupScreens::buildCommunicationPages()
{
    // Each port adds one page at the end of the stack, in array order.
    // showNextCommunicationChannel cycles over every page by index and labels each with the
    // channel name at that index, so this order must match the table's channel names.
    ESCommunicationsSetup *ports = ESDataClass::instance()->getSetup()->CommunicationsSetup();
    const QString inputEnabled = QStringLiteral("InputEnabled");
    const QString baud = QStringLiteral("Baud");
    // Port object, rows shown (all when empty) and rows left out, in channel
    // order.
    const struct
    {
        QObject *port;
        QStringList shown;
        QStringList hidden;
    } pages[] = {
        { ports->NmeaPort1Setup(), {}, { inputEnabled } },
        { ports->NmeaPort2Setup(), {}, { inputEnabled } },
        { ports->NmeaPort3Setup(), {}, { inputEnabled } },
        { ports->UdpPortSetup(), {}, { inputEnabled, baud } },
        { ports->AdditionalNmeaPort1Setup(), {}, {} },
        { ports->AdditionalNmeaPort2Setup(), { inputEnabled, baud }, {} },
        { ports->AdditionalNmeaPort3Setup(), {}, {} },
    };
    QStackedWidget *stack = ui->stackedCommunicationsWidget;
    // Page 0 stays current, matching the button text set from the first channel name.
    stack->setCurrentIndex(0);
    for (const auto &page : pages) {
        // Created without a parent; addWidget reparents it to the stack, which then owns it.
        auto *widget = new QWidget();
        widget->setObjectName(QStringLiteral("page_") + page.port->objectName());
        stack->addWidget(widget);
        // The row builder is a child of the page and receives the stack size. An empty shown list
        // means all rows. For example, the UDP port loses both InputEnabled and Baud, while
        // AdditionalNmeaPort2 shows only those two rows.
        auto *rows = new SerializableBasedGenericSetup(widget);
        rows->createSetup(page.port, stack->size(), page.shown, page.hidden);
    }
}

void EsSetupScreens::setUnusedJunctionBoxButtonNames()
{
    // findChildren searches recursively in child order, so every push button in the group box gets
    // a position-based name such as Unused_btn_jb_setup_0 or Unused_btn_jb_setup_1. Their previous
    // names are no longer found by name-based binding.
    const QList<QPushButton *> buttons = ui->grpBox_es_cx40_setup->findChildren<QPushButton *>();
    for (int position = 0; position < buttons.size(); ++position)
        buttons.at(position)->setObjectName(
            QStringLiteral("Unused_btn_jb_setup_") + QString::number(position));
}

void EsSetupScreens::setWindowsScreenSfiButtonNames()
{
    // The new names use the same prefix_property_object_btn shape as the bound buttons and name
    // DisplaySetup's LocalSFI and PairedSFI.
    ui->WindowsLocalSfi_alternative_btn->setObjectName(
        QStringLiteral("ls_st_LocalSFI_DisplaySetup_btn"));
    ui->WindowsPairedSfi_alternative_btn->setObjectName(
        QStringLiteral("ls_st_PairedSFI_DisplaySetup_btn"));
}

void EsSetupScreens::hideRowsMissingOnSingleChannel()
{
    // Each call hides both the button and the label found under its centre.
    setRowVisible(ui->es_st_PrintChannel_CX40Setup_btn, false);
    setRowVisible(ui->es_st_AlertPowerFailureAcID_AlertSetup_btn_5, false);
    setRowVisible(ui->es_st_AlertPowerReductionAcID_AlertSetup_btn_5, false);

    // The clock row closes the gap of the two hidden rows above it.
    QPushButton *clock = ui->es_st_AlertUnsynchronizedClockID_AlertSetup_btn_4;
    QLabel *clockLabel = rowLabel(clock);
    // The gap is two label heights, one for each hidden alert row. For example, 40-pixel labels
    // move the clock label and button up 80 pixels; the label goes to x 0 while the button keeps
    // its x.
    const int gap = 2 * clockLabel->height();
    clockLabel->move(0, clockLabel->y() - gap);
    clock->move(clock->x(), clock->y() - gap);

    // adjustSize shrinks the group box to its visible children. The scroll contents then take that
    // height, so the freed space does not remain at the bottom of the scroll area.
    ui->grpBox_es_alert_setup->adjustSize();
    ui->scrollAreaWidgetContents_8->resize(
        ui->scrollAreaWidgetContents_8->width(), ui->grpBox_es_alert_setup->height());
}

void EsSetupScreens::setRowVisible(QPushButton *button, bool visible)
{
    // A row whose label cannot be found still has its button changed.
    if (QLabel *label = rowLabel(button))
        label->setVisible(visible);
    button->setVisible(visible);
}

void EsSetupScreens::showNextCommunicationChannel()
{
    CommunicationInformationTable *table = ui->ES_CommunicationInformationWifget;
    // The names are fetched on the first click and then cached; later changes in the table's names
    // are not picked up here.
    if (channelNames.isEmpty())
        channelNames = table->getChannelNames();
    QStackedWidget *stack = ui->stackedCommunicationsWidget;
    // Wraps to page 0 after the last page. For example, with 7 pages, index 6 goes to 0. value()
    // returns an empty string when there are fewer names than pages.
    const int next = (stack->currentIndex() + 1) % stack->count();
    stack->setCurrentIndex(next);
    ui->ComNumber_btn->setText(channelNames.value(next));
    // The table switches its source to the same index as the visible page.
    table->changeSourceChannel(next);
}

void EsSetupScreens::changeAlertsIDs(QString value)
{
    // Slot form that forwards the registry's new AlertType text.
    restrictAlertIdentifiers(value);
}

void EsSetupScreens::restrictAlertIdentifiers(const QString &alertType)
{
    SetupDataInfo *registry = ESDataInfoClass::instance()->getSetupDataInfo();
    // Case-sensitive match anywhere in the text. For example, "ALF mode" selects the ALF scheme,
    // while "alf" does not.
    const bool alf = alertType.contains(QLatin1String("ALF"));
    for (const QString &name : alertIdPropertyNames) {
        EnumPropertyInfo *info = registry->getEnumPropertyInfo(name, alertSetupName);
        Q_ASSERT_X(info, "EsSetupScreens", qPrintable(name));
        if (!info)
            continue;
        // "OFF" at index 0 belongs to both schemes.
        const int start = info->allowedTexts().contains(QLatin1String("OFF")) ? 1 : 0;
        QList<int> even;
        QList<int> odd;
        for (int index = start; index <= 9; ++index)
            (index % 2 == 0 ? even : odd).append(index);
        info->setDisabledIndexes(alf ? even : odd, true);
    }
}

// Only exactly 1 shows the rows, while any non-zero value enables them. For example, 2 leaves the
// rows hidden but enabled, and 0 hides and disables them.
void EsSetupScreens::setVisible_GpsPrintButtons(int enabled)
{
    for (QPushButton *button :
        { ui->es_st_PrintGPS1_CX40Setup_btn, ui->es_st_PrintGPS2_CX40Setup_btn }) {
        setRowVisible(button, enabled == 1);
        button->setEnabled(enabled != 0);
    }
}

// Exactly one group is shown and enabled: the depth row for linePrinter, the echo-mark and channel
// rows for any other value.
void EsSetupScreens::setVisible_LinePrinterButtons(int enabled)
{
    const bool line = enabled == linePrinter;
    for (QPushButton *button :
        { ui->es_st_PrintEchoMarks_CX40Setup_btn, ui->es_st_PrintChannel_CX40Setup_btn }) {
        setRowVisible(button, !line);
        button->setEnabled(!line);
    }
    setRowVisible(ui->es_st_PrintDepth_CX40Setup_btn, line);
    ui->es_st_PrintDepth_CX40Setup_btn->setEnabled(line);
}
