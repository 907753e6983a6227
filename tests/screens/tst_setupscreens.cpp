/*
 * Drives the setup menu of the real main window with clicks and direct slot calls, and checks what
 * a user would see and what the data model receives. initTestCase builds and shows one BaseScreen
 * for the whole run and finds its SetupScreens. init puts the displayed system back to "0"/"0" and
 * opens the menu again through the runtime page, so every test starts on systems page 0. Tests
 * share the data singletons ESDataClass and ESDataInfoClass, and the standby test puts its setting
 * back. Binding tests add buttons under a stack-allocated holder widget, whose destruction at the
 * end of the test deletes them again.
 */
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esruntime.h"
#include "datamodel/essetup.h"
#include "presentation/propertyinfo/propertyinfo.h"
#include "presentation/propertyinfo/setuppropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "screens/basescreen.h"
#include "screens/setupscreens.h"
#include "screens/systemmenuwidgetcontainer.h"
#include "widgets/dialogs/customdialog.h"

#include "connectioncount.h"
#include "recordspy.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Name of the property whose outgoing records the standby test counts.
const QString standbyProperty = QStringLiteral("SystemInNormalOrStandbyMode");

// Expected text of the confirmation dialog; %1 is filled with the chosen system name before the
// text is looked for among the dialog's labels.
const QString systemQuestion = QStringLiteral("You are about to change the system that is "
                                              "displayed on the screen. Are you sure you want to "
                                              "display %1?");

// Number of connections to the button's pressed() signal: a bound settings button has exactly one
// and an unbound one none, which is how the binding tests tell them apart.
int pressReceivers(QPushButton *button)
{
    return vgrtest::receiverCount(button, SIGNAL(pressed()));
}

} // namespace

// The setup menu shell inside the real main window: its menu as a person sees
// it, the pages its buttons open, the titles it feeds, STANDBY, the choice of
// the displayed system and the binding of settings buttons by name.
class TstSetupScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void visibleMenu();
    void menuButtonOpensPage_data();
    void menuButtonOpensPage();
    void buttonWithoutPageKeepsPage();
    void standbyIsSentOnEveryPress();
    void depthTitleOnlyWhileVisible();
    void binding_data();
    void binding();
    void laterButtonOfOneSettingKeepsBinding();
    void renamingAfterBindingChangesNothing();
    void systemChoice_data();
    void systemChoice();
    void displayedSystemIsAppliedWithoutQuestion();

private:
    // Finds a widget by object name anywhere below the main window, returning null when there is
    // none.
    QWidget *child(const char *name) const { return screen->findChild<QWidget *>(name); }
    // Title texts are read from the main window's two title labels, not from the signals
    // SetupScreens emits.
    QString leftTitle() const { return qobject_cast<QLabel *>(child("title_label_left"))->text(); }
    QString rightTitle() const
    {
        return qobject_cast<QLabel *>(child("title_label_right"))->text();
    }
    void openSetupMenu();

    // Created in initTestCase and deleted in cleanupTestCase.
    BaseScreen *screen = nullptr;
    // Child of screen, found once and not deleted separately.
    SetupScreens *setup = nullptr;
};

// The window is shown first, and SetupScreens is looked for only after initialize() has run; the
// test case stops if it is not found.
void TstSetupScreens::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    setup = screen->findChild<SetupScreens *>();
    QVERIFY(setup);
}

void TstSetupScreens::cleanupTestCase()
{
    delete screen;
}

// Both displayed-system values go back to "0" before each test, because systemChoice changes them
// and displayedSystemIsAppliedWithoutQuestion depends on index 0 being the one displayed.
void TstSetupScreens::init()
{
    BaseScreen::setDisplayedSystemIndex(QStringLiteral("0"));
    BaseScreen::setDisplayedSystemType(QStringLiteral("0"));
    openSetupMenu();
}

// From the runtime page through the configuration button, as a person does.
void TstSetupScreens::openSetupMenu()
{
    // The slot is invoked by name, so a missing or renamed slot makes this QVERIFY fail at run
    // time rather than the build.
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    QTest::mouseClick(child("config_button"), Qt::LeftButton);
    QVERIFY(setup->isVisible());
    QCOMPARE(setup->getSystemsStackedWidget()->currentIndex(), 0);
}

