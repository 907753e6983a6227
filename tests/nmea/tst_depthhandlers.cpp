/*
 * Tests the depth and transducer handlers (DBT, DBS, DBK, DPT, XDR and DAT) against the NmeaData
 * store, the ESRuntime values and the two transducer setups, all of them shared singletons. init
 * builds a fresh registry for every test, resets both transducers' position and draft, deletes
 * their settings files, marks every runtime value invalid and then starts two spies: one on the
 * emitted record strings and one on send requests. Tests feed sentences with feedSentence, or
 * straight to a handler with handleParameters. They then compare stored values, store snapshots,
 * spied records, settings files and the sentence each handler would send next, which
 * requestedSentence returns. The hostile rows check that malformed input leaves every one of these
 * unchanged.
 */
#include "datamodel/esdataclass.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/floatvalidator.h"
#include "datamodel/signalemitter.h"
#include "handlerlistregistry.h"
#include "nmea/handlerdat.h"
#include "nmea/handlerdbk.h"
#include "nmea/handlerdbs.h"
#include "nmea/handlerdbt.h"
#include "nmea/handlerdpt.h"
#include "nmea/handlerxdr.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeamessage.h"
#include "presentation/propertyinfo/validatorfactory.h"
#include "sentencefeed.h"
#include "settingsfiles.h"
#include "storesnapshot.h"

#include "vgrtestmain.h"

#include <QFile>
#include <QMetaProperty>

#include <memory>
#include <QRegularExpression>

namespace {
using vgrtest::requestedSentence;
using vgrtest::sentence;

// Numbered from AtFwd = 0 to NotConnected = 4. These are the numbers setPosition takes and
// positionFromName returns, with -1 meaning no position, so the order must not change.
enum Mounting { AtFwd, AtAft, AtPort, AtStrb, NotConnected };

// The depth and transducer handlers with the arguments of their
// registration.
QList<NmeaHandler *> depthHandlers()
{
    // Each call creates new handlers, so every test gets a fresh set from init. The third argument
    // is what isPeriodic reports, as constructedAsRegistered checks row by row.
    NmeaData *data = NmeaData::instance();
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    return { new HandlerDbt(data, QStringLiteral("DBT"), true),
        new HandlerDbs(data, QStringLiteral("DBS"), true),
        new HandlerDbk(data, QStringLiteral("DBK"), true),
        new HandlerDpt(data, QStringLiteral("DPT"), true),
        new HandlerXdr(nullptr, QStringLiteral("XDR"), false),
        new HandlerDat(runtime, QStringLiteral("DAT"), false) };
}

EsTransducerSetup *transducer(int number)
{
    // Number 1 picks TransducerSetup1; any other number picks TransducerSetup2.
    ESTransducerSelectSetup *select
        = ESDataClass::instance()->getSetup()->SetupSetup()->TransducerSelectSetup();
    return number == 1 ? select->TransducerSetup1() : select->TransducerSetup2();
}

QString transducerFile(int number)
{
    // Whether this file exists shows whether a draft was saved, since init deletes both files
    // before every test.
    return vgrtest::settingsDirectory() + QString("JB_TransducerSetup%1.txt").arg(number);
}

// The record that sends a transducer's draft to the junction box.
QString draftRecord(int number, const QString &draft)
{
    // For example, draftRecord(1, "2.1") ends in TransducerSetup1,Draft=2.1. The record uses the
    // short form of the number, while the settings file holds Draft=2.10.
    return QString("Type_Setup,SingleProperty,ESSetup,SetupSetup,TransducerSelectSetup,"
                   "TransducerSetup%1,Draft=%2")
        .arg(number)
        .arg(draft);
}
} // namespace

class TstDepthHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void constructedAsRegistered_data();
    void constructedAsRegistered();
    void receivedDepthSentBack();
    void depthsKeepWhatWasNotSent_data();
    void depthsKeepWhatWasNotSent();
    void speedLogDepthOnly_data();
    void speedLogDepthOnly();
    void depthSentWithWholeRange();
    void draftsSetSentAndSaved();
    void positionFromName_data();
    void positionFromName();
    void draftsOfOnePosition_data();
    void draftsOfOnePosition();
    void draftGroups_data();
    void draftGroups();
    void draftLimitIsTheSettingsLimit();
    void runtimeValuesInOneSentence();
    void hostileSentences_data();
    void hostileSentences();

