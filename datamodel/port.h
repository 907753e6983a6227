#ifndef PORT_H
#define PORT_H

#include <QMetaType>
#include <QString>

// Where a sentence enters or leaves the unit. The display unit's own serial
// port n is Add_Serial_n (Serial_n + 4) in the shared numbering; the first
// four values are the output ports. The fixed underlying type keeps any
// number a defined Port, so out-of-range values reach "Undefined_port_string".
enum Port : int {
    Serial_1 = 0,
    Serial_2 = 1,
    Serial_3 = 2,
    UDP = 3,
    Add_Serial_1 = 4,
    Add_Serial_2 = 5,
    Add_Serial_3 = 6
};

// The number of output ports the senders go through (Serial_1 to UDP).
constexpr int outputPortCount = 4;

QString portToString(Port port);
// The port whose text equals the given one (case-sensitive); any other text
// gives Serial_1.
Port portFromString(const QString &text);
Port toAdditionalSerialPort(Port port);
Port fromAdditionalSerialPort(Port port);

Q_DECLARE_METATYPE(Port)

#endif // PORT_H
