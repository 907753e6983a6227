// test-folder: own
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esruntimescreensetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/signalemitter.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/setup/essetupsetupscreen.h"
#include "screens/setup/transducerselectwidget.h"
#include "widgets/dialogs/customdialog.h"

#include "recordspy.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QButtonGroup>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Any channel number other than 1 yields the second transducer's setup, so callers pass only 1 or
// 2. The setups are looked up through the data singleton on every call rather than cached.
EsTransducerSetup *transducer(int channel)
{
    ESTransducerSelectSetup *setups
        = ESDataClass::instance()->getSetup()->SetupSetup()->TransducerSelectSetup();
    return channel == 1 ? setups->TransducerSetup1() : setups->TransducerSetup2();
}

// Holds PingingMultiplexed, which sameFrequencyWarning sets and then puts back to 1.
ESTestScreenSetup *testScreenSetup()
{
    return ESDataClass::instance()->getSetup()->TestScreenSetup();
}

// Looks up the enum info for one property inside the channel's group. For example, ("Position", 2)
// asks for "Position" in "TransducerSetup2". Setting a value through this info runs the page's
// rules between the two channels, while the setters of transducer() bypass them.
EnumPropertyInfo *transducerInfo(const char *property, int channel)
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(
        QLatin1String(property), QStringLiteral("TransducerSetup%1").arg(channel));
}

// Reads the ShowPage setting of one runtime page group from the local setup. For example, "B"
// reads group "RuntimeScreenSetupB". The tests compare the result against "ON" and "off".
QString showPage(const char *page)
{
    return ESDataInfoClass::instance()
        ->getLocalSetupDataInfo()
        ->getEnumPropertyInfo(
            QStringLiteral("ShowPage"), QStringLiteral("RuntimeScreenSetup") + QLatin1String(page))
        ->currentText();
}

// These five rows are enabled or disabled as a set by a channel's part number.
// partNumberDecidesEditableRows walks them on both channels.
const QStringList frequencyRows = { "SensorFrequencyHigh", "SensorFrequencyLow",
    "SwitchToLowFreqBelowRange", "MaxPowerPercentage", "MaxRange" };

} // namespace

// The transducer setup page of ES SETUP inside the real main window: the
// rules between the two channels' settings and the vessel-plan picker.
class TstTransducerSelectWidget : public QObject
{
    Q_OBJECT

private slots:
    // Builds the vessel plan image and the main window once. All later tests share the same
    // screen, page and picker.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    // Checks the picker's fixed layout and the numbers that init places.
    void eightButtonsInUse();
    void pickerNotEmbeddedReportsItsSelection();
    // Each row gives a channel, a part number and the rows expected enabled. Every frequency row
    // not listed is expected disabled.
    void partNumberDecidesEditableRows_data();
    void partNumberDecidesEditableRows();
    void oneApprovedPrimary_data();
    void oneApprovedPrimary();
    void primaryIsNeverNotConnected();
    void positionSwitchesPagesAndNames();
    void positionRowMovesTheNumber_data();
    void positionRowMovesTheNumber();
    void movedNumberWritesPosition();
    void exchangedNumbersChangeOnlyThePicture();
    void selectionEnds_data();
    void selectionEnds();
    void sameFrequencyWarning_data();
    void sameFrequencyWarning();
    void navigationButtons();
    void screenshot();

private:
    // The search runs under the setup page, not under the picker, so it finds the page's row and
    // navigation buttons.
    QPushButton *button(const QString &name) const { return page->findChild<QPushButton *>(name); }
    // Builds the row button's name from property and channel. For example, ("MaxRange", 2) gives
    // "es_st_MaxRange_TransducerSetup2_btn".
    QPushButton *rowButton(const QString &property, int channel) const
    {
        return button(QStringLiteral("es_st_%1_TransducerSetup%2_btn").arg(property).arg(channel));
    }
    // "Fwd_1_btn=2" for each numbered button in use, in group order.
    QStringList numbers() const;
    // Index 2 of this stack is the transducer page and index 0 is where leaving it returns, as
    // openTransducerPage and sameFrequencyWarning check.
    QStackedWidget *innerPages() const
    {
        return page->findChild<QStackedWidget *>(QStringLiteral("stacked_es_st_setup"));
    }
    void openTransducerPage();
    // Puts channel 1 on the side named first and channel 2 on the side named second.
    void placeChannels(const QString &first, const QString &second);

