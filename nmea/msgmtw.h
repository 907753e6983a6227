/*
 * Declares the MTW message as a validated float temperature and a one-letter unit string. A
 * protected constructor lets subclasses reuse both fields under another sentence id.
 */
#ifndef MSGMTW_H
#define MSGMTW_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"
#include "nmea/validatedstringproperty.h"

// The MTW sentence: water temperature.
class MsgMtw : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *WaterTemperature MEMBER m_WaterTemperature)
    Q_PROPERTY(ValidatedStringProperty *Celsius MEMBER m_Celsius)
    Q_CLASSINFO("WaterTemperature", "type=float")
    Q_CLASSINFO(
        "Celsius", "type=string validator=C{1,1} fixedLength=1 defaultValue=C canBeNullField=false")

public:
    // The sentence id is always MTW for this constructor.
    explicit MsgMtw(const QString &talker);
    static NmeaMessage *create(const QString &talker) { return new MsgMtw(talker); }

    ValidatedFloatProperty *WaterTemperature() const { return m_WaterTemperature; }
    ValidatedStringProperty *Celsius() const { return m_Celsius; }

protected:
    // For sentences that carry the MTW fields under another address.
    MsgMtw(const QString &talker, const QString &sentenceId);

private:
    ValidatedFloatProperty *m_WaterTemperature = nullptr;
    // The pattern C{1,1} admits only C, which is also the default, and canBeNullField=false is
    // set, unlike on the temperature.
    ValidatedStringProperty *m_Celsius = nullptr;
};

#endif // MSGMTW_H
