/*
 * Builds the alert settings object under the given parent and name.
 */
#include "datamodel/esalertsetup.h"

ESAlertSetup::ESAlertSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
