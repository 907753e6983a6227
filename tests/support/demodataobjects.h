#ifndef DEMODATAOBJECTS_H
#define DEMODATAOBJECTS_H

#include "datamodel/dataproperties.h"
#include "datamodel/localserializableclass.h"
#include "datamodel/runtimeserializableclass.h"
#include "datamodel/setupserializableclass.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Small data classes shaped like the system's settings and runtime objects:
// plain properties first, each with its metadata text in the same order,
// child objects after them. Every write emits the change signal, also for an
// unchanged value, as the data classes of the system do.
#define DEMO_PROPERTY(Type, Name) DATA_PROPERTY(Type, Name)
#define DEMO_CHILD(Type, Name) DATA_CHILD(Type, Name)

// The child "Sub" of the demo settings root.
class DemoSub : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, Mode)
    DEMO_PROPERTY(QString, Note)
    Q_CLASSINFO("Mode", "type=value name=Mode defaultValue=1")
    Q_CLASSINFO("Note", "type=value isNumeric=false defaultValue=")

public:
    DemoSub(QObject *parent, const QString &name) : SetupSerializableClass(parent, name) { }
};

// A shared settings root with one plain property of each kind and a child.
class DemoSetup : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, Gain)
    DEMO_PROPERTY(double, Offset)
    DEMO_PROPERTY(QString, Label)
    DEMO_PROPERTY(QList<int>, Levels)
    DEMO_CHILD(DemoSub, Sub)
    Q_CLASSINFO("Gain", "type=value defaultValue=5")
    Q_CLASSINFO("Offset", "type=value defaultValue=2.0")
    Q_CLASSINFO("Label", "type=value isNumeric=false defaultValue=Aft")
    Q_CLASSINFO("Levels", "type=value")

public:
    explicit DemoSetup(QObject *parent = nullptr, const QString &name = QStringLiteral("DemoSetup"))
        : SetupSerializableClass(parent, name)
    { }
};

// A leaf of the local settings, like a dimming preset.
class DemoLocal : public LocalSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, Brightness)
    DEMO_PROPERTY(QString, Label)
    DEMO_PROPERTY(double, Factor)
    Q_CLASSINFO("Brightness", "type=value name=Brightness validator=int;0;255 defaultValue=128")
    Q_CLASSINFO("Label", "type=value isNumeric=false defaultValue=Day")
    Q_CLASSINFO("Factor", "type=value defaultValue=1.5")

public:
    DemoLocal(QObject *parent, const QString &name) : LocalSerializableClass(parent, name) { }
};

class DemoRuntimeSub : public RuntimeSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, Count)

public:
    DemoRuntimeSub(QObject *parent, const QString &name)
        : RuntimeSerializableClass(parent, name) { }
};

// A runtime root with values of every kind the runtime form writes.
class DemoRuntime : public RuntimeSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(double, DepthSurface)
    DEMO_PROPERTY(double, DepthKeel)
    DEMO_PROPERTY(int, UtcOffset)
    DEMO_PROPERTY(QList<int>, Ids)
    DEMO_PROPERTY(QStringList, Names)
    DEMO_PROPERTY(QDateTime, Stamp)
    DEMO_CHILD(DemoRuntimeSub, Counter)

public:
    explicit DemoRuntime(
        QObject *parent = nullptr, const QString &name = QStringLiteral("DemoRuntime"))
        : RuntimeSerializableClass(parent, name)
    { }
};

// A shared settings tree of hundreds of properties: a root with four groups
// of five leaves, each leaf with 24 values.
class LargeLeaf : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, I0)
    DEMO_PROPERTY(int, I1)
    DEMO_PROPERTY(int, I2)
    DEMO_PROPERTY(int, I3)
    DEMO_PROPERTY(int, I4)
    DEMO_PROPERTY(int, I5)
    DEMO_PROPERTY(int, I6)
    DEMO_PROPERTY(int, I7)
    DEMO_PROPERTY(double, D0)
    DEMO_PROPERTY(double, D1)
    DEMO_PROPERTY(double, D2)
    DEMO_PROPERTY(double, D3)
    DEMO_PROPERTY(double, D4)
    DEMO_PROPERTY(double, D5)
    DEMO_PROPERTY(double, D6)
    DEMO_PROPERTY(double, D7)
    DEMO_PROPERTY(QString, S0)
    DEMO_PROPERTY(QString, S1)
    DEMO_PROPERTY(QString, S2)
    DEMO_PROPERTY(QString, S3)
    DEMO_PROPERTY(QString, S4)
    DEMO_PROPERTY(QString, S5)
    DEMO_PROPERTY(QString, S6)
    DEMO_PROPERTY(QString, S7)

public:
    LargeLeaf(QObject *parent, const QString &name) : SetupSerializableClass(parent, name) { }
    static constexpr int valueCount = 24;
};

class LargeGroup : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_CHILD(LargeLeaf, Leaf0)
    DEMO_CHILD(LargeLeaf, Leaf1)
    DEMO_CHILD(LargeLeaf, Leaf2)
    DEMO_CHILD(LargeLeaf, Leaf3)
    DEMO_CHILD(LargeLeaf, Leaf4)

public:
    LargeGroup(QObject *parent, const QString &name) : SetupSerializableClass(parent, name) { }
};

class LargeSetup : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_CHILD(LargeGroup, Group0)
    DEMO_CHILD(LargeGroup, Group1)
    DEMO_CHILD(LargeGroup, Group2)
    DEMO_CHILD(LargeGroup, Group3)

public:
    explicit LargeSetup(const QString &name = QStringLiteral("LargeSetup"))
        : SetupSerializableClass(nullptr, name)
    { }

    static constexpr int leafCount = 20;

    // Gives every value of the tree a distinct content derived from seed.
    void fill(int seed);
};

#endif // DEMODATAOBJECTS_H
