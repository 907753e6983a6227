#ifndef FLOATVALIDATOR_H
#define FLOATVALIDATOR_H

#include "datamodel/validator.h"

// A real number within the limits, or the special value when one is set
// (an alarm depth of 0 meaning "off"). The limits are kept in the unit the
// property is stored in; typed texts are checked against the limits
// converted to the unit the user chose (the display limits).
class FloatValidator : public Validator
{
public:
    static constexpr float noSpecialValue = -101.0f;

    FloatValidator(
        float minimum, float maximum, const QString &message, float specialValue = noSpecialValue);

    bool validate(const QString &text) override;
    // The message with the display limits, truncated toward zero, in place
    // of "%1" and "%2".
    QString errorMessage() override;

    float minimum() const;
    float maximum() const;
    // Change a limit and its display limit alike.
    void setMinimum(float minimum);
    void setMaximum(float maximum);

    float displayMinimum() const;
    float displayMaximum() const;
    bool hasSpecialValue() const;
    float specialValue() const;

    // Recomputes the display limits for the display unit; a pair of units
    // that no conversion joins leaves them as they are.
    void convertLimits(const QString &baseUnit, const QString &displayUnit);

private:
    float toDisplayUnit(float value) const;

    float lowest;
    float highest;
    bool hasSpecial;
    float special;
    float displayLowest;
    float displayHighest;
    // The units of the last conversion, for a limit changed from 0.
    QString convertedFrom;
    QString convertedTo;
};

#endif // FLOATVALIDATOR_H
