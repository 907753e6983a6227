// Feeds arbitrary bytes, as any unit on the network could send them, to the
// datagram readers, to the reassembly of sentence groups and to the
// reassembly of echo images (from the connected junction box SD0108).
#include "network/binaryinputbuffer.h"
#include "network/listofsfisonnetwork.h"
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
        ListOfSfisOnNetwork::instance()->connectSfi(QStringLiteral("SD0108"));
        images = new BinaryInputBuffer;
    }
    QCoreApplication *application;
    NmeaOverUdpController *controller;
    BinaryInputBuffer *images;
};

// The first 22 bytes of an image datagram from the junction box: token,
// version, header length and the two SFIs. Put in front of the input, they
// let the rest of it reach the reassembly instead of the header check.
const QByteArray imageHeaderStart = QByteArray("RaUdP\0\0\x02\0\x26SD0108XXXXXX", 22);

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
        receiver.images->processDatagram(datagram);
        receiver.images->processDatagram(imageHeaderStart + datagram);
    }
    // Age the buffers now and then, so groups time out and are resent.
    if (size > 0 && data[0] % 4 == 0) {
        QMetaObject::invokeMethod(receiver.controller->getInputBuffer(), "groupTimedOut");
        QMetaObject::invokeMethod(receiver.controller->getOutputBuffer(), "groupTimedOut");
    }
    // Images age by input count: the image datagrams seldom begin with a byte
    // that ages the sentence buffers, and held images would pile up.
    static unsigned inputs = 0;
    if (++inputs % 4 == 0)
        QMetaObject::invokeMethod(receiver.images, "imageTimeout");
    return 0;
}
