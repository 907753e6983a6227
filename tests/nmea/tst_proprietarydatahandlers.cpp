/*
 * Exercises the proprietary PZVQ handlers by building each one directly on its store and passing
 * it a parsed message through receive(), bypassing registry routing. The tests check which status
 * flags let VBWX and VBWF speeds into NmeaData, and that MTWF announces the water temperature.
 * They also check that DAT raw data and received DPT depths leave their stores unchanged, and that
 * DPT1, DPT2 and DPT build $PZVQDPT sentences from the transducer stores. SNF, CFG and TST are
 * checked to be neither taken nor filled. Several tests preset known values so that a field left
 * unchanged can be told apart from one that was written.
 */
#include "datamodel/esoptionssetup.h"
#include "handlerlistregistry.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeamessage.h"
#include "nmea/proprietary/handlerpzvqcfg.h"
#include "nmea/proprietary/handlerpzvqdat.h"
#include "nmea/proprietary/handlerpzvqdpt.h"
#include "nmea/proprietary/handlerpzvqdpt1.h"
#include "nmea/proprietary/handlerpzvqdpt2.h"
#include "nmea/proprietary/handlerpzvqmtwf.h"
#include "nmea/proprietary/handlerpzvqsnf.h"
#include "nmea/proprietary/handlerpzvqtst.h"
#include "nmea/proprietary/handlerpzvqvbwf.h"
#include "nmea/proprietary/handlerpzvqvbwx.h"
#include "nmea/proprietary/pzvqdatdata.h"
#include "nmea/proprietary/pzvqdptdata.h"
#include "sentencefeed.h"

#include "vgrtestmain.h"

#include <memory>

namespace {
// Known values in the speed fields of the store, all valid.
void presetSpeeds(NmeaData *data)
{
    // 9.0 appears in no sentence below, so a field still holding it was not written.
    for (ValidatedFloatProperty *speed : { data->LongitudinalWaterSpeed(),
             data->TransverseWaterSpeed(), data->LongitudinalGroundSpeed(),
             data->TransverseGroundSpeed(), data->VBWX_Kv1LongitudinalWaterSpeed() })
        speed->setValue(9.0);
}

// A received proprietary sentence body handed to the handler directly, the
// way the receive path does for the handler's own key.
void receive(NmeaHandler *handler, const QString &key, const QString &parameters)
{
    // A QVERIFY or QCOMPARE failing here returns only from this helper, but the test is already
    // marked as failed.
    const std::unique_ptr<NmeaMessage> message(
        createMessage(NmeaMessage::proprietaryTalker(), key));
    QVERIFY(message);
    QCOMPARE(message->deserializeParamaters(parameters), int(NmeaMessage::ParseOk));
    handler->handle(message.get());
}

// The values of a depth store as text, to see that nothing changed.
QString depthTexts(const PzvqDptData *store)
{
    // Validity is included because a write could change it without changing the value.
    return QStringList { QString::number(store->DepthBlwTransducerMeters()->getValue()),
        QString::number(store->DepthBlwTransducerMeters()->isValid()),
        QString::number(store->BottomEchoStrength()->getValue()),
        store->TransducerPosition()->getValue() }
        .join(QLatin1Char('|'));
}
} // namespace

class TstProprietaryDataHandlers : public QObject
{
    Q_OBJECT

private slots:
    void speedStatusRules_data();
    void speedStatusRules();
    void invalidSpeedLogWaterSpeedInvalidatesTheStore();
    void waterTemperatureAnnounced();
    void rawDataNotKeptInThisProduct_data();
    void rawDataNotKeptInThisProduct();
    void receivedDepthChangesNothing_data();
    void receivedDepthChangesNothing();
    void depthSentFromTheTransducerStores();
    void speedLogSentencesNeitherTakenNorBuilt();
};

void TstProprietaryDataHandlers::speedStatusRules_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("secondLogTaken");
    // The water speeds carry status A and the ground speeds carry V. VBWX adds a second-log speed
    // and its status after these fields.
    const QString groundV = "1.5,0.2,A,2.5,0.3,V,0.1,A,0.2,A";
    QTest::newRow("VBWX ground V") << "VBWX" << groundV + ",3.5,A" << false << true;
    QTest::newRow("VBWF ground V") << "VBWF" << groundV << true << false;
    QTest::newRow("VBWX second log V") << "VBWX"
                                       << "1.5,0.2,A,2.5,0.3,V,0.1,A,0.2,A,3.5,V" << false << false;
}

