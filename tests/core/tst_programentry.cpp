/*
 * Checks the program entry helpers in three ways. It runs a separate helper executable, picks the
 * helper's mode through the VGR_HELPER_MODE environment variable, and checks the exit code and
 * standard error. It checks that the restart command passes a name full of quotes and shell
 * characters as a single argument. It reads the selected system type from a setup file that each
 * case writes under the working directory. In the restart case the helper starts a copy of itself,
 * and that copy leaves restarted.txt listing the arguments it received, one per line.
 */
#include "core/programentry.h"

#include "vgrtestmain.h"

#include <QProcess>
#include <QProcessEnvironment>

class TstProgramEntry : public QObject
{
    Q_OBJECT

private slots:
    void exitCodes_data();
    void exitCodes();
    void restartCommandKeepsNameWhole();
    void restartStartsCopyAndExitsZero();
    void selectedSystemType_data();
    void selectedSystemType();

private:
    // The helper must be built into the same directory as the test executable. If it is missing,
    // start fails and waitForFinished returns false, so the case fails on that check.
    static QString helperPath()
    {
        return QCoreApplication::applicationDirPath() + "/helper_programentry";
    }
};

void TstProgramEntry::exitCodes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("logged");
    // Each row holds the mode handed to the helper, the exit code it must end with, and a text its
    // standard error must contain. Both failure rows share textExceptionExitCode, so only the
    // logged text tells them apart.
    QTest::newRow("normal end") << "quit" << 0 << "Main total: ";
    QTest::newRow("text thrown while constructing")
        << "construct" << int(textExceptionExitCode) << "Helper system could not be constructed";
    QTest::newRow("text thrown by the start-up")
        << "start" << int(textExceptionExitCode) << "Helper start-up failed";
}

void TstProgramEntry::exitCodes()
{
    QFETCH(QString, mode);
    QFETCH(int, exitCode);
    QFETCH(QString, logged);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The mode travels in a copy of the whole system environment, not in the arguments, so the
    // helper gets an empty argument list here.
    environment.insert("VGR_HELPER_MODE", mode);
    process.setProcessEnvironment(environment);
    process.start(helperPath(), QStringList());
    // The 30-second bound turns a hanging helper into a failed case instead of a stalled run.
    QVERIFY(process.waitForFinished(30000));
    // NormalExit rules out a crash; only then does the exit code carry meaning.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY(QString::fromLocal8Bit(process.readAllStandardError()).contains(logged));
}

void TstProgramEntry::restartCommandKeepsNameWhole()
{
    // The name closes a quote, adds a shell command and reopens a quote. It must come back as one
    // unchanged element of the argument list.
    const QString name = "eth0\" ; touch injected; \"";
    const RestartCommand command = restartCommand(name);
    // The program is the running executable's absolute path, so the restart does not depend on
    // PATH or on the working directory.
    QCOMPARE(command.program, QCoreApplication::applicationFilePath());
    QVERIFY(QFileInfo(command.program).isAbsolute());
    QCOMPARE(command.arguments,
        QStringList({ "spec-net-interface", name, "load-msg",
            "Restarting application with new system type..." }));
}

void TstProgramEntry::restartStartsCopyAndExitsZero()
{
    // A command substitution inside quotes: if anything passed the name through a shell, a file
    // named injected would appear in the working directory.
    const QString name = "eth0 \"$(touch injected)\"";
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VGR_HELPER_MODE", "restart");
    process.setProcessEnvironment(environment);
    process.start(helperPath(), { name });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // The helper exits with 0 right after starting the copy. The copy writes its file later, hence
    // the polling wait below.
    QVERIFY(process.readAllStandardError().contains("Restart command: "));

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists("restarted.txt"), 30000);
    QFile file("restarted.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting the copy's file on newlines must give back exactly the four arguments, with the
    // name still in one piece.
    QCOMPARE(QString::fromUtf8(file.readAll()).split('\n'),
        QStringList({ "spec-net-interface", name, "load-msg",
            "Restarting application with new system type..." }));
    // Checked only after the copy has written its file, so a substitution that the copy ran would
    // already have created injected.
    QVERIFY(!QFile::exists("injected"));
}

void TstProgramEntry::selectedSystemType_data()
{
    QTest::addColumn<QByteArray>("content"); // "none" for no file
    QTest::addColumn<int>("type");
    // With no setup file the type falls back to 1.
    QTest::newRow("no file") << QByteArray("none") << 1;
    QTest::newRow("type 2") << QByteArray("TwxKv1SelectedSystemType=2 rest") << 2;
    // The key matches regardless of letter case.
    QTest::newRow("other case") << QByteArray("twxkv1selectedsystemtype=2") << 2;
    QTest::newRow("type 1") << QByteArray("TwxKv1SelectedSystemType=1") << 1;
    // Only the first word of the file is examined. Here that word is not the key, so the result is
    // 1 even though a later word sets 2.
    QTest::newRow("only first word counts") << QByteArray("A=1 TwxKv1SelectedSystemType=2") << 1;
}

void TstProgramEntry::selectedSystemType()
{
    QFETCH(QByteArray, content);
    QFETCH(int, type);
    const QString path = "Setup_Files/TWX_KV1_FULL_SYS_TYPE/CU_DisplaySysTypeSetup.txt";
    // Removes any file left by the previous row, so the "no file" row really starts without one.
    QFile::remove(path);
    if (content != "none") {
        // The path is relative, so the file lands under the test's working directory.
        QVERIFY(QDir().mkpath("Setup_Files/TWX_KV1_FULL_SYS_TYPE"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(readSelectedSystemType(), type);
}

VGR_TEST_MAIN(TstProgramEntry)
#include "tst_programentry.moc"