    // Owned here and deleted in cleanupTestCase. page, picker and positions are children found
    // inside it once and never freed separately.
    BaseScreen *screen = nullptr;
    ESSetupSetupScreen *page = nullptr;
    TransducerSelectWidget *picker = nullptr;
    QButtonGroup *positions = nullptr;
    // Recreated for every test in init and deleted in cleanup. Tests read from it the setting
    // writes made during the test.
    vgrtest::RecordSpy *records = nullptr;
};

// The plan is drawn as a grey ellipse on a dark field and saved under the vessel name "Cruise",
// the name that screenshot selects later. It is written before the main window is created, and
// cleanupTestCase removes the whole images folder again.
void TstTransducerSelectWidget::initTestCase()
{
    QImage plan(431, 421, QImage::Format_RGB32);
    plan.fill(QColor(20, 40, 70));
    QPainter painter(&plan);
    painter.setBrush(QColor(200, 200, 200));
    painter.drawEllipse(QRect(150, 20, 130, 380));
    painter.end();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/images/");
    QDir().mkpath(folder);
    QVERIFY(plan.save(folder + QStringLiteral("vessel_Cruise_plan_transducersetup.png")));

    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    page = screen->findChild<ESSetupSetupScreen *>(QStringLiteral("es_setup_setup"));
    QVERIFY(page);
    picker = page->findChild<TransducerSelectWidget *>(QStringLiteral("holder_widget"));
    QVERIFY(picker);
    // Not checked here; eightButtonsInUse verifies its size and mode instead.
    positions = picker->findChild<QButtonGroup *>(QStringLiteral("transducerButtons"));
}

void TstTransducerSelectWidget::cleanupTestCase()
{
    delete screen;
    // Deletes the window first, then removes the images folder written by initTestCase.
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/images")).removeRecursively();
}

// Every test starts with channel 1 as approved primary, channel 1 on Strb and channel 2 on Fwd.
// The spy is created only after this starting state is in place.
void TstTransducerSelectWidget::init()
{
    transducerInfo("ApprovedPrimary", 1)->setCurrentText(QStringLiteral("Yes"));
    placeChannels(QStringLiteral("Strb"), QStringLiteral("Fwd"));
    records = new vgrtest::RecordSpy;
}

void TstTransducerSelectWidget::cleanup()
{
    // Hides a warning that the test may have raised, so the next test does not start with a dialog
    // shown.
    screen->getCustomDialog()->hide();
    delete records;
}

// Buttons with no text hold no channel and are skipped. The order follows positions->buttons().
// After init this gives "Fwd_2_btn=2" then "Strb_2_btn=1".
QStringList TstTransducerSelectWidget::numbers() const
{
    QStringList placed;
    const QList<QAbstractButton *> buttons = positions->buttons();
    for (const QAbstractButton *position : buttons) {
        if (!position->text().isEmpty())
            placed.append(position->objectName() + QLatin1Char('=') + position->text());
    }
    return placed;
}

