#ifndef WAITINGTOFINISHMEASUREMENT_H
#define WAITINGTOFINISHMEASUREMENT_H

#include "echogram/abstractpingingstate.h"

// Waits one delay time for the board to finish a ping.
class WaitingToFinishMeasurement : public AbstractPingingState
{
public:
    using AbstractPingingState::AbstractPingingState;

    AbstractPingingState *nextState() override;
    void onEnter() override;
};

#endif // WAITINGTOFINISHMEASUREMENT_H
