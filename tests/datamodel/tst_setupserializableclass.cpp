/*
 * Checks how DemoSetup and its child Sub number themselves and handle records on the settings
 * side. Building a single-property record also emits it through the emitter returned by
 * SerializableClass::signalEmitter(), with NoAck variants doing the same. Applying received
 * records neither emits nor writes files, while a complete record can go out with a list of
 * destination displays. Received timestamps let a stamped single value resist an older complete
 * record. Spies are attached after any setup calls, so their counts cover only the calls under
 * test.
 */
#include "datamodel/setupserializableclass.h"
#include "datamodel/signalemitter.h"
#include "demodataobjects.h"

#include "vgrtestmain.h"

#include <QDir>

class TstSetupSerializableClass : public QObject
{
    Q_OBJECT

private slots:
    void objectNumbers();
    void builtRecordsAreSentOnce();
    void noAckRecords();
    void appliedRecordsAreNeitherSentNorSaved();
    void completeRecordForDestinations();
    void receiveTimesProtectSingleValues();

private:
    // Prefix of every record for a Sub property: record type, the SingleProperty kind, the root's
    // object name, then the child's, each followed by a comma.
    static const QString subPath;
};

const QString TstSetupSerializableClass::subPath
    = QStringLiteral("Type_Setup,SingleProperty,DemoSetup,Sub,");

void TstSetupSerializableClass::objectNumbers()
{
    // Runs first: nothing of this kind was constructed before in the process.
    QTest::ignoreMessage(QtDebugMsg, "SetupSerializableClass::initReceivedTimestampHash()");
    // The root gets 3001 and Sub 3002, so a DemoSetup built by any slot declared above this one
    // would shift both numbers; this construction is also what prints the hash message ignored
    // above.
    DemoSetup setup;
    QCOMPARE(setup.objectNumber(), 3001);
    QCOMPARE(setup.Sub()->objectNumber(), 3002);
    QCOMPARE(setup.recordType(), QString("Type_Setup"));
    QCOMPARE(setup.Sub()->fileName(), QString("JB_Sub.txt"));
}

void TstSetupSerializableClass::builtRecordsAreSentOnce()
{
    DemoSetup setup;
    setup.Sub()->setMode(5);
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QSignalSpy complete(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);

    // Building from the current value both returns the record and emits that same text exactly
    // once.
    QCOMPARE(setup.Sub()->serializeCurrentValue("Mode"), subPath + "Mode=5");
    QCOMPARE(records.count(), 1);
    QCOMPARE(records.takeFirst().first().toString(), subPath + "Mode=5");

    // A value given by the caller is emitted too, but Mode keeps 5: building a record never stores
    // the value.
    QCOMPARE(setup.Sub()->serializeSingleProperty("Mode", 8), subPath + "Mode=8");
    QCOMPARE(records.count(), 1);
    QCOMPARE(records.takeFirst().first().toString(), subPath + "Mode=8");
    QCOMPARE(setup.Sub()->Mode(), 5);

    // One record each for Mode and Note, in that order; Note is empty, so its record ends right
    // after '='. Single records never raise the complete-record signal.
    setup.Sub()->sendAllProperties();
    QCOMPARE(records.count(), 2);
    QCOMPARE(records.at(1).first().toString(), subPath + "Note=");
    QCOMPARE(complete.count(), 0);
}

void TstSetupSerializableClass::noAckRecords()
{
    DemoSetup setup;
    setup.Sub()->setMode(5);
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    // NoAck variants append NoAck to the record type and still emit; the current value and an
    // explicit 5 give identical text.
    const QString expected = "Type_SetupNoAck,SingleProperty,DemoSetup,Sub,Mode=5";
    QCOMPARE(setup.Sub()->sendCurrentValueNoAck("Mode"), expected);
    QCOMPARE(setup.Sub()->sendSinglePropertyNoAck("Mode", 5), expected);
    QCOMPARE(records.count(), 2);
    QCOMPARE(records.at(0).first().toString(), expected);
    QCOMPARE(records.at(1).first().toString(), expected);
}

