/*
 * Drives the settings buttons of the main window by pressing two test buttons bound to property
 * infos from the ESDataInfoClass registry. It checks short-press steps, the long-press value list,
 * password entry, the auto-functions question and keyboard entry. initTestCase shows the main
 * window once and finds its overlays; init resets AutoFunctions, ScalesDepth and Range, so every
 * test starts from the same indexes. bind ties the buttons to one info at a time, and cleanup
 * undoes that, hides the overlays, ends any login and stops the long-press timer. A RecordSpy
 * collects the records that each change sends, and the tests take them to count what was sent.
 */
#include "datamodel/localserializableclass.h"
#include "datamodel/validator.h"
#include "presentation/interfaces/setupenuminterface.h"
#include "presentation/interfaces/setupvalueinterface.h"
#include "presentation/propertyinfo/enumpropertyinfo.h"
#include "presentation/propertyinfo/valuepropertyinfo.h"
#include "presentation/registry/esdatainfoclass.h"
#include "presentation/registry/setupdatainfo.h"
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/dialogs/setuplongpressscreen.h"
#include "widgets/keyboard/keyboardscreen.h"
#include "widgets/keyboard/passwordwidget.h"
#include "widgets/keyboard/qvirtualkeyboard.h"

#include "demopresentedobjects.h"
#include "recordspy.h"
#include "settingsfiles.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// Used as the text of every Enter key event sent to a keyboard.
const QString enter = QStringLiteral("\r\r");
// The exact text the custom dialog shows when a setting is pressed while AutoFunctions is ON.
const QString question = QStringLiteral("Do you want to turn off the auto functions?");

} // namespace

// Presses on settings buttons bound to the registry's real property infos,
// in a main window that hands its overlays to the interfaces as at start-up.
// The records that the changes send are heard on the serialization relay.
class TstSetupModelInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void shortPressSteps_data();
    void shortPressSteps();
    void longPressOpensValueList();
    void listChoiceWritesAndDisconnects();
    void autoButtonOnlyUnderAutoControl();
    void onlyLongPressOpensListAtOnce();
    void protectedSettingAsksForPassword_data();
    void protectedSettingAsksForPassword();
    void autoFunctionsQuestion_data();
    void autoFunctionsQuestion();
    void invalidSourceIgnoresPresses();
    void valueEntry_data();
    void valueEntry();
    void typing_data();
    void typing();
    void captionWithFormat();

private:
    EnumPropertyInfo *enumInfo(const char *name, const char *object) const;
    ValuePropertyInfo *valueInfo(const char *name, const char *object) const;
    void bind(SetupPropertyInfo *info);
    void press(QPushButton *button) { QTest::mousePress(button, Qt::LeftButton); }
    void release(QPushButton *button) { QTest::mouseRelease(button, Qt::LeftButton); }
    void type(QVirtualKeyboard *keyboard, const QString &text);
    void login();
    QString dialogText() const;
    bool dialogShowsIcon(const QString &picture) const;
    QPushButton *dialogButton(const char *name) const;
    QPushButton *listButton(const char *name) const;
    QListWidget *list() const;
    QTimer *longPressTimer() const;
    void holdPastLongPress();

    BaseScreen *screen = nullptr;
    KeyBoardScreen *keyboardScreen = nullptr;
    SetupLongPressScreen *valueList = nullptr;
    PasswordWidget *passwordWidget = nullptr;
    // Looked up once; init turns it off before each test, and several tests check its text and
    // index.
    EnumPropertyInfo *autoFunctions = nullptr;
    // Two test buttons placed in the main window's layout area; bind ties them to the info under
    // test.
    QPushButton *mainButton = nullptr;
    QPushButton *reverseButton = nullptr;
    // The info last attached by bind, kept so cleanup can detach the buttons; a test that unbinds
    // on its own resets it to null.
    SetupPropertyInfo *boundInfo = nullptr;
    // Collects the records sent by changes; the tests take() them to read and empty the list.
    vgrtest::RecordSpy *records = nullptr;
};

