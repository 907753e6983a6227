#include "datamodel/port.h"

namespace {
const char *const portTexts[]
    = { "Serial_1", "Serial_2", "Serial_3", "UDP", "Add_Serial_1", "Add_Serial_2", "Add_Serial_3" };
constexpr int portCount = int(sizeof(portTexts) / sizeof(portTexts[0]));

// Registered before the program entry runs, so queued connections and the
// text-based connections carrying a Port work from the first signal on.
const int portMetaTypeId = qRegisterMetaType<Port>("Port");
} // namespace

QString portToString(Port port)
{
    const int value = int(port);
    if (value < 0 || value >= portCount)
        return QStringLiteral("Undefined_port_string");
    return QString::fromLatin1(portTexts[value]);
}

Port portFromString(const QString &text)
{
    static const Port order[]
        = { Serial_1, Serial_2, Serial_3, Add_Serial_1, Add_Serial_2, Add_Serial_3, UDP };
    for (Port port : order) {
        if (text == QLatin1String(portTexts[port]))
            return port;
    }
    return Serial_1;
}

Port toAdditionalSerialPort(Port port)
{
    return Port(int(port) + 4);
}

Port fromAdditionalSerialPort(Port port)
{
    return Port(int(port) - 4);
}
