/*
 * Options node whose constructor wires the auto-sensor request to reset itself.
 */
#include "datamodel/esoptionssetup.h"

ESOptionsSetup::ESOptionsSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{
    connect(this, &ESOptionsSetup::RequestDefaultAutoSensorSettingsChanged, this,
        &ESOptionsSetup::resetDefaultAutoSensorRequest, Qt::QueuedConnection);
}

void ESOptionsSetup::resetDefaultAutoSensorRequest(int value)
{
    // The reset's own emit of 0 arrives here queued and stops.
    if (value != 1)
        return;
    m_RequestDefaultAutoSensorSettings = 0;
    emit RequestDefaultAutoSensorSettingsChanged(m_RequestDefaultAutoSensorSettings);
}
