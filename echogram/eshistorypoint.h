#ifndef ESHISTORYPOINT_H
#define ESHISTORYPOINT_H

#include "echogram/generalhistorydatapoint.h"
#include "echogram/historydatetimepoint.h"
#include "echogram/historyserializableclass.h"

#include <QDateTime>

// The information record of one echo line: its date and time, then its
// fifteen values, as one text of 17 comma-separated fields.
class ESHistoryPoint : public HistorySerializableClass
{
    Q_OBJECT
    Q_PROPERTY(HistoryDatetimePoint *timestamp READ timestamp CONSTANT)
    Q_PROPERTY(GeneralHistoryDataPoint *generalData READ generalData CONSTANT)

public:
    explicit ESHistoryPoint(QObject *parent = nullptr);

    HistoryDatetimePoint *timestamp() const { return m_timestamp; }
    GeneralHistoryDataPoint *generalData() const { return m_generalData; }

    // A parentless point ends its text with ";" instead of the trailing ","
    // (list form) or with nothing (the record text of an echo line).
    QString serializeWithLineBreaks() override;
    QString serializeWithoutLineBreaks() override;

    QDateTime toDateTime() const;

private:
    Q_DISABLE_COPY(ESHistoryPoint)

    static HistoryDatetimePoint *registeredTypesFirst(ESHistoryPoint *point);

    HistoryDatetimePoint *m_timestamp;
    GeneralHistoryDataPoint *m_generalData;
};

#endif // ESHISTORYPOINT_H
