/*
 * Drives the ES SETUP screen, a three-page stack of navigation, main settings and per-channel
 * transducer settings whose row buttons bind to setup properties by object name. The constructor
 * places row titles and buttons and wires registry signals. Those signals enable related rows and
 * keep the two channels consistent as part number, primary channel, position, speed of sound and
 * depth switching change. Leaving the transducer page can raise a same-frequency warning through
 * the shell's shared dialog. initialize, called once, creates the setup-restore selector and
 * timer; restoring requests the setup list, waits up to ten seconds, offers the names and writes
 * the chosen one back. A reset dialog's choice sends a reboot or writes a restore flag.
 */
#include "screens/setup/essetupsetupscreen.h"

#include "core/systeminformation.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/proprietary/handlerpzvqreboot.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/setup/forms/ui_essetupsetupscreen.h"
#include "screens/setup/optionselector.h"
#include "screens/setup/transducerselectwidget.h"
#include "widgets/dialogs/customdialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QMetaProperty>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

namespace {

// These page indexes must follow the page order of stacked_es_st_setup in the form.
constexpr int navigationPage = 0;
constexpr int mainPage = 1;
constexpr int transducerPage = 2;
// The Position enum index disabled on whichever channel is the approved primary.
constexpr int notConnectedIndex = 4;
constexpr int userDefinedSpeedOfSound = 2;
constexpr int switchChannelsOn = 0;
constexpr int pingingNotMultiplexed = 1;
// Ten seconds to wait for an AvailableSetupsList answer before the listener is dropped.
constexpr int setupListWaitMs = 10000;

// Tested as a substring of the position text.
const QString notConnected = QStringLiteral("Not Connected");
// Placeholder this screen writes into AvailableSetupsList after each answer, so that the next list
// sent counts as a change; receiving it is ignored.
const QString noAnswer = QStringLiteral("_");
// A list made of only this value opens the selector with no names.
const QString noSetups = QStringLiteral("?");

const char *const disabledButtonStyle = "QPushButton{\n"
                                        "background-color: rgb(109, 109, 109);\n"
                                        "border: transparent;\n"
                                        "color: rgb(200, 200, 200);\n"
                                        "}\n"
                                        "QPushButton:pressed{\n"
                                        "border: 3px solid rgb(82, 255, 96);\n"
                                        "}";

const char *const enabledButtonStyle = "QPushButton{\n"
                                       "background-color: rgb(206, 206, 206);\n"
                                       "border: 1px solid rgb(82, 255, 96);\n"
                                       "color: rgb(0, 0, 0);\n"
                                       "}\n"
                                       "QPushButton:pressed{\n"
                                       "border: 3px solid rgb(82, 255, 96);\n"
                                       "}";

// Shown when both channels use the same frequency and pinging is not multiplexed.
const QString sameFrequencyWarning = QStringLiteral(
    "Two transducers of the same frequency are positioned close to each other, might "
    "interfere.\n If this is the case, activate the function 'Pinging Multiplexed' in ES setup "
    "-> Main Setup. ");

// The transducer rows from the top: title and property of the row's button.
const struct
{
    // Row order must match the form's label_trans<channel>_<index> labels. property is also
    // spliced into the button name.
    const char *title;
    const char *property;
} transducerRows[] = {
    { "Position", "Position" },
    { "Part Number", "PartNumber" },
    { "Draft", "Draft" },
    { "Offset", "Offset" },
    { "Blanking\nDistance", "BlankingDistanceInCm" },
    { "Approved Primary", "ApprovedPrimary" },
    { "Current \nFrequency", "SensorFrequency" },
    { "Max Power", "MaxPowerPercentage" },
    { "Max Range", "MaxRange" },
    { "Sensor Frequency \nLow", "SensorFrequencyLow" },
    { "Sensor Frequency \nHigh", "SensorFrequencyHigh" },
    { "Switch to Low \nFreq Below Range", "SwitchToLowFreqBelowRange" },
    { "Use in Deep or\nShallow Water", "UseInDeepOrShallowWater" },
};

// For example, channel 1 gives "TransducerSetup1".
QString transducerSetupName(int channel)
{
    return QStringLiteral("TransducerSetup") + QString::number(channel);
}

SetupDataInfo *setupInfos()
{
    return ESDataInfoClass::instance()->getSetupDataInfo();
}

EnumPropertyInfo *setupEnumInfo(const QString &property, const QString &objectName)
{
    return setupInfos()->getEnumPropertyInfo(property, objectName);
}

ESOptionsSetup *optionsSetup()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

// Any channel other than 1, such as 0 or 3, gives TransducerSetup2.
EsTransducerSetup *transducerSetup(int channel)
{
    ESTransducerSelectSetup *transducers
        = ESDataClass::instance()->getSetup()->SetupSetup()->TransducerSelectSetup();
    return channel == 1 ? transducers->TransducerSetup1() : transducers->TransducerSetup2();
}

// A name the records carry unescaped: white space, "," or "=" would add or
// cut fields of the record, and ";" separates list items.
bool fitsInRecord(const QString &name)
{
    // For example, "Harbour_2" fits, while "Deep Sea" and "A,B" do not.
    for (const QChar c : name) {
        if (c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char('=') || c == QLatin1Char(';'))
            return false;
    }
    return true;
}

} // namespace

