/*
 * Declares the CUR message as an NmeaMessage subclass with eleven pointer-valued Qt properties and
 * matching getters. Five are floats with no extra rules. The rest are single-letter reference
 * fields with defaults and two small integer indices marked validityLimit=-1. Construction and the
 * create factory follow the same pattern as the other sentence types.
 */
#ifndef MSGCUR_H
#define MSGCUR_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The CUR sentence: water current layer.
class MsgCur : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *Validity MEMBER m_Validity)
    Q_PROPERTY(ValidatedIntProperty *DataSetNR MEMBER m_DataSetNR)
    Q_PROPERTY(ValidatedIntProperty *LayerNR MEMBER m_LayerNR)
    Q_PROPERTY(ValidatedFloatProperty *CurrentDptM MEMBER m_CurrentDptM)
    Q_PROPERTY(ValidatedFloatProperty *CurrentDirectionD MEMBER m_CurrentDirectionD)
    Q_PROPERTY(ValidatedStringProperty *DirectionRef MEMBER m_DirectionRef)
    Q_PROPERTY(ValidatedFloatProperty *CurrentSpeedKnots MEMBER m_CurrentSpeedKnots)
    Q_PROPERTY(ValidatedFloatProperty *RefLayerDptM MEMBER m_RefLayerDptM)
    Q_PROPERTY(ValidatedFloatProperty *Heading MEMBER m_Heading)
    Q_PROPERTY(ValidatedStringProperty *HeadingRef MEMBER m_HeadingRef)
    Q_PROPERTY(ValidatedStringProperty *SpeedRef MEMBER m_SpeedRef)
    Q_CLASSINFO("Validity", "type=string validator=V{1,1} fixedLength=1 defaultValue=V")
    Q_CLASSINFO("DataSetNR", "type=int maxFieldLength=1 validityLimit=-1 validator=0;9")
    Q_CLASSINFO("LayerNR", "type=int maxFieldLength=2 validityLimit=-1 validator=0;99")
    Q_CLASSINFO("CurrentDptM", "type=float")
    Q_CLASSINFO("CurrentDirectionD", "type=float")
    Q_CLASSINFO("DirectionRef", "type=string validator=[TR]{1,1} fixedLength=1 defaultValue=T")
    Q_CLASSINFO("CurrentSpeedKnots", "type=float")
    Q_CLASSINFO("RefLayerDptM", "type=float")
    Q_CLASSINFO("Heading", "type=float")
    Q_CLASSINFO("HeadingRef", "type=string validator=[TR]{1,1} fixedLength=1 defaultValue=T")
    Q_CLASSINFO("SpeedRef", "type=string validator=[BWP]{1,1} fixedLength=1 defaultValue=B")

public:
    explicit MsgCur(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgCur(talker); }

    ValidatedStringProperty *Validity() const { return m_Validity; }
    ValidatedIntProperty *DataSetNR() const { return m_DataSetNR; }
    ValidatedIntProperty *LayerNR() const { return m_LayerNR; }
    ValidatedFloatProperty *CurrentDptM() const { return m_CurrentDptM; }
    ValidatedFloatProperty *CurrentDirectionD() const { return m_CurrentDirectionD; }
    ValidatedStringProperty *DirectionRef() const { return m_DirectionRef; }
    ValidatedFloatProperty *CurrentSpeedKnots() const { return m_CurrentSpeedKnots; }
    ValidatedFloatProperty *RefLayerDptM() const { return m_RefLayerDptM; }
    ValidatedFloatProperty *Heading() const { return m_Heading; }
    ValidatedStringProperty *HeadingRef() const { return m_HeadingRef; }
    ValidatedStringProperty *SpeedRef() const { return m_SpeedRef; }

private:
    // The validator admits only the letter V, and the default is also V, so this field holds that
    // one value unless validation is bypassed.
    ValidatedStringProperty *m_Validity = nullptr;
    // One digit, 0 to 9; validityLimit=-1 is set here and on LayerNR but on none of the float
    // fields.
    ValidatedIntProperty *m_DataSetNR = nullptr;
    // Two digits, 0 to 99, so 100 exceeds both the range and maxFieldLength=2.
    ValidatedIntProperty *m_LayerNR = nullptr;
    // This and the other float fields declare only their type, with no range, digit layout or
    // default.
    ValidatedFloatProperty *m_CurrentDptM = nullptr;
    ValidatedFloatProperty *m_CurrentDirectionD = nullptr;
    // One letter, T or R, defaulting to T.
    ValidatedStringProperty *m_DirectionRef = nullptr;
    ValidatedFloatProperty *m_CurrentSpeedKnots = nullptr;
    ValidatedFloatProperty *m_RefLayerDptM = nullptr;
    ValidatedFloatProperty *m_Heading = nullptr;
    // Same T-or-R rule and default as DirectionRef.
    ValidatedStringProperty *m_HeadingRef = nullptr;
    // One letter from B, W or P, defaulting to B.
    ValidatedStringProperty *m_SpeedRef = nullptr;
};

#endif // MSGCUR_H
