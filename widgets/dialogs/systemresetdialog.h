#ifndef SYSTEMRESETDIALOG_H
#define SYSTEMRESETDIALOG_H

#include <QMetaType>
#include <QWidget>

namespace Ui {
class SystemResetDialog;
}

// The choice made in the system options; connections name the type in their
// text ("optionClicked(SystemResetOption)"), so it is registered under this
// name.
enum SystemResetOption { Restart = 0, RestoreExceptIO = 1, RestoreAll = 2, Cancel = 3 };
Q_DECLARE_METATYPE(SystemResetOption)

// The "System options:" overlay of the main window: restart, the two factory
// restores and cancel. A restore is asked once more in the main window's
// modal dialog; the final choice is reported by optionClicked, and the owner
// hides and deletes the dialog.
class SystemResetDialog : public QWidget
{
    Q_OBJECT

public:
    explicit SystemResetDialog(QWidget *parent = nullptr);
    ~SystemResetDialog() override;

signals:
    void optionClicked(SystemResetOption option);

private slots:
    void on_restart_btn_clicked();
    void on_cancel_btn_clicked();
    void on_restore_except_io_btn_clicked();
    void on_restore_all_btn_clicked();

public slots:
    void restoreFactorySettings_ExceptIO();
    void restoreFactorySettings();
    // Removes every connection that a question to the modal dialog made.
    void destroyConnection();

private:
    // Closes this dialog and asks in the main window's modal dialog; "Yes"
    // goes to onYes.
    void askForConfirmation(void (SystemResetDialog::*onYes)());

    Ui::SystemResetDialog *ui;
};

#endif // SYSTEMRESETDIALOG_H
