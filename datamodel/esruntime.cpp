/*
 * Constructs the runtime model and sets its validity flags in its own constructor.
 */
#include "datamodel/esruntime.h"

ESRuntime::ESRuntime(QObject *parent, const QString &name)
    : RuntimeSerializableClass(parent, name, true)
{
    initValidity(false);
    setAllValidityChecked(true);
}
