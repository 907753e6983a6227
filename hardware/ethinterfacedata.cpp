/*
 * Picks the system network interface by its human-readable name, falling back to system index 3.
 * It keeps its own heap copy and deletes it in the destructor. The setters and the interface
 * controls take their arguments but change neither the record nor the system.
 */
#include "hardware/ethinterfacedata.h"

#include <QNetworkInterface>

namespace {
// The interface the board brings up for the ship's network when the chosen
// name is unknown.
constexpr int defaultInterfaceIndex = 3;
} // namespace

EthInterfaceData::EthInterfaceData(const QString &name, QObject *parent)
    : QObject(parent)
    , interfaceName(name)
    , interface(new QNetworkInterface(QNetworkInterface::interfaceFromIndex(defaultInterfaceIndex)))
{
    // The first interface with a matching name replaces the fallback.
    for (const QNetworkInterface &candidate : QNetworkInterface::allInterfaces()) {
        if (candidate.humanReadableName() == name) {
            *interface = candidate;
            break;
        }
    }
    // Validity is taken once here; setValid can overwrite it later.
    valid = interface->isValid();
}

EthInterfaceData::~EthInterfaceData()
{
    delete interface;
}

void EthInterfaceData::setIP(QString IP)
{
    Q_UNUSED(IP)
}

void EthInterfaceData::setNetmask(QString netmask)
{
    Q_UNUSED(netmask)
}

void EthInterfaceData::setGateway(QString gateway)
{
    Q_UNUSED(gateway)
}

void EthInterfaceData::setMAC(QString MAC)
{
    Q_UNUSED(MAC)
}

void EthInterfaceData::restart() { }

void EthInterfaceData::stopInterface() { }

void EthInterfaceData::startInterface() { }
