/*
 * Hosts the setup menus and system pages. The constructor builds the generated form, stacks the ES
 * menu buttons, wires the signals and binds each setting button to its registry entry by splitting
 * its object name. A menu click is turned into a page object name and looked up in the ES or
 * CUR207 inner stack, and each page change emits that page's accessible name as the right title,
 * while depth updates feed the left title. Choosing another system goes through an ok/cancel
 * dialog whose connections last for that one question; confirming switches the data and registry
 * singletons. The paired and refresh slots leave at most one system paired.
 */
#include "screens/setupscreens.h"

#include "datamodel/datasingleton.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "presentation/propertyinfo/propertyinfo.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/datainfosingleton.h"
#include "presentation/registry/esdatainfoclass.h"
#include "screens/basescreen.h"
#include "screens/setup/cur207setup.h"
#include "screens/setup/essetupscreens.h"
#include "screens/systemmenuwidgetcontainer.h"
#include "screens/systemsetupwidget.h"
#include "screens/systemsetupwidgetcontainer.h"
#include "ui_setupscreens.h"
#include "widgets/dialogs/customdialog.h"

#include <QRegularExpression>

namespace {

// Property name handed to serializeCurrentValue after the standby write.
const QString standbyProperty = QStringLiteral("SystemInNormalOrStandbyMode");
constexpr int standbyMode = 1;

// Menu rows alternate from light at the top.
QString menuButtonStyle(int row)
{
    // Row 0 gets 206 grey, row 1 gets 149 and row 2 gets 206 again; the text is black.
    const QString background
        = row % 2 ? QStringLiteral("rgb(149, 149, 149)") : QStringLiteral("rgb(206, 206, 206)");
    return QStringLiteral("QPushButton{background-color:") + background
        + QStringLiteral("; color:rgb(0, 0, 0); border-style: transparent;} "
                         "QPushButton:WindowsHover{color:rgb(250, 250, 250);}");
}

} // namespace

SetupScreens::SetupScreens(QWidget *parent) : QWidget(parent), ui(new Ui::SetupScreens)
{
    // setupUi must come first: every later step reaches widgets it creates, and bindSetupButtons
    // finds buttons only once they exist.
    ui->setupUi(this);
    ui->system_setup_btn->hide();
    ui->system_setup_btn->setEnabled(false);
    ui->system_select_widget->resize(0, 0);
    ui->es_enviromentaltestscreen_setup_btn->hide();
    arrangeSetupMenuButtons();
    makeConnections();
    bindSetupButtons();
}

SetupScreens::~SetupScreens()
{
    // ui is a raw pointer owned here, while the widgets it points to belong to this widget's child
    // tree.
    delete ui;
}

void SetupScreens::arrangeSetupMenuButtons()
{
    // Eleven menu buttons, top to bottom in this order; any button not listed is not moved here.
    const QList<QPushButton *> menu = { ui->es_runtime_setup_btn, ui->es_alert_setup_btn,
        ui->es_diagnostics_setup_btn, ui->es_es_setup_btn, ui->es_comms_setup_btn,
        ui->es_history_setup_btn, ui->es_aux_setup_btn, ui->es_cx40_setup_btn,
        ui->es_logging_setup_btn, ui->cur207_setup_screens_btn, ui->es_print_setup_btn };
    const QSize button = menu.first()->size();
    // The scroll contents are sized to the whole column: with 40 px buttons, for example, 11 x 40
    // = 440 px.
    ui->scaContents_es_setup_menu->setBaseSize(button.width(), menu.size() * button.height());
    ui->scaContents_es_setup_menu->resize(ui->scaContents_es_setup_menu->baseSize());
    for (int row = 0; row < menu.size(); ++row) {
        QPushButton *item = menu.at(row);
        // Each button keeps its x and is placed at its row times its own height; raise puts it
        // above any overlapping widget.
        item->move(item->x(), row * item->height());
        item->show();
        item->raise();
        item->setStyleSheet(menuButtonStyle(row));
    }
}

