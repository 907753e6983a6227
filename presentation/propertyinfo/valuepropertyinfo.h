#ifndef VALUEPROPERTYINFO_H
#define VALUEPROPERTYINFO_H

#include "presentation/propertyinfo/setuppropertyinfo.h"

// The presentation object of a setting typed in on the keyboard: alarm
// depths, addresses, SFIs, names. The value is kept in the stored (base)
// unit and in the user's display unit; numbers are written by the kind of
// the validator (integer, real with fixed decimals, or unsigned), and an
// entry is converted back to the base unit, written into the settings
// object and handed to serialization. Every value has a validator.
class ValuePropertyInfo : public SetupPropertyInfo
{
    Q_OBJECT

public:
    ValuePropertyInfo(const QString &metadata, SerializableClass *source);

    QString text() override;
    void updateGUI() override;

    QString value() const;
    QString baseValue() const;
    bool isNumeric() const;
    bool isIp() const;

    // A text in the display unit, as the keyboard gives it; a numeric text
    // that is no number becomes 0. Written and sent even when unchanged.
    void setValue(const QString &text);
    // The same, starting from a text in the base unit.
    void setBaseValue(const QString &text);
    void writeValueToSource();

public slots:
    void buttonPressed() override;
    void buttonReleased() override;

protected slots:
    void readValueFromSourceProperty(QVariant variant) override;

protected:
    // Writes, sends and shows the value now held.
    void storeAndShow();
    QString shownValue;
    QString storedValue;

private:
    enum class NumberKind { Integer, Real, Unsigned };

    QString numberText(const QVariant &value) const;
    // A number of an integer kind keeps only its integer digits after a
    // conversion.
    QString integerPart(const QString &text) const;

    bool numeric = true;
    bool ip = false;
    NumberKind kind = NumberKind::Unsigned;
};

#endif // VALUEPROPERTYINFO_H
