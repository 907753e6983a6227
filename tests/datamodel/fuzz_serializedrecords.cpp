// Received records from the junction box and settings file texts go through
// the complete-record reader, the single-property applier and the file
// reader; none of them may crash or read out of range on any text.
#include "datamodel/runtimeserializableclass.h"
#include "datamodel/setupserializableclass.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// One property of each kind a record may carry: integer, floating point, text, integer list,
// string list, boolean and unsigned.
class FuzzLeaf : public SetupSerializableClass
{
    Q_OBJECT
    Q_PROPERTY(int Mode MEMBER mode)
    Q_PROPERTY(double Level MEMBER level)
    Q_PROPERTY(QString Note MEMBER note)
    Q_PROPERTY(QList<int> Levels MEMBER levels)
    Q_PROPERTY(QStringList Names MEMBER names)
    Q_PROPERTY(bool Flag MEMBER flag)
    Q_PROPERTY(uint Count MEMBER count)

public:
    FuzzLeaf(QObject *parent, const QString &name) : SetupSerializableClass(parent, name) { }

private:
    int mode = 0;
    double level = 0;
    QString note;
    QList<int> levels;
    QStringList names;
    bool flag = false;
    uint count = 0;
};

// Holds the leaf as a CONSTANT object property, which gives the readers a path two objects deep to
// walk.
class FuzzGroup : public SetupSerializableClass
{
    Q_OBJECT
    Q_PROPERTY(int Gain MEMBER gain)
    Q_PROPERTY(FuzzLeaf *Sub READ sub CONSTANT)

public:
    FuzzGroup(QObject *parent, const QString &name) : SetupSerializableClass(parent, name) { }
    FuzzLeaf *sub() const { return leaf; }

private:
    int gain = 0;
    FuzzLeaf *leaf = new FuzzLeaf(this, QStringLiteral("Sub"));
};

class FuzzSetup : public SetupSerializableClass
{
    Q_OBJECT
    Q_PROPERTY(int Gain MEMBER gain)
    Q_PROPERTY(FuzzGroup *Group READ group CONSTANT)

public:
    FuzzSetup() : SetupSerializableClass(nullptr, QStringLiteral("FuzzSetup")) { }
    FuzzGroup *group() const { return child; }

private:
    int gain = 0;
    FuzzGroup *child = new FuzzGroup(this, QStringLiteral("Group"));
};

// A runtime-kind tree, so the runtime record readers are fuzzed as well.
class FuzzRuntime : public RuntimeSerializableClass
{
    Q_OBJECT
    Q_PROPERTY(double Depth MEMBER depth)
    Q_PROPERTY(QList<int> Ids MEMBER ids)

public:
    FuzzRuntime() : RuntimeSerializableClass(nullptr, QStringLiteral("FuzzRuntime")) { }

private:
    double depth = 0;
    QList<int> ids;
};

namespace {
// Drops every Qt message, so warnings about bad input do not flood the fuzzer's output.
void silence(QtMsgType, const QMessageLogContext &, const QString &) { }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built once per process and kept across inputs, so each input starts from whatever the
    // previous ones left. The handler is installed before the first object exists.
    static FuzzSetup *setup = [] {
        qInstallMessageHandler(silence);
        return new FuzzSetup;
    }();
    static FuzzRuntime *runtime = new FuzzRuntime;
    // The raw bytes are decoded as UTF-8, which turns any byte sequence into some text, so every
    // input reaches all six readers.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    setup->deserialize(text);
    setup->deserializeSingleProperty(text);
    setup->group()->sub()->applySingleProperty(text);
    setup->group()->sub()->applyFileText(text, {});
    runtime->deserialize(text);
    runtime->deserializeSingleProperty(text);
    // The objects stay whole and writable whatever was applied.
    if (setup->objectName() != QLatin1String("FuzzSetup")
        || setup->group()->sub()->parent() != setup->group())
        __builtin_trap();
    // Writing both trees out after whatever was applied checks that the values they now hold can
    // still be serialized.
    setup->serialize();
    runtime->serialize();
    return 0;
}

#include "fuzz_serializedrecords.moc"
