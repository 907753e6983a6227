/*
 * Drives the position-related NMEA handlers through a new NavigationRegistry in each test. Each
 * test feeds whole sentences with vgrtest::feedSentence, then checks what lands in the NmeaData
 * singleton and its per-source stores, which signals fire, and what sentence each handler builds,
 * with the talker changed to SD. NmeaData keeps its values between tests, so init() clears the
 * shared position, and tests that use other stores clear those themselves. Several tests first
 * feed a good GGA fix so that later refused input can be seen to leave that fix, and its replay,
 * untouched. A final table feeds malformed sentences and checks the reported check and parse
 * codes.
 */
#include "core/clockservices.h"
#include "datamodel/signalemitter.h"
#include "navigationregistry.h"
#include "nmea/dtmdata.h"
#include "nmea/gsadata.h"
#include "nmea/handlerdtm.h"
#include "nmea/handlergga.h"
#include "nmea/handlergll.h"
#include "nmea/handlergsa.h"
#include "nmea/handlerrmc.h"
#include "nmea/handlerzda.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeamessage.h"
#include "nmea/rmcdata.h"
#include "nmea/zdadata.h"
#include "sentencefeed.h"

#include "vgrtestmain.h"

#include <QThread>

#include <memory>

namespace {
using vgrtest::requestedSentence;
using vgrtest::sentence;

const QString receivedGga
    = "$GPGGA,123519.00,5930.1234,N,01045.6789,E,1,08,0.9,12.5,M,18.3,M,,*57\r\n";
// Both sentences carry *57. The NMEA checksum XORs the characters between '$' and '*', and 'G'^'P'
// and 'S'^'D' are both 0x17, so swapping GP for SD leaves the checksum unchanged.
const QString sentGga = "$SDGGA,123519.00,5930.1234,N,01045.6789,E,1,08,0.9,12.5,M,18.3,M,,*57\r\n";

// Clears the position of the received-values store.
void forgetPosition()
{
    NmeaData *data = NmeaData::instance();
    // The casts give the initializer list a single element type, because each getter returns its
    // own property type.
    for (ValidatedProperty *field : { static_cast<ValidatedProperty *>(data->Latitude()),
             static_cast<ValidatedProperty *>(data->NorthOrSouth()),
             static_cast<ValidatedProperty *>(data->Longitude()),
             static_cast<ValidatedProperty *>(data->EastOrWest()),
             static_cast<ValidatedProperty *>(data->UtcOfPosition()) })
        field->setValid(false);
}
} // namespace

class TstPositionHandlers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructedAsRegistered_data();
    void constructedAsRegistered();
    void ggaStoresFixAndReplays();
    void ggaQuality_data();
    void ggaQuality();
    void gllStatusAndMode_data();
    void gllStatusAndMode();
    void rmcGoesToItsSource_data();
    void rmcGoesToItsSource();
    void rmcNotValid_data();
    void rmcNotValid();
    void zdaStoresTimeAndKeepsOffsets();
    void zdaSendsTheUnitsClock();
    void dtmLeavesTheHemisphereAlone();
    void gsaGoesToItsSourceAndDilutions();
    void requestedSendGoesThroughTheRelay();
    void hostileSentences_data();
    void hostileSentences();

private:
    // Replaced in every init(), so each test starts with freshly built handlers.
    std::unique_ptr<NavigationRegistry> registry;
};

// QtTest runs init() before every test function.
void TstPositionHandlers::init()
{
    registry = std::make_unique<NavigationRegistry>();
    forgetPosition();
}

void TstPositionHandlers::constructedAsRegistered_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("periodic");
    QTest::addColumn<bool>("toMainTimeStore");

    // Only ZDA writes to the main ZdaData rather than to NmeaData itself, and RMC is the only
    // handler that is not periodic.
    QTest::newRow("GGA") << "GGA" << true << false;
    QTest::newRow("GLL") << "GLL" << true << false;
    QTest::newRow("RMC") << "RMC" << false << false;
    QTest::newRow("ZDA") << "ZDA" << true << true;
    QTest::newRow("DTM") << "DTM" << true << false;
    QTest::newRow("GSA") << "GSA" << true << false;
    QTest::newRow("GSV") << "GSV" << true << false;
    QTest::newRow("GST") << "GST" << true << false;
}

