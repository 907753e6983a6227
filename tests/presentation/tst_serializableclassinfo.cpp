/*
 * Checks how the info nodes turn small data classes into a tree of property infos. The fixture
 * classes declare properties, child objects and metadata strings. Each test builds a
 * SetupDataInfo, RuntimeDataInfo or BottomBarsDataInfo over them and inspects the names, lookups
 * and pairings the node sets up. Runtime and bottom-bar nodes also take a settings root built
 * first over FixtureRoot, and they hand out that root's own infos. The failure rows wrap each
 * construction in a Build callable, so every row can check the thrown text and the logged debug
 * line.
 */
#include "presentation/registry/bottombarsdatainfo.h"
#include "presentation/registry/runtimedatainfo.h"
#include "presentation/registry/setupdatainfo.h"

#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/runtimepropertywithangleinfo.h"
#include "presentation/propertyinfo/valuefromenumpropertyinfo.h"

#include "datamodel/dataproperties.h"
#include "datamodel/runtimeserializableclass.h"
#include "datamodel/setupserializableclass.h"

#include <functional>

#include "demopresentedobjects.h"
#include "throwntext.h"
#include "vgrtestmain.h"

namespace {

// A settings object with an enumeration and the value chosen from it.
class FixtureLeaf : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Choice)
    DATA_PROPERTY(double, ChoiceValue)
    Q_CLASSINFO("Choice", "type=enum name=Choice enumList=10;20;30")
    Q_CLASSINFO("ChoiceValue", "type=valueFromEnum name=ChoiceValue validator=float;0;100")

public:
    FixtureLeaf(QObject *parent, const QString &name) : SetupSerializableClass(parent, name) { }
};

// Holds its own Level and a Leaf, so the tree has a Leaf two levels down below First as well as
// the one directly under FixtureRoot.
class FixtureMiddle : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Level)
    DATA_CHILD(FixtureLeaf, Leaf)
    Q_CLASSINFO("Level", "type=value name=Level validator=int;0;9")

public:
    FixtureMiddle(QObject *parent, const QString &name) : SetupSerializableClass(parent, name) { }
};

// Two objects named "Leaf": one below "First", one a direct child.
class FixtureRoot : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Level)
    DATA_CHILD(FixtureMiddle, First)
    DATA_CHILD(FixtureLeaf, Leaf)
    Q_CLASSINFO("Level", "type=value name=Level validator=int;0;9")

public:
    // Named "Root" by default, which is the class name the lookups pass for its own properties.
    explicit FixtureRoot(QObject *parent = nullptr, const QString &name = QStringLiteral("Root"))
        : SetupSerializableClass(parent, name)
    { }
};

// Runtime values with angle partners (one of them hidden) and two settings
// shown among them.
class FixtureRuntime : public RuntimeSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(double, Course)
    DATA_PROPERTY(double, Heading)
    DATA_PROPERTY(double, Drift)
    Q_CLASSINFO("Course", "type=runtime name=Course angleProperty=Heading")
    Q_CLASSINFO("Heading", "type=runtime name=Heading unit=°")
    Q_CLASSINFO("Drift", "type=Runtime name=Drift angleProperty=Heading shownOnSideInfo=false")
    Q_CLASSINFO("SetupInformation", "Choice,Leaf;Choice,PresentedLocal")

public:
    explicit FixtureRuntime(QObject *parent = nullptr, const QString &name = QStringLiteral("Live"))
        : RuntimeSerializableClass(parent, name)
    { }
};

// Settings named by the bottom-bar description.
class FixtureBars : public RuntimeSerializableClass
{
    Q_OBJECT
    Q_CLASSINFO("SetupInformation", "Choice,Leaf")

public:
    // Holds no properties of its own, so everything the bottom-bar node shows comes from the entry
    // "Choice,Leaf".
    FixtureBars() : RuntimeSerializableClass(nullptr, QStringLiteral("Bars")) { }
};

// Each of the following is wrong in one way.
class FixtureNoType : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Plain)
    Q_CLASSINFO("Plain", "name=Plain validator=int;0;1")

public:
    // The metadata has no type= token, so the property info type cannot be found.
    FixtureNoType() : SetupSerializableClass(nullptr, QStringLiteral("NoType")) { }
};

