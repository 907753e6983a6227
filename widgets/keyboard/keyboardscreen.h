#ifndef KEYBOARDSCREEN_H
#define KEYBOARDSCREEN_H

#include <QWidget>

class QLabel;
class QVirtualKeyboard;

// The full-screen overlay on which a setting's value is typed: a caption
// naming the value above the on-screen keyboard in the lower left part. The
// value entry of the settings drives it; the screen itself reads no keys.
// Its owner sets the base size (the main window's size) before sizing it.
class KeyBoardScreen : public QWidget
{
    Q_OBJECT

public:
    explicit KeyBoardScreen(QWidget *parent = nullptr);

    QVirtualKeyboard *keyboard() const { return m_keyboard; }
    // The caption becomes "Enter <name>:".
    void setValueName(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCaption();

    QLabel *caption;
    QVirtualKeyboard *m_keyboard;
};

#endif // KEYBOARDSCREEN_H