void TstSetupScreens::visibleMenu()
{
    // Object names in the order the rows must appear from top to bottom; there are eleven rows.
    const QStringList expected = { "es_runtime_setup_btn", "es_alert_setup_btn",
        "es_diagnostics_setup_btn", "es_es_setup_btn", "es_comms_setup_btn", "es_history_setup_btn",
        "es_aux_setup_btn", "es_cx40_setup_btn", "es_logging_setup_btn", "cur207_setup_screens_btn",
        "es_print_setup_btn" };
    auto *contents = child("scaContents_es_setup_menu");
    // Eleven rows of 90 pixels give the 990-pixel height, and the width of 380 puts each row's
    // centre at x 190.
    QCOMPARE(contents->size(), QSize(380, 990));

    // What lies on top at each row's centre is what a finger reaches.
    QStringList visible;
    // Row r is probed at y = r*90+45, so row 0 at 45 and the last row, 10, at 945. childAt returns
    // the topmost visible widget there, so a hidden button is never counted and a covered one
    // yields the widget above it.
    for (int row = 0; row * 90 < contents->height(); ++row) {
        QWidget *top = contents->childAt(190, row * 90 + 45);
        QVERIFY(top);
        visible.append(top->objectName());
    }
    QCOMPARE(visible, expected);
    // These buttons exist in the form but must not be offered: the environmental test screen and
    // the system setup entry, which is also disabled. STANDBY stays visible.
    QVERIFY(!child("es_enviromentaltestscreen_setup_btn")->isVisible());
    QVERIFY(!child("system_setup_btn")->isVisible());
    QVERIFY(!child("system_setup_btn")->isEnabled());
    QVERIFY(child("system_standby_btn")->isVisible());

    const QImage picture = contents->grab().toImage();
    for (int row = 0; row < expected.size(); ++row) {
        // Sampling 4 pixels in from each row's top-left corner checks the alternating stripes:
        // even rows such as row 0 are grey 206, odd rows the darker 149.
        const QColor colour = picture.pixelColor(4, row * 90 + 4);
        QCOMPARE(colour, row % 2 ? QColor(149, 149, 149) : QColor(206, 206, 206));
    }
    // Screenshots of the menu at the top and scrolled to the bottom; only a non-empty returned
    // path is checked. The scroll bar is reset afterwards so later tests find row 0 in view.
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("setup_menu")).isEmpty());
    auto *area = qobject_cast<QScrollArea *>(child("scAera_es_setup_menu"));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("setup_menu_scrolled")).isEmpty());
    area->verticalScrollBar()->setValue(0);
}

void TstSetupScreens::menuButtonOpensPage_data()
{
    // systemsPage is the index the outer systems stack must show; innerPage, when not empty, is
    // the object name the es inner stack must show; title is what the right label and the single
    // emitted title signal must carry.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("systemsPage");
    QTest::addColumn<QString>("innerPage");
    QTest::addColumn<QString>("title");
    QTest::newRow("history") << "es_history_setup_btn" << 1 << "page_es_history_setup"
                             << "ES History Screen";
    QTest::newRow("alert") << "es_alert_setup_btn" << 1 << "page_es_alert_setup"
                           << "ES Alert Setup";
    QTest::newRow("print, last in the menu") << "es_print_setup_btn" << 1 << "page_es_print_setup"
                                             << "Print Setup";
    // An empty title is still emitted once and written to the label.
    QTest::newRow("logging, page without a title")
        << "es_logging_setup_btn" << 1 << "page_es_logging_setup"
        << "";
    // The display row moves the systems stack to page 2 and leaves the es inner stack unchecked.
    QTest::newRow("display") << "cur207_setup_screens_btn" << 2 << ""
                             << "Display Setup";
}

void TstSetupScreens::menuButtonOpensPage()
{
    QFETCH(QString, button);
    QFETCH(int, systemsPage);
    QFETCH(QString, innerPage);
    QFETCH(QString, title);
    // Another page shown before, so that the page is really chosen.
    QStackedWidget *esStack = setup->getInnerStackedWidget(QStringLiteral("es"));
    esStack->setCurrentIndex(0);
    QSignalSpy titles(setup, &SetupScreens::signalRightTitleLabelText);

    // A finger reaches a menu row once the menu has been scrolled to it.
    auto *item = setup->findChild<QPushButton *>(button);
    qobject_cast<QScrollArea *>(child("scAera_es_setup_menu"))->ensureWidgetVisible(item);
    QTest::mouseClick(item, Qt::LeftButton);

    QCOMPARE(setup->getSystemsStackedWidget()->currentIndex(), systemsPage);
    if (!innerPage.isEmpty())
        QCOMPARE(esStack->currentWidget()->objectName(), innerPage);
    // Exactly one title emission per click; a second one would mean the title was written twice.
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.first().first().toString(), title);
    QCOMPARE(rightTitle(), title);
}

