#ifndef PASSWORDWIDGET_H
#define PASSWORDWIDGET_H

#include "widgets/keyboard/keyeventinfo.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTimer;
class QVirtualKeyboard;

// The full-screen overlay on which the password of the protected settings
// is typed: a "PASSWORD:" caption above the on-screen keyboard. Enter with
// the right password reports login(); a login lasts four hours, then
// logout() follows. Cancel (also the keyboard's own after 15 s) reports
// cancel(). A wrong password is answered by the main window's dialog.
//
// The program holds no password: the entry is compared as a salted hash
// with the one kept in the file "CU_PasswordHash.txt" beside the local
// settings files (absent: the hash of the unit's delivery password). The
// entry is never written anywhere, and the keyboard's display shows it
// masked.
class PasswordWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PasswordWidget(QWidget *parent = nullptr);

    QVirtualKeyboard *keyboard() const { return m_keyboard; }
    // True from a login to the following logout, for the whole program.
    static bool isLoggedIn();
    // The file that holds the password hash, relative to the working
    // directory.
    static QString passwordFilePath();

signals:
    void login();
    void logout();
    void cancel();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void slotKeyPressed(KeyEventInfo event);
    void reset();

private:
    void accept();
    void reject();
    void showMaskedEntry();

    QLabel *passwordLabel;
    QLineEdit *passwordEdit;
    QVirtualKeyboard *m_keyboard;
    QTimer *logoutTimer;
};

#endif // PASSWORDWIDGET_H
