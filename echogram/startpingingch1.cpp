#include "echogram/startpingingch1.h"

#include "echogram/uploadingch2.h"
#include "echogram/waitingtofinishmeasurement.h"

void StartPingingCh1::onEnter()
{
    pingInProgress(0) = true;
    pingChannel(0);
    startStateTimer();
    advance();
}

AbstractPingingState *StartPingingCh1::nextState()
{
    // The other channel's measurement is read while this one pings.
    if (uploadPending(1))
        return new UploadingCh2(controller);
    return new WaitingToFinishMeasurement(controller);
}
