/*
 * Receives and sends the unit's UDP multicast traffic through sockets owned by
 * Udp61162450Controller, copied here at construction; init then copies the group addresses and
 * ports and connects each socket's readyRead. A sentence datagram goes from
 * processPendingDatagrams to processDatagram, which checks size, header and tag blocks, then
 * applies isDatagramRejected's destination, source and formatter rules, and emits recievedMessage
 * only if all pass. Failures are counted through countError. Binary datagrams pass only a size and
 * a source check. Nothing is read while receivingEnabled is false, and a timer reads sockets whose
 * read notification was missed.
 */
#include "network/socketinterface.h"

#include "core/communicationforwardingcontroller.h"
#include "datamodel/port.h"
#include "logging/comms/communicationslogging.h"
#include "logging/comms/inputerrorlogger.h"
#include "network/binarydatagramheader.h"
#include "network/listofsfisonnetwork.h"
#include "network/nmeaoverudpcontroller.h"
#include "network/udp61162450controller.h"
#include "network/udpparserclass.h"
#include "nmea/errorlogger.h"
#include "nmea/nmeaoverudperrorlogger.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

namespace {
// Datagrams longer than this are refused on both the sentence and the binary path, after being
// read whole.
constexpr int maxUdpSize = 1460;
// Period of checkForJammedSockets; a socket left unread is read on the second tick that still
// finds data, so between one and two periods after the data arrived.
constexpr int jammedCheckIntervalMs = 550;
// The largest UDP datagram fits; a longer one cannot come.
constexpr int readBufferSize = 65536;
// Length of the header text; the byte right after it, at offset 5, must be NUL.
constexpr int headerLength = 5;
// Longest tag text allowed between the opening and the closing backslash of a tag block.
constexpr int maxTagTextLength = 80;
// The address must be longer than four characters: a comma closer to the
// "$" leaves no formatter to judge.
constexpr int minimumCommaDistance = 5;
// Code given to reportNmeaError when a datagram holds no '$' at all.
constexpr int noSentenceErrorCode = 2;
// A binary datagram's source SFI occupies bytes 10 to 15; processBinaryDatagram reads it only up
// to any NUL inside that field.
constexpr int binarySourceOffset = 10;
constexpr int binarySourceLength = 6;
// Frames the local SFI in the debug output printed by the constructor.
const char separatorLine[]
    = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";

// Latin-1 text up to the first NUL byte, or all of the data when it holds none.
QString textUpToNul(const QByteArray &data)
{
    const int nul = data.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? data : data.left(nul));
}

// Matches whole strings only, so a formatter that merely starts with a listed one does not match.
bool containsIgnoringCase(const QStringList &list, const QStringRef &text)
{
    return std::any_of(list.cbegin(), list.cend(),
        [&](const QString &item) { return text.compare(item, Qt::CaseInsensitive) == 0; });
}

// Whole addresses, talker included, that isFormatterRejected accepts even when their formatter is
// in neither list.
const QStringList &acceptedAddresses()
{
    static const QStringList addresses { QStringLiteral("IIDPT") };
    return addresses;
}

// Units whose datagrams pass the formatter filter whatever they carry.
const QStringList &unfilteredSourceSfis()
{
    static const QStringList sfis { QStringLiteral("QV1111") };
    return sfis;
}
} // namespace

// Compared case-insensitively with an address minus its talker prefix in isFormatterRejected.
const QStringList &socketInterface::getStandardFormatters()
{
    static const QStringList formatters { "GGA", "GLL", "VTG", "HDT", "THS", "VBW", "ACK", "ACN",
        "ZDA", "DDC", "XDR", "RMC", "ROT", "HBT", "SRP", "EPV", "NAK" };
    return formatters;
}

// Matched against the address minus the four characters talkerPrefixLength cuts from an address
// starting with 'P'.
const QStringList &socketInterface::getProprietaryFormatters()
{
    static const QStringList formatters { "SFICHK", "SFITKN", "SFIACK", "SFICHANGE", "DEVSTART",
        "PAIR", "SLP", "GCF", "SCF", "CFGR", "VMPCGTER", "MACA", "ICM", "RSTT", "RSTO", "STL",
        "VBWX", "PARA", "SYC" };
    return formatters;
}

