/*
 * Exercises building single-property records from a name and a value, and how applySingleProperty
 * parses and routes them. A record carries its kind, a path of object names from the root, and a
 * name=value pair with an optional '(timestamp)' after the name. Applying updates both the value
 * and the property's validity and timestamp. Data-driven slots pair each input with the object it
 * reached, the success flag and the resulting values, so a parsing change shows up as single
 * failing rows.
 */
#include "datamodel/serializableclass.h"
#include "demodataobjects.h"

#include "vgrtestmain.h"

#include <QRegularExpression>

using TextError = const char *;

// A settings leaf whose value is an enumeration.
class EnumLeaf : public SetupSerializableClass
{
    Q_OBJECT

public:
    enum Light { Day = 0, Night = 1 };
    // Q_ENUM gives the meta-object the key names Day and Night; the tests below show records carry
    // the numbers all the same.
    Q_ENUM(Light)

private:
    DEMO_PROPERTY(Light, Shade)

public:
    // No parent, and the name EnumLeaf, which becomes the whole path of its records.
    EnumLeaf() : SetupSerializableClass(nullptr, QStringLiteral("EnumLeaf")) { }
};

class TstSinglePropertyRecords : public QObject
{
    Q_OBJECT

private slots:
    void building_data();
    void building();
    void buildingUnknownNameThrows();
    void enumerationsTravelAsNumbers();
    void applying_data();
    void applying();
    void emptyValueInvalidates();
    void timestamps_data();
    void timestamps();
    void trackingMarkerNotRead();
};

void TstSinglePropertyRecords::building_data()
{
    // onChild picks Sub instead of the root, which adds 'Sub,' to the expected path.
    QTest::addColumn<bool>("onChild");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("record");
    QTest::newRow("child int") << true << "Mode" << QVariant(5)
                               << "Type_Setup,SingleProperty,DemoSetup,Sub,Mode=5";
    // A double with no fraction is written without one; lists are joined by ';' and keep empty
    // items, as 'a;;b' shows.
    QTest::newRow("whole double") << false << "Offset" << QVariant(2.0)
                                  << "Type_Setup,SingleProperty,DemoSetup,Offset=2";
    QTest::newRow("double") << false << "Offset" << QVariant(12.5)
                            << "Type_Setup,SingleProperty,DemoSetup,Offset=12.5";
    QTest::newRow("int list") << false << "Levels" << QVariant::fromValue(QList<int> { 1, 2, 3 })
                              << "Type_Setup,SingleProperty,DemoSetup,Levels=1;2;3";
    QTest::newRow("text list") << false << "Label" << QVariant(QStringList { "a", "", "b" })
                               << "Type_Setup,SingleProperty,DemoSetup,Label=a;;b";
    QTest::newRow("empty text") << true << "Note" << QVariant(QString())
                                << "Type_Setup,SingleProperty,DemoSetup,Sub,Note=";
}

void TstSinglePropertyRecords::building()
{
    QFETCH(bool, onChild);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QString, record);
    DemoSetup setup;
    // The cast gives both branches of the conditional operator one pointer type.
    SerializableClass *object = onChild ? static_cast<SerializableClass *>(setup.Sub()) : &setup;
    const QString before = setup.serialize();
    // Qualifying the call with SerializableClass:: runs that class's version and bypasses any
    // override in the setup classes.
    QCOMPARE(object->SerializableClass::serializeSingleProperty(name, value), record);
    // Building a record leaves the property alone; the current value gives
    // the same text once it is stored.
    QCOMPARE(setup.serialize(), before);
    // Only a value of the property's own type is stored and then rebuilt from the current value;
    // other rows end here.
    if (object->property(name.toLatin1()).userType() != value.userType())
        return;
    object->setProperty(name.toLatin1(), value);
    QCOMPARE(object->SerializableClass::serializeCurrentValue(name), record);
}

void TstSinglePropertyRecords::buildingUnknownNameThrows()
{
    DemoSetup setup;
    // objectName is a real QObject property, yet it is refused just like a name that does not
    // exist.
    for (const char *name : { "Missing", "objectName" }) {
        QTest::ignoreMessage(
            QtDebugMsg, "NO SUCH PROPERTY: SerializableClass::serializeSingleProperty");
        // The refusal is a thrown const char * rather than an empty record; each attempt also logs
        // the debug line ignored just before it.
        QVERIFY_EXCEPTION_THROWN(
            setup.SerializableClass::serializeSingleProperty(name, 1), TextError);
        QTest::ignoreMessage(
            QtDebugMsg, "NO SUCH PROPERTY: SerializableClass::serializeSingleProperty");
        try {
            setup.SerializableClass::serializeCurrentValue(name);
            QFAIL("no record for a property that does not exist");
        } catch (const char *error) {
            // The thrown text is fixed, whatever the property name.
            QCOMPARE(QString(error), QString("Tried to serialize property that does not exist"));
        }
    }
}

