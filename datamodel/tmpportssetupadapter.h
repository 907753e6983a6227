#ifndef TMPPORTSSETUPADAPTER_H
#define TMPPORTSSETUPADAPTER_H

#include "datamodel/messageacceptancemap.h"
#include "datamodel/port.h"

#include <QObject>
#include <QString>

class ESCommunicationsSetup;
class ESPortSetup;

// Answers whether a sentence type is switched on for an output port, from the
// "ON;off" choices of the shared port settings. The settings are read at every
// question, so a changed choice holds from the next send on.
class TmpPortsSetupAdapter : public QObject
{
    Q_OBJECT

public:
    explicit TmpPortsSetupAdapter(
        ESCommunicationsSetup *communicationsSetup, QObject *parent = nullptr);

    bool isMessageEnabledOnPort(const QString &sentenceType, Port port) const;
    // Received sentences are never refused by port.
    bool isMessageAcceptedOnPort(const QString &sentenceType, Port port) const;
    // The senders go through the ports 0 to numberOfPorts() - 1.
    static int numberOfPorts() { return outputPortCount; }

    static bool isOutputPort(int port) { return port <= UDP; }
    static bool isSerialPort(int port)
    {
        return port == Serial_1 || port == Serial_2 || port == Serial_3;
    }
    static bool isUdpPort(int port) { return port == UDP; }
    // The only ports whose settings can switch a sentence on.
    static bool isSelectablePort(int port)
    {
        return port == Serial_1 || port == Serial_3 || port == UDP;
    }
    static bool isNoPort(int) { return false; }

    const MessageAcceptanceMap &acceptanceMap() const { return acceptance; }
    void setAcceptanceMode(int mode) { acceptance.setMode(mode); }

    // The settings object of a port, or null for a value outside the ports.
    ESPortSetup *portSetup(Port port) const;

private:
    ESCommunicationsSetup *communicationsSetup;
    MessageAcceptanceMap acceptance;
};

#endif // TMPPORTSSETUPADAPTER_H
