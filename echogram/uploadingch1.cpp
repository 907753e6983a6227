/*
 * Uploads channel 1's measurement on entry and then chooses what follows. When multiplexed, a
 * pending channel 2 upload comes first, then another muxed ping while either channel measures,
 * else idle. Otherwise, a channel 2 ping still running is waited for, then channel 1 pings again
 * if it measures.
 */
#include "echogram/uploadingch1.h"

#include "echogram/idlestate.h"
#include "echogram/startmuxedpinging.h"
#include "echogram/startpingingch1.h"
#include "echogram/uploadingch2.h"
#include "echogram/waitingtofinishmeasurement.h"

void UploadingCh1::onEnter()
{
    // The flag is cleared before the upload, so the channel no longer counts as pending when the
    // next state is chosen.
    uploadPending(0) = false;
    upload(0);
    advance();
}

AbstractPingingState *UploadingCh1::nextState()
{
    if (multiplexed()) {
        if (uploadPending(1))
            return new UploadingCh2(controller);
        if (eitherMeasuring())
            return new StartMuxedPinging(controller);
        return new IdleState(controller);
    }
    // A running channel 2 ping is checked before a new channel 1 ping.
    if (pingInProgress(1))
        return new WaitingToFinishMeasurement(controller);
    if (measuring(0))
        return wrapped(new StartPingingCh1(controller));
    return new IdleState(controller);
}
