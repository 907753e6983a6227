#ifndef SYSTEMALERTS_H
#define SYSTEMALERTS_H

#include <QObject>
#include <QStringList>

class AlertsController;
class AlfController;
class AlrController;

// The root of the alert engine: builds the alerts controller with one alert
// type per definition line and the two sentence controllers, owns the three
// and chooses the sentence family the engine speaks. It connects nothing: the
// alert types reach the sentence controllers at the next makeConnections of
// SignalExtender, and the sentence layer is hooked to the controllers'
// signals and slots by whoever builds the root. Main thread only.
class SystemAlerts : public QObject
{
    Q_OBJECT

public:
    SystemAlerts(const QStringList &definitions, QObject *parent);
    ~SystemAlerts() override;

    // false (and both sentence controllers disabled) until setUseAlf.
    bool getUseAlf() const { return useAlf; }
    // true: ALF, ALC, ARC and ACN; false: ALR and ACK.
    void setUseAlf(bool useAlf);
    AlertsController *getAlertsController() const { return alertsController; }
    AlfController *getAlfController() const { return alfController; }
    AlrController *getAlrController() const { return alrController; }

private:
    bool useAlf = false;
    AlertsController *alertsController = nullptr;
    AlfController *alfController = nullptr;
    AlrController *alrController = nullptr;
};

#endif // SYSTEMALERTS_H
