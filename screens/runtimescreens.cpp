/*
 * Builds and drives the runtime echogram view. The constructor wires the generated UI, the press
 * filter, the per-system page flags and the settings signals, and initialize adds the title
 * connections later. Filtered presses, page changes and showEvent all go through
 * showSideAndBottomInfo, which restarts one single-shot timer; when it fires, whatever the page in
 * view has not fixed is hidden. Navigation walks the pageShown flags, and the page it reaches,
 * like the page restored by showEvent, is written to the shared ActivePageOnScreen setting.
 * Settings are reached through the ESDataClass and ESDataInfoClass singletons at each use rather
 * than held.
 */
#include "screens/runtimescreens.h"

#include "core/systeminformation.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "screens/runtimepressfilter.h"
#include "screens/runtimewidget.h"
#include "screens/runtimewidgetes.h"
#include "screens/screenresources.h"
#include "screens/setup/brightnesssliderwrapper.h"
#include "screens/transducerfrequencyselector.h"
#include "ui_runtimescreens.h"
#include "widgets/arrowtint.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/runtimescreenbutton.h"
#include "widgets/themecolorsingleton.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStackedWidget>

namespace {

// Interval of the single-shot timer that showSideAndBottomInfo restarts.
constexpr int sideInfoHideMs = 5000;
// Compared with the parent's accessible description to tell the setup preview holder from the
// normal runtime parent.
const QString previewMarker = QStringLiteral("Runtime Setup Screen");
// Children with this accessible description keep their geometry and font in setPreviewParent.
const QString excludeMarker = QStringLiteral("ExcludeFromCL");
// Accessible descriptions on the bottom bars; showBottomInfo brings back only the bars marked
// barInUse.
const QString barInUse = QStringLiteral("ON");
const QString barNotInUse = QStringLiteral("off");
// Enum text of the Information and BottomBars settings that keeps that part on screen past the
// timeout.
const QString fixedText = QStringLiteral("Fix");
// Items of the side-information list shown while the auto functions are off.
constexpr int powerItem = 19;
constexpr int gainItem = 13;
constexpr int tvgItem = 14;
// Shrink of the preview and the growth that undoes it: 0.625 x 1.6 and
// 0.75 x 4/3 are 1.
constexpr double previewX = 0.625;
constexpr double previewY = 0.75;
// Passed only to setRuntimePreviewScaleMin; the geometry and font scaling below use the X and Y
// factors.
constexpr double previewMin = 0.625;
constexpr double undoPreviewX = 1.6;
constexpr double undoPreviewY = 1.3333333333333333;
// The single-channel product has pages A and B only.
constexpr int singleChannelPages = 2;

bool singleChannelProduct()
{
    return SystemInformation::instance().isVgr100;
}

// Every caller tests the returned pointer for null before using it.
EnumPropertyInfo *sharedEnumInfo(const QString &name, const QString &object)
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(name, object);
}

// Same lookup, but in the local setup's registry rather than the shared one.
EnumPropertyInfo *localEnumInfo(const QString &name, const QString &object)
{
    return ESDataInfoClass::instance()->getLocalSetupDataInfo()->getEnumPropertyInfo(name, object);
}

// "A", "B" or "C".
QString pageLetter(int page)
{
    // The page number is added to 'A' with no range check, so callers pass 0 to pageCount - 1.
    return QString(QChar(QLatin1Char(char('A' + page))));
}

ESRuntimeScreenSetup *pageSetup(int page)
{
    return ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup(pageLetter(page));
}

QList<int> informationTriple(const ESRuntimeScreenSetup *setup)
{
    // Order is Information1, 2, 3, matching the Power, Gain, TVG order of the substitute list.
    return { setup->Information1(), setup->Information2(), setup->Information3() };
}

// In memory with the change signals: nothing is sent or saved.
void setInformationTriple(ESRuntimeScreenSetup *setup, const QList<int> &triple)
{
    // The list must hold at least three values.
    setup->setInformation1(triple.at(0));
    setup->setInformation2(triple.at(1));
    setup->setInformation3(triple.at(2));
}

ESTestScreenSetup *testScreenSetup()
{
    return ESDataClass::instance()->getSetup()->TestScreenSetup();
}

ESOptionsSetup *optionsSetup()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