EnumPropertyInfo *TstSetupModelInterface::enumInfo(const char *name, const char *object) const
{
    // Looks only in the registry's shared settings.
    return ESDataInfoClass::instance()->getSetupDataInfo()->getEnumPropertyInfo(name, object);
}

ValuePropertyInfo *TstSetupModelInterface::valueInfo(const char *name, const char *object) const
{
    ESDataInfoClass *registry = ESDataInfoClass::instance();
    ValuePropertyInfo *info = registry->getSetupDataInfo()->getValuePropertyInfo(name, object);
    // Falls back to the local settings, so values held only there are found too.
    return info ? info : registry->getLocalSetupDataInfo()->getValuePropertyInfo(name, object);
}

void TstSetupModelInterface::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
    keyboardScreen = screen->findChild<KeyBoardScreen *>("keyboard_screen");
    valueList = screen->getSetupLongPressMenu();
    passwordWidget = screen->getPasswordWidget();
    // Every later test uses these overlays; a failure here stops the whole test case.
    QVERIFY(keyboardScreen && valueList && passwordWidget);
    autoFunctions = enumInfo("AutoFunctions", "OptionsSetup");
    QVERIFY(autoFunctions);
    auto *area = screen->findChild<CustomLayout *>();
    // The buttons are children of the layout area, so they are shown inside the main window; init
    // raises them before each test.
    mainButton = new QPushButton(QStringLiteral("main"), area);
    mainButton->setGeometry(600, 300, 150, 50);
    reverseButton = new QPushButton(QStringLiteral("reverse"), area);
    reverseButton->setGeometry(600, 400, 150, 50);
    records = new vgrtest::RecordSpy;
}

// The main window's worker threads end before the process exits.
void TstSetupModelInterface::cleanupTestCase()
{
    delete screen;
    screen = nullptr;
}

void TstSetupModelInterface::init()
{
    // Resets to one starting point each time: AutoFunctions off, ScalesDepth index 0, Range index
    // 6. The step and list rows assume these indexes.
    autoFunctions->setCurrentText(QStringLiteral("off"));
    enumInfo("ScalesDepth", "OptionsSetup")->setCurrentIndex(0);
    enumInfo("Range", "TransducerSetup1")->setCurrentIndex(6);
    mainButton->show();
    // Raised so that an overlay left from an earlier test does not take the presses.
    mainButton->raise();
    reverseButton->show();
    reverseButton->raise();
    // Drops the records sent by the resets above.
    records->clear();
}

void TstSetupModelInterface::cleanup()
{
    // The reverse button is detached before the main one, and only enumerations had one added.
    if (auto *asEnum = qobject_cast<EnumPropertyInfo *>(boundInfo))
        asEnum->removeReverseButton(reverseButton);
    if (boundInfo)
        boundInfo->setButton(nullptr);
    boundInfo = nullptr;
    // Hides every overlay a test may have left open, so the next test starts with none visible.
    for (QWidget *overlay : { static_cast<QWidget *>(keyboardScreen),
             static_cast<QWidget *>(valueList), static_cast<QWidget *>(passwordWidget),
             static_cast<QWidget *>(screen->getCustomDialog()) })
        overlay->hide();
    auto *logoutTimer = passwordWidget->findChild<QTimer *>("logoutTimer");
    // Firing the logout timer ends any login a test made, so protected settings ask for the
    // password again.
    if (logoutTimer->isActive())
        QMetaObject::invokeMethod(logoutTimer, "timeout");
    // A press without a release would leave the long-press timer running into the next test.
    longPressTimer()->stop();
}

void TstSetupModelInterface::bind(SetupPropertyInfo *info)
{
    // A failed QVERIFY here returns from bind only; the failure is recorded, but the calling test
    // carries on.
    QVERIFY(info);
    boundInfo = info;
    info->setButton(mainButton);
    // Only enumerations get a reverse button.
    if (auto *asEnum = qobject_cast<EnumPropertyInfo *>(info))
        asEnum->addReverseButton(reverseButton);
}

