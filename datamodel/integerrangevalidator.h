#ifndef INTEGERRANGEVALIDATOR_H
#define INTEGERRANGEVALIDATOR_H

#include "datamodel/validator.h"

// The part that signed and unsigned integer validators share: the limits,
// which the system object may change at run time, and the message with the
// limits in place of "%1" and "%2".
template <typename Number> class IntegerRangeValidator : public Validator
{
public:
    IntegerRangeValidator(Number minimum, Number maximum, const QString &message)
        : Validator(message), lowest(minimum), highest(maximum)
    { }

    QString errorMessage() override
    {
        return message().arg(QString::number(lowest), QString::number(highest));
    }

    Number minimum() const { return lowest; }
    Number maximum() const { return highest; }
    void setMinimum(Number minimum) { lowest = minimum; }
    void setMaximum(Number maximum) { highest = maximum; }

protected:
    bool isWithinLimits(bool readable, Number value) const
    {
        return readable && value >= lowest && value <= highest;
    }

private:
    Number lowest;
    Number highest;
};

#endif // INTEGERRANGEVALIDATOR_H
