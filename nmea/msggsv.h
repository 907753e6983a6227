/*
 * Declares the GSV message as twenty validated int fields published as Qt properties, in this
 * order: three header fields, four blocks of satellite id, elevation, azimuth and SNR, and then a
 * signal id. Each property has a Q_CLASSINFO entry of the same name holding its type, validator
 * and validityLimit keys. The getters hand out the stored pointers. satelliteBlockCount reads the
 * raw parameter text. satelliteRecords combines that count with the fields, rewriting the signal
 * id and the validity of the id slots before it packs its result.
 */
#ifndef MSGGSV_H
#define MSGGSV_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"

#include <QList>

// The GSV sentence: satellites in view.
class MsgGsv : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *GSV_TotalMessages MEMBER m_GSV_TotalMessages)
    Q_PROPERTY(ValidatedIntProperty *GSV_MessageNumber MEMBER m_GSV_MessageNumber)
    Q_PROPERTY(ValidatedIntProperty *GSV_TotalSatellites MEMBER m_GSV_TotalSatellites)
    Q_PROPERTY(ValidatedIntProperty *GSV_SatelliteID_1 MEMBER m_GSV_SatelliteID_1)
    Q_PROPERTY(ValidatedIntProperty *GSV_Elevation_1 MEMBER m_GSV_Elevation_1)
    Q_PROPERTY(ValidatedIntProperty *GSV_Azimuth_1 MEMBER m_GSV_Azimuth_1)
    Q_PROPERTY(ValidatedIntProperty *GSV_SNR_1 MEMBER m_GSV_SNR_1)
    Q_PROPERTY(ValidatedIntProperty *GSV_SatelliteID_2 MEMBER m_GSV_SatelliteID_2)
    Q_PROPERTY(ValidatedIntProperty *GSV_Elevation_2 MEMBER m_GSV_Elevation_2)
    Q_PROPERTY(ValidatedIntProperty *GSV_Azimuth_2 MEMBER m_GSV_Azimuth_2)
    Q_PROPERTY(ValidatedIntProperty *GSV_SNR_2 MEMBER m_GSV_SNR_2)
    Q_PROPERTY(ValidatedIntProperty *GSV_SatelliteID_3 MEMBER m_GSV_SatelliteID_3)
    Q_PROPERTY(ValidatedIntProperty *GSV_Elevation_3 MEMBER m_GSV_Elevation_3)
    Q_PROPERTY(ValidatedIntProperty *GSV_Azimuth_3 MEMBER m_GSV_Azimuth_3)
    Q_PROPERTY(ValidatedIntProperty *GSV_SNR_3 MEMBER m_GSV_SNR_3)
    Q_PROPERTY(ValidatedIntProperty *GSV_SatelliteID_4 MEMBER m_GSV_SatelliteID_4)
    Q_PROPERTY(ValidatedIntProperty *GSV_Elevation_4 MEMBER m_GSV_Elevation_4)
    Q_PROPERTY(ValidatedIntProperty *GSV_Azimuth_4 MEMBER m_GSV_Azimuth_4)
    Q_PROPERTY(ValidatedIntProperty *GSV_SNR_4 MEMBER m_GSV_SNR_4)
    Q_PROPERTY(ValidatedIntProperty *GSV_SignalID MEMBER m_GSV_SignalID)
    Q_CLASSINFO("GSV_TotalMessages", "type=int validator=1;9 validityLimit=-1")
    Q_CLASSINFO("GSV_MessageNumber", "type=int validator=1;9 validityLimit=-1")
    Q_CLASSINFO("GSV_TotalSatellites", "type=int validator=1;99 validityLimit=-1")
    Q_CLASSINFO("GSV_SatelliteID_1", "type=int validator=1;999 validityLimit=-1")
    Q_CLASSINFO("GSV_Elevation_1", "type=int validator=0;90 validityLimit=-1")
    Q_CLASSINFO("GSV_Azimuth_1", "type=int validator=0;359 validityLimit=-1")
    Q_CLASSINFO("GSV_SNR_1", "type=int validator=0;99 defaultValue=0 validityLimit=-1")
    Q_CLASSINFO("GSV_SatelliteID_2", "type=int validator=1;999 validityLimit=-1")
    Q_CLASSINFO("GSV_Elevation_2", "type=int validator=0;90 validityLimit=-1")
    Q_CLASSINFO("GSV_Azimuth_2", "type=int validator=0;359 validityLimit=-1")
    Q_CLASSINFO("GSV_SNR_2", "type=int validator=0;99 defaultValue=0 validityLimit=-1")
    Q_CLASSINFO("GSV_SatelliteID_3", "type=int validator=1;999 validityLimit=-1")
    Q_CLASSINFO("GSV_Elevation_3", "type=int validator=0;90 validityLimit=-1")
    Q_CLASSINFO("GSV_Azimuth_3", "type=int validator=0;359 validityLimit=-1")
    Q_CLASSINFO("GSV_SNR_3", "type=int validator=0;99 defaultValue=0 validityLimit=-1")
    Q_CLASSINFO("GSV_SatelliteID_4", "type=int validator=1;999 validityLimit=-1")
    Q_CLASSINFO("GSV_Elevation_4", "type=int validator=0;90 validityLimit=-1")
    Q_CLASSINFO("GSV_Azimuth_4", "type=int validator=0;359 validityLimit=-1")
    Q_CLASSINFO("GSV_SNR_4", "type=int validator=0;99 defaultValue=0 validityLimit=-1")
    Q_CLASSINFO("GSV_SignalID", "type=int validator=0;8 validityLimit=-1")