CustomDialog *dialogOf(const QWidget *widget)
{
    // Only a BaseScreen window has a dialog; with any other window callers get null and do
    // nothing.
    const auto *screen = qobject_cast<const BaseScreen *>(widget->window());
    return screen ? screen->getCustomDialog() : nullptr;
}

} // namespace

RuntimeScreens::RuntimeScreens(QWidget *parent) : QWidget(parent), ui(new Ui::RuntimeScreens)
{
    initScreenResources();
    ui->setupUi(this);
    const bool singleChannel = singleChannelProduct();

    // Pages A and B always get their setup; on the single-channel product page C's widget is
    // hidden and gets none.
    ui->es_runtime_1->setRuntimeScreenSetup(QStringLiteral("A"));
    ui->es_runtime_2->setRuntimeScreenSetup(QStringLiteral("B"));
    if (singleChannel)
        ui->es_runtime_3->hide();
    else
        ui->es_runtime_3->setRuntimeScreenSetup(QStringLiteral("C"));

    titleSelector = new TransducerFrequencySelector(this);
    connect(titleSelector, &TransducerFrequencySelector::signalRightTitleLableText, this,
        &RuntimeScreens::signalRightTitleLabelText);
    // The title starts on connector 1, the connector setTitleConnector gives page A.
    titleSelector->setConnector(QStringLiteral("1"));

    // Sizes are taken from the designer layout before any scaling: the full width is the whole
    // widget's, and both heights come from the holder, so fullHeight equals sideInfoHeight.
    fullWidth = width();
    fullHeight = ui->es_runtime_holder_1->height();
    sideInfoWidth = ui->es_runtime_holder_1->width();
    sideInfoHeight = ui->es_runtime_holder_1->height();
    sideInfoTimer.setObjectName(QStringLiteral("sideInfoTimer"));
    // Single shot, so the information hides once after each reveal unless something restarts the
    // timer.
    sideInfoTimer.setSingleShot(true);
    sideInfoTimer.setInterval(sideInfoHideMs);

    brightnessWrapper
        = new BrightnessSliderWrapper(ui->brightness_slider, ui->brightness_inc_button,
            ui->brightness_red_button, ui->brightness_value_label, false, this, false);

    // One flag list per system page, sized by that system's inner page stack; a system without one
    // gets an empty list, on which navigate finds no page to show.
    for (int system = 0; system < ui->stacked_systems->count(); ++system) {
        const auto *pages = ui->stacked_systems->widget(system)->findChild<QStackedWidget *>();
        pageShown.append(QList<bool>());
        for (int page = 0; pages && page < pages->count(); ++page)
            pageShown.last().append(true);
    }

    // Bars 1 to 3 of page A, then B, then C; showBottomInfo and hideBottomInfo walk this list.
    bottomBarButtons = { ui->es_rt_BottomBar1_RuntimeScreenSetupA_btn_1,
        ui->es_rt_BottomBar2_RuntimeScreenSetupA_btn_1,
        ui->es_rt_BottomBar3_RuntimeScreenSetupA_btn_1,
        ui->es_rt_BottomBar1_RuntimeScreenSetupB_btn_2,
        ui->es_rt_BottomBar2_RuntimeScreenSetupB_btn_2,
        ui->es_rt_BottomBar3_RuntimeScreenSetupB_btn_2,
        ui->es_rt_BottomBar1_RuntimeScreenSetupC_btn_3,
        ui->es_rt_BottomBar2_RuntimeScreenSetupC_btn_3,
        ui->es_rt_BottomBar3_RuntimeScreenSetupC_btn_3 };

    // Parented to this widget, so the filter's qobject_cast finds the RuntimeScreens it serves.
    pressFilter = new RuntimePressFilter(this);
    // The filter goes only on buttons and echogram widgets that exist at this point.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->installEventFilter(pressFilter);
    for (RuntimeWidgetES *echograms : findChildren<RuntimeWidgetES *>())
        echograms->installEventFilter(pressFilter);

    static const QRegularExpression bottomBarName(QStringLiteral("es_rt_BottomBar"));
    for (RuntimeScreenButton *button : findChildren<RuntimeScreenButton *>(bottomBarName))
        button->setTextLabelBackground();
    // These overlay labels let presses through to the widgets beneath them.
    for (QLabel *label : { ui->arrow_up, ui->arrow_down, ui->arrow_left, ui->arrow_right,
             ui->transp_label_3, ui->transp_label_4, ui->transducer_select_label })
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->brightness_slider->hide();
    ui->brightness_value_label->hide();
    // The displayed system type counts from 1; a value outside the stack leaves its current page
    // as it is.
    const int systemPage = BaseScreen::getDisplayedSystemType().toInt() - 1;
    if (systemPage >= 0 && systemPage < ui->stacked_systems->count())
        ui->stacked_systems->setCurrentIndex(systemPage);
    ui->page_ES->setAccessibleName(ui->stacked_ES_runtime->currentWidget()->accessibleName());
    ui->transducer_select_label->hide();
    ui->transducer_select_button->hide();
    // Bar 1 of each page is marked in use here; bars 2 and 3 are marked by showBottomBar when
    // their setting changes.
    for (RuntimeScreenButton *button : { ui->es_rt_BottomBar1_RuntimeScreenSetupA_btn_1,
             ui->es_rt_BottomBar1_RuntimeScreenSetupB_btn_2,
             ui->es_rt_BottomBar1_RuntimeScreenSetupC_btn_3 })
        button->setAccessibleDescription(barInUse);

    const int pageInView = ui->stacked_ES_runtime->currentIndex();
    // An index at or past pageCount is stored as page A, as navigate and reportPage also do.
    testScreenSetup()->setActivePageOnScreen(pageInView >= pageCount ? 0 : pageInView);
    testScreenSetup()->serializeCurrentValue(QStringLiteral("ActivePageOnScreen"));

    // Icons start green until the theme's colorChanged supplies a palette.
    reloadBrightnessAndNavigationIcons(Bright_Green);

    connectInformationSettings();
    // Only the single-channel product lets the sensor channel choose the page.
    if (singleChannel) {
        connect(testScreenSetup(), &ESTestScreenSetup::SensorChannelNumberChanged, this,
            &RuntimeScreens::channelChanged);
    }
    connect(&sideInfoTimer, &QTimer::timeout, this, &RuntimeScreens::bottomAndSideInfoTimerTimeout);
    // On the single-channel product page C is flagged hidden and its setup never connected, so
    // navigation skips it.
    for (int page = 0; page < pageCount; ++page) {
        if (page == 2 && singleChannel) {
            pageShown[0][2] = false;
            break;
        }
        // A ShowPage value of 0 means the page is shown; any other value hides it.
        connect(pageSetup(page), &ESRuntimeScreenSetup::ShowPageChanged, this,
            [this, page](int value) { showPageChanged(value == 0, page); });
    }
    connect(optionsSetup(), &ESOptionsSetup::AutoFunctionsChanged, this,
        &RuntimeScreens::autoFunctionsChanged);
    connect(ThemeColorSingleton::instance(), &ThemeColorSingleton::colorChanged, this,
        &RuntimeScreens::reloadBrightnessAndNavigationIcons);
}

