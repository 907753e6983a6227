#ifndef BOTTOMBARSDATAINFO_H
#define BOTTOMBARSDATAINFO_H

#include "presentation/registry/serializableclassinfo.h"

// The node of the bottom-bar description. The description holds no values
// of its own; a property met here is a programming error.
class BottomBarsDataInfo : public SerializableClassInfo
{
    Q_OBJECT

public:
    BottomBarsDataInfo(SerializableClass *source, SetupDataInfo *setupDataInfo,
        SetupDataInfo *localSetupDataInfo, QObject *parent);

protected:
    void createChildProperty(const QVariant &value, const char *name) override;
    void createSimpleProperty(const char *name) override;

private:
    SetupDataInfo *setupDataInfo = nullptr;
    SetupDataInfo *localSetupDataInfo = nullptr;
};

#endif // BOTTOMBARSDATAINFO_H
