#include "screens/diagnostics/oneshotcommand.h"

#include "datamodel/setupserializableclass.h"

namespace {
constexpr int execute = 1;
}

// Reading the property back for the record would give 0 (a command property
// always reads 0), so the record is built from the value itself.
QString OneShotCommand::send(SetupSerializableClass *settings, const QString &name)
{
    return settings->serializeSingleProperty(name, execute);
}
