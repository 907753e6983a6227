#include "datamodel/estestscreensetup.h"

ESTestScreenSetup::ESTestScreenSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{
    setNmea1MirrorToOutput(0);
    setNmea2MirrorToOutput(0);
    setNmea3MirrorToOutput(0);
}

// Whatever shows the pinging of the channels depends on the mute as well, so
// every write of the mute announces both pinging states again.
void ESTestScreenSetup::setSensorMute(const int &value)
{
    m_SensorMute = value;
    emit SensorMuteChanged(m_SensorMute);
    emit Ch1PingingOnChanged(m_Ch1PingingOn);
    emit Ch2PingingOnChanged(m_Ch2PingingOn);
}
