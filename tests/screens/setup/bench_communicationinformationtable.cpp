/*
 * Builds the monitor table on a forwarding controller bound to the shared communication data, sets
 * the data format from the row's flag, prefills the table and, in one row, presses a cell before
 * timing starts. Each timed iteration pushes batches of eight sentences through the controller and
 * drains the event queue after each batch.
 */
#include "core/communicationforwardingcontroller.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/esdataclass.h"
#include "screens/setup/communicationinformationtable.h"

#include "vgrtestmain.h"

#include <QTableWidget>

// Entries into the shown, full communication monitor, in batches as the
// forwarding controller flushes them, each batch followed by the repaint.
// Entries per second = 1000 entries / the time of one iteration.
class BenchCommunicationInformationTable : public QObject
{
    Q_OBJECT

private slots:
    void thousandEntries_data();
    void thousandEntries();
};

void BenchCommunicationInformationTable::thousandEntries_data()
{
    QTest::addColumn<bool>("fullMessages");
    QTest::addColumn<bool>("pinned");
    QTest::newRow("headers") << false << false;
    QTest::newRow("full messages") << true << false;
    QTest::newRow("full messages, pinned") << true << true;
}

void BenchCommunicationInformationTable::thousandEntries()
{
    QFETCH(bool, fullMessages);
    QFETCH(bool, pinned);
    ESCommunicationInformation *comms = ESDataClass::instance()->communicationInformation;
    CommunicationForwardingController controller;
    controller.init(comms);
    CommunicationInformationTable table;
    table.setCommunicationForwardingController(&controller);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // The fullMessages flag selects data format 1, otherwise 0, and is set before any entry
    // arrives.
    comms->setDataFormat(fullMessages ? 1 : 0);

    const QStringList batch = { QStringLiteral("$GPGGA,123519,4807.038,N,01131.000,E,1,08*47"),
        QStringLiteral("$SDDPT,12.5,0.5,*6A"), QStringLiteral("$GPRMC,123519,A,4807.038,N*6A"),
        QStringLiteral("$HEHDT,274.07,T*03"), QStringLiteral("$SDDBT,41.0,f,12.5,M,6.8,F*2B"),
        QStringLiteral("$VWVHW,,,,,12.3,N,22.8,K*58"), QStringLiteral("$GPZDA,201530.00,04*6A"),
        QStringLiteral("$SDMTW,12.5,C*0B") };
    // Five batches of eight give 40 entries, and the check below needs text in the last cell of
    // the last row, so timing starts on a filled table.
    for (int fill = 0; fill < 5; ++fill)
        controller.addCommunicationInformation(batch, 0, true);
    auto *grid = table.findChild<QTableWidget *>("tableWidget");
    QVERIFY(!grid->item(grid->rowCount() - 1, grid->columnCount() - 1)->text().isEmpty());
    if (pinned) {
        // Emitting cellPressed directly imitates a press on row 3 without mouse input; afterwards
        // the first cell must still begin with a sentence's $.
        emit grid->cellPressed(3, 0);
        QVERIFY(grid->item(0, 0)->text().startsWith(QLatin1String("$")));
    }
    // Drains the work queued by the prefill and the press, so it is not counted in the first timed
    // iteration.
    QCoreApplication::processEvents();

    QBENCHMARK
    {
        for (int entries = 0; entries < 1000; entries += batch.size()) {
            // entries runs 0, 8, 16, … 992, so 125 batches make exactly 1000 entries; entries % 3
            // passes 0, 2, 1, 0, 2, 1, … as the second argument.
            controller.addCommunicationInformation(batch, entries % 3, true);
            // Processing events after each batch keeps the repaint inside the timed loop.
            QCoreApplication::processEvents();
        }
    }
}

VGR_TEST_MAIN(BenchCommunicationInformationTable)
#include "bench_communicationinformationtable.moc"
