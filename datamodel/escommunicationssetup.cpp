#include "datamodel/escommunicationssetup.h"

ESCommunicationsSetup::ESCommunicationsSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }

void ESCommunicationsSetup::onDefaultValuesSet() { }