ESSetupSetupScreen::ESSetupSetupScreen(QWidget *parent)
    : QWidget(parent), ui(new Ui_ESSetupSetupScreen)
{
    ui->setupUi(this);
    // Placement reads the label positions the form sets up, so it runs right after setupUi.
    setRowTexts();
    // Starts null so the reset handler knows there is no earlier dialog to delete.
    systemResetDialog = nullptr;
    ui->stacked_es_st_setup->setCurrentIndex(navigationPage);
    // The connections look up registry infos, so those infos must exist when this widget is built.
    createConnections();
    // Called by hand because setting an index that is already current emits no currentChanged.
    // Without this call the navigation page's title would never be sent.
    on_stacked_es_st_setup_currentChanged(ui->stacked_es_st_setup->currentIndex());

    // These stay disabled for the whole run.
    disableButton(ui->es_st_Acoustics_OptionsSetup_btn);
    ui->holder_widget->setSetupMode(true);
    disableButton(ui->es_st_TransceiverSerialNumber_OptionsSetup_btn_s);
    disableButton(ui->es_st_TranscieverFirmwareVersion_OptionsSetup_btn_s);
    disableButton(ui->es_st_TranscieverHardwareVersion_OptionsSetup_btn_s);

    // Fits the scroll contents to the row counts before the first show.
    resizeScrollContents();
    ui->transducerStack->setCurrentIndex(0);
}

ESSetupSetupScreen::~ESSetupSetupScreen()
{
    delete ui;
}

void ESSetupSetupScreen::initialize()
{
    if (initialized)
        return;
    initialized = true;
    // Kept out of the constructor because it asks baseScreen() for the long-press menu, which
    // resolves only once this widget sits inside a BaseScreen window. hideEvent also relies on
    // this flag, since the timer exists only after this call.
    createSetupRestoreObjects();
}

BaseScreen *ESSetupSetupScreen::baseScreen() const
{
    // Null when the top-level window is not a BaseScreen; every caller here checks for that.
    return qobject_cast<BaseScreen *>(window());
}

