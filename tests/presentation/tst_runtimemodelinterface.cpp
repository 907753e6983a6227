/*
 * Checks the runtime and bottom-bar model interfaces against the registry's real choices and
 * settings. initTestCase lays out one test page of information buttons and bottom bars, named
 * after their registry choices, and hands them to ModelInterfaceContainer. It also records each
 * choice's starting value. Each test sets choices through choose(), presses buttons with the touch
 * helpers, and checks labels, setting indexes, overlays, long-press timers and the button-info
 * relay. cleanup hides every overlay, stops both long-press timers and resets the auto-functions
 * and connector settings. It then restores the recorded choices, so the singletons carry no state
 * from one test into the next.
 */
#include "presentation/interfaces/bottombarinfo.h"
#include "presentation/interfaces/bottombarsmodelinterface.h"
#include "presentation/interfaces/buttoninfocontainer.h"
#include "presentation/interfaces/modelinterfacecontainer.h"
#include "presentation/interfaces/runtimebuttoninfo.h"
#include "presentation/interfaces/runtimemodelinterface.h"

#include "datamodel/signalemitter.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/runtimeenumpropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/dialogs/longpressmenuscreen.h"
#include "widgets/dialogs/setuplongpressscreen.h"
#include "widgets/keyboard/keyboardscreen.h"
#include "widgets/runtimescreenbutton.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "throwntext.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

namespace {

// Page index p maps to the registry object "RuntimeScreenSetup" plus pages.at(p), and to p + 1 at
// the end of a button name.
const QStringList pages { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") };

// The first arg() fills %1 and %2 and the second fills %3. For example, choice "Information1" on
// page 0 gives "es_rt_Information1_RuntimeScreenSetupA_btn_1".
QString buttonName(const QString &choice, int page)
{
    return QStringLiteral("es_rt_%1_RuntimeScreenSetup%2_btn_%3")
        .arg(choice, pages.at(page))
        .arg(page + 1);
}

// Label texts may carry italic tags, so they are stripped before being compared with names and
// value texts. The parameter is taken by value, so remove() changes only the copy.
QString plain(QString text)
{
    return text.remove(QStringLiteral("<i>")).remove(QStringLiteral("</i>"));
}

} // namespace

// The information buttons and bottom bars of the three runtime pages,
// bound through the registry's real choices to the real settings and
// runtime values, in a main window that has handed its overlays to the
// interfaces as at start-up. Presses are made on the buttons, and the
// button-info relay is listened to.
class TstRuntimeModelInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void everyButtonIsBound();
    void choiceRebindsAtOnce();
    void connectorRebindsSettingsOnly();
    void shortPressStepsByTheHalf_data();
    void shortPressStepsByTheHalf();
    void valueOpensKeyboardAtOnce();
    void heldButton_data();
    void heldButton();
    void autoModeOnlyAsks();
    void optionMenuActions_data();
    void optionMenuActions();
    void informationChosenInTheMenu();
    void menuActionsWithoutMeaning_data();
    void menuActionsWithoutMeaning();

private:
    // Static because it needs only the registry and the page letters, not the test's widgets.
    static RuntimeEnumPropertyInfo *choice(const QString &name, int page);
    RuntimeScreenButton *button(const QString &choiceName, int page) const;
    QLabel *label(RuntimeScreenButton *button, const char *name) const;
    RuntimeButtonInfo *infoOf(const QString &choiceName, int page) const;
    void choose(const QString &choiceName, int page, const QString &property);
    ValuePropertyInfo *alarmShallow() const;
    EnumPropertyInfo *setting(const char *name, const char *object) const;
    QTimer *longPressTimer(QObject *interface) const;

    // The main window owns the keyboard, value list, option menu and custom dialog overlays that
    // the tests check.
    BaseScreen *window = nullptr;
    // Parent of every test button, so deleting it deletes them all.
    QWidget *page = nullptr;
    QList<RuntimeScreenButton *> informationButtons;
    QList<RuntimeScreenButton *> bottomBars;
    // Each choice used on the three pages, mapped to its value before any test ran; cleanup writes
    // these back.
    QHash<RuntimeEnumPropertyInfo *, QString> initialChoices;
    KeyBoardScreen *keyboard = nullptr;
    SetupLongPressScreen *valueList = nullptr;
    LongPressMenuScreen *menu = nullptr;
};

