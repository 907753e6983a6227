/*
 * Exercises the speed and logging strip and the demo system chooser through clicks, and checks
 * both the data model values and the serialized records sent. init resets the diagnostics speed to
 * 1.0 and disk logging to 0, builds a fresh SimulationControlWidget, and only then starts the
 * record spy. Because of that order, the spy never holds records from the resets or from building
 * the strip. Chooser tests make their own DemoSystemSelect and read the calls it hands to the
 * recording runner. The tests that change the shared SimulationDataManager's read mode leave it at
 * true.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/serializableclass.h"
#include "datamodel/signalemitter.h"
#include "hardware/externalcommandrunner.h"
#include "screens/demosystemselect.h"
#include "screens/simulationcontrolwidget.h"
#include "screens/simulationdatafile.h"
#include "screens/simulationdatamanager.h"

#include "logcapture.h"
#include "recordingcommandrunner.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

using vgrtest::LogCapture;

// The simulation strip and the demo system chooser, offscreen, with the
// records they send spied on the serialization relay and the demo script
// taken by a recording runner.
class TstSimulationControlWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stripForm();
    void speedSteps_data();
    void speedSteps();
    void sameSpeedIsStillSent();
    void loggingSwitch();
    void chooserForm();
    void simulateStartsTheDemoScript();
    void simulateWithoutASystemReplays();
    void simulateWithSaveDataRecords();
    void failedScriptStartIsReported();

private:
    // The values sent for a property, in order.
    QStringList sentValues(const QString &property) const;
    void press(QWidget *parent, const char *button);

    std::unique_ptr<SimulationControlWidget> strip;
    // Each spy entry holds one emitted record string, which sentValues searches.
    std::unique_ptr<QSignalSpy> records;
    ESDiagnosticsSetup *diagnostics = nullptr;
    ESTestScreenSetup *testScreen = nullptr;
};

void TstSimulationControlWidget::init()
{
    ESSetup *setup = ESDataClass::instance()->getSetup();
    diagnostics = setup->DiagnosticsSetup();
    testScreen = setup->TestScreenSetup();
    diagnostics->setSimulationSpeed(1.0);
    testScreen->setLoggingToDisk(0);
    strip = std::make_unique<SimulationControlWidget>();
    records = std::make_unique<QSignalSpy>(
        SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
}

void TstSimulationControlWidget::cleanup()
{
    records.reset();
    strip.reset();
}

// Finds ",property=" in each record and takes the value up to the next comma. Because at points at
// the comma, property.size() + 2 skips the comma, the name and '='. For ",SimulationSpeed=2,..."
// the value is "2". Records without the property are skipped, and only the first occurrence in a
// record counts.
QStringList TstSimulationControlWidget::sentValues(const QString &property) const
{
    QStringList values;
    for (const QList<QVariant> &arguments : *records) {
        const QString record = arguments.at(0).toString();
        const int at = record.indexOf("," + property + "=");
        if (at >= 0)
            values.append(record.mid(at + property.size() + 2).section(',', 0, 0));
    }
    return values;
}

// Clicks through QAbstractButton::click(), so the signals fire without the window being shown; a
// missing button fails the test with its name as the message.
void TstSimulationControlWidget::press(QWidget *parent, const char *button)
{
    auto *widget = parent->findChild<QAbstractButton *>(QString::fromLatin1(button));
    QVERIFY2(widget, button);
    widget->click();
}

void TstSimulationControlWidget::stripForm()
{
    strip->resize(457, 30);
    strip->show();
    QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
    // The speed label reads SPEED before any speed change.
    QCOMPARE(strip->findChild<QLabel *>("lbl_speed")->text(), QString("SPEED"));
    QStringList captions;
    for (const char *name : { "btn_1x", "btn_50x", "btn_speedUp", "btn_slowDown", "btn_logOnOff" })
        captions.append(strip->findChild<QPushButton *>(name)->text());
    QCOMPARE(captions, QStringList({ "SET 1 X", "SET 50 X", ">>", "<<", "LOG ON/OFF" }));
    QVERIFY(strip->styleSheet().startsWith("QWidget{\nbackground-color:white;\n}"));
    QVERIFY(!vgrtest::saveScreenshot(strip.get(), "simulationcontrolwidget").isEmpty());
}

// Each row starts from a speed, presses one button once per expected value and lists the speed
// after each press. Up doubles with a ceiling of 50, so 32 gives 50, not 64; down halves with a
// floor of 1, so 1.5625 gives 1 and so does 1.5. 0.1 doubled comes out as float(0.2) widened to
// double, showing the speed passes through single precision.
void TstSimulationControlWidget::speedSteps_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QList<double>>("speeds");

    QTest::newRow("doubling up to 50")
        << 1.0 << QByteArray("btn_speedUp") << QList<double> { 2, 4, 8, 16, 32, 50, 50 };
    QTest::newRow("halving down to 1") << 50.0 << QByteArray("btn_slowDown")
                                       << QList<double> { 25, 12.5, 6.25, 3.125, 1.5625, 1, 1 };
    QTest::newRow("below 2 halves to 1")
        << 1.5 << QByteArray("btn_slowDown") << QList<double> { 1 };
    QTest::newRow("single precision on the way up")
        << 0.1 << QByteArray("btn_speedUp") << QList<double> { double(float(0.2)) };
    QTest::newRow("set 50") << 3.0 << QByteArray("btn_50x") << QList<double> { 50, 50 };
}

// Every press sends one record even when the speed stays at 50 or 1, so the number of sent values
// equals the number of presses. The label shows the last speed with one decimal, e.g. 50 as
// "50.0".
void TstSimulationControlWidget::speedSteps()
{
    QFETCH(double, start);
    QFETCH(QByteArray, button);
    QFETCH(QList<double>, speeds);

    diagnostics->setSimulationSpeed(start);
    QList<double> seen;
    for (int press = 0; press < speeds.size(); ++press) {
        this->press(strip.get(), button.constData());
        seen.append(diagnostics->SimulationSpeed());
    }
    QCOMPARE(seen, speeds);
    QCOMPARE(sentValues("SimulationSpeed").size(), speeds.size());
    QCOMPARE(
        strip->findChild<QLabel *>("lbl_speed")->text(), QString::number(speeds.last(), 'f', 1));
}

// init already set 1.0, yet pressing SET 1 X still emits SimulationSpeedChanged once and sends one
// record.
void TstSimulationControlWidget::sameSpeedIsStillSent()
{
    QSignalSpy changed(diagnostics, &ESDiagnosticsSetup::SimulationSpeedChanged);
    press(strip.get(), "btn_1x");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(sentValues("SimulationSpeed").size(), 1);
    QCOMPARE(strip->findChild<QLabel *>("lbl_speed")->text(), QString("1.0"));
    // Written by anyone, the caption follows.
    diagnostics->setSimulationSpeed(2);
    QCOMPARE(strip->findChild<QLabel *>("lbl_speed")->text(), QString("2.0"));
}

// Each press flips LoggingToDisk between 0 and 1 and sends it; the caption reads "Log OFF" while
// logging is on and "Log ON" while it is off.
void TstSimulationControlWidget::loggingSwitch()
{
    auto *button = strip->findChild<QPushButton *>("btn_logOnOff");
    press(strip.get(), "btn_logOnOff");
    QCOMPARE(testScreen->LoggingToDisk(), 1);
    QCOMPARE(button->text(), QString("Log OFF"));
    press(strip.get(), "btn_logOnOff");
    QCOMPARE(testScreen->LoggingToDisk(), 0);
    QCOMPARE(button->text(), QString("Log ON"));
    QCOMPARE(sentValues("LoggingToDisk"), QStringList({ "1", "0" }));
}

// A freshly shown chooser hides the selected-system button and label and the save-data box, which
// is also disabled, and KV21 starts checked. The full KV1 button belongs to no button group, while
// vd21's group holds six buttons.
void TstSimulationControlWidget::chooserForm()
{
    RecordingCommandRunner runner;
    DemoSystemSelect chooser(nullptr, &runner);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QVERIFY(!chooser.findChild<QWidget *>("selectedSystem_btn")->isVisible());
    QVERIFY(!chooser.findChild<QWidget *>("selectedSystem_lbl")->isVisible());
    auto *saveData = chooser.findChild<QCheckBox *>("checkBox");
    QVERIFY(!saveData->isVisible());
    QVERIFY(!saveData->isEnabled());
    QVERIFY(chooser.findChild<QAbstractButton *>("kv21SelectedButton")->isChecked());
    auto *full = chooser.findChild<QAbstractButton *>("twx_kv1_full_SelectedButton");
    QVERIFY(!full->group());
    QCOMPARE(
        chooser.findChild<QAbstractButton *>("vd21SelectedButton")->group()->buttons().size(), 6);
    // The full system can be checked beside another one.
    full->click();
    QVERIFY(full->isChecked());
    QVERIFY(chooser.findChild<QAbstractButton *>("kv21SelectedButton")->isChecked());
    QVERIFY(!vgrtest::saveScreenshot(&chooser, "demosystemselect").isEmpty());
}

// With full KV1 and VGR200 checked, simulate makes one call to /bin/sh with the demo script, the
// application's process id, "Qt5" and a screen name. After choosing KV21, calling
// pushButton_clicked_slot directly adds a second call whose last two arguments are "Qt4" and
// "SW_R305".
void TstSimulationControlWidget::simulateStartsTheDemoScript()
{
    RecordingCommandRunner runner;
    DemoSystemSelect chooser(nullptr, &runner);
    press(&chooser, "twx_kv1_full_SelectedButton");
    press(&chooser, "vgr200SelectedButton");
    press(&chooser, "pushButton");
    QCOMPARE(runner.calls().size(), 1);
    QCOMPARE(runner.calls().at(0).program, QString("/bin/sh"));
    QCOMPARE(runner.calls().at(0).arguments,
        QStringList({ "/opt/run_demo.sh", QString::number(QCoreApplication::applicationPid()),
            "Qt5", "VGR200_tandem_screen" }));
    press(&chooser, "kv21SelectedButton");
    chooser.pushButton_clicked_slot();
    QCOMPARE(runner.calls().value(1).arguments.mid(2), QStringList({ "Qt4", "SW_R305" }));
}

// Pressing simulate without clicking a system switches the shared manager to replay, with read
// mode true, and starts no script.
void TstSimulationControlWidget::simulateWithoutASystemReplays()
{
    RecordingCommandRunner runner;
    DemoSystemSelect chooser(nullptr, &runner);
    SimulationDataManager *manager = SimulationDataManager::instance();
    // Read mode is set to false first, so the switch to true can be observed.
    manager->setReadMode(false);
    // The first system is shown checked, yet none was chosen.
    press(&chooser, "pushButton");
    QVERIFY(manager->isReadMode());
    QVERIFY(runner.calls().isEmpty());
}

// VGR100 with the save-data box checked records instead: read mode becomes false and no script
// runs. Checking the box logs exactly one line. Read mode is set back to true for later tests that
// share the singleton.
void TstSimulationControlWidget::simulateWithSaveDataRecords()
{
    RecordingCommandRunner runner;
    DemoSystemSelect chooser(nullptr, &runner);
    SimulationDataManager *manager = SimulationDataManager::instance();
    manager->setReadMode(true);
    press(&chooser, "vgr100SelectedButton");
    LogCapture log;
    chooser.findChild<QCheckBox *>("checkBox")->setChecked(true);
    QCOMPARE(log.lines(), QStringList { "Save data toggled: true" });
    press(&chooser, "pushButton");
    QVERIFY(!manager->isReadMode());
    QVERIFY(runner.calls().isEmpty());
    manager->setReadMode(true);
}

// The runner reports a failed detached start. The chooser must then log "Failed to run" at debug
// level, which ignoreMessage both requires and keeps out of the output. The call is still
// recorded, with "VORNIX1000_tandem_screen" as its fourth argument.
void TstSimulationControlWidget::failedScriptStartIsReported()
{
    RecordingCommandRunner runner;
    runner.setDetachedStartResult(false);
    DemoSystemSelect chooser(nullptr, &runner);
    press(&chooser, "vx1200SelectedButton");
    QTest::ignoreMessage(QtDebugMsg, "Failed to run");
    press(&chooser, "pushButton");
    QCOMPARE(runner.calls().value(0).arguments.value(3), QString("VORNIX1000_tandem_screen"));
}

VGR_TEST_MAIN(TstSimulationControlWidget)
#include "tst_simulationcontrolwidget.moc"
