/*
 * Helpers for alert tests. One reads the alert definitions from the AlertsDescriptor class-info
 * text of ES_Alerts. The other turns a signal spy's recorded emissions into a list of their first
 * arguments.
 */
#include "alertengine.h"

#include "datamodel/es_alerts.h"

#include <QSignalSpy>

namespace vgrtest {

QStringList systemAlertDefinitions()
{
    const QMetaObject &meta = ES_Alerts::staticMetaObject;
    // Splitting on the newline keeps empty parts, so a trailing newline gives an empty last entry.
    return QString::fromLatin1(meta.classInfo(meta.indexOfClassInfo("AlertsDescriptor")).value())
        .split(QLatin1Char('\n'));
}

QStringList firstArguments(const QSignalSpy &spy)
{
    QStringList result;
    for (const QList<QVariant> &arguments : spy)
        result << arguments.at(0).toString();
    return result;
}

} // namespace vgrtest
