#ifndef VALIDATEDOBJECT_H
#define VALIDATEDOBJECT_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// A data object that remembers, per property, whether its value is valid and
// whether that validity is tracked at all. Every data object must carry a
// name of its own: records and settings files address objects by name.
class ValidatedObject : public QObject
{
    Q_OBJECT

public:
    // The unusedFlag is kept for the constructors of the data classes; it
    // changes nothing. The name "UNINITIALIZED" is refused with a thrown text.
    ValidatedObject(QObject *parent, const QString &name, bool unusedFlag = false);

    bool isPropertyValid(const QString &name) const;
    void setPropertyValid(const QString &name, bool valid);
    bool isValidityChecked(const QString &name) const;
    void setValidityChecked(const QString &name, bool checked);
    // Changes only the entries that exist, on this object only.
    void setAllPropertiesValid(bool valid);
    // Walk every leaf data object of the subtree and create the entries of
    // all its properties.
    void initValidity(bool valid);
    void setAllValidityChecked(bool checked);

    // Objects of the given kind in the subtree (this object included) that
    // have no object of that kind below them, in child order.
    static QList<QObject *> leavesOfKind(QObject *root, const QMetaObject &kind);
    static bool hasDescendantOfKind(const QObject *object, const QMetaObject &kind);
    // Calls action with every property name (from index 1) of every leaf of
    // the kind in the subtree.
    static void forEachLeafProperty(QObject *root, const QMetaObject &kind,
        const std::function<void(QObject *, const QString &)> &action);

protected:
    // The meta-object index of a property that records may address; the
    // object name (index 0) is never one of them. -1 when there is none.
    int recordPropertyIndex(const QString &name) const;
    // Writes the property's current value again through its write accessor,
    // so that listeners hear of a change of validity.
    bool rewriteCurrentValue(int propertyIndex);

protected slots:
    void increaseValidityCounters();

private:
    static constexpr int validityCounterLimit = 10;

    QHash<QString, bool> validity;
    QHash<QString, bool> validityChecked;
    QHash<QString, int> validityCounters;
};

#endif // VALIDATEDOBJECT_H
