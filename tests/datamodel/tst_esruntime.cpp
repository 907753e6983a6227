/*
 * Qt Test cases for ESRuntime and ESBottomBars that pin down their meta-object layout and their
 * record format. Properties, class-info entries and serialized pieces all follow one order, given
 * by runtimeNames, and each piece has the form "name=value=flag" after the leading "Type_Runtime".
 * Each test builds fresh objects. The round-trip and malformed-record tests feed the output of
 * serialize() or hand-written records into deserialize(). Signals are watched with QSignalSpy,
 * both on the object itself and on the emitter shared through SerializableClass::signalEmitter().
 */
#include "datamodel/esbottombars.h"
#include "datamodel/esruntime.h"
#include "datamodel/signalemitter.h"

#include "metadatachecks.h"
#include "vgrtestmain.h"

#include <QMetaProperty>

using vgrtest::metadata;
using vgrtest::propertyNames;

namespace {
// Expected property order; it is also the record order, because startsInvalidAndTracked joins one
// piece per name in this order and compares the result with serialize(). The first
// runtimeNames.size() class-info entries are the per-property texts.
const QStringList runtimeNames = { "DepthSurface", "DepthKeel", "DepthTransducer",
    "DepthSurfaceCh1", "DepthKeelCh1", "DepthTransducerCh1", "DepthSurfaceCh2", "DepthKeelCh2",
    "DepthTransducerCh2", "LatitudeDegreesSigned", "LongitudeDegreesSigned", "SpeedGPS",
    "SpeedSOGLog", "SpeedSTWLog", "Heading", "ROT", "LOGDepth", "UtcDateTime",
    "UtcToLocalDateTimeSecsOffset", "Cu24V", "Cu5V", "Cu3V3", "Jb24V", "Jb5V", "Jb3V3",
    "Transceiver5V", "TransceiverPowerSupply", "Transceiver30V", "TransceiverDCTransmit" };
} // namespace

class TstESRuntime : public QObject
{
    Q_OBJECT

private slots:
    void propertiesInRecordOrder();
    void metadataTexts_data();
    void metadataTexts();
    void startsInvalidAndTracked();
    void everyWriteEmits();
    void runtimeRecordApplies();
    void malformedRecords_data();
    void malformedRecords();
    void bottomBarsHoldOnlyDescriptions();
};

void TstESRuntime::propertiesInRecordOrder()
{
    ESRuntime runtime;
    QCOMPARE(runtime.objectName(), QString("ESRuntime"));
    // Reordering or renaming a property in ESRuntime changes this list and also the order of the
    // serialized record.
    QCOMPARE(propertyNames(&runtime), runtimeNames);
    vgrtest::verifyMetadataOrder(&runtime);
    const QMetaObject *meta = runtime.metaObject();
    // The six page lists follow the property entries.
    QCOMPARE(meta->classInfoCount(), runtimeNames.size() + 6);
    QStringList lists;
    // The page lists start right after the property entries: with the 29 names here, that is
    // entries 29 to 34 of 35.
    for (int entry = runtimeNames.size(); entry < meta->classInfoCount(); ++entry)
        lists << meta->classInfo(entry).name();
    QCOMPARE(lists,
        QStringList({ "SetupInformationA", "SetupInformationToDisplayA", "SetupInformationB",
            "SetupInformationToDisplayB", "SetupInformationC", "SetupInformationToDisplayC" }));
    // Positions and the date travel as text, the offset as an int and the voltages as doubles, so
    // deserialize has to parse each piece by its property's type (see malformedRecords).
    for (const char *text : { "LatitudeDegreesSigned", "LongitudeDegreesSigned", "UtcDateTime" })
        QCOMPARE(meta->property(meta->indexOfProperty(text)).userType(), int(QMetaType::QString));
    QCOMPARE(meta->property(meta->indexOfProperty("UtcToLocalDateTimeSecsOffset")).userType(),
        int(QMetaType::Int));
    QCOMPARE(meta->property(meta->indexOfProperty("Cu24V")).userType(), int(QMetaType::Double));
}

