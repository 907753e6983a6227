/*
 * The base constructor registers the node and property-information pointer types, each under a
 * spelled name. It runs once for every registry built on this base, and repeated registration does
 * no harm.
 */
#include "presentation/registry/abstractdatainfoclass.h"

#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/runtimeenumpropertyinfo.h"
#include "presentation/propertyinfo/runtimepropertyinfo.h"
#include "presentation/propertyinfo/runtimepropertywithangleinfo.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/propertyinfo/valuefromenumpropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "presentation/registry/bottombarsdatainfo.h"
#include "presentation/registry/runtimedatainfo.h"
#include "presentation/registry/serializableclassinfo.h"
#include "presentation/registry/setupdatainfo.h"

#include <QMetaType>

AbstractDataInfoClass::AbstractDataInfoClass(QObject *parent) : QObject(parent)
{
    // Registering again returns the type already known, so every registry
    // may do it.
    qRegisterMetaType<SerializableClassInfo *>("SerializableClassInfo*");
    // Each string is the name the type is registered under, so a lookup by name must use it
    // exactly as written, spacing included.
    qRegisterMetaType<SetupDataInfo *>("SetupDataInfo *");
    qRegisterMetaType<RuntimeDataInfo *>("RuntimeDataInfo *");
    qRegisterMetaType<BottomBarsDataInfo *>("BottomBarsDataInfo *");
    qRegisterMetaType<PropertyInfo *>("PropertyInfo *");
    qRegisterMetaType<SetupPropertyInfo *>("SetupPropertyInfo *");
    qRegisterMetaType<EnumPropertyInfo *>("EnumPropertyInfo *");
    qRegisterMetaType<ValuePropertyInfo *>("ValuePropertyInfo *");
    qRegisterMetaType<ValueFromEnumPropertyInfo *>("ValueFromEnumPropertyInfo *");
    qRegisterMetaType<RuntimePropertyInfo *>("RuntimePropertyInfo *");
    qRegisterMetaType<RuntimeEnumPropertyInfo *>("RuntimeEnumPropertyInfo*");
    qRegisterMetaType<RuntimePropertyWithAngleInfo *>("RuntimePropertyWithAngleInfo *");
}
