/*
 * Checks the password entry, which fills from key events sent through its keyboard's keyPressed
 * signal and shows one bullet per character. On Enter it either emits login or opens the screen's
 * dialog with "Wrong password!". A password file, when present, replaces the built-in password,
 * and broken content accepts nothing. The tests also cover the four-hour logout timer, the
 * keyboard's inactivity cancel, clearing on hide, the layout, and that no entered text reaches the
 * log. init deletes the password file and makes a fresh widget and signal log for each test;
 * cleanup hides the shared dialog.
 */
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/keyboard/passwordwidget.h"
#include "widgets/keyboard/qvirtualkeyboard.h"

#include "signallog.h"
#include "vgrtestmain.h"
#include "widgettesting.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPasswordDigestor>
#include <QPushButton>
#include <QTimer>

namespace {

// Accepted only while no password file exists.
const QString deliveryPassword = QStringLiteral("quillet");

QStringList loggedMessages;

// Installed only while entryIsNeverLogged runs; it keeps every message text so they can be
// searched afterwards.
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    loggedMessages.append(message);
}

// What an installer writes to give a unit another password.
QByteArray passwordRecord(const QString &password)
{
    // The record joins the scheme, the iteration count, the salt in hex and a 32-byte
    // PBKDF2-SHA256 key in hex with colons, then ends with a newline. The fixed salt makes each
    // password give the same record, and passwordFile_data breaks one field at a time.
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, 1000, 32);
    return "pbkdf2-sha256:1000:" + salt.toHex() + ':' + hash.toHex() + '\n';
}

} // namespace

// A password entry inside the scaled screen area of a main window, set up
// as the screen shell does; the keys come from its keyboard.
class TstPasswordWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void entries_data();
    void entries();
    void loginBeforeEntryIsCleared();
    void logoutFourHoursAfterLogin();
    void cancelAtAnyMoment_data();
    void cancelAtAnyMoment();
    void backspace();
    void hideForgetsEntry();
    void passwordFile_data();
    void passwordFile();
    void entryIsNeverLogged();
    void geometry_data();
    void geometry();
    void picture();

private:
    void type(const QString &text);
    void press(int key, const QString &text = QString());
    // Found by object name on each call because init makes a new widget for every test.
    QLineEdit *entry() const { return widget->findChild<QLineEdit *>("passwordEdit"); }
    QLabel *dialogText() const { return dialog()->findChild<QLabel *>("label"); }
    // The dialog belongs to the screen rather than the widget, so it outlives each test's widget
    // and cleanup has to hide it.
    CustomDialog *dialog() const { return screen->getCustomDialog(); }

    BaseScreen *screen = nullptr;
    PasswordWidget *widget = nullptr;
    vgrtest::SignalLog *log = nullptr;
};

void TstPasswordWidget::initTestCase()
{
    screen = vgrtest::showMainWindow();
    QVERIFY(screen);
}

// The main window's worker threads end before the process exits.
void TstPasswordWidget::cleanupTestCase()
{
    delete screen;
    screen = nullptr;
}

void TstPasswordWidget::init()
{
    // With the file gone, the built-in password applies unless a test writes its own file.
    QFile::remove(PasswordWidget::passwordFilePath());
    widget = new PasswordWidget(screen->findChild<CustomLayout *>());
    widget->setBaseSize(screen->size());
    widget->resize(screen->size());
    widget->move(0, 0);
    widget->show();
    // Parented to the widget and records its signals as texts such as login(); it is deleted
    // before the widget in cleanup.
    log = new vgrtest::SignalLog(widget);
}

void TstPasswordWidget::cleanup()
{
    dialog()->hide();
    delete log;
    delete widget;
}

void TstPasswordWidget::press(int key, const QString &text)
{
    // Emitted directly, as the keyboard does on a key, without touching its buttons; the event
    // type is always a key press.
    emit widget->keyboard()->keyPressed(KeyEventInfo { QEvent::KeyPress, key, text });
}

