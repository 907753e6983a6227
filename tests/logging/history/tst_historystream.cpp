/*
 * Checks historystream's readers of texts and date-times against bytes that QDataStream writes in
 * the history format, and against hand-made byte sequences that are cut off or malformed. Each row
 * is read from a stream after historystream::setFormat. The test then compares the stream status
 * and the value read. When reading succeeded, it also reads a trailer word written after the
 * value, which shows the reader took exactly the value's bytes and no more. The readers get a
 * non-empty start value, so a test can tell a result the reader replaced from one it left alone.
 */
#include "logging/history/historystream.h"

#include "vgrtestmain.h"

#include <QTimeZone>

namespace {

// What Qt's own writer makes of a value, in the history file format.
template <typename T> QByteArray written(const T &value, qint32 trailer = 0x5a5a5a5a)
{
    // The value is followed by a trailer word, and the tests read that word back to check that a
    // reader stopped at the value's end.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    historystream::setFormat(out);
    out << value << trailer;
    return bytes;
}

QByteArray lengthThen(quint32 length, const QByteArray &rest)
{
    // The length is written with default stream settings and no setFormat, then the raw bytes
    // follow, so the rows can claim any length in front of any content.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << length;
    return bytes + rest;
}

} // namespace

// The readers of texts and date-times in history files, which come from
// another unit and may be cut off or made up.
class TstHistoryStream : public QObject
{
    Q_OBJECT

private slots:
    void formatIsSetWhateverTheStreamHad();
    void texts_data();
    void texts();
    void dateTimes_data();
    void dateTimes();
    void zoneNamesAreNotPaths_data();
    void zoneNamesAreNotPaths();
    void badDateTimes_data();
    void badDateTimes();
};

void TstHistoryStream::formatIsSetWhateverTheStreamHad()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Non-default version, byte order and precision are set first, so the check shows that
    // setFormat replaces each of them.
    out.setVersion(QDataStream::Qt_4_0);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    historystream::setFormat(out);
    QCOMPARE(out.version(), 17);
    out << qint32(3) << 1.5f;
    QCOMPARE(bytes.toHex(), QByteArray("000000033ff8000000000000"));
}

void TstHistoryStream::texts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<int>("status");

    // In the hand-made rows the length counts bytes: 3 cannot hold whole 2-byte units, 6 claims
    // three units where only two follow, and "length cut off" gives only 2 of the 4 length bytes.
    QTest::newRow("written by Qt") << written(QStringLiteral("Reboot \u00e9")) << "Reboot \u00e9"
                                   << false << int(QDataStream::Ok);
    QTest::newRow("empty") << written(QString(QLatin1String(""))) << "" << false
                           << int(QDataStream::Ok);
    // A null string round-trips as null and stays apart from the empty row above.
    QTest::newRow("null") << written(QString()) << QString() << true << int(QDataStream::Ok);
    QTest::newRow("odd byte count")
        << lengthThen(3, "\0a\0b") << QString() << true << int(QDataStream::ReadCorruptData);
    QTest::newRow("longer than the data") << lengthThen(0x7ffffffe, QByteArray(64, 'a'))
                                          << QString() << true << int(QDataStream::ReadPastEnd);
    QTest::newRow("one unit missing") << lengthThen(6, QByteArray("\0a\0b", 4)) << QString() << true
                                      << int(QDataStream::ReadPastEnd);
    QTest::newRow("length cut off")
        << QByteArray("\0\0", 2) << QString() << true << int(QDataStream::ReadPastEnd);
}

void TstHistoryStream::texts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, isNull);
    QFETCH(int, status);

    QDataStream in(bytes);
    historystream::setFormat(in);
    // A failed read must leave a null string, not this start text.
    QString read = QStringLiteral("left over");
    historystream::readText(in, read);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(read, text);
    QCOMPARE(read.isNull(), isNull);
    // The trailer is read only after a successful read, because after a failure the stream
    // position tells nothing.
    if (status == QDataStream::Ok) {
        qint32 trailer = 0;
        in >> trailer;
        QCOMPARE(trailer, 0x5a5a5a5a);
    }
}

void TstHistoryStream::dateTimes_data()
{
    QTest::addColumn<QDateTime>("time");

    // The milliseconds check that the sub-second part survives; the rows cover every time spec, a
    // system zone, a custom zone, an invalid default and a date without a time.
    const QDate date(2024, 3, 5);
    const QTime time(13, 20, 0, 250);
    QTest::newRow("UTC") << QDateTime(date, time, Qt::UTC);
    QTest::newRow("local time") << QDateTime(date, time, Qt::LocalTime);
    QTest::newRow("offset from UTC") << QDateTime(date, time, Qt::OffsetFromUTC, -12600);
    QTest::newRow("system zone") << QDateTime(date, time, QTimeZone("Europe/Berlin"));
    QTest::newRow("custom zone") << QDateTime(date, time,
        QTimeZone("Bridge/Own", 5400, "Own time", "OT", QLocale::Norway, "made on board"));
    QTest::newRow("default") << QDateTime();
    QTest::newRow("date without a time") << QDateTime(date, QTime(), Qt::UTC);
}

