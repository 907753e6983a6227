/*
 * Keeps a value in step with a partner enumeration. setEnumPartner moves a direct connection from
 * the old partner's valueChanged to followPartner. followPartner copies the partner's display unit
 * and, when the item differs, converts the item to the base unit and stores it.
 */
#include "presentation/propertyinfo/valuefromenumpropertyinfo.h"

#include "presentation/propertyinfo/enumpropertyinfo.h"

#include <QtMath>

void ValueFromEnumPropertyInfo::updateGUI() { }

void ValueFromEnumPropertyInfo::setEnumPartner(EnumPropertyInfo *enumPartner)
{
    // The old partner is disconnected first, so a replaced partner no longer drives this value.
    if (partner)
        disconnect(
            partner, &PropertyInfo::valueChanged, this, &ValueFromEnumPropertyInfo::followPartner);
    partner = enumPartner;
    if (enumPartner)
        connect(enumPartner, &PropertyInfo::valueChanged, this,
            &ValueFromEnumPropertyInfo::followPartner, Qt::DirectConnection);
}

EnumPropertyInfo *ValueFromEnumPropertyInfo::enumPartner() const
{
    return partner;
}

void ValueFromEnumPropertyInfo::followPartner(const QString &item)
{
    setDisplayUnit(partner->displayUnit());
    // The unit is taken even when the value stays. For example, shown "10.0" and item "10.05"
    // differ by 0.05, so nothing is stored.
    if (qAbs(shownValue.toFloat() - item.toFloat()) <= 0.1f)
        return;
    shownValue = item;
    storedValue = toBaseUnit(shownValue);
    storeAndShow();
}
