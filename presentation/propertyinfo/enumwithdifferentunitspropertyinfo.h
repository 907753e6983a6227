#ifndef ENUMWITHDIFFERENTUNITSPROPERTYINFO_H
#define ENUMWITHDIFFERENTUNITSPROPERTYINFO_H

#include "presentation/propertyinfo/enumpropertyinfo.h"

// A choice of fixed depths or speeds (echogram range, maximum range, the
// range of a transducer switch) whose stored value is the index, offered as
// whole numbers of the user's own unit: one item list per display unit,
// swapped whenever the display unit changes, keeping the index.
class EnumWithDifferentUnitsPropertyInfo : public EnumPropertyInfo
{
    Q_OBJECT

public:
    EnumWithDifferentUnitsPropertyInfo(const QString &metadata, SerializableClass *source);

    // Shows the list of the display unit (compared exactly; another unit
    // keeps the list shown) and, for a value that follows the user's speed
    // or depth scale, recomputes the stored items from it. A unit list
    // shorter than the items converts only the items it has.
    void applyUnitList() override;

private:
    QStringList metersList;
    QStringList feetList;
    QStringList fathomsList;
    QStringList mpsList;
    QStringList knList;
    QStringList miphList;
};

#endif // ENUMWITHDIFFERENTUNITSPROPERTYINFO_H
