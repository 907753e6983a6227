/*
 * Qt Test suite that checks which setting each button in the scope's settings column is bound to,
 * and what its labels show, as the sensor channel setting moves between 0 and 1. One
 * EchoScopeWidget is built in initTestCase and shared by every test, and init puts the channel
 * back to 0 before each one. Helpers in the anonymous namespace reach the setup and property-info
 * singletons and read a button's labels by object name. Data-driven tests vary transducer
 * frequencies, options mode, auto functions and calibration status, then compare titles,
 * visibility, highlight and the records sent.
 */
#include "screens/diagnostics/scope/echoscopewidget.h"

#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estestscreensetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/snrcalibrationsetup.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "widgets/extendedruntimescreenbutton.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

#include "recordspy.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

namespace {

ESSetup *setup()
{
    return ESDataClass::instance()->getSetup();
}

EsTransducerSetup *transducer(int channel)
{
    ESTransducerSelectSetup *select = setup()->SetupSetup()->TransducerSelectSetup();
    // Channel 0 maps to TransducerSetup1 and any other value to TransducerSetup2, so channel 1
    // reads TransducerSetup2.
    return channel == 0 ? select->TransducerSetup1() : select->TransducerSetup2();
}

SetupPropertyInfo *sharedInfo(const char *property, const QString &group)
{
    // Looked up by property name and group; the tests compare these pointers with each button's
    // propertyInfo, so one pair must yield the same object each time.
    return ESDataInfoClass::instance()->getSetupDataInfo()->getSetupPropertyInfo(
        QLatin1String(property), group);
}

QString labelText(const QWidget *button, const char *label)
{
    // The label is found by object name among the button's descendants, and the <i> and </i> tags
    // are removed so italic text compares equal to plain text.
    return button->findChild<QLabel *>(QLatin1String(label))
        ->text()
        .remove(QStringLiteral("<i>"))
        .remove(QStringLiteral("</i>"));
}

bool highlighted(const QWidget *button)
{
    // A button counts as highlighted when its inner "single_btn" push button is the default
    // button.
    return button->findChild<QPushButton *>(QStringLiteral("single_btn"))->isDefault();
}

} // namespace

// The settings bindings of the scope's column. The bindings of Signal Range
// and Set Default are made once per process, so one scope, shown first in
// this program, serves every test here.
class TstEchoScopeWidgetBindings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void bindingsFollowTheChannel();
    void snrButtons_data();
    void snrButtons();
    void frequencyOfTheOtherChannel();
    void depthRangeTitle_data();
    void depthRangeTitle();
    void calibrateSnr_data();
    void calibrateSnr();

private:
    ExtendedRuntimeScreenButton *button(const char *name) const;
    void showOptions(int mode);
    void setFrequencies(int channel, int low, int high, int used);

    // Owned by the test object, created in initTestCase and destroyed in cleanupTestCase.
    std::unique_ptr<EchoScopeWidget> scope;
};

void TstEchoScopeWidgetBindings::initTestCase()
{
    // The channel is set before the scope exists, to the same value that init restores.
    setup()->TestScreenSetup()->setSensorChannelNumber(0);
    scope = std::make_unique<EchoScopeWidget>();
    scope->resize(800, 448);
    scope->layoutControls();
    scope->show();
    // The scope must be exposed before the isVisible checks in the tests can report true for its
    // buttons.
    QVERIFY(QTest::qWaitForWindowExposed(scope.get()));
}

void TstEchoScopeWidgetBindings::cleanupTestCase()
{
    scope.reset();
}

void TstEchoScopeWidgetBindings::init()
{
    setup()->TestScreenSetup()->setSensorChannelNumber(0);
    // Confirms that the scope followed the reset, so a test that left channel 1 does not leak into
    // the next one.
    QCOMPARE(scope->channel(), 0);
}

