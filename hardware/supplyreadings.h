#ifndef SUPPLYREADINGS_H
#define SUPPLYREADINGS_H

// The board's supply voltages as the voltage monitor reads them. This build
// has no ADC: every reading is 0.0 V. A test replaces the readings by
// deriving from this class.
class SupplyReadings
{
public:
    virtual ~SupplyReadings() = default;

    // Takes a new sample of every channel.
    virtual void updateSupplyReadings() { }
    virtual double supply3V3() const { return 0.0; }
    virtual double supply5V() const { return 0.0; }
    virtual double supply24V() const { return 0.0; }

    // The readings of this build.
    static SupplyReadings &fixedReadings();
};

#endif // SUPPLYREADINGS_H