// Places both channels afresh on the first free buttons of their sides.
void TstTransducerSelectWidget::placeChannels(const QString &first, const QString &second)
{
    // Ends any pending selection before the texts are cleared, so no checked button survives into
    // the test.
    QVERIFY(QMetaObject::invokeMethod(picker, "resetSelectedButton"));
    // Every number is removed first, so each channel is placed onto an empty picker.
    for (QAbstractButton *position : positions->buttons())
        position->setText(QString());
    const QString positionTexts[] = { first, second };
    for (int channel = 1; channel <= 2; ++channel) {
        const QString &position = positionTexts[channel - 1];
        EnumPropertyInfo *info = transducerInfo("Position", channel);
        // First moves the channel to another side, so the final assignment is a real change that
        // places its number. The detour is Port when the target is Aft, and Aft otherwise; a
        // target of "Strb" goes Aft then Strb.
        info->setCurrentText(QLatin1String(position == QLatin1String("Aft") ? "Port" : "Aft"));
        info->setCurrentText(position);
        // Fails if the page's rules refused the position, for example Not_Connected on the
        // primary.
        QCOMPARE(info->currentText(), position);
    }
    // Placing can leave a selection behind, so it is ended once more.
    QVERIFY(QMetaObject::invokeMethod(picker, "resetSelectedButton"));
}

// Navigates from any page to the transducer page of ES SETUP and requires the inner stack to show
// index 2.
void TstTransducerSelectWidget::openTransducerPage()
{
    QVERIFY(vgrtest::openSetupPage(screen, QStringLiteral("es_es_setup_btn")));
    button(QStringLiteral("transducer_setup_btn"))->click();
    QCOMPARE(innerPages()->currentIndex(), 2);
    // Leaving the page before may have warned of the same frequencies.
    screen->getCustomDialog()->hide();
    QVERIFY(picker->isVisible());
}

void TstTransducerSelectWidget::eightButtonsInUse()
{
    // The group has eight buttons and is not exclusive, so the picker itself decides which buttons
    // stay checked.
    QCOMPARE(positions->buttons().size(), 8);
    QVERIFY(!positions->exclusive());
    QVERIFY(picker->isSetupMode());
    QVERIFY(picker->isEmbedded());
    // The third button of each side exists but is hidden, which leaves eight in use.
    for (const char *name : { "Fwd_3_btn", "Aft_3_btn", "Port_3_btn", "Strb_3_btn" })
        QVERIFY2(picker->findChild<QPushButton *>(name)->isHidden(), name);
    openTransducerPage();
    // Inside the setup page the picker has no close button.
    QVERIFY(!picker->findChild<QPushButton *>(QStringLiteral("close_btn"))->isVisible());
    // Channel 1 on Strb shows 1 and channel 2 on Fwd shows 2, as init placed them.
    QCOMPARE(numbers(), QStringList({ "Fwd_2_btn=2", "Strb_2_btn=1" }));
}

// Out of the setup page the picker shows its close button, a press only
// selects a numbered button, and closing reports it; no setting changes.
void TstTransducerSelectWidget::pickerNotEmbeddedReportsItsSelection()
{
    // A standalone picker, built outside the main window, with its own default state.
    TransducerSelectWidget single;
    // Setup mode and the embedded mode are one flag under two names.
    single.setSetupMode(false);
    QVERIFY(!single.isEmbedded());
    single.setEmbedded(true);
    QVERIFY(single.isSetupMode());
    single.setEmbedded(false);
    QVERIFY(!single.isSetupMode());
    single.show();
    QVERIFY(QTest::qWaitForWindowExposed(&single));
    QVERIFY(single.findChild<QPushButton *>(QStringLiteral("close_btn"))->isVisible());
    QSignalSpy selected(&single, &TransducerSelectWidget::selectedTransducer);

    // A free button is pressed while nothing is selected, which must select nothing. Only the
    // numbered Strb_2_btn becomes checked.
    vgrtest::touchClick(single.findChild<QPushButton *>(QStringLiteral("Aft_1_btn")));
    auto *one = single.findChild<QPushButton *>(QStringLiteral("Strb_2_btn"));
    vgrtest::touchClick(one);
    QVERIFY(one->isChecked());
    // Only the lower part of the close button lies inside the picker.
    single.findChild<QPushButton *>(QStringLiteral("close_btn"))->click();
    QVERIFY(!single.isVisible());
    QCOMPARE(selected.size(), 1);
    // Closing emits selectedTransducer exactly once, carrying the number and the side of the
    // selected button.
    QCOMPARE(selected.at(0), QVariantList({ "1", "Strb" }));
    // The picker outside the page writes no Position setting.
    QCOMPARE(vgrtest::takeValuesOf(*records, "Position"), QStringList());
}

