/*
 * Keeps a copy of the navigation values and the auto-functions flag. The copy is refreshed in the
 * main thread on each change and read by other threads under a mutex.
 */
#include "logging/storage/rawdataheadervalues.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "nmea/nmeadata.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

namespace {

ESOptionsSetup *optionsSetup()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

} // namespace

RawDataHeaderValues *RawDataHeaderValues::instance()
{
    // Created lazily without a lock, hence the main-thread assertion. The object has no parent and
    // is never deleted.
    static RawDataHeaderValues *values = nullptr;
    if (!values) {
        Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
        values = new RawDataHeaderValues;
    }
    return values;
}

RawDataHeaderValues::RawDataHeaderValues() : QObject(nullptr)
{
    const NmeaData *nmea = NmeaData::instance();
    // Each of the four navigation properties and the auto-functions setting triggers a full
    // refresh of all values.
    for (const ValidatedFloatProperty *field :
        { nmea->Latitude(), nmea->Longitude(), nmea->SpeedOverGroundKnots(), nmea->ROT() })
        connect(field, &ValidatedProperty::valueChanged, this, &RawDataHeaderValues::refresh);
    connect(
        optionsSetup(), &ESOptionsSetup::AutoFunctionsChanged, this, &RawDataHeaderValues::refresh);
    // Fills the values once, so that current() has real figures before the first change.
    refresh();
}

RawDataHeaderValues::Values RawDataHeaderValues::current() const
{
    QMutexLocker locker(&mutex);
    return values;
}

void RawDataHeaderValues::refresh()
{
    const NmeaData *nmea = NmeaData::instance();
    // Gathered outside the lock, so the reading thread waits only for the assignment of the
    // finished struct.
    Values fresh;
    fresh.latitude = nmea->Latitude()->getValue();
    fresh.latitudeValid = nmea->Latitude()->isValid();
    fresh.longitude = nmea->Longitude()->getValue();
    fresh.longitudeValid = nmea->Longitude()->isValid();
    fresh.speedOverGroundKnots = nmea->SpeedOverGroundKnots()->getValue();
    fresh.speedOverGroundValid = nmea->SpeedOverGroundKnots()->isValid();
    fresh.rateOfTurn = nmea->ROT()->getValue();
    fresh.rateOfTurnValid = nmea->ROT()->isValid();
    fresh.autoFunctionsOn = optionsSetup()->AutoFunctions() == 0;
    QMutexLocker locker(&mutex);
    values = fresh;
}
