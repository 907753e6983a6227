#ifndef STARTPINGINGCH1_H
#define STARTPINGINGCH1_H

#include "echogram/abstractpingingstate.h"

// Pings channel 1 and starts one delay time.
class StartPingingCh1 : public AbstractPingingState
{
public:
    using AbstractPingingState::AbstractPingingState;

    AbstractPingingState *nextState() override;
    void onEnter() override;
};

#endif // STARTPINGINGCH1_H
