/*
 * Declares the automatic-function values of one band with their metadata. There are two depth
 * points and a depth step in metres, pulse widths in microseconds from 0 to 20000, and powers in
 * percent from 1 to 100 for five depth bands. The default powers rise with depth: 20, 50, 90, 100
 * and 100 percent, from under 20 m to over 100 m. The default pulse widths are 200, 300 and 3000
 * us, with a 100 us step. Depths and powers are marked not changeable; the pulse widths carry no
 * such mark.
 */
#ifndef ESTRANSDUCERAUTOFUNCTIONSSETUP_H
#define ESTRANSDUCERAUTOFUNCTIONSSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/setupserializableclass.h"

// The depth-dependent pulse width and power that the junction box's
// automatic functions use for the transducers of one frequency band.
class ESTransducerAutoFunctionsSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_PROPERTY(double, Depth1)
    DATA_PROPERTY(double, Depth2)
    DATA_PROPERTY(double, DepthResolution)
    DATA_PROPERTY(int, PulseWidthAtLessThan20m)
    DATA_PROPERTY(int, PulseWidth1)
    DATA_PROPERTY(int, PulseWidth2)
    DATA_PROPERTY(int, PulseWidthResolution)
    DATA_PROPERTY(int, PowerAtLessThan20m)
    DATA_PROPERTY(int, PowerAt20m)
    DATA_PROPERTY(int, PowerAt50m)
    DATA_PROPERTY(int, PowerAt100m)
    DATA_PROPERTY(int, PowerAtMoreThan100m)
    Q_CLASSINFO("Depth1",
        "type=value name=Depth1 unit=m defaultValue=10 validator=float;0;5000 measurement=depth "
        "changeable=false")
    Q_CLASSINFO("Depth2",
        "type=value name=Depth2 unit=m defaultValue=1000 validator=float;0;5000 "
        "measurement=depth changeable=false")
    Q_CLASSINFO("DepthResolution",
        "type=value name=DepthResolution unit=m defaultValue=20 validator=float;1;100 "
        "measurement=depth changeable=false")
    Q_CLASSINFO("PulseWidthAtLessThan20m",
        "type=value name=PulseWidthAtLessThan20m unit=us defaultValue=200 validator=int;0;20000")
    Q_CLASSINFO(
        "PulseWidth1", "type=value name=PulseWidth1 unit=us defaultValue=300 validator=int;0;20000")
    Q_CLASSINFO("PulseWidth2",
        "type=value name=PulseWidth2 unit=us defaultValue=3000 validator=int;0;20000")
    Q_CLASSINFO("PulseWidthResolution",
        "type=value name=PulseWidthResolution unit=us defaultValue=100 validator=int;1;1000")
    Q_CLASSINFO("PowerAtLessThan20m",
        "type=value name=PowerAtLessThan20m nameToDisplay=Power_At_Less_Than_20m defaultValue=20 "
        "unit=% measurement=other changeable=false validator=int;1;100")
    Q_CLASSINFO("PowerAt20m",
        "type=value name=PowerAt20m nameToDisplay=Power_At_20m defaultValue=50 unit=% "
        "measurement=other changeable=false validator=int;1;100")
    Q_CLASSINFO("PowerAt50m",
        "type=value name=PowerAt50m nameToDisplay=Power_At_50m defaultValue=90 unit=% "
        "measurement=other changeable=false validator=int;1;100")
    Q_CLASSINFO("PowerAt100m",
        "type=value name=PowerAt100m nameToDisplay=Power_At_100m defaultValue=100 unit=% "
        "measurement=other changeable=false validator=int;1;100")
    Q_CLASSINFO("PowerAtMoreThan100m",
        "type=value name=PowerAtMoreThan100m nameToDisplay=Power_At_More_Than_100m "
        "defaultValue=100 unit=% measurement=other changeable=false validator=int;1;100")

public:
    // Not explicit and without default arguments, unlike the neighbouring setups, so each owner
    // must pass both parent and name.
    ESTransducerAutoFunctionsSetup(QObject *parent, const QString &name);
};

#endif // ESTRANSDUCERAUTOFUNCTIONSSETUP_H
