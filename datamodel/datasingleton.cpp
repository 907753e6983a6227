/*
 * Lazily creates one DataSingleton. Its data pointer starts at ESDataClass's instance and can only
 * ever be switched back to it.
 */
#include "datamodel/datasingleton.h"

#include "datamodel/esdataclass.h"

DataSingleton *DataSingleton::instance()
{
    static DataSingleton *const holder = new DataSingleton;
    return holder;
}

DataSingleton::DataSingleton() : data(ESDataClass::instance()) { }

ESDataClass *DataSingleton::getData() const
{
    return data;
}

void DataSingleton::changeCurrentSystem(const QString &system)
{
    // A case-insensitive substring test; any other name leaves data unchanged.
    if (system.contains(QLatin1String("es"), Qt::CaseInsensitive))
        data = ESDataClass::instance();
}