void SetupScreens::makeConnections()
{
    connect(ui->system_select_widget, &SystemMenuWidgetContainer::systemSelected, this,
        &SetupScreens::selectSystem);
    connect(ui->system_select_widget, &SystemMenuWidgetContainer::displaySelected, this,
        &SetupScreens::selectDisplay);
    connect(ui->system_setup, &SystemSetupWidgetContainer::systemSelected, this,
        &SetupScreens::slotSystemSelected);
    // QOverload picks the buttonClicked(QAbstractButton *) overload, so a click on any button of
    // the group reaches esSetupButtonWasClicked.
    connect(ui->setup_btngroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked),
        this, &SetupScreens::esSetupButtonWasClicked);
    // Signal to signal: titles from the ES screens are passed on unchanged.
    connect(ui->es_setup_screens, &EsSetupScreens::signalRightTitleLabelText, this,
        &SetupScreens::signalRightTitleLabelText);
    PropertyInfo *depth
        = ESDataInfoClass::instance()->getRuntimePropertyInfo(QStringLiteral("DepthTransducer"));
    // Q_ASSERT checks only in debug builds.
    Q_ASSERT(depth);
    // The left title is the main window's to share: hidden setup screens
    // leave it alone.
    connect(depth, &PropertyInfo::valueChanged, this, [this] {
        if (isVisible())
            emit signalLeftTitleLabelText(depthTitle());
    });
}

QString SetupScreens::depthTitle() const
{
    PropertyInfo *depth
        = ESDataInfoClass::instance()->getRuntimePropertyInfo(QStringLiteral("DepthTransducer"));
    // Prefixes the depth transducer's current text with "DBT: ".
    return QStringLiteral("DBT: ") + depth->text();
}

void SetupScreens::bindSetupButtons()
{
    // Matches "es_st_" or "ls_st_" anywhere in a button's object name.
    static const QRegularExpression settingsButton(QStringLiteral("((es)|(ls))_st_"));
    ESDataInfoClass *registry = ESDataInfoClass::instance();
    // Depth first, each object before its children: of several buttons of
    // one setting the one made last keeps the binding.
    for (QPushButton *button : findChildren<QPushButton *>(settingsButton)) {
        // Parts 0, 2 and 3 form the registry key: "es_st_IP_CX40Setup_btn_s" asks for ("es", "IP",
        // "CX40Setup"). Names with fewer than four parts are skipped, and a key the registry
        // returns null for leaves the button unbound.
        const QStringList parts = button->objectName().split(QLatin1Char('_'));
        if (parts.size() < 4)
            continue;
        if (SetupPropertyInfo *info
            = registry->getSetupPropertyInfo(parts.at(0), parts.at(2), parts.at(3)))
            info->setButton(button);
    }
}

void SetupScreens::initialize()
{
    // Runs only once; later calls return at once. The custom dialog handed on is the main window's
    // when window() is a BaseScreen, and null otherwise.
    if (initialized)
        return;
    initialized = true;
    ui->es_setup_screens->initialize();
    auto *mainWindow = qobject_cast<BaseScreen *>(window());
    ui->es_setup_screens->setCustomDialog(mainWindow ? mainWindow->getCustomDialog() : nullptr);
}

QStackedWidget *SetupScreens::getInnerStackedWidget(const QString &name) const
{
    // Any name containing "es", in any case, picks the ES stack; every other name picks the CUR207
    // stack.
    if (name.contains(QLatin1String("es"), Qt::CaseInsensitive))
        return ui->es_setup_screens->getStackedWidget();
    return ui->cur207_setup_screens->getStackedWidget();
}

QStackedWidget *SetupScreens::getSystemsStackedWidget() const
{
    return ui->stacked_systems;
}

QStackedWidget *SetupScreens::getSetupMenusStackedWidget() const
{
    return ui->stacked_setup_menus;
}

CommunicationInformationTable *SetupScreens::getCommunicationInformationTable() const
{
    return ui->es_setup_screens->getCommunicationInformationTable();
}

EchoScopeWidget *SetupScreens::getEchoScopeWidget() const
{
    return ui->es_setup_screens->getEchoScopeWidget();
}

ESHistoryScreen *SetupScreens::getHistoryScreen() const
{
    return ui->es_setup_screens->getHistoryScreen();
}

void SetupScreens::openDiagnosticsSetupPage()
{
    esSetupButtonWasClicked(ui->es_diagnostics_setup_btn);
}

void SetupScreens::esSetupButtonWasClicked(QAbstractButton *button)
{
    // CUR207 menu buttons open the display page instead of an inner page.
    const QString name = button->objectName();
    if (name.contains(QLatin1String("cur207_setup_screens"), Qt::CaseInsensitive)) {
        selectDisplay();
        return;
    }
    // Parts 0 to 2 give the page name: "es_alert_setup_btn" becomes "page_es_alert_setup", the
    // object name of the alert page. Missing parts come out empty.
    const QStringList parts = name.split(QLatin1Char('_'));
    const QString pageName = QStringLiteral("page_") + parts.value(0) + QLatin1Char('_')
        + parts.value(1) + QLatin1Char('_') + parts.value(2);

    // System pages sit one index after their setup menu, so menu 0 opens system page 1.
    ui->stacked_systems->setCurrentIndex(ui->stacked_setup_menus->currentIndex() + 1);
    QStackedWidget *inner = getInnerStackedWidget(name);
    // If no page has that name, the inner stack stays where it is and that page's title is
    // emitted; a null current widget yields an empty title.
    QWidget *target = inner->currentWidget();
    for (int index = 0; index < inner->count(); ++index) {
        if (inner->widget(index)->objectName() == pageName) {
            target = inner->widget(index);
            break;
        }
    }
    inner->setCurrentWidget(target);
    emit signalRightTitleLabelText(target ? target->accessibleName() : QString());
}

