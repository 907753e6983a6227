#ifndef SETUPDATAINFO_H
#define SETUPDATAINFO_H

#include "presentation/registry/serializableclassinfo.h"

class EnumPropertyInfo;
class SetupPropertyInfo;
class ValuePropertyInfo;

// The node of a settings object, shared with the junction box or local to
// this display. The type= token of each property's metadata chooses the
// kind of its information; a value that follows an enumeration is paired
// with that enumeration of the same object.
class SetupDataInfo : public SerializableClassInfo
{
    Q_OBJECT

public:
    SetupDataInfo(SerializableClass *source, QObject *parent);

    // The lookup, with the result given only when it is of the kind asked
    // for (an enumeration also matches its special kinds).
    SetupPropertyInfo *getSetupPropertyInfo(const QString &name, const QString &className) const;
    EnumPropertyInfo *getEnumPropertyInfo(const QString &name, const QString &className) const;
    ValuePropertyInfo *getValuePropertyInfo(const QString &name, const QString &className) const;
    // The lookup of an information of any kind.
    PropertyInfo *getPropertyInfo(const QString &name, const QString &className) const;

protected:
    void createChildProperty(const QVariant &value, const char *name) override;
    void createSimpleProperty(const char *name) override;

private:
    void connectAppropriateEnumAndValuePropertyInfos();
};

#endif // SETUPDATAINFO_H
