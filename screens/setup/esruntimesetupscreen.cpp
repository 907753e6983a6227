/*
 * Drives the runtime-screens setup page: a stack of per-page setting rows for pages A, B and C,
 * chosen by page buttons. While the page is shown, it borrows the main window's RuntimeScreens as
 * a preview. showEvent moves the preview into es_rt_holder and remembers its former stack in
 * previousParent; hideEvent gives it back. The colour bar follows the EchoColour of the page in
 * view, through a connection that connectEchoColourOfCurrentPage moves and that hiding removes.
 * With isVgr100 set, only page A is used; otherwise transducer 1's approved primary decides which
 * Show Page row is disabled.
 */
#include "screens/setup/esruntimesetupscreen.h"

#include "core/systeminformation.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "echogram/echogramcolorscales.h"
#include "screens/basescreen.h"
#include "screens/colorbar.h"
#include "screens/runtimescreens.h"
#include "screens/setup/forms/ui_esruntimesetupscreen.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The number of runtime pages, used as the bound of every per-page loop.
constexpr int pageCount = 3;
// The colour bar and its captions sit lower where there are no page buttons.
constexpr int singleChannelBarDrop = 30;

} // namespace

ESRuntimeSetupScreen::ESRuntimeSetupScreen(QWidget *parent)
    : QWidget(parent), ui(new Ui_ESRuntimeSetupScreen)
{
    ui->setupUi(this);

    if (SystemInformation::instance().isVgr100) {
        // Page A only, and its page is always shown: the Show Page row is
        // scrolled out of the list.
        for (QPushButton *button : { ui->page_a_btn, ui->page_b_btn, ui->page_c_btn })
            button->hide();
        for (QWidget *widget : std::initializer_list<QWidget *> {
                 ui->label_weak, ui->label_strength, ui->label_strong, ui->echogram_color_bar })
            widget->move(widget->x(), widget->y() + singleChannelBarDrop);
        // The group box moves up by one row height and the contents shrink by the same amount, so
        // the first row is out of view.
        const int rowHeight = ui->label_A_0->height();
        ui->grpBox_RuntimeScreenSetupA->move(0, -rowHeight);
        QWidget *contents = ui->scrollAreaWidgetContents_A;
        contents->setBaseSize(contents->width(), contents->height() - rowHeight);
        contents->resize(contents->baseSize());
    } else {
        connect(ui->es_rt_st_btn_group,
            QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &ESRuntimeSetupScreen::navigationButtonClicked);
        // The first value comes with the start-up's re-emission of every
        // setting.
        connect(ESDataClass::instance()
                    ->getSetup()
                    ->SetupSetup()
                    ->TransducerSelectSetup()
                    ->TransducerSetup1(),
            &EsTransducerSetup::ApprovedPrimaryChanged, this,
            &ESRuntimeSetupScreen::channel_1_PrimaryChanged);
    }
    // Bottom bar 1 of page A is not the operator's to change here.
    ui->ls_st_BottomBar1_RuntimeScreenSetupA_btn->setEnabled(false);
}

ESRuntimeSetupScreen::~ESRuntimeSetupScreen()
{
    delete ui;
}

ESRuntimeScreenSetup *ESRuntimeSetupScreen::pageSetup(int page)
{
    // Page 0 gives "A", 1 gives "B" and 2 gives "C".
    return ESDataClass::instance()->getLocalSetup()->getRuntimeScreenSetup(
        QString(QChar(QLatin1Char(char('A' + page)))));
}

void ESRuntimeSetupScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const auto *mainWindow = qobject_cast<const BaseScreen *>(window());
    // Fetched again at each show; the QPointer reads as null once the screens are destroyed.
    runtimeScreens = mainWindow ? mainWindow->getRuntimeScreens() : nullptr;

    if (SystemInformation::instance().isVgr100) {
        ui->stacked_es_rt_setup->setCurrentIndex(0);
    } else if (runtimeScreens) {
        const int page = runtimeScreens->getCurrentPageIndex();
        ui->stacked_es_rt_setup->setCurrentIndex(page);
        // The matching page button is checked, so the rows and the preview start on the same page.
        if (page == 1)
            ui->page_b_btn->setChecked(true);
        else if (page == 2)
            ui->page_c_btn->setChecked(true);
        else if (page == 0)
            ui->page_a_btn->setChecked(true);
    }

    if (runtimeScreens) {
        // Kept from the last show when the preview never left the holder.
        if (runtimeScreens->parentWidget() != ui->es_rt_holder)
            previousParent = qobject_cast<QStackedWidget *>(runtimeScreens->parentWidget());
        runtimeScreens->setPreviewParent(ui->es_rt_holder);
        runtimeScreens->setAttribute(Qt::WA_TransparentForMouseEvents);
        runtimeScreens->getSystemsStack()->setCurrentIndex(0);
        runtimeScreens->show();
    }

    connectEchoColourOfCurrentPage();
    // -1 paints the bar from the echo colour of the page in view.
    updateEchogramColorBar(-1);
}