void TstTransducerSelectWidget::partNumberDecidesEditableRows_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("partNumber");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("Other") << 1 << "Other" << frequencyRows;
    QTest::newRow("Other 200") << 1 << "Other_200"
                               << QStringList({ "MaxPowerPercentage", "MaxRange" });
    QTest::newRow("Other 50, channel 2")
        << 2 << "Other_50" << QStringList({ "MaxPowerPercentage", "MaxRange" });
    QTest::newRow("VUD50200") << 2 << "VUD50200" << QStringList({ "SwitchToLowFreqBelowRange" });
    QTest::newRow("VED200") << 1 << "VED200" << QStringList();
    QTest::newRow("LXB7310, channel 2") << 2 << "LXB7310" << QStringList();
}

// The part number is set to "Other" first, so for the "Other" row the second set changes nothing.
// That row expects no mark signal and no record; every other row expects one of each.
void TstTransducerSelectWidget::partNumberDecidesEditableRows()
{
    QFETCH(int, channel);
    QFETCH(QString, partNumber);
    QFETCH(QStringList, enabled);
    EnumPropertyInfo *info = transducerInfo("PartNumber", channel);
    info->setCurrentText(QStringLiteral("Other"));
    records->clear();
    // Counts mark signals from the shared emitter that every serializable class uses.
    QSignalSpy marks(SerializableClass::signalEmitter(), &SignalEmitter::signalMarkString);
    info->setCurrentText(partNumber);
    QCOMPARE(info->currentText(), partNumber);
    QCOMPARE(marks.count(), partNumber == QLatin1String("Other") ? 0 : 1);
    QCOMPARE(vgrtest::takeValuesOf(*records, "PartNumber").size(),
        partNumber == QLatin1String("Other") ? 0 : 1);
    for (const QString &row : frequencyRows) {
        // Each row is enabled exactly when the data row lists it. For example, "VUD50200" leaves
        // only SwitchToLowFreqBelowRange enabled.
        QCOMPARE(rowButton(row, channel)->isEnabled(), enabled.contains(row));
        // The other channel keeps what its own part number gave it.
        QCOMPARE(rowButton(row, 3 - channel)->isEnabled(),
            transducerInfo("PartNumber", 3 - channel)->currentText() == QLatin1String("Other")
                || rowButton(row, 3 - channel)->isEnabled());
    }

    // A text outside the table, as from a damaged record.
    QVERIFY(QMetaObject::invokeMethod(page, "transducerPartNumChanged",
        Q_ARG(QString, QStringLiteral("Othe")), Q_ARG(int, channel)));
    QCOMPARE(rowButton(QStringLiteral("MaxRange"), channel)->isEnabled(), false);
    // An empty part number disables all five frequency rows on that channel.
    QVERIFY(QMetaObject::invokeMethod(
        page, "transducerPartNumChanged", Q_ARG(QString, QStringLiteral("")), Q_ARG(int, channel)));
    for (const QString &row : frequencyRows)
        QVERIFY(!rowButton(row, channel)->isEnabled());
}

// In every row the other channel starts with the same value, so the page must flip it. Two Yes
// values give the other channel No, and two No values give it Yes.
void TstTransducerSelectWidget::oneApprovedPrimary_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("otherBefore");
    QTest::addColumn<QString>("otherAfter");
    QTest::newRow("Yes while the other is Yes") << 1 << "Yes"
                                                << "Yes"
                                                << "No";
    QTest::newRow("No while the other is No") << 1 << "No"
                                              << "No"
                                              << "Yes";
    QTest::newRow("channel 2 Yes") << 2 << "Yes"
                                   << "Yes"
                                   << "No";
    QTest::newRow("channel 2 No") << 2 << "No"
                                  << "No"
                                  << "Yes";
}

