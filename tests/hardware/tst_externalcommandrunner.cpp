#include "hardware/externalcommandrunner.h"

#include "vgrtestmain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// Harmless programs of the machine stand in for the board's spooler.
class TstExternalCommandRunner : public QObject
{
    Q_OBJECT

private slots:
    void exitCode_data();
    void exitCode();
    void argumentsReachTheProgramUnchanged();
};

void TstExternalCommandRunner::exitCode_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("code");
    QTest::newRow("success") << "true" << 0;
    QTest::newRow("failure") << "false" << 1;
    QTest::newRow("no such program") << "no-such-program-here" << -1;
}

void TstExternalCommandRunner::exitCode()
{
    QFETCH(QString, program);
    QFETCH(int, code);
    ExternalCommandRunner runner;
    QCOMPARE(runner.run(program, {}), code);
}

void TstExternalCommandRunner::argumentsReachTheProgramUnchanged()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A shell would split this name, run the command in it and expand the
    // variable; as one argument it is just a file name.
    const QString name = QStringLiteral("two words; touch injected $HOME `id` *");
    ExternalCommandRunner runner;
    QCOMPARE(runner.run(QStringLiteral("touch"), { folder.filePath(name) }), 0);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({ name }));
    QVERIFY(!QFileInfo::exists(QStringLiteral("injected")));
}

VGR_TEST_MAIN(TstExternalCommandRunner)
#include "tst_externalcommandrunner.moc"