void ESSetupSetupScreen::setRowTexts()
{
    // Rows whose titles the form already has keep their places.
    const struct
    {
        QLabel *label;
        const char *title;
        QPushButton *button;
    } mainRows[] = {
        { ui->label_main_0, "Auto Functions", ui->es_st_AutoFunctions_OptionsSetup_btn },
        { ui->label_main_1, "Vessel Image", ui->es_st_VesselImage_OptionsSetup_btn },
        { ui->label_main_2, "Speed of Sound", ui->es_st_SpeedOfSound_OptionsSetup_btn },
        { ui->label_main_3, "Current Speed \nof Sound",
            ui->es_st_CurrentSpeedOfSound_OptionsSetup_btn },
        { ui->label_main_4, "Depth Units", ui->es_st_ScalesDepth_OptionsSetup_btn },
        { ui->label_main_5, "Speed Units", ui->es_st_ScalesSpeed_OptionsSetup_btn },
        { ui->label_main_6, "Power Ch1", ui->es_st_PowerPercentage_TransducerSetup1_btn },
        { ui->label_main_7, "Gain Ch1", ui->es_st_CombinedGain_TransducerSetup1_btn },
        { ui->label_main_8, "Power Ch2", ui->es_st_PowerPercentage_TransducerSetup2_btn },
        { ui->label_main_9, "Gain Ch2", ui->es_st_CombinedGain_TransducerSetup2_btn },
        { ui->label_main_10, "Save Setup", ui->es_st_SetupSave_OptionsSetup_btn },
        { ui->label_main_11, "Restore Setup", ui->SetupRestore_btn },
        { ui->label_main_12, "Switch Channels\nBased on Depth",
            ui->es_st_SwitchChannelBasedOnDepth_OptionsSetup_btn },
        { ui->label_main_13, "Switch to Deep\nWater at Range",
            ui->es_st_SwitchToDeepWaterTransAtRange_OptionsSetup_btn },
        { ui->label_main_14, "Switch to Shallow\nWater at Range",
            ui->es_st_SwitchToShallowWaterTransAtRange_OptionsSetup_btn },
        { ui->label_main_15, "Acoustics", ui->es_st_Acoustics_OptionsSetup_btn },
    };
    // Titles are set here rather than in the form; each button follows its label.
    for (const auto &row : mainRows)
        placeRowButton(row.label, QLatin1String(row.title), row.button);

    // The labels are named label_trans<channel>_<index> and the buttons
    // es_st_<Property>_TransducerSetup<channel>_btn, for example es_st_Draft_TransducerSetup2_btn
    // next to label_trans2_2.
    for (int channel = 1; channel <= 2; ++channel) {
        QWidget *page = channel == 1 ? ui->pageA : ui->pageB;
        int index = 0;
        for (const auto &row : transducerRows) {
            auto *label = page->findChild<QLabel *>(
                QStringLiteral("label_trans%1_%2").arg(channel).arg(index++));
            auto *button = page->findChild<QPushButton *>(QStringLiteral("es_st_")
                + QLatin1String(row.property) + QLatin1Char('_') + transducerSetupName(channel)
                + QStringLiteral("_btn"));
            Q_ASSERT(label && button);
            placeRowButton(label, QLatin1String(row.title), button);
        }
    }
}

void ESSetupSetupScreen::placeRowButton(QLabel *label, const QString &title, QPushButton *button)
{
    label->setText(title);
    // The x position is fixed and y follows the label, so moving a label in the form moves its
    // button too. raise keeps the button drawn above the label.
    button->move(165, label->y() + 11);
    button->raise();
}

void ESSetupSetupScreen::createConnections()
{
    connect(ui->es_st_page_btn_group,
        QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
        &ESSetupSetupScreen::navigationButtonClicked);
    connect(ui->transducer_navigation_btn_group,
        QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
        &ESSetupSetupScreen::transducerNavigationButtonClicked);

    const QString partNumber = QStringLiteral("PartNumber");
    const QString approvedPrimary = QStringLiteral("ApprovedPrimary");
    const QString position = QStringLiteral("Position");
    // Each lambda captures channel by value, so each channel's signal reports its own number.
    for (int channel = 1; channel <= 2; ++channel)
        connect(setupEnumInfo(partNumber, transducerSetupName(channel)),
            &PropertyInfo::valueChanged, this,
            [this, channel](const QString &value) { transducerPartNumChanged(value, channel); });
    for (int channel = 1; channel <= 2; ++channel)
        connect(setupEnumInfo(approvedPrimary, transducerSetupName(channel)),
            &PropertyInfo::valueChanged, this,
            [this, channel](const QString &value) { primaryChannelChanged(value, channel); });

    connect(setupEnumInfo(QStringLiteral("VesselImage"), QStringLiteral("OptionsSetup")),
        &PropertyInfo::valueChanged, this, &ESSetupSetupScreen::showVesselPictures);

    // Applied once at start-up; after that, primaryChannelChanged maintains the disabled Not
    // Connected entry.
    restrictPrimaryPosition();

    // Channel 1 drives runtime page A and channel 2 drives runtime page B.
    const QString pages[] = { QStringLiteral("A"), QStringLiteral("B") };
    for (int channel = 1; channel <= 2; ++channel) {
        const QString page = pages[channel - 1];
        connect(setupEnumInfo(position, transducerSetupName(channel)), &PropertyInfo::valueChanged,
            this, [this, page, channel](const QString &value) {
                transducerPositionChanged(value, page, channel);
            });
    }

    ESOptionsSetup *options = optionsSetup();
    connect(options, &ESOptionsSetup::SpeedOfSoundChanged, this,
        &ESSetupSetupScreen::speedOfSoundEnumChanged);
    // Fires on every page change; multliplexedPopUpMsg itself filters for leaving the transducer
    // page.
    connect(ui->stacked_es_st_setup, &QStackedWidget::currentChanged, this,
        &ESSetupSetupScreen::multliplexedPopUpMsg);
    connect(options, &ESOptionsSetup::SwitchChannelBasedOnDepthChanged, this,
        &ESSetupSetupScreen::switchChannelsBasedOnDepthChanged);
}

