/*
 * Qt Test cases for the ESSetup settings tree. They cover the fixed tree of 40 objects, in which
 * each child is a read-only property of its parent, and the class-info texts that describe every
 * writable property. They also check what construction does with the JB_<name>.txt settings files:
 * it reads them, restores version-dependent values when the junction-box software in the file
 * differs, overrides some values with start values and tolerates damaged content. Last come the
 * table used by storePropertyValues and restoreStoredValues, and a request property that resets
 * itself once the event loop runs. init() empties the settings directory before each test, so each
 * ESSetup sees only the files that test writes.
 */
#include "core/softwareversioninfo.h"
#include "datamodel/essetup.h"
#include "datamodel/signalemitter.h"
#include "datamodel/validator.h"
#include "presentation/propertyinfo/validatorfactory.h"

#include "metadatachecks.h"
#include "settingsfiles.h"
#include "vgrtestmain.h"

#include <QDir>
#include <QFile>
#include <QMetaProperty>

#include <memory>

using vgrtest::propertyNames;

namespace {
using vgrtest::writeSettingsFile;
// Read once at static initialization; init() removes this directory before each test.
const QString settingsDirectory = vgrtest::settingsDirectory();

// Every settings object of the tree, depth first in creation order.
void collectTree(QObject *object, QList<SerializableClass *> &objects)
{
    // Only settings objects are collected, but the walk goes through every child, so settings
    // below a plain QObject are still found. A parent always comes before its children, which is
    // the order treeShape compares against.
    if (auto *settings = qobject_cast<SerializableClass *>(object))
        objects.append(settings);
    for (QObject *child : object->children())
        collectTree(child, objects);
}

QList<SerializableClass *> treeObjects(ESSetup &setup)
{
    // The root ESSetup is the first entry.
    QList<SerializableClass *> objects;
    collectTree(&setup, objects);
    return objects;
}

int plainPropertyCount(const QObject *object)
{
    int count = 0;
    const QMetaObject *meta = object->metaObject();
    // Index 0 is QObject's objectName, so counting starts at 1. Only writable properties are
    // counted, which leaves out the read-only child properties: a leaf is expected to have exactly
    // one class-info entry per counted property.
    for (int index = 1; index < meta->propertyCount(); ++index)
        count += meta->property(index).isWritable() ? 1 : 0;
    return count;
}

// Watches the tree while its constructor runs: once the child after
// "CX40Setup" is being added, "CX40Setup" is complete, and every later change
// of its software version is recorded.
class SoftwareVersionWatch : public QObject
{
public:
    // An application-wide filter sees the ChildAdded events of ESSetup while its constructor is
    // still running, so the watch must exist before the ESSetup is built.
    SoftwareVersionWatch() { qApp->installEventFilter(this); }
    // Removing the filter keeps later tests' objects from reaching a destroyed watcher.
    ~SoftwareVersionWatch() override { qApp->removeEventFilter(this); }

    QStringList versions;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning false never swallows an event. Once connected, every further event is ignored.
        if (connected || event->type() != QEvent::ChildAdded || watched->objectName() != "ESSetup")
            return false;
        // findChild searches recursively by object name and class, so the connection is made at
        // the first ChildAdded after a complete CX40Setup exists.
        if (auto *junctionBox = watched->findChild<ESCX40Setup *>("CX40Setup")) {
            connect(junctionBox, &ESCX40Setup::SoftwareVersionChanged, this,
                [this](const QString &version) { versions.append(version); });
            // Connecting only once keeps each version change from being recorded twice.
            connected = true;
        }
        return false;
    }

private:
    bool connected = false;
};
} // namespace

class TstESSetup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void treeShape();
    void everyLeafDescribesItsProperties();
    void metadataTextsWithEscapes();
    void firstStartWithoutFiles();
    void versionDependentValues_data();
    void versionDependentValues();
    void startValuesOverrideTheFiles();
    void damagedFiles_data();
    void damagedFiles();
    void storedValuesAreReplacedPerObjectAndRestoredInOrder();
    void requestDefaultAutoSensorSettingsResetsWhenTheEventLoopRuns();
};

void TstESSetup::init()
{
    // Each test starts with no settings files, so any file an ESSetup reads was written by that
    // test.
    QDir(settingsDirectory).removeRecursively();
}