// Looks under the "ls" prefix in the page's RuntimeScreenSetup object. It returns null when the
// property is missing or is not a RuntimeEnumPropertyInfo, and initTestCase verifies that no page
// choice is null.
RuntimeEnumPropertyInfo *TstRuntimeModelInterface::choice(const QString &name, int page)
{
    return qobject_cast<RuntimeEnumPropertyInfo *>(
        ESDataInfoClass::instance()->getSetupPropertyInfo(
            QStringLiteral("ls"), name, QStringLiteral("RuntimeScreenSetup") + pages.at(page)));
}

// Matches the exact object name under the test page only, so it returns null for a name that was
// never created.
RuntimeScreenButton *TstRuntimeModelInterface::button(const QString &choiceName, int page) const
{
    return this->page->findChild<RuntimeScreenButton *>(buttonName(choiceName, page));
}

QLabel *TstRuntimeModelInterface::label(RuntimeScreenButton *button, const char *name) const
{
    return button->findChild<QLabel *>(name);
}

// Null when the container made no runtime info for that button, as everyButtonIsBound expects for
// Information6.
RuntimeButtonInfo *TstRuntimeModelInterface::infoOf(const QString &choiceName, int page) const
{
    return RuntimeModelInterface::instance()->buttonInfoContainer()->runtimeButtonInfoFor(
        button(choiceName, page));
}

// Asserts that the new value took, so a property name the choice does not accept fails at the
// point of choosing.
void TstRuntimeModelInterface::choose(const QString &choiceName, int page, const QString &property)
{
    RuntimeEnumPropertyInfo *info = choice(choiceName, page);
    info->setCurrentValue(property);
    QCOMPARE(info->currentValue(), property);
}

// The AlertSetup value property that several tests show on Information1 and set through
// setBaseValue.
ValuePropertyInfo *TstRuntimeModelInterface::alarmShallow() const
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getValuePropertyInfo(
        QStringLiteral("AlarmShallow"), QStringLiteral("AlertSetup"));
}

// The shared setup data is tried first and the local setup data second. That way both
// "OptionsSetup" and "OtherLocalSettings" settings resolve through one call, and the result is
// null when neither has the setting.
EnumPropertyInfo *TstRuntimeModelInterface::setting(const char *name, const char *object) const
{
    ESDataInfoClass *registry = ESDataInfoClass::instance();
    EnumPropertyInfo *info = registry->getSetupDataInfo()->getEnumPropertyInfo(name, object);
    return info ? info : registry->getLocalSetupDataInfo()->getEnumPropertyInfo(name, object);
}

// The timer is found by object name among the interface's children, so tests can inspect, stop or
// fire it without waiting for it to run out.
QTimer *TstRuntimeModelInterface::longPressTimer(QObject *interface) const
{
    return interface->findChild<QTimer *>(QStringLiteral("longPressTimer"));
}

