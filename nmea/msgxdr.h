#ifndef MSGXDR_H
#define MSGXDR_H

#include "nmea/nmeamessage.h"

#include <QList>
#include <QStringList>

// The XDR sentence: transducer measurements. Only depth measurements in
// metres (the drafts of the transducers) are kept, one entry per accepted
// group of type, value, unit and name.
class MsgXdr : public NmeaMessage
{
    Q_OBJECT

public:
    explicit MsgXdr(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgXdr(talker); }

    // Never fails: groups that break the rules are skipped.
    int deserializeParamaters(const QString &parameters) override;

    QStringList types() const { return typeList; }
    QList<float> values() const { return valueList; }
    QStringList units() const { return unitList; }
    QStringList names() const { return nameList; }

protected:
    void resetToFresh() override;

private:
    QStringList typeList;
    QList<float> valueList;
    QStringList unitList;
    QStringList nameList;
};

#endif // MSGXDR_H
