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
    // The flags of the system information that choose the port table.
    struct Layout
    {
        bool hasSeparateInternalLink;
        bool isSoftwareJB;
        bool isVgr100;
    };

    explicit NmeaPorts(QObject *parent = nullptr);
    ~NmeaPorts() override;

    // The layout of this build.
    static Layout systemLayout();

    // Creates and opens the three readers of this build's table; false when
    // any failed to open.
    bool createPorts();
    // The same for the table of the layout. A display on a separate internal
    // link has no NMEA ports of its own: its readers are made but neither
    // listed nor opened.
    bool createPorts(const Layout &layout);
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
