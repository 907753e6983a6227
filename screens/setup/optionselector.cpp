/*
 * Shows a caller's texts in the shared value list and forwards the one chosen as
 * optionSelectedSig. setDialog hooks the list's closed signal, which removes the valueChanged link
 * that openDialog adds. A dialog must be set first; without one, openDialog does nothing.
 */
#include "screens/setup/optionselector.h"

#include "screens/basescreen.h"
#include "widgets/dialogs/setuplongpressscreen.h"

OptionSelector::OptionSelector(QObject *parent) : QObject(parent) { }

void OptionSelector::setDialog(SetupLongPressScreen *dialog)
{
    this->dialog = dialog;
    if (dialog)
        connect(dialog, &SetupLongPressScreen::closed, this,
            &OptionSelector::destroyConnectionsToDialog);
}

void OptionSelector::setDialog(SetupLongPressScreen *dialog, const QString &title)
{
    setDialog(dialog);
    setTitle(title);
}

void OptionSelector::setTitle(const QString &title)
{
    this->title = title;
}

void OptionSelector::openDialog(QStringList options)
{
    if (!dialog)
        return;
    createConnectionsToDialog();
    dialog->setValues(options, QString());
    dialog->setTitle(title);
    dialog->setAutoButtonVisible(false);
    dialog->show();
    dialog->raise();
    // The brightness widget is lifted above the list only when the dialog's top-level window is a
    // BaseScreen.
    if (auto *mainWindow = qobject_cast<BaseScreen *>(dialog->window()))
        mainWindow->raiseBrightnessWidget();
}

void OptionSelector::optionSelected(QString option)
{
    emit optionSelectedSig(option);
}

// Unique: a list opened again before it closed still reports one choice
// once.
void OptionSelector::createConnectionsToDialog()
{
    connect(dialog, &SetupLongPressScreen::valueChanged, this, &OptionSelector::optionSelected,
        Qt::UniqueConnection);
}

void OptionSelector::destroyConnectionsToDialog()
{
    // After this a choice in the list opened by another screen no longer reaches this selector.
    disconnect(dialog, &SetupLongPressScreen::valueChanged, this, &OptionSelector::optionSelected);
}