// Each row pairs a property or list name with its whole class-info text. Display names use
// underscores because the texts are split on single spaces into key=value tokens. The degree sign
// checks that non-ASCII text survives.
void TstESRuntime::metadataTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("degree sign in a name")
        << "LatitudeDegreesSigned"
        << "type=runtime name=LatitudeDegreesSigned nameToDisplay=Latitude_° isNumeric=false "
           "shownOnSideInfo=false";
    QTest::newRow("degree sign as a unit") << "Heading"
                                           << "type=runtime name=Heading unit=°";
    QTest::newRow("slash in a name") << "ROT"
                                     << "type=runtime name=ROT nameToDisplay=ROT_°/min";
    QTest::newRow("validator") << "Cu24V"
                               << "type=runtime name=Cu24V nameToDisplay=Display_24V_Measurement "
                                  "unit=V measurement=other changeable=false "
                                  "shownOnSideInfo=false validator=float;21.0;28";
    QTest::newRow("default") << "UtcToLocalDateTimeSecsOffset"
                             << "type=runtime name=UtcToLocalDateTimeSecsOffset "
                                "nameToDisplay=UtcToLocalDateTimeSecsOffset isNumeric=true "
                                "shownOnSideInfo=false defaultValue=0";
    // Semicolon-separated entries of the form "property,owner"; an owner may name two objects
    // joined by "_|_". The 14 entries pair one to one with the 14 labels of the next row.
    QTest::newRow("page C list")
        << "SetupInformationC"
        << "AlarmShallow,AlertSetup;AlertDeep,AlertSetup;"
           "Draft,TransducerSetup1_|_TransducerSetup2;Mark,OtherSettings;"
           "CombinedGain,TransducerSetup1_|_TransducerSetup2;"
           "TvgPercentage,TransducerSetup1_|_TransducerSetup2;PicSpeed,RuntimeScreenSetupC;"
           "Range,TransducerSetup1_|_TransducerSetup2;ShowMarks,RuntimeScreenSetupC;"
           "MarkTypeToShow,RuntimeScreenSetupC;"
           "PowerPercentage,TransducerSetup1_|_TransducerSetup2;"
           "SensorFrequency,TransducerSetup1_|_TransducerSetup2;AutoFunctions,OptionsSetup;"
           "PrintingOnOff,CX40Setup";
    QTest::newRow("page C labels") << "SetupInformationToDisplayC"
                                   << "Alarm_Shallow;Alert_Deep;Draft;Mark;Gain_Ch1;TVG;Pic_Speed;"
                                      "Range;Show_Marks;Mark_Type;Power;Frequency;Auto_Functions;"
                                      "Printing";
}

// The presentation layer builds buttons, labels and units from these texts.
void TstESRuntime::metadataTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    ESRuntime runtime;
    // The name is converted to Latin-1 only to get the C string the meta-object lookup needs;
    // every name used here is ASCII.
    QCOMPARE(metadata(&runtime, name.toLatin1().constData()), text);
}

