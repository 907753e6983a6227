/*
 * Tests the SNR calibration wizard bound to the shared ESDataClass settings. init sets both
 * transducers and every calibration field to known values, flushes events, then hands the widget
 * the calibration setup and the transducer selection. Most tests play the junction box, applying
 * single-property records with receive and then checking the page the status selects, button
 * states, depth texts, progress and the results table. Button clicks are checked through RecordSpy
 * for the outgoing record while the local property stays 0. Form tests compare the built layout,
 * and the screenshot tests render each page over a dark backdrop and inside the main window.
 */
#include "screens/diagnostics/calibration/snrcalibrationwidget.h"

#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/snrcalibrationsetup.h"
#include "screens/basescreen.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>

#include <memory>

#include "modeltexts.h"
#include "recordspy.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

namespace {

// Enumeration indexes; the labels the tests expect read positions 0 and 1 as Fwd and Aft, and
// frequencies 0, 1 and 2 as 200, 50 and 38 kHz.
constexpr int fwd = 0;
constexpr int aft = 1;
constexpr int khz200 = 0;
constexpr int khz50 = 1;
constexpr int khz38 = 2;

ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

SnrCalibrationSetup *snr()
{
    return setup()->SnrCalibSetup();
}

ESTransducerSelectSetup *transducers()
{
    return setup()->SetupSetup()->TransducerSelectSetup();
}

// Channel 1 gives TransducerSetup1; any other channel gives TransducerSetup2.
EsTransducerSetup *transducer(int channel)
{
    return channel == 1 ? transducers()->TransducerSetup1() : transducers()->TransducerSetup2();
}

// A single-property record from the junction box, applied as received, then
// the events it queued. The path is the settings object below ESSetup and
// the assignment, such as "SnrCalibSetup,Status=3".
void receive(const QString &path)
{
    // The prefix names the record type, the single-property form and the root object ESSetup; the
    // path supplies the rest, down to the assignment.
    const QString record = QStringLiteral("Type_Setup,SingleProperty,ESSetup,") + path;
    // A record that isn't applied aborts the whole run, so a wrong path in the test data can't
    // pass unnoticed.
    if (!setup()->deserializeSingleProperty(record))
        qFatal("record not applied: %s", qPrintable(record));
    // Some widget updates run from queued events (resultsTravelAsCopies shows the table resets
    // only here), so they are flushed before the caller checks anything.
    QCoreApplication::processEvents();
}

// Applies the records in list order and flushes events after each one, so the order of a list
// decides the outcome, as in the depth button rules.
void receiveAll(const QStringList &paths)
{
    for (const QString &path : paths)
        receive(path);
}

// Builds the path to one transducer's setting; channel 2 with "Position=4" gives
// "SetupSetup,TransducerSelectSetup,TransducerSetup2,Position=4".
QString transducerPath(int channel, const QString &assignment)
{
    return QStringLiteral("SetupSetup,TransducerSelectSetup,TransducerSetup%1,").arg(channel)
        + assignment;
}

} // namespace

// The wizard over the real shared settings and the property registry, as
// the screen shell connects it; the junction box's answers are applied as
// received records.
class TstSnrCalibrationWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void controls_data();
    void controls();
    void stateBeforeAnySignal();
    void nothingIsReadWhenConnected();
    void statusSelectsPage_data();
    void statusSelectsPage();
    void commandButtons_data();
    void commandButtons();
    void nextButtonFollowsSelections_data();
    void nextButtonFollowsSelections();
    void depthButtonRules_data();
    void depthButtonRules();
    void depthText_data();
    void depthText();
    void selectionLabelsFollowPositions();
    void progress_data();
    void progress();
    void results_data();
    void results();
    void resultsTravelAsCopies();
    void statusWaitingEmptiesTheTable();
    void pictures();
    void overlayOfTheMainWindow();

private:
    template <typename Widget> Widget *child(const char *name) const;
    QWidget *currentPage() const;

    // Built afresh by init for each test and deleted by cleanup.
    SnrCalibrationWidget *widget = nullptr;
};

// Looks a descendant up by type and object name; a missing control aborts the run instead of
// handing the test a null pointer.
template <typename Widget> Widget *TstSnrCalibrationWidget::child(const char *name) const
{
    Widget *found = widget->findChild<Widget *>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no %s", name);
    return found;
}

// The wizard's page is the stacked widget's current child, compared by object name.
QWidget *TstSnrCalibrationWidget::currentPage() const
{
    return child<QStackedWidget>("stackedWidget")->currentWidget();
}

