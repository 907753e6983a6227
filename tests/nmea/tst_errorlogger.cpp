/*
 * Checks the process-wide ErrorLogger singleton: sentence errors reported by code and port,
 * NMEA-over-UDP and binary-over-UDP codes, the serial, all-port and network sums, the joint code
 * and count tables, and what resetAll clears. Every slot reaches the same ErrorLogger::instance(),
 * so init() resets it before each test function. resetAll keeps the last NMEA-over-UDP code, so
 * beforeAnyReport sees the untouched state only because it is declared first and therefore runs
 * first. A code outside a logger's range, or an unknown port, reads back as -1 rather than 0.
 */
#include "nmea/binaryoverudperrorlogger.h"
#include "nmea/errorlogger.h"
#include "nmea/nmeaerrorlogger.h"
#include "nmea/nmeaoverudperrorlogger.h"
#include "nmea/udperrorlogger.h"

#include "vgrtestmain.h"

class TstErrorLogger : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so counts left by one slot never reach the
    // next.
    void init() { ErrorLogger::instance()->resetAll(); }
    void beforeAnyReport();
    void sentenceErrors_data();
    void sentenceErrors();
    void sumCodesAndLastCode();
    void resetKeepsLastCode();
    void tables();
    void sums();
};

void TstErrorLogger::beforeAnyReport()
{
    const NmeaOverUdpErrorLogger *udp
        = ErrorLogger::instance()->udpErrorLogger()->nmeaOverUdpErrorLogger();
    // This holds only while nothing has been reported in the process: after a report, resetAll
    // zeroes the count but keeps the code, so this slot must stay first.
    QCOMPARE(udp->lastErrorCode(), 0);
    QCOMPARE(udp->lastErrorCount(), -1);
    QCOMPARE(ErrorLogger::instance(), ErrorLogger::instance());
}

// Each row gives a code reported on a port, the count expected back for that code and port (-1
// where the pair is not counted), and the counts then expected under NMEA-over-UDP codes 74 and
// 76.
void TstErrorLogger::sentenceErrors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("portCount");
    QTest::addColumn<int>("count74");
    QTest::addColumn<int>("count76");
    QTest::newRow("too long on network") << 7 << 3 << 1 << 1 << 0;
    QTest::newRow("checksum on network") << 1 << 3 << 1 << 0 << 1;
    // Code 12 has no counter on port 3, yet the report still lands under 76.
    QTest::newRow("uncounted code on network") << 12 << 3 << -1 << 0 << 1;
    QTest::newRow("too long on serial 2") << 7 << 1 << 1 << 0 << 0;
    // Ports 5 and -1 are outside the known ports, so nothing is counted anywhere.
    QTest::newRow("additional port") << 7 << 5 << -1 << 0 << 0;
    QTest::newRow("negative port") << 1 << -1 << -1 << 0 << 0;
}

void TstErrorLogger::sentenceErrors()
{
    QFETCH(int, code);
    QFETCH(int, port);
    QFETCH(int, portCount);
    QFETCH(int, count74);
    QFETCH(int, count76);
    ErrorLogger *logger = ErrorLogger::instance();
    logger->reportNmeaError(code, port);
    QCOMPARE(logger->nmeaErrorCount(code, port), portCount);
    QCOMPARE(logger->nmeaOverUdpErrorCount(74), count74);
    QCOMPARE(logger->nmeaOverUdpErrorCount(76), count76);
    const int countedHere = portCount > 0 ? 1 : 0;
    QCOMPARE(logger->allPortsErrorTotal(), countedHere);
    // Only reports on ports below 3 add to errorTotal through the port; on port 3 an error counts
    // once, through its UDP code. For "too long on network": allPortsErrorTotal is 1 and
    // errorTotal is 0 + 1 + 0 = 1. For "too long on serial 2": 1 + 0 + 0 = 1.
    QCOMPARE(logger->errorTotal(), (port < 3 ? countedHere : 0) + count74 + count76);
}

