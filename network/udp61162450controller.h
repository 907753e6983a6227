/*
 * Declares the controller that holds six multicast sockets of the sentence and image transport
 * together with the group addresses and ports they use. Callers set groups through the setters and
 * slots, then read the sockets, addresses and ports back through the getters. The class also
 * declares the nmeaGroupChanged signal. The Ethernet interface list and the two sub-controllers
 * are held by pointer only.
 */
#ifndef UDP61162450CONTROLLER_H
#define UDP61162450CONTROLLER_H

#include <QHostAddress>
#include <QObject>
#include <QString>

// Forward declarations are enough because the header holds each of these types only through a
// pointer.
class BinaryTransmissionController;
class EthernetInterfaces;
class NmeaOverUdpController;
class QUdpSocket;

// Owns the multicast sockets of the sentence and image transport and the
// group plan: creates the sockets the build needs, binds and joins each to
// its group on the chosen interface, and moves the groups when the settings
// change. Reading and writing are socketInterface's. Main thread only.
class Udp61162450Controller : public QObject
{
    Q_OBJECT

public:
    // The interface list given here is kept for the controller's whole lifetime; the member is a
    // const pointer and cannot be reseated later.
    explicit Udp61162450Controller(EthernetInterfaces *ethernetInterfaces);

    void setNmeaGroup(const QString &address, quint16 port);
    void setAlertGroup(const QString &address, quint16 port);
    bool joinMulticastGroup(QUdpSocket *socket, const QHostAddress &group, quint16 port);
    void joinAllGroups();

    // Every socket pointer starts as nullptr, so each getter returns null until that socket is
    // created; a socket the build does not need stays null.
    QUdpSocket *getNmeaSocket() const { return nmeaSocket; }
    QUdpSocket *getNmeaLocalSocket() const { return nmeaLocalSocket; }
    QUdpSocket *getBinaryLocalSocket() const { return binaryLocalSocket; }
    QUdpSocket *getBinarySocketForWindowsLogging() const { return binarySocketForWindowsLogging; }
    QUdpSocket *getNetworkAdministrationSocket() const { return networkAdministrationSocket; }
    QUdpSocket *getAlertOverUdpSocket() const { return alertOverUdpSocket; }

    // The addresses start as null QHostAddress values and the ports as 0 until a group is set.
    QHostAddress getNmeaGroupAddress() const { return nmeaGroupAddress; }
    quint16 getNmeaGroupPort() const { return nmeaGroupPort; }
    QHostAddress getLocalNmeaGroupAddress() const { return localNmeaGroupAddress; }
    quint16 getLocalNmeaSendPort() const { return localNmeaSendPort; }
    quint16 getLocalNmeaReceivePort() const { return localNmeaReceivePort; }
    QHostAddress getBinaryGroupAddress() const { return binaryGroupAddress; }
    quint16 getBinaryGroupPort() const { return binaryGroupPort; }
    QHostAddress getBinaryLoggingGroupAddress() const { return binaryLoggingGroupAddress; }
    quint16 getBinaryLoggingGroupPort() const { return binaryLoggingGroupPort; }
    QHostAddress getNetworkAdministrationGroupAddress() const
    {
        return networkAdministrationGroupAddress;
    }
    quint16 getNetworkAdministrationGroupPort() const { return networkAdministrationGroupPort; }
    QHostAddress getAlertGroupAddress() const { return alertGroupAddress; }
    // 0 while no alert group is set (always on a display unit).
    quint16 getAlertGroupPort() const { return alertGroupPort; }
    NmeaOverUdpController *getNmeaOverUdpController() const { return nmeaOverUdpController; }
    BinaryTransmissionController *getBinaryTransmissionController() const
    {
        return binaryTransmissionController;
    }

    // These three setters only store the value; nothing here rebinds or rejoins a socket.
    void setLocalNmeaGroupAddress(const QHostAddress &address) { localNmeaGroupAddress = address; }
    void setLocalNmeaSendPort(quint16 port) { localNmeaSendPort = port; }
    void setLocalNmeaReceivePort(quint16 port) { localNmeaReceivePort = port; }

public slots:
    void setMulticastInterfaces();
    void updateNmeaGroup(int newGroup);
    void updateAlertGroup(int newGroup);
    void setAlertGroupToDefault();

signals:
    void nmeaGroupChanged();

private:
    QUdpSocket *createSocket(const QString &name);
    bool isDisplayWithLink() const;
    bool isImageProduct() const;

    // Set once by the constructor.
    EthernetInterfaces *const ethernetInterfaces;
    QUdpSocket *nmeaLocalSocket = nullptr;
    QUdpSocket *nmeaSocket = nullptr;
    QUdpSocket *binaryLocalSocket = nullptr;
    QUdpSocket *binarySocketForWindowsLogging = nullptr;
    QUdpSocket *networkAdministrationSocket = nullptr;
    QUdpSocket *alertOverUdpSocket = nullptr;
    QHostAddress binaryGroupAddress;
    quint16 binaryGroupPort = 0;
    QHostAddress binaryLoggingGroupAddress;
    quint16 binaryLoggingGroupPort = 0;
    QHostAddress nmeaGroupAddress;
    quint16 nmeaGroupPort = 0;
    QHostAddress alertGroupAddress;
    quint16 alertGroupPort = 0;
    QHostAddress localNmeaGroupAddress;
    quint16 localNmeaSendPort = 0;
    quint16 localNmeaReceivePort = 0;
    QHostAddress networkAdministrationGroupAddress;
    quint16 networkAdministrationGroupPort = 0;
    NmeaOverUdpController *nmeaOverUdpController = nullptr;
    BinaryTransmissionController *binaryTransmissionController = nullptr;
    bool groupUpdated = false;
    int lastGroup = -1;
};

#endif // UDP61162450CONTROLLER_H
