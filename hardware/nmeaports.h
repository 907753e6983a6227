#ifndef NMEAPORTS_H
#define NMEAPORTS_H

#include <QList>
#include <QObject>

class SerialReader;

// The display unit's three NMEA serial ports: which device serves which port
// number, and the readers handed out by index (the index equals the value of
// the port in the Port enumeration).
class NmeaPorts : public QObject
{
    Q_OBJECT

public:
    explicit NmeaPorts(QObject *parent = nullptr);
    ~NmeaPorts() override;

    // Creates and opens the three readers; false when any failed to open.
    bool createPorts();
    // The reader at the index, null (and logged) when there is none.
    SerialReader *reader(int index) const;
    QList<SerialReader *> readers() const { return readerList; }

private:
    SerialReader *port1 = nullptr;
    SerialReader *port2 = nullptr;
    SerialReader *port3 = nullptr;
    QList<SerialReader *> readerList;
};

#endif // NMEAPORTS_H
