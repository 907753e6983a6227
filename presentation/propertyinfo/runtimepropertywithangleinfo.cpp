/*
 * Attaches a second runtime value as the angle partner of a measured value: the partner's name
 * comes from the metadata, and setAngleInfo rewires the partner's valueChanged and
 * integrityChanged so that this object re-emits them.
 */
#include "presentation/propertyinfo/runtimepropertywithangleinfo.h"

#include "presentation/propertyinfo/propertymetadata.h"

#include <QDebug>

RuntimePropertyWithAngleInfo::RuntimePropertyWithAngleInfo(
    const QString &metadata, SerializableClass *source)
    : RuntimePropertyInfo(metadata, source)
{
    PropertyMetadata(metadata).read(
        { { "angleProperty=" } }, [this](int, const QString &value) { partnerName = value; });
    // An angleProperty= token with an empty value also counts as missing.
    if (partnerName.isEmpty()) {
        qDebug().noquote() << "Angle property not defined for property: " + name();
        throw "Angle property not defined!";
    }
}

QString RuntimePropertyWithAngleInfo::angleProperty() const
{
    return partnerName;
}

RuntimePropertyInfo *RuntimePropertyWithAngleInfo::angleInfo() const
{
    return partner;
}

void RuntimePropertyWithAngleInfo::setAngleInfo(RuntimePropertyInfo *newPartner)
{
    // A QPointer reads as null once the partner is destroyed, and Qt has then already dropped its
    // connections.
    if (partner) {
        disconnect(partner, &PropertyInfo::valueChanged, this, &PropertyInfo::valueChanged);
        disconnect(partner, &PropertyInfo::integrityChanged, this, &PropertyInfo::integrityChanged);
    }
    partner = newPartner;
    if (newPartner) {
        connect(newPartner, &PropertyInfo::valueChanged, this, &PropertyInfo::valueChanged);
        connect(newPartner, &PropertyInfo::integrityChanged, this, &PropertyInfo::integrityChanged);
    }
}
