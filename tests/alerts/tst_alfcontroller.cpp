/*
 * Exercises the ALF side of the alert engine: ALF sentences for single alerts, the ALC alert list
 * split over several sentences, ARC refusals, and ACN commands from other units, with the ALR side
 * held disabled. One SystemAlerts engine serves the whole run, and raise brings alerts up with ALF
 * switched off and bumps their revision counters. A test then enables ALF through setUseAlf and
 * spies on the sentence signals. handleAcm parses an ACN into a stored AcnData record even while
 * disabled, and only an enabled call carries that record out; cleanup returns every alert to
 * Normal and resets codes, SFI source, Standby mode and UTC state.
 */
#include "alerts/alertscontroller.h"
#include "alerts/alfcontroller.h"
#include "alerts/alrcontroller.h"
#include "alerts/basicalert.h"
#include "alerts/heartbeatmonitorslist.h"
#include "alerts/responsibilityownerheartbeatmonitor.h"
#include "alerts/signalextender.h"
#include "alerts/singlealerttypecontroller.h"
#include "alerts/systemalerts.h"
#include "core/clockservices.h"
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"

#include "alertengine.h"
#include "vgrtestmain.h"

#include <QRegularExpression>
#include <QTimer>

// Instance numbers are counted over the whole program: the engine of these
// tests is the first, so its alerts hold the instances 1 to 11 in definition
// order (AlarmShallow 1, AlertDeep 2, ... AlertPowerReduction 7, ...).
namespace {
const QString shallow = QStringLiteral("AlarmShallow");
const QString deep = QStringLiteral("AlertDeep");
const QString unsyncClock = QStringLiteral("AlertUnsynchronizedClock");
// The four power alerts share identifier 3022 and differ only by instance, which the ACN rows use
// to address one or all of them.
const QStringList power { "AlertPowerFailure", "AlertPowerReduction", "AlertPowerFailureAC",
    "AlertPowerReductionAC" };
// "$", talker, formatter, checksum, CR LF.
const int sentenceFraming = 11;

// Holds the Normal/Standby mode that the ALC list depends on; alcList writes 1 to it and cleanup
// writes 0.
ESCX40Setup *boxSetup()
{
    return ESDataClass::instance()->getSetup()->CX40Setup();
}
} // namespace

class TstAlfController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void alfMessageOfDeepWater();
    void alcList();
    void letters_data();
    void letters();
    void alfText_data();
    void alfText();
    void timeFieldWhileUtcIsReceived();
    void repeatRequest();
    void alcListIsSplit_data();
    void alcListIsSplit();
    void acnCommands_data();
    void acnCommands();
    void acknowledgeOfShallowAlarmIsRefused();
    void acnParse_data();
    void acnParse();
    void responsibilityTransfer_data();
    void responsibilityTransfer();
    void malformedAcnCarriesNothingOut();
    void commandWaitsWhileDisabled();
    void disabledSendsNothing();

private:
    SingleAlertTypeController *type(const QString &name) const
    {
        return engine->getAlertsController()->controllerByName(name);
    }
    // Raised while the controller is disabled, then announced again until
    // the revision counter reaches revision.
    void raise(const QStringList &names, int revision = 1);

    // Shared by every test, so the ALF and ALC sequence counters carry over from one test to the
    // next.
    SystemAlerts *engine = nullptr;
    AlfController *alf = nullptr;
};

void TstAlfController::initTestCase()
{
    engine = new SystemAlerts(vgrtest::systemAlertDefinitions(), nullptr);
    alf = engine->getAlfController();
    engine->getAlrController()->setEnabled(false);
    // Wires the registry connections once, after the engine exists; the ALF controller must then
    // be found under its object name.
    SignalExtender::instance()->makeConnections();
    QCOMPARE(type(shallow)->getAlert()->getInstanceNumber(), 1);
    QCOMPARE(type(deep)->getAlert()->getInstanceNumber(), 2);
    QCOMPARE(type("AlertPowerReduction")->getAlert()->getInstanceNumber(), 7);
    QCOMPARE(type(unsyncClock)->getAlert()->getInstanceNumber(), 10);
    // ALF starts disabled although its ALC timer already runs every 30 s, so no list goes out
    // until setUseAlf(true).
    QVERIFY(!alf->isEnabled());
    QCOMPARE(alf->getAlcTimer()->interval(), 30000);
    QVERIFY(alf->getAlcTimer()->isActive());
    QCOMPARE(SignalExtender::instance()->objectByName("AlfController"), alf);
    // A fresh record already counts as handled, so nothing is pending until the first ACN arrives.
    const AcnData &fresh = alf->acnData();
    QVERIFY(fresh.isHandled());
    QCOMPARE(fresh.getAlertIdentifier(), 0);
    QCOMPARE(fresh.getAlertInstance(), 0);
}

