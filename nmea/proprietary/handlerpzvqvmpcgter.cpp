/*
 * Answers an error-counter request with ERRORCODE or ERRORTABLE sentences, sent through the
 * partner handlers registered for those sentence ids. Command 0 reports the last UDP error code
 * and its count. Command 1 reports the whole code and count tables. Command 9 sends the tables and
 * then resets all counters. Other commands and an invalid field are ignored, and a missing reply
 * handler means nothing is sent.
 */
#include "nmea/proprietary/handlerpzvqvmpcgter.h"

#include "nmea/errorlogger.h"
#include "nmea/nmeaoverudperrorlogger.h"
#include "nmea/proprietary/msgpzvqerrorcode.h"
#include "nmea/proprietary/msgpzvqerrortable.h"
#include "nmea/proprietary/msgpzvqvmpcgter.h"
#include "nmea/udperrorlogger.h"

namespace {
// Codes per ERRORTABLE sentence, each followed later by its count.
constexpr int tableChunkSize = 8;
} // namespace

HandlerPzvqVmpcgter::HandlerPzvqVmpcgter(QObject *dataObject, const QString &sentenceId,
    bool periodic, QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{ }

NmeaHandler *HandlerPzvqVmpcgter::replyHandler(const QString &replyId) const
{
    return partnerHandler(NmeaMessage::proprietaryTalker(), replyId);
}

void HandlerPzvqVmpcgter::handle(NmeaMessage *received)
{
    const auto *command = qobject_cast<MsgPzvqVmpcgter *>(received);
    // An empty command field must not read as command 0.
    if (!command || !command->Command()->isValid())
        return;
    switch (command->Command()->getValue()) {
    case 0:
        sendErrorCode();
        break;
    case 1:
        sendErrorTable();
        break;
    case 9:
        sendErrorTable();
        // The reset comes after sending, so the reply still carries the counts that are being
        // cleared.
        ErrorLogger::instance()->resetAll();
        break;
    default:
        break;
    }
}

void HandlerPzvqVmpcgter::sendErrorCode()
{
    const NmeaOverUdpErrorLogger *counters
        = ErrorLogger::instance()->udpErrorLogger()->nmeaOverUdpErrorLogger();
    NmeaHandler *reply = replyHandler(QStringLiteral("ERRORCODE"));
    if (!reply)
        return;
    MsgPzvqErrorcode errorCode;
    errorCode.ErrorId()->setValue(counters->lastErrorCode());
    errorCode.ErrorCount()->setValue(counters->lastErrorCount());
    reply->sendCompleteMessageToPorts(errorCode.buildSentence());
}

void HandlerPzvqVmpcgter::sendErrorTable()
{
    NmeaHandler *reply = replyHandler(QStringLiteral("ERRORTABLE"));
    if (!reply)
        return;
    const UdpErrorLogger *counters = ErrorLogger::instance()->udpErrorLogger();
    const QList<int> codes = counters->errorCodeTable();
    const QList<int> counts = counters->errorCountTable();
    // For example, 19 codes give chunks starting at 0, 8 and 16, and the last one holds 3 codes
    // with their 3 counts. An empty table sends nothing.
    for (int first = 0; first < codes.size(); first += tableChunkSize) {
        const MsgPzvqErrortable table(
            codes.mid(first, tableChunkSize), counts.mid(first, tableChunkSize));
        reply->sendCompleteMessageToPorts(table.buildSentence());
    }
}