// Each character as its key sends it: the Unicode value and the character.
void TstPasswordWidget::type(const QString &text)
{
    // The key code is the character's UTF-16 value, so letters keep their case and non-Latin
    // characters arrive as their own codes.
    for (const QChar character : text)
        press(character.unicode(), QString(character));
}

void TstPasswordWidget::entries_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the delivery password") << deliveryPassword << true;
    // Matching is case sensitive.
    QTest::newRow("upper case") << deliveryPassword.toUpper() << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("one character") << QStringLiteral("q") << false;
    QTest::newRow("a letter short") << deliveryPassword.chopped(1) << false;
    QTest::newRow("a letter more") << deliveryPassword + QStringLiteral("s") << false;
    // A long entry is still taken in full and then rejected.
    QTest::newRow("300 characters") << QString(300, QLatin1Char('q')) << false;
    QTest::newRow("not Latin-1") << QStringLiteral("\u043f\u0430\u0440\u043e\u043b\u044c") << false;
}

void TstPasswordWidget::entries()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    type(typed);
    QCOMPARE(entry()->text(), typed);
    // The display shows one mark per character, never the characters.
    QCOMPARE(widget->keyboard()->text(), QString(typed.size(), QChar(0x2022)));
    // Enter carries two carriage returns as its text.
    press(Qt::Key_Enter, QStringLiteral("\r\r"));
    if (accepted) {
        QCOMPARE(log->entries, QStringList { "login()" });
        QVERIFY(PasswordWidget::isLoggedIn());
        QVERIFY(!dialog()->isVisible());
        // On success both the entry and the masked display are cleared.
        QVERIFY(entry()->text().isEmpty());
        QVERIFY(widget->keyboard()->text().isEmpty());
    } else {
        QVERIFY(log->entries.isEmpty());
        QVERIFY(dialog()->isVisible());
        QCOMPARE(dialogText()->text(), QString("Wrong password!"));
        // A wrong password leaves only Cancel on the dialog.
        QVERIFY(dialog()->findChild<QPushButton *>("cancel_btn")->isVisible());
        QVERIFY(!dialog()->findChild<QPushButton *>("ok_btn")->isVisible());
        // The entry stays for correction.
        QCOMPARE(entry()->text(), typed);
    }
}

// Layout keys and Space carry no text and add nothing to the entry.
void TstPasswordWidget::loginBeforeEntryIsCleared()
{
    QStringList entryAtLogin;
    // Records the entry at the moment login is emitted, which shows the widget clears it only
    // after the signal.
    connect(widget, &PasswordWidget::login, this, [&] { entryAtLogin << entry()->text(); });
    type(deliveryPassword.left(3));
    // Sent with no text, so even mid-password they add nothing.
    press(Qt::Key_Space);
    press(Qt::Key_CapsLock);
    type(deliveryPassword.mid(3));
    press(Qt::Key_Enter, QStringLiteral("\r\r"));
    QCOMPARE(entryAtLogin, QStringList { deliveryPassword });
    QVERIFY(entry()->text().isEmpty());
}

void TstPasswordWidget::logoutFourHoursAfterLogin()
{
    auto *timer = widget->findChild<QTimer *>("logoutTimer");
    QVERIFY(timer);
    type(deliveryPassword);
    press(Qt::Key_Enter, QStringLiteral("\r\r"));
    QVERIFY(timer->isActive());
    // 14 400 000 ms is four hours, and the timer is started by the login.
    QCOMPARE(timer->interval(), 14400000);
    // Calling timeout directly fires the logout without waiting.
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(log->entries, (QStringList { "login()", "logout()" }));
    QVERIFY(!PasswordWidget::isLoggedIn());
    // The timer stops after the logout, so it does not fire again.
    QVERIFY(!timer->isActive());
}

