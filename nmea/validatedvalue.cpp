/*
 * Copies a field value's number and validity into a single-precision snapshot at construction,
 * which does not follow later changes of the field.
 */
#include "nmea/validatedvalue.h"

#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"

ValidatedValue::ValidatedValue(float value, bool valid) : number(value), valid(valid) { }

ValidatedValue::ValidatedValue(const ValidatedIntProperty &field)
    : number(float(field.getValue())), valid(field.isValid())
{ }

ValidatedValue::ValidatedValue(const ValidatedFloatProperty &field)
    : number(float(field.getValue())), valid(field.isValid())
{ }