RuntimeScreens::~RuntimeScreens()
{
    delete ui;
}

void RuntimeScreens::initialize()
{
    if (initialized)
        return;
    initialized = true;
    brightnessWrapper->setFollowBrightnessChanges(true);

    // Each transducer's frequency reaches the title only while its connector
    // is the one in view.
    for (const QString &connector : { QStringLiteral("1"), QStringLiteral("2") }) {
        if (EnumPropertyInfo *frequency = sharedEnumInfo(
                QStringLiteral("SensorFrequency"), QStringLiteral("TransducerSetup") + connector))
            connect(frequency, &PropertyInfo::valueChanged, titleSelector, [this, connector] {
                if (titleSelector->connector() == connector)
                    titleSelector->changeLabelText();
            });
    }
    // A change of the selected connector goes straight to the title, whatever page is in view.
    if (EnumPropertyInfo *selected
        = localEnumInfo(QStringLiteral("SelectedConnectorOnRuntimeScreen"),
            QStringLiteral("OtherLocalSettings")))
        connect(selected, &PropertyInfo::valueChanged, titleSelector,
            &TransducerFrequencySelector::setConnector);
}

QStackedWidget *RuntimeScreens::getSystemsStack() const
{
    return ui->stacked_systems;
}

QStackedWidget *RuntimeScreens::getPagesStack() const
{
    return ui->stacked_ES_runtime;
}

