#include "echogram/startpingingch2.h"

#include "echogram/uploadingch1.h"
#include "echogram/waitingtofinishmeasurement.h"

void StartPingingCh2::onEnter()
{
    pingInProgress(1) = true;
    pingChannel(1);
    startStateTimer();
    advance();
}

AbstractPingingState *StartPingingCh2::nextState()
{
    // The other channel's measurement is read while this one pings.
    if (uploadPending(0))
        return new UploadingCh1(controller);
    return new WaitingToFinishMeasurement(controller);
}
