// test-constants: PRODUCT="VGR 200"
// Uses the system information of a build whose product type differs from the
// product table by a blank; it must abort.
#include "core/systeminformation.h"

int main()
{
    return SystemInformation::instance().isVgr200 ? 0 : 3;
}
