// test-needs: netns
// The choice of the network interface at start-up, in child processes that
// run the program entry, and the display program itself on the loopback
// interface.
#include "vgrtestmain.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>

namespace {

// The report line expected when the helper shows the selection form; its fields are the same size,
// title, label text, button text and single interface that the widget test checks, with the
// label's line break written as a backslash and an n.
const QString asked
    = "asked 240x131 | Quelmar Tandem series: Network Selection | Please select "
      "network connection for\\n communication with Quelmar products. | Confirm | lo";
// The report line expected when the form switches to its loading state; the middle field is the
// load message, "Loading..." unless the load-msg argument gives another, as the last row shows.
const QString loading = "loading Quelmar Tandem Series | Loading... | form hidden";
// The report line expected once start-up has run on the loopback interface.
const QString started = "started lo | Quelmar Tandem Series - VGR 200";

// The helper and the display program are both found relative to the directory of this test binary.
QString binDir()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

class TstNetworkSelection : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void displayProgramAnnouncesItself();
};

// Each row gives the helper's arguments, the "net_interface" file written before the run, the
// report lines expected in order, and the file expected afterwards; a null fileAfter means the
// file must not exist.
void TstNetworkSelection::choice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fileBefore"); // null: no "net_interface"
    QTest::addColumn<QStringList>("report");
    QTest::addColumn<QString>("fileAfter");

    // An existing interface skips the form, and nothing is saved even with save-net-interface,
    // because the file is written only after a choice made on the form.
    QTest::newRow("named interface is up")
        << QStringList { "spec-net-interface", "lo", "save-net-interface" } << QString()
        << QStringList { loading, started } << QString();
    // "eth7" does not exist here, so the form is shown, lo is chosen and save-net-interface writes
    // it.
    QTest::newRow("unknown name asks and saves")
        << QStringList { "spec-net-interface", "eth7", "save-net-interface" } << QString()
        << QStringList { asked, loading, started } << "lo";
    QTest::newRow("asking without save writes nothing")
        << QStringList { "spec-net-interface", "eth7" } << QString()
        << QStringList { asked, loading, started } << QString();
    // "LO" differs from "lo" only in case and still leads to the form.
    QTest::newRow("name compared exactly")
        << QStringList { "spec-net-interface", "LO" } << QString()
        << QStringList { asked, loading, started } << QString();
    QTest::newRow("no name asks") << QStringList() << QString()
                                  << QStringList { asked, loading, started } << QString();
    QTest::newRow("saved name used")
        << QStringList { "load-net-interface" } << "lo" << QStringList { loading, started } << "lo";
    // The saved first line wins over the given name, and the file is left as it was, second line
    // included.
    QTest::newRow("saved name replaces the given one")
        << QStringList { "spec-net-interface", "eth7", "load-net-interface" } << "lo\nrest"
        << QStringList { loading, started } << "lo\nrest";
    // Only the first line is read, so an empty first line leads to the form although the second
    // line names lo; the file stays unchanged.
    QTest::newRow("empty first line asks") << QStringList { "load-net-interface" } << "\nlo"
                                           << QStringList { asked, loading, started } << "\nlo";
    // Without a file, load-net-interface keeps the given lo and no file is created.
    QTest::newRow("no file keeps the given name")
        << QStringList { "spec-net-interface", "lo", "load-net-interface" } << QString()
        << QStringList { loading, started } << QString();
    QTest::newRow("loading message")
        << QStringList { "load-msg", "Restarting...", "spec-net-interface", "lo" } << QString()
        << QStringList { "loading Quelmar Tandem Series | Restarting... | form hidden", started }
        << QString();
}

// Each row gets a fresh temporary working directory, so "net_interface" and "report.txt" are
// relative to it and no state carries over between rows.
void TstNetworkSelection::choice()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileBefore);
    QFETCH(QStringList, report);
    QFETCH(QString, fileAfter);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString interfaceFile = directory.filePath("net_interface");
    if (!fileBefore.isNull()) {
        QFile file(interfaceFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileBefore.toUtf8());
    }

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for every row; in the rows where the form appears, start-up is expected to continue on
    // lo.
    environment.insert("VGR_HELPER_CHOICE", "lo");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory.path());
    process.start(binDir() + "/helper_networkselection", arguments);
    // waitForFinished returns false after 120 seconds, which fails the row instead of hanging.
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    QFile reportFile(directory.filePath("report.txt"));
    QVERIFY(reportFile.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece after the report's last line end, so only real lines
    // are compared.
    QCOMPARE(QString::fromUtf8(reportFile.readAll()).split('\n', Qt::SkipEmptyParts), report);

    QFile file(interfaceFile);
    // isNull, not isEmpty, is tested, so a row could still require an existing file that is empty.
    if (fileAfter.isNull()) {
        QVERIFY(!file.exists());
    } else {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), fileAfter);
    }
}

// Starts the built display program on lo and waits until one of its multicast datagrams carries
// "$PZVQDEVSTART".
void TstNetworkSelection::displayProgramAnnouncesItself()
{
    const QString program = binDir() + "/../../vgr_display";
    QVERIFY2(QFile::exists(program), "the display program is built with the tests");
    QUdpSocket listener;
    // ShareAddress with ReuseAddressHint lets other sockets on this host bind port 60004 as well.
    QVERIFY(listener.bind(
        QHostAddress::AnyIPv4, 60004, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
    // The group is joined on lo because only the loopback interface exists in the test's network
    // namespace.
    QVERIFY(listener.joinMulticastGroup(
        QHostAddress("239.192.0.4"), QNetworkInterface::interfaceFromName("lo")));

    QTemporaryDir directory;
    QProcess process;
    process.setWorkingDirectory(directory.path());
    process.start(program, { "spec-net-interface", "lo", "save-net-interface" });
    QVERIFY(process.waitForStarted());

    QString texts;
    // The lambda drains every pending datagram on each poll and keeps adding to texts, so a marker
    // in any earlier datagram still counts; NUL bytes become spaces first.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            while (listener.hasPendingDatagrams())
                texts += QString::fromLatin1(listener.receiveDatagram().data().replace('\0', ' '));
            return texts.contains("$PZVQDEVSTART");
        }(),
        120000);
    // The program must still be running after it has announced itself.
    QCOMPARE(process.state(), QProcess::Running);
    process.terminate();
    // If terminate is not obeyed within ten seconds, the process is killed so it cannot outlive
    // the test.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    // As in the "named interface is up" row, an existing named interface is not saved despite
    // save-net-interface.
    QVERIFY(!QFile::exists(directory.filePath("net_interface")));
}

VGR_TEST_MAIN(TstNetworkSelection)
#include "tst_networkselection.moc"