void TstAlfController::cleanupTestCase()
{
    delete engine;
}

void TstAlfController::cleanup()
{
    // The ALR side stays quiet: its sentences would clear the flags too.
    engine->setUseAlf(false);
    engine->getAlrController()->setEnabled(false);
    AlertsController *alerts = engine->getAlertsController();
    // Resets the alert SFI that responsibilityTransfer and malformedAcnCarriesNothingOut set.
    alerts->setSfiSource(QString());
    for (int position = 0; position < alerts->count(); ++position) {
        SingleAlertTypeController *controller = alerts->controllerAt(position);
        // Clearing then acknowledging brings any state back to Normal; resetting the flags and the
        // manufacturer code keeps leftover new flags and alcListIsSplit's code out of the next
        // test.
        controller->clearAlert(QString());
        controller->acknowledgeAlert(QString());
        controller->getAlert()->clearNewChangePresentFlags();
        controller->setManufacturerMnemonicCode(QString());
    }
    // Runs pending deferred deletions now, so objects released with deleteLater during the test
    // are gone before the next one starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leaves the Standby mode that alcList selects, and drops the UTC flag that
    // timeFieldWhileUtcIsReceived sets.
    boxSetup()->setSystemInNormalOrStandbyMode(0);
    setUtcTimeReceived(false);
}

void TstAlfController::raise(const QStringList &names, int revision)
{
    // ALF is switched off so raising sends nothing and the new flag stays set; renotify then bumps
    // the revision counter one step at a time. With revision 2, AlertDeep is raised at revision 1
    // and renotified once, which is why its ALF sentences end in 3033,2,2,0.
    const bool wasEnabled = alf->isEnabled();
    alf->setEnabled(false);
    for (const QString &name : names) {
        BasicAlert *alert = type(name)->getAlert();
        type(name)->raiseAlert(QStringLiteral("test"));
        while (alert->getRevisionCounter() < revision)
            alert->renotify();
    }
    alf->setEnabled(wasEnabled);
}

void TstAlfController::alfMessageOfDeepWater()
{
    raise({ deep }, 2);
    QCOMPARE(type(deep)->getAlert()->getState(), ActiveUnacknowledged);
    engine->setUseAlf(true);
    QCOMPARE(alf->getAlfSequentialId(), 0);
    QSignalSpy sent(alf, &AlfController::alfSentenceContents);

    // First sentence: total 2, sentence 1, sequential id 0, empty time (no UTC received), category
    // B, priority W, state V, an empty field, identifier 3033, instance 2, revision 2, escalation
    // 0, then the upper-cased text before the dash. The second sentence blanks the letters and
    // carries the text after the dash.
    alf->createAlfMessage(3033, 2);
    QCOMPARE(vgrtest::firstArguments(sent),
        QStringList({ ",2,1,0,,B,W,V,,3033,2,2,0,DEEP WATER",
            ",2,2,0,,,,,,3033,2,2,0,DEPTH BELOW KEEL >" }));
    // One message of two sentences takes a single sequential id, and sending it clears the alert's
    // new flag.
    QCOMPARE(alf->getAlfSequentialId(), 1);
    QVERIFY(!type(deep)->getAlert()->getNewFlag());

    // The raise reaches the controller through the registry's connection.
    sent.clear();
    type("AlertPowerReduction")->raiseAlert(QString());
    QCOMPARE(vgrtest::firstArguments(sent),
        QStringList { ",1,1,1,,B,W,V,,3022,7,1,0,POWER REDUCTION 24V" });
    QCOMPARE(alf->getAlfSequentialId(), 2);

    // Ids run from 0 to 9: the eight further messages use ids 2 to 9, the last goes out with 9,
    // and the counter wraps back to 0.
    for (int message = 2; message < 10; ++message)
        alf->createAlfMessage(3033, 2);
    QCOMPARE(alf->getAlfSequentialId(), 0);
    QCOMPARE(
        sent.last().at(0).toString(), QStringLiteral(",2,2,9,,,,,,3033,2,2,0,DEPTH BELOW KEEL >"));
}

