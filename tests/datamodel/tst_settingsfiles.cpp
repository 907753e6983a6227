/*
 * Tests how settings objects persist to text files and take defaults from Q_CLASSINFO metadata.
 * Each leaf writes one file in the shared folder as comma-separated Name=value pieces, preceded by
 * a record header when the leaf is itself a root, and reading marks valid the properties it sets.
 * Recursive walks over a parent tree apply defaults or read files, with an ExclusionMap skipping
 * whole objects or single properties, and emitAllPropertySignals replays values from leaves only.
 * The demo classes come from demodataobjects.h; the classes below add hook counters, faulty
 * metadata and property types the demos lack. Tests share the folder on disk, so each writes the
 * file it reads before reading it.
 */
#include "datamodel/serializableclass.h"
#include "demodataobjects.h"

#include "vgrtestmain.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

using TextError = const char *;

namespace {
// Relative to the working directory; the settings objects report the same path.
const QString directory = QStringLiteral("Setup_Files/VGR 200/");

QString fileText(const QString &name)
{
    QFile file(directory + name);
    // A missing file gives a marker text that no expected content matches, so it fails comparisons
    // instead of reading as empty.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

// The folder is made by the first settings object; a file laid before any
// object exists needs it made here.
void writeFileText(const QString &name, const QString &text)
{
    // mkpath also succeeds when the folder already exists.
    QVERIFY(QDir().mkpath(directory));
    QFile file(directory + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}
} // namespace

// A leaf that counts the calls of the after-defaults hook.
class HookedSub : public DemoSub
{
    Q_OBJECT

public:
    HookedSub(QObject *parent, const QString &name) : DemoSub(parent, name) { }
    // Counts calls so a walk can be checked for visiting each object.
    void onDefaultValuesSet() override { ++hookCalls; }
    int hookCalls = 0;
};

class HookedContainer : public SetupSerializableClass
{
    Q_OBJECT

public:
    HookedContainer(QObject *parent, const QString &name) : SetupSerializableClass(parent, name) { }
    void onDefaultValuesSet() override { ++hookCalls; }
    int hookCalls = 0;
};

// Root, Container with leaves A and B, and the leaf C directly below Root.
struct WalkTree
{
    // Members are built in declaration order and destroyed in reverse, so every child goes before
    // its parent and no parent deletes a member here.
    HookedContainer root { nullptr, QStringLiteral("Root") };
    HookedContainer container { &root, QStringLiteral("Container") };
    HookedSub a { &container, QStringLiteral("A") };
    HookedSub b { &container, QStringLiteral("B") };
    HookedSub c { &root, QStringLiteral("C") };

    void setAll(int mode, const QString &note)
    {
        // Sets the same values on all three leaves so the effect of a walk on each can be told
        // apart.
        for (DemoSub *leaf : { static_cast<DemoSub *>(&a), static_cast<DemoSub *>(&b),
                 static_cast<DemoSub *>(&c) }) {
            leaf->setMode(mode);
            leaf->setNote(note);
        }
    }
};

// Count, listed first, has a usable default of 3; Other's metadata is empty, which gives an empty
// default text that cannot become an int.
class BadDefault : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, Count)
    DEMO_PROPERTY(int, Other)
    Q_CLASSINFO("Count", "type=value defaultValue=3")
    Q_CLASSINFO("Other", "")

public:
    BadDefault() : SetupSerializableClass(nullptr, QStringLiteral("BadDefault")) { }
};

// The class info entries are listed in the reverse order of the properties.
class SwappedEntries : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, First)
    DEMO_PROPERTY(int, Second)
    Q_CLASSINFO("Second", "defaultValue=2")
    Q_CLASSINFO("First", "defaultValue=1")

public:
    SwappedEntries() : SetupSerializableClass(nullptr, QStringLiteral("Swapped")) { }
};

