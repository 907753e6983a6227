#include "alerts/systemalerts.h"

#include "alerts/alertscontroller.h"
#include "alerts/alfcontroller.h"
#include "alerts/alrcontroller.h"

SystemAlerts::SystemAlerts(const QStringList &definitions, QObject *parent)
    : QObject(parent)
    , alertsController(new AlertsController(definitions, this))
    , alfController(new AlfController(alertsController, this))
    , alrController(new AlrController(alertsController, this))
{ }

SystemAlerts::~SystemAlerts()
{
    // The alert types go first: nothing of theirs may reach a sentence
    // controller that is already gone.
    delete alertsController;
    delete alfController;
    delete alrController;
}

void SystemAlerts::setUseAlf(bool useAlf)
{
    this->useAlf = useAlf;
    alfController->setEnabled(useAlf);
    alrController->setEnabled(!useAlf);
}
