/*
 * Benchmarks two NMEA paths. One receives a single DPT depth sentence through NmeaController into
 * a navigation store. The other cuts a long record into proprietary sentences with NmeaParserClass
 * and joins them back. Each benchmark first checks the result once outside QBENCHMARK, so a broken
 * path fails instead of being timed.
 */
#include "core/communicationforwardingcontroller.h"
#include "core/externalnmeacontroller.h"
#include "core/nmeacontroller.h"
#include "core/nmeaparserclass.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/escommunicationssetup.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/nmeamessage.h"

#include "demohandlerobjects.h"
#include "vgrtestmain.h"

namespace {
// The DPT handler storing into a navigation store, as the unit's own does.
class DptRegistry : public NmeaHandlerContainer
{
public:
    explicit DptRegistry(QObject *store)
        : NmeaHandlerContainer([store](NmeaHandlerContainer *registry) { fill(registry, store); })
    { }

private:
    static void fill(NmeaHandlerContainer *registry, QObject *store)
    {
        // Taking the member pointer through DptRegistry lets the static fill call registerHandler
        // on the container it is handed.
        const auto file = &DptRegistry::registerHandler;
        (registry->*file)(new NmeaHandler(store, QStringLiteral("DPT"), false, registry));
    }
};
} // namespace

class BenchNmeaController : public QObject
{
    Q_OBJECT

private slots:
    void receiveOneDpt();
    void cutAndJoinRecord();
};

// The whole receive path of one sentence after the network transport: route,
// check, parse, find the handler, store, flush the monitor.
void BenchNmeaController::receiveOneDpt()
{
    DemoNavigationStore store;
    const DptRegistry registry(&store);
    QObject hub;
    ESCommunicationInformation information(&hub);
    ESCommunicationsSetup setup(&hub);
    CommunicationForwardingController forwarding;
    forwarding.init(&information);
    forwarding.setCommunicationsSetup(&setup);
    NmeaController controller;
    controller.setCommunicationForwardingController(&forwarding);
    controller.getExternalNmeaController()->setHandlerContainer(&registry);
    // One sentence from source SD0108 over UDP, with '$' prefixed to the body after appendChecksum
    // has processed it.
    const NmeaGroupInfo group("SD0108", QStringList(),
        QStringList(QLatin1Char('$') + appendChecksum("SDDPT,12.5,0.5,100")), UDP, OrdinaryNmea);

    controller.handleReceivedNmeaList(group);
    QCOMPARE(store.m_DepthBlwTransducerMeters->getValue(), 12.5);
    QBENCHMARK
    {
        controller.handleReceivedNmeaList(group);
    }
}

// A 10,000-character record cut into proprietary sentences and joined back.
void BenchNmeaController::cutAndJoinRecord()
{
    QString record;
    // Entries are named after the length so far, e.g. "Name0=0," and then "Name8=8," at length 8,
    // until the record reaches at least 10000 characters; it is then cut to exactly 10000.
    while (record.length() < 10000)
        record += QStringLiteral("Name%1=%1,").arg(record.length());
    record.truncate(10000);
    NmeaParserClass parser;
    QCOMPARE(parser.nmeaListToData(parser.dataToNmeaList(record, "PZVQAVG")), record);
    QBENCHMARK
    {
        parser.nmeaListToData(parser.dataToNmeaList(record, "PZVQAVG"));
    }
}

VGR_TEST_MAIN(BenchNmeaController)
#include "bench_nmeacontroller.moc"
