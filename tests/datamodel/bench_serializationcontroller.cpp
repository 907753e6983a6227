/*
 * Measures SerializationController::deserializeData on the three record kinds, applied to the
 * trees held by the shared ESDataClass instance. A small derived controller takes a test pairing
 * registry as its handler container. Each case builds its record text before the timed loop and
 * checks an applied value after it.
 */
#include "datamodel/esalertsetup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/serializationcontroller.h"
#include "pairingregistry.h"

#include "vgrtestmain.h"

#include <QMetaProperty>

namespace {
// Hands the registry to the controller through setHandlerContainer while it is built.
class BenchedController : public SerializationController
{
public:
    explicit BenchedController(const NmeaHandlerContainer *registry)
    {
        setHandlerContainer(registry);
    }
};
} // namespace

// Every record from the junction box passes deserializeData: the runtime
// record several times a second, the complete settings at every pairing and
// single properties whenever a setting changes. Each case goes from the
// joined text to the applied values.
class BenchSerializationController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void completeRuntimeRecord();
    void completeSetupRecord();
    void singlePropertyRecord();
};

void BenchSerializationController::initTestCase()
{
    // Creates the shared data hub up front, so its construction cost stays out of the timed loops.
    ESDataClass::instance();
}

void BenchSerializationController::completeRuntimeRecord()
{
    vgrtest::PairingRegistry registry;
    BenchedController controller(&registry);
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    const QMetaObject *meta = runtime->metaObject();
    QStringList pieces { "Type_Runtime" };
    // Index 0 is skipped because property 0 of every QObject is objectName. Each other property
    // gets its own index as its value, with N in front for strings and .25 added for doubles, and
    // each is sent with =T. For example, a double at index 7 goes out as 7.25.
    for (int index = 1; index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        QString value = QString::number(index);
        if (property.userType() == QMetaType::QString)
            value.prepend('N');
        else if (property.userType() == QMetaType::Double)
            value += ".25";
        pieces.append(QLatin1String(property.name()) + "=" + value + "=T");
    }
    const QString record = pieces.join(',');
    QBENCHMARK
    {
        controller.deserializeData(record);
    }
    // DepthKeel must hold its own property index plus 0.25, which shows the record reached the
    // runtime object.
    QCOMPARE(runtime->DepthKeel(), meta->indexOfProperty("DepthKeel") + 0.25);
    QVERIFY(runtime->isPropertyValid("DepthKeel"));
}

void BenchSerializationController::completeSetupRecord()
{
    vgrtest::PairingRegistry registry;
    BenchedController controller(&registry);
    ESSetup *setup = ESDataClass::instance()->getSetup();
    // A separate tree named ESSetup is used only as the record's source, so the record carries
    // AlarmShallow 33 into the shared setup.
    ESSetup source(nullptr, QStringLiteral("ESSetup"));
    source.AlertSetup()->setAlarmShallow(33.0);
    const QString record = source.serializeWithoutSending();
    QSignalSpy applied(&controller, &SerializationController::finishedDeserializingCompleteSetup);
    QBENCHMARK
    {
        controller.deserializeData(record);
    }
    QVERIFY(!applied.isEmpty());
    QCOMPARE(setup->AlertSetup()->AlarmShallow(), 33.0);
}

void BenchSerializationController::singlePropertyRecord()
{
    vgrtest::PairingRegistry registry;
    BenchedController controller(&registry);
    ESSetup *setup = ESDataClass::instance()->getSetup();
    const QString record
        = QStringLiteral("Type_SetupNoAck,SingleProperty,ESSetup,AlertSetup,AlarmShallow=21.5");
    QBENCHMARK
    {
        controller.deserializeData(record);
    }
    QCOMPARE(setup->AlertSetup()->AlarmShallow(), 21.5);
}

VGR_TEST_MAIN(BenchSerializationController)
#include "bench_serializationcontroller.moc"
