#ifndef VALIDATEDVALUE_H
#define VALIDATEDVALUE_H

class ValidatedIntProperty;
class ValidatedFloatProperty;

// A single-precision value with its validity, taken from a field value.
class ValidatedValue
{
public:
    ValidatedValue() = default;
    ValidatedValue(float value, bool valid);
    explicit ValidatedValue(const ValidatedIntProperty &field);
    explicit ValidatedValue(const ValidatedFloatProperty &field);

    float value() const { return number; }
    bool isValid() const { return valid; }

private:
    float number = 0.0f;
    bool valid = false;
};

#endif // VALIDATEDVALUE_H