void TstSetupModelInterface::type(QVirtualKeyboard *keyboard, const QString &text)
{
    // Each character becomes one key press whose key code is its Unicode value and whose text is
    // the character itself.
    for (const QChar character : text)
        emit keyboard->keyPressed(
            KeyEventInfo { QEvent::KeyPress, character.unicode(), character });
}

void TstSetupModelInterface::login()
{
    // Types the login text on the password widget's keyboard and confirms it with Enter.
    type(passwordWidget->keyboard(), QStringLiteral("quillet"));
    emit passwordWidget->keyboard()->keyPressed(
        KeyEventInfo { QEvent::KeyPress, Qt::Key_Enter, enter });
}

QString TstSetupModelInterface::dialogText() const
{
    CustomDialog *dialog = screen->getCustomDialog();
    // Empty while the dialog is hidden, so a comparison with the expected text fails if no dialog
    // opened.
    return dialog->isVisible() ? dialog->findChild<QLabel *>("label")->text() : QString();
}

bool TstSetupModelInterface::dialogShowsIcon(const QString &picture) const
{
    const QPixmap shown
        = screen->getCustomDialog()->findChild<QLabel *>("icon_label")->pixmap(Qt::ReturnByValue);
    // Compares the shown pixmap with the resource image pixel by pixel.
    return shown.toImage() == QPixmap(picture).toImage();
}

QPushButton *TstSetupModelInterface::dialogButton(const char *name) const
{
    return screen->getCustomDialog()->findChild<QPushButton *>(name);
}

QPushButton *TstSetupModelInterface::listButton(const char *name) const
{
    return valueList->findChild<QPushButton *>(name);
}

QListWidget *TstSetupModelInterface::list() const
{
    return valueList->findChild<QListWidget *>("listWidget");
}

QTimer *TstSetupModelInterface::longPressTimer() const
{
    // The timer belongs to the SetupEnumInterface singleton and is found by its object name.
    return SetupEnumInterface::instance()->findChild<QTimer *>("longPressTimer");
}

// The timer fires as a single-shot timer does: no longer running, then
// timing out.
void TstSetupModelInterface::holdPastLongPress()
{
    // Fails if no press started the timer.
    QVERIFY(longPressTimer()->isActive());
    longPressTimer()->stop();
    QMetaObject::invokeMethod(longPressTimer(), "timeout");
}

// Range steps the other way: its metadata inverts next and previous.
void TstSetupModelInterface::shortPressSteps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<int>("index");
    // From the reset index 0, the main button gives 1.
    QTest::newRow("main button steps forward") << "ScalesDepth"
                                               << "OptionsSetup" << false << 1;
    // Stepping back from 0 wraps to the last index, 2.
    QTest::newRow("reverse button steps back, wrapping") << "ScalesDepth"
                                                         << "OptionsSetup" << true << 2;
    // Range starts at 6, so its inverted main button gives 5 and its reverse button gives 7.
    QTest::newRow("inverted main button steps back") << "Range"
                                                     << "TransducerSetup1" << false << 5;
    QTest::newRow("inverted reverse button steps forward") << "Range"
                                                           << "TransducerSetup1" << true << 7;
}