// The primary channel must always be connected.
void ESSetupSetupScreen::restrictPrimaryPosition()
{
    // On VGR100, channel 1 is always primary. Otherwise, an ApprovedPrimary of 0 on channel 1
    // picks channel 1, and any other value picks channel 2.
    int primary = 1;
    if (!SystemInformation::instance().isVgr100)
        primary = transducerSetup(1)->ApprovedPrimary() == 0 ? 1 : 2;
    setupEnumInfo(QStringLiteral("Position"), transducerSetupName(primary))
        ->setDisabledIndexes({ notConnectedIndex }, true);
}

void ESSetupSetupScreen::resizeScrollContents()
{
    // Both the current and the base heights scale with the row count. For example, rowHeight 40
    // with 13 rows gives 520 pixels.
    const int rowHeight = ui->label_main_0->height();
    const int rowBaseHeight = ui->label_main_0->baseSize().height();
    const auto fitRows = [rowHeight, rowBaseHeight](QWidget *widget, int rows) {
        widget->setBaseSize(widget->baseSize().width(), rows * rowBaseHeight);
        widget->resize(widget->width(), rows * rowHeight);
    };
    for (QWidget *widget : { static_cast<QWidget *>(ui->transducerStack),
             static_cast<QWidget *>(ui->grpBox_page_b), ui->scrollAreaWidgetContents_3 })
        fitRows(widget, transducerPageRowCount);
    fitRows(ui->scrollAreaWidgetContents_2, mainPageRowCount);
}

void ESSetupSetupScreen::navigationButtonClicked(QAbstractButton *button)
{
    // The shell's config button is delegated on any group click, so pressing it returns to
    // navigation; navigateBackToNavigationPage ends that delegation.
    if (BaseScreen *screen = baseScreen())
        screen->delegateConfigButton(this, &ESSetupSetupScreen::navigateBackToNavigationPage);
    const QString name = button->objectName();
    // The main page needs an exact name, while any name containing transducer_setup_btn opens the
    // transducer page.
    if (name == QLatin1String("main_setup_btn"))
        ui->stacked_es_st_setup->setCurrentIndex(mainPage);
    else if (name.contains(QLatin1String("transducer_setup_btn")))
        openTransducerPage();
}

void ESSetupSetupScreen::navigateBackToNavigationPage()
{
    if (BaseScreen *screen = baseScreen())
        screen->endConfigButtonDelegation(this, &ESSetupSetupScreen::navigateBackToNavigationPage);
    ui->stacked_es_st_setup->setCurrentIndex(navigationPage);
}

void ESSetupSetupScreen::on_stacked_es_st_setup_currentChanged(int index)
{
    // Each page's accessibleDescription serves as its title text.
    Q_UNUSED(index)
    emit signalRightTitleLabelText(
        ui->stacked_es_st_setup->currentWidget()->accessibleDescription());
}

void ESSetupSetupScreen::disableButton(QPushButton *button)
{
    button->setEnabled(false);
    // The style sheet is swapped together with the enabled state, so disabled buttons look grey.
    button->setStyleSheet(QLatin1String(disabledButtonStyle));
}

void ESSetupSetupScreen::enableButton(QPushButton *button)
{
    button->setEnabled(true);
    button->setStyleSheet(QLatin1String(enabledButtonStyle));
}

void ESSetupSetupScreen::speedOfSoundEnumChanged(int value)
{
    // Only the user-defined choice enables the current speed of sound button.
    if (value == userDefinedSpeedOfSound)
        enableButton(ui->es_st_CurrentSpeedOfSound_OptionsSetup_btn);
    else
        disableButton(ui->es_st_CurrentSpeedOfSound_OptionsSetup_btn);
}

