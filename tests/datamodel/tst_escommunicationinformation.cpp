/*
 * Checks the communication-information record object against its wire format: its names and
 * metadata right after construction, the one-property record it builds and emits, and how
 * deserialize and deserializeSingleProperty apply received records. Each test builds its own
 * object under a plain QObject parent and spies on the shared SerializableClass signal emitter, so
 * records leaving the object can be counted. Received records must change values without sending
 * anything back. Every malformed case starts from channel 2 and text "x", so the expected pair
 * shows which pieces of a bad record were still applied.
 */
#include "datamodel/escommunicationinformation.h"
#include "datamodel/signalemitter.h"

#include "metadatachecks.h"
#include "vgrtestmain.h"

#include <QMetaProperty>

using vgrtest::propertyNames;

namespace {
// Serialized form of a fresh object: the record type, then every property in declaration order,
// with 0 for numbers and nothing after '=' for texts.
const QString untouched = QStringLiteral("Type_SetupCommsInfo,CommsInfoOn=0,ChannelNumber=0,"
                                         "DataDirection=0,DataFormat=0,CommsData=,AuxStates=0,"
                                         "CuPortsIn=,CuPort1Out=,CuPort3Out=");
} // namespace

class TstESCommunicationInformation : public QObject
{
    Q_OBJECT

private slots:
    void startsZeroEmptyAndValid();
    void recordsAreSent_data();
    void recordsAreSent();
    void receivedRecordsApply();
    void malformedRecords_data();
    void malformedRecords();
};

void TstESCommunicationInformation::startsZeroEmptyAndValid()
{
    QObject hub;
    ESCommunicationInformation information(&hub);
    QCOMPARE(information.objectName(), QString("ComminicationInformation"));
    QCOMPARE(information.recordType(), QString("Type_SetupCommsInfo"));
    QCOMPARE(information.fileName(), QString("JB_ComminicationInformation.txt"));
    QVERIFY(information.isRoot());
    // The property order checked here is the order the fields take in the untouched record.
    QCOMPARE(propertyNames(&information),
        QStringList({ "CommsInfoOn", "ChannelNumber", "DataDirection", "DataFormat", "CommsData",
            "AuxStates", "CuPortsIn", "CuPort1Out", "CuPort3Out" }));
    vgrtest::verifyMetadataOrder(&information);
    // One class-info entry per property, nine in all, so no property lacks metadata and none is
    // extra.
    QCOMPARE(information.metaObject()->classInfoCount(), 9);
    // ChannelNumber's metadata carries a defaultValue, while CuPort3Out's carries none.
    QCOMPARE(vgrtest::metadata(&information, "ChannelNumber"),
        QString("type=runtime name=ChannelNumber defaultValue=0"));
    QCOMPARE(
        vgrtest::metadata(&information, "CuPort3Out"), QString("type=runtime name=CuPort3Out"));
    // After construction every property is valid, even the empty texts; only a received empty text
    // marks one missing (see receivedRecordsApply).
    for (const QString &name : propertyNames(&information))
        QVERIFY2(information.isPropertyValid(name), qPrintable(name));
    QCOMPARE(information.serialize(), untouched);
}

void TstESCommunicationInformation::recordsAreSent_data()
{
    QTest::addColumn<bool>("noAck");
    QTest::addColumn<QString>("record");
    // Single-property form: record type, the word SingleProperty, the object name, then one
    // name=value; the no-acknowledgement variant only appends NoAck to the type.
    QTest::newRow("acknowledged") << false
                                  << "Type_SetupCommsInfo,SingleProperty,ComminicationInformation,"
                                     "CuPortsIn=IIDPT<1.5<0.0hh";
    QTest::newRow("no acknowledgement")
        << true
        << "Type_SetupCommsInfoNoAck,SingleProperty,ComminicationInformation,"
           "CuPortsIn=IIDPT<1.5<0.0hh";
}

// The forwarding controller stores the collected serial input without the
// change signal and sends its current value to the junction box.
void TstESCommunicationInformation::recordsAreSent()
{
    QFETCH(bool, noAck);
    QFETCH(QString, record);
    QObject hub;
    ESCommunicationInformation information(&hub);
    // setProperty returns true because CuPortsIn is a declared property.
    QVERIFY(information.setProperty("CuPortsIn", QStringLiteral("IIDPT<1.5<0.0hh")));
    // The spy is attached after the value is set, so the expected count of 1 counts only the send
    // call, and the emitted text must equal the returned one.
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    const QString built = noAck ? information.sendCurrentValueNoAck("CuPortsIn")
                                : information.serializeCurrentValue("CuPortsIn");
    QCOMPARE(built, record);
    QCOMPARE(records.count(), 1);
    QCOMPARE(records.first().first().toString(), record);
}

