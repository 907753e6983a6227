/*
 * Tests the communication monitor on the communications page of the real main window, driven by a
 * real CommunicationForwardingController. initTestCase connects that controller to the shared
 * ESDataClass communication object and opens the setup menu. After that, openPage switches pages
 * through the setup screen's esSetupButtonWasClicked slot, so showing and hiding the monitor means
 * opening the comms page or the alert page. init resets the monitor before each case. Outgoing
 * traffic is watched two ways: WholeObjectSpy catches whole serialized objects sent with
 * destinations, and RecordSpy catches single-property records, both filtered to
 * Type_SetupCommsInfo. The cases check when monitoring switches on, titles, how fed sentences fill
 * and scroll the grid, first-row pinning, unnamed channel numbers and the AUX LEDs.
 */
#include "core/communicationforwardingcontroller.h"
#include "datamodel/escommunicationinformation.h"
#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/signalemitter.h"
#include "screens/basescreen.h"
#include "screens/setup/auxstatesdisplayingwidget.h"
#include "screens/setup/communicationinformationtable.h"
#include "screens/setupscreens.h"

#include "logcapture.h"
#include "recordspy.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

// Whole objects go out with their destinations, single properties without.
class WholeObjectSpy : public QSignalSpy
{
public:
    // Listens on the shared signal emitter. It only records while it exists, so each case creates
    // it before the action it watches.
    WholeObjectSpy()
        : QSignalSpy(SerializableClass::signalEmitter(),
            &SignalEmitter::signalSerializedSetupAndDestinationSfis)
    { }

    // Reads the first argument of each emission as text and keeps those for the communication
    // information. It then clears the spy, so the next call sees only later emissions.
    QStringList take()
    {
        QStringList texts;
        for (const QList<QVariant> &arguments : qAsConst(*this)) {
            const QString record = arguments.at(0).toString();
            if (record.contains(QLatin1String("Type_SetupCommsInfo")))
                texts.append(record);
        }
        clear();
        return texts;
    }
};

// The single-property records of the communication information.
QStringList commsRecords(vgrtest::RecordSpy &spy)
{
    return spy.take().filter(QStringLiteral("Type_SetupCommsInfo"));
}

} // namespace

// The communication monitor on the communications page of the real main
// window, fed by a real forwarding controller, and the AUX LEDs.
class TstCommunicationInformationTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void showingTurnsMonitoringOnOnce();
    void monitoringSwitchedOffWhileShownIsTurnedOnAgain();
    void titles_data();
    void titles();
    void buttonsWriteAndSend();
    void statusColours_data();
    void statusColours();
    void fortyFirstEntryScrollsOneRow();
    void pinnedHeaderKeepsFirstRow();
    void emptyCellPinsEveryMessage();
    void entriesWhileHiddenAreDropped();
    void channelNumberWithoutName_data();
    void channelNumberWithoutName();
    void sourceChannelWithoutNameIsNotSent();
    void junctionBoxRecordsReachTheTable();
    void auxLeds_data();
    void auxLeds();

private:
    void openPage(const char *button);
    void showMonitor() { openPage("es_comms_setup_btn"); }
    void hideMonitor() { openPage("es_alert_setup_btn"); }
    void feed(const QStringList &sentences, int status = 0);
    QString title() const { return table->findChild<QLabel *>("label")->text(); }
    QTableWidget *grid() const { return table->findChild<QTableWidget *>("tableWidget"); }
    QPushButton *button(const char *name) const { return table->findChild<QPushButton *>(name); }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = grid()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    BaseScreen *screen = nullptr;
    SetupScreens *setup = nullptr;
    CommunicationInformationTable *table = nullptr;
    ESCommunicationInformation *comms = nullptr;
    CommunicationForwardingController *controller = nullptr;
};

