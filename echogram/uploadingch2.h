#ifndef UPLOADINGCH2_H
#define UPLOADINGCH2_H

#include "echogram/abstractpingingstate.h"

// Reads and emits the measurement of channel 2.
class UploadingCh2 : public AbstractPingingState
{
public:
    using AbstractPingingState::AbstractPingingState;

    AbstractPingingState *nextState() override;
    void onEnter() override;
};

#endif // UPLOADINGCH2_H
