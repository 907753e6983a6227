#ifndef HARDWARE_H
#define HARDWARE_H

#include <QObject>
#include <QString>

class DimmingController;
class EthernetInterfaces;
class NmeaPorts;
class GpioContainer;
struct AdcChannelTable;
class ESStorageDeviceController;
class SerialReader;

// The owner of everything on the display unit's board: backlight, Ethernet
// interface data, the three serial NMEA ports, GPIO, the supply-voltage ADC
// channels and the storage devices.
class Hardware : public QObject
{
    Q_OBJECT

public:
    explicit Hardware(QObject *parent = nullptr);
    ~Hardware() override;

    // Creates the board objects; false, with a banner in the log, when the
    // backlight, the Ethernet data or a serial port failed. Nothing is undone.
    bool init(const QString &networkInterfaceName);

    SerialReader *nmeaPort1() const;
    SerialReader *nmeaPort2() const;
    SerialReader *nmeaPort3() const;

    DimmingController *getDimming() const { return dimming; }
    EthernetInterfaces *getEthernet() const { return ethernet; }
    NmeaPorts *getNmeaPorts() const { return nmeaPorts; }
    GpioContainer *getGpio() const { return gpio; }
    const AdcChannelTable *getAdcTable() const { return adcTable; }
    ESStorageDeviceController *getStorage() const { return storage; }

protected:
    // The GPIO container that init creates; a test puts a recording one in.
    virtual GpioContainer *createGpio();
    // The storage devices that init creates; a test puts temporary ones in.
    virtual ESStorageDeviceController *createStorage();

private:
    DimmingController *dimming = nullptr;
    EthernetInterfaces *ethernet = nullptr;
    NmeaPorts *nmeaPorts = nullptr;
    GpioContainer *gpio = nullptr;
    AdcChannelTable *adcTable = nullptr;
    ESStorageDeviceController *storage = nullptr;
};

#endif // HARDWARE_H
