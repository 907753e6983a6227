/*
 * Checks the NMEA value stores through Qt's meta-object system: how many properties each store
 * declares, their names and order, and the class-info metadata beside them. Each store property
 * holds a ValidatedProperty child that tests read by its place, where place 0 is the first
 * property after those inherited from QObject. Further tests check that store layouts match their
 * message classes, the singleton stores' children and per-source lookup, and how values age after
 * a number of validity ticks. They also cover ZDA date, time and zone conversion and how latitude
 * and longitude become signed degrees.
 */
#include "nmea/dtmdata.h"
#include "nmea/ggadata.h"
#include "nmea/gsadata.h"
#include "nmea/msgdtm.h"
#include "nmea/msggga.h"
#include "nmea/msggsa.h"
#include "nmea/msgrmc.h"
#include "nmea/nmeadata.h"
#include "nmea/nmeaoutputdata.h"
#include "nmea/proprietary/msgpzvqdpt.h"
#include "nmea/proprietary/pzvqdatdata.h"
#include "nmea/proprietary/pzvqdptdata.h"
#include "nmea/rmcdata.h"
#include "nmea/zdadata.h"
#include "sentencefeed.h"

#include "vgrtestmain.h"

#include <QMetaProperty>

#include <functional>
#include <memory>

namespace {
using StoreFactory = std::function<QObject *()>;

// The field value a store holds in its property at the given place among its
// own properties.
ValidatedProperty *fieldAt(const QObject *store, int place)
{
    // Adding QObject's own property count skips the inherited properties, so place 0 is the first
    // property the store declares itself.
    const QMetaProperty property
        = store->metaObject()->property(QObject::staticMetaObject.propertyCount() + place);
    // The property holds a QObject pointer; qobject_cast yields null when it is not a
    // ValidatedProperty, which storeProperties reports with the property's name.
    return qobject_cast<ValidatedProperty *>(qvariant_cast<QObject *>(property.read(store)));
}

QString propertyName(const QObject *store, int place)
{
    return QString::fromLatin1(
        store->metaObject()->property(QObject::staticMetaObject.propertyCount() + place).name());
}

int ownPropertyCount(const QObject *store)
{
    // Only properties declared below QObject count, so a store with 55 fields returns 55.
    return store->metaObject()->propertyCount() - QObject::staticMetaObject.propertyCount();
}

// Every own property, described as "Name:Type=metadata", in order.
QStringList layoutOf(const QMetaObject *meta)
{
    QStringList layout;
    const int first = QObject::staticMetaObject.propertyCount();
    // Each own property is paired with the class-info entry at the same place, so two layouts
    // compare equal only when names, types and metadata all match in the same order.
    for (int index = first; index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        layout << QString::fromLatin1(property.name()) + QLatin1Char(':')
                + QString::fromLatin1(property.typeName()) + QLatin1Char('=')
                + QString::fromLatin1(meta->classInfo(index - first).value());
    }
    return layout;
}
} // namespace

// These declarations let a factory function and a meta-object pointer serve as data-driven test
// columns read with QFETCH.
Q_DECLARE_METATYPE(StoreFactory)
Q_DECLARE_METATYPE(const QMetaObject *)

class TstNmeaData : public QObject
{
    Q_OBJECT

private slots:
    void storeProperties_data();
    void storeProperties();
    void storesHaveTheFieldsOfTheirSentences_data();
    void storesHaveTheFieldsOfTheirSentences();
    void receivedStoreOrderAndMetadata();
    void outputStoreSendsNullFields();
    void childrenAndSources();
    void valuesRunOutAfterTheirLimit();
    void utcDateTime();
    void localZoneOffset_data();
    void localZoneOffset();
    void localDateTime();
    void timeStoreValidity();
    void signedDegrees_data();
    void signedDegrees();
};

