#ifndef RS485CONTROL_H
#define RS485CONTROL_H

#include <QString>

// Switches the line driver of a board serial port between RS-422/RS-232 and
// RS-485 (half duplex, driver enabled only while sending). The desktop form
// has no such driver: the call does nothing and reports success.
class Rs485Control
{
public:
    static bool setRs485(const QString &deviceName, bool enabled);
};

#endif // RS485CONTROL_H
