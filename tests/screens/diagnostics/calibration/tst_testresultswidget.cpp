/*
 * Drives the test-results overlay against the shared setup singleton. Each test seeds transducer
 * positions and frequencies, saved SNR strings or noise figures, then checks the SNR and noise
 * tables, the noise-type button or a screenshot. init writes the settings before building a fresh
 * widget, and cleanup deletes it, so each slot starts from two transducers with all four saved SNR
 * strings graded N. The widget reacts only once QCoreApplication::processEvents runs, so every
 * test calls it between changing a setting and reading a table.
 */
#include "screens/diagnostics/calibration/testresultswidget.h"

#include "datamodel/esdataclass.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/noiseselftestcontainer.h"
#include "datamodel/noiseselftestresults.h"
#include "datamodel/snrcalibrationsetup.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

#include "modeltexts.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

namespace {

// Index values written into the position and frequency properties; the label assertions show fwd,
// aft and port rendered as Fwd, Aft and Port, and khz200 as 200 kHz.
constexpr int fwd = 0;
constexpr int aft = 1;
constexpr int port = 2;
constexpr int khz200 = 0;
constexpr int khz50 = 1;
constexpr int khz38 = 2;
constexpr int khz24 = 7;

ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

SnrCalibrationSetup *snr()
{
    return setup()->SnrCalibSetup();
}

// Channel 1 gives the first transducer setup; any other value, not only 2, gives the second.
EsTransducerSetup *transducer(int channel)
{
    ESTransducerSelectSetup *select = setup()->SetupSetup()->TransducerSelectSetup();
    return channel == 1 ? select->TransducerSetup1() : select->TransducerSetup2();
}

// Reads texts through the view's model rather than from painted cells, so no layout or exposure is
// needed.
QStringList cells(const QTableView *view, int column)
{
    return vgrtest::columnTexts(*view->model(), column);
}

QStringList rowLabels(const QTableView *view)
{
    return vgrtest::rowHeaderTexts(*view->model());
}

} // namespace

// The results overlay over the real shared settings and the property
// registry: the tables follow the settings once events have run.
class TstTestResultsWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form();
    void savedResultsFillTheSnrTable();
    void positionChangeRelabelsFromTheCurrentTexts();
    void frequencyChangeRelabelsOneRow();
    void noiseTypeButtonToggles();
    void closeHidesAndKeepsTheNoiseType();
    void picture();

private:
    // Declared as a member so it can search the current widget; the template argument picks the
    // child type.
    template <typename Widget> Widget *child(const char *name) const;

    TestResultsWidget *widget = nullptr;
};

template <typename Widget> Widget *TstTestResultsWidget::child(const char *name) const
{
    Widget *found = widget->findChild<Widget *>(QString::fromLatin1(name));
    // Aborts the whole run instead of returning null, so a renamed child fails loudly rather than
    // crashing on a dereference.
    if (found == nullptr)
        qFatal("no %s", name);
    return found;
}

void TstTestResultsWidget::init()
{
    transducer(1)->setPosition(fwd);
    transducer(1)->setSensorFrequencyLow(khz50);
    transducer(1)->setSensorFrequencyHigh(khz200);
    transducer(2)->setPosition(aft);
    transducer(2)->setSensorFrequencyLow(khz38);
    transducer(2)->setSensorFrequencyHigh(khz200);
    // The savedResultsFillTheSnrTable test shows that a string graded N yields no row, so both
    // tables start empty.
    const QString unrated = QStringLiteral("37.0_37.0_N_Bottom.lost");
    snr()->setCh1LowSavedRes(unrated);
    snr()->setCh1HighSavedRes(unrated);
    snr()->setCh2LowSavedRes(unrated);
    snr()->setCh2HighSavedRes(unrated);
    // Flushes the queued handling of these writes before construction, so the new widget sees no
    // pending change from setup.
    QCoreApplication::processEvents();
    widget = new TestResultsWidget;
}

void TstTestResultsWidget::cleanup()
{
    // Only the widget is destroyed; the next init rewrites the transducer and SNR settings.
    delete widget;
    widget = nullptr;
}