// esSetupButtonWasClicked is called directly with a button made here that matches no page. The
// systems stack still moves to the ES page 1, the inner stack keeps the index 3 set beforehand,
// and the title falls back to ES Setup.
void TstSetupScreens::buttonWithoutPageKeepsPage()
{
    QStackedWidget *esStack = setup->getInnerStackedWidget(QStringLiteral("es"));
    esStack->setCurrentIndex(3);
    QPushButton stray(QStringLiteral("STRAY"));
    stray.setObjectName(QStringLiteral("es_nothing_setup_btn"));
    QSignalSpy titles(setup, &SetupScreens::signalRightTitleLabelText);

    QVERIFY(QMetaObject::invokeMethod(
        setup, "esSetupButtonWasClicked", Q_ARG(QAbstractButton *, &stray)));

    QCOMPARE(setup->getSystemsStackedWidget()->currentIndex(), 1);
    QCOMPARE(esStack->currentIndex(), 3);
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.first().first().toString(), QStringLiteral("ES Setup"));
}

// Each press of STANDBY sends a record even when it writes the value already held. The first press
// turns 0 into 1 and emits one change; the second writes 1 again, sends a second record and emits
// nothing.
void TstSetupScreens::standbyIsSentOnEveryPress()
{
    ESCX40Setup *junctionBox = ESDataClass::instance()->getSetup()->CX40Setup();
    // Starting from 0 makes the first press a real change; the last line restores 0 for later
    // tests that share the singleton.
    junctionBox->setSystemInNormalOrStandbyMode(0);
    QSignalSpy changes(junctionBox, &ESCX40Setup::SystemInNormalOrStandbyModeChanged);
    vgrtest::RecordSpy records;

    auto *standby = setup->findChild<QPushButton *>(QStringLiteral("system_standby_btn"));
    QTest::mouseClick(standby, Qt::LeftButton);
    QTest::mouseClick(standby, Qt::LeftButton);

    // recordsOf narrows what the RecordSpy caught to the standby property, and two presses must
    // give two records.
    QCOMPARE(vgrtest::recordsOf(records.take(), standbyProperty).size(), 2);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toInt(), 1);
    QCOMPARE(junctionBox->SystemInNormalOrStandbyMode(), 1);
    junctionBox->setSystemInNormalOrStandbyMode(0);
}

// The left title shows "DBT: " plus the depth property's text only while the setup screens are
// visible. The runtime page shows fixed text that later depth changes leave alone, and coming back
// emits the title once with the depth current at that moment.
void TstSetupScreens::depthTitleOnlyWhileVisible()
{
    ESRuntime *runtime = ESDataClass::instance()->getRuntime();
    PropertyInfo *depth
        = ESDataInfoClass::instance()->getRuntimePropertyInfo(QStringLiteral("DepthTransducer"));
    runtime->setPropertyValid(QStringLiteral("DepthTransducer"), true);
    runtime->setDepthTransducer(12.5);
    const QString shown = QStringLiteral("DBT: ") + depth->text();
    QVERIFY(depth->text() != QLatin1String("-/-"));
    QCOMPARE(leftTitle(), shown);

    // Showing the setup screens writes the depth at once.
    QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
    // Leaving for the runtime page replaces the depth with the fixed text at once, and the 30.25
    // written next does not reach the label.
    QCOMPARE(leftTitle(), QStringLiteral("VGR200 EchoSounder"));
    runtime->setDepthTransducer(30.25);
    QCOMPARE(leftTitle(), QStringLiteral("VGR200 EchoSounder"));
    QSignalSpy lefts(setup, &SetupScreens::signalLeftTitleLabelText);
    QTest::mouseClick(child("config_button"), Qt::LeftButton);
    QCOMPARE(lefts.count(), 1);
    QCOMPARE(leftTitle(), QStringLiteral("DBT: ") + depth->text());
    // The text differs from the one taken at 12.5, so the label was rewritten on return rather
    // than kept.
    QVERIFY(leftTitle() != shown);
}

