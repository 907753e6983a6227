#ifndef SERIALIZABLEALERTINFO_H
#define SERIALIZABLEALERTINFO_H

#include "datamodel/dataproperties.h"
#include "datamodel/runtimeserializableclass.h"

#include <QDateTime>
#include <QString>

// The display's copy of one alert of the junction box: its state, priority
// and category by their alert-word numbers, and when it became active.
class SerializableAlertInfo : public RuntimeSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, AlertState)
    DATA_PROPERTY(int, AlertCategory)
    DATA_PROPERTY(int, AlertPriority)
    DATA_PROPERTY(int, AlertInstanceNumber)
    DATA_PROPERTY(int, EscalationCounter)
    DATA_PROPERTY(int, RevisionCounter)
    DATA_PROPERTY(QString, ActionSource)
    DATA_PROPERTY(QString, AlertText)
    DATA_PROPERTY(QDateTime, TimeOfActiveUnack)
    DATA_PROPERTY(int, AlertPreviousState)
    Q_CLASSINFO("AlertState", "type=runtime name=AlertState defaultValue=0")
    Q_CLASSINFO("AlertCategory", "type=runtime name=AlertCategory defaultValue=0")
    Q_CLASSINFO("AlertPriority", "type=runtime name=AlertPriority defaultValue=0")
    Q_CLASSINFO("AlertInstanceNumber", "type=runtime name=AlertInstanceNumber defaultValue=1")
    Q_CLASSINFO("EscalationCounter", "type=runtime name=EscalationCounter defaultValue=0")
    Q_CLASSINFO("RevisionCounter", "type=runtime name=RevisionCounter defaultValue=0")
    Q_CLASSINFO("ActionSource", "type=runtime name=ActionSource defaultValue=")
    Q_CLASSINFO("AlertText", "type=runtime name=AlertText defaultValue=")
    Q_CLASSINFO("TimeOfActiveUnack", "type=runtime name=TimeOfActiveUnack defaultValue=0")
    Q_CLASSINFO("AlertPreviousState", "type=runtime name=AlertPreviousState defaultValue=0")

public:
    enum { StateNormal = 5 };

    SerializableAlertInfo(QObject *parent, const QString &name);

    // The counters as the buzzer's alert scan saw them last, so that each
    // revision and escalation of a warning sounds once; not sent or saved.
    int lastSeenEscalationCounter = 0;
    int lastSeenRevisionCounter = 0;
};

#endif // SERIALIZABLEALERTINFO_H