// A value-kind default yields "0", which cannot be converted to a QList<int>.
class ListLeaf : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(QList<int>, Levels)
    Q_CLASSINFO("Levels", "type=value")

public:
    ListLeaf() : SetupSerializableClass(nullptr, QStringLiteral("ListLeaf")) { }
};

// One property of each type the replay test checks; the parent passed in makes it a child of that
// object.
class MixedLeaf : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(int, Number)
    DEMO_PROPERTY(uint, Unsigned)
    DEMO_PROPERTY(double, Fraction)
    DEMO_PROPERTY(QString, Text)
    DEMO_PROPERTY(QList<int>, Numbers)
    DEMO_PROPERTY(QDateTime, Stamp)

public:
    MixedLeaf(QObject *parent) : SetupSerializableClass(parent, QStringLiteral("Mixed")) { }
};

class TstSettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    void settingsDirectory();
    void missingFileKeepsDefaults();
    void readingFiles_data();
    void readingFiles();
    void excludedNamesNotRead();
    void writtenFile();
    void doublesThroughFile_data();
    void doublesThroughFile();
    void onlyLeavesHaveFiles();
    void unwritableDirectoryKeepsOldFile();
    void defaultText_data();
    void defaultText();
    void defaultsFromMetadata();
    void incorrectDefaults();
    void defaultWalk_data();
    void defaultWalk();
    void readingWalk();
    void replayOfChangeSignals();
};

void TstSettingsFiles::settingsDirectory()
{
    DemoSub sub(nullptr, QStringLiteral("Sub"));
    // Constructing an object creates the folder; its file is named after it with a JB_ prefix.
    QCOMPARE(sub.settingsDirectory(), directory);
    QVERIFY(QDir(directory).exists());
    QCOMPARE(sub.fileName(), QString("JB_Sub.txt"));
}

void TstSettingsFiles::missingFileKeepsDefaults()
{
    WalkTree tree;
    // Defaults first: Mode becomes 1 on every leaf.
    tree.root.setDefaultValuesFromClassInfo_RecursivelyForAllChildren({});
    // One message per leaf and none for Root or Container, since only leaves have files.
    for (const char *name : { "A", "B", "C" })
        QTest::ignoreMessage(QtDebugMsg,
            qPrintable("Problem opening file for reading: " + directory + "JB_" + name + ".txt"));
    tree.root.readAllFromFiles({});
    QCOMPARE(tree.a.Mode(), 1);
    QCOMPARE(tree.c.Mode(), 1);
    // A missing file marks nothing valid.
    QVERIFY(!tree.c.isPropertyValid("Mode"));
}

void TstSettingsFiles::readingFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("modeValid");
    QTest::addColumn<bool>("noteValid");
    // Each row traces one file text; a name the object lacks is skipped and the other pieces still
    // apply.
    QTest::newRow("unknown name ignored") << "Mode=7,Note=x,Extra=3" << 7 << "x" << true << true;
    // An empty value leaves the stored number but marks it invalid.
    QTest::newRow("empty value invalidates") << "Mode=,Note=x" << 1 << "x" << false << true;
    // Reading stops at the first white space, so only "Note=a" is seen and Mode is never read.
    QTest::newRow("cut at white space") << "Note=a b,Mode=7" << 1 << "a" << false << true;
    // Likewise at a line end: Mode is read and Note is not.
    QTest::newRow("cut at line end") << "Mode=7\nNote=x" << 7 << "def" << true << false;
    QTest::newRow("unconvertible skipped") << "Mode=abc,Note=y" << 1 << "y" << false << true;
    // A leading header piece is skipped.
    QTest::newRow("header of a root leaf") << "Type_Setup,Mode=3" << 3 << "def" << true << false;
    QTest::newRow("piece without =") << "Mode,Note=z" << 1 << "z" << false << true;
    QTest::newRow("empty file") << "" << 1 << "def" << false << false;
    // A name with a bracketed suffix matches no property.
    QTest::newRow("timestamp form is no name") << "Mode(5)=4" << 1 << "def" << false << false;
}