void TstRuntimeModelInterface::initTestCase()
{
    // The start-up main window; the overlays are looked up in it by object name or getter.
    window = vgrtest::showMainWindow();
    QVERIFY(window);
    keyboard = window->findChild<KeyBoardScreen *>(QStringLiteral("keyboard_screen"));
    valueList = window->getSetupLongPressMenu();
    menu = window->findChild<LongPressMenuScreen *>(QStringLiteral("long_press_menu"));
    QVERIFY(keyboard && valueList && menu);

    // Each page a row of five information buttons over its three bottom bars.
    page = new QWidget;
    // Big enough for three rows 150 px apart and five buttons 175 px apart. The last button in a
    // row starts at x = 5 + 4 * 175 = 705.
    page->resize(880, 450);
    // The runtime pages draw the halves and the single button see-through,
    // over the name and the value.
    page->setStyleSheet(QStringLiteral("QWidget { background-color: rgb(20, 20, 20); "
                                       "color: rgb(82, 255, 96); }\n"
                                       "QPushButton { background-color: transparent; "
                                       "border: 1px solid rgb(99, 99, 99); }"));
    // Page p gets its information row at y = 5 + 150p and its bottom bars 70 px below, at y = 75 +
    // 150p.
    for (int p = 0; p < pages.size(); ++p) {
        for (int n = 1; n <= 5; ++n) {
            auto *information = new RuntimeScreenButton(page);
            information->setObjectName(buttonName(QStringLiteral("Information%1").arg(n), p));
            information->move(5 + (n - 1) * 175, 5 + p * 150);
            informationButtons.append(information);
            // Inserted with an empty value for now; the real start values are read after the loop,
            // once every key has been checked for null.
            initialChoices.insert(choice(QStringLiteral("Information%1").arg(n), p), QString());
        }
        for (int n = 1; n <= 3; ++n) {
            auto *bar = new RuntimeScreenButton(page);
            bar->setObjectName(buttonName(QStringLiteral("BottomBar%1").arg(n), p));
            bar->move(5 + (n - 1) * 175, 75 + p * 150);
            bottomBars.append(bar);
            initialChoices.insert(choice(QStringLiteral("BottomBar%1").arg(n), p), QString());
        }
    }
    // Captures each choice's current value so cleanup can restore it after every test.
    for (auto it = initialChoices.begin(); it != initialChoices.end(); ++it) {
        QVERIFY(it.key());
        it.value() = it.key()->currentValue();
    }
    // Names that lead to no choice.
    auto *sixth = new RuntimeScreenButton(page);
    // Information6 has the full name pattern, but the check in everyButtonIsBound shows that no
    // info is created for it.
    sixth->setObjectName(buttonName(QStringLiteral("Information6"), 0));
    auto *unnamed = new RuntimeScreenButton(page);
    // Lacks the page part and the "_btn_" suffix, so no key can be taken from it; the check in
    // everyButtonIsBound shows it gets no info.
    unnamed->setObjectName(QStringLiteral("es_rt_Information1"));
    sixth->hide();
    unnamed->hide();

    ModelInterfaceContainer *container = ModelInterfaceContainer::instance();
    // The two extra buttons go in with the real ones, so the container has to refuse them.
    container->createRuntimeButtonInfos(
        informationButtons + QList<RuntimeScreenButton *> { sixth, unnamed });
    // Bottom bars go to their own container; everyButtonIsBound checks that each button ends up in
    // exactly one of the two containers.
    container->createBottomBarInfos(bottomBars);
    page->show();
    // The page must be exposed before touch events and the screenshot work on it.
    QVERIFY(QTest::qWaitForWindowExposed(page));
}

void TstRuntimeModelInterface::cleanupTestCase()
{
    // The page goes first, taking its buttons with it, and the window after it.
    delete page;
    delete window;
}

// Runs after every test function and after every data row, resetting state held in the singleton
// interfaces and the registry.
void TstRuntimeModelInterface::cleanup()
{
    for (QWidget *overlay : { static_cast<QWidget *>(keyboard), static_cast<QWidget *>(valueList),
             static_cast<QWidget *>(menu), static_cast<QWidget *>(window->getCustomDialog()) })
        overlay->hide();
    // Stops any long press started by a test, so it cannot fire during the next one.
    longPressTimer(RuntimeModelInterface::instance())->stop();
    longPressTimer(BottomBarsModelInterface::instance())->stop();
    // "off" undoes the "ON" that autoModeOnlyAsks sets.
    setting("AutoFunctions", "OptionsSetup")->setCurrentText(QStringLiteral("off"));
    // Connector "1" is the state connectorRebindsSettingsOnly starts from.
    setting("SelectedConnectorOnRuntimeScreen", "OtherLocalSettings")->setCurrentValue("1");
    for (auto it = initialChoices.cbegin(); it != initialChoices.cend(); ++it)
        it.key()->setCurrentValue(it.value());
}

