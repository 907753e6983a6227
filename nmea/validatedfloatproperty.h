/*
 * Declares a field property holding a double with three digit rules: the exact count of integer
 * digits, the fewest decimals accepted on receipt, and the decimals written on sending. The
 * integer-digit and received-decimals rules are off at zero, while zero send decimals writes no
 * fraction.
 */
#ifndef VALIDATEDFLOATPROPERTY_H
#define VALIDATEDFLOATPROPERTY_H

#include "nmea/validatedproperty.h"

class ValidatedValue;

// A real field value with its digit rules for sending and receiving.
class ValidatedFloatProperty : public ValidatedProperty
{
    Q_OBJECT
    friend class NmeaFieldLayout;

public:
    ValidatedFloatProperty(QObject *parent, QValidator *validator, int fixedLength,
        int maxFieldLength, bool canBeNullField, int validityLimit, int fixedDigitsBeforePoint,
        int leastDecimalsReceived, int sendDecimals);

    double getValue() const { return value; }
    void setValue(double newValue);
    void setFromValidatedValue(const ValidatedValue &pair);

    int getFixedDigitsBeforePoint() const { return fixedDigitsBeforePoint; }
    // These setters change only the rule, never the stored value or its validity.
    void setFixedDigitsBeforePoint(int digits) { fixedDigitsBeforePoint = digits; }
    int getLeastDecimalsReceived() const { return leastDecimalsReceived; }
    void setLeastDecimalsReceived(int decimals) { leastDecimalsReceived = decimals; }
    int getSendDecimals() const { return sendDecimals; }
    void setSendDecimals(int decimals) { sendDecimals = decimals; }

    void copyFrom(const ValidatedProperty *other) override;
    QString toString() const override;
    int fromText(QStringView text) override;

protected:
    void takeValueFrom(const ValidatedProperty *other) override;

private:
    // Starts at 0.0. The early returns in fromText, for empty or wrong-length text, leave it
    // untouched.
    double value = 0.0;
    int fixedDigitsBeforePoint;
    int leastDecimalsReceived;
    int sendDecimals;
};

#endif // VALIDATEDFLOATPROPERTY_H
