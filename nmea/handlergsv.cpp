/*
 * Assembles GSV sentences into groups by announced total, keyed within a group by total and
 * number, and reads satellite records from the completed group.
 */
#include "nmea/handlergsv.h"

#include "nmea/msggsv.h"

HandlerGsv::HandlerGsv(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp)
    : NmeaMultiSentenceHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp)
{
    sendFromCompleted = true;
    entryLimit = 40;
    enableReplay();
}

void HandlerGsv::handle(NmeaMessage *received)
{
    receiveIntoGroupAndStore(received);
}

bool HandlerGsv::isGroupComplete()
{
    bool isNumber = false;
    // Group "3" is complete once assemblySize() reaches 3; a non-numeric group id never completes.
    const int total = currentGroup.toInt(&isNumber, 10);
    return isNumber && total == assemblySize();
}

QString HandlerGsv::entryKey(NmeaMessage *message)
{
    const auto *gsv = qobject_cast<const MsgGsv *>(message);
    if (!gsv)
        return QString();
    // The second of three sentences gets key "3,2", so sentences differ within a group.
    return QString::number(gsv->GSV_TotalMessages()->getValue()) + QLatin1Char(',')
        + QString::number(gsv->GSV_MessageNumber()->getValue());
}

QString HandlerGsv::groupId(NmeaMessage *message)
{
    const auto *gsv = qobject_cast<const MsgGsv *>(message);
    // Sentences announcing different totals fall into different groups.
    return gsv ? QString::number(gsv->GSV_TotalMessages()->getValue()) : QString();
}

QList<int> HandlerGsv::satelliteRecords()
{
    QList<int> records;
    // Records follow completedList order; entries that are no MsgGsv add nothing.
    for (const std::unique_ptr<GroupEntry> &entry : completedList) {
        if (auto *gsv = qobject_cast<MsgGsv *>(entry->message.get()))
            records += gsv->satelliteRecords();
    }
    return records;
}

MsgGsv *HandlerGsv::findGsvMessage(const QString &key)
{
    return qobject_cast<MsgGsv *>(findEntryMessage(key));
}