class FixtureNoEntry : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Plain)

public:
    // The property has no class info entry at all, so its metadata is empty; the failure row
    // expects an empty debug line and the same error as a missing type.
    FixtureNoEntry() : SetupSerializableClass(nullptr, QStringLiteral("NoEntry")) { }
};

class FixtureUnknownType : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Plain)
    Q_CLASSINFO("Plain", "type=button name=Plain")

public:
    // "button" is a type token that SetupDataInfo::createSimpleProperty does not accept.
    FixtureUnknownType() : SetupSerializableClass(nullptr, QStringLiteral("UnknownType")) { }
};

// The partner of "DepthValue" would be "Depth", which is no enumeration.
class FixtureUnpaired : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Depth)
    DATA_PROPERTY(double, DepthValue)
    Q_CLASSINFO("Depth", "type=value name=Depth validator=int;0;9")
    Q_CLASSINFO("DepthValue", "type=valueFromEnum name=DepthValue validator=float;0;9")

public:
    FixtureUnpaired() : SetupSerializableClass(nullptr, QStringLiteral("Unpaired")) { }
};

class FixtureRuntimeOfSettingType : public RuntimeSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(double, Speed)
    Q_CLASSINFO("Speed", "type=value name=Speed")

public:
    // A runtime class may not use the settings type "value".
    FixtureRuntimeOfSettingType() : RuntimeSerializableClass(nullptr, QStringLiteral("Live")) { }
};

class FixtureRuntimeWithoutPartner : public RuntimeSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(double, Course)
    Q_CLASSINFO("Course", "type=runtime name=Course angleProperty=Bearing")

public:
    // Bearing is named as the angle partner but is not declared.
    FixtureRuntimeWithoutPartner() : RuntimeSerializableClass(nullptr, QStringLiteral("Live")) { }
};

class FixtureRuntimeWithoutSetting : public RuntimeSerializableClass
{
    Q_OBJECT
    Q_CLASSINFO("SetupInformation", "Choice,Leaf;Missing,Leaf")

public:
    // The first entry resolves; the second names a property that no settings object has.
    FixtureRuntimeWithoutSetting() : RuntimeSerializableClass(nullptr, QStringLiteral("Live")) { }
};

class FixtureBarsWithoutSetting : public RuntimeSerializableClass
{
    Q_OBJECT
    Q_CLASSINFO("SetupInformation", "Choice,Leaf;Choice,Nowhere")

public:
    // The second entry names an object, Nowhere, that the settings root lacks.
    FixtureBarsWithoutSetting() : RuntimeSerializableClass(nullptr, QStringLiteral("Bars")) { }
};

class FixtureBarsWithValue : public RuntimeSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, Gain)
    Q_CLASSINFO("Gain", "type=runtime name=Gain")

public:
    // A bottom-bar class may hold neither properties nor children; each one is refused as not
    // implemented.
    FixtureBarsWithValue() : RuntimeSerializableClass(nullptr, QStringLiteral("Bars")) { }
};

class FixtureBarsWithChild : public RuntimeSerializableClass
{
    Q_OBJECT
    DATA_CHILD(FixtureLeaf, Leaf)

public:
    FixtureBarsWithChild() : RuntimeSerializableClass(nullptr, QStringLiteral("Bars")) { }
};

using Build = std::function<void()>;

// Builds the node of a data object of the given class, over the settings
// roots of a fixture tree.
template <typename Node, typename Data> Build buildNode()
{
    // Everything is built inside the call, so each row constructs fresh objects and whatever a
    // constructor throws leaves the lambda to the caller. SetupDataInfo takes only the data
    // object; the other nodes also take the settings root, with null for their remaining two
    // arguments.
    return [] {
        Data data;
        FixtureRoot root;
        SetupDataInfo setupRoot(&root, nullptr);
        if constexpr (std::is_same<Node, SetupDataInfo>::value)
            SetupDataInfo node(&data, nullptr);
        else
            Node node(&data, &setupRoot, nullptr, nullptr);
    };
}

} // namespace

// Lets the Build callable be stored in a QTest data column.
Q_DECLARE_METATYPE(Build)