void TstESSetup::treeShape()
{
    ESSetup setup;
    // Name and class of each settings object, in the parent-first creation order produced by
    // treeObjects: 40 entries, starting with the root.
    const QList<QPair<QString, QString>> expected = { { "ESSetup", "ESSetup" },
        { "AlertSetup", "ESAlertSetup" }, { "AUXSetup", "ESAUXSetup" },
        { "DiagnosticsSetup", "ESDiagnosticsSetup" }, { "SetupSetup", "ESSetupSetup" },
        { "OptionsSetup", "ESOptionsSetup" },
        { "TransducerSelectSetup", "ESTransducerSelectSetup" },
        { "TransducerSetup1", "EsTransducerSetup" }, { "TransducerSetup2", "EsTransducerSetup" },
        { "CommunicationsSetup", "ESCommunicationsSetup" }, { "NmeaPort1Setup", "ESPortSetup" },
        { "NmeaPort2Setup", "ESPortSetup" }, { "NmeaPort3Setup", "ESPortSetup" },
        { "UdpPortSetup", "ESPortSetup" }, { "AdditionalNmeaPort1Setup", "ESPortSetup" },
        { "AdditionalNmeaPort2Setup", "ESPortSetup" },
        { "AdditionalNmeaPort3Setup", "ESPortSetup" }, { "HistorySetup", "ESHistorySetup" },
        { "CX40Setup", "ESCX40Setup" }, { "OtherSettings", "ESOtherSettings" },
        { "TestScreenSetup", "ESTestScreenSetup" },
        { "AutoFunctionsSetup", "ESAutoFunctionsSetup" },
        { "Freq24kSetup", "ESTransducerAutoFunctionsSetup" },
        { "Freq30k33k38kSetup", "ESTransducerAutoFunctionsSetup" },
        { "Freq50kSetup", "ESTransducerAutoFunctionsSetup" },
        { "Freq100kSetup", "ESTransducerAutoFunctionsSetup" },
        { "Freq200k210kSetup", "ESTransducerAutoFunctionsSetup" },
        { "GainSetup", "GainAutoFunctionSetup" }, { "ScopeSetup", "EchoScopeSetup" },
        { "NoiseSelfTest", "NoiseSelfTestContainer" },
        { "NoiseTestResultsCh1FreqLow", "NoiseSelfTestResults" },
        { "NoiseTestResultsCh2FreqLow", "NoiseSelfTestResults" },
        { "NoiseTestResultsCh1FreqHigh", "NoiseSelfTestResults" },
        { "NoiseTestResultsCh2FreqHigh", "NoiseSelfTestResults" },
        { "SnrCalibSetup", "SnrCalibrationSetup" },
        { "CommunicationsLoggingSetup", "CommsLoggingSetup" },
        { "CommonLoggingSetup", "CommsLoggingCommonSetup" },
        { "InputLoggingSetup", "CommsPortLoggingSetup" },
        { "OutputLoggingSetup", "CommsPortLoggingSetup" },
        { "ErrorLoggingSetup", "CommsErrorLoggingSetup" } };
    const QList<SerializableClass *> objects = treeObjects(setup);
    QCOMPARE(objects.size(), 40);
    QStringList containers;
    for (int index = 0; index < objects.size(); ++index) {
        const SerializableClass *object = objects.at(index);
        QCOMPARE(object->objectName(), expected.at(index).first);
        QCOMPARE(object->metaObject()->className(), qPrintable(expected.at(index).second));
        QCOMPARE(object->recordType(), QString("Type_Setup"));
        // For example, AlertSetup stores its values in "JB_AlertSetup.txt"; this holds for
        // containers as well as leaves.
        QCOMPARE(object->fileName(), "JB_" + object->objectName() + ".txt");
        if (!object->isLeaf())
            containers.append(object->objectName());
        // Each child is the read-only property of its parent with its name.
        if (const QObject *parent = object->parent()) {
            const QMetaObject *meta = parent->metaObject();
            const QMetaProperty property
                = meta->property(meta->indexOfProperty(qPrintable(object->objectName())));
            QVERIFY2(
                property.isValid() && !property.isWritable(), qPrintable(object->objectName()));
            // Reading the property must return this very object, not a copy or another child.
            QCOMPARE(qvariant_cast<QObject *>(property.read(parent)), object);
        }
    }
    // Exactly these seven objects have children; every other object is a leaf.
    QCOMPARE(containers,
        QStringList({ "ESSetup", "SetupSetup", "TransducerSelectSetup", "CommunicationsSetup",
            "AutoFunctionsSetup", "NoiseSelfTest", "CommunicationsLoggingSetup" }));
    // The root exposes its 14 direct children as properties, in their creation order.
    QCOMPARE(propertyNames(&setup),
        QStringList({ "AlertSetup", "AUXSetup", "DiagnosticsSetup", "SetupSetup",
            "CommunicationsSetup", "HistorySetup", "CX40Setup", "OtherSettings", "TestScreenSetup",
            "AutoFunctionsSetup", "ScopeSetup", "NoiseSelfTest", "SnrCalibSetup",
            "CommunicationsLoggingSetup" }));
}

