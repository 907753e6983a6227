#ifndef INTEGERRANGEVALIDATOR_H
#define INTEGERRANGEVALIDATOR_H

#include "datamodel/validator.h"

#include <type_traits>

// A base-10 integer of the given type within the limits; the signed and
// unsigned integer validators are this with their own type. The system
// object may change the limits at run time. The message shows the limits in
// place of "%1" and "%2".
template <typename Number> class IntegerRangeValidator : public Validator
{
public:
    IntegerRangeValidator(Number minimum, Number maximum, const QString &message)
        : Validator(message), lowest(minimum), highest(maximum)
    { }

    bool validate(const QString &text) override
    {
        bool ok = false;
        Number value = 0;
        if constexpr (std::is_signed_v<Number>)
            value = text.toInt(&ok, 10);
        else
            value = text.toUInt(&ok, 10);
        return ok && value >= lowest && value <= highest;
    }

    QString errorMessage() override
    {
        return message().arg(QString::number(lowest), QString::number(highest));
    }

    Number minimum() const { return lowest; }
    Number maximum() const { return highest; }
    void setMinimum(Number minimum) { lowest = minimum; }
    void setMaximum(Number maximum) { highest = maximum; }

private:
    Number lowest;
    Number highest;
};

#endif // INTEGERRANGEVALIDATOR_H
