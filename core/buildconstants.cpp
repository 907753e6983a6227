// The constants of one build; the build system compiles this file once per
// set of constants and links exactly one set into each program.
#include "core/systeminformation.h"

const SystemInformation::Constants &SystemInformation::buildConstants()
{
    static const Constants constants { VGR_HARDWARE_TYPE, VGR_SOFTWARE_TYPE, VGR_PLATFORM,
        VGR_PRODUCT_TYPE, VGR_TALKER_ID, VGR_SYSTEM_CODE };
    return constants;
}
