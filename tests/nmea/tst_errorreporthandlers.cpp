/*
 * Drives the proprietary VMPCGTER command and its ERRORCODE and ERRORTABLE reply handlers through
 * a handler registry, and checks the sentences they emit against the shared error logger.
 * ErrorReportFixture files the three handlers, points the command at the registry so it can find
 * the reply handlers, and spies on the signal emitter that all handlers share; take() drains the
 * spy after each received sentence. Command 0 answers with the last NMEA-over-UDP code and its
 * count, 1 with the count table in two sentences, and 9 with the table before clearing the counts.
 * Every other text checked answers nothing. The counters live in one process-wide logger, so the
 * slots rely on their order and reset it themselves.
 */
#include "datamodel/port.h"
#include "datamodel/signalemitter.h"
#include "handlerlistregistry.h"
#include "nmea/errorlogger.h"
#include "nmea/nmeaoverudperrorlogger.h"
#include "nmea/proprietary/handlerpzvqerrorcode.h"
#include "nmea/proprietary/handlerpzvqerrortable.h"
#include "nmea/proprietary/handlerpzvqvmpcgter.h"
#include "nmea/udperrorlogger.h"
#include "sentencefeed.h"

#include "vgrtestmain.h"

#include <memory>

namespace {
// The command handler and its two reply handlers, as every unit files them.
struct ErrorReportFixture
{
    // Members initialise in declaration order, and command is declared before registry, so it
    // already exists when the registry's list takes it.
    ErrorReportFixture()
        : command(new HandlerPzvqVmpcgter(nullptr, QStringLiteral("VMPCGTER"), false))
        , registry(std::make_unique<vgrtest::HandlerListRegistry>(QList<NmeaHandler *> { command,
              new HandlerPzvqErrorcode(nullptr, QStringLiteral("ERRORCODE"), false),
              new HandlerPzvqErrortable(nullptr, QStringLiteral("ERRORTABLE"), false) }))
        , replies(NmeaHandler::getSignalEmitter(),
              &SignalEmitter::signalTypeAndCompleteNmeaMessageAndPort)
    {
        // The command looks up its reply handlers through this container. When the container lacks
        // them, it answers nothing, as unknownReplyHandlersSendNothing checks.
        command->setHandlerContainer(registry.get());
    }

    // The reply sentences, all of which must go to the network only.
    QStringList take()
    {
        QStringList sentences;
        // Each spied emission carries the reply type, the complete sentence, the port and a flag.
        // A wrong type, a port other than UDP or a set flag adds a marker line, so the comparison
        // with the expected sentences fails.
        for (const QList<QVariant> &reply : qAsConst(replies)) {
            const QString type = reply.at(0).toString();
            if (type != QLatin1String("ERRORCODE") && type != QLatin1String("ERRORTABLE"))
                sentences.append(QStringLiteral("unexpected type ") + type);
            if (reply.at(2).value<Port>() != UDP || reply.at(3).toBool())
                sentences.append(QStringLiteral("unexpected port"));
            sentences.append(reply.at(1).toString());
        }
        // Clearing the spy lets the next take() see only the replies to the next received
        // sentence.
        replies.clear();
        return sentences;
    }

    void receive(const QString &body)
    {
        // The body is framed by vgrtest::sentence and fed in as if it arrived over UDP.
        vgrtest::feedSentence(*registry, vgrtest::sentence(body), QStringLiteral("UDP"));
    }

    HandlerPzvqVmpcgter *command;
    std::unique_ptr<vgrtest::HandlerListRegistry> registry;
    QSignalSpy replies;
};

// The reply to command 1 when nothing is counted: the first sentence carries codes 70–77 and eight
// counts, the second codes 78–84 and seven counts.
const QStringList tableBeforeErrors {
    vgrtest::sentence("PZVQERRORTABLE,70,71,72,73,74,75,76,77,0,0,0,0,0,0,0,0"),
    vgrtest::sentence("PZVQERRORTABLE,78,79,80,81,82,83,84,0,0,0,0,0,0,0"),
};
} // namespace

class TstErrorReportHandlers : public QObject
{
    Q_OBJECT

private slots:
    // In this order: the counters are process-wide.
    void replyHandlersOwnTheNetwork();
    void errorCodeBeforeAnyError();
    void badCommandsAnswerNothing_data();
    void badCommandsAnswerNothing();
    void countsReportedAndCleared();
    void unknownReplyHandlersSendNothing();
};

void TstErrorReportHandlers::replyHandlersOwnTheNetwork()
{
    HandlerPzvqErrorcode code(nullptr, QStringLiteral("ERRORCODE"), false);
    HandlerPzvqErrortable table(nullptr, QStringLiteral("ERRORTABLE"), false);
    HandlerPzvqVmpcgter command(nullptr, QStringLiteral("VMPCGTER"), false);
    for (const NmeaHandler *handler :
        { static_cast<NmeaHandler *>(&code), static_cast<NmeaHandler *>(&table) }) {
        // Both reply handlers own only the UDP port, are proprietary and are not periodic, while
        // the command owns no port.
        QCOMPARE(handler->getOwnPorts(), QList<int> { UDP });
        QVERIFY(handler->isProprietary());
        QVERIFY(!handler->isPeriodic());
    }
    QVERIFY(command.getOwnPorts().isEmpty());
    QVERIFY(command.isProprietary());
}