void TstSetupModelInterface::shortPressSteps()
{
    QFETCH(QString, name);
    QFETCH(QString, object);
    QFETCH(bool, reverse);
    QFETCH(int, index);
    EnumPropertyInfo *info = enumInfo(qPrintable(name), qPrintable(object));
    bind(info);
    QPushButton *button = reverse ? reverseButton : mainButton;
    press(button);
    // The press only starts the one-second single-shot timer; the release before it fires is the
    // short press that steps.
    QVERIFY(longPressTimer()->isActive());
    QCOMPARE(longPressTimer()->interval(), 1000);
    QVERIFY(longPressTimer()->isSingleShot());
    release(button);
    QCOMPARE(info->currentIndex(), index);
    // Both the info and the data object hold the new index.
    QCOMPARE(info->source()->property(qPrintable(name)).toInt(), index);
    const QStringList sent = records->take();
    QCOMPARE(sent.size(), 1);
    // Exactly one record is sent, ending with the field, for example ",ScalesDepth=1".
    QVERIFY2(sent.first().endsWith(QStringLiteral(",%1=%2").arg(name).arg(index)),
        qPrintable(sent.first()));
    QVERIFY(!valueList->isVisible());
    // A second release without a press steps nothing.
    release(button);
    QCOMPARE(info->currentIndex(), index);
}

void TstSetupModelInterface::longPressOpensValueList()
{
    // Scales are set to feet so that Range's list shows feet; the record this change sends is
    // dropped next.
    enumInfo("ScalesDepth", "OptionsSetup")->setCurrentText(QStringLiteral("ft"));
    records->clear();
    EnumPropertyInfo *range = enumInfo("Range", "TransducerSetup1");
    bind(range);
    QCOMPARE(range->displayUnit(), QString("ft"));
    press(mainButton);
    holdPastLongPress();
    QVERIFY(valueList->isVisible());
    release(mainButton);
    // The release after a long press steps nothing, so the index stays 6 and nothing is sent.
    QCOMPARE(range->currentIndex(), 6);
    QVERIFY(records->take().isEmpty());

    QStringList shown;
    // Each list row is one allowed shown text; row 6, the current index, reads "650 ft".
    for (int row = 0; row < list()->count(); ++row)
        shown.append(list()->item(row)->text());
    QCOMPARE(shown.size(), range->allowedShownTexts().size());
    QCOMPARE(shown.first(), QString("15 ft"));
    QCOMPARE(shown.at(6), QString("650 ft"));
    QCOMPARE(valueList->findChild<QLabel *>("title_label_2")->text(),
        "Select value for " + range->displayedName() + ":");
    // Range offers the auto button in its list.
    QVERIFY(listButton("auto_btn")->isVisible());
    QVERIFY(!vgrtest::saveScreenshot(screen, QStringLiteral("value_list_range_feet")).isEmpty());
}

void TstSetupModelInterface::listChoiceWritesAndDisconnects()
{
    EnumPropertyInfo *range = enumInfo("Range", "TransducerSetup1");
    bind(range);
    press(mainButton);
    holdPastLongPress();
    release(mainButton);
    // Choosing row 2 and pressing OK writes index 2 and sends one record.
    list()->setCurrentRow(2);
    QTest::mouseClick(listButton("ok_btn"), Qt::LeftButton);
    QVERIFY(!valueList->isVisible());
    QCOMPARE(range->currentIndex(), 2);
    QCOMPARE(records->take().size(), 1);
    // Closed lists no longer reach the setting.
    emit valueList->valueChanged(QStringLiteral("100"));
    emit valueList->turnOnAutoFunctions();
    // Neither the stray value nor the auto request arrived: Range stays at 2 and AutoFunctions
    // stays off.
    QCOMPARE(range->currentIndex(), 2);
    QCOMPARE(autoFunctions->currentText(), QString("off"));
}