// The settings are written and their events flushed before the widget exists, so the widget starts
// from these values without seeing them as changes. Both channels start selected (Ch1Selected 0
// reads as Yes), status 0 is the waiting page, and progress and depths are zero.
void TstSnrCalibrationWidget::init()
{
    transducer(1)->setPosition(fwd);
    transducer(1)->setSensorFrequencyLow(khz50);
    transducer(1)->setSensorFrequencyHigh(khz200);
    transducer(2)->setPosition(aft);
    transducer(2)->setSensorFrequencyLow(khz38);
    transducer(2)->setSensorFrequencyHigh(khz200);
    snr()->setStatus(0);
    snr()->setProgress(0);
    snr()->setCh1Selected(0);
    snr()->setCh2Selected(0);
    snr()->setManDepthCh1(0.0);
    snr()->setManDepthCh2(0.0);
    QCoreApplication::processEvents();
    widget = new SnrCalibrationWidget;
    widget->setSnrCalibrationSetup(snr());
    widget->setTransducerSelectSetup(transducers());
}

// Flushes events left over by the deleted widget before the next init rewrites the shared
// settings.
void TstSnrCalibrationWidget::cleanup()
{
    delete widget;
    widget = nullptr;
    QCoreApplication::processEvents();
}

// One row per page after the waiting page: stack index, page and panel names, the icon label,
// whether the panel is the tall one, and how the panel's style sheet starts.
void TstSnrCalibrationWidget::form_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("tall");
    QTest::addColumn<QString>("firstSelector");
    QTest::newRow("channel selection") << 1 << "page_channel_selection"
                                       << "channel_selection_widget"
                                       << "icon_label_4" << true << "QWidget {";
    QTest::newRow("manual depth entry") << 2 << "page_manual_depth_entry"
                                        << "manual_depth_entry_widget"
                                        << "icon_label_5" << false << "QWidget {";
    QTest::newRow("ready") << 3 << "page_ready"
                           << "ready_widget"
                           << "icon_label" << false << "QWidget {";
    QTest::newRow("running") << 4 << "page_running"
                             << "running_widget"
                             << "icon_label_2" << false << "QWidget#running_widget {";
    QTest::newRow("finished") << 5 << "page_finished"
                              << "finished_widget"
                              << "icon_label_3" << true << "QWidget#finished_widget {";
}

// The widget is 800 x 260 with six pages, the waiting page first and current. Tall panels sit at y
// 36 with height 224, the others at y 79 with height 181, both ending at y 260; the icon sits at y
// 13 or 59 to match.
void TstSnrCalibrationWidget::form()
{
    QFETCH(int, index);
    QFETCH(QString, page);
    QFETCH(QString, panel);
    QFETCH(QString, icon);
    QFETCH(bool, tall);
    QFETCH(QString, firstSelector);

    QCOMPARE(widget->objectName(), QStringLiteral("SnrCalibrationWidget"));
    QCOMPARE(widget->size(), QSize(800, 260));
    const QStackedWidget *stack = child<QStackedWidget>("stackedWidget");
    QCOMPARE(stack->count(), 6);
    QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("page_waiting"));
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(stack->widget(index)->objectName(), page);

    const QWidget *panelWidget = stack->widget(index)->findChild<QWidget *>(panel);
    QVERIFY(panelWidget != nullptr);
    QCOMPARE(panelWidget->geometry(), tall ? QRect(30, 36, 741, 224) : QRect(30, 79, 741, 181));
    QCOMPARE(panelWidget->property("frameColored"), QVariant(false));
    QVERIFY(panelWidget->styleSheet().startsWith(firstSelector));
    QVERIFY(panelWidget->styleSheet().contains("qproperty-alignment: AlignCenter;"));

    const QLabel *iconLabel = child<QLabel>(qPrintable(icon));
    QCOMPARE(iconLabel->parentWidget(), stack->widget(index));
    QCOMPARE(iconLabel->geometry(), QRect(10, tall ? 13 : 59, 51, 51));
    QVERIFY(!iconLabel->pixmap(Qt::ReturnByValue).isNull());
    // The icon lies over the panel's corner.
    const QObjectList siblings = stack->widget(index)->children();
    // Later children are painted above earlier ones, so the icon must come after the panel in the
    // child list.
    QVERIFY(siblings.indexOf(const_cast<QLabel *>(iconLabel))
        > siblings.indexOf(const_cast<QWidget *>(panelWidget)));

    const QProgressBar *bar = child<QProgressBar>("progressBar");
    QVERIFY(bar->styleSheet().contains("QProgressBar::chunk"));
    QVERIFY(bar->font().bold());
    const QTableView *table = child<QTableView>("results_table_view");
    QCOMPARE(table->geometry(), QRect(40, 10, 651, 151));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!table->isCornerButtonEnabled());
    // The table's style sheet must end in these marker comments, compared character for character,
    // newlines included.
    QVERIFY(table->styleSheet().endsWith(
        "/*selector=*=s*//*theme1:color*/\n"
        "/*selector=notUsed-*=s*//*theme1:gridline-color*/\n"
        "/*selector=notUsed-QHeaderView::section=s*//*theme1:color*/\n"
        "/*selector=notUsed-QHeaderView::section=s*//*theme1:border-color*/"));
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QCOMPARE(table->verticalHeader()->font().weight(), 75);
}