void TstSettingsFiles::readingFiles()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(QString, note);
    QFETCH(bool, modeValid);
    QFETCH(bool, noteValid);
    writeFileText("JB_Sub.txt", text);
    DemoSub sub(nullptr, QStringLiteral("Sub"));
    // Values set by hand, which are not marked valid, show what a read leaves alone.
    sub.setMode(1);
    sub.setNote("def");
    sub.readOwnFile({});
    QCOMPARE(sub.Mode(), mode);
    QCOMPARE(sub.Note(), note);
    QCOMPARE(sub.isPropertyValid("Mode"), modeValid);
    QCOMPARE(sub.isPropertyValid("Note"), noteValid);
}

void TstSettingsFiles::excludedNamesNotRead()
{
    writeFileText("JB_Sub.txt", "Mode=7,Note=x");
    DemoSub sub(nullptr, QStringLiteral("Sub"));
    // Exclusion compares names with case: "Mode" is skipped and stays 0, while "note" does not
    // exclude Note.
    sub.readOwnFile({ "Mode", "note" });
    QCOMPARE(sub.Mode(), 0);
    QCOMPARE(sub.Note(), QString("x"));
}

void TstSettingsFiles::writtenFile()
{
    DemoSetup setup;
    setup.Sub()->setMode(7);
    setup.Sub()->setNote("x");
    setup.Sub()->saveToFile();
    // A child leaf writes its pieces without a header.
    QCOMPARE(fileText("JB_Sub.txt"), QString("Mode=7,Note=x"));
    setup.Sub()->setNote(QString());
    setup.Sub()->saveToFile();
    // An empty string is written as an empty value.
    QCOMPARE(fileText("JB_Sub.txt"), QString("Mode=7,Note="));
}

void TstSettingsFiles::doublesThroughFile_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<double>("readBack");
    // Values are written with two decimals, so 37.456 is saved as 37.46 and reads back as that.
    QTest::newRow("two decimals") << 37.456 << "37.46" << 37.46;
    // The saved text shows the value passed through single precision: 16777217 has no exact float
    // and becomes 16777216.
    QTest::newRow("single precision") << 16777217.0 << "16777216.00" << 16777216.0;
    QTest::newRow("negative") << -0.5 << "-0.50" << -0.5;
}

void TstSettingsFiles::doublesThroughFile()
{
    QFETCH(double, value);
    QFETCH(QString, saved);
    QFETCH(double, readBack);
    DemoLocal preset(nullptr, QStringLiteral("Preset"));
    preset.setFactor(value);
    preset.saveToFile();
    // A root that is also a leaf starts its file with its record type.
    QCOMPARE(fileText("CU_Preset.txt"), "Type_LocalSetup,Brightness=0,Label=,Factor=" + saved);
    DemoLocal other(nullptr, QStringLiteral("Preset"));
    // A second object of the same name reads the file the first one wrote.
    other.readOwnFile({});
    QCOMPARE(other.Factor(), readBack);
}

void TstSettingsFiles::onlyLeavesHaveFiles()
{
    // Starts from an empty folder, so every file counted comes from this test.
    QDir(directory).removeRecursively();
    WalkTree tree;
    // Saving a root or a container on its own writes no file.
    tree.root.saveToFile();
    tree.container.saveToFile();
    QVERIFY(QDir(directory).entryList(QDir::Files).isEmpty());
    // The recursive save writes one file per leaf.
    tree.root.saveAllToFiles();
    QCOMPARE(QDir(directory).entryList(QDir::Files),
        (QStringList { "JB_A.txt", "JB_B.txt", "JB_C.txt" }));
    // B, a child, has no header; its values are the fresh 0 and empty text.
    QCOMPARE(fileText("JB_B.txt"), QString("Mode=0,Note="));
}

