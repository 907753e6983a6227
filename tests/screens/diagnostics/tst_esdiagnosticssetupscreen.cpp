/*
 * Tests the diagnostics setup page as it runs inside the main window, entered through the shell's
 * invokable navigation slots. Tests click the page's buttons or feed single-property records
 * through the shared ESSetup deserializer, then check widget states, the shared dialog's texts and
 * the records the page sends, which the RecordSpy captures. The screen, page, dialog and spy are
 * created once in initTestCase and shared by all tests. init reopens the page and clears the spy,
 * and cleanup resets the noise self-test, the dialog and the SNR calibration status. Other
 * settings persist from test to test, and QtTest runs the slots in declaration order, so that
 * order matters.
 */
#include "screens/diagnostics/esdiagnosticssetupscreen.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esdiagnosticssetup.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/noiseselftestcontainer.h"
#include "datamodel/snrcalibrationsetup.h"
#include "screens/basescreen.h"
#include "screens/diagnostics/calibration/testresultswidget.h"
#include "screens/diagnostics/scope/echoscopewidget.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/informationwidget.h"

#include "connectioncount.h"
#include "modeltexts.h"
#include "recordspy.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// The one ESSetup owned by the ESDataClass singleton; every test and the page read and write this
// same object, so values written in one test are still there in the next.
ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

// A single-property record as the junction box sends it, applied to the
// shared settings.
void fromJunctionBox(const QString &path)
{
    // QVERIFY2 inside this void helper reports a failed deserialization with the path as message
    // but returns only from the helper, so the calling test goes on.
    QVERIFY2(setup()->deserializeSingleProperty(
                 QStringLiteral("Type_Setup,SingleProperty,ESSetup,") + path),
        qPrintable(path));
}

// The same prefix as fromJunctionBox, but only built, so tests can compare it with the records the
// page sends.
QString record(const QString &path)
{
    return QStringLiteral("Type_Setup,SingleProperty,ESSetup,") + path;
}

// The page starts the noise self-test by sending NoiseSelfTest=1 and ends it by sending
// NoiseSelfTest=0; the tests expect exactly one of these records per start or end.
const QString startRecord = record("DiagnosticsSetup,NoiseSelfTest=1");
const QString endRecord = record("DiagnosticsSetup,NoiseSelfTest=0");

// The texts of one column of an information widget, 0 names and 2 values,
// without the blank the widget pads its cells with.
QStringList rowTexts(const InformationWidget *widget, int column)
{
    // Column 1 is skipped; the tests read only the name column 0 and the value column 2.
    QStringList texts = vgrtest::columnTexts(*widget->tableWidget()->model(), column);
    for (QString &text : texts)
        text = text.trimmed();
    return texts;
}

// From single-ping mode with no ping running, so that every pinging
// button starts enabled or disabled by the rules alone.
void setPingingSequence(int sequence)
{
    // Ends with the requested sequence written last, after channel 1's single ping was cleared, so
    // the enabled states come from that sequence; channel 2's single ping is not touched here and
    // is reset to 0 by singlePing itself.
    fromJunctionBox(QStringLiteral("TestScreenSetup,PingingSequence=1"));
    fromJunctionBox(QStringLiteral("TestScreenSetup,Ch1SinglePing=0"));
    fromJunctionBox(QStringLiteral("TestScreenSetup,PingingSequence=%1").arg(sequence));
}

// The order matches the bool lists in the pinging data tables: sequence, channel 1 and 2
// continuous, channel 1 and 2 single ping.
const QStringList pingingButtons = { "es_st_PingingSequence_TestScreenSetup_btn",
    "es_st_Ch1PingingOn_TestScreenSetup_btn", "es_st_Ch2PingingOn_TestScreenSetup_btn",
    "es_st_Ch1SinglePing_TestScreenSetup_btn", "es_st_Ch2SinglePing_TestScreenSetup_btn" };

} // namespace

// The diagnostics page in the real main window, with the shell's shared
// dialog, the real settings and the serialization relay, under a German
// desktop locale.
class TstESDiagnosticsSetupScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    // Declared first among the tests because it needs the settings before any noise status has
    // been written, which several later tests do.
    void noiseRowsWaitForFirstResult();
    void construction();
    void showingOpensSimulationPage();
    void navigation_data();
    void navigation();
    void bandSelector();
    void pingingSequence_data();
    void pingingSequence();
    void singlePing_data();
    void singlePing();
    void pingDelayAndAutoFunctions_data();
    void pingDelayAndAutoFunctions();
    void question_data();
    void question();
    void noAsksNothing();
    void yesStartsTest_data();
    void yesStartsTest();
    void cancelTest_data();
    void cancelTest();
    void junctionBoxEndsTest_data();
    void junctionBoxEndsTest();
    void snrStart_data();
    void snrStart();
    void resultsOverlay();
    void noiseSummary_data();
    void noiseSummary();
    void otherChannelIsRecomputed();
    void supplyRows();
    void simulationPagePicture();