void TstRuntimeModelInterface::everyButtonIsBound()
{
    ButtonInfoContainer *runtimeInfos = RuntimeModelInterface::instance()->buttonInfoContainer();
    ButtonInfoContainer *barInfos = BottomBarsModelInterface::instance()->buttonInfoContainer();
    // Each information button must have a runtime info that points back to it and no bar info. The
    // info must show the property named by its choice, and both labels must match that property's
    // displayed name and text.
    for (RuntimeScreenButton *information : qAsConst(informationButtons)) {
        RuntimeButtonInfo *info = runtimeInfos->runtimeButtonInfoFor(information);
        QVERIFY2(info, qPrintable(information->objectName()));
        QCOMPARE(info->button(), information);
        QVERIFY(!barInfos->buttonInfoFor(information));
        PropertyInfo *shown = info->shownPropertyInfo();
        QCOMPARE(shown->name(), info->informationChoice()->currentValue());
        QCOMPARE(plain(label(information, "text_label")->text()), shown->displayedName());
        QCOMPARE(plain(label(information, "value_label")->text()), shown->text());
    }
    for (RuntimeScreenButton *bar : qAsConst(bottomBars)) {
        BottomBarInfo *info = barInfos->bottomBarInfoFor(bar);
        QVERIFY2(info, qPrintable(bar->objectName()));
        QVERIFY(!runtimeInfos->runtimeButtonInfoFor(bar));
        // A bar shows the property its choice names, the same rule as for information buttons.
        QCOMPARE(info->shownPropertyInfo()->name(), info->informationChoice()->currentValue());
    }
    // The key is the part of the object name between "es_rt_" and "_btn_", and the prefix is the
    // part before the first underscore.
    QCOMPARE(infoOf(QStringLiteral("Information1"), 0)->key(),
        QStringLiteral("Information1_RuntimeScreenSetupA"));
    QCOMPARE(infoOf(QStringLiteral("Information1"), 0)->objectNamePrefix(), QStringLiteral("es"));
    QVERIFY(!infoOf(QStringLiteral("Information6"), 0));
    QVERIFY(!runtimeInfos->buttonInfoFor(page->findChild<QWidget *>("es_rt_Information1")));
    // Only a non-empty returned path is checked; the picture itself is not compared.
    QVERIFY(!vgrtest::saveScreenshot(page, QStringLiteral("runtime_buttons_page")).isEmpty());
}

void TstRuntimeModelInterface::choiceRebindsAtOnce()
{
    RuntimeScreenButton *shownOn = button(QStringLiteral("Information1"), 0);
    choose(QStringLiteral("Information1"), 0, QStringLiteral("AlarmShallow"));
    ValuePropertyInfo *alarm = alarmShallow();
    ValuePropertyInfo *draft
        = ESDataInfoClass::instance()->getSetupDataInfo()->getValuePropertyInfo(
            QStringLiteral("Draft"), QStringLiteral("TransducerSetup1"));
    QVERIFY(draft);
    // While AlarmShallow is shown, a new base value reaches the value label.
    alarm->setBaseValue(QStringLiteral("4"));
    QCOMPARE(plain(label(shownOn, "value_label")->text()), alarm->text());

    // Choosing Draft rebinds the button at once, with no press or refresh in between.
    choose(QStringLiteral("Information1"), 0, QStringLiteral("Draft"));
    QCOMPARE(infoOf(QStringLiteral("Information1"), 0)->shownPropertyInfo(), draft);
    QCOMPARE(plain(label(shownOn, "text_label")->text()), draft->displayedName());
    QCOMPARE(plain(label(shownOn, "value_label")->text()), draft->text());

    // After the rebind, changes to the old property must leave the label showing Draft's text.
    alarm->setBaseValue(QStringLiteral("6"));
    QCOMPARE(plain(label(shownOn, "value_label")->text()), draft->text());
    // Changes to the newly bound property do reach the label.
    draft->setBaseValue(QStringLiteral("2.5"));
    QCOMPARE(plain(label(shownOn, "value_label")->text()), draft->text());
}

