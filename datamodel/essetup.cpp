/*
 * Builds the whole settings tree in a fixed order. Defaults come from class info first, then
 * junction-box-dependent values are snapshotted, then the files are read. If the junction-box
 * software version differs, the snapshot is put back. Last, start values overwrite whatever was
 * saved. Because the snapshot falls between defaults and files, a rollback restores class-info
 * defaults, not saved values. storedValues keeps one entry per settings object, found by its
 * pointer.
 */
#include "datamodel/essetup.h"

#include "core/softwareversioninfo.h"

ESSetup::ESSetup(QObject *parent, const QString &name) : SetupSerializableClass(parent, name)
{
    initValidity(true);
    setDefaultValuesFromClassInfo_RecursivelyForAllChildren(ExclusionMap());
    // Must come after the defaults and before readAllFromFiles; if moved after, it would snapshot
    // the saved values and the rollback would change nothing.
    storeVersionDependentValues();
    readAllFromFiles(ExclusionMap());
    // Values tuned for one junction-box software must not outlive it.
    if (isJunctionBoxVersionChanged())
        restoreStoredValues();
    setStartValues();
}

// Records the current values of the named properties under settings. A later call for the same
// object replaces its whole entry instead of merging the names.
void ESSetup::storePropertyValues(SerializableClass *settings, const QStringList &names)
{
    Q_ASSERT(settings);
    StoredValues entry { settings, {} };
    for (const QString &name : names) {
        // Index 0 is QObject's objectName and a missing name gives -1, so the assertion rejects
        // both.
        Q_ASSERT(settings->metaObject()->indexOfProperty(qPrintable(name)) > 0);
        entry.values.append({ name, settings->property(qPrintable(name)) });
    }
    for (StoredValues &stored : storedValues) {
        if (stored.settings == settings) {
            stored = entry;
            return;
        }
    }
    storedValues.append(entry);
}

void ESSetup::storeVersionDependentValues()
{
    storedValues.clear();
    const ESTransducerSelectSetup *transducers = m_SetupSetup->TransducerSelectSetup();
    for (EsTransducerSetup *transducer :
        { transducers->TransducerSetup1(), transducers->TransducerSetup2() })
        storePropertyValues(transducer, { QStringLiteral("TvgPercentage") });
    storePropertyValues(m_DiagnosticsSetup,
        { QStringLiteral("BottomDetectionWindowWidth"),
            QStringLiteral("BottomDetectionLostBottomLimit"),
            QStringLiteral("BottomDetectionMinNumberOfNonZeroWindows"),
            QStringLiteral("BottomDetectionMaxStartingIndexAtLowRange") });
    const ESAutoFunctionsSetup *autoFunctions = m_AutoFunctionsSetup;
    const QStringList powers = { QStringLiteral("PowerAtLessThan20m"), QStringLiteral("PowerAt20m"),
        QStringLiteral("PowerAt50m"), QStringLiteral("PowerAt100m"),
        QStringLiteral("PowerAtMoreThan100m") };
    // All five bands get the same five power names; each band is its own object, so each gets its
    // own entry.
    for (ESTransducerAutoFunctionsSetup *band : { autoFunctions->Freq24kSetup(),
             autoFunctions->Freq30k33k38kSetup(), autoFunctions->Freq50kSetup(),
             autoFunctions->Freq100kSetup(), autoFunctions->Freq200k210kSetup() })
        storePropertyValues(band, powers);
}

// Each value goes back through setProperty, and therefore through that property's setter, like any
// other write.
void ESSetup::restoreStoredValues()
{
    for (const StoredValues &stored : qAsConst(storedValues)) {
        for (const auto &value : stored.values)
            stored.settings->setProperty(qPrintable(value.first), value.second);
    }
}

bool ESSetup::isJunctionBoxVersionChanged() const
{
    // Any difference between the saved version and the running one counts, not only an upgrade.
    return m_CX40Setup->SoftwareVersion() != junctionBoxSoftwareVersion();
}

// Overwrites momentary commands, test states and counters whatever the files held, so each start
// begins from the same values.
void ESSetup::setStartValues()
{
    ESOptionsSetup *options = m_SetupSetup->OptionsSetup();
    ESTransducerSelectSetup *transducers = m_SetupSetup->TransducerSelectSetup();
    const QString noSetupName = QStringLiteral("_");

    // Stored so that the next start's version check compares against this program's version.
    m_CX40Setup->setSoftwareVersion(junctionBoxSoftwareVersion());
    m_OtherSettings->setDateTimeReceivedCounter(0);
    m_OtherSettings->setTimeReceived(0); // "No"
    options->setSetupSave(noSetupName);
    options->setSetupRestore(noSetupName);
    options->setAvailableSetupsList(noSetupName);
    options->setRequestAvailableSetupsList(0); // "Ignore"
    m_DiagnosticsSetup->setSimulateDepth(0); // "off"
    m_DiagnosticsSetup->setNoiseSelfTest(0); // "Start"
    // Set after any rollback as well, so this stored property always starts at 2000.
    m_DiagnosticsSetup->setBottomDetectionMaxStartingIndexAtLowRange(2000);
    m_DiagnosticsSetup->setTestAlarm(0); // "Start"
    m_OtherSettings->setVGR100WindowsConnectedCounter(0);
    m_OtherSettings->setAutoTvgDialog(0); // "Closed"
    m_HistorySetup->setNewFileReadyCounterCh1(0);
    m_HistorySetup->setNewFileReadyCounterCh2(0);
    options->setRequestDefaultAutoSensorSettings(0); // "Ignore"
    options->setAutoFunctions(0); // "ON"
    options->setPulseWidthAutoFunction(0); // "ON"
    m_SnrCalibSetup->setManDepthCh1(0.0);
    m_SnrCalibSetup->setManDepthCh2(0.0);
    m_SnrCalibSetup->setStatus(0); // "Waiting"
    transducers->TransducerSetup1()->setRange(1);
    transducers->TransducerSetup2()->setRange(1);
    m_TestScreenSetup->setSensorMute(1); // "off"
    m_TestScreenSetup->setPingingUsingWaitState(1); // "No"
    m_TestScreenSetup->setUseSensorMutedAlert(0); // "Yes"
}