void TstSinglePropertyRecords::enumerationsTravelAsNumbers()
{
    // Once the enumeration is a registered type, its values read as their
    // key names; the peer takes numbers only.
    qRegisterMetaType<EnumLeaf::Light>();
    EnumLeaf leaf;
    leaf.setShade(EnumLeaf::Night);
    const QString path = QStringLiteral("Type_Setup,SingleProperty,EnumLeaf,");
    // Night is written as 1, and a Day passed in as the enumeration type as 0; the whole record
    // has no path, only the type and pairs.
    QCOMPARE(leaf.SerializableClass::serializeCurrentValue("Shade"), path + "Shade=1");
    QCOMPARE(leaf.SerializableClass::serializeSingleProperty(
                 "Shade", QVariant::fromValue(EnumLeaf::Day)),
        path + "Shade=0");
    QCOMPARE(leaf.serialize(), QString("Type_Setup,Shade=1"));
    // Applying the number 0 sets Day, so numbers read back into the enumeration.
    QVERIFY(leaf.applySingleProperty(path + "Shade=0").second);
    QCOMPARE(leaf.Shade(), EnumLeaf::Day);
}

void TstSinglePropertyRecords::applying_data()
{
    // receiver names the object the record is handed to; target is the objectName of the object
    // the record reached, empty when none.
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("mode");
    const QString toSub = QStringLiteral("Type_Setup,SingleProperty,DemoSetup,Sub,Mode=5");
    QTest::newRow("path to child") << "root" << toSub << "Sub" << true << 0 << 5;
    // Sub given a record that starts at the root still ends with the value on Sub.
    QTest::newRow("child hands record to root") << "sub" << toSub << "Sub" << true << 0 << 5;
    // DemoRuntime is another root and refuses a path that begins at DemoSetup.
    QTest::newRow("other root refuses") << "runtime" << toSub << "" << false << 0 << 0;
    // NoAck records apply the same way as acknowledged ones.
    QTest::newRow("own property") << "root"
                                  << "Type_SetupNoAck,SingleProperty,DemoSetup,Gain=4"
                                  << "DemoSetup" << true << 4 << 0;
    // Without the SingleProperty kind and a path, the pair applies to the receiving object itself.
    QTest::newRow("no kind and no path") << "sub"
                                         << "Type_Setup,Mode=7"
                                         << "Sub" << true << 0 << 7;
    // Text after a second '=' is dropped, so Gain becomes 4 and the 9 is ignored.
    QTest::newRow("second = dropped") << "root"
                                      << "Type_Setup,SingleProperty,DemoSetup,Gain=4=9"
                                      << "DemoSetup" << true << 4 << 0;
    QTest::newRow("missing child") << "root"
                                   << "Type_Setup,SingleProperty,DemoSetup,Missing,Mode=5"
                                   << "" << false << 0 << 0;
    // Each path part must name a child object; Gain is a plain property, so the walk stops there.
    QTest::newRow("path through plain property")
        << "root"
        << "Type_Setup,SingleProperty,DemoSetup,Gain,Mode=5"
        << "" << false << 0 << 0;
    QTest::newRow("no =") << "root"
                          << "Type_Setup,SingleProperty,DemoSetup,Gain"
                          << "" << false << 0 << 0;
    QTest::newRow("unknown name") << "root"
                                  << "Type_Setup,SingleProperty,DemoSetup,Foo=1"
                                  << "" << false << 0 << 0;
    // An embedded NUL character must not cut the name or the path short, so Gain, NUL, x is not
    // Gain.
    QTest::newRow("name matches exactly")
        << "root"
        << "Type_Setup,SingleProperty,DemoSetup,Gain" + QString(QChar(0)) + "x=4"
        << "" << false << 0 << 0;
    QTest::newRow("path matches exactly")
        << "root"
        << "Type_Setup,SingleProperty,DemoSetup,Sub" + QString(QChar(0)) + ",Mode=5"
        << "" << false << 0 << 0;
    // objectName cannot be set through a record either.
    QTest::newRow("object name") << "root"
                                 << "Type_Setup,SingleProperty,DemoSetup,objectName=x"
                                 << "" << false << 0 << 0;
    // Records that lack a pair at some level all fail, down to the empty string handed to Sub.
    QTest::newRow("kind only") << "root"
                               << "Type_Setup,SingleProperty"
                               << "" << false << 0 << 0;
    QTest::newRow("type only") << "root"
                               << "Type_Setup"
                               << "" << false << 0 << 0;
    QTest::newRow("empty") << "sub"
                           << ""
                           << "" << false << 0 << 0;
    QTest::newRow("path only") << "root"
                               << "Type_Setup,SingleProperty,DemoSetup"
                               << "" << false << 0 << 0;
}

