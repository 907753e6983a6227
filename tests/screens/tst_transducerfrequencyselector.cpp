/*
 * Checks that the runtime title in the offscreen main window names the transducer on the connector
 * of the runtime page in view. It also checks that one click on the title button forwards exactly
 * one press and one release to that transducer's frequency button and to no other. initTestCase
 * binds two local buttons to the SensorFrequency settings of connectors 1 and 2 and gives the two
 * transducers different Position and frequency choices, so each title text shows which connector
 * it belongs to. init puts the pages stack back to index 0 before every test, so each test starts
 * with connector 1 in view.
 */
#include "datamodel/es_alerts.h"
#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "datamodel/esotherlocalsettings.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/runtimescreens.h"
#include "screens/transducerfrequencyselector.h"

#include "vgrtestmain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

// Returns the setup registry's enum property for one transducer, found by property name in the
// group "TransducerSetup" followed by the connector text, for example "TransducerSetup2".
EnumPropertyInfo *transducerSetting(const QString &property, const QString &connector)
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(
        property, "TransducerSetup" + connector);
}

// The local setting that picks the connector on the runtime screen; the tests set its index or
// emit its valueChanged directly.
EnumPropertyInfo *selectedConnector()
{
    return ESDataInfoClass::instance()->getLocalSetupDataInfo()->getEnumPropertyInfo(
        "SelectedConnectorOnRuntimeScreen", "OtherLocalSettings");
}

} // namespace

// The runtime title in the real main window offscreen. The transducer setup
// pages are not part of this window yet: a test button stands in as each
// transducer's frequency setup button, bound the way the setup menu binds.
class TstTransducerFrequencySelector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void titleOfTheConnectorInView_data();
    void titleOfTheConnectorInView();
    void pressesReachOnlyTheTransducerInView();
    void otherTransducersFrequencyLeavesTheTitle();
    void sameConnectorTwiceConnectsOnce();
    void damagedConnectorTextChangesNothing_data();
    void damagedConnectorTextChangesNothing();

private:
    QString title() const { return titleLabel->text(); }
    // The presses and releases that reached each frequency button by one
    // click of the title button.
    QList<int> clickTitle();

    // BaseScreen is built with a pointer to this object, so it is a member that lives as long as
    // screen.
    ES_Alerts alerts;
    BaseScreen *screen = nullptr;
    RuntimeScreens *runtime = nullptr;
    TransducerFrequencySelector *selector = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *titleButton = nullptr;
    // Members of the test object, so they are still alive when cleanupTestCase deletes screen;
    // index n is bound to connector n + 1.
    QPushButton frequencyButtons[2];
};

void TstTransducerFrequencySelector::initTestCase()
{
    screen = new BaseScreen(&alerts, nullptr);
    // Button n goes to connector n + 1, the same order the spies in clickTitle use.
    for (int n = 0; n < 2; ++n)
        transducerSetting("SensorFrequency", QString::number(n + 1))
            ->setButton(&frequencyButtons[n]);
    // Distinct texts for the two transducers.
    transducerSetting("Position", "1")->setCurrentIndex(2);
    // These indices give connector 1 the title "Port /200 kHz" and connector 2 the title "Strb /38
    // kHz", as the data rows below expect.
    transducerSetting("SensorFrequency", "1")->setCurrentIndex(0);
    transducerSetting("Position", "2")->setCurrentIndex(3);
    transducerSetting("SensorFrequency", "2")->setCurrentIndex(2);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    runtime = screen->getRuntimeScreens();
    // findChild searches recursively below runtime; a null result fails the QVERIFY below.
    selector = runtime->findChild<TransducerFrequencySelector *>();
    titleLabel = screen->findChild<QLabel *>("title_label_right");
    titleButton = screen->getTransducerButton();
    QVERIFY(selector && titleLabel && titleButton);
    QVERIFY(titleButton->isVisible());
}

void TstTransducerFrequencySelector::cleanupTestCase()
{
    delete screen;
}

void TstTransducerFrequencySelector::init()
{
    // Page index 0 shows connector 1 whatever connector is selected (see the first data row), so
    // clicks at the start of a test reach button 0.
    runtime->getPagesStack()->setCurrentIndex(0);
}