private:
    std::unique_ptr<vgrtest::HandlerListRegistry> registry;
    // Records emitted through SerializableClass's signal emitter, which is how a changed draft is
    // sent to the junction box.
    std::unique_ptr<QSignalSpy> sentRecords;
    // Send requests from any handler. Most tests expect none, showing that receiving a sentence
    // does not trigger an immediate send.
    std::unique_ptr<QSignalSpy> sendRequests;
};

void TstDepthHandlers::initTestCase()
{
    // Every test dereferences the setup without checking, so a missing setup stops the run here.
    QVERIFY(ESDataClass::instance()->getSetup());
}

// The spies are created last, so the resets above are not counted. The files are removed after the
// drafts are reset, so any file a test finds was written by that test's own sentence.
void TstDepthHandlers::init()
{
    registry = std::make_unique<vgrtest::HandlerListRegistry>(depthHandlers());
    transducer(1)->setPosition(AtFwd);
    transducer(2)->setPosition(AtAft);
    transducer(1)->setDraft(1.0);
    transducer(2)->setDraft(1.0);
    QFile::remove(transducerFile(1));
    QFile::remove(transducerFile(2));
    ESDataClass::instance()->getRuntime()->setAllPropertiesValid(false);
    sentRecords = std::make_unique<QSignalSpy>(
        SerializableClass::signalEmitter(), &SignalEmitter::signalEmitString);
    sendRequests = std::make_unique<QSignalSpy>(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalNmeaMessageTypeAndPortAndId);
}

void TstDepthHandlers::constructedAsRegistered_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("periodic");

    QTest::newRow("DBT") << "DBT" << true;
    QTest::newRow("DBS") << "DBS" << true;
    QTest::newRow("DBK") << "DBK" << true;
    QTest::newRow("DPT") << "DPT" << true;
    QTest::newRow("XDR") << "XDR" << false;
    QTest::newRow("DAT") << "DAT" << false;
}

void TstDepthHandlers::constructedAsRegistered()
{
    QFETCH(QString, id);
    QFETCH(bool, periodic);

    // Looked up under talker II although every handler reports SD, so this lookup matches on the
    // sentence id alone.
    NmeaHandler *handler = registry->findHandler("II", id);
    QVERIFY(handler);
    QCOMPARE(handler->getTalker(), QString("SD"));
    QCOMPARE(handler->isPeriodic(), periodic);
    QVERIFY(handler->getOwnPorts().isEmpty());
    QVERIFY(!handler->isRelayedToUdp());
    QVERIFY(!handler->isProprietary());
    // Output goes to the same object the handler reads into. That object is NmeaData, except for
    // XDR, which has none, and DAT, which uses the runtime values.
    QCOMPARE(handler->getOutputData(), handler->getDataObject());
    QObject *store = NmeaData::instance();
    if (id == "XDR")
        store = nullptr;
    else if (id == "DAT")
        store = ESDataClass::instance()->getRuntime();
    QCOMPARE(handler->getDataObject(), store);
}

void TstDepthHandlers::receivedDepthSentBack()
{
    NmeaHandler *dbt = registry->findHandler("SD", "DBT");
    // A GP talker on Serial_1 is accepted. The DBT handler then repeats the received values under
    // its own talker SD, without requesting a send.
    QVERIFY(vgrtest::feedSentence(*registry, sentence("GPDBT,32.8,f,10.0,M,5.4,F"), "Serial_1")
                .messageValid);
    QCOMPARE(requestedSentence(dbt), QString("$SDDBT,32.8,f,10.0,M,5.4,F*0F\r\n"));
    QCOMPARE(sendRequests->count(), 0);
}

void TstDepthHandlers::depthsKeepWhatWasNotSent_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("depth");

    QTest::newRow("DBT") << "DBT"
                         << "DepthBlwTransducer";
    QTest::newRow("DBS") << "DBS"
                         << "DepthBlwSurface";
    QTest::newRow("DBK") << "DBK"
                         << "DepthBlwKeel";
}