void TstNmeaData::storeProperties_data()
{
    QTest::addColumn<StoreFactory>("create");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // The two singleton rows return the shared instances, and the other rows create a new store on
    // each call.
    QTest::newRow("received values")
        << StoreFactory([] { return NmeaData::instance(); }) << 55 << "UtcOfPosition"
        << "HorizontalDilutionOfPrecision";
    QTest::newRow("values to send")
        << StoreFactory([] { return NmeaOutputData::instance(); }) << 50 << "UtcOfPosition"
        << "WaterTemperature";
    QTest::newRow("time") << StoreFactory([] { return new ZdaData; }) << 6 << "Utc"
                          << "LocalMinutesOffset";
    QTest::newRow("GGA") << StoreFactory([] { return new GgaData; }) << 14 << "UtcOfPosition"
                         << "DifferentialReferenceStationId";
    QTest::newRow("GSA") << StoreFactory([] { return new GsaData; }) << 17 << "GSA_Mode"
                         << "GSA_VDOP";
    QTest::newRow("RMC") << StoreFactory([] { return new RmcData; }) << 13 << "UtcOfPosition"
                         << "NavigationalStatus";
    QTest::newRow("DTM") << StoreFactory([] { return new DtmData; }) << 8 << "LocalDatum"
                         << "ReferenceDatum";
    QTest::newRow("transducer depth")
        << StoreFactory([] { return new PzvqDptData; }) << 6 << "DepthBlwTransducerMeters"
        << "TransducerPosition";
    QTest::newRow("speed log raw values")
        << StoreFactory([] { return new PzvqDatData; }) << 8 << "FwdSpeed"
        << "TiltDegZ";
}

void TstNmeaData::storeProperties()
{
    QFETCH(StoreFactory, create);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    QObject *store = create();
    // The singletons are compared by pointer, because deleting one would leave later tests holding
    // a destroyed instance.
    const bool singleton = store == NmeaData::instance() || store == NmeaOutputData::instance();
    // The unique_ptr owns only the stores this test created; for singletons it holds null and
    // deletes nothing.
    const std::unique_ptr<QObject> owned(singleton ? nullptr : store);
    QCOMPARE(ownPropertyCount(store), count);
    QCOMPARE(propertyName(store, 0), first);
    // The last expected name is at place count - 1, so a wrong count also shifts this check.
    QCOMPARE(propertyName(store, count - 1), last);
    // Each property is a field value of its own, a child of the store, so
    // the store's children can be walked.
    QSet<ValidatedProperty *> seen;
    for (int place = 0; place < count; ++place) {
        ValidatedProperty *field = fieldAt(store, place);
        QVERIFY2(field, qPrintable(propertyName(store, place)));
        QCOMPARE(field->parent(), store);
        seen.insert(field);
    }
    // A set size equal to the property count shows that no two properties return the same field
    // object.
    QCOMPARE(seen.size(), count);
}

void TstNmeaData::storesHaveTheFieldsOfTheirSentences_data()
{
    QTest::addColumn<const QMetaObject *>("store");
    QTest::addColumn<const QMetaObject *>("message");

    QTest::newRow("GGA") << &GgaData::staticMetaObject << &MsgGga::staticMetaObject;
    QTest::newRow("GSA") << &GsaData::staticMetaObject << &MsgGsa::staticMetaObject;
    QTest::newRow("RMC") << &RmcData::staticMetaObject << &MsgRmc::staticMetaObject;
    QTest::newRow("DTM") << &DtmData::staticMetaObject << &MsgDtm::staticMetaObject;
    QTest::newRow("proprietary DPT")
        << &PzvqDptData::staticMetaObject << &MsgPzvqDpt::staticMetaObject;
}

void TstNmeaData::storesHaveTheFieldsOfTheirSentences()
{
    QFETCH(const QMetaObject *, store);
    QFETCH(const QMetaObject *, message);
    // Comparing whole layouts fails on any added, dropped, reordered or retyped field, and on
    // changed metadata, in either the store or its message class.
    QCOMPARE(layoutOf(store), layoutOf(message));
}

