#include "presentation/interfaces/abstractmodelinterface.h"

#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/datainfosingleton.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "widgets/dialogs/customdialog.h"

#include <QTimer>

namespace {
const QString autoOn = QStringLiteral("ON");
} // namespace

AbstractModelInterface::AbstractModelInterface()
    : longPressTimer(new QTimer(this))
    , dataInfo(DataInfoSingleton::instance()->dataInfoClass())
    , autoFunctions(dataInfo->getSetupDataInfo()->getEnumPropertyInfo(
          QStringLiteral("AutoFunctions"), QStringLiteral("OptionsSetup")))
{
    Q_ASSERT(autoFunctions);
    longPressTimer->setObjectName(QStringLiteral("longPressTimer"));
    longPressTimer->setSingleShot(true);
    connect(longPressTimer, &QTimer::timeout, this, &AbstractModelInterface::openLongPressDialog);
}

void AbstractModelInterface::setDialog(CustomDialog *dialog)
{
    this->dialog = dialog;
}

bool AbstractModelInterface::isUnderAutoControl(const PropertyInfo *info) const
{
    return info->hasAutoMode() && autoFunctions->currentText() == autoOn;
}

void AbstractModelInterface::askToTurnOffAutoFunctions()
{
    if (!dialog)
        return;
    connect(dialog, &CustomDialog::okButtonClicked, this,
        &AbstractModelInterface::turnAutoFunctionsOff, Qt::UniqueConnection);
    connect(dialog, &CustomDialog::cancelButtonClicked, this,
        &AbstractModelInterface::destroyConnectionsToAutoFunctionsDialog, Qt::UniqueConnection);
    dialog->showDialog(
        QStringLiteral("Do you want to turn off the auto functions?"), QStringLiteral("q"), 0);
}

void AbstractModelInterface::raiseBrightnessAbove(QWidget *overlay)
{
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
