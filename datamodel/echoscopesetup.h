/*
 * Six threshold settings. Each is a double whose class info gives a unit (mV or dB),
 * changeable=false, isProtected=false and a default value. The signal and noise limits have a
 * float range of 0 to 65535. The two SNR differences have a range of 0 to 100, with defaults of
 * 6.0 for good and 3.0 for decent. The default good signal limit, 30.0, is above the decent one,
 * 10.0. The noise defaults go the other way: 10.0 for good and 15.0 for decent.
 */
#ifndef ECHOSCOPESETUP_H
#define ECHOSCOPESETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

#include <QString>

// The limits by which the echo scope rates the signal maximum, the noise
// level and the SNR as good or decent.
class EchoScopeSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(double, SignalMaxGood)
    DATA_PROPERTY(double, SignalMaxDecent)
    DATA_PROPERTY(double, NoiseLevelGood)
    DATA_PROPERTY(double, NoiseLevelDecent)
    DATA_PROPERTY(double, SnrGoodDiff)
    DATA_PROPERTY(double, SnrDecentDiff)
    Q_CLASSINFO("SignalMaxGood",
        "type=value name=SignalMaxGood nameToDisplay=Signal_Max_Good showStatus=true unit=mV "
        "measurement=other changeable=false validator=float;0.0;65535.0 isProtected=false "
        "defaultValue=30.0")
    Q_CLASSINFO("SignalMaxDecent",
        "type=value name=SignalMaxDecent nameToDisplay=Signal_Max_Decent showStatus=true "
        "unit=mV measurement=other changeable=false validator=float;0.0;65535.0 "
        "isProtected=false defaultValue=10.0")
    Q_CLASSINFO("NoiseLevelGood",
        "type=value name=NoiseLevelGood nameToDisplay=Noise_Level_Good showStatus=true "
        "unit=mV measurement=other changeable=false validator=float;0.0;65535.0 "
        "isProtected=false defaultValue=10.0")
    Q_CLASSINFO("NoiseLevelDecent",
        "type=value name=NoiseLevelDecent nameToDisplay=Noise_Level_Decent showStatus=true "
        "unit=mV measurement=other changeable=false validator=float;0.0;65535.0 "
        "isProtected=false defaultValue=15.0")
    Q_CLASSINFO("SnrGoodDiff",
        "type=value name=SnrGoodDiff nameToDisplay=SNR_Good showStatus=true unit=dB "
        "measurement=other changeable=false validator=float;0.0;100.0 isProtected=false "
        "defaultValue=6.0")
    Q_CLASSINFO("SnrDecentDiff",
        "type=value name=SnrDecentDiff nameToDisplay=SNR_Decent showStatus=true unit=dB "
        "measurement=other changeable=false validator=float;0.0;100.0 isProtected=false "
        "defaultValue=3.0")

public:
    // The default object name is ScopeSetup, not the class name. A parent's DATA_CHILD would pass
    // its own member name instead.
    explicit EchoScopeSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("ScopeSetup"));
};

#endif // ECHOSCOPESETUP_H