void TstSetupSerializableClass::appliedRecordsAreNeitherSentNorSaved()
{
    // Clearing any leftover settings directory first lets the last check prove that applying
    // records wrote no file.
    QDir(QStringLiteral("Setup_Files")).removeRecursively();
    DemoSetup setup;
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QSignalSpy complete(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    // A record whose path names Sub is applied on the root and reaches the child; a name Sub does
    // not have returns false.
    QVERIFY(setup.deserializeSingleProperty(subPath + "Mode=4"));
    QVERIFY(!setup.deserializeSingleProperty(subPath + "Missing=4"));
    // In a whole record, SerializableClass1=Sub hands the pairs that follow to the child, which is
    // why Note lands on Sub.
    QVERIFY(setup.deserialize("Type_Setup,Gain=3,SerializableClass1=Sub,Note=n"));
    QCOMPARE(setup.Sub()->Mode(), 4);
    QCOMPARE(setup.Sub()->Note(), QString("n"));
    // Applied data is not echoed back: no per-property record and no complete record are emitted.
    QCOMPARE(records.count() + complete.count(), 0);
    QVERIFY(QDir(setup.settingsDirectory()).entryList(QDir::Files).isEmpty());
}

void TstSetupSerializableClass::completeRecordForDestinations()
{
    DemoSetup setup;
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QSignalSpy complete(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    const QStringList displays { "SD0109", "SD0110" };
    // The complete record is the plain serialize() text; sending adds one signal carrying that
    // text and the destination list as given.
    const QString record = setup.serializeForSending(displays);
    QVERIFY(record.startsWith("Type_Setup,Gain="));
    QCOMPARE(record, setup.serialize());
    QCOMPARE(complete.count(), 1);
    QCOMPARE(complete.first().at(0).toString(), record);
    QCOMPARE(complete.first().at(1).toStringList(), displays);

    // The same text again, with no further signal, and neither call sent any per-property record.
    QCOMPARE(setup.serializeWithoutSending(), record);
    QCOMPARE(complete.count(), 1);
    QCOMPARE(records.count(), 0);
}

void TstSetupSerializableClass::receiveTimesProtectSingleValues()
{
    DemoSetup setup;
    QTest::ignoreMessage(QtDebugMsg, "SetupSerializableClass::initReceivedTimestampHash()");
    // After the reset every property of the tree reads back as never stamped, that is -1.
    setup.initReceivedTimestampHash();
    QCOMPARE(setup.Sub()->receivedTimestamp("Mode"), qint64(-1));
    QCOMPARE(setup.Sub()->receivedTimestamp("Note"), qint64(-1));

    // A '(5)' after the name stamps Mode with 5 while it sets Mode to 3.
    QVERIFY(setup.deserializeSingleProperty(subPath + "Mode(5)=3"));
    QCOMPARE(setup.Sub()->receivedTimestamp("Mode"), qint64(5));
    QTest::ignoreMessage(QtDebugMsg,
        "NOT ACCEPTING new value because of timestamp, PROPERTY: Mode"
        "   TIMESTAMP:5");
    // The complete record still returns true: the stamped Mode refuses 8 and logs why, while Gain
    // and the unstamped Note take their new values.
    QVERIFY(setup.deserialize("Type_Setup,Gain=2,SerializableClass1=Sub,Mode=8,Note=n"));
    QCOMPARE(setup.Sub()->Mode(), 3);
    QCOMPARE(setup.Sub()->Note(), QString("n"));
    QCOMPARE(setup.Gain(), 2);

    // After a new pairing complete records change every value again.
    QTest::ignoreMessage(QtDebugMsg, "SetupSerializableClass::initReceivedTimestampHash()");
    setup.initReceivedTimestampHash();
    QVERIFY(setup.deserialize("Type_Setup,SerializableClass1=Sub,Mode=8"));
    QCOMPARE(setup.Sub()->Mode(), 8);
}

VGR_TEST_MAIN(TstSetupSerializableClass)
#include "tst_setupserializableclass.moc"
