#ifndef ESDATAINFOCLASS_H
#define ESDATAINFOCLASS_H

#include "presentation/registry/abstractdatainfoclass.h"

#include <QString>
#include <QStringList>

class BottomBarsDataInfo;
class PropertyInfo;
class RuntimeDataInfo;
class SetupDataInfo;
class SetupPropertyInfo;

// The presentation registry of the echo sounder: one property information
// for every property of the shared settings, the local settings and the
// runtime values, in a tree of nodes that mirrors the data objects, built
// completely at the first call of instance() and kept to the end of the
// process. Screens, model interfaces and the system core find every
// information here by property name and data object name. Main thread only.
class ESDataInfoClass : public AbstractDataInfoClass
{
    Q_OBJECT

public:
    static ESDataInfoClass *instance();

    void createDataInfos() override;

    SetupDataInfo *getSetupDataInfo() const;
    SetupDataInfo *getLocalSetupDataInfo() const;
    RuntimeDataInfo *getRuntimeDataInfo() const;
    BottomBarsDataInfo *getBottomBarsDataInfo() const;

    // Kind "ls" looks in the local settings, any other kind in the settings
    // shared with the junction box.
    SetupPropertyInfo *getSetupPropertyInfo(
        const QString &kind, const QString &name, const QString &className) const;
    PropertyInfo *getRuntimePropertyInfo(const QString &name) const;
    // The lookup of the runtime node under the object name "SeaTestRuntime";
    // no data object has it here, so only hidden runtime values are found.
    PropertyInfo *getSeaTestRuntimePropertyInfo(const QString &name) const;
    // The shown runtime value after `name`, wrapping round; the first one
    // for a name that is not shown.
    PropertyInfo *nextRuntimePropertyInfo(const QString &name) const;
    QStringList runtimePropertyNames() const;
    PropertyInfo *getBottomBarsPropertyInfo(const QString &name, const QString &className) const;

private:
    ESDataInfoClass();

    SetupDataInfo *setupDataInfo = nullptr;
    RuntimeDataInfo *runtimeDataInfo = nullptr;
    SetupDataInfo *localSetupDataInfo = nullptr;
    BottomBarsDataInfo *bottomBarsDataInfo = nullptr;
};

#endif // ESDATAINFOCLASS_H
