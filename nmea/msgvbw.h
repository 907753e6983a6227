/*
 * Declares the VBW message as six validated floats for water and ground speeds and four validated
 * one-letter status strings, each published as a Qt property with a Q_CLASSINFO entry of the same
 * name. Every status entry carries the pattern [AV]{1,1}, fixedLength=1, defaultValue=V and
 * canBeNullField=false, while the floats carry only type=float. The public constructor fixes the
 * id VBW. The protected one lets a subclass such as MsgIivbw reuse the same fields under another
 * address and choose whether the base calls initializeProperties.
 */
#ifndef MSGVBW_H
#define MSGVBW_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The VBW sentence: water and ground speeds.
class MsgVbw : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *LongitudinalWaterSpeed MEMBER m_LongitudinalWaterSpeed)
    Q_PROPERTY(ValidatedFloatProperty *TransverseWaterSpeed MEMBER m_TransverseWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusWaterSpeed MEMBER m_StatusWaterSpeed)
    Q_PROPERTY(ValidatedFloatProperty *LongitudinalGroundSpeed MEMBER m_LongitudinalGroundSpeed)
    Q_PROPERTY(ValidatedFloatProperty *TransverseGroundSpeed MEMBER m_TransverseGroundSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusGroundSpeed MEMBER m_StatusGroundSpeed)
    Q_PROPERTY(ValidatedFloatProperty *SternTransverseWaterSpeed MEMBER m_SternTransverseWaterSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusSternWaterSpeed MEMBER m_StatusSternWaterSpeed)
    Q_PROPERTY(
        ValidatedFloatProperty *SternTransverseGroundSpeed MEMBER m_SternTransverseGroundSpeed)
    Q_PROPERTY(ValidatedStringProperty *StatusSternGroundSpeed MEMBER m_StatusSternGroundSpeed)
    Q_CLASSINFO("LongitudinalWaterSpeed", "type=float")
    Q_CLASSINFO("TransverseWaterSpeed", "type=float")
    Q_CLASSINFO("StatusWaterSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("LongitudinalGroundSpeed", "type=float")
    Q_CLASSINFO("TransverseGroundSpeed", "type=float")
    Q_CLASSINFO("StatusGroundSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("SternTransverseWaterSpeed", "type=float")
    Q_CLASSINFO("StatusSternWaterSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("SternTransverseGroundSpeed", "type=float")
    Q_CLASSINFO("StatusSternGroundSpeed",
        "type=string canBeNullField=false validator=[AV]{1,1} fixedLength=1 defaultValue=V")

public:
    // The sentence id is always VBW for this constructor; another address needs the protected one.
    explicit MsgVbw(const QString &talker);
    // Factory with the signature shared by the message classes here; it allocates with new and
    // sets no parent on this line.
    static NmeaMessage *create(const QString &talker) { return new MsgVbw(talker); }

    // Getters return the member pointers themselves; since the members are private, a subclass
    // reaches these fields only through the getters.
    ValidatedFloatProperty *LongitudinalWaterSpeed() const { return m_LongitudinalWaterSpeed; }
    ValidatedFloatProperty *TransverseWaterSpeed() const { return m_TransverseWaterSpeed; }
    // Each status field follows the speeds it belongs to, in the order water, ground, stern water
    // and stern ground.
    ValidatedStringProperty *StatusWaterSpeed() const { return m_StatusWaterSpeed; }
    ValidatedFloatProperty *LongitudinalGroundSpeed() const { return m_LongitudinalGroundSpeed; }
    ValidatedFloatProperty *TransverseGroundSpeed() const { return m_TransverseGroundSpeed; }
    ValidatedStringProperty *StatusGroundSpeed() const { return m_StatusGroundSpeed; }
    ValidatedFloatProperty *SternTransverseWaterSpeed() const
    {
        return m_SternTransverseWaterSpeed;
    }
    ValidatedStringProperty *StatusSternWaterSpeed() const { return m_StatusSternWaterSpeed; }
    ValidatedFloatProperty *SternTransverseGroundSpeed() const
    {
        return m_SternTransverseGroundSpeed;
    }
    ValidatedStringProperty *StatusSternGroundSpeed() const { return m_StatusSternGroundSpeed; }

protected:
    // For sentences that share the VBW fields under another address. A class
    // that adds fields of its own creates all fields itself.
    MsgVbw(const QString &talker, const QString &sentenceId, bool createFields = true);

private:
    // Members start null, and their default initializers run before any constructor body, so the
    // call to initializeProperties in either constructor finds them null.
    ValidatedFloatProperty *m_LongitudinalWaterSpeed = nullptr;
    ValidatedFloatProperty *m_TransverseWaterSpeed = nullptr;
    ValidatedStringProperty *m_StatusWaterSpeed = nullptr;
    ValidatedFloatProperty *m_LongitudinalGroundSpeed = nullptr;
    ValidatedFloatProperty *m_TransverseGroundSpeed = nullptr;
    ValidatedStringProperty *m_StatusGroundSpeed = nullptr;
    // The stern part has a single transverse speed each for water and ground, each followed by its
    // own status.
    ValidatedFloatProperty *m_SternTransverseWaterSpeed = nullptr;
    ValidatedStringProperty *m_StatusSternWaterSpeed = nullptr;
    ValidatedFloatProperty *m_SternTransverseGroundSpeed = nullptr;
    ValidatedStringProperty *m_StatusSternGroundSpeed = nullptr;
};

#endif // MSGVBW_H