private:
    // Finds a descendant of the page by object name, searching recursively. A missing name trips
    // Q_ASSERT_X with that name in debug builds; in release builds it returns null.
    template <typename T = QWidget> T *child(const char *name) const
    {
        auto *found = page->findChild<T *>(QLatin1String(name));
        Q_ASSERT_X(found, "child", name);
        return found;
    }
    // Unlike child, no assertion: a missing button comes back as null.
    QPushButton *dialogButton(const char *name) const
    {
        return dialog->findChild<QPushButton *>(QLatin1String(name));
    }
    QString dialogText() const
    {
        // Relies on the dialog having a QLabel named "label"; a missing one would be dereferenced
        // as null.
        return dialog->findChild<QLabel *>(QStringLiteral("label"))->text();
    }
    void openPage();
    void setNoiseResult(const QString &object, double external, double internal,
        const QString &date, bool announce);

    // Owned here and deleted in cleanupTestCase; page and dialog live inside it and are never
    // deleted separately.
    BaseScreen *screen = nullptr;
    ESDiagnosticsSetupScreen *page = nullptr;
    CustomDialog *dialog = nullptr;
    // Owned here and deleted in cleanupTestCase before the screen.
    vgrtest::RecordSpy *records = nullptr;
};

void TstESDiagnosticsSetupScreen::initTestCase()
{
    // Set before the main window is built, so the widgets created then use the German locale; the
    // noise dates checked later still use English month abbreviations such as "Mar".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    screen = vgrtest::showMainWindow();
    // If the window cannot be shown, initTestCase fails and QtTest runs none of the tests.
    QVERIFY(screen);
    screen->initialize();
    // Looked up only after initialize, and reached through the screen rather than created by the
    // test.
    page = screen->findChild<ESDiagnosticsSetupScreen *>();
    QVERIFY(page);
    dialog = screen->getCustomDialog();
    records = new vgrtest::RecordSpy;
}

void TstESDiagnosticsSetupScreen::cleanupTestCase()
{
    delete records;
    delete screen;
}

void TstESDiagnosticsSetupScreen::init()
{
    // The page is reopened first and the spy cleared after it, so each test sees only the records
    // its own steps produce.
    openPage();
    records->clear();
}

// Every test leaves the test idle and the dialog closed.
void TstESDiagnosticsSetupScreen::cleanup()
{
    // Written to the model directly; a test still running is ended, and the page closes its wait
    // dialog on any value other than 1, as junctionBoxEndsTest checks.
    setup()->DiagnosticsSetup()->setNoiseSelfTest(0);
    // Also closes a question left open, as question does on purpose.
    dialog->hide();
    // Status 0 is the waiting state in which the SNR button sends its command, per snrStart.
    setup()->SnrCalibSetup()->setStatus(0);
}

void TstESDiagnosticsSetupScreen::openPage()
{
    // Leaving for the runtime screen first makes the second call a fresh entry, which resets the
    // page to the simulation tab with the scope hidden, as showingOpensSimulationPage checks.
    // invokeMethod returns false if a slot is missing, failing the verify.
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    QVERIFY(QMetaObject::invokeMethod(screen, "goToDiagnosticSetupScreen"));
    // A failed check here returns only from openPage, so init goes on and clears the spy.
    QVERIFY(page->isVisible());
}

void TstESDiagnosticsSetupScreen::setNoiseResult(
    const QString &object, double external, double internal, const QString &date, bool announce)
{
    // For example "NoiseSelfTest,NoiseTestResultsCh1FreqLow," followed by one property per record.
    const QString path = QStringLiteral("NoiseSelfTest,") + object + QLatin1Char(',');
    // QString::number ignores the default locale, so 19.99 is written as "19.99" and 3.0 as
    // "3.00", with a dot even under German.
    fromJunctionBox(path + "ExternalNoiseAvg=" + QString::number(external, 'f', 2));
    fromJunctionBox(path + "InternalNoiseAvg=" + QString::number(internal, 'f', 2));
    // Raw dates have the form "21_Mar_05_(14:02:11)" and are shown as "05.Mar.2021 14:02:11".
    fromJunctionBox(path + "TestDateTime=" + date);
    // Every status written is announced, also an unchanged one.
    if (announce)
        fromJunctionBox(path + "TestStatus=0");
}

// First, before any result has been announced in this program.
void TstESDiagnosticsSetupScreen::noiseRowsWaitForFirstResult()
{
    // info_widget_2 holds the two noise rows, one per channel.
    auto *rows = child<InformationWidget>("info_widget_2");
    // The values alone, without a status, leave the table empty.
    setNoiseResult("NoiseTestResultsCh1FreqLow", 3.0, 2.0, "21_Mar_05_(14:02:11)", false);
    QCOMPARE(rows->tableWidget()->rowCount(), 0);
    // A status for another result, Ch2 high with value 1, is enough to fill both rows. The Ch1 row
    // uses the Ch1 low values written above: the highest, 3.0, is below 20, giving "Good" with
    // that result's date.
    fromJunctionBox("NoiseSelfTest,NoiseTestResultsCh2FreqHigh,TestStatus=1");
    QCOMPARE(rowTexts(rows, 0), QStringList({ "Ch 1 Noise:", "Ch 2 Noise:" }));
    QCOMPARE(rowTexts(rows, 2).first(), QStringLiteral("Good 05.Mar.2021 14:02:11"));
}

