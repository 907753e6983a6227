/*
 * Implements the process-wide NmeaData store. instance() builds it once, the constructor creates
 * the paired sub-stores, and small selectors pick one store of each pair by number. A shared
 * helper turns the degrees-and-minutes position values into signed decimal degrees, taking the
 * hemisphere letter that counts as positive.
 */
#include "nmea/nmeadata.h"

#include "core/systeminformation.h"
#include "nmea/dtmdata.h"
#include "nmea/gsadata.h"
#include "nmea/nmeamessage.h"
#include "nmea/proprietary/pzvqdatdata.h"
#include "nmea/proprietary/pzvqdptdata.h"
#include "nmea/rmcdata.h"
#include "nmea/zdadata.h"

#include <cmath>

namespace {

// Degrees and minutes ("ddmm.mmmm" or "dddmm.mmmm") as signed degrees.
double signedDegrees(const ValidatedFloatProperty *value, const ValidatedStringProperty *letter,
    const QLatin1String &positiveLetter)
{
    // For 4807.038 with letter S: degrees = trunc(48.07038) = 48, minutes = 7.038, result = -(48 +
    // 7.038/60) ≈ -48.1173. Any letter but an exact match, lowercase included, gives the minus
    // sign.
    const float degreesAndMinutes = float(value->getValue());
    const float degrees = std::trunc(degreesAndMinutes / 100);
    const float minutes = degreesAndMinutes - degrees * 100;
    const double sign = letter->getValue() == positiveLetter ? 1.0 : -1.0;
    return (double(degrees) + double(minutes) / 60.0) * sign;
}

} // namespace

NmeaData *NmeaData::instance()
{
    // Lives as long as the process; handlers keep pointers into it.
    static NmeaData *const store = new NmeaData;
    return store;
}

NmeaData::NmeaData() : QObject(nullptr)
{
    // Also registers the field-value pointer types with the meta-type system
    // on first use, so the property system can carry them.
    NmeaMessage::initializeProperties(this);

    // zdaData, both depth stores and the optional DAT store receive this in their constructor,
    // while the eight GSA, RMC, per-source ZDA and DTM stores are constructed with no argument.
    zdaData = new ZdaData(this);
    gsaData1 = new GsaData;
    gsaData2 = new GsaData;
    rmcData1 = new RmcData;
    rmcData2 = new RmcData;
    zdaData1 = new ZdaData;
    zdaData2 = new ZdaData;
    dtmData1 = new DtmData;
    dtmData2 = new DtmData;
    pzvqDptData1 = new PzvqDptData(this);
    pzvqDptData2 = new PzvqDptData(this);
    const SystemInformation &system = SystemInformation::instance();
    if (system.isExtraProduct1 || system.isExtraProduct2)
        pzvqDatData = new PzvqDatData(this);
}

PzvqDptData *NmeaData::getPzvqDptData(int transducer) const
{
    return transducer == 1 ? pzvqDptData1 : pzvqDptData2;
}

GsaData *NmeaData::getGsaData(int source) const
{
    return source == 1 ? gsaData1 : gsaData2;
}

RmcData *NmeaData::getRmcData(int source) const
{
    return source == 1 ? rmcData1 : rmcData2;
}

ZdaData *NmeaData::getSourceZdaData(int source) const
{
    return source == 1 ? zdaData1 : zdaData2;
}

DtmData *NmeaData::getDtmData(int source) const
{
    return source == 1 ? dtmData1 : dtmData2;
}

double NmeaData::latitudeDegrees() const
{
    // The helper dereferences m_Latitude and m_NorthOrSouth, so both must be set before this is
    // called; the longitude version needs m_Longitude and m_EastOrWest in the same way.
    return signedDegrees(m_Latitude, m_NorthOrSouth, QLatin1String("N"));
}

double NmeaData::longitudeDegrees() const
{
    return signedDegrees(m_Longitude, m_EastOrWest, QLatin1String("E"));
}

int NmeaData::sourceOfPort(const QString &portName)
{
    // Exact, case-sensitive match: "serial_1" or "Serial_10" gives 2.
    return portName == QLatin1String("Serial_1") ? 1 : 2;
}
