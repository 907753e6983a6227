/*
 * Builds and owns the single data hub that holds the shared setup, the runtime data, the local
 * setup and the other top-level objects, and restores them to defaults. instance() constructs the
 * hub once: the constructor registers pointer meta-types for the data classes, then createChildren
 * builds the objects and, last, the exclusion maps, which need those objects to exist. The
 * exclusion maps list, per object, the property names a restore passes over. Each restore applies
 * defaults with one map and saves to files, and a shared-setup restore also serializes for
 * sending. systemType reads the product flags of SystemInformation.
 */
#include "datamodel/esdataclass.h"

#include "core/systeminformation.h"
#include "datamodel/commserrorloggingsetup.h"
#include "datamodel/commsloggingcommonsetup.h"
#include "datamodel/commsloggingsetup.h"
#include "datamodel/commsportloggingsetup.h"
#include "datamodel/cu_r207_setup.h"
#include "datamodel/echoscopesetup.h"
#include "datamodel/es_alerts.h"
#include "datamodel/esalertsetup.h"
#include "datamodel/esautofunctionssetup.h"
#include "datamodel/esauxsetup.h"
#include "datamodel/esbottombars.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/escommunicationssetup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/eshistorysetup.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "datamodel/esothersettings.h"
#include "datamodel/esruntime.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerautofunctionssetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/gainautofunctionsetup.h"
#include "datamodel/localdimmingsetup.h"
#include "datamodel/localdimmingsetupcontainer.h"
#include "datamodel/markclass.h"
#include "datamodel/noiseselftestcontainer.h"
#include "datamodel/noiseselftestresults.h"
#include "datamodel/remotedimmingsetup.h"
#include "datamodel/serializablealertinfo.h"
#include "datamodel/snrcalibrationsetup.h"
#include "echogram/echogramcolorscales.h"
#include "echogram/multiplees_transducersbuffer.h"

#include <QDebug>
#include <QMetaType>

#include <cstdlib>

namespace {
// Registers Type* under the name "Type*", for example "ESAlertSetup*", so pointers to the class
// can be looked up and carried by name in the meta-type system.
template <typename Type> void registerDataType(const char *name)
{
    qRegisterMetaType<Type *>((QByteArray(name) + '*').constData());
}
} // namespace

// #Type turns the class name into the string, so the registered name always matches the class.
#define VGR_REGISTER_DATA_TYPE(Type) registerDataType<Type>(#Type)

ESDataClass *ESDataClass::instance()
{
    // A function-local static is initialised once, even when several calls come first at the same
    // time. The children are created here, after the constructor has finished registering types.
    static ESDataClass *const hub = [] {
        auto *created = new ESDataClass;
        created->createChildren();
        return created;
    }();
    return hub;
}

ESDataClass::ESDataClass() : AbstractDataClass(nullptr)
{
    registerDataTypes();
}

// Only objects created without a parent are deleted here. alerts and communicationInformation have
// the hub as their QObject parent and are freed along with it.
ESDataClass::~ESDataClass()
{
    delete setup;
    delete runtime;
    delete localSetup;
    delete bottomBars;
    delete markObject;
    delete transducersBuffer;
    delete colorScales;
}

void ESDataClass::registerDataTypes()
{
    VGR_REGISTER_DATA_TYPE(ESAlertSetup);
    VGR_REGISTER_DATA_TYPE(ESAUXSetup);
    VGR_REGISTER_DATA_TYPE(ESCommunicationsSetup);
    VGR_REGISTER_DATA_TYPE(ESHistorySetup);
    VGR_REGISTER_DATA_TYPE(ESDiagnosticsSetup);
    VGR_REGISTER_DATA_TYPE(ESCX40Setup);
    VGR_REGISTER_DATA_TYPE(ESSetup);
    VGR_REGISTER_DATA_TYPE(ESSetupSetup);
    VGR_REGISTER_DATA_TYPE(ESOtherSettings);
    VGR_REGISTER_DATA_TYPE(ESRuntime);
    VGR_REGISTER_DATA_TYPE(ESTransducerSelectSetup);
    VGR_REGISTER_DATA_TYPE(ESAutoFunctionsSetup);
    VGR_REGISTER_DATA_TYPE(ESTransducerAutoFunctionsSetup);
    VGR_REGISTER_DATA_TYPE(GainAutoFunctionSetup);
    VGR_REGISTER_DATA_TYPE(EchoScopeSetup);
    VGR_REGISTER_DATA_TYPE(SnrCalibrationSetup);
    VGR_REGISTER_DATA_TYPE(NoiseSelfTestResults);
    VGR_REGISTER_DATA_TYPE(NoiseSelfTestContainer);
    // The local-setup, screen and dimming types are registered only when softwareType is "CU".
    if (SystemInformation::instance().softwareType == QLatin1String("CU")) {
        VGR_REGISTER_DATA_TYPE(ESLocalSetup);
        VGR_REGISTER_DATA_TYPE(ESRuntimeScreenSetup);
        VGR_REGISTER_DATA_TYPE(ESOtherLocalSettings);
        VGR_REGISTER_DATA_TYPE(LocalDimmingSetup);
        VGR_REGISTER_DATA_TYPE(LocalDimmingSetupContainer);
    }
    VGR_REGISTER_DATA_TYPE(RemoteDimmingSetup);
    VGR_REGISTER_DATA_TYPE(SerializableAlertInfo);
    VGR_REGISTER_DATA_TYPE(ES_Alerts);
    VGR_REGISTER_DATA_TYPE(MarkClass);
    VGR_REGISTER_DATA_TYPE(ESCommunicationInformation);
    VGR_REGISTER_DATA_TYPE(CommsLoggingSetup);
    VGR_REGISTER_DATA_TYPE(CommsPortLoggingSetup);
    VGR_REGISTER_DATA_TYPE(CommsErrorLoggingSetup);
    VGR_REGISTER_DATA_TYPE(CommsLoggingCommonSetup);
}

