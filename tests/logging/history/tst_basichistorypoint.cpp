/*
 * Checks the in-memory default of a history point and the byte layout of its record as
 * historystream writes it. The tests cover fixed field offsets, record sizes with and without mark
 * text, the kinds of time, float values at the edges of their range, and the nine signal values.
 * listReader feeds whole, cut and patched lists to the list reader and checks how many records it
 * keeps. Because the target list starts with five points, it also shows that reading replaces an
 * existing list rather than adding to it.
 */
#include "logging/history/basichistorypoint.h"

#include "historyfixture.h"
#include "vgrtestmain.h"

#include <cmath>

using namespace historyfixture;

namespace {

// Overwrites the bytes at the offset with the decoded hex and keeps the size. bytes is taken by
// value, so the caller's array stays intact for the other rows.
QByteArray patched(QByteArray bytes, int at, const char *hex)
{
    const QByteArray replacement = QByteArray::fromHex(hex);
    return bytes.replace(at, replacement.size(), replacement);
}

// Offsets of fields in a record with a UTC time.
constexpr int countBytes = 4;
constexpr int timeKindAt = 12;
constexpr int depthTransducerAt = 21;
constexpr int markLengthAt = 53;
constexpr int latitudeAt = 57;

} // namespace

// One history sample and its record in a history file.
class TstBasicHistoryPoint : public QObject
{
    Q_OBJECT

private slots:
    void defaultPoint();
    void recordLayout();
    void recordsReadBack_data();
    void recordsReadBack();
    void valuesSurvive_data();
    void valuesSurvive();
    void signalProperties();
    void listReader_data();
    void listReader();
};

void TstBasicHistoryPoint::defaultPoint()
{
    const BasicHistoryPoint point;
    QVERIFY(!point.time.isValid());
    QVERIFY(!point.plotTime.isValid());
    QCOMPARE(point.utcOffsetSecs, 0);
    QCOMPARE(point.gapSteps, 0);
    for (float value : { point.depthTransducer, point.depthKeel, point.depthSurface, point.logDepth,
             point.latitude, point.longitude, point.heading, point.rateOfTurn, point.sogGps,
             point.sogLog, point.stwLog })
        QCOMPARE(value, -3.4028235e38f);
    QVERIFY(point.markText.isEmpty());
    QVERIFY(!point.hasMark);
    QCOMPARE(point.signalProperties, SignalProperties());
    // Index 8 is the last of the nine signal values, and its default is -1.
    QCOMPARE(point.signalProperties.values[8], -1.0f);
}

void TstBasicHistoryPoint::recordLayout()
{
    BasicHistoryPoint point = dataPoint(utc());
    // Every float field goes out as an eight-byte double, so the missing value shows its widened
    // bytes at the depth offset.
    point.depthTransducer = BasicHistoryPoint::missingValue;
    // plotTime is set but not written: the record stays 113 bytes and the read-back plotTime is
    // invalid.
    point.plotTime = utc(3600);
    const QByteArray bytes = streamed(point);

    // 113 = 13 for the time + 8 for offset and gap + 4 depths × 8 + 4 for the mark length + 7
    // further values × 8. No signal values are included.
    QCOMPARE(bytes.size(), 113);
    QCOMPARE(bytes.left(13).toHex(), QByteArray("0000000000258ad702dc6c0001"));
    QCOMPARE(bytes.mid(13, 8).toHex(), QByteArray("0000000000000000")); // offset, gap
    QCOMPARE(bytes.mid(depthTransducerAt, 8).toHex(), QByteArray("c7efffffe0000000"));
    QCOMPARE(bytes.mid(depthTransducerAt + 8, 8).toHex(), QByteArray("4027000000000000")); // 11.5
    QCOMPARE(bytes.mid(markLengthAt, 4).toHex(), QByteArray("00000000"));
    QCOMPARE(bytes.mid(latitudeAt, 8).toHex(), QByteArray("404dc00000000000"));
    QCOMPARE(bytes.right(8).toHex(), QByteArray("4027000000000000")); // stwLog 11.5

    const BasicHistoryPoint read = readBack<BasicHistoryPoint>(bytes);
    QCOMPARE(read.depthTransducer, BasicHistoryPoint::missingValue);
    QCOMPARE(read.depthKeel, 11.5f);
    QCOMPARE(read.stwLog, 11.5f);
    QVERIFY(!read.plotTime.isValid());
    // dataPoint fills the signal values with 0.5, so getting the default back shows that they are
    // not part of the record.
    QCOMPARE(read.signalProperties, SignalProperties());
}

void TstBasicHistoryPoint::recordsReadBack_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("markText");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("hasMark");

    QTest::newRow("plain sample") << utc() << QString() << 113 << 0 << false;
    // Six characters of mark text add 12 bytes, two per character, to the 113 bytes of a record
    // with empty text.
    QTest::newRow("restart mark") << utc() << "Reboot" << 125 << 0 << true;
    // A local time two hours ahead keeps its offset in the record. It reads back as UTC, which
    // still compares equal because QDateTime compares instants.
    QTest::newRow("local time") << QDateTime(
        QDate(2024, 3, 5), QTime(15, 20), Qt::OffsetFromUTC, 7200)
                                << "Mark 7" << 125 << 7200 << true;
    QTest::newRow("invalid time") << QDateTime() << QString() << 113 << 0 << false;
}