void ESSetupSetupScreen::switchChannelsBasedOnDepthChanged(int value)
{
    for (QPushButton *button : { ui->es_st_SwitchToDeepWaterTransAtRange_OptionsSetup_btn,
             ui->es_st_SwitchToShallowWaterTransAtRange_OptionsSetup_btn }) {
        // Only switchChannelsOn enables both range buttons; any other value disables them.
        if (value == switchChannelsOn)
            enableButton(button);
        else
            disableButton(button);
    }
}

void ESSetupSetupScreen::showVesselPictures(const QString &vesselImage)
{
    // The same vessel name is used with "_plan.png" and "_side.png" suffixes for the two images.
    ui->boat_plan_image_label->setPixmap(
        TransducerSelectWidget::vesselPicture(vesselImage, QStringLiteral("_plan.png")));
    ui->boat_side_image_label->setPixmap(
        TransducerSelectWidget::vesselPicture(vesselImage, QStringLiteral("_side.png")));
}

// ---- Transducer setup page ----

void ESSetupSetupScreen::openTransducerPage()
{
    // On VGR100, SensorChannelNumber is used directly as the page index. 0 shows page A and checks
    // button 1; 1 shows page B and checks button 2.
    if (SystemInformation::instance().isVgr100) {
        const int channel
            = ESDataClass::instance()->getSetup()->TestScreenSetup()->SensorChannelNumber();
        ui->transducerStack->setCurrentIndex(channel);
        if (channel != 0)
            ui->transducer_2_navigation_btn->setChecked(true);
        else
            ui->transducer_1_navigation_btn->setChecked(true);
    }
    ui->stacked_es_st_setup->setCurrentIndex(transducerPage);
    // multliplexedPopUpMsg acts only while this flag is set.
    transducerPageOpened = true;
}

void ESSetupSetupScreen::transducerNavigationButtonClicked(QAbstractButton *btn)
{
    const QString name = btn->objectName();
    // Matched by substring of the object name.
    if (name.contains(QLatin1String("transducer_1")))
        ui->transducerStack->setCurrentIndex(0);
    else if (name.contains(QLatin1String("transducer_2")))
        ui->transducerStack->setCurrentIndex(1);
}

void ESSetupSetupScreen::connectorSelected(QString connector)
{
    // click() is used rather than setting the page, so the button group's buttonClicked path runs
    // and the checked state follows.
    if (connector == QLatin1String("1"))
        ui->transducer_1_navigation_btn->click();
    else if (connector == QLatin1String("2"))
        ui->transducer_2_navigation_btn->click();
}

ESSetupSetupScreen::FrequencyButtons ESSetupSetupScreen::frequencyButtons(int channel) const
{
    // Channel 1 gives channel 1's buttons; any other value gives channel 2's.
    if (channel == 1)
        return { ui->es_st_SensorFrequencyHigh_TransducerSetup1_btn,
            ui->es_st_SensorFrequencyLow_TransducerSetup1_btn,
            ui->es_st_SwitchToLowFreqBelowRange_TransducerSetup1_btn,
            ui->es_st_MaxPowerPercentage_TransducerSetup1_btn,
            ui->es_st_MaxRange_TransducerSetup1_btn };
    return { ui->es_st_SensorFrequencyHigh_TransducerSetup2_btn,
        ui->es_st_SensorFrequencyLow_TransducerSetup2_btn,
        ui->es_st_SwitchToLowFreqBelowRange_TransducerSetup2_btn,
        ui->es_st_MaxPowerPercentage_TransducerSetup2_btn,
        ui->es_st_MaxRange_TransducerSetup2_btn };
}

void ESSetupSetupScreen::disableFrequencyButtons(int channel)
{
    const FrequencyButtons buttons = frequencyButtons(channel);
    for (QPushButton *button :
        { buttons.high, buttons.low, buttons.maxPower, buttons.maxRange, buttons.switchToLow })
        disableButton(button);
}

// Only a transducer of unknown make lets the user set its frequencies and
// limits; the dual-frequency model may switch between its two.
void ESSetupSetupScreen::transducerPartNumChanged(QString part_num, int channel)
{
    // All five buttons are disabled first and then re-enabled by part. Exactly "Other" enables all
    // five, and a longer name containing "Other" enables only max power and max range. "VUD50200"
    // enables only switch-to-low, and any other part leaves all five disabled.
    disableFrequencyButtons(channel);
    const FrequencyButtons buttons = frequencyButtons(channel);
    if (part_num.contains(QLatin1String("Other"))) {
        if (part_num == QLatin1String("Other")) {
            enableButton(buttons.high);
            enableButton(buttons.low);
            enableButton(buttons.switchToLow);
        }
        enableButton(buttons.maxPower);
        enableButton(buttons.maxRange);
    } else if (part_num == QLatin1String("VUD50200")) {
        enableButton(buttons.switchToLow);
    }
}

