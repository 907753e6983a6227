#ifndef ETHINTERFACEDATA_H
#define ETHINTERFACEDATA_H

#include <QObject>
#include <QString>

class QNetworkInterface;

// The record of the Ethernet interface the unit runs on. The interface is
// found by its human-readable name; when no interface has that name the one
// with system index 3 serves, and the record is invalid when there is none.
// The address texts are not taken from the system and the setters keep
// nothing: the address settings of the board are not written from here.
class EthInterfaceData : public QObject
{
    Q_OBJECT

public:
    explicit EthInterfaceData(const QString &name, QObject *parent = nullptr);
    ~EthInterfaceData() override;

    QNetworkInterface *networkInterface() const { return interface; }
    QString name() const { return interfaceName; }
    bool isValid() const { return valid; }
    void setValid(bool isValid) { valid = isValid; }
    QString ip() const { return ipAddress; }
    QString netmask() const { return netmaskText; }
    QString gateway() const { return gatewayText; }
    QString mac() const { return macAddress; }

public slots:
    void setIP(QString IP);
    void setNetmask(QString netmask);
    void setGateway(QString gateway);
    void setMAC(QString MAC);
    void restart();
    void stopInterface();
    void startInterface();

signals:
    void changedIP();
    void owerwriteInterfacesFile();

private:
    QString interfaceName;
    bool valid = false;
    QString ipAddress;
    QString netmaskText;
    QString gatewayText;
    QString macAddress;
    QNetworkInterface *interface = nullptr;
};

#endif // ETHINTERFACEDATA_H
