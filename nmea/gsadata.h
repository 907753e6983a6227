/*
 * Holds the fields of one GSA sentence as validated property objects, reachable both through Qt's
 * meta-object system and through plain getters. Each Q_PROPERTY exposes a pointer member by name,
 * and a Q_CLASSINFO entry under the same name gives its type and validator text, so generic code
 * can find and check a field by its name alone. The pointers start null and the constructor passes
 * the object to NmeaMessage::initializeProperties, so nothing should read them before construction
 * ends. The getters are const but return non-const pointers, so callers change values in place on
 * the shared property objects.
 */
#ifndef GSADATA_H
#define GSADATA_H

#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

#include <QObject>

// The last GSA sentence of one source: fix mode, satellites in use and the
// dilutions of precision, with the fields of the sentence.
class GsaData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *GSA_Mode MEMBER m_GSA_Mode)
    Q_PROPERTY(ValidatedIntProperty *GSA_ModeNumber MEMBER m_GSA_ModeNumber)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_1 MEMBER m_GSA_SatelliteID_1)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_2 MEMBER m_GSA_SatelliteID_2)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_3 MEMBER m_GSA_SatelliteID_3)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_4 MEMBER m_GSA_SatelliteID_4)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_5 MEMBER m_GSA_SatelliteID_5)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_6 MEMBER m_GSA_SatelliteID_6)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_7 MEMBER m_GSA_SatelliteID_7)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_8 MEMBER m_GSA_SatelliteID_8)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_9 MEMBER m_GSA_SatelliteID_9)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_10 MEMBER m_GSA_SatelliteID_10)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_11 MEMBER m_GSA_SatelliteID_11)
    Q_PROPERTY(ValidatedIntProperty *GSA_SatelliteID_12 MEMBER m_GSA_SatelliteID_12)
    Q_PROPERTY(ValidatedFloatProperty *GSA_PDOP MEMBER m_GSA_PDOP)
    Q_PROPERTY(ValidatedFloatProperty *GSA_HDOP MEMBER m_GSA_HDOP)
    Q_PROPERTY(ValidatedFloatProperty *GSA_VDOP MEMBER m_GSA_VDOP)
    Q_CLASSINFO("GSA_Mode", "type=string validator=[AM]{1,1} fixedLength=1")
    Q_CLASSINFO("GSA_ModeNumber", "type=int validator=1;3")
    Q_CLASSINFO("GSA_SatelliteID_1", "type=int validator=1;99")
    Q_CLASSINFO("GSA_SatelliteID_2", "type=int validator=1;99")
    Q_CLASSINFO("GSA_SatelliteID_3", "type=int validator=1;99")
    Q_CLASSINFO("GSA_SatelliteID_4", "type=int validator=1;99")
    Q_CLASSINFO("GSA_SatelliteID_5", "type=int validator=1;99")
    Q_CLASSINFO("GSA_SatelliteID_6", "type=int validator=1;99")
    Q_CLASSINFO("GSA_SatelliteID_7", "type=int validator=1;99")
    Q_CLASSINFO("GSA_SatelliteID_8", "type=int validator=1;99")
    Q_CLASSINFO("GSA_SatelliteID_9", "type=int validator=1;99")
    Q_CLASSINFO("GSA_SatelliteID_10", "type=int validator=1;99")
    Q_CLASSINFO("GSA_SatelliteID_11", "type=int validator=1;99")
    Q_CLASSINFO("GSA_SatelliteID_12", "type=int validator=1;99")
    Q_CLASSINFO("GSA_PDOP", "type=float")
    Q_CLASSINFO("GSA_HDOP", "type=float")
    Q_CLASSINFO("GSA_VDOP", "type=float")

public:
    // Passing a parent lets Qt delete the object together with that parent; the default leaves its
    // lifetime to the caller.
    explicit GsaData(QObject *parent = nullptr);

    // Mode letter; its class info pattern [AM]{1,1} with fixed length 1 admits exactly one
    // character, A or M.
    ValidatedStringProperty *GSA_Mode() const { return m_GSA_Mode; }
    // Mode number; its class info validator text is 1;3, written in the same form as the satellite
    // IDs' 1;99.
    ValidatedIntProperty *GSA_ModeNumber() const { return m_GSA_ModeNumber; }
    // Twelve satellite ID slots, one getter each; all twelve share the class info type int and the
    // validator text 1;99.
    ValidatedIntProperty *GSA_SatelliteID_1() const { return m_GSA_SatelliteID_1; }
    ValidatedIntProperty *GSA_SatelliteID_2() const { return m_GSA_SatelliteID_2; }
    ValidatedIntProperty *GSA_SatelliteID_3() const { return m_GSA_SatelliteID_3; }
    ValidatedIntProperty *GSA_SatelliteID_4() const { return m_GSA_SatelliteID_4; }
    ValidatedIntProperty *GSA_SatelliteID_5() const { return m_GSA_SatelliteID_5; }
    ValidatedIntProperty *GSA_SatelliteID_6() const { return m_GSA_SatelliteID_6; }
    ValidatedIntProperty *GSA_SatelliteID_7() const { return m_GSA_SatelliteID_7; }
    ValidatedIntProperty *GSA_SatelliteID_8() const { return m_GSA_SatelliteID_8; }
    ValidatedIntProperty *GSA_SatelliteID_9() const { return m_GSA_SatelliteID_9; }
    ValidatedIntProperty *GSA_SatelliteID_10() const { return m_GSA_SatelliteID_10; }
    ValidatedIntProperty *GSA_SatelliteID_11() const { return m_GSA_SatelliteID_11; }
    ValidatedIntProperty *GSA_SatelliteID_12() const { return m_GSA_SatelliteID_12; }
    // The three dilutions of precision are declared type float in their class info, with no
    // validator text.
    ValidatedFloatProperty *GSA_PDOP() const { return m_GSA_PDOP; }
    ValidatedFloatProperty *GSA_HDOP() const { return m_GSA_HDOP; }
    ValidatedFloatProperty *GSA_VDOP() const { return m_GSA_VDOP; }

private:
    // Each property is found by its name, so a name must stay identical in its Q_PROPERTY, its
    // Q_CLASSINFO and here; the MEMBER declarations read and write these pointers directly.
    ValidatedStringProperty *m_GSA_Mode = nullptr;
    ValidatedIntProperty *m_GSA_ModeNumber = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_1 = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_2 = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_3 = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_4 = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_5 = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_6 = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_7 = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_8 = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_9 = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_10 = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_11 = nullptr;
    ValidatedIntProperty *m_GSA_SatelliteID_12 = nullptr;
    ValidatedFloatProperty *m_GSA_PDOP = nullptr;
    ValidatedFloatProperty *m_GSA_HDOP = nullptr;
    ValidatedFloatProperty *m_GSA_VDOP = nullptr;
};

#endif // GSADATA_H
