/*
 * Declares two test objects whose property names match sentence field names. The first is a store
 * of validated-property pointers, each described by a class-info type text such as a fixed length
 * or fixed digits before the point. The second is a runtime object with plain and
 * sentence-prefixed properties, so a test can check which name a field lands on. ModeIndicator is
 * an int, while THS_ModeIndicator is text marked isNumeric=false. The same field can therefore
 * arrive as a number or as text.
 */
#ifndef DEMOHANDLEROBJECTS_H
#define DEMOHANDLEROBJECTS_H

#include "datamodel/dataproperties.h"
#include "datamodel/runtimeserializableclass.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

#include <QObject>
#include <QString>

// A small navigation store like the system's received-data store: its
// properties hold field values matched to sentence fields by name, some
// prefixed with the sentence id where two sentences carry the same field.
class DemoNavigationStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *THS_HeadingTrue MEMBER m_THS_HeadingTrue)
    Q_PROPERTY(ValidatedFloatProperty *HDT_HeadingTrue MEMBER m_HDT_HeadingTrue)
    Q_PROPERTY(ValidatedStringProperty *ModeIndicator MEMBER m_ModeIndicator)
    Q_PROPERTY(ValidatedFloatProperty *Latitude MEMBER m_Latitude)
    Q_PROPERTY(ValidatedStringProperty *NorthOrSouth MEMBER m_NorthOrSouth)
    Q_PROPERTY(ValidatedFloatProperty *Longitude MEMBER m_Longitude)
    Q_PROPERTY(ValidatedStringProperty *EastOrWest MEMBER m_EastOrWest)
    Q_PROPERTY(ValidatedIntProperty *NumberOfSatellitesInUse MEMBER m_NumberOfSatellitesInUse)
    Q_PROPERTY(ValidatedFloatProperty *DepthBlwTransducerMeters MEMBER m_DepthBlwTransducerMeters)
    Q_CLASSINFO("THS_HeadingTrue", "type=float")
    Q_CLASSINFO("HDT_HeadingTrue", "type=float")
    Q_CLASSINFO("ModeIndicator", "type=string fixedLength=1")
    Q_CLASSINFO("Latitude", "type=float fixedDigitsBeforePoint=4 sendDecimals=4")
    Q_CLASSINFO("NorthOrSouth", "type=string fixedLength=1")
    Q_CLASSINFO("Longitude", "type=float fixedDigitsBeforePoint=5 sendDecimals=4")
    Q_CLASSINFO("EastOrWest", "type=string fixedLength=1")
    Q_CLASSINFO("NumberOfSatellitesInUse", "type=int fixedLength=2")
    Q_CLASSINFO("DepthBlwTransducerMeters", "type=float")

public:
    // All nine pointer members start as null. The constructor in demohandlerobjects.cpp passes the
    // store to NmeaMessage::initializeProperties.
    DemoNavigationStore();

    // Each member is exposed through the Q_PROPERTY whose name is the member's name without the m_
    // prefix. That name also keys its class-info text.
    ValidatedFloatProperty *m_THS_HeadingTrue = nullptr;
    ValidatedFloatProperty *m_HDT_HeadingTrue = nullptr;
    ValidatedStringProperty *m_ModeIndicator = nullptr;
    ValidatedFloatProperty *m_Latitude = nullptr;
    ValidatedStringProperty *m_NorthOrSouth = nullptr;
    ValidatedFloatProperty *m_Longitude = nullptr;
    ValidatedStringProperty *m_EastOrWest = nullptr;
    ValidatedIntProperty *m_NumberOfSatellitesInUse = nullptr;
    ValidatedFloatProperty *m_DepthBlwTransducerMeters = nullptr;
};

// A runtime object that takes sentence fields the way the runtime values do:
// by plain name, or prefixed where it already holds a valid prefixed value.
class DemoSentenceRuntime : public RuntimeSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(double, HeadingTrue)
    DATA_PROPERTY(double, THS_HeadingTrue)
    DATA_PROPERTY(int, ModeIndicator)
    DATA_PROPERTY(QString, THS_ModeIndicator)
    DATA_PROPERTY(double, DepthBlwTransducerMeters)
    Q_CLASSINFO("HeadingTrue", "type=value name=HeadingTrue")
    Q_CLASSINFO("THS_HeadingTrue", "type=value name=THS_HeadingTrue")
    Q_CLASSINFO("ModeIndicator", "type=value name=ModeIndicator")
    Q_CLASSINFO("THS_ModeIndicator", "type=value name=THS_ModeIndicator isNumeric=false")
    Q_CLASSINFO("DepthBlwTransducerMeters", "type=value name=DepthBlwTransducerMeters")

public:
    // With the default arguments it is a parentless root named DemoSentenceRuntime, so a test can
    // create it without arguments.
    explicit DemoSentenceRuntime(
        QObject *parent = nullptr, const QString &name = QStringLiteral("DemoSentenceRuntime"))
        : RuntimeSerializableClass(parent, name)
    { }
};

#endif // DEMOHANDLEROBJECTS_H
