/*
 * Tests the handlers that collect NMEA sentences into groups: GSV parts are kept by part number
 * until a group is complete, and GST is kept as one entry per talker. It also tests the handler
 * that writes one sentence for each data object. Each case gets a new NavigationRegistry from
 * init, feeds text through vgrtest::feedSentence, and then reads the handler's assembly, the
 * published list from multiSentenceList and the sentenceComplete signal. vgrtest::validityTicks
 * ages the entries: GST entries drop after 10 ticks and GSV groups after 40. GST values also reach
 * the shared NmeaData::instance object, so that state outlives each registry.
 */
#include "navigationregistry.h"
#include "nmea/handlergst.h"
#include "nmea/handlergsv.h"
#include "nmea/msggst.h"
#include "nmea/msggsv.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeamessage.h"
#include "nmea/nmeamultiobjecthandler.h"
#include "nmea/proprietary/pzvqdptdata.h"
#include "sentencefeed.h"

#include "vgrtestmain.h"

#include <memory>

namespace {
using vgrtest::sentence;

// The parts of a group of three GSV sentences of a receiver.
const QString gsvPart1
    = sentence("GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00");
// The parts share group total 3 and count 11. Only part 3 pads its last block with empty fields.
const QString gsvPart2
    = sentence("GPGSV,3,2,11,14,25,170,00,16,57,208,39,18,67,296,40,19,40,246,00");
const QString gsvPart3 = sentence("GPGSV,3,3,11,22,42,067,42,24,14,311,43,27,05,244,00,,,,");
// Same group and same part number as gsvPart2 but with changed values, so feeding it shows whether
// a repeated part replaces the old entry or adds a new one.
const QString gsvPart2Again
    = sentence("GPGSV,3,2,11,14,26,171,00,16,58,209,38,18,68,297,41,19,41,247,01");

// What the copy of a part sends: its fields' texts, without the leading
// zeros of the received text, four blocks and the signal id wide.
const QString gsvPart1Sent = sentence("GPGSV,3,1,11,3,3,111,0,4,15,270,0,6,1,10,0,13,6,292,0,");

// Keeps each sentence up to its third comma, so "$GPGSV,3,1,11,03,..." becomes "$GPGSV,3,1". That
// is enough to compare part order without comparing values.
QStringList addressesOf(const QStringList &sentences)
{
    QStringList addresses;
    for (const QString &text : sentences)
        addresses << text.section(QLatin1Char(','), 0, 2);
    return addresses;
}
} // namespace

class TstNmeaMultiSentenceHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void gsvGroupCompletesOnceInArrivalOrder();
    void repeatedPartReplacesInPlace();
    void newGroupRestartsAssembly();
    void partAfterCompletionCompletesAgain();
    void gstKeepsOneEntryPerTalker();
    void entriesExpire_data();
    void entriesExpire();
    void copiesOutliveTheReceivedMessage();
    void satelliteRecordsOfCompletedGroup();
    void hostileGroups_data();
    void hostileGroups();
    void gstFloodStaysBounded();
    void oneSentencePerDataObject();

private:
    // Replaced in init before every case, which destroys the previous registry so no partial group
    // or aged entry carries over.
    std::unique_ptr<NavigationRegistry> registry;
};

void TstNmeaMultiSentenceHandler::init()
{
    // A fresh registry per case: fresh, empty groups.
    registry = std::make_unique<NavigationRegistry>();
}