// The presentation layer, the default walk and the validators read these
// texts: each names its property, each default converts to the property's
// type and each validator text builds.
void TstESSetup::everyLeafDescribesItsProperties()
{
    // Exact class-info counts for selected objects. All other objects are only checked against
    // their number of writable properties.
    const QMap<QString, int> counts
        = { { "AlertSetup", 16 }, { "AUXSetup", 6 }, { "HistorySetup", 9 }, { "CX40Setup", 20 },
              { "OtherSettings", 11 }, { "DiagnosticsSetup", 40 }, { "TestScreenSetup", 35 },
              { "ScopeSetup", 6 }, { "NoiseSelfTest", 2 }, { "NoiseTestResultsCh2FreqHigh", 17 },
              { "SnrCalibSetup", 19 }, { "OptionsSetup", 24 } };
    ESSetup setup;
    int validators = 0;
    for (SerializableClass *object : treeObjects(setup)) {
        const QMetaObject *meta = object->metaObject();
        if (counts.contains(object->objectName()))
            QCOMPARE(meta->classInfoCount(), counts.value(object->objectName()));
        // Containers pass this check too: it requires that their class-info count equals their
        // writable property count.
        QCOMPARE(meta->classInfoCount(), plainPropertyCount(object));
        vgrtest::verifyMetadataOrder(object);
        // A failing compare inside the helper only returns from the helper, so this check stops
        // the test before the loop below reads mismatched entries.
        if (QTest::currentTestFailed())
            return;
        for (int entry = 0; entry < meta->classInfoCount(); ++entry) {
            // Entry i describes property i + 1, because property 0 is objectName and
            // verifyMetadataOrder has checked the order.
            const QMetaProperty property = meta->property(entry + 1);
            const QString where = object->objectName() + "." + property.name();
            const QString text = QString::fromUtf8(meta->classInfo(entry).value());
            // The default text must convert to the property's type. Enum properties are checked as
            // int, the form their defaults take.
            QVariant value(SerializableClass::defaultValueText(text));
            const int type = property.isEnumType() ? int(QMetaType::Int) : property.userType();
            QVERIFY2(value.convert(type), qPrintable(where));
            // Tokens are separated by single spaces. section('=', 1) keeps everything after the
            // first '=', so a validator spec may itself contain '='.
            for (const QString &token : text.split(' ')) {
                if (!token.startsWith("validator="))
                    continue;
                QVERIFY2(ValidatorFactory::create(token.section('=', 1)), qPrintable(where));
                ++validators;
            }
        }
    }
    // The lower bound makes sure the loop found validator tokens at all, rather than passing on
    // empty texts.
    QVERIFY(validators > 100);
}

