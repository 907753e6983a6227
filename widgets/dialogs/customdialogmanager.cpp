/*
 * Holds one pending request for a shared CustomDialog: showDialog binds the dialog's two answer
 * signals to this manager and shows the text. Whichever answer arrives first copies its callback,
 * removes both connections, resets the request and only then runs the callback.
 */
#include "widgets/dialogs/customdialogmanager.h"

#include "widgets/dialogs/customdialog.h"

CustomDialogManager::CustomDialogManager(QObject *parent) : QObject(parent) { }

void CustomDialogManager::showDialog(CustomDialog *dialog, const DialogRequest &request)
{
    m_dialog = dialog;
    m_request = request;
    connect(dialog, &CustomDialog::okButtonClicked, this, &CustomDialogManager::okClicked,
        Qt::UniqueConnection);
    connect(dialog, &CustomDialog::cancelButtonClicked, this, &CustomDialogManager::cancelClicked,
        Qt::UniqueConnection);
    dialog->showDialog(request.text, request.icon, request.disableTime);
}

void CustomDialogManager::clear()
{
    if (m_dialog) {
        disconnect(m_dialog, &CustomDialog::okButtonClicked, this, &CustomDialogManager::okClicked);
        disconnect(m_dialog, &CustomDialog::cancelButtonClicked, this,
            &CustomDialogManager::cancelClicked);
    }
    m_dialog = nullptr;
    m_request = DialogRequest();
}

void CustomDialogManager::okClicked()
{
    // The callback is copied before clear() resets m_request, so it still exists when it runs and
    // may call showDialog again on this manager.
    const std::function<void()> onOk = m_request.onOk;
    clear();
    if (onOk)
        onOk();
}

void CustomDialogManager::cancelClicked()
{
    const std::function<void()> onCancel = m_request.onCancel;
    clear();
    if (onCancel)
        onCancel();
}
