/*
 * Shared press handling for the model interfaces. pressShownProperty stops at a property under
 * auto control with a question, opens the value editor at once, or starts the single-shot
 * long-press timer. releaseShownProperty then steps an enumeration if the timer is still running,
 * and the timer's timeout calls the derived openLongPressDialog instead. The press state (current
 * property, its prefix and name) stays in the members until the next press. The global
 * AutoFunctions enumeration decides auto control and is written by the confirmation dialog, whose
 * button connections exist only while a question is open.
 */
#include "presentation/interfaces/abstractmodelinterface.h"

#include "presentation/interfaces/abstractbuttoninfo.h"
#include "presentation/interfaces/setupenuminterface.h"
#include "presentation/interfaces/setupvalueinterface.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "presentation/registry/datainfosingleton.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "widgets/dialogs/customdialog.h"

#include <QTimer>

namespace {
const QString autoOn = QStringLiteral("ON");
} // namespace

// autoFunctions is built from dataInfo; this works because dataInfo is declared before
// autoFunctions in the class, which fixes the initialization order.
AbstractModelInterface::AbstractModelInterface()
    : longPressTimer(new QTimer(this))
    , dataInfo(DataInfoSingleton::instance()->dataInfoClass())
    , autoFunctions(dataInfo->getSetupDataInfo()->getEnumPropertyInfo(
          QStringLiteral("AutoFunctions"), QStringLiteral("OptionsSetup")))
{
    // Checked in debug builds only.
    Q_ASSERT(autoFunctions);
    longPressTimer->setObjectName(QStringLiteral("longPressTimer"));
    // Single-shot, so one press gives at most one long press; the derived constructors set the
    // interval.
    longPressTimer->setSingleShot(true);
    // Bound through a pointer to the pure virtual slot, so each timeout runs the derived class's
    // openLongPressDialog.
    connect(longPressTimer, &QTimer::timeout, this, &AbstractModelInterface::openLongPressDialog);
}

void AbstractModelInterface::setDialog(CustomDialog *dialog)
{
    this->dialog = dialog;
}

bool AbstractModelInterface::isUnderAutoControl(const PropertyInfo *info) const
{
    // Both must hold: the property supports an auto mode and the global choice text is exactly
    // "ON", compared case-sensitively.
    return info->hasAutoMode() && autoFunctions->currentText() == autoOn;
}

void AbstractModelInterface::askToTurnOffAutoFunctions()
{
    if (!dialog)
        return;
    // UniqueConnection keeps repeated questions from connecting twice; the dialog is shared with
    // the other interfaces, so these connections are removed once the operator answers.
    connect(dialog, &CustomDialog::okButtonClicked, this,
        &AbstractModelInterface::turnAutoFunctionsOff, Qt::UniqueConnection);
    connect(dialog, &CustomDialog::cancelButtonClicked, this,
        &AbstractModelInterface::destroyConnectionsToAutoFunctionsDialog, Qt::UniqueConnection);
    dialog->showDialog(
        QStringLiteral("Do you want to turn off the auto functions?"), QStringLiteral("q"), 0);
}

void AbstractModelInterface::raiseBrightnessAbove(QWidget *overlay)
{
    // Does nothing when the overlay's top-level window is not a BaseScreen.
    if (auto *screen = qobject_cast<BaseScreen *>(overlay->window()))
        screen->raiseBrightnessWidget();
}

void AbstractModelInterface::turnAutoFunctionsOn()
{
    autoFunctions->setCurrentText(autoOn);
}

void AbstractModelInterface::turnAutoFunctionsOff()
{
    autoFunctions->setCurrentText(QStringLiteral("off"));
    // Clearing the connections here keeps a later OK on the shared dialog from switching the auto
    // functions off again.
    destroyConnectionsToAutoFunctionsDialog();
}

void AbstractModelInterface::destroyConnectionsToAutoFunctionsDialog()
{
    if (!dialog)
        return;
    disconnect(dialog, &CustomDialog::okButtonClicked, this,
        &AbstractModelInterface::turnAutoFunctionsOff);
    disconnect(dialog, &CustomDialog::cancelButtonClicked, this,
        &AbstractModelInterface::destroyConnectionsToAutoFunctionsDialog);
}

void AbstractModelInterface::pressShownProperty(AbstractButtonInfo *info)
{
    // Recorded before any check, so a release after an early return still sees the info of this
    // press.
    currentPropertyInfo = info->shownPropertyInfo();
    currentPrefix = info->objectNamePrefix();
    if (!currentPropertyInfo)
        return;
    // Left unchanged when the info shows no property, so the name may still belong to an earlier
    // press.
    currentPropertyName = currentPropertyInfo->name();
    if (!currentPropertyInfo->isSourceValid())
        return;
    if (isUnderAutoControl(currentPropertyInfo)) {
        askToTurnOffAutoFunctions();
        return;
    }
    // No password on the runtime pages, also for a protected value.
    if (qobject_cast<ValuePropertyInfo *>(currentPropertyInfo)) {
        SetupValueInterface::instance()->openEditor(currentPropertyInfo, currentPrefix);
        return;
    }
    // Only non-value properties reach here: a release before the timeout steps, the timeout opens
    // the list.
    longPressTimer->start();
}

void AbstractModelInterface::releaseShownProperty(ButtonType lastButtonType)
{
    if (!currentPropertyInfo || !currentPropertyInfo->isSourceValid()) {
        longPressTimer->stop();
        return;
    }
    // Inactive means the long press already fired or the timer never started, as after a value
    // editor or an auto-control question; the release then does nothing.
    if (!longPressTimer->isActive())
        return;
    // Stopping here keeps the timeout from opening the value list after the step.
    longPressTimer->stop();
    auto *enumInfo = qobject_cast<EnumPropertyInfo *>(currentPropertyInfo);
    if (!enumInfo)
        return;
    // up_btn steps forward; any other button type, single_btn included, steps back.
    if (lastButtonType == up_btn)
        enumInfo->next();
    else
        enumInfo->previous();
}

void AbstractModelInterface::openValueListOfShownProperty()
{
    if (!currentPropertyInfo || !currentPropertyInfo->isSourceValid())
        return;
    // Only enumerations have a value list; other properties are ignored.
    if (auto *enumInfo = qobject_cast<EnumPropertyInfo *>(currentPropertyInfo))
        SetupEnumInterface::instance()->openLongPressDialogFor(enumInfo);
}
