/*
 * Starts a muxed ping on the channels that need it and the state timer; the next state always
 * waits for the measurement.
 */
#include "echogram/startmuxedpinging.h"

#include "echogram/waitingtofinishmeasurement.h"

void StartMuxedPinging::onEnter()
{
    // A single-ping request on either channel pings both.
    if (singlePingRequested(0) || singlePingRequested(1) || (measuring(0) && measuring(1))) {
        pingInProgress(0) = true;
        pingInProgress(1) = true;
        pingBothChannels();
    } else if (measuring(0)) {
        pingInProgress(0) = true;
        pingChannel(0);
    } else if (measuring(1)) {
        pingInProgress(1) = true;
        pingChannel(1);
    }
    startStateTimer();
    advance();
}

AbstractPingingState *StartMuxedPinging::nextState()
{
    return new WaitingToFinishMeasurement(controller);
}
