/*
 * Supplies the one shared base instance, built on the first call.
 */
#include "hardware/supplyreadings.h"

SupplyReadings &SupplyReadings::fixedReadings()
{
    static SupplyReadings readings;
    return readings;
}
