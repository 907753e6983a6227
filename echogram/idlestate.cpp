/*
 * Idle pinging state: entering it clears the ping, upload and single-ping flags of both channels
 * and confirms mute, and nextState() stays idle until a channel measures or asks for one ping.
 */
#include "echogram/idlestate.h"

#include "echogram/startmuxedpinging.h"
#include "echogram/startpingingch1.h"
#include "echogram/startpingingch2.h"

void IdleState::onEnter()
{
    for (int channel = 0; channel < 2; ++channel) {
        pingInProgress(channel) = false;
        uploadPending(channel) = false;
        singlePingRequested(channel) = false;
    }
    emitMuteConfirmed(true);
}

AbstractPingingState *IdleState::nextState()
{
    const bool ch1Wanted = measuring(0) || singlePingRequested(0);
    const bool ch2Wanted = measuring(1) || singlePingRequested(1);
    if (!ch1Wanted && !ch2Wanted)
        return new IdleState(controller);
    // Leaving idle withdraws the mute confirmation; multiplexed pinging serves both channels,
    // otherwise channel 1 goes first when both are wanted.
    emitMuteConfirmed(false);
    if (multiplexed())
        return wrapped(new StartMuxedPinging(controller));
    if (ch1Wanted)
        return wrapped(new StartPingingCh1(controller));
    return wrapped(new StartPingingCh2(controller));
}