// The keyboard's own Cancel after 15 s comes also while it is hidden.
void TstPasswordWidget::cancelAtAnyMoment_data()
{
    QTest::addColumn<bool>("loggedInFirst");
    QTest::addColumn<bool>("keyboardHidden");
    QTest::newRow("while typing") << false << false;
    QTest::newRow("after a login") << true << false;
    QTest::newRow("keyboard closed") << false << true;
}

void TstPasswordWidget::cancelAtAnyMoment()
{
    QFETCH(bool, loggedInFirst);
    QFETCH(bool, keyboardHidden);
    QStringList expected;
    if (loggedInFirst) {
        type(deliveryPassword);
        press(Qt::Key_Enter, QStringLiteral("\r\r"));
        expected << "login()";
    }
    type(QStringLiteral("ab"));
    // Only the keyboard is hidden while the widget stays shown; the cancel must still arrive.
    if (keyboardHidden)
        widget->keyboard()->hide();
    // Firing the inactivity timer directly acts as its timeout. cancel follows any earlier login,
    // and both the entry and the display are emptied.
    QMetaObject::invokeMethod(
        widget->keyboard()->findChild<QTimer *>("inactivityTimer"), "timeout");
    expected << "cancel()";
    QCOMPARE(log->entries, expected);
    QVERIFY(entry()->text().isEmpty());
    QVERIFY(widget->keyboard()->text().isEmpty());
}

void TstPasswordWidget::backspace()
{
    // Backspace on an empty entry changes nothing and emits nothing.
    press(Qt::Key_Backspace);
    QVERIFY(entry()->text().isEmpty());
    type(QStringLiteral("abc"));
    press(Qt::Key_Backspace);
    QCOMPARE(entry()->text(), QString("ab"));
    QVERIFY(log->entries.isEmpty());
}

void TstPasswordWidget::hideForgetsEntry()
{
    type(QStringLiteral("quil"));
    // Hiding and showing clears the partial entry, so the letters typed afterwards are a wrong
    // password on their own and no login follows.
    widget->hide();
    widget->show();
    QVERIFY(entry()->text().isEmpty());
    QVERIFY(widget->keyboard()->text().isEmpty());
    type(QStringLiteral("let"));
    press(Qt::Key_Enter, QStringLiteral("\r\r"));
    QVERIFY(log->entries.isEmpty());
}

// An unreadable or broken file opens nothing, not even the delivery
// password.
void TstPasswordWidget::passwordFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("own password") << passwordRecord("Harbour7") << "Harbour7" << true;
    QTest::newRow("own password replaces the delivery one")
        << passwordRecord("Harbour7") << deliveryPassword << false;
    // passwordRecord hashes the UTF-8 bytes, so acceptance shows the widget derives its key from
    // the same bytes.
    QTest::newRow("not Latin-1") << passwordRecord("\u00e6\u03a9") << "\u00e6\u03a9" << true;
    QTest::newRow("empty file") << QByteArray() << deliveryPassword << false;
    // A file holding the password as plain text is not a record and accepts nothing.
    QTest::newRow("clear text") << deliveryPassword.toUtf8() << deliveryPassword << false;
    QTest::newRow("unknown scheme")
        << passwordRecord("x").replace("pbkdf2-sha256", "md5") << "x" << false;
    QTest::newRow("no iterations") << passwordRecord("x").replace(":1000:", ":0:") << "x" << false;
    // Non-hex digits in the salt make the record unreadable.
    QTest::newRow("bad hex") << passwordRecord("x").replace("00112233", "0011zz33") << "x" << false;
}

void TstPasswordWidget::passwordFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFile file(PasswordWidget::passwordFilePath());
    // The widget was already shown before the file existed, so the file still counts when it
    // appears after creation.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    type(typed);
    press(Qt::Key_Enter, QStringLiteral("\r\r"));
    QCOMPARE(log->entries, accepted ? QStringList { "login()" } : QStringList());
}