void TstESDiagnosticsSetupScreen::construction()
{
    // The scope is a full-page overlay owned by the page itself, hidden until its button is
    // clicked.
    EchoScopeWidget *scope = page->getEchoScopeWidget();
    QVERIFY(scope);
    QCOMPARE(scope->parentWidget(), page);
    QVERIFY(scope->isHidden());
    QCOMPARE(scope->size(), QSize(800, 448));
    // Above every form widget.
    QCOMPARE(page->children().last(), scope);
    QVERIFY(child("test_result_widget")->isHidden());
    // The label still shows its placeholder text until some status sets it.
    QCOMPARE(child<QLabel>("status_label")->text(), QStringLiteral("TextLabel"));
    // Index 0 belongs to the 200/210 kHz band, matching the button's starting text; bandSelector
    // walks the other indices.
    QCOMPARE(child<QStackedWidget>("transducerStack")->currentIndex(), 0);
    QCOMPARE(child<QPushButton>("es_st_TransducerPartNumber_btn")->text(),
        QStringLiteral("200/210 kHz"));

    // Grey background and light text, plus a green border while pressed, for the sensor values
    // that are shown but cannot be changed.
    const QString readOnlyStyle
        = QStringLiteral("QPushButton{background-color: rgb(109, 109, 109); border: transparent; "
                         "color: rgb(200, 200, 200);}\n"
                         "QPushButton:pressed{border: 3px solid rgb(82, 255, 96);}");
    const QStringList readOnly = { "es_st_SensorChannelNumber_TestScreenSetup_btn",
        "es_st_SensorSampleNumber_TransducerSetup1_btn",
        "es_st_SensorSampleNumber_TransducerSetup2_btn",
        "es_st_SensorSamplingResolution_TransducerSetup1_btn",
        "es_st_SensorSamplingResolution_TransducerSetup2_btn",
        "es_st_SensorStartingPosition_TransducerSetup1_btn",
        "es_st_SensorStartingPosition_TransducerSetup2_btn",
        "es_st_SensorUltrasonicSpeed_TransducerSetup1_btn",
        "es_st_SensorUltrasonicSpeed_TransducerSetup2_btn" };
    auto *sensorPage = child("page_2");
    // Every other button on the sensor page keeps an empty style sheet. Only the styled buttons
    // are checked for being disabled; the rest may be either.
    for (QPushButton *button : sensorPage->findChildren<QPushButton *>()) {
        const bool shown = readOnly.contains(button->objectName());
        QCOMPARE(button->styleSheet(), shown ? readOnlyStyle : QString());
        if (shown)
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    }
    // Still bound: the button shows the setting and follows it.
    auto *speed = child<QPushButton>("es_st_SensorUltrasonicSpeed_TransducerSetup1_btn");
    // A value written to transducer 1 still reaches the disabled button's text.
    fromJunctionBox("SetupSetup,TransducerSelectSetup,TransducerSetup1,SensorUltrasonicSpeed=1450");
    QVERIFY2(speed->text().contains(QLatin1String("1450")), qPrintable(speed->text()));
}

void TstESDiagnosticsSetupScreen::showingOpensSimulationPage()
{
    auto *pages = child<QStackedWidget>("stackedWidget");
    // Auto functions is page 3, so the reset to page 0 below is visible.
    QTest::mouseClick(child("page_auto_functions_btn"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 3);
    QTest::mouseClick(child("page_scope_btn"), Qt::LeftButton);
    EchoScopeWidget *scope = page->getEchoScopeWidget();
    QVERIFY(scope->isVisible());
    // The overlay covers the whole page, from the origin at 800 by 448.
    QCOMPARE(scope->geometry(), QRect(0, 0, 800, 448));
    // The scope button is no page: the page button stays checked.
    QVERIFY(child<QPushButton>("page_auto_functions_btn")->isChecked());

    // Left with the scope open, by the shell's runtime button.
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    // Re-entering the page resets it: scope hidden, page 0, and the simulation button checked
    // while the auto-functions button is unchecked again.
    QVERIFY(QMetaObject::invokeMethod(screen, "goToDiagnosticSetupScreen"));
    QVERIFY(page->isVisible());
    QVERIFY(scope->isHidden());
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(child<QPushButton>("page_simulation_btn")->isChecked());
    QVERIFY(!child<QPushButton>("page_auto_functions_btn")->isChecked());
}

void TstESDiagnosticsSetupScreen::navigation_data()
{
    // The buttons clicked in order, the stacked-widget index expected afterwards, and how many
    // reboot-info requests must have been sent.
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("rebootRequests");

    QTest::newRow("simulation") << QStringList { "page_simulation_btn" } << 0 << 0;
    // Each click on the sensor button sends one UpdateTransceiverRebootInfo=0 record, also when
    // the sensor page is already shown; the other page buttons, and leaving the sensor page, send
    // none.
    QTest::newRow("sensor") << QStringList { "page_sensor_btn" } << 1 << 1;
    QTest::newRow("sensor twice") << QStringList { "page_sensor_btn", "page_sensor_btn" } << 1 << 2;
    QTest::newRow("pinging") << QStringList { "page_pinging_btn" } << 2 << 0;
    QTest::newRow("auto functions") << QStringList { "page_auto_functions_btn" } << 3 << 0;
    QTest::newRow("advanced") << QStringList { "page_advanced_btn" } << 4 << 0;
    QTest::newRow("sensor, then back")
        << QStringList { "page_sensor_btn", "page_simulation_btn" } << 0 << 1;
}

void TstESDiagnosticsSetupScreen::navigation()
{
    QFETCH(QStringList, buttons);
    QFETCH(int, index);
    QFETCH(int, rebootRequests);

    for (const QString &name : buttons)
        QTest::mouseClick(child(qPrintable(name)), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), index);
    // The last button clicked is the checked one.
    QVERIFY(child<QPushButton>(qPrintable(buttons.last()))->isChecked());
    const QString request = record("TestScreenSetup,UpdateTransceiverRebootInfo=0");
    // n copies of the request record; for n = 0 this is the empty list.
    QCOMPARE(records->take(), QStringList(QVector<QString>(rebootRequests, request).toList()));
    // A page change hides both overlays.
    QVERIFY(page->getEchoScopeWidget()->isHidden());
    QVERIFY(child("test_result_widget")->isHidden());
}

