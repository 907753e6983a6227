/*
 * Checks the base record format of data-object trees. A root record starts with Type_Setup, then
 * name=value pieces. Each child follows a SerializableClassN=name marker, where N is its depth.
 * Doubles are written with two decimals and lists are joined with ';'. The reader is driven with
 * partial, unknown, unconvertible and malformed input, and must apply what it can, report failure
 * and keep the tree intact. Thrown const char * texts for unsupported values and unnamed objects
 * are checked too, as is the shared signal emitter. workedExample and workedRecord form a pair
 * used by both worked-example tests.
 */
#include "datamodel/serializableclass.h"
#include "datamodel/signalemitter.h"
#include "demodataobjects.h"

#include "vgrtestmain.h"

#include <memory>
#include <QRegularExpression>

// The errors of the data objects are thrown texts.
using TextError = const char *;

// A leaf with values of types the complete record cannot carry.
class UnsupportedLeaf : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(QDateTime, Stamp)

public:
    UnsupportedLeaf() : SetupSerializableClass(nullptr, QStringLiteral("Unsupported")) { }
};

// A leaf whose list of QObject pointers is written as SerClassList=Items followed by each item's
// full record.
class ObjectListHolder : public SetupSerializableClass
{
    Q_OBJECT
    DEMO_PROPERTY(QList<QObject *>, Items)

public:
    ObjectListHolder() : SetupSerializableClass(nullptr, QStringLiteral("Holder")) { }
};

class TstSerializableClass : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleWritten();
    void workedExampleReadBack();
    void doubles_data();
    void doubles();
    void joiners();
    void rootWithoutProperties();
    void unsupportedValues();
    void trackingMarkers_data();
    void trackingMarkers();
    void readerResults_data();
    void readerResults();
    void missingChildLosesOnlyItsPieces();
    void plainPieceAfterChildGoesToChild();
    void unconvertibleValueKeepsOldState_data();
    void unconvertibleValueKeepsOldState();
    void malformedRecords_data();
    void malformedRecords();
    void largeTreeRoundTrip();
    void unnamedObjectRefused();
    void relayInstance();

private:
    // Builds the object whose record must equal workedRecord piece for piece.
    static std::unique_ptr<DemoSetup> workedExample();
};

std::unique_ptr<DemoSetup> TstSerializableClass::workedExample()
{
    auto setup = std::make_unique<DemoSetup>();
    setup->setGain(5);
    setup->setOffset(2.0);
    setup->setLabel(QStringLiteral("Aft"));
    setup->setLevels({ 1, 2, 3 });
    setup->Sub()->setMode(1);
    // An empty note is written as "Note=" with nothing after it, at the very end of the record.
    setup->Sub()->setNote(QString());
    return setup;
}

// The child's pieces follow the parent's own after the depth-1 marker SerializableClass1=Sub.
static const QString workedRecord = QStringLiteral(
    "Type_Setup,Gain=5,Offset=2.00,Label=Aft,Levels=1;2;3,SerializableClass1=Sub,Mode=1,Note=");

void TstSerializableClass::workedExampleWritten()
{
    const auto setup = workedExample();
    QCOMPARE(setup->serialize(), workedRecord);
    // The child written alone has neither header nor marker.
    QCOMPARE(setup->Sub()->serialize(), QString("Mode=1,Note="));
}

void TstSerializableClass::workedExampleReadBack()
{
    DemoSetup second;
    // The note is set to "old" first so the test can show that an empty value does not overwrite
    // it.
    second.Sub()->setNote(QStringLiteral("old"));
    QSignalSpy noteSpy(second.Sub(), &DemoSub::NoteChanged);
    QSignalSpy relaySpy(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);

    QVERIFY(second.deserialize(workedRecord));

    QCOMPARE(second.Gain(), 5);
    QCOMPARE(second.Offset(), 2.0);
    QCOMPARE(second.Label(), QString("Aft"));
    QCOMPARE(second.Levels(), (QList<int> { 1, 2, 3 }));
    QCOMPARE(second.Sub()->Mode(), 1);
    for (const char *name : { "Gain", "Offset", "Label", "Levels" })
        QVERIFY2(second.isPropertyValid(name), name);
    QVERIFY(second.Sub()->isPropertyValid("Mode"));
    // An empty value marks the property invalid; listeners hear of it
    // through the change signal, the old text stays.
    QVERIFY(!second.Sub()->isPropertyValid("Note"));
    QCOMPARE(second.Sub()->Note(), QString("old"));
    QCOMPARE(noteSpy.count(), 1);
    // Applying a received record sends nothing back.
    QCOMPARE(relaySpy.count(), 0);
    // The invalid note still writes its old text, so the record ends in "Note=old". Setup records
    // keep values of invalid properties.
    QCOMPARE(second.serialize(), workedRecord + "old");
}