void TstAlfController::alcList()
{
    engine->setUseAlf(true);
    QSignalSpy sent(alf, &AlfController::alcSentenceContents);
    // The invokable slot and the direct call each send one empty list, with sequence 00 then 01;
    // an empty list still carries one blank entry of four empty fields after the count 0.
    alf->createAlcMessage();
    QVERIFY(QMetaObject::invokeMethod(alf, "createAlcMessage"));
    QCOMPARE(vgrtest::firstArguments(sent), QStringList({ ",01,01,00,0,,,,", ",01,01,01,0,,,," }));

    raise({ shallow }, 3);
    raise({ deep }, 2);
    sent.clear();
    alf->createAlcMessage();
    // Each entry has four fields: manufacturer code (empty here), identifier, instance and
    // revision, so shallow at revision 3 gives ,230,1,3 and deep at revision 2 gives ,3033,2,2.
    QCOMPARE(vgrtest::firstArguments(sent), QStringList { ",01,01,02,2,,230,1,3,,3033,2,2" });

    // In Standby the list is empty whatever is active.
    boxSetup()->setSystemInNormalOrStandbyMode(1);
    sent.clear();
    alf->createAlcMessage();
    QCOMPARE(vgrtest::firstArguments(sent), QStringList { ",01,01,03,0,,,," });

    // The ALC id counts from 00 to 99 and then wraps: the list after 99 goes out as 00 and leaves
    // the next id at 1.
    for (int list = 4; list <= 99; ++list)
        alf->createAlcMessage();
    QCOMPARE(sent.last().at(0).toString(), QStringLiteral(",01,01,99,0,,,,"));
    alf->createAlcMessage();
    QCOMPARE(sent.last().at(0).toString(), QStringLiteral(",01,01,00,0,,,,"));
    QCOMPARE(alf->getAlcSequentialId(), 1);
}

void TstAlfController::letters_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("priority");
    QTest::addColumn<QString>("state");

    // Values map to letters in the order of the vocabulary lists (CatA to CatC, Alarm to
    // EmergencyAlarm, ActiveUnacknowledged to Normal); a value with no letter of its own in a
    // field falls back to B, W or N. For example, 4 has category B and priority W but state O.
    QTest::newRow("0") << 0 << "A"
                       << "A"
                       << "V";
    QTest::newRow("1") << 1 << "B"
                       << "W"
                       << "S";
    QTest::newRow("2") << 2 << "C"
                       << "C"
                       << "U";
    QTest::newRow("3") << 3 << "B"
                       << "E"
                       << "A";
    QTest::newRow("4") << 4 << "B"
                       << "W"
                       << "O";
    QTest::newRow("5") << 5 << "B"
                       << "W"
                       << "N";
    QTest::newRow("-1") << -1 << "B"
                        << "W"
                        << "N";
    QTest::newRow("99") << 99 << "B"
                        << "W"
                        << "N";
}

void TstAlfController::letters()
{
    QFETCH(int, value);
    QFETCH(QString, category);
    QFETCH(QString, priority);
    QFETCH(QString, state);

    QCOMPARE(AlfController::categoryLetter(value), category);
    QCOMPARE(AlfController::priorityLetter(value), priority);
    QCOMPARE(AlfController::stateLetter(value), state);
}

void TstAlfController::alfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sent");

    // AlertDisplayError, identifier 10459, instance 11, revision 1.
    QTest::newRow("two parts") << "Deep Water-Depth Below Keel >"
                               << QStringList { ",2,1,0,,B,W,V,,10459,11,1,0,DEEP WATER",
                                      ",2,2,0,,,,,,10459,11,1,0,DEPTH BELOW KEEL >" };
    // A text of up to 16 characters goes whole into one sentence even with a dash. A longer one
    // with a dash is split into two, and the second part ends at the next dash, so anything after
    // it is dropped. A long text without a dash stays in one sentence, and a trailing dash leaves
    // the second text empty.
    QTest::newRow("three parts: the second ends at the next dash")
        << "Power Fail DC-Voltage-Too Low"
        << QStringList { ",2,1,1,,B,W,V,,10459,11,1,0,POWER FAIL DC",
               ",2,2,1,,,,,,10459,11,1,0,VOLTAGE" };
    QTest::newRow("long without dash") << "Power Reduction 24V"
                                       << QStringList { ",1,1,2,,B,W,V,,10459,11,1,0,POWER "
                                                        "REDUCTION 24V" };
    QTest::newRow("sixteen with dash")
        << "Sixteen-chars-ab" << QStringList { ",1,1,3,,B,W,V,,10459,11,1,0,SIXTEEN-CHARS-AB" };
    QTest::newRow("seventeen with dash") << "Seventeen-chars-a"
                                         << QStringList { ",2,1,4,,B,W,V,,10459,11,1,0,SEVENTEEN",
                                                ",2,2,4,,,,,,10459,11,1,0,CHARS" };
    QTest::newRow("dash last") << "Clock Lost Input-"
                               << QStringList { ",2,1,5,,B,W,V,,10459,11,1,0,CLOCK LOST INPUT",
                                      ",2,2,5,,,,,,10459,11,1,0," };
    QTest::newRow("empty") << "" << QStringList { ",1,1,6,,B,W,V,,10459,11,1,0," };
}

