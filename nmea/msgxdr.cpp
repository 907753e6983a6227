/*
 * Parses XDR parameters into four parallel lists, keeping only groups of type D and unit M with a
 * finite non-negative value and a non-empty name. resetToFresh empties those lists after the base
 * reset.
 */
#include "nmea/msgxdr.h"

#include <cmath>

namespace {
constexpr int partsPerGroup = 4;
}

MsgXdr::MsgXdr(const QString &talker) : NmeaMessage(talker, QStringLiteral("XDR")) { }

void MsgXdr::resetToFresh()
{
    NmeaMessage::resetToFresh();
    typeList.clear();
    valueList.clear();
    unitList.clear();
    nameList.clear();
}

int MsgXdr::deserializeParamaters(const QString &parameters)
{
    rawParameters = parameters;
    const QStringList parts = parameters.split(QLatin1Char(','));
    // Only whole groups are read: "D,1.5,M,T1,D,2" splits into six parts, so only the first group
    // is seen, and an empty string yields none.
    for (int first = 0; first + partsPerGroup <= parts.size(); first += partsPerGroup) {
        const QString &type = parts.at(first);
        const QString &valueText = parts.at(first + 1);
        const QString &unit = parts.at(first + 2);
        const QString &name = parts.at(first + 3);
        bool ok = false;
        const float value = valueText.toFloat(&ok);
        if (type != QLatin1String("D") || !ok || !std::isfinite(value) || value < 0
            || unit != QLatin1String("M") || name.isEmpty())
            continue;
        typeList.append(type);
        valueList.append(value);
        unitList.append(unit);
        nameList.append(name);
    }
    return ParseOk;
}
