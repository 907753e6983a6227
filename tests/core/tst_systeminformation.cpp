/*
 * Checks the SystemInformation singleton of a build with no product constants: its default roles,
 * platform, product values and flags, the banner it logs once when first made, and that helper
 * programs with a malformed product type end in a crash with a fixed message. Logged lines are
 * gathered by installing captureMessages around calls of instance() and restoring the previous
 * handler right after.
 */
#include "core/systeminformation.h"

#include "vgrtestmain.h"

#include <QProcess>

namespace {
// Every message logged while captureMessages is installed, in order; bannerOnce compares the whole
// list, so capturing must stay confined to the instance() calls.
QStringList capturedLines;

void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLines.append(message);
}
} // namespace

class TstSystemInformation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultBuild();
    void bannerOnce();
    void unknownProductAborts_data();
    void unknownProductAborts();
};

// The object logs its banner when first made: make it here while capturing.
void TstSystemInformation::initTestCase()
{
    // The previous handler is put back at once, so later test output does not end up in
    // capturedLines.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    SystemInformation::instance();
    qInstallMessageHandler(previous);
}

void TstSystemInformation::defaultBuild()
{
    // Capturing here too would still catch the banner if this test ran first; after initTestCase
    // the object exists and nothing is added.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    const SystemInformation &info = SystemInformation::instance();
    qInstallMessageHandler(previous);

    // With no build constants, the defaults are the CU role for hardware and software, WINDOWS and
    // VGR200, giving system code "161" and the name "VGR 200".
    QCOMPARE(info.hardwareType, QString("CU"));
    QCOMPARE(info.softwareType, QString("CU"));
    QCOMPARE(info.platform, QString("WINDOWS"));
    QCOMPARE(info.productType, QString("VGR200"));
    QCOMPARE(info.talkerId, QString("SD"));
    QCOMPARE(info.getSystemCode(), QString("161"));
    QCOMPARE(info.getProductName(), QString("VGR 200"));

    const QList<bool> trueFlags { info.isSoftwareCU, info.isHardwareCU, info.isWindows,
        info.isVgr200, info.hasOwnNetworkSettings };
    for (bool flag : trueFlags)
        QVERIFY(flag);
    const QList<bool> falseFlags { info.isHardwareJB, info.isSoftwareJB, info.isLinux,
        info.isVgr100, info.isVgr300, info.isVornix1000, info.isVornix2000, info.isKv2,
        info.hasSeparateInternalLink, info.isExtraProduct1, info.isExtraProduct2,
        info.isExtraProduct3, info.isExtraProduct4, info.isExtraProduct5 };
    for (bool flag : falseFlags)
        QVERIFY(!flag);
}

void TstSystemInformation::bannerOnce()
{
    // initTestCase constructed the object while capturing; a second call
    // returns the same object and logs nothing more.
    const SystemInformation *first = &SystemInformation::instance();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    const SystemInformation *second = &SystemInformation::instance();
    qInstallMessageHandler(previous);
    QCOMPARE(second, first);

    // The expected banner is framed above and below by a line of 62 'W' characters.
    const QString line(62, QLatin1Char('W'));
    QCOMPARE(capturedLines,
        QStringList({ line, "Product: VGR 200", "Hardware: CU", "Software: CU", line }));
}

void TstSystemInformation::unknownProductAborts_data()
{
    QTest::addColumn<QString>("helper");
    QTest::newRow("other case") << "helper_productcase";
    QTest::newRow("inner blank") << "helper_productblank";
}

// Each helper is a separate program built with a malformed product type; its constructor is
// expected to abort, so the exit is a crash and the reason appears on standard error.
void TstSystemInformation::unknownProductAborts()
{
    QFETCH(QString, helper);
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/" + helper, QStringList());
    // The 30 s limit keeps a hung helper from stalling the test.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QVERIFY(process.readAllStandardError().contains(
        "SystemInformation::SystemInformation() - PRODUCT TYPE NOT INITIALIZED!!!"));
}

VGR_TEST_MAIN(TstSystemInformation)
#include "tst_systeminformation.moc"