void TstSetupModelInterface::autoButtonOnlyUnderAutoControl()
{
    bind(enumInfo("ScalesDepth", "OptionsSetup"));
    press(mainButton);
    holdPastLongPress();
    release(mainButton);
    QVERIFY(valueList->isVisible());
    // The list for ScalesDepth has no auto button.
    QVERIFY(!listButton("auto_btn")->isVisible());
    QTest::mouseClick(listButton("cancel_btn_2"), Qt::LeftButton);
    // Unbinds ScalesDepth and hides the list before Range is bound to the same buttons.
    cleanup();

    EnumPropertyInfo *range = enumInfo("Range", "TransducerSetup1");
    bind(range);
    press(mainButton);
    holdPastLongPress();
    release(mainButton);
    // The auto button turns AutoFunctions on. The text "ON" is index 0, so the record ends with
    // ",AutoFunctions=0", and Range keeps index 6.
    QTest::mouseClick(listButton("auto_btn"), Qt::LeftButton);
    QCOMPARE(autoFunctions->currentText(), QString("ON"));
    QCOMPARE(autoFunctions->currentIndex(), 0);
    const QStringList sent = records->take();
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.first().endsWith(",AutoFunctions=0"));
    QCOMPARE(range->currentIndex(), 6);
}

// Such a list opens before the password is asked for: choosing there
// needs no login.
void TstSetupModelInterface::onlyLongPressOpensListAtOnce()
{
    DemoPresentedSetup setup;
    // Built here from metadata over a demo setup object, with both onlyLongPress and isProtected
    // set.
    EnumPropertyInfo info(
        "type=enum name=Choice enumList=A;B;C onlyLongPress=true isProtected=true", &setup);
    bind(&info);
    // The press opens the list at once, without starting the timer or asking for the password.
    press(mainButton);
    QVERIFY(valueList->isVisible());
    QVERIFY(!passwordWidget->isVisible());
    QVERIFY(!longPressTimer()->isActive());
    release(mainButton);
    // Releasing does not step.
    QCOMPARE(info.currentIndex(), 0);
    list()->setCurrentRow(2);
    QTest::mouseClick(listButton("ok_btn"), Qt::LeftButton);
    // Row 2 reaches the data object as Choice 2.
    QCOMPARE(setup.Choice(), 2);
    // info is a local that is destroyed at the end of this function, before cleanup runs, so it is
    // unbound here and boundInfo is cleared.
    info.setButton(nullptr);
    boundInfo = nullptr;
}

void TstSetupModelInterface::protectedSettingAsksForPassword_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("object");
    QTest::newRow("enumeration") << "PartNumber"
                                 << "TransducerSetup1";
    QTest::newRow("value") << "Offset"
                           << "TransducerSetup1";
}

void TstSetupModelInterface::protectedSettingAsksForPassword()
{
    QFETCH(QString, name);
    QFETCH(QString, object);
    // Looked up by name in the "es" settings; the rows pick an enumeration and a value that are
    // both protected.
    SetupPropertyInfo *info
        = ESDataInfoClass::instance()->getSetupPropertyInfo(QStringLiteral("es"), name, object);
    QVERIFY(info && info->isProtected());
    bind(info);
    const QVariant before = info->source()->property(qPrintable(name));

    press(mainButton);
    // The press opens the password widget with its keyboard; neither the long-press timer nor the
    // value keyboard starts.
    QVERIFY(passwordWidget->isVisible());
    QVERIFY(passwordWidget->keyboard()->isVisible());
    QVERIFY(!longPressTimer()->isActive());
    QVERIFY(!keyboardScreen->isVisible());
    release(mainButton);
    // The release changes nothing and sends nothing.
    QCOMPARE(info->source()->property(qPrintable(name)), before);
    QVERIFY(records->take().isEmpty());

    // Cancel closes the entry; a login closes it and opens the setting.
    emit passwordWidget->keyboard()->keyPressed(
        KeyEventInfo { QEvent::KeyPress, Qt::Key_Cancel, QString() });
    QVERIFY(!passwordWidget->isVisible());
    // The press that opens the password entry is used up by the login; only the next press and
    // release act on the setting.
    press(mainButton);
    login();
    QVERIFY(!passwordWidget->isVisible());
    release(mainButton);
    press(mainButton);
    QVERIFY(!passwordWidget->isVisible());
    release(mainButton);
    // An enumeration steps once and sends one record; a value opens the keyboard, which is hidden
    // again here.
    if (qobject_cast<EnumPropertyInfo *>(info)) {
        QCOMPARE(records->take().size(), 1);
    } else {
        QVERIFY(keyboardScreen->isVisible());
        keyboardScreen->hide();
    }

    // Four hours later the setting is protected again.
    QMetaObject::invokeMethod(passwordWidget->findChild<QTimer *>("logoutTimer"), "timeout");
    // After logout the password is asked for again, and no record is sent.
    press(mainButton);
    QVERIFY(passwordWidget->isVisible());
    release(mainButton);
    QVERIFY(records->take().isEmpty());
}