void TstESDiagnosticsSetupScreen::bandSelector()
{
    auto *band = child<QPushButton>("es_st_TransducerPartNumber_btn");
    auto *bands = child<QStackedWidget>("transducerStack");
    QTest::mouseClick(child("page_auto_functions_btn"), Qt::LeftButton);
    // Each click moves to the next band: 200/210 to 50, 100, 30/33/38, 24 and back to 200/210,
    // with stack indices 1, 2, 3, 4 and 0. The cycle starts from the text "200/210 kHz" seen in
    // construction.
    const QList<QPair<QString, int>> cycle = { { "50 kHz", 1 }, { "100 kHz", 2 },
        { "30/33/38 kHz", 3 }, { "24 kHz", 4 }, { "200/210 kHz", 0 } };
    for (const auto &step : cycle) {
        QTest::mouseClick(band, Qt::LeftButton);
        QCOMPARE(band->text(), step.first);
        QCOMPARE(bands->currentIndex(), step.second);
    }
    // A name that is no band changes nothing; names are compared exactly.
    for (const QString other : { "200/210 KHZ", "" }) {
        band->setText(other);
        QTest::mouseClick(band, Qt::LeftButton);
        QCOMPARE(band->text(), other);
        QCOMPARE(bands->currentIndex(), 0);
    }
    // Restores the default text for later tests; setText does not move the stack, which is already
    // at 0.
    band->setText(QStringLiteral("200/210 kHz"));
    // Changing the band sends no records.
    QVERIFY(records->take().isEmpty());
}

void TstESDiagnosticsSetupScreen::pingingSequence_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<QList<bool>>("enabled");
    // Continuous: the sequence and both continuous buttons are enabled and the single-ping buttons
    // disabled; single-ping mode swaps the channel buttons, and the sequence button stays enabled.
    QTest::newRow("continuous") << 0 << QList<bool> { true, true, true, false, false };
    QTest::newRow("single ping") << 1 << QList<bool> { true, false, false, true, true };
}

void TstESDiagnosticsSetupScreen::pingingSequence()
{
    QFETCH(int, sequence);
    QFETCH(QList<bool>, enabled);
    setPingingSequence(sequence);
    for (int index = 0; index < pingingButtons.size(); ++index)
        QVERIFY2(child(qPrintable(pingingButtons.at(index)))->isEnabled() == enabled.at(index),
            qPrintable(pingingButtons.at(index)));
}

void TstESDiagnosticsSetupScreen::singlePing_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<bool>>("enabled");

    const QList<bool> singleIdle { true, false, false, true, true };
    // While a single ping runs, every pinging button is disabled, the sequence button too.
    const QList<bool> singleRunning { false, false, false, false, false };
    const QList<bool> continuous { true, true, true, false, false };
    // In single-ping mode a ping on either channel disables all five buttons.
    QTest::newRow("single, ch1 pings") << 1 << "Ch1SinglePing" << 1 << singleRunning;
    QTest::newRow("single, ch2 pings") << 1 << "Ch2SinglePing" << 1 << singleRunning;
    QTest::newRow("single, ch1 done") << 1 << "Ch1SinglePing" << 0 << singleIdle;
    // Only 1 counts as pinging: 2 leaves the buttons as when idle.
    QTest::newRow("single, other value") << 1 << "Ch2SinglePing" << 2 << singleIdle;
    // In continuous mode the single-ping values change nothing.
    QTest::newRow("continuous, ch1 pings") << 0 << "Ch1SinglePing" << 1 << continuous;
    QTest::newRow("continuous, ch2 done") << 0 << "Ch2SinglePing" << 0 << continuous;
}

