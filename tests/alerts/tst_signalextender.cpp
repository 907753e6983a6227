/*
 * Checks the process-wide SignalExtender registry, which maps names to QObjects and turns queued
 * connection requests into Qt connections when makeConnections runs. The registry outlives each
 * test function, so every test uses its own names and measures connectionCount against a value
 * taken before. emptyRequestListDoesNothing has to run first. Debug output from makeConnections is
 * captured through a temporary message handler, so tests can assert which unresolved names are
 * reported. The tests show that a request is used up by one makeConnections call, whether or not
 * it connects.
 */
#include "alerts/signalextender.h"

#include "vgrtestmain.h"

namespace {
// Shared by the handler and makeConnectionsLogged, and cleared at the start of each capture.
QStringList capturedLines;

void captureMessages(QtMsgType, const QMessageLogContext &, const QString &text)
{
    capturedLines << text;
}

// Runs makeConnections and returns what it wrote to the debug stream.
QStringList makeConnectionsLogged()
{
    capturedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    SignalExtender::instance()->makeConnections();
    // The previous handler comes back before returning, so later test output is logged normally.
    qInstallMessageHandler(previous);
    return capturedLines;
}

QString notRegistered(const QString &name, const char *role)
{
    // Built to match the logged text exactly, double blanks included, because the tests compare
    // whole lines.
    return QStringLiteral("\"%1\"  %2  has not been registerd within Signalextender.")
        .arg(name, QLatin1String(role));
}
} // namespace

// Used both as a signal source and as a slot owner. take accepts only the first of fired's two
// ints, which Qt allows for a slot with fewer arguments.
class Endpoint : public QObject
{
    Q_OBJECT

public:
    QList<int> received;

signals:
    void fired(int first, int second);

public slots:
    void take(int first) { received << first; }
};

class TstSignalExtender : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, while the process-wide registry is still untouched.
    void emptyRequestListDoesNothing();
    void connectsEachRequestOnce();
    void unregisteredNameIsReportedOnceAndDropped_data();
    void unregisteredNameIsReportedOnceAndDropped();
    void laterObjectUnderUsedNameReplacesFirst();
    void destroyedObjectCountsAsUnregistered();
};

void TstSignalExtender::emptyRequestListDoesNothing()
{
    // An empty request list logs nothing, and an empty name finds no object.
    QVERIFY(makeConnectionsLogged().isEmpty());
    QCOMPARE(SignalExtender::instance()->connectionCount(), 0);
    QCOMPARE(SignalExtender::instance()->objectByName(QString()), nullptr);
}

void TstSignalExtender::connectsEachRequestOnce()
{
    SignalExtender *extender = SignalExtender::instance();
    Endpoint source;
    Endpoint owner;
    extender->registerObject("OnceSource", &source);
    extender->registerObject("OnceOwner", &owner);
    QCOMPARE(extender->objectByName("OnceOwner"), &owner);
    // Signatures as the alert engine writes them, with blanks after commas.
    extender->addConnection("OnceSource", "2fired(int, int)", "OnceOwner", "1take(int)", 0);
    // Taken as a baseline because earlier test functions may already have added connections to the
    // shared instance.
    const int before = extender->connectionCount();

    QVERIFY(makeConnectionsLogged().isEmpty());
    QCOMPARE(extender->connectionCount(), before + 1);
    // A second run neither logs nor connects again, since the first run used up the request.
    QVERIFY(makeConnectionsLogged().isEmpty());
    QCOMPARE(extender->connectionCount(), before + 1);
    emit source.fired(7, 8);
    // Only the first argument reaches take, and the single entry shows the connection was made
    // once.
    QCOMPARE(owner.received, QList<int>({ 7 }));
}

void TstSignalExtender::unregisteredNameIsReportedOnceAndDropped_data()
{
    QTest::addColumn<bool>("sourceRegistered");
    QTest::addColumn<bool>("ownerRegistered");
    QTest::addColumn<QString>("message");
    QTest::newRow("owner missing") << true << false << notRegistered("MissingOwner", "slot owner");
    QTest::newRow("source missing")
        << false << true << notRegistered("MissingSource", "signal source");
    // When both names are missing, only the source is reported, so the source is looked up first.
    QTest::newRow("both missing: only the source")
        << false << false << notRegistered("MissingSource", "signal source");
}

void TstSignalExtender::unregisteredNameIsReportedOnceAndDropped()
{
    QFETCH(bool, sourceRegistered);
    QFETCH(bool, ownerRegistered);
    QFETCH(QString, message);
    SignalExtender *extender = SignalExtender::instance();
    Endpoint source;
    Endpoint owner;
    const QString sourceName = sourceRegistered ? QString("PresentSource") : "MissingSource";
    const QString ownerName = ownerRegistered ? QString("PresentOwner") : "MissingOwner";
    if (sourceRegistered)
        extender->registerObject(sourceName, &source);
    if (ownerRegistered)
        extender->registerObject(ownerName, &owner);
    extender->addConnection(sourceName, "2fired(int, int)", ownerName, "1take(int)", 0);

    QCOMPARE(makeConnectionsLogged(), QStringList({ message }));

    // Registering the missing objects afterwards does not revive the request.
    extender->registerObject(sourceName, &source);
    extender->registerObject(ownerName, &owner);
    // The dropped request is not retried, so the second run is silent and the signal below reaches
    // no slot.
    QVERIFY(makeConnectionsLogged().isEmpty());
    emit source.fired(1, 2);
    QVERIFY(owner.received.isEmpty());
}

void TstSignalExtender::laterObjectUnderUsedNameReplacesFirst()
{
    SignalExtender *extender = SignalExtender::instance();
    Endpoint source;
    Endpoint first;
    Endpoint second;
    extender->registerObject("ReplacedSource", &source);
    extender->registerObject("ReplacedOwner", &first);
    // A second registration under the same name replaces the first object.
    extender->registerObject("ReplacedOwner", &second);
    QCOMPARE(extender->objectByName("ReplacedOwner"), &second);
    // Written without a blank after the comma, so both spellings of the signature are accepted.
    extender->addConnection("ReplacedSource", "2fired(int,int)", "ReplacedOwner", "1take(int)", 0);
    QVERIFY(makeConnectionsLogged().isEmpty());

    emit source.fired(5, 6);
    QVERIFY(first.received.isEmpty());
    QCOMPARE(second.received, QList<int>({ 5 }));
}

void TstSignalExtender::destroyedObjectCountsAsUnregistered()
{
    SignalExtender *extender = SignalExtender::instance();
    Endpoint source;
    auto *owner = new Endpoint;
    extender->registerObject("GoneSource", &source);
    extender->registerObject("GoneOwner", owner);
    delete owner;
    // A destroyed object is no longer returned by name, and makeConnections then reports it as a
    // missing slot owner.
    QCOMPARE(extender->objectByName("GoneOwner"), nullptr);

    extender->addConnection("GoneSource", "2fired(int, int)", "GoneOwner", "1take(int)", 0);
    QCOMPARE(makeConnectionsLogged(), QStringList({ notRegistered("GoneOwner", "slot owner") }));
}

VGR_TEST_MAIN(TstSignalExtender)
#include "tst_signalextender.moc"