void TstDepthHandlers::depthsKeepWhatWasNotSent()
{
    QFETCH(QString, id);
    QFETCH(QString, depth);

    NmeaData *data = NmeaData::instance();
    // Builds the property name from the depth and a unit; for example DepthBlwTransducer plus Feet
    // gives DepthBlwTransducerFeet.
    auto value = [data, &depth](const char *unit) {
        return qvariant_cast<ValidatedFloatProperty *>(data->property((depth + unit).toLatin1()));
    };
    QVERIFY(vgrtest::feedSentence(*registry, sentence("SD" + id + ",32.8,f,10.0,M,5.4,F"), "UDP")
                .handled);
    const QStringList before = vgrtest::storeSnapshot(data);

    // Only the meters field is filled here. Feet and fathoms must keep both their earlier values
    // and their validity, and the snapshot diff must name the meters field alone.
    QVERIFY(vgrtest::feedSentence(*registry, sentence("SD" + id + ",,f,12.5,M,,F"), "UDP").handled);
    QCOMPARE(value("Meters")->getValue(), 12.5);
    QCOMPARE(value("Feet")->getValue(), 32.8);
    QCOMPARE(value("Fathoms")->getValue(), 5.4);
    QVERIFY(value("Feet")->isValid());
    QCOMPARE(vgrtest::changedFields(before, vgrtest::storeSnapshot(data)),
        QStringList { depth + "Meters" });
    QCOMPARE(requestedSentence(registry->findHandler("SD", id)),
        sentence("SD" + id + ",32.8,f,12.5,M,5.4,F"));

    // ...until they run out.
    vgrtest::validityTicks(30);
    // Once the ticks run out, the unsent units lose their validity and the sentence goes out with
    // those fields empty.
    QVERIFY(!value("Feet")->isValid());
    QCOMPARE(requestedSentence(registry->findHandler("SD", id)), sentence("SD" + id + ",,f,,M,,F"));
}

void TstDepthHandlers::speedLogDepthOnly_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("taken");

    // Only a DPT from talker II that carries a depth fills the depth from the log. Other talkers,
    // and an empty depth, are handled but leave the stored value.
    QTest::newRow("from the speed log") << "IIDPT,12.3,0.5,100" << true;
    QTest::newRow("from an echo sounder") << "SDDPT,12.3,0.5,100" << false;
    QTest::newRow("from another talker") << "GPDPT,12.3,0.5,100" << false;
    QTest::newRow("from the speed log, no depth") << "IIDPT,,0.5,100" << false;
}

void TstDepthHandlers::speedLogDepthOnly()
{
    QFETCH(QString, body);
    QFETCH(bool, taken);

    NmeaData *data = NmeaData::instance();
    // Starting from 3.0 and not safe lets each row tell whether its sentence was taken: a taken
    // value reads 12.3 and becomes safe.
    data->DepthBlwTransducerMetersFromLOG()->setValue(3.0);
    data->DepthBlwTransducerMetersFromLOG()->setSafe(false);
    const QStringList before = vgrtest::storeSnapshot(data);

    QVERIFY(vgrtest::feedSentence(*registry, sentence(body), "Serial_2").handled);
    ValidatedFloatProperty *fromLog = data->DepthBlwTransducerMetersFromLOG();
    QCOMPARE(fromLog->getValue(), taken ? 12.3 : 3.0);
    QCOMPARE(fromLog->isSafe(), taken);
    QVERIFY(fromLog->isValid());
    // The expected snapshot is the earlier one with only the log depth's entry replaced, so no
    // other stored field may change in any row.
    QStringList expected = before;
    const int index = expected.indexOf(QRegularExpression("DepthBlwTransducerMetersFromLOG=.*"));
    expected[index] = "DepthBlwTransducerMetersFromLOG=" + QString(taken ? "12.3" : "3.0");
    QCOMPARE(vgrtest::storeSnapshot(data), expected);
}

void TstDepthHandlers::depthSentWithWholeRange()
{
    NmeaData *data = NmeaData::instance();
    NmeaHandler *dpt = registry->findHandler("SD", "DPT");
    data->DepthBlwTransducerMeters()->setValue(10.0);
    data->MaximumRangeScale()->setValid(false);
    // While the range scale is invalid, the offset and range fields both stay empty.
    QCOMPARE(requestedSentence(dpt), sentence("SDDPT,10.0,,"));
    data->MaximumRangeScale()->setValue(250.4);
    // 250.4 goes out as the whole number 250.
    QCOMPARE(requestedSentence(dpt), sentence("SDDPT,10.0,,250"));
    // The range scale lives in the shared NmeaData, so it is made invalid again for the tests that
    // follow.
    data->MaximumRangeScale()->setValid(false);
}

