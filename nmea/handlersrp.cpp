/*
 * Answers queries for the units on the network, and sends this unit's answer over UDP. The answer
 * goes out on a query in handle, from the fourth counted request, and from a timer that repeats it
 * twice. fillMessage supplies the answer's fields.
 */
#include "nmea/handlersrp.h"

#include "datamodel/cu_r207_setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "nmea/msgsrp.h"

#include <QTimer>

namespace {
// Shared by every HandlerSrp, so the repeats in sendTimeout happen at most twice in all, not twice
// per handler.
int srpSendCount = 0;
constexpr int answerInstance = 1;
constexpr int firstRepeatMs = 60000;
constexpr int secondRepeatMs = 240000;
} // namespace

HandlerSrp::HandlerSrp(QObject *dataObject, const QString &sentenceId, bool periodic,
    QObject *parent, bool proprietary, bool relayToUdp, bool noTalker)
    : NmeaHandler(dataObject, sentenceId, periodic, parent, proprietary, relayToUdp, noTalker)
{
    addOwnPort(UDP);
}

void HandlerSrp::handle(NmeaMessage *received)
{
    const auto *srp = qobject_cast<const MsgSrp *>(received);
    if (!srp)
        return;
    // A field counts as empty when it is missing or invalid, as well as when its text is empty.
    const auto empty = [](const ValidatedStringProperty *field) {
        return !field->isValid() || field->getValue().isEmpty();
    };
    // A missing or invalid instance number never makes a query.
    const bool query = srp->InstanceNumber()->isValid() && srp->InstanceNumber()->getValue() == 0
        && empty(srp->IpAddress()) && empty(srp->MacAddress());
    if (query)
        sendMessageTypeToPorts();
}

void HandlerSrp::fillMessage(NmeaMessage *toSend)
{
    auto *answer = qobject_cast<MsgSrp *>(toSend);
    if (!answer)
        return;
    // The display setup is looked up on the first answer and kept for later answers.
    if (!displaySetup)
        displaySetup = ESDataClass::instance()->getLocalSetup()->DisplaySetup();
    answer->InstanceNumber()->setValue(answerInstance);
    answer->MacAddress()->setValue(displaySetup->MacAddress());
    answer->IpAddress()->setValue(displaySetup->IP());
}

void HandlerSrp::sendTimeout()
{
    sendMessageTypeToPorts();
    // At a count of 2 the answer is still sent, but nothing more is scheduled. A first call at
    // time t gives sends at t, t+60 s and t+300 s.
    if (srpSendCount == 0) {
        srpSendCount = 1;
        QTimer::singleShot(firstRepeatMs, this, &HandlerSrp::sendTimeout);
    } else if (srpSendCount == 1) {
        srpSendCount = 2;
        QTimer::singleShot(secondRepeatMs, this, &HandlerSrp::sendTimeout);
    }
}

void HandlerSrp::countRequest()
{
    // The test reads the count before it rises: calls one to three see 0, 1 and 2 and send
    // nothing; the fourth sees 3 and sends.
    if (requestCount++ > 2)
        sendMessageTypeToPorts();
}

int HandlerSrp::sharedSendCount()
{
    return srpSendCount;
}
