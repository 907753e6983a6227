/*
 * Declares the DDC message as an NmeaMessage subclass with four pointer-valued Qt properties, all
 * marked validityLimit=-1. Two one-letter fields share the same D, K, N, O letter set, one integer
 * percentage is limited to two digits, and a status letter is R or C.
 */
#ifndef MSGDDC_H
#define MSGDDC_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The DDC sentence: display dimming control.
class MsgDdc : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *DimmingPreset MEMBER m_DimmingPreset)
    Q_PROPERTY(ValidatedIntProperty *BrightnessPercentage MEMBER m_BrightnessPercentage)
    Q_PROPERTY(ValidatedStringProperty *ColorPalette MEMBER m_ColorPalette)
    Q_PROPERTY(ValidatedStringProperty *Status MEMBER m_Status)
    Q_CLASSINFO("DimmingPreset", "type=string validator=[DKNO]{1,1} validityLimit=-1 fixedLength=1")
    Q_CLASSINFO("BrightnessPercentage", "type=int maxFieldLength=2 validityLimit=-1 validator=0;99")
    Q_CLASSINFO("ColorPalette", "type=string validator=[DKNO]{1,1} validityLimit=-1 fixedLength=1")
    Q_CLASSINFO("Status", "type=string validator=[RC]{1,1} validityLimit=-1 fixedLength=1")

public:
    explicit MsgDdc(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgDdc(talker); }

    ValidatedStringProperty *DimmingPreset() const { return m_DimmingPreset; }
    ValidatedIntProperty *BrightnessPercentage() const { return m_BrightnessPercentage; }
    ValidatedStringProperty *ColorPalette() const { return m_ColorPalette; }
    ValidatedStringProperty *Status() const { return m_Status; }

private:
    // One character from D, K, N or O; none is set as default.
    ValidatedStringProperty *m_DimmingPreset = nullptr;
    // Range 0 to 99 with maxFieldLength=2, so a full 100 is rejected.
    ValidatedIntProperty *m_BrightnessPercentage = nullptr;
    // Uses the same four-letter set as DimmingPreset.
    ValidatedStringProperty *m_ColorPalette = nullptr;
    // One character, R or C.
    ValidatedStringProperty *m_Status = nullptr;
};

#endif // MSGDDC_H
