/*
 * Declares an integer field property whose limits all come from the ValidatedProperty base.
 */
#ifndef VALIDATEDINTPROPERTY_H
#define VALIDATEDINTPROPERTY_H

#include "nmea/validatedproperty.h"

// An integer field value.
class ValidatedIntProperty : public ValidatedProperty
{
    Q_OBJECT
    friend class NmeaFieldLayout;

public:
    ValidatedIntProperty(QObject *parent, QValidator *validator, int fixedLength,
        int maxFieldLength, bool canBeNullField, int validityLimit);

    int getValue() const { return value; }
    void setValue(int newValue);

    QString toString() const override;
    int fromText(QStringView text) override;

protected:
    void takeValueFrom(const ValidatedProperty *other) override;

private:
    // Starts at 0, and fromText on empty text returns before it touches this value.
    int value = 0;
};

#endif // VALIDATEDINTPROPERTY_H