// Each row names a control, its class, the panel that owns it, its geometry within that owner, its
// text, its point size and whether its style sheet is exactly "color:grey". Both selection labels
// read "FWD / 50 kHz" in the form as built.
void TstSnrCalibrationWidget::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("grey");
    const QString label = QStringLiteral("QLabel");
    const QString button = QStringLiteral("QPushButton");
    const QString cancel = QStringLiteral("Cancel\nCalibration");
    const QString restart = QStringLiteral("Restart\nCalibration");

    QTest::newRow("stack") << "stackedWidget"
                           << "QStackedWidget"
                           << "SnrCalibrationWidget" << QRect(0, 0, 800, 261) << QString() << -1
                           << false;

    const QString selection = QStringLiteral("channel_selection_widget");
    QTest::newRow("selection title")
        << "channel_selection_label" << label << selection << QRect(10, 10, 721, 31)
        << "Select which transducers to calibrate:" << 13 << false;
    QTest::newRow("channel 1 label") << "ch1_selection_label" << label << selection
                                     << QRect(210, 50, 151, 31) << "FWD / 50 kHz" << 13 << false;
    QTest::newRow("channel 2 label") << "ch2_selection_label" << label << selection
                                     << QRect(380, 50, 151, 31) << "FWD / 50 kHz" << 13 << false;
    QTest::newRow("channel 1 selection") << "ch1_selection_btn" << button << selection
                                         << QRect(216, 80, 141, 51) << "Yes" << 14 << false;
    QTest::newRow("channel 2 selection") << "ch2_selection_btn" << button << selection
                                         << QRect(386, 80, 141, 51) << "Yes" << 14 << false;
    QTest::newRow("next") << "next_btn" << button << selection << QRect(10, 163, 141, 51) << "Next"
                          << 14 << false;
    QTest::newRow("cancel selection") << "cancel_btn_4" << button << selection
                                      << QRect(590, 163, 141, 51) << cancel << 14 << false;

    const QString depths = QStringLiteral("manual_depth_entry_widget");
    QTest::newRow("depth title") << "manual_depth_entry_label_5" << label << depths
                                 << QRect(10, 2, 721, 91)
                                 << "Please enter the current depth for active channel(s)." << 13
                                 << false;
    QTest::newRow("depth hint") << "manual_depth_entry_label_6" << label << depths
                                << QRect(200, 66, 331, 31)
                                << "Click to enter depth below transducer" << 13 << true;
    QTest::newRow("depth 1 caption") << "manual_depth_entry_label_7" << label << depths
                                     << QRect(240, 90, 101, 31) << "Ch 1 Depth" << 13 << true;
    QTest::newRow("depth 2 caption") << "manual_depth_entry_label_8" << label << depths
                                     << QRect(390, 90, 101, 31) << "Ch 2 Depth" << 13 << true;
    QTest::newRow("depth 1") << "dpt_ch1_btn" << button << depths << QRect(220, 120, 141, 51)
                             << "Ch 1 Depth" << 14 << false;
    QTest::newRow("depth 2") << "dpt_ch2_btn" << button << depths << QRect(370, 120, 141, 51)
                             << "Ch 2 Depth" << 14 << false;
    QTest::newRow("cancel depths")
        << "cancel_btn_3" << button << depths << QRect(590, 120, 141, 51) << cancel << 14 << false;

    const QString ready = QStringLiteral("ready_widget");
    QTest::newRow("ready text")
        << "ready_label_1" << label << ready << QRect(10, 2, 721, 91)
        << "System has tried to detect bottom on selected channel(s). \nIf detected depth on "
           "either channel is incorrect, \nplease enter the correct depth(s) again.\nStart "
           "calibration if depth(s) are detected correctly."
        << 13 << false;
    QTest::newRow("ready hint") << "ready_label_2" << label << ready << QRect(270, 90, 191, 31)
                                << "Click to enter depth(s)" << 13 << true;
    QTest::newRow("start") << "start_btn" << button << ready << QRect(10, 120, 141, 51)
                           << "Start\nCalibration" << 14 << false;
    QTest::newRow("change depths")
        << "manual_entry_btn" << button << ready << QRect(295, 120, 141, 51) << "Change \nDepth(s)"
        << 14 << false;
    QTest::newRow("cancel ready") << "cancel_btn" << button << ready << QRect(590, 120, 141, 51)
                                  << cancel << 14 << false;

    const QString running = QStringLiteral("running_widget");
    QTest::newRow("running text")
        << "running_label" << label << running << QRect(10, 0, 721, 91)
        << "Calibration is running, please wait...\nIf system starts showing incorrect depth on "
           "selected channel(s), please restart or cancel the calibration."
        << 13 << false;
    QTest::newRow("progress") << "progressBar"
                              << "QProgressBar" << running << QRect(130, 92, 461, 21) << QString()
                              << 12 << false;
    QTest::newRow("restart running")
        << "restart_btn" << button << running << QRect(440, 120, 141, 51) << restart << 14 << false;
    QTest::newRow("cancel running")
        << "cancel_btn_5" << button << running << QRect(590, 120, 141, 51) << cancel << 14 << false;

    const QString finished = QStringLiteral("finished_widget");
    QTest::newRow("results") << "results_table_view"
                             << "QTableView" << finished << QRect(40, 10, 651, 151) << QString()
                             << 12 << false;
    QTest::newRow("note") << "finished_note_label" << label << finished << QRect(153, 159, 281, 61)
                          << "\"Unacceptable\" results will be ignored if calibration is accepted."
                          << 13 << true;
    QTest::newRow("accept") << "accept_btn" << button << finished << QRect(10, 163, 141, 51)
                            << "Accept\nCalibration" << 14 << false;
    QTest::newRow("restart finished") << "restart_btn_2" << button << finished
                                      << QRect(440, 163, 141, 51) << restart << 14 << false;
    QTest::newRow("reject") << "cancel_btn_6" << button << finished << QRect(590, 163, 141, 51)
                            << "Reject\nCalibration" << 14 << false;
}

