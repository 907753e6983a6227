/*
 * Turns the overlay's buttons into optionClicked values. Restart and cancel report at once. The
 * two restores close this overlay and first ask in the main window's shared CustomDialog.
 * askForConfirmation binds Yes to the chosen restore slot and No to destroyConnection. The restore
 * slot reports and then removes the same connections, so neither answer stays bound after the
 * question.
 */
#include "widgets/dialogs/systemresetdialog.h"

#include "screens/basescreen.h"
#include "ui_systemresetdialog.h"
#include "widgets/dialogs/customdialog.h"

namespace {

CustomDialog *mainWindowDialog(const QWidget *widget)
{
    // Only a main window of type BaseScreen provides the shared dialog. Elsewhere the restore
    // question is never shown, and nothing is reported.
    auto *mainWindow = qobject_cast<BaseScreen *>(widget->window());
    return mainWindow ? mainWindow->getCustomDialog() : nullptr;
}

} // namespace

SystemResetDialog::SystemResetDialog(QWidget *parent)
    : QWidget(parent), ui(new Ui::SystemResetDialog)
{
    qRegisterMetaType<SystemResetOption>("SystemResetOption");
    ui->setupUi(this);
}

SystemResetDialog::~SystemResetDialog()
{
    delete ui;
}

void SystemResetDialog::on_restart_btn_clicked()
{
    emit optionClicked(Restart);
}

void SystemResetDialog::on_cancel_btn_clicked()
{
    emit optionClicked(Cancel);
}

void SystemResetDialog::on_restore_except_io_btn_clicked()
{
    askForConfirmation(&SystemResetDialog::restoreFactorySettings_ExceptIO);
}

void SystemResetDialog::on_restore_all_btn_clicked()
{
    askForConfirmation(&SystemResetDialog::restoreFactorySettings);
}

void SystemResetDialog::restoreFactorySettings_ExceptIO()
{
    emit optionClicked(RestoreExceptIO);
    // The connections are removed after reporting; the Cancel answer reaches destroyConnection
    // directly instead.
    destroyConnection();
}

void SystemResetDialog::restoreFactorySettings()
{
    emit optionClicked(RestoreAll);
    destroyConnection();
}

void SystemResetDialog::destroyConnection()
{
    CustomDialog *dialog = mainWindowDialog(this);
    if (!dialog)
        return;
    // Both Yes slots are removed, which covers whichever restore asked; disconnecting a connection
    // that does not exist has no effect.
    disconnect(
        dialog, &CustomDialog::okButtonClicked, this, &SystemResetDialog::restoreFactorySettings);
    disconnect(dialog, &CustomDialog::okButtonClicked, this,
        &SystemResetDialog::restoreFactorySettings_ExceptIO);
    disconnect(
        dialog, &CustomDialog::cancelButtonClicked, this, &SystemResetDialog::destroyConnection);
}

void SystemResetDialog::askForConfirmation(void (SystemResetDialog::*onYes)())
{
    // Closed before asking, so only the question stays on screen.
    close();
    CustomDialog *dialog = mainWindowDialog(this);
    if (!dialog)
        return;
    // The modal dialog is shared by every screen: the answers reach this
    // dialog only for its own question, once.
    connect(dialog, &CustomDialog::okButtonClicked, this, onYes, Qt::UniqueConnection);
    connect(dialog, &CustomDialog::cancelButtonClicked, this, &SystemResetDialog::destroyConnection,
        Qt::UniqueConnection);
    // Icon "q" gives "Yes" and "No"; a disable time of 0 leaves both buttons usable at once.
    dialog->showDialog(
        QStringLiteral("Are you sure to want to restore system?"), QStringLiteral("q"), 0);
}
