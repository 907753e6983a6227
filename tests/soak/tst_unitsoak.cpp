// test-needs: netns
// test-cost: 60
// The short soak of the running display unit: 1,000 valid and hostile
// datagrams at 500 a second, after a loss-free burst at that rate
// (helper_unitsoak; tests/soak/run-soak.sh runs the long one).
#include "vgrtestmain.h"

#include <QProcess>

class TstUnitSoak : public QObject
{
    Q_OBJECT

private slots:
    void shortSoak();
};

void TstUnitSoak::shortSoak()
{
    const QString bin = QCoreApplication::applicationDirPath();
    const QString program = bin + "/../../vgr_display";
    QVERIFY2(QFile::exists(program), "the display program is built with the tests");
    // The steady-traffic phase of the short run.
    qputenv("VGR_SOAK_STEADY_SECONDS", "10");

    QProcess soak;
    soak.setProcessChannelMode(QProcess::MergedChannels);
    soak.start(bin + "/helper_unitsoak",
        { program, "--datagrams", "1000", "--quiet-seconds", "1", "--rate", "500" });
    QVERIFY(soak.waitForFinished(280000));
    const QString output = QString::fromLocal8Bit(soak.readAll());
    qInfo().noquote() << output;
    QCOMPARE(soak.exitStatus(), QProcess::NormalExit);
    QVERIFY(output.contains("SOAK PASSED"));
    QCOMPARE(soak.exitCode(), 0);
}

VGR_TEST_MAIN(TstUnitSoak)
#include "tst_unitsoak.moc"
