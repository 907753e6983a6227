/*
 * Builds the diagnostics settings node by handing parent and name to the base.
 */
#include "datamodel/esdiagnosticssetup.h"

ESDiagnosticsSetup::ESDiagnosticsSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