void TstSerializableClass::doubles_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 2.0 << "2.00";
    QTest::newRow("negative") << -1.0 << "-1.00";
    QTest::newRow("tenth") << 0.1 << "0.10";
    QTest::newRow("rounded") << 37.456 << "37.46";
    // 16777217.0 comes out as 16777216.00, so setup doubles pass through single precision before
    // being written.
    QTest::newRow("beyond single precision") << 16777217.0 << "16777216.00";
}

void TstSerializableClass::doubles()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    DemoSetup setup;
    setup.setOffset(value);
    // The commas on both sides make sure the whole value is matched and not just its start.
    QVERIFY(setup.serialize().contains(",Offset=" + text + ","));
}

void TstSerializableClass::joiners()
{
    // An empty list gives an empty string, and empty strings keep their slot: "a;;b".
    QCOMPARE(serializeIntList({}), QString());
    QCOMPARE(serializeIntList({ -1, 0, 7 }), QString("-1;0;7"));
    QCOMPARE(serializeStringList({ "a", "", "b" }), QString("a;;b"));
    QCOMPARE(serializeStringList({}), QString());

    DemoSetup setup;
    setup.setLevels({});
    QVERIFY(setup.serialize().contains(",Levels=,"));

    DemoSub first(nullptr, QStringLiteral("First"));
    DemoSub second(nullptr, QStringLiteral("Second"));
    first.setMode(3);
    // Each object in a list gets a full record with its own header, and the records are joined by
    // ';'.
    QCOMPARE(serializeSerializableClassList({ &first, &second }),
        QString("Type_Setup,Mode=3,Note=;Type_Setup,Mode=0,Note="));
}

void TstSerializableClass::rootWithoutProperties()
{
    SetupSerializableClass root(nullptr, QStringLiteral("Empty"));
    SetupSerializableClass child(&root, QStringLiteral("Child"));
    // A child with no properties writes nothing, and its root writes the header alone, with no
    // marker for that child.
    QCOMPARE(child.serialize(), QString());
    QCOMPARE(root.serialize(), QString("Type_Setup"));
}

void TstSerializableClass::unsupportedValues()
{
    UnsupportedLeaf leaf;
    // ignoreMessage makes the test fail if this exact debug text is not printed, so it checks the
    // message as well as the throw.
    QTest::ignoreMessage(QtDebugMsg,
        "Serialization is not possible! TODO: write appropriate else if "
        "statement to support QList<type>!");
    QVERIFY_EXCEPTION_THROWN(leaf.serialize(), TextError);

    ObjectListHolder holder;
    DemoSub item(nullptr, QStringLiteral("Item"));
    QObject plain;
    holder.setItems({ &item });
    // A list holding only data objects is written in full after SerClassList=Items.
    QCOMPARE(holder.serialize(), QString("Type_Setup,SerClassList=Items,Type_Setup,Mode=0,Note="));
    holder.setItems({ &item, &plain });
    QTest::ignoreMessage(QtDebugMsg,
        "Serialization is not possible, TODO: write appropriate else if "
        "statement to support list[i] type!");
    // try and catch are used here so the thrown text itself can be compared.
    try {
        holder.serialize();
        QFAIL("a list item that is no data object must stop the writer");
    } catch (const char *error) {
        QCOMPARE(QString(error), QString("Serialization is not possible!"));
    }
}

void TstSerializableClass::trackingMarkers_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<bool>("tracked");
    // Tracking is off before reading. Only a piece ending in "=T" turns it on. No marker leaves it
    // off, and an unknown marker or a fourth part leaves it off too.
    QTest::newRow("=F stops tracking") << "Mode=5=F" << false;
    QTest::newRow("=T tracks") << "Mode=5=T" << true;
    QTest::newRow("no marker keeps flag") << "Mode=5" << false;
    QTest::newRow("other marker stops tracking") << "Mode=5=x" << false;
    QTest::newRow("fourth part is ignored") << "Mode=5=T=T" << false;
}

void TstSerializableClass::trackingMarkers()
{
    QFETCH(QString, piece);
    QFETCH(bool, tracked);
    DemoSub sub(nullptr, QStringLiteral("Sub"));
    sub.setValidityChecked("Mode", false);
    QVERIFY(sub.deserialize(piece));
    QCOMPARE(sub.Mode(), 5);
    // Whatever the marker, the value is read and the property becomes valid.
    QVERIFY(sub.isPropertyValid("Mode"));
    QCOMPARE(sub.isValidityChecked("Mode"), tracked);
}

