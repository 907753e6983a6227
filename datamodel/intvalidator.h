#ifndef INTVALIDATOR_H
#define INTVALIDATOR_H

#include "datamodel/integerrangevalidator.h"

// A base-10 signed 32-bit integer within the limits.
class IntValidator : public IntegerRangeValidator<int>
{
public:
    using IntegerRangeValidator::IntegerRangeValidator;
};

#endif // INTVALIDATOR_H