QList<int> TstTransducerFrequencySelector::clickTitle()
{
    // Spies are created before the click in the order press and release of button 0, then press
    // and release of button 1, so the list reads {press0, release0, press1, release1}.
    QList<QSharedPointer<QSignalSpy>> spies;
    for (QPushButton &button : frequencyButtons) {
        spies.append(QSharedPointer<QSignalSpy>::create(&button, &QPushButton::pressed));
        spies.append(QSharedPointer<QSignalSpy>::create(&button, &QPushButton::released));
    }
    QTest::mouseClick(titleButton, Qt::LeftButton);
    QList<int> counts;
    for (const auto &spy : qAsConst(spies))
        counts.append(spy->size());
    return counts;
}

void TstTransducerFrequencySelector::titleOfTheConnectorInView_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("title");
    QTest::newRow("page A") << 0 << 1 << "Port /200 kHz";
    QTest::newRow("page B") << 1 << 0 << "Strb /38 kHz";
    QTest::newRow("page C, transducer 1") << 2 << 0 << "Port /200 kHz";
    QTest::newRow("page C, transducer 2") << 2 << 1 << "Strb /38 kHz";
}

void TstTransducerFrequencySelector::titleOfTheConnectorInView()
{
    QFETCH(int, page);
    QFETCH(int, selected);
    QFETCH(QString, title);
    selectedConnector()->setCurrentIndex(selected);
    runtime->getPagesStack()->setCurrentIndex(page);
    QCOMPARE(this->title(), title);
    // A "Port" title must go with connector "1" and a "Strb" title with connector "2".
    QCOMPARE(selector->connector(), title.startsWith("Port") ? QString("1") : QString("2"));
}

void TstTransducerFrequencySelector::pressesReachOnlyTheTransducerInView()
{
    QCOMPARE(clickTitle(), (QList<int> { 1, 1, 0, 0 }));
    runtime->getPagesStack()->setCurrentIndex(1);
    QCOMPARE(clickTitle(), (QList<int> { 0, 0, 1, 1 }));
    runtime->getPagesStack()->setCurrentIndex(0);
    QCOMPARE(clickTitle(), (QList<int> { 1, 1, 0, 0 }));
}

void TstTransducerFrequencySelector::otherTransducersFrequencyLeavesTheTitle()
{
    const QString before = title();
    QSignalSpy titles(runtime, &RuntimeScreens::signalRightTitleLabelText);
    // Index 4 changes connector 2 while page 0 shows connector 1, so no title signal may fire;
    // page 1 then shows the new text "Strb /100 kHz".
    transducerSetting("SensorFrequency", "2")->setCurrentIndex(4);
    QCOMPARE(titles.size(), 0);
    QCOMPARE(title(), before);

    runtime->getPagesStack()->setCurrentIndex(1);
    QCOMPARE(title(), QStringLiteral("Strb /100 kHz"));
    // The transducer in view follows its own changes.
    transducerSetting("SensorFrequency", "2")->setCurrentIndex(2);
    QCOMPARE(title(), QStringLiteral("Strb /38 kHz"));
}

void TstTransducerFrequencySelector::sameConnectorTwiceConnectsOnce()
{
    // Setting the same connector twice must still forward a single press and release per click,
    // not two.
    selector->setConnector("2");
    selector->setConnector("2");
    QCOMPARE(clickTitle(), (QList<int> { 0, 0, 1, 1 }));
    selector->setConnector("1");
    QCOMPARE(clickTitle(), (QList<int> { 1, 1, 0, 0 }));
}

void TstTransducerFrequencySelector::damagedConnectorTextChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("3") << "3";
    QTest::newRow("0") << "0";
    QTest::newRow("empty") << "";
    QTest::newRow("with a blank") << "2 ";
    QTest::newRow("name") << "Connector_2";
}

// A damaged settings file reaches the title through the selected connector.
void TstTransducerFrequencySelector::damagedConnectorTextChangesNothing()
{
    QFETCH(QString, text);
    runtime->getPagesStack()->setCurrentIndex(1);
    const QString before = title();
    QSignalSpy titles(runtime, &RuntimeScreens::signalRightTitleLabelText);
    // Emitting valueChanged hands the raw text to its listeners without setting an index. On page
    // 1 every row must leave connector "2" in place, keep the title and send no title signal.
    emit selectedConnector()->valueChanged(text);
    QCOMPARE(selector->connector(), QStringLiteral("2"));
    QCOMPARE(titles.size(), 0);
    QCOMPARE(title(), before);
    QCOMPARE(clickTitle(), (QList<int> { 0, 0, 1, 1 }));
}

VGR_TEST_MAIN(TstTransducerFrequencySelector)
#include "tst_transducerfrequencyselector.moc"
