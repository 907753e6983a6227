/*
 * Declares one part of a multi-part configuration reply. The part carries an integer index and
 * eight string parameters. The class info of every field gives only its type, with no validator,
 * fixed length or null rule. So the index is the only field here that tells parts apart, and the
 * meaning of each parameter is left to whoever reads it. The fields are bound by name through
 * MEMBER properties, which let generic code set and read them without knowing this class.
 */
#ifndef MSGPZVQCFGR_H
#define MSGPZVQCFGR_H

#include "nmea/nmeamessage.h"
#include "nmea/validatedintproperty.h"
#include "nmea/validatedstringproperty.h"

// The "PZVQCFGR" sentence: one part of the configuration reply.
class MsgPzvqCfgr : public NmeaMessage
{
    Q_OBJECT
    Q_PROPERTY(ValidatedIntProperty *MessagePartIndex MEMBER m_MessagePartIndex)
    Q_PROPERTY(ValidatedStringProperty *Param1 MEMBER m_Param1)
    Q_PROPERTY(ValidatedStringProperty *Param2 MEMBER m_Param2)
    Q_PROPERTY(ValidatedStringProperty *Param3 MEMBER m_Param3)
    Q_PROPERTY(ValidatedStringProperty *Param4 MEMBER m_Param4)
    Q_PROPERTY(ValidatedStringProperty *Param5 MEMBER m_Param5)
    Q_PROPERTY(ValidatedStringProperty *Param6 MEMBER m_Param6)
    Q_PROPERTY(ValidatedStringProperty *Param7 MEMBER m_Param7)
    Q_PROPERTY(ValidatedStringProperty *Param8 MEMBER m_Param8)
    Q_CLASSINFO("MessagePartIndex", "type=int")
    Q_CLASSINFO("Param1", "type=string")
    Q_CLASSINFO("Param2", "type=string")
    Q_CLASSINFO("Param3", "type=string")
    Q_CLASSINFO("Param4", "type=string")
    Q_CLASSINFO("Param5", "type=string")
    Q_CLASSINFO("Param6", "type=string")
    Q_CLASSINFO("Param7", "type=string")
    Q_CLASSINFO("Param8", "type=string")

public:
    MsgPzvqCfgr();
    // The string argument is ignored. The returned object has no parent, so its owner is the
    // caller.
    static NmeaMessage *create(const QString &) { return new MsgPzvqCfgr; }

    // This is the only integer field and the only one that says which part of the reply this
    // sentence is.
    ValidatedIntProperty *MessagePartIndex() const { return m_MessagePartIndex; }
    ValidatedStringProperty *Param1() const { return m_Param1; }
    ValidatedStringProperty *Param2() const { return m_Param2; }
    ValidatedStringProperty *Param3() const { return m_Param3; }
    ValidatedStringProperty *Param4() const { return m_Param4; }
    ValidatedStringProperty *Param5() const { return m_Param5; }
    ValidatedStringProperty *Param6() const { return m_Param6; }
    ValidatedStringProperty *Param7() const { return m_Param7; }
    ValidatedStringProperty *Param8() const { return m_Param8; }

private:
    // All nine pointers begin as null and stay null until they are set through the matching
    // property.
    ValidatedIntProperty *m_MessagePartIndex = nullptr;
    ValidatedStringProperty *m_Param1 = nullptr;
    ValidatedStringProperty *m_Param2 = nullptr;
    ValidatedStringProperty *m_Param3 = nullptr;
    ValidatedStringProperty *m_Param4 = nullptr;
    ValidatedStringProperty *m_Param5 = nullptr;
    ValidatedStringProperty *m_Param6 = nullptr;
    ValidatedStringProperty *m_Param7 = nullptr;
    ValidatedStringProperty *m_Param8 = nullptr;
};

#endif // MSGPZVQCFGR_H