void TstCommunicationInformationTable::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    setup = screen->findChild<SetupScreens *>();
    table = screen->getCommunicationInformationTable();
    QVERIFY(table);
    QCOMPARE(table->objectName(), QStringLiteral("ES_CommunicationInformationWifget"));
    comms = ESDataClass::instance()->communicationInformation;
    // The controller is parented to the test object, so it lives for the whole run. It gets the
    // data object and the communications setup before the table receives it.
    controller = new CommunicationForwardingController(this);
    controller->init(comms);
    controller->setCommunicationsSetup(ESDataClass::instance()->getSetup()->CommunicationsSetup());
    table->setCommunicationForwardingController(controller);
    QCOMPARE(table->communicationForwardingController(), controller);
    // Going to the runtime screen and then pressing config_button opens the setup menu, which
    // openPage relies on.
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    QTest::mouseClick(screen->findChild<QWidget *>("config_button"), Qt::LeftButton);
    QVERIFY(setup->isVisible());
}

void TstCommunicationInformationTable::cleanupTestCase()
{
    delete screen;
}

// Each case starts with the monitor hidden and switched off, showing
// message headers of NMEA 1 output.
void TstCommunicationInformationTable::init()
{
    hideMonitor();
    comms->setChannelNumber(0);
    comms->setDataDirection(0);
    comms->setDataFormat(0);
    // CommsInfoOn is set to 0 last, so the first showMonitor of every case finds monitoring off.
    comms->setCommsInfoOn(0);
    QVERIFY(!table->isVisible());
}

// The setup menu is open from the start: a menu button shows its page.
void TstCommunicationInformationTable::openPage(const char *name)
{
    auto *menuButton = setup->findChild<QAbstractButton *>(name);
    QVERIFY(menuButton);
    QVERIFY(QMetaObject::invokeMethod(
        setup, "esSetupButtonWasClicked", Q_ARG(QAbstractButton *, menuButton)));
}

// As the sentence paths hand them to the monitor, in the GUI thread.
void TstCommunicationInformationTable::feed(const QStringList &sentences, int status)
{
    // Status 0 is the default, which statusColours shows as green.
    controller->addCommunicationInformation(sentences, status, true);
}

void TstCommunicationInformationTable::showingTurnsMonitoringOnOnce()
{
    // Showing must send exactly one whole object, carrying CommsInfoOn=1 and ChannelNumber=0, and
    // no single record. Hiding must send one single CommsInfoOn record ending in "=0" and no whole
    // object.
    WholeObjectSpy objects;
    vgrtest::RecordSpy singles;
    showMonitor();
    QVERIFY(table->isVisible());
    QCOMPARE(comms->CommsInfoOn(), 1);
    const QStringList sent = objects.take();
    QCOMPARE(sent.size(), 1);
    QVERIFY2(sent.first().contains(QLatin1String("CommsInfoOn=1")), qPrintable(sent.first()));
    QVERIFY2(sent.first().contains(QLatin1String("ChannelNumber=0")), qPrintable(sent.first()));
    QVERIFY(commsRecords(singles).isEmpty());

    hideMonitor();
    QCOMPARE(comms->CommsInfoOn(), 0);
    QVERIFY(objects.take().isEmpty());
    const QStringList off = commsRecords(singles);
    QCOMPARE(off.size(), 1);
    QCOMPARE(vgrtest::recordsOf(off, QStringLiteral("CommsInfoOn")).size(), 1);
    QVERIFY2(off.first().endsWith(QLatin1String("=0")), qPrintable(off.first()));

    // Already on (the junction box said so): nothing more to send.
    comms->setCommsInfoOn(1);
    showMonitor();
    QVERIFY(objects.take().isEmpty());
    QVERIFY(commsRecords(singles).isEmpty());
}

void TstCommunicationInformationTable::monitoringSwitchedOffWhileShownIsTurnedOnAgain()
{
    showMonitor();
    WholeObjectSpy objects;
    vgrtest::LogCapture log;
    // While the monitor is shown, switching monitoring off is undone at once. The value reads 1
    // again, one whole object goes out, and the log line appears once.
    comms->setCommsInfoOn(0);
    QCOMPARE(comms->CommsInfoOn(), 1);
    QCOMPARE(objects.take().size(), 1);
    QCOMPARE(log.count(QStringLiteral("Turning on again!!!!!")), 1);
}

