/*
 * Owns the unit's UDP sockets and decides from SystemInformation flags which exist, which
 * multicast groups they join and on which interface. The constructor creates the sockets;
 * setNmeaGroup computes the NMEA, internal-link and binary groups and joins them all,
 * setAlertGroup does the same for the alert socket, and updateNmeaGroup and updateAlertGroup
 * derive a group from a number. Each group change emits nmeaGroupChanged, on which a listener
 * re-reads addresses and ports through the getters. A socket whose object name contains "Local"
 * joins on the local interface, every other one on the network interface.
 */
#include "network/udp61162450controller.h"

#include "core/systeminformation.h"
#include "hardware/ethernetinterfaces.h"
#include "hardware/ethinterfacedata.h"
#include "network/binarytransmissioncontroller.h"
#include "network/nmeaoverudpcontroller.h"

#include <QDebug>
#include <QNetworkInterface>
#include <QUdpSocket>

namespace {
const char groupPrefix[] = "239.192.0.";
constexpr quint16 groupPortBase = 60000;
// updateNmeaGroup adds the group number to this: group 2 gives port 60003.
constexpr quint16 nmeaPortBase = 60001;
// updateAlertGroup adds the group number to this: group 0 gives port 60016 with last address part
// 16.
constexpr quint16 alertPortBase = 60016;
constexpr int alertAddressBase = 16;
const char networkAdministrationAddress[] = "239.192.0.56";
constexpr quint16 networkAdministrationPort = 60056;
const char binaryAddress[] = "239.192.0.24";
constexpr quint16 binaryPort = 60024;
const char binaryLoggingAddress[] = "239.192.0.23";
constexpr quint16 binaryLoggingPort = 60023;
// On the internal link a CU build sends on 60010 and receives on 60009, any other build the other
// way round.
const char internalLinkAddress[] = "239.192.0.9";
constexpr quint16 internalLinkDisplayPort = 60010;
constexpr quint16 internalLinkJunctionBoxPort = 60009;
constexpr int nmeaGroupKey = 5;
constexpr int serializedDataKey = 10;

// The address with its last dot-separated part replaced.
QString withLastPart(const QHostAddress &address, int lastPart)
{
    QStringList parts = address.toString().split(QLatin1Char('.'));
    if (parts.isEmpty())
        parts.append(QString());
    parts.last() = QString::number(lastPart);
    return parts.join(QLatin1Char('.'));
}
} // namespace

// nmeaLocalSocket is nmeaSocket itself unless a separate link exists on a Linux JB build. With the
// link on Linux it is renamed nmeaLocalSocket even when shared, so the shared socket then joins on
// the local interface.
Udp61162450Controller::Udp61162450Controller(EthernetInterfaces *ethernetInterfaces)
    : ethernetInterfaces(ethernetInterfaces)
    , networkAdministrationGroupAddress(QString::fromLatin1(networkAdministrationAddress))
    , networkAdministrationGroupPort(networkAdministrationPort)
{
    const SystemInformation &system = SystemInformation::instance();
    const bool link = system.hasSeparateInternalLink;
    nmeaSocket = createSocket(QStringLiteral("nmeaSocket"));
    nmeaLocalSocket = nmeaSocket;
    if (link && system.isLinux) {
        if (system.isSoftwareJB)
            nmeaLocalSocket = new QUdpSocket(this);
        nmeaLocalSocket->setObjectName(QStringLiteral("nmeaLocalSocket"));
    }
    binaryLocalSocket = createSocket(QStringLiteral("binaryLocalSocket"));
    if (!(system.isSoftwareCU && system.isLinux))
        binarySocketForWindowsLogging
            = createSocket(QStringLiteral("binarySocketForWindowsLogging"));
    if (!isDisplayWithLink())
        networkAdministrationSocket = createSocket(QStringLiteral("networkAdministrationSocket"));
    if (system.isSoftwareJB)
        alertOverUdpSocket = createSocket(QStringLiteral("alertOverUdpSocket"));
    // The first argument is 60056 - 60000 = 56.
    nmeaOverUdpController = new NmeaOverUdpController(
        networkAdministrationPort - groupPortBase, nmeaGroupKey, serializedDataKey, this);
    binaryTransmissionController = new BinaryTransmissionController();
    binaryTransmissionController->setParent(this);
}