// Sources in connectedSfiList skip the formatter filter. The timer starts here, but
// checkForJammedSockets does nothing until setReceivingEnabled(true).
socketInterface::socketInterface(Udp61162450Controller *controller)
    : controller(controller)
    , errorLogger(ErrorLogger::instance())
    , connectedSfiList(controller->getNmeaOverUdpController()->getConnectedSfis())
{
    nmeaSocket = controller->getNmeaSocket();
    nmeaLocalSocket = controller->getNmeaLocalSocket();
    networkAdministrationSocket = controller->getNetworkAdministrationSocket();
    binaryLocalSocket = controller->getBinaryLocalSocket();
    binarySocketForWindowsLogging = controller->getBinarySocketForWindowsLogging();
    alertOverUdpSocket = controller->getAlertOverUdpSocket();
    // Each nmeaGroupChanged makes this object re-read the NMEA and alert groups.
    connect(controller, SIGNAL(nmeaGroupChanged()), this, SLOT(updateNmeaGroup()));
    jammedCheckTimer = new QTimer(this);
    connect(jammedCheckTimer, &QTimer::timeout, this, &socketInterface::checkForJammedSockets);
    readBuffer.resize(readBufferSize);
    jammedCheckTimer->start(jammedCheckIntervalMs);
    qDebug() << separatorLine;
    qDebug() << "Local SFI:" << ListOfSfisOnNetwork::instance()->getInternalLocalSfi();
    qDebug() << separatorLine;
}

void socketInterface::setCommunicationForwardingController(
    CommunicationForwardingController *controller)
{
    forwardingController = controller;
}

// Must run before sending: until then every group address is null and every port 0. It arms
// discardOnFirstRead, so the first socket to signal afterwards has its backlog dropped.
void socketInterface::init()
{
    discardOnFirstRead = true;
    nmeaGroupAddress = controller->getNmeaGroupAddress();
    binaryGroupAddress = controller->getBinaryGroupAddress();
    binaryLoggingGroupAddress = controller->getBinaryLoggingGroupAddress();
    nmeaGroupPort = controller->getNmeaGroupPort();
    binaryGroupPort = controller->getBinaryGroupPort();
    binaryLoggingGroupPort = controller->getBinaryLoggingGroupPort();
    localNmeaGroupAddress = controller->getLocalNmeaGroupAddress();
    localNmeaSendPort = controller->getLocalNmeaSendPort();
    networkAdministrationGroupPort = controller->getNetworkAdministrationGroupPort();
    networkAdministrationGroupAddress = controller->getNetworkAdministrationGroupAddress();
    alertGroupAddress = controller->getAlertGroupAddress();
    alertGroupPort = controller->getAlertGroupPort();
    connectSocketSignals();
}

// All sentence sockets share processPendingDatagrams, which tells them apart by sender(); the
// local NMEA socket is connected only when it is a separate object from nmeaSocket.
void socketInterface::connectSocketSignals()
{
    connect(nmeaSocket, SIGNAL(readyRead()), this, SLOT(processPendingDatagrams()),
        Qt::UniqueConnection);
    if (networkAdministrationSocket)
        connect(networkAdministrationSocket, SIGNAL(readyRead()), this,
            SLOT(processPendingDatagrams()), Qt::UniqueConnection);
    if (nmeaLocalSocket && nmeaLocalSocket != nmeaSocket)
        connect(nmeaLocalSocket, SIGNAL(readyRead()), this, SLOT(processPendingDatagrams()),
            Qt::UniqueConnection);
    if (binaryLocalSocket)
        connect(binaryLocalSocket, SIGNAL(readyRead()), this, SLOT(processPendingBinaryDatagrams()),
            Qt::UniqueConnection);
    // Unlike the others this one may be connected again by a second init.
    if (binarySocketForWindowsLogging)
        connect(binarySocketForWindowsLogging, SIGNAL(readyRead()), this,
            SLOT(processPendingBinaryDatagrams()));
    if (alertOverUdpSocket)
        connect(alertOverUdpSocket, SIGNAL(readyRead()), this, SLOT(processPendingDatagrams()),
            Qt::UniqueConnection);
}