void TstCommunicationInformationTable::titles_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("directionText");
    QTest::addColumn<QString>("formatText");
    // Channel 0 reads "NMEA 1", channel 6 "CU NMEA 3" and channel 3 "UDP". Direction 0 is output
    // and format 0 is message headers; the third row shows that 42 and -7 fall to input and full
    // messages.
    QTest::newRow("first channel") << 0 << 0 << 0 << "NMEA 1 output message headers:"
                                   << "Output"
                                   << "Message headers";
    QTest::newRow("last channel, input, full") << 6 << 1 << 1 << "CU NMEA 3 input messages:"
                                               << "Input"
                                               << "Full messages";
    QTest::newRow("any other direction is input, any other format full")
        << 3 << 42 << -7 << "UDP input messages:"
        << "Input"
        << "Full messages";
}

void TstCommunicationInformationTable::titles()
{
    QFETCH(int, channel);
    QFETCH(int, direction);
    QFETCH(int, format);
    QFETCH(QString, expected);
    showMonitor();
    // As the junction box's record applies them.
    comms->setChannelNumber(channel);
    comms->setDataDirection(direction);
    comms->setDataFormat(format);
    QCOMPARE(title(), expected);
    QTEST(button("pushButton")->text(), "directionText");
    QTEST(button("pushButton_2")->text(), "formatText");
    // Headers take four columns; full messages take one.
    QCOMPARE(grid()->columnCount(), format == 0 ? 4 : 1);
}

