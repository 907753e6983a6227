/*
 * Registers the type by name at load time for queued signals, starts every value as unknown, and
 * streams the nine floats in array order both ways.
 */
#include "logging/history/signalproperties.h"

namespace {
const int signalPropertiesMetaTypeId = qRegisterMetaType<SignalProperties>("SignalProperties");
} // namespace

SignalProperties::SignalProperties()
{
    values.fill(unknownValue);
}

QDataStream &operator<<(QDataStream &out, const SignalProperties &properties)
{
    for (float value : properties.values)
        out << value;
    return out;
}

QDataStream &operator>>(QDataStream &in, SignalProperties &properties)
{
    for (float &value : properties.values)
        in >> value;
    return in;
}
