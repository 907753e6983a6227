// test-constants: PRODUCT=vgr200
// Uses the system information of a build whose product type differs from the
// product table only in case; it must abort.
#include "core/systeminformation.h"

int main()
{
    return SystemInformation::instance().isVgr200 ? 0 : 3;
}