void TstPositionHandlers::constructedAsRegistered()
{
    QFETCH(QString, id);
    QFETCH(bool, periodic);
    QFETCH(bool, toMainTimeStore);

    // The handler is looked up by the received talker GP, while every handler answers as SD.
    NmeaHandler *handler = registry->findHandler("GP", id);
    QVERIFY(handler);
    QCOMPARE(handler->getSentenceId(), id);
    QCOMPARE(handler->getTalker(), QString("SD"));
    QCOMPARE(handler->isPeriodic(), periodic);
    QVERIFY(handler->getOwnPorts().isEmpty());
    QVERIFY(!handler->isRelayedToUdp());
    QVERIFY(!handler->isProprietary());
    // The cast gives both branches of the conditional the same type.
    QObject *store = toMainTimeStore ? static_cast<QObject *>(NmeaData::instance()->getZdaData())
                                     : NmeaData::instance();
    QCOMPARE(handler->getDataObject(), store);
    QCOMPARE(handler->getOutputData(), store);
}

void TstPositionHandlers::ggaStoresFixAndReplays()
{
    HandlerGga *gga = registry->gga();
    NmeaData *data = NmeaData::instance();
    QSignalSpy received(data, &NmeaData::ggaReceived);

    // Before any fix the sentence is built from the empty fields.
    QCOMPARE(requestedSentence(gga), sentence("SDGGA,,,,,,0,,,,,,,,"));

    const vgrtest::FeedResult result = vgrtest::feedSentence(*registry, receivedGga, "Serial_1");
    QVERIFY(result.handled);
    QVERIFY(result.messageValid);
    QCOMPARE(received.count(), 1);
    QCOMPARE(data->Latitude()->getValue(), 5930.1234);
    QCOMPARE(data->NorthOrSouth()->getValue(), QString("N"));
    QCOMPARE(data->Longitude()->getValue(), 1045.6789);
    QCOMPARE(data->EastOrWest()->getValue(), QString("E"));
    QCOMPARE(data->UtcOfPosition()->getValue(), 123519.0);
    QCOMPARE(data->NumberOfSatellitesInUse()->getValue(), 8);
    QCOMPARE(data->HorizontalDilutionOfPrecision()->getValue(), 0.9);
    QVERIFY(data->UtcOfPosition()->isValid());
    // After a valid fix, the handler's sentence list and its requested sentence are both the
    // replay of that fix.
    QCOMPARE(gga->sentenceList(), QStringList { sentGga });
    QCOMPARE(requestedSentence(gga), sentGga);
}

void TstPositionHandlers::ggaQuality_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("stored");

    // Only qualities 1 to 5 are stored. Qualities 0 and 6 to 8 are still handled but keep the
    // previous fix.
    QTest::newRow("invalid") << 0 << false;
    QTest::newRow("GPS") << 1 << true;
    QTest::newRow("differential") << 2 << true;
    QTest::newRow("PPS") << 3 << true;
    QTest::newRow("RTK") << 4 << true;
    QTest::newRow("float RTK") << 5 << true;
    QTest::newRow("estimated") << 6 << false;
    QTest::newRow("manual") << 7 << false;
    QTest::newRow("simulated") << 8 << false;
}

void TstPositionHandlers::ggaQuality()
{
    QFETCH(int, quality);
    QFETCH(bool, stored);

    HandlerGga *gga = registry->gga();
    NmeaData *data = NmeaData::instance();
    // A known fix is stored first, so a refused quality can be seen to leave N, 5930.1234 and 8
    // satellites in place.
    QVERIFY(vgrtest::feedSentence(*registry, receivedGga, "Serial_1").messageValid);
    QSignalSpy received(data, &NmeaData::ggaReceived);

    const QString body
        = QString("GNGGA,101010.00,4730.0000,S,12200.0000,W,%1,05,1.5,3.0,M,1.0,M,,").arg(quality);
    const vgrtest::FeedResult result = vgrtest::feedSentence(*registry, sentence(body), "UDP");
    QVERIFY(result.handled);
    QCOMPARE(result.messageValid, stored);
    // ggaReceived fires once even when the quality is refused.
    QCOMPARE(received.count(), 1);
    QCOMPARE(data->NorthOrSouth()->getValue(), QString(stored ? "S" : "N"));
    QCOMPARE(data->Latitude()->getValue(), stored ? 4730.0 : 5930.1234);
    QCOMPARE(data->NumberOfSatellitesInUse()->getValue(), stored ? 5 : 8);
    // body.mid(2) drops the GN talker, so a stored fix is replayed under SD with the new values.
    const QString replay = stored ? sentence("SD" + body.mid(2)) : sentGga;
    QCOMPARE(requestedSentence(gga), replay);
}