void TstAlfController::alfText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, sent);

    SingleAlertTypeController *display = type("AlertDisplayError");
    const QString systemText = display->getAlertText();
    display->setAlertText(text);
    raise({ "AlertDisplayError" });
    engine->setUseAlf(true);
    QSignalSpy spy(alf, &AlfController::alfSentenceContents);
    // The ALF id carries over from earlier rows and tests, so the third field of each expected
    // sentence is rewritten to the id current now.
    const int sequence = alf->getAlfSequentialId();
    alf->createAlfMessage(10459, 11);
    QStringList expected;
    for (QString line : sent)
        expected << line.replace(QRegularExpression("^(,\\d,\\d,)\\d"),
            QStringLiteral("\\1") + QString::number(sequence));
    QCOMPARE(vgrtest::firstArguments(spy), expected);
    alf->setEnabled(false);
    // The display text is put back because the engine and its alert definitions are shared by the
    // tests that follow.
    display->setAlertText(systemText);
}

void TstAlfController::timeFieldWhileUtcIsReceived()
{
    raise({ shallow });
    engine->setUseAlf(true);
    // With UTC received, the time field is filled as hhmmss.ss instead of being left empty.
    setUtcTimeReceived(true);
    QSignalSpy alfSent(alf, &AlfController::alfSentenceContents);
    QSignalSpy arcSent(alf, &AlfController::arcSentenceContents);
    const QDateTime before = currentUtcDateTime();
    alf->createAlfMessage(230, 1);
    alf->createArcMessage(230, 1, QStringLiteral("A"));
    const QDateTime after = currentUtcDateTime();

    const QRegularExpression time("^\\d{6}\\.\\d{2}$");
    // In the ALF sentence the time is comma field 4, after the leading empty field and the three
    // counters; in the ARC sentence it is field 1.
    const QString alfTime = alfSent.first().at(0).toString().section(QLatin1Char(','), 4, 4);
    const QString arcTime = arcSent.first().at(0).toString().section(QLatin1Char(','), 1, 1);
    for (const QString &field : { alfTime, arcTime }) {
        QVERIFY2(time.match(field).hasMatch(), qPrintable(field));
        const QTime read = QTime::fromString(field.left(6), QStringLiteral("hhmmss"));
        // The field has whole-second precision, so the lower bound drops the milliseconds of the
        // start time.
        QVERIFY(read >= before.time().addMSecs(-before.time().msec()));
        QVERIFY(read <= after.time());
    }
    // An ARC sentence holds the time, an empty field, the identifier, the instance and the refused
    // command letter.
    QCOMPARE(arcSent.first().at(0).toString(), QLatin1Char(',') + arcTime + ",,230,1,A");
}

void TstAlfController::repeatRequest()
{
    raise({ deep });
    engine->setUseAlf(true);
    QSignalSpy sent(alf, &AlfController::alfSentenceContents);
    // Command Q makes the active deep alert answer with both sentences of its ALF message, here at
    // revision 1.
    alf->handleAcm(QStringLiteral("$IIACN,,,3033,2,Q,C*00"), QStringLiteral("Serial_1"));
    QCOMPARE(sent.size(), 2);
    QVERIFY(sent.first().at(0).toString().endsWith(",B,W,V,,3033,2,1,0,DEEP WATER"));

    // A Normal alert already reported has nothing to repeat.
    const int sequence = alf->getAlfSequentialId();
    sent.clear();
    alf->handleAcm(QStringLiteral("$IIACN,,,32345,3,Q,C*00"), QStringLiteral("Serial_1"));
    QVERIFY(alf->acnData().isHandled());
    QCOMPARE(sent.size(), 0);
    QCOMPARE(alf->getAlfSequentialId(), sequence);
    // For such an alert the first sentence body is empty, and the second holds only empty fields.
    QCOMPARE(alf->alfFirstSentenceBody(type("AlertBottomLost")), QString());
    QCOMPARE(alf->alfSecondSentenceBody(type("AlertBottomLost")), QStringLiteral(",,,,"));
}

