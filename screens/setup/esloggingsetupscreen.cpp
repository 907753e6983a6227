/*
 * Navigates the logging setup page, a stack of a navigation page, a history page and a
 * communications page; the communications page holds its own stack of input, output and error
 * sub-pages. A navigation button switches the main stack and hands the main window's config button
 * to navigateBackToNavigationPage. That handler ends the delegation and returns to page 0. Every
 * change of the main stack sends the shown page's accessible description as the right-hand title.
 */
#include "screens/setup/esloggingsetupscreen.h"

#include "screens/basescreen.h"
#include "screens/setup/forms/ui_esloggingsetupscreen.h"
#include "widgets/formstylesheets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Indexes into stacked_es_logging_setup; they must match the page order of the form.
constexpr int navigationPage = 0;
constexpr int historyPage = 1;
constexpr int communicationsPage = 2;

// Indexes into comms_stacked_widget.
constexpr int inputSubPage = 0;
constexpr int outputSubPage = 1;
constexpr int errorSubPage = 2;

} // namespace

ESLoggingSetupScreen::ESLoggingSetupScreen(QWidget *parent)
    : QWidget(parent), ui(new Ui_ESLoggingSetupScreen)
{
    ui->setupUi(this);
    // The setup buttons' own sheets are empty: light against the main
    // window's black. The navigation and sub-page buttons keep their looks.
    for (QWidget *rows : { static_cast<QWidget *>(ui->page_history),
             static_cast<QWidget *>(ui->comms_stacked_widget),
             static_cast<QWidget *>(ui->es_st_LogToDevice_CommonLoggingSetup_btn) })
        rows->setStyleSheet(FormStyleSheets::rowButtons());
    connect(ui->logging_stp_btn_group,
        QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
        &ESLoggingSetupScreen::navigationButtonClicked);
    connect(ui->comms_nav_btn_group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked),
        this, &ESLoggingSetupScreen::commsNavigationButtonClicked);
    ui->stacked_es_logging_setup->setCurrentIndex(navigationPage);
    ui->comms_stacked_widget->setCurrentIndex(inputSubPage);
    // Called directly because setting the index that is already current emits no currentChanged,
    // which would leave the first title unsent.
    on_stacked_es_logging_setup_currentChanged(ui->stacked_es_logging_setup->currentIndex());
}

ESLoggingSetupScreen::~ESLoggingSetupScreen()
{
    delete ui;
}

BaseScreen *ESLoggingSetupScreen::baseScreen() const
{
    // Gives null when the top-level window is not a BaseScreen; the callers then skip delegation.
    return qobject_cast<BaseScreen *>(window());
}

void ESLoggingSetupScreen::navigationButtonClicked(QAbstractButton *button)
{
    // Delegation happens for any button in the group, even one that the name tests below do not
    // match.
    if (BaseScreen *screen = baseScreen())
        screen->delegateConfigButton(this, &ESLoggingSetupScreen::navigateBackToNavigationPage);
    const QString name = button->objectName();
    // History needs the exact name, while any name containing "communications_setup_btn" opens the
    // communications page.
    if (name == QLatin1String("history_setup_btn"))
        ui->stacked_es_logging_setup->setCurrentIndex(historyPage);
    else if (name.contains(QLatin1String("communications_setup_btn")))
        ui->stacked_es_logging_setup->setCurrentIndex(communicationsPage);
}

void ESLoggingSetupScreen::navigateBackToNavigationPage()
{
    if (BaseScreen *screen = baseScreen())
        screen->endConfigButtonDelegation(
            this, &ESLoggingSetupScreen::navigateBackToNavigationPage);
    ui->stacked_es_logging_setup->setCurrentIndex(navigationPage);
}

// The sub-page stays when the communications page is left, so the same
// rows are shown when it is entered again.
void ESLoggingSetupScreen::commsNavigationButtonClicked(QAbstractButton *btn)
{
    const QString name = btn->objectName();
    if (name == QLatin1String("input_nav_btn"))
        ui->comms_stacked_widget->setCurrentIndex(inputSubPage);
    else if (name == QLatin1String("output_nav_btn"))
        ui->comms_stacked_widget->setCurrentIndex(outputSubPage);
    else if (name == QLatin1String("error_nav_btn"))
        ui->comms_stacked_widget->setCurrentIndex(errorSubPage);
}

void ESLoggingSetupScreen::on_stacked_es_logging_setup_currentChanged(int index)
{
    Q_UNUSED(index)
    emit signalRightTitleLabelText(
        ui->stacked_es_logging_setup->currentWidget()->accessibleDescription());
}
