/*
 * Checks the handlers filed in the process-wide NmeaHandlerContainer: which sentence keys are
 * registered and, for each handler, its talker, class, data and output objects, period, own ports,
 * UDP relay and forwarding flags. storeName turns a data-object pointer into a label by comparing
 * it with the known data singletons, and portsText turns a port list into space-separated names,
 * so each handler's settings fit into one table row. Two more slots check that the second of two
 * SRP handlers is the one looked up, and that a THS sentence fed through the container lands in
 * the runtime's HeadingTrue.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntime.h"
#include "handlerlistregistry.h"
#include "nmea/handlersrp.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/nmeaoutputdata.h"
#include "nmea/proprietary/pzvqdptdata.h"
#include "nmea/zdadata.h"
#include "sentencefeed.h"

#include "vgrtestmain.h"

namespace {
// What a data object of a handler is, in the words of the registration.
QString storeName(const QObject *store)
{
    NmeaData *navigation = NmeaData::instance();
    const ESDataClass *hub = ESDataClass::instance();
    // A handler with no data object reads "none", and a pointer that matches no known object falls
    // through to "other".
    if (!store)
        return QStringLiteral("none");
    if (store == navigation)
        return QStringLiteral("NmeaData");
    if (store == NmeaOutputData::instance())
        return QStringLiteral("NmeaOutputData");
    if (store == navigation->getZdaData())
        return QStringLiteral("ZdaData");
    if (store == navigation->getPzvqDptData(1))
        return QStringLiteral("PzvqDptData 1");
    if (store == navigation->getPzvqDptData(2))
        return QStringLiteral("PzvqDptData 2");
    if (store == hub->getRuntime())
        return QStringLiteral("ESRuntime");
    if (store == hub->getLocalSetup()->DimmingSetup())
        return QStringLiteral("RemoteDimmingSetup");
    return QStringLiteral("other");
}

QString portsText(const QList<int> &ports)
{
    QStringList names;
    for (int port : ports)
        names.append(portToString(Port(port)));
    // An empty port list gives an empty string, which is what rows without own ports expect.
    return names.join(' ');
}
} // namespace

class TstHandlerRegistration : public QObject
{
    Q_OBJECT

private slots:
    void displayHoldsEchoSounderAndCommonSets();
    void handlerArguments_data();
    void handlerArguments();
    void srpRegisteredLastIsFiled();
    void thsStoresIntoRuntime();
};

void TstHandlerRegistration::displayHoldsEchoSounderAndCommonSets()
{
    const NmeaHandlerContainer *registry = NmeaHandlerContainer::instance();
    const QStringList keys = vgrtest::listedKeys(*registry);
    // The split is by position, so all 29 standard keys must come before the 20 proprietary ones.
    // Order within each group is not checked, because each is compared as a set.
    QCOMPARE(keys.size(), 49);
    const QStringList standard = keys.mid(0, 29);
    const QStringList proprietary = keys.mid(29);
    QCOMPARE(vgrtest::keySet(standard),
        (QSet<QString> { "ACK", "ACN", "ALC", "ALF", "ALR", "ARC", "DBT", "DPT", "GGA", "GSA",
            "GLL", "HBT", "HDT", "ZDA", "DBS", "DBK", "XDR", "RMC", "ROT", "SRP", "DTM", "EPV",
            "NAK", "MTW", "DAT", "THS", "VBW", "VTG", "DDC" }));
    QCOMPARE(vgrtest::keySet(proprietary),
        (QSet<QString> { "PZVQDPT1", "PZVQDPT2", "PZVQSYC", "PZVQPAIR", "PZVQSFIACK", "PZVQSFICHK",
            "PZVQSFITKN", "PZVQSFICHANGE", "PZVQDEVSTART", "PZVQSLP", "PZVQGCF", "PZVQSCF",
            "PZVQCFGR", "PZVQERRORTABLE", "PZVQERRORCODE", "PZVQVMPCGTER", "PZVQMACA", "PZVQREBOOT",
            "PZVQICM", "PZVQPARA" }));
    // Every filed handler must be parented by the container, and none may be multi-sentence.
    for (NmeaHandler *handler : registry->handlers()) {
        QCOMPARE(handler->parent(), registry);
        QVERIFY(!handler->isMultiSentence());
    }
}

void TstHandlerRegistration::handlerArguments_data()
{
    QTest::addColumn<QString>("talker");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("periodic");
    QTest::addColumn<QString>("ports");
    QTest::addColumn<bool>("relayed");
    QTest::addColumn<bool>("forwards");

    // Each row is named after its sentence id, and relayed and forwards default to false. Only ACK
    // to ARC forward what they receive, and only DDC is relayed to UDP.
    const auto row = [](const char *talker, const char *id, const char *className, const char *data,
                         const char *output, bool periodic, const char *ports, bool relayed = false,
                         bool forwards = false) {
        QTest::newRow(id) << talker << id << className << data << output << periodic << ports
                          << relayed << forwards;
    };
    row("SD", "ACK", "HandlerAck", "none", "none", false, "", false, true);
    row("SD", "ACN", "HandlerAcn", "none", "none", false, "", false, true);
    row("SD", "ALC", "HandlerAlc", "none", "none", false, "", false, true);
    row("SD", "ALF", "HandlerAlf", "none", "none", false, "", false, true);
    row("SD", "ALR", "HandlerAlr", "none", "none", false, "", false, true);
    row("SD", "ARC", "HandlerArc", "none", "none", false, "", false, true);
    row("SD", "DBT", "HandlerDbt", "NmeaData", "NmeaData", true, "");
    row("SD", "DPT", "HandlerDpt", "NmeaData", "NmeaData", true, "");
    row("SD", "GGA", "HandlerGga", "NmeaData", "NmeaData", true, "");
    row("SD", "HBT", "HandlerHbt", "none", "none", true, "UDP");
    row("SD", "HDT", "HandlerHdt", "NmeaData", "NmeaOutputData", true, "");
    row("SD", "ZDA", "HandlerZda", "ZdaData", "ZdaData", true, "");
    row("SD", "XDR", "HandlerXdr", "none", "none", false, "");
    row("SD", "RMC", "HandlerRmc", "NmeaData", "NmeaData", false, "");
    row("SD", "ROT", "HandlerRot", "NmeaData", "NmeaOutputData", true, "");
    row("SD", "DTM", "HandlerDtm", "NmeaData", "NmeaData", true, "");
    row("SD", "EPV", "HandlerEpv", "none", "none", false, "");
    row("SD", "NAK", "HandlerNak", "none", "none", false, "");
    row("SD", "MTW", "HandlerMtw", "NmeaData", "NmeaOutputData", true, "");
    row("SD", "DAT", "HandlerDat", "ESRuntime", "ESRuntime", false, "");
    row("SD", "THS", "HandlerThs", "ESRuntime", "ESRuntime", false, "");
    row("SD", "VBW", "HandlerVbw", "NmeaData", "NmeaOutputData", false, "");
    row("SD", "VTG", "HandlerVtg", "NmeaData", "NmeaData", false, "");
    row("SD", "DDC", "HandlerDdc", "RemoteDimmingSetup", "RemoteDimmingSetup", false,
        "UDP Serial_1 Serial_3", true);
    row("SD", "SRP", "HandlerSrp", "none", "none", false, "UDP");
    row("PZVQ", "DPT1", "HandlerPzvqDpt1", "PzvqDptData 1", "PzvqDptData 1", true, "");
    row("PZVQ", "DPT2", "HandlerPzvqDpt2", "PzvqDptData 2", "PzvqDptData 2", true, "");
    row("PZVQ", "SYC", "HandlerPzvqSyc", "none", "none", false, "");
    // An empty class name means only the settings of these handlers are checked. This first group
    // owns the UDP port, while the next group owns no port.
    for (const char *id :
        { "PAIR", "SFICHK", "SFITKN", "DEVSTART", "CFGR", "ERRORTABLE", "ERRORCODE", "REBOOT" })
        row("PZVQ", id, "", "none", "none", false, "UDP");
    for (const char *id : { "SLP", "GCF", "SCF", "VMPCGTER", "MACA", "ICM", "PARA" })
        row("PZVQ", id, "", "none", "none", false, "");
}

void TstHandlerRegistration::handlerArguments()
{
    QFETCH(QString, talker);
    QFETCH(QString, id);
    QFETCH(QString, className);
    QFETCH(QString, data);
    QFETCH(QString, output);
    QFETCH(bool, periodic);
    QFETCH(QString, ports);
    QFETCH(bool, relayed);
    QFETCH(bool, forwards);

    const NmeaHandler *handler = NmeaHandlerContainer::instance()->findHandler(talker, id);
    QVERIFY(handler);
    // The class check is skipped for rows with an empty class name.
    if (!className.isEmpty())
        QCOMPARE(QString(handler->metaObject()->className()), className);
    QCOMPARE(handler->getTalker(), talker);
    // A handler is proprietary exactly when its talker is PZVQ.
    QCOMPARE(handler->isProprietary(), talker == "PZVQ");
    QCOMPARE(storeName(handler->getDataObject()), data);
    QCOMPARE(storeName(handler->getOutputData()), output);
    QCOMPARE(handler->isPeriodic(), periodic);
    // The period is 30 for HBT and 1 for every other handler, periodic or not.
    QCOMPARE(handler->getPeriod(), id == "HBT" ? 30 : 1);
    QCOMPARE(portsText(handler->getOwnPorts()), ports);
    QCOMPARE(handler->isRelayedToUdp(), relayed);
    QCOMPARE(handler->forwardsReceived(), forwards);
}

void TstHandlerRegistration::srpRegisteredLastIsFiled()
{
    NmeaHandlerContainer *registry = NmeaHandlerContainer::instance();
    // Only direct children of the container are searched.
    const QList<HandlerSrp *> srps
        = registry->findChildren<HandlerSrp *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(srps.size(), 2);
    // Two SRP handlers are children, but the lookup returns the last one found, and only that one
    // is filed in handlers(). The first remains a child.
    QCOMPARE(registry->findHandler("SD", "SRP"), srps.last());
    QVERIFY(registry->handlers().contains(srps.last()));
    QVERIFY(!registry->handlers().contains(srps.first()));
}

void TstHandlerRegistration::thsStoresIntoRuntime()
{
    // The sentence uses talker II, not the SD the THS handler is filed under, yet it must still be
    // handled; it is fed in as if from Serial_1.
    const vgrtest::FeedResult result = vgrtest::feedSentence(*NmeaHandlerContainer::instance(),
        vgrtest::sentence("IITHS,123.4,A"), QStringLiteral("Serial_1"));
    QVERIFY(result.handled);
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    // The heading is stored as the runtime property HeadingTrue and marked valid.
    QCOMPARE(runtime->property("HeadingTrue").toDouble(), 123.4);
    QVERIFY(runtime->isPropertyValid(QStringLiteral("HeadingTrue")));
}

VGR_TEST_MAIN(TstHandlerRegistration)
#include "tst_handlerregistration.moc"