// Exactly one channel is the approved primary, and it is never "Not
// Connected".
void ESSetupSetupScreen::primaryChannelChanged(QString value, int channel)
{
    // Traced: channel 1 set to No while channel 2 is No makes channel 2 Yes. Channel 1 set to Yes
    // while channel 2 is Yes makes channel 2 No, bars Not Connected on channel 1 and clears
    // channel 2's disabled indexes. Setting No while the other channel is already Yes changes
    // nothing.
    const int other = channel == 1 ? 2 : 1;
    EnumPropertyInfo *otherPrimary
        = setupEnumInfo(QStringLiteral("ApprovedPrimary"), transducerSetupName(other));
    const bool yes = value == QLatin1String("Yes");
    if (!yes && otherPrimary->currentText() == QLatin1String("No"))
        otherPrimary->setCurrentText(QStringLiteral("Yes"));
    if (yes) {
        if (otherPrimary->currentText() == QLatin1String("Yes"))
            otherPrimary->setCurrentText(QStringLiteral("No"));
        const QString position = QStringLiteral("Position");
        setupEnumInfo(position, transducerSetupName(channel))
            ->setDisabledIndexes({ notConnectedIndex }, true);
        setupEnumInfo(position, transducerSetupName(other))->setDisabledIndexes({}, true);
    }
}

void ESSetupSetupScreen::transducerPositionChanged(QString pos, QString runtime_page, int channel)
{
    SetupDataInfo *localInfos = ESDataInfoClass::instance()->getLocalSetupDataInfo();
    const QString showPage = QStringLiteral("ShowPage");
    // Any position containing "Not Connected" hides the channel's runtime page with "off"; any
    // other position shows it with "ON". On non-VGR100 systems page C takes the same value, so
    // page C follows whichever channel changed last.
    const QString shown = pos.contains(notConnected) ? QStringLiteral("off") : QStringLiteral("ON");
    localInfos->getEnumPropertyInfo(showPage, QStringLiteral("RuntimeScreenSetup") + runtime_page)
        ->setCurrentText(shown);
    if (!SystemInformation::instance().isVgr100)
        localInfos->getEnumPropertyInfo(showPage, QStringLiteral("RuntimeScreenSetupC"))
            ->setCurrentText(shown);
    // A disconnected channel keeps the suffixes it had before.
    if (!pos.contains(notConnected))
        setTransducerNameSuffixes(pos, channel);
}

// The settings of a channel are shown with its position ("Gain Fwd"), except
// the range, which the runtime pages show for both channels.
void ESSetupSetupScreen::setTransducerNameSuffixes(const QString &pos, int channel)
{
    const QString objectName = transducerSetupName(channel);
    const QMetaObject *meta = transducerSetup(channel)->metaObject();
    // Starts at 1 to skip QObject's objectName property at index 0. Each property the registry
    // knows for this object gets the position as its suffix.
    for (int index = 1; index < meta->propertyCount(); ++index) {
        if (PropertyInfo *info = setupInfos()->getPropertyInfo(
                QLatin1String(meta->property(index).name()), objectName))
            info->setNameSuffix(pos);
    }
    // Runs after the loop so the Range suffix is cleared on both channels even where the loop just
    // set it.
    for (int each = 1; each <= 2; ++each) {
        if (PropertyInfo *range
            = setupInfos()->getPropertyInfo(QStringLiteral("Range"), transducerSetupName(each)))
            range->setNameSuffix(QString());
    }
}

