#ifndef STARTPINGINGCH2_H
#define STARTPINGINGCH2_H

#include "echogram/abstractpingingstate.h"

// Pings channel 2 and starts one delay time.
class StartPingingCh2 : public AbstractPingingState
{
public:
    using AbstractPingingState::AbstractPingingState;

    AbstractPingingState *nextState() override;
    void onEnter() override;
};

#endif // STARTPINGINGCH2_H
