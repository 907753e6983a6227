#ifndef COLORTHEMESCREEN_H
#define COLORTHEMESCREEN_H

#include <QShowEvent>
#include <QWidget>

namespace Ui {
class ColorThemeScreen;
}

// The colour-theme picker: a full-window overlay with a framed panel listing
// the themes, "Ok" and "Cancel". Built hidden; either button only hides it.
// A press beside the panel flashes its frame twice and still reaches the
// screen below; a press on the panel itself goes no further.
class ColorThemeScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ColorThemeScreen(QWidget *parent = nullptr);
    ~ColorThemeScreen() override;

    int getFlashCount() const { return flashCount; }

private slots:
    void on_cancel_btn_2_clicked();
    void on_ok_btn_clicked();
    bool eventFilter(QObject *obj, QEvent *event) override;
    void flashFrame();

protected slots:
    void showEvent(QShowEvent *event) override;

private:
    Ui::ColorThemeScreen *ui;
    int flashCount = 0;
    // Height of the list in the form, the cap of every showing at scale 1.
    int designListHeight = 0;
};

#endif // COLORTHEMESCREEN_H