void TstSerializableClass::readerResults_data()
{
    // Columns: the record, what deserialize returns, then Gain and Sub's Mode afterwards. Pieces
    // before a fault stay applied: the trailing comma row returns false yet Gain is 4.
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("mode");
    QTest::newRow("header alone") << "Type_Setup" << true << 0 << 0;
    QTest::newRow("empty text") << "" << false << 0 << 0;
    QTest::newRow("trailing comma") << "Type_Setup,Gain=4,Offset=1.00," << false << 4 << 0;
    QTest::newRow("piece without =") << "Gain=4,Offset,Label=x" << false << 4 << 0;
    QTest::newRow("order does not matter") << "SerializableClass1=Sub,Mode=3" << true << 0 << 3;
    QTest::newRow("unknown names skipped") << "Nothing=1,Gain=4,objectName=x" << true << 4 << 0;
    // Names with an embedded NUL character match neither Gain nor Sub, so names are compared in
    // full and not cut at the NUL.
    QTest::newRow("names match exactly") << "Gain" + QString(QChar(0))
            + "x=4,SerializableClass1=Sub" + QString(QChar(0))
            + "x,Mode=3" << true << 0 << 0;
    // Reading stops at the bad piece inside the child, so the later Mode=9 is never applied and
    // Mode stays 3.
    QTest::newRow("failing child fails at once")
        << "SerializableClass1=Sub,Mode=3,broken,SerializableClass1=Sub,Mode=9" << false << 0 << 3;
}

void TstSerializableClass::readerResults()
{
    QFETCH(QString, record);
    QFETCH(bool, result);
    QFETCH(int, gain);
    QFETCH(int, mode);
    DemoSetup setup;
    QCOMPARE(setup.deserialize(record), result);
    QCOMPARE(setup.Gain(), gain);
    QCOMPARE(setup.Sub()->Mode(), mode);
    // An objectName piece never renames the object.
    QCOMPARE(setup.objectName(), QString("DemoSetup"));
}

void TstSerializableClass::missingChildLosesOnlyItsPieces()
{
    DemoSetup setup;
    // Pieces after the marker of an unknown child are skipped up to the next marker; then Sub is
    // read as usual.
    QVERIFY(setup.deserialize("Type_Setup,Gain=7,SerializableClass1=Missing,Mode=4,Note=x,"
                              "SerializableClass1=Sub,Mode=6"));
    QCOMPARE(setup.Gain(), 7);
    QCOMPARE(setup.Sub()->Mode(), 6);
    QVERIFY(setup.Sub()->Note().isEmpty());
}

void TstSerializableClass::plainPieceAfterChildGoesToChild()
{
    DemoSetup setup;
    // After a child marker, plain pieces belong to that child until the next marker of the same
    // depth. Gain=9 goes to Sub, which has no Gain, so the root's Gain stays 0 and invalid.
    QVERIFY(
        setup.deserialize("SerializableClass1=Sub,Mode=2,Gain=9,SerializableClass2=Deep,Mode=3"));
    QCOMPARE(setup.Gain(), 0);
    QVERIFY(!setup.isPropertyValid("Gain"));
    // A deeper marker stays among the child's pieces; the child has no such
    // child, so only the grandchild's pieces are lost.
    QCOMPARE(setup.Sub()->Mode(), 2);
}

void TstSerializableClass::unconvertibleValueKeepsOldState_data()
{
    QTest::addColumn<QString>("record");
    QTest::newRow("text for int") << "Gain=abc";
    QTest::newRow("fraction for int") << "Gain=5.5";
    // 2147483648 is one more than the largest 32-bit int, so it cannot be converted.
    QTest::newRow("beyond int") << "Gain=2147483648";
    QTest::newRow("single property record") << "Type_Setup,SingleProperty,DemoSetup,Gain=x1";
}

void TstSerializableClass::unconvertibleValueKeepsOldState()
{
    QFETCH(QString, record);
    DemoSetup setup;
    setup.setGain(3);
    setup.setPropertyValid("Gain", false);
    QSignalSpy spy(&setup, &DemoSetup::GainChanged);
    // The pattern matches only the start of the debug text.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Value not accepted, PROPERTY: Gain"));
    if (record.contains("SingleProperty")) {
        // The result pairs the object that was addressed with a success flag.
        const SinglePropertyResult result = setup.applySingleProperty(record);
        QCOMPARE(result.first, &setup);
        QVERIFY(!result.second);
        QVERIFY(!setup.deserializeSingleProperty(record));
    } else {
        // deserialize still returns true although the value was refused; Gain keeps 3, stays
        // invalid and fires no signal.
        QVERIFY(setup.deserialize(record));
    }
    QCOMPARE(setup.Gain(), 3);
    QVERIFY(!setup.isPropertyValid("Gain"));
    QCOMPARE(spy.count(), 0);
}

