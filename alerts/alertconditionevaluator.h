#ifndef ALERTCONDITIONEVALUATOR_H
#define ALERTCONDITIONEVALUATOR_H

#include <QObject>
#include <QString>

// Stand-in: the base of the alert condition evaluators with only what the
// supply voltage monitor uses (the state, the source, the alert text and the
// signals). Registering in the alert connection registry and the connection
// requests to the alert come with the alert engine.
class AlertConditionEvaluator : public QObject
{
    Q_OBJECT

public:
    AlertConditionEvaluator(
        const QString &alertName, const QString &source, bool autoConnect, QObject *parent);

    // Emits setAlertText only when the text differs from the last one.
    void updateAlertText(const QString &text);

    bool getNormalState() const { return normalState; }
    QString getAlertName() const { return alertName; }
    QString getSource() const { return source; }

signals:
    void raiseAlert(QString source);
    void clearAlert(QString source);
    void reportState(bool new_state);
    void setAlertDeactivated(bool alertDeactivated);
    void setAlertText(QString text);

protected:
    const QString alertName;
    const QString source;
    bool normalState = true;
    const bool autoConnect;
    bool suppressClear = false;
    QString alertText;
};

#endif // ALERTCONDITIONEVALUATOR_H
