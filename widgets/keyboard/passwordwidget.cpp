/*
 * Checks a typed password against a salted PBKDF2 hash and keeps one login state for the whole
 * program. Keys from the on-screen keyboard go into a hidden line edit that alone holds the entry,
 * and after every key the keyboard's display is set over to marks. Enter compares the entry with
 * the record read from the password file, or with the built-in record when no file exists. A match
 * emits login() and starts the logout timer, whose timeout clears the state and emits logout().
 */
#include "widgets/keyboard/passwordwidget.h"

#include "datamodel/esdataclass.h"
#include "datamodel/eslocalsetup.h"
#include "screens/basescreen.h"
#include "screens/customlayout.h"
#include "widgets/dialogs/customdialog.h"
#include "widgets/keyboard/qvirtualkeyboard.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPasswordDigestor>
#include <QTimer>

namespace {

// 14 400 000 ms is 4 hours, counted from the latest login.
constexpr int loginDurationMs = 14400000;
const QString entryStyle = QStringLiteral("QLineEdit {background-color: green; border: none;}");

// File-wide, so every widget and the static isLoggedIn() share one login state.
bool loggedIn = false;

// A password record: "pbkdf2-sha256:<iterations>:<salt in hex>:<hash in
// hex>", the hash being PBKDF2 with HMAC-SHA-256 over the UTF-8 text.
struct PasswordRecord
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

constexpr int maxIterations = 1000000;

// The record of the password a unit is delivered with.
const char deliveryRecord[] = "pbkdf2-sha256:20000:5a1c9e2f7b3d8a46c0e1f29b6d4a7c13:"
                              "f45d7f508eab4cc5d597da420ff1c8e8cddf6ad06f32b315562c8a3212fd6521";

bool parseRecord(const QByteArray &text, PasswordRecord *record)
{
    // Trimming drops a trailing newline from the file; a text without exactly four colon-separated
    // fields, or with another scheme name, is refused.
    const QList<QByteArray> fields = text.trimmed().split(':');
    if (fields.size() != 4 || fields.at(0) != "pbkdf2-sha256")
        return false;
    // Upper-case hex passes, since the read-back compares with the lower-cased field; iterations
    // must lie in 1 to 1 000 000, and the hash must hold at least 16 bytes.
    bool ok = false;
    record->iterations = fields.at(1).toInt(&ok);
    record->salt = QByteArray::fromHex(fields.at(2));
    record->hash = QByteArray::fromHex(fields.at(3));
    // fromHex skips what is no hex digit: read back to refuse such fields.
    return ok && record->iterations > 0 && record->iterations <= maxIterations
        && !record->salt.isEmpty() && record->salt.toHex() == fields.at(2).toLower()
        && record->hash.size() >= 16 && record->hash.toHex() == fields.at(3).toLower();
}

// An unreadable or malformed file accepts no entry: falling back to the
// delivery password would reopen the protected settings to anyone.
bool readRecord(PasswordRecord *record)
{
    QFile file(PasswordWidget::passwordFilePath());
    if (!file.exists())
        return parseRecord(deliveryRecord, record);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "PasswordWidget: the password file cannot be read";
        return false;
    }
    // At most the first 4096 bytes are read, so the record must fit within them.
    if (!parseRecord(file.read(4096), record)) {
        qWarning() << "PasswordWidget: the password file is malformed";
        return false;
    }
    return true;
}

bool matchesStoredPassword(const QString &entry)
{
    PasswordRecord record;
    if (!readRecord(&record))
        return false;
    // The key is derived with the record's salt and iteration count and is as long as the stored
    // hash, so a right entry gives identical bytes.
    const QByteArray hash = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
        entry.toUtf8(), record.salt, record.iterations, quint64(record.hash.size()));
    // Compared in full whatever the first difference.
    if (hash.size() != record.hash.size())
        return false;
    // Every byte pair is XORed into one accumulator; any differing bit leaves it nonzero.
    char difference = 0;
    for (int i = 0; i < hash.size(); ++i)
        difference |= char(hash.at(i) ^ record.hash.at(i));
    return difference == 0;
}

} // namespace