void TstErrorReportHandlers::errorCodeBeforeAnyError()
{
    ErrorReportFixture fixture;
    fixture.receive("PZVQVMPCGTER,0");
    // Before any error, the code is 0 with count -1, the same values the error logger test sees
    // before any report.
    QCOMPARE(fixture.take(), QStringList("$PZVQERRORCODE,0,-1*74\r\n"));
    fixture.receive("PZVQVMPCGTER,1");
    QCOMPARE(fixture.take(), tableBeforeErrors);
}

void TstErrorReportHandlers::badCommandsAnswerNothing_data()
{
    QTest::addColumn<QString>("body");
    // 9 is left out because it is a valid command that clears the counts. "9x" below must not be
    // taken as 9.
    for (int command : { 2, 3, 4, 5, 6, 7, 8, 10, -1 })
        QTest::newRow(qPrintable(QString::number(command)))
            << QStringLiteral("PZVQVMPCGTER,%1").arg(command);
    QTest::newRow("empty") << "PZVQVMPCGTER,";
    QTest::newRow("letters") << "PZVQVMPCGTER,ab";
    QTest::newRow("number and letters") << "PZVQVMPCGTER,9x";
    // ERRORCODE and ERRORTABLE sentences that arrive from another unit are not answered.
    QTest::newRow("error code from elsewhere") << "PZVQERRORCODE,74,3";
    QTest::newRow("error table from elsewhere")
        << "PZVQERRORTABLE,70,71,72,73,74,75,76,77,0,0,0,0,3,0,0,0";
    QTest::newRow("empty error code") << "PZVQERRORCODE,,";
}

void TstErrorReportHandlers::badCommandsAnswerNothing()
{
    QFETCH(QString, body);
    ErrorReportFixture fixture;
    // A nonzero count is set first, so a bad command taken as 9 would show up as a cleared table
    // in the comparison below.
    ErrorLogger::instance()->reportNmeaOverUdpError(71);
    const QList<int> before = ErrorLogger::instance()->udpErrorLogger()->errorCountTable();

    fixture.receive(body);

    QCOMPARE(fixture.take(), QStringList());
    QCOMPARE(ErrorLogger::instance()->udpErrorLogger()->errorCountTable(), before);
    // This class has no init(), so the count is reset by hand to keep it from reaching later
    // slots.
    ErrorLogger::instance()->resetAll();
}

void TstErrorReportHandlers::countsReportedAndCleared()
{
    ErrorReportFixture fixture;
    // Reset after the fixture is built, since earlier slots may have left counts behind.
    ErrorLogger::instance()->resetAll();
    // Three sentences over UDP longer than 82 characters.
    for (int error = 0; error < 3; ++error)
        ErrorLogger::instance()->reportNmeaError(7, UDP);
    // Code 7 reported on UDP is counted under 74, so the slot for 74 in the first sentence reads
    // 3. The slot for 78 at the start of the second sentence also reads 3.
    const QStringList table {
        "$PZVQERRORTABLE,70,71,72,73,74,75,76,77,0,0,0,0,3,0,0,0*08\r\n",
        "$PZVQERRORTABLE,78,79,80,81,82,83,84,3,0,0,0,0,0,0*35\r\n",
    };

    fixture.receive("PZVQVMPCGTER,1");
    QCOMPARE(fixture.take(), table);
    fixture.receive("PZVQVMPCGTER,0");
    QCOMPARE(fixture.take(), QStringList("$PZVQERRORCODE,74,3*68\r\n"));

    // The table as counted, then the counters cleared; the last code stays.
    fixture.receive("PZVQVMPCGTER,9");
    // Command 9 answers with the counts as they stood, and the next command 1 shows them cleared.
    QCOMPARE(fixture.take(), table);
    fixture.receive("PZVQVMPCGTER,1");
    QCOMPARE(fixture.take(), tableBeforeErrors);
    fixture.receive("PZVQVMPCGTER,0");
    // After clearing, the last code is still 74 but its count is 0.
    QCOMPARE(fixture.take(), QStringList(vgrtest::sentence("PZVQERRORCODE,74,0")));
    // The per-port count of code 7 on UDP is cleared along with the table.
    QCOMPARE(ErrorLogger::instance()->nmeaErrorCount(7, UDP), 0);
}

void TstErrorReportHandlers::unknownReplyHandlersSendNothing()
{
    // A unit without the reply handlers filed answers nothing, and a cleared
    // table is still cleared.
    auto *command = new HandlerPzvqVmpcgter(nullptr, QStringLiteral("VMPCGTER"), false);
    // The registry holds only the command, without either reply handler.
    vgrtest::HandlerListRegistry registry({ command });
    command->setHandlerContainer(&registry);
    QSignalSpy replies(
        NmeaHandler::getSignalEmitter(), &SignalEmitter::signalTypeAndCompleteNmeaMessageAndPort);
    ErrorLogger::instance()->reportNmeaOverUdpError(75);

    for (const char *body : { "PZVQVMPCGTER,0", "PZVQVMPCGTER,1", "PZVQVMPCGTER,9" })
        vgrtest::feedSentence(registry, vgrtest::sentence(QLatin1String(body)), "UDP");

    // None of commands 0, 1 and 9 emits a reply here.
    QCOMPARE(replies.size(), 0);
    // Command 9 still clears code 75, although nothing is sent.
    QCOMPARE(ErrorLogger::instance()->nmeaOverUdpErrorCount(75), 0);
}

VGR_TEST_MAIN(TstErrorReportHandlers)
#include "tst_errorreporthandlers.moc"