void TstESSetup::metadataTextsWithEscapes()
{
    ESSetup setup;
    // The backslashes of the regular expressions must reach the class-info text unchanged, e.g.
    // "\\d" in the source becomes \d in the text.
    QCOMPARE(vgrtest::metadata(setup.AlertSetup(), "AlarmSFI"),
        QString("type=value name=AlarmSFI nameToDisplay=Alarm_SFI showStatus=true "
                "validator=sfi;[a-zA-Z]{2}\\d{4} defaultValue=CA1235 isNumeric=false "
                "isProtected=true"));
    QCOMPARE(vgrtest::metadata(setup.TestScreenSetup(), "CounterResetDateTime"),
        QString("type=value name=CounterResetDateTime validator=regex;\\b((((([0-1]?\\d)|(2[0-8]))"
                "-((0?\\d)|(1[0-2])))|(29\\-((0?[1,3-9])|(1[0-2])))|(30-((0?[1,3-9])|(1[0-2])))|"
                "(31-((0?[13578])|(1[0-2]))))-((19\\d{2})|([2-9]\\d{3}))|(29\\-0?2-(((([2468][048]"
                ")|([3579][26]))00)|(((19)|([2-9]\\d))(([2468]0)|([02468][48])|([13579][26]))))))"
                "[\\-](([01]?\\d)|(2[0-3]))(-[0-5]?\\d){1}\\b isNumeric=false "
                "defaultValue=01-01-2015-00-00"));
    QCOMPARE(vgrtest::metadata(setup.AlertSetup(), "AlarmShallow"),
        QString("type=value name=AlarmShallow nameToDisplay=Alarm_Shallow_(Keel) showStatus=true "
                "longPress=Change;Default:10 unit=m measurement=depth changeable=true "
                "validator=float;1.0;100.0;;0.0 isProtected=false defaultValue=10.0 "
                "alternativeText=off"));
    QCOMPARE(vgrtest::metadata(setup.NoiseSelfTest(), "NoiseResultCH2"),
        QString("type=value name=NoiseResultCH2 nameToDisplay=Ch_2_Noise: isNumeric=false "
                "showStatus=true defaultValue=Not_Tested validator=regex;."));
    // The default text of the test date passes its own validator.
    const std::unique_ptr<Validator> validator = ValidatorFactory::create(
        vgrtest::metadata(setup.TestScreenSetup(), "CounterResetDateTime")
            .section(' ', 2, 2)
            .section('=', 1));
    QVERIFY(validator->validate("01-01-2015-00-00"));
    // The validator rejects "31-02-2015-00-00".
    QVERIFY(!validator->validate("31-02-2015-00-00"));
}