void TstSetupModelInterface::autoFunctionsQuestion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("yes");
    QTest::newRow("enumeration, yes") << "Range" << true;
    QTest::newRow("enumeration, no") << "Range" << false;
    QTest::newRow("value, yes") << "PowerPercentage" << true;
    QTest::newRow("value, no") << "PowerPercentage" << false;
}

void TstSetupModelInterface::autoFunctionsQuestion()
{
    QFETCH(QString, name);
    QFETCH(bool, yes);
    // With AutoFunctions ON, every press first asks whether to turn them off.
    autoFunctions->setCurrentText(QStringLiteral("ON"));
    records->clear();
    // Range is an enumeration and PowerPercentage a value, both in TransducerSetup1.
    SetupPropertyInfo *info = ESDataInfoClass::instance()->getSetupPropertyInfo(
        QStringLiteral("es"), name, QStringLiteral("TransducerSetup1"));
    bind(info);
    const QVariant before = info->source()->property(qPrintable(name));

    press(mainButton);
    QCOMPARE(dialogText(), question);
    QVERIFY(dialogShowsIcon(":/Resources/question"));
    // The question takes the place of the long press, so no timer starts.
    QVERIFY(!longPressTimer()->isActive());
    release(mainButton);
    QTest::mouseClick(dialogButton(yes ? "ok_btn" : "cancel_btn"), Qt::LeftButton);

    // Either answer leaves the setting itself unchanged and opens neither the list nor the
    // keyboard.
    QCOMPARE(info->source()->property(qPrintable(name)), before);
    QVERIFY(!valueList->isVisible());
    QVERIFY(!keyboardScreen->isVisible());
    // Yes turns AutoFunctions off and sends one record ending ",AutoFunctions=1"; no keeps it ON
    // and sends nothing.
    QCOMPARE(autoFunctions->currentText(), QString(yes ? "off" : "ON"));
    const QStringList sent = records->take();
    QCOMPARE(sent.size(), yes ? 1 : 0);
    if (yes)
        QVERIFY(sent.first().endsWith(",AutoFunctions=1"));

    // The answer removed the connections: another question of the same
    // dialog does not reach the auto functions.
    autoFunctions->setCurrentText(QStringLiteral("ON"));
    records->clear();
    screen->getCustomDialog()->showDialog(QStringLiteral("Restart?"), QStringLiteral("q"), 0);
    QTest::mouseClick(dialogButton("ok_btn"), Qt::LeftButton);
    QCOMPARE(autoFunctions->currentText(), QString("ON"));
    QVERIFY(records->take().isEmpty());
}

void TstSetupModelInterface::invalidSourceIgnoresPresses()
{
    EnumPropertyInfo *depth = enumInfo("ScalesDepth", "OptionsSetup");
    bind(depth);
    // While the property is marked invalid, presses and an explicit long-press request do nothing.
    depth->source()->setPropertyValid("ScalesDepth", false);
    press(mainButton);
    QVERIFY(!longPressTimer()->isActive());
    release(mainButton);
    SetupEnumInterface::instance()->openLongPressDialogFor(depth);
    // Validity is restored before the checks, so a failing check cannot leave the shared setting
    // invalid for later tests.
    depth->source()->setPropertyValid("ScalesDepth", true);
    QCOMPARE(depth->currentIndex(), 0);
    QVERIFY(!valueList->isVisible());
    QVERIFY(records->take().isEmpty());
}

