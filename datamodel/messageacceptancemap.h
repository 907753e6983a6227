#ifndef MESSAGEACCEPTANCEMAP_H
#define MESSAGEACCEPTANCEMAP_H

#include "datamodel/port.h"

#include <QMap>
#include <QSet>
#include <QString>

// Which received sentence types a port takes in: key 0 for the serial
// ports, key 1 for the network and key 2 for the network in mode 3. The echo
// sounders and the desktop platform take in everything.
class MessageAcceptanceMap
{
public:
    MessageAcceptanceMap();

    bool isAccepted(const QString &sentenceType, Port port) const;
    int mode() const { return acceptanceMode; }
    void setMode(int mode) { acceptanceMode = mode; }
    void addType(int key, const QString &sentenceType);

private:
    QMap<int, QSet<QString>> types;
    int acceptanceMode = 1;
};

#endif // MESSAGEACCEPTANCEMAP_H