PasswordWidget::PasswordWidget(QWidget *parent)
    : QWidget(parent)
    , passwordLabel(new QLabel(QStringLiteral("PASSWORD:"), this))
    , passwordEdit(new QLineEdit(this))
    , m_keyboard(new QVirtualKeyboard(this))
    , logoutTimer(new QTimer(this))
{
    passwordLabel->setObjectName(QStringLiteral("passwordLabel"));
    passwordLabel->setStyleSheet(QStringLiteral("QLabel { color : rgb(82, 255, 96); }"));
    QFont labelFont = passwordLabel->font();
    labelFont.setPixelSize(20);
    passwordLabel->setFont(labelFont);
    passwordLabel->adjustSize();
    passwordLabel->move(0, 0);

    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    // The edit holds the real entry but stays hidden; only the keyboard's masked display is seen.
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setStyleSheet(QStringLiteral("background-color: green;"));
    passwordEdit->hide();

    m_keyboard->setObjectName(QStringLiteral("password_keyboard"));
    m_keyboard->move(0, height() - m_keyboard->height() - passwordLabel->height());
    m_keyboard->show();
    connect(m_keyboard, &QVirtualKeyboard::keyPressed, this, &PasswordWidget::slotKeyPressed);

    logoutTimer->setObjectName(QStringLiteral("logoutTimer"));
    // The timer is not single-shot; reset() stops it, so logout() follows once per login.
    connect(logoutTimer, &QTimer::timeout, this, &PasswordWidget::reset);

    setAutoFillBackground(true);
    QPalette whiteBackground = palette();
    whiteBackground.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    setPalette(whiteBackground);
}

bool PasswordWidget::isLoggedIn()
{
    return loggedIn;
}

QString PasswordWidget::passwordFilePath()
{
    return ESDataClass::instance()->getLocalSetup()->settingsDirectory()
        + QStringLiteral("CU_PasswordHash.txt");
}

void PasswordWidget::slotKeyPressed(KeyEventInfo event)
{
    switch (event.key) {
    case Qt::Key_Cancel:
        passwordEdit->clear();
        // Cancel clears the entry; the keyboard hides itself only after this slot returns.
        passwordEdit->setStyleSheet(entryStyle);
        showMaskedEntry();
        emit cancel();
        break;
    case Qt::Key_Backspace:
        passwordEdit->backspace();
        showMaskedEntry();
        break;
    case Qt::Key_Enter:
        if (matchesStoredPassword(passwordEdit->text()))
            accept();
        else
            reject();
        break;
    default: {
        passwordEdit->setStyleSheet(entryStyle);
        // The line edit inserts the key's text; keys without a text (shift,
        // the layout keys, Space) add nothing.
        QKeyEvent keyEvent(
            QEvent::Type(event.eventType), event.key, Qt::NoModifier, event.text, false, 1);
        // sendEvent delivers the key at once, so the edit's text already includes it when the
        // display is masked next.
        QCoreApplication::sendEvent(passwordEdit, &keyEvent);
        showMaskedEntry();
        break;
    }
    }
}

void PasswordWidget::accept()
{
    emit login();
    passwordEdit->clear();
    loggedIn = true;
    logoutTimer->start(loginDurationMs);
    showMaskedEntry();
}

void PasswordWidget::reject()
{
    auto *screen = qobject_cast<BaseScreen *>(window());
    if (!screen)
        return;
    screen->getCustomDialog()->showDialog(
        QStringLiteral("Wrong password!"), QStringLiteral("x"), 0);
    screen->raiseBrightnessWidget();
}

void PasswordWidget::reset()
{
    loggedIn = false;
    logoutTimer->stop();
    emit logout();
}

// The pads write each key into their display as it is pressed; the display
// is set over at once to one mark per character, so the password is never
// shown on the screen.
void PasswordWidget::showMaskedEntry()
{
    // One bullet per character: an entry of five characters shows five marks.
    m_keyboard->slotSetText(QString(passwordEdit->text().size(), QChar(0x2022)));
}

void PasswordWidget::hideEvent(QHideEvent *event)
{
    passwordEdit->setStyleSheet(entryStyle);
    // Every hide drops the entry, so the next showing starts empty.
    passwordEdit->clear();
    showMaskedEntry();
    QWidget::hideEvent(event);
}

void PasswordWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    QFont font = passwordEdit->font();
    font.setPixelSize(qMax(1, int(CustomLayout::getScaleMin() * 20)));
    // The widget's height is split into bands: the edit starts at 10 %, the label at 20 %, and the
    // keyboard at 30 % and spans 60 %; at h = 480 the keyboard runs from y 144 to 432.
    passwordEdit->setGeometry(0, int(0.1 * h), w / 4, h / 10);
    passwordEdit->setFont(font);
    passwordLabel->setGeometry(0, int(0.2 * h), w, int(0.1 * h));
    passwordLabel->setFont(font);
    m_keyboard->move(0, int(0.3 * h));
    m_keyboard->setFixedSize(w, 3 * h / 5);
}