void TstAlfController::alcListIsSplit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("sentences");

    // With every alert raised, the list fits into two sentences without a code, while a
    // 16-character code in every entry needs six.
    QTest::newRow("no manufacturer code") << "" << 2;
    QTest::newRow("long manufacturer code") << "ABCDEFGHIJKLMNOP" << 6;
}

void TstAlfController::alcListIsSplit()
{
    QFETCH(QString, code);
    QFETCH(int, sentences);

    AlertsController *alerts = engine->getAlertsController();
    QString allEntries;
    for (int position = 0; position < alerts->count(); ++position) {
        SingleAlertTypeController *controller = alerts->controllerAt(position);
        controller->setManufacturerMnemonicCode(code);
        raise({ controller->getAlertName() });
        // Each entry starts with its own comma, so the concatenation is the whole list body as one
        // unsplit string.
        allEntries += alf->alcEntry(controller);
    }
    engine->setUseAlf(true);
    QSignalSpy sent(alf, &AlfController::alcSentenceContents);
    // Every sentence of one run shares this two-digit sequence number, read before the run.
    const QString sequence = QStringLiteral("%1").arg(alf->getAlcSequentialId(), 2, 10, QChar('0'));
    alf->createAlcMessage();

    QCOMPARE(sent.size(), sentences);
    QString joined;
    int counted = 0;
    for (int index = 0; index < sent.size(); ++index) {
        const QString line = sent.at(index).at(0).toString();
        // Each sentence, framing included, must stay within 82 characters.
        QVERIFY2(line.size() + sentenceFraming <= 82, qPrintable(line));
        const QStringList fields = line.split(QLatin1Char(','));
        QCOMPARE(fields.at(1), QStringLiteral("%1").arg(sentences, 2, 10, QChar('0')));
        QCOMPARE(fields.at(2), QStringLiteral("%1").arg(index + 1, 2, 10, QChar('0')));
        QCOMPARE(fields.at(3), sequence);
        const int count = fields.at(4).toInt();
        // After the five header fields (leading empty, total, number, sequence, count) come
        // exactly four fields per entry.
        QCOMPARE(fields.size(), 5 + 4 * count);
        counted += count;
        joined += QLatin1Char(',') + line.section(QLatin1Char(','), 5, -1);
    }
    // Together the sentences hold every alert once, in controller order, with nothing lost or
    // reordered at a split.
    QCOMPARE(counted, alerts->count());
    QCOMPARE(joined, allEntries);
}

