/*
 * Tests how SoftwareVersionInfo splits a version text, and also checks the build-time stamps and
 * the SerialNumberRecord singleton. The parser keeps the full text. It takes everything after the
 * first underscore as the version number, or the whole text when there is no underscore, and cuts
 * that to at most four dot-separated fields. It forms the compatibility version by dropping the
 * fourth field, if there is one. Two units count as compatible when their compatibility versions
 * are equal. The build stamps are checked against sample compiler date and time texts and against
 * the modification time of the object file that holds them.
 */
#include "core/serialnumberrecord.h"
#include "core/softwareversioninfo.h"

#include "vgrtestmain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

class TstSoftwareVersionInfo : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void compatibility_data();
    void compatibility();
    void reparseReplacesAll();
    void buildStamps_data();
    void buildStamps();
    void buildStampIsTheCompilesOwn();
    void serialNumberRecord();
};

void TstSoftwareVersionInfo::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("compatibility");
    // Each row holds the input text, the expected version number and the expected compatibility
    // version.
    QTest::newRow("four fields") << "SW-R318_1.1.5.0"
                                 << "1.1.5.0"
                                 << "1.1.5";
    QTest::newRow("five fields cut") << "SW-R318_1.1.5.0.9"
                                     << "1.1.5.0"
                                     << "1.1.5";
    // With fewer than four fields nothing is dropped, so the compatibility value equals the
    // version.
    QTest::newRow("two fields whole") << "SW-R318_2.0"
                                      << "2.0"
                                      << "2.0";
    QTest::newRow("three fields whole") << "X_1.1.5"
                                        << "1.1.5"
                                        << "1.1.5";
    // Without an underscore all three values are the whole text.
    QTest::newRow("no underscore") << "SW-R318"
                                   << "SW-R318"
                                   << "SW-R318";
    QTest::newRow("first underscore only") << "A_B_1.2.3.4"
                                           << "B_1.2.3.4"
                                           << "B_1.2.3";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // An underscore as the last character leaves an empty version and an empty compatibility
    // value.
    QTest::newRow("underscore last") << "SW_"
                                     << ""
                                     << "";
    // "..." counts as four empty fields, so dropping the last one leaves "..".
    QTest::newRow("dots only") << "X_..."
                               << "..."
                               << "..";
}

void TstSoftwareVersionInfo::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, version);
    QFETCH(QString, compatibility);
    const SoftwareVersionInfo info(text);
    // The full text comes back exactly as given, whatever the split produced.
    QCOMPARE(info.getFullText(), text);
    QCOMPARE(info.getVersionNumber(), version);
    QCOMPARE(info.getCompatibilityVersion(), compatibility);
}

void TstSoftwareVersionInfo::compatibility_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("junctionBox");
    QTest::addColumn<bool>("compatible");
    // Only the fourth field differs, and the compatibility value ignores it.
    QTest::newRow("last field differs") << "SW-R318_1.1.5.0"
                                        << "SW-R310_1.1.5.7" << true;
    QTest::newRow("third field differs") << "SW-R318_1.1.5.0"
                                         << "SW-R310_1.1.6.0" << false;
    QTest::newRow("short equals cut") << "X_1.1.5"
                                      << "Y_1.1.5.0" << true;
    QTest::newRow("short differs") << "X_1.1.6"
                                   << "Y_1.1.5.0" << false;
    // The display and junction-box versions built into the program must form a compatible pair, so
    // changing one without the other fails this row.
    QTest::newRow("built-in pair")
        << displaySoftwareVersion() << junctionBoxSoftwareVersion() << true;
}

void TstSoftwareVersionInfo::compatibility()
{
    QFETCH(QString, display);
    QFETCH(QString, junctionBox);
    QFETCH(bool, compatible);
    QCOMPARE(SoftwareVersionInfo(display).getCompatibilityVersion()
            == SoftwareVersionInfo(junctionBox).getCompatibilityVersion(),
        compatible);
}

void TstSoftwareVersionInfo::reparseReplacesAll()
{
    SoftwareVersionInfo info("SW-R318_1.1.5.0");
    // A second parse must replace every value, keeping nothing from the earlier text.
    info.parse("SW-R310_1.1.6.0");
    QCOMPARE(info.getFullText(), QString("SW-R310_1.1.6.0"));
    QCOMPARE(info.getVersionNumber(), QString("1.1.6.0"));
    QCOMPARE(info.getCompatibilityVersion(), QString("1.1.6"));
    info.parse("plain");
    // Going from a four-field version to text without an underscore makes the compatibility value
    // the whole text again.
    QCOMPARE(info.getCompatibilityVersion(), QString("plain"));
}