// Labels must wrap and buttons must not be flat; grey holds only for the exact style sheet text
// "color:grey", so any other sheet counts as not grey.
void TstSnrCalibrationWidget::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, owner);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QFETCH(bool, grey);
    // The form as built, before the settings are handed over.
    const SnrCalibrationWidget form;
    const QWidget *control = form.findChild<QWidget *>(name);
    const QString mismatch
        = vgrtest::formWidgetMismatch(control, className, owner, geometry, text, pointSize);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(control->styleSheet() == QLatin1String("color:grey"), grey);
    if (const auto *labelWidget = qobject_cast<const QLabel *>(control))
        QVERIFY(labelWidget->wordWrap());
    if (const auto *buttonWidget = qobject_cast<const QPushButton *>(control))
        QVERIFY(!buttonWidget->isFlat());
}

// With the settings handed over but no change received, every button is enabled, the selection
// labels keep the form's text, the note label is not hidden, and progress and table are empty.
void TstSnrCalibrationWidget::stateBeforeAnySignal()
{
    QCOMPARE(currentPage()->objectName(), QStringLiteral("page_waiting"));
    QCOMPARE(child<QLabel>("ch1_selection_label")->text(), QStringLiteral("FWD / 50 kHz"));
    QCOMPARE(child<QLabel>("ch2_selection_label")->text(), QStringLiteral("FWD / 50 kHz"));
    for (const QPushButton *button : widget->findChildren<QPushButton *>())
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QVERIFY(!child<QLabel>("finished_note_label")->isHidden());
    QCOMPARE(child<QProgressBar>("progressBar")->value(), 0);
    QCOMPARE(child<QTableView>("results_table_view")->model()->rowCount(), 0);
    // The bound buttons show their settings from the start.
    QCOMPARE(child<QPushButton>("ch1_selection_btn")->text(), QStringLiteral("Yes "));
}

// Settings changed and flushed before the widget connects aren't shown: page, progress, table,
// label text and button enablement keep the form's state, even with both channels deselected and
// channel 1 not connected. Only the bound selection button reads its setting, showing "No " for 1.
void TstSnrCalibrationWidget::nothingIsReadWhenConnected()
{
    snr()->setStatus(3);
    snr()->setProgress(60);
    snr()->setCh1Selected(1);
    snr()->setCh2Selected(1);
    snr()->setCh2HighResult(QStringLiteral("37.0_40.0_G_ok"));
    transducer(1)->setPosition(4);
    QCoreApplication::processEvents();

    SnrCalibrationWidget fresh;
    fresh.setSnrCalibrationSetup(snr());
    fresh.setTransducerSelectSetup(transducers());
    QCoreApplication::processEvents();
    const auto find
        = [&fresh](const char *name) { return fresh.findChild<QWidget *>(QLatin1String(name)); };
    QCOMPARE(fresh.findChild<QStackedWidget *>()->currentIndex(), 0);
    QCOMPARE(fresh.findChild<QProgressBar *>()->value(), 0);
    QCOMPARE(fresh.findChild<QTableView *>()->model()->rowCount(), 0);
    QCOMPARE(
        static_cast<QLabel *>(find("ch1_selection_label"))->text(), QStringLiteral("FWD / 50 kHz"));
    QVERIFY(find("next_btn")->isEnabled());
    QVERIFY(find("dpt_ch1_btn")->isEnabled());
    QCOMPARE(static_cast<QPushButton *>(find("ch1_selection_btn"))->text(), QStringLiteral("No "));
}