void TstAlfController::acnCommands_data()
{
    QTest::addColumn<QStringList>("raised");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("refusals");
    QTest::addColumn<QList<int>>("states");

    const QStringList two { shallow, deep };
    const QList<int> twoRaised { ActiveUnacknowledged, ActiveUnacknowledged };
    const QList<int> fourRaised = QVector<int>(4, int(ActiveUnacknowledged)).toList();
    const QList<int> deepRaised { ActiveUnacknowledged };
    // Identifier 0 with no instance addresses every active alert: silencing applies to both, while
    // acknowledge and transfer are refused with one ARC per alert and leave the states as they
    // were.
    QTest::newRow("silence every active alert") << two << "$IIACN,,,0,,S,C*00" << QStringList()
                                                << QList<int> { ActiveSilenced, ActiveSilenced };
    QTest::newRow("acknowledge every active alert")
        << two << "$IIACN,,,0,,A,C*00" << QStringList { ",,,230,1,A", ",,,3033,2,A" } << twoRaised;
    QTest::newRow("transfer every active alert")
        << two << "$IIACN,,,0,,O,C*00" << QStringList { ",,,230,1,O", ",,,3033,2,O" } << twoRaised;
    QTest::newRow("unknown command for every alert")
        << two << "$IIACN,,,0,,X,C*00" << QStringList() << twoRaised;
    // Addressed singly, deep can be acknowledged, while the caution 3119 is refused with an ARC.
    QTest::newRow("acknowledge one") << two << "$IIACN,,,3033,2,A,C*00" << QStringList()
                                     << QList<int> { ActiveUnacknowledged, ActiveAcknowledged };
    QTest::newRow("acknowledge a caution")
        << QStringList { unsyncClock } << "$IIACN,,,3119,10,A,C*00"
        << QStringList { ",,,3119,10,A" } << deepRaised;
    // Under identifier 3022, instance 0 silences all four power alerts and instance 7 silences
    // only AlertPowerReduction; an empty instance addresses none of them.
    QTest::newRow("power alerts by instance 0")
        << power << "$IIACN,,,3022,0,S,C*00" << QStringList()
        << QVector<int>(4, int(ActiveSilenced)).toList();
    QTest::newRow("one power alert") << power << "$IIACN,,,3022,7,S,C*00" << QStringList()
                                     << QList<int> { ActiveUnacknowledged, ActiveSilenced,
                                            ActiveUnacknowledged, ActiveUnacknowledged };
    QTest::newRow("power alerts without instance")
        << power << "$IIACN,,,3022,,S,C*00" << QStringList() << fourRaised;
    // Out-of-range numbers, unknown identifiers or commands, a lower-case command, a wrong field
    // count, an empty string and an overlong number change nothing and draw no ARC.
    QTest::newRow("instance 1000000")
        << QStringList { deep } << "$IIACN,,,3033,1000000,S,C*00" << QStringList() << deepRaised;
    QTest::newRow("negative instance")
        << QStringList { deep } << "$IIACN,,,3033,-2,S,C*00" << QStringList() << deepRaised;
    QTest::newRow("negative identifier")
        << QStringList { deep } << "$IIACN,,,-3033,2,S,C*00" << QStringList() << deepRaised;
    QTest::newRow("unknown identifier")
        << QStringList { deep } << "$IIACN,,,4711,0,A,C*00" << QStringList() << deepRaised;
    QTest::newRow("unknown command")
        << QStringList { deep } << "$IIACN,,,3033,2,X,C*00" << QStringList() << deepRaised;
    QTest::newRow("command in small letters")
        << QStringList { deep } << "$IIACN,,,3033,2,s,C*00" << QStringList() << deepRaised;
    QTest::newRow("all fields empty")
        << QStringList { deep } << "$IIACN,,,,,,*00" << QStringList() << deepRaised;
    QTest::newRow("five fields") << QStringList { deep } << "$IIACN,,,3033,2,S*00" << QStringList()
                                 << deepRaised;
    QTest::newRow("seven fields") << QStringList { deep } << "$IIACN,,,3033,2,S,C,C*00"
                                  << QStringList() << deepRaised;
    QTest::newRow("no fields") << QStringList { deep } << "$IIACN*00" << QStringList()
                               << deepRaised;
    QTest::newRow("empty") << QStringList { deep } << "" << QStringList() << deepRaised;
    QTest::newRow("1000 characters")
        << QStringList { deep } << "$IIACN,,," + QString(1000, QLatin1Char('3')) + ",2,S,C*00"
        << QStringList() << deepRaised;
}

void TstAlfController::acnCommands()
{
    QFETCH(QStringList, raised);
    QFETCH(QString, sentence);
    QFETCH(QStringList, refusals);
    QFETCH(QList<int>, states);

    raise(raised);
    engine->setUseAlf(true);
    QSignalSpy refused(alf, &AlfController::arcSentenceContents);
    alf->handleAcm(sentence, QStringLiteral("Serial_1"));
    // Only refusals show up as ARC sentences; accepted commands show only in the states.
    QCOMPARE(vgrtest::firstArguments(refused), refusals);
    QList<int> found;
    for (const QString &name : raised)
        found << int(type(name)->getAlert()->getState());
    QCOMPARE(found, states);
    // An alert never raised stays Normal, and no heartbeat monitor remains, since no row transfers
    // responsibility successfully.
    QCOMPARE(type("AlertBottomLost")->getAlert()->getState(), Normal);
    QCOMPARE(engine->getAlertsController()->monitorsList()->count(), 0);
}

void TstAlfController::acknowledgeOfShallowAlarmIsRefused()
{
    raise({ shallow });
    engine->setUseAlf(true);
    QSignalSpy refused(alf, &AlfController::arcSentenceContents);
    QSignalSpy alfSent(alf, &AlfController::alfSentenceContents);
    // Acknowledging the shallow alarm by ACN is refused with one ARC, no state change and no ALF
    // sentence.
    alf->handleAcm(QStringLiteral("$IIACN,,,230,1,A,C*00"), QStringLiteral("Serial_1"));
    QCOMPARE(vgrtest::firstArguments(refused), QStringList { ",,,230,1,A" });
    QCOMPARE(type(shallow)->getAlert()->getState(), ActiveUnacknowledged);
    QCOMPARE(alfSent.size(), 0);
    // The refused record is marked handled, so carrying out the stored record again sends no
    // second ARC.
    alf->handleAcm();
    QCOMPARE(refused.size(), 1);
}

