#ifndef KEYBOARDPAD_H
#define KEYBOARDPAD_H

#include "widgets/keyboard/keyeventinfo.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QLineEdit;
class QPushButton;
class QTimer;

// What the number and the letter pad share: the display line with its style
// renewal after each change, key buttons that follow a sliding finger, the
// physical keys while the pad is shown, and the style sheets scaled with the
// screen.
class KeyboardPad : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardPad(QWidget *parent = nullptr);

    // The parent's size, or 320 x 240 without a parent.
    virtual QSize defaultSize() const;
    QString text() const;

public slots:
    void setText(const QString &text);

signals:
    void sigKeyPressed(KeyEventInfo event_info);
    void sigSwitchLayout();

protected:
    // Font size in pixels of every style: 24 at the design size.
    static int fontPixels();
    static QString keyStyleText(int pixels);
    // Enter sends two carriage returns, on the pads and on a physical keypad.
    static QString enterText();

    // Builds the display and the style renewal timer; the caller sets the
    // display styles first.
    void createDisplay();
    // A key button of the pad, appended to the list of keys.
    QPushButton *createKey(const QString &label);
    // The icon of a key, scaled to the key's present size.
    void setKeyIcon(QPushButton *key, const QString &picture);
    // Last step of the construction: every key follows the finger.
    void followFingerOnKeys();
    void emitKey(int key, const QString &text);
    void backspaceDisplay();
    void appendToDisplay(const QString &text);

    // The display styles for the present scale; called on every resize.
    virtual void rebuildDisplayStyles(int pixels) = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    QLineEdit *display = nullptr;
    QList<QPushButton *> keys;
    QList<QPushButton *> iconKeys;
    QString normalDisplayStyle;
    QString changedDisplayStyle;
    QString keyStyle;
    QTimer *textChangeTimer = nullptr;

private slots:
    void slotTextChanged(const QString &text);
    void slotTextChangeTimerTimeout();
};

#endif // KEYBOARDPAD_H