void TstNmeaData::receivedStoreOrderAndMetadata()
{
    // Readers address the values by their place, so a few places are pinned.
    NmeaData *data = NmeaData::instance();
    const QStringList layout = layoutOf(data->metaObject());
    // The metadata text follows the '=' as space-separated key=value pairs, for example type=float
    // validityLimit=15.
    QCOMPARE(layout.at(0),
        QString("UtcOfPosition:ValidatedFloatProperty*=type=float "
                "validityLimit=15"));
    QCOMPARE(layout.at(10),
        QString("THS_ModeIndicator:ValidatedStringProperty*=type=string "
                "canBeNullField=false validator=[AEMSV]{1,1} fixedLength=1 "
                "defaultValue=V"));
    QCOMPARE(propertyName(data, 18), QString("VBWX_Kv1LongitudinalWaterSpeed"));
    QCOMPARE(propertyName(data, 37), QString("DepthBlwTransducerMetersFromLOG"));
    QCOMPARE(propertyName(data, 38), QString("MTW_WaterTemperature"));
    QCOMPARE(propertyName(data, 49), QString("GSA_PDOP"));
    QCOMPARE(propertyName(data, 52), QString("GST_RMS"));
    QCOMPARE(layout.at(53),
        QString("NumberOfSatellitesInUse:ValidatedIntProperty*=type=int validator=0;30"));

    NmeaOutputData *output = NmeaOutputData::instance();
    // The output store starts with the same property as the received store, but with
    // validityLimit=20 instead of 15.
    QCOMPARE(layoutOf(output->metaObject()).at(0),
        QString("UtcOfPosition:ValidatedFloatProperty*=type=float validityLimit=20"));
    QCOMPARE(propertyName(output, 36), QString("BottomEchoStrength"));
    QCOMPARE(propertyName(output, 38), QString("TransducerPosition"));
    QCOMPARE(propertyName(output, 40), QString("ROT"));
}

void TstNmeaData::outputStoreSendsNullFields()
{
    // Nothing writes the values to send: each sends its null text, or its
    // default where the field may not be empty.
    NmeaOutputData *output = NmeaOutputData::instance();
    // A second instance() call returns the same pointer, and the store has no parent that could
    // delete it.
    QCOMPARE(NmeaOutputData::instance(), output);
    QVERIFY(!output->parent());
    QString texts;
    // Null fields give empty text, so only fields with a default add to the joined string; across
    // all 50 places that is six 'V' characters.
    for (int place = 0; place < ownPropertyCount(output); ++place)
        texts += fieldAt(output, place)->toString();
    QCOMPARE(texts, QString("VVVVVV"));
    QCOMPARE(output->THS_ModeIndicator()->toString(), QString("V"));
    QCOMPARE(output->HeadingTrue()->toString(), QString());
}

void TstNmeaData::childrenAndSources()
{
    NmeaData *data = NmeaData::instance();
    QCOMPARE(NmeaData::instance(), data);
    QVERIFY(!data->parent());

    // After its own field values: the main time store and the two
    // transducer depth stores, in that order; the per-source stores have no
    // parent.
    const QObjectList children = data->children();
    // The 55 field values come first, followed by exactly three child stores.
    QCOMPARE(children.size(), 55 + 3);
    QCOMPARE(children.at(55), data->getZdaData());
    QCOMPARE(children.at(56), data->getPzvqDptData(1));
    QCOMPARE(children.at(57), data->getPzvqDptData(2));
    // No speed-log raw value store exists on the received store.
    QVERIFY(!data->getPzvqDatData());

    const QList<int> others { 0, 2, -1, 3 };
    // Sources 0, -1 and 3 all resolve to source 2's stores, so any source other than 1 falls back
    // to the second.
    for (int other : others) {
        QCOMPARE(data->getGsaData(other), data->getGsaData(2));
        QCOMPARE(data->getRmcData(other), data->getRmcData(2));
        QCOMPARE(data->getSourceZdaData(other), data->getSourceZdaData(2));
        QCOMPARE(data->getDtmData(other), data->getDtmData(2));
        QCOMPARE(data->getPzvqDptData(other), data->getPzvqDptData(2));
    }
    const QList<QObject *> firsts { data->getGsaData(1), data->getRmcData(1),
        data->getSourceZdaData(1), data->getDtmData(1) };
    const QList<QObject *> seconds { data->getGsaData(2), data->getRmcData(2),
        data->getSourceZdaData(2), data->getDtmData(2) };
    for (int pair = 0; pair < firsts.size(); ++pair) {
        // Source 1 and source 2 each have their own non-null store of every kind, and none of
        // these stores has a parent.
        QVERIFY(firsts.at(pair) && seconds.at(pair));
        QVERIFY(firsts.at(pair) != seconds.at(pair));
        QVERIFY(!firsts.at(pair)->parent() && !seconds.at(pair)->parent());
    }
    // The main time store is neither per-source time store, so writing one leaves the others
    // unchanged.
    QVERIFY(data->getZdaData() != data->getSourceZdaData(1));
    QVERIFY(data->getZdaData() != data->getSourceZdaData(2));
    QVERIFY(data->getPzvqDptData(1) != data->getPzvqDptData(2));

    // Only the port name "Serial_1" maps to source 1; every other name, including an empty one,
    // maps to source 2.
    QCOMPARE(NmeaData::sourceOfPort("Serial_1"), 1);
    QCOMPARE(NmeaData::sourceOfPort("Serial_2"), 2);
    QCOMPARE(NmeaData::sourceOfPort("UDP"), 2);
    QCOMPARE(NmeaData::sourceOfPort(""), 2);
}

