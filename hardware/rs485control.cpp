/*
 * Accepts any device name and setting, changes nothing, and returns true.
 */
#include "hardware/rs485control.h"

bool Rs485Control::setRs485(const QString &deviceName, bool enabled)
{
    Q_UNUSED(deviceName)
    Q_UNUSED(enabled)
    return true;
}
