/*
 * Checks how the setters of setup classes emit their change signals: most compare before emitting,
 * a few emit on every write, LocalSFI remembers the value it replaced, mark and sensor-mute writes
 * emit follow-up signals, and SNR calibration commands fire only on a write of 1 and read back as
 * 0. SignalLog is read for the signals an object emitted, as "Name(arguments)" strings in order.
 * Each test builds its own settings objects, so no state passes between tests.
 */
#include "datamodel/escx40setup.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esothersettings.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/signalemitter.h"
#include "datamodel/snrcalibrationsetup.h"

#include "signallog.h"
#include "vgrtestmain.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <memory>

namespace {
// Any name other than the first two yields ESOptionsSetup, which the rows naming that class rely
// on.
std::unique_ptr<SetupSerializableClass> createSettings(const QString &className)
{
    if (className == "ESCX40Setup")
        return std::make_unique<ESCX40Setup>();
    if (className == "ESDiagnosticsSetup")
        return std::make_unique<ESDiagnosticsSetup>();
    return std::make_unique<ESOptionsSetup>();
}
} // namespace

using vgrtest::SignalLog;

class TstSettingsAccessors : public QObject
{
    Q_OBJECT

private slots:
    void comparedWritesEmitOnlyChanges_data();
    void comparedWritesEmitOnlyChanges();
    void plainWritesAlwaysEmit();
    void localSfiKeepsThePreviousSfi();
    void everyMarkWriteIsAManualMark();
    void sensorMuteReannouncesPinging();
    void snrCommandsNeverLatch_data();
    void snrCommandsNeverLatch();
    void snrSignalsInDeclarationOrder();
};

void TstSettingsAccessors::comparedWritesEmitOnlyChanges_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("other");
    QTest::newRow("LocalSFI") << "ESCX40Setup"
                              << "LocalSFI" << QVariant("SD0200");
    QTest::newRow("SystemInNormalOrStandbyMode") << "ESCX40Setup"
                                                 << "SystemInNormalOrStandbyMode" << QVariant(1);
    QTest::newRow("RestoreAllSetups") << "ESCX40Setup"
                                      << "RestoreAllSetups" << QVariant(1);
    QTest::newRow("RestoreAllSetupsExceptIO") << "ESCX40Setup"
                                              << "RestoreAllSetupsExceptIO" << QVariant(1);
    QTest::newRow("NoiseSelfTest") << "ESDiagnosticsSetup"
                                   << "NoiseSelfTest" << QVariant(1);
    QTest::newRow("SetupSave") << "ESOptionsSetup"
                               << "SetupSave" << QVariant("Harbour");
    QTest::newRow("RequestAvailableSetupsList") << "ESOptionsSetup"
                                                << "RequestAvailableSetupsList" << QVariant(1);
    QTest::newRow("AvailableSetupsList") << "ESOptionsSetup"
                                         << "AvailableSetupsList" << QVariant("Harbour?Sea");
    QTest::newRow("SetupRestore") << "ESOptionsSetup"
                                  << "SetupRestore" << QVariant("Sea");
}

void TstSettingsAccessors::comparedWritesEmitOnlyChanges()
{
    QFETCH(QString, className);
    QFETCH(QString, property);
    QFETCH(QVariant, other);
    const std::unique_ptr<SetupSerializableClass> settings = createSettings(className);
    // Defaults first, so the stored value is the class default.
    settings->setDefaultValueFromClassInfo({});
    const QMetaProperty meta = settings->metaObject()->property(
        settings->metaObject()->indexOfProperty(qPrintable(property)));
    const QVariant stored = meta.read(settings.get());
    QSignalSpy spy(settings.get(), meta.notifySignal());
    // Writing the held value emits nothing; each row's other value must therefore differ from the
    // default, or the next write would not emit either.
    QVERIFY(meta.write(settings.get(), stored));
    QCOMPARE(spy.count(), 0);
    QVERIFY(meta.write(settings.get(), other));
    QCOMPARE(spy.count(), 1);
    // The signal carries the new value.
    QCOMPARE(spy.at(0).at(0), other);
    QVERIFY(meta.write(settings.get(), other));
    QCOMPARE(spy.count(), 1);
    // Writing back the original emits again, for two in total, and restores it.
    QVERIFY(meta.write(settings.get(), stored));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(meta.read(settings.get()), stored);
}

void TstSettingsAccessors::plainWritesAlwaysEmit()
{
    ESCX40Setup junctionBox;
    QSignalSpy version(&junctionBox, &ESCX40Setup::SoftwareVersionChanged);
    // Same value twice, two signals: these setters do not compare.
    junctionBox.setSoftwareVersion("SW-R310_1.1.5.0");
    junctionBox.setSoftwareVersion("SW-R310_1.1.5.0");
    QCOMPARE(version.count(), 2);
    ESOptionsSetup options;
    QSignalSpy automatic(&options, &ESOptionsSetup::AutoFunctionsChanged);
    options.setAutoFunctions(0);
    options.setAutoFunctions(0);
    QCOMPARE(automatic.count(), 2);
}

