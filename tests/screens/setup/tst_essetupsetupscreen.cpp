// test-folder: own
#include "datamodel/escx40setup.h"
#include "datamodel/esdataclass.h"
#include "datamodel/esoptionssetup.h"
#include "datamodel/esothersettings.h"
#include "datamodel/essetup.h"
#include "datamodel/essetupsetup.h"
#include "datamodel/estransducerselectsetup.h"
#include "datamodel/estransducersetup.h"
#include "datamodel/serializationcontroller.h"
#include "datamodel/setupfilecontroller.h"
#include "datamodel/signalemitter.h"
#include "datamodel/snrcalibrationsetup.h"
#include "nmea/nmeahandler.h"
#include "nmea/nmeahandlercontainer.h"
#include "nmea/proprietary/handlerpzvqreboot.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/setup/essetupsetupscreen.h"
#include "screens/setup/optionselector.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/dialogs/setuplongpressscreen.h"
#include "widgets/dialogs/systemresetdialog.h"

#include "connectioncount.h"
#include "recordspy.h"
#include "teststoragedevicecontroller.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QButtonGroup>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Walks from the data singleton down to the options settings on each call, so every test reaches
// the live object rather than a pointer kept from earlier.
ESOptionsSetup *options()
{
    return ESDataClass::instance()->getSetup()->SetupSetup()->OptionsSetup();
}

// Returns the CX40 settings of the same singleton, which the reset tests prime and read back.
ESCX40Setup *boxSetup()
{
    return ESDataClass::instance()->getSetup()->CX40Setup();
}

// Looks up the enum description of one options property, so tests can choose a value by its shown
// text instead of its number.
EnumPropertyInfo *optionsInfo(const char *property)
{
    return ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(
        QLatin1String(property), QStringLiteral("OptionsSetup"));
}

// Any channel other than 1 gives transducer 2; for example, both 0 and 3 return TransducerSetup2.
EsTransducerSetup *transducer(int channel)
{
    ESTransducerSelectSetup *transducers
        = ESDataClass::instance()->getSetup()->SetupSetup()->TransducerSelectSetup();
    return channel == 1 ? transducers->TransducerSetup1() : transducers->TransducerSetup2();
}

// One setting changed by the junction box, as its single-property record.
void receiveSetting(SerializableClass *settings, const QString &property, int value)
{
    // The qualified call uses the base class's single-property serializer even if the settings
    // class overrides it. The record is then fed back through deserialization, so the screen
    // reacts as it does to an incoming change rather than to a local setter.
    SerializationController::instance()->deserializeData(
        settings->SerializableClass::serializeSingleProperty(property, value));
}

// A small picture the page can show, with its name written on it.
void writePicture(const QString &name, const QColor &colour)
{
    // The size of 160 by 64 is what vesselPictures expects back from the labels, so a shown
    // picture is known not to be scaled.
    QImage image(160, 64, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.drawText(image.rect(), Qt::AlignCenter, name);
    painter.end();
    // The pictures go in an images folder beside the test executable, and cleanupTestCase removes
    // that folder again.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/images/");
    QDir().mkpath(folder);
    // A failing QVERIFY here returns only from this helper; the failure is still recorded against
    // the running test.
    QVERIFY(image.save(folder + name));
}

} // namespace

// The ES SETUP page inside the real main window: its rows and navigation,
// the enabling rules, the vessel pictures, the setup restore through a real
// setup file controller and the system reset.
class TstESSetupSetupScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void startUpFollowsTheStoredSettings();
    void rowsSitOnTheirLabels_data();
    void rowsSitOnTheirLabels();
    void scrollContentsHoldTheirRows();
    void titlesFollowTheInnerPages();
    void backReturnsToTheNavigationPageOnce();
    void currentSpeedOfSoundOnlyWhenUserDefined_data();
    void currentSpeedOfSoundOnlyWhenUserDefined();
    void rangeButtonsFollowChannelSwitching_data();
    void rangeButtonsFollowChannelSwitching();
    void vesselPictures_data();
    void vesselPictures();
    void savedSetupsOfferedAndChosen();
    void secondRestorePressKeepsOneWait();
    void offeredOptions_data();
    void offeredOptions();
    void waitEnds_data();
    void waitEnds();
    void chosenSetupSentAgainWhenUnchanged();
    void pathNameIsRefusedByTheController();
    void resetOptions_data();
    void resetOptions();
    void otherScreensQuestionStaysOpen_data();
    void otherScreensQuestionStaysOpen();
    void screenshots();