void TstRuntimeModelInterface::connectorRebindsSettingsOnly()
{
    // DepthKeel on page C resolves to the registry's runtime property of that name.
    choose(QStringLiteral("Information1"), 2, QStringLiteral("DepthKeel"));
    RuntimeButtonInfo *measured = infoOf(QStringLiteral("Information1"), 2);
    PropertyInfo *depth = measured->shownPropertyInfo();
    QCOMPARE(
        depth, ESDataInfoClass::instance()->getRuntimePropertyInfo(QStringLiteral("DepthKeel")));
    BottomBarInfo *range
        = BottomBarsModelInterface::instance()->buttonInfoContainer()->bottomBarInfoFor(
            button(QStringLiteral("BottomBar1"), 2));
    SetupDataInfo *shared = ESDataInfoClass::instance()->getSetupDataInfo();
    // With connector "1" (cleanup's value), page C's BottomBar1 shows the Range setting of
    // TransducerSetup1.
    QCOMPARE(range->shownPropertyInfo(),
        shared->getEnumPropertyInfo(QStringLiteral("Range"), QStringLiteral("TransducerSetup1")));

    // Switching the connector to "2" moves the bar to TransducerSetup2's Range. The measured value
    // on the information button keeps the same property, because runtime values are not tied to a
    // connector.
    setting("SelectedConnectorOnRuntimeScreen", "OtherLocalSettings")->setCurrentValue("2");
    QCOMPARE(range->connector(), QStringLiteral("2"));
    QCOMPARE(range->shownPropertyInfo(),
        shared->getEnumPropertyInfo(QStringLiteral("Range"), QStringLiteral("TransducerSetup2")));
    QCOMPARE(measured->shownPropertyInfo(), depth);

    // Switching back restores TransducerSetup1, so the rebind works in both directions.
    setting("SelectedConnectorOnRuntimeScreen", "OtherLocalSettings")->setCurrentValue("1");
    QCOMPARE(range->shownPropertyInfo(),
        shared->getEnumPropertyInfo(QStringLiteral("Range"), QStringLiteral("TransducerSetup1")));
}

void TstRuntimeModelInterface::shortPressStepsByTheHalf_data()
{
    QTest::addColumn<QString>("choiceName");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("single");
    // Per the row names, (40, 40) falls on the upper half, (130, 40) on the lower half, and (85,
    // 30) on the single button.
    QTest::addColumn<QPoint>("position");
    // The button type expected to be announced on the relay.
    QTest::addColumn<int>("half");
    // The expected setting index after release, counted from a start index of 1.
    QTest::addColumn<int>("index");
    QTest::newRow("upper half, next") << "Information2"
                                      << "ShowMarks" << false << QPoint(40, 40) << int(up_btn) << 2;
    QTest::newRow("lower half, previous")
        << "Information2"
        << "ShowMarks" << false << QPoint(130, 40) << int(down_btn) << 0;
    QTest::newRow("single button, previous")
        << "Information2"
        << "ShowMarks" << true << QPoint(85, 30) << int(single_btn) << 0;
    QTest::newRow("bottom bar, upper half")
        << "BottomBar2"
        << "PicSpeed" << false << QPoint(40, 40) << int(up_btn) << 2;
    QTest::newRow("bottom bar, lower half")
        << "BottomBar2"
        << "PicSpeed" << false << QPoint(130, 40) << int(down_btn) << 0;
}