ExtendedRuntimeScreenButton *TstEchoScopeWidgetBindings::button(const char *name) const
{
    // Searches every descendant by object name; Q_ASSERT stops debug builds when the name is
    // absent.
    auto *found = scope->findChild<ExtendedRuntimeScreenButton *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

void TstEchoScopeWidgetBindings::showOptions(int mode)
{
    // Calls the slot by name, one step per call, until the scope reports the wanted mode.
    while (scope->optionsMode() != mode)
        QMetaObject::invokeMethod(scope.get(), "changeShownOptions");
}

// From a state unlike every row, so that each setter announces its change.
void TstEchoScopeWidgetBindings::setFrequencies(int channel, int low, int high, int used)
{
    // The rows pass values from 0 to 2, so writing 6, 7 and 5 first means the later writes below
    // always change the value.
    EsTransducerSetup *transducerSetup = transducer(channel);
    transducerSetup->setSensorFrequencyLow(6);
    transducerSetup->setSensorFrequencyHigh(7);
    transducerSetup->setSensorFrequency(5);
    // Low is written before high and high before used, in both passes.
    transducerSetup->setSensorFrequencyLow(low);
    transducerSetup->setSensorFrequencyHigh(high);
    transducerSetup->setSensorFrequency(used);
}

void TstEchoScopeWidgetBindings::bindingsFollowTheChannel()
{
    ESDataInfoClass *infos = ESDataInfoClass::instance();
    SetupPropertyInfo *scopeRange = infos->getLocalSetupDataInfo()->getSetupPropertyInfo(
        QStringLiteral("ScopeRangeY"), QStringLiteral("OtherLocalSettings"));
    SetupPropertyInfo *requestDefault
        = sharedInfo("RequestDefaultAutoSensorSettings", QStringLiteral("OptionsSetup"));
    QVERIFY(scopeRange);
    QVERIFY(requestDefault);
    // Signal Range is bound to a local setting and Set Default to an options setting, so neither
    // depends on the channel.
    QCOMPARE(button("signalRangeButton")->propertyInfo(), scopeRange);
    QCOMPARE(button("setDefaultButton")->propertyInfo(), requestDefault);
    // Neither follows its setting's name or value.
    QCOMPARE(labelText(button("signalRangeButton"), "value_label"), QStringLiteral("20 mV"));
    QCOMPARE(labelText(button("signalRangeButton"), "text_label"), QStringLiteral("Signal Range"));
    QCOMPARE(labelText(button("setDefaultButton"), "text_label"),
        QStringLiteral("Set Default\nSensor Settings"));

    const struct
    {
        const char *button;
        const char *property;
        bool followsName;
    } rows[] = { { "depthRangeButton", "Range", false }, { "gainButton", "CombinedGain", true },
        { "powerButton", "PowerPercentage", true },
        { "pulseWidthButton", "SensorPulseWidth", true },
        { "blankingDistanceButton", "BlankingDistanceInCm", true },
        { "lowFreqSnrButton", "LowFreqMinSnr", true },
        { "highFreqSnrButton", "HighFreqMinSnr", true } };
    // Switching back and forth twice checks that rebinding works more than once; the loop ends on
    // channel 1, which the checks below rely on.
    for (int channel : { 0, 1, 0, 1 }) {
        setup()->TestScreenSetup()->setSensorChannelNumber(channel);
        // Channel 0 gives group "TransducerSetup1" and channel 1 gives "TransducerSetup2".
        const QString group = QStringLiteral("TransducerSetup") + QString::number(channel + 1);
        for (const auto &row : rows) {
            SetupPropertyInfo *info = sharedInfo(row.property, group);
            QVERIFY2(info, row.property);
            QCOMPARE(button(row.button)->propertyInfo(), info);
            QCOMPARE(labelText(button(row.button), "value_label"), info->text());
            // The low SNR title is skipped here because snrButtons shows it can become "SNR " plus
            // a suffix when the two frequencies are equal.
            if (row.followsName && qstrcmp(row.property, "LowFreqMinSnr") != 0)
                QCOMPARE(labelText(button(row.button), "text_label"), info->displayedName());
        }
        // Only the prefix is checked, since depthRangeTitle shows that " (A)" is appended when
        // auto functions are on.
        QCOMPARE(
            labelText(button("depthRangeButton"), "text_label").startsWith("Depth Range"), true);
        // Within each channel, the two channel-independent buttons keep their first bindings.
        QCOMPARE(button("signalRangeButton")->propertyInfo(), scopeRange);
        QCOMPARE(button("setDefaultButton")->propertyInfo(), requestDefault);
    }

    // A value written into the second transducer setup shows on its buttons;
    // the first one's no longer reaches them.
    QCOMPARE(scope->channel(), 1);
    // Power 42 goes to the second setup and 17 to the first after it; the power label still
    // starting with "42" shows that the first setup no longer drives the button.
    transducer(1)->setCombinedGain(5);
    transducer(1)->setPowerPercentage(42);
    transducer(0)->setPowerPercentage(17);
    QCOMPARE(labelText(button("gainButton"), "value_label"),
        sharedInfo("CombinedGain", QStringLiteral("TransducerSetup2"))->text());
    QVERIFY(labelText(button("powerButton"), "value_label").startsWith(QStringLiteral("42")));

    // The flag is the process's: a later scope leaves both unbound.
    EchoScopeWidget later;
    // A local second scope, destroyed when this test returns, so the shared scope stays the only
    // one for later tests.
    later.resize(800, 448);
    later.layoutControls();
    later.show();
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    auto *laterRange = later.findChild<ExtendedRuntimeScreenButton *>("signalRangeButton");
    // Set Default is left unbound too, as the comment above says, but only Signal Range is
    // checked.
    QCOMPARE(laterRange->propertyInfo(), nullptr);
    // A new scope starts on channel 1 until the channel setting changes.
    QCOMPARE(later.findChild<ExtendedRuntimeScreenButton *>("gainButton")->propertyInfo(),
        sharedInfo("CombinedGain", QStringLiteral("TransducerSetup1")));
}

void TstEchoScopeWidgetBindings::snrButtons_data()
{
    // low and high are frequency settings and used selects one of them; the rows treat low equal
    // to high as a single frequency.
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("used");
    QTest::addColumn<bool>("snrShown");
    QTest::addColumn<bool>("lowHighlighted");
    QTest::addColumn<bool>("highVisible");
    QTest::addColumn<bool>("highHighlighted");
    // low=high=1 hides the high button and highlights the low one; with low=1 and high=0, used=1
    // highlights low and used=0 highlights high.
    QTest::newRow("one frequency") << 1 << 1 << 1 << true << true << false << false;
    QTest::newRow("two, low in use") << 1 << 0 << 1 << true << true << true << false;
    QTest::newRow("two, high in use") << 1 << 0 << 0 << true << false << true << true;
    // The high button stays highlighted while hidden, so highlight does not depend on visibility.
    QTest::newRow("two, SNR group not shown") << 1 << 0 << 0 << false << false << false << true;
}

void TstEchoScopeWidgetBindings::snrButtons()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, used);
    QFETCH(bool, snrShown);
    QFETCH(bool, lowHighlighted);
    QFETCH(bool, highVisible);
    QFETCH(bool, highHighlighted);
    // Rows with snrShown false move to the display group, which hides every SNR button.
    showOptions(snrShown ? EchoScopeWidget::SnrOptions : EchoScopeWidget::DisplayOptions);
    setFrequencies(0, low, high, used);
    SetupPropertyInfo *info = sharedInfo("LowFreqMinSnr", QStringLiteral("TransducerSetup1"));
    const QString lowName
        = low == high ? QStringLiteral("SNR ") + info->nameSuffix() : info->displayedName();
    QCOMPARE(labelText(button("lowFreqSnrButton"), "text_label"), lowName);
    QCOMPARE(highlighted(button("lowFreqSnrButton")), lowHighlighted);
    QCOMPARE(highlighted(button("highFreqSnrButton")), highHighlighted);
    QCOMPARE(button("highFreqSnrButton")->isVisible(), highVisible);
    QCOMPARE(button("lowFreqSnrButton")->isVisible(), snrShown);
    QCOMPARE(button("calibrateSnrButton")->isVisible(), snrShown);

    // Leaving the SNR group and coming back shows the same buttons.
    if (snrShown) {
        // Leaving the SNR group and returning checks that the high button's visibility is
        // recomputed when it is shown again.
        showOptions(EchoScopeWidget::DisplayOptions);
        showOptions(EchoScopeWidget::SnrOptions);
        QCOMPARE(button("highFreqSnrButton")->isVisible(), highVisible);
    }
}

