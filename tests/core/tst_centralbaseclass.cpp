#include "core/centralbaseclass.h"

#include "vgrtestmain.h"

namespace {

// Records what the command line hands to the hooks.
class RecordingSystem : public CentralBaseClass
{
public:
    void parseExtraArgument(QString &argument) override { extraArguments.append(argument); }

    QStringList extraArguments;
    int selectCalls = 0;
    QString selectedName;
    QString selectedMessage;

protected:
    void selectNetworkInterface(
        QString interfaceName, QString &loadingMessage, bool, bool, bool, bool) override
    {
        ++selectCalls;
        selectedName = interfaceName;
        selectedMessage = loadingMessage;
    }
};

} // namespace

class TstCentralBaseClass : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void startHandsOptionsToSelection();
};

void TstCentralBaseClass::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("flags"); // save, load, maximize, frameless as "0"/"1"
    QTest::addColumn<QStringList>("extra");

    QTest::newRow("program only") << QStringList { "vgr" } << ""
                                  << ""
                                  << "0000" << QStringList();
    QTest::newRow("no arguments at all") << QStringList() << ""
                                         << ""
                                         << "0000" << QStringList();
    QTest::newRow("name and message")
        << QStringList { "vgr", "spec-net-interface", "eth0", "load-msg", "hello" } << "eth0"
        << "hello"
        << "0000" << QStringList { "eth0", "hello" };
    QTest::newRow("value option last goes to the hook")
        << QStringList { "vgr", "spec-net-interface" } << ""
        << ""
        << "0000" << QStringList { "spec-net-interface" };
    QTest::newRow("value visited as option")
        << QStringList { "vgr", "spec-net-interface", "load-msg", "x" } << "load-msg"
        << "x"
        << "0000" << QStringList { "x" };
    QTest::newRow("later value wins")
        << QStringList { "vgr", "spec-net-interface", "a", "spec-net-interface", "b" } << "b"
        << ""
        << "0000" << QStringList { "a", "b" };
    QTest::newRow("flags by substring") << QStringList { "vgr", "--maximize-window",
        "-frameless-window", "save-net-interface", "load-net-interface" }
                                        << ""
                                        << ""
                                        << "1111" << QStringList();
    QTest::newRow("case-sensitive") << QStringList { "vgr", "--MAXIMIZE-WINDOW" } << ""
                                    << ""
                                    << "0000" << QStringList { "--MAXIMIZE-WINDOW" };
    QTest::newRow("value holding an option text")
        << QStringList { "vgr", "load-msg", "maximize-window now" } << ""
        << "maximize-window now"
        << "0010" << QStringList();
}

void TstCentralBaseClass::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, flags);
    QFETCH(QStringList, extra);

    RecordingSystem system;
    const CentralBaseClass::StartOptions options = system.parseOptions(arguments);
    QCOMPARE(options.interfaceName, name);
    QCOMPARE(options.loadingMessage, message);
    const QString actualFlags = QString::number(options.saveInterface)
        + QString::number(options.loadInterface) + QString::number(options.maximizeWindow)
        + QString::number(options.framelessWindow);
    QCOMPARE(actualFlags, flags);
    QCOMPARE(system.extraArguments, extra);
}

void TstCentralBaseClass::startHandsOptionsToSelection()
{
    QByteArray program("vgr"), option("spec-net-interface"), name("enp0s3");
    char *argv[] = { program.data(), option.data(), name.data() };
    RecordingSystem system;
    system.start(3, argv);
    QCOMPARE(system.selectCalls, 1);
    QCOMPARE(system.selectedName, QString("enp0s3"));
    QCOMPARE(system.selectedMessage, QString());
}

VGR_TEST_MAIN(TstCentralBaseClass)
#include "tst_centralbaseclass.moc"
