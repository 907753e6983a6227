#ifndef RUNTIMEPROPERTYWITHANGLEINFO_H
#define RUNTIMEPROPERTYWITHANGLEINFO_H

#include "presentation/propertyinfo/runtimepropertyinfo.h"

#include <QPointer>

// A measured value with a second runtime value attached as its angle
// partner: every new value and integrity of the partner is announced by
// this object too, with the partner's arguments.
class RuntimePropertyWithAngleInfo : public RuntimePropertyInfo
{
    Q_OBJECT

public:
    // Throws "Angle property not defined!" when the metadata names no
    // partner.
    RuntimePropertyWithAngleInfo(const QString &metadata, SerializableClass *source);

    QString angleProperty() const;
    RuntimePropertyInfo *angleInfo() const;
    // Replaces the partner and its forwarding; null removes it.
    void setAngleInfo(RuntimePropertyInfo *partner);

private:
    QPointer<RuntimePropertyInfo> partner;
    QString partnerName;
};

#endif // RUNTIMEPROPERTYWITHANGLEINFO_H
