#ifndef SEATESTSETUP_H
#define SEATESTSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// Whether a sea trial of a speed log may use satellite positions, and whether
// it must stop when they are lost.
class SeaTestSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, GpsForStop)
    DATA_PROPERTY(int, GpsAvailable)
    Q_CLASSINFO(
        "GpsForStop", "type=enum name=GpsForStop nameToDisplay=Gps_For_Stop enumList=Yes;No")
    Q_CLASSINFO(
        "GpsAvailable", "type=enum name=GpsAvailable nameToDisplay=Gps_Available enumList=Yes;No")

public:
    explicit SeaTestSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SeaTestStp"));
};

#endif // SEATESTSETUP_H
