#ifndef ALERTCONDITIONEVALUATOR_H
#define ALERTCONDITIONEVALUATOR_H

#include <QObject>
#include <QString>

// The base of the condition evaluators that drive an alert type by name. It
// registers itself in SignalExtender under "ConditionEvaluator" + the alert
// name (+ the process-wide evaluator counter when it connects itself) and,
// when asked to, files the requests that wire its signals to the alert type
// registered under the alert name; they take effect at the next
// makeConnections.
class AlertConditionEvaluator : public QObject
{
    Q_OBJECT

public:
    AlertConditionEvaluator(
        const QString &alertName, const QString &source, bool autoConnect, QObject *parent);

    // Emits setAlertText only when the text differs from the last one.
    void updateAlertText(const QString &text);

    bool getNormalState() const { return normalState; }
    void setNormalState(bool normal) { normalState = normal; }
    bool getSuppressClear() const { return suppressClear; }
    void setSuppressClear(bool suppress) { suppressClear = suppress; }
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

private:
    static int evaluatorCounter;
};

#endif // ALERTCONDITIONEVALUATOR_H
