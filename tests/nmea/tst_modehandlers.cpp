/*
 * Tests the proprietary PZVQ handlers that switch the paired junction box between normal and
 * standby, mute or unmute the sensor, and set or reset the trip and total counters. Each test row
 * builds its own ModeHandlers, which registers the handlers with no data object and feeds
 * sentences in on port UDP; its RecordSpy collects the setup records the handlers send. init pairs
 * the display with SFI SD0108 and puts the box setup in mode 0 before each slot. Results are read
 * from the setup singletons, their change signals and the NmeaData counter signals.
 */
#include "datamodel/cu_r207_setup.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/essetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/signalemitter.h"
#include "handlerlistregistry.h"
#include "nmea/nmeadata.h"
#include "nmea/proprietary/handlerpzvqicm.h"
#include "nmea/proprietary/handlerpzvqpara.h"
#include "nmea/proprietary/handlerpzvqrsto.h"
#include "nmea/proprietary/handlerpzvqrstt.h"
#include "nmea/proprietary/handlerpzvqslp.h"
#include "nmea/proprietary/handlerpzvqstl.h"
#include "nmea/proprietary/handlerpzvqsyc.h"
#include "recordspy.h"
#include "sentencefeed.h"
#include "signallog.h"

#include "vgrtestmain.h"

#include <memory>

namespace {
ESCX40Setup *boxSetup()
{
    return ESDataClass::instance()->getSetup()->CX40Setup();
}

ESTestScreenSetup *testScreenSetup()
{
    return ESDataClass::instance()->getSetup()->TestScreenSetup();
}

// The mode and counter handlers, the counters included although only
// junction boxes of the speed logs file them.
struct ModeHandlers
{
    // Every handler gets a null data object and false. The registry is new for each ModeHandlers,
    // so each row starts with handlers that hold no state from earlier rows.
    ModeHandlers()
        : registry(std::make_unique<vgrtest::HandlerListRegistry>(
            QList<NmeaHandler *> { new HandlerPzvqSlp(nullptr, QStringLiteral("SLP"), false),
                new HandlerPzvqIcm(nullptr, QStringLiteral("ICM"), false),
                new HandlerPzvqPara(nullptr, QStringLiteral("PARA"), false),
                new HandlerPzvqSyc(nullptr, QStringLiteral("SYC"), false),
                new HandlerPzvqRstt(nullptr, QStringLiteral("RSTT"), false),
                new HandlerPzvqRsto(nullptr, QStringLiteral("RSTO"), false),
                new HandlerPzvqStl(nullptr, QStringLiteral("STL"), false) }))
    { }

    // Text that starts with $ is passed as written, so a row can supply a full sentence with its
    // own checksum; any other text is framed by vgrtest::sentence.
    vgrtest::FeedResult receive(const QString &text)
    {
        const QString sentence = text.startsWith('$') ? text : vgrtest::sentence(text);
        return vgrtest::feedSentence(*registry, sentence, QStringLiteral("UDP"));
    }

    std::unique_ptr<vgrtest::HandlerListRegistry> registry;
    vgrtest::RecordSpy records;
};

// %1 takes the new mode, which the rows use as 0 for normal and 1 for standby.
const QString modeRecord = QStringLiteral("Type_Setup,SingleProperty,ESSetup,CX40Setup,"
                                          "SystemInNormalOrStandbyMode=%1");
} // namespace

class TstModeHandlers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void slpForThePairedJunctionBox_data();
    void slpForThePairedJunctionBox();
    void icmReturnsToNormal_data();
    void icmReturnsToNormal();
    void sycMutesTheSensor_data();
    void sycMutesTheSensor();
    void countersSetAndReset_data();
    void countersSetAndReset();
};

void TstModeHandlers::init()
{
    // SLP rows must name this exact SFI to be acted on.
    ESDataClass::instance()->getLocalSetup()->DisplaySetup()->setPairedSFI(
        QStringLiteral("SD0108"));
    boxSetup()->setSystemInNormalOrStandbyMode(0);
}