public:
    // The talker goes to the base; the sentence id is always GSV.
    explicit MsgGsv(const QString &talker);
    // Factory with the signature shared by the message classes here; it allocates with new and
    // sets no parent on this line.
    static NmeaMessage *create(const QString &talker) { return new MsgGsv(talker); }

    // Each getter returns the member pointer itself, not a copy, so a change made through it shows
    // in this message and in what satelliteRecords later packs.
    ValidatedIntProperty *GSV_TotalMessages() const { return m_GSV_TotalMessages; }
    ValidatedIntProperty *GSV_MessageNumber() const { return m_GSV_MessageNumber; }
    ValidatedIntProperty *GSV_TotalSatellites() const { return m_GSV_TotalSatellites; }
    // The four id getters expose the slots whose validity decides which blocks satelliteRecords
    // packs; after that call, the slots past the last block read as invalid.
    ValidatedIntProperty *GSV_SatelliteID_1() const { return m_GSV_SatelliteID_1; }
    ValidatedIntProperty *GSV_Elevation_1() const { return m_GSV_Elevation_1; }
    ValidatedIntProperty *GSV_Azimuth_1() const { return m_GSV_Azimuth_1; }
    // SNR is the only block field whose class info carries defaultValue=0; elevation and azimuth
    // have no default.
    ValidatedIntProperty *GSV_SNR_1() const { return m_GSV_SNR_1; }
    ValidatedIntProperty *GSV_SatelliteID_2() const { return m_GSV_SatelliteID_2; }
    ValidatedIntProperty *GSV_Elevation_2() const { return m_GSV_Elevation_2; }
    ValidatedIntProperty *GSV_Azimuth_2() const { return m_GSV_Azimuth_2; }
    ValidatedIntProperty *GSV_SNR_2() const { return m_GSV_SNR_2; }
    ValidatedIntProperty *GSV_SatelliteID_3() const { return m_GSV_SatelliteID_3; }
    ValidatedIntProperty *GSV_Elevation_3() const { return m_GSV_Elevation_3; }
    ValidatedIntProperty *GSV_Azimuth_3() const { return m_GSV_Azimuth_3; }
    ValidatedIntProperty *GSV_SNR_3() const { return m_GSV_SNR_3; }
    ValidatedIntProperty *GSV_SatelliteID_4() const { return m_GSV_SatelliteID_4; }
    ValidatedIntProperty *GSV_Elevation_4() const { return m_GSV_Elevation_4; }
    ValidatedIntProperty *GSV_Azimuth_4() const { return m_GSV_Azimuth_4; }
    ValidatedIntProperty *GSV_SNR_4() const { return m_GSV_SNR_4; }
    // When the text holds fewer than four blocks, satelliteRecords overwrites this with the value
    // parsed into the first unused id slot.
    ValidatedIntProperty *GSV_SignalID() const { return m_GSV_SignalID; }

    // Satellite blocks in the parameter text (4 fields each after the first
    // three and before the signal id).
    int satelliteBlockCount() const;
    // Five ints per satellite: id, elevation, azimuth, SNR and signal id.
    QList<int> satelliteRecords();

private:
    // All members start null, and nothing in this class assigns them; the MEMBER bindings let Qt's
    // meta-object system read and write them by property name.
    ValidatedIntProperty *m_GSV_TotalMessages = nullptr;
    ValidatedIntProperty *m_GSV_MessageNumber = nullptr;
    ValidatedIntProperty *m_GSV_TotalSatellites = nullptr;
    // Block members run id, elevation, azimuth and SNR for blocks 1 to 4, the same order in which
    // satelliteRecords packs them before it appends the signal id.
    ValidatedIntProperty *m_GSV_SatelliteID_1 = nullptr;
    ValidatedIntProperty *m_GSV_Elevation_1 = nullptr;
    ValidatedIntProperty *m_GSV_Azimuth_1 = nullptr;
    ValidatedIntProperty *m_GSV_SNR_1 = nullptr;
    ValidatedIntProperty *m_GSV_SatelliteID_2 = nullptr;
    ValidatedIntProperty *m_GSV_Elevation_2 = nullptr;
    ValidatedIntProperty *m_GSV_Azimuth_2 = nullptr;
    ValidatedIntProperty *m_GSV_SNR_2 = nullptr;
    ValidatedIntProperty *m_GSV_SatelliteID_3 = nullptr;
    ValidatedIntProperty *m_GSV_Elevation_3 = nullptr;
    ValidatedIntProperty *m_GSV_Azimuth_3 = nullptr;
    ValidatedIntProperty *m_GSV_SNR_3 = nullptr;
    ValidatedIntProperty *m_GSV_SatelliteID_4 = nullptr;
    ValidatedIntProperty *m_GSV_Elevation_4 = nullptr;
    ValidatedIntProperty *m_GSV_Azimuth_4 = nullptr;
    ValidatedIntProperty *m_GSV_SNR_4 = nullptr;
    // Besides its parsed value, this can be replaced by satelliteRecords for sentences with fewer
    // than four blocks.
    ValidatedIntProperty *m_GSV_SignalID = nullptr;
};

#endif // MSGGSV_H