void TstPositionHandlers::gllStatusAndMode_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("stored");

    // Only status A with mode A or D is stored. Estimated, manual and not-valid modes, and status
    // V, are refused.
    QTest::newRow("autonomous") << "A"
                                << "A" << true;
    QTest::newRow("differential") << "A"
                                  << "D" << true;
    QTest::newRow("estimated") << "A"
                               << "E" << false;
    QTest::newRow("manual") << "A"
                            << "M" << false;
    QTest::newRow("not valid") << "A"
                               << "N" << false;
    QTest::newRow("status V") << "V"
                              << "A" << false;
}

void TstPositionHandlers::gllStatusAndMode()
{
    QFETCH(QString, status);
    QFETCH(QString, mode);
    QFETCH(bool, stored);

    NmeaData *data = NmeaData::instance();
    const QString parameters = "4916.4500,N,12311.1200,W,225444.00," + status + "," + mode;
    const vgrtest::FeedResult result
        = vgrtest::feedSentence(*registry, sentence("GPGLL," + parameters), "Serial_2");
    // The parse code is 0 in every row, so a refusal comes from the status and mode, not from
    // parsing.
    QCOMPARE(result.parseResult, 0);
    QCOMPARE(result.messageValid, stored);
    QCOMPARE(data->Latitude()->isValid(), stored);
    // init() cleared UtcOfPosition, so it can be valid only if this GLL stored it.
    QCOMPARE(data->UtcOfPosition()->isValid(), stored);
    if (stored) {
        QCOMPARE(data->Longitude()->getValue(), 12311.12);
        QCOMPARE(data->EastOrWest()->getValue(), QString("W"));
        QCOMPARE(requestedSentence(registry->gll()), sentence("SDGLL," + parameters));
    }
}

void TstPositionHandlers::rmcGoesToItsSource_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("navigationalStatus");
    QTest::addColumn<bool>("safe");

    // The port selects the per-source store: Serial_1 maps to store 1 and every other port here
    // maps to store 2. Data counts as safe only when the navigational status is S.
    QTest::newRow("Serial_1, safe") << "Serial_1" << 1 << "S" << true;
    QTest::newRow("Serial_2, caution") << "Serial_2" << 2 << "C" << false;
    QTest::newRow("network, unsafe") << "UDP" << 2 << "U" << false;
    QTest::newRow("Serial_3, safe") << "Serial_3" << 2 << "S" << true;
}

void TstPositionHandlers::rmcGoesToItsSource()
{
    QFETCH(QString, port);
    QFETCH(int, source);
    QFETCH(QString, navigationalStatus);
    QFETCH(bool, safe);

    NmeaData *data = NmeaData::instance();
    RmcData *own = data->getRmcData(source);
    // 3 - source picks the other store: 1 gives 2, and 2 gives 1.
    RmcData *other = data->getRmcData(3 - source);
    // Both stores are cleared, because the singleton keeps them from earlier rows.
    own->Latitude()->setValid(false);
    other->Latitude()->setValid(false);
    QSignalSpy received(data, &NmeaData::rmcReceived);

    const QString parameters
        = "123519.00,A,4807.0380,N,01131.0000,E,22.4,84.4,230394,3.1,W,A," + navigationalStatus;
    const vgrtest::FeedResult result
        = vgrtest::feedSentence(*registry, sentence("GPRMC," + parameters), port);
    QVERIFY(result.messageValid);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.first().first().toBool(), true);

    QVERIFY(own->Latitude()->isValid());
    QVERIFY(!other->Latitude()->isValid());
    QCOMPARE(own->Date()->getValue(), 230394);
    QCOMPARE(own->NavigationalStatus()->getValue(), navigationalStatus);
    QCOMPARE(own->Latitude()->isSafe(), safe);
    QCOMPARE(data->Latitude()->getValue(), 4807.038);
    QCOMPARE(data->SpeedOverGroundKnots()->getValue(), 22.4);
    QCOMPARE(data->CourseOverGroundTrue()->getValue(), 84.4);
    // The safe flag also reaches the fields of the main store, not only the per-source RMC store.
    for (ValidatedProperty *value : { static_cast<ValidatedProperty *>(data->Latitude()),
             static_cast<ValidatedProperty *>(data->SpeedOverGroundKnots()),
             static_cast<ValidatedProperty *>(data->UtcOfPosition()) })
        QCOMPARE(value->isSafe(), safe);
    // After a good RMC, the handler's data object is the main NmeaData store; after a refused RMC
    // it stays on the source store.
    QCOMPARE(registry->rmc()->getDataObject(), data);
    QCOMPARE(requestedSentence(registry->rmc()), sentence("SDRMC," + parameters));
}

