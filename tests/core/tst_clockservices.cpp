/*
 * Tests process-wide clock functions: a UTC offset learnt against the system clock with a 30 s
 * hysteresis, and a received flag that decides whether currentUtcDateTime applies that offset.
 * They also cover a UTC-to-local offset with its own validity flag, the choice of display time,
 * English month and day names, and formatting with a UTC offset. The slots share state and depend
 * on running in order.
 */
#include "core/clockservices.h"

#include "vgrtestmain.h"

#include <QTimeZone>

// The clock values are process-wide: the slots run in order and each leaves
// the state the next one expects.
class TstClockServices : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void utcHysteresis_data();
    void utcHysteresis();
    void receivedFlagSwitchesOffset();
    void localOffset();
    void localOffsetInvalidClearsIt();
    void dateTimeWithLocalOffset();
    void displayTime();
    void englishNames();
    void formatWithUtcOffset_data();
    void formatWithUtcOffset();

private:
    // Seconds from the system's UTC now to the given time; a positive value means the time is
    // ahead.
    static qint64 aheadOfSystem(const QDateTime &time)
    {
        return QDateTime::currentDateTimeUtc().secsTo(time);
    }
};

void TstClockServices::initialState()
{
    // In a fresh process nothing is set, received or valid, and every current time follows the
    // system clock within 1 s.
    QVERIFY(!isDateTimeSet());
    QVERIFY(!isUtcTimeReceived());
    QVERIFY(!isUtcToLocalOffsetValid());
    QVERIFY(qAbs(aheadOfSystem(currentUtcDateTime())) <= 1);
    QCOMPARE(currentUtcDateTime().timeSpec(), Qt::UTC);
    QCOMPARE(currentLocalDateTime().timeSpec(), Qt::LocalTime);
    QCOMPARE(currentDisplayDateTime().timeSpec(), Qt::LocalTime);
    QVERIFY(qAbs(QDateTime::currentDateTime().secsTo(currentDisplayDateTime())) <= 1);
}

void TstClockServices::utcHysteresis_data()
{
    QTest::addColumn<int>("secondsAhead");
    QTest::addColumn<bool>("markSet");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<qint64>("offsetAfter");
    // Rows run in order over the same process-wide offset. Received times
    // are built from the system clock of the moment, so a row may see the
    // second tick over: each difference keeps a margin of 2 s from 30.
    QTest::newRow("within 30 s of 0 is not learnt") << 28 << false << false << qint64(0);
    QTest::newRow("more than 30 s is learnt") << 40 << false << true << qint64(40);
    QTest::newRow("hour jump is learnt in full") << 3600 << true << true << qint64(3600);
    QTest::newRow("20 s off the learnt hour") << 3620 << false << false << qint64(3600);
    QTest::newRow("back by 28 s") << 3572 << false << false << qint64(3600);
    QTest::newRow("back by 45 s") << 3555 << false << true << qint64(3555);
    QTest::newRow("back to the system clock") << 0 << false << true << qint64(0);
}

void TstClockServices::utcHysteresis()
{
    QFETCH(int, secondsAhead);
    QFETCH(bool, markSet);
    QFETCH(bool, stored);
    QFETCH(qint64, offsetAfter);
    const bool wasSet = isDateTimeSet();
    const QDateTime received = QDateTime::currentDateTimeUtc().addSecs(secondsAhead);
    // setUtcDateTime returns whether it stored the new offset; the offset is compared within 1 s
    // to allow for a second's tick.
    QCOMPARE(setUtcDateTime(received, markSet), stored);
    QVERIFY(qAbs(utcOffsetSecs() - offsetAfter) <= 1);
    // markSet can only turn the set flag on; a false value never clears it.
    QCOMPARE(isDateTimeSet(), wasSet || markSet);
    QVERIFY(!isUtcTimeReceived());
}

void TstClockServices::receivedFlagSwitchesOffset()
{
    // 2 s past the hysteresis: the whole seconds counted may lose one to the
    // clock's tick between making the time and learning it.
    QVERIFY(setUtcDateTime(QDateTime::currentDateTimeUtc().addSecs(32), false)
        || qAbs(utcOffsetSecs() - 32) <= 1);
    QVERIFY(qAbs(aheadOfSystem(currentUtcDateTime())) <= 1);
    // currentUtcDateTime applies the learnt offset only while the received flag is true, whereas
    // currentCorrectedUtcDateTime always applies it.
    setUtcTimeReceived(true);
    QVERIFY(qAbs(aheadOfSystem(currentUtcDateTime()) - 32) <= 1);
    setUtcTimeReceived(false);
    QVERIFY(qAbs(aheadOfSystem(currentUtcDateTime())) <= 1);
    QVERIFY(qAbs(aheadOfSystem(currentCorrectedUtcDateTime()) - 32) <= 1);

    // A local time zone given to the learner counts by its UTC instant.
    const QDateTime zoned
        = QDateTime::currentDateTimeUtc().addSecs(200).toTimeZone(QTimeZone(-18000));
    // The -18000 s zone does not matter: 200 differs from about 32 by more than 30, so it is
    // stored.
    QVERIFY(setUtcDateTime(zoned, false));
    QVERIFY(qAbs(utcOffsetSecs() - 200) <= 1);
}