void TstSnrCalibrationWidget::statusSelectsPage_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("page");
    // From the ready page.
    QTest::newRow("waiting") << "0"
                             << "page_waiting";
    QTest::newRow("channel selection") << "1"
                                       << "page_channel_selection";
    QTest::newRow("manual depth entry") << "2"
                                        << "page_manual_depth_entry";
    QTest::newRow("ready again") << "3"
                                 << "page_ready";
    QTest::newRow("running") << "4"
                             << "page_running";
    QTest::newRow("finished") << "5"
                              << "page_finished";
    // Statuses outside 0 to 5 change nothing, so the ready page stays.
    QTest::newRow("6 unknown") << "6"
                               << "page_ready";
    QTest::newRow("7 unknown") << "7"
                               << "page_ready";
    QTest::newRow("negative") << "-1"
                              << "page_ready";
}

// Each row starts on status 3, so an unknown status can be seen to leave that page in place.
void TstSnrCalibrationWidget::statusSelectsPage()
{
    QFETCH(QString, status);
    QFETCH(QString, page);
    receive(QStringLiteral("SnrCalibSetup,Status=3"));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("page_ready"));
    receive(QStringLiteral("SnrCalibSetup,Status=") + status);
    QCOMPARE(currentPage()->objectName(), page);
}

// Each row names the button, the status whose page shows it, and the command property its click
// sets; several buttons share Cancel, GoToManualDepthEntry or InitCalib.
void TstSnrCalibrationWidget::commandButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("command");
    QTest::newRow("start") << "start_btn" << 3 << "Start";
    QTest::newRow("accept") << "accept_btn" << 5 << "AcceptCalib";
    QTest::newRow("next") << "next_btn" << 1 << "GoToManualDepthEntry";
    QTest::newRow("change depths") << "manual_entry_btn" << 3 << "GoToManualDepthEntry";
    QTest::newRow("cancel on ready") << "cancel_btn" << 3 << "Cancel";
    QTest::newRow("cancel on depth entry") << "cancel_btn_3" << 2 << "Cancel";
    QTest::newRow("cancel on selection") << "cancel_btn_4" << 1 << "Cancel";
    QTest::newRow("cancel while running") << "cancel_btn_5" << 4 << "Cancel";
    QTest::newRow("reject") << "cancel_btn_6" << 5 << "Cancel";
    QTest::newRow("restart while running") << "restart_btn" << 4 << "InitCalib";
    QTest::newRow("restart when finished") << "restart_btn_2" << 5 << "InitCalib";
}

