#include "screens/setup/autotvgdialoghandler.h"

#include "datamodel/esoptionssetup.h"
#include "datamodel/esothersettings.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/serializationcontroller.h"
#include "widgets/dialogs/customdialog.h"

#include <QDebug>

namespace {

constexpr int autoFunctionsOn = 0;
constexpr int questionClosed = 0;
constexpr int questionOpened = 1;

const QString autoTvgDialogName = QStringLiteral("AutoTvgDialog");
const QString tvgName = QStringLiteral("TvgPercentage");

} // namespace

AutoTvgDialogHandler::AutoTvgDialogHandler(QObject *parent) : QObject(parent)
{
    // A new connection to the junction box ends with a complete setup; the
    // changes that setup made were not asked about while connecting.
    connect(SerializationController::instance(),
        &SerializationController::finishedDeserializingCompleteSetup, this,
        [this](bool newConnection) {
            if (newConnection && setup
                && setup->SetupSetup()->OptionsSetup()->AutoFunctions() == autoFunctionsOn)
                openDialog();
        });
}

void AutoTvgDialogHandler::setCustomDialog(CustomDialog *dialog)
{
    this->dialog = dialog;
}

void AutoTvgDialogHandler::setSetup(ESSetup *setup)
{
    this->setup = setup;
    connect(setup->SetupSetup()->OptionsSetup(), &ESOptionsSetup::AutoFunctionsChanged, this,
        &AutoTvgDialogHandler::autoFunctionsChanged);
    connect(setup->OtherSettings(), &ESOtherSettings::AutoTvgDialogChanged, this,
        &AutoTvgDialogHandler::autoTvgDialogChanged);
}

void AutoTvgDialogHandler::setRecommendedTvg(int value)
{
    recommendedTvg = value;
}

void AutoTvgDialogHandler::autoFunctionsChanged(int value)
{
    if (value == autoFunctionsOn && !SerializationController::instance()->isConnectingToJb())
        openDialog();
}

// Any value but "Opened" closes the question. The shared dialog is hidden
// only while it asks this question: the junction box's complete setups
// carry the setting every time, and hiding another screen's question would
// leave its Yes and No connected to the next question asked.
void AutoTvgDialogHandler::autoTvgDialogChanged(int value)
{
    if (value == questionOpened) {
        showAutoTvgDialog();
        return;
    }
    if (questionOpen && dialog)
        dialog->hide();
    destroyConnectionsToAutoFunctionsDialog();
}

EsTransducerSetup *AutoTvgDialogHandler::transducer(int channel) const
{
    ESTransducerSelectSetup *transducers = setup->SetupSetup()->TransducerSelectSetup();
    return channel == 1 ? transducers->TransducerSetup1() : transducers->TransducerSetup2();
}

void AutoTvgDialogHandler::openDialog()
{
    if (!setup)
        return;
    ESOtherSettings *other = setup->OtherSettings();
    // The opening goes out before it is applied: applying may close the
    // question at once, and the junction box must hear the close last.
    other->serializeSingleProperty(autoTvgDialogName, questionOpened);
    other->setAutoTvgDialog(questionOpened);
}

void AutoTvgDialogHandler::showAutoTvgDialog()
{
    if (!setup)
        return;
    if (transducer(1)->TvgPercentage() == recommendedTvg
        && transducer(2)->TvgPercentage() == recommendedTvg) {
        setDialogClosed();
        return;
    }
    if (!dialog) {
        qDebug() << "AutoTvgDialogHandler: no dialog to ask the recommended TVG question";
        return;
    }
    connect(dialog, &CustomDialog::okButtonClicked, this,
        &AutoTvgDialogHandler::changeTvgToAutoValue, Qt::UniqueConnection);
    connect(dialog, &CustomDialog::cancelButtonClicked, this,
        &AutoTvgDialogHandler::setDialogClosed, Qt::UniqueConnection);
    questionOpen = true;
    // The text names 65% whatever the recommended value is.
    dialog->showDialog(QStringLiteral("Recommended TVG value for Auto mode is 65%. Do you want to "
                                      "change TVG to 65%?"),
        QStringLiteral("q"), 0);
}

// Each channel emits and sends its TVG even when unchanged; only a changed
// value is announced as a mark (the transducer setting does that).
void AutoTvgDialogHandler::changeTvgToAutoValue()
{
    for (int channel = 1; channel <= 2; ++channel) {
        EsTransducerSetup *settings = transducer(channel);
        settings->setTvgPercentage(recommendedTvg);
        settings->serializeCurrentValue(tvgName);
    }
    destroyConnectionsToAutoFunctionsDialog();
    setDialogClosed();
}

void AutoTvgDialogHandler::destroyConnectionsToAutoFunctionsDialog()
{
    questionOpen = false;
    if (!dialog)
        return;
    disconnect(
        dialog, &CustomDialog::okButtonClicked, this, &AutoTvgDialogHandler::changeTvgToAutoValue);
    disconnect(
        dialog, &CustomDialog::cancelButtonClicked, this, &AutoTvgDialogHandler::setDialogClosed);
}

void AutoTvgDialogHandler::setDialogClosed()
{
    if (!setup)
        return;
    ESOtherSettings *other = setup->OtherSettings();
    other->setAutoTvgDialog(questionClosed);
    other->serializeCurrentValue(autoTvgDialogName);
}