private:
    // Searches the whole tree below the page by object name and gives null when nothing matches.
    QWidget *child(const char *name) const { return page->findChild<QWidget *>(name); }
    QPushButton *button(const char *name) const { return page->findChild<QPushButton *>(name); }
    QStackedWidget *innerPages() const
    {
        return page->findChild<QStackedWidget *>(QStringLiteral("stacked_es_st_setup"));
    }
    void openSetupPage();
    int waits() const;
    QStringList offered() const;
    QPushButton *setupListButton(const char *name) const
    {
        return screen->getSetupLongPressMenu()->findChild<QPushButton *>(name);
    }

    // Owned by the test case; it is created once in initTestCase and deleted in cleanupTestCase
    // together with the page inside it.
    BaseScreen *screen = nullptr;
    ESSetupSetupScreen *page = nullptr;
    // Created anew for each test function in init and deleted in cleanup, so values taken from it
    // belong to the current test only.
    vgrtest::RecordSpy *records = nullptr;
    // The number of listeners already connected to the list answer at start, which waits()
    // subtracts so that only the page's temporary connection is counted.
    int otherListListeners = 0;
};

void TstESSetupSetupScreen::initTestCase()
{
    // Two vessel names each get a plan and a side picture; "Tanker" deliberately gets none, so
    // vesselPictures can check the missing-file case.
    writePicture(QStringLiteral("vessel_Cruise_plan.png"), QColor(40, 90, 160));
    writePicture(QStringLiteral("vessel_Cruise_side.png"), QColor(160, 90, 40));
    writePicture(QStringLiteral("vessel_File+_plan.png"), QColor(40, 160, 90));
    writePicture(QStringLiteral("vessel_File+_side.png"), QColor(90, 40, 160));
    // The pictures are written before the window is shown, so the start-up can already load the
    // default "Cruise" ones.
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    screen->initialize();
    page = screen->findChild<ESSetupSetupScreen *>(QStringLiteral("es_setup_setup"));
    QVERIFY(page);
    // This is counted before any restore press, so any later surplus belongs to a pending list
    // request.
    otherListListeners
        = vgrtest::receiverCount(options(), SIGNAL(AvailableSetupsListChanged(QString)));
    // As the start-up does once every listener is connected.
    ESDataClass::instance()->getSetup()->emitAllPropertySignals();
}

void TstESSetupSetupScreen::cleanupTestCase()
{
    // Deleting the main window also deletes the page and the dialogs it owns.
    delete screen;
    QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/images")).removeRecursively();
}

void TstESSetupSetupScreen::init()
{
    // "_" serves as the no-answer value; resetting it before each test makes a later answer differ
    // from the stored value.
    options()->setAvailableSetupsList(QStringLiteral("_"));
    options()->setRequestAvailableSetupsList(0);
    records = new vgrtest::RecordSpy;
}

void TstESSetupSetupScreen::cleanup()
{
    // Closes the setup list dialog through its own cancel button, so the next test starts with it
    // hidden and its connections undone.
    if (screen->getSetupLongPressMenu()->isVisible())
        setupListButton("cancel_btn_2")->click();
    screen->getCustomDialog()->hide();
    delete records;
}

void TstESSetupSetupScreen::openSetupPage()
{
    QVERIFY(vgrtest::openSetupPage(screen, QStringLiteral("es_es_setup_btn")));
    QVERIFY(page->isVisible());
}

// The connections to the list answer beyond those of the other listeners.
int TstESSetupSetupScreen::waits() const
{
    // For example, with three other listeners and one pending request there are four receivers, so
    // this returns 1.
    return vgrtest::receiverCount(options(), SIGNAL(AvailableSetupsListChanged(QString)))
        - otherListListeners;
}

