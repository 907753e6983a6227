/*
 * Builds the bottom-bar node. It creates the property infos and inserts the setup properties,
 * passing true where the runtime node passes false. Both creation hooks report through fail, so
 * any child or simple property in the source is reported as an error.
 */
#include "presentation/registry/bottombarsdatainfo.h"

BottomBarsDataInfo::BottomBarsDataInfo(SerializableClass *source, SetupDataInfo *setupDataInfo,
    SetupDataInfo *localSetupDataInfo, QObject *parent)
    : SerializableClassInfo(source, parent)
    , setupDataInfo(setupDataInfo)
    , localSetupDataInfo(localSetupDataInfo)
{
    createPropertyInfos();
    insertSetupProperties(setupDataInfo, localSetupDataInfo, true,
        "No such property in setup_info_source_class. "
        "(BottomBarsDataInfo::insertSetupProperties())");
}

void BottomBarsDataInfo::createChildProperty(const QVariant &, const char *)
{
    fail(QStringLiteral("BottomBarsDataInfo::createChildProperty not implemented"),
        "BottomBarsDataInfo::createChildProperty not implemented");
}

void BottomBarsDataInfo::createSimpleProperty(const char *)
{
    fail(QStringLiteral("BottomBarsDataInfo::createSimpleProperty not implemented"),
        "BottomBarsDataInfo::createSimpleProperty not implemented");
}
