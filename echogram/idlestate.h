#ifndef IDLESTATE_H
#define IDLESTATE_H

#include "echogram/abstractpingingstate.h"

// Nothing pinging: clears the ping and upload flags and waits until a
// channel is wanted.
class IdleState : public AbstractPingingState
{
public:
    using AbstractPingingState::AbstractPingingState;

    AbstractPingingState *nextState() override;
    void onEnter() override;
};

#endif // IDLESTATE_H
