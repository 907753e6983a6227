/*
 * instance creates the selector on its first call and never deletes it. The selector starts with
 * the echo sounder's registry, and setSystemType can only assign that same registry again.
 */
#include "presentation/registry/datainfosingleton.h"

#include "presentation/registry/esdatainfoclass.h"

DataInfoSingleton *DataInfoSingleton::instance()
{
    static DataInfoSingleton *const selector = new DataInfoSingleton;
    return selector;
}

DataInfoSingleton::DataInfoSingleton() : registry(ESDataInfoClass::instance()) { }

ESDataInfoClass *DataInfoSingleton::dataInfoClass() const
{
    return registry;
}

void DataInfoSingleton::setSystemType(const QString &system)
{
    if (system.contains(QLatin1String("es"), Qt::CaseInsensitive))
        registry = ESDataInfoClass::instance();
}
