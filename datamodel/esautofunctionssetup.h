#ifndef ESAUTOFUNCTIONSSETUP_H
#define ESAUTOFUNCTIONSSETUP_H

#include "datamodel/dataproperties.h"
#include "datamodel/estransducerautofunctionssetup.h"
#include "datamodel/gainautofunctionsetup.h"
#include "datamodel/setupserializableclass.h"

// The tuning of the junction box's automatic functions: power and pulse
// width by depth for each frequency band, and the automatic gain.
class ESAutoFunctionsSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_CHILD(ESTransducerAutoFunctionsSetup, Freq24kSetup)
    DATA_CHILD(ESTransducerAutoFunctionsSetup, Freq30k33k38kSetup)
    DATA_CHILD(ESTransducerAutoFunctionsSetup, Freq50kSetup)
    DATA_CHILD(ESTransducerAutoFunctionsSetup, Freq100kSetup)
    DATA_CHILD(ESTransducerAutoFunctionsSetup, Freq200k210kSetup)
    DATA_CHILD(GainAutoFunctionSetup, GainSetup)

public:
    explicit ESAutoFunctionsSetup(
        QObject *parent = nullptr, const QString &name = QStringLiteral("AutoFunctionsSetup"));

    // The band that covers the frequency of a transducer's "SensorFrequency"
    // index; an index of no known frequency gets the 200/210 kHz band.
    ESTransducerAutoFunctionsSetup *setupForFrequency(unsigned frequencyIndex) const;

    // The bands differ from the metadata defaults in power and pulse width.
    void onDefaultValuesSet() override;
};

#endif // ESAUTOFUNCTIONSSETUP_H