void TstSerializableClass::malformedRecords_data()
{
    QTest::addColumn<QString>("record");
    QTest::newRow("empty") << "";
    QTest::newRow("only commas") << ",,,,";
    QTest::newRow("only equals") << "=,==,===";
    QTest::newRow("unknown names") << "Type_Setup,Foo=1,Bar=,SerClassList=Baz,x=y";
    QTest::newRow("deep markers") << "SerializableClass9=Sub,SerializableClass1=Sub,"
                                     "SerializableClass7=Sub,SerializableClass1=Sub";
    QTest::newRow("marker without name") << "SerializableClass1=,Mode=1";
    QTest::newRow("marker at end") << "Gain=1,SerializableClass1=Sub";
    QTest::newRow("marker text without =") << "SerializableClass";
    QTest::newRow("marker only =") << "=SerializableClass,Mode=1";
    QTest::newRow("missing =") << "Gain";
    QTest::newRow("child without =") << "SerializableClass1=Sub,Mode";
    QTest::newRow("parentheses") << "Gain()=1,Gain(=2,Gain)(=3";
    QTest::newRow("child marker names plain property") << "SerializableClass1=Gain,Mode=1";
    QTest::newRow("value for child property") << "Sub=1";
    QTest::newRow("headers everywhere") << "Type_Setup,Type_Setup,SerializableClass1=Sub,Type_X";
    QTest::newRow("non latin") << QString::fromUtf8("Gäin=1,Mode=ü,Label=ß");
}

void TstSerializableClass::malformedRecords()
{
    QFETCH(QString, record);
    DemoSetup setup;
    setup.setGain(11);
    // The record is kept so it can be read back once the bad input has been tried.
    const QString before = setup.serialize();
    // Return values are ignored here; each reader only has to leave the tree in shape.
    setup.deserialize(record);
    setup.deserializeSingleProperty(record);
    setup.applySingleProperty(record);
    setup.Sub()->applySingleProperty(record);
    setup.applyFileText(record, {});
    // The object stays whole: same name, same children, still writable.
    QCOMPARE(setup.objectName(), QString("DemoSetup"));
    QCOMPARE(setup.Sub()->objectName(), QString("Sub"));
    QCOMPARE(setup.Sub()->parent(), &setup);
    QVERIFY(setup.serialize().startsWith("Type_Setup,Gain="));
    setup.setGain(0);
    // The object must still accept a good record afterwards.
    QVERIFY(setup.deserialize(before));
    QCOMPARE(setup.Gain(), 11);
}

void TstSerializableClass::largeTreeRoundTrip()
{
    LargeSetup source;
    source.fill(100);
    const QString record = source.serialize();
    // Groups sit at depth 1 and their leaves at depth 2.
    QVERIFY(record.startsWith("Type_Setup,SerializableClass1=Group0,SerializableClass2=Leaf0,I0="));
    QCOMPARE(record.count("SerializableClass2="), LargeSetup::leafCount);
    // Each marker adds one '=' and one "SerializableClass", so subtracting the markers leaves one
    // '=' per value piece: leafCount × valueCount.
    QCOMPARE(record.count('=') - record.count("SerializableClass"),
        LargeSetup::leafCount * LargeLeaf::valueCount);

    LargeSetup target;
    QVERIFY(target.deserialize(record));
    QCOMPARE(target.serialize(), record);
    // findChild searches all descendants by default, so Leaf4 is found inside its group.
    const auto *leaf = target.findChild<LargeLeaf *>("Leaf4");
    QVERIFY(leaf);
    QVERIFY(leaf->isPropertyValid("S7") && leaf->isPropertyValid("D0"));
}

void TstSerializableClass::unnamedObjectRefused()
{
    QObject parent;
    parent.setObjectName("Holder");
    QTest::ignoreMessage(QtDebugMsg,
        "ValidatedObject::ValidatedObject - Object name not set for "
        "serializable class. Parent is: Holder");
    try {
        // The constructor throws for this name; afterwards the parent has no children, so the
        // failed object stays out of the tree.
        DemoSub sub(&parent, QStringLiteral("UNINITIALIZED"));
        QFAIL("an unnamed data object must not exist");
    } catch (const char *error) {
        QCOMPARE(QString(error), QString("Object name not set for serializable class"));
    }
    QVERIFY(parent.children().isEmpty());
}

void TstSerializableClass::relayInstance()
{
    // The static accessor returns the same parentless emitter on each call.
    SignalEmitter *relay = SerializableClass::signalEmitter();
    QVERIFY(relay);
    QCOMPARE(relay, SerializableClass::signalEmitter());
    QVERIFY(!relay->parent());
    QSignalSpy records(relay, &SignalEmitter::signalEmitString);
    // A mark string is not passed on as a record.
    emit relay->signalMarkString(QStringLiteral("ManualMark"));
    QCOMPARE(records.count(), 0);
}

VGR_TEST_MAIN(TstSerializableClass)
#include "tst_serializableclass.moc"
