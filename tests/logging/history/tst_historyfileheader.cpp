/*
 * Checks the history file header: its byte layout ahead of the points, how an empty point list
 * leaves both times unset, and the check result for token and version mismatches together with its
 * text. It also checks the long-term file name built from channel, ordinal and first time.
 * headerBytes builds header bytes by hand with any token and versions, so check can be given
 * values that the header class would not write itself.
 */
#include "logging/history/historyfileheader.h"

#include "historyfixture.h"
#include "vgrtestmain.h"

#include <QTemporaryDir>

using namespace historyfixture;

namespace {

// Token, major, minor, channel 2, ordinal 7, then first and last times ten seconds apart. This is
// the same field order that fileLayout finds in a written header.
QByteArray headerBytes(const QString &token, qint32 major, qint32 minor)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    historystream::setFormat(out);
    out << token << major << minor << qint32(2) << qint32(7) << utc() << utc(10);
    return bytes;
}

} // namespace

// The header of history files, the check on reading and the long-term file
// names.
class TstHistoryFileHeader : public QObject
{
    Q_OBJECT

private slots:
    void fileLayout();
    void emptyFile();
    void check_data();
    void check();
    void checkResultText_data();
    void checkResultText();
    void fileName_data();
    void fileName();
};

void TstHistoryFileHeader::fileLayout()
{
    // Channel 1 and ordinal 12. The version fields come from the class and read back as 3 and 1.
    HistoryFileHeader header(1, 12);
    header.setFirstTime(utc());
    header.setLastTime(utc());
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("VGR_History") + header.fileName());
    QVERIFY(writeFile(path, fileBytes(header, { dataPoint(utc()) })));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 94 = a 4-byte token length + 44 bytes for the 22 UTF-16 characters + 4 numbers × 4 + 2 times
    // × 13 + the list's 4-byte count. The single point follows as 113 bytes.
    QCOMPARE(bytes.size(), 94 + 113);
    QCOMPARE(bytes.left(4).toHex(), QByteArray("0000002c"));
    QCOMPARE(bytes.mid(4, 44),
        QByteArray::fromHex("00510075"
                            "0065006c"
                            "006d0061"
                            "00720020"
                            "00560047"
                            "00520078"
                            "00300030"
                            "00200048"
                            "00690073"
                            "0074006f"
                            "00720079"));
    QCOMPARE(bytes.mid(48, 16).toHex(),
        QByteArray("00000003"
                   "00000001"
                   "00000001"
                   "0000000c"));
    QCOMPARE(bytes.mid(64, 26).toHex(),
        QByteArray("0000000000258ad702dc6c00010000000000258ad702dc6c0001"));
    QCOMPARE(bytes.mid(90, 4).toHex(), QByteArray("00000001"));
    QCOMPARE(bytes.mid(94, 13).toHex(), QByteArray("0000000000258ad702dc6c0001"));

    file.seek(0);
    QDataStream in(&file);
    historystream::setFormat(in);
    HistoryFileHeader read;
    QList<BasicHistoryPoint> points;
    in >> read >> points;
    // check gives 0 when the token and both versions match, and checkResultText calls that None.
    QCOMPARE(read.check(), 0);
    QCOMPARE(read.token(), QStringLiteral("Quelmar VGRx00 History"));
    QCOMPARE(read.majorVersion(), 3);
    QCOMPARE(read.minorVersion(), 1);
    QCOMPARE(read.channel(), 1);
    QCOMPARE(read.ordinal(), 12);
    QCOMPARE(read.firstTime(), utc());
    QCOMPARE(read.lastTime(), utc());
    QCOMPARE(points.size(), 1);
    QCOMPARE(points.first().time, utc());
}

void TstHistoryFileHeader::emptyFile()
{
    HistoryFileHeader header(2, 3);
    // incrementOrdinal raises the ordinal from 3 to 4, as the read-back shows.
    header.incrementOrdinal();
    const QByteArray bytes = fileBytes(header, {});
    QCOMPARE(bytes.size(), 94);
    // An unset first time still takes 13 bytes, so the file with no points is 94 bytes.
    QCOMPARE(bytes.mid(64, 13).toHex(), QByteArray("8000000000000000ffffffff00"));
    QCOMPARE(bytes.right(4).toHex(), QByteArray("00000000"));
    const HistoryFileHeader read = readBack<HistoryFileHeader>(bytes);
    QCOMPARE(read.ordinal(), 4);
    QVERIFY(!read.firstTime().isValid());
    QVERIFY(!read.lastTime().isValid());
    QVERIFY(read.fileName().endsWith(QStringLiteral("utcNA")));
}

