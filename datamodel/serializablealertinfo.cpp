#include "datamodel/serializablealertinfo.h"

SerializableAlertInfo::SerializableAlertInfo(QObject *parent, const QString &name)
    : RuntimeSerializableClass(parent, name)
{
    setRecordType(QStringLiteral("Type_Alert"));
    setObjectNumber(objectNumber() + 4000);
    // The metadata defaults are not applied to alert records: an alert is
    // Normal until the junction box says otherwise.
    setAlertState(StateNormal);
    setAlertInstanceNumber(0);
    setEscalationCounter(0);
    setRevisionCounter(0);
    setActionSource(QString());
    setAlertText(QString());
    setAlertCategory(0);
    setAlertPriority(0);
}
