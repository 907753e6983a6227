#ifndef HISTORYDATETIMEPOINT_H
#define HISTORYDATETIMEPOINT_H

#include "datamodel/dataproperties.h"
#include "echogram/historyserializableclass.h"

// Date and time of the ping of one echo line, the first two fields of its
// record, as the junction box writes them ("dd-MM-yyyy", "hh-mm-ss-zzz").
class HistoryDatetimePoint : public HistorySerializableClass
{
    Q_OBJECT
    Q_CLASSINFO("DateStamp", "type=value name=DateStamp isNumeric=false defaultValue=00-00-0000")
    DATA_PROPERTY(QString, DateStamp)
    Q_CLASSINFO("TimeStamp", "type=value name=TimeStamp isNumeric=false defaultValue=00-00-00-000")
    DATA_PROPERTY(QString, TimeStamp)

public:
    explicit HistoryDatetimePoint(QObject *parent = nullptr);
};

#endif // HISTORYDATETIMEPOINT_H