void TstESDiagnosticsSetupScreen::singlePing()
{
    QFETCH(int, sequence);
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(QList<bool>, enabled);
    setPingingSequence(sequence);
    // From the opposite state, so that the rule has something to change.
    const QString path = QStringLiteral("TestScreenSetup,") + property + QLatin1Char('=');
    // In single mode a target other than 1 is first preceded by 1, so the buttons start disabled
    // and the second write must enable them again. In continuous mode there is nothing to reverse.
    if (sequence != 0 && value != 1)
        fromJunctionBox(path + '1');
    fromJunctionBox(path + QString::number(value));
    for (int index = 0; index < pingingButtons.size(); ++index)
        QVERIFY2(child(qPrintable(pingingButtons.at(index)))->isEnabled() == enabled.at(index),
            qPrintable(pingingButtons.at(index)));
    // Clears the channel again for later rows and tests; a failed check above returns before this
    // line.
    fromJunctionBox(path + '0');
}

void TstESDiagnosticsSetupScreen::pingDelayAndAutoFunctions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");
    const QString delay = QStringLiteral("es_st_PingDelay_TestScreenSetup_btn");
    const QString pulseWidth = QStringLiteral("es_st_PulseWidthAutoFunction_OptionsSetup_btn");
    // PingingFrequency 0 disables the delay button and 1 enables it; AutoFunctions 0 disables the
    // pulse-width button and 1 enables it.
    QTest::newRow("auto pinging") << "TestScreenSetup,PingingFrequency=0" << delay << false;
    QTest::newRow("manual pinging") << "TestScreenSetup,PingingFrequency=1" << delay << true;
    QTest::newRow("auto functions on")
        << "SetupSetup,OptionsSetup,AutoFunctions=0" << pulseWidth << false;
    QTest::newRow("auto functions off")
        << "SetupSetup,OptionsSetup,AutoFunctions=1" << pulseWidth << true;
}

void TstESDiagnosticsSetupScreen::pingDelayAndAutoFunctions()
{
    QFETCH(QString, path);
    QFETCH(QString, button);
    QFETCH(bool, enabled);
    auto *target = child(qPrintable(button));
    // Set to the opposite state first, so the check shows that the record changed the button.
    target->setEnabled(!enabled);
    fromJunctionBox(path);
    QCOMPARE(target->isEnabled(), enabled);
}

void TstESDiagnosticsSetupScreen::question_data()
{
    // In order: transducer 1 low and high, then transducer 2 low and high. When each transducer's
    // two frequencies are equal the question says 45 seconds; when one pair differs it says 90.
    QTest::addColumn<QList<int>>("frequencies");
    QTest::addColumn<QString>("duration");
    QTest::newRow("both single") << QList<int> { 2, 2, 5, 5 } << "45";
    QTest::newRow("first tests two") << QList<int> { 2, 3, 5, 5 } << "90";
    QTest::newRow("second tests two") << QList<int> { 2, 2, 5, 4 } << "90";
}

void TstESDiagnosticsSetupScreen::question()
{
    QFETCH(QList<int>, frequencies);
    QFETCH(QString, duration);
    const QString transducer
        = QStringLiteral("SetupSetup,TransducerSelectSetup,TransducerSetup%1,SensorFrequency%2=%3");
    fromJunctionBox(transducer.arg(1).arg("Low").arg(frequencies.at(0)));
    fromJunctionBox(transducer.arg(1).arg("High").arg(frequencies.at(1)));
    fromJunctionBox(transducer.arg(2).arg("Low").arg(frequencies.at(2)));
    fromJunctionBox(transducer.arg(2).arg("High").arg(frequencies.at(3)));

    // Clicking Start only asks; the test does not start until the answer is Yes.
    QTest::mouseClick(child("btn_NoiseSelfTest"), Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialogText(),
        "Noise self-test has to be performed in shallow water (up to 50 m deep), and it will "
        "take around "
            + duration + " seconds to finish.\nAre you sure you want to run the test now?");
    QCOMPARE(dialogButton("ok_btn")->text(), QStringLiteral("Yes"));
    QCOMPARE(dialogButton("cancel_btn")->text(), QStringLiteral("No"));
    QVERIFY(dialogButton("ok_btn")->isEnabled());
    // Asking sends no record; the dialog stays open for cleanup to hide.
    QVERIFY(records->take().isEmpty());
}