void ESDataClass::createChildren()
{
    setup = new ESSetup(nullptr, QStringLiteral("ESSetup"));
    runtime = new ESRuntime(nullptr, QStringLiteral("ESRuntime"));
    runtime->initValidity(false);
    runtime->setAllValidityChecked(true);
    localSetup = new ESLocalSetup(nullptr, QStringLiteral("ESLocalSetup"));
    bottomBars = new ESBottomBars(nullptr, QStringLiteral("ESBottomBars"));
    transducersBuffer = new MultipleES_TransducersBuffer;
    colorScales = new EchogramColorScales;
    // alerts and communicationInformation are parented to the hub; the others are freed by the
    // destructor.
    alerts = new ES_Alerts(this, QStringLiteral("ESAlerts"));
    markObject = new MarkClass(nullptr, QStringLiteral("MarkObject"));
    communicationInformation
        = new ESCommunicationInformation(this, QStringLiteral("ComminicationInformation"));
    // Must come last, because the maps take pointers from setup and localSetup.
    createExclusionMaps();
}

void ESDataClass::createExclusionMaps()
{
    ESSetupSetup *setupSetup = setup->SetupSetup();
    NoiseSelfTestContainer *noiseTest = setup->NoiseSelfTest();
    // Each entry maps an object to the property names excluded for it. TransducerSetup2 excludes
    // only ApprovedPrimary, and the four noise test results below are entered with an empty list.
    setupsExclusions.insert(setupSetup->TransducerSelectSetup()->TransducerSetup2(),
        { QStringLiteral("ApprovedPrimary") });
    setupsExclusions.insert(noiseTest->NoiseTestResultsCh1FreqLow(), {});
    setupsExclusions.insert(noiseTest->NoiseTestResultsCh2FreqLow(), {});
    setupsExclusions.insert(noiseTest->NoiseTestResultsCh1FreqHigh(), {});
    setupsExclusions.insert(noiseTest->NoiseTestResultsCh2FreqHigh(), {});
    setupsExclusions.insert(setup->SnrCalibSetup(),
        { QStringLiteral("Ch1LowSavedRes"), QStringLiteral("Ch1HighSavedRes"),
            QStringLiteral("Ch2LowSavedRes"), QStringLiteral("Ch2HighSavedRes") });
    // The junction box identity, reused for both shared maps.
    const QStringList junctionBoxIdentity = { QStringLiteral("SoftwareVersion"),
        QStringLiteral("CX40SerialNumber"), QStringLiteral("IP"), QStringLiteral("MacAddress") };
    setupsExclusions.insert(setup->CX40Setup(), junctionBoxIdentity);
    setupsExclusions.insert(setupSetup->OptionsSetup(),
        { QStringLiteral("TransceiverSerialNumber"), QStringLiteral("TranscieverHardwareVersion"),
            QStringLiteral("TranscieverFirmwareVersion"),
            QStringLiteral("TranscieverCommunicationProtocolVersion") });
    setupsExclusions.insert(setup->OtherSettings(), {});

    // The except-IO map starts as a copy, then receives a CX40Setup entry that adds LocalSFI,
    // SystemName and Group to the identity names.
    setupsExceptIoExclusions = setupsExclusions;
    setupsExceptIoExclusions.insert(setup->CX40Setup(),
        junctionBoxIdentity
            + QStringList { QStringLiteral("LocalSFI"), QStringLiteral("SystemName"),
                QStringLiteral("Group") });

    // The local counterpart of the junction box identity, with DisplaySerialNumber in place of
    // CX40SerialNumber.
    const QStringList displayIdentity = { QStringLiteral("SoftwareVersion"),
        QStringLiteral("DisplaySerialNumber"), QStringLiteral("IP"), QStringLiteral("MacAddress") };
    localExclusions.insert(localSetup->DisplaySetup(), displayIdentity);
    localExclusions.insert(localSetup->OtherLocalSettings(),
        { QStringLiteral("NmeaPort1Status"), QStringLiteral("NmeaPort2Status"),
            QStringLiteral("NmeaPort3Status") });

    // Built as the shared maps are, plus PairedSFI, which the shared list lacks.
    localExceptIoExclusions = localExclusions;
    localExceptIoExclusions.insert(localSetup->DisplaySetup(),
        displayIdentity
            + QStringList { QStringLiteral("LocalSFI"), QStringLiteral("PairedSFI"),
                QStringLiteral("SystemName"), QStringLiteral("Group") });
}