bool RuntimeScreens::isInRuntimeSetupPreview() const
{
    // A widget without a parent is never in the preview.
    return parentWidget() && parentWidget()->accessibleDescription() == previewMarker;
}

void RuntimeScreens::showSideInfo()
{
    sideInfoShown = true;
    // Lowering the system stack and holders uncovers the widgets stacked above them; hideSideInfo
    // raises them back.
    ui->stacked_systems->lower();
    for (QWidget *holder : holders())
        holder->lower();
    // Holders shrink to the side-info size only under a QStackedWidget parent.
    if (qobject_cast<QStackedWidget *>(parentWidget()))
        resizeHolders(sideInfoWidth, sideInfoHeight);
}

void RuntimeScreens::hideSideInfo()
{
    sideInfoShown = false;
    ui->stacked_systems->raise();
    for (QWidget *holder : holders())
        holder->raise();
    // Raising the holders also covers the bottom bars, so bars that should stay up are raised
    // again above them.
    resizeHolders(fullWidth, fullHeight);
    if (bottomInfoShown)
        showBottomInfo();
}

void RuntimeScreens::showBottomInfo()
{
    bottomInfoShown = true;
    // Bars marked off stay hidden.
    for (QWidget *button : qAsConst(bottomBarButtons)) {
        if (button->accessibleDescription() == barInUse) {
            button->show();
            button->raise();
        }
    }
}

void RuntimeScreens::hideBottomInfo()
{
    bottomInfoShown = false;
    for (QWidget *button : qAsConst(bottomBarButtons))
        button->hide();
}

void RuntimeScreens::showSideAndBottomInfo()
{
    showSideInfo();
    showBottomInfo();
    // The timer's condition is the parent's type, not the preview marker.
    if (qobject_cast<QStackedWidget *>(parentWidget()))
        sideInfoTimer.start();
}

void RuntimeScreens::bottomAndSideInfoTimerTimeout()
{
    // The page in view when the timer fires decides, not the page that started it. Example: page B
    // with Information on Fix and BottomBars on Slide hides only the bottom bars.
    const int page = ui->stacked_ES_runtime->currentIndex();
    if (page < 0 || page >= pageCount)
        return;
    if (!informationsFixed[page])
        hideSideInfo();
    if (bottomBarsFixed[page])
        return;
    hideBottomInfo();
}

void RuntimeScreens::setPreviewParent(QWidget *newParent)
{
    // Moving to the same parent would scale every child a second time.
    if (newParent == parentWidget())
        return;
    // Holders are reset to the side-info size before every child is scaled.
    resizeHolders(sideInfoWidth, sideInfoHeight);
    setParent(newParent);
    if (newParent)
        resize(newParent->size());

    // Any parent without the marker, null included, takes the growing factors. Example: a 400 x
    // 240 child becomes 250 x 180 in the preview and 400 x 240 again on the way out.
    double fx = undoPreviewX;
    double fy = undoPreviewY;
    if (newParent && newParent->accessibleDescription() == previewMarker) {
        setRuntimePreviewScaleX(previewX);
        setRuntimePreviewScaleY(previewY);
        setRuntimePreviewScaleMin(previewMin);
        fx = previewX;
        fy = previewY;
    } else {
        setRuntimePreviewScaleX(1.0);
        setRuntimePreviewScaleY(1.0);
        setRuntimePreviewScaleMin(1.0);
    }

    // findChildren is recursive, so nested children are scaled within their own parents as well.
    for (QWidget *widget : findChildren<QWidget *>()) {
        if (widget->accessibleDescription() == excludeMarker)
            continue;
        const QRect old = widget->geometry();
        widget->setGeometry(qRound(old.x() * fx), qRound(old.y() * fy), qRound(old.width() * fx),
            qRound(old.height() * fy));
        QFont font = widget->font();
        // A font given in points keeps its size.
        if (font.pixelSize() > 0) {
            // Pixel sizes scale by the X factor only and are truncated; 16 px becomes 10 in the
            // preview and 16 again after.
            font.setPixelSize(static_cast<int>(font.pixelSize() * fx));
            widget->setFont(font);
        }
    }
}

void RuntimeScreens::setTransducerButton(QAbstractButton *button)
{
    titleSelector->setButton(button);
}

