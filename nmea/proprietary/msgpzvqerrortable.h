#ifndef MSGPZVQERRORTABLE_H
#define MSGPZVQERRORTABLE_H

#include "nmea/nmeamessage.h"

#include <QList>

// The "PZVQERRORTABLE" sentence: network error codes followed by their
// counts; an entry of -1 is sent as an empty field.
class MsgPzvqErrortable : public NmeaMessage
{
    Q_OBJECT

public:
    MsgPzvqErrortable();
    MsgPzvqErrortable(const QList<int> &codes, const QList<int> &counts);
    static NmeaMessage *create(const QString &) { return new MsgPzvqErrortable; }

    QString serializeParameters() const override;

private:
    QList<int> errorCodes;
    QList<int> errorCounts;
};

#endif // MSGPZVQERRORTABLE_H