void TstPositionHandlers::rmcNotValid_data()
{
    QTest::addColumn<QString>("parameters");

    // Each row refuses the sentence for one reason: mode N or E, status V, or navigational status
    // V.
    QTest::newRow("mode not valid")
        << "123519.00,A,4807.0380,N,01131.0000,E,22.4,84.4,230394,,,N,C";
    QTest::newRow("mode estimated")
        << "123519.00,A,4807.0380,N,01131.0000,E,22.4,84.4,230394,,,E,S";
    QTest::newRow("status V") << "123519.00,V,4807.0380,N,01131.0000,E,22.4,84.4,230394,,,A,S";
    QTest::newRow("navigational status V")
        << "123519.00,A,4807.0380,N,01131.0000,E,22.4,84.4,230394,,,A,V";
}

void TstPositionHandlers::rmcNotValid()
{
    QFETCH(QString, parameters);

    NmeaData *data = NmeaData::instance();
    data->getRmcData(2)->Latitude()->setValid(false);
    QSignalSpy received(data, &NmeaData::rmcReceived);
    // ignoreMessage silences this debug line and also fails the test if the line is not printed.
    QTest::ignoreMessage(QtDebugMsg, "RMC NOT valid!");
    const vgrtest::FeedResult result
        = vgrtest::feedSentence(*registry, sentence("GPRMC," + parameters), "Serial_2");
    QVERIFY(result.handled);
    QVERIFY(!result.messageValid);
    // Unlike GGA, a refused RMC emits no signal at all.
    QCOMPARE(received.count(), 0);
    QVERIFY(!data->Latitude()->isValid());
    QVERIFY(!data->getRmcData(2)->Latitude()->isValid());
    // Until the next good RMC the handler stays on the store of the source.
    QCOMPARE(registry->rmc()->getDataObject(), data->getRmcData(2));
    // With store 2 holding no valid fields, the reply carries status V and leaves every field
    // empty apart from the last two.
    QCOMPARE(requestedSentence(registry->rmc()), sentence("SDRMC,,V,,,,,,,,,,S,V"));
}

void TstPositionHandlers::zdaStoresTimeAndKeepsOffsets()
{
    NmeaData *data = NmeaData::instance();
    ZdaData *main = data->getZdaData();
    ZdaData *first = data->getSourceZdaData(1);
    QSignalSpy updated(main, &ZdaData::signalDateTimeUpdated);

    // A sentence from Serial_1 updates both the main store and source store 1, while source store
    // 2 stays invalid.
    QVERIFY(
        vgrtest::feedSentence(*registry, sentence("GPZDA,123456.78,14,03,2025,-05,30"), "Serial_1")
            .handled);
    QCOMPARE(updated.count(), 1);
    for (ZdaData *time : { main, first }) {
        QVERIFY(time->isValid());
        QCOMPARE(time->getUtcDateTime(), QDateTime(QDate(2025, 3, 14), QTime(12, 34, 56), Qt::UTC));
        // The offset is stored in seconds with the sentence's sign reversed. For example, -05,30
        // gives 5*3600 + 30*60 = 19800, and 00,30 further down gives -1800.
        QCOMPARE(time->getLocalZoneOffset(), 19800);
    }
    QVERIFY(!data->getSourceZdaData(2)->Utc()->isValid());

    // A zone of 00,00 means none: the stores keep the offsets they had.
    vgrtest::validityTicks(3);
    QVERIFY(
        vgrtest::feedSentence(*registry, sentence("GPZDA,123500.00,15,03,2025,00,00"), "Serial_1")
            .handled);
    QCOMPARE(updated.count(), 2);
    for (ZdaData *time : { main, first }) {
        QCOMPARE(time->Day()->getValue(), 15);
        QCOMPARE(time->getLocalZoneOffset(), 19800);
        QVERIFY(time->LocalHoursOffset()->isValid());
    }
    // ...and lose them when no offset refreshes them.
    vgrtest::validityTicks(13);
    // The offsets were last refreshed 3 + 13 = 16 ticks ago and have lapsed. Day was refreshed by
    // the second sentence 13 ticks ago and is still valid.
    QVERIFY(!main->LocalHoursOffset()->isValid());
    QVERIFY(main->Day()->isValid());

    // A sentence from UDP updates source store 2 and the main store, while source store 1 keeps
    // its last Utc of 123500.
    QVERIFY(vgrtest::feedSentence(*registry, sentence("GPZDA,123501.00,15,03,2025,00,30"), "UDP")
                .handled);
    QCOMPARE(data->getSourceZdaData(2)->getLocalZoneOffset(), -1800);
    QCOMPARE(main->getLocalZoneOffset(), -1800);
    QCOMPARE(first->Utc()->getValue(), 123500.0);
}