QStringList TstESSetupSetupScreen::offered() const
{
    QStringList texts;
    // Texts are collected in row order, so comparisons also check the order in which names are
    // offered.
    auto *list = screen->getSetupLongPressMenu()->findChild<QListWidget *>();
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// The defaults: "Cruise" pictures, a fixed speed of sound, no switching of
// channels by depth, part numbers "REZ050" and "VED200", transducer 1 at the
// bow and 2 at the stern.
void TstESSetupSetupScreen::startUpFollowsTheStoredSettings()
{
    // Both labels must already hold the "Cruise" pictures written in initTestCase.
    for (const char *name : { "boat_plan_image_label", "boat_side_image_label" })
        QVERIFY2(!static_cast<QLabel *>(child(name))->pixmap(Qt::ReturnByValue).isNull(), name);
    QVERIFY(!button("es_st_CurrentSpeedOfSound_OptionsSetup_btn")->isEnabled());
    QVERIFY(!button("es_st_SwitchToDeepWaterTransAtRange_OptionsSetup_btn")->isEnabled());
    QVERIFY(!button("es_st_SwitchToShallowWaterTransAtRange_OptionsSetup_btn")->isEnabled());
    QVERIFY(button("es_st_AutoFunctions_OptionsSetup_btn")->isEnabled());
    // The names are built per channel; for example, "es_st_MaxRange_TransducerSetup2_btn".
    for (int channel = 1; channel <= 2; ++channel) {
        for (const char *row : { "SensorFrequencyHigh", "SensorFrequencyLow",
                 "SwitchToLowFreqBelowRange", "MaxPowerPercentage", "MaxRange" }) {
            const QString name
                = QStringLiteral("es_st_%1_TransducerSetup%2_btn").arg(row).arg(channel);
            QVERIFY2(!page->findChild<QPushButton *>(name)->isEnabled(), qPrintable(name));
        }
    }
    QStringList placed;
    for (const QAbstractButton *position :
        page->findChild<QButtonGroup *>(QStringLiteral("transducerButtons"))->buttons()) {
        // Only positions showing a transducer number count; the order of the expected list follows
        // the button group's order.
        if (!position->text().isEmpty())
            placed.append(position->objectName() + QLatin1Char('=') + position->text());
    }
    QCOMPARE(placed, QStringList({ "Aft_2_btn=2", "Fwd_1_btn=1" }));
}

void TstESSetupSetupScreen::rowsSitOnTheirLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("first") << "label_main_0"
                           << "Auto Functions"
                           << "es_st_AutoFunctions_OptionsSetup_btn";
    QTest::newRow("title changed") << "label_main_5"
                                   << "Speed Units"
                                   << "es_st_ScalesSpeed_OptionsSetup_btn";
    QTest::newRow("restore") << "label_main_11"
                             << "Restore Setup"
                             << "SetupRestore_btn";
    QTest::newRow("below the list") << "label_main_14"
                                    << "Switch to Shallow\nWater at Range"
                                    << "es_st_SwitchToShallowWaterTransAtRange_OptionsSetup_btn";
    QTest::newRow("acoustics over the hardware row") << "label_main_15"
                                                     << "Acoustics"
                                                     << "es_st_Acoustics_OptionsSetup_btn";
    QTest::newRow("transducer row moved") << "label_trans1_4"
                                          << "Blanking\nDistance"
                                          << "es_st_BlankingDistanceInCm_TransducerSetup1_btn";
    QTest::newRow("transducer 2 last row") << "label_trans2_12"
                                           << "Use in Deep or\nShallow Water"
                                           << "es_st_UseInDeepOrShallowWater_TransducerSetup2_btn";
    QTest::newRow("transducer title changed")
        << "label_trans2_11"
        << "Switch to Low \nFreq Below Range"
        << "es_st_SwitchToLowFreqBelowRange_TransducerSetup2_btn";
}

void TstESSetupSetupScreen::rowsSitOnTheirLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, title);
    QFETCH(QString, button);
    auto *rowLabel = page->findChild<QLabel *>(label);
    auto *rowButton = page->findChild<QPushButton *>(button);
    QVERIFY(rowLabel && rowButton);
    QCOMPARE(rowLabel->text(), title);
    // The button must share its label's parent and sit 11 pixels below the label's top at x 165;
    // for example, a label at y 64 puts the button at (165, 75).
    QCOMPARE(rowButton->parentWidget(), rowLabel->parentWidget());
    QCOMPARE(rowButton->pos(), QPoint(165, rowLabel->y() + 11));
    QCOMPARE(rowButton->size(), QSize(100, 40));
    // Above its label.
    const QObjectList siblings = rowLabel->parentWidget()->children();
    // Later siblings in the children list are stacked on top, so a higher index means the button
    // is painted over its label.
    QVERIFY(siblings.indexOf(rowButton) > siblings.indexOf(rowLabel));
}

// The main list scrolls over 13 rows, a transducer list over 12; the rows
// below stay out of reach.
void TstESSetupSetupScreen::scrollContentsHoldTheirRows()
{
    // The row height is taken from the first label; if it is 64, the main contents must be 832
    // high and each transducer list 768.
    const int row = page->findChild<QLabel *>(QStringLiteral("label_main_0"))->height();
    QCOMPARE(child("scrollAreaWidgetContents_2")->height(), 13 * row);
    for (const char *name : { "scrollAreaWidgetContents_3", "grpBox_page_b", "transducerStack" }) {
        QCOMPARE(child(name)->height(), 12 * row);
        // The base size is fixed at 12 rows of 64 whatever the actual row height is.
        QCOMPARE(child(name)->baseSize().height(), 12 * 64);
    }
    // The label of index 12 starts at or below the bottom edge of the scroll contents.
    QVERIFY(child("label_main_12")->y() >= child("scrollAreaWidgetContents_2")->height());
}

void TstESSetupSetupScreen::titlesFollowTheInnerPages()
{
    openSetupPage();
    auto *title = screen->findChild<QLabel *>(QStringLiteral("title_label_right"));
    QCOMPARE(title->text(), QStringLiteral("ES Setup"));
    // The spy records every title the page emits, including those sent on the way back.
    QSignalSpy titles(page, &ESSetupSetupScreen::signalRightTitleLabelText);
    button("main_setup_btn")->click();
    QCOMPARE(title->text(), QStringLiteral("General Setup"));
    // The config button acts as Back in these tests.
    QTest::mouseClick(
        screen->findChild<QWidget *>(QStringLiteral("config_button")), Qt::LeftButton);
    button("transducer_setup_btn")->click();
    QCOMPARE(title->text(), QStringLiteral("Transducer Setup"));
    QTest::mouseClick(
        screen->findChild<QWidget *>(QStringLiteral("config_button")), Qt::LeftButton);
    QCOMPARE(title->text(), QStringLiteral("ES Setup"));
    QStringList texts;
    for (const QList<QVariant> &arguments : qAsConst(titles))
        texts.append(arguments.at(0).toString());
    // Four emissions are expected: entering General Setup, going back, entering Transducer Setup,
    // and going back again.
    QCOMPARE(texts, QStringList({ "General Setup", "ES Setup", "Transducer Setup", "ES Setup" }));
}