// "No" sends nothing and takes both answers away from the test: a later
// question on the shared dialog starts nothing.
void TstESDiagnosticsSetupScreen::noAsksNothing()
{
    auto *start = child<QPushButton>("btn_NoiseSelfTest");
    QTest::mouseClick(start, Qt::LeftButton);
    QTest::mouseClick(dialogButton("cancel_btn"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QVERIFY(start->isEnabled());
    // Both answers to an unrelated question must reach nothing of the page's, because after No it
    // keeps no connection to the dialog's OK signal.
    for (const char *answer : { "ok_btn", "cancel_btn" }) {
        dialog->showDialog(QStringLiteral("Another question?"), QStringLiteral("q"), 0);
        QTest::mouseClick(dialogButton(answer), Qt::LeftButton);
    }
    QVERIFY(records->take().isEmpty());
    QCOMPARE(setup()->DiagnosticsSetup()->NoiseSelfTest(), 0);
    QCOMPARE(vgrtest::receiverCount(dialog, SIGNAL(okButtonClicked())), 0);
}

void TstESDiagnosticsSetupScreen::yesStartsTest_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("changes");
    QTest::newRow("idle") << 0 << 1 << 1;
    // Clicking Start twice asks twice, yet one Yes sends one start record.
    QTest::newRow("asked twice, one start") << 0 << 2 << 1;
    // With the value already 1, the start record is still sent but no change signal fires, since
    // the value does not change.
    QTest::newRow("already running") << 1 << 1 << 0;
}

void TstESDiagnosticsSetupScreen::yesStartsTest()
{
    QFETCH(int, before);
    QFETCH(int, questions);
    QFETCH(int, changes);
    ESDiagnosticsSetup *diagnostics = setup()->DiagnosticsSetup();
    auto *start = child<QPushButton>("btn_NoiseSelfTest");
    for (int question = 0; question < questions; ++question)
        start->click();
    if (before == 1) {
        // The junction box started the test while the question was open.
        fromJunctionBox("DiagnosticsSetup,NoiseSelfTest=1");
        records->clear();
    }
    QSignalSpy changed(diagnostics, &ESDiagnosticsSetup::NoiseSelfTestChanged);
    // The page's startSelfTest slot, called by name on the already-running test.
    if (before == 1)
        QVERIFY(QMetaObject::invokeMethod(page, "startSelfTest"));
    else
        QTest::mouseClick(dialogButton("ok_btn"), Qt::LeftButton);

    QCOMPARE(records->take(), QStringList { startRecord });
    QCOMPARE(changed.count(), changes);
    QCOMPARE(diagnostics->NoiseSelfTest(), 1);
    QCOMPARE(start->text(), QStringLiteral("Running"));
    QVERIFY(!start->isEnabled());
    // While running, the dialog shows a wait text with only a Cancel Test button, and the page no
    // longer listens to OK.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialogText(), QStringLiteral("Noise self-test is running, please wait..."));
    QVERIFY(!dialogButton("ok_btn")->isVisible());
    QCOMPARE(dialogButton("cancel_btn")->text(), QStringLiteral("Cancel Test"));
    QVERIFY(dialogButton("cancel_btn")->isEnabled());
    QCOMPARE(vgrtest::receiverCount(dialog, SIGNAL(okButtonClicked())), 0);
}

void TstESDiagnosticsSetupScreen::cancelTest_data()
{
    QTest::addColumn<bool>("endedBefore");
    QTest::newRow("running") << false;
    QTest::newRow("already ended") << true;
}

void TstESDiagnosticsSetupScreen::cancelTest()
{
    QFETCH(bool, endedBefore);
    auto *start = child<QPushButton>("btn_NoiseSelfTest");
    // The junction box starting the test on its own is enough for Running and the wait dialog,
    // with no question asked.
    fromJunctionBox("DiagnosticsSetup,NoiseSelfTest=1");
    QCOMPARE(start->text(), QStringLiteral("Running"));
    QVERIFY(dialog->isVisible());
    if (endedBefore) {
        fromJunctionBox("DiagnosticsSetup,NoiseSelfTest=0");
        // The test has already ended here, yet endSelfTest still sends one end record.
        QVERIFY(QMetaObject::invokeMethod(page, "endSelfTest"));
    } else {
        QTest::mouseClick(dialogButton("cancel_btn"), Qt::LeftButton);
    }
    QCOMPARE(records->take(), QStringList { endRecord });
    QCOMPARE(setup()->DiagnosticsSetup()->NoiseSelfTest(), 0);
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QVERIFY(start->isEnabled());
    QVERIFY(!dialog->isVisible());
    // After the end the page keeps no connection to the dialog's cancel signal.
    QCOMPARE(vgrtest::receiverCount(dialog, SIGNAL(cancelButtonClicked())), 0);
}

void TstESDiagnosticsSetupScreen::junctionBoxEndsTest_data()
{
    QTest::addColumn<int>("end");
    QTest::newRow("ended") << 0;
    // Any value other than 1 ends the test on the page, and the value is kept as written.
    QTest::newRow("unknown 2") << 2;
    QTest::newRow("unknown -1") << -1;
}

void TstESDiagnosticsSetupScreen::junctionBoxEndsTest()
{
    QFETCH(int, end);
    auto *start = child<QPushButton>("btn_NoiseSelfTest");
    start->click();
    QTest::mouseClick(dialogButton("ok_btn"), Qt::LeftButton);
    QCOMPARE(records->take(), QStringList { startRecord });
    QVERIFY(dialog->isVisible());

    fromJunctionBox(QStringLiteral("DiagnosticsSetup,NoiseSelfTest=%1").arg(end));
    QCOMPARE(setup()->DiagnosticsSetup()->NoiseSelfTest(), end);
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QVERIFY(start->isEnabled());
    QVERIFY(!dialog->isVisible());

    // "No" to a later question on the shared dialog ends no test.
    dialog->showDialog(QStringLiteral("Another question?"), QStringLiteral("q"), 0);
    // An unrelated question answered No sends no end record and leaves the value as written.
    QTest::mouseClick(dialogButton("cancel_btn"), Qt::LeftButton);
    QVERIFY(records->take().isEmpty());
    QCOMPARE(setup()->DiagnosticsSetup()->NoiseSelfTest(), end);
    QCOMPARE(vgrtest::receiverCount(dialog, SIGNAL(cancelButtonClicked())), 0);
}

void TstESDiagnosticsSetupScreen::snrStart_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("sent");
    // Only status 0 lets the SNR button send InitCalib=1; 1, 5 and an unknown 9 send nothing.
    QTest::newRow("waiting") << 0 << true;
    QTest::newRow("running") << 1 << false;
    QTest::newRow("finished") << 5 << false;
    QTest::newRow("unknown") << 9 << false;
}