void TstNmeaData::valuesRunOutAfterTheirLimit()
{
    // A store value ages like a sentence field: the default limit of 10
    // ticks, 15 where the metadata says so.
    NmeaData *data = NmeaData::instance();
    ZdaData time;
    data->UtcOfPosition()->setValue(123519.0);
    data->Latitude()->setValue(5930.1234);
    time.Day()->setValue(14);
    // After 10 ticks the latitude, with the default limit, is still valid; the 11th tick ends it.
    vgrtest::validityTicks(10);
    QVERIFY(data->Latitude()->isValid());
    vgrtest::validityTicks(1);
    QVERIFY(!data->Latitude()->isValid());
    // UtcOfPosition carries validityLimit=15, so it outlives the latitude: valid after 15 ticks,
    // invalid after 16.
    QVERIFY(data->UtcOfPosition()->isValid());
    // A ZdaData made here ages on the same ticks; its Day is valid after 11 ticks and gone after
    // 16.
    QVERIFY(time.Day()->isValid());
    vgrtest::validityTicks(4);
    QVERIFY(data->UtcOfPosition()->isValid());
    vgrtest::validityTicks(1);
    QVERIFY(!data->UtcOfPosition()->isValid());
    QVERIFY(!time.Day()->isValid());
}

void TstNmeaData::utcDateTime()
{
    ZdaData time;
    // Utc holds hhmmss.ss: 123456.78 becomes 12:34:56, and the hundredths are dropped, as the msec
    // check confirms.
    time.Utc()->setValue(123456.78);
    time.Day()->setValue(14);
    time.Month()->setValue(3);
    time.Year()->setValue(2025);
    const QDateTime utc = time.getUtcDateTime();
    QCOMPARE(utc, QDateTime(QDate(2025, 3, 14), QTime(12, 34, 56, 0), Qt::UTC));
    QCOMPARE(utc.time().msec(), 0);
    QCOMPARE(utc.timeSpec(), Qt::UTC);

    // A time of day that does not exist is no time, not midnight; a date
    // that does not exist neither.
    time.Utc()->setValue(996199.0);
    // 996199.0 would mean hour 99, minute 61, second 99, and 246000.0 hour 24; both give an
    // invalid QDateTime.
    QVERIFY(!time.getUtcDateTime().isValid());
    time.Utc()->setValue(246000.0);
    QVERIFY(!time.getUtcDateTime().isValid());
    time.Utc()->setValue(0.0);
    time.Day()->setValue(31);
    time.Month()->setValue(2);
    // With a valid time of 00:00:00, February 31 still gives no date.
    QVERIFY(!time.getUtcDateTime().isValid());
}

void TstNmeaData::localZoneOffset_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("offset");

    // The offset in seconds is the negated hours and minutes, with the minutes taking the hours'
    // sign: -5 and 30 give -(-5*3600 - 30*60) = 19800.
    QTest::newRow("-05:30, east of Greenwich") << -5 << 30 << 19800;
    QTest::newRow("+05:30, west") << 5 << 30 << -19800;
    // Zero hours count as non-negative, so 30 minutes give -1800, not +1800.
    QTest::newRow("00:30 counts as west") << 0 << 30 << -1800;
    QTest::newRow("UTC") << 0 << 0 << 0;
    QTest::newRow("-13:00") << -13 << 0 << 46800;
    // 13 and 59 give -(13*3600 + 59*60) = -50340.
    QTest::newRow("+13:59") << 13 << 59 << -50340;
}