// Names are split on '_', and the binding test looks the setting up by parts 0, 2 and 3: the kind,
// the property and the group. Any further suffix after those parts is allowed.
void TstSetupScreens::binding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bound");
    QTest::newRow("local setting") << "ls_st_ShowPage_RuntimeScreenSetupC_btn" << true;
    QTest::newRow("shared setting with suffix") << "es_st_AlertDeep_AlertSetup_btn_2" << true;
    // Part 3 here is "btn", which names no group, so nothing binds.
    QTest::newRow("group part btn") << "es_st_TransducerPartNumber_btn" << false;
    // Text before the kind makes the kind unknown, so a match in the middle of a name does not
    // count.
    QTest::newRow("text before the kind") << "xls_st_ShowPage_RuntimeScreenSetupC_btn" << false;
    // A local setting asked for under the shared kind "es" is not found.
    QTest::newRow("local setting asked as shared")
        << "es_st_ShowPage_RuntimeScreenSetupC_btn" << false;
    // The kind is matched with its case.
    QTest::newRow("upper-case kind") << "LS_st_ShowPage_RuntimeScreenSetupC_btn" << false;
    // Only three parts, so there is no group to look up.
    QTest::newRow("three parts") << "es_st_AlarmShallow" << false;
    // A well-formed name whose property does not exist.
    QTest::newRow("unknown property") << "es_st_NoSuchThing_AlertSetup_btn" << false;
}

void TstSetupScreens::binding()
{
    QFETCH(QString, name);
    QFETCH(bool, bound);
    // holder is a child of SetupScreens, so bindSetupButtons finds the button below it; destroying
    // holder at the end of the test deletes the button too.
    QWidget holder(setup);
    auto *button = new QPushButton(QStringLiteral("unbound"), &holder);
    button->setObjectName(name);

    setup->bindSetupButtons();

    // An unbound button keeps the text it was created with; a bound one gets the setting's text
    // and is recorded as the setting's button.
    QCOMPARE(pressReceivers(button), bound ? 1 : 0);
    if (!bound) {
        QCOMPARE(button->text(), QStringLiteral("unbound"));
        return;
    }
    // For example "es_st_AlertDeep_AlertSetup_btn_2" gives kind "es", property "AlertDeep" and
    // group "AlertSetup"; the trailing "btn" and "2" are not used.
    const QStringList parts = name.split(QLatin1Char('_'));
    SetupPropertyInfo *info
        = ESDataInfoClass::instance()->getSetupPropertyInfo(parts[0], parts[2], parts[3]);
    QVERIFY(info);
    QCOMPARE(info->button(), button);
    QCOMPARE(button->text(), info->text());
    QVERIFY(!button->text().isEmpty());
}

// When several buttons name one setting, the fourth, made after the third, becomes the setting's
// button and alone gets the press connection, yet the third still receives the setting's text.
void TstSetupScreens::laterButtonOfOneSettingKeepsBinding()
{
    QWidget holder(setup);
    auto *third = new QPushButton(&holder);
    third->setObjectName(QStringLiteral("es_st_AlarmShallow_AlertSetup_btn_3"));
    auto *fourth = new QPushButton(&holder);
    fourth->setObjectName(QStringLiteral("es_st_AlarmShallow_AlertSetup_btn_4"));
    // A non-button of a matching name is no candidate.
    QLabel label(&holder);
    label.setObjectName(QStringLiteral("es_st_AlarmShallow_AlertSetup_btn_5"));

    setup->bindSetupButtons();

    SetupPropertyInfo *info = ESDataInfoClass::instance()->getSetupPropertyInfo(
        QStringLiteral("es"), QStringLiteral("AlarmShallow"), QStringLiteral("AlertSetup"));
    QCOMPARE(info->button(), fourth);
    QCOMPARE(pressReceivers(third), 0);
    QCOMPARE(pressReceivers(fourth), 1);
    QCOMPARE(third->text(), info->text());
}

