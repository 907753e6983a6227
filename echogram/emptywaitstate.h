#ifndef EMPTYWAITSTATE_H
#define EMPTYWAITSTATE_H

#include "echogram/abstractpingingstate.h"

// One more delay time between an upload and the next ping: uploads what is
// pending on entry, then hands over to the state it wraps.
class EmptyWaitState : public AbstractPingingState
{
public:
    // Takes ownership of the wrapped state.
    EmptyWaitState(EchosounderSPI_Controller *controller, AbstractPingingState *wrappedState);
    ~EmptyWaitState() override;

    AbstractPingingState *nextState() override;
    void onEnter() override;

private:
    AbstractPingingState *wrappedState;
};

#endif // EMPTYWAITSTATE_H
