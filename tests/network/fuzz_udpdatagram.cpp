// Feeds arbitrary bytes, as any unit on the network could send them, to the
// datagram readers and to the reassembly of sentence groups.
#include "network/nmeainputbuffer.h"
#include "network/nmeaoutputbuffer.h"
#include "network/nmeaoverudpcontroller.h"
#include "network/udpdatagramrecord.h"
#include "network/udpparserclass.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

struct Receiver
{
    Receiver()
    {
        static int argc = 1;
        static char name[] = "fuzz_udpdatagram";
        static char *argv[] = { name, nullptr };
        application = new QCoreApplication(argc, argv);
        qInstallMessageHandler(quiet);
        controller = new NmeaOverUdpController(56, 5, 10);
        // A held settings group, so that acknowledgements have something to find.
        controller->packUdp({ QStringLiteral("$PZVQAVG,Type_Setup,a=1*00\r\n") }, SerializedData,
            false, QStringLiteral("pzvqsetup"), { QStringLiteral("AB0001") });
    }
    QCoreApplication *application;
    NmeaOverUdpController *controller;
};

void readEverything(const QByteArray &datagram)
{
    UdpParserClass::getTagBlock(datagram);
    UdpParserClass::checkDatagramTagBlock(datagram);
    UdpParserClass::getSourceSfi(datagram);
    UdpParserClass::getDestinationSfis(datagram);
    UdpParserClass::getDestinationCluster(datagram);
    UdpParserClass::getSourceCluster(datagram);
    UdpParserClass::getLineNumber(datagram);
    UdpParserClass::getGroupLineKey(datagram);
    UdpParserClass::verifyTagBlockChecksums(datagram);
    UdpParserClass::getAcknowledgedTag(datagram);
    UdpParserClass::addDestinationToDatagram(datagram, QStringLiteral("AB0001"));
    QByteArray changed = datagram;
    UdpParserClass::removeDestinationFromDatagram(changed, QStringLiteral("AB0001"));
    const UdpDatagramRecord record(datagram, { QStringLiteral("AB0001") });
    record.sentenceCount();
    UdpDatagramRecord::sentencesOfDatagram(datagram);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Receiver receiver;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    // Several datagrams in one input, separated by "#".
    const QList<QByteArray> datagrams = input.split('#');
    for (const QByteArray &datagram : datagrams) {
        readEverything(datagram);
        receiver.controller->processReceivedDatagram(datagram, true, false);
    }
    // Age the buffers now and then, so groups time out and are resent.
    if (size > 0 && data[0] % 4 == 0) {
        QMetaObject::invokeMethod(receiver.controller->getInputBuffer(), "groupTimedOut");
        QMetaObject::invokeMethod(receiver.controller->getOutputBuffer(), "groupTimedOut");
    }
    return 0;
}