void TstNmeaMultiSentenceHandler::gsvGroupCompletesOnceInArrivalOrder()
{
    HandlerGsv *gsv = registry->gsv();
    QVERIFY(gsv->isMultiSentence());
    QVERIFY(gsv->isPeriodic());
    QSignalSpy complete(gsv, &NmeaMultiSentenceHandler::sentenceComplete);
    QVERIFY(!gsv->isGroupComplete());

    // After two of three parts nothing is published yet, but both parts already sit valid in the
    // assembly.
    QVERIFY(vgrtest::feedSentence(*registry, gsvPart1, "Serial_1").messageValid);
    QVERIFY(vgrtest::feedSentence(*registry, gsvPart2, "Serial_1").messageValid);
    QCOMPARE(complete.count(), 0);
    QVERIFY(gsv->multiSentenceList().isEmpty());
    QCOMPARE(gsv->assemblySize(), 2);
    QCOMPARE(gsv->validAssemblyMessages().size(), 2);

    // The last part completes the group, so sentenceComplete fires exactly once and the list is
    // built in arrival order.
    QVERIFY(vgrtest::feedSentence(*registry, gsvPart3, "Serial_1").messageValid);
    QCOMPARE(complete.count(), 1);
    const QStringList sent = gsv->multiSentenceList();
    QCOMPARE(addressesOf(sent), QStringList({ "$GPGSV,3,1", "$GPGSV,3,2", "$GPGSV,3,3" }));
    // The published first part is rebuilt from the stored fields, not the received text, so it
    // differs from gsvPart1 in leading zeros and the trailing signal id.
    QCOMPARE(sent.first(), gsvPart1Sent);
    for (const QString &text : sent)
        QCOMPARE(validateSentence(text), 0);
    // The current group is named by its total count. Single parts are looked up as "total,number",
    // so "2,2" finds nothing in a group of 3.
    QCOMPARE(gsv->getCurrentGroup(), QString("3"));
    QVERIFY(gsv->findGsvMessage("3,2"));
    QVERIFY(!gsv->findGsvMessage("2,2"));
}

void TstNmeaMultiSentenceHandler::repeatedPartReplacesInPlace()
{
    HandlerGsv *gsv = registry->gsv();
    QSignalSpy complete(gsv, &NmeaMultiSentenceHandler::sentenceComplete);
    vgrtest::feedSentence(*registry, gsvPart2, "UDP");
    // The repeated part 2 keeps the assembly at one entry.
    vgrtest::feedSentence(*registry, gsvPart2Again, "UDP");
    QCOMPARE(gsv->assemblySize(), 1);
    vgrtest::feedSentence(*registry, gsvPart1, "UDP");
    QCOMPARE(complete.count(), 0);
    vgrtest::feedSentence(*registry, gsvPart3, "UDP");
    QCOMPARE(complete.count(), 1);
    QCOMPARE(gsv->assemblySize(), 3);

    const QStringList sent = gsv->multiSentenceList();
    // Order follows the first arrival of each part number (2, 1, 3), while part 2 carries the
    // later values (26, 171) of gsvPart2Again.
    QCOMPARE(addressesOf(sent), QStringList({ "$GPGSV,3,2", "$GPGSV,3,1", "$GPGSV,3,3" }));
    QVERIFY2(sent.first().startsWith("$GPGSV,3,2,11,14,26,171,0,"), qPrintable(sent.first()));
}

void TstNmeaMultiSentenceHandler::newGroupRestartsAssembly()
{
    HandlerGsv *gsv = registry->gsv();
    QSignalSpy complete(gsv, &NmeaMultiSentenceHandler::sentenceComplete);
    vgrtest::feedSentence(*registry, gsvPart1, "Serial_2");
    vgrtest::feedSentence(*registry, gsvPart2, "Serial_2");
    // A part with a different total (2 instead of 3) drops the unfinished group of 3, so the
    // assembly holds only this part and "3,1" is gone.
    vgrtest::feedSentence(*registry,
        sentence("GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45"), "Serial_2");
    QCOMPARE(gsv->assemblySize(), 1);
    QCOMPARE(gsv->getCurrentGroup(), QString("2"));
    QVERIFY(gsv->findEntryMessage("3,1") == nullptr);
    QCOMPARE(complete.count(), 0);

    vgrtest::feedSentence(*registry,
        sentence("GPGSV,2,2,08,32,67,057,49,29,55,279,00,30,11,174,00,31,05,098,00"), "Serial_2");
    QCOMPARE(complete.count(), 1);
    QCOMPARE(addressesOf(gsv->multiSentenceList()), QStringList({ "$GPGSV,2,1", "$GPGSV,2,2" }));
}

void TstNmeaMultiSentenceHandler::partAfterCompletionCompletesAgain()
{
    HandlerGsv *gsv = registry->gsv();
    QSignalSpy complete(gsv, &NmeaMultiSentenceHandler::sentenceComplete);
    for (const QString &part : { gsvPart1, gsvPart2, gsvPart3 })
        vgrtest::feedSentence(*registry, part, "Serial_1");
    const QStringList first = gsv->multiSentenceList();
    // Five ticks into the group's life, part 3 arrives again.
    vgrtest::validityTicks(5);

    // The repeated last part republishes: the completed group is rebuilt
    // from the assembly and its age starts again.
    vgrtest::feedSentence(*registry, gsvPart3, "Serial_1");
    QCOMPARE(complete.count(), 2);
    QCOMPARE(gsv->multiSentenceList(), first);
    // The group is 44 ticks old by now, but only 39 ticks have passed since the republish, which
    // is below 40, so all three parts are still listed.
    vgrtest::validityTicks(39);
    QCOMPARE(gsv->multiSentenceList().size(), 3);
}