// Outside the approved ranges an address is written and then warned about.
// A shared setting is sent as a record; a local one (the display's own)
// saves its settings file instead.
void TstSetupModelInterface::valueEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("icon");
    // A shared number is compared as a double, and "12" appears as "12.0" in the record.
    QTest::newRow("number") << "AlarmShallow"
                            << "AlertSetup"
                            << "12"
                            << "Numerical"
                            << "12.0"
                            << "";
    // Refused rows have an empty stored column and show the warning icon.
    QTest::newRow("number out of range") << "AlarmShallow"
                                         << "AlertSetup"
                                         << "500"
                                         << "Numerical"
                                         << ""
                                         << "warning";
    QTest::newRow("empty entry") << "AlarmShallow"
                                 << "AlertSetup"
                                 << ""
                                 << "Numerical"
                                 << ""
                                 << "warning";
    QTest::newRow("text") << "SystemName"
                          << "DisplaySetup"
                          << "Bridge2"
                          << "Alphabetical"
                          << "Bridge2"
                          << "";
    // SystemName refuses both 300 characters and text outside Latin-1.
    QTest::newRow("300 characters") << "SystemName"
                                    << "DisplaySetup" << QString(300, 'a') << "Alphabetical"
                                    << ""
                                    << "warning";
    QTest::newRow("not Latin-1") << "SystemName"
                                 << "DisplaySetup"
                                 << "\u0428\u0442\u0443\u0440"
                                 << "Alphabetical"
                                 << ""
                                 << "warning";
    QTest::newRow("approved address") << "IP"
                                      << "DisplaySetup"
                                      << "192.168.1.20"
                                      << "Numerical"
                                      << "192.168.1.20"
                                      << "";
    QTest::newRow("unapproved address") << "IP"
                                        << "DisplaySetup"
                                        << "100.64.1.5"
                                        << "Numerical"
                                        << "100.64.1.5"
                                        << "exclamation";
    QTest::newRow("no address") << "IP"
                                << "DisplaySetup"
                                << "1.2.3"
                                << "Numerical"
                                << ""
                                << "warning";
}

void TstSetupModelInterface::valueEntry()
{
    QFETCH(QString, name);
    QFETCH(QString, object);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, icon);
    ValuePropertyInfo *info = valueInfo(qPrintable(name), qPrintable(object));
    bind(info);
    // Protected values need a login before the click opens the keyboard.
    if (info->isProtected())
        login();
    // Cleared after the login, so only records from the entry count.
    records->clear();
    const QVariant before = info->source()->property(qPrintable(name));
    // The settings file name without its last four characters, as readSettingsFile takes it; its
    // content is compared before and after the entry.
    const QString settingsFile = info->source()->fileName().chopped(4);
    const QString fileBefore = vgrtest::readSettingsFile(settingsFile);

    // A click is a short press, and for a value it opens the keyboard.
    QTest::mouseClick(mainButton, Qt::LeftButton);
    QVERIFY(keyboardScreen->isVisible());
    QVirtualKeyboard *keyboard = keyboardScreen->keyboard();
    QTEST(keyboard->currentLayout(), "layout");
    // Before any typing, the keyboard shows only a space and the display unit.
    QCOMPARE(keyboard->text(), " " + info->displayUnit());
    QCOMPARE(keyboardScreen->findChild<QLabel *>("caption")->text(),
        "Enter " + info->displayedName() + ":");
    type(keyboard, typed);
    emit keyboard->keyPressed(KeyEventInfo { QEvent::KeyPress, Qt::Key_Enter, enter });
    QVERIFY(!keyboardScreen->isVisible());

    const QStringList sent = records->take();
    const QString field = name + "=" + stored;
    // A refused entry leaves the value, records and file unchanged, and the dialog shows the
    // display name followed by the validator's error message.
    if (stored.isEmpty()) {
        QCOMPARE(info->source()->property(qPrintable(name)), before);
        QVERIFY(sent.isEmpty());
        QCOMPARE(vgrtest::readSettingsFile(settingsFile), fileBefore);
        QCOMPARE(dialogText(), info->displayedName() + " " + info->validator()->errorMessage());
    } else if (qobject_cast<LocalSerializableClass *>(info->source())) {
        // A local setting is stored as text, sends no record and is written to its settings file
        // as name=value.
        QCOMPARE(info->source()->property(qPrintable(name)).toString(), stored);
        QVERIFY(sent.isEmpty());
        QVERIFY(vgrtest::readSettingsFile(settingsFile).contains(field));
    } else {
        // A shared setting is compared as a number and sent as exactly one record ending with the
        // field.
        QCOMPARE(info->source()->property(qPrintable(name)).toDouble(), stored.toDouble());
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.first().endsWith("," + field), qPrintable(sent.first()));
    }
    if (icon.isEmpty()) {
        // A row that expects no icon expects no dialog at all.
        QVERIFY(!screen->getCustomDialog()->isVisible());
    } else {
        QVERIFY(dialogShowsIcon(":/Resources/" + icon));
        if (icon == "exclamation")
            QVERIFY(dialogText().startsWith("Unapproved IP address"));
    }
}

