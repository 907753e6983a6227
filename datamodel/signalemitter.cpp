/*
 * Registers EnumButtonDir at load so queued connections can carry it.
 */
#include "datamodel/signalemitter.h"

namespace {
const int buttonDirMetaTypeId = qRegisterMetaType<EnumButtonDir>("EnumButtonDir");
}