void TstPositionHandlers::zdaSendsTheUnitsClock()
{
    HandlerZda *zda = registry->zda();
    ZdaData *main = NmeaData::instance()->getZdaData();
    // The offsets are cleared so that the empty sentence and the offset fields below come only
    // from this test.
    main->LocalHoursOffset()->setValid(false);
    main->LocalMinutesOffset()->setValid(false);

    // Without a time from outside the unit tells none.
    QVERIFY(!isUtcTimeReceived());
    QCOMPARE(requestedSentence(zda), sentence("SDZDA,,,,,,"));

    // Learnt early in a second, so that the second is still the same when
    // the sentence is built.
    while (QDateTime::currentDateTimeUtc().time().msec() > 500)
        QThread::msleep(20);
    const QDateTime received(QDate(2025, 3, 14), QTime(12, 35, 19), Qt::UTC);
    setUtcTimeReceived(true);
    // With false, isDateTimeSet stays false and only the time field is sent; the call with true
    // below fills the date fields too.
    setUtcDateTime(received, false);
    QVERIFY(!isDateTimeSet());
    QCOMPARE(requestedSentence(zda), sentence("SDZDA,123519.0,,,,,"));
    setUtcDateTime(received, true);
    // A literal sentence with its checksum pins the exact framing, separately from the sentence
    // helper.
    QCOMPARE(requestedSentence(zda), QString("$SDZDA,123519.0,14,03,2025,,*58\r\n"));

    main->LocalHoursOffset()->setValue(-5);
    main->LocalMinutesOffset()->setValue(30);
    // The offsets are written as given, "-5" rather than "-05".
    QCOMPARE(requestedSentence(zda), sentence("SDZDA,123519.0,14,03,2025,-5,30"));
    // The flag is reset so that later tests start without a received time.
    setUtcTimeReceived(false);
}

void TstPositionHandlers::dtmLeavesTheHemisphereAlone()
{
    NmeaData *data = NmeaData::instance();
    // A northern, eastern fix is stored first, so the DTM's S and W directions can be seen not to
    // change it.
    QVERIFY(vgrtest::feedSentence(*registry, receivedGga, "Serial_1").messageValid);
    QSignalSpy received(data, &NmeaData::dtmReceived);

    const QString parameters = "W84,,0.1234,S,0.5678,W,2.5,W84";
    const vgrtest::FeedResult result
        = vgrtest::feedSentence(*registry, sentence("GPDTM," + parameters), "Serial_2");
    QVERIFY(result.messageValid);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.first().first().toBool(), true);

    // The datum offsets' directions are no hemisphere of the ship.
    QCOMPARE(data->NorthOrSouth()->getValue(), QString("N"));
    QCOMPARE(data->EastOrWest()->getValue(), QString("E"));
    QVERIFY(data->latitudeDegrees() > 0);
    DtmData *datum = data->getDtmData(2);
    QCOMPARE(datum->NorthOrSouth()->getValue(), QString("S"));
    // The latitude offset is kept as its text "0.1234", not as a number.
    QCOMPARE(datum->LatitudeOffset()->getValue(), QString("0.1234"));
    QCOMPARE(datum->ReferenceDatum()->getValue(), QString("W84"));
    // A sentence from Serial_2 fills only DTM store 2.
    QVERIFY(!data->getDtmData(1)->NorthOrSouth()->isValid());
    QCOMPARE(registry->dtm()->getDataObject(), data);
    QCOMPARE(requestedSentence(registry->dtm()), sentence("SDDTM," + parameters));
}

