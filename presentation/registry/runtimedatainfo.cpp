/*
 * The runtime node of the presentation tree. createChildProperty makes a nested runtime node that
 * shares the two setup nodes. createSimpleProperty makes a runtime property information, either
 * exposed as a dynamic property or kept in a hidden map when it is not shown on the side info. The
 * constructor then links each angle information to its partner and inserts the setup properties.
 * findPropertyInfo looks in the tree first and falls back to the hidden map.
 */
#include "presentation/registry/runtimedatainfo.h"

#include "datamodel/serializableclass.h"
#include "presentation/propertyinfo/runtimepropertywithangleinfo.h"

RuntimeDataInfo::RuntimeDataInfo(SerializableClass *source, SetupDataInfo *setupDataInfo,
    SetupDataInfo *localSetupDataInfo, QObject *parent)
    : SerializableClassInfo(source, parent)
    , setupDataInfo(setupDataInfo)
    , localSetupDataInfo(localSetupDataInfo)
{
    createPropertyInfos();
    // This must run after createPropertyInfos, so that every information, hidden ones included,
    // exists before partners are looked up.
    connectAnglePropertyInfos();
    insertSetupProperties(setupDataInfo, localSetupDataInfo, false,
        "No such property in setup_info_source_class. (RuntimeDataInfo::insertSetupProperties())");
}

RuntimePropertyInfo *RuntimeDataInfo::getRuntimePropertyInfo(const QString &name) const
{
    return qobject_cast<RuntimePropertyInfo *>(findPropertyInfo(name, objectName()));
}

PropertyInfo *RuntimeDataInfo::findPropertyInfo(const QString &name, const QString &className) const
{
    if (PropertyInfo *info = SerializableClassInfo::findPropertyInfo(name, className))
        return info;
    // Returns null when neither the tree nor the hidden map has the name.
    return hiddenPropertyInfos.value(name);
}

void RuntimeDataInfo::createChildProperty(const QVariant &value, const char *name)
{
    // The child owns nothing of the setup nodes; it only receives the same two pointers and is
    // parented to this node.
    auto *child = new RuntimeDataInfo(qobject_cast<SerializableClass *>(value.value<QObject *>()),
        setupDataInfo, localSetupDataInfo, this);
    setProperty(name, QVariant::fromValue(child));
}

void RuntimeDataInfo::createSimpleProperty(const char *name)
{
    const QString metadata = metadataOf(name);
    const QString type = propertyInfoType(metadata);
    // The type is matched by containment, ignoring case, so any type naming "runtime" passes.
    if (!type.contains(QLatin1String("runtime"), Qt::CaseInsensitive))
        fail(QStringLiteral("wrong type of property info RuntimeDataInfo::createSimpleProperty()"),
            "wrong type of property info RuntimeDataInfo::createSimpleProperty()");
    const QString reduced = metadataWithoutType(metadata);
    RuntimePropertyInfo *info = nullptr;
    if (reduced.contains(QLatin1String("angleProperty=")))
        info = new RuntimePropertyWithAngleInfo(reduced, source());
    else
        info = new RuntimePropertyInfo(reduced, source());
    // The node owns the presentation objects of its properties.
    info->setParent(this);
    // Hidden infos are kept out of the dynamic properties, so they are missing from the shown
    // names and from stepping, yet they are still found by name. They are keyed by the info's own
    // name.
    if (reduced.contains(QLatin1String("shownOnSideInfo=false")))
        hiddenPropertyInfos.insert(info->name(), info);
    else
        setProperty(name, QVariant::fromValue(info));
}

void RuntimeDataInfo::connectAnglePropertyInfos()
{
    QList<RuntimePropertyWithAngleInfo *> withAngle;
    const QList<QByteArray> names = dynamicPropertyNames();
    for (const QByteArray &name : names) {
        if (auto *info = qobject_cast<RuntimePropertyWithAngleInfo *>(storedObject(name)))
            withAngle.append(info);
    }
    for (PropertyInfo *hidden : qAsConst(hiddenPropertyInfos)) {
        if (auto *info = qobject_cast<RuntimePropertyWithAngleInfo *>(hidden))
            withAngle.append(info);
    }
    for (RuntimePropertyWithAngleInfo *info : qAsConst(withAngle)) {
        // The partner is searched through this node's own lookup, hidden map included. A partner
        // that is missing, or is not a RuntimePropertyInfo, reaches fail.
        RuntimePropertyInfo *partner = getRuntimePropertyInfo(info->angleProperty());
        if (!partner)
            fail(QStringLiteral("No such property in ES Runtime class: ") + info->angleProperty(),
                "No such property in ES Runtime class: ");
        info->setAngleInfo(partner);
    }
}
