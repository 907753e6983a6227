/*
 * Declares the text kind of field value, whose value is a QString; NmeaFieldLayout is a friend of
 * both this class and the base, so it reaches the members of each.
 */
#ifndef VALIDATEDSTRINGPROPERTY_H
#define VALIDATEDSTRINGPROPERTY_H

#include "nmea/validatedproperty.h"

// A text field value.
class ValidatedStringProperty : public ValidatedProperty
{
    Q_OBJECT
    friend class NmeaFieldLayout;

public:
    ValidatedStringProperty(QObject *parent, QValidator *validator, int fixedLength,
        int maxFieldLength, bool canBeNullField, int validityLimit);

    QString getValue() const { return value; }
    void setValue(const QString &newValue);

    QString toString() const override;
    int fromText(QStringView text) override;

protected:
    void takeValueFrom(const ValidatedProperty *other) override;

private:
    // Kept while the field is invalid; toString hides it then.
    QString value;
};

#endif // VALIDATEDSTRINGPROPERTY_H
