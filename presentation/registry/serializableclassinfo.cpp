/*
 * Builds and queries a tree of registry nodes that mirrors a tree of data objects. A derived
 * constructor calls createPropertyInfos, which walks the source's Qt properties and lets the
 * derived hooks store one dynamic property per data property; it then caches every node below as
 * the children list. Lookups and the refresh walks use that list and the Qt child tree. Metadata
 * comes from class-level entries of the source's meta-object. Errors found while building are
 * printed and thrown as plain const char * text, so callers must catch that type.
 */
#include "presentation/registry/serializableclassinfo.h"

#include "datamodel/serializableclass.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/setupdatainfo.h"

#include <QDebug>
#include <QMetaProperty>

SerializableClassInfo::SerializableClassInfo(SerializableClass *source, QObject *parent)
    : QObject(parent), sourceObject(source)
{
    // Everything else dereferences sourceObject unchecked, and the node takes the data object's
    // name because lookups match nodes by it.
    Q_ASSERT(source);
    setObjectName(source->objectName());
}

SerializableClass *SerializableClassInfo::source() const
{
    return sourceObject;
}

QList<SerializableClassInfo *> SerializableClassInfo::childInfos() const
{
    return children;
}

bool SerializableClassInfo::hasChildInfos() const
{
    return !children.isEmpty();
}

PropertyInfo *SerializableClassInfo::findPropertyInfo(
    const QString &name, const QString &className) const
{
    // A node of another name hands the whole question on; the found node has the asked name, so
    // its own call takes the local branch.
    if (objectName() != className) {
        const SerializableClassInfo *node = findNode(className);
        return node ? node->findPropertyInfo(name, className) : nullptr;
    }
    const QByteArray key = name.toLatin1();
    if (!dynamicPropertyNames().contains(key))
        return nullptr;
    return qobject_cast<PropertyInfo *>(storedObject(key));
}

void SerializableClassInfo::updateAllPropertyInfos()
{
    refreshLeaves(nullptr);
}

void SerializableClassInfo::setAllSourcesValid(bool valid)
{
    refreshLeaves(&valid);
}

void SerializableClassInfo::refreshLeaves(const bool *validity)
{
    if (hasChildInfos()) {
        for (SerializableClassInfo *child : qAsConst(children))
            child->refreshLeaves(validity);
        return;
    }
    if (validity)
        sourceObject->setAllPropertiesValid(*validity);
    const QList<QByteArray> names = dynamicPropertyNames();
    for (const QByteArray &name : names) {
        // The lookup goes through the virtual findPropertyInfo with the node's own name, so a
        // derived override decides what each name gives; names that hold child nodes give null and
        // are skipped.
        if (PropertyInfo *info = findPropertyInfo(QString::fromLatin1(name), objectName()))
            info->updateGUI();
    }
}

QString SerializableClassInfo::propertyInfoType(const QString &metadata)
{
    const QStringList tokens = metadata.split(QLatin1Char(' '));
    // The test is a case-insensitive contains, so "Type=enum" matches too; the value is the text
    // between the first and second '=', e.g. "type=value" gives "value" and "type=a=b" gives "a".
    for (const QString &token : tokens) {
        if (token.contains(QLatin1String("type="), Qt::CaseInsensitive))
            return token.section(QLatin1Char('='), 1, 1);
    }
    fail(metadata,
        "no type specified for property info (SerializableClassInfo::propertyInfoType())");
}

QString SerializableClassInfo::metadataWithoutType(const QString &metadata)
{
    QStringList tokens = metadata.split(QLatin1Char(' '));
    // Tokens are split on single spaces, so runs of spaces leave empty tokens that the join puts
    // back; "type=value min=0 max=5" becomes "min=0 max=5".
    for (int token = 0; token < tokens.size(); ++token) {
        if (tokens.at(token).contains(QLatin1String("type="), Qt::CaseInsensitive)) {
            tokens.removeAt(token);
            break;
        }
    }
    return tokens.join(QLatin1Char(' '));
}

// Index 0, the object name, is no data property.
void SerializableClassInfo::createPropertyInfos()
{
    const QMetaObject *meta = sourceObject->metaObject();
    for (int index = 1; index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        const QVariant value = property.read(sourceObject);
        // Only a value holding a QObject that casts to SerializableClass becomes a child node; a
        // null object pointer or any other value is built as a simple property from its metadata.
        if (qobject_cast<SerializableClass *>(value.value<QObject *>()))
            createChildProperty(value, property.name());
        else
            createSimpleProperty(property.name());
    }
    // This must follow the loop, because the derived hooks create the child nodes; a node created
    // later is not in the list.
    children = findChildren<SerializableClassInfo *>();
}

QString SerializableClassInfo::metadataOf(const char *name) const
{
    const QMetaObject *meta = sourceObject->metaObject();
    const int index = meta->indexOfClassInfo(name);
    return index < 0 ? QString() : QString::fromUtf8(meta->classInfo(index).value());
}

QObject *SerializableClassInfo::storedObject(const QByteArray &name) const
{
    return property(name.constData()).value<QObject *>();
}

void SerializableClassInfo::insertSetupProperties(SetupDataInfo *setupRoot,
    SetupDataInfo *localSetupRoot, bool objectInDebugLine, const char *missingText)
{
    // Each ';'-separated item is read as its first comma field, the property name, and its second,
    // the object name.
    if (sourceObject->metaObject()->indexOfClassInfo("SetupInformation") < 0)
        return;
    const QStringList pairs = metadataOf("SetupInformation").split(QLatin1Char(';'));
    for (const QString &pair : pairs) {
        const QString name = pair.section(QLatin1Char(','), 0, 0);
        const QString className = pair.section(QLatin1Char(','), 1, 1);
        PropertyInfo *info = nullptr;
        // The shared root wins when both hold the name; a null root is skipped, and only a miss in
        // both throws.
        for (SetupDataInfo *root : { setupRoot, localSetupRoot }) {
            if (!info && root)
                info = root->getSetupPropertyInfo(name, className);
        }
        if (!info)
            fail(objectInDebugLine ? name + QLatin1String(" from: ") + className : name,
                missingText);
        // Stored under the setting's own name, so findPropertyInfo on this node then returns the
        // settings information like a local one.
        setProperty(name.toLatin1().constData(), QVariant::fromValue(info));
    }
}

void SerializableClassInfo::fail(const QString &debugLine, const char *thrownText)
{
    qDebug().noquote() << debugLine;
    throw thrownText;
}

const SerializableClassInfo *SerializableClassInfo::findNode(const QString &className) const
{
    const QObjectList &direct = QObject::children();
    for (QObject *child : direct) {
        if (child->objectName() == className && qobject_cast<SerializableClassInfo *>(child))
            return static_cast<SerializableClassInfo *>(child);
    }
    for (QObject *child : direct) {
        if (auto *node = qobject_cast<SerializableClassInfo *>(child)) {
            if (const SerializableClassInfo *found = node->findNode(className))
                return found;
        }
    }
    return nullptr;
}