void TstClockServices::localOffset()
{
    QVERIFY(setUtcToLocalOffsetSecs(7200));
    QCOMPARE(utcToLocalOffsetSecs(), 7200);
    // Storing alone does not make the offset valid, so local time stays in the system zone until
    // the flag is set.
    QVERIFY(!setUtcToLocalOffsetSecs(7230)); // exactly 30 s is kept
    QCOMPARE(utcToLocalOffsetSecs(), 7200);
    QVERIFY(!isUtcToLocalOffsetValid());
    QCOMPARE(currentLocalDateTime().timeSpec(), Qt::LocalTime);

    setUtcToLocalOffsetValid(true);
    const QDateTime local = currentLocalDateTime();
    QCOMPARE(local.offsetFromUtc(), 7200);
    QVERIFY(qAbs(aheadOfSystem(local)) <= 1); // same instant, other zone
}

void TstClockServices::localOffsetInvalidClearsIt()
{
    // Marking the offset invalid resets it to 0; 20 is then within 30 and rejected, while -3600 is
    // stored.
    setUtcToLocalOffsetValid(false);
    QCOMPARE(utcToLocalOffsetSecs(), 0);
    QVERIFY(!setUtcToLocalOffsetSecs(20));
    QCOMPARE(utcToLocalOffsetSecs(), 0);
    QVERIFY(setUtcToLocalOffsetSecs(-3600));
    QCOMPARE(utcToLocalOffsetSecs(), -3600);
}

void TstClockServices::dateTimeWithLocalOffset()
{
    // Same UTC offset as learnt, new local offset: only the local one moves.
    const QDateTime sameInstant
        = QDateTime::currentDateTimeUtc().addSecs(utcOffsetSecs()).toTimeZone(QTimeZone(19800));
    // The UTC instant matches the learnt offset, so only the new local offset of 19800 s is
    // stored, and the call returns true.
    QVERIFY(setDateTimeWithLocalOffset(sameInstant));
    QCOMPARE(utcToLocalOffsetSecs(), 19800);
    // Both within 30 s: nothing is stored.
    const QDateTime close = QDateTime::currentDateTimeUtc()
                                .addSecs(utcOffsetSecs() + 5)
                                .toTimeZone(QTimeZone(19800 + 15));
    QVERIFY(!setDateTimeWithLocalOffset(close));
    QCOMPARE(utcToLocalOffsetSecs(), 19800);
}

// The display time is system local time when both flags are off, UTC with the learnt offset when
// only received is on, and carries the local offset once that is valid. The final resets leave
// both flags off for the next slots.
void TstClockServices::displayTime()
{
    setUtcToLocalOffsetValid(false);
    setUtcTimeReceived(false);
    QCOMPARE(currentDisplayDateTime().timeSpec(), Qt::LocalTime);

    setUtcTimeReceived(true);
    const QDateTime received = currentDisplayDateTime();
    QCOMPARE(received.timeSpec(), Qt::UTC);
    QVERIFY(qAbs(aheadOfSystem(received) - utcOffsetSecs()) <= 1);

    QVERIFY(setUtcToLocalOffsetSecs(3600));
    setUtcToLocalOffsetValid(true);
    QCOMPARE(currentDisplayDateTime().offsetFromUtc(), 3600);
    setUtcToLocalOffsetValid(false);
    setUtcTimeReceived(false);
}

void TstClockServices::englishNames()
{
    const QLocale previous;
    // With German as the default locale the names must still come out in English; the old default
    // is restored before any check can fail.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = currentUtcDateTimeString("MMMM dddd");
    QLocale::setDefault(previous);
    const QString month = QLocale(QLocale::English).monthName(currentUtcDateTime().date().month());
    QVERIFY2(text.startsWith(month), qPrintable(text));
}

void TstClockServices::formatWithUtcOffset_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    // An offset of 0 prints as "UTC"; others print a sign and hours:minutes, so 19800 s gives
    // +05:30 and -34200 s gives -09:30.
    QTest::newRow("UTC") << 0 << "2024-03-01 12:00 UTC";
    QTest::newRow("east") << 19800 << "2024-03-01 12:00 UTC+05:30";
    QTest::newRow("west") << -34200 << "2024-03-01 12:00 UTC-09:30";
}

void TstClockServices::formatWithUtcOffset()
{
    QFETCH(int, offset);
    QFETCH(QString, text);
    const QDateTime time(QDate(2024, 3, 1), QTime(12, 0), QTimeZone(offset));
    QCOMPARE(formatDateTimeWithUtcOffset(time, "yyyy-MM-dd HH:mm", QLocale::c()), text);
}

VGR_TEST_MAIN(TstClockServices)
#include "tst_clockservices.moc"
