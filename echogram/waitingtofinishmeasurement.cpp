/*
 * Decides what follows the wait for a ping to finish. When multiplexed, each channel's running
 * ping becomes a pending upload, then the muxed pinging state, channel 1's upload, channel 2's
 * upload or idle follows in that order. Otherwise channel 1's finished ping is handled before
 * channel 2's: its upload is marked pending and the other channel pings first if it measures.
 */
#include "echogram/waitingtofinishmeasurement.h"

#include "echogram/idlestate.h"
#include "echogram/startmuxedpinging.h"
#include "echogram/startpingingch1.h"
#include "echogram/startpingingch2.h"
#include "echogram/uploadingch1.h"
#include "echogram/uploadingch2.h"

// Nothing happens on entry; all the work is done when nextState is asked.
void WaitingToFinishMeasurement::onEnter() { }

AbstractPingingState *WaitingToFinishMeasurement::nextState()
{
    if (multiplexed()) {
        for (int channel = 0; channel < 2; ++channel) {
            // The flag is overwritten, not combined: a channel without a running ping loses any
            // pending upload here.
            uploadPending(channel) = pingInProgress(channel);
            pingInProgress(channel) = false;
        }
        if (usesWaitState())
            return wrapped(new StartMuxedPinging(controller));
        if (uploadPending(0))
            return new UploadingCh1(controller);
        if (uploadPending(1))
            return new UploadingCh2(controller);
        return new IdleState(controller);
    }

    if (pingInProgress(0)) {
        pingInProgress(0) = false;
        uploadPending(0) = true;
        // Channel 1's upload is only marked pending while channel 2 starts its ping.
        if (measuring(1))
            return wrapped(new StartPingingCh2(controller));
        return new UploadingCh1(controller);
    }
    if (pingInProgress(1)) {
        pingInProgress(1) = false;
        uploadPending(1) = true;
        if (measuring(0))
            return wrapped(new StartPingingCh1(controller));
        return new UploadingCh2(controller);
    }
    return new IdleState(controller);
}