void TstSoftwareVersionInfo::buildStamps_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("dateStamp");
    QTest::addColumn<QString>("dateTimeStamp");
    // The inputs follow the layout of the standard __DATE__ and __TIME__ texts. The expected
    // stamps read yyMMdd and yyMMddHHmmss: Nov 14 2022 and 17:31:33 give 221114 and 221114173133.
    QTest::newRow("two-digit day") << "Nov 14 2022"
                                   << "17:31:33"
                                   << "221114"
                                   << "221114173133";
    // The day padded with a space becomes two digits: "Jan  5 2023" gives 230105.
    QTest::newRow("padded one-digit day") << "Jan  5 2023"
                                          << "08:00:09"
                                          << "230105"
                                          << "230105080009";
}

void TstSoftwareVersionInfo::buildStamps()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, dateStamp);
    QFETCH(QString, dateTimeStamp);
    QCOMPARE(dateStampFromBuildTexts(date), dateStamp);
    QCOMPARE(dateTimeStampFromBuildTexts(date, time), dateTimeStamp);
    // The program's own stamps have fixed lengths of 6 and 12, and the date-time stamp begins with
    // the date stamp.
    QCOMPARE(buildDateStamp().size(), 6);
    QCOMPARE(buildDateTimeStamp().size(), 12);
    QVERIFY(buildDateTimeStamp().startsWith(buildDateStamp()));
}

// The compiler cache must not hand back the object of an earlier build: the
// stamp is the time at which the compile that wrote the object file began.
void TstSoftwareVersionInfo::buildStampIsTheCompilesOwn()
{
    // The object path is relative to the test binary's directory. If the build tree is laid out
    // differently, the check below fails and prints the path.
    const QString object = QCoreApplication::applicationDirPath()
        + "/../../CMakeFiles/vgrcore_objects.dir/core/softwareversioninfo.cpp.o";
    const QFileInfo info(object);
    QVERIFY2(info.exists(), qPrintable(object));
    // QDateTime reads a two-digit yy year in the 1900s, so 100 years are added: 221114173133
    // becomes 2022-11-14 17:31:33.
    const QDateTime stamp
        = QDateTime::fromString(buildDateTimeStamp(), QStringLiteral("yyMMddHHmmss")).addYears(100);
    QVERIFY(stamp.isValid());
    // Counts the seconds from the stamp to the object file's last write; both times are local.
    const qint64 compileSeconds = stamp.secsTo(info.lastModified());
    // The object must be written at or after the stamp, allowing up to 60 seconds for the compile
    // itself. An older object gives a negative count or a larger gap.
    QVERIFY2(compileSeconds >= 0 && compileSeconds <= 60,
        qPrintable(QStringLiteral("stamp %1, object written %2")
                       .arg(stamp.toString(Qt::ISODate), info.lastModified().toString(Qt::ISODate))));
}

void TstSoftwareVersionInfo::serialNumberRecord()
{
    // instance returns one shared object at the same address on each call.
    SerialNumberRecord &record = SerialNumberRecord::instance();
    QCOMPARE(&SerialNumberRecord::instance(), &record);
    // The record starts unset and reports 99999. Setting 99999 leaves it unset, so that value can
    // never mark a number as set.
    QVERIFY(!record.isDisplaySerialNumberSet());
    QCOMPARE(record.displaySerialNumber(), 99999);
    record.setDisplaySerialNumber(99999);
    QVERIFY(!record.isDisplaySerialNumberSet());
    // 0 is a valid serial number and marks the record as set.
    record.setDisplaySerialNumber(0);
    QVERIFY(record.isDisplaySerialNumberSet());
    QCOMPARE(record.displaySerialNumber(), 0);
    // Once the record is set, 99999 is refused and 0 stays. This state lasts for the rest of the
    // process.
    record.setDisplaySerialNumber(99999);
    QCOMPARE(record.displaySerialNumber(), 0);
    QVERIFY(isValidSerialNumber(0));
    QVERIFY(!isValidSerialNumber(99999));
}

VGR_TEST_MAIN(TstSoftwareVersionInfo)
#include "tst_softwareversioninfo.moc"