void TstESCommunicationInformation::receivedRecordsApply()
{
    QObject hub;
    ESCommunicationInformation information(&hub);
    // The channel spy proves that deserializing fires the per-property change signal.
    QSignalSpy channel(&information, &ESCommunicationInformation::ChannelNumberChanged);
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QVERIFY(information.deserialize("Type_SetupCommsInfo,CommsInfoOn=1,ChannelNumber=4,"
                                    "DataDirection=1,DataFormat=1,CommsData=GPGGA<1<2hh,"
                                    "AuxStates=5,CuPortsIn=,CuPort1Out=a|b,CuPort3Out=c"));
    QCOMPARE(information.CommsInfoOn(), 1);
    QCOMPARE(information.ChannelNumber(), 4);
    // ChannelNumber went from 0 to 4, so the change signal fires exactly once.
    QCOMPARE(channel.count(), 1);
    QCOMPARE(information.CommsData(), QString("GPGGA<1<2hh"));
    QCOMPARE(information.AuxStates(), 5);
    QCOMPARE(information.CuPort1Out(), QString("a|b"));
    // An empty text is a missing value.
    QVERIFY(!information.isPropertyValid("CuPortsIn"));
    // The object-name field matches objectName(), so this record is applied, and DataFormat drops
    // from 1 back to 0.
    QVERIFY(information.deserializeSingleProperty(
        "Type_SetupCommsInfo,SingleProperty,ComminicationInformation,DataFormat=0"));
    QCOMPARE(information.DataFormat(), 0);
    // Applied records are neither sent back nor saved.
    QCOMPARE(records.count(), 0);
    // deserialize writes no settings file for this object.
    QVERIFY(!QFile::exists(information.settingsDirectory() + information.fileName()));
}

void TstESCommunicationInformation::malformedRecords_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("data");

    // The object holds channel 2 and the text "x".
    QTest::newRow("unknown names")
        << "Type_SetupCommsInfo,Channel=5,ChannelNumber=3,Bogus=" << 3 << "x";
    // The bad number leaves ChannelNumber at 2, yet CommsData=y from the same record is applied: a
    // bad piece is skipped, not the whole record.
    QTest::newRow("letters for a number")
        << "Type_SetupCommsInfo,ChannelNumber=three,CommsData=y" << 2 << "y";
    // 4294967296 is 2^32, one past the 32-bit unsigned range, so the value is rejected and the
    // channel stays 2.
    QTest::newRow("number too large") << "Type_SetupCommsInfo,ChannelNumber=4294967296" << 2 << "x";
    // Pieces before the cut one still apply: the channel becomes 6, while "CommsDa", which has no
    // '=', leaves the text "x".
    QTest::newRow("truncated") << "Type_SetupCommsInfo,ChannelNumber=6,CommsDa" << 6 << "x";
    // "CommsInfo" is not this object's name, so the record is ignored.
    QTest::newRow("single record for another object")
        << "Type_SetupCommsInfo,SingleProperty,CommsInfo,ChannelNumber=5" << 2 << "x";
    QTest::newRow("single record without value")
        << "Type_SetupCommsInfo,SingleProperty,ComminicationInformation,ChannelNumber" << 2 << "x";
    QTest::newRow("single record without path") << "Type_SetupCommsInfo,SingleProperty" << 2 << "x";
    // The NUL makes the name match no property, so the value 5 goes nowhere.
    QTest::newRow("name with a NUL")
        << QString("Type_SetupCommsInfo,ChannelNumber") + QChar(0) + "x=5" << 2 << "x";
}

void TstESCommunicationInformation::malformedRecords()
{
    QFETCH(QString, record);
    QFETCH(int, channel);
    QFETCH(QString, data);
    QObject hub;
    ESCommunicationInformation information(&hub);
    information.setChannelNumber(2);
    information.setCommsData("x");
    // Records are routed by their second field, as the object's own deserializers expect.
    if (record.contains(",SingleProperty,"))
        information.deserializeSingleProperty(record);
    else
        information.deserialize(record);
    QCOMPARE(information.ChannelNumber(), channel);
    QCOMPARE(information.CommsData(), data);
    // No malformed record marks either property missing.
    QVERIFY(information.isPropertyValid("ChannelNumber"));
    QVERIFY(information.isPropertyValid("CommsData"));
}

VGR_TEST_MAIN(TstESCommunicationInformation)
#include "tst_escommunicationinformation.moc"