void TstDepthHandlers::draftsSetSentAndSaved()
{
    QSignalSpy firstChanged(transducer(1), &EsTransducerSetup::DraftChanged);
    QSignalSpy secondChanged(transducer(2), &EsTransducerSetup::DraftChanged);

    const QString text = "$IIXDR,D,2.1,M,DRAFT_FWD,D,2.4,M,DRAFT_AFT*4D\r\n";
    // One XDR with two groups sets both transducers, forward then aft, which is also the order of
    // the two records.
    QVERIFY(vgrtest::feedSentence(*registry, text, "Serial_1").handled);

    QCOMPARE(transducer(1)->Draft(), 2.1);
    QCOMPARE(transducer(2)->Draft(), 2.4);
    QCOMPARE(firstChanged.count(), 1);
    QCOMPARE(firstChanged.first().first().toDouble(), 2.1);
    QCOMPARE(secondChanged.count(), 1);
    QCOMPARE(secondChanged.first().first().toDouble(), 2.4);
    QCOMPARE(sentRecords->count(), 2);
    QCOMPARE(sentRecords->at(0).first().toString(), draftRecord(1, "2.1"));
    QCOMPARE(sentRecords->at(1).first().toString(), draftRecord(2, "2.4"));
    // The settings files store two decimals, so 2.1 is saved as 2.10.
    QVERIFY(vgrtest::readSettingsFile("JB_TransducerSetup1").contains(",Draft=2.10,"));
    QVERIFY(vgrtest::readSettingsFile("JB_TransducerSetup2").contains(",Draft=2.40,"));
    QCOMPARE(sendRequests->count(), 0);
    // The sent XDR carries no measurement.
    QCOMPARE(requestedSentence(registry->findHandler("SD", "XDR")), sentence("SDXDR,"));
}

void TstDepthHandlers::positionFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");

    QTest::newRow("DRAFT_FWD") << "DRAFT_FWD" << int(AtFwd);
    // Matching ignores case and accepts short forms: fwd, Forward, after, prt, STR and starboard.
    QTest::newRow("fwd") << "fwd" << int(AtFwd);
    QTest::newRow("FWD") << "FWD" << int(AtFwd);
    QTest::newRow("Forward") << "Forward" << int(AtFwd);
    QTest::newRow("DRAFT_AFT") << "DRAFT_AFT" << int(AtAft);
    QTest::newRow("after") << "after" << int(AtAft);
    QTest::newRow("DRAFT_PORT") << "DRAFT_PORT" << int(AtPort);
    QTest::newRow("prt") << "prt" << int(AtPort);
    QTest::newRow("draft_starboard") << "draft_starboard" << int(AtStrb);
    QTest::newRow("DRAFT_STR") << "DRAFT_STR" << int(AtStrb);
    // A name without a position word gives -1, even when DRAFT appears twice.
    QTest::newRow("DRAFT alone") << "DRAFT" << -1;
    QTest::newRow("Draft twice") << "DraftDRAFT" << -1;
    QTest::newRow("keel") << "KEEL" << -1;
    // The rest of the name is read as it is, in the order of the positions.
    QTest::newRow("fwd before aft") << "AFT_FWD" << int(AtFwd);
    QTest::newRow("aft before port") << "PORT_AFT" << int(AtAft);
    QTest::newRow("no word across the cut") << "AF_DRAFT_T" << -1;
}

void TstDepthHandlers::positionFromName()
{
    QFETCH(QString, name);
    QFETCH(int, position);

    // -1 means that no position was found in the name.
    QCOMPARE(HandlerXdr::positionFromName(name), position);
}

void TstDepthHandlers::draftsOfOnePosition_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("firstDraft");
    QTest::addColumn<double>("secondDraft");

    // Every transducer mounted at the named position takes the draft, so two transducers at port
    // both change.
    QTest::newRow("both at port") << int(AtPort) << int(AtPort) << "DRAFT_PORT" << 3.5 << 3.5;
    QTest::newRow("port, not the aft one")
        << int(AtPort) << int(AtAft) << "DRAFT_PORT" << 3.5 << 1.0;
    QTest::newRow("starboard, not the aft one")
        << int(AtAft) << int(AtStrb) << "DRAFT_STARBOARD" << 1.0 << 3.5;
    // No transducer is mounted aft, so nothing changes and nothing is saved.
    QTest::newRow("no transducer there")
        << int(AtFwd) << int(NotConnected) << "DRAFT_AFT" << 1.0 << 1.0;
    QTest::newRow("name without position") << int(AtAft) << int(AtFwd) << "DRAFT" << 1.0 << 1.0;
}