void TstESSetupSetupScreen::backReturnsToTheNavigationPageOnce()
{
    openSetupPage();
    QWidget *back = screen->findChild<QWidget *>(QStringLiteral("config_button"));
    button("main_setup_btn")->click();
    QCOMPARE(innerPages()->currentIndex(), 1);
    // Entering an inner page connects exactly one receiver to the screen's config signal, which is
    // how Back is handed to the page.
    QCOMPARE(vgrtest::receiverCount(screen, SIGNAL(configButtonClicked())), 1);

    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(innerPages()->currentIndex(), 0);
    QVERIFY(page->isVisible());
    // The first Back both returns to the navigation page and drops that connection.
    QCOMPARE(vgrtest::receiverCount(screen, SIGNAL(configButtonClicked())), 0);

    // No longer delegated: Back leaves the ES SETUP page.
    QSignalSpy delegatedBack(screen, &BaseScreen::configButtonClicked);
    QTest::mouseClick(back, Qt::LeftButton);
    // With nothing connected, the screen does not emit the config signal, and Back leaves the page
    // instead.
    QCOMPARE(delegatedBack.count(), 0);
    QVERIFY(!page->isVisible());
    QCOMPARE(innerPages()->currentIndex(), 0);
}

void TstESSetupSetupScreen::currentSpeedOfSoundOnlyWhenUserDefined_data()
{
    QTest::addColumn<int>("speedOfSound");
    QTest::addColumn<bool>("enabled");
    // Only value 2 enables the current-speed row; values 0, 1 and 3 keep it disabled.
    QTest::newRow("Fixed") << 0 << false;
    QTest::newRow("Temp_Adjust") << 1 << false;
    QTest::newRow("User_Defined") << 2 << true;
    QTest::newRow("Via_Nmea") << 3 << false;
}

void TstESSetupSetupScreen::currentSpeedOfSoundOnlyWhenUserDefined()
{
    QFETCH(int, speedOfSound);
    QFETCH(bool, enabled);
    // From the opposite state.
    options()->setSpeedOfSound(enabled ? 0 : 2);
    options()->setSpeedOfSound(speedOfSound);
    QCOMPARE(button("es_st_CurrentSpeedOfSound_OptionsSetup_btn")->isEnabled(), enabled);
}

void TstESSetupSetupScreen::rangeButtonsFollowChannelSwitching_data()
{
    QTest::addColumn<int>("switching");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("ON") << 0 << true;
    QTest::newRow("off") << 1 << false;
}

void TstESSetupSetupScreen::rangeButtonsFollowChannelSwitching()
{
    QFETCH(int, switching);
    QFETCH(bool, enabled);
    // 1 - switching is the other value: for "ON" (0) the setting goes 1 then 0, and for "off" it
    // goes 0 then 1. Here 0 means switching is on.
    options()->setSwitchChannelBasedOnDepth(1 - switching);
    options()->setSwitchChannelBasedOnDepth(switching);
    QCOMPARE(button("es_st_SwitchToDeepWaterTransAtRange_OptionsSetup_btn")->isEnabled(), enabled);
    QCOMPARE(
        button("es_st_SwitchToShallowWaterTransAtRange_OptionsSetup_btn")->isEnabled(), enabled);
    // The four read-only rows stay disabled whatever happens.
    for (const char *name :
        { "es_st_Acoustics_OptionsSetup_btn", "es_st_TransceiverSerialNumber_OptionsSetup_btn_s",
            "es_st_TranscieverFirmwareVersion_OptionsSetup_btn_s",
            "es_st_TranscieverHardwareVersion_OptionsSetup_btn_s" })
        QVERIFY2(!button(name)->isEnabled(), name);
}

void TstESSetupSetupScreen::vesselPictures_data()
{
    QTest::addColumn<QString>("vesselImage");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Cruise") << "Cruise" << true;
    QTest::newRow("File+") << "File+" << true;
    QTest::newRow("no such file") << "Tanker" << false;
}