// The half is recorded before the press is announced on the relay.
void TstRuntimeModelInterface::shortPressStepsByTheHalf()
{
    QFETCH(QString, choiceName);
    QFETCH(QString, property);
    QFETCH(bool, single);
    QFETCH(QPoint, position);
    // Every row uses page A, which is why the setting is looked up in "RuntimeScreenSetupA".
    choose(choiceName, 0, property);
    EnumPropertyInfo *stepped = setting(property.toLatin1().constData(), "RuntimeScreenSetupA");
    QVERIFY(stepped);
    // Starting at index 1 makes a step either way visible: "next" gives 2 and "previous" gives 0.
    stepped->setCurrentIndex(1);
    RuntimeScreenButton *pressed = button(choiceName, 0);
    // Single-button mode is forced per row, so the single button, rather than the two halves,
    // takes the press at (85, 30).
    pressed->setSingleButtonMode(single);

    QList<int> announcedHalves;
    int releases = 0;
    SignalEmitter *relay = buttonInfoSignalEmitter();
    // Records lastButtonType when the press is announced and checks that the announced info
    // belongs to the pressed button.
    auto recordHalf = [&](AbstractButtonInfo *info) {
        QCOMPARE(info->button(), pressed);
        announcedHalves.append(info->lastButtonType());
    };
    // Both the runtime and bottom-bar signals are connected because the rows mix information
    // buttons and bottom bars.
    const QList<QMetaObject::Connection> listening {
        connect(relay, &SignalEmitter::signalRuntimeButtonPressed, this, recordHalf),
        connect(relay, &SignalEmitter::signalBottomBarPressed, this, recordHalf),
        connect(relay, &SignalEmitter::signalRuntimeButtonReleased, this, [&] { ++releases; }),
        connect(relay, &SignalEmitter::signalBottomBarReleased, this, [&] { ++releases; }),
    };
    vgrtest::touchPress(pressed, position);
    // The index is still 1 while the finger is down; the step happens on release.
    QCOMPARE(stepped->currentIndex(), 1);
    vgrtest::touchRelease(pressed, position);
    // The lambdas capture locals by reference, so they are disconnected before those locals go out
    // of scope.
    for (const QMetaObject::Connection &connection : listening)
        disconnect(connection);

    QFETCH(int, half);
    // Exactly one press must be announced, and it must carry the expected half.
    QCOMPARE(announcedHalves, QList<int> { half });
    QCOMPARE(releases, 1);
    QTEST(stepped->currentIndex(), "index");
}

// Also without a release: the keyboard is up while the finger is down.
void TstRuntimeModelInterface::valueOpensKeyboardAtOnce()
{
    choose(QStringLiteral("Information1"), 0, QStringLiteral("AlarmShallow"));
    RuntimeScreenButton *pressed = button(QStringLiteral("Information1"), 0);
    // Choosing AlarmShallow shows the button's single button, which the press below hits.
    QVERIFY(pressed->findChild<QWidget *>("single_btn")->isVisible());
    vgrtest::touchPress(pressed, QPoint(85, 30));
    QVERIFY(keyboard->isVisible());
    // No long-press timer is started for a value property, since the keyboard already opened on
    // the press.
    QVERIFY(!longPressTimer(RuntimeModelInterface::instance())->isActive());
    vgrtest::touchRelease(pressed, QPoint(85, 30));
    QVERIFY(keyboard->isVisible());
}

void TstRuntimeModelInterface::heldButton_data()
{
    QTest::addColumn<QString>("choiceName");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("listOpens");
    QTest::newRow("enumeration") << "Information2"
                                 << "ShowMarks" << true;
    QTest::newRow("bottom bar enumeration") << "BottomBar2"
                                            << "PicSpeed" << true;
    // DepthKeel has never been received, so holding it starts no timer and opens no list.
    QTest::newRow("measured value never received") << "Information2"
                                                   << "DepthKeel" << false;
}