void TstDepthHandlers::draftsOfOnePosition()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, name);
    QFETCH(double, firstDraft);
    QFETCH(double, secondDraft);

    transducer(1)->setPosition(first);
    transducer(2)->setPosition(second);
    QVERIFY(vgrtest::feedSentence(*registry, sentence("IIXDR,D,3.5,M," + name), "UDP").handled);
    QCOMPARE(transducer(1)->Draft(), firstDraft);
    QCOMPARE(transducer(2)->Draft(), secondDraft);
    // Records are expected only for the transducers whose draft became 3.5, in transducer order.
    QStringList expected;
    if (firstDraft == 3.5)
        expected << draftRecord(1, "3.5");
    if (secondDraft == 3.5)
        expected << draftRecord(2, "3.5");
    QStringList sent;
    for (const QList<QVariant> &record : qAsConst(*sentRecords))
        sent << record.first().toString();
    QCOMPARE(sent, expected);
    // A transducer whose draft did not change must not get a settings file.
    QCOMPARE(QFile::exists(transducerFile(1)), firstDraft == 3.5);
    QCOMPARE(QFile::exists(transducerFile(2)), secondDraft == 3.5);
}

void TstDepthHandlers::draftGroups_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QStringList>("drafts");

    // The forward transducer's drafts, in the order they were sent.
    QTest::newRow("one group") << "D,2.1,M,FWD" << QStringList { "2.1" };
    // A group needs type D and unit M. Temperature, feet, negative values, an empty value and an
    // empty name are all skipped.
    QTest::newRow("temperature") << "C,2.1,M,FWD" << QStringList();
    QTest::newRow("feet") << "D,2.1,F,FWD" << QStringList();
    QTest::newRow("negative") << "D,-2.1,M,FWD" << QStringList();
    QTest::newRow("empty value") << "D,,M,FWD" << QStringList();
    QTest::newRow("empty name") << "D,2.1,M," << QStringList();
    // A trailing group of only two fields is ignored, and the complete group before it still
    // counts.
    QTest::newRow("six parts") << "D,2.1,M,FWD,D,2.2" << QStringList { "2.1" };
    QTest::newRow("above the setting's range") << "D,60.0,M,FWD" << QStringList();
    // The accepted range runs from 0 to 50 inclusive: 50.01 is refused, while 50.0 is taken and
    // recorded as 50.
    QTest::newRow("just above the range") << "D,50.01,M,FWD" << QStringList();
    QTest::newRow("the deepest draft") << "D,50.0,M,FWD" << QStringList { "50" };
    QTest::newRow("1e9") << "D,1e9,M,FWD" << QStringList();
    QTest::newRow("nan") << "D,nan,M,FWD" << QStringList();
    QTest::newRow("inf") << "D,inf,M,FWD" << QStringList();
    // -0 counts as non-negative and is recorded as 0. An exponent and six decimals are recorded in
    // their shortest form.
    QTest::newRow("minus zero") << "D,-0,M,FWD" << QStringList { "0" };
    QTest::newRow("exponent") << "D,2.5e0,M,FWD" << QStringList { "2.5" };
    QTest::newRow("many decimals") << "D,2.123456,M,FWD" << QStringList { "2.123456" };
    QTest::newRow("letters") << "D,2.1x,M,FWD" << QStringList();
    // A value out of range and a wrong type are skipped without stopping the scan, so the later
    // FORWARD group is still taken.
    QTest::newRow("good after bad")
        << "D,99,M,FWD,X,1,M,FWD,D,4.5,M,FORWARD" << QStringList { "4.5" };
    // Both groups name the forward transducer. Each one sends its own record, and the last one
    // decides the stored draft.
    QTest::newRow("two of one position")
        << "D,2.1,M,FWD,D,2.2,M,fwd" << QStringList { "2.1", "2.2" };
    QString many;
    // 1000 temperature groups come before the one draft group, which must still be found.
    for (int group = 0; group < 1000; ++group)
        many += "C,1.0,C,TEMP" + QString::number(group) + ",";
    QTest::newRow("1000 groups") << many + "D,3.3,M,DRAFT_FWD" << QStringList { "3.3" };
    QString empty;
    // 1000 groups of empty fields must produce no draft and still parse.
    for (int group = 0; group < 1000; ++group)
        empty += ",,,,";
    QTest::newRow("1000 empty groups") << empty << QStringList();
}