void TstProprietaryDataHandlers::speedStatusRules()
{
    QFETCH(QString, key);
    QFETCH(QString, parameters);
    QFETCH(bool, valid);
    QFETCH(bool, secondLogTaken);
    NmeaData *data = NmeaData::instance();
    presetSpeeds(data);
    std::unique_ptr<NmeaHandler> handler;
    if (key == QLatin1String("VBWX"))
        handler = std::make_unique<HandlerPzvqVbwx>(data, key, true);
    else
        handler = std::make_unique<HandlerPzvqVbwf>(data, key, true);
    QSignalSpy announced(data, &NmeaData::vbwfReceived);

    receive(handler.get(), key, parameters);

    // A ground status of V makes VBWX invalid but leaves VBWF valid. Both still store the water
    // speeds.
    QCOMPARE(handler->isMessageValid(), valid);
    QCOMPARE(data->LongitudinalWaterSpeed()->getValue(), 1.5);
    QCOMPARE(data->TransverseWaterSpeed()->getValue(), 0.2);
    QVERIFY(data->LongitudinalWaterSpeed()->isValid());
    // The unconfirmed ground speeds leave the store as it was.
    QCOMPARE(data->LongitudinalGroundSpeed()->getValue(), 9.0);
    QCOMPARE(data->TransverseGroundSpeed()->getValue(), 9.0);
    // The second-log speed of 3.5 is taken only when its own status is A.
    QCOMPARE(data->VBWX_Kv1LongitudinalWaterSpeed()->getValue(), secondLogTaken ? 3.5 : 9.0);
    // Only VBWF announces, and the signal's first argument carries the message's validity.
    QCOMPARE(announced.size(), key == QLatin1String("VBWF") ? 1 : 0);
    if (!announced.isEmpty())
        QCOMPARE(announced.first().first().toBool(), valid);
}

void TstProprietaryDataHandlers::invalidSpeedLogWaterSpeedInvalidatesTheStore()
{
    NmeaData *data = NmeaData::instance();
    presetSpeeds(data);
    HandlerPzvqVbwf handler(data, QStringLiteral("VBWF"), true);
    QSignalSpy announced(data, &NmeaData::vbwfReceived);

    // Water status V marks both water speeds invalid, while the ground speeds, with status A, are
    // stored as 2.5.
    receive(&handler, "VBWF", "1.5,0.2,V,2.5,0.3,A,0.1,A,0.2,A");

    QVERIFY(!handler.isMessageValid());
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toBool(), false);
    QVERIFY(!data->LongitudinalWaterSpeed()->isValid());
    QVERIFY(!data->TransverseWaterSpeed()->isValid());
    QCOMPARE(data->LongitudinalGroundSpeed()->getValue(), 2.5);
    QVERIFY(data->LongitudinalGroundSpeed()->isValid());
}

void TstProprietaryDataHandlers::waterTemperatureAnnounced()
{
    NmeaData *data = NmeaData::instance();
    HandlerPzvqMtwf handler(data, QStringLiteral("MTWF"), true);
    QSignalSpy announced(data, &NmeaData::mtwfReceived);

    receive(&handler, "MTWF", "12.5,C");

    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toBool(), true);
    QVERIFY(handler.isMessageValid());
    QCOMPARE(data->MTWF_WaterTemperature()->getValue(), 12.5);
}

void TstProprietaryDataHandlers::rawDataNotKeptInThisProduct_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::newRow("system 2") << "2,1.5,3,1.4,4,12.0,0.1,0.2,0.3";
    // No product of this build keeps raw data, not even from system 1.
    QTest::newRow("system 1") << "1,1.5,3,1.4,4,12.0,0.1,0.2,0.3";
}

void TstProprietaryDataHandlers::rawDataNotKeptInThisProduct()
{
    QFETCH(QString, parameters);
    PzvqDatData store;
    // The preset 7.0 lets the test see that the forward speed was not overwritten.
    store.FwdSpeed()->setValue(7.0);
    HandlerPzvqDat handler(&store, QStringLiteral("DAT"), false);
    QSignalSpy updates(&store, &PzvqDatData::updateAvailable);
    QSignalSpy taken(&handler, &NmeaHandler::validMessageReceived);

    receive(&handler, "DAT", parameters);

    // Neither the value nor either signal shows any trace of the message.
    QCOMPARE(store.FwdSpeed()->getValue(), 7.0);
    QCOMPARE(updates.size(), 0);
    QCOMPARE(taken.size(), 0);
}

