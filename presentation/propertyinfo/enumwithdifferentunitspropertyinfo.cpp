/*
 * The constructor reads one item list per unit from the metadata and applies the list of the
 * current display unit. applyUnitList, which updateGUI calls again, swaps displayValues for that
 * unit's list. For a changeable speed or depth value, it also rewrites values from the shown
 * numbers converted to the base unit. The index is never touched, so the chosen position survives
 * a change of unit.
 */
#include "presentation/propertyinfo/enumwithdifferentunitspropertyinfo.h"

#include "presentation/propertyinfo/propertymetadata.h"

EnumWithDifferentUnitsPropertyInfo::EnumWithDifferentUnitsPropertyInfo(
    const QString &metadata, SerializableClass *source)
    : EnumPropertyInfo(metadata, source)
{
    // The order of the array matches the order of the patterns, so the callback's key selects the
    // list to fill.
    QStringList *const lists[]
        = { &metersList, &feetList, &fathomsList, &mpsList, &knList, &miphList };
    PropertyMetadata(metadata).read(
        { { "enumListMeters=" }, { "enumListFeet=" }, { "enumListFathoms=" }, { "enumListMps=" },
            { "enumListKn=" }, { "enumListMiph=" } },
        [&lists](int key, const QString &value) {
            *lists[key] = PropertyMetadata::items(PropertyMetadata::blanksForUnderscores(value));
        });
    applyUnitList();
}

void EnumWithDifferentUnitsPropertyInfo::applyUnitList()
{
    const QPair<const char *, const QStringList *> unitLists[]
        = { { "m", &metersList }, { "ft", &feetList }, { "fm", &fathomsList }, { "m/s", &mpsList },
              { "kn", &knList }, { "mi/h", &miphList } };
    const QString unit = displayUnit();
    for (const auto &unitList : unitLists) {
        if (unit == QLatin1String(unitList.first)) {
            // The comparison skips the copy when the unit's list is already shown.
            if (*unitList.second != displayValues)
                displayValues = *unitList.second;
            break;
        }
    }
    if (changeable() != QLatin1String("true")
        || (measurement() != QLatin1String("speed") && measurement() != QLatin1String("depth")))
        return;
    // Each stored item becomes its shown number converted from the display unit to the base unit
    // through toBaseUnit, so values follow the list that is shown.
    for (int item = 0; item < values.size() && item < displayValues.size(); ++item)
        values[item] = toBaseUnit(displayValues.at(item));
}
