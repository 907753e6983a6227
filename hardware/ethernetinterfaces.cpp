/*
 * Builds one interface record and two texts for the network configuration file: the loopback
 * stanzas alone, and the loopback stanzas followed by the eth0 and eth1 stanzas. The record is a
 * child of this object, so Qt deletes it with this object.
 */
#include "hardware/ethernetinterfaces.h"

#include "hardware/ethinterfacedata.h"

namespace {
const char loopbackStanzas[] = "auto lo\niface lo inet loopback\n\n\n"
                               "auto lo:1\niface lo:1 inet static\naddress 127.0.0.2\n"
                               "netmask 255.0.0.0\ngateway 127.0.0.0\n\n\n"
                               "auto lo:2\niface lo:2 inet static\naddress 127.0.0.3\n"
                               "netmask 255.0.0.0\ngateway 127.0.0.0\n";
// The leading blank lines separate these stanzas from the loopback text when appended. The text
// ends after the last netmask with no newline.
const char ethernetStanzas[] = "\n\nauto eth0\niface eth0 inet static\naddress 172.16.1.109\n"
                               "netmask 255.255.255.0\ngateway 172.16.1.1\n\n\n"
                               "auto eth1\niface eth1 inet static\naddress 172.16.0.109\n"
                               "netmask 255.255.255.0";
} // namespace

EthernetInterfaces::EthernetInterfaces(QObject *parent, const QString &interfaceName)
    : QObject(parent)
    , interfaceData(new EthInterfaceData(interfaceName, this))
    , filePath(QStringLiteral("/etc/network/interfaces"))
    , loopbackTemplate(QLatin1String(loopbackStanzas))
    , fullTemplate(QLatin1String(loopbackStanzas) + QLatin1String(ethernetStanzas))
{ }
