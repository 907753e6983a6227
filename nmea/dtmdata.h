/*
 * Holds the fields of a DTM sentence as eight ValidatedStringProperty pointers, each published as
 * a Q_PROPERTY of the same name and described by a Q_CLASSINFO entry under that name. Each class
 * info text is a row of space-separated key=value settings: the type, a fixed length where one is
 * set, and, for the two hemisphere letters, a validator pattern of the one-letter form
 * "[NS]{1,1}". The pointers start null. The constructor hands the object to
 * NmeaMessage::initializeProperties, and the getters return whatever pointer is held at that time.
 */
#ifndef DTMDATA_H
#define DTMDATA_H

#include "nmea/validatedstringproperty.h"

#include <QObject>

// The last DTM sentence of one source: the datum in use and its offsets, with
// the fields of the sentence.
class DtmData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ValidatedStringProperty *LocalDatum MEMBER m_LocalDatum)
    Q_PROPERTY(ValidatedStringProperty *LocalDatumSubdivCode MEMBER m_LocalDatumSubdivCode)
    Q_PROPERTY(ValidatedStringProperty *LatitudeOffset MEMBER m_LatitudeOffset)
    Q_PROPERTY(ValidatedStringProperty *NorthOrSouth MEMBER m_NorthOrSouth)
    Q_PROPERTY(ValidatedStringProperty *LongitudeOffset MEMBER m_LongitudeOffset)
    Q_PROPERTY(ValidatedStringProperty *EastOrWest MEMBER m_EastOrWest)
    Q_PROPERTY(ValidatedStringProperty *AltitudeOffset MEMBER m_AltitudeOffset)
    Q_PROPERTY(ValidatedStringProperty *ReferenceDatum MEMBER m_ReferenceDatum)
    Q_CLASSINFO("LocalDatum", "type=string fixedLength=3")
    Q_CLASSINFO("LocalDatumSubdivCode", "type=string fixedLength=1")
    Q_CLASSINFO("LatitudeOffset", "type=string")
    Q_CLASSINFO("NorthOrSouth", "type=string validator=[NS]{1,1} fixedLength=1")
    Q_CLASSINFO("LongitudeOffset", "type=string")
    Q_CLASSINFO("EastOrWest", "type=string validator=[EW]{1,1} fixedLength=1")
    Q_CLASSINFO("AltitudeOffset", "type=string")
    Q_CLASSINFO("ReferenceDatum", "type=string fixedLength=3")

public:
    explicit DtmData(QObject *parent = nullptr);

    // Each getter returns the held pointer as it is, so the result is null until a property object
    // has been stored in the member.
    ValidatedStringProperty *LocalDatum() const { return m_LocalDatum; }
    ValidatedStringProperty *LocalDatumSubdivCode() const { return m_LocalDatumSubdivCode; }
    ValidatedStringProperty *LatitudeOffset() const { return m_LatitudeOffset; }
    // NorthOrSouth and EastOrWest take one of two letters; their patterns are the form
    // FieldPatternValidator reads into its letter set.
    ValidatedStringProperty *NorthOrSouth() const { return m_NorthOrSouth; }
    ValidatedStringProperty *LongitudeOffset() const { return m_LongitudeOffset; }
    ValidatedStringProperty *EastOrWest() const { return m_EastOrWest; }
    ValidatedStringProperty *AltitudeOffset() const { return m_AltitudeOffset; }
    ValidatedStringProperty *ReferenceDatum() const { return m_ReferenceDatum; }

private:
    // The MEMBER properties read and write these fields directly through the meta-object system.
    ValidatedStringProperty *m_LocalDatum = nullptr;
    ValidatedStringProperty *m_LocalDatumSubdivCode = nullptr;
    // The three offset fields carry only type=string, with no fixed length and no validator.
    ValidatedStringProperty *m_LatitudeOffset = nullptr;
    ValidatedStringProperty *m_NorthOrSouth = nullptr;
    ValidatedStringProperty *m_LongitudeOffset = nullptr;
    ValidatedStringProperty *m_EastOrWest = nullptr;
    ValidatedStringProperty *m_AltitudeOffset = nullptr;
    ValidatedStringProperty *m_ReferenceDatum = nullptr;
};

#endif // DTMDATA_H
