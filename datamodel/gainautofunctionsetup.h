/*
 * Declares five integer setup properties for automatic gain by signal level, each described by a
 * Q_CLASSINFO text of key=value pairs. The lower and upper limit percentages are values in percent
 * with int validators of 0 to 98 and 2 to 100, defaults 2 and 30, and changeable=false. The two
 * maximum gain properties are enums over 1 to 12, defaulting to 6 and 8 and shown with their
 * status; SignalBasedAutoGain offers ON or off.
 */
#ifndef GAINAUTOFUNCTIONSETUP_H
#define GAINAUTOFUNCTIONSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// The tuning of the junction box's automatic gain by signal level.
class GainAutoFunctionSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(int, SignalBasedAutoGain)
    DATA_PROPERTY(int, SignalMaxLowerLimitPercentage)
    DATA_PROPERTY(int, SignalMaxUpperLimitPercentage)
    DATA_PROPERTY(int, MaxGainAtLessThan50m)
    DATA_PROPERTY(int, MaxGainAt50m)
    Q_CLASSINFO("SignalBasedAutoGain", "type=enum name=SignalBasedAutoGain enumList=ON;off")
    Q_CLASSINFO("SignalMaxLowerLimitPercentage",
        "type=value name=SignalMaxLowerLimitPercentage unit=% defaultValue=2 validator=int;0;98 "
        "measurement=other changeable=false")
    Q_CLASSINFO("SignalMaxUpperLimitPercentage",
        "type=value name=SignalMaxUpperLimitPercentage unit=% defaultValue=30 validator=int;2;"
        "100 measurement=other changeable=false")
    Q_CLASSINFO("MaxGainAtLessThan50m",
        "type=enum name=MaxGainAtLessThan50m defaultValue=6 "
        "nameToDisplay=Max_Gain_At_Less_Than_50m showStatus=true enumList=1;2;3;4;5;6;7;8;9;10;"
        "11;12")
    Q_CLASSINFO("MaxGainAt50m",
        "type=enum name=MaxGainAt50m defaultValue=8 nameToDisplay=Max_Gain_At_50m "
        "showStatus=true enumList=1;2;3;4;5;6;7;8;9;10;11;12")

public:
    // Passes the parent and name straight to SetupSerializableClass.
    GainAutoFunctionSetup(QObject *parent, const QString &name);
};

#endif // GAINAUTOFUNCTIONSETUP_H