void SetupScreens::selectDisplay()
{
    // Page 2 of the systems stack; its accessible name becomes the right title.
    ui->stacked_systems->setCurrentIndex(2);
    emit signalRightTitleLabelText(ui->stacked_systems->currentWidget()->accessibleName());
}

void SetupScreens::viewPreviouslySelectedSystem()
{
    ui->system_select_widget->showSystemSelected();
}

void SetupScreens::selectSystem(QString system_name, int system_index)
{
    // The type follows the name: containing "KV1" in any case gives 1, otherwise "KV2" gives 2,
    // otherwise 0. It is later used as the setup menu index.
    chosenSystemIndex = system_index;
    chosenSystemName = system_name;
    if (system_name.contains(QLatin1String("KV1"), Qt::CaseInsensitive))
        chosenSystemType = 1;
    else if (system_name.contains(QLatin1String("KV2"), Qt::CaseInsensitive))
        chosenSystemType = 2;
    else
        chosenSystemType = 0;

    // Choosing the system already displayed just shows its menu; any other choice needs
    // confirmation first.
    if (system_index == BaseScreen::getDisplayedSystemIndex().toInt())
        applySystemSelection();
    else
        askToChangeSystem();
}

void SetupScreens::applySystemSelection()
{
    // Changes only the menu and the selection; the data and registry singletons keep their current
    // system.
    ui->stacked_setup_menus->setCurrentIndex(chosenSystemType);
    ui->system_select_widget->selectSystemAt(chosenSystemIndex);
    emit signalRightTitleLabelText(ui->stacked_setup_menus->currentWidget()->accessibleName());
}

void SetupScreens::askToChangeSystem()
{
    auto *mainWindow = qobject_cast<BaseScreen *>(window());
    // Without a BaseScreen window nothing is asked and nothing changes.
    if (!mainWindow)
        return;
    CustomDialog *dialog = mainWindow->getCustomDialog();
    // One question, one answer: either button ends both connections.
    dropSystemQuestion();
    // The earlier drop keeps a repeated question from stacking duplicate connections, each of
    // which Qt would call.
    connect(dialog, &CustomDialog::okButtonClicked, this, &SetupScreens::changeCurrentSystem);
    connect(dialog, &CustomDialog::cancelButtonClicked, this, &SetupScreens::dropSystemQuestion);
    dialog->showDialog(QStringLiteral("You are about to change the system that is displayed on the "
                                      "screen. Are you sure you want to display ")
            + chosenSystemName + QLatin1Char('?'),
        QStringLiteral("q"), 0);
    mainWindow->raiseBrightnessWidget();
}

void SetupScreens::dropSystemQuestion()
{
    auto *mainWindow = qobject_cast<BaseScreen *>(window());
    // Disconnecting a pair that is not connected simply returns false, so this is harmless after
    // either answer.
    if (!mainWindow)
        return;
    CustomDialog *dialog = mainWindow->getCustomDialog();
    disconnect(dialog, &CustomDialog::okButtonClicked, this, &SetupScreens::changeCurrentSystem);
    disconnect(dialog, &CustomDialog::cancelButtonClicked, this, &SetupScreens::dropSystemQuestion);
}

void SetupScreens::changeCurrentSystem()
{
    // Disconnects first, so the dialog's buttons stop reaching this screen before the switch is
    // made.
    dropSystemQuestion();
    ui->stacked_setup_menus->setCurrentIndex(chosenSystemType);
    // The displayed index and type are stored as strings on BaseScreen; selectSystem compares the
    // index through toInt.
    BaseScreen::setDisplayedSystemIndex(QString::number(chosenSystemIndex));
    BaseScreen::setDisplayedSystemType(QString::number(chosenSystemType));
    ui->system_select_widget->selectSystemAt(chosenSystemIndex);

    QString key;
    // The singleton key is tested in the order kv1, kv2, es, in any case. A name matching none
    // leaves the key empty, and it is passed on as is.
    if (chosenSystemName.contains(QLatin1String("kv1"), Qt::CaseInsensitive))
        key = QStringLiteral("kv1");
    else if (chosenSystemName.contains(QLatin1String("kv2"), Qt::CaseInsensitive))
        key = QStringLiteral("kv2");
    else if (chosenSystemName.contains(QLatin1String("es"), Qt::CaseInsensitive))
        key = QStringLiteral("es");
    DataSingleton::instance()->changeCurrentSystem(key);
    DataInfoSingleton::instance()->setSystemType(key);

    // The title comes from the inner stack chosen by the object name of systems page type + 1.
    // With no such page the name is empty, and the CUR207 stack is used.
    QWidget *page = ui->stacked_systems->widget(chosenSystemType + 1);
    QStackedWidget *inner = getInnerStackedWidget(page ? page->objectName() : QString());
    emit signalRightTitleLabelText(inner->accessibleName());
}

