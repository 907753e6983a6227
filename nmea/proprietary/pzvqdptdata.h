/*
 * Holds one transducer's depth reading from a proprietary DPT sentence as six validated properties
 * on a plain QObject. The constructor hands the object to NmeaMessage::initializeProperties, so
 * each Q_PROPERTY is matched by name with its Q_CLASSINFO spec. Every spec here names only the
 * type, with no validator, fixed length or digit rule. Depth, offset and range scale are floats,
 * echo strength and frequency are integers, and the position is text.
 */
#ifndef PZVQDPTDATA_H
#define PZVQDPTDATA_H

#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

#include <QObject>

// The depth of one transducer as the proprietary DPT sentence carries it.
class PzvqDptData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwTransducerMeters MEMBER m_DepthBlwTransducerMeters)
    Q_PROPERTY(
        ValidatedFloatProperty *OffsetFromTransducerMeters MEMBER m_OffsetFromTransducerMeters)
    Q_PROPERTY(ValidatedFloatProperty *MaximumRangeScale MEMBER m_MaximumRangeScale)
    Q_PROPERTY(ValidatedIntProperty *BottomEchoStrength MEMBER m_BottomEchoStrength)
    Q_PROPERTY(ValidatedIntProperty *TransducerFrequency MEMBER m_TransducerFrequency)
    Q_PROPERTY(ValidatedStringProperty *TransducerPosition MEMBER m_TransducerPosition)
    Q_CLASSINFO("DepthBlwTransducerMeters", "type=float")
    Q_CLASSINFO("OffsetFromTransducerMeters", "type=float")
    Q_CLASSINFO("MaximumRangeScale", "type=float")
    Q_CLASSINFO("BottomEchoStrength", "type=int")
    Q_CLASSINFO("TransducerFrequency", "type=int")
    Q_CLASSINFO("TransducerPosition", "type=string")

public:
    // The parent, when given, becomes the QObject parent of the holder.
    explicit PzvqDptData(QObject *parent = nullptr);

    // These return the property objects, not copies of the values, so writes through them change
    // this holder's fields.
    ValidatedFloatProperty *DepthBlwTransducerMeters() const { return m_DepthBlwTransducerMeters; }
    ValidatedFloatProperty *OffsetFromTransducerMeters() const
    {
        return m_OffsetFromTransducerMeters;
    }
    ValidatedFloatProperty *MaximumRangeScale() const { return m_MaximumRangeScale; }
    ValidatedIntProperty *BottomEchoStrength() const { return m_BottomEchoStrength; }
    ValidatedIntProperty *TransducerFrequency() const { return m_TransducerFrequency; }
    ValidatedStringProperty *TransducerPosition() const { return m_TransducerPosition; }

private:
    ValidatedFloatProperty *m_DepthBlwTransducerMeters = nullptr;
    ValidatedFloatProperty *m_OffsetFromTransducerMeters = nullptr;
    ValidatedFloatProperty *m_MaximumRangeScale = nullptr;
    ValidatedIntProperty *m_BottomEchoStrength = nullptr;
    ValidatedIntProperty *m_TransducerFrequency = nullptr;
    ValidatedStringProperty *m_TransducerPosition = nullptr;
};

#endif // PZVQDPTDATA_H