// A click sends exactly one record setting the command to 1, while the local property stays 0 and
// emits no change signal.
void TstSnrCalibrationWidget::commandButtons()
{
    QFETCH(QString, button);
    QFETCH(int, status);
    QFETCH(QString, command);
    // Shown and exposed so the click reaches a visible button on the page that the status selects.
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    receive(QStringLiteral("SnrCalibSetup,Status=") + QString::number(status));
    QPushButton *pushButton = child<QPushButton>(qPrintable(button));
    QVERIFY(pushButton->isVisible());

    // The change signal is found by name, so Start gives StartChanged(int); isValid fails if the
    // settings object has no such signal.
    const QMetaObject *meta = snr()->metaObject();
    QSignalSpy changed(snr(),
        meta->method(meta->indexOfSignal(qPrintable(command + QStringLiteral("Changed(int)")))));
    QVERIFY(changed.isValid());
    vgrtest::RecordSpy sent;
    QTest::mouseClick(pushButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(sent.take(),
        QStringList(QStringLiteral("Type_Setup,SingleProperty,ESSetup,SnrCalibSetup,") + command
            + QStringLiteral("=1")));
    QCOMPARE(snr()->property(qPrintable(command)).toInt(), 0);
    QCOMPARE(changed.count(), 0);
    // The junction box answers with a new status; until then the page stays.
    QCOMPARE(snr()->Status(), status);
}

// Next stays enabled while at least one channel is selected (value 0).
void TstSnrCalibrationWidget::nextButtonFollowsSelections_data()
{
    QTest::addColumn<int>("ch1");
    QTest::addColumn<int>("ch2");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("channel 1 back to Yes") << 0 << 1 << true;
    QTest::newRow("channel 2 back to Yes") << 1 << 0 << true;
    QTest::newRow("both stay No") << 1 << 1 << false;
}

// Deselecting channel 1 alone leaves Next enabled and deselecting both disables it; the row values
// then reselect one channel or keep both off.
void TstSnrCalibrationWidget::nextButtonFollowsSelections()
{
    QFETCH(int, ch1);
    QFETCH(int, ch2);
    QFETCH(bool, enabled);
    const QPushButton *next = child<QPushButton>("next_btn");
    receive(QStringLiteral("SnrCalibSetup,Ch1Selected=1"));
    QVERIFY(next->isEnabled());
    receive(QStringLiteral("SnrCalibSetup,Ch2Selected=1"));
    QVERIFY(!next->isEnabled());
    receive(QStringLiteral("SnrCalibSetup,Ch1Selected=%1").arg(ch1));
    receive(QStringLiteral("SnrCalibSetup,Ch2Selected=%1").arg(ch2));
    QCOMPARE(next->isEnabled(), enabled);
}

void TstSnrCalibrationWidget::depthButtonRules_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<bool>("enabled");
    // %1 is the channel.
    const QString deselect = QStringLiteral("SnrCalibSetup,Ch%1Selected=1");
    const QString select = QStringLiteral("SnrCalibSetup,Ch%1Selected=0");
    // Position 4 is not connected; 2 is Port, a connected position.
    const QString notConnected = QStringLiteral("Position=4");
    const QString port = QStringLiteral("Position=2");
    // The same six cases run for each channel, tagged "channel N: ".
    for (int channel = 1; channel <= 2; ++channel) {
        const QByteArray tag = QByteArray("channel ") + QByteArray::number(channel) + ": ";
        QTest::newRow(tag + "deselected")
            << channel << QStringList({ deselect.arg(channel) }) << false;
        QTest::newRow(tag + "selected again")
            << channel << QStringList({ deselect.arg(channel), select.arg(channel) }) << true;
        // Not connected disables the depth button even while the channel is selected.
        QTest::newRow(tag + "not connected though selected")
            << channel
            << QStringList({ select.arg(channel), transducerPath(channel, notConnected) }) << false;
        // A selection change while not connected keeps the button disabled.
        QTest::newRow(tag + "selection change while not connected")
            << channel
            << QStringList({ transducerPath(channel, notConnected), select.arg(channel) }) << false;
        // A change to a connected position enables the button even for a deselected channel, until
        // that channel's next selection change sets it again.
        QTest::newRow(tag + "connected position enables a deselected channel")
            << channel << QStringList({ deselect.arg(channel), transducerPath(channel, port) })
            << true;
        QTest::newRow(tag + "until the next selection change")
            << channel
            << QStringList(
                   { deselect.arg(channel), transducerPath(channel, port), deselect.arg(channel) })
            << false;
    }
    // Channel 2's selection change leaves channel 1's button as the position change set it.
    QTest::newRow("the other channel's selection leaves it")
        << 1 << QStringList({ deselect.arg(1), transducerPath(1, port), select.arg(2) }) << true;
}

void TstSnrCalibrationWidget::depthButtonRules()
{
    QFETCH(int, channel);
    QFETCH(QStringList, records);
    QFETCH(bool, enabled);
    // The records apply in order, so the button shows whichever rule the last of them triggered.
    receiveAll(records);
    QCOMPARE(
        child<QPushButton>(channel == 1 ? "dpt_ch1_btn" : "dpt_ch2_btn")->isEnabled(), enabled);
    // The wizard enables no other button but Next.
    for (const char *name : { "start_btn", "accept_btn", "cancel_btn", "restart_btn" })
        QVERIFY(child<QPushButton>(name)->isEnabled());
}

// Depths below 0.001 count as not entered and show Enter Depth; from 0.001 on the button shows the
// depth.
void TstSnrCalibrationWidget::depthText_data()
{
    QTest::addColumn<QString>("depth");
    QTest::addColumn<bool>("enterDepth");
    QTest::newRow("zero") << "0.0" << true;
    QTest::newRow("below a millimetre") << "0.0009" << true;
    QTest::newRow("a millimetre") << "0.001" << false;
    QTest::newRow("entered") << "12.5" << false;
}

// Each channel first receives 3.0, so the row's value is a change even when it is init's 0.0; the
// 12.5 case also checks that channel 1's text starts with the figure.
void TstSnrCalibrationWidget::depthText()
{
    QFETCH(QString, depth);
    QFETCH(bool, enterDepth);
    for (int channel = 1; channel <= 2; ++channel) {
        const QPushButton *button
            = child<QPushButton>(channel == 1 ? "dpt_ch1_btn" : "dpt_ch2_btn");
        receive(QStringLiteral("SnrCalibSetup,ManDepthCh%1=3.0").arg(channel));
        QVERIFY(button->text() != QLatin1String("Enter Depth"));
        receive(QStringLiteral("SnrCalibSetup,ManDepthCh%1=").arg(channel) + depth);
        if (enterDepth)
            QCOMPARE(button->text(), QStringLiteral("Enter Depth"));
        else
            QVERIFY2(button->text() != QLatin1String("Enter Depth"), qPrintable(button->text()));
    }
    if (depth == QLatin1String("12.5"))
        QVERIFY(child<QPushButton>("dpt_ch1_btn")->text().startsWith(QLatin1String("12.5")));
}