void TstBasicHistoryPoint::recordsReadBack()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, markText);
    QFETCH(int, size);
    QFETCH(int, offset);
    QFETCH(bool, hasMark);

    BasicHistoryPoint point = dataPoint(time);
    point.markText = markText;
    // The flag is not stored: the text alone decides it on reading.
    point.hasMark = !hasMark;
    // A nonzero gap shows that the field survives the round trip.
    point.gapSteps = 4;
    QCOMPARE(point.utcOffsetSecs, offset);
    const QByteArray bytes = streamed(point);
    QCOMPARE(bytes.size(), size);
    // An invalid time still takes the full 13 bytes, so the record is 113 bytes like one with a
    // valid time.
    if (!time.isValid())
        QCOMPARE(bytes.left(13).toHex(), QByteArray("8000000000000000ffffffff00"));

    const BasicHistoryPoint read = readBack<BasicHistoryPoint>(bytes);
    QCOMPARE(read.time, time);
    QCOMPARE(read.time.isValid(), time.isValid());
    if (time.isValid())
        QCOMPARE(read.time.timeSpec(), Qt::UTC);
    QCOMPARE(read.utcOffsetSecs, offset);
    QCOMPARE(read.gapSteps, 4);
    QCOMPARE(read.markText, markText);
    QCOMPARE(read.hasMark, hasMark);
    QCOMPARE(read.depthSurface, point.depthSurface);
    QCOMPARE(read.sogGps, point.sogGps);
}

void TstBasicHistoryPoint::valuesSurvive_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("missing") << -3.4028235e38f;
    QTest::newRow("largest") << 3.4028235e38f;
    QTest::newRow("smallest subnormal") << 1.4e-45f;
    QTest::newRow("negative zero") << -0.0f;
    QTest::newRow("infinity") << float(INFINITY);
    QTest::newRow("not a number") << float(NAN);
}

void TstBasicHistoryPoint::valuesSurvive()
{
    QFETCH(float, value);
    BasicHistoryPoint point = dataPoint(utc());
    point.heading = value;
    const BasicHistoryPoint read = readBack<BasicHistoryPoint>(streamed(point));
    // NaN never compares equal, so only whether the value is NaN is checked. For the other values,
    // signbit tells -0.0 from 0.0, which compare equal.
    QCOMPARE(std::isnan(read.heading), std::isnan(value));
    if (!std::isnan(value)) {
        QCOMPARE(read.heading, value);
        QCOMPARE(std::signbit(read.heading), std::signbit(value));
    }
}

void TstBasicHistoryPoint::signalProperties()
{
    SignalProperties properties;
    for (int index = 0; index < SignalProperties::valueCount; ++index)
        properties.values[size_t(index)] = float(index) + 0.5f;
    const QByteArray bytes = streamed(properties);
    // Nine values of eight bytes each, so the signal floats are also written as doubles.
    QCOMPARE(bytes.size(), 9 * 8);
    QCOMPARE(bytes.left(8).toHex(), QByteArray("3fe0000000000000"));
    const SignalProperties read = readBack<SignalProperties>(bytes);
    QCOMPARE(read, properties);
}

void TstBasicHistoryPoint::listReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");

    QList<BasicHistoryPoint> points = dataPoints(3);
    points[1].markText = QStringLiteral("X");
    const QByteArray three = streamed(points); // records of 113, 115 and 113 bytes
    // Start offsets of the second and third records: 4 + 113 = 117 and 117 + 115 = 232.
    const int second = countBytes + 113;
    const int third = second + 115;

    QTest::newRow("whole list") << three << 3;
    QTest::newRow("empty list") << streamed(QList<BasicHistoryPoint>()) << 0;
    // A count above the records present stops at the end of the data, keeping the three whole
    // records.
    QTest::newRow("count above the records") << patched(three, 0, "00000005") << 3;
    // Even the largest signed count and the all-ones unsigned count give only the records actually
    // present.
    QTest::newRow("count of 2147483647") << patched(three, 0, "7fffffff") << 3;
    QTest::newRow("count of 4294967295") << patched(three, 0, "ffffffff") << 3;
    // A lower count stops after that many records and leaves the rest unread.
    QTest::newRow("count below the records") << patched(three, 0, "00000001") << 1;
    // The third record is cut 50 bytes in, so only the first two whole records are kept.
    QTest::newRow("record cut in half") << three.left(third + 50) << 2;
    QTest::newRow("count cut off") << three.left(2) << 0;
    QTest::newRow("nothing") << QByteArray() << 0;
    // A mark length in the second record that points past the data, is huge, or is odd (not a
    // whole number of two-byte characters) drops that record and everything after it, keeping only
    // the first.
    QTest::newRow("mark text beyond the file")
        << patched(three, second + markLengthAt, "7ffffffe") << 1;
    QTest::newRow("mark text of 4294967294 bytes")
        << patched(three, second + markLengthAt, "fffffffe") << 1;
    QTest::newRow("odd mark text length") << patched(three, second + markLengthAt, "00000001") << 1;
    // An unknown time-kind byte at offset 12 of the second record also ends the list after the
    // first record.
    QTest::newRow("unknown kind of time") << patched(three, second + timeKindAt, "07") << 1;
    // An unreadable date value at the start of the third record still keeps all three records, so
    // a bad date alone does not end the list.
    QTest::newRow("invalid date") << patched(three, third, "7fffffffffffffff") << 3;
    // NaN doubles over the depth keel and depth surface of the third record still keep it.
    QTest::newRow("not a number everywhere")
        << patched(three, third + depthTransducerAt + 8, "7ff8000000000000fff8000000000000") << 3;
}

void TstBasicHistoryPoint::listReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);

    QDataStream in(bytes);
    historystream::setFormat(in);
    // The list starts with five points so that, for example, the empty-list row ends with 0 and
    // not 5.
    QList<BasicHistoryPoint> read = dataPoints(5);
    in >> read;
    QCOMPARE(read.size(), count);
    for (int index = 0; index < count; ++index)
        QCOMPARE(read.at(index).depthTransducer, float(index));
}

VGR_TEST_MAIN(TstBasicHistoryPoint)
#include "tst_basichistorypoint.moc"