void RuntimeScreens::switchToPageC()
{
    // pageShown[0] holds page C's flag; value() turns a missing system or page into false, which
    // makes the call do nothing.
    if (!pageShown.value(0).value(2))
        return;
    if (QStackedWidget *pages = echogramPages())
        pages->setCurrentIndex(2);
}

void RuntimeScreens::navigateLeftManually()
{
    // Switches off at once, without the confirmation dialog.
    turnOff_AutoChannelSwitching();
    navigateLeft();
}

void RuntimeScreens::navigateRightManually()
{
    turnOff_AutoChannelSwitching();
    navigateRight();
}

void RuntimeScreens::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restores the page remembered at hide time, then re-reveals the information and re-announces
    // the title and page.
    ui->stacked_ES_runtime->setCurrentIndex(currentPageIndex);
    showSideAndBottomInfo();
    setTitleConnector(currentPageIndex);
    reportPage(currentPageIndex);
}

void RuntimeScreens::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Outside the preview the page in view is remembered; in the preview a page hidden meanwhile
    // gives way to A, else B, else stays.
    if (!isInRuntimeSetupPreview()) {
        currentPageIndex = ui->stacked_ES_runtime->currentIndex();
    } else if (!pageShown.value(0).value(currentPageIndex)) {
        if (pageShown.value(0).value(0))
            currentPageIndex = 0;
        else if (pageShown.value(0).value(1))
            currentPageIndex = 1;
        ui->stacked_ES_runtime->setCurrentIndex(currentPageIndex);
    }
    // A hidden view keeps no hide countdown; showEvent starts a new one.
    sideInfoTimer.stop();
}

void RuntimeScreens::askAboutChannelSwitching(
    const QString &question, void (RuntimeScreens::*answer)())
{
    CustomDialog *dialog = dialogOf(this);
    if (!dialog)
        return;
    // UniqueConnection keeps a repeated question from connecting the same answer twice.
    connect(dialog, &CustomDialog::okButtonClicked, this, answer, Qt::UniqueConnection);
    connect(dialog, &CustomDialog::cancelButtonClicked, this,
        &RuntimeScreens::destroyConnectionsToChannelSwitchingDialog, Qt::UniqueConnection);
    dialog->showDialog(question, QStringLiteral("q"), 0);
}

void RuntimeScreens::show_TurningOff_AutoChannelSwitchingDialog()
{
    askAboutChannelSwitching(QStringLiteral("Do you want to turn off automatic channel switching?"),
        &RuntimeScreens::turnOff_AutoChannelSwitching);
}

void RuntimeScreens::show_TurningOn_AutoChannelSwitchingDialog()
{
    askAboutChannelSwitching(QStringLiteral("Do you want to turn on automatic channel switching?"),
        &RuntimeScreens::turnOn_AutoChannelSwitching);
}

void RuntimeScreens::destroyConnectionsToChannelSwitchingDialog()
{
    CustomDialog *dialog = dialogOf(this);
    if (!dialog)
        return;
    // Both possible answers and the cancel link are removed, so the next question starts without
    // connections left over.
    disconnect(dialog, &CustomDialog::okButtonClicked, this,
        &RuntimeScreens::turnOff_AutoChannelSwitching);
    disconnect(
        dialog, &CustomDialog::okButtonClicked, this, &RuntimeScreens::turnOn_AutoChannelSwitching);
    disconnect(dialog, &CustomDialog::cancelButtonClicked, this,
        &RuntimeScreens::destroyConnectionsToChannelSwitchingDialog);
}

void RuntimeScreens::switchAutoChannelSwitching(int value)
{
    // Runs on OK as well as on direct calls, so the dialog links are dropped either way.
    destroyConnectionsToChannelSwitchingDialog();
    // Off writes 1 and on writes 0 to SwitchChannelBasedOnDepth, and the value is serialized at
    // once.
    optionsSetup()->setSwitchChannelBasedOnDepth(value);
    optionsSetup()->serializeCurrentValue(QStringLiteral("SwitchChannelBasedOnDepth"));
}

void RuntimeScreens::turnOff_AutoChannelSwitching()
{
    switchAutoChannelSwitching(1);
}

void RuntimeScreens::turnOn_AutoChannelSwitching()
{
    switchAutoChannelSwitching(0);
}