void TstSettingsFiles::unwritableDirectoryKeepsOldFile()
{
    DemoSub sub(nullptr, QStringLiteral("Sub"));
    // The first save, as a root leaf, writes "Type_Setup,Mode=1,Note=".
    sub.setMode(1);
    sub.saveToFile();
    sub.setMode(9);
    const QStringList files = QDir(directory).entryList(QDir::Files);
    // Removes write permission from the folder so the next save cannot open the file.
    QVERIFY(chmod(qPrintable(directory), 0555) == 0);
    // The superuser writes anywhere; act as an ordinary user for the save.
    const bool superuser = geteuid() == 0;
    // Changes only the effective user id, so it can be switched back to 0 after the save.
    if (superuser)
        QVERIFY(seteuid(65534) == 0);
    QTest::ignoreMessage(
        QtDebugMsg, qPrintable("Problem opening file for writing: " + directory + "JB_Sub.txt"));
    sub.saveToFile();
    if (superuser)
        QVERIFY(seteuid(0) == 0);
    // Write permission is restored before checking, so later tests can write again.
    QVERIFY(chmod(qPrintable(directory), 0755) == 0);
    // The failed save leaves the old text, with Mode 1 rather than 9, and adds no file to the
    // folder.
    QCOMPARE(fileText("JB_Sub.txt"), QString("Type_Setup,Mode=1,Note="));
    QCOMPARE(QDir(directory).entryList(QDir::Files), files);
}

void TstSettingsFiles::defaultText_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("text");
    // Each row maps metadata text to the default text it yields; a given defaultValue wins
    // whatever the type.
    QTest::newRow("given") << "type=value name=Brightness validator=int;0;255 defaultValue=128"
                           << "128";
    QTest::newRow("text") << "defaultValue=NOT_DEFINED"
                          << "NOT_DEFINED";
    // Enum and value kinds without a default give "0"; a value marked not numeric, in any letter
    // case, gives "-/-"; any other kind, or none, gives an empty text.
    QTest::newRow("enum") << "type=enum name=RequestAvailableSetupsList enumList=Ignore;Request"
                          << "0";
    QTest::newRow("enum kinds") << "type=enumWithDifferentUnits"
                                << "0";
    QTest::newRow("value from enum") << "type=valueFromEnum"
                                     << "0";
    QTest::newRow("numeric value") << "type=value"
                                   << "0";
    QTest::newRow("not numeric") << "type=value isNumeric=false"
                                 << "-/-";
    QTest::newRow("not numeric, other case") << "TYPE=Value ISNUMERIC=False"
                                             << "-/-";
    QTest::newRow("numeric true") << "type=value isNumeric=true"
                                  << "0";
    QTest::newRow("other kind") << "type=runtime"
                                << "";
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("empty default") << "type=value defaultValue="
                                   << "";
    // Keys match in any case, the last defaultValue counts, only the text before a second '=' is
    // kept, and extra spaces are allowed.
    QTest::newRow("key in any case") << "DEFAULTVALUE=3"
                                     << "3";
    QTest::newRow("last one counts") << "defaultValue=1 defaultValue=2"
                                     << "2";
    QTest::newRow("second = drops rest") << "defaultValue=a=b"
                                         << "a";
    QTest::newRow("double spaces") << "type=value  defaultValue=4"
                                   << "4";
    QTest::newRow("default before kind") << "defaultValue=5 type=enum"
                                         << "5";
}

void TstSettingsFiles::defaultText()
{
    QFETCH(QString, metadata);
    QFETCH(QString, text);
    QCOMPARE(SerializableClass::defaultValueText(metadata), text);
}