QUdpSocket *Udp61162450Controller::createSocket(const QString &name)
{
    auto *socket = new QUdpSocket(this);
    socket->setObjectName(name);
    return socket;
}

bool Udp61162450Controller::isDisplayWithLink() const
{
    const SystemInformation &system = SystemInformation::instance();
    return system.isSoftwareCU && system.hasSeparateInternalLink;
}

bool Udp61162450Controller::isImageProduct() const
{
    const SystemInformation &system = SystemInformation::instance();
    return system.isVgr100 || system.isVgr200 || system.isVgr300;
}

// Without a separate link on Linux the local group is the NMEA group, sent and received on one
// port. With one, the local group is the internal link: a CU build sends on 60010, receives on
// 60009 and also uses it as its NMEA group; other builds send on 60009 and receive on 60010. The
// binary groups are fixed.
void Udp61162450Controller::setNmeaGroup(const QString &address, quint16 port)
{
    const SystemInformation &system = SystemInformation::instance();
    nmeaGroupAddress = QHostAddress(address);
    nmeaGroupPort = port;
    localNmeaGroupAddress = nmeaGroupAddress;
    localNmeaSendPort = port;
    localNmeaReceivePort = port;
    if (system.isLinux && system.hasSeparateInternalLink) {
        localNmeaGroupAddress = QHostAddress(QString::fromLatin1(internalLinkAddress));
        if (system.isSoftwareCU) {
            localNmeaSendPort = internalLinkDisplayPort;
            localNmeaReceivePort = internalLinkJunctionBoxPort;
            nmeaGroupAddress = localNmeaGroupAddress;
            nmeaGroupPort = internalLinkDisplayPort;
        } else {
            localNmeaSendPort = internalLinkJunctionBoxPort;
            localNmeaReceivePort = internalLinkDisplayPort;
        }
    }
    binaryGroupAddress = QHostAddress(QString::fromLatin1(binaryAddress));
    binaryGroupPort = binaryPort;
    binaryLoggingGroupAddress = QHostAddress(QString::fromLatin1(binaryLoggingAddress));
    binaryLoggingGroupPort = binaryLoggingPort;
    // Rebinds every socket, so it must follow the address changes above.
    joinAllGroups();
}

// The alert socket is joined only by setAlertGroup, not here.
void Udp61162450Controller::joinAllGroups()
{
    const bool link = SystemInformation::instance().hasSeparateInternalLink;
    if (isImageProduct())
        joinMulticastGroup(binaryLocalSocket, binaryGroupAddress, binaryGroupPort);
    if (!isDisplayWithLink()) {
        joinMulticastGroup(nmeaSocket, nmeaGroupAddress, nmeaGroupPort);
        joinMulticastGroup(networkAdministrationSocket, networkAdministrationGroupAddress,
            networkAdministrationGroupPort);
    }
    if (link)
        joinMulticastGroup(nmeaLocalSocket, localNmeaGroupAddress, localNmeaReceivePort);
    if (binarySocketForWindowsLogging)
        joinMulticastGroup(
            binarySocketForWindowsLogging, binaryLoggingGroupAddress, binaryLoggingGroupPort);
    setMulticastInterfaces();
}

