/*
 * Both file operations of the system type always go to the unit's settings directory, whatever
 * directory the caller passes in, so every setup shares one stored value.
 */
#include "datamodel/systemtypesetup.h"

SystemTypeSetup::SystemTypeSetup(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }

void SystemTypeSetup::writeToFile(const QString &directory) const
{
    Q_UNUSED(directory)
    SetupSerializableClass::writeToFile(settingsDirectory());
}

void SystemTypeSetup::readFromFile(const QString &directory, const QStringList &excluded)
{
    Q_UNUSED(directory)
    SetupSerializableClass::readFromFile(settingsDirectory(), excluded);
}