void TstNmeaData::localZoneOffset()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, offset);

    ZdaData time;
    time.LocalHoursOffset()->setValue(hours);
    time.LocalMinutesOffset()->setValue(minutes);
    QCOMPARE(time.getLocalZoneOffset(), offset);
}

void TstNmeaData::localDateTime()
{
    ZdaData time;
    time.Utc()->setValue(235519.0);
    time.Day()->setValue(31);
    time.Month()->setValue(12);
    time.Year()->setValue(2024);
    time.LocalHoursOffset()->setValue(-5);
    time.LocalMinutesOffset()->setValue(30);
    // 23:55:19 UTC on 2024-12-31 plus 19800 seconds (5:30) crosses midnight and the year into
    // 05:25:19 on 2025-01-01.
    const QDateTime local = time.getLocalDateTime();
    QCOMPARE(local.offsetFromUtc(), 19800);
    QCOMPARE(local.date(), QDate(2025, 1, 1));
    QCOMPARE(local.time(), QTime(5, 25, 19));
    // Converting back to UTC gives the same instant that getUtcDateTime returns.
    QCOMPARE(local.toUTC(), time.getUtcDateTime());

    // No fixed-offset zone lies this far from UTC.
    time.LocalHoursOffset()->setValue(-99);
    QVERIFY(!time.getLocalDateTime().isValid());
}

void TstNmeaData::timeStoreValidity()
{
    ZdaData time;
    // A fresh store is invalid, and it stays invalid until all six fields are set.
    QVERIFY(!time.isValid());
    time.Utc()->setValue(123519.0);
    time.Day()->setValue(14);
    time.Month()->setValue(3);
    time.Year()->setValue(2025);
    time.LocalHoursOffset()->setValue(0);
    QVERIFY(!time.isValid());
    time.LocalMinutesOffset()->setValue(0);
    // Setting the minutes offset completes the six fields; invalidating any one, such as Month,
    // makes the store invalid again.
    QVERIFY(time.isValid());
    time.Month()->setValid(false);
    QVERIFY(!time.isValid());
}

void TstNmeaData::signedDegrees_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<QString>("northOrSouth");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("eastOrWest");
    QTest::addColumn<double>("latitudeDegrees");
    QTest::addColumn<double>("longitudeDegrees");

    // Values are ddmm.mmmm: 5930.5 gives 59 + 30.5/60 = 59.5083 and 1045.6789 gives 10 +
    // 45.6789/60 = 10.7613; "S" and "W" negate them.
    QTest::newRow("south, east") << 5930.5 << "S" << 1045.6789 << "E" << -59.5083 << 10.7613;
    QTest::newRow("north, west") << 5930.5 << "N" << 1045.6789 << "W" << 59.5083 << -10.7613;
    // Only exact "N" and "E" keep the sign positive, so empty or lower-case letters negate: 100.0
    // gives -1.0 and 18000.0 gives -180.0.
    QTest::newRow("no letters count as south and west")
        << 5930.5 << "" << 1045.6789 << "" << -59.5083 << -10.7613;
    QTest::newRow("lower case is no hemisphere")
        << 100.0 << "n" << 18000.0 << "e" << -1.0 << -180.0;
    QTest::newRow("equator, Greenwich") << 0.0 << "N" << 0.0 << "E" << 0.0 << 0.0;
}

void TstNmeaData::signedDegrees()
{
    QFETCH(double, latitude);
    QFETCH(QString, northOrSouth);
    QFETCH(double, longitude);
    QFETCH(QString, eastOrWest);
    QFETCH(double, latitudeDegrees);
    QFETCH(double, longitudeDegrees);

    NmeaData *data = NmeaData::instance();
    data->Latitude()->setValue(latitude);
    data->NorthOrSouth()->setValue(northOrSouth);
    data->Longitude()->setValue(longitude);
    data->EastOrWest()->setValue(eastOrWest);
    // Comparing rounded ten-thousandths ignores floating-point error below four decimals in the
    // conversion.
    QCOMPARE(qRound(data->latitudeDegrees() * 10000), qRound(latitudeDegrees * 10000));
    QCOMPARE(qRound(data->longitudeDegrees() * 10000), qRound(longitudeDegrees * 10000));
}

VGR_TEST_MAIN(TstNmeaData)
#include "tst_nmeadata.moc"