bool Udp61162450Controller::joinMulticastGroup(
    QUdpSocket *socket, const QHostAddress &group, quint16 port)
{
    if (!socket)
        return false;
    // A bound socket is closed first so that it can be bound to a new port.
    if (socket->state() == QAbstractSocket::BoundState)
        socket->close();
    if (!socket->bind(
            QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
    // The interface is picked by object name, so the constructor's naming decides where each
    // socket joins.
    const bool local = socket->objectName().contains(QLatin1String("Local"));
    EthInterfaceData *data = local ? ethernetInterfaces->getLocalInterfaceData()
                                   : ethernetInterfaces->getNetworkInterfaceData();
    const QNetworkInterface &interface = *data->networkInterface();
    const bool joined = socket->joinMulticastGroup(group, interface);
    QDebug line = qDebug();
    line << "Socket: " << socket->objectName() << "Address: " << group << "Port: " << port
         << "Interface: " << interface.name() << " ---- ";
    if (joined)
        line << "JOIN MULTICAST OK!";
    else
        line << "Error! " << socket->errorString();
    // Loopback is on only for local sockets, so the unit receives its own internal-link sends but
    // not its network sends; it is set even when the join failed.
    if (SystemInformation::instance().isLinux)
        socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, local ? 1 : 0);
    return joined;
}

// Sets each socket's sending interface to the one it joined on.
void Udp61162450Controller::setMulticastInterfaces()
{
    const QNetworkInterface &network
        = *ethernetInterfaces->getNetworkInterfaceData()->networkInterface();
    const QNetworkInterface &local
        = *ethernetInterfaces->getLocalInterfaceData()->networkInterface();
    if (isImageProduct())
        binaryLocalSocket->setMulticastInterface(local);
    if (!isDisplayWithLink()) {
        nmeaSocket->setMulticastInterface(network);
        if (networkAdministrationSocket)
            networkAdministrationSocket->setMulticastInterface(network);
    }
    if (SystemInformation::instance().hasSeparateInternalLink)
        nmeaLocalSocket->setMulticastInterface(local);
    if (binarySocketForWindowsLogging)
        binarySocketForWindowsLogging->setMulticastInterface(network);
    // The alert socket is bound only once its group is set.
    if (alertOverUdpSocket && alertOverUdpSocket->state() == QAbstractSocket::BoundState)
        alertOverUdpSocket->setMulticastInterface(network);
}

// Only a JB build with an alert socket has an alert group; elsewhere the call does nothing and the
// alert address stays null.
void Udp61162450Controller::setAlertGroup(const QString &address, quint16 port)
{
    if (!SystemInformation::instance().isSoftwareJB || !alertOverUdpSocket)
        return;
    alertGroupAddress = QHostAddress(address);
    alertGroupPort = port;
    joinMulticastGroup(alertOverUdpSocket, alertGroupAddress, alertGroupPort);
    alertOverUdpSocket->setMulticastInterface(
        *ethernetInterfaces->getNetworkInterfaceData()->networkInterface());
}

// Once a group is set, a repeat of the same number does nothing. Group 0 gives last address part 1
// and port 60001, group 2 part 3 and port 60003.
void Udp61162450Controller::updateNmeaGroup(int newGroup)
{
    if (groupUpdated && newGroup == lastGroup)
        return;
    groupUpdated = true;
    lastGroup = newGroup;
    setNmeaGroup(withLastPart(nmeaGroupAddress, newGroup + 1), quint16(nmeaPortBase + newGroup));
    nmeaOverUdpController->setGroupIds(newGroup + 1);
    emit nmeaGroupChanged();
}

// Needs an alert group of four parts; on a display unit, where none is ever
// set, setAlertGroup ignores the result.
void Udp61162450Controller::updateAlertGroup(int newGroup)
{
    setAlertGroup(withLastPart(alertGroupAddress, newGroup + alertAddressBase),
        quint16(alertPortBase + newGroup));
    emit nmeaGroupChanged();
}

// The default alert group is the NMEA group; it is applied again only while
// the alert group still is the NMEA group, so that a chosen alert group stays.
void Udp61162450Controller::setAlertGroupToDefault()
{
    if (alertGroupAddress == nmeaGroupAddress && alertGroupPort == nmeaGroupPort)
        setAlertGroup(nmeaGroupAddress.toString(), nmeaGroupPort);
    emit nmeaGroupChanged();
}
