// Asks the data hub for the system type of the further products, which no
// product of this build is; it must abort.
#include "datamodel/esdataclass.h"

int main()
{
    return ESDataClass::systemType() == 0 ? 0 : 3;
}
