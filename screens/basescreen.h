#ifndef BASESCREEN_H
#define BASESCREEN_H

#include <QWidget>

class CustomDialog;
class CustomLayout;

// Stand-in: the main window, holding so far the scaled screen area with the
// one modal dialog and the brightness overlay above everything. The screen
// shell completes it.
class BaseScreen : public QWidget
{
    Q_OBJECT

public:
    explicit BaseScreen(QWidget *parent = nullptr);

    CustomDialog *getCustomDialog() const;

public slots:
    // Keeps the dimming above an overlay shown just before.
    void raiseBrightnessWidget();

private:
    CustomLayout *custom_layout;
    CustomDialog *custom_dialog;
    QWidget *brightness_widget;
};

#endif // BASESCREEN_H
