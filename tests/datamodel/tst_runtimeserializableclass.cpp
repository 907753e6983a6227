/*
 * Checks runtime data objects through DemoRuntime. Each piece of a runtime record is name, value
 * and a tracking marker, T or F. An invalid property is written with an empty value. Child records
 * are written without their own header. The shared signal emitter sends single-property records
 * but not built current values or reads. Separate tests cover object numbering, the text of each
 * value type, sending and a full read-back round trip.
 */
#include "datamodel/runtimeserializableclass.h"
#include "datamodel/signalemitter.h"
#include "demodataobjects.h"

#include "vgrtestmain.h"

class TstRuntimeSerializableClass : public QObject
{
    Q_OBJECT

private slots:
    void objectNumbers();
    void textForm_data();
    void textForm();
    void childWithoutHeader();
    void recordsAreSent();
    void readBack();
};

void TstRuntimeSerializableClass::objectNumbers()
{
    DemoRuntime runtime;
    // The root gets object number 1001 and its Counter child 1002. Runtime objects have no
    // settings file name.
    QCOMPARE(runtime.objectNumber(), 1001);
    QCOMPARE(runtime.Counter()->objectNumber(), 1002);
    QVERIFY(runtime.fileName().isEmpty());
}

void TstRuntimeSerializableClass::textForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("tracked");
    QTest::addColumn<QString>("piece");
    // Doubles are written with two decimals. 16777217.0 keeps its last digit here, so runtime
    // values are not squeezed through single precision, unlike the setup case in
    // tst_serializableclass.
    QTest::newRow("valid double") << "DepthSurface" << QVariant(12.5) << true << true
                                  << "DepthSurface=12.50=T";
    QTest::newRow("whole double") << "DepthSurface" << QVariant(7.0) << true << true
                                  << "DepthSurface=7.00=T";
    QTest::newRow("no single precision")
        << "DepthSurface" << QVariant(16777217.0) << true << true << "DepthSurface=16777217.00=T";
    // The value is left empty when the property is invalid. The marker after it shows whether
    // validity is checked: T when checked, F when not.
    QTest::newRow("invalid") << "DepthKeel" << QVariant(3.0) << false << true << "DepthKeel==T";
    QTest::newRow("not tracked") << "DepthKeel" << QVariant(3.0) << true << false
                                 << "DepthKeel=3.00=F";
    QTest::newRow("invalid, not tracked")
        << "DepthKeel" << QVariant(3.0) << false << false << "DepthKeel==F";
    QTest::newRow("int") << "UtcOffset" << QVariant(3600) << true << true << "UtcOffset=3600=T";
    QTest::newRow("int list") << "Ids" << QVariant::fromValue(QList<int> { 1, 2, 3 }) << true
                              << true << "Ids=1;2;3=T";
    // An empty list and a null date-time both write an empty value.
    QTest::newRow("empty text list")
        << "Names" << QVariant(QStringList()) << true << true << "Names==T";
    QTest::newRow("text list") << "Names" << QVariant(QStringList { "a", "b" }) << true << true
                               << "Names=a;b=T";
    QTest::newRow("empty date-time")
        << "Stamp" << QVariant(QDateTime()) << true << true << "Stamp==T";
}

void TstRuntimeSerializableClass::textForm()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(bool, valid);
    QFETCH(bool, tracked);
    QFETCH(QString, piece);
    DemoRuntime runtime;
    QVERIFY(runtime.setProperty(name.toLatin1(), value));
    runtime.setPropertyValid(name, valid);
    if (!tracked)
        runtime.setValidityChecked(name, false);
    const QString record = runtime.serialize();
    // DepthSurface always follows the header, whichever property the row changed.
    QVERIFY(record.startsWith("Type_Runtime,DepthSurface="));
    // Splitting on ',' works because no value in these rows holds a comma; lists are joined with
    // ';'.
    QVERIFY2(record.split(',').contains(piece), qPrintable(record));
}

void TstRuntimeSerializableClass::childWithoutHeader()
{
    DemoRuntime runtime;
    runtime.Counter()->setCount(4);
    runtime.Counter()->setPropertyValid("Count", true);
    // A child written alone has no Type_ header. Inside its parent it follows the
    // SerializableClass1=Counter marker.
    QCOMPARE(runtime.Counter()->serialize(), QString("Count=4=T"));
    QVERIFY(runtime.serialize().endsWith(",Stamp==T,SerializableClass1=Counter,Count=4=T"));
    QCOMPARE(runtime.serialize().count("Type_"), 1);
}

void TstRuntimeSerializableClass::recordsAreSent()
{
    DemoRuntime runtime;
    runtime.setUtcOffset(60);
    // The emitter is shared by all data objects, so the spy sees records from any object. The
    // counts below assume nothing else sends during the test.
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QSignalSpy complete(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    // The record carries the value passed in (30), not the current 60, and it is emitted once.
    QCOMPARE(runtime.serializeSingleProperty("UtcOffset", 30),
        QString("Type_Runtime,SingleProperty,DemoRuntime,UtcOffset=30"));
    QCOMPARE(records.count(), 1);
    // The current value is only built, not sent.
    QCOMPARE(runtime.serializeCurrentValue("UtcOffset"),
        QString("Type_Runtime,SingleProperty,DemoRuntime,UtcOffset=60"));
    QCOMPARE(records.count(), 1);
    // The full record and its destination list go out on the other signal; signalEmitString stays
    // at one.
    const QString record = runtime.serializeForSending({ "SD0109" });
    QCOMPARE(complete.count(), 1);
    QCOMPARE(complete.first().at(0).toString(), record);
    QCOMPARE(complete.first().at(1).toStringList(), QStringList { "SD0109" });
    QCOMPARE(records.count(), 1);
}

void TstRuntimeSerializableClass::readBack()
{
    DemoRuntime source;
    // The root holds a child, so its own values are marked one by one.
    for (const char *name : { "DepthSurface", "UtcOffset", "Ids", "Names" })
        source.setPropertyValid(name, true);
    source.setDepthSurface(12.5);
    source.setIds({ 4, 5 });
    source.setNames({ "x", "y" });
    // DepthKeel is written invalid and so gets an empty value; UtcOffset gets the F marker.
    source.setPropertyValid("DepthKeel", false);
    source.setValidityChecked("UtcOffset", false);
    source.Counter()->setCount(2);
    source.Counter()->setPropertyValid("Count", true);
    const QString record = source.serialize();

    DemoRuntime target;
    // DepthKeel is set first so the test can show that an invalid piece keeps the old value but
    // still fires one change signal.
    target.setDepthKeel(9.0);
    QSignalSpy keel(&target, &DemoRuntime::DepthKeelChanged);
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QVERIFY(target.deserialize(record));
    QCOMPARE(target.DepthSurface(), 12.5);
    QCOMPARE(target.Ids(), (QList<int> { 4, 5 }));
    QCOMPARE(target.Names(), (QStringList { "x", "y" }));
    QCOMPARE(target.Counter()->Count(), 2);
    QVERIFY(!target.isPropertyValid("DepthKeel"));
    QCOMPARE(target.DepthKeel(), 9.0);
    QCOMPARE(keel.count(), 1);
    QVERIFY(!target.isValidityChecked("UtcOffset"));
    // Reading then writing gives back exactly the record read, markers included.
    QCOMPARE(target.serialize(), record);
    // Applying a record emits no records.
    QCOMPARE(records.count(), 0);
}

VGR_TEST_MAIN(TstRuntimeSerializableClass)
#include "tst_runtimeserializableclass.moc"