void TstCommunicationInformationTable::buttonsWriteAndSend()
{
    showMonitor();
    vgrtest::RecordSpy records;
    // Each click toggles its value, writes it to the data object and sends one single record. In
    // headers format item (9, 3) exists, so the grid is 10 rows by 4 columns. Full-message cells
    // are left aligned and header cells centred.
    QTest::mouseClick(button("pushButton"), Qt::LeftButton);
    QCOMPARE(comms->DataDirection(), 1);
    QCOMPARE(button("pushButton")->text(), QStringLiteral("Input"));
    QCOMPARE(title(), QStringLiteral("NMEA 1 input message headers:"));
    QTest::mouseClick(button("pushButton_2"), Qt::LeftButton);
    QCOMPARE(comms->DataFormat(), 1);
    QCOMPARE(grid()->columnCount(), 1);
    QCOMPARE(grid()->item(0, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QTest::mouseClick(button("pushButton_2"), Qt::LeftButton);
    QCOMPARE(comms->DataFormat(), 0);
    QCOMPARE(grid()->columnCount(), 4);
    QCOMPARE(grid()->item(9, 3)->textAlignment(), int(Qt::AlignCenter));
    QTest::mouseClick(button("pushButton"), Qt::LeftButton);
    QCOMPARE(comms->DataDirection(), 0);

    // Direction 1, format 1, format 0, direction 0.
    const QStringList sent = commsRecords(records);
    QCOMPARE(sent.size(), 4);
    QCOMPARE(vgrtest::recordsOf(sent, QStringLiteral("DataDirection")),
        (QStringList { sent.at(0), sent.at(3) }));
    QCOMPARE(vgrtest::recordsOf(sent, QStringLiteral("DataFormat")),
        (QStringList { sent.at(1), sent.at(2) }));
    // Records 0 and 1 (direction on, format on) end in "=1"; records 2 and 3 end in "=0".
    for (int index = 0; index < sent.size(); ++index)
        QVERIFY2(sent.at(index).endsWith(index == 1 || index == 0 ? "=1" : "=0"),
            qPrintable(sent.at(index)));
}

void TstCommunicationInformationTable::statusColours_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QColor>("colour");
    // Statuses 0, 1 and 2 have their own colours. Status 3 and every other value, such as 7 and
    // -1, share (215, 215, 0).
    QTest::newRow("valid") << 0 << QColor(Qt::green);
    QTest::newRow("unrecognised") << 1 << QColor(Qt::blue);
    QTest::newRow("with error") << 2 << QColor(255, 69, 0);
    QTest::newRow("invalid data") << 3 << QColor(215, 215, 0);
    QTest::newRow("unknown status") << 7 << QColor(215, 215, 0);
    QTest::newRow("negative status") << -1 << QColor(215, 215, 0);
}

void TstCommunicationInformationTable::statusColours()
{
    QFETCH(int, status);
    QFETCH(QColor, colour);
    showMonitor();
    feed({ QStringLiteral("$GPGGA,1,2") }, status);
    // In headers format only the text before the first comma is shown: "$GPGGA,1,2" becomes
    // "$GPGGA".
    QCOMPARE(cell(0, 0), QStringLiteral("$GPGGA"));
    QCOMPARE(grid()->item(0, 0)->foreground().color(), colour);
}

void TstCommunicationInformationTable::fortyFirstEntryScrollsOneRow()
{
    showMonitor();
    QStringList sentences;
    for (int entry = 0; entry < 41; ++entry)
        sentences.append(QStringLiteral("$E%1,x").arg(entry));
    // Forty headers fill the grid row by row: entry n sits at row n / 4, column n % 4, so $E39 is
    // at (9, 3).
    feed(sentences.mid(0, 40));
    QCOMPARE(cell(0, 0), QStringLiteral("$E0"));
    QCOMPARE(cell(9, 3), QStringLiteral("$E39"));
    // The 41st entry scrolls one whole row. $E0 to $E3 drop out, row 0 then holds $E4 to $E7, $E39
    // moves to (8, 3), and $E40 starts an otherwise empty row 9. Only the new entry takes the
    // status 2 colour.
    feed({ sentences.last() }, 2);
    QCOMPARE(cell(0, 0), QStringLiteral("$E4"));
    QCOMPARE(cell(0, 3), QStringLiteral("$E7"));
    QCOMPARE(cell(8, 3), QStringLiteral("$E39"));
    QCOMPARE(cell(9, 0), QStringLiteral("$E40"));
    QCOMPARE(grid()->item(9, 0)->foreground().color(), QColor(255, 69, 0));
    QCOMPARE(cell(9, 1), QString());
    QCOMPARE(cell(9, 3), QString());
    // The colour moves with its text.
    QCOMPARE(grid()->item(8, 3)->foreground().color(), QColor(Qt::green));
}

void TstCommunicationInformationTable::pinnedHeaderKeepsFirstRow()
{
    showMonitor();
    // $GPGGA lands at (0, 0) and $GPRMC at (0, 1), the cell pressed next.
    feed({ QStringLiteral("$GPGGA,1"), QStringLiteral("$GPRMC,1") });
    vgrtest::RecordSpy records;
    // A header pressed in the header grid switches to full messages.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
        grid()->visualItemRect(grid()->item(0, 1)).center());
    QCOMPARE(comms->DataFormat(), 1);
    QCOMPARE(vgrtest::recordsOf(commsRecords(records), QStringLiteral("DataFormat")).size(), 1);
    QCOMPARE(grid()->columnCount(), 1);
    // The pinned header appears with "..." while no full $GPRMC message has arrived, and its row
    // is selected. Exactly one DataFormat record went out for the switch.
    QCOMPARE(cell(0, 0), QStringLiteral("$GPRMC..."));
    QVERIFY(grid()->item(0, 0)->isSelected());

    QStringList sentences;
    for (int entry = 0; entry < 25; ++entry)
        sentences.append(QStringLiteral("$SDDPT,%1,0.5").arg(entry));
    sentences.insert(12, QStringLiteral("$GPRMC,first"));
    sentences.insert(20, QStringLiteral("$GPRMC,latest"));
    // The list has 27 entries. "$GPRMC,latest" sits at index 20, inside the last nine (18 to 26),
    // so it also appears among the scrolling rows.
    feed(sentences);
    QCOMPARE(cell(0, 0), QStringLiteral("$GPRMC,latest"));
    // Rows 1 to 9 scroll: they hold the last nine entries.
    QCOMPARE(cell(9, 0), sentences.last());
    QCOMPARE(cell(1, 0), sentences.at(sentences.size() - 9));

    // A press on the first row ends it.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
        grid()->visualItemRect(grid()->item(0, 0)).center());
    QVERIFY(!grid()->item(0, 0)->isSelected());
    feed({ QStringLiteral("$GPRMC,after") });
    // Once unpinned, row 0 rejoins the scroll: all ten rows hold the last ten entries, entries 18
    // to 26 plus "$GPRMC,after".
    QCOMPARE(cell(0, 0), sentences.at(sentences.size() - 9));
    QCOMPARE(cell(9, 0), QStringLiteral("$GPRMC,after"));
}