void TstHistoryFileHeader::check_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");

    const QString token = QStringLiteral("Quelmar VGRx00 History");
    QTest::newRow("as written") << headerBytes(token, 3, 1) << 0;
    QTest::newRow("another token, versions 9 and 9")
        << headerBytes(QStringLiteral("Quelmar VGRx00 Histor"), 9, 9) << 1;
    QTest::newRow("null token") << headerBytes(QString(), 3, 1) << 1;
    // A wrong major version gives 2 even when the minor version is also wrong.
    QTest::newRow("major 4") << headerBytes(token, 4, 1) << 2;
    QTest::newRow("major 4, minor 0") << headerBytes(token, 4, 0) << 2;
    // 3 comes only when the token and major version match.
    QTest::newRow("minor 0") << headerBytes(token, 3, 0) << 3;
    // A token length far beyond the data and an empty file both read as a wrong token.
    QTest::newRow("token length beyond the file")
        << QByteArray::fromHex("7ffffffe005100750065006c") << 1;
    // Cut 50 bytes in, the token reads whole but the versions do not, which gives 2.
    QTest::newRow("cut after the token") << headerBytes(token, 3, 1).left(50) << 2;
    QTest::newRow("empty file") << QByteArray() << 1;
}

void TstHistoryFileHeader::check()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QCOMPARE(readBack<HistoryFileHeader>(bytes).check(), result);
}

void TstHistoryFileHeader::checkResultText_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "None";
    QTest::newRow("1") << 1 << "Wrong Token";
    QTest::newRow("2") << 2 << "Wrong Major Version";
    QTest::newRow("3") << 3 << "Wrong Minor Version";
    // Any result outside 0 to 3 has the text Other.
    QTest::newRow("7") << 7 << "Other";
    QTest::newRow("-1") << -1 << "Other";
}

void TstHistoryFileHeader::checkResultText()
{
    QFETCH(int, result);
    QFETCH(QString, text);
    QCOMPARE(HistoryFileHeader::checkResultText(result), text);
}

void TstHistoryFileHeader::fileName_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("ordinal");
    QTest::addColumn<QDateTime>("firstTime");
    QTest::addColumn<QString>("name");

    // The ordinal is padded to five digits, then comes the channel, then the first time in UTC as
    // year, month name, day and hour_minute_second.
    QTest::newRow("ordinal 12") << 1 << 12 << utc() << "_n00012_ch1_utc2024_Mar_05-13_20_00";
    // An ordinal above five digits is not cut. Sixty days before 5 March 2024 is 5 January,
    // because February has 29 days that year.
    QTest::newRow("six digits kept whole")
        << 2 << 123456 << utc(-86400 * 60) << "_n123456_ch2_utc2024_Jan_05-13_20_00";
    // 23:30 at one hour behind UTC is 00:30 the next day in UTC, which also changes the year.
    QTest::newRow("local time in UTC")
        << 1 << 0 << QDateTime(QDate(2024, 12, 31), QTime(23, 30), Qt::OffsetFromUTC, -3600)
        << "_n00000_ch1_utc2025_Jan_01-00_30_00";
    // With no first time, NA takes the place of the time.
    QTest::newRow("no first time") << 2 << 5 << QDateTime() << "_n00005_ch2_utcNA";
    // A negative ordinal, as a read file could hold, appears as the unsigned value of its 32 bits.
    QTest::newRow("negative ordinal from a file")
        << 1 << -1 << QDateTime() << "_n4294967295_ch1_utcNA";
}

void TstHistoryFileHeader::fileName()
{
    QFETCH(int, channel);
    QFETCH(int, ordinal);
    QFETCH(QDateTime, firstTime);
    QFETCH(QString, name);

    HistoryFileHeader header;
    header.setChannel(channel);
    header.setOrdinal(ordinal);
    header.setFirstTime(firstTime);
    QCOMPARE(header.fileName(), name);
}

VGR_TEST_MAIN(TstHistoryFileHeader)
#include "tst_historyfileheader.moc"
