#ifndef RUNTIMEDATAINFO_H
#define RUNTIMEDATAINFO_H

#include "presentation/registry/serializableclassinfo.h"

#include <QMap>

class RuntimePropertyInfo;

// The node of the runtime values. A value marked "shownOnSideInfo=false"
// is kept aside: it is found by name, whatever object name is asked for,
// but it is not listed and never offered as the next value.
class RuntimeDataInfo : public SerializableClassInfo
{
    Q_OBJECT

public:
    // The settings roots are where the class-level entry "SetupInformation"
    // finds the settings it shows among the values.
    RuntimeDataInfo(SerializableClass *source, SetupDataInfo *setupDataInfo,
        SetupDataInfo *localSetupDataInfo, QObject *parent);

    RuntimePropertyInfo *getRuntimePropertyInfo(const QString &name) const;
    PropertyInfo *findPropertyInfo(const QString &name, const QString &className) const override;

protected:
    void createChildProperty(const QVariant &value, const char *name) override;
    void createSimpleProperty(const char *name) override;

private:
    void connectAnglePropertyInfos();

    SetupDataInfo *setupDataInfo = nullptr;
    SetupDataInfo *localSetupDataInfo = nullptr;
    QMap<QString, PropertyInfo *> hiddenPropertyInfos;
};

#endif // RUNTIMEDATAINFO_H