void TstTestResultsWidget::form()
{
    QCOMPARE(widget->objectName(), QStringLiteral("TestResultsWidget"));
    QCOMPARE(widget->size(), QSize(800, 448));
    QCOMPARE(child<QPushButton>("noise_type_btn")->text(), QStringLiteral("External"));
    for (const char *name : { "noise_tableview", "snr_tableview" }) {
        const QTableView *view = child<QTableView>(name);
        QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(view->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!view->isCornerButtonEnabled());
        QVERIFY(view->styleSheet().endsWith(
            "/*selector=*=s*//*theme1:color*/\n"
            "/*selector=notUsed-*=s*//*theme1:gridline-color*/\n"
            "/*selector=notUsed-QHeaderView::section=s*//*theme1:color*/\n"
            "/*selector=notUsed-QHeaderView::section=s*//*theme1:border-color*/"));
        // 75 is the bold value on QFont's legacy weight scale.
        QCOMPARE(view->horizontalHeader()->font().weight(), 75);
    }
    QVERIFY(child<QTableView>("snr_tableview")->horizontalHeader()->stretchLastSection());
    QCOMPARE(child<QTableView>("snr_tableview")->horizontalHeader()->sectionResizeMode(0),
        QHeaderView::ResizeToContents);
    QCOMPARE(child<QTableView>("noise_tableview")->horizontalHeader()->sectionResizeMode(0),
        QHeaderView::Stretch);
    QVERIFY(!child<QLabel>("icon_label_3")->pixmap(Qt::ReturnByValue).isNull());
    // Nothing is read at construction.
    QCOMPARE(child<QTableView>("snr_tableview")->model()->rowCount(), 0);
    QCOMPARE(child<QTableView>("noise_tableview")->model()->rowCount(), 0);
}

void TstTestResultsWidget::savedResultsFillTheSnrTable()
{
    const QTableView *view = child<QTableView>("snr_tableview");
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    snr()->setCh2HighSavedRes(QStringLiteral("37.0_00.0_U_Bottom.lost"));
    snr()->setCh1LowSavedRes(QStringLiteral("40.1_41.2_G_a.b_c"));
    // The settings changes are queued: the model resets only after events run, once for each of
    // the two changed strings.
    QCOMPARE(resets.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(resets.count(), 2);
    // Rows run channel 1 low, then channel 2 high. The letter maps to a word, G to Good and U to
    // Unacceptable, and the fourth field shows with its dots as spaces; a further underscore
    // field, c here, is not shown.
    QCOMPARE(rowLabels(view), QStringList({ "Fwd / 50 kHz", "Aft / 200 kHz" }));
    QCOMPARE(view->verticalHeader()->sectionResizeMode(1), QHeaderView::Stretch);
    QCOMPARE(cells(view, 2), QStringList({ "Good", "Unacceptable" }));
    QCOMPARE(cells(view, 3), QStringList({ "a b", "Bottom lost" }));

    // Grading the string N again removes its row, leaving only channel 1 low.
    snr()->setCh2HighSavedRes(QStringLiteral("37.0_37.0_N_Bottom.lost"));
    QCoreApplication::processEvents();
    QCOMPARE(rowLabels(view), QStringList({ "Fwd / 50 kHz" }));
}

void TstTestResultsWidget::positionChangeRelabelsFromTheCurrentTexts()
{
    const QTableView *view = child<QTableView>("snr_tableview");
    snr()->setCh1LowSavedRes(QStringLiteral("1_2_G_low"));
    snr()->setCh1HighSavedRes(QStringLiteral("3_4_D_high"));
    snr()->setCh2LowSavedRes(QStringLiteral("5_6_P_other"));
    QCoreApplication::processEvents();
    // Within channel 1 the high row comes before the low row.
    QCOMPARE(rowLabels(view), QStringList({ "Fwd / 200 kHz", "Fwd / 50 kHz", "Aft / 38 kHz" }));

    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    transducer(1)->setPosition(port);
    {
        // A text that changes after the position, without its own signal:
        // the relabelling reads it when it runs.
        const QSignalBlocker quiet(snr());
        snr()->setCh1HighSavedRes(QStringLiteral("7_8_U_later"));
    }
    // The position change is still queued, so the label keeps its old position until events run.
    QCOMPARE(rowLabels(view).first(), QStringLiteral("Fwd / 200 kHz"));
    QCoreApplication::processEvents();
    // Two resets are expected from the one signalled position change. The rows carry the text
    // written under the blocker, which shows that the rebuild reads current values when it runs.
    QCOMPARE(resets.count(), 2);
    QCOMPARE(rowLabels(view), QStringList({ "Port / 200 kHz", "Port / 50 kHz", "Aft / 38 kHz" }));
    QCOMPARE(cells(view, 3), QStringList({ "later", "low", "other" }));
}

void TstTestResultsWidget::frequencyChangeRelabelsOneRow()
{
    const QTableView *view = child<QTableView>("snr_tableview");
    snr()->setCh2LowSavedRes(QStringLiteral("5_6_P_low"));
    snr()->setCh2HighSavedRes(QStringLiteral("5_6_G_high"));
    QCoreApplication::processEvents();
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    transducer(2)->setSensorFrequencyLow(khz24);
    QCoreApplication::processEvents();
    // Only channel 2's low label changes, from 38 to 24 kHz, with a single reset; the 200 kHz high
    // row stays first.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(rowLabels(view), QStringList({ "Aft / 200 kHz", "Aft / 24 kHz" }));
}

void TstTestResultsWidget::noiseTypeButtonToggles()
{
    NoiseSelfTestResults *results = setup()->NoiseSelfTest()->NoiseTestResultsCh1FreqLow();
    // The noise table shows the minimum for the selected noise type with two decimals, so 1.0
    // appears as 1.00 for external and 2.0 as 2.00 for internal.
    results->setExternalNoiseMin(1.0);
    results->setInternalNoiseMin(2.0);
    results->setTestDateTime(QStringLiteral("14.Nov.2022 17:31:33"));
    QCoreApplication::processEvents();
    const QTableView *view = child<QTableView>("noise_tableview");
    QCOMPARE(rowLabels(view).value(0), QStringLiteral("Fwd / 50 kHz"));

    QPushButton *button = child<QPushButton>("noise_type_btn");
    QStringList texts;
    QStringList shown;
    // Each click flips both the button text and the shown figure; starting from External, three
    // clicks give Internal, External, Internal.
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(button, Qt::LeftButton);
        texts.append(button->text());
        shown.append(cells(view, 0).value(0));
    }
    QCOMPARE(texts, QStringList({ "Internal", "External", "Internal" }));
    QCOMPARE(shown, QStringList({ "2.00", "1.00", "2.00" }));
}