void socketInterface::updateNmeaGroup()
{
    nmeaGroupAddress = controller->getNmeaGroupAddress();
    localNmeaGroupAddress = controller->getLocalNmeaGroupAddress();
    nmeaGroupPort = controller->getNmeaGroupPort();
    localNmeaSendPort = controller->getLocalNmeaSendPort();
    alertGroupAddress = controller->getAlertGroupAddress();
    alertGroupPort = controller->getAlertGroupPort();
    // The alert traffic then arrives on the NMEA socket and must not be read twice.
    if (nmeaGroupAddress == alertGroupAddress && alertOverUdpSocket) {
        disconnect(alertOverUdpSocket, SIGNAL(readyRead()), this, SLOT(processPendingDatagrams()));
        alertSocketDetached = true;
    } else if (alertSocketDetached) {
        // Reconnects only after an earlier detach, so a socket that was never detached is not
        // connected a second time.
        connect(alertOverUdpSocket, SIGNAL(readyRead()), this, SLOT(processPendingDatagrams()));
        alertSocketDetached = false;
    }
}

// Called by readyRead with no argument, or by checkSocket with the socket to read. Only
// nmeaLocalSocket marks datagrams internal; when it is the same object as nmeaSocket the first
// branch matches and its datagrams count as network traffic.
void socketInterface::processPendingDatagrams(QUdpSocket *udp_socket)
{
    if (!receivingEnabled)
        return;
    QUdpSocket *socket = udp_socket ? udp_socket : qobject_cast<QUdpSocket *>(sender());
    if (!socket)
        return;
    bool internal = false;
    if (socket == nmeaSocket) {
        jammedNmea = false;
    } else if (socket == nmeaLocalSocket) {
        jammedLocalNmea = false;
        internal = true;
    } else if (socket == networkAdministrationSocket) {
        jammedNetworkAdministration = false;
    } else {
        // Any other socket is taken for the alert socket.
        jammedAlert = false;
    }
    // Data that queued up before the unit was ready is never processed.
    if (discardOnFirstRead) {
        while (socket->hasPendingDatagrams())
            socket->receiveDatagram(0);
        // Only the socket read first is drained; datagrams waiting on the other sockets are
        // processed normally later.
        discardOnFirstRead = false;
        return;
    }
    while (socket->hasPendingDatagrams()) {
        // The buffer holds the largest UDP datagram, so nothing is cut off here; oversized ones
        // are refused by processDatagram instead.
        const qint64 read = socket->readDatagram(readBuffer.data(), readBuffer.size());
        if (read < 0)
            continue;
        processDatagram(QByteArray(readBuffer.constData(), int(read)), internal);
    }
}

// Each check returns at its first failure, so a datagram is counted under one error code, except
// that checkTagBlocks counts every failing line.
void socketInterface::processDatagram(const QByteArray &datagram, bool from_internal_interface)
{
    if (datagram.size() > maxUdpSize) {
        // Counted but, unlike the other errors, not written to the input error log.
        errorLogger->reportNmeaOverUdpError(UdpDatagramTooLong);
        lastErrorCode = UdpDatagramTooLong;
        qDebug() << "UDP datagram size: " << datagram.size() << " is greater than MAX_UDP_SIZE ("
                 << maxUdpSize << ")!";
        return;
    }
    // A datagram too short to hold the header's NUL is as wrong as one
    // whose sixth byte is something else.
    if (datagram.size() <= headerLength || datagram.at(headerLength) != '\0') {
        countError(WrongDatagramHeader, textUpToNul(datagram));
        return;
    }
    // Read without the NUL at offset 5.
    const QString text = UdpParserClass::datagramText(datagram);
    // A datagram with the NUL in place but other header text is still counted as a header error.
    if (!text.startsWith(QLatin1String(NMEA_DATAGRAM_HEADER))) {
        countError(WrongDatagramHeader, text);
        return;
    }
    // Only the text after the header is searched for tag blocks; their failures are already
    // counted inside.
    if (!checkTagBlocks(text.midRef(headerLength)))
        return;
    const bool serialized = UdpParserClass::isSerializedData(datagram);
    // Without the header's NUL, the datagram's codes, SFIs and sentence are
    // found just the same.
    if (isDatagramRejected(datagram, text, serialized, from_internal_interface))
        return;
    emit recievedMessage(datagram, serialized, from_internal_interface);
}