void TstNmeaMultiSentenceHandler::gstKeepsOneEntryPerTalker()
{
    HandlerGst *gst = registry->gst();
    QSignalSpy complete(gst, &NmeaMultiSentenceHandler::sentenceComplete);
    NmeaData *data = NmeaData::instance();
    vgrtest::feedSentence(
        *registry, sentence("GPGST,123519.00,1.2,0.8,0.6,45.0,0.9,0.7,1.5"), "UDP");
    vgrtest::feedSentence(
        *registry, sentence("GLGST,123519.00,2.4,0.8,0.6,45.0,0.9,0.7,1.5"), "UDP");
    QCOMPARE(gst->assemblySize(), 2);
    // NmeaData follows the latest GST handled, whatever its talker, so the GL value 2.4 shows
    // here.
    QCOMPARE(data->GST_RMS()->getValue(), 2.4);
    QVERIFY(gst->isMessageValid());

    vgrtest::feedSentence(
        *registry, sentence("GPGST,123520.00,3.6,0.8,0.6,45.0,0.9,0.7,1.5"), "UDP");
    // A second GP sentence replaces the GP entry in its slot rather than growing the list. GST
    // feeds here never emit sentenceComplete.
    QCOMPARE(gst->assemblySize(), 2);
    QCOMPARE(complete.count(), 0);
    const QStringList sent = gst->multiSentenceList();
    QCOMPARE(sent.size(), 2);
    // The entry of GP was replaced in its place, with the newer sentence.
    QVERIFY2(sent.at(0).startsWith("$GPGST,123520.00,3.6,"), qPrintable(sent.at(0)));
    QVERIFY2(sent.at(1).startsWith("$GLGST,123519.00,2.4,"), qPrintable(sent.at(1)));
    QCOMPARE(gst->findGstMessage("GL")->GST_RMS()->getValue(), 2.4);
    QCOMPARE(data->GST_RMS()->getValue(), 3.6);
}

void TstNmeaMultiSentenceHandler::entriesExpire_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("group");
    QTest::addColumn<int>("ticks");

    // Each row gives the tick count after which the whole group must be gone.
    QTest::newRow("GST after 10 ticks")
        << "GST" << QStringList { sentence("GPGST,123519.00,1.2,0.8,0.6,45.0,0.9,0.7,1.5") } << 10;
    QTest::newRow("GSV after 40 ticks")
        << "GSV" << QStringList { gsvPart1, gsvPart2, gsvPart3 } << 40;
}

void TstNmeaMultiSentenceHandler::entriesExpire()
{
    QFETCH(QString, id);
    QFETCH(QStringList, group);
    QFETCH(int, ticks);

    // Looked up with talker "SD". The static_cast relies on both ids resolving to an
    // NmeaMultiSentenceHandler.
    auto *handler = static_cast<NmeaMultiSentenceHandler *>(registry->findHandler("SD", id));
    for (const QString &text : group)
        vgrtest::feedSentence(*registry, text, "Serial_1");
    const int entries = handler->assemblySize();
    QCOMPARE(entries, group.size());
    // One tick short of the limit everything stays, for example 9 ticks for GST. The next single
    // tick clears the list, the assembly and the valid messages together.
    vgrtest::validityTicks(ticks - 1);
    QCOMPARE(handler->multiSentenceList().size(), group.size());
    QCOMPARE(handler->assemblySize(), entries);
    vgrtest::validityTicks(1);
    QVERIFY(handler->multiSentenceList().isEmpty());
    QCOMPARE(handler->assemblySize(), 0);
    QVERIFY(handler->validAssemblyMessages().isEmpty());
}

