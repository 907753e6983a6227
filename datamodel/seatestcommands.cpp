/*
 * Passes parent and name on to the setup base unchanged.
 */
#include "datamodel/seatestcommands.h"

SeaTestCommands::SeaTestCommands(QObject *parent, const QString &name)
    : SetupSerializableClass(parent, name)
{ }
