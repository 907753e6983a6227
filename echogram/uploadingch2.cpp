/*
 * Uploads channel 2's measurement on entry and then chooses what follows. When multiplexed, a
 * pending channel 1 upload comes first, then another muxed ping while either channel measures,
 * else idle. Otherwise, a channel 1 ping still running is waited for, then channel 2 pings again
 * if it measures.
 */
#include "echogram/uploadingch2.h"

#include "echogram/idlestate.h"
#include "echogram/startmuxedpinging.h"
#include "echogram/startpingingch2.h"
#include "echogram/uploadingch1.h"
#include "echogram/waitingtofinishmeasurement.h"

void UploadingCh2::onEnter()
{
    uploadPending(1) = false;
    upload(1);
    advance();
}

AbstractPingingState *UploadingCh2::nextState()
{
    if (multiplexed()) {
        if (uploadPending(0))
            return new UploadingCh1(controller);
        if (eitherMeasuring())
            return new StartMuxedPinging(controller);
        return new IdleState(controller);
    }
    // A running channel 1 ping is checked before a new channel 2 ping.
    if (pingInProgress(0))
        return new WaitingToFinishMeasurement(controller);
    if (measuring(1))
        return wrapped(new StartPingingCh2(controller));
    return new IdleState(controller);
}