void TstESSetupSetupScreen::vesselPictures()
{
    QFETCH(QString, vesselImage);
    QFETCH(bool, shown);
    EnumPropertyInfo *info = optionsInfo("VesselImage");
    // No row uses "Platform", so the text first becomes "Platform" and the tested name then counts
    // as a change.
    info->setCurrentText(vesselImage == QLatin1String("Platform") ? "Offshore" : "Platform");
    info->setCurrentText(vesselImage);
    // The text is accepted even for "Tanker", which has no picture on disk.
    QCOMPARE(info->currentText(), vesselImage);
    for (const char *name : { "boat_plan_image_label", "boat_side_image_label" }) {
        const QPixmap picture = static_cast<QLabel *>(child(name))->pixmap(Qt::ReturnByValue);
        // For "Tanker" both labels end with a null pixmap, so no stale picture stays shown.
        QCOMPARE(!picture.isNull(), shown);
        if (shown)
            QCOMPARE(picture.size(), QSize(160, 64));
    }
}

// The list request answered by the setup file controller from the saved
// setups of a storage device.
void TstESSetupSetupScreen::savedSetupsOfferedAndChosen()
{
    TestStorageDeviceController storage;
    // The controller works against the test storage device and answers list requests from the
    // named folder on it.
    SetupFileController controller(&storage, LogToUsb, QStringLiteral("/Saved_Setup_Files/"));
    for (const char *name : { "harbour", "open_sea" })
        QVERIFY(QDir().mkpath(
            storage.getDevicePath(LogToUsb) + QStringLiteral("/Saved_Setup_Files/") + name));

    button("SetupRestore_btn")->click();
    QCOMPARE(vgrtest::takeValuesOf(*records, "RequestAvailableSetupsList"), QStringList({ "1" }));
    // The press sends the request value 1 and adds one pending connection to the list answer.
    QCOMPARE(waits(), 1);
    // The controller answers through the event loop, so the dialog is waited for rather than
    // checked at once.
    QTRY_VERIFY(screen->getSetupLongPressMenu()->isVisible());
    // The answer removes the pending connection again.
    QCOMPARE(waits(), 0);
    QCOMPARE(offered(), QStringList({ "harbour", "open_sea" }));
    QCOMPARE(screen->getSetupLongPressMenu()->findChild<QLabel *>("title_label_2")->text(),
        QStringLiteral("Select Setup To Load:"));
    // After showing the names, the page puts the list back to "_" and the request back to 0
    // locally.
    QCOMPARE(options()->AvailableSetupsList(), QStringLiteral("_"));
    QCOMPARE(options()->RequestAvailableSetupsList(), 0);
    QVERIFY(!page->findChild<QTimer *>(QStringLiteral("setupListTimer"))->isActive());
    QStringList sent = records->take();
    // The last list record sent is that reset, in single-property form.
    QCOMPARE(vgrtest::recordsOf(sent, "AvailableSetupsList").last(),
        QStringLiteral("Type_Setup,SingleProperty,ESSetup,SetupSetup,OptionsSetup,"
                       "AvailableSetupsList=_"));

    QSignalSpy restores(options(), &ESOptionsSetup::SetupRestoreChanged);
    auto *list = screen->getSetupLongPressMenu()->findChild<QListWidget *>();
    // Row 1 is "open_sea", since the names are offered in the order the controller listed them.
    list->setCurrentRow(1);
    setupListButton("ok_btn")->click();
    QCOMPARE(restores.count(), 1);
    QCOMPARE(restores.first().at(0).toString(), QStringLiteral("open_sea"));
    QCOMPARE(vgrtest::takeValuesOf(*records, "SetupRestore"), QStringList({ "open_sea" }));

    // Closed: the value list no longer reaches the selector.
    const auto *selector = page->findChild<OptionSelector *>();
    // One receiver of the selector's signal remains once the dialog has closed.
    QCOMPARE(vgrtest::receiverCount(
                 const_cast<OptionSelector *>(selector), SIGNAL(optionSelectedSig(QString))),
        1);
    // A value the closed dialog emits no longer reaches the restore setting, which keeps
    // "open_sea".
    emit screen->getSetupLongPressMenu()->valueChanged(QStringLiteral("harbour"));
    QCOMPARE(options()->SetupRestore(), QStringLiteral("open_sea"));
    // Delivers any posted events now, before the restore value is put back to "_".
    QCoreApplication::sendPostedEvents();
    options()->setSetupRestore(QStringLiteral("_"));
}

void TstESSetupSetupScreen::secondRestorePressKeepsOneWait()
{
    auto *timer = page->findChild<QTimer *>(QStringLiteral("setupListTimer"));
    // The wait is a single 10-second shot.
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 10000);
    QSignalSpy requests(options(), &ESOptionsSetup::RequestAvailableSetupsListChanged);

    button("SetupRestore_btn")->click();
    timer->setInterval(5000);
    button("SetupRestore_btn")->click();
    timer->setInterval(10000);
    QCOMPARE(
        vgrtest::takeValuesOf(*records, "RequestAvailableSetupsList"), QStringList({ "1", "1" }));
    // Both presses send 1, but the change signal fires once because the second press sets an equal
    // value.
    QCOMPARE(requests.count(), 1);
    // Two presses still leave only one pending connection.
    QCOMPARE(waits(), 1);
    // The second press started the timer again.
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() > 5000);
    // Drops the pending connection through the page's slot, so the next test starts without a
    // wait.
    QVERIFY(QMetaObject::invokeMethod(page, "disconnectFromAvailableSetupsListSig"));
}