// Records the code for getLastErrorCode and writes the offending text to the input error log only
// when CommunicationsLogging exists.
void socketInterface::countError(int code, const QString &text)
{
    errorLogger->reportNmeaOverUdpError(code);
    lastErrorCode = code;
    if (CommunicationsLogging *logging = CommunicationsLogging::instance())
        logging->inputErrorLogger()->logUdpDatagramErrorToFile(NmeaOverUdpErrorType(code), text);
}

// Checks each nonempty CRLF-separated line and passes if at least one line does. For
// "L1\r\nL2\r\n", L1 and L2 are checked; then start equals the size, end becomes the size, the
// empty rest is skipped and start moves past the end.
bool socketInterface::checkTagBlocks(const QStringRef &text)
{
    bool anyPassed = false;
    const QLatin1String lineEnd("\r\n");
    for (int start = 0; start <= text.size();) {
        int end = text.indexOf(lineEnd, start);
        if (end < 0)
            end = text.size();
        if (end > start && checkTagBlock(text.mid(start, end - start)))
            anyPassed = true;
        start = end + lineEnd.size();
    }
    return anyPassed;
}

// A line needs a leading backslash and a second one within 80 characters of tag text. The first
// failing check sets the error code: missing block, then checksum, then the source, line or
// destination field.
bool socketInterface::checkTagBlock(const QStringRef &line)
{
    if (!line.startsWith(QLatin1Char('\\'))) {
        countError(TagBlockMissing, line.toString());
        return false;
    }
    const QStringRef rest = line.mid(1);
    const int end = rest.indexOf(QLatin1Char('\\'));
    if (end < 0 || end > maxTagTextLength) {
        countError(TagBlockMissing, rest.toString());
        return false;
    }
    const QString tag = rest.left(end).toString();
    if (UdpParserClass::verifyChecksum(tag) != 0) {
        countError(TagBlockChecksumError, rest.toString());
        return false;
    }
    if (UdpParserClass::checkSourceTag(tag) < 0 || UdpParserClass::checkLineTag(tag) < 0
        || UdpParserClass::checkDestinationTag(tag) < 0) {
        countError(TagBlockFieldError, rest.toString());
        return false;
    }
    return true;
}

// Rules in order: a datagram that names destinations, or is serialized, without naming the local
// SFI is rejected; one whose source is the local SFI is rejected; one from a connected or
// unfiltered source is accepted with no further check; the rest are judged by formatter. The
// internal interface compares with the internal local SFI.
bool socketInterface::isDatagramRejected(
    const QByteArray &datagram, const QString &text, bool serialized, bool internal)
{
    ListOfSfisOnNetwork *registry = ListOfSfisOnNetwork::instance();
    const QString &localSfi = internal ? registry->getInternalLocalSfi() : registry->getLocalSfi();
    bool rejected = false;
    // The text is the datagram's own, so its last tag block is read from it.
    const QString tag = UdpParserClass::getTagBlockOfText(text);
    const QStringList destinations = UdpParserClass::getDestinationSfis(datagram, tag);
    const QString source = UdpParserClass::getSourceSfi(datagram, tag);
    // With no destinations and serialized false this rule is skipped; with destinations {A} and
    // local SFI B it rejects.
    if ((!destinations.isEmpty() || serialized) && !destinations.contains(localSfi))
        rejected = true;
    else if (source == localSfi)
        rejected = true;
    else if (connectedSfiList.contains(source) || unfilteredSourceSfis().contains(source))
        return false;
    else
        rejected = isFormatterRejected(text);
    // Rejected datagrams are copied to the monitor while the UDP port is monitored; a serialized
    // one only when its bytes contain the unfiltered source's SFI.
    if (rejected && forwardingController && forwardingController->isPortMonitored(UDP)
        && !(serialized && !datagram.contains("QV1111")))
        forwardToCommunicationMonitor(datagram);
    return rejected;
}

