#include "presentation/registry/esdatainfoclass.h"

ESDataInfoClass *ESDataInfoClass::instance()
{
    static ESDataInfoClass *const registry = new ESDataInfoClass;
    return registry;
}

SetupPropertyInfo *ESDataInfoClass::getSetupPropertyInfo(
    const QString &kind, const QString &name, const QString &className) const
{
    Q_UNUSED(kind)
    Q_UNUSED(name)
    Q_UNUSED(className)
    return nullptr;
}