// The info nodes over small data classes: the tree, the lookups, the
// pairing and forwarding they set up, and every way in which a data class
// can be refused.
class TstSerializableClassInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typeToken_data();
    void typeToken();
    void lookups_data();
    void lookups();
    void nodeTree();
    void valueFollowsItsEnumeration();
    void runtimeNode();
    void bottomBarsNode();
    void failures_data();
    void failures();
};

void TstSerializableClassInfo::initTestCase()
{
    // Registers the child pointer types with the meta-type system before any node is built over
    // the fixtures.
    qRegisterMetaType<FixtureLeaf *>();
    qRegisterMetaType<FixtureMiddle *>();
}

void TstSerializableClassInfo::typeToken_data()
{
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("reduced");
    // The type token is taken out of the metadata, and the other tokens are kept in order.
    QTest::newRow("first token") << "type=enum name=A enumList=B"
                                 << "enum"
                                 << "name=A enumList=B";
    // The key matches in any case and at any position; its value ends at the next '=', so
    // "TYPE=value=x" gives "value".
    QTest::newRow("any case, anywhere") << "name=A TYPE=value=x validator=int;0;1"
                                        << "value"
                                        << "name=A validator=int;0;1";
    // Only a token starting with type= counts, so "subtype=enum" stays in the rest.
    QTest::newRow("first of two") << "type=runtime name=A subtype=enum"
                                  << "runtime"
                                  << "name=A subtype=enum";
    // Tokens are split on single spaces, so the empty token between the two spaces survives and
    // the rest joins as "name=A" plus a trailing space.
    QTest::newRow("empty tokens kept") << "name=A  type=value"
                                       << "value"
                                       << "name=A ";
}

void TstSerializableClassInfo::typeToken()
{
    QFETCH(QString, metadata);
    QTEST(SerializableClassInfo::propertyInfoType(metadata), "type");
    QTEST(SerializableClassInfo::metadataWithoutType(metadata), "reduced");
}

void TstSerializableClassInfo::lookups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("path");
    // The class name is an object name: the search returns that property's info on the first
    // object with that name.
    QTest::newRow("own property") << "Level"
                                  << "Root"
                                  << "Root";
    // Root's direct child Leaf is found before First/Leaf, so the path is Root/Leaf.
    QTest::newRow("direct child before a deeper namesake") << "Choice"
                                                           << "Leaf"
                                                           << "Root/Leaf";
    QTest::newRow("in a child's subtree") << "Level"
                                          << "First"
                                          << "Root/First";
    // A child object appears as a node, not as a property info, so looking it up by name gives
    // null.
    QTest::newRow("child node is no information") << "First"
                                                  << "Root"
                                                  << "";
    QTest::newRow("no such object") << "Level"
                                    << "Second"
                                    << "";
    QTest::newRow("no such property") << "Gain"
                                      << "Leaf"
                                      << "";
    // Neither Leaf holds Level, and the lookup does not fall back to the Level of Root or First.
    QTest::newRow("first namesake only") << "Level"
                                         << "Leaf"
                                         << "";
}

void TstSerializableClassInfo::lookups()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, path);
    FixtureRoot root;
    const SetupDataInfo node(&root, nullptr);
    PropertyInfo *info = node.findPropertyInfo(name, className);
    // An empty path marks a row whose lookup must fail.
    if (path.isEmpty()) {
        QCOMPARE(info, nullptr);
        return;
    }
    QVERIFY(info);
    QCOMPARE(info->name(), name);
    QObject *expected = &root;
    // Walks the path by direct children from root, skipping the leading "Root": "Root/First" gives
    // root's child named First, which must be the info's source.
    for (const QString &step : path.split('/').mid(1))
        expected = expected->findChild<QObject *>(step, Qt::FindDirectChildrenOnly);
    QCOMPARE(info->source(), expected);
}

