/*
 * Exercises the heading, speed, distance, temperature and current handlers against the NmeaData
 * store and the NmeaOutputData values to send. Before every slot, init builds a fresh
 * HandlerListRegistry from headingSpeedHandlers and sets the tracked speeds and headings to 9.0
 * with status A. Any value other than 9.0 afterwards was therefore written by the sentence under
 * test. Received sentences go in through vgrtest::feedSentence with a port name. The tests then
 * read the store, spy on its received signals and on the SignalEmitter send requests, and compare
 * store snapshots to list the changed fields. Sent sentences are checked through requestedSentence
 * and sentenceList after the output objects are changed.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/esruntime.h"
#include "datamodel/signalemitter.h"
#include "handlerlistregistry.h"
#include "nmea/handlercur.h"
#include "nmea/handlerhdt.h"
#include "nmea/handleriivbw.h"
#include "nmea/handlermtw.h"
#include "nmea/handlerrot.h"
#include "nmea/handlerths.h"
#include "nmea/handlervbw.h"
#include "nmea/handlervhw.h"
#include "nmea/handlervlw.h"
#include "nmea/handlervtg.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeamessage.h"
#include "nmea/nmeaoutputdata.h"
#include "sentencefeed.h"
#include "storesnapshot.h"

#include "vgrtestmain.h"

#include <memory>

namespace {
using vgrtest::requestedSentence;
using vgrtest::sentence;

// The heading, speed and water handlers with the arguments of their
// registration, before the display unit's set changes any of them.
QList<NmeaHandler *> headingSpeedHandlers()
{
    // Every handler but HandlerIivbw gets the shared NmeaData singleton, its sentence id and true;
    // HandlerIivbw takes no arguments. Building a new list for each test keeps setTalker,
    // setDataObject and setPeriodic calls made by one test out of the next.
    NmeaData *data = NmeaData::instance();
    return { new HandlerHdt(data, QStringLiteral("HDT"), true),
        new HandlerThs(data, QStringLiteral("THS"), true),
        new HandlerRot(data, QStringLiteral("ROT"), true),
        new HandlerVtg(data, QStringLiteral("VTG"), true),
        new HandlerVbw(data, QStringLiteral("VBW"), true), new HandlerIivbw,
        new HandlerVhw(data, QStringLiteral("VHW"), true),
        new HandlerVlw(data, QStringLiteral("VLW"), true),
        new HandlerMtw(data, QStringLiteral("MTW"), true),
        new HandlerCur(data, QStringLiteral("CUR"), true) };
}

// Known, valid values in the speeds and headings of the store.
void presetStore(NmeaData *data)
{
    // 9.0 is the marker value: tests expect 9.0 wherever a sentence must leave a value alone, so
    // it must differ from every number fed in.
    for (ValidatedFloatProperty *value :
        { data->LongitudinalWaterSpeed(), data->TransverseWaterSpeed(),
            data->LongitudinalGroundSpeed(), data->TransverseGroundSpeed(),
            data->SternTransverseWaterSpeed(), data->SternTransverseGroundSpeed(),
            data->IIVBW_TransverseGroundSpeed(), data->THS_HeadingTrue(), data->HDT_HeadingTrue(),
            data->ROT(), data->SpeedOverGroundKnots(), data->CourseOverGroundTrue() })
        value->setValue(9.0);
    // Statuses start at A, so a V arriving in a sentence shows up as a changed field in the
    // snapshot comparisons.
    for (ValidatedStringProperty *status : { data->StatusWaterSpeed(), data->StatusGroundSpeed(),
             data->StatusSternWaterSpeed(), data->StatusSternGroundSpeed() })
        status->setValue(QStringLiteral("A"));
    // T is the only HDT unit that gets stored; the row "HDT unit M" in hostileSentences must
    // change nothing.
    data->HDT_HeadingTrueString()->setValue(QStringLiteral("T"));
}
} // namespace

// init runs before every slot, but the NmeaData and NmeaOutputData singletons live on between
// slots. Values that presetStore does not set carry over, which is why courseOverGroundModes feeds
// a first VTG before it checks anything.
class TstHeadingSpeedHandlers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructedAsRegistered_data();
    void constructedAsRegistered();
    void headings_data();
    void headings();
    void rateOfTurnStatus_data();
    void rateOfTurnStatus();
    void courseOverGroundModes_data();
    void courseOverGroundModes();
    void speedStatuses_data();
    void speedStatuses();
    void iivbwGroundSpeedHasItsOwnPlace();
    void storeOnlySentences();
    void receivedWaterTemperatureIsOnlyLogged();
    void sentFromTheValuesToSend_data();
    void sentFromTheValuesToSend();
    void waterSpeedSentInKilometresToo();
    void displayUnitKeepsTheHeadingInTheRuntimeValues();
    void hostileSentences_data();
    void hostileSentences();

private:
    // Replaced in init, which drops the previous test's handlers along with any settings that test
    // changed.
    std::unique_ptr<vgrtest::HandlerListRegistry> registry;
};

void TstHeadingSpeedHandlers::init()
{
    // make_unique replaces the registry before presetStore runs, so the store is preset with the
    // new handlers already in place.
    registry = std::make_unique<vgrtest::HandlerListRegistry>(headingSpeedHandlers());
    presetStore(NmeaData::instance());
}

void TstHeadingSpeedHandlers::constructedAsRegistered_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("talker");
    // Tells whether the handler sends from NmeaOutputData rather than from the NmeaData store; VTG
    // is the only row that sends from the store.
    QTest::addColumn<bool>("sendsFromOutputData");

    QTest::newRow("HDT") << "HDT"
                         << "SD" << true;
    QTest::newRow("THS") << "THS"
                         << "SD" << true;
    QTest::newRow("ROT") << "ROT"
                         << "SD" << true;
    QTest::newRow("VTG") << "VTG"
                         << "SD" << false;
    QTest::newRow("VBW") << "VBW"
                         << "SD" << true;
    // IIVBW expects a null talker. The address check below then reads "$" + "" + "IIVBW" + ",",
    // which gives "$IIVBW,".
    QTest::newRow("IIVBW") << "IIVBW" << QString() << true;
    QTest::newRow("VHW") << "VHW"
                         << "SD" << true;
    QTest::newRow("VLW") << "VLW"
                         << "SD" << true;
    QTest::newRow("MTW") << "MTW"
                         << "SD" << true;
    QTest::newRow("CUR") << "CUR"
                         << "SD" << true;
}

void TstHeadingSpeedHandlers::constructedAsRegistered()
{
    QFETCH(QString, id);
    QFETCH(QString, talker);
    QFETCH(bool, sendsFromOutputData);

    // The lookup uses talker GP although the handlers carry SD or none, so each handler must be
    // found by its sentence id alone.
    NmeaHandler *handler = registry->findHandler("GP", id);
    QVERIFY(handler);
    QCOMPARE(handler->getSentenceId(), id);
    QCOMPARE(handler->getTalker(), talker);
    // setTalker("XX") must change the talker of SD handlers, while IIVBW's talker stays null.
    handler->setTalker("XX");
    QCOMPARE(handler->getTalker(), talker.isEmpty() ? QString() : QString("XX"));
    QVERIFY(handler->isPeriodic());
    QVERIFY(handler->getOwnPorts().isEmpty());
    QVERIFY(!handler->isRelayedToUdp());
    QVERIFY(!handler->isProprietary());
    QVERIFY(!handler->forwardsReceived());
    QCOMPARE(handler->getDataObject(), NmeaData::instance());
    // The static_cast is needed because the two branches of ?: have different pointer types.
    QObject *output = sendsFromOutputData ? static_cast<QObject *>(NmeaOutputData::instance())
                                          : NmeaData::instance();
    QCOMPARE(handler->getOutputData(), output);
    // The handler's own message has the address of the sentence it sends.
    QVERIFY(handler->sentenceList().first().startsWith("$" + talker + id + ","));
}

void TstHeadingSpeedHandlers::headings_data()
{
    // Columns: the body without framing; good is the expected messageValid and signal flag; field
    // is the heading property that is read; stored tells whether 123.4 must land there.
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("good");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("stored");

    QTest::newRow("HDT") << "HEHDT,123.4,T" << true << "HDT_HeadingTrue" << true;
    // An empty heading still parses as valid, but it must store nothing.
    QTest::newRow("HDT with an empty heading") << "HEHDT,,T" << true << "HDT_HeadingTrue" << false;
    QTest::newRow("THS autonomous") << "HETHS,123.4,A" << true << "THS_HeadingTrue" << true;
    // Of the THS modes, only A is accepted. E, M, S and V make the message invalid and leave the
    // heading at 9.0.
    QTest::newRow("THS estimated") << "HETHS,123.4,E" << false << "THS_HeadingTrue" << false;
    QTest::newRow("THS manual") << "HETHS,123.4,M" << false << "THS_HeadingTrue" << false;
    QTest::newRow("THS simulated") << "HETHS,123.4,S" << false << "THS_HeadingTrue" << false;
    QTest::newRow("THS not valid") << "HETHS,123.4,V" << false << "THS_HeadingTrue" << false;
    QTest::newRow("THS autonomous without heading")
        << "HETHS,,A" << true << "THS_HeadingTrue" << false;
}

void TstHeadingSpeedHandlers::headings()
{
    QFETCH(QString, body);
    QFETCH(bool, good);
    QFETCH(QString, field);
    QFETCH(bool, stored);

    NmeaData *data = NmeaData::instance();
    // thsReceived must fire exactly once for HDT rows as well as THS rows, and it carries the
    // validity of the message.
    QSignalSpy announced(data, &NmeaData::thsReceived);
    QSignalSpy sendRequests(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
    const QStringList before = vgrtest::storeSnapshot(data);

    const vgrtest::FeedResult result = vgrtest::feedSentence(*registry, sentence(body), "UDP");
    // Every row must be handled, including the rejected ones.
    QVERIFY(result.handled);
    QCOMPARE(result.messageValid, good);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toBool(), good);
    // The property is looked up by name on the store's meta-object, so field must match a declared
    // property name exactly.
    const auto *heading = qvariant_cast<ValidatedFloatProperty *>(data->property(field.toLatin1()));
    // For example, "HETHS,123.4,E" leaves THS_HeadingTrue at the preset 9.0.
    QCOMPARE(heading->getValue(), stored ? 123.4 : 9.0);
    // The old value stays valid when a sentence is rejected; rejection does not invalidate what
    // was stored before.
    QVERIFY(heading->isValid());
    // When nothing may be stored, the whole store must match its earlier snapshot, not only the
    // heading.
    if (!stored)
        QCOMPARE(vgrtest::storeSnapshot(data), before);
    else if (field.startsWith("THS"))
        QCOMPARE(data->THS_ModeIndicator()->getValue(), QString("A"));
    else
        QCOMPARE(data->HDT_HeadingTrueString()->getValue(), QString("T"));
    // The other sentence's heading stays where it was.
    const char *other = field.startsWith("THS") ? "HDT_HeadingTrue" : "THS_HeadingTrue";
    QCOMPARE(qvariant_cast<ValidatedFloatProperty *>(data->property(other))->getValue(), 9.0);
    // Receiving a heading must never request a sentence to be sent.
    QCOMPARE(sendRequests.count(), 0);
}

void TstHeadingSpeedHandlers::rateOfTurnStatus_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("good");

    QTest::newRow("A") << "A" << true;
    // An empty status counts as good, while V does not.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("V") << "V" << false;
}

void TstHeadingSpeedHandlers::rateOfTurnStatus()
{
    QFETCH(QString, status);
    QFETCH(bool, good);

    NmeaData *data = NmeaData::instance();
    QSignalSpy announced(data, &NmeaData::rotReceived);
    const vgrtest::FeedResult result
        = vgrtest::feedSentence(*registry, sentence("TIROT,-12.5," + status), "Serial_2");
    QVERIFY(result.handled);
    QCOMPARE(result.messageValid, good);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toBool(), good);
    QCOMPARE(data->ROT()->getValue(), good ? -12.5 : 9.0);
}

void TstHeadingSpeedHandlers::courseOverGroundModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("good");

    // Modes A, D and P are accepted; E, M, S and N are rejected.
    QTest::newRow("autonomous") << "A" << true;
    QTest::newRow("differential") << "D" << true;
    QTest::newRow("precise") << "P" << true;
    QTest::newRow("estimated") << "E" << false;
    QTest::newRow("manual") << "M" << false;
    QTest::newRow("simulated") << "S" << false;
    QTest::newRow("not valid") << "N" << false;
}

void TstHeadingSpeedHandlers::courseOverGroundModes()
{
    QFETCH(QString, mode);
    QFETCH(bool, good);

    NmeaData *data = NmeaData::instance();
    // The VTG handler is kept so its replayed sentence can be checked at the end.
    NmeaHandler *vtg = registry->findHandler("GP", "VTG");
    // The first, good VTG sets a known baseline, including the km/h speed that presetStore never
    // sets. A rejected second VTG must leave all four values at this baseline.
    const QString first = "054.7,T,034.4,M,005.5,N,010.2,K,A";
    QVERIFY(vgrtest::feedSentence(*registry, sentence("GPVTG," + first), "Serial_1").messageValid);
    QCOMPARE(data->SpeedOverGroundKmPerH()->getValue(), 10.2);
    // The spy is created after the baseline feed, so only the second VTG is counted.
    QSignalSpy announced(data, &NmeaData::vtgReceived);

    const QString parameters = "120.0,T,100.0,M,012.0,N,022.2,K," + mode;
    const vgrtest::FeedResult result
        = vgrtest::feedSentence(*registry, sentence("GNVTG," + parameters), "Serial_1");
    QCOMPARE(result.messageValid, good);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toBool(), good);
    // For example, mode E leaves the true course at 54.7 from the baseline instead of 120.0.
    QCOMPARE(data->CourseOverGroundTrue()->getValue(), good ? 120.0 : 54.7);
    QCOMPARE(data->CourseOverGroundMagnetic()->getValue(), good ? 100.0 : 34.4);
    QCOMPARE(data->SpeedOverGroundKnots()->getValue(), good ? 12.0 : 5.5);
    QCOMPARE(data->SpeedOverGroundKmPerH()->getValue(), good ? 22.2 : 10.2);
    // The replay keeps the last good VTG, as received.
    QCOMPARE(requestedSentence(vtg), sentence("SDVTG," + (good ? parameters : first)));
}

void TstHeadingSpeedHandlers::speedStatuses_data()
{
    QTest::addColumn<QString>("statuses");
    // One flag per status, in sentence order: whether the values belonging to that status get
    // stored.
    QTest::addColumn<QList<bool>>("taken");

    // Taken: water, ground, stern water, stern ground.
    QTest::newRow("all confirmed") << "AAAA" << QList<bool> { true, true, true, true };
    QTest::newRow("water A, ground V") << "AVAA" << QList<bool> { true, false, true, true };
    QTest::newRow("water V, ground A") << "VAAA" << QList<bool> { false, true, true, true };
    QTest::newRow("stern water V") << "AAVA" << QList<bool> { true, true, false, true };
    QTest::newRow("stern ground V") << "AAAV" << QList<bool> { true, true, true, false };
    QTest::newRow("all V") << "VVVV" << QList<bool> { false, false, false, false };
}

void TstHeadingSpeedHandlers::speedStatuses()
{
    QFETCH(QString, statuses);
    QFETCH(QList<bool>, taken);

    NmeaData *data = NmeaData::instance();
    QSignalSpy announced(data, &NmeaData::vbwReceived);
    // Each status follows its values: 1.5 and 0.2 water, 2.5 and 0.3 ground, 0.4 stern water, 0.6
    // stern ground. For example, "AVAA" gives 1.5,0.2,A,2.5,0.3,V,0.4,A,0.6,A.
    const QString parameters = QString("1.5,0.2,%1,2.5,0.3,%2,0.4,%3,0.6,%4")
                                   .arg(statuses.at(0))
                                   .arg(statuses.at(1))
                                   .arg(statuses.at(2))
                                   .arg(statuses.at(3));
    const vgrtest::FeedResult result
        = vgrtest::feedSentence(*registry, sentence("VMVBW," + parameters), "Serial_1");
    // A single V makes the message invalid, yet the parts marked A must still be stored, as the
    // taken flags show.
    const bool good = !statuses.contains('V');
    QCOMPARE(result.messageValid, good);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toBool(), good);

    QCOMPARE(data->LongitudinalWaterSpeed()->getValue(), taken.at(0) ? 1.5 : 9.0);
    QCOMPARE(data->TransverseWaterSpeed()->getValue(), taken.at(0) ? 0.2 : 9.0);
    QCOMPARE(data->LongitudinalGroundSpeed()->getValue(), taken.at(1) ? 2.5 : 9.0);
    QCOMPARE(data->TransverseGroundSpeed()->getValue(), taken.at(1) ? 0.3 : 9.0);
    QCOMPARE(data->SternTransverseWaterSpeed()->getValue(), taken.at(2) ? 0.4 : 9.0);
    QCOMPARE(data->SternTransverseGroundSpeed()->getValue(), taken.at(3) ? 0.6 : 9.0);
    // A VBW from any talker here must never write the IIVBW transverse ground speed.
    QCOMPARE(data->IIVBW_TransverseGroundSpeed()->getValue(), 9.0);
    // Every status is kept, confirmed or not.
    QCOMPARE(data->StatusWaterSpeed()->getValue(), QString(statuses.at(0)));
    QCOMPARE(data->StatusGroundSpeed()->getValue(), QString(statuses.at(1)));
    QCOMPARE(data->StatusSternWaterSpeed()->getValue(), QString(statuses.at(2)));
    QCOMPARE(data->StatusSternGroundSpeed()->getValue(), QString(statuses.at(3)));
}

void TstHeadingSpeedHandlers::iivbwGroundSpeedHasItsOwnPlace()
{
    NmeaData *data = NmeaData::instance();
    const QString parameters = "1.5,0.2,A,2.5,0.3,A,0.4,A,0.6,A";
    // A received IIVBW is a VBW from talker "II": it reaches the VBW handler.
    QVERIFY(vgrtest::feedSentence(*registry, sentence("IIVBW," + parameters), "UDP").handled);
    // The received IIVBW writes the shared transverse ground speed, 0.3, and not the
    // IIVBW-specific one.
    QCOMPARE(data->TransverseGroundSpeed()->getValue(), 0.3);
    QCOMPARE(data->IIVBW_TransverseGroundSpeed()->getValue(), 9.0);

    QSignalSpy announced(data, &NmeaData::vbwReceived);
    // Parameters handed straight to the IIVBW handler with a null talker must parse as ParseOk.
    // They write 0.7 into the IIVBW field and leave the shared transverse speed at 0.3, yet they
    // still overwrite the longitudinal ground speed with 2.6.
    QCOMPARE(vgrtest::handleParameters(registry->findHandler(QString(), "IIVBW"), QString(),
                 "1.6,0.1,A,2.6,0.7,A,0.5,A,0.8,A"),
        int(NmeaMessage::ParseOk));
    // The IIVBW handler announces through vbwReceived, just as VBW does.
    QCOMPARE(announced.count(), 1);
    QCOMPARE(data->IIVBW_TransverseGroundSpeed()->getValue(), 0.7);
    QCOMPARE(data->TransverseGroundSpeed()->getValue(), 0.3);
    QCOMPARE(data->LongitudinalGroundSpeed()->getValue(), 2.6);
}

void TstHeadingSpeedHandlers::storeOnlySentences()
{
    NmeaData *data = NmeaData::instance();
    QSignalSpy sendRequests(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);

    // Only the water speed of VHW has a place in the store.
    QStringList before = vgrtest::storeSnapshot(data);
    // VHW also carries true and magnetic headings and a km/h speed, yet the 7.5 knots is the only
    // value that lands in the store.
    QVERIFY(vgrtest::feedSentence(*registry, sentence("VWVHW,123.4,T,120.0,M,7.5,N,13.9,K"), "UDP")
                .messageValid);
    QCOMPARE(data->LongitudinalWaterSpeed()->getValue(), 7.5);
    QCOMPARE(vgrtest::changedFields(before, vgrtest::storeSnapshot(data)),
        QStringList { "LongitudinalWaterSpeed" });

    QVERIFY(
        vgrtest::feedSentence(*registry, sentence("VWVLW,1234.5,N,12.5,N,2345.6,N,23.4,N"), "UDP")
            .messageValid);
    QCOMPARE(data->VLW_TotalCumulativeWaterDistance()->getValue(), 1234.5);
    QCOMPARE(data->VLW_WaterDistanceSinceReset()->getValue(), 12.5);
    QCOMPARE(data->VLW_TotalCumulativeGroundDistance()->getValue(), 2345.6);
    QCOMPARE(data->VLW_GroundDistanceSinceReset()->getValue(), 23.4);
    // The unit of the ground distance since reset must be stored as the string N.
    QCOMPARE(data->VLW_GroundDistanceSinceResetString()->getValue(), QString("N"));

    before = vgrtest::storeSnapshot(data);
    // CUR parses as valid but must leave the store untouched.
    QVERIFY(vgrtest::feedSentence(
        *registry, sentence("VWCUR,V,1,3,5.0,180.0,T,1.2,10.0,90.0,T,B"), "UDP")
                .messageValid);
    QCOMPARE(vgrtest::storeSnapshot(data), before);
    // None of the three received sentences may request a send.
    QCOMPARE(sendRequests.count(), 0);
}

void TstHeadingSpeedHandlers::receivedWaterTemperatureIsOnlyLogged()
{
    NmeaData *data = NmeaData::instance();
    // 4.0 differs from the 12.5 fed below, so storing the temperature would show in the snapshot.
    data->MTW_WaterTemperature()->setValue(4.0);
    const QStringList before = vgrtest::storeSnapshot(data);
    // ignoreMessage makes the test fail if this exact debug line is not emitted, and it keeps the
    // line out of the test output.
    QTest::ignoreMessage(QtDebugMsg, "MSG MTW : 12.5,C");
    QVERIFY(vgrtest::feedSentence(*registry, sentence("YXMTW,12.5,C"), "Serial_1").handled);
    QCOMPARE(vgrtest::storeSnapshot(data), before);
}

void TstHeadingSpeedHandlers::sentFromTheValuesToSend_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("body");

    // Nothing writes the values to send: null fields, and the defaults of
    // the fields that may not be empty.
    QTest::newRow("HDT") << "HDT"
                         << "SDHDT,,";
    // THS mode and the VBW statuses default to V; every other field is left empty.
    QTest::newRow("THS") << "THS"
                         << "SDTHS,,V";
    QTest::newRow("ROT") << "ROT"
                         << "SDROT,,";
    QTest::newRow("VBW") << "VBW"
                         << "SDVBW,,,V,,,V,,V,,V";
    // IIVBW carries no SD prefix, so its address is IIVBW itself.
    QTest::newRow("IIVBW") << "IIVBW"
                           << "IIVBW,,,V,,,V,,V,,V";
    QTest::newRow("VHW") << "VHW"
                         << "SDVHW,,T,,M,,N,,K";
    QTest::newRow("VLW") << "VLW"
                         << "SDVLW,,N,,N,,N,,N";
    QTest::newRow("MTW") << "MTW"
                         << "SDMTW,,C";
    // CUR defaults its validity to V and its letter fields to T, T and B.
    QTest::newRow("CUR") << "CUR"
                         << "SDCUR,V,,,,,T,,,,T,B";
}

void TstHeadingSpeedHandlers::sentFromTheValuesToSend()
{
    QFETCH(QString, id);
    QFETCH(QString, body);

    // Received values are no values to send.
    QVERIFY(vgrtest::feedSentence(*registry, sentence("HEHDT,123.4,T"), "UDP").messageValid);
    QVERIFY(
        vgrtest::feedSentence(*registry, sentence("VMVBW,1.5,0.2,A,2.5,0.3,A,0.4,A,0.6,A"), "UDP")
            .messageValid);
    // Looked up with SD, this also finds IIVBW, whose talker is null.
    NmeaHandler *handler = registry->findHandler("SD", id);
    QCOMPARE(requestedSentence(handler), sentence(body));
    // sentenceList must hold exactly that one sentence.
    QCOMPARE(handler->sentenceList(), QStringList { sentence(body) });
}

void TstHeadingSpeedHandlers::waterSpeedSentInKilometresToo()
{
    NmeaOutputData *output = NmeaOutputData::instance();
    NmeaHandler *vhw = registry->findHandler("SD", "VHW");
    output->LongitudinalWaterSpeed()->setValue(10.0);
    output->HeadingTrue()->setValue(45.0);
    // 10 knots become 18.5 km/h: 10 × 1.852 = 18.52, written with one decimal. The magnetic
    // heading stays empty because only the true heading was set.
    QCOMPARE(requestedSentence(vhw), sentence("SDVHW,45.0,T,,M,10.0,N,18.5,K"));
    output->LongitudinalWaterSpeed()->setValid(false);
    output->HeadingTrue()->setValid(false);
    // Invalid values empty their fields, while the unit letters remain.
    QCOMPARE(requestedSentence(vhw), sentence("SDVHW,,T,,M,,N,,K"));
}

void TstHeadingSpeedHandlers::displayUnitKeepsTheHeadingInTheRuntimeValues()
{
    // What the display unit's registration does with THS.
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    NmeaHandler *ths = registry->findHandler("SD", "THS");
    // These three calls point THS at the runtime object for both reading and sending and stop it
    // from being periodic.
    ths->setDataObject(runtime);
    ths->setOutputData(runtime);
    ths->setPeriodic(false);
    NmeaData *data = NmeaData::instance();
    QSignalSpy announced(data, &NmeaData::thsReceived);
    const QStringList before = vgrtest::storeSnapshot(data);

    QVERIFY(vgrtest::feedSentence(*registry, sentence("HETHS,123.4,A"), "UDP").messageValid);
    // The spy on NmeaData must see no thsReceived once the data object is the runtime object.
    QCOMPARE(announced.count(), 0);
    QCOMPARE(vgrtest::storeSnapshot(data), before);
    // The runtime object declares neither name: they are added to it.
    QVERIFY(runtime->isPropertyValid("HeadingTrue"));
    QVERIFY(runtime->isPropertyValid("ModeIndicator"));
    QCOMPARE(runtime->property("HeadingTrue").toDouble(), 123.4);
    // Only HeadingTrue and ModeIndicator are written; no property named Heading appears.
    QVERIFY(!runtime->isPropertyValid("Heading"));
    // The sent THS now comes from the runtime values.
    QCOMPARE(requestedSentence(ths), sentence("SDTHS,123.4,A"));

    // A heading of another mode is neither stored nor announced; the sent
    // THS goes on repeating the good one while it stays valid.
    QVERIFY(!vgrtest::feedSentence(*registry, sentence("HETHS,200.0,E"), "UDP").messageValid);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(requestedSentence(ths), sentence("SDTHS,123.4,A"));
    runtime->setPropertyValid("HeadingTrue", false);
    runtime->setPropertyValid("ModeIndicator", false);
    // Once both values are invalid, the sentence falls back to an empty heading and mode V.
    QCOMPARE(requestedSentence(ths), sentence("SDTHS,,V"));
}

void TstHeadingSpeedHandlers::hostileSentences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("changed");

    const QStringList none;
    QTest::newRow("THS only commas") << sentence("HETHS,,") << none;
    QTest::newRow("THS without mode") << sentence("HETHS,123.4,") << none;
    QTest::newRow("THS mode X") << sentence("HETHS,123.4,X") << none;
    QTest::newRow("THS mode AA") << sentence("HETHS,123.4,AA") << none;
    QTest::newRow("HDT only commas") << sentence("HEHDT,,") << none;
    QTest::newRow("HDT unit M") << sentence("HEHDT,123.4,M") << none;
    QTest::newRow("HDT nan") << sentence("HEHDT,nan,T") << none;
    QTest::newRow("HDT without fields") << sentence("HEHDT") << none;
    QTest::newRow("ROT status X") << sentence("TIROT,1.0,X") << none;
    QTest::newRow("VTG without mode") << sentence("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,") << none;
    // A speed of 1005.5 knots is above the 1000 named in the row, so the whole VTG must be
    // dropped.
    QTest::newRow("VTG speed above 1000")
        << sentence("GPVTG,054.7,T,034.4,M,1005.5,N,010.2,K,A") << none;
    // Statuses V, A, V, A: the V statuses replace the preset A, while the ground pair 2.5 and 0.3
    // and the stern ground 0.6 are stored. The water values and the A statuses stay unchanged.
    QTest::newRow("VBW mixed statuses")
        << sentence("VMVBW,1.5,0.2,V,2.5,0.3,A,0.4,V,0.6,A")
        << QStringList { "StatusWaterSpeed", "StatusSternWaterSpeed", "LongitudinalGroundSpeed",
               "TransverseGroundSpeed", "SternTransverseGroundSpeed" };
    // Empty statuses store nothing at all, not even the statuses themselves.
    QTest::newRow("VBW statuses empty") << sentence("VMVBW,1.5,0.2,,2.5,0.3,,0.4,,0.6,") << none;
    QTest::newRow("VBW status lower case")
        << sentence("VMVBW,1.5,0.2,a,2.5,0.3,a,0.4,a,0.6,a") << none;
    // Missing statuses read as their default "V".
    QTest::newRow("VBW too few fields")
        << sentence("VMVBW,1.5,0.2,A")
        << QStringList { "LongitudinalWaterSpeed", "TransverseWaterSpeed", "StatusSternWaterSpeed",
               "StatusGroundSpeed", "StatusSternGroundSpeed" };
    // Fields after the tenth are ignored. All six speeds move off 9.0, and every status stays A.
    QTest::newRow("VBW more fields than it has")
        << sentence("VMVBW,1.5,0.2,A,2.5,0.3,A,0.4,A,0.6,A,1,2,3,4,5")
        << QStringList { "LongitudinalWaterSpeed", "TransverseWaterSpeed",
               "SternTransverseWaterSpeed", "LongitudinalGroundSpeed", "TransverseGroundSpeed",
               "SternTransverseGroundSpeed" };
    QTest::newRow("VHW letters") << sentence("VWVHW,x,T,y,M,z,N,w,K") << none;
    QTest::newRow("CUR data set 10")
        << sentence("VWCUR,V,10,3,5.0,180.0,T,1.2,10.0,90.0,T,B") << none;
    // This row is framed by hand so that its checksum, 00, does not match the content; the other
    // rows go through sentence().
    QTest::newRow("MTW bad checksum") << QString("$YXMTW,12.5,C*00\r\n") << none;
}

void TstHeadingSpeedHandlers::hostileSentences()
{
    QFETCH(QString, text);
    QFETCH(QStringList, changed);

    NmeaData *data = NmeaData::instance();
    QSignalSpy sendRequests(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
    const QStringList before = vgrtest::storeSnapshot(data);
    // The feed result is not checked; only the effects on the store and on send requests count.
    vgrtest::feedSentence(*registry, text, "Serial_1");

    QCOMPARE(vgrtest::changedFields(before, vgrtest::storeSnapshot(data)), changed);
    QCOMPARE(sendRequests.count(), 0);
}

VGR_TEST_MAIN(TstHeadingSpeedHandlers)
#include "tst_headingspeedhandlers.moc"
