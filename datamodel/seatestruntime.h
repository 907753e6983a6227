#ifndef SEATESTRUNTIME_H
#define SEATESTRUNTIME_H

#include "datamodel/dataproperties.h"
#include "datamodel/runtimeserializableclass.h"

#include <QString>

// The live figures of a running speed-log sea trial: the distances by
// satellite position and through the water, and the acceleration.
class SeaTestRuntime : public RuntimeSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(QString, GpsDistance)
    DATA_PROPERTY(QString, WaterDistance)
    DATA_PROPERTY(double, Acceleration)
    Q_CLASSINFO("GpsDistance",
        "type=runtime name=GpsDistance nameToDisplay=Gps_Distance unit=NM "
        "numberOfDecimals=3")
    Q_CLASSINFO("WaterDistance",
        "type=runtime name=WaterDistance nameToDisplay=Water_Distance unit=NM "
        "numberOfDecimals=3")
    Q_CLASSINFO("Acceleration",
        "type=runtime name=Acceleration unit=kn/min measurement=other changeable=false")

public:
    explicit SeaTestRuntime(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SeaTestRuntime"));
};

#endif // SEATESTRUNTIME_H
