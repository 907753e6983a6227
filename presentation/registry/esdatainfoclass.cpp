/*
 * Builds the echo sounder's registry once, in its constructor. createDataInfos makes four
 * parentless root nodes from the data hub's objects. Lookups pick a root: setup by kind, runtime
 * under the object names "ESRuntime" or "SeaTestRuntime", bottom bars only under their own object
 * name. nextRuntimePropertyInfo walks the runtime node's dynamic property names, so hidden runtime
 * values are never stepped to.
 */
#include "presentation/registry/esdatainfoclass.h"

#include "datamodel/esbottombars.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "presentation/propertyinfo/propertyinfo.h"
#include "presentation/registry/bottombarsdatainfo.h"
#include "presentation/registry/runtimedatainfo.h"
#include "presentation/registry/setupdatainfo.h"

// A registry whose building threw is not kept: the error reaches the caller
// (at start-up, the program entry).
ESDataInfoClass *ESDataInfoClass::instance()
{
    static ESDataInfoClass *const registry = new ESDataInfoClass;
    return registry;
}

ESDataInfoClass::ESDataInfoClass() : AbstractDataInfoClass(nullptr)
{
    createDataInfos();
}

void ESDataInfoClass::createDataInfos()
{
    ESDataClass *hub = ESDataClass::instance();
    // Both setup nodes must exist before the runtime and bottom-bar nodes, whose constructors
    // insert setup properties from them.
    setupDataInfo = new SetupDataInfo(hub->getSetup(), nullptr);
    localSetupDataInfo = new SetupDataInfo(hub->getLocalSetup(), nullptr);
    runtimeDataInfo
        = new RuntimeDataInfo(hub->getRuntime(), setupDataInfo, localSetupDataInfo, nullptr);
    bottomBarsDataInfo
        = new BottomBarsDataInfo(hub->getBottomBars(), setupDataInfo, localSetupDataInfo, nullptr);
}

SetupDataInfo *ESDataInfoClass::getSetupDataInfo() const
{
    return setupDataInfo;
}

SetupDataInfo *ESDataInfoClass::getLocalSetupDataInfo() const
{
    return localSetupDataInfo;
}

RuntimeDataInfo *ESDataInfoClass::getRuntimeDataInfo() const
{
    return runtimeDataInfo;
}

BottomBarsDataInfo *ESDataInfoClass::getBottomBarsDataInfo() const
{
    return bottomBarsDataInfo;
}

SetupPropertyInfo *ESDataInfoClass::getSetupPropertyInfo(
    const QString &kind, const QString &name, const QString &className) const
{
    const SetupDataInfo *root = kind == QLatin1String("ls") ? localSetupDataInfo : setupDataInfo;
    return root->getSetupPropertyInfo(name, className);
}

PropertyInfo *ESDataInfoClass::getRuntimePropertyInfo(const QString &name) const
{
    // Only the node whose object name is "ESRuntime" matches here; hidden values are found under
    // any name.
    return runtimeDataInfo->findPropertyInfo(name, QStringLiteral("ESRuntime"));
}

PropertyInfo *ESDataInfoClass::getSeaTestRuntimePropertyInfo(const QString &name) const
{
    return runtimeDataInfo->findPropertyInfo(name, QStringLiteral("SeaTestRuntime"));
}

PropertyInfo *ESDataInfoClass::nextRuntimePropertyInfo(const QString &name) const
{
    const QList<QByteArray> names = runtimeDataInfo->dynamicPropertyNames();
    if (names.isEmpty())
        return nullptr;
    // For example, with names a, b and c: "a" gives b, "c" wraps round to a, and an unknown "x"
    // also gives a.
    const int position = names.indexOf(name.toLatin1());
    const QByteArray &next
        = position < 0 || position + 1 == names.size() ? names.first() : names.at(position + 1);
    // The node pointer stored in the dynamic property is read back as a QObject and cast; the cast
    // yields null if it is not a PropertyInfo.
    return qobject_cast<PropertyInfo *>(
        runtimeDataInfo->property(next.constData()).value<QObject *>());
}

QStringList ESDataInfoClass::runtimePropertyNames() const
{
    QStringList names;
    const QList<QByteArray> stored = runtimeDataInfo->dynamicPropertyNames();
    for (const QByteArray &name : stored)
        names.append(QString::fromLatin1(name.constData()));
    return names;
}

PropertyInfo *ESDataInfoClass::getBottomBarsPropertyInfo(
    const QString &name, const QString &className) const
{
    // Any other class name returns null without searching.
    if (bottomBarsDataInfo->objectName() != className)
        return nullptr;
    return bottomBarsDataInfo->findPropertyInfo(name, className);
}
