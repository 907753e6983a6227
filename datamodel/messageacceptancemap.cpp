/*
 * Decides whether a received sentence type is taken in on a port, from three type sets that
 * addType fills.
 */
#include "datamodel/messageacceptancemap.h"

#include "core/systeminformation.h"

MessageAcceptanceMap::MessageAcceptanceMap()
{
    for (int key = 0; key <= 2; ++key)
        types.insert(key, QSet<QString>());
}

bool MessageAcceptanceMap::isAccepted(const QString &sentenceType, Port port) const
{
    const SystemInformation &system = SystemInformation::instance();
    if (system.isVgr100 || system.isVgr200 || system.isVgr300 || system.isWindows)
        return true;
    if (port == UDP) {
        // The key 2 set counts only in mode 3; the mode starts at 1.
        return types.value(1).contains(sentenceType)
            || (acceptanceMode == 3 && types.value(2).contains(sentenceType));
    }
    return types.value(0).contains(sentenceType);
}

void MessageAcceptanceMap::addType(int key, const QString &sentenceType)
{
    types[key].insert(sentenceType);
}