void ESSetupSetupScreen::multliplexedPopUpMsg(int index)
{
    // Acts only on the first page change after openTransducerPage that leaves the transducer page.
    // The flag is cleared before the dialog lookup, so a missing dialog still consumes it.
    if (index == transducerPage || !transducerPageOpened)
        return;
    transducerPageOpened = false;
    BaseScreen *screen = baseScreen();
    CustomDialog *dialog = screen ? screen->getCustomDialog() : nullptr;
    if (!dialog)
        return;
    const bool sameFrequency
        = transducerSetup(1)->SensorFrequency() == transducerSetup(2)->SensorFrequency();
    // Compared with pingingNotMultiplexed, since only that value leaves the two channels pinging
    // together.
    const bool notMultiplexed
        = ESDataClass::instance()->getSetup()->TestScreenSetup()->PingingMultiplexed()
        == pingingNotMultiplexed;
    if (sameFrequency && notMultiplexed) {
        showSameFrequencyWarning(dialog);
    } else if (sameFrequencyWarningOpen) {
        // The dialog is shared: a question that another screen has open
        // stays for its answer, whatever takes this page back.
        sameFrequencyWarningClosed();
        dialog->hide();
    }
}

void ESSetupSetupScreen::showSameFrequencyWarning(CustomDialog *dialog)
{
    // UniqueConnection keeps repeated warnings from calling the close handler more than once per
    // click.
    connect(dialog, &CustomDialog::okButtonClicked, this,
        &ESSetupSetupScreen::sameFrequencyWarningClosed, Qt::UniqueConnection);
    connect(dialog, &CustomDialog::cancelButtonClicked, this,
        &ESSetupSetupScreen::sameFrequencyWarningClosed, Qt::UniqueConnection);
    sameFrequencyWarningOpen = true;
    dialog->showDialog(
        sameFrequencyWarning, QStringLiteral("i"), QString(), QStringLiteral("OK"), 0);
}

// Answered, or replaced by a question that has now been answered.
void ESSetupSetupScreen::sameFrequencyWarningClosed()
{
    // The flag is cleared before the dialog lookup, so even without a dialog the warning no longer
    // counts as open.
    sameFrequencyWarningOpen = false;
    BaseScreen *screen = baseScreen();
    CustomDialog *dialog = screen ? screen->getCustomDialog() : nullptr;
    if (!dialog)
        return;
    // Both connections are dropped so that later questions on the shared dialog do not reach this
    // handler.
    disconnect(dialog, &CustomDialog::okButtonClicked, this,
        &ESSetupSetupScreen::sameFrequencyWarningClosed);
    disconnect(dialog, &CustomDialog::cancelButtonClicked, this,
        &ESSetupSetupScreen::sameFrequencyWarningClosed);
}

// ---- Setup restore and system reset ----

void ESSetupSetupScreen::createSetupRestoreObjects()
{
    setupSelector = new OptionSelector(this);
    BaseScreen *screen = baseScreen();
    // The selector gets a null dialog when there is no BaseScreen window.
    setupSelector->setDialog(screen ? screen->getSetupLongPressMenu() : nullptr);
    setupSelector->setTitle(QStringLiteral("Select Setup To Load:"));

    setupListTimer = new QTimer(this);
    setupListTimer->setObjectName(QStringLiteral("setupListTimer"));
    // Single shot: one timeout stops listening for the list.
    setupListTimer->setSingleShot(true);
    setupListTimer->setInterval(setupListWaitMs);

    connect(setupListTimer, &QTimer::timeout, this,
        &ESSetupSetupScreen::disconnectFromAvailableSetupsListSig);
    connect(setupSelector, &OptionSelector::optionSelectedSig, this,
        &ESSetupSetupScreen::sendSetupNameToJb);
    connect(ui->SetupRestore_btn, &QPushButton::clicked, this,
        &ESSetupSetupScreen::restoreSetupButtonClicked);
}

void ESSetupSetupScreen::restoreSetupButtonClicked()
{
    ESOptionsSetup *options = optionsSetup();
    // UniqueConnection keeps repeated clicks from connecting the list handler more than once.
    connect(options, &ESOptionsSetup::AvailableSetupsListChanged, this,
        &ESSetupSetupScreen::showSetupSelectionDialog, Qt::UniqueConnection);
    // The write accessor compares first: a pending request is only sent
    // again.
    options->setRequestAvailableSetupsList(1);
    // Sends the request value out through serializeCurrentValue.
    options->serializeCurrentValue(QStringLiteral("RequestAvailableSetupsList"));
    // Restarts the ten-second wait on each click.
    setupListTimer->start();
    qDebug() << "Btn clicked";
}