void TstHistoryStream::dateTimes()
{
    QFETCH(QDateTime, time);

    const QByteArray bytes = written(time);
    QDataStream in(bytes);
    historystream::setFormat(in);
    // Starting from a valid time shows that an invalid result was really written by the reader.
    QDateTime read = QDateTime::currentDateTime();
    historystream::readDateTime(in, read);
    qint32 trailer = 0;
    in >> trailer;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(trailer, 0x5a5a5a5a);
    // QDateTime equality compares the instant only, so the spec and the offset are compared on
    // their own as well.
    QCOMPARE(read.isValid(), time.isValid());
    QCOMPARE(read, time);
    QCOMPARE(read.timeSpec(), time.timeSpec());
    QCOMPARE(read.offsetFromUtc(), time.offsetFromUtc());
}

// A stored zone name that is not in the system's list gives an invalid time;
// Qt's own reader would open the name as a file below the zone folder.
void TstHistoryStream::zoneNamesAreNotPaths_data()
{
    QTest::addColumn<QByteArray>("zone");

    QByteArray plain;
    QDataStream plainOut(&plain, QIODevice::WriteOnly);
    historystream::setFormat(plainOut);
    plainOut << QStringLiteral("../../../../etc/passwd");
    QTest::newRow("plain name") << plain;

    QByteArray custom;
    QDataStream customOut(&custom, QIODevice::WriteOnly);
    historystream::setFormat(customOut);
    customOut << QStringLiteral("OffsetFromUtc") << QStringLiteral("../../../dev/zero")
              << qint32(3600) << QStringLiteral("n") << QStringLiteral("a") << qint32(0)
              << QStringLiteral("c");
    QTest::newRow("custom zone form") << custom;
}

void TstHistoryStream::zoneNamesAreNotPaths()
{
    QFETCH(QByteArray, zone);

    // Every row puts the same fixed bytes in front of its stored zone and the trailer after it, so
    // only the zone part differs between rows.
    const QByteArray prefix = QByteArray::fromHex("0000000000258ad702dc6c0003");
    QByteArray bytes = prefix + zone + QByteArray::fromHex("5a5a5a5a");
    QDataStream in(bytes);
    historystream::setFormat(in);
    QDateTime read;
    historystream::readDateTime(in, read);
    qint32 trailer = 0;
    in >> trailer;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(trailer, 0x5a5a5a5a);
    if (QTest::currentDataTag() == QLatin1String("plain name"))
        QVERIFY(!read.isValid());
    else // the custom zone keeps its offset, not the name's file
        QCOMPARE(read.offsetFromUtc(), 3600);
}

void TstHistoryStream::badDateTimes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("status");

    // The expected results come from the row names: out-of-range days give an invalid time but an
    // Ok status, too many milliseconds still give a valid time, an unknown kind sets
    // ReadCorruptData, and cut-off data sets ReadPastEnd.
    QTest::newRow("day beyond every calendar")
        << QByteArray::fromHex("7fffffffffffffff02dc6c0001") << false << int(QDataStream::Ok);
    QTest::newRow("day far before the epoch")
        << QByteArray::fromHex("c0000000000000000000000001") << false << int(QDataStream::Ok);
    QTest::newRow("milliseconds beyond a day")
        << QByteArray::fromHex("0000000000258ad70fffffff01") << true << int(QDataStream::Ok);
    QTest::newRow("unknown kind of time") << QByteArray::fromHex("0000000000258ad702dc6c0009")
                                          << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("offset cut off") << QByteArray::fromHex("0000000000258ad702dc6c000200") << false
                                    << int(QDataStream::ReadPastEnd);
    QTest::newRow("cut in the date")
        << QByteArray::fromHex("000000") << false << int(QDataStream::ReadPastEnd);
}

void TstHistoryStream::badDateTimes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(int, status);

    QDataStream in(bytes);
    historystream::setFormat(in);
    // Starting from a valid time shows that an invalid result was really written.
    QDateTime read = QDateTime::currentDateTime();
    historystream::readDateTime(in, read);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(read.isValid(), valid);
}

VGR_TEST_MAIN(TstHistoryStream)
#include "tst_historystream.moc"