void TstESSetupSetupScreen::offeredOptions_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QStringList>("options");
    // Names are split at '?'. A trailing or inner empty name is kept, a lone "?" gives none, and
    // an empty list gives one empty name.
    QTest::newRow("trailing empty name") << "a?b?" << true << QStringList({ "a", "b", "" });
    QTest::newRow("empty name between") << "a??b" << true << QStringList({ "a", "", "b" });
    QTest::newRow("one name") << "alpha" << true << QStringList({ "alpha" });
    QTest::newRow("the empty name") << "" << true << QStringList({ "" });
    QTest::newRow("none saved") << "?" << true << QStringList();
    QTest::newRow("no answer") << "_" << false << QStringList();
    // Names containing ',', '=', ';', a space or a tab are left out; for example, "x?a,b=c?y z"
    // offers only "x".
    QTest::newRow("record characters left out") << "x?a,b=c?y z" << true << QStringList({ "x" });
    QTest::newRow("list separator left out") << "k;l?m\tn?o" << true << QStringList({ "o" });
    // Path-like names are offered unchanged; refusing them is left to the controller.
    QTest::newRow("paths offered as they are")
        << "../up?a/b?." << true << QStringList({ "../up", "a/b", "." });
    QStringList many;
    for (int index = 0; index < 200; ++index)
        many.append(QStringLiteral("setup%1").arg(index));
    QTest::newRow("200 names") << many.join('?') << true << many;
}

void TstESSetupSetupScreen::offeredOptions()
{
    QFETCH(QString, list);
    QFETCH(bool, dialog);
    QFETCH(QStringList, options);
    // So the answer below is a change.
    ::options()->setAvailableSetupsList(list == QLatin1String("_") ? "?" : "_");
    button("SetupRestore_btn")->click();
    ::options()->setAvailableSetupsList(list);
    // The answer is handled during the setter, so the wait is already gone at this point.
    QCOMPARE(waits(), 0);
    QCOMPARE(screen->getSetupLongPressMenu()->isVisible(), dialog);
    if (dialog) {
        QCOMPARE(offered(), options);
        // The list is reset to "_" only when it was shown.
        QCOMPARE(::options()->AvailableSetupsList(), QStringLiteral("_"));
    }
}

void TstESSetupSetupScreen::waitEnds_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("no answer in time") << "timeout";
    QTest::newRow("page hidden") << "hide";
}

// Without an answer nothing is shown; the request is taken back only here,
// not sent.
void TstESSetupSetupScreen::waitEnds()
{
    QFETCH(QString, end);
    openSetupPage();
    button("main_setup_btn")->click();
    auto *timer = page->findChild<QTimer *>(QStringLiteral("setupListTimer"));
    button("SetupRestore_btn")->click();
    // Clearing the records leaves only what the end of the wait sends.
    records->clear();
    QCOMPARE(waits(), 1);
    if (end == QLatin1String("timeout")) {
        // The timer is shortened to 20 ms and started so the timeout arrives within QTRY; its
        // 10-second interval is then restored.
        timer->setInterval(20);
        timer->start();
        QTRY_COMPARE(waits(), 0);
        timer->setInterval(10000);
    } else {
        // Going to the runtime screen hides the page, which ends the wait.
        QVERIFY(QMetaObject::invokeMethod(screen, "goDirectlyToRuntimeScreen"));
        QVERIFY(!page->isVisible());
    }
    QCOMPARE(waits(), 0);
    QVERIFY(!timer->isActive());
    QCOMPARE(options()->RequestAvailableSetupsList(), 0);
    QCOMPARE(vgrtest::takeValuesOf(*records, "RequestAvailableSetupsList"), QStringList());
    // A late answer is ignored.
    options()->setAvailableSetupsList(QStringLiteral("late"));
    QVERIFY(!screen->getSetupLongPressMenu()->isVisible());
    // Returns the page to its navigation page for the tests that follow.
    QVERIFY(QMetaObject::invokeMethod(page, "navigateBackToNavigationPage"));
}

void TstESSetupSetupScreen::chosenSetupSentAgainWhenUnchanged()
{
    // The restore setting already holds "harbour", so choosing "harbour" again is no change.
    options()->setSetupRestore(QStringLiteral("harbour"));
    QSignalSpy restores(options(), &ESOptionsSetup::SetupRestoreChanged);
    button("SetupRestore_btn")->click();
    options()->setAvailableSetupsList(QStringLiteral("harbour?open_sea"));
    screen->getSetupLongPressMenu()->findChild<QListWidget *>()->setCurrentRow(0);
    setupListButton("ok_btn")->click();
    QCOMPARE(restores.count(), 0);
    // No change signal fires, yet the choice is still sent once.
    QCOMPARE(vgrtest::takeValuesOf(*records, "SetupRestore"), QStringList({ "harbour" }));
    options()->setSetupRestore(QStringLiteral("_"));
}