// Rejects when there is no '$', when no comma follows it or when the address is under five
// characters; otherwise accepts a listed formatter or a listed whole address. For "$GPGGA," the
// address is GPGGA, the talker GP is cut and GGA is found among the standard formatters.
bool socketInterface::isFormatterRejected(const QString &text)
{
    const int dollar = text.indexOf(QLatin1Char('$'));
    // Only this rejection is reported and logged; a short address or an unknown formatter is
    // rejected silently.
    if (dollar < 0) {
        errorLogger->reportNmeaError(noSentenceErrorCode, UDP);
        if (CommunicationsLogging *logging = CommunicationsLogging::instance())
            logging->inputErrorLogger()->logUdpDatagramErrorToFile(UdpSentenceError, text);
        return true;
    }
    const int comma = text.indexOf(QLatin1Char(','), dollar);
    if (comma < 0 || comma - dollar < minimumCommaDistance)
        return true;
    const QStringRef address = text.midRef(dollar + 1, comma - dollar - 1);
    const QStringRef formatter = address.mid(talkerPrefixLength(address));
    return !containsIgnoringCase(getStandardFormatters(), formatter)
        && !containsIgnoringCase(getProprietaryFormatters(), formatter)
        && !containsIgnoringCase(acceptedAddresses(), address);
}

// "P" and the maker's three letters for a proprietary address, else the talker.
int socketInterface::talkerPrefixLength(const QStringRef &address)
{
    return address.startsWith(QLatin1Char('P')) ? 4 : 2;
}

// Sends the first sentence only, from its '$' through its CRLF; a datagram lacking either is not
// forwarded. From "...$A,1\r\n$B,2\r\n" only "$A,1\r\n" goes on.
void socketInterface::forwardToCommunicationMonitor(const QByteArray &datagram)
{
    const int dollar = datagram.indexOf('$');
    if (dollar < 0)
        return;
    const int lineEnd = datagram.indexOf("\r\n", dollar);
    if (lineEnd < 0)
        return;
    const QString sentence = QString::fromLatin1(datagram.mid(dollar, lineEnd + 2 - dollar));
    forwardingController->addCommunicationInformation(QList<QString> { sentence }, 1, true);
}

// Keeps each CRLF-separated part that isDatagramRejected accepts as a non-serialized datagram from
// the network interface; rejected parts may be forwarded to the monitor on the way. Kept parts are
// joined with CRLF between them; with none kept, it returns false and leaves datagram unchanged.
bool socketInterface::removeRejectedSentences(QByteArray &datagram)
{
    QList<QByteArray> kept;
    const QStringList parts = QString::fromLatin1(datagram).split(QLatin1String("\r\n"));
    for (const QString &part : parts) {
        const QByteArray bytes = part.toLatin1();
        if (!isDatagramRejected(bytes, textUpToNul(bytes), false, false))
            kept.append(bytes);
    }
    if (kept.isEmpty())
        return false;
    QByteArray joined;
    for (int i = 0; i < kept.size(); ++i) {
        if (i > 0)
            joined += "\r\n";
        joined += kept.at(i);
    }
    datagram = joined;
    return true;
}

void socketInterface::processPendingBinaryDatagrams(QUdpSocket *udp_binary_socket)
{
    if (!receivingEnabled)
        return;
    QUdpSocket *socket
        = udp_binary_socket ? udp_binary_socket : qobject_cast<QUdpSocket *>(sender());
    if (!socket)
        return;
    if (socket == binaryLocalSocket)
        jammedBinary = false;
    else
        jammedBinaryLogging = false;
    // The expected source is read once for the whole batch.
    const QString expectedSource = ListOfSfisOnNetwork::instance()->getFirstConnectedSfi();
    QByteArray buffer;
    while (socket->hasPendingDatagrams()) {
        // The buffer takes each datagram's pending size, a negative size becoming 0, so a datagram
        // is read whole before its size is checked.
        buffer.resize(int(qMax<qint64>(socket->pendingDatagramSize(), 0)));
        const qint64 read = socket->readDatagram(buffer.data(), buffer.size());
        if (read < 0)
            continue;
        buffer.resize(int(read));
        processBinaryDatagram(buffer, expectedSource);
    }
}