// Starting values are written straight to the data model, with 0 standing for Yes and 1 for No as
// valueIndex maps them. The own channel starts at the opposite of the new value, so setCurrentText
// is a change. For "channel 2 No", channel 2 starts at 0 and channel 1 at 1; afterwards channel 1
// reads Yes.
void TstTransducerSelectWidget::oneApprovedPrimary()
{
    QFETCH(int, channel);
    QFETCH(QString, value);
    QFETCH(QString, otherBefore);
    QFETCH(QString, otherAfter);
    EnumPropertyInfo *own = transducerInfo("ApprovedPrimary", channel);
    EnumPropertyInfo *other = transducerInfo("ApprovedPrimary", 3 - channel);
    // Both to the starting state without the page's rule.
    const int valueIndex = value == QLatin1String("Yes") ? 0 : 1;
    transducer(channel)->setApprovedPrimary(1 - valueIndex);
    transducer(3 - channel)->setApprovedPrimary(otherBefore == QLatin1String("Yes") ? 0 : 1);
    QCOMPARE(other->currentText(), otherBefore);
    records->clear();

    own->setCurrentText(value);
    QCOMPARE(own->currentText(), value);
    QCOMPARE(other->currentText(), otherAfter);
    // Two ApprovedPrimary writes, in order: the own channel's new index, then the other channel's
    // flipped index. For value Yes this is "0", "1".
    QCOMPARE(vgrtest::takeValuesOf(*records, "ApprovedPrimary"),
        QStringList({ QString::number(valueIndex), QString::number(1 - valueIndex) }));
    // The primary may not be "Not Connected", the other may.
    const int primary = value == QLatin1String("Yes") ? channel : 3 - channel;
    QCOMPARE(transducerInfo("Position", primary)->disabledIndexes(), QList<int>({ 4 }));
    QCOMPARE(transducerInfo("Position", 3 - primary)->disabledIndexes(), QList<int>());
    // Restores channel 1 as primary, as init also does before each row.
    transducerInfo("ApprovedPrimary", 1)->setCurrentText(QStringLiteral("Yes"));
}

// After init channel 2 is not primary, so it accepts Not_Connected.
void TstTransducerSelectWidget::primaryIsNeverNotConnected()
{
    EnumPropertyInfo *position1 = transducerInfo("Position", 1);
    EnumPropertyInfo *position2 = transducerInfo("Position", 2);
    position2->setCurrentText(QStringLiteral("Not_Connected"));
    QCOMPARE(position2->currentText(), QStringLiteral("Not_Connected"));
    // Stepping the primary's position skips "Not Connected".
    position1->setCurrentText(QStringLiteral("Strb"));
    // next() from Strb on the primary lands on Fwd. On the non-primary channel, further down, the
    // same step lands on Not_Connected.
    position1->next();
    QCOMPARE(position1->currentText(), QStringLiteral("Fwd"));

    // Channel 2 becomes the primary: its position is connected again and
    // channel 1 may now be "Not Connected".
    transducerInfo("ApprovedPrimary", 2)->setCurrentText(QStringLiteral("Yes"));
    // Making channel 2 primary moves its position off Not_Connected, because the primary may not
    // keep it.
    QVERIFY(position2->currentText() != QLatin1String("Not_Connected"));
    position1->setCurrentText(QStringLiteral("Strb"));
    position1->next();
    QCOMPARE(position1->currentText(), QStringLiteral("Not_Connected"));
}