void TstDepthHandlers::draftGroups()
{
    QFETCH(QString, parameters);
    QFETCH(QStringList, drafts);

    // With the second transducer disconnected, only the forward transducer can take a draft in
    // these rows.
    transducer(2)->setPosition(NotConnected);
    // Straight to the handler, past the length check the long rows would fail.
    QCOMPARE(vgrtest::handleParameters(registry->findHandler("SD", "XDR"), "YX", parameters),
        int(NmeaMessage::ParseOk));
    QStringList expected;
    for (const QString &draft : qAsConst(drafts))
        expected << draftRecord(1, draft);
    QStringList sent;
    for (const QList<QVariant> &record : qAsConst(*sentRecords))
        sent << record.first().toString();
    QCOMPARE(sent, expected);
    // The stored draft is the last accepted value, or stays at the 1.0 from init when nothing is
    // accepted.
    QCOMPARE(transducer(1)->Draft(), drafts.isEmpty() ? 1.0 : drafts.last().toDouble());
    QCOMPARE(QFile::exists(transducerFile(1)), !drafts.isEmpty());
    QCOMPARE(transducer(2)->Draft(), 1.0);
}

void TstDepthHandlers::draftLimitIsTheSettingsLimit()
{
    const QMetaObject *meta = transducer(1)->metaObject();
    const QString metadata
        = QLatin1String(meta->classInfo(meta->indexOfClassInfo("Draft")).value());
    QString validatorText;
    for (const QString &token : metadata.split(' ')) {
        if (token.startsWith("validator="))
            validatorText = token.mid(int(strlen("validator=")));
    }
    const std::unique_ptr<Validator> validator = ValidatorFactory::create(validatorText);
    auto *limits = dynamic_cast<FloatValidator *>(validator.get());
    QVERIFY(limits);
    // The handler's highest draft must equal the setting's maximum, and its floor must be 0, so
    // the two limits cannot drift apart.
    QCOMPARE(limits->maximum(), HandlerXdr::highestDraft);
    QCOMPARE(limits->minimum(), 0.0f);
}

void TstDepthHandlers::runtimeValuesInOneSentence()
{
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    NmeaHandler *dat = registry->findHandler("SD", "DAT");
    // init marked every runtime value invalid, so all nine fields start empty.
    QCOMPARE(requestedSentence(dat), sentence("SDDAT,,,,,,,,,"));
    QSignalSpy headingChanged(runtime, &ESRuntime::HeadingChanged);

    // The fields are, in order: DepthSurface, DepthKeel, DepthTransducer, SpeedGPS, SpeedSOGLog,
    // SpeedSTWLog, Heading, ROT and LOGDepth. Empty fields leave their values invalid.
    QVERIFY(vgrtest::feedSentence(*registry, sentence("IIDAT,10.5,9.5,,4.2,,,123.4,,3.0"), "UDP")
                .handled);
    QCOMPARE(runtime->DepthSurface(), 10.5);
    QCOMPARE(runtime->DepthKeel(), 9.5);
    QCOMPARE(runtime->SpeedGPS(), 4.2);
    QCOMPARE(runtime->Heading(), 123.4);
    QCOMPARE(runtime->LOGDepth(), 3.0);
    QCOMPARE(headingChanged.count(), 1);
    for (const char *name : { "DepthSurface", "DepthKeel", "SpeedGPS", "Heading", "LOGDepth" })
        QVERIFY2(runtime->isPropertyValid(name), name);
    for (const char *name : { "DepthTransducer", "SpeedSOGLog", "SpeedSTWLog", "ROT" })
        QVERIFY2(!runtime->isPropertyValid(name), name);
    QCOMPARE(requestedSentence(dat), sentence("SDDAT,10.5,9.5,,4.2,,,123.4,,3.0"));

    // What the runtime values hold, not what came last.
    runtime->setPropertyValid("DepthKeel", false);
    runtime->setROT(-2.5);
    runtime->setPropertyValid("ROT", true);
    QCOMPARE(requestedSentence(dat), sentence("SDDAT,10.5,,,4.2,,,123.4,-2.5,3.0"));
    // Runtime values send no records.
    QCOMPARE(sentRecords->count(), 0);
}

