/*
 * Declares two outgoing command properties and eleven alert children. The AlertsDescriptor class
 * info has one comma-separated line per child name, and the constructor lists the children in
 * alertList in this same order.
 */
#ifndef ES_ALERTS_H
#define ES_ALERTS_H

#include "datamodel/dataproperties.h"
#include "datamodel/runtimeserializableclass.h"
#include "datamodel/serializablealertinfo.h"

#include <QList>
#include <QString>

// The display's copy of the junction box's alerts, kept up to date by its
// "Type_Alert" records, and the operator's acknowledge and silence commands
// going back. The alert list panel reads the alerts in priority order.
class ES_Alerts : public RuntimeSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(QString, AckFromDisplay)
    DATA_PROPERTY(bool, SilenceAllFromDisplay)
    DATA_CHILD(SerializableAlertInfo, AlarmShallow)
    DATA_CHILD(SerializableAlertInfo, AlertDeep)
    DATA_CHILD(SerializableAlertInfo, AlertBottomLost)
    DATA_CHILD(SerializableAlertInfo, AlertSystemFailure)
    DATA_CHILD(SerializableAlertInfo, AlertSystemInternalFailure)
    DATA_CHILD(SerializableAlertInfo, AlertPowerFailure)
    DATA_CHILD(SerializableAlertInfo, AlertPowerReduction)
    DATA_CHILD(SerializableAlertInfo, AlertPowerFailureAC)
    DATA_CHILD(SerializableAlertInfo, AlertPowerReductionAC)
    DATA_CHILD(SerializableAlertInfo, AlertUnsynchronizedClock)
    DATA_CHILD(SerializableAlertInfo, AlertDisplayError)
    Q_CLASSINFO("AlertsDescriptor",
        "AlarmShallow,Shallow Water-Depth Below Keel <,230,Alarm,CatA,None\n"
        "AlertDeep,Deep Water-Depth Below Keel >,3033,Warning,CatB,WarningToWarning\n"
        "AlertBottomLost,Lost Bottom-No Depth Detected,32345,Warning,CatB,WarningToWarning\n"
        "AlertSystemFailure,System Error-Sensor Communications,3015,Warning,CatB,WarningToAlarm\n"
        "AlertSystemInternalFailure,Internal Error-Setting Disrupting System,3062,Warning,CatB,"
        "WarningToWarning\n"
        "AlertPowerFailure,Power Fail DC-Voltage Too Low < 12V,3022,Warning,CatB,"
        "WarningToWarning\n"
        "AlertPowerReduction,Power Reduction 24V,3022,Warning,CatB,WarningToWarning\n"
        "AlertPowerFailureAC,Power Fail AC-AC Missing,3022,Warning,CatB,WarningToWarning\n"
        "AlertPowerReductionAC,Power Reduction AC-AC Too Low Voltage,3022,Warning,CatB,"
        "WarningToWarning\n"
        "AlertUnsynchronizedClock,Unsync Clock-No External Clock Input,3119,Caution,CatB,None\n"
        "AlertDisplayError,CX40 Comms Fail,10459,Warning,CatB,WarningToAlarm")

public:
    // The object name defaults to ESAlerts.
    explicit ES_Alerts(QObject *parent = nullptr, const QString &name = QStringLiteral("ESAlerts"));

    // Emits dataReceivedFromCommunication after the base parse.
    bool deserialize(const QString &record) override;

    // Gives nullptr for any position outside the list.
    SerializableAlertInfo *alertAt(int position) const;
    // Not const, because it sorts alertList first.
    int alertCount();
    void acknowledgeDisplayErrorAlert();
    void rectifyDisplayErrorAlert();
    void raiseDisplayErrorAlert();
    void setAllAlertsNormal();

public slots:
    // A slot, so it can be connected to run after updates; alertCount also calls it.
    void sortAlertListByPriority();

signals:
    // Emitted after each record and after each local change to the display error alert.
    void dataReceivedFromCommunication();

private:
    // Static; it compares only the two alerts' state, priority and time.
    static bool mustGoBehind(const SerializableAlertInfo *a, const SerializableAlertInfo *b);

    // Does not own its entries: this object owns the children as their QObject parent.
    QList<SerializableAlertInfo *> alertList;
};

#endif // ES_ALERTS_H