// Base-class views of the three main objects; the get accessors below return the same pointers
// with their full types.
SerializableClass *ESDataClass::setupObject() const
{
    return setup;
}

SerializableClass *ESDataClass::runtimeObject() const
{
    return runtime;
}

SerializableClass *ESDataClass::localSetupObject() const
{
    return localSetup;
}

ESSetup *ESDataClass::getSetup() const
{
    return setup;
}

ESRuntime *ESDataClass::getRuntime() const
{
    return runtime;
}

ESLocalSetup *ESDataClass::getLocalSetup() const
{
    return localSetup;
}

ESBottomBars *ESDataClass::getBottomBars() const
{
    return bottomBars;
}

MarkClass *ESDataClass::getMarkObject() const
{
    return markObject;
}

MultipleES_TransducersBuffer *ESDataClass::getTransducersBuffer() const
{
    return transducersBuffer;
}

EchogramColorScales *ESDataClass::getColorScales() const
{
    return colorScales;
}

// Returns by value, so callers can change their copy without touching the hub's map.
ExclusionMap ESDataClass::getSetupsExclusions() const
{
    return setupsExclusions;
}

ExclusionMap ESDataClass::getSetupsExceptIoExclusions() const
{
    return setupsExceptIoExclusions;
}

ExclusionMap ESDataClass::getLocalExclusions() const
{
    return localExclusions;
}

ExclusionMap ESDataClass::getLocalExceptIoExclusions() const
{
    return localExceptIoExclusions;
}

// Local setups are only reset and saved; nothing is serialized for sending.
void ESDataClass::restoreLocal(const ExclusionMap &map)
{
    localSetup->setDefaultValuesFromClassInfo_RecursivelyForAllChildren(map);
    localSetup->saveAllToFiles();
}

void ESDataClass::restoreShared(const ExclusionMap &map)
{
    // Defaults come first, then serializeForSending with an empty list, then saving, so the files
    // hold the restored values.
    setup->setDefaultValuesFromClassInfo_RecursivelyForAllChildren(map);
    setup->serializeForSending(QStringList());
    setup->saveAllToFiles();
}

void ESDataClass::restoreAllLocalSetups()
{
    restoreLocal(localExclusions);
}

void ESDataClass::restoreAllLocalSetupsExceptIO()
{
    restoreLocal(localExceptIoExclusions);
}

void ESDataClass::restoreAllSetups()
{
    restoreShared(setupsExclusions);
}

void ESDataClass::restoreAllSetupsExceptIO()
{
    restoreShared(setupsExceptIoExclusions);
}

// Local setups are restored before shared ones, and each half applies its own exclusion map.
void ESDataClass::restoreAll()
{
    restoreAllLocalSetups();
    restoreAllSetups();
}

void ESDataClass::restoreAllExceptIO()
{
    restoreAllLocalSetupsExceptIO();
    restoreAllSetupsExceptIO();
}

// Only the shared setup and the communication information have their received-timestamp hashes
// reset; the runtime object and the local setup do not.
void ESDataClass::initReceivedTimestamps()
{
    setup->initReceivedTimestampHash();
    communicationInformation->initReceivedTimestampHash();
}

// Returns 1 for the first product flag and 2 for the second, checked in that order, so if both are
// set the answer is 1. With neither set, it logs productType and aborts the process.
int ESDataClass::systemType()
{
    const SystemInformation &system = SystemInformation::instance();
    if (system.isExtraProduct1)
        return 1;
    if (system.isExtraProduct2)
        return 2;
    qDebug().noquote() << "Wrong system type: " + system.productType;
    std::abort();
}
