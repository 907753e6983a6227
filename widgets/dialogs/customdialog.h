#ifndef CUSTOMDIALOG_H
#define CUSTOMDIALOG_H

#include <QWidget>

class QTimer;

namespace Ui {
class CustomDialog;
}

// The one message and question dialog of the display: a full-screen overlay
// of the main window with a framed panel. Presses beside the panel never
// reach the widgets below and make the frame flash. The dialog hides itself
// before it reports the answer, so a receiver may show it again at once.
//
// Users connect okButtonClicked() and cancelButtonClicked() with unique
// connections before showDialog and remove both in each of their slots.
class CustomDialog : public QWidget
{
    Q_OBJECT

public:
    explicit CustomDialog(QWidget *parent = nullptr);
    ~CustomDialog() override;

    // Icon "q" asks with "Yes" and "No"; "x", "e" and "i" inform with a single
    // "Ok", which answers cancelButtonClicked(). Any other icon shows nothing.
    void showDialog(const QString &text, const QString &icon, int disableMs);
    // Free button texts; an empty text hides that button.
    void showDialog(const QString &text, const QString &icon, const QString &okText,
        const QString &cancelText, int disableMs);
    void setIcon(const QString &icon);
    void setText(const QString &text);

public slots:
    void enableButtons();
    void disableButtons();
    void flashFrame();

signals:
    void okButtonClicked();
    void cancelButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_ok_btn_clicked();
    void on_cancel_btn_clicked();

private:
    Ui::CustomDialog *ui;
    int flashCount = 0;
    QTimer *disableTimer;
};

#endif // CUSTOMDIALOG_H