void TstErrorLogger::sumCodesAndLastCode()
{
    ErrorLogger *logger = ErrorLogger::instance();
    NmeaOverUdpErrorLogger *udp = logger->udpErrorLogger()->nmeaOverUdpErrorLogger();
    logger->reportNmeaOverUdpError(71);
    logger->reportNmeaOverUdpError(71);
    logger->reportNmeaOverUdpError(79);
    // The last code follows the latest report, and its count is that code's own count: 79 was
    // reported once.
    QCOMPARE(udp->lastErrorCode(), 79);
    QCOMPARE(udp->lastErrorCount(), 1);
    // Reporting 78 once reads back 3, the number of reports made before it, and the total stays 3
    // below, so this report of 78 adds nothing to the total.
    logger->reportNmeaOverUdpError(78);
    QCOMPARE(udp->lastErrorCode(), 78);
    QCOMPARE(udp->lastErrorCount(), 3);
    QCOMPARE(logger->nmeaOverUdpErrorCount(78), 3);
    logger->reportNmeaOverUdpError(5);
    // Code 5 lies outside the NMEA-over-UDP codes, so the last count reads -1 and the total is
    // unchanged.
    QCOMPARE(udp->lastErrorCount(), -1);
    QCOMPARE(logger->nmeaOverUdpErrorTotal(), 3);

    // ignoreMessage must come before the call that prints the debug line, and the test fails if
    // that line is never printed.
    QTest::ignoreMessage(QtDebugMsg, "Binary over udp error type: 82");
    logger->reportBinaryOverUdpError(82);
    QTest::ignoreMessage(QtDebugMsg, "Binary over udp error type: 84");
    logger->reportBinaryOverUdpError(84);
    QCOMPARE(logger->binaryOverUdpErrorCount(82), 1);
    QCOMPARE(logger->binaryOverUdpErrorCount(84), 1);
    // 85 lies beyond the binary codes.
    QCOMPARE(logger->binaryOverUdpErrorCount(85), -1);
    // 4 = the three counted NMEA-over-UDP reports plus 1 for the two binary reports. As with 78,
    // the report of 84 adds nothing of its own.
    QCOMPARE(logger->udpErrorTotal(), 4);
}

void TstErrorLogger::resetKeepsLastCode()
{
    ErrorLogger *logger = ErrorLogger::instance();
    // The report on port 0 goes to the serial 1 logger, which is checked at the end.
    logger->reportNmeaOverUdpError(71);
    logger->reportNmeaError(2, 0);
    logger->resetAll();
    const NmeaOverUdpErrorLogger *udp = logger->udpErrorLogger()->nmeaOverUdpErrorLogger();
    // The code survives resetAll, and its count reads 0 rather than -1 because 71 is a counted
    // code.
    QCOMPARE(udp->lastErrorCode(), 71);
    QCOMPARE(udp->lastErrorCount(), 0);
    QCOMPARE(logger->errorTotal(), 0);
    QCOMPARE(logger->serial1ErrorLogger()->count(2), 0);
}

void TstErrorLogger::tables()
{
    ErrorLogger *logger = ErrorLogger::instance();
    logger->reportNmeaOverUdpError(73);
    QTest::ignoreMessage(QtDebugMsg, "Binary over udp error type: 81");
    logger->reportBinaryOverUdpError(81);
    const UdpErrorLogger *udp = logger->udpErrorLogger();
    // The joint tables list codes 70 to 84 in order. After one report of 73 and one of 81, the
    // slots for 78 and 84 read 1 as well.
    QCOMPARE(udp->errorCodeTable(),
        QList<int>({ 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84 }));
    QCOMPARE(udp->errorCountTable(), QList<int>({ 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1 }));
    // Each sub-logger's lists are as long as the joint table but fill only their own slots. The
    // NMEA-over-UDP logger fills the first ten (70–79), the binary logger the rest, and every
    // other slot reads -1.
    QCOMPARE(
        udp->nmeaOverUdpErrorLogger()->countList().mid(10), QList<int>({ -1, -1, -1, -1, -1 }));
    QCOMPARE(udp->binaryOverUdpErrorLogger()->codeList().mid(0, 10),
        QList<int>({ -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 }));
}

void TstErrorLogger::sums()
{
    ErrorLogger *logger = ErrorLogger::instance();
    logger->reportNmeaError(1, 0);
    logger->reportNmeaError(1, 2);
    logger->reportNmeaError(3, 2);
    logger->reportNmeaError(1, 3);
    // Ports 0 and 2 are serial and port 3 is not, so code 1 counts twice on serial and three times
    // on all ports.
    QCOMPARE(logger->serialErrorCount(1), 2);
    QCOMPARE(logger->allPortsErrorCount(1), 3);
    QCOMPARE(logger->serialErrorCount(9), -1);
    QCOMPARE(logger->serialErrorTotal(), 3);
    QCOMPARE(logger->allPortsErrorTotal(), 4);
    QCOMPARE(logger->nmeaErrorTotal(2), 2);
    // Port 4 is unknown.
    QCOMPARE(logger->nmeaErrorTotal(4), -1);
    QCOMPARE(logger->nmeaErrorCount(9, 0), -1);
    QCOMPARE(logger->nmeaErrorCount(1, 4), -1);
    // Three serial reports, plus the port 3 report counted once through its UDP code.
    QCOMPARE(logger->errorTotal(), 3 + 1);
    // Port 2 is the serial 3 logger, which holds the codes 1 and 3 reported there.
    QCOMPARE(logger->serial3ErrorLogger()->total(), 2);
}

VGR_TEST_MAIN(TstErrorLogger)
#include "tst_errorlogger.moc"
