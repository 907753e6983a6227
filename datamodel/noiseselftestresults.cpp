/*
 * Only forwards parent and name to the setup base class.
 */
#include "datamodel/noiseselftestresults.h"

NoiseSelfTestResults::NoiseSelfTestResults(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
