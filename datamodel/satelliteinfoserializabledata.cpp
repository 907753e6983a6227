/*
 * Forwards parent and name to the setup base without further steps.
 */
#include "datamodel/satelliteinfoserializabledata.h"

SatelliteInfoSerializableData::SatelliteInfoSerializableData(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