// A name the junction box lists is offered as it is; loading is the setup
// file controller's to refuse.
void TstESSetupSetupScreen::pathNameIsRefusedByTheController()
{
    TestStorageDeviceController storage;
    SetupFileController controller(&storage, LogToUsb, QStringLiteral("/Saved_Setup_Files/"));
    // Counts whole setups emitted for sending; a refused load must emit none.
    QSignalSpy wholeSetups(SerializableClass::signalEmitter(),
        &SignalEmitter::signalSerializedSetupAndDestinationSfis);
    button("SetupRestore_btn")->click();
    options()->setAvailableSetupsList(QStringLiteral("../../Setup_Files?harbour"));
    QCOMPARE(offered(), QStringList({ "../../Setup_Files", "harbour" }));
    screen->getSetupLongPressMenu()->findChild<QListWidget *>()->setCurrentRow(0);
    setupListButton("ok_btn")->click();
    // The chosen path is stored first, and the controller later puts "_" back without loading
    // anything.
    QCOMPARE(options()->SetupRestore(), QStringLiteral("../../Setup_Files"));
    QTRY_COMPARE(options()->SetupRestore(), QStringLiteral("_"));
    const QStringList restores = vgrtest::takeValuesOf(*records, "SetupRestore");
    QCOMPARE(restores, QStringList({ "../../Setup_Files", "_" }));
    // Nothing was loaded and sent as a whole setup.
    QCOMPARE(wholeSetups.count(), 0);
}

void TstESSetupSetupScreen::resetOptions_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("alreadyRequested");
    QTest::addColumn<QStringList>("reboots");
    QTest::addColumn<QStringList>("exceptIo");
    QTest::addColumn<QStringList>("all");
    // The reboots column holds the last field of each reboot sentence, while exceptIo and all hold
    // the values sent for the two restore settings.
    QTest::newRow("Restart") << "restart_btn" << false << false << QStringList({ "C" })
                             << QStringList() << QStringList();
    QTest::newRow("factory except net") << "restore_except_io_btn" << true << false << QStringList()
                                        << QStringList({ "1" }) << QStringList();
    QTest::newRow("factory") << "restore_all_btn" << true << false << QStringList() << QStringList()
                             << QStringList({ "1" });
    QTest::newRow("factory again") << "restore_all_btn" << true << true << QStringList()
                                   << QStringList() << QStringList({ "1" });
    QTest::newRow("Cancel") << "cancel_btn" << false << false << QStringList() << QStringList()
                            << QStringList();
}

void TstESSetupSetupScreen::resetOptions()
{
    QFETCH(QString, choice);
    QFETCH(bool, confirmed);
    QFETCH(bool, alreadyRequested);
    QFETCH(QStringList, reboots);
    QFETCH(QStringList, exceptIo);
    QFETCH(QStringList, all);

    auto *reboot = qobject_cast<HandlerPzvqReboot *>(
        NmeaHandlerContainer::instance()->findHandler("PZVQ", "REBOOT"));
    QVERIFY(reboot);
    int restarts = 0;
    // The restart is replaced by a counter, and every row expects it to stay unused.
    reboot->setRestartFunction([&restarts](const QString &) { ++restarts; });
    QStringList descriptions;
    QMetaObject::Connection sentences = connect(NmeaHandler::getSignalEmitter(),
        &SignalEmitter::signalTypeAndCompleteNmeaMessageAndPort, this,
        [&descriptions](QString, QString sentence, Port, bool) {
            if (sentence.startsWith(QLatin1String("$PZVQREBOOT")))
                descriptions.append(sentence.section(QLatin1Char('*'), 0, 0).section(',', -1));
        });
    // In the "factory again" row the flag is already 1, so sending 1 is no change.
    boxSetup()->setRestoreAllSetups(alreadyRequested ? 1 : 0);
    boxSetup()->setRestoreAllSetupsExceptIO(0);
    QSignalSpy allChanges(boxSetup(), &ESCX40Setup::RestoreAllSetupsChanged);

    button("reset_btn")->click();
    auto *dialog = screen->findChild<SystemResetDialog *>();
    QVERIFY(dialog);
    QCOMPARE(dialog->parent(), screen);
    QVERIFY(dialog->isVisible());
    QPointer<SystemResetDialog> watched(dialog);
    dialog->findChild<QPushButton *>(choice)->click();
    // Both factory choices ask for a confirmation in the shared dialog first; Restart and Cancel
    // do not.
    if (confirmed)
        screen->getCustomDialog()->findChild<QPushButton *>(QStringLiteral("ok_btn"))->click();
    QStringList sent = records->take();
    // The lambda captures a local list by reference, so it is disconnected before the function
    // returns.
    disconnect(sentences);

    QCOMPARE(descriptions, reboots);
    QCOMPARE(restarts, 0);
    QStringList sentExceptIo;
    for (const QString &record : vgrtest::recordsOf(sent, "RestoreAllSetupsExceptIO"))
        sentExceptIo.append(record.section('=', 1));
    QStringList sentAll;
    for (const QString &record : vgrtest::recordsOf(sent, "RestoreAllSetups"))
        sentAll.append(record.section('=', 1));
    QCOMPARE(sentExceptIo, exceptIo);
    QCOMPARE(sentAll, all);
    // For "factory" the flag goes from 0 to 1 and signals once; for "factory again" it stays 1 and
    // signals never, though the value is still sent.
    QCOMPARE(allChanges.count(), all.isEmpty() || alreadyRequested ? 0 : 1);
    QVERIFY(!dialog->isVisible());
    // The dialog is closed at once and deleted later, which the guarded pointer shows by becoming
    // null.
    QTRY_VERIFY(watched.isNull());

    // Stops the reboot timer so it cannot fire during later tests.
    reboot->findChild<QTimer *>(QStringLiteral("rebootTimer"))->stop();
    boxSetup()->setRestoreAllSetups(0);
    boxSetup()->setRestoreAllSetupsExceptIO(0);
}

