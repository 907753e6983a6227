#ifndef ABSTRACTPINGINGSTATE_H
#define ABSTRACTPINGINGSTATE_H

class EchosounderSPI_Controller;

// One step of the SPI controller's pinging machine: its entry action and the
// choice of the step after it. The helpers reach the controller's channel
// flags and board operations for the concrete states.
class AbstractPingingState
{
public:
    explicit AbstractPingingState(EchosounderSPI_Controller *controller);
    virtual ~AbstractPingingState();
    AbstractPingingState(const AbstractPingingState &) = delete;
    AbstractPingingState &operator=(const AbstractPingingState &) = delete;

    // A newly allocated state, owned by the caller.
    virtual AbstractPingingState *nextState() = 0;
    virtual void onEnter() = 0;

protected:
    bool &measuring(int channelIndex) const;
    bool &singlePingRequested(int channelIndex) const;
    bool &pingInProgress(int channelIndex) const;
    bool &uploadPending(int channelIndex) const;
    bool multiplexed() const;
    bool eitherMeasuring() const;
    bool usesWaitState() const;

    void pingChannel(int channelIndex) const;
    void pingBothChannels() const;
    void startStateTimer() const;
    void upload(int channelIndex) const;
    void emitMuteConfirmed(bool muted) const;
    // Passes on to the next state at once; the entry action must end with
    // it, since the state is destroyed before it returns.
    void advance() const;
    // The state as it is, or wrapped in a wait state when the controller
    // waits one more delay time between an upload and the next ping.
    AbstractPingingState *wrapped(AbstractPingingState *state) const;

    EchosounderSPI_Controller *const controller;
};

#endif // ABSTRACTPINGINGSTATE_H