void TstNmeaMultiSentenceHandler::copiesOutliveTheReceivedMessage()
{
    // The receive path may reuse or delete its message right after handle:
    // the group holds copies.
    HandlerGst *gst = registry->gst();
    {
        // The received message lives only inside this block, much like a receive path that frees
        // or reuses its message right after handle.
        const std::unique_ptr<NmeaMessage> received(createMessage("GN", "GST"));
        QCOMPARE(received->deserializeParamaters("123519.00,1.2,0.8,0.6,45.0,0.9,0.7,1.5"), 0);
        gst->handle(received.get());
        QVERIFY(gst->findEntryMessage("GN") != received.get());
        // A later change of the received message is not seen by the group.
        QCOMPARE(received->deserializeParamaters("000000.00,9.9,0.8,0.6,45.0,0.9,0.7,1.5"), 0);
    }
    // The list still holds the first values after the received message was changed and destroyed,
    // so the group must have stored a copy.
    QCOMPARE(gst->multiSentenceList(),
        QStringList { sentence("GNGST,123519.00,1.2,0.8,0.6,45.0,0.9,0.7,1.5") });
}

void TstNmeaMultiSentenceHandler::satelliteRecordsOfCompletedGroup()
{
    HandlerGsv *gsv = registry->gsv();
    // Two blocks and the signal id, which stands where a third satellite id
    // would.
    const QString twoBlocks = sentence("GPGSV,1,1,02,07,79,048,42,02,51,062,43,1");
    const std::unique_ptr<NmeaMessage> message(createMessage("GP", "GSV"));
    // Keeps only the parameter text by cutting the seven characters of "$GPGSV," in front and five
    // characters at the end.
    QCOMPARE(message->deserializeParamaters(twoBlocks.mid(7, twoBlocks.length() - 12)), 0);
    // Each satellite gives five ints: id, elevation, azimuth, signal strength and signal id. Here
    // the trailing 1 is applied to both blocks.
    QCOMPARE(qobject_cast<MsgGsv *>(message.get())->satelliteRecords(),
        QList<int>({ 7, 79, 48, 42, 1, 2, 51, 62, 43, 1 }));

    QVERIFY(gsv->satelliteRecords().isEmpty());
    vgrtest::feedSentence(*registry,
        sentence("GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,"
                 "344,39,14,22,228,45"),
        "Serial_1");
    // Records of the handler stay empty until the group completes.
    QVERIFY(gsv->satelliteRecords().isEmpty());
    vgrtest::feedSentence(*registry,
        sentence("GPGSV,2,2,08,32,67,057,49,29,55,279,00,30,11,"
                 "174,00,31,05,098,00"),
        "Serial_1");
    const QList<int> records = gsv->satelliteRecords();
    // Two parts of four blocks each give 8 satellites, times 5 values, which is 40. The record at
    // 35 is the eighth satellite, and its signal id is 0 because the sentence has none.
    QCOMPARE(records.size(), 8 * 5);
    QCOMPARE(records.mid(0, 5), QList<int>({ 1, 40, 83, 46, 0 }));
    QCOMPARE(records.mid(35, 5), QList<int>({ 31, 5, 98, 0, 0 }));
}

void TstNmeaMultiSentenceHandler::hostileGroups_data()
{
    QTest::addColumn<QStringList>("bodies");
    // parseResult is what feedSentence reports for every body. assembled is the assembly size and
    // sent is the published list size after all bodies.
    QTest::addColumn<int>("parseResult");
    QTest::addColumn<int>("assembled");
    QTest::addColumn<int>("sent");

    QTest::newRow("number above total")
        << QStringList { "GPGSV,2,3,08,01,40,083,46", "GPGSV,2,1,08,01,40,083,46" } << 0 << 2 << 2;
    // A total of 10 and a count of 00 both give parse result 6, and nothing is stored.
    QTest::newRow("total above nine")
        << QStringList { "GPGSV,10,1,08,01,40,083,46" } << 6 << 0 << 0;
    QTest::newRow("no satellite block") << QStringList { "GPGSV,1,1,00" } << 6 << 0 << 0;
    QTest::newRow("only the counts") << QStringList { "GPGSV,1,1,01" } << 0 << 1 << 1;
    QTest::newRow("one block") << QStringList { "GPGSV,1,1,01,01,40,083,46" } << 0 << 1 << 1;
    QTest::newRow("two blocks and a signal id")
        << QStringList { "GPGSV,1,1,02,01,40,083,46,02,17,308,41,1" } << 0 << 1 << 1;
    QTest::newRow("three blocks and a signal id")
        << QStringList { "GPGSV,1,1,03,01,40,083,46,02,17,308,41,12,07,344,39,1" } << 0 << 1 << 1;
    // Empty counts are stored in the assembly but never published.
    QTest::newRow("empty counts") << QStringList { "GPGSV,,,,01,40,083,46" } << 0 << 1 << 0;
    QTest::newRow("mixed talkers of one group")
        << QStringList { "GPGSV,2,1,08,01,40,083,46", "GLGSV,2,2,08,65,40,083,46" } << 0 << 2 << 2;
    // Part 2 arrives twice and part 9 once, which gives 3 entries. Without all nine parts nothing
    // is published.
    QTest::newRow("group that never completes") << QStringList { "GPGSV,9,1,30,01,40,083,46",
        "GPGSV,9,2,30,01,40,083,46", "GPGSV,9,2,30,01,40,083,46", "GPGSV,9,9,30,01,40,083,46" }
                                                << 0 << 3 << 0;
}