void ESSetupSetupScreen::disconnectFromAvailableSetupsListSig()
{
    ESOptionsSetup *options = optionsSetup();
    // Also reached from the answer path, so the pending timeout is stopped there as well.
    setupListTimer->stop();
    disconnect(options, &ESOptionsSetup::AvailableSetupsListChanged, this,
        &ESSetupSetupScreen::showSetupSelectionDialog);
    // Reset only on the local object; no serializeCurrentValue follows.
    options->setRequestAvailableSetupsList(0);
    qDebug() << "disconnected";
}

void ESSetupSetupScreen::showSetupSelectionDialog(QString setups_str)
{
    qDebug().noquote() << "setups list changed: " + setups_str;
    // Any answer ends the wait first, including the placeholder.
    disconnectFromAvailableSetupsListSig();
    if (setups_str == noAnswer)
        return;
    // Writing the placeholder back means a later identical list still arrives as a change.
    resetAvailableSetupsList();

    QStringList setupNames;
    if (setups_str != noSetups) {
        // Names are separated by '?'. For example, "Main?Deep Sea?Harbour" offers Main and Harbour
        // and logs Deep Sea.
        const QStringList parts = setups_str.split(QLatin1Char('?'), Qt::KeepEmptyParts);
        for (const QString &name : parts) {
            if (fitsInRecord(name))
                setupNames.append(name);
            else
                qDebug().noquote() << "Setup name not offered: " + name;
        }
    }
    // The selector reports the picked name through optionSelectedSig, which leads to
    // sendSetupNameToJb.
    setupSelector->openDialog(setupNames);
}

void ESSetupSetupScreen::resetAvailableSetupsList()
{
    ESOptionsSetup *options = optionsSetup();
    options->setAvailableSetupsList(noAnswer);
    options->serializeCurrentValue(QStringLiteral("AvailableSetupsList"));
}

void ESSetupSetupScreen::sendSetupNameToJb(QString stp_name)
{
    ESOptionsSetup *options = optionsSetup();
    options->setSetupRestore(stp_name);
    // The chosen name is both set and serialized, so it goes out even if it equals the stored
    // value.
    options->serializeCurrentValue(QStringLiteral("SetupRestore"));
    qDebug().noquote() << "Sent setup name to JB: " + stp_name;
}

void ESSetupSetupScreen::hideEvent(QHideEvent *event)
{
    // Leaving the page ends a pending setup-list request.
    if (initialized)
        disconnectFromAvailableSetupsListSig();
    QWidget::hideEvent(event);
}

void ESSetupSetupScreen::on_reset_btn_clicked()
{
    // An earlier dialog is scheduled for deletion before a new one is created as a child of the
    // top-level window.
    if (systemResetDialog)
        systemResetDialog->deleteLater();
    systemResetDialog = new SystemResetDialog(window());
    connect(systemResetDialog, &SystemResetDialog::optionClicked, this,
        &ESSetupSetupScreen::systemResetOptionClicked);
    systemResetDialog->show();
    if (BaseScreen *screen = baseScreen())
        screen->raiseBrightnessWidget();
}

void ESSetupSetupScreen::systemResetOptionClicked(SystemResetOption option)
{
    ESCX40Setup *box = ESDataClass::instance()->getSetup()->CX40Setup();
    switch (option) {
    case Restart:
        // The handler is found by sentence and command names; if none is registered, the restart
        // is only logged.
        if (auto *reboot
            = qobject_cast<HandlerPzvqReboot *>(NmeaHandlerContainer::instance()->findHandler(
                QStringLiteral("PZVQ"), QStringLiteral("REBOOT"))))
            reboot->sendReboot(QStringLiteral("C"));
        else
            qDebug() << "No REBOOT handler: the system is not restarted";
        break;
    case RestoreExceptIO:
        // Each restore option sets its flag to 1 and serializes it so the value is sent.
        box->setRestoreAllSetupsExceptIO(1);
        box->serializeCurrentValue(QStringLiteral("RestoreAllSetupsExceptIO"));
        break;
    case RestoreAll:
        box->setRestoreAllSetups(1);
        box->serializeCurrentValue(QStringLiteral("RestoreAllSetups"));
        break;
    case Cancel:
        break;
    }
    // Every option, Cancel included, hides the dialog and schedules it for deletion.
    if (systemResetDialog) {
        systemResetDialog->hide();
        systemResetDialog->deleteLater();
    }
}
