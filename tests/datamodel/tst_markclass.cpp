/*
 * Tests the mark object owned by the data singleton. Received mark records turn into a display
 * text and a channel, and the range text follows the depth unit of the options setup. A received
 * mark keeps its date and time but carries the display time, and sending a mark emits one record
 * and one local mark. All slots share the mark object and options setup fetched in initTestCase,
 * so a slot that changes the depth unit sets it back to 0. markRecord wraps the mark data under
 * test in a full Type_Mark record with fixed date, time and depth 12.5.
 */
#include "core/clockservices.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/markclass.h"
#include "datamodel/markparser.h"
#include "datamodel/signalemitter.h"

#include "vgrtestmain.h"

#include <QRegularExpression>

namespace {
// Setting marks separate path elements with ## where records use commas. The raw texts expected in
// the malformed rows show each ## turned into a comma and // into =.
const QString settingPath
    = "Type_Setup##SingleProperty##ESSetup##SetupSetup##TransducerSelectSetup##";

QString markRecord(const QString &markData)
{
    return "Type_Mark,Date=01-02-2020,Time=03-04-05,Depth=12.5," + QStringLiteral("MarkData=")
        + markData;
}
} // namespace

class TstMarkClass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void receivedMarks_data();
    void receivedMarks();
    void rangeFollowsDepthUnit_data();
    void rangeFollowsDepthUnit();
    void receivedMarkCarriesDisplayTime();
    void sendingEmitsOneRecordAndOneMark();

private:
    MarkClass *marks = nullptr;
    ESOptionsSetup *options = nullptr;
};

void TstMarkClass::initTestCase()
{
    // Cached once and shared by every slot below.
    marks = ESDataClass::instance()->getMarkObject();
    options = ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
    QCOMPARE(marks->objectName(), QString("MarkObject"));
    QCOMPARE(marks->recordType(), QString("Type_Mark"));
    QCOMPARE(marks->objectNumber(), 0);
}

void TstMarkClass::receivedMarks_data()
{
    QTest::addColumn<QString>("markData");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("text");

    // Channel -1 puts the mark on every channel. A digit after TransducerSetup picks the channel
    // as that digit minus one, so TransducerSetup1 gives 0 and TransducerSetup2 gives 1.
    QTest::newRow("alarm") << "AlarmMark//Shallow_Water_Alarm" << -1 << "Shallow Water Alarm";
    QTest::newRow("manual") << "ManualMark" << -1 << "Manual Mark";
    QTest::newRow("manual inside other text") << "xManualMarky" << -1 << "Manual Mark";
    // Gain is shown one above the received value: CombinedGain 6 becomes Gain=7.
    QTest::newRow("gain") << settingPath + "TransducerSetup1##CombinedGain//6" << 0 << "Gain=7";
    QTest::newRow("tvg") << settingPath + "TransducerSetup1##TvgPercentage//65" << 0 << "TVG=65%";
    QTest::newRow("power auto") << settingPath + "TransducerSetup2##PowerPercentage//40_auto" << 1
                                << "Power=40% auto";
    // The _auto suffix is kept for power but dropped for the part number, whose value 8 is shown
    // as a model name.
    QTest::newRow("model drops the suffix")
        << settingPath + "TransducerSetup1##PartNumber//8_auto" << 0 << "Transducer=LXB7310";
    // The parentheses after the property name are cut before lookup, so Range(123) reads as Range,
    // and range 6 in metres gives 200m.
    QTest::newRow("timestamp cut from the name")
        << settingPath + "TransducerSetup2##Range(123)//6" << 1 << "Range=200m";
    // Without a channel digit the mark goes to all channels (-1), but the value is still
    // formatted.
    QTest::newRow("no channel digit")
        << "Type_Setup##Transducer##TvgPercentage//5" << -1 << "TVG=5%";
    // Malformed marks from the network: shown as they came, on every channel.
    QTest::newRow("unknown property")
        << settingPath + "TransducerSetup1##Draft//3" << -1
        << "Type_Setup,SingleProperty,ESSetup,SetupSetup,TransducerSelectSetup,"
           "TransducerSetup1,Draft=3";
    // Range 99 has no table entry, so the whole mark falls back to the raw form.
    QTest::newRow("range outside the table")
        << settingPath + "TransducerSetup2##Range//99" << -1
        << "Type_Setup,SingleProperty,ESSetup,SetupSetup,TransducerSelectSetup,"
           "TransducerSetup2,Range=99";
    QTest::newRow("gain not a number")
        << settingPath + "TransducerSetup1##CombinedGain//x" << -1
        << "Type_Setup,SingleProperty,ESSetup,SetupSetup,TransducerSelectSetup,"
           "TransducerSetup1,CombinedGain=x";
    // AlarmMark without // text stays as given, a path without // only has its ## turned to
    // commas, and a one-element path shows as name=value.
    QTest::newRow("alarm without text") << "AlarmMark" << -1 << "AlarmMark";
    QTest::newRow("setting without value") << "Type_Setup##Range" << -1 << "Type_Setup,Range";
    QTest::newRow("one-element path") << "Range//6" << -1 << "Range=6";
    QTest::newRow("empty") << "" << -1 << "";
}