void TstSerializableClassInfo::nodeTree()
{
    FixtureRoot root;
    const SetupDataInfo node(&root, nullptr);
    QCOMPARE(node.objectName(), QString("Root"));
    // Child nodes are listed beside the property names, in declaration order.
    QCOMPARE(node.dynamicPropertyNames(), QList<QByteArray>({ "Level", "First", "Leaf" }));
    QStringList below;
    for (SerializableClassInfo *child : node.childInfos())
        below.append(child->objectName() + ":" + child->parent()->objectName());
    // childInfos() walks the whole subtree depth-first: First and its Leaf come before Root's own
    // Leaf.
    QCOMPARE(below, QStringList({ "First:Root", "Leaf:First", "Leaf:Root" }));
    QVERIFY(node.hasChildInfos());
    QVERIFY(!node.childInfos().last()->hasChildInfos());
    // The child property holds the child node itself as a QObject pointer.
    QVERIFY(qobject_cast<SetupDataInfo *>(node.property("First").value<QObject *>()));
    // The typed getters return null when the info exists but has another type: Level is a value,
    // not an enumeration.
    QCOMPARE(node.getEnumPropertyInfo("Level", "Root"), nullptr);
    QVERIFY(node.getValuePropertyInfo("Level", "Root"));
    QVERIFY(node.getEnumPropertyInfo("Choice", "Leaf"));
}

// The value chosen from an enumeration follows it within its own object.
void TstSerializableClassInfo::valueFollowsItsEnumeration()
{
    FixtureRoot root;
    const SetupDataInfo node(&root, nullptr);
    const QList<SerializableClassInfo *> leaves
        = { node.findChild<SerializableClassInfo *>("Leaf", Qt::FindDirectChildrenOnly),
              node.findChild<SerializableClassInfo *>("First")->findChild<SerializableClassInfo *>(
                  "Leaf") };
    // Each ValueFromEnum info is paired with the enumeration of its own object, not with the other
    // Leaf's Choice of the same name.
    for (SerializableClassInfo *leaf : leaves) {
        auto *value = qobject_cast<ValueFromEnumPropertyInfo *>(
            leaf->findPropertyInfo("ChoiceValue", "Leaf"));
        QVERIFY(value);
        QCOMPARE(value->enumPartner(), leaf->findPropertyInfo("Choice", "Leaf"));
        QCOMPARE(value->enumPartner()->source(), leaf->source());
    }
    auto *choice = qobject_cast<EnumPropertyInfo *>(node.findPropertyInfo("Choice", "Leaf"));
    // Index 2 of enumList 10;20;30 writes 30 into the root's direct Leaf; the Leaf under First
    // keeps its default of 0.
    choice->setCurrentIndex(2);
    QCOMPARE(root.Leaf()->ChoiceValue(), 30.0);
    QCOMPARE(root.First()->Leaf()->ChoiceValue(), 0.0);
}

void TstSerializableClassInfo::runtimeNode()
{
    FixtureRoot root;
    DemoPresentedLocal local;
    FixtureRuntime runtime;
    SetupDataInfo setupRoot(&root, nullptr);
    SetupDataInfo localRoot(&local, nullptr);
    const RuntimeDataInfo node(&runtime, &setupRoot, &localRoot, nullptr);

    // The shown values, then the settings shown among them; the second
    // "Choice" (from the local settings) replaces the first.
    QCOMPARE(node.dynamicPropertyNames(), QList<QByteArray>({ "Course", "Heading", "Choice" }));
    QCOMPARE(node.findPropertyInfo("Choice", "Live"),
        localRoot.findPropertyInfo("Choice", "PresentedLocal"));
    // Settings shown among runtime values are not runtime infos, so the runtime getter gives null.
    QCOMPARE(node.getRuntimePropertyInfo("Choice"), nullptr);

    RuntimePropertyInfo *heading = node.getRuntimePropertyInfo("Heading");
    auto *course
        = qobject_cast<RuntimePropertyWithAngleInfo *>(node.getRuntimePropertyInfo("Course"));
    // Drift is missing from the shown names because of shownOnSideInfo=false, yet it is still
    // built and paired. Its type token "Runtime" is accepted, and it is found with the class name
    // "Anything".
    auto *drift
        = qobject_cast<RuntimePropertyWithAngleInfo *>(node.findPropertyInfo("Drift", "Anything"));
    QVERIFY(heading);
    QVERIFY(course);
    QVERIFY(drift);
    QCOMPARE(course->angleInfo(), heading);
    QCOMPARE(drift->angleInfo(), heading);
    // Property names are compared with case, so "drift" finds nothing.
    QCOMPARE(node.findPropertyInfo("drift", "Live"), nullptr);
}

