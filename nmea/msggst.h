/*
 * Declares the GST message as one validated string for the time and seven validated floats, each
 * published as a Qt property. Each property has a Q_CLASSINFO entry of the same name, and every
 * entry here holds only a type key. The constructor in msggst.cpp fixes the sentence id to GST.
 * The getters hand out the stored pointers, and create wraps construction in the factory signature
 * that each message class here shares.
 */
#ifndef MSGGST_H
#define MSGGST_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The GST sentence: position error statistics.
class MsgGst : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *GST_UTCtime MEMBER m_GST_UTCtime)
    Q_PROPERTY(ValidatedFloatProperty *GST_RMS MEMBER m_GST_RMS)
    Q_PROPERTY(ValidatedFloatProperty *GST_SmajorStDeviation MEMBER m_GST_SmajorStDeviation)
    Q_PROPERTY(ValidatedFloatProperty *GST_SminorStDeviation MEMBER m_GST_SminorStDeviation)
    Q_PROPERTY(ValidatedFloatProperty *GST_SmajorOrientation MEMBER m_GST_SmajorOrientation)
    Q_PROPERTY(ValidatedFloatProperty *GST_LatitudeStDeviation MEMBER m_GST_LatitudeStDeviation)
    Q_PROPERTY(ValidatedFloatProperty *GST_LongitudeStDeviation MEMBER m_GST_LongitudeStDeviation)
    Q_PROPERTY(ValidatedFloatProperty *GST_AltitudeStDeviation MEMBER m_GST_AltitudeStDeviation)
    Q_CLASSINFO("GST_UTCtime", "type=string")
    Q_CLASSINFO("GST_RMS", "type=float")
    Q_CLASSINFO("GST_SmajorStDeviation", "type=float")
    Q_CLASSINFO("GST_SminorStDeviation", "type=float")
    Q_CLASSINFO("GST_SmajorOrientation", "type=float")
    Q_CLASSINFO("GST_LatitudeStDeviation", "type=float")
    Q_CLASSINFO("GST_LongitudeStDeviation", "type=float")
    Q_CLASSINFO("GST_AltitudeStDeviation", "type=float")

public:
    explicit MsgGst(const QString &talker);
    // Factory in the shape every message class here uses: talker in, NmeaMessage pointer out,
    // allocated with new and given no parent on this line.
    static NmeaMessage *create(const QString &talker) { return new MsgGst(talker); }

    // Returns the member pointer itself, not a copy, so a change made through it shows in this
    // message; it is null unless something has assigned the member since its null initializer.
    ValidatedStringProperty *GST_UTCtime() const { return m_GST_UTCtime; }
    ValidatedFloatProperty *GST_RMS() const { return m_GST_RMS; }
    ValidatedFloatProperty *GST_SmajorStDeviation() const { return m_GST_SmajorStDeviation; }
    ValidatedFloatProperty *GST_SminorStDeviation() const { return m_GST_SminorStDeviation; }
    ValidatedFloatProperty *GST_SmajorOrientation() const { return m_GST_SmajorOrientation; }
    ValidatedFloatProperty *GST_LatitudeStDeviation() const { return m_GST_LatitudeStDeviation; }
    ValidatedFloatProperty *GST_LongitudeStDeviation() const { return m_GST_LongitudeStDeviation; }
    ValidatedFloatProperty *GST_AltitudeStDeviation() const { return m_GST_AltitudeStDeviation; }

private:
    // Nothing in this class assigns these members after their null start. The MEMBER bindings
    // above let Qt's meta-object system read and write them by property name.
    ValidatedStringProperty *m_GST_UTCtime = nullptr;
    ValidatedFloatProperty *m_GST_RMS = nullptr;
    ValidatedFloatProperty *m_GST_SmajorStDeviation = nullptr;
    ValidatedFloatProperty *m_GST_SminorStDeviation = nullptr;
    ValidatedFloatProperty *m_GST_SmajorOrientation = nullptr;
    ValidatedFloatProperty *m_GST_LatitudeStDeviation = nullptr;
    ValidatedFloatProperty *m_GST_LongitudeStDeviation = nullptr;
    ValidatedFloatProperty *m_GST_AltitudeStDeviation = nullptr;
};

#endif // MSGGST_H