void TstESSetupSetupScreen::otherScreensQuestionStaysOpen_data()
{
    QTest::addColumn<QString>("leaving");
    QTest::newRow("SNR calibration started by the junction box") << "calibration";
    QTest::newRow("two minutes without a press") << "inactivity";
}

// The transducer page is left without a press on it while the shared
// dialog asks another screen's question (here the recommended TVG, asked
// because the junction box says another display switched the automatic
// functions on): with different frequencies there is nothing to warn of,
// and the question stays for its answer.
void TstESSetupSetupScreen::otherScreensQuestionStaysOpen()
{
    QFETCH(QString, leaving);
    ESSetup *settings = ESDataClass::instance()->getSetup();
    const int frequency2 = transducer(2)->SensorFrequency();
    const int tvg1 = transducer(1)->TvgPercentage();
    // Makes the two frequencies differ: if channel 1 uses 0, channel 2 gets 1, otherwise 0.
    transducer(2)->setSensorFrequency(transducer(1)->SensorFrequency() == 0 ? 1 : 0);
    transducer(1)->setTvgPercentage(40);
    openSetupPage();
    button("transducer_setup_btn")->click();
    QCOMPARE(innerPages()->currentIndex(), 2);

    receiveSetting(settings->OtherSettings(), QStringLiteral("AutoTvgDialog"), 1);
    CustomDialog *dialog = screen->getCustomDialog();
    auto *text = dialog->findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(dialog->isVisible());
    const QString question = text->text();
    QVERIFY(question.startsWith(QLatin1String("Recommended TVG value")));

    if (leaving == QLatin1String("calibration")) {
        // Status 1 starts a calibration as if the junction box had sent it.
        receiveSetting(settings->SnrCalibSetup(), QStringLiteral("Status"), 1);
    } else {
        auto *idle = screen->findChild<QTimer *>(QStringLiteral("inactivityTimer"));
        QVERIFY(idle && idle->isActive());
        // Emits the timer's timeout by name, as if two minutes had passed without a press.
        QVERIFY(QMetaObject::invokeMethod(idle, "timeout"));
    }
    // Both ways of leaving return the inner pages to the navigation page.
    QCOMPARE(innerPages()->currentIndex(), 0);
    // The result is saved so that the settings are restored before the final check, even if it
    // fails.
    const bool stillAsked = dialog->isVisible() && text->text() == question;

    if (leaving == QLatin1String("calibration"))
        receiveSetting(settings->SnrCalibSetup(), QStringLiteral("Status"), 0);
    if (dialog->isVisible())
        dialog->findChild<QPushButton *>(QStringLiteral("cancel_btn"))->click();
    receiveSetting(settings->OtherSettings(), QStringLiteral("AutoTvgDialog"), 0);
    transducer(2)->setSensorFrequency(frequency2);
    transducer(1)->setTvgPercentage(tvg1);
    QVERIFY(stillAsked);
}

void TstESSetupSetupScreen::screenshots()
{
    openSetupPage();
    // Setting "Tanker" first makes "Cruise" a change, so its pictures are loaded for the
    // screenshot.
    optionsInfo("VesselImage")->setCurrentText(QStringLiteral("Tanker"));
    optionsInfo("VesselImage")->setCurrentText(QStringLiteral("Cruise"));
    button("main_setup_btn")->click();
    // A non-empty result from the screenshot helper counts as a saved picture.
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("essetupsetupscreen_main")).isEmpty());
    QTest::mouseClick(
        screen->findChild<QWidget *>(QStringLiteral("config_button")), Qt::LeftButton);
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("essetupsetupscreen_navigation"))
                 .isEmpty());
}

VGR_TEST_MAIN(TstESSetupSetupScreen)
#include "tst_essetupsetupscreen.moc"
