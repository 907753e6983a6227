#ifndef ETHERNETINTERFACES_H
#define ETHERNETINTERFACES_H

#include <QObject>
#include <QString>

class EthInterfaceData;

// The unit's view of its Ethernet interface: one record serves as both the
// network and the local interface. Holds the texts of the board's network
// configuration file; nothing writes the file on this machine.
class EthernetInterfaces : public QObject
{
    Q_OBJECT

public:
    EthernetInterfaces(QObject *parent, const QString &interfaceName);

    bool init() { return true; }
    EthInterfaceData *getNetworkInterfaceData() const { return interfaceData; }
    EthInterfaceData *getLocalInterfaceData() const { return interfaceData; }
    const QString &interfacesFilePath() const { return filePath; }
    const QString &getLoopbackTemplate() const { return loopbackTemplate; }
    const QString &getFullTemplate() const { return fullTemplate; }

private slots:
    void writeToInterfaces() { }

private:
    EthInterfaceData *const interfaceData;
    const QString filePath;
    const QString loopbackTemplate;
    const QString fullTemplate;
};

#endif // ETHERNETINTERFACES_H
