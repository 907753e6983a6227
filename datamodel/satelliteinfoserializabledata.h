#ifndef SATELLITEINFOSERIALIZABLEDATA_H
#define SATELLITEINFOSERIALIZABLEDATA_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QList>
#include <QString>

// Satellite position information as a list of numbers, and whether it is
// shown. Its list cannot take a default from the metadata, so an object of
// this class is never given to the default walk.
class SatelliteInfoSerializableData : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(QList<int>, SatellitePosInfo)
    DATA_PROPERTY(int, ShowFlag)
    Q_CLASSINFO("SatellitePosInfo", "type=runtime name=SatellitePosInfo nameToDisplay=SAT_POS")
    Q_CLASSINFO("ShowFlag", "type=enum name=ShowFlag nameToDisplay=ShowFlag")

public:
    explicit SatelliteInfoSerializableData(
        QObject *parent = nullptr, const QString &name = QStringLiteral("SatelliteInfo"));
};

#endif // SATELLITEINFOSERIALIZABLEDATA_H