void TstCommunicationInformationTable::emptyCellPinsEveryMessage()
{
    showMonitor();
    comms->setDataFormat(1);
    // Row 5 of the one-column grid is empty, so pressing it pins with no header. Row 0 shows "..."
    // and then takes every message.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
        grid()->visualItemRect(grid()->item(5, 0)).center());
    QCOMPARE(cell(0, 0), QStringLiteral("..."));
    QStringList sentences;
    for (int entry = 0; entry < 12; ++entry)
        sentences.append(QStringLiteral("$A%1,1").arg(entry));
    feed(sentences);
    // After 12 messages the last one is both pinned in row 0 and at the bottom in row 9. Row 1
    // holds entry 12 − 9 = 3.
    QCOMPARE(cell(0, 0), sentences.last());
    QCOMPARE(cell(9, 0), sentences.last());
    QCOMPARE(cell(1, 0), sentences.at(sentences.size() - 9));
    // Back to headers ends the pinning.
    comms->setDataFormat(0);
    feed({ QStringLiteral("$C,3") });
    // The single new header is in the first cell, so nothing fed in full-message format carries
    // over.
    QCOMPARE(cell(0, 0), QStringLiteral("$C"));
}

void TstCommunicationInformationTable::entriesWhileHiddenAreDropped()
{
    showMonitor();
    hideMonitor();
    comms->setCommsInfoOn(1);
    // Monitoring is forced on while the page is hidden, yet this entry must not reach the grid.
    feed({ QStringLiteral("$GPGGA,hidden") });
    showMonitor();
    // A 1000-character text with no comma and an unknown status becomes one whole header in the
    // first cell. The next cell exists but stays empty.
    feed({ QString(1000, QLatin1Char('x')) }, 99);
    QCOMPARE(cell(0, 0), QString(1000, QLatin1Char('x')));
    QCOMPARE(cell(0, 1), QString());
}

void TstCommunicationInformationTable::channelNumberWithoutName_data()
{
    QTest::addColumn<int>("number");
    // 7 is one past channel 6, the last one with a name in titles.
    QTest::newRow("one past the last") << 7;
    QTest::newRow("negative") << -1;
    QTest::newRow("far out") << 1000000;
}

// The junction box sets ChannelNumber; a number without a name keeps the
// shown channel and is neither written back nor sent.
void TstCommunicationInformationTable::channelNumberWithoutName()
{
    QFETCH(int, number);
    showMonitor();
    table->changeSourceChannel(1);
    QCOMPARE(title(), QStringLiteral("NMEA 2 output message headers:"));
    WholeObjectSpy objects;
    vgrtest::RecordSpy records;
    vgrtest::LogCapture log;
    // A nameless number leaves the title unchanged but stays in the data object, and at least one
    // log line is written. Because objects.take below must see only one whole object, this change
    // sends none.
    comms->setChannelNumber(number);
    QCOMPARE(title(), QStringLiteral("NMEA 2 output message headers:"));
    QCOMPARE(comms->ChannelNumber(), number);
    QVERIFY(!log.lines().isEmpty());

    // Shown again with the monitor off: the shown channel goes out.
    hideMonitor();
    comms->setChannelNumber(number);
    // Cleared so that only records caused by showing count.
    records.clear();
    showMonitor();
    QCOMPARE(title(), QStringLiteral("NMEA 2 output message headers:"));
    const QStringList sent = objects.take();
    QCOMPARE(sent.size(), 1);
    QVERIFY2(sent.first().contains(QLatin1String("ChannelNumber=1")), qPrintable(sent.first()));
    QCOMPARE(comms->ChannelNumber(), 1);
    QVERIFY(vgrtest::recordsOf(commsRecords(records), QStringLiteral("ChannelNumber")).isEmpty());
}