void TstESSetup::firstStartWithoutFiles()
{
    // Both spies exist before the tree is built, so anything sent during construction is counted.
    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    QSignalSpy addressed(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    // The watch must exist before the setup; see SoftwareVersionWatch.
    SoftwareVersionWatch watch;
    ESSetup setup;

    QCOMPARE(setup.CX40Setup()->SoftwareVersion(), QString("SW-R310_1.1.5.0"));
    // The free function junctionBoxSoftwareVersion reports the same start value as the property.
    QCOMPARE(junctionBoxSoftwareVersion(), QString("SW-R310_1.1.5.0"));
    // The default, then the start value; the restore leaves it alone.
    QCOMPARE(watch.versions, QStringList({ "NOT_DEFINED", "SW-R310_1.1.5.0" }));

    const EsTransducerSetup *first
        = setup.SetupSetup()->TransducerSelectSetup()->TransducerSetup1();
    const EsTransducerSetup *second
        = setup.SetupSetup()->TransducerSelectSetup()->TransducerSetup2();
    // The two transducer setups share a class but get different start values, e.g. Position 1 for
    // the second and 0 for the first.
    QCOMPARE(second->Position(), 1);
    QCOMPARE(second->PartNumber(), 0);
    QCOMPARE(second->ApprovedPrimary(), 1);
    QCOMPARE(first->Position(), 0);
    QCOMPARE(first->PartNumber(), 3);
    QCOMPARE(first->Range(), 1);
    QCOMPARE(second->Range(), 1);
    QCOMPARE(setup.AutoFunctionsSetup()->Freq50kSetup()->PowerAt50m(), 60);

    const ESCX40Setup *junctionBox = setup.CX40Setup();
    QCOMPARE(junctionBox->SystemName(), QString("VGR200"));
    QCOMPARE(junctionBox->LocalSFI(), QString("SD0108"));
    QCOMPARE(junctionBox->Group(), 3);
    QCOMPARE(junctionBox->CX40SerialNumber(), 99999u);
    QCOMPARE(junctionBox->IP(), QString("-/-"));
    QCOMPARE(setup.AlertSetup()->AlarmSFI(), QString("CA1235"));
    QCOMPARE(setup.AUXSetup()->AuxInput4(), 12);
    QCOMPARE(setup.AUXSetup()->AuxOutput1(), 3);
    QCOMPARE(setup.AUXSetup()->AuxOutput2(), 7);
    QCOMPARE(setup.AUXSetup()->AuxOutput3Relay(), 7);
    QCOMPARE(setup.DiagnosticsSetup()->SimulateDepth(), 0);
    QCOMPARE(setup.TestScreenSetup()->SensorMute(), 1);
    QCOMPARE(setup.SetupSetup()->OptionsSetup()->SetupSave(), QString("_"));
    QCOMPARE(setup.SnrCalibSetup()->Ch1LowResult(), QString("37.0_00.0_U_Bottom.lost"));

    // A noise test that never ran is not reported good.
    QCOMPARE(setup.NoiseSelfTest()->NoiseResultCH1(), QString("-/- "));
    QCOMPARE(setup.NoiseSelfTest()->NoiseResultCH2(), QString("-/- "));
    // The placeholder text still counts as a valid value.
    QVERIFY(setup.NoiseSelfTest()->isPropertyValid("NoiseResultCH1"));
    QCOMPARE(
        setup.NoiseSelfTest()->NoiseTestResultsCh1FreqLow()->TestDateTime(), QString("Not_Tested"));

    // After construction without files, every property of every leaf is valid; containers are
    // skipped.
    for (SerializableClass *object : treeObjects(setup)) {
        for (const QString &name : object->isLeaf() ? propertyNames(object) : QStringList())
            QVERIFY2(object->isPropertyValid(name), qPrintable(object->objectName() + "." + name));
    }
    // Building the tree neither saves nor sends.
    QVERIFY(QDir(settingsDirectory).entryList(QDir::Files).isEmpty());
    QCOMPARE(records.count(), 0);
    QCOMPARE(addressed.count(), 0);
}

void TstESSetup::versionDependentValues_data()
{
    // Columns: the software line in JB_CX40Setup, then the expected TvgPercentage of
    // TransducerSetup1, PowerAt50m and BottomDetectionLostBottomLimit.
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("tvg");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("lostBottomLimit");
    // With matching software the file values 80, 70 and 9 stay. With other or no software they are
    // replaced by 65, 60 and 14.
    QTest::newRow("same junction-box software keeps the files")
        << QByteArray("SoftwareVersion=SW-R310_1.1.5.0") << 80 << 70 << 9;
    QTest::newRow("other junction-box software restores")
        << QByteArray("SoftwareVersion=SW-R310_1.1.4.0") << 65 << 60 << 14;
    QTest::newRow("no software in the file restores") << QByteArray("Group=2") << 65 << 60 << 14;
}

void TstESSetup::versionDependentValues()
{
    QFETCH(QByteArray, version);
    QFETCH(int, tvg);
    QFETCH(int, power);
    QFETCH(int, lostBottomLimit);
    // All files are written before ESSetup is constructed, since they are read only during
    // construction.
    writeSettingsFile("JB_CX40Setup", version + ",SystemName=Bridge1");
    writeSettingsFile("JB_TransducerSetup1", "TvgPercentage=80,Draft=4.50");
    writeSettingsFile("JB_TransducerSetup2", "TvgPercentage=75");
    writeSettingsFile("JB_Freq50kSetup", "PowerAt50m=70,PulseWidth1=900");
    writeSettingsFile("JB_DiagnosticsSetup",
        "BottomDetectionMaxStartingIndexAtLowRange=1500,BottomDetectionLostBottomLimit=9,"
        "NoiseDetectionGroupWidth=20");

    QSignalSpy records(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    ESSetup setup;
    // Reading the files and restoring the values send nothing either.
    QCOMPARE(records.count(), 0);
    const ESTransducerSelectSetup *transducers = setup.SetupSetup()->TransducerSelectSetup();
    QCOMPARE(transducers->TransducerSetup1()->TvgPercentage(), tvg);
    // TransducerSetup2 keeps its file value 75 only when the files are kept; otherwise it is
    // restored to 65 like TransducerSetup1.
    QCOMPARE(transducers->TransducerSetup2()->TvgPercentage(), tvg == 80 ? 75 : 65);
    QCOMPARE(setup.AutoFunctionsSetup()->Freq50kSetup()->PowerAt50m(), power);
    QCOMPARE(setup.DiagnosticsSetup()->BottomDetectionLostBottomLimit(), lostBottomLimit);
    // The 1500 from the file never survives: it is replaced by the start value in both cases.
    QCOMPARE(setup.DiagnosticsSetup()->BottomDetectionMaxStartingIndexAtLowRange(), 2000);
    // Values that do not depend on the junction-box software always stay.
    QCOMPARE(transducers->TransducerSetup1()->Draft(), 4.5);
    QCOMPARE(setup.AutoFunctionsSetup()->Freq50kSetup()->PulseWidth1(), 900);
    QCOMPARE(setup.DiagnosticsSetup()->NoiseDetectionGroupWidth(), 20);
    QCOMPARE(setup.CX40Setup()->SystemName(), QString("Bridge1"));
    // The software version is the start value even when the file named another.
    QCOMPARE(setup.CX40Setup()->SoftwareVersion(), QString("SW-R310_1.1.5.0"));
}

void TstESSetup::startValuesOverrideTheFiles()
{
    // The file's software matches, so no version-dependent restore takes part and only start
    // values differ from the files.
    writeSettingsFile("JB_CX40Setup", "SoftwareVersion=SW-R310_1.1.5.0");
    writeSettingsFile("JB_OtherSettings",
        "DateTimeReceivedCounter=5,TimeReceived=1,VGR100WindowsConnectedCounter=3,"
        "AutoTvgDialog=1,PollingTest=7");
    writeSettingsFile("JB_OptionsSetup",
        "SetupSave=Harbour,SetupRestore=Sea,AvailableSetupsList=Harbour?Sea,"
        "RequestAvailableSetupsList=1,RequestDefaultAutoSensorSettings=1,AutoFunctions=1,"
        "PulseWidthAutoFunction=1,FrequencyAutoFunction=1");
    writeSettingsFile("JB_DiagnosticsSetup",
        "SimulateDepth=2,NoiseSelfTest=1,BottomDetectionMaxStartingIndexAtLowRange=7,"
        "TestAlarm=1,Depth=33.00");
    writeSettingsFile(
        "JB_HistorySetup", "NewFileReadyCounterCh1=4,NewFileReadyCounterCh2=6,Mode=1");
    writeSettingsFile(
        "JB_SnrCalibSetup", "ManDepthCh1=12.50,ManDepthCh2=3.00,Status=4,Progress=40");
    writeSettingsFile("JB_TransducerSetup1", "Range=10");
    writeSettingsFile("JB_TransducerSetup2", "Range=12");
    writeSettingsFile("JB_TestScreenSetup",
        "SensorMute=0,PingingUsingWaitState=0,UseSensorMutedAlert=1,PingDelay=2000");

    ESSetup setup;
    // Properties reset to their start values show 0 or "_". Properties without a start value keep
    // the file value, e.g. PollingTest 7, Depth 33.0, Mode 1, Progress 40 and PingDelay 2000.
    const QList<QPair<QObject *, QList<QPair<const char *, QVariant>>>> expected = {
        { setup.OtherSettings(),
            { { "DateTimeReceivedCounter", 0 }, { "TimeReceived", 0 },
                { "VGR100WindowsConnectedCounter", 0 }, { "AutoTvgDialog", 0 },
                { "PollingTest", 7 } } },
        { setup.SetupSetup()->OptionsSetup(),
            { { "SetupSave", "_" }, { "SetupRestore", "_" }, { "AvailableSetupsList", "_" },
                { "RequestAvailableSetupsList", 0 }, { "RequestDefaultAutoSensorSettings", 0 },
                { "AutoFunctions", 0 }, { "PulseWidthAutoFunction", 0 },
                { "FrequencyAutoFunction", 1 } } },
        { setup.DiagnosticsSetup(),
            { { "SimulateDepth", 0 }, { "NoiseSelfTest", 0 },
                { "BottomDetectionMaxStartingIndexAtLowRange", 2000 }, { "TestAlarm", 0 },
                { "Depth", 33.0 } } },
        { setup.HistorySetup(),
            { { "NewFileReadyCounterCh1", 0 }, { "NewFileReadyCounterCh2", 0 }, { "Mode", 1 } } },
        { setup.SnrCalibSetup(),
            { { "ManDepthCh1", 0.0 }, { "ManDepthCh2", 0.0 }, { "Status", 0 },
                { "Progress", 40 } } },
        { setup.SetupSetup()->TransducerSelectSetup()->TransducerSetup1(), { { "Range", 1 } } },
        { setup.SetupSetup()->TransducerSelectSetup()->TransducerSetup2(), { { "Range", 1 } } },
        { setup.TestScreenSetup(),
            { { "SensorMute", 1 }, { "PingingUsingWaitState", 1 }, { "UseSensorMutedAlert", 0 },
                { "PingDelay", 2000 } } },
    };
    for (const auto &object : expected) {
        // The comparison goes through QObject::property and QVariant equality, so a double such as
        // Depth must be given as 33.0.
        for (const auto &value : object.second)
            QCOMPARE(object.first->property(value.first), value.second);
    }
    // The queued reset of a request read from the file changes nothing more.
    QCoreApplication::processEvents();
    // The value still reads 0, matching the start value that already replaced the 1 from the file.
    QCOMPARE(setup.SetupSetup()->OptionsSetup()->RequestDefaultAutoSensorSettings(), 0);
}

// Settings files come from outside the program: what does not read keeps its
// default, the rest of the file still applies, and the tree is completed.
void TstESSetup::damagedFiles_data()
{
    // Columns: the content written to both the AlertSetup and CX40Setup files, then the expected
    // AlarmShallow and AlertType. The defaults are 10.0 and 0.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<double>("alarmShallow");
    QTest::addColumn<int>("alertType");
    QTest::newRow("garbage") << QByteArray("\x01\xff\xfe,,==,=,AlarmShallow,=5") << 10.0 << 0;
    // The explicit length of 28 keeps the zero bytes. The file has no comma, so it is one piece
    // and neither value applies.
    QTest::newRow("binary zeros") << QByteArray("AlertType=1\0\0\0AlarmShallow=3", 28) << 10.0 << 0;
    // Names are case-sensitive: "alerttype" is skipped and AlertType=1 applies.
    QTest::newRow("unknown names")
        << QByteArray("NoSuchSetting=5,alerttype=1,AlertType=1") << 10.0 << 1;
    // A rejected value leaves that property at its default while the valid EscalationTime=3 in the
    // same file still applies.
    QTest::newRow("letters in numbers")
        << QByteArray("AlarmShallow=12a,AlertType=x1,EscalationTime=3") << 10.0 << 0;
    QTest::newRow("numbers too large")
        << QByteArray("AlertType=99999999999,AlarmShallow=1e999") << 10.0 << 0;
    // NaN is refused for AlarmShallow, but the next piece still sets AlertType to 1.
    QTest::newRow("not a number") << QByteArray("AlarmShallow=nan,AlertType=1") << 10.0 << 1;
    QTest::newRow("empty file") << QByteArray() << 10.0 << 0;
    QTest::newRow("only blanks") << QByteArray("   \n\n  ") << 10.0 << 0;
    // A very long value does not stop the file from being read: AlertType=1 still applies.
    QTest::newRow("100 kB line") << "AlertType=1,AlarmSFI=" + QByteArray(100 * 1024, 'x') << 10.0
                                 << 1;
    // A leading record type is tolerated, and the values after it apply.
    QTest::newRow("a record with its type")
        << QByteArray("Type_Setup,AlarmShallow=20.00,AlertType=1") << 20.0 << 1;
    // Only the part before the space is read, so AlertType becomes 1 and AlarmShallow keeps its
    // default.
    QTest::newRow("second word ignored")
        << QByteArray("AlertType=1 AlarmShallow=20.00") << 10.0 << 1;
}

void TstESSetup::damagedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(double, alarmShallow);
    QFETCH(int, alertType);
    writeSettingsFile("JB_AlertSetup", content);
    writeSettingsFile("JB_CX40Setup", content);
    // AUXSetup's file is intact and shows that reading goes on after the damaged files.
    writeSettingsFile("JB_AUXSetup", "AuxInput4=3");

    ESSetup setup;
    QCOMPARE(setup.AlertSetup()->AlarmShallow(), alarmShallow);
    QCOMPARE(setup.AlertSetup()->AlertType(), alertType);
    // EscalationTime keeps its default of 1 unless the row supplies a readable EscalationTime=3.
    QCOMPARE(setup.AlertSetup()->EscalationTime(), content.contains("EscalationTime=3") ? 3 : 1);
    // The damaged CX40Setup file changes neither the software version nor LocalSFI, which keep
    // their start values.
    QCOMPARE(setup.CX40Setup()->SoftwareVersion(), QString("SW-R310_1.1.5.0"));
    QCOMPARE(setup.CX40Setup()->LocalSFI(), QString("SD0108"));
    // The files after the damaged one are still read, and the start values
    // are set.
    QCOMPARE(setup.AUXSetup()->AuxInput4(), 3);
    QCOMPARE(setup.SetupSetup()->TransducerSelectSetup()->TransducerSetup2()->Range(), 1);
}

void TstESSetup::storedValuesAreReplacedPerObjectAndRestoredInOrder()
{
    ESSetup setup;
    ESAlertSetup *alerts = setup.AlertSetup();
    ESCX40Setup *junctionBox = setup.CX40Setup();
    alerts->setAlarmShallow(12.0);
    alerts->setAlertType(1);
    // The table keeps one entry per object, in the order the objects were first stored: alerts,
    // then the junction box.
    setup.storePropertyValues(alerts, { "AlarmShallow", "AlertType" });
    setup.storePropertyValues(junctionBox, { "SystemName", "RestoreAllSetups" });
    alerts->setAlertType(0);
    // Storing the alerts again replaces their earlier entry in its place, so AlarmShallow is
    // dropped and the stored AlertType becomes 0.
    setup.storePropertyValues(alerts, { "AlertType", "EscalationTime" });
    alerts->setAlarmShallow(30.0);
    alerts->setAlertType(1);
    alerts->setEscalationTime(4);
    junctionBox->setSystemName("Other");
    junctionBox->setRestoreAllSetups(1);

    QStringList writes;
    // The connections are made after all setters, so only writes made by restoreStoredValues are
    // recorded.
    connect(alerts, &ESAlertSetup::AlertTypeChanged, this,
        [&writes](int value) { writes << "AlertType=" + QString::number(value); });
    connect(alerts, &ESAlertSetup::EscalationTimeChanged, this,
        [&writes](int value) { writes << "EscalationTime=" + QString::number(value); });
    connect(junctionBox, &ESCX40Setup::SystemNameChanged, this,
        [&writes](const QString &value) { writes << "SystemName=" + value; });
    connect(junctionBox, &ESCX40Setup::RestoreAllSetupsChanged, this,
        [&writes](int value) { writes << "RestoreAllSetups=" + QString::number(value); });
    setup.restoreStoredValues();
    // The second entry of the alerts replaced the first in its place.
    QCOMPARE(writes,
        QStringList(
            { "AlertType=0", "EscalationTime=1", "SystemName=VGR200", "RestoreAllSetups=0" }));
    // AlarmShallow keeps 30.0 because the replaced entry no longer holds it.
    QCOMPARE(alerts->AlarmShallow(), 30.0);
    // The table is kept: a second restore writes the same values again.
    alerts->setAlertType(1);
    setup.restoreStoredValues();
    QCOMPARE(alerts->AlertType(), 0);

    // A fresh table holds only the version-dependent values.
    setup.storeVersionDependentValues();
    alerts->setAlertType(1);
    setup.SetupSetup()->TransducerSelectSetup()->TransducerSetup1()->setTvgPercentage(90);
    setup.restoreStoredValues();
    // AlertType is not version-dependent, so the restore leaves it at 1, while TvgPercentage
    // returns to 65, the same value as in versionDependentValues.
    QCOMPARE(alerts->AlertType(), 1);
    QCOMPARE(setup.SetupSetup()->TransducerSelectSetup()->TransducerSetup1()->TvgPercentage(), 65);
}

void TstESSetup::requestDefaultAutoSensorSettingsResetsWhenTheEventLoopRuns()
{
    ESSetup setup;
    ESOptionsSetup *options = setup.SetupSetup()->OptionsSetup();
    QSignalSpy spy(options, &ESOptionsSetup::RequestDefaultAutoSensorSettingsChanged);
    // A write of 1 emits and reads back 1 at once; the reset to 0 is queued.
    options->setRequestDefaultAutoSensorSettings(1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(options->RequestDefaultAutoSensorSettings(), 1);
    // Running the event loop performs the reset, which emits a second time with 0.
    QCoreApplication::processEvents();
    QCOMPARE(options->RequestDefaultAutoSensorSettings(), 0);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 0);

    // Writing 0 emits once and queues nothing further.
    options->setRequestDefaultAutoSensorSettings(0);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 3);
    // Only the value 1 triggers the reset: 2 emits once and stays.
    options->setRequestDefaultAutoSensorSettings(2);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 4);
    QCOMPARE(options->RequestDefaultAutoSensorSettings(), 2);
}

VGR_TEST_MAIN(TstESSetup)
#include "tst_essetup.moc"