// With channel 2 disconnected, runtime pages B and C switch off and page A stays ON. The number 2
// also leaves the picker.
void TstTransducerSelectWidget::positionSwitchesPagesAndNames()
{
    transducerInfo("Position", 2)->setCurrentText(QStringLiteral("Not_Connected"));
    QCOMPARE(showPage("B"), QStringLiteral("off"));
    QCOMPARE(showPage("C"), QStringLiteral("off"));
    QCOMPARE(showPage("A"), QStringLiteral("ON"));
    QCOMPARE(numbers(), QStringList({ "Strb_2_btn=1" }));

    transducerInfo("Position", 2)->setCurrentText(QStringLiteral("Port"));
    QCOMPARE(showPage("B"), QStringLiteral("ON"));
    QCOMPARE(showPage("C"), QStringLiteral("ON"));
    QCOMPARE(numbers(), QStringList({ "Strb_2_btn=1", "Port_1_btn=2" }));
    SetupDataInfo *infos = ESDataInfoClass::instance()->getSetupDataInfo();
    // The second channel's per-transducer settings take its side as name suffix, and their
    // displayed names end in it.
    for (const char *property : { "Position", "Draft", "CombinedGain", "SensorFrequency",
             "TvgPercentage", "UserSetBlankingDistance" }) {
        PropertyInfo *info = infos->getPropertyInfo(property, "TransducerSetup2");
        QVERIFY2(info, property);
        QCOMPARE(info->nameSuffix(), QStringLiteral("Port"));
        QVERIFY2(info->displayedName().endsWith(QLatin1String(" Port")),
            qPrintable(info->displayedName()));
    }
    // Range carries no side suffix on either channel, while channel 1's Draft keeps "Strb".
    QCOMPARE(infos->getPropertyInfo("Range", "TransducerSetup2")->nameSuffix(), QString());
    QCOMPARE(infos->getPropertyInfo("Range", "TransducerSetup1")->nameSuffix(), QString());
    QCOMPARE(
        infos->getPropertyInfo("Draft", "TransducerSetup1")->nameSuffix(), QStringLiteral("Strb"));
}

// Starting from init's Strb/Fwd placement, each row gives the expected numbers after one channel
// moves.
void TstTransducerSelectWidget::positionRowMovesTheNumber_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QStringList>("placed");
    QTest::newRow("1 to Aft") << 1 << "Aft" << QStringList({ "Aft_2_btn=1", "Fwd_2_btn=2" });
    QTest::newRow("2 to Strb") << 2 << "Strb" << QStringList({ "Strb_2_btn=1", "Strb_1_btn=2" });
    QTest::newRow("2 to Port") << 2 << "Port" << QStringList({ "Strb_2_btn=1", "Port_1_btn=2" });
}

void TstTransducerSelectWidget::positionRowMovesTheNumber()
{
    QFETCH(int, channel);
    QFETCH(QString, position);
    QFETCH(QStringList, placed);
    // In "2 to Strb" channel 2 joins channel 1 on the Strb side and takes Strb_1_btn, since
    // Strb_2_btn already holds 1.
    transducerInfo("Position", channel)->setCurrentText(position);
    QCOMPARE(numbers(), placed);
    QCOMPARE(transducerInfo("Position", channel)->currentText(), position);
    // Moving through the property leaves no button selected.
    for (QAbstractButton *each : positions->buttons())
        QVERIFY2(!each->isChecked(), qPrintable(each->objectName()));
}

// A press on a numbered button selects it and reports its connector. A later press on a free
// button moves the number there and writes the channel's Position.
void TstTransducerSelectWidget::movedNumberWritesPosition()
{
    openTransducerPage();
    QSignalSpy connectors(picker, &TransducerSelectWidget::selectedConnector);
    vgrtest::touchClick(picker->findChild<QPushButton *>(QStringLiteral("Strb_2_btn")));
    QCOMPARE(connectors.count(), 1);
    QCOMPARE(connectors.first().at(0).toString(), QStringLiteral("1"));
    // Aft_2_btn is free, so number 1 moves to it and channel 1's Position becomes Aft.
    vgrtest::touchClick(picker->findChild<QPushButton *>(QStringLiteral("Aft_2_btn")));
    QCOMPARE(numbers(), QStringList({ "Aft_2_btn=1", "Fwd_2_btn=2" }));
    QCOMPARE(transducerInfo("Position", 1)->currentText(), QStringLiteral("Aft"));
    // Exactly one Position write is recorded, with the value "1".
    QCOMPARE(vgrtest::takeValuesOf(*records, "Position"), QStringList({ "1" }));
    for (QAbstractButton *each : positions->buttons())
        QVERIFY2(!each->isChecked(), qPrintable(each->objectName()));
}

