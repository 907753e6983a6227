#ifndef ESSETUP_H
#define ESSETUP_H

#include "datamodel/commsloggingsetup.h"
#include "datamodel/dataproperties.h"
#include "datamodel/echoscopesetup.h"
#include "datamodel/esalertsetup.h"
#include "datamodel/esautofunctionssetup.h"
#include "datamodel/esauxsetup.h"
#include "datamodel/escommunicationssetup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/esothersettings.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/noiseselftestcontainer.h"
#include "datamodel/setupserializableclass.h"
#include "datamodel/snrcalibrationsetup.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The settings that the display unit shares with the junction box, as one
// tree of named objects. Each leaf keeps its own "JB_" settings file. The
// tree is complete, defaulted, read from its files and set to its start
// values when the constructor returns; nothing is saved or sent meanwhile.
class ESSetup : public SetupSerializableClass
{
    Q_OBJECT
    DATA_CHILD(ESAlertSetup, AlertSetup)
    DATA_CHILD(ESAUXSetup, AUXSetup)
    DATA_CHILD(ESDiagnosticsSetup, DiagnosticsSetup)
    DATA_CHILD(ESSetupSetup, SetupSetup)
    DATA_CHILD(ESCommunicationsSetup, CommunicationsSetup)
    DATA_CHILD(ESHistorySetup, HistorySetup)
    DATA_CHILD(ESCX40Setup, CX40Setup)
    DATA_CHILD(ESOtherSettings, OtherSettings)
    DATA_CHILD(ESTestScreenSetup, TestScreenSetup)
    DATA_CHILD(ESAutoFunctionsSetup, AutoFunctionsSetup)
    DATA_CHILD(EchoScopeSetup, ScopeSetup)
    DATA_CHILD(NoiseSelfTestContainer, NoiseSelfTest)
    DATA_CHILD(SnrCalibrationSetup, SnrCalibSetup)
    DATA_CHILD(CommsLoggingSetup, CommunicationsLoggingSetup)

public:
    explicit ESSetup(QObject *parent = nullptr, const QString &name = QStringLiteral("ESSetup"));

    // Keeps the current values of the named properties of one object, in
    // that order, replacing what was kept for that object before.
    void storePropertyValues(SerializableClass *settings, const QStringList &names);
    // Forgets every kept value, then keeps the values that a new junction-box
    // software version brings back: the TVG of both transducers, four
    // bottom-detection values and the powers of each frequency band.
    void storeVersionDependentValues();
    // Writes every kept value back through its property's write accessor,
    // object by object in the order they were kept; the values stay kept.
    void restoreStoredValues();
    // True when the settings name another junction-box software version than
    // the one this display unit is built for (or none yet).
    bool isJunctionBoxVersionChanged() const;
    // The values that momentary commands, test states and counters have at
    // every start, whatever the settings files held.
    void setStartValues();

private:
    struct StoredValues
    {
        SerializableClass *settings;
        QList<QPair<QString, QVariant>> values;
    };

    QVector<StoredValues> storedValues;
};

#endif // ESSETUP_H
