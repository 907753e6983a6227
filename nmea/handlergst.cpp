/*
 * Passes each GST to the multi-sentence group handling under its talker and looks stored GSTs up
 * by that key.
 */
#include "nmea/handlergst.h"

#include "nmea/msggst.h"

HandlerGst::HandlerGst(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp)
    : NmeaMultiSentenceHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp)
{
    enableReplay();
}

void HandlerGst::handle(NmeaMessage *received)
{
    receiveIntoGroupAndStore(received);
}

QString HandlerGst::entryKey(NmeaMessage *message)
{
    // One entry per sender.
    return message->getTalker();
}

MsgGst *HandlerGst::findGstMessage(const QString &key)
{
    // qobject_cast gives null when the found message is no MsgGst.
    return qobject_cast<MsgGst *>(findEntryMessage(key));
}