void TstAlfController::acnParse_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("talker");
    QTest::addColumn<int>("identifier");
    QTest::addColumn<int>("instance");
    QTest::addColumn<QString>("command");

    // Accepted forms start with $ or !, the checksum is optional, and the talker is the first two
    // characters after the start sign. Non-numeric and overlong numbers read as 0; an empty
    // identifier reads as 0 but an empty instance as -1. A sentence without exactly six fields is
    // rejected.
    QTest::newRow("whole sentence") << "$IIACN,,,230,1,A,C*00" << true << "II" << 230 << 1 << "A";
    QTest::newRow("without checksum")
        << "$IIACN,123456.00,XY,3033,,S,C" << true << "II" << 3033 << -1 << "S";
    QTest::newRow("encapsulation start") << "!IIACN,,,1,2,O,C*00" << true << "II" << 1 << 2 << "O";
    QTest::newRow("one-letter talker") << "$IACN,,,5,6,A,C*00" << true << "IA" << 5 << 6 << "A";
    QTest::newRow("three-letter talker") << "$IIIACN,,,5,6,A,C*00" << true << "II" << 5 << 6 << "A";
    QTest::newRow("numbers that are none")
        << "$IIACN,,,x1,y,S,C*00" << true << "II" << 0 << 0 << "S";
    QTest::newRow("negative numbers") << "$IIACN,,,-1,-1,S,C*00" << true << "II" << -1 << -1 << "S";
    QTest::newRow("identifier of 1000 digits")
        << "$IIACN,,," + QString(1000, QLatin1Char('9')) + ",1000000,S,C*00" << true << "II" << 0
        << 1000000 << "S";
    QTest::newRow("empty fields") << "$IIACN,,,,,,*00" << true << "II" << 0 << -1 << "";
    // The record keeps the command parsed before.
    QTest::newRow("no fields") << "$GPACN*00" << false << "" << 0 << 0 << "";
    QTest::newRow("five fields") << "$GPACN,,,3033,2,S*00" << false << "" << 0 << 0 << "";
    QTest::newRow("seven fields") << "$GPACN,,,3033,2,S,C,C" << false << "" << 0 << 0 << "";
    QTest::newRow("empty") << "" << false << "" << 0 << 0 << "";
}

void TstAlfController::acnParse()
{
    QFETCH(QString, sentence);
    QFETCH(bool, taken);
    QFETCH(QString, talker);
    QFETCH(int, identifier);
    QFETCH(int, instance);
    QFETCH(QString, command);

    // Disabled: parsed and stored, not carried out.
    alf->handleAcm(QStringLiteral("$SDACN,,,77,8,Q,C*00"), QStringLiteral("SD0001"));
    alf->handleAcm(sentence, QStringLiteral("SD0002"));
    const AcnData &stored = alf->acnData();
    QVERIFY(!stored.isHandled());
    QCOMPARE(stored.getTalker(), taken ? talker : QStringLiteral("SD"));
    QCOMPARE(stored.getSource(), QString::fromLatin1(taken ? "SD0002" : "SD0001"));
    QCOMPARE(stored.getAlertIdentifier(), taken ? identifier : 77);
    QCOMPARE(stored.getAlertInstance(), taken ? instance : 8);
    QCOMPARE(stored.getCommand(), taken ? command : QStringLiteral("Q"));
}

void TstAlfController::responsibilityTransfer_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("sfiSource");
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<bool>("transferred");

    // The rows accept a transfer from Serial_1 and from Serial_2 (the latter even when
    // acknowledged), and from a unit only when its source equals the alert SFI exactly and the
    // alert is unacknowledged; lower-case names and an empty source are refused.
    QTest::newRow("first serial port") << "Serial_1"
                                       << "" << false << true;
    QTest::newRow("second serial port, acknowledged") << "Serial_2"
                                                      << "SD0042" << true << true;
    QTest::newRow("alert SFI") << "SD0042"
                               << "SD0042" << false << true;
    QTest::newRow("alert SFI, acknowledged") << "SD0042"
                                             << "SD0042" << true << false;
    QTest::newRow("other SFI") << "SD0043"
                               << "SD0042" << false << false;
    QTest::newRow("SFI in small letters") << "sd0042"
                                          << "SD0042" << false << false;
    QTest::newRow("serial port in small letters") << "serial_1"
                                                  << "" << false << false;
    // A sender without an SFI is nobody's.
    QTest::newRow("no source, no alert SFI") << ""
                                             << "" << false << false;
}

