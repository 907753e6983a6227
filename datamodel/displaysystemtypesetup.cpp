/*
 * Sends this setup's file reads and writes to settingsDirectory(), whatever directory the caller
 * passes.
 */
#include "datamodel/displaysystemtypesetup.h"

DisplaySystemTypeSetup::DisplaySystemTypeSetup(QObject *parent, const QString &name)
    : LocalSerializableClass(parent, name)
{ }

void DisplaySystemTypeSetup::writeToFile(const QString &directory) const
{
    // The caller's directory is dropped on purpose.
    Q_UNUSED(directory)
    LocalSerializableClass::writeToFile(settingsDirectory());
}

void DisplaySystemTypeSetup::readFromFile(const QString &directory, const QStringList &excluded)
{
    // The excluded list still passes through to the base read.
    Q_UNUSED(directory)
    LocalSerializableClass::readFromFile(settingsDirectory(), excluded);
}