void TstSettingsFiles::defaultsFromMetadata()
{
    DemoLocal preset(nullptr, QStringLiteral("Preset"));
    // Label is excluded and keeps its empty value, while Brightness and Factor take their defaults
    // of 128 and 1.5.
    preset.setDefaultValueFromClassInfo({ "Label" });
    QCOMPARE(preset.Brightness(), 128);
    QCOMPARE(preset.Label(), QString());
    QCOMPARE(preset.Factor(), 1.5);
    // Defaults leave the validity tables alone.
    QVERIFY(!preset.isPropertyValid("Brightness"));

    SwappedEntries swapped;
    swapped.setDefaultValueFromClassInfo({});
    // Defaults are paired with properties by the position of the class info entries, not by their
    // keys: First takes the first entry, whose value is 2.
    QCOMPARE(swapped.First(), 2);
    QCOMPARE(swapped.Second(), 1);
}

void TstSettingsFiles::incorrectDefaults()
{
    BadDefault bad;
    // The debug line names the property before the exception is thrown.
    QTest::ignoreMessage(QtDebugMsg, "Incorrect defaultValue for property Other");
    try {
        bad.setDefaultValueFromClassInfo({});
        // The bad default must throw, so reaching this line fails the test.
        QFAIL("an empty default does not convert to a number");
    } catch (const char *error) {
        QCOMPARE(QString(error), QString("Incorrect defaultValue for serializable class property"));
    }
    // Count, handled before Other, keeps its default of 3 despite the throw.
    QCOMPARE(bad.Count(), 3);
    // Excluding Other lets the same call finish.
    bad.setDefaultValueFromClassInfo({ "Other" });

    ListLeaf list;
    QTest::ignoreMessage(QtDebugMsg, "Incorrect defaultValue for property Levels");
    // The recursive walk on a single object throws for the same reason.
    QVERIFY_EXCEPTION_THROWN(
        list.setDefaultValuesFromClassInfo_RecursivelyForAllChildren({}), TextError);
}

void TstSettingsFiles::defaultWalk_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("excluded");
    QTest::addColumn<QString>("kept");
    // kept names the leaves whose values survive the walk, or a single property: "C.Mode" keeps
    // only C's Mode.
    QTest::newRow("no entry") << "" << QStringList() << "";
    QTest::newRow("list on leaf") << "C" << QStringList { "Mode" } << "C.Mode";
    QTest::newRow("empty list on leaf") << "C" << QStringList() << "C";
    // An empty list on a container skips its whole subtree, so A and B keep their values.
    QTest::newRow("empty list on container") << "Container" << QStringList() << "AB";
    // A property list on a container is refused with a message and has no effect: every leaf takes
    // its defaults.
    QTest::newRow("list on container") << "Container" << QStringList { "Mode" } << "";
}

void TstSettingsFiles::defaultWalk()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, excluded);
    QFETCH(QString, kept);
    WalkTree tree;
    // Sets 9 and "x" on every leaf, so each reset to defaults shows as 1 or an empty note.
    tree.setAll(9, "x");
    ExclusionMap map;
    if (entry == "C")
        map.insert(&tree.c, excluded);
    else if (entry == "Container")
        map.insert(&tree.container, excluded);
    if (entry == "Container" && !excluded.isEmpty()) {
        QTest::ignoreMessage(QtDebugMsg,
            "WRONG PARAMETERS GIVEN TO ***SerializableClass::setDefaultValuesFrom"
            "ClassInfo_RecursivelyForAllChildren***, Check implementation of "
            "this function!");
        QTest::ignoreMessage(QtDebugMsg,
            "\n\nSETUP NAME: Container\nEXCLUDED PROPERTIES: "
            "(\"Mode\")\n\n");
    }
    tree.root.setDefaultValuesFromClassInfo_RecursivelyForAllChildren(map);

    QCOMPARE(tree.a.Mode(), kept.contains("A") ? 9 : 1);
    QCOMPARE(tree.b.Note(), kept.contains("B") ? QString("x") : QString());
    QCOMPARE(tree.c.Mode(), kept.contains("C") ? 9 : 1);
    // Only an empty list keeps C's Note; a list naming Mode still resets it.
    QCOMPARE(tree.c.Note(), kept == "C" ? QString("x") : QString());
    // The hook runs on every object the walk visits, once.
    QCOMPARE(tree.root.hookCalls, 1);
    // The container and its leaves miss the hook only when the container is skipped, and C only
    // when C is skipped whole.
    QCOMPARE(tree.container.hookCalls, kept == "AB" ? 0 : 1);
    QCOMPARE(tree.a.hookCalls, kept == "AB" ? 0 : 1);
    QCOMPARE(tree.c.hookCalls, kept == "C" ? 0 : 1);
}