void TstCommunicationInformationTable::sourceChannelWithoutNameIsNotSent()
{
    showMonitor();
    table->changeSourceChannel(2);
    vgrtest::RecordSpy records;
    // 7 and -1 send nothing and change neither the data object nor the title. A named channel such
    // as 5 sends exactly one record.
    table->changeSourceChannel(7);
    table->changeSourceChannel(-1);
    QVERIFY(commsRecords(records).isEmpty());
    QCOMPARE(comms->ChannelNumber(), 2);
    QCOMPARE(title(), QStringLiteral("NMEA 3 output message headers:"));
    table->changeSourceChannel(5);
    const QStringList sent = commsRecords(records);
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.first().endsWith(QLatin1String("ChannelNumber=5")));
}

// The junction box reports its own ports in "CommsData".
void TstCommunicationInformationTable::junctionBoxRecordsReachTheTable()
{
    showMonitor();
    // Entries are separated by "|" and shown with a "$" prefix. The third entry takes the status 2
    // colour from statusColours, so its last digit reads as the status.
    comms->setCommsData(QStringLiteral("GPGGA0|SDDPT1|XXYYY2"));
    QCOMPARE(cell(0, 0), QStringLiteral("$GPGGA"));
    QCOMPARE(cell(0, 1), QStringLiteral("$SDDPT"));
    QCOMPARE(cell(0, 2), QStringLiteral("$XXYYY"));
    QCOMPARE(grid()->item(0, 2)->foreground().color(), QColor(255, 69, 0));

    feed({ QStringLiteral("$GPGGA,1") });
    auto *page = screen->findChild<QWidget *>("page_es_comms_setup");
    QVERIFY(!vgrtest::saveScreenshot(page, QStringLiteral("es_comms_page_headers")).isEmpty());
    comms->setDataFormat(1);
    // One full message for each status 0 to 3 fills the second screenshot.
    feed({ QStringLiteral("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47"),
             QStringLiteral("$SDDPT,12.5,0.5,*6A") },
        0);
    feed({ QStringLiteral("$PXYZ,1*00") }, 1);
    feed({ QStringLiteral("$SDDBT,bad*00") }, 2);
    feed({ QStringLiteral("$SDMTW,,C*00") }, 3);
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("es_comms_page_messages")).isEmpty());
}

void TstCommunicationInformationTable::auxLeds_data()
{
    QTest::addColumn<int>("states");
    // Bits 0 to 3 map to output 1, output 2, relay 3 and input 4. For example, 5 = 0b0101 lights
    // output 1 and relay 3. Bit 4 alone lights nothing, and -1 has every bit set, so all four
    // light.
    QTest::addColumn<QList<bool>>("lit");
    QTest::newRow("none") << 0 << QList<bool> { false, false, false, false };
    QTest::newRow("all") << 15 << QList<bool> { true, true, true, true };
    QTest::newRow("output 1 and relay 3") << 5 << QList<bool> { true, false, true, false };
    QTest::newRow("input 4") << 8 << QList<bool> { false, false, false, true };
    QTest::newRow("only a higher bit") << 16 << QList<bool> { false, false, false, false };
    QTest::newRow("every bit") << -1 << QList<bool> { true, true, true, true };
}

void TstCommunicationInformationTable::auxLeds()
{
    QFETCH(int, states);
    QFETCH(QList<bool>, lit);
    const QImage on = QPixmap(QStringLiteral(":/Resources/led_on")).toImage();
    const QImage off = QPixmap(QStringLiteral(":/Resources/led_off")).toImage();
    // With missing or identical pictures, comparing images could not tell a lit LED from an unlit
    // one.
    if (on.isNull() || off.isNull() || on == off)
        QSKIP("the LED pictures are not among the resources yet");
    auto *leds = screen->findChild<AuxStatesDisplayingWidget *>("AuxStatesIndicationWidget");
    QVERIFY(leds);
    comms->setAuxStates(states);
    const char *names[]
        = { "auxOutput1Status", "auxOutput2Status", "auxOutput3RelayStatus", "auxInput4Status" };
    for (int bit = 0; bit < 4; ++bit) {
        const QPixmap shown = leds->findChild<QLabel *>(names[bit])->pixmap(Qt::ReturnByValue);
        QCOMPARE(shown.toImage(), lit.at(bit) ? on : off);
    }
}

VGR_TEST_MAIN(TstCommunicationInformationTable)
#include "tst_communicationinformationtable.moc"