// While the auto functions are off (any value but 0) the first three
// information buttons of every page show Power, Gain and TVG; switching them
// on again brings back what was shown before. The memory is the process's,
// as the settings are. Only a change between on and off acts: a second "off"
// value would otherwise save the substitutes over the items to bring back.
void RuntimeScreens::autoFunctionsChanged(int v)
{
    static const QList<int> substitute { powerItem, gainItem, tvgItem };
    static QList<QList<int>> savedTriples;
    static bool lastOff = false;

    const bool off = v != 0;
    // The first call records the current items and sets lastOff opposite, so that call always
    // acts. Example: a first value of 2 records the triples, sets lastOff false, then writes 19,
    // 13, 14 to every page.
    if (savedTriples.isEmpty()) {
        for (int page = 0; page < pageCount; ++page)
            savedTriples.append(informationTriple(pageSetup(page)));
        lastOff = !off;
    }
    if (off == lastOff)
        return;
    for (int page = 0; page < pageCount; ++page) {
        ESRuntimeScreenSetup *setup = pageSetup(page);
        // Items are recaptured at each switch to off, so edits made while on are the ones brought
        // back.
        if (off)
            savedTriples[page] = informationTriple(setup);
        setInformationTriple(setup, off ? substitute : savedTriples.at(page));
    }
    lastOff = off;
}

void RuntimeScreens::InformationsAFixedChanged(QString informations)
{
    // Only the exact text Fix keeps the side information up; any other value lets it hide on
    // timeout.
    informationsFixed[0] = informations == fixedText;
}

void RuntimeScreens::informationsBFixedChanged(QString informations)
{
    informationsFixed[1] = informations == fixedText;
}

void RuntimeScreens::informationsCFixedChanged(QString informations)
{
    informationsFixed[2] = informations == fixedText;
}

void RuntimeScreens::bottomBarsAFixedChanged(QString bottom_bars)
{
    // Same rule for the bottom bars of the page.
    bottomBarsFixed[0] = bottom_bars == fixedText;
}

void RuntimeScreens::bottomBarsBFixedChanged(QString bottom_bars)
{
    bottomBarsFixed[1] = bottom_bars == fixedText;
}

void RuntimeScreens::bottomBarsCFixedChanged(QString bottom_bars)
{
    bottomBarsFixed[2] = bottom_bars == fixedText;
}

void RuntimeScreens::bottomBar2AChanged(QString information)
{
    // Bar 1 of a page has no such handler and stays marked in use.
    showBottomBar(ui->es_rt_BottomBar2_RuntimeScreenSetupA_btn_1, information);
}

void RuntimeScreens::bottomBar3AChanged(QString information)
{
    showBottomBar(ui->es_rt_BottomBar3_RuntimeScreenSetupA_btn_1, information);
}

void RuntimeScreens::bottomBar2BChanged(QString information)
{
    showBottomBar(ui->es_rt_BottomBar2_RuntimeScreenSetupB_btn_2, information);
}

void RuntimeScreens::bottomBar3BChanged(QString information)
{
    showBottomBar(ui->es_rt_BottomBar3_RuntimeScreenSetupB_btn_2, information);
}

void RuntimeScreens::bottomBar2CChanged(QString information)
{
    showBottomBar(ui->es_rt_BottomBar2_RuntimeScreenSetupC_btn_3, information);
}

void RuntimeScreens::bottomBar3CChanged(QString information)
{
    showBottomBar(ui->es_rt_BottomBar3_RuntimeScreenSetupC_btn_3, information);
}

// At once, also while the other bars are hidden; the description decides
// whether the bar comes back with them.
void RuntimeScreens::showBottomBar(QWidget *bar, const QString &information)
{
    // Matched as a substring, ignoring case, so "none" hides the bar too.
    const bool none = information.contains(QLatin1String("None"), Qt::CaseInsensitive);
    bar->setAccessibleDescription(none ? barNotInUse : barInUse);
    bar->setVisible(!none);
}