void TstRuntimeModelInterface::heldButton()
{
    QFETCH(QString, choiceName);
    QFETCH(QString, property);
    choose(choiceName, 0, property);
    RuntimeScreenButton *pressed = button(choiceName, 0);
    // The interface is chosen by the choice name: bottom bars have their own interface and their
    // own long-press timer.
    QObject *interface = choiceName.startsWith(QLatin1String("Bottom"))
        ? static_cast<QObject *>(BottomBarsModelInterface::instance())
        : static_cast<QObject *>(RuntimeModelInterface::instance());
    // Null when the property has no enum setting in RuntimeScreenSetupA; the index checks below
    // are then skipped.
    EnumPropertyInfo *stepped = setting(property.toLatin1().constData(), "RuntimeScreenSetupA");
    const int before = stepped ? stepped->currentIndex() : -1;

    vgrtest::touchPress(pressed, QPoint(40, 40));
    QFETCH(bool, listOpens);
    // The timer runs only for rows where a value list is expected.
    QCOMPARE(longPressTimer(interface)->isActive(), listOpens);
    // As the timer runs out: it stops, then reports.
    if (longPressTimer(interface)->isActive()) {
        longPressTimer(interface)->stop();
        // QTimer's timeout signal is emitted by name, which runs the long-press handling
        // synchronously instead of waiting for the real interval.
        QMetaObject::invokeMethod(longPressTimer(interface), "timeout");
    }
    QCOMPARE(valueList->isVisible(), listOpens);
    vgrtest::touchRelease(pressed, QPoint(40, 40));
    // A release after a long press must not also step the setting the way a short press does.
    if (stepped)
        QCOMPARE(stepped->currentIndex(), before);
}

void TstRuntimeModelInterface::autoModeOnlyAsks()
{
    choose(QStringLiteral("Information3"), 0, QStringLiteral("SensorFrequency"));
    EnumPropertyInfo *frequency = setting("SensorFrequency", "TransducerSetup1");
    QVERIFY(frequency && frequency->hasAutoMode());
    // With auto functions on, SensorFrequency, which has an auto mode, must not be stepped.
    setting("AutoFunctions", "OptionsSetup")->setCurrentText(QStringLiteral("ON"));
    const int before = frequency->currentIndex();
    RuntimeScreenButton *pressed = button(QStringLiteral("Information3"), 0);
    vgrtest::touchPress(pressed, QPoint(40, 40));
    vgrtest::touchRelease(pressed, QPoint(40, 40));
    CustomDialog *dialog = window->getCustomDialog();
    // A short press on the upper half opens the custom dialog asking to turn auto functions off,
    // instead of stepping the setting.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QLabel *>("label")->text(),
        QStringLiteral("Do you want to turn off the auto functions?"));
    QCOMPARE(frequency->currentIndex(), before);
}

void TstRuntimeModelInterface::optionMenuActions_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("baseValue");
    QTest::addColumn<bool>("keyboardOpens");
    // Option texts are matched exactly as the menu's buttons show them, including the leading
    // blanks and the line break.
    QTest::newRow("default") << " Set to \n Default Value :10"
                             << "10.0" << false;
    QTest::newRow("modify") << " Modify Value"
                            << "3.0" << true;
}

// The shallow alarm's metadata offers "Change" and "Default:10".
void TstRuntimeModelInterface::optionMenuActions()
{
    choose(QStringLiteral("Information1"), 0, QStringLiteral("AlarmShallow"));
    ValuePropertyInfo *alarm = alarmShallow();
    // Starting at 3 makes the difference visible: the default row must reach 10.0, and the modify
    // row must keep 3.0.
    alarm->setBaseValue(QStringLiteral("3"));
    RuntimeScreenButton *pressed = button(QStringLiteral("Information1"), 0);
    // The button is pressed and released before the menu is used, and the keyboard that press
    // opens is hidden. That way the later keyboard check sees only what the menu action opens.
    vgrtest::touchPress(pressed, QPoint(85, 30));
    vgrtest::touchRelease(pressed, QPoint(85, 30));
    keyboard->hide();

    // The menu is filled straight from the property's long-press metadata and its displayed name,
    // then shown.
    menu->showOptions(alarm->longPress(), alarm->displayedName());
    menu->show();
    QFETCH(QString, option);
    QPushButton *chosen = nullptr;
    // Only visible buttons with exactly matching text count; if several match, the last one found
    // is used.
    for (QPushButton *candidate : menu->findChildren<QPushButton *>()) {
        if (candidate->isVisible() && candidate->text() == option)
            chosen = candidate;
    }
    QVERIFY(chosen);
    vgrtest::touchClick(chosen);
    // Choosing any option closes the menu.
    QVERIFY(!menu->isVisible());
    QTEST(alarm->baseValue(), "baseValue");
    QTEST(keyboard->isVisible(), "keyboardOpens");
}