// Layout keys and Space carry no text; Backspace on nothing leaves nothing.
void TstSetupModelInterface::typing_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("open");
    QTest::newRow("characters") << QList<int> { '1', '2' } << "12 m" << true;
    QTest::newRow("backspace") << QList<int> { '1', '2', Qt::Key_Backspace } << "1 m" << true;
    QTest::newRow("backspace on nothing")
        << QList<int> { Qt::Key_Backspace, Qt::Key_Backspace, '5' } << "5 m" << true;
    QTest::newRow("layout and space keys")
        << QList<int> { '1', Qt::Key_CapsLock, Qt::Key_Space, '2' } << "12 m" << true;
    // Cancel closes the keyboard without storing anything.
    QTest::newRow("cancel") << QList<int> { '1', Qt::Key_Cancel } << "" << false;
}

void TstSetupModelInterface::typing()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, shown);
    QFETCH(bool, open);
    bind(valueInfo("AlarmShallow", "AlertSetup"));
    QTest::mouseClick(mainButton, Qt::LeftButton);
    QVirtualKeyboard *keyboard = keyboardScreen->keyboard();
    for (int key : keys) {
        // Printable keys carry their character as text; Qt key codes above 0xFFFF, such as
        // Backspace, CapsLock and Cancel, carry none, and neither does Space.
        const bool character = key < 0x10000 && key != Qt::Key_Space;
        emit keyboard->keyPressed(
            KeyEventInfo { QEvent::KeyPress, key, character ? QString(QChar(key)) : QString() });
    }
    QCOMPARE(keyboardScreen->isVisible(), open);
    // The shown text is the typed digits, then a space and the unit "m".
    if (open)
        QCOMPARE(keyboard->text(), shown);
    // Typing alone, or cancelling, sends no record.
    QVERIFY(records->take().isEmpty());
}

void TstSetupModelInterface::captionWithFormat()
{
    ValuePropertyInfo *info = valueInfo("AlarmShallow", "AlertSetup");
    bind(info);
    // The format is cleared right after the click, so later tests see none; the caption was
    // already set when the keyboard opened.
    info->validator()->setFormat(QStringLiteral("(x.x)"));
    QTest::mouseClick(mainButton, Qt::LeftButton);
    info->validator()->setFormat(QString());
    // The caption puts "with format" and the format between the name and the colon.
    QCOMPARE(keyboardScreen->findChild<QLabel *>("caption")->text(),
        "Enter " + info->displayedName() + "with format(x.x):");
}

VGR_TEST_MAIN(TstSetupModelInterface)
#include "tst_setupmodelinterface.moc"
