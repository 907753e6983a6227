#ifndef STARTMUXEDPINGING_H
#define STARTMUXEDPINGING_H

#include "echogram/abstractpingingstate.h"

// Pings both channels at once, or the one that is measuring.
class StartMuxedPinging : public AbstractPingingState
{
public:
    using AbstractPingingState::AbstractPingingState;

    AbstractPingingState *nextState() override;
    void onEnter() override;
};

#endif // STARTMUXEDPINGING_H