void TstModeHandlers::slpForThePairedJunctionBox_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("newMode");
    QTest::addColumn<bool>("signalled");
    QTest::addColumn<bool>("sent");

    QTest::newRow("standby") << 0 << "$PZVQSLP,SD0108,1*6D\r\n" << 1 << true << true;
    // Repeating the current mode raises no change signal, but the record is still sent.
    QTest::newRow("standby again") << 1 << "PZVQSLP,SD0108,1" << 1 << false << true;
    QTest::newRow("normal") << 1 << "PZVQSLP,SD0108,0" << 0 << true << true;
    QTest::newRow("normal again") << 0 << "PZVQSLP,SD0108,0" << 0 << false << true;
    QTest::newRow("another junction box") << 0 << "PZVQSLP,SD0200,1" << 0 << false << false;
    // SD0109 is not the paired SFI, so the sentence is ignored.
    QTest::newRow("own SFI") << 0 << "PZVQSLP,SD0109,1" << 0 << false << false;
    // Matching is case-sensitive: sd0108 does not select the paired box.
    QTest::newRow("lower case") << 0 << "PZVQSLP,sd0108,1" << 0 << false << false;
    QTest::newRow("no target") << 0 << "PZVQSLP,,1" << 0 << false << false;
    // Only 0 and 1 are accepted as modes; 2 changes nothing and sends nothing.
    QTest::newRow("outside the field rule") << 0 << "PZVQSLP,SD0108,2" << 0 << false << false;
}

void TstModeHandlers::slpForThePairedJunctionBox()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(int, newMode);
    QFETCH(bool, signalled);
    QFETCH(bool, sent);

    boxSetup()->setSystemInNormalOrStandbyMode(mode);
    ModeHandlers handlers;
    // The spy is attached after the mode is preset, so only changes made by the sentence are
    // counted.
    QSignalSpy changes(boxSetup(), &ESCX40Setup::SystemInNormalOrStandbyModeChanged);
    handlers.receive(text);

    QCOMPARE(boxSetup()->SystemInNormalOrStandbyMode(), newMode);
    QCOMPARE(changes.count(), signalled ? 1 : 0);
    QCOMPARE(
        handlers.records.take(), sent ? QStringList { modeRecord.arg(newMode) } : QStringList());
}

void TstModeHandlers::icmReturnsToNormal_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("signalled");
    QTest::addColumn<bool>("sent");

    QTest::newRow("from standby") << 1 << "$PZVQICM,0,98,*57\r\n" << true << true;
    // Already in normal mode, the command raises no signal but still sends the mode-0 record.
    QTest::newRow("in normal mode") << 0 << "PZVQICM,0,98," << false << true;
    QTest::newRow("version 1") << 1 << "PZVQICM,1,98," << false << false;
    // Only version 0 with command 98 returns the box to normal; other versions and commands leave
    // the mode as it was.
    QTest::newRow("other command") << 1 << "PZVQICM,0,97," << false << false;
    QTest::newRow("no version") << 1 << "PZVQICM,,98," << false << false;
}

void TstModeHandlers::icmReturnsToNormal()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(bool, signalled);
    QFETCH(bool, sent);

    boxSetup()->setSystemInNormalOrStandbyMode(mode);
    ModeHandlers handlers;
    QSignalSpy changes(boxSetup(), &ESCX40Setup::SystemInNormalOrStandbyModeChanged);
    handlers.receive(text);

    // For example, "version 1" starting from mode 1 leaves the mode at 1 and sends nothing.
    QCOMPARE(boxSetup()->SystemInNormalOrStandbyMode(), sent ? 0 : mode);
    QCOMPARE(changes.count(), signalled ? 1 : 0);
    QCOMPARE(handlers.records.take(), sent ? QStringList { modeRecord.arg(0) } : QStringList());
}