void SetupScreens::slotEnteredInnerMenu(QStackedWidget *stack)
{
    emit sigEnteredInnerMenu(stack);
}

void SetupScreens::on_system_setup_btn_clicked()
{
    // Auto-connected by name in setupUi; shows systems page 3.
    ui->stacked_systems->setCurrentIndex(3);
}

void SetupScreens::slotSystemSelected(int index)
{
    // index must lie within the shared systems list. The slot shows the chosen system's type and
    // ID and ticks the checkbox for its state: 0 paired, 1 repeater, any other value disconnected.
    const SystemSetupWidget *system = SystemSetupWidgetContainer::sharedSystems().at(index);
    ui->type_label->setText(system->systemType());
    ui->ID_label->setText(system->systemId());
    switch (system->state()) {
    case 0:
        ui->checkBox_paired->setChecked(true);
        break;
    case 1:
        ui->checkBox_repeater->setChecked(true);
        break;
    default:
        ui->checkBox_disconnected->setChecked(true);
        break;
    }
}

void SetupScreens::on_checkBox_paired_clicked()
{
    // Demoting every paired system before pairing the chosen one leaves at most one system in
    // state 0.
    for (SystemSetupWidget *system : SystemSetupWidgetContainer::sharedSystems()) {
        if (system->state() == 0)
            system->setState(1);
    }
    if (SystemSetupWidget *chosen = SystemSetupWidgetContainer::selectedSystem())
        chosen->setState(0);
    // Without a selected system the former paired one has become a
    // repeater all the same; the grid must show it.
    update();
}

void SetupScreens::on_checkBox_repeater_clicked()
{
    setSelectedSystemState(1);
}

void SetupScreens::on_checkBox_disconnected_clicked()
{
    setSelectedSystemState(2);
}

void SetupScreens::setSelectedSystemState(int state)
{
    SystemSetupWidget *chosen = SystemSetupWidgetContainer::selectedSystem();
    if (!chosen)
        return;
    // The paired system stays paired until another one is paired.
    if (chosen->state() == 0) {
        // Re-ticks the paired box, so the checkboxes keep showing the chosen system's real state.
        ui->checkBox_paired->setChecked(true);
        return;
    }
    chosen->setState(state);
    update();
}

void SetupScreens::on_refresh_button_clicked()
{
    // Example with four systems, two of them shown: all are deselected, the first becomes paired
    // and the third is shown. With all four shown, systems 2 to 4 are set to state 2 and hidden.
    // With none shown, only the states change.
    const QList<SystemSetupWidget *> systems = SystemSetupWidgetContainer::sharedSystems();
    int shown = 0;
    for (SystemSetupWidget *system : systems) {
        shown += system->isHidden() ? 0 : 1;
        system->setSelected(false);
        if (system->state() == 0)
            system->setState(1);
    }
    if (!systems.isEmpty())
        systems.first()->setState(0);
    // One more system on each press; after the last one only the first.
    if (shown > 0 && shown < systems.size()) {
        systems.at(shown)->show();
    } else if (shown > 0 && shown == systems.size()) {
        for (int i = 1; i < systems.size(); ++i) {
            systems.at(i)->setState(2);
            systems.at(i)->hide();
        }
    }
    update();
}

void SetupScreens::on_system_standby_btn_clicked()
{
    // Takes the CX40 setup record of the ES data, then serializes just the one property, by name.
    ESCX40Setup *junctionBox = ESDataClass::instance()->getSetup()->CX40Setup();
    // Writes and signals only a change; the record goes out on every press.
    junctionBox->setSystemInNormalOrStandbyMode(standbyMode);
    junctionBox->serializeCurrentValue(standbyProperty);
}

void SetupScreens::changeSystem() { }

void SetupScreens::showEvent(QShowEvent *event)
{
    // Base handling runs first. The left title is then refreshed at once, since depth changes that
    // arrived while the screen was hidden were not forwarded.
    QWidget::showEvent(event);
    emit signalLeftTitleLabelText(depthTitle());
}