// The Fix/Slide flags start from the settings as they are and then follow
// them; so do the bottom bars 2 and 3, from their first notification on.
void RuntimeScreens::connectInformationSettings()
{
    using Slot = void (RuntimeScreens::*)(QString);
    // One slot for each of a page's four settings; pageSlots is indexed 0 to 2 for pages A to C.
    struct PageSlots
    {
        Slot information;
        Slot bottomBars;
        Slot bottomBar2;
        Slot bottomBar3;
    };
    static const PageSlots pageSlots[pageCount] = {
        { &RuntimeScreens::InformationsAFixedChanged, &RuntimeScreens::bottomBarsAFixedChanged,
            &RuntimeScreens::bottomBar2AChanged, &RuntimeScreens::bottomBar3AChanged },
        { &RuntimeScreens::informationsBFixedChanged, &RuntimeScreens::bottomBarsBFixedChanged,
            &RuntimeScreens::bottomBar2BChanged, &RuntimeScreens::bottomBar3BChanged },
        { &RuntimeScreens::informationsCFixedChanged, &RuntimeScreens::bottomBarsCFixedChanged,
            &RuntimeScreens::bottomBar2CChanged, &RuntimeScreens::bottomBar3CChanged },
    };
    for (int page = 0; page < pageCount; ++page) {
        const QString object = QStringLiteral("RuntimeScreenSetup") + pageLetter(page);
        const PageSlots &connected = pageSlots[page];
        if (EnumPropertyInfo *information = localEnumInfo(QStringLiteral("Information"), object)) {
            // The Fix flags start from the current values, since the constructor's defaults are
            // all true.
            informationsFixed[page] = information->currentValue() == fixedText;
            connect(information, &PropertyInfo::valueChanged, this, connected.information);
        }
        if (EnumPropertyInfo *bottomBars = localEnumInfo(QStringLiteral("BottomBars"), object)) {
            bottomBarsFixed[page] = bottomBars->currentValue() == fixedText;
            connect(bottomBars, &PropertyInfo::valueChanged, this, connected.bottomBars);
        }
        if (EnumPropertyInfo *bar = localEnumInfo(QStringLiteral("BottomBar2"), object))
            connect(bar, &PropertyInfo::valueChanged, this, connected.bottomBar2);
        if (EnumPropertyInfo *bar = localEnumInfo(QStringLiteral("BottomBar3"), object))
            connect(bar, &PropertyInfo::valueChanged, this, connected.bottomBar3);
    }
}

// A press does nothing; navigation happens on release.
void RuntimeScreens::on_navigate_left_button_pressed() { }

void RuntimeScreens::on_navigate_left_button_released()
{
    navigateLeft();
}

void RuntimeScreens::navigateLeft()
{
    navigate(-1);
}

void RuntimeScreens::on_navigate_right_button_pressed() { }

void RuntimeScreens::on_navigate_right_button_released()
{
    navigateRight();
}

void RuntimeScreens::navigateRight()
{
    navigate(1);
}

// Steps to the next shown page in the direction, wrapping round. Every page
// is looked at most once: with none shown the view stays where it is.
void RuntimeScreens::navigate(int step)
{
    QStackedWidget *pages = echogramPages();
    // value() gives an empty list for an unknown system, and then no page counts as shown.
    const QList<bool> shown = pageShown.value(ui->stacked_systems->currentIndex());
    const int count = pages ? pages->count() : 0;
    if (count == 0)
        return;
    int index = pages->currentIndex();
    bool found = false;
    for (int tried = 0; tried < count && !found; ++tried) {
        // Adding count keeps a left step non-negative: with 3 pages at index 0, step -1 gives (0 -
        // 1 + 3) % 3 = 2.
        index = (index + step + count) % count;
        // If only the current page is shown, the loop returns to it on its last try and the page
        // is re-announced.
        found = shown.value(index);
    }
    if (!found)
        return;

    pages->setCurrentIndex(index);
    // Only a system whose page name contains "es", in any case, switches the echogram source.
    if (ui->stacked_systems->currentWidget()->objectName().contains(
            QLatin1String("es"), Qt::CaseInsensitive))
        emit changeEchogramSource(index);
    // On the single-channel product the page becomes the sensor channel: Channel_1 for A,
    // Channel_2 for B.
    if (singleChannelProduct()) {
        if (EnumPropertyInfo *channel = sharedEnumInfo(
                QStringLiteral("SensorChannelNumber"), QStringLiteral("TestScreenSetup")))
            channel->setCurrentText(QStringLiteral("Channel_") + QString::number(index + 1));
    }
    const int reported = index >= pageCount ? 0 : index;
    if (step < 0)
        qDebug().noquote() << QStringLiteral("NAVIGATE LEFT: ") + QString::number(reported);
    reportPage(reported);
}

