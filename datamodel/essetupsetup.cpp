/*
 * Builds the options-and-transducers group through the base constructor only.
 */
#include "datamodel/essetupsetup.h"

ESSetupSetup::ESSetupSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