void TstSettingsAccessors::localSfiKeepsThePreviousSfi()
{
    ESCX40Setup junctionBox;
    junctionBox.setDefaultValueFromClassInfo({});
    // The registry of SFIs connects to this signal by its name.
    QVERIFY(junctionBox.metaObject()->indexOfSignal("LocalSFIChanged(QString)") >= 0);
    // The old-style macro spies the signal by the same text that listeners use.
    QSignalSpy spy(&junctionBox, SIGNAL(LocalSFIChanged(QString)));
    // A write equal to the value held after defaults emits nothing and records no previous value.
    junctionBox.setLocalSFI("SD0108");
    QCOMPARE(spy.count(), 0);
    QVERIFY(junctionBox.previousLocalSfi().isEmpty());
    // A real change emits once and keeps the replaced value, here SD0108.
    junctionBox.setLocalSFI("SD0200");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString("SD0200"));
    QCOMPARE(junctionBox.previousLocalSfi(), QString("SD0108"));
    // Writing the same value again does not overwrite the previous value with itself.
    junctionBox.setLocalSFI("SD0200");
    QCOMPARE(junctionBox.previousLocalSfi(), QString("SD0108"));
    // Each later change shifts the previous value along: SD0200 replaces SD0108.
    junctionBox.setLocalSFI("SD0300");
    QCOMPARE(junctionBox.previousLocalSfi(), QString("SD0200"));
    QCOMPARE(spy.count(), 2);
}

void TstSettingsAccessors::everyMarkWriteIsAManualMark()
{
    ESOtherSettings other;
    SignalLog log(&other);
    // Each setMark emits MarkChanged even when the value repeats, then the mark signal carrying
    // ManualMark whatever value was written.
    other.setMark(0);
    other.setMark(0);
    other.setMark(1);
    QCOMPARE(log.entries,
        QStringList({ "MarkChanged(0)", "mark(ManualMark)", "MarkChanged(0)", "mark(ManualMark)",
            "MarkChanged(1)", "mark(ManualMark)" }));
}

void TstSettingsAccessors::sensorMuteReannouncesPinging()
{
    ESTestScreenSetup test;
    // The mirror flag starts at 0.
    QCOMPARE(test.Nmea1MirrorToOutput(), 0);
    // Pinging states are set before logging starts, so only what setSensorMute emits is recorded.
    test.setCh1PingingOn(1);
    test.setCh2PingingOn(0);
    SignalLog log(&test);
    test.setSensorMute(1);
    test.setSensorMute(1);
    test.setSensorMute(0);
    // Every setSensorMute, including a repeat of 1, emits its own change and then the current
    // pinging state of both channels.
    const QStringList once
        = { "SensorMuteChanged(1)", "Ch1PingingOnChanged(1)", "Ch2PingingOnChanged(0)" };
    QCOMPARE(log.entries,
        once + once
            + QStringList(
                { "SensorMuteChanged(0)", "Ch1PingingOnChanged(1)", "Ch2PingingOnChanged(0)" }));
}

void TstSettingsAccessors::snrCommandsNeverLatch_data()
{
    QTest::addColumn<QString>("command");
    for (const char *command :
        { "InitCalib", "GoToManualDepthEntry", "Start", "Cancel", "AcceptCalib" })
        QTest::newRow(command) << QString(command);
}

void TstSettingsAccessors::snrCommandsNeverLatch()
{
    QFETCH(QString, command);
    SnrCalibrationSetup calibration;
    SignalLog log(&calibration);
    // Written in the order 1, 1, 0, 2; each write must succeed as a property write.
    for (int value : { 1, 1, 0, 2 })
        QVERIFY(calibration.setProperty(qPrintable(command), value));
    // Whatever was written, the property reads 0 afterwards.
    QCOMPARE(calibration.property(qPrintable(command)).toInt(), 0);
    // Each write of 1 gives the command signal then Changed(1); the write of 0 gives nothing; the
    // write of 2 gives only Changed(2).
    QCOMPARE(log.entries,
        QStringList({ command + "Command()", command + "Changed(1)", command + "Command()",
            command + "Changed(1)", command + "Changed(2)" }));
}

void TstSettingsAccessors::snrSignalsInDeclarationOrder()
{
    QStringList signalNames;
    const QMetaObject &meta = SnrCalibrationSetup::staticMetaObject;
    // Only the class's own methods, filtered to signals, in declaration order; the comparison
    // fixes both which signals exist and their order.
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        if (meta.method(index).methodType() == QMetaMethod::Signal)
            signalNames << QString::fromLatin1(meta.method(index).methodSignature());
    }
    QCOMPARE(signalNames,
        QStringList({ "ManDepthCh1Changed(double)", "ManDepthCh2Changed(double)",
            "Ch1SelectedChanged(int)", "Ch2SelectedChanged(int)", "InitCalibCommand()",
            "InitCalibChanged(int)", "GoToManualDepthEntryCommand()",
            "GoToManualDepthEntryChanged(int)", "StartCommand()", "StartChanged(int)",
            "CancelCommand()", "CancelChanged(int)", "AcceptCalibCommand()",
            "AcceptCalibChanged(int)", "StatusChanged(int)", "ProgressChanged(int)",
            "Ch1LowResultChanged(QString)", "Ch1HighResultChanged(QString)",
            "Ch2LowResultChanged(QString)", "Ch2HighResultChanged(QString)",
            "Ch1LowSavedResChanged(QString)", "Ch1HighSavedResChanged(QString)",
            "Ch2LowSavedResChanged(QString)", "Ch2HighSavedResChanged(QString)" }));
}

VGR_TEST_MAIN(TstSettingsAccessors)
#include "tst_settingsaccessors.moc"
