/*
 * Builds the registry nodes of settings objects: each constructor builds its node's property
 * informations, recursing into child settings objects through new nodes, and then ties each
 * value-from-enumeration information to the enumeration it follows in the same node. The getters
 * are the base lookup narrowed by qobject_cast, so a missing name and a wrong kind both give null.
 */
#include "presentation/registry/setupdatainfo.h"

#include "datamodel/serializableclass.h"
#include "presentation/propertyinfo/enumwithdifferentunitspropertyinfo.h"
#include "presentation/propertyinfo/runtimeenumpropertyinfo.h"
#include "presentation/propertyinfo/valuefromenumpropertyinfo.h"

SetupDataInfo::SetupDataInfo(SerializableClass *source, QObject *parent)
    : SerializableClassInfo(source, parent)
{
    // The pairing must follow the build, since it looks up both partners among the finished
    // dynamic properties.
    createPropertyInfos();
    connectAppropriateEnumAndValuePropertyInfos();
}

SetupPropertyInfo *SetupDataInfo::getSetupPropertyInfo(
    const QString &name, const QString &className) const
{
    return qobject_cast<SetupPropertyInfo *>(findPropertyInfo(name, className));
}

EnumPropertyInfo *SetupDataInfo::getEnumPropertyInfo(
    const QString &name, const QString &className) const
{
    return qobject_cast<EnumPropertyInfo *>(findPropertyInfo(name, className));
}

ValuePropertyInfo *SetupDataInfo::getValuePropertyInfo(
    const QString &name, const QString &className) const
{
    return qobject_cast<ValuePropertyInfo *>(findPropertyInfo(name, className));
}

PropertyInfo *SetupDataInfo::getPropertyInfo(const QString &name, const QString &className) const
{
    return findPropertyInfo(name, className);
}

void SetupDataInfo::createChildProperty(const QVariant &value, const char *name)
{
    // The child's constructor builds its whole subtree before this returns, and the parent link
    // puts it in this node's children list.
    auto *child
        = new SetupDataInfo(qobject_cast<SerializableClass *>(value.value<QObject *>()), this);
    setProperty(name, QVariant::fromValue(child));
}

// The kinds are told apart by containment, so the longer names that contain
// "value" or "enum" are tested first.
void SetupDataInfo::createSimpleProperty(const char *name)
{
    const QString metadata = metadataOf(name);
    // propertyInfoType throws when there is no type= token; the information gets the metadata with
    // that token removed, e.g. "type=enumWithDifferentUnits unit=m" builds an
    // EnumWithDifferentUnitsPropertyInfo from "unit=m".
    const QString type = propertyInfoType(metadata);
    const QString reduced = metadataWithoutType(metadata);
    PropertyInfo *info = nullptr;
    if (type.contains(QLatin1String("valueFromEnum"), Qt::CaseInsensitive))
        info = new ValueFromEnumPropertyInfo(reduced, source());
    else if (type.contains(QLatin1String("enumWithDifferentUnits"), Qt::CaseInsensitive))
        info = new EnumWithDifferentUnitsPropertyInfo(reduced, source());
    else if (type.contains(QLatin1String("runtimeSetupInfoEnum"), Qt::CaseInsensitive))
        info = new RuntimeEnumPropertyInfo(reduced, source());
    else if (type.contains(QLatin1String("value"), Qt::CaseInsensitive))
        info = new ValuePropertyInfo(reduced, source());
    else if (type.contains(QLatin1String("enum"), Qt::CaseInsensitive))
        info = new EnumPropertyInfo(reduced, source());
    else
        fail(type, "wrong type of property info SetupDataInfo::createSimpleProperty");
    // The node owns the presentation objects of its properties.
    if (info)
        info->setParent(this);
    setProperty(name, QVariant::fromValue(info));
}

// A value chosen from an enumeration is named like the enumeration with
// "Value" added, and both live in the same object.
void SetupDataInfo::connectAppropriateEnumAndValuePropertyInfos()
{
    const QList<QByteArray> names = dynamicPropertyNames();
    for (const QByteArray &name : names) {
        // Child nodes and informations of other kinds fail the cast and are passed over.
        auto *value = qobject_cast<ValueFromEnumPropertyInfo *>(
            findPropertyInfo(QString::fromLatin1(name), objectName()));
        if (!value)
            continue;
        // QString::remove drops every case-sensitive "Value", so "DepthValue" pairs with "Depth"
        // and "ValueOffsetValue" with "Offset".
        const QString enumName = QString::fromLatin1(name).remove(QLatin1String("Value"));
        // The partner may be any kind that casts to EnumPropertyInfo; a missing or different
        // partner throws, with the same text printed and thrown.
        auto *partner = qobject_cast<EnumPropertyInfo *>(findPropertyInfo(enumName, objectName()));
        if (!partner)
            fail(QStringLiteral("wrong ValueFromEnum and Enum pair in "
                                "SetupDataInfo::connectAppropriateEnumAndValuePropertyInfos()"),
                "wrong ValueFromEnum and Enum pair in "
                "SetupDataInfo::connectAppropriateEnumAndValuePropertyInfos()");
        value->setEnumPartner(partner);
    }
}