// A position change relabels only that channel's selection label as position and channel number; 2
// reads Port and 3 Strb.
void TstSnrCalibrationWidget::selectionLabelsFollowPositions()
{
    // The position text ends in a blank.
    receive(transducerPath(1, QStringLiteral("Position=2")));
    QCOMPARE(child<QLabel>("ch1_selection_label")->text(), QStringLiteral("Port  (Channel 1)"));
    QCOMPARE(child<QLabel>("ch2_selection_label")->text(), QStringLiteral("FWD / 50 kHz"));
    receive(transducerPath(2, QStringLiteral("Position=3")));
    QCOMPARE(child<QLabel>("ch2_selection_label")->text(), QStringLiteral("Strb  (Channel 2)"));
}

// Values outside 0 to 100 leave the bar at the 40 set before.
void TstSnrCalibrationWidget::progress_data()
{
    QTest::addColumn<QString>("progress");
    QTest::addColumn<int>("shown");
    QTest::newRow("none") << "0" << 0;
    QTest::newRow("half") << "57" << 57;
    QTest::newRow("done") << "100" << 100;
    QTest::newRow("above 100") << "101" << 40;
    QTest::newRow("negative") << "-1" << 40;
    QTest::newRow("far above") << "100000" << 40;
}

// Each row starts from 40 so a rejected value shows as no change.
void TstSnrCalibrationWidget::progress()
{
    QFETCH(QString, progress);
    QFETCH(int, shown);
    receive(QStringLiteral("SnrCalibSetup,Progress=40"));
    receive(QStringLiteral("SnrCalibSetup,Progress=") + progress);
    QCOMPARE(child<QProgressBar>("progressBar")->value(), shown);
}

// Each row applies its records after status 5 and lists the expected row headers and whether the
// unacceptable note shows; the note follows whether a listed result is rated U.
void TstSnrCalibrationWidget::results_data()
{
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("note");
    const QString unacceptable
        = QStringLiteral("SnrCalibSetup,Ch2HighResult=37.0_00.0_U_Bottom.lost");
    const QString good = QStringLiteral("SnrCalibSetup,Ch1LowResult=37.0_41.5_G_ok");
    QTest::newRow("good and unacceptable")
        << QStringList({ good, unacceptable }) << QStringList({ "Fwd / 50 kHz", "Aft / 200 kHz" })
        << true;
    // Replacing the only U with G for the same slot hides the note.
    QTest::newRow("a later good result hides the note")
        << QStringList(
               { good, unacceptable, QStringLiteral("SnrCalibSetup,Ch2HighResult=37.0_39.0_G_ok") })
        << QStringList({ "Fwd / 50 kHz", "Aft / 200 kHz" }) << false;
    // N for the same slot removes its row, and the note goes with it.
    QTest::newRow("unrated result leaves the table") << QStringList({ good, unacceptable,
        QStringLiteral("SnrCalibSetup,Ch2HighResult=37.0_37.0_N_Bottom.lost") })
                                                     << QStringList({ "Fwd / 50 kHz" }) << false;
    QTest::newRow("three parts add no row")
        << QStringList({ QStringLiteral("SnrCalibSetup,Ch1HighResult=37.0_39.0_U") })
        << QStringList() << false;
    QTest::newRow("unknown letter adds no row")
        << QStringList({ QStringLiteral("SnrCalibSetup,Ch2LowResult=37.0_39.0_u_low") })
        << QStringList() << false;
}

void TstSnrCalibrationWidget::results()
{
    QFETCH(QStringList, results);
    QFETCH(QStringList, rows);
    QFETCH(bool, note);
    receive(QStringLiteral("SnrCalibSetup,Status=5"));
    receiveAll(results);
    const QTableView *table = child<QTableView>("results_table_view");
    QCOMPARE(vgrtest::rowHeaderTexts(*table->model()), rows);
    QCOMPARE(!child<QLabel>("finished_note_label")->isHidden(), note);
}