// Datagrams from any other source are dropped without an error count.
void socketInterface::processBinaryDatagram(
    const QByteArray &datagram, const QString &expectedSource)
{
    if (datagram.size() > maxUdpSize) {
        errorLogger->reportBinaryOverUdpError(BinaryDatagramTooLong);
        qDebug() << "UDP datagram (binary) size: " << datagram.size()
                 << " is greater than MAX_UDP_SIZE (" << maxUdpSize << ")!";
        return;
    }
    // A source field padded with NUL after its SFI compares as the SFI alone.
    if (textUpToNul(datagram.mid(binarySourceOffset, binarySourceLength)) == expectedSource)
        emit recievedBinaryMessage(datagram);
}

// A socket is read here only when it still has data at two ticks with no read in between: the
// first tick sets its flag, any read clears it, the second reads it. With 550 ms ticks a missed
// notification is recovered within about 1.1 s.
void socketInterface::checkForJammedSockets()
{
    if (!receivingEnabled)
        return;
    checkSocket(nmeaSocket, jammedNmea, "######## N", false);
    if (networkAdministrationSocket)
        checkSocket(networkAdministrationSocket, jammedNetworkAdministration, "######## N", false);
    if (nmeaLocalSocket && nmeaLocalSocket != nmeaSocket)
        checkSocket(nmeaLocalSocket, jammedLocalNmea, "######## L", false);
    checkSocket(binaryLocalSocket, jammedBinary, "######## B", true);
    if (binarySocketForWindowsLogging)
        checkSocket(binarySocketForWindowsLogging, jammedBinaryLogging, "######## BW", true);
    // A detached alert socket hears the NMEA group's traffic, which the NMEA
    // socket reads already.
    if (alertOverUdpSocket && !alertSocketDetached)
        checkSocket(alertOverUdpSocket, jammedAlert, nullptr, false);
}

void socketInterface::checkSocket(
    QUdpSocket *socket, bool &jammed, const char *debugText, bool binary)
{
    if (!socket || !socket->hasPendingDatagrams())
        return;
    // Data with the flag still clear means this is the first tick to see it; the read waits for
    // the next tick.
    if (!jammed) {
        jammed = true;
        return;
    }
    if (debugText)
        qDebug() << debugText;
    if (binary)
        processPendingBinaryDatagrams(socket);
    else
        processPendingDatagrams(socket);
}

// Returns false for a null socket, or at the first write reporting an error, with earlier
// datagrams already sent. An exception is only logged; the rest are still written and the result
// is true.
bool socketInterface::writeDatagrams(
    QUdpSocket *socket, const QHostAddress &address, quint16 port, const QByteArrayList &datagrams)
{
    if (!socket)
        return false;
    for (const QByteArray &datagram : datagrams) {
        try {
            if (socket->writeDatagram(datagram, address, port) < 0) {
                qDebug() << "ERROR STRING: " << socket->objectName() << "   "
                         << socket->errorString();
                return false;
            }
        } catch (...) {
            qDebug() << "writeDatagram failed!";
        }
    }
    return true;
}

// true selects the local binary group, false the logging group; a null socket for either makes it
// return false.
bool socketInterface::sendBinaryDatagrams(
    QByteArrayList sending_packets, bool send_over_internal_interface)
{
    if (send_over_internal_interface)
        return writeDatagrams(
            binaryLocalSocket, binaryGroupAddress, binaryGroupPort, sending_packets);
    return writeDatagrams(binarySocketForWindowsLogging, binaryLoggingGroupAddress,
        binaryLoggingGroupPort, sending_packets);
}

// Internal sends use localNmeaSendPort, which on a separate internal link differs from the port
// that group is received on.
bool socketInterface::sendNmeaDatagrams(QByteArrayList sending_packets, bool to_internal_interface)
{
    if (to_internal_interface)
        return writeDatagrams(
            nmeaLocalSocket, localNmeaGroupAddress, localNmeaSendPort, sending_packets);
    return writeDatagrams(nmeaSocket, nmeaGroupAddress, nmeaGroupPort, sending_packets);
}

bool socketInterface::sendNetworkAdministrationDatagrams(QByteArrayList sending_packets)
{
    return writeDatagrams(networkAdministrationSocket, networkAdministrationGroupAddress,
        networkAdministrationGroupPort, sending_packets);
}

bool socketInterface::slotSendAlertDatagrams(QByteArrayList sending_packets)
{
    return writeDatagrams(alertOverUdpSocket, alertGroupAddress, alertGroupPort, sending_packets);
}