// A new runtime object has no file name and every property starts invalid but checked. It
// serializes as an empty value with the flag T for each name, e.g.
// "Type_Runtime,DepthSurface==T,DepthKeel==T,…".
void TstESRuntime::startsInvalidAndTracked()
{
    ESRuntime runtime;
    QCOMPARE(runtime.recordType(), QString("Type_Runtime"));
    QVERIFY(runtime.fileName().isEmpty());
    QStringList pieces;
    for (const QString &name : runtimeNames) {
        QVERIFY2(!runtime.isPropertyValid(name), qPrintable(name));
        QVERIFY2(runtime.isValidityChecked(name), qPrintable(name));
        pieces << name + "==T";
    }
    QVERIFY(runtime.UtcDateTime().isEmpty());
    QCOMPARE(runtime.serialize(), "Type_Runtime," + pieces.join(','));

    QSignalSpy records(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    // With one destination, serializeForSending emits the record exactly once through the shared
    // emitter, and the record is the first signal argument.
    runtime.serializeForSending({ "SD0108" });
    QCOMPARE(records.count(), 1);
    QVERIFY(records.first().first().toString().startsWith("Type_Runtime,DepthSurface==T,"));
}

// A setter emits even when the value does not change: the second setSpeedGPS(7.5) raises the count
// to 2. A write through QObject::setProperty emits as well.
void TstESRuntime::everyWriteEmits()
{
    ESRuntime runtime;
    QSignalSpy speed(&runtime, &ESRuntime::SpeedGPSChanged);
    QSignalSpy time(&runtime, &ESRuntime::UtcDateTimeChanged);
    runtime.setSpeedGPS(7.5);
    runtime.setSpeedGPS(7.5);
    QVERIFY(runtime.setProperty("UtcDateTime", QStringLiteral("2026-12-12T21:00:00")));
    QCOMPARE(speed.count(), 2);
    QCOMPARE(speed.at(1).first().toDouble(), 7.5);
    QCOMPARE(time.count(), 1);
    QCOMPARE(time.first().first().toString(), QString("2026-12-12T21:00:00"));
}

void TstESRuntime::runtimeRecordApplies()
{
    // The sender sets values together with their validity, and turns validity checking off for
    // Heading, so the record carries all three kinds of state.
    ESRuntime sender(nullptr, "ESRuntime");
    sender.setDepthSurface(12.5);
    sender.setPropertyValid("DepthSurface", true);
    sender.setUtcToLocalDateTimeSecsOffset(3600);
    sender.setPropertyValid("UtcToLocalDateTimeSecsOffset", true);
    sender.setLatitudeDegreesSigned("-54.25");
    sender.setPropertyValid("LatitudeDegreesSigned", true);
    sender.setValidityChecked("Heading", false);

    ESRuntime receiver;
    QSignalSpy keel(&receiver, &ESRuntime::DepthKeelChanged);
    // The receiver starts from defaults. Only the record can make its values match the sender's.
    QVERIFY(receiver.deserialize(sender.serialize()));
    QCOMPARE(receiver.DepthSurface(), 12.5);
    QVERIFY(receiver.isPropertyValid("DepthSurface"));
    QCOMPARE(receiver.UtcToLocalDateTimeSecsOffset(), 3600);
    QCOMPARE(receiver.LatitudeDegreesSigned(), QString("-54.25"));
    // The checked flag travels in the record: Heading arrives unchecked while the untouched
    // DepthKeel stays checked.
    QVERIFY(!receiver.isValidityChecked("Heading"));
    QVERIFY(receiver.isValidityChecked("DepthKeel"));
    // A missing value is announced, so displays show it as missing.
    QVERIFY(!receiver.isPropertyValid("DepthKeel"));
    // DepthKeel was already invalid and the record's value for it is empty, yet exactly one change
    // signal is emitted.
    QCOMPARE(keel.count(), 1);
    // Equal serializations show that the record carries the complete state, so a second round trip
    // changes nothing.
    QCOMPARE(receiver.serialize(), sender.serialize());
}

void TstESRuntime::malformedRecords_data()
{
    // Columns: the record, the expected return of deserialize, the SpeedGPS text in the later
    // serialization (two decimals, empty when invalid), its validity, and the offset afterwards.
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("offset");

    // The receiver holds SpeedGPS 4.00 and an offset of 60, both valid.
    QTest::newRow("unknown names")
        << "Type_Runtime,Bogus=1=T,SpeedGPS=5=T,Speed=9=T" << true << "5.00" << true << 60;
    // A number that does not parse, is NaN or infinite, or overflows a double is skipped, yet
    // deserialize still returns true.
    QTest::newRow("letters for a double")
        << "Type_Runtime,SpeedGPS=fast=T" << true << "4.00" << true << 60;
    QTest::newRow("not a number") << "Type_Runtime,SpeedGPS=nan=T" << true << "4.00" << true << 60;
    QTest::newRow("infinite") << "Type_Runtime,SpeedGPS=inf=T" << true << "4.00" << true << 60;
    QTest::newRow("too large") << "Type_Runtime,SpeedGPS=1e999=T" << true << "4.00" << true << 60;
    // An int property rejects a fraction and any value beyond int range; the offset stays 60.
    QTest::newRow("fraction for an integer")
        << "Type_Runtime,UtcToLocalDateTimeSecsOffset=1.5=T" << true << "4.00" << true << 60;
    QTest::newRow("integer out of range")
        << "Type_Runtime,UtcToLocalDateTimeSecsOffset=9999999999=T" << true << "4.00" << true << 60;
    // A piece without '=' makes deserialize return false. Pieces before it are already applied, as
    // the -60 offset in the next row shows.
    QTest::newRow("truncated piece") << "Type_Runtime,SpeedGPS" << false << "4.00" << true << 60;
    QTest::newRow("truncated after a value")
        << "Type_Runtime,UtcToLocalDateTimeSecsOffset=-60=T,SpeedGPS" << false << "4.00" << true
        << -60;
    // An empty value is accepted and marks the property invalid; it serializes as "SpeedGPS==T".
    QTest::newRow("empty value") << "Type_Runtime,SpeedGPS==T" << true << "" << false << 60;
    // Parts after the flag are ignored, and the value 6 still applies.
    QTest::newRow("extra parts") << "Type_Runtime,SpeedGPS=6=T=x" << true << "6.00" << true << 60;
    // A child marker whose target is "Nothing" is skipped without stopping the record, and the
    // SpeedGPS=6 piece after it is not applied either.
    QTest::newRow("child marker of nothing")
        << "Type_Runtime,SerializableClass1=Nothing,SpeedGPS=6=T" << true << "4.00" << true << 60;
    // An empty string is not a record: false, and nothing changes.
    QTest::newRow("empty record") << "" << false << "4.00" << true << 60;
}

// Records from the junction box can be damaged: what cannot be read leaves
// the value and its validity as they were.
void TstESRuntime::malformedRecords()
{
    QFETCH(QString, record);
    QFETCH(bool, result);
    QFETCH(QString, speed);
    QFETCH(bool, valid);
    QFETCH(int, offset);

    ESRuntime runtime;
    // Known starting state for every row: SpeedGPS 4.00 and offset 60, both valid.
    runtime.setSpeedGPS(4.0);
    runtime.setPropertyValid("SpeedGPS", true);
    runtime.setUtcToLocalDateTimeSecsOffset(60);
    runtime.setPropertyValid("UtcToLocalDateTimeSecsOffset", true);
    QCOMPARE(runtime.deserialize(record), result);
    QCOMPARE(runtime.isPropertyValid("SpeedGPS"), valid);
    // The trailing comma makes sure the SpeedGPS piece ends right after the flag, so the match
    // cannot run into a longer name or value.
    QVERIFY(runtime.serialize().contains(",SpeedGPS=" + speed + "=T,"));
    QCOMPARE(runtime.UtcToLocalDateTimeSecsOffset(), offset);
    QVERIFY(runtime.isPropertyValid("UtcToLocalDateTimeSecsOffset"));
    // A damaged record never marks an untouched property valid.
    QVERIFY(!runtime.isPropertyValid("DepthSurface"));
}

void TstESRuntime::bottomBarsHoldOnlyDescriptions()
{
    // ESBottomBars carries only the page lists: no properties of its own and no values.
    ESBottomBars bars;
    QCOMPARE(bars.objectName(), QString("ESBottomBars"));
    const QMetaObject *meta = bars.metaObject();
    // The one property is QObject's objectName.
    QCOMPARE(meta->propertyCount(), 1);
    // An equal method count means ESBottomBars declares no signals or slots beyond those of
    // RuntimeSerializableClass.
    QCOMPARE(meta->methodCount(), RuntimeSerializableClass::staticMetaObject.methodCount());
    QStringList entries;
    for (int entry = 0; entry < meta->classInfoCount(); ++entry)
        entries << meta->classInfo(entry).name();
    QCOMPARE(entries,
        QStringList({ "RangeSetupInformationA", "RangeSetupInformationToDisplayA",
            "RangeSetupInformationB", "RangeSetupInformationToDisplayB", "RangeSetupInformationC",
            "RangeSetupInformationToDisplayC", "SetupInformationA", "SetupInformationToDisplayA",
            "SetupInformationB", "SetupInformationToDisplayB", "SetupInformationC",
            "SetupInformationToDisplayC" }));
    QCOMPARE(metadata(&bars, "RangeSetupInformationC"),
        QString("Range,TransducerSetup1_|_TransducerSetup2"));
    // Page B names only TransducerSetup2 as the owner of the transducer values, and ends in a
    // "None" placeholder entry.
    QCOMPARE(metadata(&bars, "SetupInformationB"),
        QString(
            "CombinedGain,TransducerSetup2;TvgPercentage,TransducerSetup2;"
            "PowerPercentage,TransducerSetup2;PicSpeed,RuntimeScreenSetupB;"
            "AlarmShallow,AlertSetup;AlertDeep,AlertSetup;Mark,OtherSettings;"
            "EchoColour,RuntimeScreenSetupB;AutoFunctions,OptionsSetup;None,OtherLocalSettings"));
    // With no value properties, the record is only its type. Deserializing a piece for a property
    // it lacks still succeeds.
    QCOMPARE(bars.serialize(), QString("Type_Runtime"));
    QVERIFY(bars.deserialize("Type_Runtime,Range=3=T"));
}

VGR_TEST_MAIN(TstESRuntime)
#include "tst_esruntime.moc"