void RuntimeScreens::on_stacked_ES_runtime_currentChanged(int index)
{
    // A page change from any source re-reveals the information and retitles; in the preview the
    // remembered page is kept.
    showSideAndBottomInfo();
    setTitleConnector(index);
    if (!isInRuntimeSetupPreview() && index != currentPageIndex)
        currentPageIndex = index;
}

void RuntimeScreens::on_transducer_select_button_clicked() { }

void RuntimeScreens::reloadBrightnessAndNavigationIcons(enum_ColorPalette color_enum)
{
    const QColor colour = CustomColorDefinitions::getColor(color_enum);
    ui->arrow_left->setPixmap(tintedArrow(QStringLiteral(":/Resources/arrow_left"), colour));
    ui->arrow_right->setPixmap(tintedArrow(QStringLiteral(":/Resources/arrow_right"), colour));
    ui->arrow_up->setPixmap(tintedArrow(QStringLiteral(":/Resources/arrow_up"), colour));
    ui->arrow_down->setPixmap(tintedArrow(QStringLiteral(":/Resources/arrow_down"), colour));
}

// The channel comes from the junction box: a channel without a page of the
// single-channel product changes nothing.
void RuntimeScreens::channelChanged(int channel)
{
    if (!singleChannelProduct() || channel < 0 || channel >= singleChannelPages)
        return;
    // setCurrentIndex emits currentChanged when the page differs, so the information is revealed
    // and the title follows.
    ui->stacked_ES_runtime->setCurrentIndex(channel);
    currentPageIndex = channel;
}

void RuntimeScreens::showPageChanged(bool show_page, int page)
{
    // Pages outside the first system's flags are ignored; only that system's flags change.
    if (pageShown.isEmpty() || page < 0 || page >= pageShown.at(0).size())
        return;
    pageShown[0][page] = show_page;
    // Hiding the remembered page falls back to A, or to B when A is hidden too; in the preview
    // only the index moves, and hideEvent settles the stack.
    if (show_page || page != currentPageIndex)
        return;
    currentPageIndex = pageShown.at(0).value(0) ? 0 : 1;
    if (!isInRuntimeSetupPreview())
        ui->stacked_ES_runtime->setCurrentIndex(currentPageIndex);
}

QStackedWidget *RuntimeScreens::echogramPages() const
{
    QWidget *system = ui->stacked_systems->currentWidget();
    // The first QStackedWidget beneath the current system page, or null when no system page is
    // current.
    return system ? system->findChild<QStackedWidget *>() : nullptr;
}

QList<QWidget *> RuntimeScreens::holders() const
{
    return { ui->es_runtime_holder_1, ui->es_runtime_holder_2, ui->es_runtime_holder_3 };
}

void RuntimeScreens::resizeHolders(int width, int height)
{
    for (QWidget *holder : holders()) {
        // The holder gets the given size times the layout scale, and keeps the unscaled size as
        // base size. Example: width 400 at scale 0.5 resizes to 200 with base 400.
        holder->resize(static_cast<int>(width * CustomLayout::getScaleX()),
            static_cast<int>(height * CustomLayout::getScaleY()));
        holder->setBaseSize(width, height);
    }
}

void RuntimeScreens::setTitleConnector(int page)
{
    QString connector;
    // Pages A and B are tied to connectors 1 and 2; page C uses the connector selected in the
    // settings, and a missing or empty one leaves the title alone.
    if (page == 0) {
        connector = QStringLiteral("1");
    } else if (page == 1) {
        connector = QStringLiteral("2");
    } else if (EnumPropertyInfo *selected
        = localEnumInfo(QStringLiteral("SelectedConnectorOnRuntimeScreen"),
            QStringLiteral("OtherLocalSettings"))) {
        connector = selected->currentText();
    }
    if (!connector.isEmpty())
        titleSelector->setConnector(connector);
}

void RuntimeScreens::reportPage(int index)
{
    // Indexes past page C are reported as page A.
    if (EnumPropertyInfo *active
        = sharedEnumInfo(QStringLiteral("ActivePageOnScreen"), QStringLiteral("TestScreenSetup")))
        active->setCurrentIndex(index >= pageCount ? 0 : index);
}