// Binding holds the button object itself: renaming it afterwards leaves it as the setting's button
// with its one press connection.
void TstSetupScreens::renamingAfterBindingChangesNothing()
{
    QWidget holder(setup);
    auto *button = new QPushButton(&holder);
    button->setObjectName(QStringLiteral("ls_st_ShowPage_RuntimeScreenSetupB_btn"));
    setup->bindSetupButtons();
    button->setObjectName(QStringLiteral("renamed"));
    SetupPropertyInfo *info = ESDataInfoClass::instance()->getSetupPropertyInfo(
        QStringLiteral("ls"), QStringLiteral("ShowPage"), QStringLiteral("RuntimeScreenSetupB"));
    QCOMPARE(info->button(), button);
    QCOMPARE(pressReceivers(button), 1);
}

// name is the system chosen and yes the answer given; index and type are the displayed-system
// values expected afterwards. A "no" keeps both at "0". A "yes" stores index "1" and a type that
// follows the name's prefix in either case: KV1 gives "1", kv2 gives "2" and ES gives "0".
void TstSetupScreens::systemChoice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("type");
    QTest::newRow("KV1, no") << "KV1 SYS 2" << false << "0"
                             << "0";
    QTest::newRow("KV1, yes") << "KV1 SYS 2" << true << "1"
                              << "1";
    QTest::newRow("kv2 in lower case, yes") << "kv2 unit" << true << "1"
                                            << "2";
    QTest::newRow("echo sounder, yes") << "ES SYS 3" << true << "1"
                                       << "0";
}

void TstSetupScreens::systemChoice()
{
    QFETCH(QString, name);
    QFETCH(bool, yes);
    QFETCH(QString, index);
    QFETCH(QString, type);
    CustomDialog *dialog = screen->getCustomDialog();
    QWidget *dialogWidget = dialog;

    // selectSystem gets 1, not the "0" that init stores as the displayed index, and a confirmation
    // dialog must appear.
    QVERIFY(QMetaObject::invokeMethod(setup, "selectSystem", Q_ARG(QString, name), Q_ARG(int, 1)));

    QVERIFY(dialogWidget->isVisible());
    QVERIFY(vgrtest::labelTexts(dialogWidget).contains(systemQuestion.arg(name)));
    // In this dialog "ok_btn" reads Yes and "cancel_btn" reads No.
    auto *answer = dialogWidget->findChild<QPushButton *>(yes ? "ok_btn" : "cancel_btn");
    QCOMPARE(answer->text(), QString(yes ? "Yes" : "No"));
    QTest::mouseClick(answer, Qt::LeftButton);
    QVERIFY(!dialogWidget->isVisible());
    QCOMPARE(BaseScreen::getDisplayedSystemIndex(), index);
    QCOMPARE(BaseScreen::getDisplayedSystemType(), type);

    // The connection lasted for that one question only.
    BaseScreen::setDisplayedSystemIndex(QStringLiteral("0"));
    BaseScreen::setDisplayedSystemType(QStringLiteral("0"));
    // The dialog is shown again directly with other text and answered Yes; both values staying "0"
    // shows that the earlier answer handler no longer runs.
    dialog->showDialog(QStringLiteral("Other?"), QStringLiteral("q"), 0);
    QTest::mouseClick(dialogWidget->findChild<QPushButton *>("ok_btn"), Qt::LeftButton);
    QCOMPARE(BaseScreen::getDisplayedSystemIndex(), QStringLiteral("0"));
    QCOMPARE(BaseScreen::getDisplayedSystemType(), QStringLiteral("0"));
}

// Choosing index 0, the one init sets as displayed, opens no dialog: the system list selects row 0
// at once and the right title becomes "ES System Setup" in a single emission.
void TstSetupScreens::displayedSystemIsAppliedWithoutQuestion()
{
    auto *list = setup->findChild<SystemMenuWidgetContainer *>();
    QSignalSpy titles(setup, &SetupScreens::signalRightTitleLabelText);
    QVERIFY(QMetaObject::invokeMethod(
        setup, "selectSystem", Q_ARG(QString, QStringLiteral("ES SYS 1")), Q_ARG(int, 0)));
    QVERIFY(!child("custom_dialog")->isVisible());
    QCOMPARE(list->selectedIndex(), 0);
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.first().first().toString(), QStringLiteral("ES System Setup"));
}

VGR_TEST_MAIN(TstSetupScreens)
#include "tst_setupscreens.moc"