void TstModeHandlers::sycMutesTheSensor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("effects");

    const QString record
        = QStringLiteral("Type_Setup,SingleProperty,ESSetup,TestScreenSetup,%1=%2");
    // Muting sets UseSensorMutedAlert to 1 and SensorMute to 0. The pinging flags are reported at
    // their preset 1 and 0, and the order of signals and records is part of the expectation.
    QTest::newRow("mute") << "$PZVQSYC,1*59\r\n"
                          << QStringList { "UseSensorMutedAlertChanged(1)",
                                 record.arg("UseSensorMutedAlert").arg(1), "SensorMuteChanged(0)",
                                 "Ch1PingingOnChanged(1)", "Ch2PingingOnChanged(0)",
                                 record.arg("SensorMute").arg(0) };
    QTest::newRow("unmute") << "PZVQSYC,0"
                            << QStringList { "UseSensorMutedAlertChanged(0)",
                                   record.arg("UseSensorMutedAlert").arg(0), "SensorMuteChanged(1)",
                                   "Ch1PingingOnChanged(1)", "Ch2PingingOnChanged(0)",
                                   record.arg("SensorMute").arg(1) };
    // Commands 2 and 3 and an empty command must produce no signal and no record.
    QTest::newRow("command 2") << "PZVQSYC,2" << QStringList();
    QTest::newRow("command 3") << "PZVQSYC,3" << QStringList();
    QTest::newRow("no command") << "PZVQSYC," << QStringList();
}

void TstModeHandlers::sycMutesTheSensor()
{
    QFETCH(QString, text);
    QFETCH(QStringList, effects);

    ESTestScreenSetup *setup = testScreenSetup();
    // 5 is neither 0 nor 1, so any write made by a mute or unmute shows up.
    setup->setUseSensorMutedAlert(5);
    setup->setSensorMute(5);
    setup->setCh1PingingOn(1);
    setup->setCh2PingingOn(0);
    ModeHandlers handlers;
    // Signals and sent records in one log, in the order they happen.
    vgrtest::SignalLog log(setup);
    // Records emitted through the shared emitter go into the same list as the setup's signals, so
    // their relative order can be compared.
    connect(SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString, &log,
        [&log](const QString &record) { log.entries.append(record); });
    handlers.receive(text);

    QCOMPARE(log.entries, effects);
    // Rows without effects also confirm that both values are still the preset 5.
    if (effects.isEmpty()) {
        QCOMPARE(setup->UseSensorMutedAlert(), 5);
        QCOMPARE(setup->SensorMute(), 5);
    }
}

void TstModeHandlers::countersSetAndReset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("emitted");

    // RSTT resets the trip to 0, RSTO resets the total, STL sets both from its two fields, and
    // PARA emits neither counter signal.
    QTest::newRow("trip reset") << "PZVQRSTT," << QStringList { "trip 0" };
    QTest::newRow("total reset") << "PZVQRSTO," << QStringList { "total 0" };
    QTest::newRow("both set") << "PZVQSTL,12.5,3456.25"
                              << QStringList { "trip 12.5", "total 3456.25" };
    QTest::newRow("system type ignored") << "PZVQPARA,VGR200" << QStringList();
}

void TstModeHandlers::countersSetAndReset()
{
    QFETCH(QString, text);
    QFETCH(QStringList, emitted);

    ModeHandlers handlers;
    QStringList log;
    NmeaData *store = NmeaData::instance();
    // The lambdas capture the local log by reference, so both connections are dropped before it
    // goes out of scope.
    const auto tripConnection = connect(store, &NmeaData::tripSetSignal, this,
        [&log](float trip) { log.append(QString("trip %1").arg(double(trip))); });
    const auto totalConnection = connect(store, &NmeaData::totalSetSignal, this,
        [&log](float total) { log.append(QString("total %1").arg(double(total))); });
    QCOMPARE(handlers.receive(text).handled, true);
    disconnect(tripConnection);
    disconnect(totalConnection);
    QCOMPARE(log, emitted);
}

VGR_TEST_MAIN(TstModeHandlers)
#include "tst_modehandlers.moc"