void TstESDiagnosticsSetupScreen::snrStart()
{
    QFETCH(int, status);
    QFETCH(bool, sent);
    SnrCalibrationSetup *calibration = setup()->SnrCalibSetup();
    calibration->setStatus(status);
    // Cleared after the status write, so only the click's records are checked.
    records->clear();
    QSignalSpy commands(calibration, &SnrCalibrationSetup::InitCalibChanged);
    child<QPushButton>("btn_SnrCalib")->click();
    QCOMPARE(records->take(),
        sent ? QStringList { record("SnrCalibSetup,InitCalib=1") } : QStringList());
    // The command goes out as a record only: InitCalib still reads 0 and its change signal never
    // fires.
    QCOMPARE(calibration->InitCalib(), 0);
    QCOMPARE(commands.count(), 0);
}

void TstESDiagnosticsSetupScreen::resultsOverlay()
{
    auto *results = child<TestResultsWidget>("test_result_widget");
    QTest::mouseClick(child("btn_ShowResults"), Qt::LeftButton);
    QVERIFY(results->isVisible());
    // The results overlay covers the whole page like the scope.
    QCOMPARE(results->geometry(), QRect(0, 0, 800, 448));
    // A point near the bottom of the page hits the results widget or one of its children, so it is
    // on top there.
    QVERIFY(page->childAt(400, 420) == results || results->isAncestorOf(page->childAt(400, 420)));
    QTest::mouseClick(results->findChild<QPushButton *>("close_btn"), Qt::LeftButton);
    QVERIFY(results->isHidden());
}

void TstESDiagnosticsSetupScreen::noiseSummary_data()
{
    // Each list is the external then internal average for channel 1's low or high band; summary is
    // the expected NoiseResultCH1 text.
    QTest::addColumn<QList<double>>("low");
    QTest::addColumn<QList<double>>("high");
    QTest::addColumn<QString>("lowDate");
    QTest::addColumn<QString>("highDate");
    QTest::addColumn<QString>("summary");

    const QString early = QStringLiteral("21_Mar_05_(14:02:11)");
    const QString late = QStringLiteral("22_Nov_14_(17:31:33)");
    const QList<double> quiet { 1.0, 1.0 };
    // The highest of the four values picks the grade: below 20 Good, from 20 below 40 Poor, from
    // 40 Bad. The date comes from the band holding that highest value: 19.99 in the low band gives
    // Good with the low date.
    QTest::newRow("19.99 good") << QList<double> { 19.99, 1.0 } << quiet << early << late
                                << "Good 05.Mar.2021 14:02:11";
    // 20.0 in the high band gives Poor with the high date, 14.Nov.2022 17:31:33.
    QTest::newRow("20.0 poor") << quiet << QList<double> { 20.0, 1.0 } << early << late
                               << "Poor 14.Nov.2022 17:31:33";
    QTest::newRow("39.99 poor") << QList<double> { 1.0, 39.99 } << quiet << early << late
                                << "Poor 05.Mar.2021 14:02:11";
    QTest::newRow("40.0 bad") << quiet << QList<double> { 1.0, 40.0 } << early << late
                              << "Bad 14.Nov.2022 17:31:33";
    // With 30.0 in both bands the low band's date is kept.
    QTest::newRow("tie keeps the low date")
        << QList<double> { 1.0, 30.0 } << QList<double> { 30.0, 1.0 } << early << late
        << "Poor 05.Mar.2021 14:02:11";
    // Zero and negative values all grade Good.
    QTest::newRow("all zero or less") << QList<double> { 0.0, -3.0 } << QList<double> { -1.0, 0.0 }
                                      << early << late << "Good 05.Mar.2021 14:02:11";
    // A low-band date of "Not_Tested" gives "-/- " although the low value 50 alone would give Bad.
    QTest::newRow("not tested") << QList<double> { 50.0, 1.0 } << quiet << "Not_Tested" << late
                                << "-/- ";
    QTest::newRow("date not read")
        << QList<double> { 50.0, 1.0 } << quiet << "21_Xyz_05_(14:02:11)" << late << "Bad ";
}