void TstPositionHandlers::gsaGoesToItsSourceAndDilutions()
{
    NmeaData *data = NmeaData::instance();
    // Mode A and fix type 3 come first, then twelve satellite slots (with slot 3 empty), then
    // PDOP, HDOP and VDOP.
    const QString parameters = "A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1";
    const vgrtest::FeedResult result
        = vgrtest::feedSentence(*registry, sentence("GNGSA," + parameters), "Serial_1");
    QVERIFY(result.messageValid);
    GsaData *satellites = data->getGsaData(1);
    QCOMPARE(satellites->GSA_Mode()->getValue(), QString("A"));
    QCOMPARE(satellites->GSA_ModeNumber()->getValue(), 3);
    // Slot 4 holds "09", read as 9, while the empty slot 3 is invalid.
    QCOMPARE(satellites->GSA_SatelliteID_4()->getValue(), 9);
    QVERIFY(!satellites->GSA_SatelliteID_3()->isValid());
    QVERIFY(!data->getGsaData(2)->GSA_Mode()->isValid());
    // The dilutions go to the main store, while the satellites go to the per-source store.
    QCOMPARE(data->GSA_PDOP()->getValue(), 2.5);
    QCOMPARE(data->GSA_HDOP()->getValue(), 1.3);
    QCOMPARE(data->GSA_VDOP()->getValue(), 2.1);
    QCOMPARE(registry->gsa()->getDataObject(), data);
    QCOMPARE(requestedSentence(registry->gsa()), sentence("SDGSA," + parameters));
}

void TstPositionHandlers::requestedSendGoesThroughTheRelay()
{
    // A handler never writes to a port: it asks on the handlers' relay, and
    // the controller answers with a sentence the handler fills.
    HandlerGga *gga = registry->gga();
    QStringList sent;
    // The lambda plays the controller: it checks the port and builds the answer from the handler
    // found by talker and type. A QCOMPARE inside it returns only from the lambda.
    const QMetaObject::Connection answer = connect(NmeaHandler::getSignalEmitter(),
        &SignalEmitter::signalNmeaMessageTypeAndPortAndId, this,
        [&](const QString &type, Port port, const QString &talker) {
            QCOMPARE(port, Port(Serial_2));
            NmeaHandler *handler = registry->findHandler(talker, type);
            QVERIFY(handler);
            sent << requestedSentence(handler);
        });
    // A fix is stored from UDP so that GGA has something to send.
    vgrtest::feedSentence(*registry, receivedGga, "UDP");
    gga->addOwnPort(Serial_2);
    gga->sendMessageTypeToPorts();
    // The connection is removed before the lambda's captured locals go out of scope.
    disconnect(answer);
    // Exactly one answer is expected, because Serial_2 is the only own port added.
    QCOMPARE(sent, QStringList { sentGga });
}