// The bottom-bar description holds no values: only the settings its entry
// names.
void TstSerializableClassInfo::bottomBarsNode()
{
    FixtureRoot root;
    FixtureBars bars;
    SetupDataInfo setupRoot(&root, nullptr);
    const BottomBarsDataInfo node(&bars, &setupRoot, nullptr, nullptr);
    QCOMPARE(node.objectName(), QString("Bars"));
    QCOMPARE(node.dynamicPropertyNames(), QList<QByteArray>({ "Choice" }));
    // The node hands out the settings root's very own info object.
    QCOMPARE(node.findPropertyInfo("Choice", "Bars"), setupRoot.findPropertyInfo("Choice", "Leaf"));
}

void TstSerializableClassInfo::failures_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("debugLine");
    QTest::addColumn<QString>("error");
    // Each row gives the debug line the node logs before throwing and the text the thrown error
    // carries.
    QTest::newRow("no type") << buildNode<SetupDataInfo, FixtureNoType>()
                             << "name=Plain validator=int;0;1"
                             << "no type specified for property info "
                                "(SerializableClassInfo::propertyInfoType())";
    // A property with no class info entry is treated as having no type, and the logged line is
    // empty.
    QTest::newRow("no metadata") << buildNode<SetupDataInfo, FixtureNoEntry>() << ""
                                 << "no type specified for property info "
                                    "(SerializableClassInfo::propertyInfoType())";
    QTest::newRow("unknown type") << buildNode<SetupDataInfo, FixtureUnknownType>() << "button"
                                  << "wrong type of property info "
                                     "SetupDataInfo::createSimpleProperty";
    // Here the logged line and the thrown text are the same string.
    const QString unpaired = "wrong ValueFromEnum and Enum pair in "
                             "SetupDataInfo::connectAppropriateEnumAndValuePropertyInfos()";
    QTest::newRow("value without its enumeration")
        << buildNode<SetupDataInfo, FixtureUnpaired>() << unpaired << unpaired;
    const QString runtimeType
        = "wrong type of property info RuntimeDataInfo::createSimpleProperty()";
    QTest::newRow("runtime value of a setting type")
        << buildNode<RuntimeDataInfo, FixtureRuntimeOfSettingType>() << runtimeType << runtimeType;
    // The logged line names the angle partner that could not be found.
    QTest::newRow("angle partner missing")
        << buildNode<RuntimeDataInfo, FixtureRuntimeWithoutPartner>()
        << "No such property in ES Runtime class: Bearing"
        << "No such property in ES Runtime class: ";
    QTest::newRow("runtime entry names no setting")
        << buildNode<RuntimeDataInfo, FixtureRuntimeWithoutSetting>() << "Missing"
        << "No such property in setup_info_source_class. "
           "(RuntimeDataInfo::insertSetupProperties())";
    // The logged line names the setting and the object of the failing entry.
    QTest::newRow("bottom-bar entry names no setting")
        << buildNode<BottomBarsDataInfo, FixtureBarsWithoutSetting>() << "Choice from: Nowhere"
        << "No such property in setup_info_source_class. "
           "(BottomBarsDataInfo::insertSetupProperties())";
    QTest::newRow("bottom-bar value") << buildNode<BottomBarsDataInfo, FixtureBarsWithValue>()
                                      << "BottomBarsDataInfo::createSimpleProperty not implemented"
                                      << "BottomBarsDataInfo::createSimpleProperty not implemented";
    QTest::newRow("bottom-bar child") << buildNode<BottomBarsDataInfo, FixtureBarsWithChild>()
                                      << "BottomBarsDataInfo::createChildProperty not implemented"
                                      << "BottomBarsDataInfo::createChildProperty not implemented";
}

void TstSerializableClassInfo::failures()
{
    QFETCH(Build, build);
    QFETCH(QString, debugLine);
    // The expected debug line is suppressed; if the node never logs it, QTest fails the row.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
    QTEST(vgrtest::thrownText(build), "error");
}

VGR_TEST_MAIN(TstSerializableClassInfo)
#include "tst_serializableclassinfo.moc"