void TstPasswordWidget::entryIsNeverLogged()
{
    loggedMessages.clear();
    // Keeps the previous handler so it can be put back.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    type(QStringLiteral("Secret1"));
    press(Qt::Key_Enter, QStringLiteral("\r\r"));
    // Cancel between tries; then a broken file makes even the built-in password fail, so the
    // wrong-password, cancel and broken-file paths all run while messages are collected.
    press(Qt::Key_Cancel);
    QFile file(PasswordWidget::passwordFilePath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write("broken");
        file.close();
    }
    type(QStringLiteral("Secret2"));
    press(Qt::Key_Enter, QStringLiteral("\r\r"));
    type(deliveryPassword);
    press(Qt::Key_Enter, QStringLiteral("\r\r"));
    // The handler goes back before the checks, so any failure message is printed as usual.
    qInstallMessageHandler(previous);
    // Something must have been logged, or the search below would prove nothing.
    QVERIFY(!loggedMessages.isEmpty());
    for (const QString &message : qAsConst(loggedMessages)) {
        QVERIFY2(!message.contains("Secret") && !message.contains(deliveryPassword),
            qPrintable(message));
    }
}

void TstPasswordWidget::geometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("edit");
    QTest::addColumn<QRect>("caption");
    QTest::addColumn<QRect>("keyboard");
    // Each box is a share of the height, truncated on its own. The entry sits at 10% with a
    // quarter of the width, the caption at 20%, and the keyboard at 30% and 60% high. At 480 high
    // that gives 48, 96, 144 and 288.
    QTest::newRow("800 x 480") << QSize(800, 480) << QRect(0, 48, 200, 48) << QRect(0, 96, 800, 48)
                               << QRect(0, 144, 800, 288);
    // At 599 high the shares are 59.9, 119.8, 179.7 and 359.4, truncated to 59, 119, 179 and 359,
    // so the caption starts at 119 rather than 2 × 59 = 118. The entry width is 1023 / 4 = 255.75,
    // truncated to 255.
    QTest::newRow("odd sizes truncate") << QSize(1023, 599) << QRect(0, 59, 255, 59)
                                        << QRect(0, 119, 1023, 59) << QRect(0, 179, 1023, 359);
}

void TstPasswordWidget::geometry()
{
    QFETCH(QSize, size);
    widget->resize(size);
    // QTEST compares against the named column of the current row without a QFETCH.
    QTEST(entry()->geometry(), "edit");
    QTEST(widget->findChild<QLabel *>("passwordLabel")->geometry(), "caption");
    QTEST(widget->keyboard()->geometry(), "keyboard");
    // Equal limits hold the keyboard at its laid-out size.
    QCOMPARE(widget->keyboard()->minimumSize(), widget->keyboard()->maximumSize());
    // The main window is at its design size: fonts of 20 pixels.
    QCOMPARE(entry()->font().pixelSize(), 20);
    QCOMPARE(widget->findChild<QLabel *>("passwordLabel")->font().pixelSize(), 20);
}

void TstPasswordWidget::picture()
{
    // Uses the screen's own password widget rather than the per-test one, and hides it again at
    // the end.
    PasswordWidget *shown = screen->getPasswordWidget();
    shown->show();
    shown->raise();
    // Typed on the pad's own keys, so its display shows the masked entry.
    for (const char *letter : { "a", "b", "c" }) {
        // Clicks with the mouse on every visible key whose text is the letter, so the input comes
        // through the keyboard's buttons rather than through keyPressed directly.
        for (QPushButton *key : shown->keyboard()->findChildren<QPushButton *>()) {
            if (key->isVisible() && key->text() == QLatin1String(letter))
                QTest::mouseClick(key, Qt::LeftButton);
        }
    }
    const QString path = vgrtest::saveScreenshot(screen, QStringLiteral("password_entry"));
    QVERIFY(!path.isEmpty());
    shown->hide();
}

VGR_TEST_MAIN(TstPasswordWidget)
#include "tst_passwordwidget.moc"
