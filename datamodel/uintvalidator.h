#ifndef UINTVALIDATOR_H
#define UINTVALIDATOR_H

#include "datamodel/integerrangevalidator.h"

// A base-10 unsigned 32-bit integer within the limits; a minus sign never
// reads.
class UintValidator : public IntegerRangeValidator<unsigned>
{
public:
    using IntegerRangeValidator::IntegerRangeValidator;
};

#endif // UINTVALIDATOR_H