void TstDepthHandlers::hostileSentences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("changedDepths");
    QTest::addColumn<QStringList>("validRuntimeValues");

    const QStringList none;
    QTest::newRow("DBT letters") << sentence("SDDBT,x,f,y,M,z,F") << none << none;
    QTest::newRow("DBT units swapped") << sentence("SDDBT,32.8,M,10.0,f,5.4,F") << none << none;
    QTest::newRow("DBT only commas") << sentence("SDDBT,,,,,,") << none << none;
    QTest::newRow("DPT nan") << sentence("IIDPT,nan,0.5,100") << none << none;
    QTest::newRow("DPT letters") << sentence("IIDPT,1O.5,0.5,100") << none << none;
    // Depths and runtime values have no range of their own: a long number is
    // a number.
    QTest::newRow("DPT depth of 60 digits")
        << sentence("IIDPT," + QString(60, '9') + ",0.5,100")
        << QStringList { "DepthBlwTransducerMetersFromLOG" } << none;
    // 50 ones are a valid double, so DepthSurface is set and becomes valid.
    QTest::newRow("DAT number of 50 digits") << sentence("IIDAT," + QString(50, '1') + ",,,,,,,,")
                                             << none << QStringList { "DepthSurface" };
    // 1e400 overflows a double and is refused, like nan.
    QTest::newRow("DAT 1e400") << sentence("IIDAT,1e400,,,,,,,,") << none << none;
    QTest::newRow("DAT nan") << sentence("IIDAT,nan,,,,,,,,") << none << none;
    QTest::newRow("DAT letters") << sentence("IIDAT,x,,,,,,,,") << none << none;
    QTest::newRow("DAT more fields than it has")
        << sentence("IIDAT,1,2,3,4,5,6,7,8,9,10,11") << none
        << QStringList { "DepthSurface", "DepthKeel", "DepthTransducer", "SpeedGPS", "SpeedSOGLog",
               "SpeedSTWLog", "Heading", "ROT", "LOGDepth" };
    QTest::newRow("XDR empty") << sentence("IIXDR,") << none << none;
    QTest::newRow("XDR empty names") << sentence("IIXDR,D,2.1,M,,D,2.4,M,") << none << none;
    // These drafts are out of range or not a number, so neither transducer changes.
    QTest::newRow("XDR 1e9") << sentence("IIXDR,D,1e9,M,DRAFT_FWD") << none << none;
    QTest::newRow("XDR nan") << sentence("IIXDR,D,nan,M,DRAFT_FWD") << none << none;
    QTest::newRow("XDR over the length limit")
        << sentence("IIXDR" + QString(",D,2.1,M,FWD").repeated(1000)) << none << none;
}

void TstDepthHandlers::hostileSentences()
{
    QFETCH(QString, text);
    QFETCH(QStringList, changedDepths);
    QFETCH(QStringList, validRuntimeValues);

    NmeaData *data = NmeaData::instance();
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    const QStringList before = vgrtest::storeSnapshot(data);
    // The result is not checked because some rows are refused while others are taken; the
    // comparisons below decide each row.
    vgrtest::feedSentence(*registry, text, "Serial_1");

    QCOMPARE(vgrtest::changedFields(before, vgrtest::storeSnapshot(data)), changedDepths);
    QStringList valid;
    const QMetaObject *meta = runtime->metaObject();
    // Index 0 is QObject's objectName, so the loop starts at 1. The valid names come out in
    // declaration order, which the expected lists must follow.
    for (int index = 1; index < meta->propertyCount(); ++index) {
        if (runtime->isPropertyValid(meta->property(index).name()))
            valid << meta->property(index).name();
    }
    QCOMPARE(valid, validRuntimeValues);
    // No hostile sentence may touch the drafts, send a record or request a send.
    QCOMPARE(transducer(1)->Draft(), 1.0);
    QCOMPARE(transducer(2)->Draft(), 1.0);
    QCOMPARE(sentRecords->count(), 0);
    QCOMPARE(sendRequests->count(), 0);
}

VGR_TEST_MAIN(TstDepthHandlers)
#include "tst_depthhandlers.moc"