void TstProprietaryDataHandlers::receivedDepthChangesNothing_data()
{
    QTest::addColumn<int>("transducer");
    QTest::newRow("DPT1") << 1;
    QTest::newRow("DPT2") << 2;
}

void TstProprietaryDataHandlers::receivedDepthChangesNothing()
{
    QFETCH(int, transducer);
    PzvqDptData *store = NmeaData::instance()->getPzvqDptData(transducer);
    store->DepthBlwTransducerMeters()->setValue(42.0);
    const QString before = depthTexts(store);
    const QString key = QStringLiteral("DPT%1").arg(transducer);
    // The cast gives both branches of the conditional the same type.
    NmeaHandler *handler = transducer == 1
        ? static_cast<NmeaHandler *>(new HandlerPzvqDpt1(store, key, true))
        : new HandlerPzvqDpt2(store, key, true);
    vgrtest::HandlerListRegistry registry({ handler });

    // 12.3 differs from the preset 42.0, so any write would show in the text.
    receive(handler, key, "12.3,0.5,100,80,200,Fwd");

    QCOMPARE(depthTexts(store), before);
}

void TstProprietaryDataHandlers::depthSentFromTheTransducerStores()
{
    NmeaData *data = NmeaData::instance();
    PzvqDptData *first = data->getPzvqDptData(1);
    PzvqDptData *second = data->getPzvqDptData(2);
    first->DepthBlwTransducerMeters()->setValue(12.5);
    second->DepthBlwTransducerMeters()->setValue(30.5);
    HandlerPzvqDpt1 one(first, QStringLiteral("DPT1"), true);
    HandlerPzvqDpt2 two(second, QStringLiteral("DPT2"), true);
    // This handler covers both transducer stores at once.
    HandlerPzvqDpt both({ first, second }, QStringLiteral("DPT"), true);

    // Keyed apart, but both carry the proprietary depth sentence id.
    const QString sentOne = one.sentenceList().first();
    const QString sentTwo = two.sentenceList().first();
    // Each sentence starts with its own store's depth: 12.5 for the first and 30.5 for the second.
    QVERIFY2(sentOne.startsWith("$PZVQDPT,12.5,"), qPrintable(sentOne));
    QVERIFY2(sentTwo.startsWith("$PZVQDPT,30.5,"), qPrintable(sentTwo));
    QVERIFY(one.isProprietary() && one.isPeriodic() && one.getOwnPorts().isEmpty());
    QCOMPARE(one.getOutputData(), static_cast<QObject *>(first));
    // The combined handler sends the same two sentences as the single handlers, in store order.
    QCOMPARE(both.sentenceList(), QStringList({ sentOne, sentTwo }));
}

void TstProprietaryDataHandlers::speedLogSentencesNeitherTakenNorBuilt()
{
    ESOptionsSetup options;
    HandlerPzvqSnf snf(&options, nullptr, QStringLiteral("SNF"), false);
    HandlerPzvqCfg cfg(&options, nullptr, QStringLiteral("CFG"), false);
    HandlerPzvqTst tst(&options, nullptr, QStringLiteral("TST"), false);
    QSignalSpy snfTaken(&snf, &NmeaHandler::validMessageReceived);
    // Only SNF is watched for taking; CFG and TST are judged by the sentences they build.
    receive(&snf, "SNF", "1,123456,01,002,1000,1001,10,100,05");
    receive(&cfg, "CFG", "1,1,2,3,10,1234");
    receive(&tst, "TST", "1,2,012.5,00,1000");
    QCOMPARE(snfTaken.size(), 0);
    // Nothing fills them: every field is sent empty or as its default.
    QCOMPARE(cfg.sentenceList(), QStringList(vgrtest::sentence("PZVQCFG,,,,,,")));
    // TST's last two fields keep their defaults while the rest stay empty.
    QCOMPARE(tst.sentenceList(), QStringList(vgrtest::sentence("PZVQTST,,,,00,1000")));
}

VGR_TEST_MAIN(TstProprietaryDataHandlers)
#include "tst_proprietarydatahandlers.moc"