void TstAlfController::responsibilityTransfer()
{
    QFETCH(QString, source);
    QFETCH(QString, sfiSource);
    QFETCH(bool, acknowledged);
    QFETCH(bool, transferred);

    raise({ deep });
    if (acknowledged)
        type(deep)->acknowledgeAlert(QString());
    const AlertState before = type(deep)->getAlert()->getState();
    engine->getAlertsController()->setSfiSource(sfiSource);
    engine->setUseAlf(true);
    QSignalSpy refused(alf, &AlfController::arcSentenceContents);
    alf->handleAcm(QStringLiteral("$VRACN,,,3033,2,O,C*00"), source);

    HeartbeatMonitorsList *monitors = engine->getAlertsController()->monitorsList();
    // An accepted transfer records the sender as last source and starts a heartbeat monitor under
    // the alert's name, holding the ACN talker and the source; a refused one draws an ARC, keeps
    // the state and starts no monitor.
    if (transferred) {
        QCOMPARE(type(deep)->getAlert()->getState(), ActiveResponsibilityTransferred);
        QCOMPARE(type(deep)->getLastSource(), source);
        QCOMPARE(refused.size(), 0);
        QVERIFY(monitors->monitor(deep));
        QCOMPARE(monitors->monitor(deep)->getSourceTalker(), QStringLiteral("VR"));
        QCOMPARE(monitors->monitor(deep)->getSourceSfi(), source);
    } else {
        QCOMPARE(type(deep)->getAlert()->getState(), before);
        QCOMPARE(vgrtest::firstArguments(refused), QStringList { ",,,3033,2,O" });
        QCOMPARE(monitors->count(), 0);
    }
}

void TstAlfController::malformedAcnCarriesNothingOut()
{
    raise({ deep });
    engine->getAlertsController()->setSfiSource(QStringLiteral("SD0042"));
    // Parsed while disabled, from a unit that may not take the alert over.
    alf->handleAcm(QStringLiteral("$VRACN,,,3033,2,O,C*00"), QStringLiteral("SD0099"));
    engine->setUseAlf(true);
    QSignalSpy refused(alf, &AlfController::arcSentenceContents);

    // This ACN has only five fields, so it is rejected: it neither runs the stored transfer under
    // Serial_1's name nor replaces the record.
    alf->handleAcm(QStringLiteral("$IIACN,,,3033,2,O*00"), QStringLiteral("Serial_1"));
    QCOMPARE(type(deep)->getAlert()->getState(), ActiveUnacknowledged);
    QCOMPARE(refused.size(), 0);
    QCOMPARE(engine->getAlertsController()->monitorsList()->count(), 0);
    QCOMPARE(alf->acnData().getSource(), QStringLiteral("SD0099"));
    QCOMPARE(alf->acnData().getTalker(), QStringLiteral("VR"));
    QVERIFY(!alf->acnData().isHandled());

    // Carried out only as what it is: a transfer asked by SD0099.
    alf->handleAcm();
    QCOMPARE(vgrtest::firstArguments(refused), QStringList { ",,,3033,2,O" });
    QCOMPARE(type(deep)->getAlert()->getState(), ActiveUnacknowledged);
}

void TstAlfController::commandWaitsWhileDisabled()
{
    raise({ deep });
    // Parsed and stored while ALF is off; the silence waits until an enabled bare handleAcm()
    // carries it out with the stored source.
    alf->handleAcm(QStringLiteral("$IIACN,,,3033,2,S,C*00"), QStringLiteral("Serial_1"));
    QCOMPARE(type(deep)->getAlert()->getState(), ActiveUnacknowledged);
    QVERIFY(!alf->acnData().isHandled());

    engine->setUseAlf(true);
    alf->handleAcm();
    QCOMPARE(type(deep)->getAlert()->getState(), ActiveSilenced);
    QVERIFY(alf->acnData().isHandled());
    QCOMPARE(type(deep)->getLastSource(), QStringLiteral("Serial_1"));
}

void TstAlfController::disabledSendsNothing()
{
    raise({ deep, shallow });
    QSignalSpy alfSent(alf, &AlfController::alfSentenceContents);
    QSignalSpy alcSent(alf, &AlfController::alcSentenceContents);
    QSignalSpy arcSent(alf, &AlfController::arcSentenceContents);
    QSignalSpy never(alf, &AlfController::alertSentenceContents);
    alf->createAlfMessage(3033, 2);
    alf->createAlcMessage();
    alf->createArcMessage(230, 1, QStringLiteral("A"));
    type(deep)->silenceAlert(QString());
    // None of the four signals fires while disabled, not even on the silence, and the new flag
    // stays set for a later report.
    QCOMPARE(alfSent.size() + alcSent.size() + arcSent.size() + never.size(), 0);
    QVERIFY(type(deep)->getAlert()->getNewFlag());
}

VGR_TEST_MAIN(TstAlfController)
#include "tst_alfcontroller.moc"