// Closing only hides the overlay, and the chosen noise type survives: after showing it again the
// button still reads Internal, and the next click returns to External.
void TstTestResultsWidget::closeHidesAndKeepsTheNoiseType()
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    QPushButton *typeButton = child<QPushButton>("noise_type_btn");
    QTest::mouseClick(typeButton, Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("close_btn"), Qt::LeftButton);
    QVERIFY(widget->isHidden());

    widget->show();
    QCOMPARE(typeButton->text(), QStringLiteral("Internal"));
    QTest::mouseClick(typeButton, Qt::LeftButton);
    QCOMPARE(typeButton->text(), QStringLiteral("External"));
}

void TstTestResultsWidget::picture()
{
    NoiseSelfTestContainer *noise = setup()->NoiseSelfTest();
    // One row per channel and band, in the order min, avg, max and peak-max, matching the setters
    // in the loop below.
    const double figures[][4] = { { 0.045, 0.31, 1.2, 4.5 }, { 0.12, 0.4, 2.75, 9.0 },
        { 1.5, 3.25, 7.0, 65535.0 }, { 0.0, 0.02, 0.5, 1.0 } };
    NoiseSelfTestResults *rows[]
        = { noise->NoiseTestResultsCh1FreqLow(), noise->NoiseTestResultsCh1FreqHigh(),
              noise->NoiseTestResultsCh2FreqLow(), noise->NoiseTestResultsCh2FreqHigh() };
    // Overrides init's 200 kHz for channel 2 high; init restores it for later tests.
    transducer(2)->setSensorFrequencyHigh(khz50);
    for (int row = 0; row < 4; ++row) {
        rows[row]->setExternalNoiseMin(figures[row][0]);
        rows[row]->setExternalNoiseAvg(figures[row][1]);
        rows[row]->setExternalNoiseMax(figures[row][2]);
        rows[row]->setExternalNoisePeakMax(figures[row][3]);
        rows[row]->setTestDateTime(QStringLiteral("14.Nov.2022 17:31:33"));
    }
    // The four strings use the grades G, D, P and U, and the first has an empty remark, so all
    // four rows appear in both tables.
    snr()->setCh1LowSavedRes(QStringLiteral("37.0_41.5_G_"));
    snr()->setCh1HighSavedRes(QStringLiteral("35.2_36.0_D_Weak.bottom"));
    snr()->setCh2LowSavedRes(QStringLiteral("30.0_31.0_P_Noisy"));
    snr()->setCh2HighSavedRes(QStringLiteral("37.0_00.0_U_Bottom.lost"));
    QCoreApplication::processEvents();

    // The overlay lies over the diagnostics page; a dark page shows its frame.
    QWidget page;
    page.setObjectName(QStringLiteral("diagnostics_page"));
    page.resize(800, 448);
    page.setStyleSheet(QStringLiteral("QWidget#diagnostics_page { background: rgb(20, 60, 90); }"));
    // Parenting places the overlay inside the 800 by 448 page for the screenshot.
    widget->setParent(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(child<QTableView>("noise_tableview")->model()->rowCount(), 4);
    QCOMPARE(child<QTableView>("snr_tableview")->model()->rowCount(), 4);

    // An empty path fails the test, and the saved image must match the page size.
    const QString path = vgrtest::saveScreenshot(&page, QStringLiteral("test_results_widget"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(QImage(path).size(), QSize(800, 448));
    // Detaches the widget before the stack page is destroyed; otherwise the page would delete it
    // and cleanup would delete it a second time.
    widget->setParent(nullptr);
}

// The moc include after this macro supplies the meta-object for the Q_OBJECT class defined in this
// .cpp file.
VGR_TEST_MAIN(TstTestResultsWidget)
#include "tst_testresultswidget.moc"
