#ifndef SERIALIZABLECLASSINFO_H
#define SERIALIZABLECLASSINFO_H

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class PropertyInfo;
class SerializableClass;
class SetupDataInfo;

// One node of the presentation registry: it describes one data object and
// carries the object's name. For every property of the object it keeps, as
// a dynamic property of the same name and in the object's property order,
// either the property information built for it or the node of the child
// data object that the property holds. Child nodes are Qt children of their
// parent node; property informations have no parent and live to the end of
// the process. Errors in the metadata are thrown as text while the tree is
// built; lookups never throw and give null when nothing matches.
class SerializableClassInfo : public QObject
{
    Q_OBJECT

public:
    SerializableClassInfo(SerializableClass *source, QObject *parent);

    SerializableClass *source() const;
    // Every node below this one, all levels, each before its own children.
    QList<SerializableClassInfo *> childInfos() const;
    bool hasChildInfos() const;

    // The information of property `name` of the data object named
    // `className` (compared exactly): this node when it has that name, else
    // the first node of that name below it (the direct children first, then
    // each child's subtree in turn). A name that holds a child node gives
    // null.
    virtual PropertyInfo *findPropertyInfo(const QString &name, const QString &className) const;

    // Asks the informations below the node to refresh their texts: a node
    // with children hands the request to every node below it (so a leaf
    // further down hears it once for each node above it) and refreshes
    // nothing of its own.
    void updateAllPropertyInfos();
    // The same walk, but each leaf first marks every tracked property of
    // its data object valid or invalid at once.
    void setAllSourcesValid(bool valid);

    // The value of the first "type=" token; throws when there is none.
    static QString propertyInfoType(const QString &metadata);
    // The text without its first "type=" token.
    static QString metadataWithoutType(const QString &metadata);

protected:
    // Builds the node's content; run by each concrete constructor.
    void createPropertyInfos();
    virtual void createChildProperty(const QVariant &value, const char *name) = 0;
    virtual void createSimpleProperty(const char *name) = 0;

    // The metadata text of a property of the source's class; empty when the
    // class has none.
    QString metadataOf(const char *name) const;
    // The object held by a dynamic property, or null.
    QObject *storedObject(const QByteArray &name) const;
    // Stores the settings informations named by the class-level entry
    // "SetupInformation" ("property,object" pairs), looked up in the shared
    // and then in the local settings, as if they were the node's own.
    void insertSetupProperties(SetupDataInfo *setupRoot, SetupDataInfo *localSetupRoot,
        bool objectInDebugLine, const char *missingText);

    // Prints the debug line and throws the text.
    [[noreturn]] static void fail(const QString &debugLine, const char *thrownText);

private:
    const SerializableClassInfo *findNode(const QString &className) const;
    // The refresh walk; with a validity, each leaf sets it on its source
    // before it refreshes its informations.
    void refreshLeaves(const bool *validity);

    SerializableClass *sourceObject = nullptr;
    QList<SerializableClassInfo *> children;
};

#endif // SERIALIZABLECLASSINFO_H
