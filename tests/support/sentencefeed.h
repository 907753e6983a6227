#ifndef SENTENCEFEED_H
#define SENTENCEFEED_H

#include <QString>

class NmeaHandler;
class NmeaHandlerContainer;

namespace vgrtest {

// The result of feeding one received sentence text.
struct FeedResult
{
    // The sentence check, then the field parsing: 0 when both passed.
    int checkResult = 0;
    int parseResult = 0;
    bool handled = false;
    // isMessageValid of the handler after handle.
    bool messageValid = false;
};

// Takes a received sentence text the way the receive path does: the sentence
// check, the message of its address, the parsing of its parameter text, the
// source port and source SFI, the handler found in the registry and its
// handle. The message is deleted right after handle, so a handler that kept
// it would be caught.
FeedResult feedSentence(const NmeaHandlerContainer &registry, const QString &sentence,
    const QString &sourcePort, const QString &sourceSfi = QString());

// Takes a parameter text straight to the handler, as a message of its own
// sentence id from the talker, past the sentence check: for addresses the
// registry never hands out and for texts longer than a sentence may be.
// The result of the parsing; the handler sees only a parsed message.
int handleParameters(NmeaHandler *handler, const QString &talker, const QString &parameters);

// The received text of a sentence body: "$", the body, "*", its checksum
// and the line end.
QString sentence(const QString &body);

// The sentence the communication controller sends when the handler's type is
// requested: a fresh message of the handler's talker, filled by the handler.
QString requestedSentence(NmeaHandler *handler);

// Ticks of the shared validity timer, run at once.
void validityTicks(int count);

} // namespace vgrtest

#endif // SENTENCEFEED_H
