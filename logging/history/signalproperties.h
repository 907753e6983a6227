#ifndef SIGNALPROPERTIES_H
#define SIGNALPROPERTIES_H

#include <QDataStream>
#include <QMetaType>

#include <array>

// The nine signal values of a channel at the time of a depth history sample.
// They travel with the sample in memory; history files do not hold them.
class SignalProperties
{
public:
    static constexpr int valueCount = 9;
    static constexpr float unknownValue = -1.0f;

    SignalProperties();

    bool operator==(const SignalProperties &other) const { return values == other.values; }
    bool operator!=(const SignalProperties &other) const { return !(*this == other); }

    std::array<float, valueCount> values;
};

QDataStream &operator<<(QDataStream &out, const SignalProperties &properties);
QDataStream &operator>>(QDataStream &in, SignalProperties &properties);

Q_DECLARE_METATYPE(SignalProperties)

#endif // SIGNALPROPERTIES_H
