/*
 * Creates the unit's hardware parts in init and reports whether dimming, Ethernet and NMEA port
 * setup succeeded. The GPIO and storage parts come from virtual factories, so a subclass can
 * supply its own. The NMEA port accessors give null until init has created the ports.
 */
#include "hardware/hardware.h"

#include "hardware/adcchanneltable.h"
#include "hardware/dimmingcontroller.h"
#include "hardware/esstoragedevicecontroller.h"
#include "hardware/ethernetinterfaces.h"
#include "hardware/gpiocontainer.h"
#include "hardware/nmeaports.h"

#include <QDebug>

Hardware::Hardware(QObject *parent) : QObject(parent) { }

Hardware::~Hardware()
{
    // adcTable is no QObject and needs this delete. The QObject parts detach from this parent when
    // deleted. Storage is left to QObject's own destruction of children, which covers the default
    // factory's object.
    delete dimming;
    delete ethernet;
    delete nmeaPorts;
    delete gpio;
    delete adcTable;
}

bool Hardware::init(const QString &networkInterfaceName)
{
    dimming = new DimmingController(this);
    ethernet = new EthernetInterfaces(this, networkInterfaceName);
    nmeaPorts = new NmeaPorts(this);
    // The factories are called from init, not from the constructor, so a subclass's overrides take
    // effect.
    gpio = createGpio();
    adcTable = new AdcChannelTable;
    storage = createStorage();

    // All three set-ups run even when an earlier one fails; the results are combined afterwards.
    const bool dimmingOk = dimming->init();
    const bool ethernetOk = ethernet->init();
    const bool portsOk = nmeaPorts->createPorts();
    const bool result = dimmingOk && ethernetOk && portsOk;
    if (!result) {
        const QString border(81, QLatin1Char('!'));
        qDebug().noquote() << border;
        qDebug().noquote() << "!!!!!!!!!!!!!!!!!!!!!!!!!!!!  Hardware init failed   "
                              "!!!!!!!!!!!!!!!!!!!!!!!!!!!!";
        qDebug().noquote() << "!!!!!!!!!!!!!!!!!!!!!!!!!!!!  Check Hardware!        "
                              "!!!!!!!!!!!!!!!!!!!!!!!!!!!!";
        qDebug().noquote() << border;
    }
    return result;
}

GpioContainer *Hardware::createGpio()
{
    return new GpioContainer(this);
}

ESStorageDeviceController *Hardware::createStorage()
{
    return new ESStorageDeviceController(this);
}

SerialReader *Hardware::nmeaPort1() const
{
    // Ports 1 to 3 map to reader indices 0 to 2.
    return nmeaPorts ? nmeaPorts->reader(0) : nullptr;
}

SerialReader *Hardware::nmeaPort2() const
{
    return nmeaPorts ? nmeaPorts->reader(1) : nullptr;
}

SerialReader *Hardware::nmeaPort3() const
{
    return nmeaPorts ? nmeaPorts->reader(2) : nullptr;
}