void TstMarkClass::receivedMarks()
{
    QFETCH(QString, markData);
    QFETCH(int, channel);
    QFETCH(QString, text);
    // Unit 0 is metres, which the range text expected in the table assumes.
    options->setScalesDepth(0);
    QSignalSpy received(marks, &MarkClass::markReceived);
    QVERIFY(marks->deserialize(markRecord(markData)));
    QCOMPARE(received.count(), 1);
    // The markReceived arguments checked here, in order, are channel, shown text, display time and
    // depth.
    QCOMPARE(received.at(0).at(0).toInt(), channel);
    QCOMPARE(received.at(0).at(1).toString(), text);
    QCOMPARE(received.at(0).at(3).toString(), QString("12.5"));
    // After the signal, MarkData holds the shown text rather than the received one.
    QCOMPARE(marks->MarkData(), text);
}

void TstMarkClass::rangeFollowsDepthUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("text");
    // Range value 6 with auto reads as 200m, 650ft or 100fm depending on the unit.
    QTest::newRow("metres") << 0 << 1 << "Range=200m auto";
    QTest::newRow("feet") << 1 << 1 << "Range=650ft auto";
    QTest::newRow("fathoms") << 2 << 1 << "Range=100fm auto";
    // An unknown unit gives no range text, so the mark falls back to the raw form on all channels.
    QTest::newRow("unknown unit") << 7 << -1
                                  << "Type_Setup,SingleProperty,ESSetup,SetupSetup,"
                                     "TransducerSelectSetup,TransducerSetup2,Range=6_auto";
}

void TstMarkClass::rangeFollowsDepthUnit()
{
    QFETCH(int, unit);
    QFETCH(int, channel);
    QFETCH(QString, text);
    options->setScalesDepth(unit);
    QSignalSpy received(marks, &MarkClass::markReceived);
    marks->deserialize(markRecord(settingPath + "TransducerSetup2##Range//6_auto"));
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toInt(), channel);
    QCOMPARE(received.at(0).at(1).toString(), text);
    // Restores metres for the slots that follow, which share this options object.
    options->setScalesDepth(0);
}

void TstMarkClass::receivedMarkCarriesDisplayTime()
{
    QSignalSpy received(marks, &MarkClass::markReceived);
    QSignalSpy dataChanged(marks, &MarkClass::MarkDataChanged);
    marks->deserialize(markRecord("ManualMark"));
    QCOMPARE(marks->Date(), QString("01-02-2020"));
    QCOMPARE(marks->Time(), QString("03-04-05"));
    const QDateTime time = received.at(0).at(2).toDateTime();
    // The display time is the clock at reception, not the record's Date and Time, so it is
    // compared with currentDisplayDateTime within one second.
    QVERIFY(qAbs(time.secsTo(currentDisplayDateTime())) <= 1);
    // Only the received text is announced; the shown text is stored quietly.
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(dataChanged.at(0).at(0).toString(), QString("ManualMark"));
}

void TstMarkClass::sendingEmitsOneRecordAndOneMark()
{
    QSignalSpy records(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    QSignalSpy plainRecords(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QSignalSpy received(marks, &MarkClass::markReceived);
    marks->setDepth("42.0");
    marks->setMarkData("ManualMark");
    const QDateTime before = currentDisplayDateTime();
    // serializeForSending returns the record, emits it once with the destination list and no plain
    // record, and also fires markReceived locally.
    const QString record = marks->serializeForSending({ "SD0108" });

    QCOMPARE(records.count(), 1);
    QCOMPARE(plainRecords.count(), 0);
    QCOMPARE(records.at(0).at(0).toString(), record);
    QCOMPARE(records.at(0).at(1).toStringList(), QStringList { "SD0108" });
    // Date and time come from the clock at sending, so only their form is matched; depth and mark
    // data come from the setters above.
    const QRegularExpression form(
        "^Type_Mark,Date=\\d\\d-\\d\\d-\\d{4},Time=\\d\\d-\\d\\d-\\d\\d,Depth=42.0,"
        "MarkData=ManualMark$");
    QVERIFY2(form.match(record).hasMatch(), qPrintable(record));
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toInt(), -1);
    QCOMPARE(received.at(0).at(1).toString(), QString("Manual Mark"));
    QVERIFY(qAbs(before.secsTo(received.at(0).at(2).toDateTime())) <= 1);
    QCOMPARE(received.at(0).at(3).toString(), QString("42.0"));
}

VGR_TEST_MAIN(TstMarkClass)
#include "tst_markclass.moc"
