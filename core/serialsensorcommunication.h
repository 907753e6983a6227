#ifndef SERIALSENSORCOMMUNICATION_H
#define SERIALSENSORCOMMUNICATION_H

#include "datamodel/port.h"

#include <QObject>
#include <QString>

// A sensor that talks its own protocol on one serial port. The sentence
// intake gives it every sentence received on that port first: the sensor may
// hand back a replacement sentence to be processed instead, or keep the
// sentence and tell the monitor status to record. No sensor is attached in
// the display unit.
class SerialSensorCommunication : public QObject
{
    Q_OBJECT

public:
    explicit SerialSensorCommunication(Port port, QObject *parent = nullptr)
        : QObject(parent), sensorPort(port)
    { }

    Port port() const { return sensorPort; }
    // Takes one received sentence ("$" and fields, no checksum or line end)
    // and sets the replacement text and the status.
    virtual void processSentence(const QString &sentence) = 0;
    QString replacementText() const { return replacement; }
    int status() const { return sentenceStatus; }

protected:
    QString replacement;
    int sentenceStatus = 0;

private:
    Port sensorPort;
};

#endif // SERIALSENSORCOMMUNICATION_H