void TstNmeaMultiSentenceHandler::hostileGroups()
{
    QFETCH(QStringList, bodies);
    QFETCH(int, parseResult);
    QFETCH(int, assembled);
    QFETCH(int, sent);

    HandlerGsv *gsv = registry->gsv();
    for (const QString &body : bodies) {
        const vgrtest::FeedResult result = vgrtest::feedSentence(*registry, sentence(body), "UDP");
        QCOMPARE(result.checkResult, 0);
        QCOMPARE(result.parseResult, parseResult);
        // Called with its result dropped, so that it runs on every intermediate state the feed
        // leaves behind.
        gsv->satelliteRecords();
    }
    QCOMPARE(gsv->assemblySize(), assembled);
    QCOMPARE(gsv->multiSentenceList().size(), sent);
    // Whatever came, the group holds at most one entry per part number.
    for (int round = 0; round < 3; ++round) {
        for (int part = 1; part <= 9; ++part) {
            vgrtest::feedSentence(
                *registry, sentence(QString("GPGSV,9,%1,30,01,40,083,46").arg(part)), "UDP");
        }
    }
    QCOMPARE(gsv->assemblySize(), 9);
    QCOMPARE(gsv->multiSentenceList().size(), 9);
    vgrtest::validityTicks(40);
    QCOMPARE(gsv->assemblySize(), 0);
    QVERIFY(gsv->multiSentenceList().isEmpty());
}

void TstNmeaMultiSentenceHandler::gstFloodStaysBounded()
{
    // However many GST arrive, the list holds one per talker and runs empty
    // when they stop.
    HandlerGst *gst = registry->gst();
    const QStringList talkers { "GP", "GL", "GA", "GB", "GN" };
    for (int round = 0; round < 100; ++round) {
        // Round 7, for example, picks talker index 2 ("GA") and the time field "123507.00". Rounds
        // wrap the talkers every 5 and the seconds every 60.
        const QString body = talkers.at(round % talkers.size())
            + QString("GST,1235%1.00,1.2,0.8,0.6,45.0,0.9,0.7,1.5")
                  .arg(round % 60, 2, 10, QChar('0'));
        QVERIFY(vgrtest::feedSentence(*registry, sentence(body), "UDP").messageValid);
    }
    // After 100 sentences only the five talker entries remain.
    QCOMPARE(gst->assemblySize(), talkers.size());
    QCOMPARE(gst->multiSentenceList().size(), talkers.size());
    vgrtest::validityTicks(10);
    QCOMPARE(gst->assemblySize(), 0);
}

void TstNmeaMultiSentenceHandler::oneSentencePerDataObject()
{
    PzvqDptData first;
    PzvqDptData second;
    first.DepthBlwTransducerMeters()->setValue(12.5);
    first.TransducerPosition()->setValue("F");
    second.DepthBlwTransducerMeters()->setValue(80.5);
    second.TransducerPosition()->setValue("A");
    NmeaMultiObjectHandler handler({ &first, &second }, "DPT", true, nullptr, true);
    // Before any sentence is built, the first object given is the current data object.
    QCOMPARE(handler.getDataObject(), &first);

    const QStringList sent = handler.sentenceList();
    // sentenceList writes one sentence per object in the order given, with empty fields for the
    // values that were not set.
    QCOMPARE(sent, QStringList({ sentence("PZVQDPT,12.5,,,,,F"), sentence("PZVQDPT,80.5,,,,,A") }));
    // After the list is built, both the data object and the output data point at the last object
    // written.
    QCOMPARE(handler.getDataObject(), &second);
    QCOMPARE(handler.getOutputData(), &second);
}

VGR_TEST_MAIN(TstNmeaMultiSentenceHandler)
#include "tst_nmeamultisentencehandler.moc"