void TstEchoScopeWidgetBindings::frequencyOfTheOtherChannel()
{
    showOptions(EchoScopeWidget::SnrOptions);
    // Channel 0 gets a single frequency and the scope stays on channel 0 from init; the
    // two-frequency, high-in-use state written to channel 1 next must change neither the title nor
    // the buttons' state.
    setFrequencies(0, 2, 2, 2);
    const QString name = labelText(button("lowFreqSnrButton"), "text_label");
    QVERIFY(name.startsWith(QStringLiteral("SNR ")));
    setFrequencies(1, 1, 0, 0);
    QCOMPARE(labelText(button("lowFreqSnrButton"), "text_label"), name);
    QVERIFY(highlighted(button("lowFreqSnrButton")));
    QVERIFY(!button("highFreqSnrButton")->isVisible());
}

void TstEchoScopeWidgetBindings::depthRangeTitle_data()
{
    QTest::addColumn<int>("autoFunctions");
    QTest::addColumn<QString>("title");
    QTest::newRow("ON") << 0 << "Depth Range (A)";
    QTest::newRow("off") << 1 << "Depth Range";
}

void TstEchoScopeWidgetBindings::depthRangeTitle()
{
    QFETCH(int, autoFunctions);
    QFETCH(QString, title);
    ESOptionsSetup *options = setup()->SetupSetup()->OptionsSetup();
    // Writing the opposite value first makes the second write a real change; row "ON" writes 1
    // then 0 and expects "Depth Range (A)".
    options->setAutoFunctions(1 - autoFunctions);
    options->setAutoFunctions(autoFunctions);
    QCOMPARE(labelText(button("depthRangeButton"), "text_label"), title);
}

