/*
 * Base of the pinging states. It hands each state references to the controller's per-channel flags
 * and forwards pings, uploads, the timer, the mute signal and the move to the next state. A state
 * changes the controller by writing through these references and calls. wrapped decides whether
 * the next state is put behind an empty wait state.
 */
#include "echogram/abstractpingingstate.h"

#include "echogram/echosounderspi_controller.h"
#include "echogram/emptywaitstate.h"

AbstractPingingState::AbstractPingingState(EchosounderSPI_Controller *controller)
    : controller(controller)
{ }

AbstractPingingState::~AbstractPingingState() = default;

bool &AbstractPingingState::measuring(int channelIndex) const
{
    // Returns a reference so a state can set the flag; the index is not checked, so it must be a
    // valid channel of the controller.
    return controller->channels[channelIndex].measuring;
}

bool &AbstractPingingState::singlePingRequested(int channelIndex) const
{
    return controller->channels[channelIndex].singlePingRequested;
}

bool &AbstractPingingState::pingInProgress(int channelIndex) const
{
    return controller->channels[channelIndex].pingInProgress;
}

bool &AbstractPingingState::uploadPending(int channelIndex) const
{
    return controller->channels[channelIndex].uploadPending;
}

bool AbstractPingingState::multiplexed() const
{
    return controller->multiplexed;
}

bool AbstractPingingState::eitherMeasuring() const
{
    // Looks at channels 0 and 1 only.
    return measuring(0) || measuring(1);
}

bool AbstractPingingState::usesWaitState() const
{
    return controller->useWaitState;
}

void AbstractPingingState::pingChannel(int channelIndex) const
{
    controller->pingChannel(channelIndex);
}

void AbstractPingingState::pingBothChannels() const
{
    controller->pingBothChannels();
}

void AbstractPingingState::startStateTimer() const
{
    controller->startStateTimer();
}

void AbstractPingingState::upload(int channelIndex) const
{
    // Index 0 uploads channel 1; any other index uploads channel 2.
    if (channelIndex == 0)
        controller->ch1UploadData();
    else
        controller->ch2UploadData();
}

void AbstractPingingState::emitMuteConfirmed(bool muted) const
{
    // Emits the controller's own signal, so its listeners see it as coming from the controller.
    emit controller->muteConfirmed(muted);
}

void AbstractPingingState::advance() const
{
    controller->goToNextPingingState();
}

AbstractPingingState *AbstractPingingState::wrapped(AbstractPingingState *state) const
{
    // Returns a newly allocated wait state that holds the given state; without the wait state the
    // given state comes back as is.
    if (controller->useWaitState)
        return new EmptyWaitState(controller, state);
    return state;
}
