/*
 * Declares the GLL message as an NmeaMessage subclass with seven pointer-valued Qt properties and
 * getters. Latitude and longitude are floats with fixed integer digit counts, each followed by a
 * one-letter hemisphere field. A six-digit time comes next, then two mandatory single-letter
 * indicators with defaults. Construction and the create factory match the other sentence types.
 */
#ifndef MSGGLL_H
#define MSGGLL_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The GLL sentence: geographic position.
class MsgGll : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *Latitude MEMBER m_Latitude)
    Q_PROPERTY(ValidatedStringProperty *NorthOrSouth MEMBER m_NorthOrSouth)
    Q_PROPERTY(ValidatedFloatProperty *Longitude MEMBER m_Longitude)
    Q_PROPERTY(ValidatedStringProperty *EastOrWest MEMBER m_EastOrWest)
    Q_PROPERTY(ValidatedFloatProperty *UtcOfPosition MEMBER m_UtcOfPosition)
    Q_PROPERTY(ValidatedStringProperty *Status MEMBER m_Status)
    Q_PROPERTY(ValidatedStringProperty *ModeIndicator MEMBER m_ModeIndicator)
    Q_CLASSINFO("Latitude", "type=float fixedDigitsBeforePoint=4")
    Q_CLASSINFO("NorthOrSouth", "type=string validator=[NS]{1,1} fixedLength=1")
    Q_CLASSINFO("Longitude", "type=float fixedDigitsBeforePoint=5")
    Q_CLASSINFO("EastOrWest", "type=string validator=[EW]{1,1} fixedLength=1")
    Q_CLASSINFO("UtcOfPosition", "type=float fixedDigitsBeforePoint=6")
    Q_CLASSINFO("Status",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("ModeIndicator",
        "type=string canBeNullField=false validator=[ADEMSN]{1,1} fixedLength=1 defaultValue=N")

public:
    explicit MsgGll(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgGll(talker); }

    ValidatedFloatProperty *Latitude() const { return m_Latitude; }
    ValidatedStringProperty *NorthOrSouth() const { return m_NorthOrSouth; }
    ValidatedFloatProperty *Longitude() const { return m_Longitude; }
    ValidatedStringProperty *EastOrWest() const { return m_EastOrWest; }
    ValidatedFloatProperty *UtcOfPosition() const { return m_UtcOfPosition; }
    ValidatedStringProperty *Status() const { return m_Status; }
    ValidatedStringProperty *ModeIndicator() const { return m_ModeIndicator; }

private:
    // Four digits before the point, so 512.3 would need a leading zero to make 0512.3.
    ValidatedFloatProperty *m_Latitude = nullptr;
    // One letter, N or S, with no default and null allowed.
    ValidatedStringProperty *m_NorthOrSouth = nullptr;
    // Five digits before the point, one more than latitude, so 512.3 fills out as 00512.3.
    ValidatedFloatProperty *m_Longitude = nullptr;
    // One letter, E or W.
    ValidatedStringProperty *m_EastOrWest = nullptr;
    // Six digits required before the decimal point.
    ValidatedFloatProperty *m_UtcOfPosition = nullptr;
    // May not be null; A or V, defaulting to V.
    ValidatedStringProperty *m_Status = nullptr;
    // May not be null; one of A, D, E, M, S or N, defaulting to N.
    ValidatedStringProperty *m_ModeIndicator = nullptr;
};

#endif // MSGGLL_H