// The first result is set with signals on, the second with the settings object's signals blocked.
// The table resets only once events run and then shows "first", so the text shown is the one the
// signal carried, not the setting's current value.
void TstSnrCalibrationWidget::resultsTravelAsCopies()
{
    const QTableView *table = child<QTableView>("results_table_view");
    QSignalSpy resets(table->model(), &QAbstractItemModel::modelReset);
    snr()->setCh1LowResult(QStringLiteral("37.0_41.5_G_first"));
    {
        const QSignalBlocker quiet(snr());
        snr()->setCh1LowResult(QStringLiteral("37.0_20.0_U_second"));
    }
    QCOMPARE(resets.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(vgrtest::columnTexts(*table->model(), 3), QStringList({ "first" }));
}

// Unknown status 7 keeps the rows; status 0 returns to the waiting page and empties the table,
// while the note keeps its last state until a result arrives.
void TstSnrCalibrationWidget::statusWaitingEmptiesTheTable()
{
    receiveAll({ QStringLiteral("SnrCalibSetup,Status=5"),
        QStringLiteral("SnrCalibSetup,Ch1LowResult=37.0_20.0_U_Bottom.lost") });
    const QTableView *table = child<QTableView>("results_table_view");
    QCOMPARE(table->model()->rowCount(), 1);
    QVERIFY(!child<QLabel>("finished_note_label")->isHidden());
    receive(QStringLiteral("SnrCalibSetup,Status=7"));
    QCOMPARE(table->model()->rowCount(), 1);
    receive(QStringLiteral("SnrCalibSetup,Status=0"));
    QCOMPARE(currentPage()->objectName(), QStringLiteral("page_waiting"));
    QCOMPARE(table->model()->rowCount(), 0);
    // The note follows results only.
    QVERIFY(!child<QLabel>("finished_note_label")->isHidden());
    // A D result lists one row and, with no U listed, hides the note.
    receive(QStringLiteral("SnrCalibSetup,Ch2LowResult=37.0_40.0_D_weak.echo"));
    QCOMPARE(vgrtest::rowHeaderTexts(*table->model()), QStringList({ "Aft / 38 kHz" }));
    QVERIFY(child<QLabel>("finished_note_label")->isHidden());
}

void TstSnrCalibrationWidget::pictures()
{
    // Over a dark echogram-like backdrop, as the overlay is seen.
    QWidget backdrop;
    backdrop.resize(820, 280);
    backdrop.setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 60);"));
    widget->setParent(&backdrop);
    // The guard is destroyed before the backdrop, so the widget is detached first and cleanup can
    // still delete it.
    const auto release = qScopeGuard([this] { widget->setParent(nullptr); });
    widget->move(10, 10);
    widget->setStyleSheet(QStringLiteral("background-color: transparent;"));
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
    // Positions go away and back so each label gets a change event, one channel is deselected, and
    // results fill every row of the finished page.
    receiveAll({ transducerPath(1, QStringLiteral("Position=2")),
        transducerPath(1, QStringLiteral("Position=0")),
        transducerPath(2, QStringLiteral("Position=3")),
        transducerPath(2, QStringLiteral("Position=1")),
        QStringLiteral("SnrCalibSetup,Ch2Selected=1"),
        QStringLiteral("SnrCalibSetup,ManDepthCh1=12.5"),
        QStringLiteral("SnrCalibSetup,Progress=64"),
        QStringLiteral("SnrCalibSetup,Ch1LowResult=37.0_41.5_G_ok"),
        QStringLiteral("SnrCalibSetup,Ch1HighResult=37.0_39.0_D_weak.echo"),
        QStringLiteral("SnrCalibSetup,Ch2LowResult=37.0_31.0_P_noise"),
        QStringLiteral("SnrCalibSetup,Ch2HighResult=37.0_00.0_U_Bottom.lost") });
    // Saves one screenshot per page for statuses 1 to 5; saveScreenshot must return a nonempty
    // result each time.
    for (int status = 1; status <= 5; ++status) {
        receive(QStringLiteral("SnrCalibSetup,Status=%1").arg(status));
        QVERIFY(!vgrtest::saveScreenshot(
            &backdrop, QStringLiteral("snrcalibrationwidget_page_%1").arg(status))
                     .isEmpty());
    }
}

// In the main window the wizard is a hidden child named snr_calibration_widget; status 1 shows it
// on channel selection and status 0 hides it again.
void TstSnrCalibrationWidget::overlayOfTheMainWindow()
{
    // The unique_ptr deletes the main window at the end, even when a failed check returns early.
    std::unique_ptr<BaseScreen> screen(vgrtest::showMainWindow());
    QVERIFY(screen != nullptr);
    auto *wizard
        = screen->findChild<SnrCalibrationWidget *>(QStringLiteral("snr_calibration_widget"));
    QVERIFY(wizard != nullptr);
    QVERIFY(!wizard->isVisible());
    receiveAll({ transducerPath(1, QStringLiteral("Position=2")),
        QStringLiteral("SnrCalibSetup,Status=1") });
    QVERIFY(wizard->isVisible());
    const auto *stack = wizard->findChild<QStackedWidget *>();
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_channel_selection"));
    QVERIFY(
        !vgrtest::saveScreenshot(screen.get(), QStringLiteral("snrcalibrationwidget_main_window"))
             .isEmpty());
    receive(QStringLiteral("SnrCalibSetup,Status=0"));
    QVERIFY(!wizard->isVisible());
}

VGR_TEST_MAIN(TstSnrCalibrationWidget)
#include "tst_snrcalibrationwidget.moc"
