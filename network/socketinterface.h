#ifndef SOCKETINTERFACE_H
#define SOCKETINTERFACE_H

#include <QByteArray>
#include <QByteArrayList>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>

class CommunicationForwardingController;
class ErrorLogger;
class QTimer;
class QUdpSocket;
class Udp61162450Controller;

// Reads and writes the multicast sockets of the sentence and image
// transport. Every received datagram is checked for size, header and tag
// blocks, filtered by source, destinations and sentence formatter, counted
// and logged when it fails and emitted when it passes. A 550 ms check reads
// sockets whose read notification was lost. Main thread only.
class socketInterface : public QObject
{
    Q_OBJECT

public:
    explicit socketInterface(Udp61162450Controller *controller);

    void setCommunicationForwardingController(CommunicationForwardingController *controller);
    void setReceivingEnabled(bool enabled) { receivingEnabled = enabled; }
    bool isReceivingEnabled() const { return receivingEnabled; }

    // The checks of one received sentence datagram (header and NUL
    // included); emits recievedMessage when it passes.
    void processDatagram(const QByteArray &datagram, bool from_internal_interface);
    // One received binary datagram; emitted when its source is the expected one.
    void processBinaryDatagram(const QByteArray &datagram, const QString &expectedSource);
    bool removeRejectedSentences(QByteArray &datagram);
    int getLastErrorCode() const { return lastErrorCode; }

    static const QStringList &getStandardFormatters();
    static const QStringList &getProprietaryFormatters();
    const QStringList &getConnectedSfiList() const { return connectedSfiList; }

public slots:
    void init();
    void updateNmeaGroup();
    void processPendingDatagrams(QUdpSocket *udp_socket = nullptr);
    void processPendingBinaryDatagrams(QUdpSocket *udp_binary_socket = nullptr);
    bool sendBinaryDatagrams(QByteArrayList sending_packets, bool send_over_internal_interface);
    bool sendNmeaDatagrams(QByteArrayList sending_packets, bool to_internal_interface);
    bool sendNetworkAdministrationDatagrams(QByteArrayList sending_packets);
    bool slotSendAlertDatagrams(QByteArrayList sending_packets);

signals:
    void recievedMessage(QByteArray datagram, bool message_is_from_internal_communication,
        bool from_internal_interface);
    void recievedBinaryMessage(QByteArray datagram);

private slots:
    void checkForJammedSockets();

private:
    void connectSocketSignals();
    bool checkTagBlocks(const QStringRef &text);
    bool checkTagBlock(const QStringRef &line);
    // The datagram as text up to its first NUL byte is given as well.
    bool isDatagramRejected(
        const QByteArray &datagram, const QString &text, bool serialized, bool internal);
    bool isFormatterRejected(const QString &text);
    static int talkerPrefixLength(const QStringRef &address);
    void forwardToCommunicationMonitor(const QByteArray &datagram);
    bool writeDatagrams(QUdpSocket *socket, const QHostAddress &address, quint16 port,
        const QByteArrayList &datagrams);
    void countError(int code, const QString &text);
    void checkSocket(QUdpSocket *socket, bool &jammed, const char *debugText, bool binary);

    QTimer *jammedCheckTimer = nullptr;
    // Every datagram is read into this one buffer of the largest UDP size.
    QByteArray readBuffer;
    bool jammedBinary = false;
    bool jammedBinaryLogging = false;
    bool jammedNmea = false;
    bool jammedLocalNmea = false;
    bool jammedNetworkAdministration = false;
    bool jammedAlert = false;
    QHostAddress binaryGroupAddress;
    quint16 binaryGroupPort = 0;
    QHostAddress binaryLoggingGroupAddress;
    quint16 binaryLoggingGroupPort = 0;
    QHostAddress nmeaGroupAddress;
    quint16 nmeaGroupPort = 0;
    QHostAddress localNmeaGroupAddress;
    quint16 localNmeaSendPort = 0;
    QHostAddress networkAdministrationGroupAddress;
    quint16 networkAdministrationGroupPort = 0;
    Udp61162450Controller *const controller;
    QUdpSocket *nmeaSocket = nullptr;
    QUdpSocket *nmeaLocalSocket = nullptr;
    QUdpSocket *networkAdministrationSocket = nullptr;
    QUdpSocket *binaryLocalSocket = nullptr;
    QUdpSocket *binarySocketForWindowsLogging = nullptr;
    QUdpSocket *alertOverUdpSocket = nullptr;
    QHostAddress alertGroupAddress;
    quint16 alertGroupPort = 0;
    CommunicationForwardingController *forwardingController = nullptr;
    ErrorLogger *errorLogger = nullptr;
    int lastErrorCode = 0;
    bool discardOnFirstRead = false;
    bool receivingEnabled = false;
    const QStringList &connectedSfiList;
    bool alertSocketDetached = false;
};

#endif // SOCKETINTERFACE_H