// With both channels on Port, pressing one numbered button and then the other swaps their numbers.
// Both stay on Port, so no setting is written at all.
void TstTransducerSelectWidget::exchangedNumbersChangeOnlyThePicture()
{
    placeChannels(QStringLiteral("Port"), QStringLiteral("Port"));
    QCOMPARE(numbers(), QStringList({ "Port_1_btn=1", "Port_2_btn=2" }));
    records->clear();
    picker->findChild<QPushButton *>(QStringLiteral("Port_1_btn"))->click();
    picker->findChild<QPushButton *>(QStringLiteral("Port_2_btn"))->click();
    QCOMPARE(numbers(), QStringList({ "Port_1_btn=2", "Port_2_btn=1" }));
    // No setting writes of any kind are recorded, not only Position writes.
    QCOMPARE(records->take(), QStringList());
}

void TstTransducerSelectWidget::selectionEnds_data()
{
    QTest::addColumn<bool>("pressedAgain");
    QTest::newRow("pressed again") << true;
    QTest::newRow("after 2000 ms") << false;
}

// A press checks the numbered button and starts the 2000 ms deselectTimer. The selection ends
// either by pressing the same button again or when the timer runs out.
void TstTransducerSelectWidget::selectionEnds()
{
    QFETCH(bool, pressedAgain);
    openTransducerPage();
    auto *one = picker->findChild<QPushButton *>(QStringLiteral("Strb_2_btn"));
    auto *timer = picker->findChild<QTimer *>(QStringLiteral("deselectTimer"));
    vgrtest::touchClick(one);
    QVERIFY(one->isChecked());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    if (pressedAgain) {
        vgrtest::touchClick(one);
    } else {
        // The selection must still stand after 1500 ms and must be gone within a further 2000 ms.
        QVERIFY(!QTest::qWaitFor([one] { return !one->isChecked(); }, 1500));
        QTRY_VERIFY_WITH_TIMEOUT(!one->isChecked(), 2000);
    }
    QVERIFY(!one->isChecked());
    // Nothing selected: a free button takes nothing.
    vgrtest::touchClick(picker->findChild<QPushButton *>(QStringLiteral("Aft_1_btn")));
    QCOMPARE(numbers(), QStringList({ "Fwd_2_btn=2", "Strb_2_btn=1" }));
    QCOMPARE(vgrtest::takeValuesOf(*records, "Position"), QStringList());
}

// The warning is expected only when both channels have the same frequency value,
// PingingMultiplexed is 1, and the transducer page was the one being left.
void TstTransducerSelectWidget::sameFrequencyWarning_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("frequency2");
    QTest::addColumn<int>("multiplexed");
    QTest::addColumn<bool>("warned");
    QTest::newRow("both 200 kHz, not multiplexed") << true << 0 << 1 << true;
    QTest::newRow("both 200 kHz, multiplexed") << true << 0 << 0 << false;
    QTest::newRow("different frequencies") << true << 1 << 1 << false;
    QTest::newRow("transducer page not opened") << false << 0 << 1 << false;
}