void TstSinglePropertyRecords::applying()
{
    QFETCH(QString, receiver);
    QFETCH(QString, record);
    QFETCH(QString, target);
    QFETCH(bool, success);
    QFETCH(int, gain);
    QFETCH(int, mode);
    DemoSetup setup;
    DemoRuntime runtime;
    SerializableClass *object = &setup;
    if (receiver == "sub")
        object = setup.Sub();
    else if (receiver == "runtime")
        object = &runtime;

    // result.first is the object the record reached, or null; result.second tells whether the
    // value was taken.
    const SinglePropertyResult result = object->applySingleProperty(record);
    QCOMPARE(result.first ? result.first->objectName() : QString(), target);
    QCOMPARE(result.second, success);
    QCOMPARE(setup.Gain(), gain);
    QCOMPARE(setup.Sub()->Mode(), mode);
    // Mode starts invalid and becomes valid only when a row sets it; each row that sets it uses a
    // nonzero value, so mode != 0 marks exactly those rows.
    QCOMPARE(setup.Sub()->isPropertyValid("Mode"), mode != 0);
}

void TstSinglePropertyRecords::emptyValueInvalidates()
{
    DemoSetup setup;
    setup.setLabel("Fore");
    setup.setPropertyValid("Label", true);
    QSignalSpy spy(&setup, &DemoSetup::LabelChanged);
    // An empty value marks Label invalid and emits LabelChanged once, but keeps the old text and
    // still counts as success.
    const SinglePropertyResult result
        = setup.applySingleProperty("Type_Setup,SingleProperty,DemoSetup,Label=");
    QVERIFY(result.second);
    QVERIFY(!setup.isPropertyValid("Label"));
    QCOMPARE(setup.Label(), QString("Fore"));
    QCOMPARE(spy.count(), 1);
}

void TstSinglePropertyRecords::timestamps_data()
{
    // stored -1 means no timestamp is set before the record arrives.
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<qint64>("storedAfter");
    QTest::newRow("older") << qint64(100) << "Gain(99)=5" << false << qint64(100);
    // An equal stamp is accepted without changing the stored one; only a newer stamp replaces it,
    // as 101 does.
    QTest::newRow("same") << qint64(100) << "Gain(100)=5" << true << qint64(100);
    QTest::newRow("newer") << qint64(100) << "Gain(101)=5" << true << qint64(101);
    // A stamp that does not read as a number is refused.
    QTest::newRow("not a number") << qint64(100) << "Gain(x)=5" << false << qint64(100);
    // With nothing stored, -1 passes and -2 does not, so an unset stamp behaves like -1.
    QTest::newRow("none stored") << qint64(-1) << "Gain(-1)=5" << true << qint64(-1);
    QTest::newRow("none stored, below -1") << qint64(-1) << "Gain(-2)=5" << false << qint64(-1);
    QTest::newRow("no opening parenthesis") << qint64(100) << "Gain)(=5" << false << qint64(100);
    // A refused value leaves the stored stamp at 100 even though 200 is newer.
    QTest::newRow("refused value keeps time")
        << qint64(100) << "Gain(200)=x" << false << qint64(100);
}

void TstSinglePropertyRecords::timestamps()
{
    QFETCH(qint64, stored);
    QFETCH(QString, assignment);
    QFETCH(bool, applied);
    QFETCH(qint64, storedAfter);
    DemoSetup setup;
    // Gain starts at 1 so that an applied row shows up as the change to 5.
    setup.setGain(1);
    if (stored >= 0)
        setup.setReceivedTimestamp("Gain", stored);
    // Rows refused for their stamp, the unreadable ones included, log a 'Timestamp too old' line;
    // a refused value logs 'Value not accepted' instead.
    if (!applied && !assignment.endsWith("=x"))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(" Timestamp too old: "));
    if (assignment.endsWith("=x"))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Value not accepted"));
    const SinglePropertyResult result
        = setup.applySingleProperty("Type_Setup,SingleProperty,DemoSetup," + assignment);
    QCOMPARE(result.second, applied);
    QCOMPARE(setup.Gain(), applied ? 5 : 1);
    QCOMPARE(setup.receivedTimestamp("Gain"), storedAfter);
}

void TstSinglePropertyRecords::trackingMarkerNotRead()
{
    DemoRuntime runtime;
    // Checking is switched off first, so the last assertion shows that applying a value leaves it
    // off.
    runtime.setValidityChecked("UtcOffset", false);
    // The '=T' after the value falls under the second '=' rule and is dropped, so 5 is applied and
    // marked valid.
    QVERIFY(
        runtime.deserializeSingleProperty("Type_Runtime,SingleProperty,DemoRuntime,UtcOffset=5=T"));
    QCOMPARE(runtime.UtcOffset(), 5);
    QVERIFY(runtime.isPropertyValid("UtcOffset"));
    QVERIFY(!runtime.isValidityChecked("UtcOffset"));
}

VGR_TEST_MAIN(TstSinglePropertyRecords)
#include "tst_singlepropertyrecords.moc"
