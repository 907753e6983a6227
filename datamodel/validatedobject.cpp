/*
 * Tracks validity per property in three hashes: valid, checked and an age counter. A timer-style
 * slot ages every counter and marks a property invalid once it has not been set valid for more
 * than ten calls. The static helpers walk the QObject tree for the leaf objects of a kind.
 * initValidity and setAllValidityChecked use them to reach every property of every leaf data
 * object below this one.
 */
#include "datamodel/validatedobject.h"

#include <QDebug>
#include <QMetaProperty>

namespace {
bool isOfKind(const QObject *object, const QMetaObject &kind)
{
    return object->metaObject()->inherits(&kind);
}

// Appends the leaves of the kind below object (object included) in child
// order; returns whether the subtree holds any object of the kind.
bool collectLeaves(QObject *object, const QMetaObject &kind, QList<QObject *> &leaves)
{
    // When nothing of the kind was found below, the size is unchanged and this index is simply the
    // end, so each leaf lands after the leaves of earlier siblings.
    const int before = leaves.size();
    bool below = false;
    const QObjectList children = object->children();
    for (QObject *child : children)
        below = collectLeaves(child, kind, leaves) || below;
    const bool own = isOfKind(object, kind);
    if (own && !below)
        leaves.insert(before, object);
    return own || below;
}
} // namespace

// The thrown value is a plain C string, so callers must catch const char* to handle it.
ValidatedObject::ValidatedObject(QObject *parent, const QString &name, bool unusedFlag)
    : QObject(parent)
{
    Q_UNUSED(unusedFlag)
    if (name == QLatin1String("UNINITIALIZED")) {
        const QString parentName = parent ? parent->objectName() : QString();
        qDebug().noquote() << "ValidatedObject::ValidatedObject - Object name not set for "
                              "serializable class. Parent is: "
                + parentName;
        throw "Object name not set for serializable class";
    }
    setObjectName(name);
}

bool ValidatedObject::isPropertyValid(const QString &name) const
{
    // A property never registered reads as invalid.
    return validity.value(name, false);
}

void ValidatedObject::setPropertyValid(const QString &name, bool valid)
{
    validity.insert(name, valid);
    // Any explicit setting restarts the property's age counter.
    validityCounters.insert(name, 0);
}

bool ValidatedObject::isValidityChecked(const QString &name) const
{
    // A property never registered is treated as checked.
    return validityChecked.value(name, true);
}

void ValidatedObject::setValidityChecked(const QString &name, bool checked)
{
    validityChecked.insert(name, checked);
}

void ValidatedObject::setAllPropertiesValid(bool valid)
{
    for (auto entry = validity.begin(); entry != validity.end(); ++entry)
        entry.value() = valid;
    for (auto counter = validityCounters.begin(); counter != validityCounters.end(); ++counter)
        counter.value() = 0;
}

void ValidatedObject::initValidity(bool valid)
{
    // staticMetaObject is ValidatedObject's own, so every leaf found is a ValidatedObject and the
    // cast holds.
    forEachLeafProperty(this, staticMetaObject, [valid](QObject *leaf, const QString &name) {
        static_cast<ValidatedObject *>(leaf)->setPropertyValid(name, valid);
    });
}

void ValidatedObject::setAllValidityChecked(bool checked)
{
    forEachLeafProperty(this, staticMetaObject, [checked](QObject *leaf, const QString &name) {
        static_cast<ValidatedObject *>(leaf)->setValidityChecked(name, checked);
    });
}

void ValidatedObject::forEachLeafProperty(QObject *root, const QMetaObject &kind,
    const std::function<void(QObject *, const QString &)> &action)
{
    const QList<QObject *> leaves = leavesOfKind(root, kind);
    for (QObject *leaf : leaves) {
        const QMetaObject *meta = leaf->metaObject();
        // Index 0 is objectName, inherited from QObject, so it never gets a validity entry.
        for (int index = 1; index < meta->propertyCount(); ++index)
            action(leaf, QString::fromLatin1(meta->property(index).name()));
    }
}

QList<QObject *> ValidatedObject::leavesOfKind(QObject *root, const QMetaObject &kind)
{
    QList<QObject *> leaves;
    collectLeaves(root, kind, leaves);
    return leaves;
}

// Looks only below the object; the object itself is not tested.
bool ValidatedObject::hasDescendantOfKind(const QObject *object, const QMetaObject &kind)
{
    const QObjectList children = object->children();
    for (const QObject *child : children) {
        if (isOfKind(child, kind) || hasDescendantOfKind(child, kind))
            return true;
    }
    return false;
}

int ValidatedObject::recordPropertyIndex(const QString &name) const
{
    // The name must match exactly: the Latin-1 form turns other characters
    // into '?' and ends at a NUL, so received garbage such as "Gain\0x"
    // would otherwise reach the property Gain.
    const int index = metaObject()->indexOfProperty(name.toLatin1().constData());
    // Rejects both "not found" (-1) and objectName (0), as well as names whose Latin-1 form
    // differs.
    if (index < 1 || QLatin1String(metaObject()->property(index).name()) != name)
        return -1;
    return index;
}

bool ValidatedObject::rewriteCurrentValue(int propertyIndex)
{
    const QMetaProperty property = metaObject()->property(propertyIndex);
    // Returns false when the property cannot be written, for instance when it has no write
    // accessor.
    return property.write(this, property.read(this));
}

void ValidatedObject::increaseValidityCounters()
{
    // Listeners of the rewritten values may touch the tables, so decide
    // first and act afterwards.
    QStringList expired;
    for (auto counter = validityCounters.begin(); counter != validityCounters.end(); ++counter) {
        // A counter is 0 after setPropertyValid, so the eleventh call without a new valid value
        // makes it 11 and expires the property.
        if (++counter.value() > validityCounterLimit)
            expired.append(counter.key());
    }
    for (const QString &name : qAsConst(expired)) {
        // This also resets the counter, so an unrefreshed property is marked invalid and rewritten
        // again every eleven calls.
        setPropertyValid(name, false);
        const int index = recordPropertyIndex(name);
        if (index >= 1)
            rewriteCurrentValue(index);
    }
}