void ESRuntimeSetupScreen::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    disconnectEchoColourChanges();
    if (!runtimeScreens)
        return;
    // Without a stack to go back to the runtime screens stay in the holder
    // rather than becoming a window of their own.
    if (previousParent && runtimeScreens->parentWidget() == ui->es_rt_holder) {
        runtimeScreens->setPreviewParent(previousParent);
        // addWidget appends, so the screens come back as the last page of that stack.
        previousParent->addWidget(runtimeScreens);
    }
    runtimeScreens->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    runtimeScreens->getSystemsStack()->setCurrentIndex(0);
}

void ESRuntimeSetupScreen::navigationButtonClicked(QAbstractButton *button)
{
    // A null button gives an empty name and page -1, so only the colour connection and the bar are
    // refreshed.
    const QString name = button ? button->objectName() : QString();
    int page = -1;
    if (name.contains(QLatin1String("page_a")))
        page = 0;
    else if (name.contains(QLatin1String("page_b")))
        page = 1;
    else if (name.contains(QLatin1String("page_c")))
        page = 2;
    if (page >= 0) {
        ui->stacked_es_rt_setup->setCurrentIndex(page);
        if (runtimeScreens)
            runtimeScreens->getPagesStack()->setCurrentIndex(page);
    }
    connectEchoColourOfCurrentPage();
    updateEchogramColorBar(-1);
}

void ESRuntimeSetupScreen::updateEchogramColorBar(int color_index)
{
    if (color_index == -1) {
        const int page = ui->stacked_es_rt_setup->currentIndex();
        // Any index other than 0 or 1, including -1 from an empty stack, reads page C.
        color_index = pageSetup(page == 0 || page == 1 ? page : 2)->EchoColour();
    }
    ui->echogram_color_bar->setColorsVector(
        ESDataClass::instance()->getColorScales()->colorTable(color_index));
}

void ESRuntimeSetupScreen::updateEchogramColorBar()
{
    updateEchogramColorBar(-1);
}

void ESRuntimeSetupScreen::channel_1_PrimaryChanged(int v)
{
    // For v 0, page A's ShowPage is set to 0 and A's row is disabled; for any other value, page
    // B's row is set and disabled instead.
    const bool channel1Primary = v == 0;
    pageSetup(channel1Primary ? 0 : 1)->setShowPage(0);
    ui->ls_st_ShowPage_RuntimeScreenSetupA_btn->setEnabled(!channel1Primary);
    ui->ls_st_ShowPage_RuntimeScreenSetupB_btn->setEnabled(channel1Primary);
}

void ESRuntimeSetupScreen::connectEchoColourOfCurrentPage()
{
    const int current = ui->stacked_es_rt_setup->currentIndex();
    // An index outside 0..2 leaves the existing connections as they are.
    if (current < 0 || current >= pageCount)
        return;
    const auto slot = QOverload<int>::of(&ESRuntimeSetupScreen::updateEchogramColorBar);
    for (int page = 0; page < pageCount; ++page) {
        ESRuntimeScreenSetup *setup = pageSetup(page);
        // UniqueConnection stops repeated shows and clicks from stacking duplicate connections on
        // the page in view.
        if (page == current)
            connect(
                setup, &ESRuntimeScreenSetup::EchoColourChanged, this, slot, Qt::UniqueConnection);
        else
            disconnect(setup, &ESRuntimeScreenSetup::EchoColourChanged, this, slot);
    }
}

void ESRuntimeSetupScreen::disconnectEchoColourChanges()
{
    const auto slot = QOverload<int>::of(&ESRuntimeSetupScreen::updateEchogramColorBar);
    for (int page = 0; page < pageCount; ++page)
        disconnect(pageSetup(page), &ESRuntimeScreenSetup::EchoColourChanged, this, slot);
}

void ESRuntimeSetupScreen::navigateRuntimePreview(bool toNext)
{
    if (!runtimeScreens)
        return;
    // Nothing happens when no runtime screens were found at the last show.
    if (toNext)
        runtimeScreens->navigateRightManually();
    else
        runtimeScreens->navigateLeftManually();
}