void TstSettingsFiles::readingWalk()
{
    WalkTree source;
    source.setAll(5, "saved");
    // Writes the files of A, B and C with 5 and "saved".
    source.root.saveAllToFiles();

    WalkTree tree;
    ExclusionMap map;
    // An empty list skips C entirely; the property list on the container is refused with the
    // message below, and both its leaves are still read.
    map.insert(&tree.c, {});
    map.insert(&tree.container, { "Note" });
    QTest::ignoreMessage(QtDebugMsg,
        "WRONG PARAMETERS GIVEN TO ***SerializableClass::"
        "readAllChildrenFromFiles***, Check implementation of this "
        "function!");
    tree.root.readAllFromFiles(map);
    QCOMPARE(tree.a.Mode(), 5);
    QCOMPARE(tree.b.Note(), QString("saved"));
    // C was skipped, so it keeps its fresh value of 0.
    QCOMPARE(tree.c.Mode(), 0);
    // Reading does not call the after-defaults hook.
    QCOMPARE(tree.root.hookCalls, 0);
}

void TstSettingsFiles::replayOfChangeSignals()
{
    DemoSetup setup;
    // Passing Sub as parent turns Sub from a leaf into a container.
    MixedLeaf mixed(setup.Sub());
    mixed.setNumber(-3);
    mixed.setFraction(0.5);
    mixed.setText("t");
    // Gain belongs to DemoSetup, a container, and is not replayed.
    setup.setGain(4);
    QSignalSpy gain(&setup, &DemoSetup::GainChanged);
    QSignalSpy mode(setup.Sub(), &DemoSub::ModeChanged);
    QSignalSpy number(&mixed, &MixedLeaf::NumberChanged);
    QSignalSpy unsignedNumber(&mixed, &MixedLeaf::UnsignedChanged);
    QSignalSpy fraction(&mixed, &MixedLeaf::FractionChanged);
    QSignalSpy text(&mixed, &MixedLeaf::TextChanged);
    QSignalSpy numbers(&mixed, &MixedLeaf::NumbersChanged);
    QSignalSpy stamp(&mixed, &MixedLeaf::StampChanged);

    setup.emitAllPropertySignals();

    // Sub holds a child now, so only the new leaf replays its values.
    QCOMPARE(gain.count(), 0);
    QCOMPARE(mode.count(), 0);
    QCOMPARE(number.count(), 1);
    QCOMPARE(number.first().first().toInt(), -3);
    QCOMPARE(unsignedNumber.count(), 1);
    QCOMPARE(fraction.first().first().toDouble(), 0.5);
    QCOMPARE(text.first().first().toString(), QString("t"));
    // Only the int, uint, double and QString properties are replayed; the list and the date-time
    // stay silent.
    QCOMPARE(numbers.count(), 0);
    QCOMPARE(stamp.count(), 0);

    DemoSetup plain;
    // In a tree with no extra child Sub is a leaf and replays each of its two properties once.
    QSignalSpy note(plain.Sub(), &DemoSub::NoteChanged);
    QSignalSpy plainMode(plain.Sub(), &DemoSub::ModeChanged);
    plain.emitAllPropertySignals();
    QCOMPARE(note.count(), 1);
    QCOMPARE(plainMode.count(), 1);
}

VGR_TEST_MAIN(TstSettingsFiles)
#include "tst_settingsfiles.moc"
