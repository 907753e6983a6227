/*
 * Runs one more state-timer wait, starting an upload for each of the two channels whose upload
 * flag is set and clearing that flag first. nextState hands the wrapped state to the caller
 * exactly once; afterwards the destructor deletes a null pointer.
 */
#include "echogram/emptywaitstate.h"

EmptyWaitState::EmptyWaitState(
    EchosounderSPI_Controller *controller, AbstractPingingState *wrappedState)
    : AbstractPingingState(controller), wrappedState(wrappedState)
{ }

EmptyWaitState::~EmptyWaitState()
{
    delete wrappedState;
}

void EmptyWaitState::onEnter()
{
    startStateTimer();
    for (int channel = 0; channel < 2; ++channel) {
        if (uploadPending(channel)) {
            uploadPending(channel) = false;
            upload(channel);
        }
    }
}

AbstractPingingState *EmptyWaitState::nextState()
{
    AbstractPingingState *next = wrappedState;
    wrappedState = nullptr;
    return next;
}