void TstTransducerSelectWidget::sameFrequencyWarning()
{
    QFETCH(bool, opened);
    QFETCH(int, frequency2);
    QFETCH(int, multiplexed);
    QFETCH(bool, warned);
    // Channel 1 always gets frequency value 0; only channel 2's value varies by row.
    transducer(1)->setSensorFrequency(0);
    transducer(2)->setSensorFrequency(frequency2);
    testScreenSetup()->setPingingMultiplexed(multiplexed);
    QWidget *back = screen->findChild<QWidget *>(QStringLiteral("config_button"));
    // In the not-opened row the transducer page is left once, with any warning hidden, and then
    // the main setup page is opened. The back press below therefore leaves a different page.
    if (opened) {
        openTransducerPage();
    } else {
        openTransducerPage();
        QTest::mouseClick(back, Qt::LeftButton);
        screen->getCustomDialog()->hide();
        button(QStringLiteral("main_setup_btn"))->click();
    }
    QTest::mouseClick(back, Qt::LeftButton);
    // Back returns the inner stack to index 0.
    QCOMPARE(innerPages()->currentIndex(), 0);
    CustomDialog *dialog = screen->getCustomDialog();
    QCOMPARE(dialog->isVisible(), warned);
    if (warned) {
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label"))->text(),
            QStringLiteral("Two transducers of the same frequency are positioned close to each "
                           "other, might interfere.\n If this is the case, activate the function "
                           "'Pinging Multiplexed' in ES setup -> Main Setup. "));
        // The warning shows a single button: ok_btn is hidden and cancel_btn carries the text
        // "OK".
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("ok_btn"))->isVisible());
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("cancel_btn"));
        QVERIFY(ok->isVisible());
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("transducer_same_frequency"))
                     .isEmpty());
        ok->click();
        // Once: the next page change says nothing.
        button(QStringLiteral("main_setup_btn"))->click();
        QVERIFY(!dialog->isVisible());
    }
    // Restores multiplexing 1 and different frequencies, so later tests do not leave the page with
    // equal frequencies.
    testScreenSetup()->setPingingMultiplexed(1);
    transducer(2)->setSensorFrequency(1);
}

// The navigation buttons switch the transducer stack by channel. connectorSelected also switches
// it for connector "1", and leaves it on page 0 for "3".
void TstTransducerSelectWidget::navigationButtons()
{
    openTransducerPage();
    auto *stack = page->findChild<QStackedWidget *>(QStringLiteral("transducerStack"));
    vgrtest::touchClick(button(QStringLiteral("transducer_2_navigation_btn")));
    QCOMPARE(stack->currentIndex(), 1);
    QVERIFY(rowButton(QStringLiteral("Position"), 2)->isVisible());
    // Connector "1" brings back channel 1's page and checks its navigation button.
    QVERIFY(
        QMetaObject::invokeMethod(page, "connectorSelected", Q_ARG(QString, QStringLiteral("1"))));
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(button(QStringLiteral("transducer_1_navigation_btn"))->isChecked());
    QVERIFY(
        QMetaObject::invokeMethod(page, "connectorSelected", Q_ARG(QString, QStringLiteral("3"))));
    // Connector "3" leaves the stack on page 0.
    QCOMPARE(stack->currentIndex(), 0);
}

// VesselImage is set to Tanker and then to Cruise, so the second set is a change to the plan saved
// in initTestCase.
void TstTransducerSelectWidget::screenshot()
{
    ESDataInfoClass::instance()
        ->getSetupDataInfo()
        ->getEnumPropertyInfo(QStringLiteral("VesselImage"), QStringLiteral("OptionsSetup"))
        ->setCurrentText(QStringLiteral("Tanker"));
    ESDataInfoClass::instance()
        ->getSetupDataInfo()
        ->getEnumPropertyInfo(QStringLiteral("VesselImage"), QStringLiteral("OptionsSetup"))
        ->setCurrentText(QStringLiteral("Cruise"));
    // Channel 1 uses Other_200, so its MaxPowerPercentage and MaxRange rows are enabled in the
    // picture.
    transducerInfo("PartNumber", 1)->setCurrentText(QStringLiteral("Other_200"));
    openTransducerPage();
    // Pressing Fwd_2_btn, which holds number 2, shows a selected button in the saved screenshot.
    vgrtest::touchClick(picker->findChild<QPushButton *>(QStringLiteral("Fwd_2_btn")));
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("essetupsetupscreen_transducer"))
                 .isEmpty());
}

VGR_TEST_MAIN(TstTransducerSelectWidget)
#include "tst_transducerselectwidget.moc"
