/*
 * Declares the proprietary STL sentence as a message with two float fields, Trip and Total, whose
 * specs set no length or digit rules. Each Q_PROPERTY is paired by name with a Q_CLASSINFO spec,
 * and the constructor calls initializeProperties once the base message exists.
 */
#ifndef MSGPZVQSTL_H
#define MSGPZVQSTL_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedfloatproperty.h"

// The "PZVQSTL" sentence: trip and total set.
class MsgPzvqStl : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedFloatProperty *Trip MEMBER m_Trip)
    Q_PROPERTY(ValidatedFloatProperty *Total MEMBER m_Total)
    Q_CLASSINFO("Trip", "type=float")
    Q_CLASSINFO("Total", "type=float")

public:
    MsgPzvqStl();
    // Ignores the talker and returns a new message with no QObject parent.
    static NmeaMessage *create(const QString &) { return new MsgPzvqStl; }

    ValidatedFloatProperty *Trip() const { return m_Trip; }
    ValidatedFloatProperty *Total() const { return m_Total; }

private:
    ValidatedFloatProperty *m_Trip = nullptr;
    ValidatedFloatProperty *m_Total = nullptr;
};

#endif // MSGPZVQSTL_H
