#ifndef VALUEFROMENUMPROPERTYINFO_H
#define VALUEFROMENUMPROPERTYINFO_H

#include "presentation/propertyinfo/valuepropertyinfo.h"

#include <QPointer>

class EnumPropertyInfo;

// A value that takes its number from a partner enumeration (a history range
// from the chosen range item): each item the partner shows becomes the
// value, in the partner's display unit, unless it lies within 0.1 of the
// value already shown. The value changes only through its partner and its
// source, never by a refresh.
class ValueFromEnumPropertyInfo : public ValuePropertyInfo
{
    Q_OBJECT

public:
    using ValuePropertyInfo::ValuePropertyInfo;

    void updateGUI() override;
    void setEnumPartner(EnumPropertyInfo *partner);
    EnumPropertyInfo *enumPartner() const;

private:
    void followPartner(const QString &item);

    QPointer<EnumPropertyInfo> partner;
};

#endif // VALUEFROMENUMPROPERTYINFO_H