void TstRuntimeModelInterface::informationChosenInTheMenu()
{
    choose(QStringLiteral("Information1"), 0, QStringLiteral("AlarmShallow"));
    RuntimeScreenButton *pressed = button(QStringLiteral("Information1"), 0);
    vgrtest::touchPress(pressed, QPoint(85, 30));
    vgrtest::touchRelease(pressed, QPoint(85, 30));
    keyboard->hide();

    // The menu's signal is emitted directly, as if DepthKeel had been picked in it.
    emit menu->informationChanged(QStringLiteral("DepthKeel"));
    PropertyInfo *depth
        = ESDataInfoClass::instance()->getRuntimePropertyInfo(QStringLiteral("DepthKeel"));
    // The pick rebinds the button, stores the new value in the choice and relabels the button.
    QCOMPARE(infoOf(QStringLiteral("Information1"), 0)->shownPropertyInfo(), depth);
    QCOMPARE(
        choice(QStringLiteral("Information1"), 0)->currentValue(), QStringLiteral("DepthKeel"));
    QCOMPARE(plain(label(pressed, "text_label")->text()), depth->displayedName());
    // For the measured value, the menu's title becomes the displayed name followed by " cannot be
    // changed.".
    QCOMPARE(menu->findChild<QLabel *>("title_label")->text(),
        depth->displayedName() + QStringLiteral(" cannot be changed."));
}

void TstRuntimeModelInterface::menuActionsWithoutMeaning_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("thrown");
    // An empty thrown text means the call must complete without throwing, as in the last row.
    QTest::newRow("reset of an enumeration") << "ShowMarks"
                                             << " Reset Value"
                                             << "no reset value defined for setup_enum properties "
                                                "(RuntimeModelInterface::resetPropertyValue())";
    QTest::newRow("modify of an enumeration")
        << "ShowMarks"
        << " Modify Value"
        << "ModelInterface::makeLongPressChange -> Changing value on long press is not defined "
           "for EnumProperties!";
    QTest::newRow("modify of a measured value")
        << "DepthKeel"
        << " Modify Value"
        << "ModelInterface::changeRuntimeProperty -> implement this function to support long "
           "press Change of RuntimeProperties values";
    QTest::newRow("default that is no number")
        << "AlarmShallow"
        << " Set to \n Default Value :ten"
        << "ModelInterface::makeLongPressChange -> Default value is not correct (can't be "
           "converted to a number)!";
    QTest::newRow("default of a value") << "AlarmShallow"
                                        << " Set to \n Default Value :12" << QString();
}

// Combinations that nothing in the system offers are programming errors,
// thrown as text.
void TstRuntimeModelInterface::menuActionsWithoutMeaning()
{
    QFETCH(QString, property);
    QFETCH(QString, option);
    choose(QStringLiteral("Information2"), 0, property);
    RuntimeScreenButton *pressed = button(QStringLiteral("Information2"), 0);
    // A press and release first, as in optionMenuActions, before the interface's long-press
    // handlers are called directly.
    vgrtest::touchPress(pressed, QPoint(85, 30));
    vgrtest::touchRelease(pressed, QPoint(85, 30));
    keyboard->hide();
    RuntimeModelInterface *interface = RuntimeModelInterface::instance();
    // Options with "Reset" go to resetPropertyValue. Options with "Default" pass their text to
    // makeLongPressChange, which reads the value after the colon. All others call
    // makeLongPressChange with no argument.
    const QString thrown = vgrtest::thrownText([&] {
        if (option.contains(QLatin1String("Reset")))
            interface->resetPropertyValue();
        else if (option.contains(QLatin1String("Default")))
            interface->makeLongPressChange(option);
        else
            interface->makeLongPressChange();
    });
    // Compared as text, so the exact wording thrown by each handler is part of what is checked.
    QTEST(thrown, "thrown");
}

VGR_TEST_MAIN(TstRuntimeModelInterface)
#include "tst_runtimemodelinterface.moc"
