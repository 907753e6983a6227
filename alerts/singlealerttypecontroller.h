#ifndef SINGLEALERTTYPECONTROLLER_H
#define SINGLEALERTTYPECONTROLLER_H

#include <QObject>
#include <QString>
#include <QStringList>

class BasicAlert;

// One alert type of the alert engine: builds and owns its alert from one
// definition line, publishes both under names in SignalExtender (the type
// under its name, the alert under the name + "_basic_alert") so evaluators
// and the sentence controllers can be wired to them, and turns the engine's
// commands, each with the source that issued it, into the alert's commands.
class SingleAlertTypeController : public QObject
{
    Q_OBJECT

public:
    // The fields of one definition line: name, text, identifier, priority,
    // category, escalation, (unused), rectified needs acknowledgement,
    // escalation seconds. A missing field takes its default.
    SingleAlertTypeController(const QStringList &fields, QObject *parent);
    SingleAlertTypeController(const QString &name, QObject *parent, int identifier, int priority,
        int category, int escalation, bool rectifiedNeedsAck, int escalationSeconds);

    BasicAlert *getAlert() const { return alert; }
    QString getAlertName() const { return alertName; }
    void setAlertName(const QString &name) { alertName = name; }
    QString getAlertText() const { return alertText; }
    QString getManufacturerMnemonicCode() const { return manufacturerMnemonicCode; }
    void setManufacturerMnemonicCode(const QString &code) { manufacturerMnemonicCode = code; }
    QString getLastSource() const { return lastSource; }
    void setLastSource(const QString &source) { lastSource = source; }

signals:
    // Emitted on this controller by the ACN handling when another unit takes
    // over the responsibility for the alert.
    void addMonitor(QString alert_name, QString source_talker, QString source_sfi = QString());
    void removeMonitor(QString alert_name);

public slots:
    void raiseAlert(QString source);
    void clearAlert(QString source);
    void acknowledgeAlert(QString source);
    void silenceAlert(QString source);
    void transferResponsibility(QString source);
    void setAlertDeactivated(bool alertDeactivated);
    void testAlert(QString source);
    // false: the condition is not normal.
    void setAlertState(bool state);
    void setAlertText(QString alertText);
    void stopTestAlert(QString source);

private:
    void publish();

    QString alertName;
    QString lastSource;
    BasicAlert *alert = nullptr; // a child: deleted with the controller
    QString alertText;
    QString manufacturerMnemonicCode;
};

#endif // SINGLEALERTTYPECONTROLLER_H
