#ifndef UPLOADINGCH1_H
#define UPLOADINGCH1_H

#include "echogram/abstractpingingstate.h"

// Reads and emits the measurement of channel 1.
class UploadingCh1 : public AbstractPingingState
{
public:
    using AbstractPingingState::AbstractPingingState;

    AbstractPingingState *nextState() override;
    void onEnter() override;
};

#endif // UPLOADINGCH1_H