void TstPositionHandlers::hostileSentences_data()
{
    // checkResult and parseResult are the codes feedSentence reports for the checksum check and
    // for parsing.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checkResult");
    QTest::addColumn<int>("parseResult");

    const QString gga = "GPGGA,123519.00,5930.1234,N,01045.6789,E,%1,08,0.9,12.5,M,18.3,M,,";
    QTest::newRow("GGA quality 9") << sentence(gga.arg(9)) << 0 << 6;
    QTest::newRow("GGA without quality") << sentence(gga.arg("")) << 0 << 6;
    QTest::newRow("GGA quality two digits") << sentence(gga.arg("11")) << 0 << 4;
    QTest::newRow("GGA latitude without its minutes")
        << sentence("GPGGA,123519.00,59,N,01045.6789,E,1,08,0.9,12.5,M,18.3,M,,") << 0 << 4;
    QTest::newRow("GGA hemisphere X")
        << sentence("GPGGA,123519.00,5930.1234,X,01045.6789,E,1,08,0.9,12.5,M,18.3,M,,") << 0 << 6;
    QTest::newRow("GGA longer than 82 characters") << sentence(
        "GPGGA,123519.00,5930.1234,N,01045.6789,E,1,08,0.9" + QString(40, '0') + ",12.5,M,18.3,M,,")
                                                   << 0 << 0;
    // Only the checksum differs, so the check step rejects the sentence before parsing.
    QTest::newRow("GGA bad checksum") << QString(receivedGga).replace("*57", "*58") << 1 << 0;
    QTest::newRow("RMC mode X") << sentence(
        "GPRMC,123519.00,A,4807.0380,N,01131.0000,E,22.4,84.4,230394,,,X,S")
                                << 0 << 6;
    QTest::newRow("RMC speed above 1000")
        << sentence("GPRMC,123519.00,A,4807.0380,N,01131.0000,E,1022.4,84.4,230394,,,A,S") << 0
        << 6;
    QTest::newRow("RMC without status")
        << sentence("GPRMC,123519.00,,4807.0380,N,01131.0000,E,22.4,84.4,230394,,,A,S") << 0 << 6;
    QTest::newRow("RMC nan speed")
        << sentence("GPRMC,123519.00,A,4807.0380,N,01131.0000,E,nan,84.4,230394,,,A,S") << 0 << 6;
    QTest::newRow("ZDA day 32") << sentence("GPZDA,123519.00,32,03,2025,00,00") << 0 << 6;
    QTest::newRow("ZDA month 13") << sentence("GPZDA,123519.00,14,13,2025,00,00") << 0 << 6;
    QTest::newRow("ZDA offsets 14/60") << sentence("GPZDA,123519.00,14,03,2025,14,60") << 0 << 6;
    QTest::newRow("ZDA hours offset 14") << sentence("GPZDA,123519.00,14,03,2025,14,00") << 0 << 6;
    QTest::newRow("ZDA minutes offset 60")
        << sentence("GPZDA,123519.00,14,03,2025,00,60") << 0 << 6;
    QTest::newRow("ZDA short year") << sentence("GPZDA,123519.00,14,03,25,00,00") << 0 << 4;
    QTest::newRow("ZDA time of day 99:99")
        << sentence("GPZDA,999999.00,14,03,2025,00,00") << 0 << 0;
    QTest::newRow("ZDA only commas") << sentence("GPZDA,,,,,,") << 0 << 0;
    QTest::newRow("DTM empty") << sentence("GPDTM,,,,,,,,") << 0 << 0;
    QTest::newRow("GSA mode number 4") << sentence("GPGSA,A,4,,,,,,,,,,,,,,,") << 0 << 6;
}

void TstPositionHandlers::hostileSentences()
{
    QFETCH(QString, text);
    QFETCH(int, checkResult);
    QFETCH(int, parseResult);

    NmeaData *data = NmeaData::instance();
    // A good fix is stored first, so each hostile sentence can be checked against it.
    QVERIFY(vgrtest::feedSentence(*registry, receivedGga, "Serial_1").messageValid);
    const vgrtest::FeedResult result = vgrtest::feedSentence(*registry, text, "Serial_1");
    QCOMPARE(result.checkResult, checkResult);
    QCOMPARE(result.parseResult, parseResult);
    // Whatever came, the ship's position is the last good one, and so is
    // the GGA sent.
    QCOMPARE(data->NorthOrSouth()->getValue(), QString("N"));
    QCOMPARE(data->Latitude()->getValue(), 5930.1234);
    // Only a GP GGA sentence that is both handled and valid replaces the replay; anything else
    // must leave sentGga.
    const bool goodGga = result.handled && result.messageValid && text.startsWith("$GPGGA");
    // The body runs from after "$GP" to before '*'. For example, "$GPGGA,...,*57" gives
    // "GGA,...,", so "SD" + body rebuilds the sentence under the SD talker.
    const QString body = text.mid(3, text.indexOf('*') - 3);
    QCOMPARE(requestedSentence(registry->gga()), goodGga ? sentence("SD" + body) : sentGga);
}

VGR_TEST_MAIN(TstPositionHandlers)
#include "tst_positionhandlers.moc"