void TstEchoScopeWidgetBindings::calibrateSnr_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("records");
    // Only status 0 sends a record asking for InitCalib=1; statuses 1 and 4 send nothing on the
    // click.
    QTest::newRow("waiting") << 0
                             << QStringList(
                                    "Type_Setup,SingleProperty,ESSetup,SnrCalibSetup,InitCalib=1");
    QTest::newRow("channel selection") << 1 << QStringList();
    QTest::newRow("running") << 4 << QStringList();
}

// The command reaches the junction box while the display's own InitCalib
// stays 0 and announces nothing.
void TstEchoScopeWidgetBindings::calibrateSnr()
{
    QFETCH(int, status);
    QFETCH(QStringList, records);
    SnrCalibrationSetup *calibration = setup()->SnrCalibSetup();
    calibration->setStatus(status);
    showOptions(EchoScopeWidget::SnrOptions);
    // The spy starts just before the click, so take() returns only records caused by it.
    vgrtest::RecordSpy sent;
    QSignalSpy changed(calibration, &SnrCalibrationSetup::InitCalibChanged);
    QSignalSpy command(calibration, &SnrCalibrationSetup::InitCalibCommand);
    vgrtest::touchClick(
        button("calibrateSnrButton")->findChild<QPushButton *>(QStringLiteral("single_btn")));
    QCOMPARE(sent.take(), records);
    // Both the getter and the Qt property must still read 0, and neither signal may fire.
    QCOMPARE(calibration->InitCalib(), 0);
    QCOMPARE(calibration->property("InitCalib").toInt(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(command.count(), 0);
    // The setup is process-wide, so status is put back to 0 for the rows and tests that follow.
    calibration->setStatus(0);
}

VGR_TEST_MAIN(TstEchoScopeWidgetBindings)
#include "tst_echoscopewidgetbindings.moc"
