#ifndef MAINPOWERAD7997_H
#define MAINPOWERAD7997_H

#include "hardware/ad7997.h"

// The AD7997 that watches the two main power inputs; both read 24.0 V in
// this build. Nothing in the display unit creates it.
class MainPowerAD7997 : public AD7997
{
public:
    MainPowerAD7997() : AD7997({ 24.0, 24.0 }) { }
};

#endif // MAINPOWERAD7997_H