void TstESDiagnosticsSetupScreen::noiseSummary()
{
    QFETCH(QList<double>, low);
    QFETCH(QList<double>, high);
    QFETCH(QString, lowDate);
    QFETCH(QString, highDate);
    QFETCH(QString, summary);
    // Only the second write sends a status, so the summary is computed once, with both bands in
    // place.
    setNoiseResult("NoiseTestResultsCh1FreqLow", low.at(0), low.at(1), lowDate, false);
    setNoiseResult("NoiseTestResultsCh1FreqHigh", high.at(0), high.at(1), highDate, true);

    // The property keeps the trailing blank, as in "-/- "; the table shows the text trimmed.
    QCOMPARE(setup()->NoiseSelfTest()->NoiseResultCH1(), summary);
    auto *rows = child<InformationWidget>("info_widget_2");
    QCOMPARE(rowTexts(rows, 0), QStringList({ "Ch 1 Noise:", "Ch 2 Noise:" }));
    QCOMPARE(rowTexts(rows, 2).first(), summary.trimmed());
    // Shown only: the summary never goes to the junction box.
    QVERIFY(vgrtest::recordsOf(records->take(), "NoiseResultCH1").isEmpty());
}

// A result of one channel recomputes both rows.
void TstESDiagnosticsSetupScreen::otherChannelIsRecomputed()
{
    // Channel 2 values without a status: the low band's 45 gives Bad with its date, 02.Jan.2023
    // 08:00:00.
    setNoiseResult("NoiseTestResultsCh2FreqLow", 45.0, 1.0, "23_Jan_02_(08:00:00)", false);
    // Here the "Not_Tested" date is on the high band, and the row still shows the low band's Bad.
    setNoiseResult("NoiseTestResultsCh2FreqHigh", 1.0, 1.0, "Not_Tested", false);
    // A status on a channel 1 result makes the page recompute the channel 2 row as well, the last
    // row.
    fromJunctionBox("NoiseSelfTest,NoiseTestResultsCh1FreqLow,TestStatus=1");
    QCOMPARE(rowTexts(child<InformationWidget>("info_widget_2"), 2).last(),
        QStringLiteral("Bad 02.Jan.2023 08:00:00"));
}

void TstESDiagnosticsSetupScreen::supplyRows()
{
    // info_widget holds the six supply rows, three for the display and three for the junction box.
    auto *rows = child<InformationWidget>("info_widget");
    QCOMPARE(rowTexts(rows, 0),
        QStringList(
            { "Display 24V Measurement", "Display 5V Measurement", "Display 3V3 Measurement",
                "JB 24V Measurement", "JB 5V Measurement", "JB 3V3 Measurement" }));
    // Every value shows "-/-" until its property is marked valid. This test is declared before
    // simulationPagePicture, which makes Cu24V and Cu3V3 valid.
    QCOMPARE(rowTexts(rows, 2), QVector<QString>(6, QStringLiteral("-/-")).toList());

    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    // A runtime record with "=T" after the value, for the JB 24V row at index 3.
    QVERIFY(runtime->deserializeSingleProperty(
        QStringLiteral("Type_Runtime,SingleProperty,ESRuntime,Jb24V=24.3=T")));
    // Validity is set before the value; the Cu values feed the Display rows, here Display 5V at
    // index 1.
    runtime->setPropertyValid(QStringLiteral("Cu5V"), true);
    runtime->setCu5V(5.1);
    const QStringList values = rowTexts(rows, 2);
    // Display 24V stays "-/-" because Cu24V was never marked valid here.
    QCOMPARE(values.at(0), QStringLiteral("-/-"));
    // Checks only the unit and the digit, so the test does not depend on the decimal separator of
    // the German locale.
    QVERIFY2(values.at(1).endsWith(QLatin1String(" V")) && values.at(1).contains("5"),
        qPrintable(values.at(1)));
    QVERIFY2(values.at(3).endsWith(QLatin1String(" V")) && values.at(3).contains("24"),
        qPrintable(values.at(3)));
}

void TstESDiagnosticsSetupScreen::simulationPagePicture()
{
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    runtime->setPropertyValid(QStringLiteral("Cu24V"), true);
    runtime->setCu24V(24.2);
    runtime->setPropertyValid(QStringLiteral("Cu3V3"), true);
    runtime->setCu3V3(3.3);
    // Announced, so the noise rows are filled before the picture is taken.
    setNoiseResult("NoiseTestResultsCh1FreqLow", 12.5, 8.0, "22_Nov_14_(17:31:33)", true);
    // The helper's returned string must be non-empty.
    QVERIFY(!vgrtest::saveScreenshot(screen, "esdiagnosticssetupscreen_simulation_rows").isEmpty());

    // The setup buttons stand out light against the main window's black.
    auto *button = child<QPushButton>("btn_NoiseSelfTest");
    QVERIFY(button->isVisible());
    // Samples the grabbed main window 6 pixels in from the button's left edge at half its height,
    // mapped into the window's coordinates.
    const QColor inside = screen->grab().toImage().pixelColor(
        button->mapTo(screen, QPoint(6, button->height() / 2)));
    // QColor lightness runs from 0 to 255; on failure the message is the colour's name.
    QVERIFY2(inside.lightness() > 150, qPrintable(inside.name()));
}

VGR_TEST_MAIN(TstESDiagnosticsSetupScreen)
#include "tst_esdiagnosticssetupscreen.moc"
